/*
 * Fills a read-only table with one row per employee of the bound staff list and colours the
 * difference between planned and target hours by its size. The page only points to the list, so
 * Anbinden has to come before StundenAnzeigen, which reads through that pointer. A refresh
 * rebuilds the whole table by walking the list's own cursor, which is put back at the end.
 */
#include "uStundenSeite.h"

#include "uFarben.h"
#include "uKonvertierung.h"
#include "uMAListe.h"
#include "uSteuerelemente.h"
#include "uTagesplan.h"

#include <QHeaderView>
#include <QTableWidget>

#include <cmath>

namespace
{

// The order is the column order of the header labels; StundenSpalten comes last and so equals the
// number of columns.
enum Spalte { NameSpalte, PersnrSpalte, SollSpalte, IstSpalte, DifferenzSpalte, StundenSpalten };

// A difference below a millionth of an hour is the arithmetic's noise, not
// a miss of the target.
constexpr double Toleranz = 1e-6;
constexpr double KnappGrenze = 2.0;

QColor DifferenzFarbe(double differenz)
{
    const double abstand = std::fabs(differenz);
    if (abstand < Toleranz)
        return Farben::Erreicht();
    // The sign plays no part: 36 planned hours against 38 give a distance of 2 and still count as
    // Knapp, 35.5 against 38 give 2.5 and are Verfehlt. Adding Toleranz keeps a rounding error
    // from tipping an exact 2 over the limit.
    if (abstand <= KnappGrenze + Toleranz)
        return Farben::Knapp();
    return Farben::Verfehlt();
}

QString DifferenzText(double differenz)
{
    // Uses the same tolerance as the colour, so a cell with the colour for Erreicht reads "0" and
    // never a signed remainder.
    if (std::fabs(differenz) < Toleranz)
        return QStringLiteral("0");
    const QString text = StundenText(differenz);
    return differenz > 0 ? u'+' + text : text;
}

QTableWidgetItem *Feld(const QString &text, Qt::Alignment ausrichtung)
{
    auto *feld = new QTableWidgetItem(text);
    feld->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    feld->setTextAlignment(ausrichtung | Qt::AlignVCenter);
    return feld;
}

} // namespace

TStundenSeite::TStundenSeite(QWidget *eltern)
    : QWidget(eltern)
{
    setObjectName(QStringLiteral("Stunden"));
    StundenGrid = Erzeuge<QTableWidget>(this, "StundenGrid", { 27, 12, 721, 413 });
    StundenGrid->setColumnCount(StundenSpalten);
    StundenGrid->setHorizontalHeaderLabels(
        { QStringLiteral("Name"), QStringLiteral("Personalnummer"), QStringLiteral("Soll"),
            QStringLiteral("Ist"), QStringLiteral("Differenz") });
    StundenGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StundenGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    StundenGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    StundenGrid->verticalHeader()->hide();
    StundenGrid->horizontalHeader()->setHighlightSections(false);
    StundenGrid->horizontalHeader()->setSectionResizeMode(NameSpalte, QHeaderView::Stretch);
    Anker.Wachsend(StundenGrid);
}

void TStundenSeite::Wachsen(QSize zuwachs)
{
    Anker.Anpassen(zuwachs);
}

void TStundenSeite::Anbinden(TMaListe &liste)
{
    MaListe = &liste;
}

void TStundenSeite::Loesen()
{
    MaListe = nullptr;
}

void TStundenSeite::MitarbeiterGeaendert()
{
    if (isVisible())
        StundenAnzeigen();
}

void TStundenSeite::StundenAnzeigen()
{
    // Dropping the rows first deletes the old items; setItem then hands each new one to the table.
    StundenGrid->setRowCount(0);
    // The staff list's cursor is shared by the commands that walk or change
    // the list: showing the hours must leave it where it was.
    const std::int32_t cursor = MaListe->GetPos();
    const std::int32_t anzahl = MaListe->Count();
    StundenGrid->setRowCount(anzahl);
    MaListe->First();
    for (std::int32_t zeile = 0; zeile < anzahl; ++zeile) {
        const TMitarbeiter &m = *MaListe->GetElement();
        // Planned minus target: positive means more hours than agreed.
        const double differenz = m.GetIststunden() - m.GetSollstunden();
        const Qt::Alignment rechts = Qt::AlignRight;
        StundenGrid->setItem(
            zeile, NameSpalte, Feld(QString::fromStdString(NameVorname(m)), Qt::AlignLeft));
        StundenGrid->setItem(zeile, PersnrSpalte, Feld(QString::number(m.GetPersNr()), rechts));
        StundenGrid->setItem(zeile, SollSpalte, Feld(StundenText(m.GetSollstunden()), rechts));
        StundenGrid->setItem(zeile, IstSpalte, Feld(StundenText(m.GetIststunden()), rechts));
        QTableWidgetItem *feld = Feld(DifferenzText(differenz), rechts);
        feld->setBackground(DifferenzFarbe(differenz));
        StundenGrid->setItem(zeile, DifferenzSpalte, feld);
        MaListe->Next();
    }
    MaListe->GeheZuZeile(cursor - 1);
}

/*
 * Shows the vacation accounts of one year in a table and turns them into reminder letters. Both
 * the table and the letters get their accounts through Konten, which asks the document's plan file
 * for the chosen year, and both match account i - 1 to employee i of the staff list. Changes in
 * the document refill the table only while the page is visible; showEvent makes up for the rest.
 * SetDokument must come before any filling, and Loesen cuts the page off from the document again.
 */
#include "uUrlaubSeite.h"

#include "uAnsiUtf8.h"
#include "uBefehle.h"
#include "uDeutsch.h"
#include "uMAListe.h"
#include "uPlanDokument.h"
#include "uPlanablage.h"
#include "uSteuerelemente.h"
#include "uTagesplan.h"
#include "uUrlaubsBrief.h"
#include "uUrlaubskonto.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

#include <exception>
#include <optional>

namespace
{

// The order is the column order and has to match the header labels set in the constructor;
// Spalten, being last, is the number of columns.
enum Spalte {
    NameSpalte,
    PersnrSpalte,
    AnspruchSpalte,
    UebertragSpalte,
    VerfallSpalte,
    GenommenSpalte,
    GeplantSpalte,
    RestSpalte,
    Spalten
};

// The flags leave out editing; the caller gives only the horizontal alignment, the vertical one is
// added here.
QTableWidgetItem *Feld(const QString &text, Qt::Alignment ausrichtung)
{
    auto *feld = new QTableWidgetItem(text);
    feld->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    feld->setTextAlignment(ausrichtung | Qt::AlignVCenter);
    return feld;
}

QString Tage(double tage)
{
    return QString::fromStdString(StundenText(tage));
}

// The accounts of the year, or nothing without a plan file.
std::optional<std::vector<TUrlaubsZeile>> Konten(TPlanDokument &dok, int jahr)
{
    TPlanablage *ablage = dok.GetPlanablage();
    if (ablage == nullptr)
        return std::nullopt;
    // The callers index the result by list position, so it must hold one row per employee, in the
    // order of the staff list.
    return TUrlaubskonto(*ablage).Jahr(dok.GetMaListe(), jahr);
}

} // namespace

TUrlaubSeite::TUrlaubSeite(QWidget *eltern)
    : QWidget(eltern)
{
    setObjectName(QStringLiteral("Urlaub"));
    ErzeugeLabel(this, "JahrLbl", QStringLiteral("Jahr:"), { 27, 16 });
    JahrBox = Erzeuge<QSpinBox>(this, "UrlaubJahr", { 72, 12, 80, 24 });
    // The range comes before the value: a spin box starts with 0 to 99 and would cut a year such
    // as 2024 down to 99.
    JahrBox->setRange(1990, 2100);
    JahrBox->setValue(static_cast<int>(Heute().year()));
    ErinnerungBtn = Erzeuge<QPushButton>(
        this, "ErinnerungBtn", { 560, 12, 188, 25 }, QStringLiteral("Erinnerung als PDF…"));
    UrlaubGrid = Erzeuge<QTableWidget>(this, "UrlaubGrid", { 27, 48, 721, 377 });
    UrlaubGrid->setColumnCount(Spalten);
    UrlaubGrid->setHorizontalHeaderLabels(
        { QStringLiteral("Name"), QStringLiteral("Personalnummer"), QStringLiteral("Anspruch"),
            QStringLiteral("Übertrag"), QStringLiteral("verfällt 31.03."),
            QStringLiteral("genommen"), QStringLiteral("geplant"), QStringLiteral("Rest") });
    UrlaubGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    UrlaubGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    UrlaubGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    UrlaubGrid->verticalHeader()->hide();
    UrlaubGrid->horizontalHeader()->setHighlightSections(false);
    UrlaubGrid->horizontalHeader()->setSectionResizeMode(NameSpalte, QHeaderView::Stretch);
    Anker.Wachsend(UrlaubGrid);
    Verbinde(this, ErinnerungBtn, &QPushButton::clicked, &TUrlaubSeite::ErinnerungBtnClick);
    // Connected after the first setValue, so building the page reads no accounts; the check covers
    // a year changed while no document is set.
    connect(JahrBox, &QSpinBox::valueChanged, this, [this] {
        if (Bereit())
            UrlaubAnzeigen();
    });
}

void TUrlaubSeite::Wachsen(QSize zuwachs)
{
    Anker.Anpassen(zuwachs);
}

void TUrlaubSeite::SetDokument(TPlanDokument &dokument)
{
    Dok = &dokument;
    auto auffrischen = [this] {
        if (Bereit() && isVisible())
            UrlaubAnzeigen();
    };
    connect(Dok, &TPlanDokument::WocheGewechselt, this, auffrischen);
    connect(Dok, &TPlanDokument::AbwesenheitenGeaendert, this, auffrischen);
    connect(Dok, &TPlanDokument::MitarbeiterGeaendert, this, auffrischen);
}

void TUrlaubSeite::Loesen()
{
    // Removes all connections from the document to this page at once, so none of its signals
    // arrives after Dok is cleared.
    if (Dok != nullptr)
        disconnect(Dok, nullptr, this, nullptr);
    Dok = nullptr;
}

void TUrlaubSeite::showEvent(QShowEvent *ereignis)
{
    QWidget::showEvent(ereignis);
    if (Bereit())
        UrlaubAnzeigen();
}

// Needs a document: Dok is used unchecked here, which is why the callers ask Bereit() first.
void TUrlaubSeite::UrlaubAnzeigen()
{
    // Drops the old rows before reading, so that no figures of another year are left if the plan
    // file fails.
    UrlaubGrid->setRowCount(0);
    std::optional<std::vector<TUrlaubsZeile>> konten;
    try {
        konten = Konten(*Dok, JahrBox->value());
    } catch (const std::exception &fehler) {
        // The fill goes on with konten still empty: names and personnel numbers appear, the
        // account columns stay blank.
        emit StatusMelden(QString::fromUtf8(fehler.what()));
    }
    TMaListe &liste = Dok->GetMaListe();
    UrlaubGrid->setRowCount(liste.Count());
    const Qt::Alignment rechts = Qt::AlignRight;
    for (std::int32_t i = 1; i <= liste.Count(); ++i) {
        // The staff list counts from 1, table rows and accounts from 0.
        const TMitarbeiter &m = *liste.GetMitarbeiter(i);
        const int zeile = i - 1;
        UrlaubGrid->setItem(
            zeile, NameSpalte, Feld(QString::fromStdString(NameVorname(m)), Qt::AlignLeft));
        UrlaubGrid->setItem(zeile, PersnrSpalte, Feld(QString::number(m.GetPersNr()), rechts));
        // Null without a plan file or after a failed read; every account cell below then gets an
        // empty text.
        const TUrlaubsZeile *k = konten ? &(*konten)[static_cast<std::size_t>(zeile)] : nullptr;
        // Without a contract's days the entitlement is not known.
        UrlaubGrid->setItem(zeile, AnspruchSpalte,
            Feld(k && k->MitVertrag ? Tage(k->Anspruch) : QString(), rechts));
        UrlaubGrid->setItem(
            zeile, UebertragSpalte, Feld(k ? Tage(k->Uebertrag) : QString(), rechts));
        UrlaubGrid->setItem(zeile, VerfallSpalte, Feld(k ? Tage(k->Verfall) : QString(), rechts));
        UrlaubGrid->setItem(zeile, GenommenSpalte, Feld(k ? Tage(k->Genommen) : QString(), rechts));
        UrlaubGrid->setItem(zeile, GeplantSpalte, Feld(k ? Tage(k->Geplant) : QString(), rechts));
        UrlaubGrid->setItem(zeile, RestSpalte, Feld(k ? Tage(k->Rest) : QString(), rechts));
    }
    // Done after the fill, since the widths follow the contents; the name column stretches over
    // what is left.
    for (int spalte = PersnrSpalte; spalte < Spalten; ++spalte)
        UrlaubGrid->resizeColumnToContents(spalte);
}

void TUrlaubSeite::ErinnerungBtnClick()
{
    const int jahr = JahrBox->value();
    // Worked out anew for the chosen year rather than read back from the table's texts.
    const std::optional<std::vector<TUrlaubsZeile>> konten = Konten(*Dok, jahr);
    if (!konten) {
        emit StatusMelden(QStringLiteral("Ohne Plandatei gibt es kein Urlaubskonto"));
        return;
    }
    // A letter for everyone whose days are known.
    std::vector<TUrlaubsBrief> briefe;
    TMaListe &liste = Dok->GetMaListe();
    for (std::int32_t i = 1; i <= liste.Count(); ++i) {
        const TUrlaubsZeile &k = (*konten)[static_cast<std::size_t>(i - 1)];
        if (!k.MitVertrag)
            continue;
        const TMitarbeiter &m = *liste.GetMitarbeiter(i);
        TUrlaubsBrief brief;
        brief.Name = QString::fromStdString(
            Utf8AusAnsi(m.GetVorname()) + " " + Utf8AusAnsi(m.GetNachname()));
        const TAdresse &adresse = m.GetAdresse();
        if (!adresse.GetStrasse().empty())
            brief.Anschrift << QString::fromStdString(Utf8AusAnsi(adresse.GetStrasse()));
        // The blank is always put in, so an address with neither postcode nor town gives exactly "
        // " and no line. With the town alone, " Ulm" is trimmed to "Ulm".
        const std::string ort = Utf8AusAnsi(adresse.GetPlz()) + " " + Utf8AusAnsi(adresse.GetOrt());
        if (ort != " ")
            brief.Anschrift << QString::fromStdString(ort).trimmed();
        brief.Konto = k;
        briefe.push_back(brief);
    }
    // Reached when every employee was skipped above, or the staff list is empty; no PDF is started
    // then.
    if (briefe.empty()) {
        emit StatusMelden(QStringLiteral("Niemand hat einen Vertrag mit Urlaubstagen"));
        return;
    }
    // A result without a value leaves the status line as it is.
    if (const std::optional<QString> status = UrlaubsBriefeAlsPdf(this, briefe, jahr))
        emit StatusMelden(*status);
}

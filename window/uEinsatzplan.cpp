// The pages "Einsatzplan" (the plan of one day as a grid of half-hour rows by
// workplace columns) and "Arbeitplätze" (adding and listing workplaces).

#include "ufenster.h"

#include "uArbeitsplatzArten.h"
#include "uMAListe.h"
#include "uOffeneZellen.h"
#include "uSchicht.h"
#include "uSteuerelemente.h"
#include "uTag.h"
#include "uTagesplan.h"
#include "uTextKodierung.h"
#include "uWoche.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>

namespace
{

// Grid rows 1..26 are the half-hour blocks; each shift has 13 of them.
constexpr int SchichtZeilen = 13;
constexpr int ErsteFixeZeilen = 9;
constexpr int Zeilen = 1 + 2 * SchichtZeilen;
constexpr int FixeSpalten = 2;

// Rows grow to fit their text. Measured anew for every cell written, a wide
// plan would cost its cells times its columns: the rows keep their height
// while the plan is written and are measured once afterwards.
class ZeilenhoehenDanach
{
public:
    explicit ZeilenhoehenDanach(QHeaderView *zeilen)
        : zeilen_(zeilen)
    {
        zeilen_->setSectionResizeMode(QHeaderView::Fixed);
    }
    ~ZeilenhoehenDanach() { zeilen_->setSectionResizeMode(QHeaderView::ResizeToContents); }

    ZeilenhoehenDanach(const ZeilenhoehenDanach &) = delete;
    ZeilenhoehenDanach &operator=(const ZeilenhoehenDanach &) = delete;

private:
    QHeaderView *zeilen_;
};

} // namespace

void TFensterFrm::EinsatzplanAufbauen(QWidget *seite)
{
    TageCombo = ErzeugeAuswahl(seite, "TageCombo", { 29, 12, 144, 21 },
        { QStringLiteral("Montag"), QStringLiteral("Dienstag"), QStringLiteral("Mittwoch"),
            QStringLiteral("Donnerstag"), QStringLiteral("Freitag"), QStringLiteral("Samstag") },
        QStringLiteral("TageCombo"));

    StringGrid1 = Erzeuge<QTableWidget>(seite, "StringGrid1", { 27, 43, 721, 344 });
    QFont fett = StringGrid1->font();
    fett.setBold(true);
    StringGrid1->setFont(fett);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    // Row 0 of the grid is the header; it stays in view when the rows scroll.
    StringGrid1->verticalHeader()->hide();
    // Cells are narrow for "Name, Vorname (Nr)": wrap the text and let the
    // rows grow rather than cut it off.
    StringGrid1->setWordWrap(true);
    StringGrid1->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Row heights follow the columns in view: measuring every cell of a plan
    // with hundreds of workplaces would hold up each drawing.
    StringGrid1->verticalHeader()->setResizeContentsPrecision(0);
    StringGrid1->horizontalHeader()->setDefaultSectionSize(100);
    StringGrid1->horizontalHeader()->setHighlightSections(false);
    StringGrid1->setRowCount(ErsteFixeZeilen - 1);
    SpaltenAnzahl(3);

    BerechnenBtn = Erzeuge<QPushButton>(
        seite, "BerechnenBtn", { 26, 405, 105, 26 }, QStringLiteral("Woche besetzen"));
    AktualisierenBtn = Erzeuge<QPushButton>(
        seite, "AktualisierenBtn", { 140, 405, 105, 25 }, QStringLiteral("Aktualisieren"));

    Verbinde(BerechnenBtn, &QPushButton::clicked, &TFensterFrm::BerechnenBtnClick);
    Verbinde(AktualisierenBtn, &QPushButton::clicked, &TFensterFrm::AktualisierenBtnClick);
    Verbinde(TageCombo, &QComboBox::activated, &TFensterFrm::TageComboChange);
    Verbinde(TageCombo->lineEdit(), &QLineEdit::textEdited, &TFensterFrm::TageComboEingabe);
}

void TFensterFrm::ArbeitsplaetzeAufbauen(QWidget *seite)
{
    APCombo = ErzeugeAuswahl(seite, "APCombo", { 40, 72, 145, 21 },
        { AusRecord(ArtBueffet), AusRecord(ArtKueche), AusRecord(ArtSpuele) },
        QStringLiteral("Arbeitsplätze"));
    APNeuBtn = Erzeuge<QPushButton>(
        seite, "APNeuBtn", { 216, 72, 105, 25 }, QStringLiteral("Neuer Arbeitsplatz"));
    APList = Erzeuge<QListWidget>(seite, "APList", { 432, 72, 201, 217 });
    APListAktualisierenBtn = Erzeuge<QPushButton>(
        seite, "APListAktualisierenBtn", { 448, 312, 75, 25 }, QStringLiteral("&Aktualisieren"));

    Verbinde(APNeuBtn, &QPushButton::clicked, &TFensterFrm::APNeuBtnClick);
    Verbinde(
        APListAktualisierenBtn, &QPushButton::clicked, &TFensterFrm::APListAktualisierenBtnClick);
    Verbinde(APCombo->lineEdit(), &QLineEdit::textEdited, &TFensterFrm::APComboEingabe);
}

void TFensterFrm::SpaltenAnzahl(int anzahl)
{
    StringGrid1->setColumnCount(anzahl);
    // Without a header item Qt would number the columns.
    for (int spalte = 0; spalte < anzahl; ++spalte) {
        if (StringGrid1->horizontalHeaderItem(spalte) == nullptr)
            StringGrid1->setHorizontalHeaderItem(spalte, new QTableWidgetItem(QString()));
    }
}

void TFensterFrm::SetzeZelle(int spalte, int zeile, const QString &text)
{
    // Rows the grid does not have are not shown (before the start-up has
    // prepared it, the grid has only 9).
    if (spalte >= StringGrid1->columnCount() || zeile > StringGrid1->rowCount())
        return;
    if (zeile == 0) {
        StringGrid1->horizontalHeaderItem(spalte)->setText(text);
        return;
    }
    QTableWidgetItem *zelle = StringGrid1->item(zeile - 1, spalte);
    if (zelle == nullptr) {
        zelle = new QTableWidgetItem;
        if (spalte < FixeSpalten) {
            zelle->setFlags(Qt::ItemIsEnabled);
            zelle->setBackground(StringGrid1->palette().button());
        } else {
            zelle->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        }
        StringGrid1->setItem(zeile - 1, spalte, zelle);
    }
    zelle->setText(text);
}

void TFensterFrm::GitterVorbereiten()
{
    StringGrid1->setRowCount(Zeilen - 1);
    SpaltenAnzahl(3);
    SetzeZelle(0, 0, QStringLiteral("Zeit"));
    SetzeZelle(1, 0, QStringLiteral("Block"));
    for (int zeile = 1; zeile < Zeilen; ++zeile) {
        SetzeZelle(0, zeile, QString::fromUtf8(BlockZeit(zeile)));
        SetzeZelle(1, zeile, QString::number(zeile));
    }
}

void TFensterFrm::AuswahlVorbereiten()
{
    APCombo->setCurrentIndex(0);
    TageCombo->setCurrentIndex(0);
}

void TFensterFrm::PlanAnzeigen()
{
    TListe &schichten = aktTag->GetSchichten();
    const int anzahl = schichten.Count();
    const ZeilenhoehenDanach zeilenhoehen(StringGrid1->verticalHeader());
    SpaltenAnzahl(anzahl / 2 + FixeSpalten);

    int spalte = FixeSpalten;
    bool spaet = false;
    schichten.First();
    for (int k = 0; k < anzahl; ++k) {
        auto &schicht = dynamic_cast<TSchicht &>(*schichten.GetElement());
        // Each shift keeps its own 13 rows: one staffed in part is padded
        // with "??", so the late shift always starts in row 14 and no cell
        // keeps the text of an earlier drawing.
        const int erste = spaet ? 1 + SchichtZeilen : 1;
        int zeile = erste;
        TPool &besetzung = schicht.GetBesetzung();
        for (besetzung.First(); !besetzung.IsEnd() && zeile < erste + SchichtZeilen;
             besetzung.Next())
            SetzeZelle(
                spalte, zeile++, QString::fromStdString(PlanEintrag(*besetzung.GetElement())));
        while (zeile < erste + SchichtZeilen)
            SetzeZelle(spalte, zeile++, QStringLiteral("??"));

        if (spaet)
            ++spalte;
        else
            SetzeZelle(spalte, 0, AusRecord(schicht.GetName()));
        schichten.Next();
        spaet = !spaet;
    }
    OffeneZellenMarkieren(*StringGrid1, FixeSpalten);
}

void TFensterFrm::APListeAnzeigen()
{
    APList->clear();
    TListe &schichten = aktTag->GetSchichten();
    const int anzahl = schichten.Count();
    // Early and late shift of a workplace follow each other: every second
    // shift, from the first, names one workplace.
    schichten.First();
    for (int k = 0; k < anzahl - 1; ++k) {
        if (k % 2 == 0)
            APList->addItem(AusRecord(dynamic_cast<TSchicht &>(*schichten.GetElement()).GetName()));
        schichten.Next();
    }
}

void TFensterFrm::WocheBesetzen()
{
    if (Woche->Besetzen(*MaListe))
        SetStatus(QStringLiteral("Alle Schichten erfolgreich besetzt"));
    else
        SetStatus(QStringLiteral("Es konnten nicht alle Schichten besetzt werden"));
    PlanAnzeigen();
    StundenAnzeigen();
}

void TFensterFrm::BerechnenBtnClick()
{
    WocheBesetzen();
}

void TFensterFrm::AktualisierenBtnClick()
{
    Datenblaetter->setCurrentWidget(Einsatzplan);
    PlanAnzeigen();
}

void TFensterFrm::TageComboChange()
{
    // No item selected gives day 0, which the week refuses as a range error
    // before anything changes.
    TTag &tag = Woche->GetTag(TageCombo->currentIndex() + 1);
    aktTag = &tag;
    PlanAnzeigen();
}

void TFensterFrm::TageComboEingabe()
{
    KeineAuswahl(TageCombo);
    TageComboChange();
}

void TFensterFrm::APComboEingabe()
{
    KeineAuswahl(APCombo);
}

void TFensterFrm::APNeuBtnClick()
{
    const int index = APCombo->currentIndex();
    const QString art = index >= 0 ? APCombo->itemText(index) : QString();
    Woche->AddArbeitsplatz(InRecord(art), SchichtZeilen, 2 * SchichtZeilen);
    APListeAnzeigen();
}

void TFensterFrm::APListAktualisierenBtnClick()
{
    APListeAnzeigen();
}

void TFensterFrm::Besetzungsliste1Click()
{
    Datenblaetter->setCurrentWidget(Einsatzplan);
    PlanAnzeigen();
}

void TFensterFrm::Arbeitsplatzliste1Click()
{
    Datenblaetter->setCurrentWidget(Arbeitsplaetze);
    APListeAnzeigen();
}

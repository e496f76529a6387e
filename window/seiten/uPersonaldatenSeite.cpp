/*
 * Builds the page for staff data and carries employees between its mask, the staff list and the
 * plan file. MaskeAuslesen turns the fields into a MaskenWerte, the number is checked, and
 * SchreibeIn puts the values into an employee; MaskeFuellen goes the other way. MaskeZeigt
 * remembers whose data the mask holds, which decides whether saving adds a new employee or asks
 * about edits to an old one. Where an employee has contracts, his target hours live there and not
 * in his record. SetDokument has to come before any button is used, and for an existing employee
 * NummerMitnehmen runs before MaskeUebertragen.
 */
#include "uPersonaldatenSeite.h"

#include "uAbwesenheiten.h"
#include "uAbwesenheitenDialog.h"
#include "uBefehle.h"
#include "uCsv.h"
#include "uDialoge.h"
#include "uFehler.h"
#include "uKonvertierung.h"
#include "uMAListe.h"
#include "uMitarbeiterCsv.h"
#include "uPersonalnummer.h"
#include "uPersonalnummern.h"
#include "uPlanDokument.h"
#include "uSteuerelemente.h"
#include "uTagesplan.h"
#include "uTextKodierung.h"
#include "uVertraege.h"
#include "uVertragDialog.h"
#include "uWoche.h"
#include "uWochenabbild.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

// Everything the mask holds, already converted: a transfer into an employee
// happens only once every field has been read without error.
struct TPersonaldatenSeite::MaskenWerte {
    std::string nachname;
    std::string vorname;
    std::int32_t persNr = 0;
    // One entry per working day, index 0 for Montag up to 5 for Samstag; a day number is turned
    // into an index by subtracting ErsterTag.
    std::array<std::uint8_t, 6> tage {};
    std::uint8_t spaet = 0;
    std::uint8_t frueh = 0;
    std::uint8_t kueche = 0;
    // 0 is available, 1 is absent; MaskeAuslesen makes no difference between the three kinds of
    // absence.
    int status = 0;
    double iststunden = 0.0;
    // The target as the field shows it. For an employee with contracts that is the contract's
    // figure for the shown week, which must not stay in the record; see MaskeUebertragen.
    double sollstunden = 0.0;
    std::uint8_t spuele = 0;
    std::uint8_t bueffet = 0;
    std::string strasse;
    std::string plz;
    std::string ort;
    std::string telefon;

    // Sets just what the mask knows and leaves the rest of the employee as it is. It checks
    // nothing: the caller has the number checked first and, where contracts exist, puts the stored
    // target hours back afterwards.
    void SchreibeIn(TMitarbeiter &m) const
    {
        m.SetNachname(nachname);
        m.SetVorname(vorname);
        m.SetPersNr(persNr);
        for (int tag = ErsterTag; tag <= LetzterTag; ++tag)
            m.SetTag(tag, tage[static_cast<std::size_t>(tag - ErsterTag)]);
        m.SetSpaet(spaet);
        m.SetFrueh(frueh);
        m.SetKueche(kueche);
        m.SetStatus(status);
        m.SetIststunden(iststunden);
        m.SetSollstunden(sollstunden);
        m.SetSpuele(spuele);
        m.SetBueffet(bueffet);
        TAdresse &adresse = m.GetAdresse();
        adresse.SetStrasse(strasse);
        adresse.SetPlz(plz);
        adresse.SetOrt(ort);
        adresse.SetTelefon(telefon);
    }
};

namespace
{

// Shared answer of the buttons that need an employee while the staff list is still empty.
const QString KeineEintraege = QStringLiteral(" Keine Einträge vorhanden");
const QString ErstAuswaehlen
    = QStringLiteral("Bitte zuerst einen Mitarbeiter in der Liste auswählen");

// Gives a tick the 0 or 1 the employee's fields take. MaskeWeichtAb brings stored values to the
// same 0 or 1 before it compares them.
std::uint8_t Haken(const QCheckBox *box)
{
    return box->isChecked() ? 1 : 0;
}

// "%-13s %-12s": names padded, never cut.
QString ListenZeile(const TMitarbeiter &m)
{
    // A name of 5 letters gets 8 blanks, so the first name starts after 13 + 1 characters. A name
    // of 15 letters is kept whole and pushes its first name two places to the right.
    return AusRecord(m.GetNachname()).leftJustified(13) + u' '
        + AusRecord(m.GetVorname()).leftJustified(12);
}

} // namespace

// The steps build on each other: the controls must exist before their captions are fitted, and
// Angleichen compares widths that the fitting may have changed. No document is needed yet; it
// comes with SetDokument.
TPersonaldatenSeite::TPersonaldatenSeite(QWidget *eltern)
    : QWidget(eltern)
{
    setObjectName(QStringLiteral("Personaldaten"));
    Aufbauen();
    BeschriftungenEinpassen(this);
    Angleichen();
    Tabfolge();
    // The list box grows; the buttons under it keep to its bottom edge. The
    // mask and its buttons stay as they are.
    Anker.Wachsend(MitLBox);
    for (QWidget *knopf : { LBoxA, LadenBtn, SpeichernBtn, AbwesenheitenBtn })
        Anker.Mitziehen(knopf);
}

void TPersonaldatenSeite::Wachsen(QSize zuwachs)
{
    Anker.Anpassen(zuwachs);
}

// Besides the document the page gets a fresh employee from its store who is not on the staff list.
// Thus aktMitarbeiter points to something even while the list is empty, and AendernBtnClick can
// fill the mask from it.
void TPersonaldatenSeite::SetDokument(TPlanDokument &dokument)
{
    Dok = &dokument;
    aktMitarbeiter = &Liste().Lager().Neu();
}

// The employee pointers lead into the document's store, so they go together with the document.
// Afterwards no handler that calls Liste() may run until SetDokument is called again.
void TPersonaldatenSeite::Loesen()
{
    Dok = nullptr;
    aktMitarbeiter = nullptr;
    MaskeZeigt = nullptr;
}

// Needs a document: Dok is used without a check. GezeigteSollstunden, in contrast, copes without
// one.
TMaListe &TPersonaldatenSeite::Liste()
{
    return Dok->GetMaListe();
}

// Creates the controls at fixed positions, given as left, top, width and height within the parent,
// and connects the signals at the end, when every sender exists. The names given here are also
// keys: Angleichen finds "GroupBox1" and "GroupBox2" by them.
void TPersonaldatenSeite::Aufbauen()
{
    QWidget *seite = this;
    auto *kennung = Erzeuge<QGroupBox>(
        seite, "KennungGroupBox", { 16, 16, 257, 153 }, QStringLiteral("Kennung"));
    ErzeugePanel(kennung, "PersnrPnl", QStringLiteral("Personalnummer:"), { 16, 32, 105, 25 });
    PersnrEdt = Erzeuge<QLineEdit>(kennung, "PersnrEdt", { 136, 32, 113, 21 });
    ErzeugePanel(kennung, "VornPnl", QStringLiteral("Vorname:"), { 16, 72, 105, 25 });
    VornEdt = Erzeuge<QLineEdit>(kennung, "VornEdt", { 136, 72, 113, 21 });
    ErzeugePanel(kennung, "NachnPnl", QStringLiteral("Nachname:"), { 16, 112, 105, 25 });
    NachnEdt = Erzeuge<QLineEdit>(kennung, "NachnEdt", { 136, 112, 113, 21 });

    auto *adresse = Erzeuge<QGroupBox>(
        seite, "AdresseGroupBox", { 16, 184, 257, 177 }, QStringLiteral("Adresse"));
    ErzeugePanel(adresse, "StrassePnl", QStringLiteral("Strasse:"), { 16, 24, 105, 25 });
    StrasseEdt = Erzeuge<QLineEdit>(adresse, "StrasseEdt", { 136, 24, 113, 21 });
    ErzeugePanel(adresse, "PlzPnl", QStringLiteral("PLZ:"), { 16, 64, 105, 25 });
    PlzEdt = Erzeuge<QLineEdit>(adresse, "PlzEdt", { 136, 64, 113, 21 });
    ErzeugePanel(adresse, "OrtPnl", QStringLiteral("Ort:"), { 16, 104, 105, 25 });
    OrtEdt = Erzeuge<QLineEdit>(adresse, "OrtEdt", { 136, 104, 113, 21 });
    ErzeugePanel(adresse, "TelPnl", QStringLiteral("TelefonNr.:"), { 16, 144, 105, 25 });
    TelEdt = Erzeuge<QLineEdit>(adresse, "TelEdt", { 136, 144, 113, 21 });

    // The three frames only group their boxes; the boxes are independent.
    Erzeuge<QGroupBox>(
        seite, "VerfuegbarkeitRadioGroup", { 304, 24, 97, 121 }, QStringLiteral("Verfuegbarkeit"));
    // These boxes are children of the page, not of the frame, so their positions count from the
    // page's corner: 320 lies 16 to the right of the frame's 304. They are created after the frame
    // and therefore lie above it.
    VerfuegbarCbox = Erzeuge<QCheckBox>(
        seite, "VerfuegbarCbox", { 320, 48, 73, 17 }, QStringLiteral("verfügbar"));
    FreiCbox = Erzeuge<QCheckBox>(seite, "FreiCbox", { 320, 72, 73, 17 }, QStringLiteral("frei"));
    fehltcbox
        = Erzeuge<QCheckBox>(seite, "fehltcbox", { 320, 96, 73, 17 }, QStringLiteral("fehlt"));
    UrlaubCbox = Erzeuge<QCheckBox>(
        seite, "UrlaubCbox", { 320, 120, 73, 17 }, QStringLiteral("beurlaubt"));

    Erzeuge<QGroupBox>(seite, "SchichtRadioGroup", { 304, 160, 97, 73 }, QStringLiteral("Schicht"));
    FruehCbox
        = Erzeuge<QCheckBox>(seite, "FruehCbox", { 320, 184, 73, 17 }, QStringLiteral("früh"));
    SpaetCbox
        = Erzeuge<QCheckBox>(seite, "SpaetCbox", { 320, 208, 73, 17 }, QStringLiteral("spät"));

    Erzeuge<QGroupBox>(
        seite, "ArbeitsplatzRadioGroup", { 304, 240, 97, 113 }, QStringLiteral("Arbeitsplatz"));
    SpueleCbox
        = Erzeuge<QCheckBox>(seite, "SpueleCbox", { 320, 264, 73, 17 }, QStringLiteral("Spüle"));
    BueffetCBox
        = Erzeuge<QCheckBox>(seite, "BueffetCBox", { 320, 296, 73, 17 }, QStringLiteral("Büffett"));
    KuecheCBox
        = Erzeuge<QCheckBox>(seite, "KuecheCBox", { 320, 328, 73, 17 }, QStringLiteral("Küche"));

    auto *tage = Erzeuge<QGroupBox>(
        seite, "GroupBox1", { 416, 24, 89, 209 }, QStringLiteral("Arbeitstage"));
    // Unlike the boxes of the three frames before, the days are children of their group box, and
    // their positions count from its corner.
    MontagCbox
        = Erzeuge<QCheckBox>(tage, "MontagCbox", { 8, 24, 73, 17 }, QStringLiteral("Montag"));
    DienstagCbox
        = Erzeuge<QCheckBox>(tage, "DienstagCbox", { 8, 56, 73, 17 }, QStringLiteral("Dienstag"));
    MittwochCbox
        = Erzeuge<QCheckBox>(tage, "MittwochCbox", { 8, 88, 73, 17 }, QStringLiteral("Mittwoch"));
    DonnerstagCbox = Erzeuge<QCheckBox>(
        tage, "DonnerstagCbox", { 8, 120, 73, 17 }, QStringLiteral("Donnerstag"));
    FreitagCbox
        = Erzeuge<QCheckBox>(tage, "FreitagCbox", { 8, 152, 73, 17 }, QStringLiteral("Freitag"));
    SamstagCbox
        = Erzeuge<QCheckBox>(tage, "SamstagCbox", { 8, 184, 73, 17 }, QStringLiteral("Samstag"));

    auto *stunden = Erzeuge<QGroupBox>(
        seite, "GroupBox2", { 416, 240, 89, 113 }, QStringLiteral("Stundenanzahl"));
    ErzeugeLabel(stunden, "IststundenLbl", QStringLiteral("IstStunden"), { 8, 24 });
    IststundenEdt
        = Erzeuge<QLineEdit>(stunden, "IststundenEdt", { 8, 40, 33, 21 }, QStringLiteral("0"));
    ErzeugeLabel(stunden, "SollstundenLbl", QStringLiteral("SollStunden"), { 8, 64 });
    SollstundenEdt
        = Erzeuge<QLineEdit>(stunden, "SollstundenEdt", { 8, 80, 33, 21 }, QStringLiteral("100"));

    MitLBox = Erzeuge<QListWidget>(seite, "MitLBox", { 528, 24, 233, 337 });
    // The lines are padded with blanks to line up: in a font whose letters
    // are all one width the first names start in one column.
    QFont festeBreite = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    festeBreite.setPointSize(font().pointSize());
    MitLBox->setFont(festeBreite);
    MitLBox->setSelectionMode(QAbstractItemView::SingleSelection);
    // Every line is one row of text in the same font: the list need not
    // measure each of them, which would make refilling a large list slow.
    MitLBox->setUniformItemSizes(true);

    MANeuBtn = Erzeuge<QPushButton>(
        seite, "MANeuBtn", { 24, 376, 97, 25 }, QStringLiteral("Neuer Eintrag"));
    InitBtn = Erzeuge<QPushButton>(
        seite, "InitBtn", { 24, 416, 97, 25 }, QStringLiteral("Maske leeren"));
    AendernBtn = Erzeuge<QPushButton>(
        seite, "AendernBtn", { 144, 376, 113, 25 }, QStringLiteral("Eintrag ändern"));
    LoeschenBtn = Erzeuge<QPushButton>(
        seite, "LoeschenBtn", { 144, 416, 113, 25 }, QStringLiteral("Eintrag löschen"));
    SuchenBtn
        = Erzeuge<QPushButton>(seite, "SuchenBtn", { 272, 376, 113, 25 }, QStringLiteral("Suchen"));
    LBoxA = Erzeuge<QPushButton>(
        seite, "LBoxA", { 544, 377, 98, 25 }, QStringLiteral("Aktualisieren"));
    LadenBtn
        = Erzeuge<QPushButton>(seite, "LadenBtn", { 656, 376, 75, 25 }, QStringLiteral("Laden"));
    SpeichernBtn = Erzeuge<QPushButton>(
        seite, "SpeichernBtn", { 656, 416, 73, 25 }, QStringLiteral("Speichern"));
    meldelbl = ErzeugeLabel(seite, "meldelbl", QString(), { 336, 424 });
    // Under the list box: it works on the employee chosen there.
    AbwesenheitenBtn = Erzeuge<QPushButton>(
        seite, "AbwesenheitenBtn", { 544, 416, 98, 25 }, QStringLiteral("Abwesenheiten…"));
    VertragBtn = Erzeuge<QPushButton>(
        seite, "VertragBtn", { 272, 416, 113, 25 }, QStringLiteral("Vertrag…"));

    // Beside the mask's commands: it adds employees as "Neuer Eintrag" does.
    EinlesenBtn = Erzeuge<QPushButton>(
        seite, "EinlesenBtn", { 400, 376, 129, 25 }, QStringLiteral("Mitarbeiter einlesen…"));

    // The handlers use the document without asking whether there is one, so clicks may arrive only
    // between SetDokument and Loesen.
    Verbinde(this, MANeuBtn, &QPushButton::clicked, &TPersonaldatenSeite::MANeuBtnClick);
    Verbinde(this, EinlesenBtn, &QPushButton::clicked, &TPersonaldatenSeite::EinlesenBtnClick);
    Verbinde(this, InitBtn, &QPushButton::clicked, &TPersonaldatenSeite::InitBtnClick);
    Verbinde(this, AendernBtn, &QPushButton::clicked, &TPersonaldatenSeite::AendernBtnClick);
    Verbinde(this, LoeschenBtn, &QPushButton::clicked, &TPersonaldatenSeite::LoeschenBtnClick);
    Verbinde(this, LBoxA, &QPushButton::clicked, &TPersonaldatenSeite::LBoxAClick);
    Verbinde(this, LadenBtn, &QPushButton::clicked, &TPersonaldatenSeite::LadenBtnClick);
    Verbinde(this, SpeichernBtn, &QPushButton::clicked, &TPersonaldatenSeite::SpeichernBtnClick);
    // Bound to the selection and not to a click, so moving through the list with the keyboard
    // fills the mask too. The price is that code changing the selection itself must block the list
    // box's signals, as MaListeAnzeigen does.
    Verbinde(this, MitLBox, &QListWidget::itemSelectionChanged, &TPersonaldatenSeite::MitLBoxClick);
    Verbinde(
        this, AbwesenheitenBtn, &QPushButton::clicked, &TPersonaldatenSeite::AbwesenheitenBtnClick);
    Verbinde(this, VertragBtn, &QPushButton::clicked, &TPersonaldatenSeite::VertragBtnClick);
}

void TPersonaldatenSeite::Angleichen()
{
    // "Arbeitstage" and "Stundenanzahl" stand in one column: when one had to
    // grow for its captions, the other follows.
    auto *tage = findChild<QGroupBox *>(QStringLiteral("GroupBox1"));
    auto *stunden = findChild<QGroupBox *>(QStringLiteral("GroupBox2"));
    // The wider of the two sets the width for both. If fitting made one 96 wide while the other
    // stayed at 89, both end at 96; the heights are kept.
    const int breite = std::max(tage->width(), stunden->width());
    tage->resize(breite, tage->height());
    stunden->resize(breite, stunden->height());
}

// Links each control to the one before it in the array, in that order, since Qt builds the chain
// from such overlapping pairs. A new control has to be entered here, or its place in the chain is
// left to the order of creation.
void TPersonaldatenSeite::Tabfolge()
{
    const QWidget *folge[] = { PersnrEdt, VornEdt, NachnEdt, StrasseEdt, PlzEdt, OrtEdt, TelEdt,
        MitLBox, MANeuBtn, SpeichernBtn, LoeschenBtn, VerfuegbarCbox, FreiCbox, fehltcbox,
        UrlaubCbox, FruehCbox, SpaetCbox, SpueleCbox, BueffetCBox, KuecheCBox, MontagCbox,
        DienstagCbox, MittwochCbox, DonnerstagCbox, FreitagCbox, SamstagCbox, IststundenEdt,
        SollstundenEdt, AendernBtn, LBoxA, InitBtn, LadenBtn, SuchenBtn, EinlesenBtn,
        AbwesenheitenBtn, VertragBtn };
    for (std::size_t i = 1; i < std::size(folge); ++i)
        QWidget::setTabOrder(const_cast<QWidget *>(folge[i - 1]), const_cast<QWidget *>(folge[i]));
}

void TPersonaldatenSeite::FokusAufErstesFeld()
{
    PersnrEdt->setFocus(Qt::OtherFocusReason);
}

// Brings the mask to the defaults for a new entry: available, with both shifts, the three
// workplaces and the six days ticked. No employee is changed, and edits still in the mask are
// dropped without a question, so callers that must keep them go through MaskeKlaeren first.
void TPersonaldatenSeite::MaskeLeeren()
{
    for (QLineEdit *feld : { NachnEdt, PersnrEdt, VornEdt, StrasseEdt, PlzEdt, OrtEdt, TelEdt })
        feld->clear();
    IststundenEdt->setText(QStringLiteral("0"));
    VerfuegbarCbox->setChecked(true);
    for (QCheckBox *box : { FreiCbox, fehltcbox, UrlaubCbox })
        box->setChecked(false);
    for (QCheckBox *box : { FruehCbox, SpaetCbox, SpueleCbox, BueffetCBox, KuecheCBox, MontagCbox,
             DienstagCbox, MittwochCbox, DonnerstagCbox, FreitagCbox, SamstagCbox })
        box->setChecked(true);
    meldelbl->clear();
    // With nobody shown, SpeichernBtnClick takes what is typed from here on as a new employee, and
    // MaskeWeichtAb finds nothing to compare.
    MaskeZeigt = nullptr;
}

// Converts the fields into a separate value and touches neither an employee nor the list. A field
// that cannot be converted ends the method by an exception, before a caller has written anything.
TPersonaldatenSeite::MaskenWerte TPersonaldatenSeite::MaskeAuslesen() const
{
    MaskenWerte w;
    w.nachname = InRecord(NachnEdt->text());
    w.vorname = InRecord(VornEdt->text());
    w.persNr = StrToInt(PersnrEdt->text());
    // Must stand in the order of the days, as the position in this array becomes the index in the
    // values' day array. MaskeFuellen uses the same order.
    const QCheckBox *tage[]
        = { MontagCbox, DienstagCbox, MittwochCbox, DonnerstagCbox, FreitagCbox, SamstagCbox };
    for (std::size_t i = 0; i < w.tage.size(); ++i)
        w.tage[i] = Haken(tage[i]);
    w.spaet = Haken(SpaetCbox);
    w.frueh = Haken(FruehCbox);
    w.kueche = Haken(KuecheCBox);
    // One of the three absence boxes is enough for status 1. The box "verfügbar" is not read, so
    // with both "verfügbar" and "frei" ticked the employee counts as absent.
    w.status = FreiCbox->isChecked() || UrlaubCbox->isChecked() || fehltcbox->isChecked() ? 1 : 0;
    w.iststunden = StrToStunden(IststundenEdt->text());
    w.sollstunden = StrToStunden(SollstundenEdt->text());
    w.spuele = Haken(SpueleCbox);
    w.bueffet = Haken(BueffetCBox);
    w.strasse = InRecord(StrasseEdt->text());
    w.plz = InRecord(PlzEdt->text());
    w.ort = InRecord(OrtEdt->text());
    w.telefon = InRecord(TelEdt->text());
    return w;
}

// Reading and checking come before the first setter, so an unreadable field or a number already
// given to someone else leaves m as he was. He is named as the exception, or his own unchanged
// number would be refused.
void TPersonaldatenSeite::MaskeLesen(TMitarbeiter &m)
{
    const MaskenWerte werte = MaskeAuslesen();
    NummerPruefen(werte.persNr, &m);
    werte.SchreibeIn(m);
}

// Throws EFehler with the reason when the number is taken, and returns quietly otherwise. `ausser`
// is the employee who may hold it, the one being edited; for a new employee it is null, so that
// nobody is exempt.
void TPersonaldatenSeite::NummerPruefen(std::int32_t persNr, const TMitarbeiter *ausser)
{
    // Kept weeks, absences and targets know an employee by his number alone.
    if (const std::string vergeben = PersonalnummerVergeben(Liste(), persNr, ausser);
        !vergeben.empty())
        throw EFehler(vergeben);
}

// The target that applies in the shown week, asked of the document's week so that a contract is
// taken into account. Without a document the record's own figure has to do.
double TPersonaldatenSeite::GezeigteSollstunden(const TMitarbeiter &m) const
{
    return Dok != nullptr ? Dok->GetWoche().Wochenstunden(m) : m.GetSollstunden();
}

// Writes the mask into m, but sends changed target hours into a contract if he has contracts.
// False means the user chose Cancel at the question about held weeks, and the caller must not go
// on as if m had been changed. The caller runs NummerMitnehmen first.
bool TPersonaldatenSeite::MaskeUebertragen(TMitarbeiter &m)
{
    const MaskenWerte werte = MaskeAuslesen();
    NummerPruefen(werte.persNr, &m);
    // The contracts under the number he has after the edit: a changed one
    // took his (NummerMitnehmen) before.
    TPlanablage *ablage = Dok->GetPlanablage();
    // Stays empty without a plan file or without a calendar week. Both cases then go the same way
    // as an employee without contracts.
    std::vector<TVertrag> geschichte;
    if (ablage != nullptr && Dok->HatKalenderwoche())
        geschichte = TVertraege(*ablage).Geschichte(werte.persNr);
    // Without contracts the record holds the target, as it always has.
    if (geschichte.empty()) {
        werte.SchreibeIn(m);
        return true;
    }
    // The shown target goes into the field's text and back before it is compared. Otherwise a
    // figure that the text does not give exactly would look edited although nobody touched the
    // field, and a contract would be written for it.
    const double gezeigt = StrToStunden(FeldText(GezeigteSollstunden(m)));
    if (werte.sollstunden != gezeigt) {
        TVertraege vertraege(*ablage);
        const TKalenderwoche kw = Dok->GetKalenderwoche();
        // The new hours start with the shown week unless the user chooses a later start below. If
        // no held week would change, no question is asked and this start stands.
        TKalenderwoche ab = kw;
        const std::vector<TKalenderwoche> geaendert
            = vertraege.GeaenderteWochen(werte.persNr, kw, werte.sollstunden);
        if (!geaendert.empty()) {
            QStringList wochen;
            for (const TKalenderwoche &w : geaendert)
                wochen << QString::fromStdString(KwText(w.Nr, w.Jahr));
            // The last entry has to be the latest week for this to work. If weeks 12 and 14 of a
            // year would change, "Nein" starts the new hours in week 15, so both keep the old
            // target.
            const TKalenderwoche danach = Folgewoche(geaendert.back());
            const QMessageBox::StandardButton antwort = Dialoge::FrageMitAbbruch(this,
                QMessageBox::Question, AnwendungsTitel(),
                QStringLiteral("Ab wann gelten die %1 Sollstunden von %2? Ab %3 ändern sich auch "
                               "die gehaltenen Wochen %4.\n\nJa: ab %3, mit diesen Wochen.\n"
                               "Nein: erst ab %5; bis dahin bleibt es beim bisherigen Soll.")
                    .arg(FeldText(werte.sollstunden), QString::fromStdString(NameVorname(m)),
                        QString::fromStdString(Datumstext(DatumVon(kw, ErsterTag))),
                        wochen.join(QStringLiteral(", ")),
                        QString::fromStdString(Datumstext(DatumVon(danach, ErsterTag)))));
            if (antwort == QMessageBox::Cancel)
                return false;
            if (antwort == QMessageBox::No)
                ab = danach;
        }
        const TDatum montag = DatumVon(ab, ErsterTag);
        // The new contract is a copy of the one in force on that Monday, so its other terms carry
        // on and just the start and the hours differ. If none is in force yet, the first of the
        // history serves as the pattern; it exists, since an empty history has returned above.
        TVertrag neu = VertragAm(geschichte, montag).value_or(geschichte.front());
        neu.GueltigAb = montag;
        neu.Wochenstunden = werte.sollstunden;
        vertraege.Setzen(neu, Liste());
    }
    // SchreibeIn also overwrites the record's target, with a figure that belongs to the contract.
    // The stored one is therefore saved before and put back after; the old number is noted for the
    // comparison below.
    const double gespeichert = m.GetSollstunden();
    const std::int32_t alteNummer = m.GetPersNr();
    werte.SchreibeIn(m);
    m.SetSollstunden(gespeichert);
    // The shown week knows the contracts by number.
    if (werte.sollstunden != gezeigt || werte.persNr != alteNummer)
        Dok->VertraegeNeuLesen();
    return true;
}

// Fills the mask from m and makes him the employee it shows. What the fields held before is
// overwritten without a question. The target comes from GezeigteSollstunden, the same source
// MaskeUebertragen and MaskeWeichtAb compare with; a different source here would report edits
// nobody made.
void TPersonaldatenSeite::MaskeFuellen(TMitarbeiter &m)
{
    NachnEdt->setText(AusRecord(m.GetNachname()));
    VornEdt->setText(AusRecord(m.GetVorname()));
    PersnrEdt->setText(QString::number(m.GetPersNr()));
    QCheckBox *tage[]
        = { MontagCbox, DienstagCbox, MittwochCbox, DonnerstagCbox, FreitagCbox, SamstagCbox };
    for (int tag = ErsterTag; tag <= LetzterTag; ++tag)
        tage[tag - ErsterTag]->setChecked(m.GetTag(tag) != 0);
    SpaetCbox->setChecked(m.GetSpaet() != 0);
    FruehCbox->setChecked(m.GetFrueh() != 0);
    KuecheCBox->setChecked(m.GetKueche() != 0);
    IststundenEdt->setText(FeldText(m.GetIststunden()));
    SollstundenEdt->setText(FeldText(GezeigteSollstunden(m)));
    SpueleCbox->setChecked(m.GetSpuele() != 0);
    BueffetCBox->setChecked(m.GetBueffet() != 0);
    const TAdresse &adresse = m.GetAdresse();
    StrasseEdt->setText(AusRecord(adresse.GetStrasse()));
    PlzEdt->setText(AusRecord(adresse.GetPlz()));
    OrtEdt->setText(AusRecord(adresse.GetOrt()));
    TelEdt->setText(AusRecord(adresse.GetTelefon()));
    // Every absence reads back as "frei": the mask has only the one status 1.
    const bool verfuegbar = m.GetStatus() == 0;
    VerfuegbarCbox->setChecked(verfuegbar);
    FreiCbox->setChecked(!verfuegbar);
    fehltcbox->setChecked(false);
    UrlaubCbox->setChecked(false);
    MaskeZeigt = &m;
}

// Rebuilds the list box from the staff list. Afterwards no line is selected, so
// AusgewaehlterMitarbeiter gives null until the user chooses again. The walk uses the list's own
// cursor and leaves it on the first employee.
void TPersonaldatenSeite::MaListeAnzeigen()
{
    // Refilling is not a selection by the user.
    const QSignalBlocker sperre(MitLBox);
    MitLBox->clear();
    if (!Liste().IsEmpty()) {
        // All lines go in at once: one insertion instead of one per employee.
        QStringList zeilen;
        // Space for the lines is set aside once, as their number is known.
        zeilen.reserve(Liste().Count());
        Liste().First();
        while (!Liste().IsEnd()) {
            aktMitarbeiter = Liste().GetElement();
            zeilen.append(ListenZeile(*aktMitarbeiter));
            Liste().Next();
        }
        MitLBox->addItems(zeilen);
        Liste().First();
    }
}

// Gives the employee of the selected line, or null when none is selected. It also moves the list's
// cursor to him, which LoeschenBtnClick depends on.
TMitarbeiter *TPersonaldatenSeite::AusgewaehlterMitarbeiter()
{
    // The list box shows the staff list from its start (loading only appends),
    // so line i is the employee at position i + 1. The cursor is put there
    // afresh, whatever moved it since the selection.
    const QList<QListWidgetItem *> auswahl = MitLBox->selectedItems();
    if (auswahl.isEmpty())
        return nullptr;
    TMitarbeiter *m = Liste().GeheZuZeile(MitLBox->row(auswahl.front()));
    if (m != nullptr)
        aktMitarbeiter = m;
    return m;
}

// Tells whether the shown employee is still on the staff list. Just the pointers are compared, so
// somebody removed from the list is not mistaken for a present one with the same number. The walk
// moves the list's cursor: a caller that needs it elsewhere must set it again.
bool TPersonaldatenSeite::MaskeZeigtListenMitarbeiter()
{
    if (MaskeZeigt == nullptr || Liste().IsEmpty())
        return false;
    for (Liste().First(); !Liste().IsEnd(); Liste().Next()) {
        if (Liste().GetElement() == MaskeZeigt)
            return true;
    }
    return false;
}

// Says whether the mask differs from the listed employee it shows. A mask for a new entry gives
// false, as there is nothing to compare it with. An unreadable field raises the conversion's error
// here too, because the whole mask is read.
bool TPersonaldatenSeite::MaskeWeichtAb()
{
    if (!MaskeZeigtListenMitarbeiter())
        return false;
    const TMitarbeiter &m = *MaskeZeigt;
    // The employee as the mask shows him unchanged: texts and hours after
    // their way into the fields and back, every absence as status 1.
    MaskenWerte gezeigt;
    gezeigt.nachname = InRecord(AusRecord(m.GetNachname()));
    gezeigt.vorname = InRecord(AusRecord(m.GetVorname()));
    gezeigt.persNr = m.GetPersNr();
    for (int tag = ErsterTag; tag <= LetzterTag; ++tag)
        gezeigt.tage[static_cast<std::size_t>(tag - ErsterTag)] = m.GetTag(tag) != 0 ? 1 : 0;
    gezeigt.spaet = m.GetSpaet() != 0 ? 1 : 0;
    gezeigt.frueh = m.GetFrueh() != 0 ? 1 : 0;
    gezeigt.kueche = m.GetKueche() != 0 ? 1 : 0;
    // The mask turns every status other than 0 into 1. A stored 2 is therefore compared as 1, or
    // an untouched mask would count as changed.
    gezeigt.status = m.GetStatus() == 0 ? 0 : 1;
    gezeigt.iststunden = StrToStunden(FeldText(m.GetIststunden()));
    gezeigt.sollstunden = StrToStunden(FeldText(GezeigteSollstunden(m)));
    gezeigt.spuele = m.GetSpuele() != 0 ? 1 : 0;
    gezeigt.bueffet = m.GetBueffet() != 0 ? 1 : 0;
    const TAdresse &adresse = m.GetAdresse();
    gezeigt.strasse = InRecord(AusRecord(adresse.GetStrasse()));
    gezeigt.plz = InRecord(AusRecord(adresse.GetPlz()));
    gezeigt.ort = InRecord(AusRecord(adresse.GetOrt()));
    gezeigt.telefon = InRecord(AusRecord(adresse.GetTelefon()));

    // Both sides start as copies of the employee, so what the mask does not show is equal in them
    // and m himself is not touched. They are compared as the bytes of the record: a difference
    // that does not survive in the record is no difference.
    TMitarbeiter vorher = m;
    gezeigt.SchreibeIn(vorher);
    TMitarbeiter nachher = m;
    MaskeAuslesen().SchreibeIn(nachher);
    std::array<unsigned char, TMitarbeiter::RecordGroesse> a {};
    std::array<unsigned char, TMitarbeiter::RecordGroesse> b {};
    vorher.SchreibeIn(a.data());
    nachher.SchreibeIn(b.data());
    return a != b;
}

// Settles edits before the mask is left or the list is saved. True means the caller may go on:
// nothing was changed, the edits were taken, or the user declined them. After "Nein" the fields
// still show the declined text, since they are not refilled here. False means to stop.
bool TPersonaldatenSeite::MaskeKlaeren()
{
    if (!MaskeWeichtAb())
        return true;
    TMitarbeiter &m = *MaskeZeigt;
    const QMessageBox::StandardButton antwort
        = Dialoge::FrageMitAbbruch(this, QMessageBox::Question, AnwendungsTitel(),
            QStringLiteral("Die Änderungen an ") + AusRecord(m.GetNachname()) + QStringLiteral(", ")
                + AusRecord(m.GetVorname()) + QStringLiteral(" übernehmen?"));
    if (antwort == QMessageBox::Cancel)
        return false;
    if (antwort == QMessageBox::Yes) {
        // The number is moved in the plan file first, while m still holds the old one;
        // MaskeUebertragen then looks for his contracts under the new number.
        if (!NummerMitnehmen(m))
            return false;
        // As "Eintrag ändern" takes them. Only his line is rewritten: this
        // may run inside the list box's own click, which a refill would
        // pull the items from under.
        if (!MaskeUebertragen(m))
            return false;
        aktMitarbeiter = &m;
        // Positions in the staff list start at 1 and rows of the box at 0, so the employee at
        // position 3 stands in row 2. A row the box does not have gives null and is passed over.
        for (std::int32_t i = 1; i <= Liste().Count(); ++i)
            if (Liste().GetMitarbeiter(i) == &m)
                if (QListWidgetItem *eintrag = MitLBox->item(i - 1))
                    eintrag->setText(ListenZeile(m));
        Dok->MitarbeiterGeaendertMelden();
        MaskeFuellen(m);
    }
    return true;
}

// Moves what the plan file keeps under m's old number to the one in the mask. It has to run before
// the record is written, as the old number is read from m. True also means there was nothing to
// move: same number, or no plan file. On false the user has been told why, and the record must
// keep its number.
bool TPersonaldatenSeite::NummerMitnehmen(const TMitarbeiter &m)
{
    const MaskenWerte werte = MaskeAuslesen();
    TPlanablage *ablage = Dok->GetPlanablage();
    if (werte.persNr == m.GetPersNr() || ablage == nullptr)
        return true;
    // What the staff list refuses is refused before the plan file moves
    // anything.
    NummerPruefen(werte.persNr, &m);
    const auto melden = [&](const QString &grund) {
        Dialoge::Meldung(this, QMessageBox::Warning, AnwendungsTitel(),
            QStringLiteral("Die Personalnummer von ") + AusRecord(m.GetNachname())
                + QStringLiteral(", ") + AusRecord(m.GetVorname())
                + QStringLiteral(" ist nicht geändert. ") + grund);
    };
    // The absences are kept by number alone: of two with the same number,
    // whose they are cannot be told apart.
    for (std::int32_t i = 1; i <= Liste().Count(); ++i) {
        const TMitarbeiter *anderer = Liste().GetMitarbeiter(i);
        if (anderer != nullptr && anderer != &m && anderer->GetPersNr() == m.GetPersNr()) {
            // The number is filled in first and the two names together in one pass, so a percent
            // sign within a name is not taken for a placeholder.
            melden(QStringLiteral("Die Nummer %1 hat auch %2, %3; die Abwesenheiten unter ihr "
                                  "lassen sich keinem der beiden allein zuordnen.")
                       .arg(m.GetPersNr())
                       .arg(AusRecord(anderer->GetNachname()), AusRecord(anderer->GetVorname())));
            return false;
        }
    }
    try {
        // The old identity comes from the record, the new one from the mask. If the plan file
        // refuses the change, the error becomes a message and false, so the callers stop before
        // the record gets the new number.
        PersonalnummerAendern(
            *ablage, PlanPersonVon(m), { werte.persNr, werte.nachname, werte.vorname });
    } catch (const EFehler &fehler) {
        melden(QString::fromUtf8(fehler.what()));
        return false;
    }
    return true;
}

// Adds the mask's content as a new employee at the end of the list. The new record is taken from
// the store after reading and checking, so a refused entry leaves none behind. The store keeps it,
// which is why the returned reference holds after the mask is emptied.
TMitarbeiter &TPersonaldatenSeite::MaskeUebernehmen()
{
    const MaskenWerte werte = MaskeAuslesen();
    NummerPruefen(werte.persNr, nullptr);
    TMitarbeiter &neu = Liste().Lager().Neu();
    werte.SchreibeIn(neu);
    Liste().Append(&neu);
    MaskeLeeren();
    MaListeAnzeigen();
    Dok->MitarbeiterGeaendertMelden();
    return neu;
}

void TPersonaldatenSeite::MANeuBtnClick()
{
    // Just the empty field gets this message; other text in it goes to the conversion in
    // MaskeAuslesen. A mask filled from the list with its number unchanged is refused further
    // down, because for a new entry nobody is exempt from the number check.
    if (PersnrEdt->text().isEmpty()) {
        Dialoge::Meldung(this, QMessageBox::NoIcon, AnwendungsTitel(),
            QStringLiteral("Bitte Personalnummber eingeben"));
        return;
    }
    const TMitarbeiter &neu = MaskeUebernehmen();
    emit StatusMelden(QStringLiteral("Mitarbeiter: ") + AusRecord(neu.GetNachname())
        + QStringLiteral(" in die Liste übernommen"));
}

void TPersonaldatenSeite::InitBtnClick()
{
    MaskeLeeren();
}

void TPersonaldatenSeite::AendernBtnClick()
{
    if (Liste().IsEmpty()) {
        emit StatusMelden(KeineEintraege);
        MaskeFuellen(*aktMitarbeiter);
        return;
    }
    TMitarbeiter *m = AusgewaehlterMitarbeiter();
    if (m == nullptr) {
        emit StatusMelden(ErstAuswaehlen);
        return;
    }
    // Either step may stop the edit, and then the list box is not refilled and no change is
    // reported.
    if (!NummerMitnehmen(*m))
        return;
    if (!MaskeUebertragen(*m))
        return;
    Liste().SetElement(m);
    MaListeAnzeigen();
    Dok->MitarbeiterGeaendertMelden();
    MaskeFuellen(*aktMitarbeiter);
}

void TPersonaldatenSeite::LoeschenBtnClick()
{
    if (Liste().IsEmpty()) {
        emit StatusMelden(KeineEintraege);
        return;
    }
    // Called for its effect as well: it puts the list's cursor on the selected employee, and
    // Delete takes no argument and relies on that. Nothing that walks the list may be placed
    // between here and the deletion.
    if (AusgewaehlterMitarbeiter() == nullptr) {
        emit StatusMelden(ErstAuswaehlen);
        return;
    }
    QApplication::beep();
    if (!Dialoge::Frage(
            this, QMessageBox::Warning, QString(), QStringLiteral("Wollen Sie wirklich löschen ?")))
        return;
    // The employee leaves the list but stays alive in the store.
    Liste().Delete();
    // Without this the removed employee would still fill the mask, and the next "Speichern" would
    // find him not listed and add him as new.
    MaskeLeeren();
    MaListeAnzeigen();
    Dok->MitarbeiterGeaendertMelden();
}

void TPersonaldatenSeite::SpeichernBtnClick()
{
    // A mask that shows an employee of the list is that employee, not a new
    // one; what was changed in it is asked about, not dropped.
    if (!MaskeKlaeren())
        return;
    // Text typed into an emptied mask is added before saving, provided there is a surname and a
    // number. With one of them missing the list is saved without the entry. A mask showing a
    // listed employee was settled above and must not be added a second time.
    if (!NachnEdt->text().isEmpty() && !PersnrEdt->text().isEmpty()
        && !MaskeZeigtListenMitarbeiter())
        MaskeUebernehmen();
    Dok->MitarbeiterSpeichern();
    emit StatusMelden(QStringLiteral("Mitarbeiterliste in ") + Dok->GetDateiName()
        + QStringLiteral(" gespeichert"));
}

void TPersonaldatenSeite::LadenBtnClick()
{
    const std::optional<QString> gewaehlt = Dialoge::DateiOeffnen(this, Dok->GetDateiName());
    if (!gewaehlt)
        return;
    // A damaged or foreign file is named for what it is; loaded only when
    // the user wants it, else neither the list nor the save target change.
    const std::string befund = TMaListe::DateiPruefen(DateiPfad(*gewaehlt));
    // An empty finding means there is nothing to ask about; otherwise its text becomes part of the
    // question.
    if (!befund.empty()
        && !Dialoge::Frage(this, QMessageBox::Warning, AnwendungsTitel(),
            QString::fromStdString(befund) + QStringLiteral(".\n\nTrotzdem laden?")))
        return;
    // Loading appends: a number of the file that the list holds already
    // (or the file twice) is named before the list takes it.
    TMaListe dazu;
    std::error_code fehler;
    // The check with an error code does not throw. If the path is no regular file, the trial list
    // stays empty and finds no double numbers.
    if (std::filesystem::is_regular_file(DateiPfad(*gewaehlt), fehler))
        dazu.LoadFromFile(DateiPfad(*gewaehlt));
    const std::string doppelt = DoppeltePersonalnummern(Liste(), dazu);
    if (!doppelt.empty()
        && !Dialoge::Frage(this, QMessageBox::Warning, AnwendungsTitel(),
            QString::fromStdString(doppelt)
                + QStringLiteral(".\n\nBis jede Nummer nur einmal vergeben ist, werden keine "
                                 "Pläne gespeichert. Trotzdem laden?")))
        return;
    // The trial list served the comparison alone; the document reads the file itself. The file
    // name in the message is asked for afterwards, so it is the one the document has after
    // loading.
    Dok->MitarbeiterLaden(*gewaehlt);
    emit StatusMelden(
        QStringLiteral("Mitarbeiterliste aus ") + Dok->GetDateiName() + QStringLiteral(" geladen"));
}

void TPersonaldatenSeite::EinlesenBtnClick()
{
    // The dialog gets the folder of the staff file with a slash at the end, so that it is a folder
    // and not a file name to start from.
    const std::optional<QString> gewaehlt
        = Dialoge::DateiOeffnen(this, QFileInfo(Dok->GetDateiName()).absolutePath() + u'/');
    if (!gewaehlt)
        return;
    const TMitarbeiterImport import
        = MitarbeiterAuswerten(CsvDateiLesen(DateiPfad(*gewaehlt)), Liste());
    const QString datei = QFileInfo(*gewaehlt).fileName();
    // One fault is enough to take nobody: the method returns before anything is appended, so the
    // user can correct the file and read it again without doubling the good lines.
    if (!import.Fehler.empty()) {
        // A long list of faults is cut: the first ones show what is wrong.
        constexpr std::size_t Gezeigt = 15;
        QString text = QStringLiteral("Aus %1 wurde niemand eingelesen:").arg(datei);
        for (std::size_t i = 0; i < import.Fehler.size() && i < Gezeigt; ++i)
            text += u'\n' + QString::fromStdString(import.Fehler[i]);
        // With 20 faults the first 15 are listed and the last line says that 5 more follow.
        if (import.Fehler.size() > Gezeigt)
            text += QStringLiteral("\n… und %1 weitere").arg(import.Fehler.size() - Gezeigt);
        Dialoge::Meldung(this, QMessageBox::Warning, AnwendungsTitel(), text);
        return;
    }
    MitarbeiterAnhaengen(Liste(), import.Neue);
    MaListeAnzeigen();
    Dok->MitarbeiterGeaendertMelden();
    // The file name is filled in last, so a percent sign with a digit in it is not replaced by a
    // later value.
    emit StatusMelden(
        QStringLiteral("%1 Mitarbeiter aus %2 eingelesen").arg(import.Neue.size()).arg(datei));
}

// Refills the box from the staff list. The mask and the employee it shows stay as they are, but
// the selection is gone afterwards.
void TPersonaldatenSeite::LBoxAClick()
{
    emit NachVorn();
    MaListeAnzeigen();
}

void TPersonaldatenSeite::MitLBoxClick()
{
    const QList<QListWidgetItem *> auswahl = MitLBox->selectedItems();
    // A click on the empty part of the list box (or with Ctrl on the line)
    // clears the selection; the line chosen last stays chosen.
    if (auswahl.isEmpty() && MitLBox->currentItem() != nullptr) {
        // Selecting the line again would call this method once more; the blocker keeps the signal
        // back.
        const QSignalBlocker sperre(MitLBox);
        MitLBox->currentItem()->setSelected(true);
        return;
    }
    // -1 stands for no line. Where no employee belongs to the row, the mask is left alone.
    const int zeile = auswahl.isEmpty() ? -1 : MitLBox->row(auswahl.front());
    TMitarbeiter *m = Liste().GeheZuZeile(zeile);
    if (m == nullptr)
        return;
    if (m != MaskeZeigt && MaskeWeichtAb()) {
        // The mask's edits are settled before it shows another; Abbrechen
        // keeps the mask and its employee's line.
        TMitarbeiter *vorher = MaskeZeigt;
        // The box has already moved its selection to the new line. On Cancel it goes back to the
        // line of the employee the mask still shows, with the signals blocked so that this return
        // does not count as another choice.
        if (!MaskeKlaeren()) {
            const QSignalBlocker sperre(MitLBox);
            for (std::int32_t i = 1; i <= Liste().Count(); ++i)
                if (Liste().GetMitarbeiter(i) == vorher)
                    MitLBox->setCurrentRow(i - 1);
            return;
        }
    }
    aktMitarbeiter = m;
    MaskeFuellen(*m);
}

// Opens the absences of the selected employee and passes on what came of it. The list is read
// before and after the dialog, and the difference tells the document what to update and the user
// which planned blocks are in question.
void TPersonaldatenSeite::AbwesenheitenBtnClick()
{
    if (Liste().IsEmpty()) {
        emit StatusMelden(KeineEintraege);
        return;
    }
    const TMitarbeiter *m = AusgewaehlterMitarbeiter();
    if (m == nullptr) {
        emit StatusMelden(ErstAuswaehlen);
        return;
    }
    // A folder without plans gets its plan file here.
    TPlanablage *ablage = Dok->PlanablageAnlegen();
    if (ablage == nullptr) {
        Dialoge::Meldung(this, QMessageBox::Information, AnwendungsTitel(),
            QStringLiteral("Ohne Plandatei können keine Abwesenheiten gespeichert werden."));
        return;
    }
    const std::int32_t persNr = m->GetPersNr();
    TAbwesenheiten abwesenheiten(*ablage);
    const std::vector<TAbwesenheit> vorher = abwesenheiten.Liste(persNr);
    const QString name = QString::fromStdString(NameVorname(*m));
    if (!AbwesenheitenBearbeiten(this, *ablage, Liste(), *m)) {
        // What the line said before the dialog is over now.
        emit StatusMelden(QString());
        return;
    }
    emit StatusMelden(QStringLiteral("Abwesenheiten von ") + name + QStringLiteral(" gespeichert"));
    const std::vector<TAbwesenheit> nachher = abwesenheiten.Liste(persNr);
    // Added, changed and removed ones, as they were and as they are.
    std::vector<TAbwesenheit> geaendert;
    // An absence that was changed appears twice in the result: one extended from Wednesday to
    // Friday is listed with its old end here and with its new end by the next loop. So the days it
    // leaves and the days it gains are both covered.
    for (const TAbwesenheit &a : vorher)
        if (std::find(nachher.begin(), nachher.end(), a) == nachher.end())
            geaendert.push_back(a);
    for (const TAbwesenheit &a : nachher)
        if (std::find(vorher.begin(), vorher.end(), a) == vorher.end())
            geaendert.push_back(a);
    Dok->AbwesenheitenNeuLesen(geaendert);
    // What was added or changed may lie over blocks he already holds.
    for (const TAbwesenheit &a : nachher) {
        // Removed absences need no question, and unchanged ones are not asked about again. This
        // comes after the document has read the absences anew.
        if (std::find(vorher.begin(), vorher.end(), a) == vorher.end())
            AbwesendeFragen(*m, a.Von, a.Bis);
    }
}

void TPersonaldatenSeite::VertragBtnClick()
{
    if (Liste().IsEmpty()) {
        emit StatusMelden(KeineEintraege);
        return;
    }
    TMitarbeiter *m = AusgewaehlterMitarbeiter();
    if (m == nullptr) {
        emit StatusMelden(ErstAuswaehlen);
        return;
    }
    TPlanablage *ablage = Dok->PlanablageAnlegen();
    if (ablage == nullptr) {
        Dialoge::Meldung(this, QMessageBox::Information, AnwendungsTitel(),
            QStringLiteral("Ohne Plandatei können keine Verträge gespeichert werden."));
        return;
    }
    // The Monday of the shown week is handed to the dialog; if the plan has no calendar week, the
    // Monday of the current week takes its place.
    const TDatum montag = DatumVon(
        Dok->HatKalenderwoche() ? Dok->GetKalenderwoche() : KalenderwocheVon(Heute()), ErsterTag);
    const QString name = QString::fromStdString(NameVorname(*m));
    if (!VertragBearbeiten(this, *ablage, Liste(), *m, montag)) {
        emit StatusMelden(QString());
        return;
    }
    Dok->VertraegeNeuLesen();
    emit StatusMelden(QStringLiteral("Verträge von ") + name + QStringLiteral(" gespeichert"));
    // The mask's target hours come from the contracts, so they may be out of date now. A mask that
    // shows somebody else, or a new entry, is not touched.
    if (MaskeZeigt == m)
        MaskeFuellen(*m);
}

// Asks whether the blocks an employee holds between the two dates shall be freed, and frees them
// just on a yes. Without such blocks there is no question. Declining leaves him planned although
// he is absent.
void TPersonaldatenSeite::AbwesendeFragen(
    const TMitarbeiter &m, const TDatum &von, const TDatum &bis)
{
    const int bloecke = Dok->AbwesendeBloecke(m.GetPersNr(), von, bis);
    if (bloecke == 0)
        return;
    // The four texts are filled in together, so a percent sign in the name does no harm. One block
    // reads "in 1 Block eingeplant", three read "in 3 Blöcken eingeplant".
    const QString frage
        = QStringLiteral("%1 ist vom %2 bis %3 abwesend und in %4 eingeplant. Freigeben?")
              .arg(QString::fromStdString(NameVorname(m)), QString::fromStdString(Datumstext(von)),
                  QString::fromStdString(Datumstext(bis)),
                  bloecke == 1 ? QStringLiteral("1 Block")
                               : QStringLiteral("%1 Blöcken").arg(bloecke));
    if (Dialoge::Frage(this, QMessageBox::Question, AnwendungsTitel(), frage))
        Dok->AbwesendeFreigeben(m.GetPersNr(), von, bis);
}

#include "ufenster.h"

#include "uAbwesenheiten.h"
#include "uArbeitsplaetzeSeite.h"
#include "uBefehle.h"
#include "uDialoge.h"
#include "uEinsatzplanSeite.h"
#include "uMAListe.h"
#include "uPersonaldatenSeite.h"
#include "uPlanMenue.h"
#include "uPlanVerlauf.h"
#include "uPlanablage.h"
#include "uPruefungSeite.h"
#include "uStandardWoche.h"
#include "uStatusText.h"
#include "uSteuerelemente.h"
#include "uStundenSeite.h"
#include "uTextKodierung.h"
#include "uWoche.h"
#include "uWochenSpeicher.h"
#include "uWochenabbild.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QTabWidget>

#include <optional>

namespace
{

// The client area below the menu bar at the default size, and the page
// control in it.
constexpr QSize MitteGroesse(798, 493);
constexpr QRect DatenblaetterPlatz(8, 8, 777, 473);
constexpr int StatusHoehe = 19;

const QString GeometrieSchluessel = QStringLiteral("Fenster/Geometrie");

// Per user, e.g. ~/.config/Personalplaner/personalplaner.conf.
std::unique_ptr<QSettings> Einstellungen()
{
    return std::make_unique<QSettings>(
        QStringLiteral("Personalplaner"), QStringLiteral("personalplaner"));
}

} // namespace

TFensterFrm::TFensterFrm(QWidget *eltern)
    : QMainWindow(eltern)
{
    setObjectName(QStringLiteral("FensterFrm"));
    setWindowTitle(QStringLiteral("Mobrex Personalplaner"));
    QFont schrift(QStringLiteral("Sans Serif"), 8);
    schrift.setStyleHint(QFont::SansSerif);
    setFont(schrift);

    SeitenAufbauen();
    MenueAufbauen();
    SeitenVerbinden();

    // A permanent label rather than showMessage(): hovering over the menu
    // must not wipe what the last command reported.
    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    StatusBar->setSizeGripEnabled(true);
    StatusBar->setFixedHeight(StatusHoehe);
    StatusText = new TStatusText(StatusBar);
    StatusBar->addWidget(StatusText, 1);
    setStatusBar(StatusBar);

    // Below the menu bar the window holds the pages and the status line:
    // 798 x 512 at the default size, which is also the least.
    centralWidget()->setMinimumSize(MitteGroesse);
    resize(
        MitteGroesse.width(), menuBar()->sizeHint().height() + MitteGroesse.height() + StatusHoehe);
    if (const QScreen *bildschirm = screen())
        move(bildschirm->availableGeometry().center() - rect().center());
    GeometrieLaden();

    Ausfuehren(this, [this] { FormCreate(); });
    // Without this the page control's tab bar, first in the window, would
    // take the keyboard when the window is activated.
    Personaldaten->FokusAufErstesFeld();
}

TFensterFrm::~TFensterFrm() = default;

void TFensterFrm::SeitenAufbauen()
{
    auto *mitte = new QWidget(this);
    mitte->setObjectName(QStringLiteral("Mitte"));
    setCentralWidget(mitte);
    mitte->installEventFilter(this);
    Datenblaetter = Erzeuge<QTabWidget>(mitte, "Datenblaetter", DatenblaetterPlatz);
    // The pages are built inside the window, so that they measure their
    // captions in its font.
    Personaldaten = new TPersonaldatenSeite(Datenblaetter);
    Einsatzplan = new TEinsatzplanSeite(Datenblaetter);
    Arbeitsplaetze = new TArbeitsplaetzeSeite(Datenblaetter);
    Stunden = new TStundenSeite(Datenblaetter);
    Datenblaetter->addTab(Personaldaten, QStringLiteral("Personaldaten"));
    Datenblaetter->addTab(Einsatzplan, QStringLiteral("Einsatzplan"));
    Datenblaetter->addTab(Arbeitsplaetze, QStringLiteral("Arbeitplätze"));
    Datenblaetter->addTab(Stunden, QStringLiteral("Stunden"));
    Pruefung = new TPruefungSeite(Datenblaetter);
    Datenblaetter->addTab(Pruefung, QStringLiteral("Prüfung"));
    Datenblaetter->setCurrentIndex(0);
}

void TFensterFrm::MenueAufbauen()
{
    auto neueAktion = [this](QMenu *menue, const char *name, const QString &text) {
        QAction *aktion = menue->addAction(text);
        aktion->setObjectName(QString::fromLatin1(name));
        return aktion;
    };

    QMenuBar *leiste = menuBar();
    leiste->setObjectName(QStringLiteral("MainMenu1"));

    QMenu *datei = leiste->addMenu(QStringLiteral("&Datei"));
    datei->setObjectName(QStringLiteral("Datei1"));
    // "&Laden" has no action of its own; the page's "Laden" button loads.
    neueAktion(datei, "Laden1", QStringLiteral("&Laden"));
    QAction *speichern = neueAktion(datei, "Speichern1", QStringLiteral("&Speichern"));
    QAction *drucken = neueAktion(datei, "PlanDrucken1", QStringLiteral("Plan &drucken…"));
    QAction *pdf = neueAktion(datei, "PlanPdf1", QStringLiteral("Plan als &PDF speichern…"));
    QAction *csv = neueAktion(datei, "PlanCsv1", QStringLiteral("Plan als &CSV speichern…"));
    datei->addSeparator()->setObjectName(QStringLiteral("N1"));
    QAction *beenden = neueAktion(datei, "Beenden1", QStringLiteral("&Beenden"));

    QMenu *bearbeiten = leiste->addMenu(QStringLiteral("&Bearbeiten"));
    bearbeiten->setObjectName(QStringLiteral("Bearbeiten1"));
    Rueckgaengig1 = neueAktion(bearbeiten, "Rueckgaengig1", QStringLiteral("Rückgängig"));
    Rueckgaengig1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    Rueckgaengig1->setEnabled(false);
    Wiederholen1 = neueAktion(bearbeiten, "Wiederholen1", QStringLiteral("Wiederholen"));
    Wiederholen1->setShortcuts(
        { QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z) });
    Wiederholen1->setEnabled(false);
    bearbeiten->addSeparator();
    QAction *optimieren
        = neueAktion(bearbeiten, "WocheOptimieren1", QStringLiteral("Woche optimieren"));
    QAction *regeln = neueAktion(bearbeiten, "Regeln1", QStringLiteral("Regeln…"));

    QMenu *anzeigen = leiste->addMenu(QStringLiteral("Anzeigen"));
    anzeigen->setObjectName(QStringLiteral("Anzeigen1"));
    QAction *mitarbeiter
        = neueAktion(anzeigen, "Mitarbeiterliste1", QStringLiteral("Mitarbeiterliste"));
    QAction *besetzung
        = neueAktion(anzeigen, "Besetzungsliste1", QStringLiteral("Besetzungsliste"));
    QAction *arbeitsplaetze
        = neueAktion(anzeigen, "Arbeitsplatzliste1", QStringLiteral("Arbeitsplatzliste"));

    QMenu *info = leiste->addMenu(QStringLiteral("Info"));
    info->setObjectName(QStringLiteral("Info1"));
    neueAktion(info, "WhoDunnit1", QStringLiteral("WhoDunnit"));

    // Menus are windows of their own and do not inherit the window's font.
    for (QMenu *menue : { datei, bearbeiten, anzeigen, info })
        menue->setFont(font());

    Verbinde(
        Personaldaten, speichern, &QAction::triggered, &TPersonaldatenSeite::SpeichernBtnClick);
    Verbinde(this, drucken, &QAction::triggered, &TFensterFrm::PlanDrucken1Click);
    Verbinde(this, pdf, &QAction::triggered, &TFensterFrm::PlanPdf1Click);
    Verbinde(this, csv, &QAction::triggered, &TFensterFrm::PlanCsv1Click);
    Verbinde(this, beenden, &QAction::triggered, &TFensterFrm::Beenden1Click);
    Verbinde(this, Rueckgaengig1, &QAction::triggered, &TFensterFrm::Rueckgaengig1Click);
    Verbinde(this, Wiederholen1, &QAction::triggered, &TFensterFrm::Wiederholen1Click);
    Verbinde(Einsatzplan, optimieren, &QAction::triggered, &TEinsatzplanSeite::OptimierenBtnClick);
    Verbinde(Einsatzplan, regeln, &QAction::triggered, &TEinsatzplanSeite::RegelnBearbeitenClick);
    Verbinde(Personaldaten, mitarbeiter, &QAction::triggered, &TPersonaldatenSeite::LBoxAClick);
    Verbinde(
        Einsatzplan, besetzung, &QAction::triggered, &TEinsatzplanSeite::AktualisierenBtnClick);
    Verbinde(Arbeitsplaetze, arbeitsplaetze, &QAction::triggered, &TArbeitsplaetzeSeite::Anzeigen);
}

void TFensterFrm::SeitenVerbinden()
{
    connect(Personaldaten, &TPersonaldatenSeite::StatusMelden, this, &TFensterFrm::SetStatus);
    connect(Einsatzplan, &TEinsatzplanSeite::StatusMelden, this, &TFensterFrm::SetStatus);
    connect(
        Personaldaten, &TPersonaldatenSeite::NachVorn, this, [this] { NachVorn(Personaldaten); });
    connect(Einsatzplan, &TEinsatzplanSeite::NachVorn, this, [this] { NachVorn(Einsatzplan); });
    connect(Arbeitsplaetze, &TArbeitsplaetzeSeite::NachVorn, this,
        [this] { NachVorn(Arbeitsplaetze); });
    connect(Einsatzplan, &TEinsatzplanSeite::TagGewechselt, Arbeitsplaetze,
        &TArbeitsplaetzeSeite::SetTag);
    Verbinde(
        Stunden, Einsatzplan, &TEinsatzplanSeite::WocheGeplant, &TStundenSeite::StundenAnzeigen);
    Verbinde(Stunden, Personaldaten, &TPersonaldatenSeite::MitarbeiterGeaendert,
        &TStundenSeite::MitarbeiterGeaendert);
    Verbinde(this, Datenblaetter, &QTabWidget::currentChanged, &TFensterFrm::DatenblaetterChange);
    connect(Einsatzplan, &TEinsatzplanSeite::Geprueft, Pruefung, &TPruefungSeite::Anzeigen);
    connect(Pruefung, &TPruefungSeite::ZellenZeigen, Einsatzplan,
        [this](int tag, const std::vector<TZelle> &zellen) {
            if (Einsatzplan->Bereit())
                Ausfuehren(Einsatzplan, [&] { Einsatzplan->ZellenZeigen(tag, zellen); });
        });
    Verbinde(Einsatzplan, Personaldaten, &TPersonaldatenSeite::MitarbeiterGeaendert,
        &TEinsatzplanSeite::MitarbeiterGeaendert);
    Verbinde(this, Personaldaten, &TPersonaldatenSeite::MitarbeiterGeaendert,
        &TFensterFrm::StaffGeaendert);
    Verbinde(this, Personaldaten, &TPersonaldatenSeite::AbwesenheitenGeaendert,
        &TFensterFrm::AbwesenheitenGeaendert);
    connect(Stunden, &TStundenSeite::StatusMelden, this, &TFensterFrm::SetStatus);
    connect(
        Einsatzplan, &TEinsatzplanSeite::KalenderwocheGewaehlt, this, [this](TKalenderwoche woche) {
            if (Bereit())
                Ausfuehren(this, [&] { WocheOeffnen(woche, true); });
        });
}

void TFensterFrm::FormCreate()
{
    MaListe = std::make_unique<TMaListe>();
    Woche = ErzeugeStandardWoche();
    TTag &montag = Woche->GetTag(1);
    Personaldaten->Anbinden(*MaListe);
    Personaldaten->SetPlanablageQuelle([this] { return PlanablageAnlegen(); });
    Einsatzplan->Anbinden(*MaListe, *Woche, montag);
    Arbeitsplaetze->Anbinden(*Woche, montag);
    Stunden->Anbinden(*MaListe);
    VerlaufAnlegen();

    // If the staff file cannot be read, the rest of the start-up is skipped
    // and the window opens with its controls as built.
    MaListe->LoadFromFile(DateiPfad(Personaldaten->GetDateiName()));
    Personaldaten->StandMerken();
    Personaldaten->MaListeAnzeigen();
    Einsatzplan->GitterVorbereiten();
    Personaldaten->MaskeLeeren();
    Arbeitsplaetze->AuswahlVorbereiten();
    Einsatzplan->AuswahlVorbereiten();
    PlaeneOeffnen();
}

void TFensterFrm::VerlaufAnlegen()
{
    Verlauf = std::make_unique<TPlanVerlauf>(*Woche, *MaListe, nullptr);
    Verlauf->Anschliessen(Rueckgaengig1, Wiederholen1);
    Einsatzplan->SetVerlauf(Verlauf.get());
    Arbeitsplaetze->SetVerlauf(Verlauf.get());
    Verbinde(
        this, Verlauf.get(), &TPlanVerlauf::Wiederhergestellt, &TFensterFrm::PlanWiederhergestellt);
    Verbinde(this, Verlauf.get(), &TPlanVerlauf::Geaendert, &TFensterFrm::PlanSichern);
}

void TFensterFrm::PlaeneOeffnen()
{
    const QString ordner = QFileInfo(Personaldaten->GetDateiName()).absolutePath();
    if (ordner == PlanOrdner)
        return;
    // Later, a staff file from another folder: the plan shown is that
    // folder's, drawn at once.
    const bool nachDemStart = !PlanOrdner.isEmpty();
    PlanOrdner = ordner;
    Speicher.reset();
    PlanablageVerteilen(nullptr);
    Ablage.reset();
    NichtGehalten.clear();
    PlanDatei = QDir(ordner).filePath(QStringLiteral("plaene.db"));
    // A folder without plans gets its file with the first change: until
    // then nothing is written beside the staff file.
    if (QFileInfo::exists(PlanDatei)) {
        try {
            PlanablageVerteilen(std::make_unique<TPlanablage>(DateiPfad(PlanDatei)));
        } catch (const EPlandateiFehler &fehler) {
            // The staff pages and the plan page work on; the file stays
            // untouched.
            PlanDatei.clear();
            NichtGehalten = QStringLiteral("Pläne werden nicht gespeichert");
            Dialoge::Meldung(this, QMessageBox::Warning, AnwendungsTitel(),
                FehlerText(QString::fromUtf8(fehler.what())));
        }
    }
    WocheOeffnen(KalenderwocheVon(Heute()), nachDemStart);
    if (!NichtGehalten.isEmpty())
        SetStatus(NichtGehalten);
}

void TFensterFrm::PlanablageVerteilen(std::unique_ptr<TPlanablage> ablage)
{
    Ablage = std::move(ablage);
    if (Ablage) {
        if (const std::optional<std::string> grund = Ablage->NurLesendGrund())
            NichtGehalten = QString::fromUtf8(*grund);
    }
    Einsatzplan->SetPlanablage(Ablage.get());
    Stunden->SetWoche(Ablage.get(), Kalenderwoche, Woche.get());
}

TPlanablage *TFensterFrm::PlanablageAnlegen()
{
    if (!Ablage && !PlanDatei.isEmpty()) {
        PlanablageVerteilen(std::make_unique<TPlanablage>(DateiPfad(PlanDatei)));
        if (!NichtGehalten.isEmpty())
            SetStatus(NichtGehalten);
    }
    return Ablage.get();
}

void TFensterFrm::WocheOeffnen(TKalenderwoche woche, bool gewaehlt)
{
    std::optional<TGehalteneWoche> gehalten;
    if (Ablage)
        gehalten = Ablage->LadeWoche(woche);
    TGeladeneWoche geladen;
    if (gehalten) {
        geladen = WocheAusGehaltener(*gehalten, *MaListe);
    } else {
        geladen.Woche = ErzeugeStandardWoche();
        geladen.Ehemalige = std::make_unique<TMaListe>();
        DatenSetzen(*geladen.Woche, woche);
    }
    if (Ablage) {
        TAbwesenheiten abwesenheiten(*Ablage);
        geladen.Woche->SetAbwesenheiten(AbwesenheitsFrage(abwesenheiten, woche));
    }
    // At the start, a week never planned leaves the hours as the staff file
    // holds them and the grid and workplace list empty until asked for.
    const bool zeigen = gewaehlt || gehalten.has_value();
    if (zeigen) {
        // Hours that follow from opening a week are no change of the staff
        // list that closing would ask about.
        const bool unveraendert = !Personaldaten->Geaendert();
        geladen.Woche->StundenGutschreiben(*MaListe);
        if (unveraendert)
            Personaldaten->StandMerken();
    }

    // The pages let go of the old week before it goes; the history of its
    // changes goes with it.
    const int tag = Einsatzplan->GezeigterTag();
    Speicher.reset();
    Verlauf.reset();
    Einsatzplan->Loesen();
    Arbeitsplaetze->Loesen();
    Woche = std::move(geladen.Woche);
    Ehemalige = std::move(geladen.Ehemalige);
    Kalenderwoche = woche;
    if (Ablage && !Ablage->NurLesend())
        Speicher = std::make_unique<TWochenSpeicher>(*Ablage, woche, std::move(gehalten));

    TTag &gezeigt = Woche->GetTag(tag);
    Einsatzplan->Anbinden(*MaListe, *Woche, gezeigt);
    Arbeitsplaetze->Anbinden(*Woche, gezeigt);
    VerlaufAnlegen();
    const TMaListe *ehemalige = Ehemalige.get();
    Einsatzplan->SetKalenderwoche(woche, [ehemalige](const TMitarbeiter *m) {
        for (std::int32_t i = 1; i <= ehemalige->Count(); ++i)
            if (ehemalige->GetMitarbeiter(i) == m)
                return true;
        return false;
    });
    Stunden->SetWoche(Ablage.get(), woche, Woche.get());
    if (!zeigen)
        return;
    Einsatzplan->PlanAnzeigen();
    Arbeitsplaetze->APListeAnzeigen();
    Stunden->MitarbeiterGeaendert();
}

void TFensterFrm::PlanSichern()
{
    if (!Speicher) {
        // The first change in a folder without plans makes its plan file.
        if (Ablage || PlanDatei.isEmpty())
            return;
        TPlanablage *ablage = PlanablageAnlegen();
        if (ablage == nullptr || ablage->NurLesend())
            return;
        Speicher = std::make_unique<TWochenSpeicher>(*ablage, Kalenderwoche, std::nullopt);
    }
    try {
        Speicher->Sichern(*Woche);
    } catch (const EPlandateiFehler &fehler) {
        // The plan stays as it is in the window; the file keeps the last
        // change it took, and the next change tries again with this one.
        SetStatus(QStringLiteral("Der Plan ist nicht gespeichert"));
        throw;
    }
}

void TFensterFrm::AbwesenheitenGeaendert()
{
    if (!Ablage)
        return;
    TAbwesenheiten abwesenheiten(*Ablage);
    Woche->SetAbwesenheiten(AbwesenheitsFrage(abwesenheiten, Kalenderwoche));
    Einsatzplan->PlanAnzeigen();
    Stunden->MitarbeiterGeaendert();
}

void TFensterFrm::StaffGeaendert()
{
    // A staff file from another folder has its own plans.
    if (QFileInfo(Personaldaten->GetDateiName()).absolutePath() != PlanOrdner)
        PlaeneOeffnen();
}

void TFensterFrm::Beenden1Click()
{
    close();
}

void TFensterFrm::closeEvent(QCloseEvent *ereignis)
{
    if (Bereit() && !AenderungenGeklaert()) {
        ereignis->ignore();
        return;
    }
    GeometrieSichern();
    FormClose();
    ereignis->accept();
}

bool TFensterFrm::AenderungenGeklaert()
{
    if (!Personaldaten->Geaendert())
        return true;
    switch (Dialoge::FrageMitAbbruch(this, QMessageBox::Question, AnwendungsTitel(),
        QStringLiteral("Die Mitarbeiterliste wurde geändert. Änderungen speichern?"))) {
    case QMessageBox::Yes: {
        // Saved as the button does it; a failed save is shown, and the
        // window stays open with the changes.
        bool gespeichert = false;
        Ausfuehren(this, [this, &gespeichert] {
            Personaldaten->SpeichernBtnClick();
            gespeichert = true;
        });
        return gespeichert;
    }
    case QMessageBox::No:
        return true;
    default:
        return false;
    }
}

void TFensterFrm::FormClose()
{
    Personaldaten->Loesen();
    Einsatzplan->Loesen();
    Arbeitsplaetze->Loesen();
    Stunden->Loesen();
    Speicher.reset();
    Verlauf.reset();
    Rueckgaengig1->setEnabled(false);
    Wiederholen1->setEnabled(false);
    Woche.reset();
    Ehemalige.reset();
    Ablage.reset();
    MaListe.reset();
}

void TFensterFrm::PlanDrucken1Click()
{
    if (const std::optional<QString> status = PlanDrucken(this, *Woche))
        SetStatus(*status);
}

void TFensterFrm::PlanPdf1Click()
{
    if (const std::optional<QString> status = PlanAlsPdf(this, *Woche))
        SetStatus(*status);
}

void TFensterFrm::PlanCsv1Click()
{
    if (const std::optional<QString> status = PlanAlsCsv(this, *Woche))
        SetStatus(*status);
}

void TFensterFrm::Rueckgaengig1Click()
{
    Verlauf->Rueckgaengig();
}

void TFensterFrm::Wiederholen1Click()
{
    Verlauf->Wiederholen();
}

void TFensterFrm::PlanWiederhergestellt()
{
    Einsatzplan->PlanAnzeigen();
    Arbeitsplaetze->APListeAnzeigen();
    Stunden->StundenAnzeigen();
    PlanSichern();
}

void TFensterFrm::DatenblaetterChange()
{
    if (Datenblaetter->currentWidget() == Stunden)
        Stunden->StundenAnzeigen();
}

void TFensterFrm::NachVorn(QWidget *seite)
{
    Datenblaetter->setCurrentWidget(seite);
}

bool TFensterFrm::eventFilter(QObject *objekt, QEvent *ereignis)
{
    if (objekt == centralWidget() && ereignis->type() == QEvent::Resize)
        SeitenWachsen();
    return QMainWindow::eventFilter(objekt, ereignis);
}

void TFensterFrm::SeitenWachsen()
{
    const QSize zuwachs = (centralWidget()->size() - MitteGroesse).expandedTo(QSize(0, 0));
    Datenblaetter->setGeometry(
        DatenblaetterPlatz.adjusted(0, 0, zuwachs.width(), zuwachs.height()));
    Personaldaten->Wachsen(zuwachs);
    Einsatzplan->Wachsen(zuwachs);
    Arbeitsplaetze->Wachsen(zuwachs);
    Stunden->Wachsen(zuwachs);
    Pruefung->Wachsen(zuwachs);
}

void TFensterFrm::GeometrieLaden()
{
    // Without a saved geometry (the first run) the window stays centred at
    // its default size.
    restoreGeometry(Einstellungen()->value(GeometrieSchluessel).toByteArray());
}

void TFensterFrm::GeometrieSichern() const
{
    // Size, position and whether the window is maximised.
    Einstellungen()->setValue(GeometrieSchluessel, saveGeometry());
}

void TFensterFrm::SetStatus(const QString &text)
{
    StatusText->Setzen(text);
}

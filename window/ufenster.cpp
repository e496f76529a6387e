/*
 * Builds the planner's main window with its eight tab pages, menus and status line, and ties them
 * to one shared TPlanDokument. Menu commands go either straight to a page or to a handler here,
 * which gathers the data from the document, hands it to a print, export or posting function and
 * reports the outcome through SetStatus. Signals of the document and the pages come back to this
 * window, which updates the status line and the two notes beside it or brings a page to the front.
 * The pages hold references to the document, so FormClose must detach them before it destroys the
 * document. Closing first settles an unsaved plan and a changed staff list.
 */
#include "ufenster.h"

#include "uArbeitsplaetzeSeite.h"
#include "uBefehle.h"
#include "uDialoge.h"
#include "uDruckSeite.h"
#include "uEinsatzplanSeite.h"
#include "uFehler.h"
#include "uLohnartenDialog.h"
#include "uMAListe.h"
#include "uNachweisMenue.h"
#include "uPersonaldatenSeite.h"
#include "uPersonalnummern.h"
#include "uPlanDokument.h"
#include "uPlanMenue.h"
#include "uPlanablage.h"
#include "uPruefungSeite.h"
#include "uStatusText.h"
#include "uSteuerelemente.h"
#include "uStreckenVergleich.h"
#include "uStundenSeite.h"
#include "uTextKodierung.h"
#include "uUebersichtDruck.h"
#include "uUebersichtMenue.h"
#include "uUrlaubSeite.h"
#include "uVeroeffentlichung.h"
#include "uWochenuebersichtSeite.h"
#include "uZeitenSeite.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPrinter>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QTabWidget>
#include <QUndoStack>

#include <optional>

namespace
{

// The client area below the menu bar at the default size, and the page
// control in it.
constexpr QSize MitteGroesse(798, 493);
// Leaves 13 pixels to the right (798 - 8 - 777) and 12 below (493 - 8 - 473). SeitenWachsen adds
// the window's growth to this rectangle, so these margins stay the same at larger sizes.
constexpr QRect DatenblaetterPlatz(8, 8, 777, 473);
// Used both for the fixed height of the status bar and for the default window height, so the two
// cannot drift apart.
constexpr int StatusHoehe = 19;

// Loading and saving share this key; under a changed key, geometries already saved would no longer
// be found.
const QString GeometrieSchluessel = QStringLiteral("Fenster/Geometrie");

// Per user, e.g. ~/.config/Personalplaner/personalplaner.conf.
std::unique_ptr<QSettings> Einstellungen()
{
    // A new object for each call. QSettings writes pending changes when it is destroyed, so a
    // temporary used in a single statement is enough to store a value.
    return std::make_unique<QSettings>(
        QStringLiteral("Personalplaner"), QStringLiteral("personalplaner"));
}

} // namespace

// The order of the steps matters. The document exists before the body runs, because the pages are
// given a reference to it. The pages come before the menus, which connect to them and borrow an
// action from the plan page. The menus come before SeitenVerbinden, which relabels the undo and
// redo actions. The start-up in FormCreate comes last, when the status line can already take
// messages.
TFensterFrm::TFensterFrm(QWidget *eltern)
    : QMainWindow(eltern)
    , Dokument(std::make_unique<TPlanDokument>())
{
    setObjectName(QStringLiteral("FensterFrm"));
    setWindowTitle(QStringLiteral("Mobrex Personalplaner"));
    QFont schrift(QStringLiteral("Sans Serif"), 8);
    schrift.setStyleHint(QFont::SansSerif);
    // Set before anything is built: the pages measure their captions with it, and MenueAufbauen
    // copies font() into the menus.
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
    // The stretch of 1 gives the status text all the width that the two permanent notes at the
    // right leave over.
    StatusBar->addWidget(StatusText, 1);
    AushangHinweis = new QLabel(StatusBar);
    AushangHinweis->setObjectName(QStringLiteral("AushangHinweis"));
    // Stays hidden until AushangPruefen has something to say about the shown week.
    AushangHinweis->setVisible(false);
    StatusBar->addPermanentWidget(AushangHinweis);
    PruefungHinweis = new QLabel(StatusBar);
    PruefungHinweis->setObjectName(QStringLiteral("PruefungHinweis"));
    // Stays hidden until VerstoesseZeigen receives a count of zero or more.
    PruefungHinweis->setVisible(false);
    StatusBar->addPermanentWidget(PruefungHinweis);
    setStatusBar(StatusBar);

    // Below the menu bar the window holds the pages and the status line:
    // 798 x 512 at the default size, which is also the least.
    centralWidget()->setMinimumSize(MitteGroesse);
    // The height is the menu bar's hint plus 493 for the pages plus 19 for the status line, so a
    // taller menu font enlarges the window instead of squeezing the pages.
    resize(
        MitteGroesse.width(), menuBar()->sizeHint().height() + MitteGroesse.height() + StatusHoehe);
    // Centres the window by its default size. This has to follow resize(), since rect() is read
    // here.
    if (const QScreen *bildschirm = screen())
        move(bildschirm->availableGeometry().center() - rect().center());
    // Comes after the default size and position so that a saved geometry replaces them, and a
    // missing one leaves them in force.
    GeometrieLaden();

    // An error thrown during the start-up ends FormCreate early but not the constructor, so the
    // window still comes up.
    Ausfuehren(this, [this] { FormCreate(); });
    // Without this the page control's tab bar, first in the window, would
    // take the keyboard when the window is activated.
    Personaldaten->FokusAufErstesFeld();
}

// Members are destroyed before the base class deletes the child widgets, so without this call the
// document would be gone while the pages still referred to it. After a normal close FormClose has
// already run; it then finds Dokument null and returns.
TFensterFrm::~TFensterFrm()
{
    // The pages refer to the document: they go first.
    FormClose();
}

// Creates the central widget, the tab control and the pages, which are not given the document yet;
// SeitenVerbinden does that. The order of the addTab calls is the order of the tabs.
void TFensterFrm::SeitenAufbauen()
{
    auto *mitte = new QWidget(this);
    mitte->setObjectName(QStringLiteral("Mitte"));
    setCentralWidget(mitte);
    // The central widget is a plain QWidget, so its resizes are caught in eventFilter, from where
    // SeitenWachsen passes them on to the pages.
    mitte->installEventFilter(this);
    Datenblaetter = Erzeuge<QTabWidget>(mitte, "Datenblaetter", DatenblaetterPlatz);
    // The pages are built inside the window, so that they measure their
    // captions in its font.
    Personaldaten = new TPersonaldatenSeite(Datenblaetter);
    Einsatzplan = new TEinsatzplanSeite(Datenblaetter);
    Wochenuebersicht = new TWochenuebersichtSeite(Datenblaetter);
    Arbeitsplaetze = new TArbeitsplaetzeSeite(Datenblaetter);
    Stunden = new TStundenSeite(Datenblaetter);
    Datenblaetter->addTab(Personaldaten, QStringLiteral("Personaldaten"));
    Datenblaetter->addTab(Einsatzplan, QStringLiteral("Einsatzplan"));
    Datenblaetter->addTab(Wochenuebersicht, QStringLiteral("Wochenübersicht"));
    Datenblaetter->addTab(Arbeitsplaetze, QStringLiteral("Arbeitplätze"));
    Datenblaetter->addTab(Stunden, QStringLiteral("Stunden"));
    Pruefung = new TPruefungSeite(Datenblaetter);
    Datenblaetter->addTab(Pruefung, QStringLiteral("Prüfung"));
    Urlaub = new TUrlaubSeite(Datenblaetter);
    Datenblaetter->addTab(Urlaub, QStringLiteral("Urlaub"));
    Zeiten = new TZeitenSeite(Datenblaetter);
    Datenblaetter->addTab(Zeiten, QStringLiteral("Zeiten"));
    Datenblaetter->setCurrentIndex(0);
}

// Needs the pages to exist, since several actions are connected directly to their methods. Only
// undo and redo are kept as members, because their text and state change later; the other actions
// are owned by their menus and reached here through local pointers.
void TFensterFrm::MenueAufbauen()
{
    // The menu owns the new action. The object name gives it a fixed identity that does not depend
    // on the caption.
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
    datei->addSeparator()->setObjectName(QStringLiteral("N2"));
    QAction *uebersichtDrucken
        = neueAktion(datei, "UebersichtDrucken1", QStringLiteral("Wochenübersicht drucken…"));
    QAction *uebersichtPdf
        = neueAktion(datei, "UebersichtPdf1", QStringLiteral("Wochenübersicht als PDF…"));
    QAction *dienstplanPdf
        = neueAktion(datei, "DienstplanPdf1", QStringLiteral("Dienstplan je Mitarbeiter als PDF…"));
    QAction *jeMitarbeiter
        = neueAktion(datei, "PlaeneJeMitarbeiter1", QStringLiteral("Pläne je Mitarbeiter…"));
    QAction *kalender = neueAktion(datei, "Kalender1", QStringLiteral("Als Kalender exportieren…"));
    QAction *nachweis
        = neueAktion(datei, "NachweisPdf1", QStringLiteral("Arbeitszeitnachweise als PDF…"));
    QAction *nachweisDrucken
        = neueAktion(datei, "NachweisDrucken1", QStringLiteral("Arbeitszeitnachweise drucken…"));
    datei->addSeparator()->setObjectName(QStringLiteral("N3"));
    QAction *aushaengen = neueAktion(datei, "Aushaengen1", QStringLiteral("Plan aushängen"));
    QAction *aenderungen
        = neueAktion(datei, "Aenderungen1", QStringLiteral("Änderungen seit dem Aushang…"));
    // What the notice board shows beyond the plan: the user's choice.
    QAction *urlaubZeigen
        = neueAktion(datei, "AushangUrlaub1", QStringLiteral("Aushang: Urlaub zeigen"));
    QAction *stundenZeigen
        = neueAktion(datei, "AushangStunden1", QStringLiteral("Aushang: Stunden zeigen"));
    // The saved choice is set before the toggled signals are connected further down; the other way
    // round, loading it would already write it back.
    const TAushangWahl wahl = AushangWahlLaden();
    urlaubZeigen->setCheckable(true);
    urlaubZeigen->setChecked(wahl.urlaub);
    stundenZeigen->setCheckable(true);
    stundenZeigen->setChecked(wahl.stunden);
    datei->addSeparator()->setObjectName(QStringLiteral("N1"));
    QAction *beenden = neueAktion(datei, "Beenden1", QStringLiteral("&Beenden"));

    QMenu *bearbeiten = leiste->addMenu(QStringLiteral("&Bearbeiten"));
    bearbeiten->setObjectName(QStringLiteral("Bearbeiten1"));
    Rueckgaengig1 = neueAktion(bearbeiten, "Rueckgaengig1", QStringLiteral("Rückgängig"));
    Rueckgaengig1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    // Both actions start disabled. VerlaufAnschliessen switches them on and off with the state of
    // the undo stack.
    Rueckgaengig1->setEnabled(false);
    Wiederholen1 = neueAktion(bearbeiten, "Wiederholen1", QStringLiteral("Wiederholen"));
    // Two key sequences trigger redo, while the caption built in VerlaufAnschliessen names only
    // the first.
    Wiederholen1->setShortcuts(
        { QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z) });
    Wiederholen1->setEnabled(false);
    bearbeiten->addSeparator();
    QAction *optimieren
        = neueAktion(bearbeiten, "WocheOptimieren1", QStringLiteral("Woche optimieren"));
    // The very action the plan page owns, not a copy: its text, enabled state and effect are the
    // same in both places.
    bearbeiten->addAction(Einsatzplan->AusgleichenAktion());
    QAction *regeln = neueAktion(bearbeiten, "Regeln1", QStringLiteral("Regeln…"));
    QAction *betrieb = neueAktion(bearbeiten, "Betrieb1", QStringLiteral("Betrieb…"));
    QAction *lohnarten = neueAktion(bearbeiten, "Lohnarten1", QStringLiteral("Lohnarten…"));

    QMenu *anzeigen = leiste->addMenu(QStringLiteral("Anzeigen"));
    anzeigen->setObjectName(QStringLiteral("Anzeigen1"));
    QAction *mitarbeiter
        = neueAktion(anzeigen, "Mitarbeiterliste1", QStringLiteral("Mitarbeiterliste"));
    QAction *besetzung
        = neueAktion(anzeigen, "Besetzungsliste1", QStringLiteral("Besetzungsliste"));
    QAction *arbeitsplaetze
        = neueAktion(anzeigen, "Arbeitsplatzliste1", QStringLiteral("Arbeitsplatzliste"));
    QAction *uebersicht
        = neueAktion(anzeigen, "Wochenuebersicht1", QStringLiteral("Wochenübersicht"));

    QMenu *info = leiste->addMenu(QStringLiteral("Info"));
    info->setObjectName(QStringLiteral("Info1"));
    neueAktion(info, "WhoDunnit1", QStringLiteral("WhoDunnit"));

    // Menus are windows of their own and do not inherit the window's font.
    for (QMenu *menue : { datei, bearbeiten, anzeigen, info })
        menue->setFont(font());

    // The menu saves through the same method that AenderungenGeklaert calls on closing, so both
    // ways of saving behave alike.
    Verbinde(
        Personaldaten, speichern, &QAction::triggered, &TPersonaldatenSeite::SpeichernBtnClick);
    Verbinde(this, drucken, &QAction::triggered, &TFensterFrm::PlanDrucken1Click);
    Verbinde(this, pdf, &QAction::triggered, &TFensterFrm::PlanPdf1Click);
    Verbinde(this, csv, &QAction::triggered, &TFensterFrm::PlanCsv1Click);
    Verbinde(this, uebersichtDrucken, &QAction::triggered, &TFensterFrm::UebersichtDrucken1Click);
    Verbinde(this, uebersichtPdf, &QAction::triggered, &TFensterFrm::UebersichtPdf1Click);
    Verbinde(this, dienstplanPdf, &QAction::triggered, &TFensterFrm::DienstplanPdf1Click);
    Verbinde(this, kalender, &QAction::triggered, &TFensterFrm::Kalender1Click);
    Verbinde(this, nachweis, &QAction::triggered, &TFensterFrm::NachweisPdf1Click);
    Verbinde(this, nachweisDrucken, &QAction::triggered, &TFensterFrm::NachweisDrucken1Click);
    Verbinde(this, jeMitarbeiter, &QAction::triggered, &TFensterFrm::PlaeneJeMitarbeiter1Click);
    Verbinde(this, aushaengen, &QAction::triggered, &TFensterFrm::Aushaengen1Click);
    Verbinde(this, aenderungen, &QAction::triggered, &TFensterFrm::Aenderungen1Click);
    // Stores both choices whichever of them was toggled, since they are saved as one value. The
    // action pointers are captured by value because the lambda outlives this function.
    auto wahlSichern = [urlaubZeigen, stundenZeigen] {
        AushangWahlSpeichern(
            TAushangWahl { urlaubZeigen->isChecked(), stundenZeigen->isChecked() });
    };
    connect(urlaubZeigen, &QAction::toggled, this, wahlSichern);
    connect(stundenZeigen, &QAction::toggled, this, wahlSichern);
    Verbinde(this, beenden, &QAction::triggered, &TFensterFrm::Beenden1Click);
    Verbinde(this, Rueckgaengig1, &QAction::triggered, &TFensterFrm::Rueckgaengig1Click);
    Verbinde(this, Wiederholen1, &QAction::triggered, &TFensterFrm::Wiederholen1Click);
    Verbinde(Einsatzplan, optimieren, &QAction::triggered, &TEinsatzplanSeite::OptimierenBtnClick);
    Verbinde(Einsatzplan, regeln, &QAction::triggered, &TEinsatzplanSeite::RegelnBearbeitenClick);
    Verbinde(Einsatzplan, betrieb, &QAction::triggered, &TEinsatzplanSeite::BetriebBearbeitenClick);
    Verbinde(this, lohnarten, &QAction::triggered, &TFensterFrm::Lohnarten1Click);
    Verbinde(Personaldaten, mitarbeiter, &QAction::triggered, &TPersonaldatenSeite::LBoxAClick);
    Verbinde(
        Einsatzplan, besetzung, &QAction::triggered, &TEinsatzplanSeite::AktualisierenBtnClick);
    Verbinde(Arbeitsplaetze, arbeitsplaetze, &QAction::triggered, &TArbeitsplaetzeSeite::Anzeigen);
    // Only brings the page to the front; unlike the three entries above, it calls no method of the
    // page itself.
    connect(uebersicht, &QAction::triggered, this, [this] { NachVorn(Wochenuebersicht); });
}

// Gives every page the same document and connects the signals. It runs before the labels of the
// status bar exist, which is why AushangPruefen and VerstoesseZeigen test their label for null. A
// page added here also needs its Loesen() in FormClose and its Wachsen() in SeitenWachsen.
void TFensterFrm::SeitenVerbinden()
{
    Personaldaten->SetDokument(*Dokument);
    Einsatzplan->SetDokument(*Dokument);
    Arbeitsplaetze->SetDokument(*Dokument);
    Stunden->SetDokument(*Dokument);
    Pruefung->SetDokument(*Dokument);
    Wochenuebersicht->SetDokument(*Dokument);
    Urlaub->SetDokument(*Dokument);
    Zeiten->SetDokument(*Dokument);
    VerlaufAnschliessen();

    // The document asks its questions through this callback, so it needs no window of its own; the
    // returned bool is the user's answer.
    Dokument->SetRueckfrage([this](const QString &frage) {
        return Dialoge::Frage(this, QMessageBox::Question, AnwendungsTitel(), frage);
    });
    connect(Dokument.get(), &TPlanDokument::StatusMelden, this, &TFensterFrm::SetStatus);
    // Both a changed plan and a change of week can make the posting note wrong, as it compares the
    // plan of the shown week with what was posted for that week.
    connect(Dokument.get(), &TPlanDokument::PlanGeaendert, this, &TFensterFrm::AushangPruefen);
    connect(Dokument.get(), &TPlanDokument::WocheGewechselt, this, &TFensterFrm::AushangPruefen);
    connect(Dokument.get(), &TPlanDokument::Warnung, this, [this](const QString &text) {
        Dialoge::Meldung(this, QMessageBox::Warning, AnwendungsTitel(), FehlerText(text));
    });
    connect(Personaldaten, &TPersonaldatenSeite::StatusMelden, this, &TFensterFrm::SetStatus);
    connect(Einsatzplan, &TEinsatzplanSeite::StatusMelden, this, &TFensterFrm::SetStatus);
    connect(Einsatzplan, &TEinsatzplanSeite::StatusMeldenMitMehr, this,
        &TFensterFrm::SetStatusMitMehr);
    connect(Stunden, &TStundenSeite::StatusMelden, this, &TFensterFrm::SetStatus);
    connect(Urlaub, &TUrlaubSeite::StatusMelden, this, &TFensterFrm::SetStatus);
    connect(Zeiten, &TZeitenSeite::StatusMelden, this, &TFensterFrm::SetStatus);
    connect(
        Personaldaten, &TPersonaldatenSeite::NachVorn, this, [this] { NachVorn(Personaldaten); });
    connect(Einsatzplan, &TEinsatzplanSeite::NachVorn, this, [this] { NachVorn(Einsatzplan); });
    connect(Arbeitsplaetze, &TArbeitsplaetzeSeite::NachVorn, this,
        [this] { NachVorn(Arbeitsplaetze); });
    connect(Pruefung, &TPruefungSeite::VerstoesseGezaehlt, this, &TFensterFrm::VerstoesseZeigen);
    // A finding on the check page leads to its cells on the plan page. The window joins the two,
    // so neither page needs to know the other. Capturing by reference in the inner lambda works
    // because Ausfuehren runs it before returning.
    connect(Pruefung, &TPruefungSeite::ZellenZeigen, Einsatzplan,
        [this](int tag, const std::vector<TZelle> &zellen) {
            // A click that arrives while the plan page is not ready is dropped.
            if (Einsatzplan->Bereit())
                Ausfuehren(Einsatzplan, [&] { Einsatzplan->ZellenZeigen(tag, zellen); });
        });
    connect(Wochenuebersicht, &TWochenuebersichtSeite::ZellenZeigen, Einsatzplan,
        [this](int tag, const std::vector<TZelle> &zellen) {
            // The same guard as for the check page: the overview may ask for cells while the plan
            // page is not ready.
            if (Einsatzplan->Bereit())
                Ausfuehren(Einsatzplan, [&] { Einsatzplan->ZellenZeigen(tag, zellen); });
        });
}

// Checks the staff file, lets the document start, then fills the pages from it and finally opens
// the plans. An exception in any step skips the ones after it.
void TFensterFrm::FormCreate()
{
    // If the staff file cannot be read, the rest of the start-up is skipped
    // and the window opens with its controls as built. A damaged or foreign
    // file is named as "Laden" names it, and loaded only if the user wants.
    const std::string befund = TMaListe::DateiPruefen(DateiPfad(Dokument->GetDateiName()));
    // The question appears only if the check found something, because an empty finding ends the
    // condition at once. Answering No does not stop the start-up: Starten is then called with
    // false and the steps below still run.
    const bool laden = befund.empty()
        || Dialoge::Frage(this, QMessageBox::Warning, AnwendungsTitel(),
            QString::fromStdString(befund) + QStringLiteral(".\n\nTrotzdem laden?"));
    // Has to come before the pages are filled, and before the search for duplicate numbers, which
    // reads the staff list from the document.
    Dokument->Starten(laden);
    // Duplicate personnel numbers only bring up a warning; the start-up goes on, so that the user
    // can correct them in the window.
    if (const std::string doppelt = DoppeltePersonalnummern(Dokument->GetMaListe());
        !doppelt.empty())
        Dialoge::Meldung(this, QMessageBox::Warning, AnwendungsTitel(),
            QString::fromStdString(doppelt)
                + QStringLiteral(".\n\nBis jede Nummer nur einmal vergeben ist, werden keine "
                                 "Pläne gespeichert."));
    Personaldaten->MaListeAnzeigen();
    Einsatzplan->GitterVorbereiten();
    Personaldaten->MaskeLeeren();
    Arbeitsplaetze->AuswahlVorbereiten();
    Einsatzplan->AuswahlVorbereiten();
    // Follows the preparation of the pages' grids and selections, so the plans open into pages
    // that are already set up.
    Dokument->PlaeneOeffnen();
    // The days older than seven days nobody confirmed yet.
    Zeiten->WarnungMelden();
}

// Keeps the captions and the enabled state of undo and redo in step with the document's undo
// stack. The stack belongs to the document, so the captured pointer is good only as long as the
// document lives.
void TFensterFrm::VerlaufAnschliessen()
{
    QUndoStack *stapel = &Dokument->GetStapel();
    // The shortcut after a tab is what the menu shows, in German whatever
    // translations are loaded.
    auto beschriften
        = [](QAction *aktion, const QString &was, const QString &schritt, const QString &taste) {
              // With the step "Tausch" the undo caption becomes "Rückgängig: Tausch", then a tab
              // and "Strg+Z"; without a step the colon is left out as well.
              aktion->setText((schritt.isEmpty() ? was : was + QStringLiteral(": ") + schritt)
                  + QLatin1Char('\t') + taste);
          };
    auto auffrischen = [=, this] {
        beschriften(Rueckgaengig1, QStringLiteral("Rückgängig"), stapel->undoText(),
            QStringLiteral("Strg+Z"));
        beschriften(Wiederholen1, QStringLiteral("Wiederholen"), stapel->redoText(),
            QStringLiteral("Strg+Y"));
        Rueckgaengig1->setEnabled(stapel->canUndo());
        Wiederholen1->setEnabled(stapel->canRedo());
    };
    // One refresh serves both signals and sets both actions. Rueckgaengig1 is the context object,
    // so the connection ends with that action or with the stack.
    connect(stapel, &QUndoStack::indexChanged, Rueckgaengig1, auffrischen);
    connect(stapel, &QUndoStack::cleanChanged, Rueckgaengig1, auffrischen);
    // Called once by hand, since no signal reports the state the stack has at this moment.
    auffrischen();
}

// Goes through close() and thus closeEvent, so the menu entry asks the same questions as the
// window's close button.
void TFensterFrm::Beenden1Click()
{
    close();
}

// Nothing is torn down until the user has agreed: a refusal ignores the event and leaves document
// and pages as they were. The geometry is saved only for a close that really happens.
void TFensterFrm::closeEvent(QCloseEvent *ereignis)
{
    // AenderungenGeklaert dereferences Dokument, so it is asked only after Bereit() has returned
    // true.
    if (Bereit() && !AenderungenGeklaert()) {
        ereignis->ignore();
        return;
    }
    GeometrieSichern();
    FormClose();
    ereignis->accept();
}

// True means the window may close. The plan is settled first, then the staff list; a refusal at
// the first ends the matter, while agreeing to lose the plan still leads on to the question about
// the staff list.
bool TFensterFrm::AenderungenGeklaert()
{
    if (Dokument->PlanUngesichert()) {
        // Kept now where the file has become free; else the user decides.
        bool gehalten = false;
        // If PlanNachtragen throws, gehalten keeps its false, and the user gets the question below
        // just as after a plain failure.
        Ausfuehren(this, [this, &gehalten] { gehalten = Dokument->PlanNachtragen(); });
        if (!gehalten
            && !Dialoge::Frage(this, QMessageBox::Question, AnwendungsTitel(),
                Dokument->NichtGehalten()
                    + QStringLiteral(": der Plan dieses Fensters ist nicht gespeichert. "
                                     "Trotzdem schließen?")))
            return false;
    }
    // With an unchanged staff list there is nothing more to ask.
    if (!Dokument->MitarbeiterUngespeichert())
        return true;
    switch (Dialoge::FrageMitAbbruch(this, QMessageBox::Question, AnwendungsTitel(),
        QStringLiteral("Die Mitarbeiterliste wurde geändert. Änderungen speichern?"))) {
    case QMessageBox::Yes: {
        // Saved as the button does it; a failed save is shown, and the
        // window stays open with the changes.
        bool gespeichert = false;
        Ausfuehren(this, [this, &gespeichert] {
            Personaldaten->SpeichernBtnClick();
            // Reached only if SpeichernBtnClick did not throw; that is how a failed save is told
            // from a successful one.
            gespeichert = true;
        });
        return gespeichert;
    }
    // The changes to the staff list are given up and the window closes.
    case QMessageBox::No:
        return true;
    // Any answer other than Yes or No counts as cancel, so the window stays open.
    default:
        return false;
    }
}

// Detaches all pages from the document and then destroys it. It may be called more than once:
// closeEvent and the destructor both do so, and the second call returns at the null test.
void TFensterFrm::FormClose()
{
    if (!Dokument)
        return;
    Personaldaten->Loesen();
    Einsatzplan->Loesen();
    Arbeitsplaetze->Loesen();
    Stunden->Loesen();
    Pruefung->Loesen();
    Wochenuebersicht->Loesen();
    Urlaub->Loesen();
    Zeiten->Loesen();
    // The undo and redo handlers dereference Dokument without a test, so their actions must not be
    // triggered once it is gone.
    Rueckgaengig1->setEnabled(false);
    Wiederholen1->setEnabled(false);
    Dokument.reset();
}

// An empty optional means there is nothing to report, and the status line keeps its last message.
// The other print and export handlers that take an optional status work the same way.
void TFensterFrm::PlanDrucken1Click()
{
    if (const std::optional<QString> status
        = PlanDrucken(this, Dokument->GetWoche(), Dokument->GetEinstellungen().regeln,
              Dokument->TagesTexte()))
        SetStatus(*status);
}

void TFensterFrm::Lohnarten1Click()
{
    // A folder without plans gets its plan file here.
    TPlanablage *ablage = Dokument->PlanablageAnlegen();
    // Without a plan file there is nowhere to store the wage types, so the user is told before the
    // dialog would open.
    if (ablage == nullptr) {
        Dialoge::Meldung(this, QMessageBox::Information, AnwendungsTitel(),
            QStringLiteral("Ohne Plandatei können keine Lohnarten gespeichert werden."));
        return;
    }
    if (LohnartenBearbeiten(this, *ablage))
        SetStatus(QStringLiteral("Lohnarten gespeichert"));
}

void TFensterFrm::PlanPdf1Click()
{
    if (const std::optional<QString> status
        = PlanAlsPdf(this, Dokument->GetWoche(), Dokument->GetEinstellungen().regeln,
              Dokument->TagesTexte()))
        SetStatus(*status);
}

void TFensterFrm::PlanCsv1Click()
{
    if (const std::optional<QString> status = PlanAlsCsv(this, Dokument->GetWoche()))
        SetStatus(*status);
}

// Gathers week, staff list, calendar week and plan file anew at each call, so an export shows the
// current state of the document. The plan file may be null.
TUebersichtBlatt TFensterFrm::Blatt()
{
    return UebersichtBlatt(Dokument->GetWoche(), Dokument->GetMaListe(),
        Dokument->GetKalenderwoche(), Dokument->GetPlanablage());
}

// The employee chosen on the overview page, or null if another page is in front.
// DienstplanPdf1Click and Kalender1Click pass the result on as it is, so the functions they call
// receive null in that case.
const TMitarbeiter *TFensterFrm::GewaehlterMitarbeiter() const
{
    // Out of view the overview may show a staff list that has changed since.
    if (Datenblaetter->currentWidget() != Wochenuebersicht)
        return nullptr;
    return Wochenuebersicht->GewaehlterMitarbeiter();
}

void TFensterFrm::UebersichtDrucken1Click()
{
    if (const std::optional<QString> status = UebersichtDrucken(this, Blatt()))
        SetStatus(*status);
}

void TFensterFrm::UebersichtPdf1Click()
{
    if (const std::optional<QString> status = UebersichtAlsPdf(this, Blatt()))
        SetStatus(*status);
}

void TFensterFrm::DienstplanPdf1Click()
{
    if (const std::optional<QString> status
        = PersonenAlsPdf(this, Blatt(), GewaehlterMitarbeiter()))
        SetStatus(*status);
}

void TFensterFrm::Kalender1Click()
{
    if (const std::optional<QString> status
        = AlsKalender(this, Blatt(), GewaehlterMitarbeiter(), Dokument->GetPlanablage()))
        SetStatus(*status);
}

// The working-time records get the whole document instead of the overview sheet that the exports
// above use.
void TFensterFrm::NachweisPdf1Click()
{
    if (const std::optional<QString> status = NachweiseAlsPdf(this, *Dokument))
        SetStatus(*status);
}

void TFensterFrm::NachweisDrucken1Click()
{
    if (const std::optional<QString> status = NachweiseAusdrucken(this, *Dokument))
        SetStatus(*status);
}

void TFensterFrm::PlaeneJeMitarbeiter1Click()
{
    if (const std::optional<QString> status = PlaeneJeMitarbeiter(this, Blatt()))
        SetStatus(*status);
}

namespace
{

// Now in local time as the plan file keeps it: "2026-12-21T06:10".
std::string AushangZeit(const QDateTime &zeit)
{
    // Precise to the minute. The string is stored with the posting and later turned into readable
    // text by ZeitpunktText, so the format must remain one that it understands.
    return zeit.toString(QStringLiteral("yyyy-MM-ddTHH:mm")).toStdString();
}

} // namespace

// Posts the plan of the shown week: the time and the stretches as they are now are stored under
// the calendar week. AushangPruefen and Aenderungen1Click later compare the current plan with this
// record.
void TFensterFrm::Aushaengen1Click()
{
    TPlanablage *ablage = Dokument->PlanablageAnlegen();
    // The document's own reason is used if it has one; the general sentence covers the case that
    // it gives none.
    if (ablage == nullptr)
        throw EFehler(Dokument->NichtGehalten().isEmpty()
                ? std::string("Der Plan kann hier nicht gehalten werden")
                : Dokument->NichtGehalten().toStdString());
    const TUebersichtBlatt blatt = Blatt();
    const TAushang aushang { AushangZeit(DruckZeit()), GemerkteStrecken(blatt.uebersicht) };
    TVeroeffentlichung(*ablage).Aushaengen(blatt.kalenderwoche, aushang);
    SetStatus(QStringLiteral("Plan ") + UebersichtWoche(blatt) + QStringLiteral(" ausgehängt, ")
        + QString::fromStdString(ZeitpunktText(aushang.Zeit)));
    // Called directly so that the note beside the status text shows the new posting at once.
    AushangPruefen();
}

// Compares the posted stretches with the current ones and offers the differences for printing.
// Only looking must not create a plan file, hence GetPlanablage here where posting uses
// PlanablageAnlegen.
void TFensterFrm::Aenderungen1Click()
{
    TPlanablage *ablage = Dokument->GetPlanablage();
    const TUebersichtBlatt blatt = Blatt();
    const std::optional<TAushang> aushang = ablage == nullptr
        ? std::nullopt
        : TVeroeffentlichung(*ablage).Aushang(blatt.kalenderwoche);
    // A missing plan file and a week that was never posted end in the same message, because both
    // leave the optional empty.
    if (!aushang)
        throw EFehler("Der Plan dieser Woche ist noch nicht ausgehängt");
    // May remain empty if nothing has changed since the posting; the preview opens all the same.
    QStringList zeilen;
    for (const std::string &zeile :
        AenderungsZeilen(StreckenAenderungen(aushang->Strecken, GemerkteStrecken(blatt.uebersicht)),
            blatt.uebersicht.daten))
        zeilen << QString::fromStdString(zeile);
    // Built once, outside the callback, so that each drawing shows the same lines and the same
    // time of printing.
    const TAenderungsDruck druck(
        blatt, QString::fromStdString(ZeitpunktText(aushang->Zeit)), zeilen, DruckZeit());
    // Ausfuehren deals with the exception inside the callback, so it does not get as far as this
    // function. The flag carries the failure out and keeps the success message below from
    // appearing.
    bool fehler = false;
    const bool gedruckt
        = Dialoge::Druckvorschau(this, QStringLiteral("Änderungen seit dem Aushang"),
            DruckSeitenlayout(), [this, &druck, &fehler](QPrinter &drucker) {
                Ausfuehren(this, [&] {
                    if (!druck.Drucken(drucker)) {
                        fehler = true;
                        throw EFehler("Die Änderungen können nicht gedruckt werden");
                    }
                });
            });
    if (gedruckt && !fehler)
        SetStatus(QStringLiteral("Änderungen seit dem Aushang gedruckt"));
}

// Works out the note about the posting of the shown week from scratch. Text and tool tip start
// empty, so whenever a condition fails the label is simply hidden.
void TFensterFrm::AushangPruefen()
{
    // The document's signals are connected before the label is created, and after FormClose there
    // is no document.
    if (AushangHinweis == nullptr || Dokument == nullptr)
        return;
    QString text;
    QString tipp;
    try {
        TPlanablage *ablage = Dokument->GetPlanablage();
        // Without a plan file, with an empty one or without a calendar week there can be no
        // posting to compare with.
        if (ablage != nullptr && !ablage->Leer() && Dokument->HatKalenderwoche()) {
            // Most weeks were never posted: the overview only for those that were.
            if (const std::optional<TAushang> aushang
                = TVeroeffentlichung(*ablage).Aushang(Dokument->GetKalenderwoche())) {
                const TUebersichtBlatt blatt = Blatt();
                const QString wann = QString::fromStdString(ZeitpunktText(aushang->Zeit));
                // The number of differences decides the wording: 0 gives "Ausgehängt am" with the
                // time, 1 gives "Aushang veraltet: 1 Änderung", and 3 gives "Aushang veraltet: 3
                // Änderungen".
                const std::size_t anzahl
                    = StreckenAenderungen(aushang->Strecken, GemerkteStrecken(blatt.uebersicht))
                          .size();
                const QString aenderungen = QString::number(anzahl)
                    + (anzahl == 1 ? QStringLiteral(" Änderung") : QStringLiteral(" Änderungen"));
                // Short, beside what the last command reported (a saved
                // file's path); the whole sentence is the tool tip.
                text = anzahl == 0 ? QStringLiteral("Ausgehängt am ") + wann
                                   : QStringLiteral("Aushang veraltet: ") + aenderungen;
                tipp = anzahl == 0
                    ? text
                    : QStringLiteral("Der ausgehängte Plan ist nicht mehr aktuell (Aushang vom %1, "
                                     "%2)")
                          .arg(wann, aenderungen);
            }
        }
    } catch (const std::exception &) {
        // The note is a hint: a plan file that cannot be read says so elsewhere.
        text.clear();
        // Both are cleared, because the exception may have come after the text was already set.
        tipp.clear();
    }
    AushangHinweis->setText(text);
    AushangHinweis->setToolTip(tipp);
    AushangHinweis->setVisible(!text.isEmpty());
}

// Shows the number of violations the check page reports: 0 reads "keine Verstöße", 1 takes the
// singular, larger numbers the plural. A negative count hides the note, whatever text was just
// set.
void TFensterFrm::VerstoesseZeigen(int anzahl)
{
    if (PruefungHinweis == nullptr)
        return;
    PruefungHinweis->setText(anzahl == 0 ? QStringLiteral("Prüfung: keine Verstöße")
            : anzahl == 1                ? QStringLiteral("Prüfung: 1 Verstoß")
                                         : QStringLiteral("Prüfung: %1 Verstöße").arg(anzahl));
    PruefungHinweis->setVisible(anzahl >= 0);
}

// The captions and the enabled state need no update here; the stack's signals trigger that in
// VerlaufAnschliessen.
void TFensterFrm::Rueckgaengig1Click()
{
    Dokument->Rueckgaengig();
}

void TFensterFrm::Wiederholen1Click()
{
    Dokument->Wiederholen();
}

// The widget must be one of the pages added in SeitenAufbauen, since QTabWidget can only switch to
// widgets it holds.
void TFensterFrm::NachVorn(QWidget *seite)
{
    Datenblaetter->setCurrentWidget(seite);
}

// Only listens: the event is passed on to the base class in every case, so the central widget
// still handles its own resize.
bool TFensterFrm::eventFilter(QObject *objekt, QEvent *ereignis)
{
    if (objekt == centralWidget() && ereignis->type() == QEvent::Resize)
        SeitenWachsen();
    return QMainWindow::eventFilter(objekt, ereignis);
}

// The growth is measured from the default size, not from the last one, so repeated resizes do not
// add up. A central widget of 998 x 593 gives a growth of 200 x 100 and a tab control of 977 x
// 573.
void TFensterFrm::SeitenWachsen()
{
    // Clamped at zero in both directions, so the controls never become smaller than designed.
    const QSize zuwachs = (centralWidget()->size() - MitteGroesse).expandedTo(QSize(0, 0));
    Datenblaetter->setGeometry(
        DatenblaetterPlatz.adjusted(0, 0, zuwachs.width(), zuwachs.height()));
    Personaldaten->Wachsen(zuwachs);
    Einsatzplan->Wachsen(zuwachs);
    Arbeitsplaetze->Wachsen(zuwachs);
    Stunden->Wachsen(zuwachs);
    Pruefung->Wachsen(zuwachs);
    Wochenuebersicht->Wachsen(zuwachs);
    Urlaub->Wachsen(zuwachs);
    Zeiten->Wachsen(zuwachs);
}

void TFensterFrm::GeometrieLaden()
{
    // Without a saved geometry (the first run) the window stays centred at
    // its default size.
    restoreGeometry(Einstellungen()->value(GeometrieSchluessel).toByteArray());
}

// Called from closeEvent only; a window destroyed without being closed leaves the previously saved
// geometry in place.
void TFensterFrm::GeometrieSichern() const
{
    // Size, position and whether the window is maximised.
    Einstellungen()->setValue(GeometrieSchluessel, saveGeometry());
}

// The common target for the messages of the document, the pages and the handlers here. It uses
// StatusText without a test, so it must not be reached before the constructor has created the
// status bar.
void TFensterFrm::SetStatus(const QString &text)
{
    StatusText->Setzen(text);
}

void TFensterFrm::SetStatusMitMehr(const QString &text, const QString &mehr)
{
    StatusText->Setzen(text, mehr);
}

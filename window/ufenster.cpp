#include "ufenster.h"

#include "uDialoge.h"
#include "uMAListe.h"
#include "uStandardWoche.h"
#include "uSteuerelemente.h"
#include "uTextKodierung.h"
#include "uWoche.h"

#include <QCloseEvent>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <QtDebug>

#include <exception>

QString AnwendungsTitel()
{
    return QStringLiteral("Personalplaner");
}

QString FehlerText(const QString &meldung)
{
    if (!meldung.isEmpty() && meldung.back() > u'.')
        return meldung + u'.';
    return meldung;
}

TFensterFrm::TFensterFrm(QWidget *eltern)
    : QMainWindow(eltern)
{
    setObjectName(QStringLiteral("FensterFrm"));
    setWindowTitle(QStringLiteral("Mobrex Personalplaner"));
    QFont schrift(QStringLiteral("Sans Serif"), 8);
    schrift.setStyleHint(QFont::SansSerif);
    setFont(schrift);

    MenueAufbauen();

    auto *mitte = new QWidget(this);
    mitte->setObjectName(QStringLiteral("Mitte"));
    setCentralWidget(mitte);
    Datenblaetter = Erzeuge<QTabWidget>(mitte, "Datenblaetter", QRect(8, 8, 777, 473));
    Personaldaten = new QWidget;
    Personaldaten->setObjectName(QStringLiteral("Personaldaten"));
    Einsatzplan = new QWidget;
    Einsatzplan->setObjectName(QStringLiteral("Einsatzplan"));
    Arbeitsplaetze = new QWidget;
    Arbeitsplaetze->setObjectName(QStringLiteral("Arbeitsplaetze"));
    Stunden = new QWidget;
    Stunden->setObjectName(QStringLiteral("Stunden"));
    Datenblaetter->addTab(Personaldaten, QStringLiteral("Personaldaten"));
    Datenblaetter->addTab(Einsatzplan, QStringLiteral("Einsatzplan"));
    Datenblaetter->addTab(Arbeitsplaetze, QStringLiteral("Arbeitplätze"));
    Datenblaetter->addTab(Stunden, QStringLiteral("Stunden"));
    PersonaldatenAufbauen(Personaldaten);
    EinsatzplanAufbauen(Einsatzplan);
    ArbeitsplaetzeAufbauen(Arbeitsplaetze);
    StundenAufbauen(Stunden);
    BeschriftungenEinpassen(Datenblaetter);
    PersonaldatenAngleichen();
    PersonaldatenTabfolge();
    Datenblaetter->setCurrentIndex(0);

    // A permanent label rather than showMessage(): hovering over the menu
    // must not wipe what the last command reported.
    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    StatusBar->setSizeGripEnabled(true);
    StatusBar->setFixedHeight(19);
    StatusText = new QLabel(StatusBar);
    StatusText->setObjectName(QStringLiteral("StatusText"));
    StatusBar->addWidget(StatusText, 1);
    setStatusBar(StatusBar);

    // Below the menu bar the window holds the pages and the status line: 798 x 512.
    resize(798, menuBar()->sizeHint().height() + 512);
    if (const QScreen *bildschirm = screen())
        move(bildschirm->availableGeometry().center() - rect().center());

    Ausfuehren([this] { FormCreate(); });
}

TFensterFrm::~TFensterFrm() = default;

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
    for (QMenu *menue : { datei, anzeigen, info })
        menue->setFont(font());

    Verbinde(speichern, &QAction::triggered, &TFensterFrm::SpeichernBtnClick);
    Verbinde(drucken, &QAction::triggered, &TFensterFrm::PlanDrucken1Click);
    Verbinde(pdf, &QAction::triggered, &TFensterFrm::PlanPdf1Click);
    Verbinde(csv, &QAction::triggered, &TFensterFrm::PlanCsv1Click);
    Verbinde(beenden, &QAction::triggered, &TFensterFrm::Beenden1Click);
    Verbinde(mitarbeiter, &QAction::triggered, &TFensterFrm::LBoxAClick);
    Verbinde(besetzung, &QAction::triggered, &TFensterFrm::Besetzungsliste1Click);
    Verbinde(arbeitsplaetze, &QAction::triggered, &TFensterFrm::Arbeitsplatzliste1Click);
}

void TFensterFrm::FormCreate()
{
    MaListe = std::make_unique<TMaListe>();
    aktMitarbeiter = &MaListe->Lager().Neu();

    Woche = ErzeugeStandardWoche();
    aktTag = &Woche->GetTag(1);

    // If the staff file cannot be read, the rest of the start-up is skipped
    // and the window opens with its controls as built.
    MaListe->LoadFromFile(DateiPfad(DateiName));
    MaListeAnzeigen();
    GitterVorbereiten();
    MaskeLeeren();
    AuswahlVorbereiten();
}

void TFensterFrm::Beenden1Click()
{
    close();
}

void TFensterFrm::closeEvent(QCloseEvent *ereignis)
{
    FormClose();
    ereignis->accept();
}

void TFensterFrm::FormClose()
{
    // Nothing is saved: what was not saved with "Speichern" is lost.
    Woche.reset();
    aktTag = nullptr;
    aktMitarbeiter = nullptr;
    MaskeZeigt = nullptr;
    MaListe.reset();
}

void TFensterFrm::Ausfuehren(const std::function<void()> &befehl)
{
    // Qt does not let exceptions cross its event loop: stop them here.
    try {
        befehl();
    } catch (const std::exception &fehler) {
        FehlerZeigen(QString::fromUtf8(fehler.what()));
    } catch (...) {
        FehlerZeigen(QStringLiteral("Unbekannter Fehler"));
    }
}

void TFensterFrm::FehlerZeigen(const QString &meldung)
{
    const QString text = FehlerText(meldung);
    try {
        Dialoge::Meldung(this, QMessageBox::Critical, AnwendungsTitel(), text);
    } catch (...) {
        qWarning().noquote() << text;
    }
}

void TFensterFrm::SetStatus(const QString &text)
{
    StatusText->setText(text);
}

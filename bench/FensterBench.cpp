// The window's commands at the sizes of a large operation, timed from the
// command to the end of the event processing it causes (layout and painting
// on the offscreen platform included): start-up with 1,000 employees,
// refilling the employee list with 10,000, drawing a day with 400 workplaces
// (switching the day, and showing the plan page from the staff page), and
// an edit by hand in that plan: Enter on a cell opens the edit menu with its
// 2,000 employees, one of them is put in, the change is written to the plan
// file and the plan is drawn again; opening that kept week again; and the
// week overview of those 2,000 employees brought to the front.

#include "Arbeitsverzeichnis.h"
#include "Auswertung.h"
#include "Benchmarks.h"
#include "uDialoge.h"
#include "ufenster.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>

namespace
{

// A window started in its own directory on a staff file of that size.
struct Gestartet {
    explicit Gestartet(int anzahl)
    {
        Belegschaftsdatei(verzeichnis.Datei("mit.dat"), anzahl);
        verzeichnis.Betreten();
        fenster = std::make_unique<TFensterFrm>();
        fenster->show();
        QApplication::processEvents();
    }

    template <typename W> W *Element(const char *name)
    {
        W *w = fenster->findChild<W *>(QString::fromLatin1(name));
        if (w == nullptr)
            throw std::runtime_error(std::string("no control ") + name);
        return w;
    }

    void Klicke(const char *knopf)
    {
        Element<QPushButton>(knopf)->click();
        QApplication::processEvents();
    }

    Arbeitsverzeichnis verzeichnis;
    std::unique_ptr<TFensterFrm> fenster;
};

// Kept from one repetition to the next: setting them up takes longer than
// what is measured.
std::unique_ptr<Gestartet> zehntausend;
std::unique_ptr<Gestartet> vierhundert;

void Start(benchmark::State &state)
{
    static Arbeitsverzeichnis verzeichnis;
    static const bool vorbereitet = [] {
        Belegschaftsdatei(verzeichnis.Datei("mit.dat"), 1000);
        return true;
    }();
    benchmark::DoNotOptimize(vorbereitet);
    verzeichnis.Betreten();
    for (auto _ : state) {
        auto fenster = std::make_unique<TFensterFrm>();
        fenster->show();
        QApplication::processEvents();
        state.PauseTiming();
        if (fenster->findChild<QListWidget *>(QStringLiteral("MitLBox"))->count() != 1000)
            state.SkipWithError("the list box does not show 1000 employees");
        fenster.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}

void ListeFuellen(benchmark::State &state)
{
    if (!zehntausend)
        zehntausend = std::make_unique<Gestartet>(10000);
    for (auto _ : state)
        zehntausend->Klicke("LBoxA");
    if (zehntausend->Element<QListWidget>("MitLBox")->count() != 10000)
        state.SkipWithError("the list box does not show 10000 employees");
}

// 2,000 employees, the start-up's four workplaces and then the same pattern
// up to 400, the week planned.
Gestartet &VierhundertArbeitsplaetze()
{
    if (!vierhundert) {
        vierhundert = std::make_unique<Gestartet>(2000);
        auto *art = vierhundert->Element<QComboBox>("APCombo");
        for (int i = 4; i < 400; ++i) {
            art->setCurrentIndex(i % 4 == 3 ? 2 : i % 4 == 2 ? 1 : 0);
            vierhundert->Element<QPushButton>("APNeuBtn")->click();
        }
        vierhundert->Klicke("BerechnenBtn");
    }
    return *vierhundert;
}

void PlanZeichnen(benchmark::State &state)
{
    Gestartet &fenster = VierhundertArbeitsplaetze();
    fenster.Klicke("AktualisierenBtn");
    // Switching between two days draws a plan whose every cell changes
    // (redrawing the same plan would leave the cells as they are).
    auto *tage = fenster.Element<QComboBox>("TageCombo");
    int tag = 0;
    for (auto _ : state) {
        tag = 1 - tag;
        tage->setCurrentIndex(tag);
        emit tage->activated(tag);
        QApplication::processEvents();
    }
    if (fenster.Element<QTableWidget>("StringGrid1")->columnCount() != 402)
        state.SkipWithError("the grid does not show 400 workplaces");
}

void PlanSeiteZeigen(benchmark::State &state)
{
    Gestartet &fenster = VierhundertArbeitsplaetze();
    auto *seiten = fenster.Element<QTabWidget>("Datenblaetter");
    auto *menue = fenster.Element<QAction>("Besetzungsliste1");
    for (auto _ : state) {
        state.PauseTiming();
        seiten->setCurrentIndex(0);
        QApplication::processEvents();
        state.ResumeTiming();
        menue->trigger();
        QApplication::processEvents();
    }
    if (seiten->currentIndex() != 1)
        state.SkipWithError("the plan page is not shown");
}

void Bearbeiten(benchmark::State &state)
{
    Gestartet &fenster = VierhundertArbeitsplaetze();
    fenster.Klicke("AktualisierenBtn");
    auto *gitter = fenster.Element<QTableWidget>("StringGrid1");
    // The first two candidates in turn, so that every edit changes the cell.
    int wer = 0;
    for (auto _ : state) {
        gitter->setCurrentCell(4, 200);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(gitter, &enter);
        QMenu *einsetzen = gitter->findChild<QMenu *>(QStringLiteral("EinsetzenMenue"));
        if (einsetzen == nullptr || einsetzen->actions().size() < 2) {
            state.SkipWithError("no edit menu with candidates");
            break;
        }
        einsetzen->actions().at(wer)->trigger();
        wer = 1 - wer;
        QApplication::processEvents();
    }
    // The tool tip names the pin first, then any breach the edit makes.
    if (gitter->item(4, 200)->toolTip().section(QLatin1Char('\n'), 0, 0)
        != QStringLiteral("festgehalten"))
        state.SkipWithError("the edited cell is not pinned");
}

// The planned week is kept in plaene.db beside the staff file: the week
// after it is opened untimed, then the kept one again, timed from the click
// to the drawn grid (read from the file, rebuilt, hours credited, drawn).
void WocheZeigen(benchmark::State &state)
{
    Gestartet &fenster = VierhundertArbeitsplaetze();
    fenster.Klicke("AktualisierenBtn");
    for (auto _ : state) {
        state.PauseTiming();
        fenster.Klicke("FolgewocheBtn");
        state.ResumeTiming();
        fenster.Klicke("VorwocheBtn");
    }
    auto *gitter = fenster.Element<QTableWidget>("StringGrid1");
    if (gitter->columnCount() != 402 || gitter->item(0, 2)->text() == QStringLiteral("??"))
        state.SkipWithError("the kept week is not shown");
}

// The overview of the planned week brought to the front from the staff
// page: read from the plan, every row compared or filled and the visible
// ones drawn. Anew, the page has no rows from before to keep, as after a
// change of the week.
void UebersichtZeigen(benchmark::State &state, bool anew)
{
    Gestartet &fenster = VierhundertArbeitsplaetze();
    auto *seiten = fenster.Element<QTabWidget>("Datenblaetter");
    auto *menue = fenster.Element<QAction>("Wochenuebersicht1");
    auto *grid = fenster.Element<QTableWidget>("UebersichtGrid");
    for (auto _ : state) {
        state.PauseTiming();
        seiten->setCurrentIndex(0);
        if (anew)
            grid->setRowCount(0);
        QApplication::processEvents();
        state.ResumeTiming();
        menue->trigger();
        QApplication::processEvents();
    }
    // Those with neither a target nor a block this week have no row.
    if (grid->rowCount() < 1900)
        state.SkipWithError("the overview does not show the 2000 employees");
}

void UebersichtWiederZeigen(benchmark::State &state)
{
    UebersichtZeigen(state, false);
}

void UebersichtNeuZeigen(benchmark::State &state)
{
    UebersichtZeigen(state, true);
}

void Registrieren(const char *name, void (*funktion)(benchmark::State &))
{
    WandzeitWiederholt(benchmark::RegisterBenchmark(name, funktion));
}

} // namespace

void FensterRegistrieren()
{
    // A message box would wait for a click that never comes: report it instead.
    Dialoge::SetBeantworter([](const Dialoge::Anfrage &anfrage) {
        std::fprintf(stderr, "dialog during a benchmark: %s\n", qPrintable(anfrage.text));
        return Dialoge::Antwort { QMessageBox::Ok, std::nullopt };
    });
    Registrieren(namen::FensterStart, Start);
    Registrieren(namen::ListeFuellen, ListeFuellen);
    Registrieren(namen::PlanZeichnen, PlanZeichnen);
    Registrieren(namen::PlanSeite, PlanSeiteZeigen);
    Registrieren(namen::Bearbeiten, Bearbeiten);
    Registrieren(namen::WocheZeigen, WocheZeigen);
    Registrieren(namen::UebersichtSeite, UebersichtWiederZeigen);
    Registrieren(namen::UebersichtSeiteNeu, UebersichtNeuZeigen);
}

void FensterAufraeumen()
{
    zehntausend.reset();
    vierhundert.reset();
    QApplication::processEvents();
}

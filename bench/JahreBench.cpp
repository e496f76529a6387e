// The window on plan files of years of use: five years of a kitchen of 40
// workplaces and 200 employees, and one year of 400 workplaces and 2,000
// employees, every week planned and kept with its targets. Timed in the real window:
// the first frame after the start (the plan file opened, the shown week
// read and drawn), a kept week opened, the hours page of the year, and
// "Woche besetzen" on a week never planned that starts with the 400
// workplaces of the last kept one.

#include "Arbeitsverzeichnis.h"
#include "Auswertung.h"
#include "Benchmarks.h"
#include "uArbeitsplatzArten.h"
#include "uArbeitszeiten.h"
#include "uDialoge.h"
#include "uKalenderwoche.h"
#include "uMAListe.h"
#include "uPlanablage.h"
#include "uStundenSeite.h"
#include "uStundenkonto.h"
#include "uWoche.h"
#include "uWochenabbild.h"
#include "ufenster.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace
{

constexpr const char *StartFuenfJahre = "Jahre/Erstes Bild, 5 Jahre, 40 Arbeitsplaetze";
constexpr const char *StartGross
    = "Jahre/Erstes Bild, 1 Jahr, 400 Arbeitsplaetze, 2000 Mitarbeiter";
constexpr const char *WocheFuenfJahre = "Jahre/Gehaltene Woche oeffnen, 5 Jahre, 40 Arbeitsplaetze";
constexpr const char *WocheGross = "Jahre/Gehaltene Woche oeffnen, 1 Jahr, 400 Arbeitsplaetze";
constexpr const char *StundenFuenfJahre = "Jahre/Stundenseite eines Jahres, 200 Mitarbeiter";
constexpr const char *StundenGross = "Jahre/Stundenseite eines Jahres, 2000 Mitarbeiter";
constexpr const char *BesetzenGross = "Jahre/Woche besetzen, neue Woche, 400 Arbeitsplaetze";
constexpr const char *StundenErstes
    = "Jahre/Stundenseite eines Jahres zum ersten Mal, 2000 Mitarbeiter";
constexpr const char *KontoFrisch
    = "Jahre/Stundenkonto eines Jahres frisch gelesen, 2000 Mitarbeiter";
constexpr const char *WarnungGross
    = "Jahre/Sieben-Tage-Warnung, 1 Jahr, 400 Arbeitsplaetze, 2000 Mitarbeiter";

// The shown week is the last kept one.
const TDatum Heute2026 = std::chrono::year(2026) / 12 / 21;

// A folder with a staff file and a plan file of so many kept weeks up to
// 2026-W52, each with the targets of every employee. The weeks are the
// planner's own plan of the workplaces (Büffet, Büffet, Küche, Spüle over
// and over), its employees rotated from week to week, so that each week
// names other people in the same pattern, as kept weeks do; and edited by
// hand here and there.
struct Plaene {
    Arbeitsverzeichnis verzeichnis;
    std::string datei = verzeichnis.Datei("plaene.db");
    // As built, before "Woche besetzen" adds weeks to it.
    std::uintmax_t groesse = 0;

    Plaene(int plaetze, int mitarbeiter, int wochen)
    {
        Belegschaftsdatei(verzeichnis.Datei("mit.dat"), mitarbeiter);
        TMaListe staff;
        staff.LoadFromFile(verzeichnis.Datei("mit.dat"));
        std::vector<TPlanPerson> personen;
        std::map<TPlanPerson, std::size_t> nummer;
        std::vector<TSollEintrag> soll;
        for (std::int32_t i = 1; i <= staff.Count(); ++i) {
            const TMitarbeiter *m = staff.GetMitarbeiter(i);
            nummer.emplace(PlanPersonVon(*m), personen.size());
            personen.push_back(PlanPersonVon(*m));
            soll.push_back({ personen.back(), m->GetSollstunden(), 0.0 });
        }
        static constexpr std::array<std::string_view, 4> muster
            = { ArtBueffet, ArtBueffet, ArtKueche, ArtSpuele };
        TWoche woche(1, muster[0], 13, 26);
        for (int i = 1; i < plaetze; ++i)
            woche.AddArbeitsplatz(muster[static_cast<std::size_t>(i % 4)], 13, 26);
        woche.Besetzen(staff);

        TKalenderwoche kw { 2026, 52 };
        for (int i = 1; i < wochen; ++i)
            kw = Vorwoche(kw);
        const TGehalteneWoche vorlage = GehalteneAusWoche(woche, kw);
        TPlanablage ablage(datei);
        std::mt19937 zufall(7u);
        for (int i = 0; i < wochen; ++i, kw = Folgewoche(kw)) {
            TGehalteneWoche gehalten = vorlage;
            gehalten.Woche = kw;
            for (TPlanPerson &person : gehalten.Personen)
                person = personen[(nummer.at(person) + static_cast<std::size_t>(i) * 7)
                    % personen.size()];
            // What a week gets by hand: a third of the shifts handed over to
            // someone else part of the way, a tenth of them pinned.
            for (int p = 0; p < plaetze; ++p)
                for (int tag = 1; tag <= PlanTage; ++tag)
                    for (const int von : { 1, 14 }) {
                        if (zufall() % 3 == 0) {
                            const TPlanPerson &anderer = personen[zufall() % personen.size()];
                            for (int b = von + 1 + static_cast<int>(zufall() % 12); b < von + 13;
                                 ++b)
                                gehalten.Setze(tag, p, b, anderer, false);
                        }
                        if (zufall() % 10 == 0)
                            for (int b = von; b < von + 13; ++b)
                                gehalten.Arbeitsplaetze[static_cast<std::size_t>(p)]
                                    .Bloecke[static_cast<std::size_t>(tag - 1)]
                                            [static_cast<std::size_t>(b - 1)]
                                    .Festgehalten
                                    = true;
                    }
            ablage.SpeichereWoche(gehalten);
            for (TSollEintrag &e : soll)
                e.Gutschrift = zufall() % 9 == 0 ? e.Soll / 5.0 : 0.0;
            TStundenkonto(ablage).SollHalten(kw, soll);
        }
        groesse = std::filesystem::file_size(datei);
    }
};

Plaene &FuenfJahre()
{
    static Plaene plaene(40, 200, 260);
    return plaene;
}

Plaene &EinGrossesJahr()
{
    static Plaene plaene(400, 2000, 52);
    return plaene;
}

struct HeuteGesetzt {
    HeuteGesetzt() { SetzeHeute(Heute2026); }
    ~HeuteGesetzt() { SetzeHeute(std::nullopt); }
};

template <typename W> W *Element(TFensterFrm &fenster, const char *name)
{
    W *w = fenster.findChild<W *>(QString::fromLatin1(name));
    if (w == nullptr)
        throw std::runtime_error(std::string("no control ") + name);
    return w;
}

void Klicke(TFensterFrm &fenster, const char *knopf)
{
    Element<QPushButton>(fenster, knopf)->click();
    QApplication::processEvents();
}

// From the start to the first frame drawn.
void ErstesBild(benchmark::State &state, Plaene &plaene)
{
    const HeuteGesetzt heute;
    plaene.verzeichnis.Betreten();
    for (auto _ : state) {
        auto fenster = std::make_unique<TFensterFrm>();
        fenster->show();
        QApplication::processEvents();
        state.PauseTiming();
        if (Element<QTableWidget>(*fenster, "StringGrid1")->columnCount() < 42)
            state.SkipWithError("the kept week is not shown");
        fenster.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}

// A started window on the folder, kept between the benchmarks of a size.
struct Offen {
    explicit Offen(Plaene &plaene)
    {
        plaene.verzeichnis.Betreten();
        fenster = std::make_unique<TFensterFrm>();
        fenster->show();
        QApplication::processEvents();
    }
    HeuteGesetzt heute;
    std::unique_ptr<TFensterFrm> fenster;
};

std::unique_ptr<Offen> offenFuenf;
std::unique_ptr<Offen> offenGross;

TFensterFrm &Fenster(std::unique_ptr<Offen> &offen, Plaene &plaene)
{
    if (!offen)
        offen = std::make_unique<Offen>(plaene);
    return *offen->fenster;
}

// Between two kept weeks, each click timed: read, rebuilt, credited, drawn.
void WocheOeffnen(benchmark::State &state, std::unique_ptr<Offen> &offen, Plaene &plaene)
{
    TFensterFrm &fenster = Fenster(offen, plaene);
    const HeuteGesetzt heute;
    Element<QAction>(fenster, "Besetzungsliste1")->trigger();
    QApplication::processEvents();
    bool zurueck = true;
    for (auto _ : state) {
        Klicke(fenster, zurueck ? "VorwocheBtn" : "FolgewocheBtn");
        zurueck = !zurueck;
    }
    if (Element<QTableWidget>(fenster, "StringGrid1")->item(0, 2)->text() == QStringLiteral("??"))
        state.SkipWithError("the kept week is not shown");
}

// The hours page brought to the front: the account of the year up to the
// shown week, a row per employee.
void StundenZeigen(
    benchmark::State &state, std::unique_ptr<Offen> &offen, Plaene &plaene, int mitarbeiter)
{
    TFensterFrm &fenster = Fenster(offen, plaene);
    const HeuteGesetzt heute;
    auto *seiten = Element<QTabWidget>(fenster, "Datenblaetter");
    auto *stunden = Element<TStundenSeite>(fenster, "Stunden");
    for (auto _ : state) {
        state.PauseTiming();
        seiten->setCurrentIndex(0);
        QApplication::processEvents();
        state.ResumeTiming();
        seiten->setCurrentWidget(stunden);
        QApplication::processEvents();
    }
    if (Element<QTableWidget>(fenster, "StundenGrid")->rowCount() != mitarbeiter)
        state.SkipWithError("the hours page does not show every employee");
}

// Each time a week further on, never planned: it starts with the 400
// workplaces of the last kept week and is planned and kept at the click.
void NeueWocheBesetzen(benchmark::State &state)
{
    TFensterFrm &fenster = Fenster(offenGross, EinGrossesJahr());
    const HeuteGesetzt heute;
    Element<QAction>(fenster, "Besetzungsliste1")->trigger();
    QApplication::processEvents();
    for (auto _ : state) {
        state.PauseTiming();
        Klicke(fenster, "FolgewocheBtn");
        state.ResumeTiming();
        Klicke(fenster, "BerechnenBtn");
    }
    auto *gitter = Element<QTableWidget>(fenster, "StringGrid1");
    if (gitter->columnCount() != 402 || gitter->item(0, 2)->text() == QStringLiteral("??"))
        state.SkipWithError("the new week is not planned at 400 workplaces");
}

// The hours page brought to the front for the first time after the start:
// nothing of the year is read yet.
void StundenZuerst(benchmark::State &state)
{
    Plaene &plaene = EinGrossesJahr();
    // The window kept for the other benchmarks would hold the file.
    offenGross.reset();
    const HeuteGesetzt heute;
    plaene.verzeichnis.Betreten();
    int zeilen = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto fenster = std::make_unique<TFensterFrm>();
        fenster->show();
        QApplication::processEvents();
        auto *seiten = Element<QTabWidget>(*fenster, "Datenblaetter");
        auto *stunden = Element<TStundenSeite>(*fenster, "Stunden");
        state.ResumeTiming();
        seiten->setCurrentWidget(stunden);
        QApplication::processEvents();
        state.PauseTiming();
        zeilen = Element<QTableWidget>(*fenster, "StundenGrid")->rowCount();
        fenster.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    if (zeilen != 2000)
        state.SkipWithError("the hours page does not show every employee");
}

// The hours page keeps each week's sums; this is what the first showing
// after the start reads, with a handle of its own that has none yet.
void KontoFrischLesen(benchmark::State &state)
{
    Plaene &plaene = EinGrossesJahr();
    std::size_t zeilen = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto ablage = std::make_unique<TPlanablage>(plaene.datei, TPlanablage::TModus::NurLesen);
        state.ResumeTiming();
        zeilen = TStundenkonto(*ablage).Salden({ 2026, 52 }).size();
        state.PauseTiming();
        ablage.reset();
        state.ResumeTiming();
    }
    if (zeilen != 2000)
        state.SkipWithError("not every employee's Saldo");
}

// What the start asks of the plan file for the seven-day warning: every
// planned day older than a week and not confirmed, over the two years kept.
// None of the year is confirmed, so every planned day counts.
void WarnungPruefen(benchmark::State &state)
{
    Plaene &plaene = EinGrossesJahr();
    TPlanablage ablage(plaene.datei, TPlanablage::TModus::NurLesen);
    int anzahl = 0;
    for (auto _ : state)
        anzahl = OffeneTage(ablage, Heute2026).Anzahl;
    if (anzahl == 0)
        state.SkipWithError("no day open");
}

void Registrieren(const char *name, std::function<void(benchmark::State &)> funktion)
{
    WandzeitWiederholt(benchmark::RegisterBenchmark(name, std::move(funktion)));
}

} // namespace

void JahreRegistrieren()
{
    Registrieren(StartFuenfJahre, [](benchmark::State &s) { ErstesBild(s, FuenfJahre()); });
    Registrieren(StartGross, [](benchmark::State &s) { ErstesBild(s, EinGrossesJahr()); });
    Registrieren(
        WocheFuenfJahre, [](benchmark::State &s) { WocheOeffnen(s, offenFuenf, FuenfJahre()); });
    Registrieren(
        WocheGross, [](benchmark::State &s) { WocheOeffnen(s, offenGross, EinGrossesJahr()); });
    Registrieren(StundenFuenfJahre,
        [](benchmark::State &s) { StundenZeigen(s, offenFuenf, FuenfJahre(), 200); });
    Registrieren(StundenGross,
        [](benchmark::State &s) { StundenZeigen(s, offenGross, EinGrossesJahr(), 2000); });
    Registrieren(BesetzenGross, NeueWocheBesetzen);
    Registrieren(KontoFrisch, KontoFrischLesen);
    Registrieren(WarnungGross, WarnungPruefen);
    Registrieren(StundenErstes, StundenZuerst);
}

void JahreAufraeumen()
{
    offenFuenf.reset();
    offenGross.reset();
    QApplication::processEvents();
}

void JahreDrucken(const Auswertung &auswertung)
{
    std::printf("\nYears of plans in the window, median\n");
    const auto zeile = [&](const char *was, const char *name, int zielMs) {
        const auto median = auswertung.MedianVon(name);
        if (!median) {
            std::printf("  %-52s not measured in this run\n", was);
            return;
        }
        std::printf("  %-52s real %8.2f ms, CPU %8.2f ms; target under %d ms\n", was,
            median->real * 1e3, median->cpu * 1e3, zielMs);
    };
    zeile("first frame, 5 years of 40 workplaces", StartFuenfJahre, 100);
    zeile("first frame, a year of 400 workplaces, 2000 staff", StartGross, 100);
    zeile("a kept week opened, 5 years of 40 workplaces", WocheFuenfJahre, 50);
    zeile("a kept week opened, a year of 400 workplaces", WocheGross, 50);
    zeile("the hours page of a year, 200 staff", StundenFuenfJahre, 50);
    zeile("the hours page of a year, 2000 staff", StundenGross, 50);
    zeile("Woche besetzen, a new week of 400 workplaces", BesetzenGross, 50);
    zeile("the hours page shown first after the start, 2000 staff", StundenErstes, 50);
    zeile("the 7-day warning, a year of 400 workplaces, 2000 staff", WarnungGross, 50);
    if (const auto median = auswertung.MedianVon(KontoFrisch))
        std::printf("  %-52s real %8.2f ms, CPU %8.2f ms; no target (the first showing)\n",
            "the hours of a year read afresh, 2000 staff", median->real * 1e3, median->cpu * 1e3);
    for (const auto &[was, plaene] :
        { std::pair { "size of 5 years of 40 workplaces", &FuenfJahre },
            std::pair { "size of a year of 400 workplaces", &EinGrossesJahr } }) {
        if (!auswertung.MedianVon(plaene == &FuenfJahre ? StartFuenfJahre : StartGross))
            continue;
        const auto bytes = plaene().groesse;
        std::printf("  %-52s %.1f MB (%ju bytes)\n", was, static_cast<double>(bytes) / 1e6,
            static_cast<std::uintmax_t>(bytes));
    }
    std::fflush(stdout);
}

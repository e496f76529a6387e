// Planning a week: staffs of 20, 200 and 2,000 varied employees with 4, 40
// and 400 workplaces a day. The work grows about ten times from one size to
// the next; so should the time. The same again with a tenth of the blocks
// pinned, which the planner plans around.

#include "Auswertung.h"
#include "Benchmarks.h"
#include "Zufallsbelegschaft.h"
#include "uArbeitsplatzArten.h"
#include "uWoche.h"

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <optional>
#include <random>
#include <string>
#include <string_view>

namespace
{

// Pins every tenth block of the week as planned.
void ZehntelFesthalten(TWoche &woche)
{
    int zaehler = 0;
    for (int tag = ErsterTag; tag <= LetzterTag; ++tag) {
        TTag &tagDerWoche = woche.GetTag(tag);
        for (std::int32_t i = 0; i < tagDerWoche.GetSchichtAnzahl(); ++i) {
            TSchicht &schicht = tagDerWoche.GetSchicht(i);
            for (std::int32_t b = 0; b < schicht.GetDauer(); ++b)
                if (++zaehler % 10 == 0)
                    if (TMitarbeiter *m = schicht.GetBlock(b))
                        schicht.SetBlock(b, m, true);
        }
    }
}

// Every fifth employee is 17 all week, every seventh a minijobber at 14,60
// EUR/h with 300 EUR of his month gone: "Woche besetzen" keeps the law for
// them, on the week of 4.1.2027.
void RechtSetzen(TWoche &woche)
{
    static const std::array<std::string, 6> daten
        = { "04.01.2027", "05.01.2027", "06.01.2027", "07.01.2027", "08.01.2027", "09.01.2027" };
    for (int tag = ErsterTag; tag <= LetzterTag; ++tag)
        woche.GetTag(tag).SetDatum(daten[static_cast<std::size_t>(tag - 1)]);
    TPersonenFragen fragen;
    fragen.Geburtsdatum
        = [](std::int32_t nr) -> std::optional<std::chrono::year_month_day> {
        if (nr % 5 == 0)
            return std::chrono::year_month_day {
                std::chrono::year { 2009 }, std::chrono::June, std::chrono::day { 1 } };
        return std::nullopt;
    };
    fragen.Minijob = [](std::int32_t nr, std::chrono::year_month) -> std::optional<TMinijobMonat> {
        if (nr % 7 == 0)
            return TMinijobMonat { 1460, 30000, 63300 };
        return std::nullopt;
    };
    woche.SetPersonenFragen(fragen);
}

void WochePlanen(
    benchmark::State &state, int mitarbeiter, int arbeitsplaetze, bool feste, bool recht)
{
    std::mt19937 zufall(4711u);
    TMaListe staff;
    ZufallsBelegschaft(zufall, staff, mitarbeiter, mitarbeiter + 1);

    // The start-up's four workplaces, repeated.
    static constexpr std::array<std::string_view, 4> muster
        = { ArtBueffet, ArtBueffet, ArtKueche, ArtSpuele };
    TWoche woche(1, muster[0], 13, 26);
    for (int i = 1; i < arbeitsplaetze; ++i)
        woche.AddArbeitsplatz(muster[static_cast<std::size_t>(i % 4)], 13, 26);

    if (recht)
        RechtSetzen(woche);
    if (feste) {
        woche.Besetzen(staff);
        ZehntelFesthalten(woche);
    }

    bool besetzt = false;
    for (auto _ : state) {
        besetzt = woche.Besetzen(staff);
        benchmark::DoNotOptimize(besetzt);
    }
    // How much of the week got staffed, to see that the sizes do real work.
    std::int64_t bloecke = 0;
    for (int tag = ErsterTag; tag <= LetzterTag; ++tag) {
        const TTag &tagDerWoche = woche.GetTag(tag);
        for (std::int32_t i = 0; i < tagDerWoche.GetSchichtAnzahl(); ++i)
            bloecke += tagDerWoche.GetSchicht(i).GetBesetzung().Count();
    }
    state.counters["staffed blocks"] = static_cast<double>(bloecke);
}

void Registrieren(const char *name, int mitarbeiter, int arbeitsplaetze, bool feste = false,
    bool recht = false)
{
    benchmark::RegisterBenchmark(name, WochePlanen, mitarbeiter, arbeitsplaetze, feste, recht)
        ->Unit(benchmark::kMillisecond)
        ->MinTime(0.2)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
}

} // namespace

void PlanenRegistrieren()
{
    Registrieren("Woche planen/20 Mitarbeiter/4 Arbeitsplaetze", 20, 4);
    Registrieren(namen::PlanenKlein, 200, 40);
    Registrieren(namen::PlanenGross, 2000, 400);
    Registrieren(namen::FestePlanenKlein, 200, 40, true);
    Registrieren(namen::FestePlanenGross, 2000, 400, true);
    Registrieren("Woche planen/200 Mitarbeiter/40 Arbeitsplaetze/Jugendliche und Minijobber", 200,
        40, false, true);
    Registrieren("Woche planen/2000 Mitarbeiter/400 Arbeitsplaetze/Jugendliche und Minijobber",
        2000, 400, false, true);
}

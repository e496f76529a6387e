// The vacation account of a year for 150 employees, each with a contract
// and five stretches of Urlaub a year over two years (the second year
// carries the first's rest), in Bayern.

#include "Arbeitsverzeichnis.h"
#include "Auswertung.h"
#include "Benchmarks.h"
#include "uAbwesenheiten.h"
#include "uBetriebskalender.h"
#include "uMAListe.h"
#include "uPlanablage.h"
#include "uUrlaubskonto.h"
#include "uVertraege.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

namespace
{

using namespace std::chrono;

// Times TUrlaubskonto::Jahr for 2027 on a store that ZweiJahre fills once with contracts and
// vacation for 2026 and 2027. The staff list stays in memory beside the store, because both the
// contracts and the account are handed it. UrlaubRegistrieren() and UrlaubDrucken() share this
// name, which is how the printed line finds its median.
constexpr const char *UrlaubsJahr = "Plaene/Urlaubskonto eines Jahres, 150 Mitarbeiter";

struct ZweiJahre {
    Arbeitsverzeichnis verzeichnis;
    // Declared after verzeichnis, so the store is destroyed before the directory object its file
    // came from.
    std::unique_ptr<TPlanablage> ablage;
    TMaListe staff;
    ZweiJahre()
    {
        ablage = std::make_unique<TPlanablage>(verzeichnis.Datei("plaene.db"));
        TBetriebskalender(*ablage).SetzeLand("BY");
        std::vector<TVertrag> vertraege;
        std::vector<TAbwesenheit> urlaub;
        for (int nr = 1; nr <= 150; ++nr) {
            TMitarbeiter &m = staff.Lager().Neu();
            m.SetPersNr(nr);
            m.SetNachname("Nachname" + std::to_string(nr));
            // The working week has 4, 5 or 6 days in turn: employee 1 works days 1 to 5, employee
            // 2 all six, employee 3 days 1 to 4.
            for (int tag = 1; tag <= 6; ++tag)
                m.SetTag(tag, tag <= 4 + nr % 3 ? 1 : 0);
            staff.Append(&m);
            TVertrag v;
            v.PersNr = nr;
            v.GueltigAb = year { 2026 } / 1 / 1;
            // Hours run from 20 to 39 and vacation days from 24 to 30; employee 150 gets 30 hours
            // and 27 days.
            v.Wochenstunden = 20.0 + nr % 20;
            v.Urlaubstage = 24.0 + nr % 7;
            vertraege.push_back(v);
            for (int jahr : { 2026, 2027 })
                for (unsigned monat : { 2u, 4u, 6u, 8u, 11u }) {
                    // The start falls on day 1 to 20, so the stretch ends by the 24th. It stays
                    // inside its month even in February, and the stretches of one employee cannot
                    // overlap.
                    const TDatum von = year { jahr } / month { monat }
                        / day { static_cast<unsigned>(1 + nr % 20) };
                    // Adding days needs sys_days, as a calendar date has no day arithmetic. Both
                    // ends count, so four days on makes a stretch of five.
                    urlaub.push_back({ 0, nr, von, TDatum { sys_days { von } + days { 4 } },
                        TAbwesenheitsArt::Urlaub, "" });
                }
        }
        // Contracts and absences are collected first and handed over in one call each: 150
        // contracts and 1,500 absences.
        TVertraege(*ablage).AlleSetzen(vertraege, staff);
        TAbwesenheiten(*ablage).AlleHinzufuegen(urlaub);
    }
};

void UrlaubskontoJahr(benchmark::State &state)
{
    // Static, so repeated calls of the benchmark reuse the filled store.
    static ZweiJahre zweiJahre;
    for (auto _ : state) {
        // A fresh account each time, as the page and the command line make one.
        const std::vector<TUrlaubsZeile> zeilen
            = TUrlaubskonto(*zweiJahre.ablage).Jahr(zweiJahre.staff, 2027);
        benchmark::DoNotOptimize(zeilen.data());
    }
}

} // namespace

void UrlaubRegistrieren()
{
    WandzeitWiederholt(benchmark::RegisterBenchmark(UrlaubsJahr, UrlaubskontoJahr));
}

void UrlaubDrucken(const Auswertung &auswertung)
{
    std::printf("\nVacation account, median\n");
    // A run that left the benchmark out has no median and gets the other line.
    if (const auto median = auswertung.MedianVon(UrlaubsJahr))
        std::printf("  %-40s real %8.2f ms, CPU %8.2f ms; no target\n",
            "a year, 150 employees, two years kept", median->real * 1e3, median->cpu * 1e3);
    else
        std::printf("  %-40s not measured in this run\n", "a year, 150 employees");
    std::fflush(stdout);
}

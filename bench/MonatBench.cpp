// The month's account of 150 employees, each kept with a plan of his own
// every week of 2026 and 2027 (so the balance carries a whole year), with
// leave and sickness, in Bayern; May and June 2027 with worked times kept
// for every working day.

#include "Arbeitsverzeichnis.h"
#include "Auswertung.h"
#include "Benchmarks.h"
#include "uAbwesenheiten.h"
#include "uArbeitszeiten.h"
#include "uBetriebskalender.h"
#include "uMAListe.h"
#include "uMonatskonto.h"
#include "uPlanablage.h"
#include "uStundenkonto.h"
#include "uWochenabbild.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

namespace
{

using namespace std::chrono;

// Each name both registers a benchmark and looks up its median in MonatDrucken, so both places
// have to use the same constant.
constexpr const char *MonatsKonto = "Plaene/Monatskonto, 150 Mitarbeiter";
constexpr const char *JahresMonate = "Plaene/Monate eines Jahres, 150 Mitarbeiter";

// The directory is declared before the store that opens a file in it, so it is built first and
// destroyed last.
struct ZweiJahre {
    Arbeitsverzeichnis verzeichnis;
    std::unique_ptr<TPlanablage> ablage;
    TMaListe staff;
    ZweiJahre()
    {
        ablage = std::make_unique<TPlanablage>(verzeichnis.Datei("plaene.db"));
        TBetriebskalender(*ablage).SetzeLand("BY");
        std::vector<TAbwesenheit> abwesenheiten;
        for (int nr = 1; nr <= 150; ++nr) {
            TMitarbeiter &m = staff.Lager().Neu();
            m.SetPersNr(nr);
            m.SetNachname("Nachname" + std::to_string(nr));
            // The working week has four to six days from day 1 on: number 3 works days 1 to 4,
            // number 1 days 1 to 5, number 2 days 1 to 6.
            for (int tag = 1; tag <= 6; ++tag)
                m.SetTag(tag, tag <= 4 + nr % 3 ? 1 : 0);
            staff.Append(&m);
            for (int jahr : { 2026, 2027 })
                for (unsigned monat : { 1u, 4u, 8u }) {
                    // The first day lies between 1 and 20, so the seven days end by the 26th and
                    // stay within their month. Number 150 starts on the 11th and ends on the 17th.
                    const TDatum von = year { jahr } / month { monat }
                        / day { static_cast<unsigned>(1 + nr % 20) };
                    abwesenheiten.push_back({ 0, nr, von, TDatum { sys_days { von } + days { 6 } },
                        monat == 4 ? TAbwesenheitsArt::Krank : TAbwesenheitsArt::Urlaub, "" });
                }
        }
        TAbwesenheiten(*ablage).AlleHinzufuegen(abwesenheiten);
        TStundenkonto konto(*ablage);
        for (TKalenderwoche kw { 2026, 1 }; kw <= TKalenderwoche { 2027, 52 }; kw = Folgewoche(kw)) {
            // A fresh week for each pass, or the workplaces of the earlier weeks would pile up in
            // it.
            TGehalteneWoche woche;
            woche.Woche = kw;
            std::vector<TSollEintrag> soll;
            for (std::int32_t i = 1; i <= staff.Count(); ++i) {
                const TMitarbeiter &m = *staff.GetMitarbeiter(i);
                TPlanArbeitsplatz platz;
                platz.Art = "Küche";
                platz.Name = "Küche " + std::to_string(i);
                woche.Arbeitsplaetze.push_back(platz);
                // Each person fills only his own workplace, index i - 1 because the staff list
                // counts from 1, so nobody overwrites another's blocks. He gets 16 blocks a day,
                // shifted by i % 4: person 3 has blocks 4 to 19. Absences are not consulted, so
                // planned blocks also stand on days of leave.
                for (int tag = 1; tag <= 6; ++tag)
                    if (m.GetTag(tag) == 1)
                        for (int block = 1 + i % 4; block <= 16 + i % 4; ++block)
                            woche.Setze(tag, i - 1, block, PlanPersonVon(m), false);
                // The weekly target runs from 20 to 39 hours; person 150 gets 30.
                soll.push_back({ PlanPersonVon(m), 20.0 + i % 20, 0.0 });
            }
            ablage->SpeichereWoche(woche);
            konto.SollHalten(kw, soll);
        }
        std::vector<TZeitTag> zeiten;
        // Counting in sys_days crosses from 31 May to 1 June without any month arithmetic; both
        // end dates are included.
        for (sys_days d = sys_days { year { 2027 } / 5 / 1 }; d <= sys_days { year { 2027 } / 6 / 30 };
             d += days { 1 })
            for (std::int32_t i = 1; i <= staff.Count(); ++i) {
                const TMitarbeiter &m = *staff.GetMitarbeiter(i);
                const int tag = TagVon(TDatum { d });
                // The weekly pattern alone decides who gets a time. The test for day 6 comes
                // first, so GetTag is not asked about a seventh day, for which no pattern was set.
                if (tag <= 6 && m.GetTag(tag) == 1)
                    zeiten.push_back({ m.GetPersNr(), TDatum { d }, TZeitQuelle::Bestaetigt,
                        { { 7 * 60, 15 * 60 + 30 } }, 30, "" });
            }
        TArbeitszeiten(*ablage).Halten(zeiten);
    }
};

ZweiJahre &Daten()
{
    // Built on the first call and then shared by both benchmarks, which therefore must leave the
    // data unchanged.
    static ZweiJahre daten;
    return daten;
}

void Monatskonto(benchmark::State &state)
{
    // Fetched ahead of the loop, so that building two years of data is not timed.
    ZweiJahre &daten = Daten();
    for (auto _ : state) {
        // A fresh account each time, as the page and the command line make one.
        const TMonat monat = TMonatskonto(*daten.ablage, daten.staff).Monat(2027, 6);
        benchmark::DoNotOptimize(monat.Zeilen.data());
    }
}

void MonateDesJahres(benchmark::State &state)
{
    ZweiJahre &daten = Daten();
    for (auto _ : state) {
        // One account answers for the whole year in a single call, unlike twelve separate runs of
        // the benchmark above.
        const std::vector<TMonat> monate = TMonatskonto(*daten.ablage, daten.staff).Monate(2027);
        benchmark::DoNotOptimize(monate.data());
    }
}

// The target is in milliseconds and is only printed, not compared; the measured seconds are scaled
// by 1000 to match.
void Drucken(const Auswertung &auswertung, const char *name, const char *text, double ziel)
{
    if (const auto median = auswertung.MedianVon(name))
        std::printf("  %-40s real %8.2f ms, CPU %8.2f ms; target under %.0f ms\n", text,
            median->real * 1e3, median->cpu * 1e3, ziel);
    else
        std::printf("  %-40s not measured in this run\n", text);
}

} // namespace

void MonatRegistrieren()
{
    WandzeitWiederholt(benchmark::RegisterBenchmark(MonatsKonto, Monatskonto));
    WandzeitWiederholt(benchmark::RegisterBenchmark(JahresMonate, MonateDesJahres));
}

void MonatDrucken(const Auswertung &auswertung)
{
    std::printf("\nMonth's account, median (two years kept)\n");
    // The month in the label has to follow the one fixed in Monatskonto.
    Drucken(auswertung, MonatsKonto, "June 2027, 150 employees", 50);
    Drucken(auswertung, JahresMonate, "the twelve months of 2027, 150 employees", 200);
    std::fflush(stdout);
}

// Checking a week against the working-time rules: the whole week of 400
// workplaces and 2,000 employees after every change, and the edit menu's
// candidate marks for all 2,000. After the runs, how often today's planner
// breaks the rules on seeded random staff.

#include "Auswertung.h"
#include "Benchmarks.h"
#include "Zufallsbelegschaft.h"
#include "uArbeitsplatzArten.h"
#include "uArbeitszeit.h"
#include "uStandardWoche.h"
#include "uWoche.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <string_view>

namespace
{

// These names are also lookup keys: registration and ArbeitszeitDrucken share the constants, and a
// median is found only under exactly the registered text.
constexpr const char *PruefenGross
    = "Arbeitszeit/Woche pruefen, 2000 Mitarbeiter, 400 Arbeitsplaetze";
constexpr const char *KandidatenGross = "Arbeitszeit/2000 Kandidaten markieren, 400 Arbeitsplaetze";
constexpr const char *NachpruefenGross
    = "Arbeitszeit/Eine Aenderung nachpruefen, 2000 Mitarbeiter, 400 Arbeitsplaetze";

// The planning benchmark's large week, planned once.
struct TGrosseWoche {
    // Declared first and so destroyed last: the blocks in tage are plain pointers to employees.
    TMaListe staff;
    std::unique_ptr<TWoche> woche;
    std::vector<TTagesplan> tage;

    TGrosseWoche()
    {
        std::mt19937 zufall(4711u);
        ZufallsBelegschaft(zufall, staff, 2000, 2001);
        static constexpr std::array<std::string_view, 4> muster
            = { ArtBueffet, ArtBueffet, ArtKueche, ArtSpuele };
        woche = std::make_unique<TWoche>(1, muster[0], 13, 26);
        // The constructor call above took muster[0], so i starts at 1 and i % 4 carries the
        // pattern on: 200 workplaces of ArtBueffet, 100 of ArtKueche and 100 of ArtSpuele.
        for (int i = 1; i < 400; ++i)
            woche->AddArbeitsplatz(muster[static_cast<std::size_t>(i % 4)], 13, 26);
        woche->Besetzen(staff);
        tage = Wochenplan(*woche);
    }
};

TGrosseWoche &GrosseWoche()
{
    // Built on the first call and then shared by the three benchmarks. Each calls this ahead of
    // its timing loop, so the planning is not measured.
    static TGrosseWoche woche;
    return woche;
}

void WochePruefen(benchmark::State &state)
{
    const TGrosseWoche &gross = GrosseWoche();
    std::size_t anzahl = 0;
    for (auto _ : state) {
        const std::vector<TVerstoss> verstoesse = Pruefen(gross.tage);
        anzahl = verstoesse.size();
        benchmark::DoNotOptimize(anzahl);
    }
    state.counters["breaches"] = static_cast<double>(anzahl);
}

// What the edit menu asks for a selection of Tuesday's early shift.
void KandidatenMarkieren(benchmark::State &state)
{
    // Not const, because the walk below moves the list's own cursor. Collecting the pointers here
    // keeps that walk out of the measured time.
    TGrosseWoche &gross = GrosseWoche();
    std::vector<const TMitarbeiter *> alle;
    for (gross.staff.First(); !gross.staff.IsEnd(); gross.staff.Next())
        alle.push_back(gross.staff.GetElement());
    const TBloecke bloecke = BlockBereich(1, 13);
    std::size_t markiert = 0;
    for (auto _ : state) {
        // Built anew in each iteration, so the time covers preparing the check once plus one
        // Kandidat call per employee.
        const TArbeitszeitPruefung pruefung(gross.tage);
        markiert = 0;
        // An employee counts as marked when Kandidat returns something non-empty for day 2, column
        // index 7 and the chosen blocks.
        for (const TMitarbeiter *m : alle)
            markiert += pruefung.Kandidat(*m, 2, 7, bloecke).empty() ? 0 : 1;
        benchmark::DoNotOptimize(markiert);
    }
    state.counters["marked"] = static_cast<double>(markiert);
}

// One edit of Tuesday's plan (a block of the eighth workplace given to
// someone else and back, in turn) and the kept check brought up to date for
// that day alone; the full check of the same plan is WochePruefen.
void AenderungNachpruefen(benchmark::State &state)
{
    const TGrosseWoche &gross = GrosseWoche();
    // A copy, because the loop overwrites a block and the other benchmarks read the shared week.
    std::vector<TTagesplan> tage = gross.tage;
    TArbeitszeitPruefung pruefung(tage);
    const TMitarbeiter *vorher = tage[1].spalten[7].bloecke[0];
    // Whoever holds the same block in the next day's plan serves as the replacement.
    const TMitarbeiter *anderer = tage[2].spalten[7].bloecke[0];
    const std::vector<int> dienstag = { 2 };
    bool hin = true;
    for (auto _ : state) {
        // Alternates between the two employees: the first iteration puts in anderer, the second
        // restores vorher, and so on. Writing the same one each time would leave nothing to bring
        // up to date after the first.
        tage[1].spalten[7].bloecke[0] = hin ? anderer : vorher;
        hin = !hin;
        // Days count from 1 but the vector from 0, so day 2 is tage[1]. The list has to name the
        // day that was edited, since it tells the check what to look at again.
        pruefung.Aktualisieren(tage, dienstag);
        benchmark::DoNotOptimize(pruefung.Verstoesse().size());
    }
    state.counters["breaches"] = static_cast<double>(pruefung.Verstoesse().size());
}

// Counts weeks, not breaches: a week adds at most one to each number, however often it breaks a
// rule.
struct TAnteil {
    int wochen = 0;
    int ruhezeit = 0;
    int irgendein = 0;
    std::map<TRegel, int> jeRegel;
};

// Random staff of von..bis employees on the standard week with up to
// mehrBis more workplaces, one week per seed.
TAnteil Zufallswochen(int von, int bis, int mehrBis, unsigned seeds)
{
    static constexpr std::array<std::string_view, 3> arten = { ArtBueffet, ArtKueche, ArtSpuele };
    TAnteil anteil;
    for (unsigned seed = 1; seed <= seeds; ++seed) {
        // One generator per seed feeds the headcount, the staff and the extra workplaces in that
        // order. Reordering these draws would change the weeks and make the printed shares
        // incomparable with earlier output.
        std::mt19937 zufall(seed);
        TMaListe staff;
        const int anzahl = Zufall(zufall, von, bis);
        ZufallsBelegschaft(zufall, staff, anzahl, anzahl + 1);
        const std::unique_ptr<TWoche> woche = ErzeugeStandardWoche();
        for (int i = Zufall(zufall, 0, mehrBis); i > 0; --i)
            woche->AddArbeitsplatz(arten[static_cast<std::size_t>(Zufall(zufall, 0, 2))], 13, 26);
        woche->Besetzen(staff);
        const std::vector<TVerstoss> verstoesse = Pruefen(Wochenplan(*woche));
        ++anteil.wochen;
        // Collapses repeated breaches of a rule. A week with three rest-time breaches and one of
        // another rule adds 1 to ruhezeit, 1 to irgendein and 1 to each of the two jeRegel
        // entries, so the shares per rule can add up to more than the share for any rule.
        std::map<TRegel, bool> gesehen;
        for (const TVerstoss &v : verstoesse)
            gesehen[v.regel] = true;
        anteil.ruhezeit += gesehen.contains(TRegel::Ruhezeit) ? 1 : 0;
        anteil.irgendein += verstoesse.empty() ? 0 : 1;
        for (const auto &[regel, ja] : gesehen)
            anteil.jeRegel[regel] += ja ? 1 : 0;
    }
    return anteil;
}

void AnteilDrucken(const char *was, const TAnteil &a)
{
    // 100.0 forces floating-point division: 150 of 2000 weeks gives 7.5. At least one week must
    // have been counted.
    const auto prozent = [&](int n) { return 100.0 * n / a.wochen; };
    std::printf("  %s: %d weeks, rest time broken in %.1f %%, any rule in %.1f %%\n", was, a.wochen,
        prozent(a.ruhezeit), prozent(a.irgendein));
    // Only rules broken in at least one week have an entry, so the others get no line.
    for (const auto &[regel, n] : a.jeRegel)
        std::printf("      %-28s %5.1f %%\n", std::string(RegelText(regel)).c_str(), prozent(n));
}

} // namespace

void ArbeitszeitRegistrieren()
{
    benchmark::RegisterBenchmark(PruefenGross, WochePruefen)->Apply(WandzeitWiederholt);
    benchmark::RegisterBenchmark(KandidatenGross, KandidatenMarkieren)->Apply(WandzeitWiederholt);
    benchmark::RegisterBenchmark(NachpruefenGross, AenderungNachpruefen)->Apply(WandzeitWiederholt);
}

void ArbeitszeitDrucken(const Auswertung &auswertung)
{
    std::printf("\nWorking-time checks, median\n");
    for (const char *name : { PruefenGross, NachpruefenGross, KandidatenGross }) {
        if (const auto median = auswertung.MedianVon(name))
            std::printf("  %-62s real %8.2f ms, CPU %8.2f ms\n", name, median->real * 1e3,
                median->cpu * 1e3);
        else
            std::printf("  %-62s not measured in this run\n", name);
    }
    std::printf("\nToday's planner on seeded random staff, default rules\n");
    // These weeks are planned here, outside the benchmark runs, so they cost time even when no
    // working-time benchmark was selected. Each row covers seeds 1 to 2000; the third adds 0 to 8
    // workplaces to the standard week.
    AnteilDrucken("0 to 14 employees, 4 workplaces", Zufallswochen(0, 14, 0, 2000));
    AnteilDrucken("10 to 60 employees, 4 workplaces", Zufallswochen(10, 60, 0, 2000));
    AnteilDrucken("10 to 60 employees, 4 to 12 workplaces", Zufallswochen(10, 60, 8, 2000));
    AnteilDrucken("40 employees, 4 workplaces", Zufallswochen(40, 40, 0, 2000));
    std::fflush(stdout);
}

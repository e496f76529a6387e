/*
 * Collects benchmark results while they are reported and prints a summary from them afterwards.
 * ReportRuns files the median and "max" aggregates by benchmark name, in seconds; the lookups
 * return nothing for a name that was not recorded, which the summary prints as not measured.
 * VerhaeltnisseDrucken therefore has to come after the runs. Targets are only printed beside the
 * figures, not compared with them.
 */
#include "Auswertung.h"

#include <algorithm>
#include <cstdio>

void Auswertung::ReportRuns(const std::vector<Run> &laeufe)
{
    ConsoleReporter::ReportRuns(laeufe);
    for (const Run &lauf : laeufe) {
        // Single repetitions, failed runs and other aggregates such as mean and stddev are passed
        // over, so a benchmark run without repetitions leaves no entry.
        if (lauf.error_occurred || lauf.run_type != Run::RT_Aggregate
            || (lauf.aggregate_name != "median" && lauf.aggregate_name != "max"))
            continue;
        // The adjusted times are per iteration in the run's own unit; dividing by its multiplier
        // gives seconds. For milliseconds the multiplier is 1000, so 12.5 becomes 0.0125. The key
        // is the bare function name, without suffixes such as the repetition count, so it can
        // match the registered name.
        const double einheit = benchmark::GetTimeUnitMultiplier(lauf.time_unit);
        (lauf.aggregate_name == "max" ? hoechste_ : mediane_)[lauf.run_name.function_name]
            = { lauf.GetAdjustedRealTime() / einheit, lauf.GetAdjustedCPUTime() / einheit };
    }
}

std::optional<Auswertung::Median> Auswertung::HoechstwertVon(const std::string &name) const
{
    const auto it = hoechste_.find(name);
    if (it == hoechste_.end())
        return std::nullopt;
    return it->second;
}

void MitHoechstwert(benchmark::internal::Benchmark *benchmark)
{
    // The name has to stay "max", since ReportRuns selects the aggregate by it. An empty list
    // gives 0.0 because max_element would return the end iterator, which must not be dereferenced.
    benchmark->ComputeStatistics("max", [](const std::vector<double> &werte) {
        return werte.empty() ? 0.0 : *std::max_element(werte.begin(), werte.end());
    });
}

std::optional<Auswertung::Median> Auswertung::MedianVon(const std::string &name) const
{
    const auto it = mediane_.find(name);
    if (it == mediane_.end())
        return std::nullopt;
    return it->second;
}

namespace
{

// Real time is what a user waits; CPU time is what this process spent, less
// disturbed when other work shares the machine. Both are shown.
void Verhaeltnis(const Auswertung &auswertung, const char *was, const char *zaehler,
    const char *nenner, double ziel)
{
    const auto oben = auswertung.MedianVon(zaehler);
    const auto unten = auswertung.MedianVon(nenner);
    // Both medians are needed, and a denominator of zero in either time would make the division
    // meaningless.
    if (!oben || !unten || unten->real <= 0.0 || unten->cpu <= 0.0) {
        std::printf("  %-40s not measured in this run\n", was);
        return;
    }
    // With medians of 0.060 s and 0.006 s the ratio is 10.00, within a target of 12.
    const double real = oben->real / unten->real;
    const double cpu = oben->cpu / unten->cpu;
    std::printf("  %-40s real %6.2f (%.3f / %.3f ms), CPU %6.2f (%.3f / %.3f ms); target at "
                "most %g\n",
        was, real, oben->real * 1e3, unten->real * 1e3, cpu, oben->cpu * 1e3, unten->cpu * 1e3,
        ziel);
}

void Fenstermedian(const Auswertung &auswertung, const char *was, const char *name, int zielMs = 50)
{
    const auto median = auswertung.MedianVon(name);
    if (!median) {
        std::printf("  %-40s not measured in this run\n", was);
        return;
    }
    std::printf("  %-40s real %8.2f ms, CPU %8.2f ms; target under %d ms\n", was,
        median->real * 1e3, median->cpu * 1e3, zielMs);
}

} // namespace

void VerhaeltnisseDrucken(const Auswertung &auswertung)
{
    std::printf("\nRatios of the medians\n");
    // Employees and workplaces both grow tenfold here, so 12 allows a fifth more than proportional
    // growth.
    Verhaeltnis(
        auswertung, "planning 2000/400 over 200/40", namen::PlanenGross, namen::PlanenKlein, 12.0);
    Verhaeltnis(auswertung, "planning, 10 % pinned, 2000/400 over 200/40", namen::FestePlanenGross,
        namen::FestePlanenKlein, 12.0);
    Verhaeltnis(auswertung, "loading 100000 over reading its bytes", namen::Laden100k,
        namen::Lesen100k, 3.0);
    std::printf("\nWindow commands, median\n");
    Fenstermedian(auswertung, "start-up with 1000 employees", namen::FensterStart);
    Fenstermedian(auswertung, "refilling the list with 10000", namen::ListeFuellen);
    Fenstermedian(auswertung, "drawing a day with 400 workplaces", namen::PlanZeichnen);
    Fenstermedian(auswertung, "showing the plan page, 400 workplaces", namen::PlanSeite);
    // With its write, its check and the redraw.
    Fenstermedian(auswertung, "an edit with redraw, 400 workplaces", namen::Bearbeiten, 25);
    Fenstermedian(auswertung, "opening a kept week, 400 workplaces", namen::WocheZeigen);
    Fenstermedian(auswertung, "showing the week overview, 2000 employees", namen::UebersichtSeite);
    Fenstermedian(
        auswertung, "the week overview filled anew, 2000 employees", namen::UebersichtSeiteNeu);
    // Redirected output is buffered, so flushing keeps this block ahead of anything written later
    // to stderr.
    std::fflush(stdout);
}

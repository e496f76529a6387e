#include "Auswertung.h"

#include <cstdio>

void Auswertung::ReportRuns(const std::vector<Run> &laeufe)
{
    ConsoleReporter::ReportRuns(laeufe);
    for (const Run &lauf : laeufe) {
        if (lauf.error_occurred || lauf.run_type != Run::RT_Aggregate
            || lauf.aggregate_name != "median")
            continue;
        mediane_[lauf.run_name.function_name]
            = lauf.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(lauf.time_unit);
    }
}

std::optional<double> Auswertung::Median(const std::string &name) const
{
    const auto it = mediane_.find(name);
    if (it == mediane_.end())
        return std::nullopt;
    return it->second;
}

namespace
{

void Verhaeltnis(const Auswertung &auswertung, const char *was, const char *zaehler,
    const char *nenner, double ziel)
{
    const std::optional<double> oben = auswertung.Median(zaehler);
    const std::optional<double> unten = auswertung.Median(nenner);
    if (!oben || !unten || *unten <= 0.0) {
        std::printf("  %-44s not measured in this run\n", was);
        return;
    }
    const double wert = *oben / *unten;
    std::printf("  %-44s %8.2f   (%.3f ms / %.3f ms; target at most %g: %s)\n", was, wert,
        *oben * 1e3, *unten * 1e3, ziel, wert <= ziel ? "met" : "NOT met");
}

void Fenstermedian(const Auswertung &auswertung, const char *was, const char *name)
{
    const std::optional<double> median = auswertung.Median(name);
    if (!median) {
        std::printf("  %-44s not measured in this run\n", was);
        return;
    }
    std::printf("  %-44s %8.2f ms   (target under 50 ms: %s)\n", was, *median * 1e3,
        *median < 0.050 ? "met" : "NOT met");
}

} // namespace

void VerhaeltnisseDrucken(const Auswertung &auswertung)
{
    std::printf("\nRatios of the medians\n");
    Verhaeltnis(
        auswertung, "planning 2000/400 over 200/40", namen::PlanenGross, namen::PlanenKlein, 12.0);
    Verhaeltnis(auswertung, "loading 100000 over reading its bytes", namen::Laden100k,
        namen::Lesen100k, 3.0);
    std::printf("\nWindow commands, median\n");
    Fenstermedian(auswertung, "start-up with 1000 employees", namen::FensterStart);
    Fenstermedian(auswertung, "refilling the list with 10000", namen::ListeFuellen);
    Fenstermedian(auswertung, "drawing a day with 400 workplaces", namen::PlanZeichnen);
    std::fflush(stdout);
}

#pragma once

#include <benchmark/benchmark.h>

// The settings of every file and window benchmark: milliseconds of wall time,
// five repetitions of at least 0.2 s, only their aggregates reported.
inline void WandzeitWiederholt(benchmark::internal::Benchmark *benchmark)
{
    benchmark->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->MinTime(0.2)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
}

// Each registers its benchmarks with Google Benchmark; main runs them.
void PlanenRegistrieren();
void DateienRegistrieren();
void FensterRegistrieren();
void PlaeneRegistrieren();
void ArbeitszeitRegistrieren();
void KalenderRegistrieren();
void JahreRegistrieren();
void UrlaubRegistrieren();
void ZeitenRegistrieren();
class Auswertung;
// The kept plans' medians and the size of five years of weeks.
void PlaeneDrucken(const Auswertung &auswertung);
// The working-time checks' medians and how often random weeks break the rules.
void ArbeitszeitDrucken(const Auswertung &auswertung);
// The overview's and the calendar files' medians.
void KalenderDrucken(const Auswertung &auswertung);
// The vacation account's median.
void UrlaubDrucken(const Auswertung &auswertung);
// The worked times' medians.
void ZeitenDrucken(const Auswertung &auswertung);
// Closes the windows the window benchmarks keep between their runs.
void FensterAufraeumen();
void JahreAufraeumen();
// The window's times on plan files of years, with their targets.
void JahreDrucken(const Auswertung &auswertung);

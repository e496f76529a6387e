#pragma once

// Each registers its benchmarks with Google Benchmark; main runs them.
void PlanenRegistrieren();
void DateienRegistrieren();
void FensterRegistrieren();
// Closes the windows the window benchmarks keep between their runs.
void FensterAufraeumen();

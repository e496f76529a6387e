// Runs every benchmark with repetitions, then prints the ratios of the
// medians that show how the program's time grows with its work.

#include "Auswertung.h"
#include "Benchmarks.h"

#include <QApplication>

#include <benchmark/benchmark.h>

int main(int argc, char *argv[])
{
    // The window benchmarks need no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    QApplication anwendung(argc, argv);

    PlanenRegistrieren();
    DateienRegistrieren();
    FensterRegistrieren();

    Auswertung auswertung;
    benchmark::RunSpecifiedBenchmarks(&auswertung);
    FensterAufraeumen();
    VerhaeltnisseDrucken(auswertung);
    benchmark::Shutdown();
    return 0;
}

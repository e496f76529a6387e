// Runs every benchmark with repetitions, then prints the ratios of the
// medians that show how the program's time grows with its work.

#include "Auswertung.h"
#include "Benchmarks.h"

#include <QApplication>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>

#include <benchmark/benchmark.h>

namespace
{

QtMessageHandler vorher = nullptr;

// The offscreen platform warns about every top-level window it resizes;
// that says nothing about the program and would bury the results.
void Meldungen(QtMsgType art, const QMessageLogContext &kontext, const QString &text)
{
    if (text.contains(QLatin1String("does not support propagateSizeHints")))
        return;
    vorher(art, kontext, text);
}

} // namespace

int main(int argc, char *argv[])
{
    vorher = qInstallMessageHandler(Meldungen);
    // The window benchmarks need no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    QApplication anwendung(argc, argv);
    // The windows measured open as on a first run, and none of them reads or
    // writes the settings of the user running the benchmarks.
    const QTemporaryDir einstellungen;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, einstellungen.path());

    PlanenRegistrieren();
    DateienRegistrieren();
    FensterRegistrieren();
    PlaeneRegistrieren();
    ArbeitszeitRegistrieren();
    KalenderRegistrieren();
    JahreRegistrieren();
    UrlaubRegistrieren();
    ZeitenRegistrieren();

    Auswertung auswertung;
    benchmark::RunSpecifiedBenchmarks(&auswertung);
    FensterAufraeumen();
    JahreAufraeumen();
    VerhaeltnisseDrucken(auswertung);
    PlaeneDrucken(auswertung);
    ArbeitszeitDrucken(auswertung);
    KalenderDrucken(auswertung);
    JahreDrucken(auswertung);
    UrlaubDrucken(auswertung);
    ZeitenDrucken(auswertung);
    benchmark::Shutdown();
    return 0;
}

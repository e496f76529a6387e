#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

// The names the ratios are computed from.
namespace namen
{
inline const char *const PlanenKlein = "Woche planen/200 Mitarbeiter/40 Arbeitsplaetze";
inline const char *const PlanenGross = "Woche planen/2000 Mitarbeiter/400 Arbeitsplaetze";
inline const char *const FestePlanenKlein
    = "Woche planen, 10 % festgehalten/200 Mitarbeiter/40 Arbeitsplaetze";
inline const char *const FestePlanenGross
    = "Woche planen, 10 % festgehalten/2000 Mitarbeiter/400 Arbeitsplaetze";
inline const char *const Laden100k = "Staff-Datei laden/100000";
inline const char *const Lesen100k = "Dateibytes lesen/100000";
inline const char *const FensterStart = "Fenster/Start mit 1000 Mitarbeitern";
inline const char *const ListeFuellen = "Fenster/Mitarbeiterliste fuellen mit 10000";
inline const char *const PlanZeichnen = "Fenster/Plan eines Tages mit 400 Arbeitsplaetzen";
inline const char *const PlanSeite = "Fenster/Planseite zeigen mit 400 Arbeitsplaetzen";
inline const char *const PlanLaden = "Plaene/Woche oeffnen mit 400 Arbeitsplaetzen";
inline const char *const AenderungSchreiben = "Plaene/Eine Aenderung schreiben";
inline const char *const PlandateiOeffnen = "Plaene/Plandatei oeffnen mit 260 Wochen";
inline const char *const Stundenkonto
    = "Plaene/Stundenkonto einer Woche, 52 Wochen, 150 Mitarbeiter";
inline const char *const Bearbeiten
    = "Fenster/Block einsetzen und neu zeichnen, 400 Arbeitsplaetze";
inline const char *const WocheZeigen = "Fenster/Gehaltene Woche zeigen mit 400 Arbeitsplaetzen";
inline const char *const UebersichtSeite
    = "Fenster/Wochenuebersicht zeigen, 2000 Mitarbeiter, 400 Arbeitsplaetze";
inline const char *const UebersichtSeiteNeu
    = "Fenster/Wochenuebersicht neu fuellen, 2000 Mitarbeiter, 400 Arbeitsplaetze";
inline const char *const AenderungSichern
    = "Plaene/Eine Aenderung der Woche sichern, 400 Arbeitsplaetze";
} // namespace namen

// Shows the results as the console reporter does and keeps the median real
// and CPU time of every benchmark run with repetitions.
class Auswertung : public benchmark::ConsoleReporter
{
public:
    // Plain text: the output is read in logs as often as on a terminal.
    Auswertung()
        : ConsoleReporter(OO_Tabular)
    {
    }

    void ReportRuns(const std::vector<Run> &laeufe) override;

    struct Median {
        // Per iteration, in seconds.
        double real;
        double cpu;
    };
    std::optional<Median> MedianVon(const std::string &name) const;
    // The slowest repetition, for benchmarks that register the "max"
    // statistic (MitHoechstwert): a target that holds in every run.
    std::optional<Median> HoechstwertVon(const std::string &name) const;

private:
    std::map<std::string, Median> mediane_;
    std::map<std::string, Median> hoechste_;
};

// Adds the slowest repetition to the aggregates reported.
void MitHoechstwert(benchmark::internal::Benchmark *benchmark);

// The ratios and the window medians, after all benchmarks ran.
void VerhaeltnisseDrucken(const Auswertung &auswertung);

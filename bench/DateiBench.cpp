// Loading and saving staff files of 1,000 and 100,000 employees, and reading
// the same file's bytes into memory as the measure for loading.

#include "Arbeitsverzeichnis.h"
#include "Auswertung.h"
#include "Benchmarks.h"
#include "uMAListe.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{

// The files are written once and kept for all runs.
const std::string &Datei(int anzahl)
{
    // Google Benchmark calls a benchmark function several times, for trial runs and repetitions.
    // Being static, the directory and the map survive those calls, and the files go when the
    // program ends.
    static Arbeitsverzeichnis verzeichnis;
    static std::map<int, std::string> dateien;
    auto it = dateien.find(anzahl);
    if (it == dateien.end()) {
        const std::string name = verzeichnis.Datei("staff-" + std::to_string(anzahl) + ".dat");
        // Written before the map learns of it, so an exception here leaves no entry for a missing
        // file.
        Belegschaftsdatei(name, anzahl);
        it = dateien.emplace(anzahl, name).first;
    }
    // A reference into a std::map stays valid when other sizes are added later.
    return it->second;
}

void Laden(benchmark::State &state, int anzahl)
{
    // Fetched ahead of the loop, so generating the file is never timed.
    const std::string &datei = Datei(anzahl);
    for (auto _ : state) {
        // A fresh list each time, so every iteration loads into an empty one.
        auto liste = std::make_unique<TMaListe>();
        liste->LoadFromFile(datei);
        benchmark::DoNotOptimize(liste->Count());
        // Freeing the employees is not part of loading.
        state.PauseTiming();
        liste.reset();
        state.ResumeTiming();
    }
    // Total bytes over all iterations, from which the library derives the throughput.
    state.SetBytesProcessed(
        state.iterations() * static_cast<std::int64_t>(std::filesystem::file_size(datei)));
}

void Lesen(benchmark::State &state, int anzahl)
{
    const std::string &datei = Datei(anzahl);
    for (auto _ : state) {
        std::ifstream ein(datei, std::ios::binary);
        // Opening the file, asking its size and zeroing the buffer all count towards the measured
        // time.
        std::vector<char> bytes(static_cast<std::size_t>(std::filesystem::file_size(datei)));
        ein.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Together these two make the compiler treat the buffer as used, though nothing looks at
        // its contents.
        benchmark::DoNotOptimize(bytes.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(
        state.iterations() * static_cast<std::int64_t>(std::filesystem::file_size(datei)));
}

void Speichern(benchmark::State &state, int anzahl)
{
    TMaListe liste;
    liste.LoadFromFile(Datei(anzahl));
    // A directory of its own, so saving never touches the files that Laden and Lesen share. Each
    // iteration overwrites the same target, whose size is read after the loop.
    static Arbeitsverzeichnis ziel;
    const std::string datei = ziel.Datei("saved-" + std::to_string(anzahl) + ".dat");
    for (auto _ : state)
        liste.SaveToFile(datei);
    state.SetBytesProcessed(
        state.iterations() * static_cast<std::int64_t>(std::filesystem::file_size(datei)));
}

template <typename Funktion> void Registrieren(const char *name, Funktion funktion, int anzahl)
{
    // The headcount is bound at registration and handed to the function after the state.
    WandzeitWiederholt(benchmark::RegisterBenchmark(name, funktion, anzahl));
}

} // namespace

void DateienRegistrieren()
{
    Registrieren("Staff-Datei laden/1000", Laden, 1000);
    // The two 100000 sizes that VerhaeltnisseDrucken compares take their names from namen; both
    // read the one file that Datei keeps for that size.
    Registrieren(namen::Laden100k, Laden, 100000);
    Registrieren("Dateibytes lesen/1000", Lesen, 1000);
    Registrieren(namen::Lesen100k, Lesen, 100000);
    Registrieren("Staff-Datei speichern/1000", Speichern, 1000);
    Registrieren("Staff-Datei speichern/100000", Speichern, 100000);
}

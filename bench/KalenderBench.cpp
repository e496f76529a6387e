// The week as the staff read it: the overview's rows of the large week
// (2,000 employees, 400 workplaces), and the calendar files of 150
// employees who each work a shift a day, written into a folder, first and
// against the last export; their plans as one PDF each.

#include "Arbeitsverzeichnis.h"
#include "Auswertung.h"
#include "Benchmarks.h"
#include "Zufallsbelegschaft.h"
#include "uArbeitsplatzArten.h"
#include "uKalenderdatei.h"
#include "uKalenderwoche.h"
#include "uPdfDateien.h"
#include "uStandardWoche.h"
#include "uUebersichtDruck.h"
#include "uWochenabbild.h"
#include "uWochenuebersicht.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include <memory>
#include <random>
#include <string_view>
#include <unistd.h>

namespace
{

constexpr const char *UebersichtGross
    = "Kalender/Wochenuebersicht, 2000 Mitarbeiter, 400 Arbeitsplaetze";
constexpr const char *Dateien150 = "Kalender/Kalenderdateien von 150 Mitarbeitern schreiben";
constexpr const char *DateienTmpfs
    = "Kalender/Kalenderdateien von 150 Mitarbeitern schreiben, tmpfs";
constexpr const char *Texte150 = "Kalender/Kalendertexte von 150 Mitarbeitern, ohne Dateien";
constexpr const char *Neuexport150
    = "Kalender/Kalenderdateien von 150, gegen den letzten Export, tmpfs";
constexpr const char *Pdfs150 = "Kalender/Dienstplaene von 150 Mitarbeitern als PDF, Ziel < 2 s";

constexpr TKalenderwoche KW52 { 2026, 52 };

// The planning benchmark's large week, planned once.
struct TGrosseWoche {
    TMaListe staff;
    std::unique_ptr<TWoche> woche;

    TGrosseWoche()
    {
        std::mt19937 zufall(4711u);
        ZufallsBelegschaft(zufall, staff, 2000, 2001);
        static constexpr std::array<std::string_view, 4> muster
            = { ArtBueffet, ArtBueffet, ArtKueche, ArtSpuele };
        woche = std::make_unique<TWoche>(1, muster[0], 13, 26);
        for (int i = 1; i < 400; ++i)
            woche->AddArbeitsplatz(muster[static_cast<std::size_t>(i % 4)], 13, 26);
        woche->Besetzen(staff);
        DatenSetzen(*woche, KW52);
        // A few away, so that the absences are asked as they are at work.
        woche->SetAbwesenheiten([](std::int32_t nr, int tag) {
            return nr % 50 == tag ? std::string("Urlaub bis 26.12.") : std::string();
        });
    }
};

// 75 workplaces; employee 2k works the early shift of workplace k, 2k + 1
// its late shift, on five days of the six, and on Wednesdays moves to the
// next workplace for the second half of his shift: about 900 events.
struct TKleineWoche {
    TMaListe staff;
    std::unique_ptr<TWoche> woche;
    TWochenuebersicht uebersicht;

    TKleineWoche()
    {
        static constexpr std::array<std::string_view, 3> arten
            = { ArtBueffet, ArtKueche, ArtSpuele };
        woche = std::make_unique<TWoche>(1, arten[0], 13, 26);
        for (int i = 1; i < 75; ++i)
            woche->AddArbeitsplatz(arten[static_cast<std::size_t>(i % 3)], 13, 26);
        DatenSetzen(*woche, KW52);
        std::vector<TMitarbeiter *> leute;
        for (int i = 0; i < 150; ++i) {
            TMitarbeiter &m = staff.Lager().Neu();
            m.SetNachname(i % 3 == 0 ? "M\xFCller" : "Berger");
            m.SetVorname("V" + std::to_string(i + 1));
            m.SetPersNr(100 + i);
            m.SetSollstunden(38.5);
            staff.Append(&m);
            leute.push_back(&m);
        }
        for (int tag = ErsterTag; tag <= LetzterTag; ++tag) {
            TTag &t = woche->GetTag(tag);
            for (int platz = 0; platz < 75; ++platz)
                for (int spaet = 0; spaet < 2; ++spaet) {
                    TMitarbeiter *m = leute[static_cast<std::size_t>(2 * platz + spaet)];
                    if ((platz + spaet) % 6 + 1 == tag)
                        continue;
                    for (int block = 0; block < 13; ++block) {
                        // On Wednesday, the neighbours swap their second halves.
                        const int wo = tag == 3 && block >= 7 ? (platz + 1) % 75 : platz;
                        t.GetSchicht(2 * wo + spaet).SetBlock(block, m, false);
                    }
                }
        }
        uebersicht = Wochenuebersicht(*woche, staff);
    }
};

void UebersichtRechnen(benchmark::State &state)
{
    static TGrosseWoche gross;
    std::size_t zeilen = 0;
    for (auto _ : state) {
        const TWochenuebersicht u = Wochenuebersicht(*gross.woche, gross.staff);
        zeilen = u.zeilen.size();
        benchmark::DoNotOptimize(zeilen);
    }
    state.counters["rows"] = static_cast<double>(zeilen);
}

TKleineWoche &KleineWoche()
{
    static TKleineWoche klein;
    return klein;
}

void Zaehlen(benchmark::State &state, std::size_t dateien)
{
    std::size_t ereignisse = 0;
    for (const TUebersichtZeile &z : KleineWoche().uebersicht.zeilen)
        for (const TUebersichtTag &t : z.tage)
            ereignisse += t.strecken.size();
    state.counters["files"] = static_cast<double>(dateien);
    state.counters["events"] = static_cast<double>(ereignisse);
}

// Written again into the same folder each time, as a second export of the
// week replaces the first.
void DateienSchreiben(benchmark::State &state, const std::string &ordner)
{
    const TWochenuebersicht &u = KleineWoche().uebersicht;
    std::size_t dateien = 0;
    for (auto _ : state) {
        dateien = KalenderSchreiben(u, ordner, 1797336000).size();
        benchmark::DoNotOptimize(dateien);
    }
    Zaehlen(state, dateien);
}

void AufPlatte(benchmark::State &state)
{
    static Arbeitsverzeichnis verzeichnis;
    DateienSchreiben(state, verzeichnis.Datei("kalender"));
}

// The same without the disk: what the program itself costs.
void InTmpfs(benchmark::State &state)
{
    const std::filesystem::path shm = "/dev/shm";
    if (!std::filesystem::is_directory(shm)) {
        state.SkipWithError("no /dev/shm");
        return;
    }
    const std::filesystem::path ordner
        = shm / ("personalplaner-bench-" + std::to_string(::getpid()));
    DateienSchreiben(state, ordner.string());
    std::error_code fehler;
    std::filesystem::remove_all(ordner, fehler);
}

void TexteErzeugen(benchmark::State &state)
{
    const TWochenuebersicht &u = KleineWoche().uebersicht;
    std::size_t bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        for (const TUebersichtZeile &z : u.zeilen)
            if (z.HatStrecken())
                bytes += KalenderText(u, z, 1797336000).size();
        benchmark::DoNotOptimize(bytes);
    }
    Zaehlen(state, 0);
    state.counters["bytes"] = static_cast<double>(bytes);
}

// Every event exported before and a fifth of them moved since: the export
// pairs each with what it was.
void GegenLetzten(benchmark::State &state)
{
    const std::filesystem::path shm = "/dev/shm";
    if (!std::filesystem::is_directory(shm)) {
        state.SkipWithError("no /dev/shm");
        return;
    }
    const std::filesystem::path ordner
        = shm / ("personalplaner-bench-neu-" + std::to_string(::getpid()));
    TWochenuebersicht u = KleineWoche().uebersicht;
    const std::vector<TKalenderEintrag> vorher = KalenderPlanen(u, {}, 1797336000).stand;
    std::size_t n = 0;
    for (TUebersichtZeile &z : u.zeilen)
        for (TUebersichtTag &t : z.tage)
            for (TStrecke &s : t.strecken)
                if (++n % 5 == 0)
                    ++s.von;
    std::size_t dateien = 0;
    for (auto _ : state) {
        dateien = KalenderExportieren(u, ordner.string(), 1797336600, vorher).dateien.size();
        benchmark::DoNotOptimize(dateien);
    }
    Zaehlen(state, dateien);
    std::error_code fehler;
    std::filesystem::remove_all(ordner, fehler);
}

// One PDF per employee into a folder, as "Pläne je Mitarbeiter" writes
// them.
void PdfsSchreiben(benchmark::State &state)
{
    static Arbeitsverzeichnis verzeichnis;
    TUebersichtBlatt blatt;
    blatt.uebersicht = KleineWoche().uebersicht;
    blatt.kalenderwoche = KW52;
    const QDateTime stand(QDate(2026, 12, 18), QTime(14, 5));
    std::size_t dateien = 0;
    for (auto _ : state) {
        dateien = PersonenPdfsSchreiben(blatt, verzeichnis.Datei("plaene"), stand).size();
        benchmark::DoNotOptimize(dateien);
    }
    state.counters["files"] = static_cast<double>(dateien);
}

} // namespace

void KalenderRegistrieren()
{
    benchmark::RegisterBenchmark(UebersichtGross, UebersichtRechnen)->Apply(WandzeitWiederholt);
    // Nine runs, the slowest of them shown: the target holds in every run.
    benchmark::RegisterBenchmark(Dateien150, AufPlatte)
        ->Apply(WandzeitWiederholt)
        ->Repetitions(9)
        ->Apply(MitHoechstwert);
    benchmark::RegisterBenchmark(DateienTmpfs, InTmpfs)->Apply(WandzeitWiederholt);
    benchmark::RegisterBenchmark(Texte150, TexteErzeugen)->Apply(WandzeitWiederholt);
    benchmark::RegisterBenchmark(Neuexport150, GegenLetzten)->Apply(WandzeitWiederholt);
    benchmark::RegisterBenchmark(Pdfs150, PdfsSchreiben)->Apply(WandzeitWiederholt);
}

void KalenderDrucken(const Auswertung &auswertung)
{
    std::printf("\nThe week as the staff read it, median\n");
    for (const char *name :
        { UebersichtGross, Dateien150, DateienTmpfs, Texte150, Neuexport150, Pdfs150 }) {
        if (const auto median = auswertung.MedianVon(name))
            std::printf("  %-62s real %8.2f ms, CPU %8.2f ms\n", name, median->real * 1e3,
                median->cpu * 1e3);
        else
            std::printf("  %-62s not measured in this run\n", name);
    }
    if (const auto langsamster = auswertung.HoechstwertVon(Dateien150))
        std::printf("  %-62s real %8.2f ms in the slowest of 9 runs; target under 200 ms in "
                    "every run\n",
            "150 calendar files on the disk", langsamster->real * 1e3);
    std::fflush(stdout);
}

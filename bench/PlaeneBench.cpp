// The kept plans: opening a week of 400 workplaces whose entries name 2,000
// employees, writing one edit (with synchronous=FULL mostly the disk's
// flush), saving the whole week, and opening a file of five years of weeks
// of 40 workplaces, whose size is reported as well.

#include "Arbeitsverzeichnis.h"
#include "Auswertung.h"
#include "Benchmarks.h"
#include "uArbeitsplatzArten.h"
#include "uBetriebskalender.h"
#include "uPlanablage.h"
#include "uStundenkonto.h"
#include "uWochenSpeicher.h"
#include "uWochenabbild.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

namespace
{

// Times work on plan databases that static fixtures build once, on first use. Woche() generates
// reproducible weeks, the fixtures save them through TPlanablage, and the benchmarks fetch a
// fixture before their timed loop, so building it is not measured. Four benchmarks share the file
// and week behind GrosseAblage(), so a later one starts from what an earlier one wrote.
// PlaeneRegistrieren() has to run before the benchmarks and PlaeneDrucken() after them, because it
// finds the medians by the registered names.
const TKalenderwoche KW52 { 2026, 52 };

TPlanPerson Person(int nr)
{
    // First names repeat every 97 numbers (1 and 98 are both Vorname1), while the last name stays
    // unique to the number.
    return { nr, "Nachname" + std::to_string(nr), "Vorname" + std::to_string(nr % 97) };
}

// Every shift staffed, by one employee or split between two as the planner
// does, a tenth of the blocks pinned.
TGehalteneWoche Woche(TKalenderwoche kw, int plaetze, int mitarbeiter, unsigned saat)
{
    // The fixed seed and the plain remainders make the same week on every run. Adding or
    // reordering a draw changes everything after it, and so the data measured.
    std::mt19937 zufall(saat);
    TGehalteneWoche woche;
    woche.Woche = kw;
    for (int p = 0; p < plaetze; ++p) {
        TPlanArbeitsplatz platz;
        // Kinds take turns and the number rises after each round of three: p = 4 gets the second
        // kind and the number 2, so no two workplaces share a name.
        platz.Art = std::string(ArbeitsplatzArten[static_cast<std::size_t>(p % 3)]);
        platz.Name = platz.Art + " " + std::to_string(p / 3 + 1);
        woche.Arbeitsplaetze.push_back(platz);
        for (int tag = 1; tag <= PlanTage; ++tag) {
            // Block bounds are inclusive and count from 1, as do the days, while the workplace p
            // counts from 0.
            for (const auto &[von, bis] : { std::pair { 1, 13 }, std::pair { 14, 26 } }) {
                const int erster = static_cast<int>(zufall() % mitarbeiter) + 1;
                const int zweiter = static_cast<int>(zufall() % mitarbeiter) + 1;
                // Half of the shifts switch at bis + 1, which leaves every block to the first
                // employee. Otherwise the switch falls on one of the 13 blocks: with von = 14 and
                // a draw of 5 it is 19, so 14 to 18 go to the first and 19 to 26 to the second. A
                // draw of 0 gives the second the whole shift.
                const int wechsel = zufall() % 2 ? bis + 1 : von + static_cast<int>(zufall() % 13);
                for (int b = von; b <= bis; ++b)
                    woche.Setze(
                        tag, p, b, Person(b < wechsel ? erster : zweiter), zufall() % 10 == 0);
            }
        }
    }
    return woche;
}

struct Grosse {
    // The order of the members matters: datei is initialised from verzeichnis, and on destruction
    // the store goes before the directory object.
    Arbeitsverzeichnis verzeichnis;
    std::string datei = verzeichnis.Datei("plaene.db");
    std::unique_ptr<TPlanablage> ablage;
    Grosse()
    {
        ablage = std::make_unique<TPlanablage>(datei);
        ablage->SpeichereWoche(Woche(KW52, 400, 2000, 1));
    }
};

Grosse &GrosseAblage()
{
    // The library may call a benchmark function several times while it settles the iteration
    // count; the static keeps the week from being built again each time.
    static Grosse grosse;
    return grosse;
}

struct FuenfJahre {
    Arbeitsverzeichnis verzeichnis;
    std::string datei = verzeichnis.Datei("plaene.db");
    FuenfJahre()
    {
        // The store is local, so it is closed when the constructor ends and DateiOeffnen does not
        // open the file beside a second open store.
        TPlanablage ablage(datei);
        TKalenderwoche kw { 2022, 1 };
        // Folgewoche carries the count over the ends of the years, and i also serves as the seed,
        // so the weeks differ in content.
        for (int i = 0; i < 260; ++i, kw = Folgewoche(kw))
            ablage.SpeichereWoche(Woche(kw, 40, 200, static_cast<unsigned>(i)));
    }
};

FuenfJahre &FuenfJahreAblage()
{
    static FuenfJahre fuenfJahre;
    return fuenfJahre;
}

// A year of kept weeks of 40 workplaces and 150 employees, each week with
// its targets and credits, in Bayern.
struct EinJahr {
    Arbeitsverzeichnis verzeichnis;
    std::string datei = verzeichnis.Datei("plaene.db");
    std::unique_ptr<TPlanablage> ablage;
    EinJahr()
    {
        ablage = std::make_unique<TPlanablage>(datei);
        TBetriebskalender(*ablage).SetzeLand("BY");
        TStundenkonto konto(*ablage);
        for (int nr = 1; nr <= 52; ++nr) {
            const TKalenderwoche kw { 2026, nr };
            ablage->SpeichereWoche(Woche(kw, 40, 150, static_cast<unsigned>(nr)));
            std::vector<TSollEintrag> soll;
            // The credit of 7.7 is a fifth of 38.5. It moves on with the week: in week 1 it goes
            // to employees 6, 13, 20 and so on, in week 2 to 5, 12, 19.
            for (int p = 1; p <= 150; ++p)
                soll.push_back({ Person(p), 38.5, (p + nr) % 7 == 0 ? 7.7 : 0.0 });
            konto.SollHalten(kw, soll);
        }
    }
};

void StundenkontoWoche(benchmark::State &state)
{
    static EinJahr jahr;
    TStundenkonto konto(*jahr.ablage);
    for (auto _ : state) {
        // KW52 is the last week the fixture keeps, with 51 weeks before it in the same year.
        const std::vector<TStundenZeile> zeilen = konto.Woche(KW52);
        benchmark::DoNotOptimize(zeilen.data());
    }
}

void WocheLaden(benchmark::State &state)
{
    TPlanablage &ablage = *GrosseAblage().ablage;
    for (auto _ : state) {
        auto woche = ablage.LadeWoche(KW52);
        // The result is dereferenced unchecked, which relies on the fixture having saved KW52.
        benchmark::DoNotOptimize(woche->Personen.size());
    }
}

void AenderungSchreiben(benchmark::State &state)
{
    TPlanablage &ablage = *GrosseAblage().ablage;
    // Counting up names a different employee on each pass, so a pass does not repeat the edit just
    // written. The first is 2, and after 2000 comes 1.
    int i = 0;
    for (auto _ : state) {
        // Three blocks in the middle of a shift, by hand and so pinned.
        const TPlanPerson person = Person(++i % 2000 + 1);
        ablage.SchreibeAenderung(KW52,
            { { 3, 200, 5, person, true }, { 3, 200, 6, person, true },
                { 3, 200, 7, person, true } });
    }
}

// What the window does after an edit: the week taken apart, compared with
// what was kept, and the one changed block written.
void AenderungSichern(benchmark::State &state)
{
    TPlanablage &ablage = *GrosseAblage().ablage;
    const std::optional<TGehalteneWoche> gehalten = ablage.LadeWoche(KW52);
    TMaListe staff;
    // The staff list is empty here, so the second employee used below is taken from Ehemalige and
    // not from staff.
    TGeladeneWoche geladen = WocheAusGehaltener(*gehalten, staff);
    TWochenSpeicher speicher(ablage, KW52, gehalten);
    TSchicht &schicht = geladen.Woche->GetTag(3).GetSchicht(400);
    // Blocks of a TSchicht count from 0, unlike those of the kept week, so index 4 is the fifth
    // block of the shift.
    TMitarbeiter *wer[2] = { schicht.GetBlock(4), geladen.Ehemalige->GetMitarbeiter(1) };
    int i = 0;
    for (auto _ : state) {
        // The first pass takes wer[1], because wer[0] already stands in the block. Alternating
        // gives Sichern a change to find as long as the two differ.
        schicht.SetBlock(4, wer[++i % 2], true);
        speicher.Sichern(*geladen.Woche);
    }
}

void WocheSpeichern(benchmark::State &state)
{
    TPlanablage &ablage = *GrosseAblage().ablage;
    // Seed 2 gives other content than the fixture's seed 1, and the week is generated outside the
    // loop so that only saving is timed.
    const TGehalteneWoche woche = Woche(KW52, 400, 2000, 2);
    for (auto _ : state)
        ablage.SpeichereWoche(woche);
}

void DateiOeffnen(benchmark::State &state)
{
    const std::string &datei = FuenfJahreAblage().datei;
    for (auto _ : state) {
        // The store is destroyed at the end of each pass, so the time covers closing the file as
        // well as opening it.
        TPlanablage ablage(datei);
        benchmark::DoNotOptimize(&ablage);
    }
    state.counters["Bytes"] = static_cast<double>(std::filesystem::file_size(datei));
}

// The full check (after an unclean end or a foreign change, and weekly),
// against the cheaper one it replaced: the full check also compares every
// index with its table and sees rows that break a CHECK.
constexpr const char *IntegritaetName = "Plaene/integrity_check ueber 260 Wochen";
constexpr const char *SchnellName = "Plaene/quick_check ueber 260 Wochen";

void Pruefung(benchmark::State &state, const char *pragma)
{
    TSqlDatenbank db(FuenfJahreAblage().datei, true, false);
    for (auto _ : state) {
        const std::optional<std::string> ergebnis = db.Ausfuehren(pragma);
        // An empty optional also compares unequal to "ok", so a check that returns nothing counts
        // as failed too.
        if (ergebnis != "ok")
            state.SkipWithError("the file is not sound");
    }
}

} // namespace

void PlaeneRegistrieren()
{
    // Registered ahead of the three benchmarks that write to the same week, so in registration
    // order it loads the week as the fixture saved it.
    WandzeitWiederholt(benchmark::RegisterBenchmark(namen::PlanLaden, WocheLaden));
    WandzeitWiederholt(benchmark::RegisterBenchmark(namen::AenderungSchreiben, AenderungSchreiben));
    WandzeitWiederholt(benchmark::RegisterBenchmark(namen::AenderungSichern, AenderungSichern));
    WandzeitWiederholt(benchmark::RegisterBenchmark(
        "Plaene/Woche speichern mit 400 Arbeitsplaetzen", WocheSpeichern));
    WandzeitWiederholt(benchmark::RegisterBenchmark(namen::PlandateiOeffnen, DateiOeffnen));
    WandzeitWiederholt(benchmark::RegisterBenchmark(IntegritaetName,
        [](benchmark::State &state) { Pruefung(state, "PRAGMA integrity_check"); }));
    WandzeitWiederholt(benchmark::RegisterBenchmark(
        SchnellName, [](benchmark::State &state) { Pruefung(state, "PRAGMA quick_check"); }));
    WandzeitWiederholt(benchmark::RegisterBenchmark(namen::Stundenkonto, StundenkontoWoche));
}

void PlaeneDrucken(const Auswertung &auswertung)
{
    std::printf("\nKept plans, median\n");
    const auto zeile = [&](const char *was, const char *name, const char *ziel) {
        // There is no median when the benchmark did not run, for instance because a filter left it
        // out.
        const auto median = auswertung.MedianVon(name);
        if (!median) {
            std::printf("  %-40s not measured in this run\n", was);
            return;
        }
        // The medians are in seconds: 0.012 prints as 12.00 ms.
        std::printf("  %-40s real %8.2f ms, CPU %8.2f ms; %s\n", was, median->real * 1e3,
            median->cpu * 1e3, ziel);
    };
    zeile("opening a week of 400 workplaces", namen::PlanLaden, "target under 50 ms");
    zeile("writing one edit", namen::AenderungSchreiben, "target under 20 ms");
    zeile("keeping one edit of the week", namen::AenderungSichern, "target under 20 ms");
    zeile("opening 260 weeks of 40 workplaces", namen::PlandateiOeffnen, "no target");
    zeile("integrity_check of 260 weeks", IntegritaetName,
        "run after an unclean end or a foreign change, and weekly");
    zeile("quick_check of 260 weeks", SchnellName, "for comparison");
    zeile("hours account, a year, 150 employees", namen::Stundenkonto, "target under 50 ms");
    // Without this condition a filtered run would build all 260 weeks here just to print their
    // size.
    if (auswertung.MedianVon(namen::PlandateiOeffnen)) {
        const auto bytes = std::filesystem::file_size(FuenfJahreAblage().datei);
        std::printf("  %-40s %.1f MiB (%ju bytes)\n", "size of 260 weeks of 40 workplaces",
            static_cast<double>(bytes) / (1024.0 * 1024.0), static_cast<std::uintmax_t>(bytes));
    }
    std::fflush(stdout);
}

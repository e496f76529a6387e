// What was worked: --zeiten for a month of 150 employees (the staff file
// read as well), with half of the days entered and the rest left as
// planned.

#include "Arbeitsverzeichnis.h"
#include "Auswertung.h"
#include "Benchmarks.h"

#include "uArbeitsplatzArten.h"
#include "uArbeitszeiten.h"
#include "uGehalteneWoche.h"
#include "uKommandozeile.h"
#include "uMAListe.h"
#include "uNachweisDruck.h"
#include "uPlanDokument.h"
#include "uPlanablage.h"
#include "uZeitenSeite.h"

#include <QDir>

#include <chrono>
#include <cstdio>
#include <memory>
#include <sstream>

using namespace std::chrono;

namespace
{

// Measures reading a month of worked times three ways: through the command line, on the page
// Zeiten and as PDF records. All of them use the files that Januar writes once, on the first call
// of JanuarAblage(). The page benchmarks also share one Fenster, whose document is started on that
// same folder. These names tie ZeitenRegistrieren() to ZeitenDrucken(), which looks up each median
// by them after the run.
const char *const ZeitenMonat = "Zeiten/--zeiten eines Monats, 150 Mitarbeiter";
const char *const SeiteMonat = "Zeiten/Seite Zeiten, Monat eines von 150 Mitarbeitern";
const char *const SeiteTag = "Zeiten/Seite Zeiten, Tag aller 150 Mitarbeiter";
const char *const Nachweise150 = "Zeiten/150 Arbeitszeitnachweise als PDF";

// January 2027: KW 53/2026 to KW 4/2027 kept, 40 workplaces whose early
// and late shift each go to one of 150 employees; every second planned day
// entered as worked, a quarter of a hour later than planned.
struct Januar {
    // Must stay the first member, since both paths below are initialised from it.
    Arbeitsverzeichnis verzeichnis;
    std::string datei = verzeichnis.Datei("plaene.db");
    std::string staff = verzeichnis.Datei("mit.dat");
    Januar()
    {
        TMaListe liste;
        for (int nr = 1; nr <= 150; ++nr) {
            TMitarbeiter &m = liste.Lager().Neu();
            m.SetNachname("Nachname" + std::to_string(nr));
            m.SetVorname("Vorname");
            m.SetPersNr(nr);
            m.SetSollstunden(38.5);
            liste.Append(&m);
        }
        // The staff goes to disk because the command line is given it as a file path.
        liste.SaveToFile(staff);
        TPlanablage ablage(datei);
        // 1 January 2027 is a Friday and belongs to KW 53 of 2026, and KW 4 ends on 31 January, so
        // these five weeks cover the whole month.
        std::vector<TKalenderwoche> wochen { { 2026, 53 } };
        for (int kw = 1; kw <= 4; ++kw)
            wochen.push_back({ 2027, kw });
        // Runs on through workplaces, days and weeks without a reset, so the shifts go round the
        // staff evenly: the first workplace's first day goes to employees 1 and 2, and after 150
        // comes 1 again.
        int n = 0;
        for (const TKalenderwoche kw : wochen) {
            TGehalteneWoche woche;
            woche.Woche = kw;
            for (int p = 0; p < 40; ++p) {
                TPlanArbeitsplatz platz;
                platz.Art = std::string(ArbeitsplatzArten[static_cast<std::size_t>(p % 3)]);
                platz.Name = platz.Art + " " + std::to_string(p / 3 + 1);
                woche.Arbeitsplaetze.push_back(platz);
                for (int tag = 1; tag <= PlanTage; ++tag)
                    for (int schicht = 0; schicht < 2; ++schicht) {
                        const int nr = (n++ % 150) + 1;
                        const TPlanPerson person { nr, "Nachname" + std::to_string(nr), "Vorname" };
                        // Shift 0 fills blocks 1 to 13 and shift 1 blocks 14 to 26.
                        for (int b = 1 + 13 * schicht; b <= 13 + 13 * schicht; ++b)
                            woche.Setze(tag, p, b, person, false);
                    }
            }
            ablage.SpeichereWoche(woche);
        }
        TArbeitszeiten zeiten(ablage);
        std::vector<TZeitTag> erfasst;
        // Counts planned rows only, since the test of the source comes first in the condition
        // below. The first, third, fifth and so on become entered days.
        int i = 0;
        // The planned times are read back from the store, so the weeks have to be saved before
        // this point.
        for (const TZeitZeile &z : ZeitZeilen(ablage,
                 NummernImZeitraum(ablage, TDatum(year(2027) / 1 / 1), TDatum(year(2027) / 1 / 31)),
                 TDatum(year(2027) / 1 / 1), TDatum(year(2027) / 1 / 31)))
            if (z.Tag.Quelle == TZeitQuelle::Geplant && i++ % 2 == 0) {
                TZeitTag tag = z.Tag;
                tag.Quelle = TZeitQuelle::Erfasst;
                // Only the end of the last stretch moves, so the day gets 15 minutes longer and
                // its start stays as planned. A planned row needs at least one stretch for back()
                // to be valid.
                tag.Strecken.back().Ende += 15;
                erfasst.push_back(tag);
            }
        zeiten.Halten(erfasst);
    }
};

Januar &JanuarAblage()
{
    // This object is finished while Fenster is still being constructed, or earlier, so at exit it
    // is destroyed after the window that uses its folder.
    static Januar januar;
    return januar;
}

void ZeitenAusgeben(benchmark::State &state)
{
    Januar &januar = JanuarAblage();
    for (auto _ : state) {
        // New streams on each pass, or the output of all passes would pile up in one string.
        std::ostringstream aus;
        std::ostringstream fehler;
        const int status = Personalplan(
            { "--zeiten", "2027-01", "--csv", "--plaene", januar.datei, januar.staff }, aus,
            fehler);
        // The command's own error text becomes the reason shown for the failed benchmark.
        if (status != 0)
            state.SkipWithError(fehler.str().c_str());
        benchmark::DoNotOptimize(aus.str().data());
    }
}

// The window's document on the same folder, as the window opens it.
struct Fenster {
    // Declared before the page, so the document outlives the page that is set to it.
    TPlanDokument dok;
    TZeitenSeite seite { nullptr };
    Fenster()
    {
        // Comes before Starten and PlaeneOeffnen, so that the document starts on the benchmark's
        // folder. The call also builds the files if no benchmark has done so yet.
        JanuarAblage().verzeichnis.Betreten();
        dok.Starten();
        dok.PlaeneOeffnen();
        seite.SetDokument(dok);
    }
};

Fenster &ZeitenFenster()
{
    // Both views use this one window, so starting the document and opening the plans stay out of
    // the timed loop.
    static Fenster fenster;
    return fenster;
}

void SeiteZeigen(benchmark::State &state, TZeitenSeite::TAnsicht ansicht)
{
    Fenster &fenster = ZeitenFenster();
    // 13 January 2027 is the Wednesday of KW 2, inside the kept weeks, so both views have data to
    // show.
    for (auto _ : state)
        fenster.seite.Zeigen(ansicht, TDatum(year(2027) / 1 / 13), 75);
}

void NachweiseAlsPdf(benchmark::State &state)
{
    Januar &januar = JanuarAblage();
    const QString ordner = QString::fromStdString(januar.verzeichnis.Datei("nachweise"));
    // mkpath also succeeds when the folder is already there, which repeated calls of this function
    // rely on.
    QDir().mkpath(ordner);
    // Reading is enough here, because the records go to the folder and not into the store.
    TPlanablage ablage(januar.datei, TPlanablage::TModus::NurLesen);
    std::vector<TNachweisPerson> personen;
    for (int nr = 1; nr <= 150; ++nr)
        personen.push_back({ nr, "Nachname" + std::to_string(nr) + ", Vorname" });
    for (auto _ : state) {
        // Reading the month and writing every file, as the menu does.
        const QStringList dateien = NachweiseSchreiben(
            ordner, Nachweise(ablage, personen, TDatum(year(2027) / 1 / 1)), QDate(2027, 2, 1));
        // Guards the measurement: a run that wrote fewer files would otherwise pass as a fast one.
        if (dateien.size() != 150)
            state.SkipWithError("not 150 files");
    }
}

} // namespace

void ZeitenRegistrieren()
{
    WandzeitWiederholt(benchmark::RegisterBenchmark(ZeitenMonat, ZeitenAusgeben));
    // The lambda fixes the view, so one function serves both page benchmarks under separate names.
    WandzeitWiederholt(benchmark::RegisterBenchmark(SeiteMonat,
        [](benchmark::State &state) { SeiteZeigen(state, TZeitenSeite::TAnsicht::Monat); }));
    WandzeitWiederholt(benchmark::RegisterBenchmark(SeiteTag,
        [](benchmark::State &state) { SeiteZeigen(state, TZeitenSeite::TAnsicht::Tag); }));
    WandzeitWiederholt(benchmark::RegisterBenchmark(Nachweise150, NachweiseAlsPdf));
}

void ZeitenDrucken(const Auswertung &auswertung)
{
    std::printf("\nWorked times, median\n");
    const auto zeile = [&](const char *was, const char *name, const char *ziel) {
        const auto median = auswertung.MedianVon(name);
        // A benchmark that was filtered out still gets its line, so the table keeps its shape.
        if (!median) {
            std::printf("  %-40s not measured in this run\n", was);
            return;
        }
        std::printf("  %-40s real %8.2f ms, CPU %8.2f ms; %s\n", was, median->real * 1e3,
            median->cpu * 1e3, ziel);
    };
    zeile("--zeiten, a month, 150 employees", ZeitenMonat, "target under 200 ms");
    zeile("page Zeiten, a month of one of 150", SeiteMonat, "target under 50 ms");
    zeile("page Zeiten, a day of all 150", SeiteTag, "target under 50 ms");
    // The column is in milliseconds, so the target of 3 s compares with 3000.00.
    zeile("150 monthly records as PDF", Nachweise150, "target under 3 s");
    std::fflush(stdout);
}

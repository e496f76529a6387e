// What the command line takes from the week session and printed nowhere
// a test read it: the Saldo evened out in the current week, a closed day's
// title in a kept week, and the calendar files beside the overview.

#include "CliHilfen.h"
#include "GehalteneWochen.h"
#include "Belegschaft.h"
#include "TempVerzeichnis.h"
#include "uBetriebskalender.h"
#include "uPlanablage.h"
#include "uStundenkonto.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>

namespace
{

constexpr TKalenderwoche KW50 { 2026, 50 };
const TPlanPerson Albers { 1, "Albers", "Eva" };

int Bloecke(const std::string &csv, const std::string &wer)
{
    int anzahl = 0;
    for (const std::string &zeile : Zeilen(csv))
        anzahl += zeile.find(wer) != std::string::npos ? 1 : 0;
    return anzahl;
}

// Without --woche the current week (2026-W51) is optimised; Albers worked
// 52 hours in the kept week before, 12 over his 40, so evened out he is
// planned against 40 less one day's share, 33,33 hours: 66 blocks at most.
TEST(PersonalplanSitzung, OptimisedAndEvenedOutWithoutWocheTheSaldoOfTheWeeksBeforeCounts)
{
    TempVerzeichnis verzeichnis;
    Allrounder("mit.dat", 8);
    {
        TPlanablage ablage("plaene.db");
        TGehalteneWoche woche = LeereWoche(KW50);
        for (int tag = 1; tag <= 4; ++tag)
            for (int block = 1; block <= 26; ++block)
                woche.Setze(tag, 0, block, Albers, true);
        ablage.SpeichereWoche(woche);
    }
    ASSERT_LE(Starte({ "--woche", "2026-W50", "--halten", "mit.dat" }).status, 1);
    const Lauf gleich = Starte({ "--optimieren", "--zeit", "5", "--csv", "mit.dat" });
    const Lauf aus = Starte({ "--optimieren", "--ausgleichen", "--zeit", "5", "--csv", "mit.dat" });
    ASSERT_LE(gleich.status, 1) << gleich.fehler;
    ASSERT_LE(aus.status, 1) << aus.fehler;
    const int ohne = Bloecke(gleich.aus, ";Albers;Eva;1;");
    const int mit = Bloecke(aus.aus, ";Albers;Eva;1;");
    EXPECT_LE(mit, 66);
    EXPECT_LT(mit, ohne);
}

// Four weeks planned one after the other with "Woche optimieren" and
// "Stundenkonto ausgleichen", each kept. Three who can work anywhere, 39
// hours each on six days: a day's share is 6,5 hours, and the week has far
// more blocks than the three can work, so each is planned his target less
// his Saldo (by a day's share at most). The kept week before gives Albers
// 20 hours over, Brandt 20 short, Conrad none. By hand: Albers 20 -> 13,5 ->
// 7 -> 0,5 -> 0, Brandt the same below 0, Conrad stays at 0; the sum of the
// sizes falls 40 -> 27 -> 14 -> 1 -> 0.
TEST(PersonalplanSitzung, StundenkontoAusgleichenOverFourKeptWeeksMovesEverySaldoTowardZero)
{
    TempVerzeichnis verzeichnis;
    Belegschaft b;
    for (const char *name : { "Albers", "Brandt", "Conrad" })
        b.Neu(name, "Eva", static_cast<int>(b.Liste().Count()) + 1).SetSollstunden(39);
    b.Speichern("mit.dat");
    const TPlanPerson albers { 1, "Albers", "Eva" };
    const TPlanPerson brandt { 2, "Brandt", "Eva" };
    const TPlanPerson conrad { 3, "Conrad", "Eva" };
    {
        // 20 hours worked against a target of 0, none against 20, none against 0.
        TPlanablage ablage("plaene.db");
        TGehalteneWoche woche = LeereWoche({ 2027, 2 });
        for (int block = 1; block <= 20; ++block)
            for (int tag = 1; tag <= 2; ++tag)
                woche.Setze(tag, 0, block, albers, false);
        ablage.SpeichereWoche(woche);
        TStundenkonto(ablage).SollHalten(
            { 2027, 2 }, { { albers, 0.0, 0.0 }, { brandt, 20.0, 0.0 }, { conrad, 0.0, 0.0 } });
    }
    const auto salden = [](TKalenderwoche bis) {
        TPlanablage ablage("plaene.db");
        std::map<int, double> saldo;
        for (const auto &[person, wert] : TStundenkonto(ablage).Salden(bis))
            saldo[person.PersNr] = wert;
        return saldo;
    };
    const auto summe = [](const std::map<int, double> &saldo) {
        double s = 0.0;
        for (const auto &[nr, wert] : saldo)
            s += std::abs(wert);
        return s;
    };
    std::map<int, double> vorher = salden({ 2027, 2 });
    ASSERT_EQ(vorher, (std::map<int, double> { { 1, 20.0 }, { 2, -20.0 }, { 3, 0.0 } }));
    const double albersNachher[] = { 13.5, 7.0, 0.5, 0.0 };
    for (int i = 0; i < 4; ++i) {
        const int nr = 3 + i;
        SCOPED_TRACE("2027-W0" + std::to_string(nr));
        const Lauf lauf = Starte({ "--woche", "2027-W0" + std::to_string(nr), "--halten",
            "--optimieren", "--ausgleichen", "--zeit", "5", "mit.dat" });
        ASSERT_LE(lauf.status, 1) << lauf.fehler;
        const std::map<int, double> nachher = salden({ 2027, nr });
        EXPECT_EQ(nachher,
            (std::map<int, double> {
                { 1, albersNachher[i] }, { 2, -albersNachher[i] }, { 3, 0.0 } }));
        EXPECT_LT(summe(nachher), summe(vorher));
        for (const auto &[person, wert] : nachher) {
            EXPECT_LE(std::abs(wert), std::abs(vorher[person]) + 1e-9) << "Nr. " << person;
            // Toward 0, never past it.
            EXPECT_GE(wert * vorher[person], -1e-9) << "Nr. " << person;
        }
        vorher = nachher;
    }
}

// A kept week prints its closed day with the title the window gives it.
TEST(PersonalplanSitzung, AKeptWeeksClosedDayHasItsTitle)
{
    TempVerzeichnis verzeichnis;
    Allrounder("mit.dat", 8);
    {
        TPlanablage ablage("plaene.db");
        TBetriebskalender(ablage).SetzeFestlegung(std::chrono::year { 2026 } / 12 / 16, true);
    }
    ASSERT_LE(Starte({ "--woche", "2026-W51", "--halten", "mit.dat" }).status, 1);
    const Lauf lauf = Starte({ "--woche", "2026-W51", "mit.dat" });
    EXPECT_EQ(lauf.status, 0) << lauf.fehler;
    const Tabelle tabelle = TabelleLesen(lauf.aus);
    ASSERT_EQ(tabelle.tage.size(), 6U);
    EXPECT_EQ(tabelle.tage[1].name, "Dienstag");
    EXPECT_EQ(tabelle.tage[2].name, "Mittwoch, 16.12. (geschlossen)");
    EXPECT_EQ(tabelle.tage[3].name, "Donnerstag");
}

// --ics with --uebersicht writes the files and prints the overview, not
// their paths.
TEST(PersonalplanSitzung, CalendarFilesWithTheOverviewPrintTheOverviewOnly)
{
    TempVerzeichnis verzeichnis;
    Allrounder("mit.dat", 3);
    ASSERT_LE(Starte({ "--woche", "2026-W51", "--halten", "mit.dat" }).status, 1);
    std::filesystem::create_directory("kal");
    const Lauf lauf = Starte({ "--woche", "2026-W51", "--ics", "kal", "--uebersicht", "mit.dat" });
    EXPECT_LE(lauf.status, 1) << lauf.fehler;
    EXPECT_EQ(lauf.aus.rfind("Wochenübersicht KW 51 · 14.12.–19.12.2026\n", 0), 0U) << lauf.aus;
    EXPECT_EQ(lauf.aus.find(".ics"), std::string::npos) << lauf.aus;
    EXPECT_EQ(DateienIn("kal").size(), 3U);
    const Lauf ohne = Starte({ "--woche", "2026-W51", "--uebersicht", "mit.dat" });
    EXPECT_EQ(ohne.aus, lauf.aus);
}

} // namespace

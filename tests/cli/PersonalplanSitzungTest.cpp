// What the command line takes from the week session and printed nowhere
// a test read it: the Saldo evened out in the current week, a closed day's
// title in a kept week, and the calendar files beside the overview.

#include "CliHilfen.h"
#include "GehalteneWochen.h"
#include "TempVerzeichnis.h"
#include "uBetriebskalender.h"
#include "uPlanablage.h"

#include <gtest/gtest.h>

#include <filesystem>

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

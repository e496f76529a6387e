// --regeln and --regel: the rules by name, kept in the plan file, and the
// ones the checks and the planner use.

#include "CliHilfen.h"
#include "TempVerzeichnis.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{

// The whole expected output of --regeln where no rule was set, with the order of lines and the
// decimal comma included. The tests edit copies of it by text search, so the order matters: the
// first "pausen=an" is the plain rule, and "jugend_pausen=an" comes later. "ruhezeit=11" has to
// stay the first line, because the last check of the error test cuts it off by length.
const std::string Vorgaben
    = "ruhezeit=11\ntageszeit=10\npausen=an\npause_nach=6\npause_mindestens=0,5\n"
      "pause_kurz_ab=6\npause_kurz=0,5\npause_lang_ab=9\npause_lang=1\nwochenzeit=48\n"
      "ueber_soll=0\neinsaetze_am_tag=2\nmindesteinsatz=3\n"
      "jugend_tag=an\njugend_tag_hoechstens=8\njugend_woche=an\njugend_woche_hoechstens=40\n"
      "jugend_pausen=an\njugend_pause_kurz_ab=4,5\njugend_pause_kurz=0,5\njugend_pause_lang_ab=6\n"
      "jugend_pause_lang=1\njugend_am_stueck=an\njugend_am_stueck_hoechstens=4,5\n"
      "jugend_ruhezeit=an\njugend_ruhezeit_mindestens=12\njugend_arbeitstage=an\n"
      "jugend_arbeitstage_hoechstens=5\njugend_ab=an\njugend_ab_uhr=6\njugend_bis=an\n"
      "jugend_bis_uhr=20\njugend_gaststaette=aus\njugend_gaststaette_bis_uhr=22\n"
      "minijob_grenze=an\n"
      "ruhezeit_beim_planen=aus\n"
      "zeitgrenze=10\n";

TEST(PersonalplanRegeln, WithoutAPlanFileTheDefaultsAndNoFileIsMade)
{
    TempVerzeichnis verzeichnis;
    const Lauf lauf = Starte({ "--regeln" });
    EXPECT_EQ(lauf.status, 0);
    EXPECT_EQ(lauf.aus, Vorgaben);
    // Asking for the rules must leave no trace: a plan file created only to read the defaults from
    // would fail here.
    EXPECT_FALSE(std::filesystem::exists("plaene.db"));
}

TEST(PersonalplanRegeln, WhatRegelSetsRegelnPrintsAndTheRestStays)
{
    TempVerzeichnis verzeichnis;
    // One call may carry several --regel options, here a number with a comma, a switch and a
    // number from the end of the list.
    const Lauf gesetzt = Starte(
        { "--regel", "ruhezeit=12,5", "--regel", "pausen=aus", "--regel", "zeitgrenze=30" });
    EXPECT_EQ(gesetzt.status, 0) << gesetzt.fehler;
    std::string erwartet = Vorgaben;
    // The second argument of each replace is the length of the old text: "ruhezeit=11" has 11
    // characters, "pausen=an" 9, "zeitgrenze=10" 13. A changed default needs its search text and
    // its length changed here too.
    erwartet.replace(erwartet.find("ruhezeit=11"), 11, "ruhezeit=12,5");
    erwartet.replace(erwartet.find("pausen=an"), 9, "pausen=aus");
    erwartet.replace(erwartet.find("zeitgrenze=10"), 13, "zeitgrenze=30");
    // The run that sets rules already prints the full list. The second run, a new call without
    // --regel, shows that the values were kept and not just echoed.
    EXPECT_EQ(gesetzt.aus, erwartet);
    EXPECT_EQ(Starte({ "--regeln" }).aus, erwartet);
    // A later one changes only what it names.
    EXPECT_EQ(Starte({ "--regel", "tageszeit=8.5" }).status, 0);
    // Given with a point, printed with a comma: 8.5 comes back as 8,5. The three values set
    // earlier must still stand in the expected text.
    erwartet.replace(erwartet.find("tageszeit=10"), 12, "tageszeit=8,5");
    EXPECT_EQ(Starte({ "--regeln" }).aus, erwartet);
}

// A refused call and the start of its error text. Some messages stop before the line ends, so only
// the beginning is compared.
struct TFalsch {
    std::vector<std::string> argumente;
    const char *meldung;
};

TEST(PersonalplanRegeln, ABadNameOrValueIsStatus2NamingWhatIsAllowedAndChangesNothing)
{
    TempVerzeichnis verzeichnis;
    // A kept value that differs from the default of 11. Without it, a refused call that reset the
    // rules would look the same as one that changed nothing.
    ASSERT_EQ(Starte({ "--regel", "ruhezeit=12" }).status, 0);
    const TFalsch faelle[] = {
        { { "--regel", "ruhe=12" },
            "personalplan: Unbekannte Regel \"ruhe\"; erlaubt sind ruhezeit, tageszeit, pausen, "
            "pause_nach, pause_mindestens, pause_kurz_ab, pause_kurz, pause_lang_ab, pause_lang, "
            "wochenzeit, ueber_soll, einsaetze_am_tag, mindesteinsatz, "
            "jugend_tag, jugend_tag_hoechstens, jugend_woche, jugend_woche_hoechstens, "
            "jugend_pausen, jugend_pause_kurz_ab, jugend_pause_kurz, jugend_pause_lang_ab, "
            "jugend_pause_lang, jugend_am_stueck, jugend_am_stueck_hoechstens, jugend_ruhezeit, "
            "jugend_ruhezeit_mindestens, jugend_arbeitstage, jugend_arbeitstage_hoechstens, "
            "jugend_ab, jugend_ab_uhr, jugend_bis, jugend_bis_uhr, jugend_gaststaette, "
            "jugend_gaststaette_bis_uhr, minijob_grenze, "
            "ruhezeit_beim_planen, zeitgrenze\n" },
        { { "--regel", "ruhezeit=200" }, "personalplan: ruhezeit braucht Stunden von 0 bis 168" },
        { { "--regel", "einsaetze_am_tag=x" },
            "personalplan: einsaetze_am_tag braucht eine ganze Zahl von 0 bis 26\n" },
        { { "--regel", "pausen=1" }, "personalplan: pausen braucht an oder aus\n" },
        // All or nothing: the good one before the bad one is not kept either.
        { { "--regel", "tageszeit=9", "--regel", "wochenzeit=x" },
            "personalplan: wochenzeit braucht Stunden von 0 bis 168" },
        { { "--regel" }, "personalplan: --regel braucht name=wert; erlaubt sind ruhezeit," },
        { { "--regeln", "--pruefen" }, "personalplan: --regeln und --regel gelten allein\n" },
    };
    for (const TFalsch &fall : faelle) {
        const Lauf lauf = Starte(fall.argumente);
        EXPECT_EQ(lauf.status, 2) << fall.meldung;
        // rfind with position 0 looks at the start alone, so this is a prefix test.
        EXPECT_EQ(lauf.fehler.rfind(fall.meldung, 0), 0U) << lauf.fehler;
        EXPECT_EQ(lauf.aus, "");
    }
    // "ruhezeit=11" and its newline are 12 characters, so substr(12) is everything after the first
    // line. The kept 12 is still there, and tageszeit is back at its default 10, so the 9 that
    // stood before the bad wochenzeit was dropped.
    EXPECT_EQ(Starte({ "--regeln" }).aus, "ruhezeit=12\n" + Vorgaben.substr(12));
}

// The checks of --pruefen use the kept rules: with four hours a day at
// most, a full early shift of 6,5 hours is a breach.
TEST(PersonalplanRegeln, TheChecksOfAKeptWeekUseTheKeptRules)
{
    TempVerzeichnis verzeichnis;
    Allrounder("mit.dat", 10);
    // Status 1 only says that blocks stayed open, which does not matter here; 2 would be an error.
    ASSERT_LE(Starte({ "--woche", "2026-W51", "--halten", "mit.dat" }).status, 1);
    // The counterpart with the default of ten hours: 13 half hours make 6,5, so no day is over the
    // limit. The later run has the same arguments, which leaves the changed rule as the only
    // difference.
    const Lauf vorher = Starte({ "--woche", "2026-W51", "--pruefen", "--csv", "mit.dat" });
    EXPECT_EQ(vorher.aus.find("Arbeitszeit am Tag"), std::string::npos) << vorher.aus;
    ASSERT_EQ(Starte({ "--regel", "tageszeit=4" }).status, 0);
    const Lauf nachher = Starte({ "--woche", "2026-W51", "--pruefen", "--csv", "mit.dat" });
    EXPECT_NE(nachher.aus.find("Arbeitszeit am Tag"), std::string::npos) << nachher.aus;
}

} // namespace

// The rules by name: what the command line and the plan file accept, and
// what a plan file without them, or with a value no longer allowed, gives.

#include "TempVerzeichnis.h"
#include "uPlanEinstellungen.h"
#include "uPlanablage.h"
#include "uRegelablage.h"
#include "uSqlite.h"

#include <gtest/gtest.h>

namespace
{

// One row of the table below: the text handed to RegelSetzen, and either the change it makes to
// the default settings or a piece of the refusal message.
struct TZuweisung {
    const char *text;
    // Empty: refused, and the message holds `meldung`.
    std::function<void(TPlanEinstellungen &)> erwartet;
    // Compared as a substring, so a row may give only the telling part of the message. Rows that
    // are accepted leave it empty, and it is not looked at for them.
    const char *meldung;
};

// The rows sit on both sides of each limit: 168 hours pass and 168,5 are refused, 8.25 passes and
// 10,125 has one decimal too many. Comma and point both count as decimal sign. The row
// ueber_soll=0 has a lambda that does nothing, because 0 is already the default; with {} in its
// place the row would expect a refusal.
const TZuweisung Zuweisungen[] = {
    { "ruhezeit=12", [](TPlanEinstellungen &e) { e.regeln.MindestRuhezeit = 12.0; }, "" },
    { "tageszeit=10,5", [](TPlanEinstellungen &e) { e.regeln.HoechstTageszeit = 10.5; }, "" },
    { "tageszeit=8.25", [](TPlanEinstellungen &e) { e.regeln.HoechstTageszeit = 8.25; }, "" },
    { "wochenzeit=168", [](TPlanEinstellungen &e) { e.regeln.HoechstWochenzeit = 168.0; }, "" },
    { "ueber_soll=0", [](TPlanEinstellungen &) {}, "" },
    { "pausen=aus", [](TPlanEinstellungen &e) { e.regeln.PausePruefen = false; }, "" },
    { "einsaetze_am_tag=3", [](TPlanEinstellungen &e) { e.regeln.EinsaetzeAmTag = 3; }, "" },
    { "mindesteinsatz=2,5", [](TPlanEinstellungen &e) { e.regeln.Mindesteinsatz = 2.5; }, "" },
    { "pause_nach=4,5", [](TPlanEinstellungen &e) { e.regeln.PauseNach = 4.5; }, "" },
    { "pause_mindestens=0,75", [](TPlanEinstellungen &e) { e.regeln.MindestPause = 0.75; }, "" },
    { "ruhezeit_beim_planen=an", [](TPlanEinstellungen &e) { e.ruhezeitEinhalten = true; }, "" },
    { "zeitgrenze=60", [](TPlanEinstellungen &e) { e.optimierSekunden = 60.0; }, "" },
    { "ruhezeit=168,5", {}, "ruhezeit braucht Stunden von 0 bis 168" },
    { "wochenzeit=168,5", {}, "wochenzeit braucht Stunden von 0 bis 168" },
    { "ruhezeit=-1", {}, "ruhezeit braucht Stunden von 0 bis 168" },
    { "einsaetze_am_tag=1,5", {}, "einsaetze_am_tag braucht eine ganze Zahl von 0 bis 26" },
    { "einsaetze_am_tag=27", {}, "einsaetze_am_tag braucht eine ganze Zahl von 0 bis 26" },
    { "ruhezeit=10,125", {}, "höchstens zwei Nachkommastellen" },
    { "ruhezeit=elf", {}, "ruhezeit braucht Stunden" },
    { "ruhezeit=", {}, "ruhezeit braucht Stunden" },
    { "ruhezeit=nan", {}, "ruhezeit braucht Stunden" },
    { "pausen=ja", {}, "pausen braucht an oder aus" },
    { "zeitgrenze=0", {}, "zeitgrenze braucht ganze Sekunden von 1 bis 3600" },
    { "zeitgrenze=1,5", {}, "zeitgrenze braucht ganze Sekunden" },
    { "Ruhezeit=11", {},
        "Unbekannte Regel \"Ruhezeit\"; erlaubt sind ruhezeit, tageszeit, pausen, pause_nach, "
        "pause_mindestens, pause_kurz_ab, pause_kurz, pause_lang_ab, pause_lang, wochenzeit, "
        "ueber_soll, einsaetze_am_tag, mindesteinsatz, "
        "jugend_tag, jugend_tag_hoechstens, jugend_woche, jugend_woche_hoechstens, jugend_pausen, "
        "jugend_pause_kurz_ab, jugend_pause_kurz, jugend_pause_lang_ab, jugend_pause_lang, "
        "jugend_am_stueck, jugend_am_stueck_hoechstens, jugend_ruhezeit, "
        "jugend_ruhezeit_mindestens, jugend_arbeitstage, jugend_arbeitstage_hoechstens, jugend_ab, "
        "jugend_ab_uhr, jugend_bis, jugend_bis_uhr, jugend_gaststaette, "
        "jugend_gaststaette_bis_uhr, minijob_grenze, "
        "ruhezeit_beim_planen, zeitgrenze" },
    { "ruhezeit", {}, "name=wert" },
};

// Adds nothing to its base; it only gives the parameter type and the name that TEST_P and the
// instantiation share.
class RegelZuweisung : public ::testing::TestWithParam<TZuweisung>
{
};

TEST_P(RegelZuweisung, SetsTheFieldOrNamesWhatIsAllowed)
{
    const TZuweisung &fall = GetParam();
    TPlanEinstellungen regeln;
    // RegelSetzen changes the settings in place and returns the reason for a refusal, or nullopt
    // when it took the value.
    const std::optional<std::string> grund = RegelSetzen(regeln, fall.text);
    // A std::function made from {} is empty and tests false, which marks the row as refused.
    if (fall.erwartet) {
        TPlanEinstellungen erwartet;
        fall.erwartet(erwartet);
        EXPECT_EQ(grund, std::nullopt);
        // Whole settings are compared, so a rule that also changed some other field would fail
        // here.
        EXPECT_EQ(regeln, erwartet);
    } else {
        // ASSERT ends the test here, since the next line dereferences the reason.
        ASSERT_TRUE(grund.has_value());
        EXPECT_NE(grund->find(fall.meldung), std::string::npos) << *grund;
        EXPECT_EQ(regeln, TPlanEinstellungen {}) << "a refused value changes nothing";
    }
}

// ValuesIn copies the rows while the program starts up, so the table has to be defined above this
// line. The cases are numbered by position, and a row put in the middle shifts the numbers after
// it.
INSTANTIATE_TEST_SUITE_P(Regeln, RegelZuweisung, ::testing::ValuesIn(Zuweisungen));

// What --regeln prints: every rule once, those of the checks' table first,
// the values as the program writes hours.
TEST(Regeln, TextOfTheDefaultsNamesEveryFieldOfTheDialog)
{
    std::string text;
    // Joined into one string, so the comparison checks the order of the rules as well as their
    // names and values.
    for (const auto &[name, wert] : RegelnAlsText({}))
        text += name + "=" + wert + "\n";
    // A new rule, a changed default or another order needs this text changed too.
    EXPECT_EQ(text,
        "ruhezeit=11\ntageszeit=10\npausen=an\npause_nach=6\npause_mindestens=0,5\n"
        "pause_kurz_ab=6\npause_kurz=0,5\npause_lang_ab=9\npause_lang=1\nwochenzeit=48\n"
        "ueber_soll=0\neinsaetze_am_tag=2\nmindesteinsatz=3\n"
        "jugend_tag=an\njugend_tag_hoechstens=8\njugend_woche=an\njugend_woche_hoechstens=40\n"
        "jugend_pausen=an\njugend_pause_kurz_ab=4,5\njugend_pause_kurz=0,5\njugend_pause_lang_ab="
        "6\n"
        "jugend_pause_lang=1\njugend_am_stueck=an\njugend_am_stueck_hoechstens=4,5\n"
        "jugend_ruhezeit=an\njugend_ruhezeit_mindestens=12\njugend_arbeitstage=an\n"
        "jugend_arbeitstage_hoechstens=5\njugend_ab=an\njugend_ab_uhr=6\njugend_bis=an\n"
        "jugend_bis_uhr=20\njugend_gaststaette=aus\njugend_gaststaette_bis_uhr=22\n"
        "minijob_grenze=an\n"
        "ruhezeit_beim_planen=aus\n"
        "zeitgrenze=10\n");
}

class Regelablage : public ::testing::Test
{
protected:
    // Declared before datei, whose initialiser uses it: members are initialised in the order of
    // declaration.
    TempVerzeichnis verzeichnis;
    std::string datei = verzeichnis.Datei("plaene.db");
};

TEST_F(Regelablage, KeepsOnlyTheNamedRulesAndTheRestHaveTheirDefaults)
{
    TPlanablage ablage(datei);
    // A fresh plan file holds no rules, and reading it gives the defaults instead of an error.
    EXPECT_FALSE(RegelnGehalten(ablage));
    EXPECT_EQ(RegelnLesen(ablage), TPlanEinstellungen {});

    TPlanEinstellungen regeln;
    regeln.regeln.MindestRuhezeit = 12.5;
    regeln.regeln.HoechstWochenzeit = 40.0;
    // Two fields differ from the defaults, but only ruhezeit is named. The 40 hours for the week
    // are therefore not stored, and reading gives the default of 48 again.
    RegelnSchreiben(ablage, regeln, { "ruhezeit" });
    EXPECT_TRUE(RegelnGehalten(ablage));
    TPlanEinstellungen erwartet;
    erwartet.regeln.MindestRuhezeit = 12.5;
    EXPECT_EQ(RegelnLesen(ablage), erwartet);

    // Reads the row itself, past RegelnLesen, to pin the stored form: the key is the rule's name
    // after "regel.", and the value is text with a decimal comma.
    TSqlAnweisung wert(ablage.Datenbank(), "SELECT wert FROM einstellung WHERE schluessel = ?");
    wert.Binde(1, std::string_view("regel.ruhezeit"));
    ASSERT_TRUE(wert.Schritt());
    EXPECT_EQ(wert.Text(0), "12,5");
}

TEST_F(Regelablage, AValueNoLongerAllowedKeepsTheDefault)
{
    TPlanablage ablage(datei);
    {
        TPlanablage::TSchreibvorgang vorgang(ablage);
        // Written by SQL because RegelSetzen refuses 200, which is above the limit of 168.
        TSqlAnweisung(ablage.Datenbank(),
            "INSERT INTO einstellung (schluessel, wert) VALUES ('regel.ruhezeit', '200'), "
            "('regel.tageszeit', '9')",
            true)
            .Ausfuehren();
        vorgang.Festschreiben();
    }
    TPlanEinstellungen erwartet;
    // Only the 9 is taken over. The 200 falls back to the default for ruhezeit and does not spoil
    // the valid row beside it.
    erwartet.regeln.HoechstTageszeit = 9.0;
    EXPECT_EQ(RegelnLesen(ablage), erwartet);
}

TEST(Regeln, GeaenderteRegelnNamesWhatDiffers)
{
    TPlanEinstellungen neu;
    neu.ruhezeitEinhalten = true;
    neu.regeln.ErlaubtUeberSoll = 1.5;
    // The names come in the order of the rules, not in that of the assignments above: ueber_soll
    // stands first although it was set last.
    EXPECT_EQ(GeaenderteRegeln({}, neu),
        (std::vector<std::string> { "ueber_soll", "ruhezeit_beim_planen" }));
    // Compared are the two arguments with each other, so equal settings give no names even when
    // they differ from the defaults.
    EXPECT_TRUE(GeaenderteRegeln(neu, neu).empty());
}

} // namespace

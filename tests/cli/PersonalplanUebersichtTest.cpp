// personalplan --woche --uebersicht / --ics: the kept week as the staff read
// it, as text, as CSV and as calendar files, with the week's absences.

#include "CliHilfen.h"
#include "TempVerzeichnis.h"

#include "uAbwesenheiten.h"
#include "uPlanablage.h"
#include "uStandardWoche.h"
#include "uWochenabbild.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

namespace
{

// Runs the program against one prepared week and compares exit status, output and written files
// with fixed expectations. The fixture first writes a staff file and a plan file under relative
// names; each test then starts the program, which reads them back. The kept week, the "2026-W52"
// in the arguments and the literal dates belong together: that week's Monday is 21.12.2026, so
// changing one means changing all. The error cases reuse the same prepared week, so none of them
// fails for want of a plan file.
constexpr TKalenderwoche KW52 { 2026, 52 };

// Blocks von..bis (1..26) of the standard week's workplace platz (0 Büffet
// 1, 2 Küche 1, 3 Spüle 1) on that day go to m.
void Geben(TWoche &woche, int tag, int platz, int von, int bis, TMitarbeiter &m)
{
    // Each workplace has its early shift at 2 * platz and its late one right after it, and both
    // count their blocks from 0. Block 13 is the last early one: platz 3 with blocks 10 to 18
    // fills 9 to 12 of shift 6 and 0 to 4 of shift 7. If von is above bis, nothing is set.
    for (int block = von; block <= bis; ++block) {
        const bool spaet = block > 13;
        woche.GetTag(tag)
            .GetSchicht(2 * platz + (spaet ? 1 : 0))
            .SetBlock(spaet ? block - 14 : block - 1, &m, false);
    }
}

// Albers Eva (1) has nothing but her target; Anna Berger (101) works two
// stretches on Monday, Jörg Müller (7) one across the early/late boundary
// on Tuesday; Eva Conrad (3) is on holiday all week. All have 40 hours.
class PersonalplanUebersicht : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The order of entry and the order of numbers both differ from the name order the tests
        // expect. The umlauts go in as single Windows-1252 bytes.
        Belegschaft b;
        b.Neu("Albers", "Eva", 1);
        TMitarbeiter &mueller = b.Neu("M\xFCller", "J\xF6rg", 7);
        TMitarbeiter &berger = b.Neu("Berger", "Anna", 101);
        b.Neu("Conrad", "Eva", 3);
        b.Speichern("mit.dat");

        auto woche = ErzeugeStandardWoche();
        Geben(*woche, 1, 2, 1, 12, berger);
        Geben(*woche, 1, 0, 14, 20, berger);
        Geben(*woche, 2, 3, 10, 18, mueller);
        // Local to SetUp, so this handle on the plan file is gone before a test starts the
        // program.
        TPlanablage ablage("plaene.db");
        ablage.SpeichereWoche(GehalteneAusWoche(*woche, KW52));
        TAbwesenheiten abwesenheiten(ablage);
        using namespace std::chrono;
        // First and last day both count: the text view shows a row for each day from Monday the
        // 21st to Saturday the 26th.
        abwesenheiten.Hinzufuegen(
            { 0, 3, 2026y / December / 21, 2026y / December / 26, TAbwesenheitsArt::Urlaub, "" });
    }

    TempVerzeichnis verzeichnis;
};

// Cells are apart by two blanks or more.
std::vector<std::string> Zellen(const std::string &zeile)
{
    std::vector<std::string> zellen;
    std::size_t anfang = zeile.find_first_not_of(' ');
    while (anfang != std::string::npos) {
        // Without a further gap ende is npos, and substr cuts the overlong count to the rest of
        // the line. Single blanks stay inside a cell, so "Mo 21.12.2026" is one. Empty columns
        // yield no cell, which is why an employee's further rows below begin with the day.
        const std::size_t ende = zeile.find("  ", anfang);
        zellen.push_back(zeile.substr(anfang, ende - anfang));
        anfang = ende == std::string::npos ? ende : zeile.find_first_not_of(' ', ende);
    }
    return zellen;
}

TEST_F(PersonalplanUebersicht, CsvHasOneRowPerStretchInNameOrder)
{
    const Lauf lauf = Starte({ "--woche", "2026-W52", "--uebersicht", "--csv" });

    // The kept week leaves most blocks open.
    EXPECT_EQ(lauf.status, 1) << lauf.fehler;
    // Only stretches make rows, so Albers and Conrad are missing. Müller's blocks lie in two
    // shifts but must come out as one row.
    EXPECT_EQ(lauf.aus,
        "Personalnummer;Nachname;Vorname;Datum;von;bis;Arbeitsplatz\n"
        "101;Berger;Anna;2026-12-21;07:30;14:00;Küche 1\n"
        "101;Berger;Anna;2026-12-21;14:30;18:00;Büffet 1\n"
        "7;Müller;Jörg;2026-12-22;12:30;17:00;Spüle 1\n");
}

TEST_F(PersonalplanUebersicht, TextShowsStretchesAbsencesAndHours)
{
    const Lauf lauf = Starte({ "--woche", "2026-W52", "--uebersicht" });

    EXPECT_EQ(lauf.status, 1) << lauf.fehler;
    const std::vector<std::string> zeilen = Zeilen(lauf.aus);
    ASSERT_GE(zeilen.size(), 4u) << lauf.aus;
    EXPECT_EQ(zeilen[0], "Wochenübersicht KW 52 · 21.12.–26.12.2026");
    EXPECT_EQ(Zellen(zeilen[2]),
        (std::vector<std::string> { "Mitarbeiter", "Tag", "Zeit", "Arbeitsplatz", "Stunden" }));
    std::vector<std::vector<std::string>> zeilenZellen;
    for (std::size_t i = 4; i < zeilen.size(); ++i)
        zeilenZellen.push_back(Zellen(zeilen[i]));
    // Each is held to the week's target: Friday and Saturday are holidays,
    // and a week away on vacation leaves nothing to work.
    const std::vector<std::vector<std::string>> erwartet = {
        { "Albers, Eva (1)", "0 / 26,67" },
        { "Berger, Anna (101)", "Mo 21.12.2026", "7:30–14:00", "Küche 1", "9,5 / 26,67" },
        { "Mo 21.12.2026", "14:30–18:00", "Büffet 1" },
        { "Conrad, Eva (3)", "Mo 21.12.2026", "Urlaub bis 26.12.", "0 / 0" },
        { "Di 22.12.2026", "Urlaub bis 26.12." },
        { "Mi 23.12.2026", "Urlaub bis 26.12." },
        { "Do 24.12.2026", "Urlaub bis 26.12." },
        { "Fr 25.12.2026", "Urlaub bis 26.12." },
        { "Sa 26.12.2026", "Urlaub bis 26.12." },
        { "Müller, Jörg (7)", "Di 22.12.2026", "12:30–17:00", "Spüle 1", "4,5 / 26,67" },
    };
    // 26,67 is 40 hours times four working days out of six. Berger's 9,5 equals her 12 + 7 blocks
    // at half an hour each, while her printed times span ten hours.
    EXPECT_EQ(zeilenZellen, erwartet) << lauf.aus;
}

TEST_F(PersonalplanUebersicht, IcsWritesAFilePerEmployeeWithAStretch)
{
    // Neither kalender nor neu exists yet, so the run has to create both levels.
    const Lauf lauf = Starte({ "--woche", "2026-W52", "--ics", "kalender/neu" });

    EXPECT_EQ(lauf.status, 1) << lauf.fehler;
    EXPECT_EQ(DateienIn("kalender/neu"),
        (std::vector<std::string> { "Berger_Anna_101.ics", "Müller_Jörg_7.ics" }));
    EXPECT_EQ(Zeilen(lauf.aus),
        (std::vector<std::string> {
            "kalender/neu/Berger_Anna_101.ics", "kalender/neu/Müller_Jörg_7.ics" }));
    const std::string berger = DateiLesen("kalender/neu/Berger_Anna_101.ics");
    EXPECT_NE(berger.find("DTSTART;TZID=Europe/Berlin:20261221T073000"), std::string::npos)
        << berger;
    EXPECT_NE(berger.find("SUMMARY:Büffet 1 · Spätschicht"), std::string::npos) << berger;
}

struct Fehlerfall {
    const char *name;
    std::vector<std::string> argumente;
    const char *meldung;
};

// The fixture already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class PersonalplanUebersichtFehler : public PersonalplanUebersicht,
                                     public ::testing::WithParamInterface<Fehlerfall>
{
};

TEST_P(PersonalplanUebersichtFehler, IsRefusedWithStatusTwo)
{
    // Where the folder should be, a file.
    DateiSchreiben("datei", "x");

    const Lauf lauf = Starte(GetParam().argumente);

    EXPECT_EQ(lauf.status, 2);
    EXPECT_NE(lauf.fehler.find(GetParam().meldung), std::string::npos) << lauf.fehler;
    // A refusal leaves standard output empty, even where the week itself could have been shown.
    EXPECT_EQ(lauf.aus, "");
}

INSTANTIATE_TEST_SUITE_P(Faelle, PersonalplanUebersichtFehler,
    ::testing::Values(
        Fehlerfall { "IcsOhneWoche", { "--ics", "kalender" }, "--ics gilt nur mit --woche" },
        Fehlerfall {
            "UebersichtOhneWoche", { "--uebersicht" }, "--uebersicht gilt nur mit --woche" },
        Fehlerfall {
            "IcsOhneOrdner", { "--woche", "2026-W52", "--ics" }, "--ics braucht einen Ordner" },
        Fehlerfall { "MitPruefen", { "--woche", "2026-W52", "--uebersicht", "--pruefen" },
            "--uebersicht gilt nicht mit --pruefen" },
        Fehlerfall { "OrdnerIstDatei", { "--woche", "2026-W52", "--ics", "datei" },
            "Datei datei kann nicht erstellt werden" },
        Fehlerfall { "UngeplanteWoche", { "--woche", "2026-W51", "--uebersicht" },
            "Die Woche 2026-W51 ist nicht geplant" }),
    [](const ::testing::TestParamInfo<Fehlerfall> &info) { return std::string(info.param.name); });

} // namespace

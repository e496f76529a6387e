// personalplan --woche with --aushang, --dienstplaene and --aenderungen:
// the notice board and the plan per person as PDF files, the changes since
// the week was posted; and --ics against the last export.

#include "CliHilfen.h"
#include "TempVerzeichnis.h"

#include "uAbwesenheiten.h"
#include "uPlanablage.h"
#include "uStandardWoche.h"
#include "uStreckenVergleich.h"
#include "uVeroeffentlichung.h"
#include "uWochenabbild.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>

namespace
{

constexpr TKalenderwoche KW52 { 2026, 52 };

// Blocks count from 1 to 26 over the day. Blocks 1 to 13 go to the early shift 2 * platz at index
// block - 1, blocks 14 to 26 to the late shift 2 * platz + 1 at index block - 14. Place 3 with
// blocks 10 to 18 thus fills indices 9 to 12 of shift 6 and 0 to 4 of shift 7. A null m empties
// the blocks.
void Geben(TWoche &woche, int tag, int platz, int von, int bis, TMitarbeiter *m)
{
    for (int block = von; block <= bis; ++block) {
        const bool spaet = block > 13;
        woche.GetTag(tag)
            .GetSchicht(2 * platz + (spaet ? 1 : 0))
            .SetBlock(spaet ? block - 14 : block - 1, m, false);
    }
}

// The text pdftotext reads from the file; nothing without pdftotext.
std::optional<std::string> PdfText(const std::string &datei)
{
    if (std::system("command -v pdftotext >/dev/null 2>&1") != 0)
        return std::nullopt;
    // The name stands in single quotes for the shell, so it must not hold one; "-" sends the text
    // to the pipe. The loop has to read to the end before pclose, or pdftotext could fail on a
    // closed pipe.
    std::FILE *rohr = ::popen(("pdftotext '" + datei + "' -").c_str(), "r");
    std::string text;
    char puffer[4096];
    for (std::size_t n; (n = std::fread(puffer, 1, sizeof puffer, rohr)) > 0;)
        text.append(puffer, n);
    EXPECT_EQ(::pclose(rohr), 0) << datei;
    return text;
}

// Whether the text holds hours as the printouts write them: "9,5", "26,67",
// "9,5 / 26,67", "10 / 40".
bool HatStunden(const std::string &text)
{
    const auto ziffer = [&text](std::size_t i) {
        return i < text.size() && text[i] >= '0' && text[i] <= '9';
    };
    // Digits on both sides tell hours from the rest: in "2026, 06:10" a blank follows the comma,
    // and "52/2026" has no blanks at the slash. In "10 / 40" the match is at i = 2 with digits at
    // 1 and 5.
    for (std::size_t i = 1; i + 1 < text.size(); ++i) {
        if (text[i] == ',' && ziffer(i - 1) && ziffer(i + 1))
            return true;
        if (text.compare(i, 3, " / ") == 0 && ziffer(i - 1) && ziffer(i + 3))
            return true;
    }
    return false;
}

// "Stand: 21.12.2026, 06:10": digits where the pattern has 9.
bool HatStand(const std::string &text)
{
    const std::string muster = "Stand: 99.99.9999, 99:99";
    for (std::size_t von = text.find("Stand: "); von != std::string::npos;
         von = text.find("Stand: ", von + 1)) {
        // The pattern has 24 characters; a text that ends sooner fails here, which also keeps
        // text[von + i] in range.
        bool passt = von + muster.size() <= text.size();
        for (std::size_t i = 0; passt && i < muster.size(); ++i) {
            const char c = text[von + i];
            passt = muster[i] == '9' ? c >= '0' && c <= '9' : c == muster[i];
        }
        if (passt)
            return true;
    }
    return false;
}

// Anna Berger (101) works Monday in the kitchen and at the buffet, Jörg
// Müller (7) Tuesday at the sink and is sick from Wednesday; Eva Conrad (3)
// is on vacation all week. Friday and Saturday are Christmas.
class PersonalplanAushang : public ::testing::Test
{
protected:
    // The names are given in a single-byte encoding, while the expected output below is UTF-8.
    // mueller and berger point to people in b and are used after further calls of Neu, so
    // Belegschaft must keep them at fixed addresses.
    void SetUp() override
    {
        mueller = &b.Neu("M\xFCller", "J\xF6rg", 7);
        berger = &b.Neu("Berger", "Anna", 101);
        b.Neu("Conrad", "Eva", 3);
        b.Speichern("mit.dat");
        Geben(*woche, 1, 2, 1, 12, berger);
        Geben(*woche, 1, 0, 14, 20, berger);
        Geben(*woche, 2, 3, 10, 18, mueller);
        Halten();
        TPlanablage ablage("plaene.db");
        TAbwesenheiten abwesenheiten(ablage);
        using namespace std::chrono;
        abwesenheiten.Hinzufuegen(
            { 0, 3, 2026y / December / 21, 2026y / December / 26, TAbwesenheitsArt::Urlaub, "" });
        // Runs on beyond the week: his own plan has to name 7 January, not the week's last day.
        abwesenheiten.Hinzufuegen(
            { 0, 7, 2026y / December / 23, 2027y / January / 7, TAbwesenheitsArt::Krank, "" });
    }

    // Geben changes only the week in memory; the started program sees the change after this call.
    // ablage ends with the call, so the plan file is not held when a test starts the program.
    void Halten()
    {
        TPlanablage ablage("plaene.db");
        ablage.SpeichereWoche(GehalteneAusWoche(*woche, KW52));
    }

    TempVerzeichnis verzeichnis;
    Belegschaft b;
    std::unique_ptr<TWoche> woche = ErzeugeStandardWoche();
    TMitarbeiter *mueller = nullptr;
    TMitarbeiter *berger = nullptr;
};

TEST_F(PersonalplanAushang, AushangHasNoSicknessAndNoHours)
{
    const Lauf lauf = Starte({ "--woche", "2026-W52", "--aushang", "aushang.pdf" });

    EXPECT_EQ(lauf.status, 0) << lauf.fehler;
    EXPECT_EQ(lauf.aus, "aushang.pdf\n");
    const std::optional<std::string> text = PdfText("aushang.pdf");
    if (!text)
        GTEST_SKIP() << "pdftotext is not installed";
    EXPECT_EQ(text->find("krank"), std::string::npos) << *text;
    EXPECT_EQ(text->find("Urlaub"), std::string::npos) << *text;
    EXPECT_EQ(text->find("Stunden"), std::string::npos) << *text;
    // No hours: neither "9,5" nor "26,67" nor "9,5 / 26,67".
    EXPECT_FALSE(HatStunden(*text)) << *text;
    EXPECT_NE(text->find("Dienstplan KW 52/2026"), std::string::npos) << *text;
    EXPECT_NE(text->find("7:30–14:00 Küche 1"), std::string::npos) << *text;
    EXPECT_NE(text->find("abwesend"), std::string::npos) << *text;
    EXPECT_TRUE(HatStand(*text)) << *text;
}

TEST_F(PersonalplanAushang, AushangShowsVacationAndHoursOnlyWhenAsked)
{
    const Lauf lauf = Starte({ "--woche", "2026-W52", "--aushang", "aushang.pdf",
        "--aushang-urlaub", "--aushang-stunden" });

    EXPECT_EQ(lauf.status, 0) << lauf.fehler;
    const std::optional<std::string> text = PdfText("aushang.pdf");
    if (!text)
        GTEST_SKIP() << "pdftotext is not installed";
    // Eva's vacation on Monday to Thursday; Jörg's sickness stays "abwesend".
    std::size_t urlaub = 0;
    for (std::size_t i = text->find("Urlaub"); i != std::string::npos;
         i = text->find("Urlaub", i + 1))
        ++urlaub;
    EXPECT_EQ(urlaub, 4u) << *text;
    EXPECT_EQ(text->find("krank"), std::string::npos) << *text;
    EXPECT_NE(text->find("abwesend"), std::string::npos) << *text;
    EXPECT_NE(text->find("Stunden / Soll"), std::string::npos) << *text;
    // Anna's 12 and 7 blocks of half an hour make 9,5 hours; 26,67 is 40 * 4 / 6, for four working
    // days out of six.
    EXPECT_NE(text->find("9,5 / 26,67"), std::string::npos) << *text;
    EXPECT_TRUE(HatStunden(*text));
}

TEST_F(PersonalplanAushang, DienstplaeneOnePdfPerEmployeeWithOnlyHisName)
{
    // Neither plaene nor plaene/neu exists yet, so the program has to create both.
    const Lauf lauf = Starte({ "--woche", "2026-W52", "--dienstplaene", "plaene/neu" });

    EXPECT_EQ(lauf.status, 0) << lauf.fehler;
    const std::vector<std::string> dateien
        = { "Berger_Anna_101.pdf", "Conrad_Eva_3.pdf", "Müller_Jörg_7.pdf" };
    EXPECT_EQ(DateienIn("plaene/neu"), dateien);
    EXPECT_EQ(lauf.aus,
        "plaene/neu/Berger_Anna_101.pdf\nplaene/neu/Conrad_Eva_3.pdf\nplaene/neu/"
        "Müller_Jörg_7.pdf\n");
    const std::vector<std::string> namen = { "Anna", "Eva", "Jörg" };
    for (std::size_t i = 0; i < dateien.size(); ++i) {
        const std::optional<std::string> text = PdfText("plaene/neu/" + dateien[i]);
        if (!text)
            GTEST_SKIP() << "pdftotext is not installed";
        // dateien and namen go in the same order: file i must hold name i and neither of the other
        // two.
        for (std::size_t j = 0; j < namen.size(); ++j)
            EXPECT_EQ(text->find(namen[j]) != std::string::npos, i == j)
                << dateien[i] << " " << namen[j] << "\n"
                << *text;
    }
    // His own plan: his hours and why he is away.
    const std::string mueller = PdfText("plaene/neu/Müller_Jörg_7.pdf").value_or("");
    // Nine blocks of half an hour, 10 to 18 on Tuesday, are 4,5 hours.
    EXPECT_NE(mueller.find("Stunden dieser Woche: 4,5 von"), std::string::npos) << mueller;
    EXPECT_NE(mueller.find("krank bis 07.01."), std::string::npos) << mueller;
}

TEST_F(PersonalplanAushang, AenderungenListsExactlyTheChangedStretches)
{
    {
        Lauf vorher = Starte({ "--woche", "2026-W52", "--aenderungen" });
        EXPECT_EQ(vorher.status, 2);
        EXPECT_EQ(
            vorher.fehler, "personalplan: Der Plan der Woche 2026-W52 ist noch nicht ausgehängt\n");
        EXPECT_EQ(vorher.aus, "");
    }
    {
        // Posted as the window posts it: the week's stretches at that time.
        TPlanablage ablage("plaene.db");
        TWochenuebersicht u = Wochenuebersicht(*woche, b.Liste());
        // The time given here comes back in the heading as "18.12.2026, 14:05". The block then
        // ends, so the program finds the plan file free.
        TVeroeffentlichung(ablage).Aushaengen(KW52, { "2026-12-18T14:05", GemerkteStrecken(u) });
    }
    const Lauf gleich = Starte({ "--woche", "2026-W52", "--aenderungen" });
    EXPECT_EQ(gleich.status, 0) << gleich.fehler;
    EXPECT_EQ(gleich.aus,
        "Änderungen seit dem Aushang vom 18.12.2026, 14:05 – KW 52/2026\n\nKeine Änderungen\n");

    // Anna's kitchen shift starts an hour later, her buffet shift goes,
    // and she works Thursday morning; Jörg's Tuesday stays.
    Geben(*woche, 1, 2, 1, 2, nullptr);
    Geben(*woche, 1, 0, 14, 20, nullptr);
    Geben(*woche, 4, 0, 1, 4, berger);
    Halten();
    const Lauf lauf = Starte({ "--woche", "2026-W52", "--aenderungen" });
    EXPECT_EQ(lauf.status, 0) << lauf.fehler;
    // Emptying blocks 1 and 2 moves the kitchen start from 7:30 to 8:30, and blocks 1 to 4 on
    // Thursday are 7:30 to 9:30. The output is compared whole, so a line about Jörg would fail the
    // test.
    EXPECT_EQ(lauf.aus,
        "Änderungen seit dem Aushang vom 18.12.2026, 14:05 – KW 52/2026\n\n"
        "Berger, Anna (101)\n"
        "  Montag, 21.12.: 7:30–14:00 Küche 1 → 8:30–14:00 Küche 1\n"
        "  Montag, 21.12.: 14:30–18:00 Büffet 1 entfällt\n"
        "  Donnerstag, 24.12.: frei → 7:30–9:30 Büffet 1\n");
}

TEST_F(PersonalplanAushang, IcsUpdatesTheLastExportInPlace)
{
    // Status 1 is expected from all three runs here; a refusal would be 2 and a failed start -1.
    ASSERT_EQ(Starte({ "--woche", "2026-W52", "--ics", "kalender" }).status, 1);
    const std::string vorher = DateiLesen("kalender/Müller_Jörg_7.ics");
    EXPECT_NE(vorher.find("SEQUENCE:0"), std::string::npos) << vorher;
    // With his only shift gone, the event must stay in the file as cancelled and with a higher
    // sequence number, since a calendar that already took it over would otherwise keep it.
    Geben(*woche, 2, 3, 10, 18, nullptr);
    Halten();

    const Lauf lauf = Starte({ "--woche", "2026-W52", "--ics", "kalender" });
    EXPECT_EQ(lauf.status, 1) << lauf.fehler;
    EXPECT_EQ(lauf.fehler, "");
    const std::string nachher = DateiLesen("kalender/Müller_Jörg_7.ics");
    EXPECT_NE(nachher.find("STATUS:CANCELLED"), std::string::npos) << nachher;
    EXPECT_NE(nachher.find("SEQUENCE:1"), std::string::npos) << nachher;

    // While a window holds the plan file the files are written all the same
    // and the command says that it could not remember them.
    Geben(*woche, 3, 3, 10, 18, mueller);
    Halten();
    // Opened after Halten, which needs the plan file itself, and held to the end of the test.
    TPlanablage fenster("plaene.db");
    const Lauf gehalten = Starte({ "--woche", "2026-W52", "--ics", "kalender" });
    EXPECT_EQ(gehalten.status, 1);
    EXPECT_EQ(
        gehalten.fehler.rfind("personalplan: Der Stand der Kalenderdateien ist nicht gemerkt: ", 0),
        0u)
        << gehalten.fehler;
    EXPECT_NE(DateiLesen("kalender/Müller_Jörg_7.ics").find("20261223T123000"), std::string::npos);
}

struct Fehlerfall {
    // Becomes part of the test's name, so it must be unique and made of letters, digits and
    // underscores only.
    const char *name;
    std::vector<std::string> argumente;
    const char *meldung;
};

// Inherits the kept week 52, so only the case with week 51 is refused for want of a plan.
class PersonalplanAushangFehler : public PersonalplanAushang,
                                  public ::testing::WithParamInterface<Fehlerfall>
{
};

TEST_P(PersonalplanAushangFehler, IsRefusedWithStatusTwoAndWritesNothing)
{
    // A plain file in the place where one case asks for a folder, so the folder cannot be made.
    DateiSchreiben("datei", "x");

    const Lauf lauf = Starte(GetParam().argumente);

    EXPECT_EQ(lauf.status, 2);
    EXPECT_NE(lauf.fehler.find(GetParam().meldung), std::string::npos) << lauf.fehler;
    EXPECT_EQ(lauf.aus, "");
    EXPECT_FALSE(std::filesystem::exists("aushang.pdf"));
}

// SetUp keeps no week 51, so the last case has valid arguments and fails on the missing week. The
// lambda gives each case its own name in place of a number.
INSTANTIATE_TEST_SUITE_P(Faelle, PersonalplanAushangFehler,
    ::testing::Values(Fehlerfall { "AushangOhneWoche", { "--aushang", "aushang.pdf" },
                          "--aushang gilt nur mit --woche" },
        Fehlerfall { "UrlaubOhneAushang", { "--woche", "2026-W52", "--aushang-urlaub" },
            "--aushang-urlaub gilt nur mit --aushang" },
        Fehlerfall { "AushangOhneDatei", { "--woche", "2026-W52", "--aushang" },
            "--aushang braucht eine PDF-Datei" },
        Fehlerfall { "DienstplaeneInEineDatei",
            { "--woche", "2026-W52", "--dienstplaene", "datei" },
            "Datei datei kann nicht erstellt werden" },
        Fehlerfall { "MitUebersicht",
            { "--woche", "2026-W52", "--aushang", "aushang.pdf", "--uebersicht" },
            "--aushang gilt nicht mit --pruefen, --halten, --uebersicht oder --ics" },
        Fehlerfall { "UngeplanteWoche", { "--woche", "2026-W51", "--aushang", "aushang.pdf" },
            "Die Woche 2026-W51 ist nicht geplant" }),
    [](const ::testing::TestParamInfo<Fehlerfall> &info) { return std::string(info.param.name); });

} // namespace

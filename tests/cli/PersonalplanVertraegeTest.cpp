// personalplan and the contracts: --vertraege-einlesen reads them from CSV,
// all or none, and --vertraege lists them.

#include "CliHilfen.h"
#include "TempVerzeichnis.h"

#include "uPlanablage.h"
#include "uStundenkonto.h"
#include "uVertraege.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace
{

// Feeds contract rows to the import as CSV files and checks what was stored, mostly through the
// program's own listing. Each test first writes the staff file, because the import looks up every
// personnel number there and refuses unknown ones. Whether a refused import left things alone is
// judged twice, by the bytes of plaene.db and by the listing. The last two tests also open the
// plan file directly, one to hold it during a run, the other to read weekly targets afterwards.
void Schreiben(const std::string &datei, const std::string &text)
{
    std::ofstream(datei, std::ios::binary) << text;
}

// Returns the bytes unchanged, for comparing a file before and after a run. A file that cannot be
// opened gives an empty string, not an error.
std::string Lesen(const std::string &datei)
{
    std::ifstream ein(datei, std::ios::binary);
    std::ostringstream text;
    text << ein.rdbuf();
    return text.str();
}

// Nine fields, closed by a bare newline. It serves both as input and as the start of the expected
// listing, so a changed column shows up in both.
const std::string Kopf = "Personalnummer;gültig ab;Wochenstunden;Art;Stundenlohn;Urlaubstage;"
                         "Geburtsdatum;Eintritt;Austritt\n";

} // namespace

TEST(PersonalplanVertraege, EinlesenUndAlsCsvWiederAusgeben)
{
    TempVerzeichnis verzeichnis;
    Allrounder("mit.dat", 3);
    // Mixes what the import accepts: a byte order mark, CRLF, both date forms, decimal comma and
    // point, and rows out of order. The heading loses its newline first so that it can end in CRLF
    // too.
    Schreiben("vertraege.csv",
        "\xEF\xBB\xBF" + Kopf.substr(0, Kopf.size() - 1) + "\r\n"
            + "1;18.01.2027;30;Teilzeit;14,6;24;;2026-04-01;\r\n"
              "2;2027-01-04;40,5;Vollzeit;;;02.05.2008;;31.12.2027\r\n"
              "1;2026-01-01;40;Vollzeit;13.5;24;;2026-04-01;\r\n");
    const Lauf einlesen = Starte({ "--vertraege-einlesen", "vertraege.csv", "mit.dat" });
    EXPECT_EQ(einlesen.status, 0) << einlesen.fehler;
    EXPECT_EQ(einlesen.aus, "3 Verträge eingelesen\n");

    const Lauf csv = Starte({ "--vertraege", "--csv" });
    EXPECT_EQ(csv.status, 0) << csv.fehler;
    // The listing has one form: sorted by number, then by start date, with ISO dates and wages to
    // two decimals, so 14,6 becomes 14,60 and 13.5 becomes 13,50.
    const std::string erwartet = Kopf
        + "1;2026-01-01;40;Vollzeit;13,50;24;;2026-04-01;\n"
          "1;2027-01-18;30;Teilzeit;14,60;24;;2026-04-01;\n"
          "2;2027-01-04;40,5;Vollzeit;;;2008-05-02;;2027-12-31\n";
    EXPECT_EQ(csv.aus, erwartet);
    // What it prints reads back as the same.
    Schreiben("zurueck.csv", csv.aus);
    // These contracts are already stored. Reading them again must succeed and leave three rows,
    // not six.
    EXPECT_EQ(Starte({ "--vertraege-einlesen", "zurueck.csv", "mit.dat" }).status, 0);
    EXPECT_EQ(Starte({ "--vertraege", "--csv" }).aus, erwartet);

    const Lauf tabelle = Starte({ "--vertraege", "mit.dat" });
    EXPECT_EQ(tabelle.status, 0) << tabelle.fehler;
    const std::vector<std::string> zeilen = Zeilen(tabelle.aus);
    // One heading line and three contracts; the table writes dates as TT.MM.JJJJ, unlike the CSV.
    ASSERT_EQ(zeilen.size(), 4u);
    EXPECT_NE(zeilen[2].find("Albers, Eva"), std::string::npos) << zeilen[2];
    EXPECT_NE(zeilen[2].find("18.01.2027"), std::string::npos) << zeilen[2];
    EXPECT_NE(zeilen[3].find("31.12.2027"), std::string::npos) << zeilen[3];
}

// As a spreadsheet saves it: Windows-1252, its heading with the "ü".
TEST(PersonalplanVertraege, EinlesenAusWindows1252)
{
    TempVerzeichnis verzeichnis;
    Allrounder("mit.dat", 3);
    // The byte FC before an "l" is not valid UTF-8, and it is the only one here outside ASCII.
    Schreiben("ansi.csv",
        "Personalnummer;g\xFCltig ab;Wochenstunden;Art;Stundenlohn;Urlaubstage;Geburtsdatum;"
        "Eintritt;Austritt\r\n2;01.02.2027;20;Minijob;14,60;;;;\r\n");
    const Lauf lauf = Starte({ "--vertraege-einlesen", "ansi.csv", "mit.dat" });
    EXPECT_EQ(lauf.status, 0) << lauf.fehler;
    EXPECT_EQ(Starte({ "--vertraege", "--csv" }).aus, Kopf + "2;2027-02-01;20;Minijob;14,60;;;;\n");
}

// One bad row among good ones: nothing is written, each bad line named.
TEST(PersonalplanVertraege, EineFalscheZeileLaesstAllesWieEsWar)
{
    TempVerzeichnis verzeichnis;
    Allrounder("mit.dat", 3);
    Schreiben("alt.csv", "1;2026-01-01;40;Vollzeit;;;;;\n");
    ASSERT_EQ(Starte({ "--vertraege-einlesen", "alt.csv", "mit.dat" }).status, 0);
    // Taken after the first import, so the comparison is with a file that already holds a
    // contract.
    const std::string vorher = Lesen("plaene.db");

    struct Fall {
        std::string zeile;
        std::string grund;
    };
    const Fall faelle[] = {
        { "2;2027-02-30;40;Vollzeit;;;;;",
            "gültig ab \"2027-02-30\" ist kein Datum (JJJJ-MM-TT oder TT.MM.JJJJ)" },
        { "2;2027-01-04;169;Vollzeit;;;;;", "Wochenstunden \"169\" sind keine Zahl von 0 bis 168" },
        { "2;2027-01-04;20;Werkstudent;;;;;",
            "Art \"Werkstudent\" ist keine von Vollzeit, Teilzeit, Minijob, Aushilfe, "
            "Auszubildender" },
        { "2;2027-01-04;20;Minijob;-1;;;;", "Stundenlohn \"-1\" ist kein Betrag" },
        { "2;2027-01-04;20;Minijob;;;;2027-02-01;2027-01-31",
            "der Austritt liegt vor dem Eintritt" },
        { "2;2027-01-04;20;Minijob;;;;;;", "erwartet 9 Felder" },
        { "9;2027-01-04;20;Minijob;;;;;",
            "Personalnummer 9 gibt es in der Mitarbeiterdatei nicht" },
        { "3;2027-01-04;20;Minijob;;;;;",
            "Personalnummer 3 hat ab 04.01.2027 schon einen Vertrag" },
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.zeile);
        Schreiben("neu.csv",
            Kopf + "2;2027-01-04;20;Teilzeit;;;;;\n3;04.01.2027;20;Minijob;;;;;\n" + fall.zeile
                + "\n");
        const Lauf lauf = Starte({ "--vertraege-einlesen", "neu.csv", "mit.dat" });
        EXPECT_EQ(lauf.status, 2);
        EXPECT_TRUE(lauf.aus.empty());
        EXPECT_EQ(lauf.fehler.rfind("personalplan: neu.csv, Zeile 4: " + fall.grund, 0), 0u)
            << lauf.fehler;
        EXPECT_NE(lauf.fehler.find("Nichts eingelesen, 1 Zeile ist fehlerhaft"), std::string::npos);
        EXPECT_EQ(Lesen("plaene.db"), vorher);
    }
    EXPECT_EQ(Starte({ "--vertraege", "--csv" }).aus, Kopf + "1;2026-01-01;40;Vollzeit;;;;;\n");
}

TEST(PersonalplanVertraege, EinlesenWirdAbgelehntSolangeEinFensterDieDateiHaelt)
{
    TempVerzeichnis verzeichnis;
    Allrounder("mit.dat", 3);
    Schreiben("neu.csv", "1;2027-01-04;20;Teilzeit;;;;;\n");
    // Stays open until the test ends; the import is refused because of it.
    TPlanablage fenster("plaene.db");
    const Lauf lauf = Starte({ "--vertraege-einlesen", "neu.csv", "mit.dat" });
    EXPECT_EQ(lauf.status, 2);
    EXPECT_NE(lauf.fehler.find("in einem anderen Fenster geöffnet"), std::string::npos)
        << lauf.fehler;
    EXPECT_TRUE(TVertraege(fenster).Alle().empty());
    // Listing only reads.
    EXPECT_EQ(Starte({ "--vertraege", "--csv" }).status, 0);
}

// A contract read in changes the kept weeks from its date on.
TEST(PersonalplanVertraege, EingelesenerVertragAendertGehalteneWochenAbSeinemTag)
{
    TempVerzeichnis verzeichnis;
    Allrounder("mit.dat", 3);
    // Kept before the import, so the new contract has to reach weeks already stored. Status 1 is
    // accepted, as three employees may leave blocks open.
    for (const char *woche : { "2027-W02", "2027-W03" })
        ASSERT_NE(Starte({ "--woche", woche, "--halten", "mit.dat" }).status, 2);
    Schreiben("neu.csv", "1;2027-01-18;20;Teilzeit;;;;;\n");
    ASSERT_EQ(Starte({ "--vertraege-einlesen", "neu.csv", "mit.dat" }).status, 0);
    TPlanablage ablage("plaene.db", TPlanablage::TModus::NurLesen);
    TStundenkonto konto(ablage);
    // 18.01.2027 is the Monday of week 3: week 2 keeps 40 hours, week 3 drops to 20, and the next
    // employee stays at 40.
    EXPECT_EQ(konto.GehaltenesSoll({ 2027, 2 }).at(0).Soll, 40.0);
    EXPECT_EQ(konto.GehaltenesSoll({ 2027, 3 }).at(0).Soll, 20.0);
    EXPECT_EQ(konto.GehaltenesSoll({ 2027, 3 }).at(1).Soll, 40.0);
}

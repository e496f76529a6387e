// --abwesenheiten-einlesen takes a file whole or not at all, reads the
// spreadsheets' Windows-1252, refuses control characters, adds nothing
// twice; and a staff file with a personnel number held twice is refused.

#include "CliHilfen.h"
#include "TempVerzeichnis.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace
{

// Each test puts a staff file and a CSV of absences into its working directory, starts the command
// line on them and compares exit status, output and error text with exact strings. Gut is valid
// input for persons 1 and 2 and is already written the way the listing prints it, so it also
// serves as expected output. Since no plaene.db exists beforehand, its absence after a refused run
// shows that nothing was kept.
const std::string Gut = "1;2026-12-21;2026-12-23;Urlaub;Kur\n"
                        "2;2026-12-22;2026-12-22;krank;\n";

TEST(PersonalplanEinlesen, EinOrdnerIstKeineDateiUndNichtsWirdEingelesen)
{
    TempVerzeichnis verzeichnis;
    Allrounder("mit.dat", 3);
    // A directory passes a plain existence check, and on Linux a file stream even opens it and
    // fails only on reading; the program still has to report it as not openable.
    std::filesystem::create_directory("ab.csv");
    const Lauf lauf = Starte({ "--abwesenheiten-einlesen", "ab.csv", "mit.dat" });
    EXPECT_EQ(lauf.status, 2);
    EXPECT_EQ(lauf.aus, "");
    EXPECT_EQ(lauf.fehler, "personalplan: Datei ab.csv kann nicht geöffnet werden\n");
    EXPECT_FALSE(std::filesystem::exists("plaene.db"));
}

TEST(PersonalplanEinlesen, ZweimalEingelesenWirdNichtsDoppelt)
{
    TempVerzeichnis verzeichnis;
    Allrounder("mit.dat", 3);
    DateiSchreiben("ab.csv", Gut);
    EXPECT_EQ(Starte({ "--abwesenheiten-einlesen", "ab.csv", "mit.dat" }).aus,
        "2 Abwesenheiten eingelesen\n");
    // Once more, with one new line.
    DateiSchreiben("ab.csv", Gut + "3;2026-12-24;2026-12-24;frei;\n");
    // Both lines of Gut are stored by now, so they are skipped and counted, and only the line for
    // person 3 is added.
    const Lauf zweiter = Starte({ "--abwesenheiten-einlesen", "ab.csv", "mit.dat" });
    EXPECT_EQ(zweiter.status, 0) << zweiter.fehler;
    EXPECT_EQ(zweiter.aus, "1 Abwesenheit eingelesen, 2 schon gespeicherte übersprungen\n");
    EXPECT_EQ(Starte({ "--abwesenheiten" }).aus,
        "Personalnummer;von;bis;Art;Bemerkung\n" + Gut + "3;2026-12-24;2026-12-24;frei;\n");
}

TEST(PersonalplanEinlesen, Windows1252WirdAlsUtf8Gespeichert)
{
    TempVerzeichnis verzeichnis;
    Allrounder("mit.dat", 3);
    // 0xF6 is ö in Windows-1252 and never occurs in valid UTF-8. The German dates and the "\r\n"
    // end must come out as ISO dates and "\n".
    DateiSchreiben("ab.csv", "1;21.12.2026;23.12.2026;Urlaub;Kur in Bad T\xF6lz\r\n");
    ASSERT_EQ(Starte({ "--abwesenheiten-einlesen", "ab.csv", "mit.dat" }).status, 0);
    EXPECT_EQ(Starte({ "--abwesenheiten" }).aus,
        "Personalnummer;von;bis;Art;Bemerkung\n1;2026-12-21;2026-12-23;Urlaub;Kur in Bad Tölz\n");
}

TEST(PersonalplanEinlesen, SteuerzeichenWerdenGenanntNichtGedruckt)
{
    TempVerzeichnis verzeichnis;
    Allrounder("mit.dat", 3);
    // ESC [2J clears a terminal, so the message gives the byte as a number. Only the first of the
    // two control characters is named, and the two good lines before it are not stored either.
    DateiSchreiben("ab.csv", Gut + "3;2026-12-24;2026-12-24;frei;\x1B[2Jweg\x07\n");
    const Lauf lauf = Starte({ "--abwesenheiten-einlesen", "ab.csv", "mit.dat" });
    EXPECT_EQ(lauf.status, 2);
    EXPECT_EQ(lauf.fehler,
        "personalplan: ab.csv, Zeile 3: Feld Bemerkung enthält das Steuerzeichen 0x1B\n"
        "personalplan: Nichts eingelesen, 1 Zeile ist fehlerhaft\n");
    EXPECT_FALSE(std::filesystem::exists("plaene.db"));
}

TEST(PersonalplanEinlesen, EinRiesigesFeldWirdGekuerztGemeldet)
{
    TempVerzeichnis verzeichnis;
    Allrounder("mit.dat", 3);
    // All digits, yet "keine Zahl": the value fits no integer type. The message quotes 40 digits
    // and an ellipsis instead of a million.
    DateiSchreiben("ab.csv", std::string(1'000'000, '7') + ";2026-12-24;2026-12-24;frei\n");
    const Lauf lauf = Starte({ "--abwesenheiten-einlesen", "ab.csv", "mit.dat" });
    EXPECT_EQ(lauf.status, 2);
    EXPECT_EQ(lauf.fehler,
        "personalplan: ab.csv, Zeile 1: Personalnummer \"" + std::string(40, '7')
            + "…\" ist keine Zahl\npersonalplan: Nichts eingelesen, 1 Zeile ist fehlerhaft\n");
}

TEST(PersonalplanEinlesen, DoppeltePersonalnummerInDerMitarbeiterdateiWirdGenannt)
{
    TempVerzeichnis verzeichnis;
    Belegschaft b;
    b.Neu("Meier", "Anna", 7);
    b.Neu("Kern", "Jo", 7);
    b.Speichern("mit.dat");
    DateiSchreiben("ab.csv", "7;2026-12-21;2026-12-23;Urlaub\n");
    const std::string meldung
        = "personalplan: Die Personalnummer 7 ist doppelt vergeben: Meier, Anna und Kern, Jo "
          "(in mit.dat)\n";
    // Importing, keeping a week and plain planning must all stop with the same message, which
    // names both holders of number 7.
    for (const std::vector<std::string> &argumente :
        { std::vector<std::string> { "--abwesenheiten-einlesen", "ab.csv", "mit.dat" },
            { "--woche", "2026-W52", "--halten", "mit.dat" }, { "mit.dat" } }) {
        SCOPED_TRACE(argumente.front());
        const Lauf lauf = Starte(argumente);
        EXPECT_EQ(lauf.status, 2);
        EXPECT_EQ(lauf.fehler, meldung);
    }
    EXPECT_FALSE(std::filesystem::exists("plaene.db"));
}

} // namespace

// personalplan --urlaub: the vacation account of a year.

#include "CliHilfen.h"
#include "TempVerzeichnis.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace
{

void Schreiben(const std::string &datei, const std::string &text)
{
    std::ofstream(datei, std::ios::binary) << text;
}

} // namespace

// A year long past, so that every day of Urlaub is taken: entered on
// 01.04.2020 with 24 days (six-day week): nine twelfths, 18. From 21.12. to
// 31.12.2020 eight days, the two Christmas holidays not counted.
TEST(PersonalplanUrlaub, JahresKontoAlsCsvUndTabelle)
{
    TempVerzeichnis verzeichnis;
    Allrounder("mit.dat", 2);
    Schreiben("vertraege.csv", "1;2020-01-01;40;Vollzeit;;24;;2020-04-01;\n");
    Schreiben("urlaub.csv", "1;2020-12-21;2020-12-31;Urlaub;\n2;2020-12-21;2020-12-21;krank;\n");
    ASSERT_EQ(Starte({ "--vertraege-einlesen", "vertraege.csv", "mit.dat" }).status, 0);
    ASSERT_EQ(Starte({ "--abwesenheiten-einlesen", "urlaub.csv", "mit.dat" }).status, 0);

    const Lauf csv = Starte({ "--urlaub", "2020", "--csv", "mit.dat" });
    EXPECT_EQ(csv.status, 0) << csv.fehler;
    const std::vector<std::string> zeilen = Zeilen(csv.aus);
    ASSERT_EQ(zeilen.size(), 3u);
    EXPECT_EQ(zeilen[0],
        "Personalnummer;Nachname;Vorname;Anspruch;Übertrag;verfallen 31.03.;genommen;geplant;Rest");
    EXPECT_EQ(zeilen[1].substr(zeilen[1].find(";Eva;")), ";Eva;18;0;0;8;0;10");
    // No contract, no entitlement known; sickness is no vacation.
    EXPECT_EQ(zeilen[2].substr(zeilen[2].find(";Eva;")), ";Eva;;0;0;0;0;0");

    // The next year carries the ten days until 31 March.
    const Lauf tabelle = Starte({ "--urlaub", "2021", "mit.dat" });
    EXPECT_EQ(tabelle.status, 0) << tabelle.fehler;
    EXPECT_EQ(
        Zeilen(tabelle.aus).at(0), "Urlaubskonto 2021 (Tage; Rest des Jahres bis 31.03.2022)");
    // None of them taken by then: all ten lapse.
    const std::vector<std::string> naechstes
        = Zeilen(Starte({ "--urlaub", "2021", "--csv", "mit.dat" }).aus);
    ASSERT_EQ(naechstes.size(), 3u);
    EXPECT_EQ(naechstes[1].substr(naechstes[1].find(";Eva;")), ";Eva;24;10;10;0;0;24");

    EXPECT_EQ(Starte({ "--urlaub", "20x1", "mit.dat" }).status, 2);
    for (const std::vector<std::string> &mischung :
        { std::vector<std::string> { "--urlaub", "2021", "--vertraege" },
            std::vector<std::string> { "--vertraege", "--vertraege-einlesen", "vertraege.csv" },
            std::vector<std::string> { "--vertraege", "--woche", "2021-W02", "--halten" } }) {
        const Lauf lauf = Starte(mischung);
        EXPECT_EQ(lauf.status, 2);
        EXPECT_EQ(lauf.fehler.rfind("personalplan: --urlaub, --vertraege, --vertraege-einlesen, "
                                    "--stunden und --halten gehen nur einzeln",
                      0),
            0u)
            << lauf.fehler;
    }
}

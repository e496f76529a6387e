#include "CliHilfen.h"
#include "TempVerzeichnis.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// Ebert works Monday's early shifts only; Frank works Monday and Tuesday. The
// planner gives Frank Monday's late shift of Büffet 1 (6.5 h without a
// break, which is checked by default) and Tuesday's early one: 10.5 hours
// of rest. Graf, with a target of 0.75 hours, is planned an hour on Saturday.
void SpaetUndFrueh(const std::string &datei)
{
    Belegschaft b;
    TMitarbeiter &ebert = b.Neu("Ebert", "Eva", 1);
    ebert.SetSpaet(0);
    // Exactly one shift: 13 blocks of half an hour.
    ebert.SetSollstunden(6.5);
    for (int tag = 2; tag <= 6; ++tag)
        ebert.SetTag(tag, 0);
    TMitarbeiter &frank = b.Neu("Frank", "Eva", 2);
    // Two shifts of 6.5 hours, one for each day Frank is left with.
    frank.SetSollstunden(13);
    for (int tag = 3; tag <= 6; ++tag)
        frank.SetTag(tag, 0);
    TMitarbeiter &graf = b.Neu("Graf", "Eva", 3);
    graf.SetSollstunden(0.75);
    for (int tag = 1; tag <= 5; ++tag)
        graf.SetTag(tag, 0);
    b.Speichern(datei);
}

// The cells of a table line: what stands between runs of two or more blanks.
std::vector<std::string> Zellen(const std::string &zeile)
{
    std::vector<std::string> zellen;
    std::size_t anfang = 0;
    while (anfang < zeile.size()) {
        const std::size_t trenner = zeile.find("  ", anfang);
        // Without a separator, npos minus anfang is still a huge count, and substr cuts it at the
        // end of the line.
        zellen.push_back(zeile.substr(anfang, trenner - anfang));
        if (trenner == std::string::npos)
            break;
        // Trailing blanks give npos here, which ends the loop without an empty last cell.
        anfang = zeile.find_first_not_of(' ', trenner);
    }
    return zellen;
}

using Zeilen_t = std::vector<std::vector<std::string>>;

} // namespace

TEST(PersonalplanPruefen, TabelleDerVerstoesseFolgtDemPlan)
{
    TempVerzeichnis verzeichnis;
    SpaetUndFrueh("mit.dat");
    const Lauf ohne = Starte({});

    const Lauf lauf = Starte({ "--pruefen" });

    EXPECT_EQ(lauf.status, ohne.status);
    EXPECT_EQ(lauf.status, 1);
    EXPECT_EQ(lauf.fehler, "");
    ASSERT_EQ(lauf.aus.rfind(ohne.aus, 0), 0u) << lauf.aus;
    const std::vector<std::string> zeilen = Zeilen(lauf.aus.substr(ohne.aus.size()));
    ASSERT_EQ(zeilen.size(), 7u) << lauf.aus;
    EXPECT_EQ(zeilen[0], "");
    EXPECT_EQ(zeilen[1], "Hinweise zur Arbeitszeit");
    EXPECT_EQ(
        Zellen(zeilen[2]), (std::vector<std::string> { "Tag", "Mitarbeiter", "Regel", "Detail" }));
    EXPECT_EQ(zeilen[3].find_first_not_of("- "), std::string::npos);
    EXPECT_EQ(Zellen(zeilen[4]),
        (std::vector<std::string> { "Montag", "Frank, Eva (2)", "Pause", "6,5 Std. ohne Pause" }));
    EXPECT_EQ(Zellen(zeilen[5]),
        (std::vector<std::string> {
            "Dienstag", "Frank, Eva (2)", "Ruhezeit", "Ruhezeit 10,5 Std. (Mo→Di)" }));
    EXPECT_EQ(Zellen(zeilen[6]),
        (std::vector<std::string> {
            "Samstag", "Graf, Eva (3)", "Über Soll", "0,25 Std. über Soll" }));
}

TEST(PersonalplanPruefen, CsvDerVerstoesseFolgtDerPlanCsv)
{
    TempVerzeichnis verzeichnis;
    SpaetUndFrueh("mit.dat");
    const Lauf ohne = Starte({ "--csv" });

    const Lauf lauf = Starte({ "--pruefen", "--csv", "mit.dat" });

    EXPECT_EQ(lauf.status, ohne.status);
    EXPECT_EQ(lauf.fehler, "");
    ASSERT_EQ(lauf.aus.rfind(ohne.aus, 0), 0u) << lauf.aus;
    EXPECT_EQ(lauf.aus.substr(ohne.aus.size()),
        "\nTag;Mitarbeiter;Regel;Detail\n"
        "Montag;Frank, Eva (2);Pause;6,5 Std. ohne Pause\n"
        "Dienstag;Frank, Eva (2);Ruhezeit;Ruhezeit 10,5 Std. (Mo→Di)\n"
        "Samstag;Graf, Eva (3);Über Soll;0,25 Std. über Soll\n");
}

TEST(PersonalplanPruefen, OhneVerstossSagtEsDasUndDerStatusBleibt)
{
    TempVerzeichnis verzeichnis;
    // Breaks are checked by default, and the planner gives a late shift to
    // one person: 6.5 h without a break. Early shifts only, then: each in
    // one hand is 6.5 h with the free half hour at 12:00. The late shifts
    // stay open, with and without the check.
    Belegschaft b;
    for (int i = 0; i < 8; ++i)
        b.Neu(std::string(1, static_cast<char>('A' + i)) + "name", "Eva", i + 1).SetSpaet(0);
    b.Speichern("mit.dat");
    const Lauf ohne = Starte({});

    const Lauf lauf = Starte({ "--pruefen" });

    EXPECT_EQ(ohne.status, 1);
    EXPECT_EQ(lauf.status, 1);
    EXPECT_EQ(lauf.aus,
        ohne.aus + "\nHinweise zur Arbeitszeit\nKeine Verstöße gegen die Arbeitszeitregeln\n");
    const Lauf csv = Starte({ "--csv", "--pruefen" });
    EXPECT_EQ(csv.status, 1);
    EXPECT_EQ(csv.aus, Starte({ "--csv" }).aus + "\nTag;Mitarbeiter;Regel;Detail\n");
}

TEST(PersonalplanPruefen, HilfeNenntDieOption)
{
    TempVerzeichnis verzeichnis;
    const Lauf lauf = Starte({ "--help" });
    EXPECT_EQ(lauf.status, 0);
    EXPECT_NE(lauf.aus.find("[--pruefen]"), std::string::npos) << lauf.aus;
    // The blanks around the name match the option list, not the bracketed usage text.
    EXPECT_NE(lauf.aus.find("  --pruefen "), std::string::npos) << lauf.aus;
}

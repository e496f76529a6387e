// The command line shows the week the planner staffed, in the table and in
// the CSV alike: here a week in which nobody may be in two places at once.

#include "CliHilfen.h"
#include "TempVerzeichnis.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

std::vector<std::string> Mal(int anzahl, const std::string &text)
{
    return std::vector<std::string>(static_cast<std::size_t>(anzahl), text);
}

std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string> &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<std::string> Spalte(const TabellenTag &tag, std::size_t spalte)
{
    std::vector<std::string> zellen;
    for (const auto &zeile : tag.zeilen)
        zellen.push_back(spalte < zeile.size() ? zeile[spalte] : std::string());
    return zellen;
}

// Early shifts only. P gives Küche 1 early its first ten half hours and X
// the last three; at Spüle 1 early Q gives the first ten, and X, who holds
// blocks 11 to 13 already, is passed over for R. On Dienstag X has 4.5 hours
// left, eight entries: Küche 1 early gets eight blocks of him.
void Schreibe(const std::string &datei)
{
    Belegschaft b;
    auto frueh = [&](const std::string &name, int nr, double soll, bool kueche, bool spuele) {
        TMitarbeiter &m = b.Neu(name, "Eva", nr);
        m.SetBueffet(0);
        m.SetKueche(kueche ? 1 : 0);
        m.SetSpuele(spuele ? 1 : 0);
        m.SetSpaet(0);
        m.SetSollstunden(soll);
    };
    frueh("Peters", 1, 5, true, false);
    frueh("Quast", 2, 5, false, true);
    frueh("Xaver", 3, 6, true, true);
    frueh("Roth", 4, 1.5, true, true);
    b.Speichern(datei);
}

const std::string Peters = "Peters, Eva (1)";
const std::string Quast = "Quast, Eva (2)";
const std::string Xaver = "Xaver, Eva (3)";
const std::string Roth = "Roth, Eva (4)";

TEST(PersonalplanEinsatz, TabelleZeigtNiemandenZurSelbenZeitZweimal)
{
    TempVerzeichnis verzeichnis;
    Schreibe("mit.dat");

    const Lauf lauf = Starte({ "mit.dat" });

    EXPECT_EQ(lauf.status, 1);
    EXPECT_EQ(lauf.fehler, "");
    const Tabelle tabelle = TabelleLesen(lauf.aus);
    ASSERT_EQ(tabelle.tage.size(), 6u);
    const TabellenTag &montag = tabelle.tage[0];
    const TabellenTag &dienstag = tabelle.tage[1];
    // Columns: Zeit, Block, Büffet 1, Büffet 2, Küche 1, Spüle 1.
    EXPECT_EQ(Spalte(montag, 2), Mal(26, "??"));
    EXPECT_EQ(Spalte(montag, 3), Mal(26, "??"));
    EXPECT_EQ(Spalte(montag, 4), Mal(10, Peters) + Mal(3, Xaver) + Mal(13, "??"));
    EXPECT_EQ(Spalte(montag, 5), Mal(10, Quast) + Mal(3, Roth) + Mal(13, "??"));
    EXPECT_EQ(Spalte(dienstag, 4), Mal(8, Xaver) + Mal(18, "??"));
    EXPECT_EQ(Spalte(dienstag, 5), Mal(26, "??"));
    for (std::size_t t = 2; t < 6; ++t)
        for (std::size_t spalte = 2; spalte < 6; ++spalte)
            EXPECT_EQ(Spalte(tabelle.tage[t], spalte), Mal(26, "??"))
                << tabelle.tage[t].name << ", column " << spalte;
}

TEST(PersonalplanEinsatz, CsvZeigtDieselbeBesetzung)
{
    TempVerzeichnis verzeichnis;
    Schreibe("mit.dat");

    const Lauf lauf = Starte({ "--csv", "mit.dat" });

    EXPECT_EQ(lauf.status, 1);
    const std::vector<std::string> zeilen = Zeilen(lauf.aus);
    ASSERT_EQ(zeilen.size(), 1u + 6 * 4 * 26);
    // Header, then Montag's Büffet 1 and Büffet 2 (26 rows each) before
    // Küche 1 and Spüle 1.
    auto zeile = [&](std::size_t arbeitsplatz, std::size_t block) {
        return zeilen[1 + arbeitsplatz * 26 + block - 1];
    };
    EXPECT_EQ(zeile(2, 10), CsvDatum(1) + "Montag;Küche 1;früh;10;12:30;Peters;Eva;1;");
    EXPECT_EQ(zeile(2, 11), CsvDatum(1) + "Montag;Küche 1;früh;11;13:00;Xaver;Eva;3;");
    EXPECT_EQ(zeile(2, 13), CsvDatum(1) + "Montag;Küche 1;früh;13;14:00;Xaver;Eva;3;");
    EXPECT_EQ(zeile(3, 10), CsvDatum(1) + "Montag;Spüle 1;früh;10;12:30;Quast;Eva;2;");
    EXPECT_EQ(zeile(3, 11), CsvDatum(1) + "Montag;Spüle 1;früh;11;13:00;Roth;Eva;4;");
    EXPECT_EQ(zeile(3, 13), CsvDatum(1) + "Montag;Spüle 1;früh;13;14:00;Roth;Eva;4;");
    EXPECT_EQ(zeile(3, 14), CsvDatum(1) + "Montag;Spüle 1;spät;14;14:30;;;;");
}

} // namespace

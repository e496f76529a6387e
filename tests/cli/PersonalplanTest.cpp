/*
 * Runs the personalplan command line from end to end and checks its exit status, its standard
 * output and its error text. Each test makes its temporary directory first, puts the staff file
 * there if it needs one, and then calls Starte, whose result holds all three. The status is 0 for
 * a full week, 1 when blocks stay open and 2 for an error. Expected table columns are put together
 * from runs of equal cells, 13 for a shift and 26 for a day, and the staff file is compared before
 * and after to show that planning only reads it.
 */
#include "CliHilfen.h"
#include "TempVerzeichnis.h"

#include "uMAListe.h"
#include "uPlanablage.h"
#include "uStandardWoche.h"
#include "uWochenabbild.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace
{

// The closing line of the table, which has to agree with the exit status: this one goes with 0,
// the next with 1.
const std::string AlleBesetzt = "Alle Schichten erfolgreich besetzt";
const std::string NichtAlleBesetzt = "Es konnten nicht alle Schichten besetzt werden";
const std::vector<std::string> Tage
    = { "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag" };
// The workplaces start at index 2, after time and block, which is why the loops over columns run
// from 2 to 5.
const std::vector<std::string> Kopf
    = { "Zeit", "Block", "Büffet 1", "Büffet 2", "Küche 1", "Spüle 1" };

std::string NichtGeoeffnet(const std::string &datei)
{
    return "personalplan: Datei " + datei + " kann nicht geöffnet werden\n";
}

// The workplace column of a day's table, blocks 1..26.
std::vector<std::string> Spalte(const TabellenTag &tag, std::size_t spalte)
{
    // A row that is too short gives an empty cell, so a missing column shows up as a failed
    // comparison and not as a read past the end.
    std::vector<std::string> zellen;
    for (const auto &zeile : tag.zeilen)
        zellen.push_back(spalte < zeile.size() ? zeile[spalte] : std::string());
    return zellen;
}

std::vector<std::string> Mal(int anzahl, const std::string &text)
{
    return std::vector<std::string>(static_cast<std::size_t>(anzahl), text);
}

// Joins two runs into one column, early shift before late. The left side is taken by value, so the
// caller's vector stays as it was.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string> &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace

TEST(Personalplan, TabelleZeigtJedenTagMitZeitBlockUndArbeitsplaetzen)
{
    TempVerzeichnis verzeichnis;
    Allrounder("mit.dat", 10);

    // Without arguments the program reads mit.dat in the current directory.
    const Lauf lauf = Starte({});

    EXPECT_EQ(lauf.status, 0);
    EXPECT_EQ(lauf.fehler, "");
    const Tabelle tabelle = TabelleLesen(lauf.aus);
    ASSERT_EQ(tabelle.tage.size(), 6u);
    EXPECT_EQ(tabelle.schluss, AlleBesetzt);
    for (std::size_t t = 0; t < 6; ++t) {
        SCOPED_TRACE(Tage[t]);
        const TabellenTag &tag = tabelle.tage[t];
        EXPECT_EQ(tag.name, Tage[t]);
        EXPECT_EQ(tag.kopf, Kopf);
        ASSERT_EQ(tag.zeilen.size(), 26u);
        // Blocks are half hours with a gap of one half hour before block 10: counted straight on
        // from 7:30 it would start at 12:00, but it starts at 12:30. The last, block 26, therefore
        // starts at 20:30 and not at 20:00.
        EXPECT_EQ(tag.zeilen[0][0], "7:30");
        EXPECT_EQ(tag.zeilen[9][0], "12:30");
        EXPECT_EQ(tag.zeilen[25][0], "20:30");
        for (std::size_t block = 1; block <= 26; ++block)
            EXPECT_EQ(tag.zeilen[block - 1][1], std::to_string(block));
    }
    // On Montag the eight shifts go to the first eight, early then late.
    for (std::size_t spalte = 2; spalte < 6; ++spalte) {
        // Each workplace takes two people in turn: column 2 has numbers 0 and 1, column 5 has 6
        // and 7.
        const int frueh = 2 * static_cast<int>(spalte - 2);
        EXPECT_EQ(
            Spalte(tabelle.tage[0], spalte), Mal(13, Eintrag(frueh)) + Mal(13, Eintrag(frueh + 1)))
            << Kopf[spalte];
    }
}

TEST(Personalplan, LeereBelegschaftLaesstAlleBloeckeOffenMitStatus1)
{
    TempVerzeichnis verzeichnis;
    // A file of no bytes counts as a staff of nobody, not as a damaged file: the week is printed
    // with every block open, and nothing goes to the error output.
    DateiSchreiben("leer.dat", "");

    const Lauf lauf = Starte({ "leer.dat" });

    EXPECT_EQ(lauf.status, 1);
    EXPECT_EQ(lauf.fehler, "");
    const Tabelle tabelle = TabelleLesen(lauf.aus);
    ASSERT_EQ(tabelle.tage.size(), 6u);
    EXPECT_EQ(tabelle.schluss, NichtAlleBesetzt);
    for (const TabellenTag &tag : tabelle.tage) {
        for (std::size_t spalte = 2; spalte < 6; ++spalte)
            EXPECT_EQ(Spalte(tag, spalte), Mal(26, "??")) << tag.name << ' ' << Kopf[spalte];
    }
}

TEST(Personalplan, TeilweiseBesetzteWocheEndetMitStatus1)
{
    TempVerzeichnis verzeichnis;
    // Seven suit everything: the eighth shift of every day stays open.
    Allrounder("mit.dat", 7);

    const Lauf lauf = Starte({});

    EXPECT_EQ(lauf.status, 1);
    const Tabelle tabelle = TabelleLesen(lauf.aus);
    ASSERT_EQ(tabelle.tage.size(), 6u);
    EXPECT_EQ(tabelle.schluss, NichtAlleBesetzt);
    // Column 5 is the last workplace. Its early shift gets the seventh person, index 6, and its
    // late shift would need an eighth.
    EXPECT_EQ(Spalte(tabelle.tage[0], 5), Mal(13, Eintrag(6)) + Mal(13, "??"));
}

TEST(Personalplan, CsvHatKopfUndEineZeileJeTagArbeitsplatzSchichtUndBlock)
{
    TempVerzeichnis verzeichnis;
    // Müller Jürgen and Weiß Zoë, in the records' Windows-1252.
    Belegschaft b;
    // A hex escape takes in every hex digit that follows it, so the letter after one must not be
    // 0-9 or a-f. That holds for these names; others may need the literal split in two.
    b.Neu("M\xFCller", "J\xFCrgen", 31);
    b.Neu("Wei\xDF", "Zo\xEB", 32);
    b.Speichern("mit.dat");

    const Lauf lauf = Starte({ "--csv", "mit.dat" });

    EXPECT_EQ(lauf.status, 1);
    EXPECT_EQ(lauf.fehler, "");
    const std::vector<std::string> zeilen = Zeilen(lauf.aus);
    // The heading, then 6 days with 4 workplaces of 26 blocks each: 625 lines. Open blocks have
    // their line too.
    ASSERT_EQ(zeilen.size(), 1u + 6 * 4 * 26);
    EXPECT_EQ(zeilen[0],
        "Datum;Tag;Arbeitsplatz;Schicht;Block;Zeit;Nachname;Vorname;Personalnummer;Festgehalten");
    // The lines run by day, workplace and block, so block n of the first workplace on Montag is
    // line n, and the second workplace starts at 1 + 26 = 27. CsvDatum brings the date together
    // with its semicolon.
    EXPECT_EQ(zeilen[1], CsvDatum(1) + "Montag;Büffet 1;früh;1;7:30;Müller;Jürgen;31;");
    EXPECT_EQ(zeilen[13], CsvDatum(1) + "Montag;Büffet 1;früh;13;14:00;Müller;Jürgen;31;");
    EXPECT_EQ(zeilen[14], CsvDatum(1) + "Montag;Büffet 1;spät;14;14:30;Weiß;Zoë;32;");
    EXPECT_EQ(zeilen[27], CsvDatum(1) + "Montag;Büffet 2;früh;1;7:30;;;;");
    EXPECT_EQ(zeilen.back(), CsvDatum(6) + "Samstag;Spüle 1;spät;26;20:30;;;;");
    // Every row has its ten fields.
    for (const std::string &zeile : zeilen)
        EXPECT_EQ(std::count(zeile.begin(), zeile.end(), ';'), 9) << zeile;
    EXPECT_EQ(lauf.aus.back(), '\n');
}

TEST(Personalplan, FehlendeDateiIstFehler2UndWirdNichtAngelegt)
{
    const struct {
        std::vector<std::string> argumente;
        std::string datei;
    } faelle[] = {
        { {}, "mit.dat" },
        { { "--csv" }, "mit.dat" },
        { { "fehlt.dat" }, "fehlt.dat" },
        { { "--csv", "unter/fehlt.dat" }, "unter/fehlt.dat" },
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.datei);
        // A fresh directory for each case, so a file wrongly made by one cannot be found by the
        // next.
        TempVerzeichnis verzeichnis;

        const Lauf lauf = Starte(fall.argumente);

        EXPECT_EQ(lauf.status, 2);
        EXPECT_EQ(lauf.fehler, NichtGeoeffnet(fall.datei));
        EXPECT_EQ(lauf.aus, "");
        // Neither the staff file nor the folder "unter" may appear.
        EXPECT_TRUE(DateienIn(".").empty());
    }
}

TEST(Personalplan, UnlesbareDateiIstFehler2)
{
    TempVerzeichnis verzeichnis;
    // Three names that exist but give no readable staff file: a folder, a link to nothing and a
    // socket.
    std::filesystem::create_directory("ordner.dat");
    // A dangling link: loading would create its target.
    std::filesystem::create_symlink("ziel.dat", "link.dat");
    // A socket cannot be opened for reading, even by root.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un adresse {};
    adresse.sun_family = AF_UNIX;
    std::snprintf(adresse.sun_path, sizeof adresse.sun_path, "%s", "socket.dat");
    // bind creates the socket's entry in the directory. It stays after the descriptor is closed,
    // so the program finds a name it cannot open.
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr *>(&adresse), sizeof adresse), 0);
    ::close(fd);
    // Taken once all three are in place and before the first run; a ziel.dat created through the
    // link would make the lists differ at the end.
    const std::vector<std::string> vorher = DateienIn(".");

    for (const std::string datei : { "ordner.dat", "link.dat", "socket.dat" }) {
        SCOPED_TRACE(datei);
        const Lauf lauf = Starte({ datei });
        EXPECT_EQ(lauf.status, 2);
        EXPECT_EQ(lauf.fehler, NichtGeoeffnet(datei));
        EXPECT_EQ(lauf.aus, "");
    }
    EXPECT_EQ(DateienIn("."), vorher);
}

// A damaged or foreign file plans with no one and says why, with or
// without --woche; a file cut short after whole records is named too.
TEST(Personalplan, BeschaedigteOderFremdeDateiIstFehler2)
{
    TempVerzeichnis verzeichnis;
    Allrounder("mit.dat", 3);
    const std::string gut = DateiLesen("mit.dat");
    {
        // A kept week, so that --woche has a plan to print and only the
        // staff file can make it fail.
        TMaListe liste;
        liste.LoadFromFile("mit.dat");
        // Planned in this process and not by a run of the program, as the list has to be loaded
        // before Besetzen can draw on it.
        auto woche = ErzeugeStandardWoche();
        woche->Besetzen(liste);
        TPlanablage ablage("plaene.db");
        ablage.SpeichereWoche(GehalteneAusWoche(*woche, { 2026, 52 }));
    }
    // Read only after the block above has ended and the plan store is destroyed, so these are the
    // bytes the runs below will find.
    const std::string plaene = DateiLesen("plaene.db");
    std::string status = gut;
    // The file has 4 bytes before the first record and 152 for each record, so this is offset 54
    // in record 2, its status. The error text has to name both the record and the value.
    status[4 + 152 + 54] = 41;
    // The cut file keeps record 1 and 100 bytes of record 2, so record 2 is incomplete and record
    // 3 is missing. The letter 'a' is 97 in ASCII, and read as the length of a name it gives the
    // 97 characters of the last case.
    const struct {
        const char *datei;
        std::string inhalt;
        std::string befund;
    } faelle[] = {
        { "status.dat", status, "Satz 2 Status 41" },
        { "kurz.dat", gut.substr(0, 4 + 152 + 100), "Satz 2 unvollständig, Satz 3 fehlt" },
        { "brief.txt", std::string(200, 'a'),
            "Satz 1 Nachname mit 97 Zeichen, Satz 1 Vorname mit 97 Zeichen" },
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.datei);
        DateiSchreiben(fall.datei, fall.inhalt);
        for (const std::vector<std::string> &argumente : { std::vector<std::string> { fall.datei },
                 std::vector<std::string> { "--woche", "2026-W52", fall.datei } }) {
            const Lauf lauf = Starte(argumente);
            EXPECT_EQ(lauf.status, 2);
            const std::string anfang = "personalplan: Die Datei " + std::string(fall.datei)
                + " ist beschädigt oder keine Mitarbeiterdatei: " + fall.befund;
            // Only the start is compared; more text may follow the finding.
            EXPECT_EQ(lauf.fehler.substr(0, anfang.size()), anfang) << lauf.fehler;
            EXPECT_EQ(lauf.aus, "");
        }
        // A refused file must stay as it was, byte for byte.
        EXPECT_EQ(DateiLesen(fall.datei), fall.inhalt);
    }
    EXPECT_EQ(DateiLesen("plaene.db"), plaene);
}

TEST(Personalplan, FalscherAufrufIstFehler2MitHinweis)
{
    TempVerzeichnis verzeichnis;
    Allrounder("mit.dat", 10);
    // In the last case "--" ends the options, so "--csv" counts as a second file name and the
    // complaint is about two files.
    const struct {
        std::vector<std::string> argumente;
        std::string meldung;
    } faelle[] = {
        { { "--xml" }, "personalplan: Unbekannte Option --xml\n" },
        { { "-c", "mit.dat" }, "personalplan: Unbekannte Option -c\n" },
        { { "mit.dat", "mit.dat" }, "personalplan: Mehr als eine Mitarbeiterdatei angegeben\n" },
        { { "--", "mit.dat", "--csv" },
            "personalplan: Mehr als eine Mitarbeiterdatei angegeben\n" },
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.meldung);
        const Lauf lauf = Starte(fall.argumente);
        EXPECT_EQ(lauf.status, 2);
        // A wrong call gets the usage text after the message. A file that cannot be opened gets
        // the message alone.
        EXPECT_EQ(lauf.fehler, fall.meldung + Aufruf);
        EXPECT_EQ(lauf.aus, "");
    }
}

TEST(Personalplan, NachDoppelstrichIstAuchEinNameMitBindestrichEineDatei)
{
    TempVerzeichnis verzeichnis;
    Allrounder("-plan.dat", 10);

    const Lauf lauf = Starte({ "--csv", "--", "-plan.dat" });

    EXPECT_EQ(lauf.status, 0);
    EXPECT_EQ(lauf.fehler, "");
    EXPECT_EQ(Zeilen(lauf.aus).at(1), CsvDatum(1) + "Montag;Büffet 1;früh;1;7:30;Albers;Eva;1;");
}

TEST(Personalplan, HilfeNenntDenAufruf)
{
    TempVerzeichnis verzeichnis;
    for (const std::string option : { "-h", "--help" }) {
        const Lauf lauf = Starte({ option });
        EXPECT_EQ(lauf.status, 0) << option;
        // Help that was asked for goes to the standard output and needs no staff file, as the
        // directory is empty here.
        EXPECT_EQ(lauf.aus.rfind(Aufruf, 0), 0u) << lauf.aus;
        EXPECT_EQ(lauf.fehler, "");
    }
    EXPECT_TRUE(DateienIn(".").empty());
}

// Every option is listed once, and -h closes the list of options as it
// does in the manual page, right before the return values.
TEST(Personalplan, HilfeEndetMitDerHilfeZeileVorDemRueckgabewert)
{
    TempVerzeichnis verzeichnis;
    const std::vector<std::string> zeilen = Zeilen(Starte({ "--help" }).aus);
    std::size_t rueckgabe = 0;
    while (rueckgabe < zeilen.size() && zeilen[rueckgabe].rfind("Rückgabewert: ", 0) != 0)
        ++rueckgabe;
    // If the line is missing, the loop stops at the end of the list. Both checks must come before
    // the access below: the index is unsigned, and 0 - 1 would wrap around to a huge number.
    ASSERT_LT(rueckgabe, zeilen.size());
    ASSERT_GT(rueckgabe, 0u);
    EXPECT_EQ(zeilen[rueckgabe - 1], "  -h, --help   diese Hilfe zeigen");
    // The blank at the end of each name keeps a longer option with the same beginning from being
    // counted.
    for (const std::string option : { "--aushang ", "--dienstplaene ", "--aenderungen ",
             "--feiertag-hinzu ", "--mitarbeiter-einlesen ", "--abwesenheiten-einlesen " }) {
        std::size_t wieOft = 0;
        for (const std::string &zeile : zeilen)
            wieOft += zeile.rfind("  " + option, 0) == 0 ? 1 : 0;
        EXPECT_EQ(wieOft, 1u) << option;
    }
}

TEST(Personalplan, MitarbeiterdateiBleibtUnveraendert)
{
    TempVerzeichnis verzeichnis;
    Belegschaft b;
    // Planning replaces the actual hours; the file must keep its own.
    b.Neu("Albers", "Eva", 1).SetIststunden(12.5);
    b.Neu("Brandt", "Eva", 2);
    b.Speichern("mit.dat");
    const std::string vorher = DateiLesen("mit.dat");
    // Time and permissions are compared as well, since rewriting the file with the same content
    // would not show in its bytes.
    const auto zeitVorher = std::filesystem::last_write_time("mit.dat");
    const auto rechteVorher = std::filesystem::status("mit.dat").permissions();

    for (const std::vector<std::string> &argumente :
        { std::vector<std::string> {}, std::vector<std::string> { "--csv" } }) {
        const Lauf lauf = Starte(argumente);
        EXPECT_EQ(lauf.status, 1);
    }

    EXPECT_EQ(DateiLesen("mit.dat"), vorher);
    EXPECT_EQ(std::filesystem::last_write_time("mit.dat"), zeitVorher);
    EXPECT_EQ(std::filesystem::status("mit.dat").permissions(), rechteVorher);
    // Nothing may be left beside the staff file either, such as a plan file made by merely
    // printing.
    EXPECT_EQ(DateienIn("."), std::vector<std::string> { "mit.dat" });
}

TEST(Personalplan, NichtGeschriebeneAusgabeIstFehler2)
{
    TempVerzeichnis verzeichnis;
    Allrounder("mit.dat", 10);

    // Every write to /dev/full fails for lack of space. Output is usually buffered, so the failure
    // may show only at the final flush. These ten people fill the week, so without that check the
    // run would end with status 0.
    const Lauf lauf = Starte({ "--csv" }, "/dev/full");

    EXPECT_EQ(lauf.status, 2);
    EXPECT_EQ(lauf.fehler, "personalplan: Die Ausgabe kann nicht geschrieben werden\n");
}

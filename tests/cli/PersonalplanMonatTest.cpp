// personalplan --monat and --lohn: the month's account and the payroll file.

#include "CliHilfen.h"
#include "Januar2027.h"
#include "TempVerzeichnis.h"
#include "uCsv.h"
#include "uLohnarten.h"
#include "uPlanablage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace
{

using januar2027::Datum;

// Checks month accounts and payroll files against figures worked out by hand for two employees,
// Tom (4) and Vera (17). JanuarAnlegen first stores the plan file and the staff file, with room
// for additions by a single test; then the program runs on them. Its printed output is compared
// directly, while payroll files are read back byte for byte, since the byte order mark and the
// line ends are part of what is checked. The per-employee and per-day files must both agree with
// the month's account.
std::string Lesen(const std::string &datei)
{
    // Binary mode keeps "\r\n" from being turned into "\n" on Windows. A file that cannot be
    // opened gives an empty text, which then fails the check for the byte order mark.
    std::ifstream ein(datei, std::ios::binary);
    std::ostringstream text;
    text << ein.rdbuf();
    return text.str();
}

// January 2027 (see Januar2027.h) in mit.dat and plaene.db, with the
// payroll office's numbers; `dazu` may add to the plan file.
void JanuarAnlegen(const std::function<void(TPlanablage &)> &dazu = {})
{
    Belegschaft belegschaft;
    // Open until the function returns, so the plan file is closed again by the time a test starts
    // the program on it.
    TPlanablage ablage("plaene.db");
    januar2027::Halten(ablage, belegschaft);
    TLohnarten lohnarten;
    // The first five are the wage types that appear in the per-day file, the last three the keys
    // for paid absence that go with Urlaub, Krank and Feiertag.
    lohnarten.Arbeit = "100";
    lohnarten.Feiertagsarbeit = "110";
    lohnarten.Urlaub = "200";
    lohnarten.Krank = "300";
    lohnarten.Feiertag = "400";
    lohnarten.AusfallUrlaub = "1";
    lohnarten.AusfallKrank = "2";
    lohnarten.AusfallFeiertag = "3";
    LohnartenSetzen(ablage, lohnarten);
    // An empty std::function counts as false, and calling it would throw. The addition works on
    // the store that is already open instead of opening the file a second time.
    if (dazu)
        dazu(ablage);
    belegschaft.Speichern("mit.dat");
}

// "75,50" as 75.5.
double Zahl(const std::string &text)
{
    // std::stod would stop at the comma in the default C locale and lose the decimals.
    std::string punkt = text;
    for (char &c : punkt)
        if (c == ',')
            c = '.';
    return std::stod(punkt);
}

// The file's lines, checked for the byte order mark and "\r\n" ends.
std::vector<std::vector<std::string>> CsvLesen(const std::string &datei)
{
    const std::string inhalt = Lesen(datei);
    EXPECT_EQ(inhalt.substr(0, 3), "\xEF\xBB\xBF");
    std::vector<std::vector<std::string>> zeilen;
    // Starts behind the three bytes of the byte order mark.
    std::size_t anfang = 3;
    while (anfang < inhalt.size()) {
        const std::size_t ende = inhalt.find("\r\n", anfang);
        EXPECT_NE(ende, std::string::npos) << "Zeile ohne \\r\\n";
        // EXPECT does not end the function, so the loop has to be left here. Going on would set
        // anfang to npos + 2, which wraps round to 1, and the loop would never end.
        if (ende == std::string::npos)
            break;
        zeilen.push_back(*CsvFelder(inhalt.substr(anfang, ende - anfang)));
        anfang = ende + 2;
    }
    return zeilen;
}

} // namespace

// The hand calculation of the month's account's test: Tom (4) and Vera (17).
TEST(PersonalplanMonat, MonatAlsCsvUndTabelle)
{
    TempVerzeichnis verzeichnis;
    JanuarAnlegen();
    const Lauf csv = Starte({ "--monat", "2027-01", "--csv", "mit.dat" });
    ASSERT_EQ(csv.status, 0) << csv.fehler;
    const std::vector<std::string> zeilen = Zeilen(csv.aus);
    ASSERT_EQ(zeilen.size(), 3u);
    // Verdienst and Grenze stay empty: neither has a minijob.
    EXPECT_EQ(zeilen[0],
        "Personalnummer;Nachname;Vorname;Soll;Gearbeitet;davon Feiertag;Urlaub Tage;Urlaub Std.;"
        "Krank Tage;Krank Std.;Feiertag Tage;Feiertag Std.;Differenz;Vortrag;Saldo;Verdienst;"
        "Grenze");
    // The difference is worked plus Urlaub plus sick hours minus Soll: 75,5 + 0 + 20 - 95 = 0,5.
    // The holiday's 5 hours are not added. With -1 carried over the balance is -0,5.
    EXPECT_EQ(zeilen[1], "4;Teil;Tom;95;75,5;0;0;0;4;20;1;5;0,5;-1;-0,5;;");
    // Likewise 122 + 32 + 0 - 152 = 2, and with 1 carried over the balance is 3.
    EXPECT_EQ(zeilen[2], "17;Voll;Vera;152;122;0;4;32;0;0;2;16;2;1;3;;");

    const Lauf tabelle = Starte({ "--monat", "2027-01", "mit.dat" });
    ASSERT_EQ(tabelle.status, 0) << tabelle.fehler;
    EXPECT_EQ(Zeilen(tabelle.aus).at(0), "Monatskonto Januar 2027");
    // The list of illnesses counts calendar days, 11 to 15 January, so five; the account above has
    // four sick days for the same spell, at 5 hours each.
    EXPECT_NE(tabelle.aus.find("Krankheiten\nTeil, Tom (4): krank 11.01.2027–15.01.2027, 5 Tage\n"),
        std::string::npos)
        << tabelle.aus;
    // February keeps no week (01.02.2027 is a Monday, 28.02. a Sunday).
    const Lauf februar = Starte({ "--monat", "2027-02", "mit.dat" });
    EXPECT_NE(februar.aus.find("Nicht gehalten (zählen nicht): 2027-W05 2027-W06 2027-W07 "
                               "2027-W08\n"),
        std::string::npos)
        << februar.aus;

    // A month 13, a year of two digits, and --monat together with a second command, --urlaub or
    // --woche, are each refused with status 2.
    for (const std::vector<std::string> &falsch :
        { std::vector<std::string> { "--monat", "2027-13", "mit.dat" },
            std::vector<std::string> { "--monat", "27-01", "mit.dat" },
            std::vector<std::string> { "--monat", "2027-01", "--urlaub", "2027", "mit.dat" },
            std::vector<std::string> { "--monat", "2027-01", "--woche", "2027-W01", "mit.dat" } })
        EXPECT_EQ(Starte(falsch).status, 2) << falsch[2];
}

// One row per employee, its figures those of the month's account.
TEST(PersonalplanMonat, LohndateiJeMitarbeiter)
{
    TempVerzeichnis verzeichnis;
    JanuarAnlegen();
    // The old file is much longer than the new one. If it were overwritten without being cut, its
    // rest would show up behind the last row.
    std::ofstream("lohn.csv") << "alter Inhalt, viel länger als die neue Datei sein wird, "
                              << std::string(4000, 'x');
    const Lauf lauf = Starte({ "--lohn", "2027-01", "lohn.csv", "mit.dat" });
    ASSERT_EQ(lauf.status, 0) << lauf.fehler;
    EXPECT_EQ(lauf.aus, "");
    const auto zeilen = CsvLesen("lohn.csv");
    ASSERT_EQ(zeilen.size(), 3u);
    EXPECT_EQ(zeilen[0],
        (std::vector<std::string> { "Personalnummer", "Name", "Soll", "Gearbeitet", "Urlaub Tage",
            "Urlaub Std.", "Krank Tage", "Krank Std.", "Feiertag Std.", "Differenz", "Saldo" }));
    // Hours always have two decimals here, "75,50" where --monat prints "75,5", while days stay
    // whole numbers. The values are the same as in the month's account.
    EXPECT_EQ(zeilen[1],
        (std::vector<std::string> { "4", "Teil, Tom", "95,00", "75,50", "0", "0,00", "4", "20,00",
            "5,00", "0,50", "-0,50" }));
    EXPECT_EQ(zeilen[2],
        (std::vector<std::string> { "17", "Voll, Vera", "152,00", "122,00", "4", "32,00", "0",
            "0,00", "16,00", "2,00", "3,00" }));

    // Nothing half written where the file cannot be: the old one stays.
    const Lauf nirgends = Starte({ "--lohn", "2027-01", "fehlt/lohn.csv", "mit.dat" });
    EXPECT_EQ(nirgends.status, 2);
    EXPECT_EQ(nirgends.fehler, "personalplan: fehlt/lohn.csv kann nicht geschrieben werden\n");

    for (const std::vector<std::string> &falsch :
        { std::vector<std::string> { "--lohn", "2027-01", "--tage", "lohn.csv", "mit.dat" },
            std::vector<std::string> { "--lohn", "2027-00", "lohn.csv", "mit.dat" },
            std::vector<std::string> { "--tage", "mit.dat" },
            std::vector<std::string> { "--lohn", "2027-01", "lohn.csv", "--monat", "2027-01" } })
        EXPECT_EQ(Starte(falsch).status, 2) << falsch[2];
}

// Per day and wage type, with the payroll office's numbers; each person's
// rows of a kind add up to his month.
TEST(PersonalplanMonat, LohndateiJeTagSummiertZumMonat)
{
    TempVerzeichnis verzeichnis;
    JanuarAnlegen();
    const Lauf lauf = Starte({ "--lohn", "2027-01", "tage.csv", "--tage", "mit.dat" });
    ASSERT_EQ(lauf.status, 0) << lauf.fehler;
    const auto zeilen = CsvLesen("tage.csv");
    ASSERT_FALSE(zeilen.empty());
    EXPECT_EQ(zeilen[0],
        (std::vector<std::string> { "Personalnummer", "Datum", "Lohnart", "Stunden",
            "Ausfallschlüssel" }));
    // Hours added up per personnel number and wage type; a new pair starts at 0. The second map
    // holds the key last seen for each wage type.
    std::map<std::pair<std::string, std::string>, double> summe;
    std::map<std::string, std::string> schluessel;
    for (std::size_t i = 1; i < zeilen.size(); ++i) {
        ASSERT_EQ(zeilen[i].size(), 5u);
        summe[{ zeilen[i][0], zeilen[i][2] }] += Zahl(zeilen[i][3]);
        // Drops the two digits of the day and compares month and year. The kept week 53 begins on
        // 28 December, so its first days must have been left out.
        schluessel[zeilen[i][2]] = zeilen[i][4];
        // Only January's days, none of December's KW 53.
        EXPECT_EQ(zeilen[i][1].substr(2), ".01.2027") << zeilen[i][1];
    }
    const std::map<std::pair<std::string, std::string>, double> erwartet {
        { { "4", "100" }, 75.5 }, { { "4", "300" }, 20.0 }, { { "4", "400" }, 5.0 },
        { { "17", "100" }, 122.0 }, { { "17", "200" }, 32.0 }, { { "17", "400" }, 16.0 } };
    // Equal sizes rule out further kinds of rows, such as holiday work under 110, which neither of
    // the two has in this month.
    ASSERT_EQ(summe.size(), erwartet.size());
    for (const auto &[schluesselpaar, stunden] : erwartet)
        EXPECT_NEAR(summe[schluesselpaar], stunden, 1e-9)
            << schluesselpaar.first << " " << schluesselpaar.second;
    // Work carries no key for absence; the three kinds of paid absence carry the ones set in
    // JanuarAnlegen.
    EXPECT_EQ(schluessel["100"], "");
    EXPECT_EQ(schluessel["200"], "1");
    EXPECT_EQ(schluessel["300"], "2");
    EXPECT_EQ(schluessel["400"], "3");
    // Neujahr, Vera's day off with pay.
    EXPECT_NE(std::find(zeilen.begin(), zeilen.end(),
                  std::vector<std::string> { "17", "01.01.2027", "400", "8,00", "3" }),
        zeilen.end());
}

// Continued pay ends after six weeks: payroll hears of the spell.
TEST(PersonalplanMonat, KrankheitUeberSechsWochenWirdGenannt)
{
    TempVerzeichnis verzeichnis;
    // The added spell ends on 10 January, the day before the kept one begins, so the two must be
    // counted as one. Six weeks are 42 days: 31 in December and 11 in January, which gives the
    // 11.01.2027 in the message.
    JanuarAnlegen([](TPlanablage &ablage) {
        TAbwesenheiten(ablage).AlleHinzufuegen({ { 0, 4, Datum(2026, 12, 1), Datum(2027, 1, 10),
            TAbwesenheitsArt::Krank, "" } });
    });
    // 01.12. to 15.01., the kept spell of 11.01. joined: 46 days.
    const std::string genannt
        = "Teil, Tom (4): krank 01.12.2026–15.01.2027, 46 Tage, über 6 Wochen (bis 11.01.2027)";
    const Lauf lohn = Starte({ "--lohn", "2027-01", "lohn.csv", "mit.dat" });
    ASSERT_EQ(lohn.status, 0) << lohn.fehler;
    // The notice goes to the error output although the run succeeds with status 0 and the payroll
    // file is written.
    EXPECT_EQ(lohn.fehler, "personalplan: " + genannt + "\n");
    const Lauf monat = Starte({ "--monat", "2027-01", "mit.dat" });
    EXPECT_NE(monat.aus.find(genannt + "\n"), std::string::npos) << monat.aus;
}

// Tom a minijobber at 14,60 EUR/h from 18.01.2027: his 30,5 + 30 hours from
// then on earn 883,30 EUR against 633 EUR; Vera, without one, shows neither.
TEST(PersonalplanMonat, MinijobVerdienstUndGrenze)
{
    TempVerzeichnis verzeichnis;
    JanuarAnlegen([](TPlanablage &ablage) {
        // Setting a contract needs the staff list, so the same two people are built again here;
        // this list is not saved.
        Belegschaft belegschaft;
        januar2027::Person(belegschaft, januar2027::Voll, 40.0, 5);
        januar2027::Person(belegschaft, januar2027::Teil, 20.0, 4);
        TVertrag vertrag;
        vertrag.PersNr = januar2027::Teil.PersNr;
        // The contract starts on a Monday in the middle of the month. Only hours from that day on
        // count towards the earnings: 60,5 × 14,60 = 883,30.
        vertrag.GueltigAb = Datum(2027, 1, 18);
        vertrag.Wochenstunden = 30.0;
        vertrag.Art = TVertragsArt::Minijob;
        vertrag.Stundenlohn = 14.60;
        TVertraege(ablage).Setzen(vertrag, belegschaft.Liste());
    });
    const Lauf csv = Starte({ "--monat", "2027-01", "--csv", "mit.dat" });
    ASSERT_EQ(csv.status, 0) << csv.fehler;
    const std::vector<std::string> zeilen = Zeilen(csv.aus);
    ASSERT_EQ(zeilen.size(), 3u);
    EXPECT_TRUE(zeilen[1].starts_with("4;Teil;Tom;")) << zeilen[1];
    // Earnings and limit are the last two columns. Vera's row ends in two empty fields after her
    // balance of 3, so Tom's contract leaves her untouched.
    EXPECT_TRUE(zeilen[1].ends_with(";883,30;633,00")) << zeilen[1];
    EXPECT_TRUE(zeilen[2].ends_with(";3;;")) << zeilen[2];

    const Lauf tabelle = Starte({ "--monat", "2027-01", "mit.dat" });
    ASSERT_EQ(tabelle.status, 0) << tabelle.fehler;
    const std::vector<std::string> tz = Zeilen(tabelle.aus);
    ASSERT_GE(tz.size(), 4u);
    EXPECT_TRUE(tz[1].ends_with("Saldo               Verdienst  Grenze")) << tz[1];
    EXPECT_NE(tz[2].find("883,30 über der Grenze"), std::string::npos) << tabelle.aus;
    EXPECT_NE(tz[2].find("633,00"), std::string::npos) << tabelle.aus;
    EXPECT_EQ(tz[3].find("Grenze"), std::string::npos) << tabelle.aus;
    EXPECT_EQ(tz[3].find("633"), std::string::npos) << tabelle.aus;
}

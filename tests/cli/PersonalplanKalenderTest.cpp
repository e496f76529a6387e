// personalplan and the working calendar: --feiertage lists a year's
// holidays, --woche --halten plans and keeps a week with its closed days,
// --stunden prints the hours account, and absences are read from and
// written to CSV.

#include "CliHilfen.h"
#include "TempVerzeichnis.h"

#include "uAbwesenheiten.h"
#include "uBetriebskalender.h"
#include "uCsv.h"
#include "uMAListe.h"
#include "uMitarbeiter.h"
#include "uPlanablage.h"
#include "uStundenkonto.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace
{

// The tests run the command line in a directory of their own and check it three ways: by status
// and messages, by the printed table or CSV, and by opening the plan file through TPlanablage.
// Week 52 of 2026 runs from Monday 21 to Saturday 26 December, and its last two days are holidays,
// so four of six days are open. The plan file carries state from run to run: a week has to be kept
// before --stunden can account for it. A TPlanablage opened for writing blocks other writers, so
// it sits in a block that ends before the next run.
constexpr TKalenderwoche KW52 { 2026, 52 };

// Binary mode keeps "\r\n" and single bytes as given on every platform. The temporary stream is
// closed at the end of the statement, so the file is complete before the program reads it.
void Schreiben(const std::string &datei, const std::string &text)
{
    std::ofstream(datei, std::ios::binary) << text;
}

// In the default C locale std::stod stops at a comma and would read "26,67" as 26 without
// complaint, hence the exchange on the copy. Text without a leading number throws.
double Zahl(std::string text)
{
    for (char &c : text)
        if (c == ',')
            c = '.';
    return std::stod(text);
}

// The program's CSV as the staff library reads it, quotes included.
std::vector<std::string> Felder(const std::string &zeile)
{
    // A line that cannot be split becomes an empty list, so that a size check or at() fails the
    // test instead of an empty optional being read.
    return CsvFelder(zeile).value_or(std::vector<std::string> {});
}

bool Enthaelt(const std::string &text, const std::string &teil)
{
    return text.find(teil) != std::string::npos;
}

// --halten plans as "Woche besetzen", with --optimieren as "Woche
// optimieren": both keep the same rules of the calendar.
const std::vector<std::vector<std::string>> Planungen { {}, { "--optimieren", "--zeit", "5" } };

// The additions go behind the fixed arguments, so options such as --optimieren also get tested
// after the staff file's name. The list is taken by value and the caller's stays as it was.
std::vector<std::string> Mit(
    std::vector<std::string> argumente, const std::vector<std::string> &mehr)
{
    argumente.insert(argumente.end(), mehr.begin(), mehr.end());
    return argumente;
}

// The column of the hours account's CSV for the person on line zeile.
std::string Konto(const std::vector<std::string> &zeilen, std::size_t zeile, std::size_t spalte)
{
    return Felder(zeilen.at(zeile)).at(spalte);
}

} // namespace

TEST(PersonalplanKalender, FeiertageEinesJahres)
{
    TempVerzeichnis verzeichnis;
    // Twelve holidays here against nine nationwide: Heilige Drei Könige, Fronleichnam and
    // Allerheiligen drop out without the state. Holidays on a Sunday, such as 3 October 2027, are
    // listed too.
    const Lauf bayern = Starte({ "--feiertage", "2027", "--land", "BY", "--csv" });
    EXPECT_EQ(bayern.status, 0) << bayern.fehler;
    EXPECT_EQ(Zeilen(bayern.aus),
        (std::vector<std::string> { "2027-01-01;Neujahr", "2027-01-06;Heilige Drei Könige",
            "2027-03-26;Karfreitag", "2027-03-29;Ostermontag", "2027-05-01;Tag der Arbeit",
            "2027-05-06;Christi Himmelfahrt", "2027-05-17;Pfingstmontag", "2027-05-27;Fronleichnam",
            "2027-10-03;Tag der Deutschen Einheit", "2027-11-01;Allerheiligen",
            "2027-12-25;1. Weihnachtstag", "2027-12-26;2. Weihnachtstag" }));

    // Without a state: the nationwide ones, as a list.
    const Lauf bund = Starte({ "--feiertage", "2027" });
    EXPECT_EQ(bund.status, 0) << bund.fehler;
    const std::vector<std::string> zeilen = Zeilen(bund.aus);
    ASSERT_EQ(zeilen.size(), 9u) << bund.aus;
    EXPECT_EQ(zeilen.front(), "01.01.2027  Neujahr");
    EXPECT_EQ(zeilen.back(), "26.12.2027  2. Weihnachtstag");

    // A year out of range, an unknown state, a missing year and two commands at once: each is
    // refused with status 2, a message on the error output and nothing on the standard output.
    for (const auto &falsch : std::vector<std::vector<std::string>> { { "--feiertage", "1989" },
             { "--feiertage", "2027", "--land", "XX" }, { "--feiertage" },
             { "--feiertage", "2027", "--stunden" } }) {
        const Lauf lauf = Starte(falsch);
        EXPECT_EQ(lauf.status, 2);
        EXPECT_TRUE(lauf.aus.empty());
        EXPECT_FALSE(lauf.fehler.empty());
    }
}

namespace
{

// Runs the whole path for one planner: keep the week, print it again from the plan file, look into
// the file itself, then check the hours account made from it. It creates its own directory, so the
// second planner does not find the first one's week.
void HaltenPlantDieOffenenTage(const std::vector<std::string> &planung)
{
    TempVerzeichnis verzeichnis;
    Allrounder("mit.dat", 10);
    const Lauf lauf
        = Starte(Mit({ "--land", "BY", "--woche", "2026-W52", "--halten", "mit.dat" }, planung));

    // Friday and Saturday are holidays: left empty, and the week counts as
    // staffed all the same. Read back from the file, the kept week says the
    // same, closed days named, their blocks blank rather than open.
    EXPECT_EQ(lauf.status, 0) << lauf.fehler << lauf.aus;
    const Lauf gelesen = Starte({ "--woche", "2026-W52", "mit.dat" });
    EXPECT_EQ(gelesen.status, 0) << gelesen.fehler << gelesen.aus;
    const Tabelle tabelle = TabelleLesen(lauf.aus);
    // Cuts off the closing line, which differs between the optimiser's run and the reprint. The
    // search starts at size() - 2 to pass over the final newline: "a\nb\n" has size 4, the search
    // from 2 finds the newline at 1, and "a" is left.
    const auto ohneSchluss
        = [](const std::string &aus) { return aus.substr(0, aus.rfind('\n', aus.size() - 2)); };
    EXPECT_EQ(ohneSchluss(gelesen.aus), ohneSchluss(lauf.aus));
    EXPECT_EQ(TabelleLesen(gelesen.aus).schluss, "Alle Schichten erfolgreich besetzt");
    ASSERT_EQ(tabelle.tage.size(), 6u) << lauf.aus;
    EXPECT_EQ(tabelle.tage[0].name, "Montag");
    EXPECT_EQ(tabelle.tage[4].name, "Freitag, 25.12. – 1. Weihnachtstag (geschlossen)");
    EXPECT_EQ(tabelle.tage[5].name, "Samstag, 26.12. – 2. Weihnachtstag (geschlossen)");
    if (planung.empty()) {
        EXPECT_EQ(tabelle.schluss, "Alle Schichten erfolgreich besetzt");
    } else {
        // rfind with position 0 tests for a prefix; what follows the bracket is left open. 416
        // blocks are 4 open days times 4 workplaces times 26 blocks.
        EXPECT_EQ(tabelle.schluss.rfind("Optimiert: 416 von 416 Blöcken besetzt (", 0), 0u)
            << tabelle.schluss;
    }
    for (std::size_t tag = 0; tag < 6; ++tag) {
        int offen = 0;
        int besetzt = 0;
        for (const auto &zeile : tabelle.tage[tag].zeilen) {
            ASSERT_GE(zeile.size(), 2u);
            for (std::size_t spalte = 2; spalte < zeile.size(); ++spalte)
                (zeile[spalte] == "??" ? offen : besetzt) += 1;
        }
        EXPECT_EQ(offen, 0) << tag;
        // Days count from 0 here, so 4 and 5 are Friday and Saturday. They must have no staffed
        // cell, the other days at least one, and closed days still print their 26 rows.
        EXPECT_EQ(besetzt == 0, tag >= 4) << tag;
        EXPECT_EQ(tabelle.tage[tag].zeilen.size(), 26u) << tag;
    }

    {
        // Looks past the printed text at what was stored, including the state given along with
        // --woche. The block closes the file again before the program is started on it.
        TPlanablage ablage("plaene.db", TPlanablage::TModus::NurLesen);
        EXPECT_EQ(TBetriebskalender(ablage).Land(), "BY");
        const auto gehalten = ablage.LadeWoche(KW52);
        ASSERT_TRUE(gehalten.has_value());
        ASSERT_EQ(gehalten->Arbeitsplaetze.size(), 4u);
        // In the plan file days and blocks count from 1 but workplaces from 0. Nobody may stand on
        // days 5 and 6, and no block of days 1 to 4 may be empty.
        for (int platz = 0; platz < 4; ++platz)
            for (int tag = 1; tag <= 6; ++tag)
                for (int block = 1; block <= 26; ++block)
                    EXPECT_EQ(gehalten->PersonIn(tag, platz, block) == nullptr, tag >= 5);
    }

    // The hours account of the week: 208 hours planned on four open days,
    // everyone credited two of his six days.
    const Lauf stunden = Starte({ "--stunden", "--woche", "2026-W52", "--csv" });
    EXPECT_EQ(stunden.status, 0) << stunden.fehler;
    const std::vector<std::string> zeilen = Zeilen(stunden.aus);
    ASSERT_EQ(zeilen.size(), 11u) << stunden.aus;
    EXPECT_EQ(zeilen[0],
        "Personalnummer;Nachname;Vorname;Soll;Gutschrift;Soll der Woche;Geplant;davon "
        "Feiertag;Differenz;Saldo;Gearbeitet");
    double geplant = 0.0;
    for (std::size_t i = 1; i < zeilen.size(); ++i) {
        const std::vector<std::string> f = Felder(zeilen[i]);
        ASSERT_EQ(f.size(), 11u) << zeilen[i];
        EXPECT_EQ(f[0], std::to_string(i));
        EXPECT_EQ(f[1], Nachnamen[i - 1]);
        EXPECT_EQ(f[3], "40");
        // A day's share is 40 / 6 = 6,67 hours. Two holidays credit 13,33, which leaves 26,67 as
        // the week's target.
        EXPECT_EQ(f[4], "13,33");
        EXPECT_EQ(f[5], "26,67");
        EXPECT_EQ(f[7], "0");
        // The difference is planned plus credited hours minus 40. With 26,5 planned it is -0,167,
        // printed as -0,17; the tolerance covers this rounding to two decimals.
        EXPECT_NEAR(Zahl(f[8]), Zahl(f[6]) + 13.333 - 40.0, 0.01) << zeilen[i];
        // No earlier week is kept, so nothing is carried over and the balance equals this week's
        // difference.
        EXPECT_EQ(f[9], f[8]);
        // Blocks are half hours, and the target of 26,67 lies between 26,5 and 27. Nobody may go
        // beyond the next half hour above it.
        EXPECT_LE(Zahl(f[6]), 27.0);
        // No worked times kept: what counts is what was planned.
        EXPECT_EQ(f[10], f[6]);
        geplant += Zahl(f[6]);
    }
    // Four days, four workplaces and 13 hours each make 208. Half hours are exact in binary, so
    // the sum can be compared without a wider tolerance.
    EXPECT_DOUBLE_EQ(geplant, 4 * 4 * 13.0);

    const Lauf tabelleStunden = Starte({ "--stunden", "--woche", "2026-W52" });
    EXPECT_EQ(tabelleStunden.status, 0);
    EXPECT_EQ(Zeilen(tabelleStunden.aus).size(), 12u) << tabelleStunden.aus;
    // Week 51 was never kept, so there is no account to print and the call is refused.
    EXPECT_EQ(Starte({ "--stunden", "--woche", "2026-W51" }).status, 2);
}

} // namespace

// Both planners must lead to the same kept week and account; the trace tells which one failed.
TEST(PersonalplanKalender, HaltenPlantDieOffenenTageUndHaeltDieWoche)
{
    for (const auto &planung : Planungen) {
        SCOPED_TRACE(planung.empty() ? "besetzen" : "optimieren");
        HaltenPlantDieOffenenTage(planung);
    }
}

TEST(PersonalplanKalender, HaltenBehaeltFestgehalteneUndGeoeffneteTage)
{
    for (const auto &planung : Planungen) {
        SCOPED_TRACE(planung.empty() ? "besetzen" : "optimieren");
        TempVerzeichnis verzeichnis;
        Allrounder("mit.dat", 10);
        {
            // Decisions for single dates are stored before any planning. The second argument says
            // whether the day is closed: false opens the holiday on the 25th, true closes the
            // ordinary Monday, the 21st. Both must win over the calendar's own rule.
            TPlanablage ablage("plaene.db");
            TBetriebskalender(ablage).SetzeFestlegung(std::chrono::year { 2026 } / 12 / 25, false);
            TBetriebskalender(ablage).SetzeFestlegung(std::chrono::year { 2026 } / 12 / 21, true);
        }
        const Lauf erster = Starte(Mit({ "--woche", "2026-W52", "--halten", "mit.dat" }, planung));
        ASSERT_EQ(erster.status, 0) << erster.fehler;
        TGehalteneWoche gehalten;
        {
            // Opened for writing, since the changed week is saved back. The block has to end
            // before the second run, which would otherwise be refused because the file is still
            // held.
            TPlanablage ablage("plaene.db");
            gehalten = *ablage.LadeWoche(KW52);
            // Monday closed, Friday opened, Saturday a holiday.
            for (int block = 1; block <= 26; ++block) {
                EXPECT_EQ(gehalten.PersonIn(1, 0, block), nullptr);
                EXPECT_NE(gehalten.PersonIn(5, 0, block), nullptr);
                EXPECT_EQ(gehalten.PersonIn(6, 0, block), nullptr);
            }
            // Jung Eva pinned on Thursday's first blocks of the first workplace.
            const TPlanPerson jung { 10, Nachnamen[9], "Eva" };
            for (int block = 1; block <= 4; ++block)
                gehalten.Setze(4, 0, block, jung, true);
            ablage.SpeichereWoche(gehalten);
        }
        // The same command plans the week anew over the kept one. Only the pins stop it from
        // giving Thursday's first four blocks to someone else.
        const Lauf zweiter = Starte(Mit({ "--woche", "2026-W52", "--halten", "mit.dat" }, planung));
        ASSERT_EQ(zweiter.status, 0) << zweiter.fehler;
        TPlanablage ablage("plaene.db", TPlanablage::TModus::NurLesen);
        const TGehalteneWoche neu = *ablage.LadeWoche(KW52);
        for (int block = 1; block <= 4; ++block) {
            ASSERT_NE(neu.PersonIn(4, 0, block), nullptr);
            EXPECT_EQ(neu.PersonIn(4, 0, block)->PersNr, 10);
            // The mark itself must survive as well as the person, or the next planning would be
            // free to move him.
            EXPECT_TRUE(neu.Block(4, 0, block).Festgehalten);
        }
    }
}

TEST(PersonalplanKalender, HaltenWirdAbgelehntSolangeEinFensterDieDateiHaelt)
{
    for (const auto &planung : Planungen) {
        SCOPED_TRACE(planung.empty() ? "besetzen" : "optimieren");
        TempVerzeichnis verzeichnis;
        Allrounder("mit.dat", 10);
        // Stands in for an open window: it holds the file for writing until the end of the loop's
        // round, so the program runs against a held file. The same object then shows that neither
        // the week nor the state was stored.
        TPlanablage fenster("plaene.db");
        const Lauf lauf = Starte(Mit({ "--woche", "2026-W52", "--halten", "mit.dat" }, planung));
        EXPECT_EQ(lauf.status, 2);
        EXPECT_TRUE(Enthaelt(lauf.fehler, "in einem anderen Fenster geöffnet")) << lauf.fehler;
        EXPECT_TRUE(lauf.aus.empty());
        EXPECT_FALSE(fenster.LadeWoche(KW52).has_value());
        // Setting the state alone writes to the plan file too and is refused in the same way.
        const Lauf land = Starte({ "--land", "HE" });
        EXPECT_EQ(land.status, 2);
        EXPECT_EQ(TBetriebskalender(fenster).Land(), "");
    }
}

TEST(PersonalplanKalender, HaltenOptimierenGleichtDasStundenkontoAus)
{
    // Week 51 kept as planned; its targets then were what each got, but
    // Albers' 10 hours less (10 over) and Berger's 10 more (10 short).
    TempVerzeichnis verzeichnis;
    Allrounder("mit.dat", 6);
    // Six for 312 hours of blocks: not all staffed.
    ASSERT_EQ(Starte({ "--woche", "2026-W51", "--halten", "mit.dat" }).status, 1);
    const std::vector<std::string> geplant
        = Zeilen(Starte({ "--stunden", "--woche", "2026-W51", "--csv" }).aus);
    ASSERT_EQ(geplant.size(), 7u);
    {
        TPlanablage ablage("plaene.db");
        TStundenkonto konto(ablage);
        // Reads the targets stored with the week, replaces them and stores them again, leaving the
        // plan untouched. The balance is planned minus target: with the target at planned - 10
        // Albers is 10 over, with planned + 10 Berger is 10 short, and the others come out at 0.
        std::vector<TSollEintrag> soll = konto.GehaltenesSoll({ 2026, 51 });
        ASSERT_EQ(soll.size(), 6u);
        for (std::size_t i = 0; i < soll.size(); ++i)
            soll[i].Soll = Zahl(Konto(geplant, i + 1, 6)) + (i == 0 ? -10.0 : i == 1 ? 10.0 : 0.0);
        konto.SollHalten({ 2026, 51 }, soll);
    }
    const std::vector<std::string> vorher
        = Zeilen(Starte({ "--stunden", "--woche", "2026-W51", "--csv" }).aus);
    ASSERT_EQ(vorher.size(), 7u);
    // Makes sure the starting balances are as intended, since the expected hours for week 52 rest
    // on them.
    ASSERT_EQ(Konto(vorher, 1, 9), "10") << vorher[1];
    ASSERT_EQ(Konto(vorher, 2, 9), "-10") << vorher[2];
    ASSERT_EQ(Konto(vorher, 3, 9), "0") << vorher[3];

    // Week 52 in Bayern: two holidays, a target of 26,67 hours each and a
    // day's share of 6,67. Planned evenly without the option; with it
    // Albers gets a day's share less and Berger one more, in whole half
    // hours.
    struct Fall {
        // The extra options of a run and the planned hours expected from it, as the CSV prints
        // them: for Albers, for Berger and for each of the other four.
        std::vector<std::string> mehr;
        const char *albers, *berger, *andere;
    };
    // 26,5 is the last half hour below the target of 26,67. With --ausgleichen the shift is one
    // day's share and not the full 10 hours: 26,67 - 6,67 = 20 and 26,67 + 6,67 = 33,33, cut to
    // 33. The total stays the same, as 20 + 33 equals twice 26,5.
    const Fall faelle[] = {
        { {}, "26,5", "26,5", "26,5" },
        { { "--ausgleichen" }, "20", "33", "26,5" },
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.mehr.empty() ? "plain" : "evened out");
        const Lauf lauf = Starte(Mit({ "--land", "BY", "--woche", "2026-W52", "--halten",
                                         "--optimieren", "--zeit", "5", "mit.dat" },
            fall.mehr));
        // Status 1 is right in both cases: six people at 26,5 hours cover 159 of the 208 hours, so
        // blocks stay open.
        EXPECT_EQ(lauf.status, 1) << lauf.fehler;
        const std::vector<std::string> zeilen
            = Zeilen(Starte({ "--stunden", "--woche", "2026-W52", "--csv" }).aus);
        ASSERT_EQ(zeilen.size(), 7u);
        // The week's target in the account is the same with and without the option; evening out
        // changes only how many hours are planned.
        EXPECT_EQ(Konto(zeilen, 1, 5), "26,67");
        EXPECT_EQ(Konto(zeilen, 1, 6), fall.albers);
        EXPECT_EQ(Konto(zeilen, 2, 6), fall.berger);
        for (std::size_t i = 3; i < zeilen.size(); ++i)
            EXPECT_EQ(Konto(zeilen, i, 6), fall.andere) << zeilen[i];
    }
}

TEST(PersonalplanKalender, AbwesenheitenEinlesenUndAusgeben)
{
    TempVerzeichnis verzeichnis;
    Allrounder("mit.dat", 10);
    // Mixes what the import must accept: a header line, "\r\n" ends, ISO and German dates, even
    // within one line, an empty remark and a quoted remark containing the separator.
    Schreiben("gut.csv",
        "Personalnummer;von;bis;Art;Bemerkung\r\n"
        "1;2026-12-21;2026-12-23;Urlaub;Skiurlaub\r\n"
        "2;22.12.2026;22.12.2026;krank;\r\n"
        "3;2026-12-28;04.01.2027;frei;\"Umzug; Kisten\"\r\n");
    const Lauf einlesen = Starte({ "--abwesenheiten-einlesen", "gut.csv", "mit.dat" });
    EXPECT_EQ(einlesen.status, 0) << einlesen.fehler;
    EXPECT_EQ(einlesen.aus, "3 Abwesenheiten eingelesen\n");

    const Lauf liste = Starte({ "--abwesenheiten" });
    EXPECT_EQ(liste.status, 0) << liste.fehler;
    const std::string erwartet = "Personalnummer;von;bis;Art;Bemerkung\n"
                                 "1;2026-12-21;2026-12-23;Urlaub;Skiurlaub\n"
                                 "2;2026-12-22;2026-12-22;krank;\n"
                                 "3;2026-12-28;2027-01-04;frei;\"Umzug; Kisten\"\n";
    EXPECT_EQ(liste.aus, erwartet);

    // The listing reads back as it is.
    Schreiben("zurueck.csv", liste.aus);
    // The listing goes into a second plan file, because in the first one its lines would all be
    // skipped as already stored. This import names no staff file and is accepted without one.
    std::filesystem::create_directory("neu");
    ASSERT_EQ(
        Starte({ "--abwesenheiten-einlesen", "zurueck.csv", "--plaene", "neu/plaene.db" }).status,
        0);
    EXPECT_EQ(Starte({ "--abwesenheiten", "--plaene", "neu/plaene.db" }).aus, erwartet);

    // The imported Urlaub and krank shorten the week's targets when planned.
    ASSERT_EQ(Starte({ "--woche", "2026-W52", "--halten", "mit.dat" }).status, 0);
    const std::vector<std::string> stunden
        = Zeilen(Starte({ "--stunden", "--woche", "2026-W52", "--csv" }).aus);
    ASSERT_EQ(stunden.size(), 11u);
    // Each day credits 6,67 hours, and the two holidays count for everyone. Person 1 has three
    // days of Urlaub besides, five in all, so 33,33; person 2 one sick day, three in all, so 20.
    // Person 3's days begin on the 28th, after this week, which leaves 13,33.
    EXPECT_EQ(Felder(stunden[1])[4], "33,33");
    EXPECT_EQ(Felder(stunden[2])[4], "20");
    EXPECT_EQ(Felder(stunden[3])[4], "13,33");
}

// The reverse order of the test before: the weeks are kept first and the absences arrive later.
// Credits must follow into the kept weeks, while the targets stay as they were when planned.
TEST(PersonalplanKalender, EingeleseneAbwesenheitenErreichenDieGehaltenenWochen)
{
    TempVerzeichnis verzeichnis;
    Allrounder("mit.dat", 10);
    ASSERT_EQ(Starte({ "--woche", "2026-W51", "--halten", "mit.dat" }).status, 0);
    ASSERT_EQ(Starte({ "--woche", "2026-W52", "--halten", "mit.dat" }).status, 0);
    // A lower target since then: the kept weeks keep the 40 hours.
    {
        // Changes the staff file only. If the account took its targets from there, a 30 would show
        // up in the Soll column below.
        TMaListe liste;
        liste.LoadFromFile("mit.dat");
        liste.GetMitarbeiter(2)->SetSollstunden(30);
        liste.SaveToFile("mit.dat");
    }
    // Recorded afterwards: sick from Thursday of week 51 into week 52,
    // Urlaub in week 52, frei (not credited) in week 51.
    Schreiben("nach.csv",
        "1;2026-12-21;2026-12-23;Urlaub;\n"
        "2;2026-12-17;2026-12-22;krank;\n"
        "3;2026-12-14;2026-12-15;frei;\n");
    const Lauf einlesen = Starte({ "--abwesenheiten-einlesen", "nach.csv", "mit.dat" });
    ASSERT_EQ(einlesen.status, 0) << einlesen.fehler;

    // Person 2 is sick from Thursday to Saturday in week 51, 3 × 6,67 = 20; the Sunday adds
    // nothing. In week 52 Monday and Tuesday join the two holidays, 4 × 6,67 = 26,67. Person 4 has
    // no absence and shows the credit from holidays alone.
    const struct {
        std::string woche;
        // Soll and Gutschrift of persons 1 to 4.
        std::vector<std::pair<std::string, std::string>> konto;
    } faelle[] = {
        { "2026-W51", { { "40", "0" }, { "40", "20" }, { "40", "0" }, { "40", "0" } } },
        // Christmas closes two days of each.
        { "2026-W52",
            { { "40", "33,33" }, { "40", "26,67" }, { "40", "13,33" }, { "40", "13,33" } } },
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.woche);
        const Lauf stunden = Starte({ "--stunden", "--woche", fall.woche, "--csv" });
        ASSERT_EQ(stunden.status, 0) << stunden.fehler;
        const std::vector<std::string> zeilen = Zeilen(stunden.aus);
        ASSERT_EQ(zeilen.size(), 11u) << stunden.aus;
        for (std::size_t i = 0; i < fall.konto.size(); ++i) {
            EXPECT_EQ(Konto(zeilen, i + 1, 3), fall.konto[i].first) << zeilen[i + 1];
            EXPECT_EQ(Konto(zeilen, i + 1, 4), fall.konto[i].second) << zeilen[i + 1];
        }
    }
}

TEST(PersonalplanKalender, FehlerhafteZeilenNennenUndNichtsEinlesen)
{
    TempVerzeichnis verzeichnis;
    Allrounder("mit.dat", 10);
    Schreiben("falsch.csv",
        "1;2026-12-21;2026-12-23;Urlaub;\n"
        "2;2026-13-01;2026-12-23;Urlaub;\n"
        "3;21.12.2026;23.12.2026;krank;gut\n"
        "4;2026-12-21;2026-12-23;Kur;\n"
        "99;2026-12-21;2026-12-20;Urlaub;\n");
    const Lauf lauf = Starte({ "--abwesenheiten-einlesen", "falsch.csv", "mit.dat" });
    EXPECT_EQ(lauf.status, 2);
    EXPECT_TRUE(lauf.aus.empty());
    const std::vector<std::string> meldungen = Zeilen(lauf.fehler);
    // Three messages, one for each bad line in the file's order, and the closing line with their
    // count.
    ASSERT_EQ(meldungen.size(), 4u) << lauf.fehler;
    EXPECT_TRUE(Enthaelt(meldungen[0], "falsch.csv, Zeile 2: Datum \"2026-13-01\""))
        << meldungen[0];
    EXPECT_TRUE(Enthaelt(meldungen[1], "Zeile 4: Art \"Kur\"")) << meldungen[1];
    EXPECT_TRUE(Enthaelt(meldungen[2], "Zeile 5: Personalnummer 99")) << meldungen[2];
    EXPECT_EQ(meldungen[3], "personalplan: Nichts eingelesen, 3 Zeilen sind fehlerhaft");
    // Listing needs an existing plan file, so its refusal shows that the two valid lines were not
    // stored either.
    EXPECT_EQ(Starte({ "--abwesenheiten" }).status, 2) << "no plan file was made";
}

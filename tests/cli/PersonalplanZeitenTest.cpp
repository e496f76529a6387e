// personalplan and what was worked: January 2027 (KW 53/2026 to KW 4/2027)
// kept, partly imported as worked, partly confirmed and partly left as
// planned, printed with --zeiten; the change log; the refusals.

#include "TempVerzeichnis.h"

#include "uAbwesenheiten.h"
#include "uArbeitszeiten.h"
#include "uGehalteneWoche.h"
#include "uKommandozeile.h"
#include "uNachweis.h"
#include "uPlanablage.h"
#include "uStundenkonto.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <sstream>
#include <string>
#include <vector>

using namespace std::chrono;

namespace
{

// The names are Windows-1252 bytes, as elsewhere in the plan. Bernd comes before Anna by number (4
// before 17) and by name, so the expected row orders below hold under either way of sorting.
const TPlanPerson Anna { 17, "M\xFCller", "Anna" };
const TPlanPerson Bernd { 4, "Meier", "Bernd" };

TDatum D(int jahr, unsigned monat, unsigned tag)
{
    return TDatum(year(jahr), month(monat), day(tag));
}

// One run of the command line: exit status and the two output streams kept apart, so that a test
// can compare the result exactly and still show the error text when the status is wrong.
struct Lauf {
    int status = -1;
    std::string aus;
    std::string fehler;
};

Lauf Personalplan(const std::vector<std::string> &argumente)
{
    std::ostringstream aus;
    std::ostringstream fehler;
    Lauf lauf;
    // The leading :: is needed: this helper has the same name and hides the three-argument
    // function, so without it the call would not compile. The command runs inside the test
    // process, which is why the date set with SetzeHeute applies to it.
    lauf.status = ::Personalplan(argumente, aus, fehler);
    lauf.aus = aus.str();
    lauf.fehler = fehler.str();
    return lauf;
}

// Anna has the early shift (blocks 1..13, 7:30–12:00 and 12:30–14:30) on
// the days given, Bernd the late one (14..26, 14:30–21:00).
TGehalteneWoche Woche(
    TKalenderwoche kw, const std::vector<int> &anna, const std::vector<int> &bernd)
{
    // A block is half an hour and tag 1 is Monday. Blocks 1 to 9 are 7:30–12:00 and 10 to 13 are
    // 12:30–14:30, so the noon gap lies between two blocks; 13 blocks make 6,5 hours in either
    // shift, but only the early one spans 7 hours.
    TGehalteneWoche woche;
    woche.Woche = kw;
    TPlanArbeitsplatz platz;
    // The literal is split after \xFC because a hex escape takes in each hex digit that follows,
    // and the c of "che" is one.
    platz.Art = "K\xFC"
                "che";
    platz.Name = platz.Art + " 1";
    // The week's single workplace gets index 0, the index passed to Setze below.
    woche.Arbeitsplaetze.push_back(platz);
    for (int tag : anna)
        for (int b = 1; b <= 13; ++b)
            woche.Setze(tag, 0, b, Anna, false);
    for (int tag : bernd)
        for (int b = 14; b <= 26; ++b)
            woche.Setze(tag, 0, b, Bernd, false);
    return woche;
}

// Each test starts from the same plan in a plan file of its own, with the current date fixed.
// Nothing is entered as worked yet; tests that need this call Januar() or Einlesen().
class PersonalplanZeiten : public ::testing::Test
{
protected:
    TempVerzeichnis verzeichnis;
    // Initialised from verzeichnis, so it has to stay declared after it.
    const std::string datei = verzeichnis.Datei("plaene.db");

    void SetUp() override
    {
        // A day after the end of January, so that confirming any part of the month meets past days
        // only. BestaetigtNurVergangeneGeplanteTage sets an earlier date for itself.
        SetzeHeute(D(2027, 2, 10));
        // Local on purpose: the plan file has to be closed again when SetUp ends, since writing
        // commands are refused while another TPlanablage holds it open.
        TPlanablage ablage(datei);
        // Saturday 2.1. in KW 53/2026; Anna Monday to Wednesday and Bernd
        // Thursday and Friday in KW 1 to 4, but Anna is on vacation on
        // Wednesday 20.1. and credited a day's share for it. Targets: Anna
        // 20 hours a week, Bernd 13.
        ablage.SpeichereWoche(Woche({ 2026, 53 }, { 6 }, {}));
        TStundenkonto konto(ablage);
        for (int kw = 1; kw <= 4; ++kw) {
            ablage.SpeichereWoche(Woche({ 2027, kw },
                kw == 3 ? std::vector<int> { 1, 2 } : std::vector<int> { 1, 2, 3 }, { 4, 5 }));
            // Worked exactly as planned, Anna would have 3 × 6.5 = 19.5 hours against 20, that is
            // -0.5 a week, in KW 3 by 13 hours plus the credit of 6.5. Bernd would have 13 against
            // 13. Other differences in the tests come from Januar().
            konto.SollHalten(
                { 2027, kw }, { { Anna, 20.0, kw == 3 ? 6.5 : 0.0 }, { Bernd, 13.0, 0.0 } });
        }
        TAbwesenheiten(ablage).Hinzufuegen(
            { 0, Anna.PersNr, D(2027, 1, 20), D(2027, 1, 20), TAbwesenheitsArt::Urlaub, "" });
    }
    // The fixed date outlives the fixture object; left set, it would carry over into later tests
    // of the same program.
    void TearDown() override { SetzeHeute(std::nullopt); }

    // Imports some days as worked and confirms KW 2.
    void Januar();

    // Writes the CSV text to zeiten.csv, replacing the one before, and imports it into the plan
    // file. A failed ASSERT leaves this helper only, not the test that called it, and it is the
    // reason the helper returns void.
    void Einlesen(const std::string &csv, int status = 0)
    {
        DateiSchreiben("zeiten.csv", csv);
        const Lauf lauf = Personalplan({ "--zeiten-einlesen", "zeiten.csv", "--plaene", datei });
        ASSERT_EQ(lauf.status, status) << lauf.fehler;
    }
};

// Leaves January in three states: days entered by import, days of KW 2 confirmed, and the rest
// merely planned. The tests on hours, account and monthly record all build on these figures.
void PersonalplanZeiten::Januar()
{
    // The rows mix what the import accepts: ISO and German dates, times with colon, point or no
    // separator, an empty break, and two stretches of a day in reverse order. Gaps between
    // stretches count as break: on 4.1. 30 minutes at noon plus the 15 given make 45. Other tests
    // import without the heading row, so it is optional.
    Einlesen("Personalnummer;Datum;Beginn;Ende;Pause in Minuten;Bemerkung\n"
             "17;2027-01-04;12:30;16:00;15;Inventur\n"
             "17;2027-01-04;7:45;12:00;0\n"
             "4;07.01.2027;14.30;20:00;30\n"
             "17;2027-01-12;730;1200;0\n"
             "17;2027-01-12;12.30;14.30;\n");
    // KW 2 runs from 11 to 17 January. Its planned days are confirmed as they stand, while a day
    // already entered keeps its entry and is not counted.
    const Lauf bestaetigt = Personalplan({ "--zeiten-bestaetigen", "2027-W02", "--plaene", datei });
    ASSERT_EQ(bestaetigt.status, 0) << bestaetigt.fehler;
    // Anna 11. and 13., Bernd 14. and 15.; Anna's 12. was entered already.
    EXPECT_EQ(bestaetigt.aus, "4 Tage bestätigt\n");
}

TEST_F(PersonalplanZeiten, JanuarTeilsEingelesenTeilsBestaetigtTeilsGeplant)
{
    Januar();

    const Lauf lauf = Personalplan({ "--zeiten", "2027-01", "--csv", "--plaene", datei });
    ASSERT_EQ(lauf.status, 0) << lauf.fehler;
    // By hand: the early shift is 7:30–12:00 and 12:30–14:30, 6,5 hours
    // with the half hour at noon between; the late shift 14:30–21:00.
    const std::string frueh = "7:30;14:30;30;6,5;";
    // Each constant holds four columns: start, end, break, hours. Written twice in a row, it
    // stands for a day worked as planned.
    const std::string spaet = "14:30;21:00;0;6,5;";
    const std::string kopf = "Personalnummer;Nachname;Vorname;Datum;Geplant Beginn;Geplant "
                             "Ende;Geplant Pause;Geplant Stunden;Beginn;Ende;Pause;Stunden;Quelle;"
                             "Bemerkung\n";
    // Days with neither plan nor absence have no row. New Year's Day gives one for both people
    // although neither was planned; on absent days the eight time columns stay empty, hence the
    // nine semicolons after the date. Where nothing was entered or confirmed, the planned times
    // stand in as worked, with the source "geplant".
    EXPECT_EQ(lauf.aus,
        kopf + "4;;;2027-01-01;;;;;;;;;abwesend;Neujahr\n" + "4;;;2027-01-07;" + spaet
            + "14:30;20:00;30;5;erfasst;\n" + "4;;;2027-01-08;" + spaet + spaet + "geplant;\n"
            + "4;;;2027-01-14;" + spaet + spaet + "bestätigt;\n" + "4;;;2027-01-15;" + spaet + spaet
            + "bestätigt;\n" + "4;;;2027-01-21;" + spaet + spaet + "geplant;\n" + "4;;;2027-01-22;"
            + spaet + spaet + "geplant;\n" + "4;;;2027-01-28;" + spaet + spaet + "geplant;\n"
            + "4;;;2027-01-29;" + spaet + spaet + "geplant;\n"
            + "17;;;2027-01-01;;;;;;;;;abwesend;Neujahr\n" + "17;;;2027-01-02;" + frueh + frueh
            + "geplant;\n"
            // 7:45–12:00 and 12:30–16:00 less 15 minutes: 7,5 hours.
            + "17;;;2027-01-04;" + frueh + "7:45;16:00;45;7,5;erfasst;Inventur\n"
            + "17;;;2027-01-05;" + frueh + frueh + "geplant;\n" + "17;;;2027-01-06;" + frueh + frueh
            + "geplant;\n" + "17;;;2027-01-11;" + frueh + frueh + "bestätigt;\n"
            + "17;;;2027-01-12;" + frueh + frueh + "erfasst;\n" + "17;;;2027-01-13;" + frueh + frueh
            + "bestätigt;\n" + "17;;;2027-01-18;" + frueh + frueh + "geplant;\n"
            + "17;;;2027-01-19;" + frueh + frueh + "geplant;\n"
            + "17;;;2027-01-20;;;;;;;;;abwesend;Urlaub\n" + "17;;;2027-01-25;" + frueh + frueh
            + "geplant;\n" + "17;;;2027-01-26;" + frueh + frueh + "geplant;\n" + "17;;;2027-01-27;"
            + frueh + frueh + "geplant;\n");
}

// Splits at each semicolon and keeps empty fields, so a row has one field more than it has
// semicolons: "a;;b;" gives "a", "", "b", "". The fixed column numbers used below depend on that.
// Quotes have no special meaning here.
std::vector<std::string> Felder(const std::string &zeile)
{
    std::vector<std::string> felder(1);
    for (const char c : zeile) {
        if (c == ';')
            felder.emplace_back();
        else
            felder.back() += c;
    }
    return felder;
}

// Turns the decimal comma into a point for std::stod, "6,5" into 6.5. An empty field, as on absent
// days, counts as 0, because std::stod throws on empty text. The text is taken by value so that
// the caller's field stays unchanged.
double Zahl(std::string text)
{
    std::replace(text.begin(), text.end(), ',', '.');
    return text.empty() ? 0.0 : std::stod(text);
}

// Checks the hours account twice: against figures worked out by hand, and against the sum of the
// daily rows that --zeiten prints for the same week.
TEST_F(PersonalplanZeiten, StundenkontoUndSaldoFolgenDenGearbeitetenTagen)
{
    Januar();
    // The worked hours of each week as --zeiten gives them day by day.
    std::map<std::pair<std::string, int>, double> jeWoche;
    {
        const Lauf zeiten = Personalplan({ "--zeiten", "2027-01", "--csv", "--plaene", datei });
        std::istringstream ein(zeiten.aus);
        std::string zeile;
        // Drops the heading row, whose fourth field is no date and could not be dereferenced
        // below.
        std::getline(ein, zeile);
        while (std::getline(ein, zeile)) {
            const std::vector<std::string> f = Felder(zeile);
            const TKalenderwoche kw = KalenderwocheVon(*DatumAusIso(f[3]));
            // 1 and 2 January belong to KW 53 of 2026. Leaving them out keeps Anna's 6,5 hours of
            // Saturday 2.1. from the sums and lets the week number alone serve as key.
            if (kw.Jahr == 2027)
                jeWoche[{ f[0], kw.Nr }] += Zahl(f[11]);
        }
    }
    // By hand, worked (as planned where nothing else is kept), difference
    // to the target with the credit, and Saldo: Anna 7,5 + 6,5 + 6,5 in
    // KW 1; Bernd 5 + 6,5.
    struct Erwartet {
        const char *nr;
        int kw;
        // Kept as text, so the comparison also covers the format: decimal comma, no trailing
        // zeros, no plus sign.
        const char *gearbeitet, *differenz, *saldo;
    };
    // The Saldo adds up the differences week by week. Anna: 20,5 - 20 = 0,5, then 0,5 - 0,5 = 0,
    // then -0,5 and -1. Bernd's shorter 7.1. costs him 1,5 hours in KW 1 and his later weeks come
    // out even.
    const Erwartet erwartet[] = {
        { "4", 1, "11,5", "-1,5", "-1,5" },
        { "17", 1, "20,5", "0,5", "0,5" },
        { "4", 2, "13", "0", "-1,5" },
        { "17", 2, "19,5", "-0,5", "0" },
        { "4", 3, "13", "0", "-1,5" },
        { "17", 3, "13", "-0,5", "-0,5" },
        { "4", 4, "13", "0", "-1,5" },
        { "17", 4, "19,5", "-0,5", "-1" },
    };
    for (const Erwartet &e : erwartet) {
        SCOPED_TRACE(std::string(e.nr) + " KW " + std::to_string(e.kw));
        // The fixed 0 in front of the week number is right for single-digit weeks only.
        const Lauf stunden = Personalplan({ "--stunden", "--woche",
            "2027-W0" + std::to_string(e.kw), "--csv", "--plaene", datei });
        ASSERT_EQ(stunden.status, 0) << stunden.fehler;
        std::istringstream ein(stunden.aus);
        std::string zeile;
        // Without this flag a missing row would go unnoticed, because the checks sit inside the
        // loop and would simply not run.
        bool gefunden = false;
        while (std::getline(ein, zeile)) {
            const std::vector<std::string> f = Felder(zeile);
            // Also passes over the heading row, whose first field is not a personnel number.
            if (f[0] != e.nr)
                continue;
            gefunden = true;
            EXPECT_EQ(f[10], e.gearbeitet);
            EXPECT_EQ(f[8], e.differenz);
            EXPECT_EQ(f[9], e.saldo);
            // The extra parentheses keep the comma inside the braces from splitting the macro's
            // arguments. A week without daily rows would be read as 0 and fail here.
            EXPECT_DOUBLE_EQ(Zahl(f[10]), (jeWoche[{ e.nr, e.kw }]));
        }
        EXPECT_TRUE(gefunden);
    }
}

// The monthly record has to agree with the hours account in its totals and with --zeiten day by
// day, since the three present the same worked times.
TEST_F(PersonalplanZeiten, ArbeitszeitnachweisSummiertDenMonatWieDieTage)
{
    Januar();
    TPlanablage ablage(datei, TPlanablage::TModus::NurLesen);
    // The 15th merely picks the month; the result covers 1 to 31 January. The records come in the
    // order of the people passed in, Bernd first.
    const std::vector<TNachweis> nachweise
        = Nachweise(ablage, { { 4, "Meier, Bernd" }, { 17, "Müller, Anna" } }, D(2027, 1, 15));
    ASSERT_EQ(nachweise.size(), 2u);
    // By hand: the targets of KW 1 to 4 lie wholly in January (KW 53/2026
    // keeps none), Anna's KW 3 less its credit of 6,5; worked as in the
    // hours account, Anna also 6,5 on Saturday 2.1.
    EXPECT_DOUBLE_EQ(nachweise[0].Soll, 52.0);
    EXPECT_DOUBLE_EQ(nachweise[0].Gearbeitet, 50.5);
    EXPECT_DOUBLE_EQ(nachweise[0].Differenz, -1.5);
    // 4 × 20 - 6.5 = 73.5, and 20.5 + 19.5 + 13 + 19.5 + 6.5 = 79. The difference of 5.5 is the
    // account's Saldo of -1 plus the 6.5 hours of 2.1., a day whose week has no target.
    EXPECT_DOUBLE_EQ(nachweise[1].Soll, 73.5);
    EXPECT_DOUBLE_EQ(nachweise[1].Gearbeitet, 79.0);
    EXPECT_DOUBLE_EQ(nachweise[1].Differenz, 5.5);
    // Every day of the month, as --zeiten gives it.
    std::map<std::pair<std::string, std::string>, std::string> stunden;
    {
        const Lauf zeiten = Personalplan({ "--zeiten", "2027-01", "--csv", "--plaene", datei });
        std::istringstream ein(zeiten.aus);
        std::string zeile;
        std::getline(ein, zeile);
        while (std::getline(ein, zeile)) {
            const std::vector<std::string> f = Felder(zeile);
            stunden[{ f[0], f[3] }] = f[11];
        }
    }
    for (const TNachweis &n : nachweise) {
        // Days off are in the record too, so each one has 31 entries however few were worked.
        ASSERT_EQ(n.Tage.size(), 31u);
        for (const TZeitZeile &z : n.Tage) {
            const auto it = stunden.find({ std::to_string(n.PersNr), IsoDatum(z.Tag.Datum) });
            // A day --zeiten has no row for becomes empty text, which Zahl reads as 0: the record
            // must then show no minutes either.
            const std::string erwartet = it == stunden.end() ? "" : it->second;
            EXPECT_DOUBLE_EQ(z.Tag.Minuten() / 60.0, Zahl(erwartet))
                << n.PersNr << ' ' << IsoDatum(z.Tag.Datum);
        }
    }
}

TEST_F(PersonalplanZeiten, NachweisSchreibtJeMitarbeiterEinePdfSeite)
{
    Januar();
    const Lauf lauf = Personalplan({ "--nachweis", "2027-01", "nachweise", "--plaene", datei });
    ASSERT_EQ(lauf.status, 0) << lauf.fehler;
    EXPECT_EQ(lauf.aus,
        "nachweise/arbeitszeitnachweis-2027-01-4.pdf\n"
        "nachweise/arbeitszeitnachweis-2027-01-17.pdf\n");
    // This datei hides the fixture's plan file of the same name inside the loop.
    for (const char *datei : { "nachweise/arbeitszeitnachweis-2027-01-4.pdf",
             "nachweise/arbeitszeitnachweis-2027-01-17.pdf" }) {
        const std::string pdf = DateiLesen(datei);
        EXPECT_EQ(pdf.substr(0, 5), "%PDF-") << datei;
        // One page each: one page object besides the page tree.
        std::size_t seiten = 0;
        // The search text is also the start of "/Type /Pages", the page tree. Comparing 12
        // characters, one more than is searched for, leaves the tree out of the count.
        for (std::size_t i = pdf.find("/Type /Page"); i != std::string::npos;
             i = pdf.find("/Type /Page", i + 1))
            seiten += pdf.compare(i, 12, "/Type /Pages") != 0 ? 1 : 0;
        EXPECT_EQ(seiten, 1u) << datei;
    }
}

// Each import replaces what was kept for the day and adds one line to the log, so the Nachher of
// one line must return as the Vorher of the next.
TEST_F(PersonalplanZeiten, ZweimalGeaendertGibtZweiProtokollzeilenMitVorherUndNachher)
{
    Einlesen("17;2027-01-05;7:30;14:30;30\n");
    Einlesen("17;2027-01-05;7:45;14:30;30;Bus\n");
    Einlesen("17;2027-01-05;7:45;15:00;30;Bus\n");
    const Lauf lauf = Personalplan({ "--zeiten-protokoll", "2027-01", "--csv", "--plaene", datei });
    ASSERT_EQ(lauf.status, 0) << lauf.fehler;
    std::vector<std::string> zeilen;
    std::istringstream ein(lauf.aus);
    for (std::string zeile; std::getline(ein, zeile);)
        // The time of the change is the clock's; the rest is the value.
        zeilen.push_back(zeile.substr(zeile.find(';') + 1));
    // The first Vorher is a dash although the day was planned: the log follows what was entered,
    // not the plan. A remark appears in brackets after the break.
    const std::vector<std::string> erwartet = {
        "Personalnummer;Datum;Vorher;Nachher",
        "17;2027-01-05;–;erfasst 7:30–14:30, Pause 30 Min.",
        "17;2027-01-05;erfasst 7:30–14:30, Pause 30 Min.;erfasst 7:45–14:30, Pause 30 Min. (Bus)",
        "17;2027-01-05;erfasst 7:45–14:30, Pause 30 Min. (Bus);erfasst 7:45–15:00, Pause 30 Min. "
        "(Bus)",
    };
    EXPECT_EQ(zeilen, erwartet);
}

// One bad row is enough to reject the whole file. Seven of the eight rows are wrong; row 1 is
// good, and its overlap with row 2 is charged to row 2 alone.
TEST_F(PersonalplanZeiten, FehlerhafteZeilenWerdenGenanntUndNichtsEingelesen)
{
    Einlesen("17;2027-01-05;7:30;12:00;0\n"
             "17;2027-01-05;11:30;14:30;0\n"
             "17;2027-01-06;7:60;12:00;0\n"
             "x;2027-01-06;7:30;12:00;0\n"
             "17;2027-01-32;7:30;12:00;0\n"
             "17;2027-01-07;12:00;7:30;0\n"
             "17;2027-01-08;7:30;8:00;30\n"
             "17;2027-01-09;7:30;8:00\n",
        2);
    // Run a second time because Einlesen checks the status but does not hand back the messages.
    // Rows wrong in themselves (3, 4, 5, 6, 8) are named first, then those found when a day's rows
    // are taken together (2 and 7). Row 7 has a break of 30 minutes in a stretch of 30.
    const Lauf lauf = Personalplan({ "--zeiten-einlesen", "zeiten.csv", "--plaene", datei });
    EXPECT_EQ(lauf.fehler,
        "personalplan: zeiten.csv, Zeile 3: Beginn \"7:60\" ist keine Uhrzeit (7:45, 7.45 oder "
        "745)\n"
        "personalplan: zeiten.csv, Zeile 4: Personalnummer \"x\" ist keine Zahl\n"
        "personalplan: zeiten.csv, Zeile 5: Datum \"2027-01-32\" ist ungültig (JJJJ-MM-TT oder "
        "TT.MM.JJJJ)\n"
        "personalplan: zeiten.csv, Zeile 6: das Ende liegt nicht nach dem Beginn\n"
        "personalplan: zeiten.csv, Zeile 8: erwartet 5 oder 6 Felder (Personalnummer;Datum;"
        "Beginn;Ende;Pause in Minuten;Bemerkung), gefunden 4\n"
        "personalplan: zeiten.csv, Zeile 2: überschneidet sich mit einer anderen Zeile desselben "
        "Tages\n"
        "personalplan: zeiten.csv, Zeile 7: die Pause ist so lang wie die Arbeitszeit oder "
        "länger\n"
        "personalplan: Nichts eingelesen, 7 Zeilen sind fehlerhaft\n");
    TPlanablage ablage(datei, TPlanablage::TModus::NurLesen);
    // Row 1 must not have been kept either, although nothing is wrong with it.
    EXPECT_TRUE(TArbeitszeiten(ablage).Gehalten(D(2027, 1, 1), D(2027, 1, 31)).empty());
}

TEST_F(PersonalplanZeiten, SchreibendeBefehleWerdenAbgelehntSolangeEinFensterDieDateiHat)
{
    DateiSchreiben("zeiten.csv", "17;2027-01-05;7:30;12:00;0\n");
    // Stands for an open program window: it holds the plan file for writing until the test ends.
    TPlanablage fenster(datei);
    for (const std::vector<std::string> &argumente :
        { std::vector<std::string> { "--zeiten-einlesen", "zeiten.csv", "--plaene", datei },
            std::vector<std::string> { "--zeiten-bestaetigen", "2027-01", "--plaene", datei } }) {
        const Lauf lauf = Personalplan(argumente);
        EXPECT_EQ(lauf.status, 2) << argumente[0];
        EXPECT_NE(lauf.fehler.find("in einem anderen Fenster geöffnet"), std::string::npos)
            << lauf.fehler;
    }
    // Read through the store that is still open, to show that the refused commands left no entries
    // behind.
    EXPECT_TRUE(TArbeitszeiten(fenster).Gehalten(D(2027, 1, 1), D(2027, 1, 31)).empty());
    // Reading goes on.
    EXPECT_EQ(Personalplan({ "--zeiten", "2027-01", "--plaene", datei }).status, 0);
}

TEST_F(PersonalplanZeiten, BestaetigtNurVergangeneGeplanteTage)
{
    // The 13th itself still counts. Anna's seven days and Bernd's 7. and 8. make 9; Bernd's 14. is
    // the first planned day left out.
    SetzeHeute(D(2027, 1, 13));
    const Lauf lauf = Personalplan({ "--zeiten-bestaetigen", "2027-01", "--plaene", datei });
    ASSERT_EQ(lauf.status, 0) << lauf.fehler;
    // Anna 2., 4.–6., 11.–13., Bernd 7., 8.: up to today, nothing later.
    EXPECT_EQ(lauf.aus, "9 Tage bestätigt\n");
    // The 12th was confirmed by the run above. Confirming again changes nothing and reports 0
    // days.
    EXPECT_EQ(Personalplan({ "--zeiten-bestaetigen", "2027-01-12", "--plaene", datei }).aus,
        "0 Tage bestätigt\n");
}

TEST_F(PersonalplanZeiten, FalscheAufrufeWerdenMitGrundAbgelehnt)
{
    // None of the cases names a plan file: the arguments are refused for their form or combination
    // alone. A month needs two digits, and no year has a week 54.
    const struct {
        std::vector<std::string> argumente;
        std::string meldung;
    } faelle[] = {
        { { "--zeiten", "2027-13" }, "--zeiten braucht einen Monat wie 2027-01" },
        { { "--zeiten", "2027-1" }, "--zeiten braucht einen Monat wie 2027-01" },
        { { "--zeiten-protokoll" }, "--zeiten-protokoll braucht einen Monat wie 2027-01" },
        { { "--zeiten-bestaetigen", "2027-W54" },
            "--zeiten-bestaetigen braucht einen Tag, eine Woche oder einen Monat wie 2027-01-04, "
            "2027-W01 oder 2027-01" },
        { { "--zeiten", "2027-01", "--stunden" },
            "--zeiten, --zeiten-einlesen, --zeiten-bestaetigen, --zeiten-protokoll und --nachweis "
            "gehen nur einzeln" },
        { { "--zeiten", "2027-01", "--zeiten-protokoll", "2027-01" },
            "--zeiten, --zeiten-einlesen, --zeiten-bestaetigen, --zeiten-protokoll und --nachweis "
            "gehen nur einzeln" },
        { { "--zeiten-bestaetigen", "2027-01", "--woche", "2027-W01" },
            "--zeiten, --zeiten-einlesen, --zeiten-bestaetigen, --zeiten-protokoll und --nachweis "
            "gehen nur einzeln" },
    };
    for (const auto &fall : faelle) {
        const Lauf lauf = Personalplan(fall.argumente);
        EXPECT_EQ(lauf.status, 2) << fall.meldung;
        // Only the first line is compared, so further text after the message does not matter here.
        EXPECT_EQ(lauf.fehler.substr(0, lauf.fehler.find('\n')), "personalplan: " + fall.meldung);
    }
}

} // namespace

/*
 * Checks how the opened and closed days of a calendar week, the credit for absences and the
 * running hours account follow from what a plan file keeps. Fixture tests open a TPlanablage on
 * the fixture's datei, write through TBetriebskalender, TAbwesenheiten or TStundenkonto, and read
 * back a week's state, credit or balance. Planned time is entered in blocks of half an hour, so 64
 * blocks count as 32.0 hours. Two orders matter: a week is saved before its targets are kept, and
 * a TWoche is fitted to its calendar week before it is staffed.
 */
#include "PlaeneHilfen.h"

#include "Belegschaft.h"
#include "uAbwesenheiten.h"
#include "uBetriebskalender.h"
#include "uStandardWoche.h"
#include "uStundenkonto.h"
#include "uWochenSpeicher.h"
#include "uWochenabbild.h"

#include <gtest/gtest.h>

#include <chrono>

namespace
{

using namespace std::chrono;

// Monday 21.12. to Saturday 26.12.2026. Both Christmas holidays fall on working days here, Friday
// and Saturday, which is what the expected closures and credits below are built on.
constexpr TKalenderwoche KW52 { 2026, 52 };

// The chrono operators do not check the date: 30 February would come out as a value whose ok() is
// false, so callers pass real dates.
TDatum Datum(int jahr, unsigned monat, unsigned tag)
{
    return year { jahr } / month { monat } / day { tag };
}

// Gives the person anzahl blocks at workplace platz, day after day from
// Monday (or the given day), 26 a day.
void Einplanen(
    TGehalteneWoche &woche, const TPlanPerson &person, int platz, int anzahl, int ersterTag = 1)
{
    // Both loops stop on anzahl, so 64 blocks from Monday fill 26, 26 and 12. The day itself has
    // no upper limit here: the caller must keep anzahl small enough to end by Saturday.
    for (int tag = ersterTag; anzahl > 0; ++tag)
        for (int block = 1; block <= PlanBloecke && anzahl > 0; ++block, --anzahl)
            woche.Setze(tag, platz, block, person, false);
}

// Reduces a week to its closed flags so that one comparison covers the six days. Index 0 is
// Monday, one less than the day numbers 1 to 6 used by TWoche and Einplanen.
std::vector<bool> Geschlossen(const TWochenLage &lage)
{
    std::vector<bool> g;
    for (const TTagesLage &t : lage)
        g.push_back(t.Geschlossen);
    return g;
}

} // namespace

TEST_F(PlaeneTest, FeiertageSindGeschlossenBisSieGeoeffnetWerden)
{
    TPlanablage ablage(datei);
    TBetriebskalender kalender(ablage);
    // No state chosen: the nationwide holidays.
    EXPECT_EQ(kalender.Land(), "");
    TWochenLage lage = kalender.Woche(KW52);
    EXPECT_EQ(Geschlossen(lage), (std::vector<bool> { false, false, false, false, true, true }));
    EXPECT_EQ(lage[4].Feiertag, "1. Weihnachtstag");
    EXPECT_EQ(lage[5].Feiertag, "2. Weihnachtstag");
    // The text carries the holiday's name and the closed mark separately. An opened holiday keeps
    // the name and loses the mark; a day closed by hand has the mark without a name.
    EXPECT_EQ(TagesLageText(lage[4]), "Freitag, 25.12. – 1. Weihnachtstag (geschlossen)");
    EXPECT_EQ(TagesLageText(lage[0]), "Montag, 21.12.");

    // Opening the holiday, closing an inventory day; then dropping the
    // opening puts the holiday back.
    kalender.SetzeFestlegung(Datum(2026, 12, 25), false);
    // A Festlegung has three states: false opens the day, true closes it, and nullopt removes the
    // entry so that the holiday rule decides again. False is therefore not the same as no entry.
    kalender.SetzeFestlegung(Datum(2026, 12, 21), true);
    lage = kalender.Woche(KW52);
    EXPECT_EQ(Geschlossen(lage), (std::vector<bool> { true, false, false, false, false, true }));
    EXPECT_EQ(TagesLageText(lage[4]), "Freitag, 25.12. – 1. Weihnachtstag");
    EXPECT_EQ(TagesLageText(lage[0]), "Montag, 21.12. (geschlossen)");
    EXPECT_EQ(lage[4].Festlegung, std::optional<bool>(false));
    kalender.SetzeFestlegung(Datum(2026, 12, 25), std::nullopt);
    EXPECT_TRUE(kalender.Woche(KW52)[4].Geschlossen);

    // The state decides the regional ones: Heilige Drei Könige in Bayern.
    const TKalenderwoche kw2 { 2026, 2 };
    // Week 2 runs from Monday 5.1.2026, so index 1 is 6 January. It is asked before and after the
    // state is set, which shows that the same calendar object takes up the change at once.
    EXPECT_FALSE(kalender.Woche(kw2)[1].Geschlossen);
    kalender.SetzeLand("BY");
    EXPECT_EQ(kalender.Land(), "BY");
    EXPECT_EQ(TagesLageText(kalender.Woche(kw2)[1]),
        "Dienstag, 06.01. – Heilige Drei Könige (geschlossen)");
    EXPECT_THROW(kalender.SetzeLand("XY"), EBereichsfehler);
    // The refused state must leave the earlier one in force, not clear it.
    EXPECT_EQ(kalender.Land(), "BY");
}

// Needs no fixture, since BundesweiteWoche works from the week alone without a plan file. Its
// result has to match what a calendar on a file with no state chosen gives.
TEST(BundesweiteWoche, GleichtDerLeerenDateiUndKenntKeineRegionalenFeiertage)
{
    // Good Friday and Easter Monday 2026 close; Epiphany (only some states)
    // does not.
    const TWochenLage ostern = BundesweiteWoche({ 2026, 14 });
    EXPECT_EQ(Geschlossen(ostern), (std::vector<bool> { false, false, false, false, true, false }));
    EXPECT_EQ(ostern[4].Feiertag, "Karfreitag");
    // Easter Monday, 6.4.2026, already belongs to week 15, so the Easter closures are spread over
    // two calendar weeks.
    EXPECT_EQ(Geschlossen(BundesweiteWoche({ 2026, 15 }))[0], true);
    EXPECT_EQ(Geschlossen(BundesweiteWoche({ 2026, 2 })),
        (std::vector<bool> { false, false, false, false, false, false }));
    const TWochenLage weihnachten = BundesweiteWoche(KW52);
    EXPECT_EQ(TagesLageText(weihnachten[4]), "Freitag, 25.12. – 1. Weihnachtstag (geschlossen)");
    EXPECT_FALSE(weihnachten[4].Festlegung.has_value());
}

TEST_F(PlaeneTest, KalenderBleibtInDerDateiUndLeserDuerfenNichtSchreiben)
{
    {
        // The block ends the writing store before the file is opened again, so the values checked
        // below come from the file and not from a live object.
        TPlanablage ablage(datei);
        TBetriebskalender kalender(ablage);
        kalender.SetzeLand("SN");
        kalender.SetzeFestlegung(Datum(2026, 11, 18), false);
        kalender.SetzeFestlegung(Datum(2026, 11, 19), true);
    }
    TPlanablage leser(datei, TPlanablage::TModus::NurLesen);
    TBetriebskalender kalender(leser);
    EXPECT_EQ(kalender.Land(), "SN");
    const TWochenLage lage = kalender.Woche({ 2026, 47 });
    // 18.11. is the Wednesday of week 47. It was opened by hand, so it has a holiday name but is
    // not closed, while the ordinary Thursday after it is closed.
    EXPECT_EQ(lage[2].Feiertag, "Buß- und Bettag");
    EXPECT_EQ(Geschlossen(lage), (std::vector<bool> { false, false, false, true, false, false }));
    // On a store opened with NurLesen the setters throw, while the same calendar can still be
    // read. The last check makes sure the failed call did not change the entry.
    EXPECT_THROW(kalender.SetzeLand(""), EPlandateiFehler);
    EXPECT_THROW(kalender.SetzeFestlegung(Datum(2026, 11, 18), true), EPlandateiFehler);
    EXPECT_EQ(kalender.Festlegung(Datum(2026, 11, 18)), std::optional<bool>(false));
}

TEST_F(PlaeneTest, AlteDateiWirdUmgestelltUndBehaeltIhreWochen)
{
    {
        TPlanablage ablage(datei);
        // The week is saved before the schema is taken back, so it stands for data from an old
        // file that the conversion must not lose.
        ablage.SpeichereWoche(LeereWoche(KW52));
        // Back to the first version's schema.
        ablage.Datenbank().Ausfuehren("DROP TABLE einstellung; DROP TABLE tag_festlegung; "
                                      "DROP TABLE wochen_soll; DROP TABLE eigener_feiertag; "
                                      "DROP TABLE oertlicher_feiertag; DROP TABLE kalender_ereignis; "
                                      "DROP TABLE aushang; DROP TABLE aushang_strecke; DROP TABLE vertrag; "
                                      "DROP TABLE zeit_protokoll; DROP TABLE zeit_tag; "
                                      "PRAGMA user_version = 1");
    }
    TPlanablage ablage(datei);
    // Opening the file is what converts it; no separate call is made. Ausfuehren hands back the
    // result as text, hence to_string.
    EXPECT_EQ(ablage.Datenbank().Ausfuehren("PRAGMA user_version"),
        std::to_string(TPlanablage::SchemaVersion));
    EXPECT_EQ(ablage.LadeWoche(KW52), LeereWoche(KW52));
    TBetriebskalender(ablage).SetzeLand("HH");
    // A second calendar object reads the value, so it has to come from the store.
    EXPECT_EQ(TBetriebskalender(ablage).Land(), "HH");
}

TEST_F(PlaeneTest, NurUrlaubUndKrankWerdenGutgeschriebenAuchUebersWochenende)
{
    TPlanablage ablage(datei);
    TAbwesenheiten abwesenheiten(ablage);
    // Friday 25.12. to Tuesday 29.12.: over the weekend into the next week.
    abwesenheiten.Hinzufuegen(
        { 0, 1, Datum(2026, 12, 25), Datum(2026, 12, 29), TAbwesenheitsArt::Urlaub, "" });
    abwesenheiten.Hinzufuegen(
        { 0, 2, Datum(2026, 12, 22), Datum(2026, 12, 22), TAbwesenheitsArt::Krank, "" });
    abwesenheiten.Hinzufuegen(
        { 0, 3, Datum(2026, 12, 21), Datum(2026, 12, 26), TAbwesenheitsArt::Frei, "" });
    abwesenheiten.Hinzufuegen(
        { 0, 4, Datum(2026, 12, 21), Datum(2026, 12, 26), TAbwesenheitsArt::Sonstiges, "" });
    // Frei and Urlaub on the same day: the day counts.
    abwesenheiten.Hinzufuegen(
        { 0, 3, Datum(2026, 12, 23), Datum(2026, 12, 23), TAbwesenheitsArt::Urlaub, "" });

    // Draws a person's week as six characters, x for a credited day. An empty TGutschriftFrage may
    // not be called, so it is tested first and reads as no credit.
    auto tage = [](const TGutschriftFrage &frage, std::int32_t persNr) {
        std::string text;
        for (int tag = 1; tag <= 6; ++tag)
            text += frage && frage(persNr, tag) ? 'x' : '.';
        return text;
    };
    const TGutschriftFrage kw52 = GutschriftFrage(abwesenheiten, KW52);
    const TGutschriftFrage kw53 = GutschriftFrage(abwesenheiten, { 2026, 53 });
    EXPECT_EQ(tage(kw52, 1), "....xx");
    // The absence is cut at the week's edge: Friday and Saturday count in week 52, Monday and
    // Tuesday in week 53.
    EXPECT_EQ(tage(kw53, 1), "xx....");
    EXPECT_EQ(tage(kw52, 2), ".x....");
    EXPECT_EQ(tage(kw52, 3), "..x...");
    EXPECT_EQ(tage(kw52, 4), "......");
    // No absence touches week 50, so the result is an empty function, not one that answers false.
    EXPECT_FALSE(GutschriftFrage(abwesenheiten, { 2026, 50 }));
    EXPECT_TRUE(ZaehltFuerSoll(TAbwesenheitsArt::Urlaub));
    EXPECT_TRUE(ZaehltFuerSoll(TAbwesenheitsArt::Krank));
    EXPECT_FALSE(ZaehltFuerSoll(TAbwesenheitsArt::Frei));
    EXPECT_FALSE(ZaehltFuerSoll(TAbwesenheitsArt::Sonstiges));
}

TEST_F(PlaeneTest, EingerichteteWocheRechnetGutschriftUndPlantFeiertageNicht)
{
    TPlanablage ablage(datei);
    TBetriebskalender(ablage).SetzeLand("BY");
    TAbwesenheiten(ablage).Hinzufuegen(
        { 0, 1, Datum(2026, 12, 21), Datum(2026, 12, 23), TAbwesenheitsArt::Urlaub, "" });
    Belegschaft b;
    TMitarbeiter &urlauberin = b.Neu("Urlaub", "Ute", 1);
    urlauberin.SetSollstunden(39.0);
    // Ute works Monday to Friday. This sets her daily share to 39 / 5 = 7.8 hours and keeps the
    // closed Saturday from giving her credit.
    for (int tag = 1; tag <= 6; ++tag)
        urlauberin.SetTag(tag, tag <= 5 ? 1 : 0);
    TMitarbeiter &andere = b.Neu("Anders", "Alma", 2);
    andere.SetSollstunden(36.0);

    auto woche = ErzeugeStandardWoche();
    // Brings dates, closures and absences from the store into the week. Besetzen has to come after
    // it, or it would plan people on holidays and against their full targets.
    KalenderwocheEinrichten(*woche, ablage, KW52);
    EXPECT_EQ(woche->GetTag(5).GetDatum(), "25.12.2026");
    EXPECT_TRUE(woche->IstGeschlossen(5));
    EXPECT_TRUE(woche->IstGeschlossen(6));
    EXPECT_FALSE(woche->IstGeschlossen(4));
    // Ute: three days of Urlaub and the Friday holiday of five working days.
    EXPECT_NEAR(woche->WochenSoll(urlauberin).Gutschrift, 31.2, 1e-9);
    // Alma works six days: two of them holidays.
    EXPECT_NEAR(woche->WochenSoll(andere).Gutschrift, 12.0, 1e-9);
    EXPECT_NE(woche->AbwesenheitsGrund(1, 2), "");

    woche->Besetzen(b.Liste());
    // What remains of her target is 39 - 31.2 = 7.8 hours; planning in half-hour blocks can reach
    // 8.0. For Alma it is 36 - 12 = 24.
    EXPECT_LE(urlauberin.GetIststunden(), 8.0);
    EXPECT_LE(andere.GetIststunden(), 24.0);
    const std::vector<TSollEintrag> soll = SollEintraege(*woche, b.Liste());
    ASSERT_EQ(soll.size(), 2u);
    EXPECT_EQ(soll[0].Person, PlanPersonVon(urlauberin));
    // The entry holds the full target next to the credit, not the reduced one. Subtracting the
    // credit beforehand would count it twice in the account.
    EXPECT_DOUBLE_EQ(soll[0].Soll, 39.0);
    EXPECT_NEAR(soll[0].Gutschrift, 31.2, 1e-9);
}

// A kept week whose row has the number 0 (the next one after a row -1)
// takes its targets like any other.
TEST_F(PlaeneTest, WocheMitZeilennummerNullHaeltIhrSoll)
{
    {
        // Opened and closed once only to create the file with its tables, which the plain database
        // connection below needs for its INSERT.
        TPlanablage neu(datei);
    }
    TSqlDatenbank(datei, false, false).Ausfuehren("INSERT INTO woche VALUES (-1, 2025, 1)");
    TPlanablage ablage(datei);
    TStundenkonto konto(ablage);
    const TKalenderwoche kw10 { 2026, 10 };
    ablage.SpeichereWoche(LeereWoche(kw10));
    // SQLite gives a new row the highest number plus one, here -1 + 1 = 0. The check makes sure
    // the case really arises, since 0 is easily mistaken for "no such week".
    EXPECT_EQ(ablage.Datenbank().Ausfuehren("SELECT id FROM woche WHERE kw = 10"), "0");
    EXPECT_NO_THROW(konto.SollHalten(kw10, { { Anna, 40.0, 8.0 } }));
    EXPECT_EQ(konto.GehaltenesSoll(kw10), (std::vector<TSollEintrag> { { Anna, 40.0, 8.0 } }));
}

TEST_F(PlaeneTest, StundenkontoSummiertNurGehalteneWochenMitDerPerson)
{
    TPlanablage ablage(datei);
    TStundenkonto konto(ablage);
    const TKalenderwoche kw10 { 2026, 10 };
    const TKalenderwoche kw11 { 2026, 11 };
    const TKalenderwoche kw30 { 2026, 30 };

    TGehalteneWoche w10 = LeereWoche(kw10);
    Einplanen(w10, Anna, 0, 64);
    Einplanen(w10, Bernd, 1, 44);
    ablage.SpeichereWoche(w10);
    // Targets can be kept only for a saved week; week 11 is not in the file yet.
    EXPECT_THROW(konto.SollHalten(kw11, {}), EFehler);
    konto.SollHalten(kw10, { { Anna, 40.0, 8.0 }, { Bernd, 20.0, 0.0 } });

    // Anna's target drops to 30 from week 11; week 10 keeps its 40.
    TGehalteneWoche w11 = LeereWoche(kw11);
    Einplanen(w11, Anna, 0, 56);
    Einplanen(w11, Bernd, 1, 40);
    ablage.SpeichereWoche(w11);
    // The new target is written for week 11 alone. Targets are held per week so that a later
    // change of contract does not alter past balances.
    konto.SollHalten(kw11, { { Anna, 30.0, 0.0 }, { Bernd, 20.0, 0.0 } });

    // Berta joins in week 30; Bernd has left. His blocks there (a stand-in
    // kept with the plan) are not his account's.
    TGehalteneWoche w30 = LeereWoche(kw30);
    Einplanen(w30, Anna, 0, 48);
    Einplanen(w30, Bernd, 2, 10);
    ablage.SpeichereWoche(w30);
    konto.SollHalten(kw30, { { Anna, 30.0, 6.0 }, { Berta, 10.0, 0.0 } });

    // The entries do not come back in the order they were passed: Bernd is first although Anna was
    // given first.
    EXPECT_EQ(konto.GehaltenesSoll(kw10),
        (std::vector<TSollEintrag> { { Bernd, 20.0, 0.0 }, { Anna, 40.0, 8.0 } }));

    // Builds an expected row: the week's difference is planned plus credit minus target, while the
    // balance is passed in because it depends on earlier weeks. For Anna in week 10 that is 32 + 8
    // - 40 = 0.
    auto zeile = [](TPlanPerson p, double soll, double gut, double geplant, double feiertag,
                     double saldo) {
        // No worked times are kept: what counts is what was planned.
        return TStundenZeile { p, soll, gut, soll - gut, geplant, feiertag, geplant + gut - soll,
            saldo, geplant };
    };
    EXPECT_EQ(konto.Woche(kw10),
        (std::vector<TStundenZeile> {
            zeile(Bernd, 20.0, 0.0, 22.0, 0.0, 2.0), zeile(Anna, 40.0, 8.0, 32.0, 0.0, 0.0) }));
    // Anna: 28 - 30 = -2, added to 0. Bernd: 20 - 20 = 0, so his 2 from week 10 carries over.
    EXPECT_EQ(konto.Woche(kw11),
        (std::vector<TStundenZeile> {
            zeile(Bernd, 20.0, 0.0, 20.0, 0.0, 2.0), zeile(Anna, 30.0, 0.0, 28.0, 0.0, -2.0) }));
    // The kept targets decide who gets a row. Berta has one without a single block, at 0 - 10 =
    // -10; Bernd has none despite his 10 blocks.
    EXPECT_EQ(konto.Woche(kw30),
        (std::vector<TStundenZeile> {
            zeile(Berta, 10.0, 0.0, 0.0, 0.0, -10.0), zeile(Anna, 30.0, 6.0, 24.0, 0.0, -2.0) }));
    EXPECT_TRUE(konto.Woche({ 2026, 12 }).empty());
    // The next year starts at 0.
    TGehalteneWoche n1 = LeereWoche({ 2027, 1 });
    Einplanen(n1, Anna, 0, 4);
    ablage.SpeichereWoche(n1);
    konto.SollHalten({ 2027, 1 }, { { Anna, 30.0, 0.0 } });
    // 4 blocks are 2 hours, and 2 - 30 = -28. With the -2 from 2026 carried over it would be -30.
    EXPECT_DOUBLE_EQ(konto.Woche({ 2027, 1 }).at(0).Saldo, -28.0);
}

TEST_F(PlaeneTest, StundenAnFeiertagenEigeneSpalte)
{
    TPlanablage ablage(datei);
    // The Friday is opened for work but remains a holiday, so hours planned on it still belong in
    // the holiday column.
    TBetriebskalender(ablage).SetzeFestlegung(Datum(2026, 12, 25), false);
    TGehalteneWoche w = LeereWoche(KW52);
    Einplanen(w, Anna, 0, 8, 1);
    Einplanen(w, Anna, 1, 8, 5);
    Einplanen(w, Bernd, 2, 6, 4);
    ablage.SpeichereWoche(w);
    TStundenkonto konto(ablage);
    konto.SollHalten(KW52, { { Anna, 40.0, 8.0 }, { Bernd, 40.0, 8.0 } });
    const std::vector<TStundenZeile> zeilen = konto.Woche(KW52);
    ASSERT_EQ(zeilen.size(), 2u);
    EXPECT_DOUBLE_EQ(zeilen[0].Feiertag, 0.0);
    EXPECT_EQ(zeilen[1].Person.PersNr, 17);
    EXPECT_DOUBLE_EQ(zeilen[1].Geplant, 8.0);
    // Anna has 4 hours on Monday and 4 on Friday. The holiday hours are a part of the 8 planned,
    // not an addition to them.
    EXPECT_DOUBLE_EQ(zeilen[1].Feiertag, 4.0);
}

TEST_F(PlaeneTest, NeueWocheBekommtDieArbeitsplaetzeDerLetztenGehaltenen)
{
    TPlanablage ablage(datei);
    EXPECT_TRUE(ArbeitsplaetzeFuerNeueWoche(ablage, KW52).empty());
    TGehalteneWoche w = LeereWoche({ 2026, 40 });
    for (int i = 2; i <= 5; ++i) {
        TPlanArbeitsplatz platz;
        // A hex escape takes in as many hex digits as follow, and c is one, so the literal is
        // split before it.
        platz.Art = "K\xFC"
                    "che";
        platz.Name = platz.Art + " " + std::to_string(i);
        platz.FruehEnde = 12;
        w.Arbeitsplaetze.push_back(platz);
    }
    // Occupies one of the added workplaces, so that the check for open blocks below has something
    // to find if people were copied along.
    Einplanen(w, Anna, 5, 20);
    ablage.SpeichereWoche(w);
    ablage.SpeichereWoche(LeereWoche({ 2026, 45 }));

    const std::vector<TPlanArbeitsplatz> plaetze
        = ArbeitsplaetzeFuerNeueWoche(ablage, { 2026, 44 });
    // Week 44 takes week 40, the nearest kept one before it, and not the later week 45. LeereWoche
    // brings 4 workplaces and the loop added 4; index 5 is therefore the one numbered 3.
    ASSERT_EQ(plaetze.size(), 8u);
    EXPECT_EQ(plaetze[5].Name,
        "K\xFC"
        "che 3");
    EXPECT_EQ(plaetze[5].FruehEnde, 12);
    for (const TPlanArbeitsplatz &platz : plaetze)
        for (const auto &tag : platz.Bloecke)
            for (const TPlanBlock &block : tag)
                EXPECT_TRUE(block.Offen() && !block.Festgehalten);
    // The search goes back over the turn of the year and finds week 45 of 2026 with its 4
    // workplaces.
    EXPECT_EQ(ArbeitsplaetzeFuerNeueWoche(ablage, { 2027, 3 }).size(), 4u);
    // The week asked for does not count as its own predecessor, and nothing is kept before it.
    EXPECT_TRUE(ArbeitsplaetzeFuerNeueWoche(ablage, { 2026, 40 }).empty());
}

TEST_F(PlaeneTest, VorwocheUebernehmenLaesstGeschlosseneTageLeer)
{
    Belegschaft b;
    b.Neu("M\xFC"
          "ller",
        "Anna", 17);
    TGehalteneWoche vorwoche = LeereWoche({ 2026, 51 });
    for (int tag = 1; tag <= 6; ++tag)
        Einplanen(vorwoche, Anna, 0, 4, tag);
    auto woche = ErzeugeStandardWoche();
    // The closures have to be set before the previous week is taken over, as they decide which
    // days are left out.
    woche->SetGeschlossen(5, true);
    woche->SetGeschlossen(6, true);
    EXPECT_EQ(VorwocheUebernehmen(vorwoche, *woche, b.Liste()), 8);
    // Of the 24 blocks in the previous week, the 16 from Monday to Thursday arrive; the 8 on the
    // two closed days do not.
    for (int tag = 1; tag <= 6; ++tag)
        EXPECT_EQ(woche->GetTag(tag).GetSchicht(0).GetBloecke().size(), tag <= 4 ? 4u : 0u) << tag;
}

TEST_F(PlaeneTest, AusgleichenNimmtDenSaldoDerWochenDavor)
{
    TPlanablage ablage(datei);
    TStundenkonto konto(ablage);
    // Anna is 2 hours short after week 11, Bernd 2 over after week 10.
    TGehalteneWoche w10 = LeereWoche({ 2026, 10 });
    Einplanen(w10, Anna, 0, 64);
    Einplanen(w10, Bernd, 1, 44);
    ablage.SpeichereWoche(w10);
    konto.SollHalten({ 2026, 10 }, { { Anna, 40.0, 8.0 }, { Bernd, 20.0, 0.0 } });
    TGehalteneWoche w11 = LeereWoche({ 2026, 11 });
    Einplanen(w11, Anna, 0, 56);
    Einplanen(w11, Bernd, 1, 40);
    ablage.SpeichereWoche(w11);
    konto.SollHalten({ 2026, 11 }, { { Anna, 30.0, 0.0 }, { Bernd, 20.0, 0.0 } });

    Belegschaft b;
    const TMitarbeiter &anna = b.Neu("M\xFC"
                                     "ller",
        "Anna", 17);
    const TMitarbeiter &bernd = b.Neu("Meier", "Bernd", 4);
    const TMitarbeiter &neu = b.Neu("Neu", "Nina", 99);
    // The balances expected for Anna and Bernd before the given week. They build on the rows
    // above: 0 and 2 after week 10, -2 and 2 after week 11.
    struct Fall {
        TKalenderwoche woche;
        double anna, bernd;
    };
    const Fall faelle[] = {
        // None kept before it.
        { { 2026, 10 }, 0.0, 0.0 },
        // Week 11 itself does not count.
        { { 2026, 11 }, 0.0, 2.0 },
        // A week after a gap: the last kept one's Saldo.
        { { 2026, 20 }, -2.0, 2.0 },
        // A new year starts at 0.
        { { 2027, 1 }, 0.0, 0.0 },
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(KalenderwocheText(fall.woche));
        // The result is a function asked per employee. Nina has no kept targets at all, so she
        // must get 0.0 in each case and not an error.
        const auto saldo = SaldoVorDerWoche(ablage, fall.woche);
        EXPECT_DOUBLE_EQ(saldo(anna), fall.anna);
        EXPECT_DOUBLE_EQ(saldo(bernd), fall.bernd);
        EXPECT_DOUBLE_EQ(saldo(neu), 0.0);
    }
}

// Chosen once, the local holiday and the own yearly day close their dates in
// every later year and credit the week's target as a holiday does.
TEST_F(PlaeneTest, OertlicheUndEigeneFeiertageSchliessenJedesJahrUndWerdenGutgeschrieben)
{
    {
        TPlanablage ablage(datei);
        // Stores state, local holiday and own days in one call. A date without a year recurs
        // yearly. The parsed Tag is dereferenced unchecked, so the text must be a valid one.
        TBetriebskalender(ablage).SetzeBetrieb(
            { "BY", { "BY-MH" }, { *EigenenTagLesen("24.12.", "Heiligabend").Tag } });
    }
    TPlanablage ablage(datei, TPlanablage::TModus::NurLesen);
    TBetriebskalender kalender(ablage);
    EXPECT_EQ(kalender.Betrieb(),
        (TBetrieb { "BY", { "BY-MH" }, { *EigenenTagLesen("24.12.", "Heiligabend").Tag } }));

    Belegschaft belegschaft;
    // 36 hours on six days: 6 hours a day.
    TMitarbeiter &m = belegschaft.Neu("Huber", "Resi", 3);
    m.SetSollstunden(36.0);
    struct TFall {
        TDatum datum;
        const char *name;
    };
    // Weekdays only: 15.08. of 2027 and 2032, 24.12. of 2028 are Sundays.
    for (const TFall &fall : { TFall { Datum(2026, 8, 15), "Mariä Himmelfahrt" },
             TFall { Datum(2028, 8, 15), "Mariä Himmelfahrt" },
             TFall { Datum(2035, 8, 15), "Mariä Himmelfahrt" },
             TFall { Datum(2026, 12, 24), "Heiligabend" },
             TFall { Datum(2027, 12, 24), "Heiligabend" },
             TFall { Datum(2029, 12, 24), "Heiligabend" } }) {
        const TKalenderwoche kw = KalenderwocheVon(fall.datum);
        // The ISO number runs from 1 for Monday to 7 for Sunday. A Sunday would index past the six
        // days of the week's state, so the table must not contain one.
        const int tag = static_cast<int>(weekday { sys_days { fall.datum } }.iso_encoding());
        const TTagesLage lage = kalender.Woche(kw)[static_cast<std::size_t>(tag - 1)];
        EXPECT_EQ(lage.Feiertag, fall.name) << IsoDatum(fall.datum);
        EXPECT_TRUE(lage.Geschlossen) << IsoDatum(fall.datum);
        // Betrieblich marks the firm's own days. The local holiday comes from the holiday rules
        // and leaves it false, although both close the day.
        EXPECT_EQ(lage.Betrieblich, std::string(fall.name) == "Heiligabend");

        // A fresh week for each date, so that closures of the previous case cannot add to the
        // count.
        const std::unique_ptr<TWoche> woche = ErzeugeStandardWoche();
        KalenderwocheEinrichten(*woche, ablage, kw);
        EXPECT_TRUE(woche->IstGeschlossen(tag)) << IsoDatum(fall.datum);
        // Christmas weeks hold the state's holidays as well: one 6-hour
        // share for each closed day of the week.
        int geschlossen = 0;
        for (int t = 1; t <= 6; ++t)
            geschlossen += woche->IstGeschlossen(t);
        EXPECT_NEAR(woche->WochenSoll(m).Gutschrift, 6.0 * geschlossen, 1e-9);
        // WochenSoll() is the target left after the credit, unlike Soll in TSollEintrag, which
        // stays whole.
        EXPECT_NEAR(woche->WochenSoll(m).WochenSoll(), 36.0 - 6.0 * geschlossen, 1e-9);
    }
    // 24.12.2026 is a Thursday, 25. and 26. follow: three closed days.
    const std::unique_ptr<TWoche> weihnachten = ErzeugeStandardWoche();
    KalenderwocheEinrichten(*weihnachten, ablage, KW52);
    EXPECT_NEAR(weihnachten->WochenSoll(m).WochenSoll(), 18.0, 1e-9);
    // A week without any (8. to 13.3.2027): the whole target.
    const std::unique_ptr<TWoche> maerz = ErzeugeStandardWoche();
    KalenderwocheEinrichten(*maerz, ablage, { 2027, 10 });
    EXPECT_NEAR(maerz->WochenSoll(m).WochenSoll(), 36.0, 1e-9);
}

TEST_F(PlaeneTest, EigeneTageWerdenEinzelnGesetztUndEntferntUndFremdeZeilenAbgelehnt)
{
    TPlanablage ablage(datei);
    TBetriebskalender kalender(ablage);
    kalender.EigenenTagSetzen(*EigenenTagLesen("03.08.2027-14.08.2027", "Betriebsferien").Tag);
    kalender.EigenenTagSetzen(*EigenenTagLesen("31.12.", "Silvester").Tag);
    // The same start renames.
    kalender.EigenenTagSetzen(*EigenenTagLesen("31.12.", "Jahresende").Tag);
    ASSERT_EQ(kalender.Betrieb().Eigene.size(), 2u);
    EXPECT_EQ(kalender.Betrieb().Eigene[0].Name, "Jahresende");
    EXPECT_EQ(kalender.Betrieb().Eigene[1].DatumsText(), "03.08.–14.08.2027");
    // KW 32/2027: Monday 9.8. to Saturday 14.8., all in the stretch.
    EXPECT_EQ(Geschlossen(kalender.Woche({ 2027, 32 })),
        (std::vector<bool> { true, true, true, true, true, true }));

    // A dated start is not the yearly one, nor the other way round.
    EXPECT_FALSE(kalender.EigenenTagEntfernen(*KennungLesen("31.12.2027")));
    EXPECT_FALSE(kalender.EigenenTagEntfernen(*KennungLesen("03.08.")));
    // Removal needs the exact start, year included or left out as entered, and reports whether
    // something was removed. It takes away the whole stretch, so the week in its middle opens
    // again.
    EXPECT_TRUE(kalender.EigenenTagEntfernen(*KennungLesen("03.08.2027")));
    EXPECT_EQ(Geschlossen(kalender.Woche({ 2027, 32 })),
        (std::vector<bool> { false, false, false, false, false, false }));
    EXPECT_EQ(kalender.Betrieb().Eigene.size(), 1u);

    // Nor is one written that could not be read back.
    TEigenerFeiertag eintaegig = *EigenenTagLesen("05.05.2027", "X").Tag;
    // An end equal to the start is refused. Both EigenenTagSetzen and SetzeBetrieb check the
    // values they are given and throw EBereichsfehler.
    eintaegig.Bis = Datum(2027, 5, 5);
    EXPECT_THROW(kalender.EigenenTagSetzen(eintaegig), EBereichsfehler);
    TEigenerFeiertag ohneName = *EigenenTagLesen("06.05.", "X").Tag;
    ohneName.Name.clear();
    EXPECT_THROW(kalender.SetzeBetrieb({ "", {}, { ohneName } }), EBereichsfehler);
    EXPECT_EQ(kalender.Betrieb().Eigene.size(), 1u);

    // A row no save of this program writes is a damaged file.
    ablage.Datenbank().Ausfuehren(
        "INSERT INTO eigener_feiertag (jahr, monat, tag, name) VALUES (2027, 2, 30, 'X')");
    EXPECT_THROW(kalender.Betrieb(), EPlandateiFehler);
    // The first bad row has to go, or the last check would pass because of it and say nothing
    // about the unknown local holiday.
    ablage.Datenbank().Ausfuehren("DELETE FROM eigener_feiertag WHERE monat = 2");
    ablage.Datenbank().Ausfuehren("INSERT INTO oertlicher_feiertag VALUES ('XX-YY')");
    EXPECT_THROW(kalender.Woche(KW52), EPlandateiFehler);
}

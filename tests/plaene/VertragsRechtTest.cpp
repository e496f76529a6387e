// The week's person queries answered from the contracts and the kept weeks.

#include "PlaeneHilfen.h"

#include "Belegschaft.h"
#include "uArbeitszeit.h"
#include "uArbeitszeiten.h"
#include "uBetriebskalender.h"
#include "uMindestlohnAblage.h"
#include "uStandardWoche.h"
#include "uVertraege.h"
#include "uVertragsRecht.h"

#include <gtest/gtest.h>

#include <chrono>

namespace
{

using namespace std::chrono;

TDatum Datum(int jahr, unsigned monat, unsigned tag)
{
    return year { jahr } / month { monat } / day { tag };
}

const TPlanPerson Mini { 7, "Mini", "Max" };

} // namespace

TEST_F(PlaeneTest, PersonenFragenAusDenVertraegen)
{
    TPlanablage ablage(datei);
    Belegschaft b;
    TMitarbeiter &jana = b.Neu("Jung", "Jana", 5);
    b.Neu("Mini", "Max", 7);
    b.Neu("Alt", "Anton", 9);
    // Without a date of birth or a minijob the week asks nothing.
    TVertrag alt;
    alt.PersNr = 9;
    alt.GueltigAb = Datum(2026, 1, 1);
    alt.Wochenstunden = 40;
    TVertraege(ablage).Setzen(alt, b.Liste());
    EXPECT_TRUE(PersonenFragen(ablage, { 2027, 2 }).Leer());

    TVertrag jung = alt;
    jung.PersNr = 5;
    jung.Geburtsdatum = Datum(2009, 6, 1);
    TVertrag mini = alt;
    mini.PersNr = 7;
    mini.Wochenstunden = 10;
    mini.Art = TVertragsArt::Minijob;
    mini.Stundenlohn = 14.60;
    TVertraege(ablage).Setzen(jung, b.Liste());
    TVertraege(ablage).Setzen(mini, b.Liste());

    // 28.12.2026 - 2.1.2027 (2026-W53): Mini works Thursday 31.12. and
    // Friday 1.1., 13 blocks each; 4.1. - 9.1. (2027-W01): Monday and
    // Tuesday, 13 each.
    TGehalteneWoche w53 = LeereWoche({ 2026, 53 });
    TGehalteneWoche w01 = LeereWoche({ 2027, 1 });
    for (int block = 1; block <= 13; ++block) {
        w53.Setze(4, 0, block, Mini, false);
        w53.Setze(5, 0, block, Mini, false);
        w01.Setze(1, 0, block, Mini, false);
        w01.Setze(2, 0, block, Mini, false);
    }
    ablage.SpeichereWoche(w53);
    ablage.SpeichereWoche(w01);

    // The week 11.1. - 16.1.: January so far is 39 blocks of 7,30 EUR =
    // 284,70 EUR; the limit of 2027 is 633 EUR.
    const TPersonenFragen w02 = PersonenFragen(ablage, { 2027, 2 });
    ASSERT_TRUE(w02.Geburtsdatum && w02.Minijob);
    EXPECT_EQ(w02.Geburtsdatum(5), Datum(2009, 6, 1));
    EXPECT_FALSE(w02.Geburtsdatum(9));
    EXPECT_EQ(w02.Minijob(7, year { 2027 } / January), (TMinijobMonat { 1460, 28470, 63300 }));
    EXPECT_FALSE(w02.Minijob(9, year { 2027 } / January));

    // The week that cuts the months: each month without the week itself.
    // December has nothing else kept; January has W01's 26 blocks.
    const TPersonenFragen w53Fragen = PersonenFragen(ablage, { 2026, 53 });
    EXPECT_EQ(w53Fragen.Minijob(7, year { 2026 } / December), (TMinijobMonat { 1460, 0, 60300 }));
    EXPECT_EQ(
        w53Fragen.Minijob(7, year { 2027 } / January), (TMinijobMonat { 1460, 18980, 63300 }));
    // A year without a minimum wage has no limit to check, until one is set.
    EXPECT_FALSE(PersonenFragen(ablage, { 2028, 2 }).Minijob(7, year { 2028 } / January));
    MindestlohnSetzen(ablage, 2028, 1520);
    EXPECT_EQ(PersonenFragen(ablage, { 2028, 2 }).Minijob(7, year { 2028 } / January),
        (TMinijobMonat { 1460, 0, 65900 }));

    // The week the window and the command line set up asks them, and its
    // check names the young worker planned after 20 Uhr.
    auto woche = ErzeugeStandardWoche();
    KalenderwocheEinrichten(*woche, ablage, { 2027, 2 });
    EXPECT_FALSE(woche->GetPersonenFragen().Leer());
    // 20:30-21:00 on Monday 11.1. of Büffet 1's late shift.
    woche->GetTag(1).GetSchicht(1).SetBlock(12, &jana, true);
    bool gefunden = false;
    for (const TVerstoss &v : Pruefen(*woche))
        if (v.mitarbeiter == &jana && v.regel == TRegel::JugendNach20) {
            EXPECT_EQ(v.tag, 1);
            EXPECT_EQ(v.detail, "bis 21:00");
            gefunden = true;
        }
    EXPECT_TRUE(gefunden);
}

namespace
{

// The kept week with Mini on days 1..6, blocks 1..n each.
void MiniWoche(TPlanablage &ablage, TKalenderwoche kw, int bloecke)
{
    TGehalteneWoche w = LeereWoche(kw);
    for (int tag = 1; tag <= 6; ++tag)
        for (int block = 1; block <= bloecke; ++block)
            w.Setze(tag, 0, block, Mini, false);
    ablage.SpeichereWoche(w);
}

TZeitTag Erfasst(TDatum datum, int von, int bis, int pause)
{
    return { Mini.PersNr, datum, TZeitQuelle::Erfasst, { { von, bis } }, pause, {} };
}

// Mini's breaches of the minijob limit in the week's check, day and text.
std::vector<std::pair<int, std::string>> MinijobFunde(
    const std::vector<TVerstoss> &alle, const TMitarbeiter &mini)
{
    std::vector<std::pair<int, std::string>> aus;
    for (const TVerstoss &v : alle)
        if (v.mitarbeiter == &mini && v.regel == TRegel::MinijobGrenze)
            aus.emplace_back(v.tag, v.detail);
    return aus;
}

} // namespace

// Mini at 14,60 EUR/h (7,30 a half hour); 2026's limit is 603 EUR (twice
// 1206), 2027's 633. August 2026: 78 blocks = 569,40, under it. October:
// 84 blocks = 613,20, over it. November: two weeks of 84 = 1226,40, over
// twice the limit. January 2027 before the week of 11.1.: 78 blocks =
// 569,40.
TEST_F(PlaeneTest, MinijobZaehltDieMonateUeberDerGrenze)
{
    TPlanablage ablage(datei);
    Belegschaft b;
    TMitarbeiter &mini = b.Neu("Mini", "Max", 7);
    TVertrag v;
    v.PersNr = 7;
    v.GueltigAb = Datum(2026, 1, 1);
    v.Wochenstunden = 10;
    v.Art = TVertragsArt::Minijob;
    v.Stundenlohn = 14.60;
    TVertraege(ablage).Setzen(v, b.Liste());
    MiniWoche(ablage, { 2026, 33 }, 13);
    MiniWoche(ablage, { 2026, 41 }, 14);
    MiniWoche(ablage, { 2026, 46 }, 14);
    MiniWoche(ablage, { 2026, 47 }, 14);
    MiniWoche(ablage, { 2027, 1 }, 13);

    const year_month oktober = year { 2026 } / October;
    const year_month november = year { 2026 } / November;
    EXPECT_EQ(PersonenFragen(ablage, { 2027, 2 }).Minijob(7, year { 2027 } / January),
        (TMinijobMonat {
            1460, 56940, 63300, { { oktober, 61320, 60300 }, { november, 122640, 60300 } } }));
    // In November 2027 the 12 months before start with November 2026:
    // October is out of them.
    EXPECT_EQ(
        PersonenFragen(ablage, { 2027, 44 }).Minijob(7, year { 2027 } / November)->Ueberschritten,
        (std::vector<TMinijobVormonat> { { november, 122640, 60300 } }));

    // Monday 11.1. pinned with the 13 blocks of Büffet 1's late shift
    // (94,90): 664,30 in January. November passed twice the limit: a breach
    // of its own on his first day, whatever the week gives him.
    auto woche = ErzeugeStandardWoche();
    KalenderwocheEinrichten(*woche, ablage, { 2027, 2 });
    for (int i = 0; i < 13; ++i)
        woche->GetTag(1).GetSchicht(1).SetBlock(i, &mini, true);
    EXPECT_EQ(MinijobFunde(Pruefen(*woche), mini),
        (std::vector<std::pair<int, std::string>> {
            { 1, "1226,40 € im November 2026 (doppelte Grenze 1206 €)" },
            { 1,
                "664,30 € im Januar 2027 (Grenze 633 €); 2 der letzten 12 Monate über der "
                "Grenze" } }));
    TArbeitszeitRegeln ohne;
    ohne.MinijobGrenze = false;
    EXPECT_TRUE(MinijobFunde(Pruefen(*woche, ohne), mini).empty());

    // Worked times count where they are kept. Monday 4.1. planned 6,5 h,
    // worked 7:00-17:00 less 30 min = 9,5 h: 3 h more, 43,80 EUR, so 613,20
    // before the week. Monday 10.8. the same: August becomes 613,20 too,
    // the third month over the limit.
    TArbeitszeiten(ablage).Halten(
        { Erfasst(Datum(2026, 8, 10), 420, 1020, 30), Erfasst(Datum(2027, 1, 4), 420, 1020, 30) });
    const std::optional<TMinijobMonat> januar
        = PersonenFragen(ablage, { 2027, 2 }).Minijob(7, year { 2027 } / January);
    ASSERT_TRUE(januar);
    EXPECT_EQ(januar->BisherCent, 61320);
    EXPECT_EQ(januar->Ueberschritten,
        (std::vector<TMinijobVormonat> { { year { 2026 } / August, 61320, 60300 },
            { oktober, 61320, 60300 }, { november, 122640, 60300 } }));
    KalenderwocheEinrichten(*woche, ablage, { 2027, 2 });
    for (int i = 0; i < 13; ++i)
        woche->GetTag(1).GetSchicht(1).SetBlock(i, &mini, true);
    EXPECT_EQ(MinijobFunde(Pruefen(*woche), mini),
        (std::vector<std::pair<int, std::string>> {
            { 1,
                "3 der letzten 12 Monate über der Grenze; 1226,40 € im November 2026 "
                "(doppelte Grenze 1206 €)" },
            { 1,
                "708,10 € im Januar 2027 (Grenze 633 €); 3 der letzten 12 Monate über der "
                "Grenze" } }));
}

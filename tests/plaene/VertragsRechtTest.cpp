// The week's person queries answered from the contracts and the kept weeks.

#include "PlaeneHilfen.h"

#include "Belegschaft.h"
#include "uArbeitszeit.h"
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

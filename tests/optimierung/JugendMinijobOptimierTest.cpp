// Young workers and minijobbers through "Woche optimieren" with the default
// rules: the same cases at the rule boundaries as for "Woche besetzen". The
// optimiser may hand a block to anyone; what the law forbids the young
// worker or the minijobber must go to another, and what it allows stays
// planned. Times of the grid: block 1 7:30, block 14 14:30, block 24
// 19:30-20:00, block 25 20:00-20:30.

#include "PersonenWoche.h"
#include "uOptimierung.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <vector>

using namespace personenwoche;

namespace
{

TOptimierEinstellungen Standard()
{
    TOptimierEinstellungen e;
    e.zeitSekunden = 2.0;
    return e;
}

bool Hat(const std::vector<int> &zeilen, int zeile)
{
    return std::find(zeilen.begin(), zeilen.end(), zeile) != zeilen.end();
}

} // namespace

TEST(JugendOptimieren, FaelleAnDenGrenzen)
{
    for (const PlanFall &fall : JugendPlanFaelle()) {
        SCOPED_TRACE(fall.name);
        Planwoche w(fall.fruehEnde, fall.spaetEnde, fall.geburt);
        if (fall.festSpaet > 0)
            w.SpaetFesthalten(1, fall.festSpaet);
        WocheOptimieren(w.woche, w.staff, Standard());
        const std::vector<int> jung = w.Zeilen(w.jung, 1);
        const std::vector<int> alt = w.Zeilen(w.a, 1);
        const std::vector<int> bert = w.Zeilen(w.b, 1);
        // 19:00-21:00 beside Alt's pinned 14:30-19:00: he may take 19:00-
        // 20:00, Alt up to 20:30 (six hours in a row), and the last half
        // hour is too short a stretch for Bert (3 h at least): it stays
        // open, as it would with an adult in his place.
        const bool letzteOffen = fall.name == "Block 20:30";
        for (int zeile : fall.zeilen) {
            if (!fall.bekommt) {
                EXPECT_FALSE(Hat(jung, zeile)) << zeile;
            }
            // Two adults are free: every open block is staffed.
            EXPECT_EQ(Hat(jung, zeile) || Hat(alt, zeile) || Hat(bert, zeile),
                !(letzteOffen && zeile == 26))
                << zeile;
        }
        EXPECT_TRUE(RechtsFunde(Pruefen(w.woche)).empty());
    }
}

// He alone may work Monday's late shift: what the law allows of it stays
// his, the rest stays open.
TEST(JugendOptimieren, Allein)
{
    struct Fall {
        const char *name;
        int spaetEnde;
        year_month_day geburt;
        int bloecke;
    };
    const std::vector<Fall> faelle = {
        // 14:30-19:00: 4,5 h in a row need no break.
        { "4,5 Std.", 9, Siebzehn, 9 },
        // 14:30-19:30: 4,5 h in a row at most, the tenth half hour stays open.
        { "5 Std.", 10, Siebzehn, 9 },
        // 14:30-21:00: nothing after 20:00; 14:30-20:00 are 5,5 h, so at
        // most 4,5 h in a row: 5 h with a break of 30 min in between.
        { "bis 21:00", 13, Siebzehn, 10 },
        // At 18 on Tuesday only the adults' rules: six hours in a row at
        // most, 12 of the 13 blocks.
        { "bis 21:00 mit 18", 13, year_month_day { year { 1990 }, June, day { 1 } }, 12 },
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        Planwoche w(0, fall.spaetEnde, fall.geburt);
        w.a->SetTag(1, 0);
        w.b->SetTag(1, 0);
        WocheOptimieren(w.woche, w.staff, Standard());
        const std::vector<int> jung = w.Zeilen(w.jung, 1);
        EXPECT_EQ(static_cast<int>(jung.size()), fall.bloecke);
        EXPECT_TRUE(RechtsFunde(Pruefen(w.woche)).empty());
    }
}

// Pinned 7:30-11:30 and 12:30-14:30 (6 h) with Alt on 11:30: of the late
// shift from 14:30 on he may do 2 h more (8 h a day). A late shift of 2,5 h
// is too short a stretch for an adult (3 h at least): its last half hour
// stays open.
TEST(JugendOptimieren, AchtStundenAmTag)
{
    for (const int spaetEnde : { 17, 18 }) {
        SCOPED_TRACE(spaetEnde);
        Planwoche w(13, spaetEnde, Siebzehn);
        TSchicht &frueh = w.woche.GetTag(1).GetSchicht(0);
        for (int i = 0; i < 13; ++i)
            frueh.SetBlock(i, i == 8 ? w.a : w.jung, true);
        WocheOptimieren(w.woche, w.staff, Standard());
        std::vector<int> erwartet = Reihe(1, 8);
        const std::vector<int> nachmittag = Reihe(10, 17);
        erwartet.insert(erwartet.end(), nachmittag.begin(), nachmittag.end());
        EXPECT_EQ(w.Zeilen(w.jung, 1), erwartet);
        EXPECT_EQ(w.Zeilen(w.a, 1), std::vector<int> { 9 });
        EXPECT_TRUE(w.Zeilen(w.b, 1).empty());
        EXPECT_TRUE(RechtsFunde(Pruefen(w.woche)).empty());
    }
}

// Mornings 7:30-11:30 on all six days: at 17 he works five at most, at 18
// on Saturday all six may be his.
TEST(JugendOptimieren, SechsterTag)
{
    const year_month_day samstag18 { year { 2009 }, January, day { 9 } };
    const year_month_day sonntag18 { year { 2009 }, January, day { 10 } };
    for (const year_month_day geburt : { sonntag18, samstag18 }) {
        Planwoche w(8, 8, geburt, { 1, 2, 3, 4, 5, 6 });
        // Alt alone beside him, and only on Saturday: Jung must do Monday
        // to Friday, Saturday may be either's.
        w.b->SetSollstunden(0);
        for (int tag = 1; tag <= 6; ++tag) {
            w.b->SetTag(tag, 0);
            w.a->SetTag(tag, tag == 6 ? 1 : 0);
        }
        WocheOptimieren(w.woche, w.staff, Standard());
        int tage = 0;
        for (int tag = 1; tag <= 6; ++tag) {
            const bool er = !w.Zeilen(w.jung, tag).empty();
            tage += er ? 1 : 0;
            EXPECT_EQ(w.Zeilen(w.jung, tag).size() + w.Zeilen(w.a, tag).size(), 8u) << tag;
        }
        EXPECT_LE(tage, geburt == samstag18 ? 6 : 5);
        EXPECT_GE(tage, 5);
        EXPECT_TRUE(RechtsFunde(Pruefen(w.woche)).empty());
    }
}

// The minijobber at 14,60 EUR/h through the weeks from 28.12.2026 to the
// end of January 2027, from 550 EUR in December. The optimiser plans in
// stretches, not whole shifts: of December's 53 EUR left 3,5 h (51,10) fit.
// The first week counts Monday to Thursday in December (limit 603 EUR),
// Friday and Saturday in January (633 EUR); Alt takes what he may not, so
// every shift is staffed.
TEST(MinijobOptimieren, JanuarBis633Euro)
{
    Minijobber job { 1, { { { 2026, 12u }, 55000 } }, {} };
    const year_month_day montag28Dez { year { 2026 }, December, day { 28 } };
    std::int64_t dezember = 55000;
    std::int64_t januar = 0;
    for (int woche = 0; woche < 5; ++woche) {
        SCOPED_TRACE(woche);
        const year_month_day montag = Plus(montag28Dez, 7 * woche);
        Minijobwoche w(montag, job);
        WocheOptimieren(w.woche, w.staff, Standard());
        for (int tag = 1; tag <= 6; ++tag) {
            const year_month_day datum = Plus(montag, tag - 1);
            std::int64_t halbe = 0;
            for (int i = 0; i < 13; ++i) {
                const TMitarbeiter *m = w.woche.GetTag(tag).GetSchicht(0).GetBlock(i);
                EXPECT_NE(m, nullptr) << tag << ' ' << i;
                halbe += m == w.mini ? 1 : 0;
            }
            // 7,30 EUR each half hour.
            (datum.month() == December ? dezember : januar) += halbe * 730;
        }
        // The week's query reads the months as they were before it.
        EXPECT_TRUE(RechtsFunde(Pruefen(w.woche)).empty());
        job.bisher[{ 2027, 1u }] = januar;
        job.bisher[{ 2026, 12u }] = dezember;
    }
    EXPECT_LE(dezember, 60300);
    EXPECT_LE(januar, 63300);
    // He is planned in January at all: the limit is kept, not avoided.
    EXPECT_GT(januar, 0);
}

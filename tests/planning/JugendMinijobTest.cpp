// Young workers and minijobbers: the rules of the law per person, in the
// check and in "Woche besetzen". The week asks the person queries; the
// expected values are worked out by hand from the grid's times (block 1
// 7:30, block 9 11:30-12:00, block 10 12:30, block 25 20:00-20:30, block 26
// 20:30-21:00).

#include "PersonenWoche.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace personenwoche;

namespace
{

struct Fall {
    std::string name;
    year_month_day geburt;
    std::vector<Bereich> bloecke;
    bool gaststaette;
    std::vector<Erwartet> erwartet;
};

} // namespace

TEST(JugendPruefen, FaelleAnDenGrenzen)
{
    const std::vector<Fall> faelle = {
        // 19:30-20:30 on his last day at 17 and on his 18th birthday.
        { "17 am Vortag, 18 am Geburtstag", Achtzehn5Jan, { { 1, 24, 25 }, { 2, 24, 25 } }, false,
            { { 1, TRegel::JugendNach20, "bis 20:30" } } },
        { "Block bis 20:00", Siebzehn, { { 1, 22, 24 } }, false, {} },
        { "Block 20:00", Siebzehn, { { 1, 22, 25 } }, false,
            { { 1, TRegel::JugendNach20, "bis 20:30" } } },
        { "Block 20:30", Siebzehn, { { 1, 26, 26 } }, false,
            { { 1, TRegel::JugendNach20, "bis 21:00" } } },
        { "Gaststätte, 17: bis 21:00", Siebzehn, { { 1, 23, 26 } }, true, {} },
        { "Gaststätte, 15: nach 20 Uhr", Fuenfzehn, { { 1, 25, 26 } }, true,
            { { 1, TRegel::JugendNach20, "bis 21:00" } } },
        // 14:30-19:00 without a gap: 4,5 h is allowed, with no break needed.
        { "4,5 Std. am Stück", Siebzehn, { { 1, 14, 22 } }, false, {} },
        // 14:30-19:30: 5 h in a row and no break at all above 4,5 h.
        { "5 Std. am Stück", Siebzehn, { { 1, 14, 23 } }, false,
            { { 1, TRegel::JugendPause, "0 Min. Pause bei 5 Std." },
                { 1, TRegel::JugendAmStueck, "5 Std. ohne Pause" } } },
        // 7:30-12:00 and 12:30-14:30: 6,5 h with one break of 30 min.
        { "6,5 Std. mit 30 Min.", Siebzehn, { { 1, 1, 13 } }, false,
            { { 1, TRegel::JugendPause, "30 Min. Pause bei 6,5 Std." } } },
        // 7:30-11:30 and 12:30-16:30: 8 h with an hour's break.
        { "8 Std. am Tag", Siebzehn, { { 1, 1, 8 }, { 1, 10, 17 } }, false, {} },
        { "8,5 Std. am Tag", Siebzehn, { { 1, 1, 8 }, { 1, 10, 18 } }, false,
            { { 1, TRegel::JugendTageszeit, "8,5 Std. am Montag" } } },
        // 7:30-11:30 on five days: 20 h; the sixth day is one too many.
        { "fünf Tage", Siebzehn,
            { { 1, 1, 8 }, { 2, 1, 8 }, { 3, 1, 8 }, { 4, 1, 8 }, { 5, 1, 8 } }, false, {} },
        { "sechster Tag", Siebzehn,
            { { 1, 1, 8 }, { 2, 1, 8 }, { 3, 1, 8 }, { 4, 1, 8 }, { 5, 1, 8 }, { 6, 1, 1 } }, false,
            { { 6, TRegel::JugendArbeitstage, "6. Arbeitstag" } } },
        // Five days of 8 h are 40 h; another half hour on Saturday is 40,5 h.
        { "40 Std. in der Woche", Siebzehn,
            { { 1, 1, 8 }, { 1, 10, 17 }, { 2, 1, 8 }, { 2, 10, 17 }, { 3, 1, 8 }, { 3, 10, 17 },
                { 4, 1, 8 }, { 4, 10, 17 }, { 5, 1, 8 }, { 5, 10, 17 }, { 6, 1, 1 } },
            false,
            { { 6, TRegel::JugendWochenzeit, "40,5 Std. in der Woche" },
                { 6, TRegel::JugendArbeitstage, "6. Arbeitstag" } } },
        // Until 19:30, again from 7:30: 12 h; until 20:00 it is 11,5 h (and
        // after 20 Uhr is not reached: the block ends at 20:00).
        { "12 Std. Ruhe", Siebzehn, { { 1, 22, 23 }, { 2, 1, 2 } }, false, {} },
        { "11,5 Std. Ruhe", Siebzehn, { { 1, 22, 24 }, { 2, 1, 2 } }, false,
            { { 2, TRegel::JugendRuhezeit, "Ruhezeit 11,5 Std. (Mo→Di)" } } },
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        TMaListe staff;
        TMitarbeiter &jung = Vielseitig(staff, "Jung", 40);
        TArbeitszeitRegeln regeln;
        regeln.JugendGaststaette = fall.gaststaette;
        const auto tage = Plan(jung, fall.bloecke);
        EXPECT_EQ(
            RechtsFunde(Pruefen(tage, regeln, {}, {}, Geboren(jung.GetPersNr(), fall.geburt))),
            fall.erwartet);
        // The same plan for an adult breaks none of these.
        EXPECT_TRUE(RechtsFunde(
            Pruefen(tage, regeln, {}, {},
                Geboren(jung.GetPersNr(), year_month_day { year { 1990 }, June, day { 1 } })))
                        .empty());
    }
}

TEST(JugendPruefen, JedeRegelLaesstSichAbschaltenUndZeigtIhreZellen)
{
    TMaListe staff;
    TMitarbeiter &jung = Vielseitig(staff, "Jung", 40);
    const auto tage = Plan(jung, { { 1, 22, 26 } });
    const TPersonenFragen fragen = Geboren(jung.GetPersNr(), Siebzehn);
    const std::vector<TVerstoss> an = Pruefen(tage, {}, {}, {}, fragen);
    ASSERT_EQ(RechtsFunde(an).size(), 1u);
    // The blocks after 20 Uhr: 25 and 26.
    std::vector<TZelle> zellen;
    for (const TVerstoss &v : an)
        if (v.regel == TRegel::JugendNach20)
            zellen = v.zellen;
    EXPECT_EQ(zellen, (std::vector<TZelle> { { 1, 0, 25 }, { 1, 0, 26 } }));
    EXPECT_EQ(RegelText(TRegel::JugendNach20), "Jugendliche: nach 20 Uhr");
    TArbeitszeitRegeln aus;
    aus.JugendBis = false;
    EXPECT_TRUE(RechtsFunde(Pruefen(tage, aus, {}, {}, fragen)).empty());
    // Earliest start is a rule value: at 8 Uhr the block at 7:30 is too soon.
    TArbeitszeitRegeln frueh;
    frueh.JugendAbUhr = 8.0;
    EXPECT_EQ(RechtsFunde(Pruefen(Plan(jung, { { 1, 1, 2 } }), frueh, {}, {}, fragen)),
        (std::vector<Erwartet> { { 1, TRegel::JugendVor6, "ab 7:30" } }));
}

TEST(JugendPruefen, OhneDatumOderGeburtsdatumNichts)
{
    TMaListe staff;
    TMitarbeiter &jung = Vielseitig(staff, "Jung", 40);
    auto tage = Plan(jung, { { 1, 26, 26 } });
    EXPECT_TRUE(RechtsFunde(Pruefen(tage)).empty());
    for (TTagesplan &t : tage)
        t.datum = "1.1.00";
    EXPECT_TRUE(
        RechtsFunde(Pruefen(tage, {}, {}, {}, Geboren(jung.GetPersNr(), Siebzehn))).empty());
}

TEST(JugendPruefen, AlterAmTag)
{
    EXPECT_EQ(Alter(Achtzehn5Jan, Montag4Jan2027), 17);
    EXPECT_EQ(Alter(Achtzehn5Jan, Plus(Montag4Jan2027, 1)), 18);
    // Born on 29 February: 18 on 1 March of a common year.
    const year_month_day schalttag { year { 2008 }, February, day { 29 } };
    EXPECT_EQ(Alter(schalttag, year_month_day { year { 2026 }, February, day { 28 } }), 17);
    EXPECT_EQ(Alter(schalttag, year_month_day { year { 2026 }, March, day { 1 } }), 18);
    EXPECT_EQ(TagesDatum("04.01.2027"), Montag4Jan2027);
    EXPECT_FALSE(TagesDatum("1.1.00"));
    EXPECT_FALSE(TagesDatum("31.02.2027"));
}

// Jung comes first in the pool: he gets the blocks unless a rule forbids
// them, then Alt or Bert does.
TEST(JugendPlanen, FaelleAnDenGrenzen)
{
    for (const PlanFall &fall : JugendPlanFaelle()) {
        SCOPED_TRACE(fall.name);
        Planwoche w(fall.fruehEnde, fall.spaetEnde, fall.geburt);
        if (fall.festSpaet > 0)
            w.SpaetFesthalten(1, fall.festSpaet);
        w.woche.Besetzen(w.staff);
        const std::vector<int> offen = fall.zeilen;
        EXPECT_EQ(w.Zeilen(w.jung, 1), fall.bekommt ? offen : std::vector<int> {});
        if (!fall.bekommt) {
            // Someone else takes them: the shift is staffed all the same.
            const std::vector<int> alt = w.Zeilen(w.a, 1);
            const std::vector<int> bert = w.Zeilen(w.b, 1);
            std::vector<int> andere = alt;
            andere.insert(andere.end(), bert.begin(), bert.end());
            std::sort(andere.begin(), andere.end());
            for (int zeile : offen)
                EXPECT_TRUE(std::binary_search(andere.begin(), andere.end(), zeile)) << zeile;
        }
        // Whatever he got, the check finds no young-worker breach.
        EXPECT_TRUE(RechtsFunde(Pruefen(w.woche)).empty());
    }
}

TEST(JugendPlanen, AmAchtzehntenGeburtstagDarfErNach20Uhr)
{
    Planwoche w(0, 12, Achtzehn5Jan, { 1, 2 });
    w.SpaetFesthalten(1, 8);
    w.SpaetFesthalten(2, 8);
    w.woche.Besetzen(w.staff);
    EXPECT_EQ(w.Zeilen(w.jung, 1), std::vector<int> {});
    EXPECT_EQ(w.Zeilen(w.jung, 2), Reihe(22, 25));
}

// Pinned 7:30-11:30 and 12:30-14:30 (6 h, an hour's break) with Alt on
// 11:30; the late shift from 14:30 on would make 8 h or 8,5 h.
TEST(JugendPlanen, AchtStundenAmTag)
{
    for (const int spaetEnde : { 17, 18 }) {
        SCOPED_TRACE(spaetEnde);
        Planwoche w(13, spaetEnde, Siebzehn);
        TSchicht &frueh = w.woche.GetTag(1).GetSchicht(0);
        for (int i = 0; i < 13; ++i)
            frueh.SetBlock(i, i == 8 ? w.a : w.jung, true);
        w.woche.Besetzen(w.staff);
        std::vector<int> erwartet = Reihe(1, 8);
        const std::vector<int> nachmittag = Reihe(10, spaetEnde == 17 ? 17 : 13);
        erwartet.insert(erwartet.end(), nachmittag.begin(), nachmittag.end());
        EXPECT_EQ(w.Zeilen(w.jung, 1), erwartet);
        EXPECT_TRUE(RechtsFunde(Pruefen(w.woche)).empty());
    }
}

// Mornings 7:30-11:30 on all six days: Jung takes five, the sixth goes to
// Alt; at 18 on Saturday he takes it.
TEST(JugendPlanen, SechsterTag)
{
    const year_month_day samstag18 { year { 2009 }, January, day { 9 } };
    const year_month_day sonntag18 { year { 2009 }, January, day { 10 } };
    for (const auto &[geburt, samstag] :
        { std::pair { sonntag18, false }, std::pair { samstag18, true } }) {
        Planwoche w(8, 8, geburt, { 1, 2, 3, 4, 5, 6 });
        w.woche.Besetzen(w.staff);
        for (int tag = 1; tag <= 5; ++tag)
            EXPECT_EQ(w.Zeilen(w.jung, tag), Reihe(1, 8)) << tag;
        EXPECT_EQ(w.Zeilen(w.jung, 6), samstag ? Reihe(1, 8) : std::vector<int> {});
        EXPECT_EQ(w.Zeilen(w.a, 6), samstag ? std::vector<int> {} : Reihe(1, 8));
        EXPECT_TRUE(RechtsFunde(Pruefen(w.woche)).empty());
    }
}

TEST(JugendPlanen, AbgeschalteteRegelGiltBeimPlanenNicht)
{
    Planwoche w(0, 12, Siebzehn);
    w.SpaetFesthalten(1, 8);
    TArbeitszeitRegeln regeln;
    regeln.JugendBis = false;
    w.woche.SetRechtEinhalten(regeln);
    w.woche.Besetzen(w.staff);
    EXPECT_EQ(w.Zeilen(w.jung, 1), Reihe(22, 25));
}

TEST(Mindestlohn, GrenzeAusDemMindestlohn)
{
    const TMindestloehne tabelle;
    // 13,90 x 130 / 3 = 602,33 -> 603; 14,60 x 130 / 3 = 632,67 -> 633.
    EXPECT_EQ(tabelle.GrenzeCent(2026), 60300);
    EXPECT_EQ(tabelle.GrenzeCent(2027), 63300);
    EXPECT_FALSE(tabelle.GrenzeCent(2028));
    EXPECT_TRUE(tabelle.Eigene().empty());
    TMindestloehne eigene;
    // 15,20 x 130 / 3 = 658,67 -> 659; 15,00 x 130 / 3 = 650 exactly.
    eigene.Setzen(2028, 1520);
    eigene.Setzen(2029, 1500);
    EXPECT_EQ(eigene.GrenzeCent(2028), 65900);
    EXPECT_EQ(eigene.GrenzeCent(2029), 65000);
    EXPECT_EQ(eigene.Eigene(), (std::map<int, std::int64_t> { { 2028, 1520 }, { 2029, 1500 } }));
    EXPECT_THROW(eigene.Setzen(2030, 0), EBereichsfehler);
}

// December 2026 had 550 EUR before the week of 28.12.: 53 EUR are left, too
// little for a shift; January starts at 0. Each shift is 94,90 EUR.
TEST(MinijobPlanen, JanuarBis633Euro)
{
    Minijobber job { 1, { { { 2026, 12u }, 55000 } }, {} };
    const year_month_day montag28Dez { year { 2026 }, December, day { 28 } };

    // Mo 28.12. - Sa 2.1.: Friday and Saturday are January's.
    Minijobwoche w1(montag28Dez, job);
    w1.woche.Besetzen(w1.staff);
    EXPECT_EQ(w1.Tage(w1.mini), (std::vector<int> { 5, 6 }));
    EXPECT_EQ(w1.Tage(w1.alt), (std::vector<int> { 1, 2, 3, 4 }));
    EXPECT_TRUE(RechtsFunde(Pruefen(w1.woche)).empty());
    job.bisher[{ 2027, 1u }] = 2 * 9490;

    // 4.1.-9.1.: 189,80 so far; four more shifts make 569,40, a fifth
    // 664,30 would pass 633.
    Minijobwoche w2(Montag4Jan2027, job);
    w2.woche.Besetzen(w2.staff);
    EXPECT_EQ(w2.Tage(w2.mini), (std::vector<int> { 1, 2, 3, 4 }));
    EXPECT_EQ(w2.Tage(w2.alt), (std::vector<int> { 5, 6 }));
    EXPECT_TRUE(RechtsFunde(Pruefen(w2.woche)).empty());
    job.bisher[{ 2027, 1u }] += 4 * 9490;
    EXPECT_EQ((job.bisher[{ 2027, 1u }]), 56940);

    // 11.1.-16.1. and the rest of January: 63,60 EUR left, no shift.
    for (int woche = 0; woche < 3; ++woche) {
        Minijobwoche w(Plus(Montag4Jan2027, 7 * (woche + 1)), job);
        w.woche.Besetzen(w.staff);
        EXPECT_TRUE(w.Tage(w.mini).empty()) << woche;
        EXPECT_EQ(w.Tage(w.alt).size(), 6u);
    }

    // Without the limit kept he would work all six days of the second week.
    Minijobber anfang = job;
    anfang.bisher[{ 2027, 1u }] = 2 * 9490;
    Minijobwoche frei(Montag4Jan2027, anfang);
    TArbeitszeitRegeln ohneGrenze;
    ohneGrenze.MinijobGrenze = false;
    frei.woche.SetRechtEinhalten(ohneGrenze);
    frei.woche.Besetzen(frei.staff);
    EXPECT_EQ(frei.Tage(frei.mini).size(), 6u);
}

// The check names an overrun pinned by hand: 569,40 EUR so far and a shift
// of 94,90 on Monday 11.1. make 664,30.
TEST(MinijobPruefen, FestgehalteneUeberschreitung)
{
    Minijobber job { 1, { { { 2027, 1u }, 56940 } }, {} };
    Minijobwoche w(Plus(Montag4Jan2027, 7), job);
    for (int i = 0; i < 13; ++i)
        w.woche.GetTag(1).GetSchicht(0).SetBlock(i, w.mini, true);
    w.woche.Besetzen(w.staff);
    // The pin stays; nothing else is given to him.
    EXPECT_EQ(w.Tage(w.mini), std::vector<int> { 1 });
    std::vector<Erwartet> gefunden = RechtsFunde(Pruefen(w.woche));
    EXPECT_EQ(gefunden,
        (std::vector<Erwartet> {
            { 1, TRegel::MinijobGrenze, "664,30 € im Januar 2027 (Grenze 633 €)" } }));
    // The cells beyond the limit: 63,60 EUR left are 8 half hours of 7,30
    // (58,40); the ninth (65,70) passes it, so blocks 9..13.
    for (const TVerstoss &v : Pruefen(w.woche))
        if (v.regel == TRegel::MinijobGrenze) {
            ASSERT_EQ(v.zellen.size(), 5u);
            EXPECT_EQ(v.zellen.front(), (TZelle { 1, 0, 9 }));
        }
    EXPECT_EQ(RegelText(TRegel::MinijobGrenze), "Minijob: Verdienstgrenze");
    // Without the rule there is nothing to name.
    TArbeitszeitRegeln ohne;
    ohne.MinijobGrenze = false;
    EXPECT_TRUE(RechtsFunde(Pruefen(w.woche, ohne)).empty());
}

// The earlier months as the check names them: 569,40 EUR so far in January
// 2027 and a shift of 94,90 pinned on Tuesday 12.1. (664,30, over 633); the
// months before that passed the limit of 603 (twice 1206) vary.
TEST(MinijobPruefen, MonateUeberDerGrenze)
{
    const year_month okt = year { 2026 } / October;
    const year_month nov = year { 2026 } / November;
    const year_month dez = year { 2026 } / December;
    const std::string januar = "664,30 € im Januar 2027 (Grenze 633 €)";
    struct Fall {
        std::vector<TMinijobVormonat> ueberschritten;
        std::vector<Erwartet> erwartet;
    };
    const std::vector<Fall> faelle {
        { {}, { { 2, TRegel::MinijobGrenze, januar } } },
        // Two, each at most twice the limit: allowed, only counted.
        { { { okt, 61320, 60300 }, { dez, 120600, 60300 } },
            { { 2, TRegel::MinijobGrenze,
                januar + "; 2 der letzten 12 Monate über der Grenze" } } },
        // One a cent over twice the limit.
        { { { nov, 120601, 60300 } },
            { { 2, TRegel::MinijobGrenze, "1206,01 € im November 2026 (doppelte Grenze 1206 €)" },
                { 2, TRegel::MinijobGrenze,
                    januar + "; 1 der letzten 12 Monate über der Grenze" } } },
        // A third month.
        { { { okt, 61320, 60300 }, { nov, 60400, 60300 }, { dez, 70000, 60300 } },
            { { 2, TRegel::MinijobGrenze, "3 der letzten 12 Monate über der Grenze" },
                { 2, TRegel::MinijobGrenze,
                    januar + "; 3 der letzten 12 Monate über der Grenze" } } },
    };
    for (const Fall &fall : faelle) {
        Minijobber job { 1, { { { 2027, 1u }, 56940 } }, {} };
        TPersonenFragen fragen;
        fragen.Minijob = [&](std::int32_t nr, year_month monat) -> std::optional<TMinijobMonat> {
            std::optional<TMinijobMonat> m = job.Frage()(nr, monat);
            if (m)
                m->Ueberschritten = fall.ueberschritten;
            return m;
        };
        Minijobwoche w(Plus(Montag4Jan2027, 7), job);
        w.woche.SetPersonenFragen(fragen);
        for (int i = 0; i < 13; ++i)
            w.woche.GetTag(2).GetSchicht(0).SetBlock(i, w.mini, true);
        EXPECT_EQ(RechtsFunde(Pruefen(w.woche)), fall.erwartet)
            << fall.ueberschritten.size() << " Monate";
        // The breach of the earlier months names none of this week's
        // blocks: nothing of the week is to be taken from him for it.
        for (const TVerstoss &v : Pruefen(w.woche))
            if (v.regel == TRegel::MinijobGrenze && v.detail.find(januar) != 0) {
                EXPECT_TRUE(v.zellen.empty()) << v.detail;
            }
        TArbeitszeitRegeln ohne;
        ohne.MinijobGrenze = false;
        EXPECT_TRUE(RechtsFunde(Pruefen(w.woche, ohne)).empty());
    }
}

// The earlier months are the check's to name: "Woche besetzen" still plans
// a minijobber with three of them up to his month's limit.
TEST(MinijobPlanen, FruehereMonateSperrenIhnNicht)
{
    Minijobber job { 1, { { { 2027, 1u }, 2 * 9490 } }, {} };
    TPersonenFragen fragen;
    fragen.Minijob = [&](std::int32_t nr, year_month monat) -> std::optional<TMinijobMonat> {
        std::optional<TMinijobMonat> m = job.Frage()(nr, monat);
        if (m)
            m->Ueberschritten = { { year { 2026 } / October, 61320, 60300 },
                { year { 2026 } / November, 130000, 60300 },
                { year { 2026 } / December, 61320, 60300 } };
        return m;
    };
    // 189,80 so far: four shifts of 94,90 make 569,40, a fifth would pass
    // 633, as without earlier months.
    Minijobwoche w(Montag4Jan2027, job);
    w.woche.SetPersonenFragen(fragen);
    w.woche.Besetzen(w.staff);
    EXPECT_EQ(w.Tage(w.mini), (std::vector<int> { 1, 2, 3, 4 }));
    EXPECT_EQ(RechtsFunde(Pruefen(w.woche)),
        (std::vector<Erwartet> { { 1, TRegel::MinijobGrenze,
            "3 der letzten 12 Monate über der Grenze; 1300,00 € im November 2026 (doppelte "
            "Grenze 1206 €)" } }));
}

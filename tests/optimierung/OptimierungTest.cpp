#include "Alltagsbelegschaft.h"
#include "PlanHilfen.h"
#include "Pruefhilfen.h"
#include "uOptimierung.h"
#include "uPlanStand.h"
#include "uUhr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace
{

// Generous: the small weeks here are solved to the end long before.
TOptimierEinstellungen Einstellungen(bool ruhezeit = false)
{
    TOptimierEinstellungen e;
    e.zeitSekunden = 20.0;
    e.ruhezeit = ruhezeit;
    // The weeks here were worked out by hand half hour by half hour,
    // without breaks (a whole shift in one hand is 6.5 h in a row) and
    // without the stretches' rules: they test the block model. The rules,
    // on by default, plan in stretches and have tests of their own.
    e.regeln.PausePruefen = false;
    e.regeln.EinsaetzeAmTag = 0;
    e.regeln.Mindesteinsatz = 0.0;
    return e;
}

std::unique_ptr<TWoche> EinArbeitsplatz(int spaetEnde = 26)
{
    return std::make_unique<TWoche>(1, ArtBueffet, 13, spaetEnde);
}

void NurTag(TMitarbeiter &m, int tag)
{
    for (int t = ErsterTag; t <= LetzterTag; ++t)
        m.SetTag(t, t == tag ? 1 : 0);
}

// Every rule a plan of the optimiser must keep. Pinned blocks are taken as
// given: only the blocks it planned itself must fit their holder. The
// working-time rules are asked of the check (Pruefen) with the rules the
// optimiser was given: whatever it lists must be there with the pins alone.
void PruefeRegeln(TWoche &woche, TMaListe &staff, const TOptimierEinstellungen &einstellungen)
{
    std::map<const TMitarbeiter *, int> bloecke, feste;
    for (int tag = ErsterTag; tag <= LetzterTag; ++tag) {
        TTag &t = woche.GetTag(tag);
        for (std::int32_t s = 0; s < t.GetSchichtAnzahl(); ++s) {
            const TSchicht &schicht = t.GetSchicht(s);
            std::set<std::int32_t> indizes;
            for (const TBlockEintrag &e : schicht.GetBloecke()) {
                SCOPED_TRACE("day " + std::to_string(tag) + ", shift " + std::to_string(s)
                    + ", block " + std::to_string(e.index));
                ASSERT_NE(e.m, nullptr);
                EXPECT_TRUE(indizes.insert(e.index).second) << "block staffed twice";
                EXPECT_GE(e.index, 0);
                EXPECT_LT(e.index, schicht.GetDauer());
                ++bloecke[e.m];
                if (e.fest) {
                    ++feste[e.m];
                    continue;
                }
                const TMitarbeiter &m = *e.m;
                EXPECT_TRUE(m.KannArbeitsplatz(schicht.ArtVonName()));
                EXPECT_EQ(m.GetTag(tag), 1);
                EXPECT_EQ(m.GetStatus(), 0);
                EXPECT_NE(schicht.GetArt() == 0 ? m.GetFrueh() : m.GetSpaet(), 0);
                EXPECT_EQ(einstellungen.abwesend.count({ &m, tag }), 0u) << "absent";
            }
        }
    }
    for (std::int32_t i = 1; i <= staff.Count(); ++i) {
        const TMitarbeiter *m = staff.GetMitarbeiter(i);
        EXPECT_DOUBLE_EQ(m->GetIststunden(), 0.5 * bloecke[m]) << m->GetVorname();
        // Hours beyond the target only where pins put them.
        const int soll = static_cast<int>(std::floor(m->GetSollstunden() * 2.0 + 1e-9));
        EXPECT_LE(bloecke[m], std::max(soll, feste[m])) << m->GetVorname();
        if (feste[m] >= soll) {
            EXPECT_EQ(bloecke[m], feste[m]) << m->GetVorname();
        }
    }
    for (const std::string &neu : NeueVerstoesse(woche, einstellungen.regeln, einstellungen.ruhezeit))
        ADD_FAILURE() << neu;
}

int Bloecke(TWoche &woche)
{
    return BesetzteBloecke(woche);
}

TEST(WocheOptimieren, StaffsWhatTheGreedyPlannerGivesUpOnAnUnsuitableLastRun)
{
    TMaListe staff;
    TMitarbeiter &a = Vielseitig(staff, "Abel", 5);
    TMitarbeiter &c = Vielseitig(staff, "Christ", 40);
    c.SetBueffet(0);
    auto woche = EinArbeitsplatz();
    woche->Besetzen(staff);
    ASSERT_EQ(Bloecke(*woche), 0) << "the greedy planner is expected to give up here";

    const auto einstellungen = Einstellungen();
    const TOptimierErgebnis e = WocheOptimieren(*woche, staff, einstellungen);
    EXPECT_EQ(e.besetzt, 10);
    EXPECT_EQ(e.obergrenze, 10);
    EXPECT_TRUE(e.optimal);
    EXPECT_EQ(Bloecke(*woche), 10);
    EXPECT_DOUBLE_EQ(a.GetIststunden(), 5.0);
    EXPECT_DOUBLE_EQ(c.GetIststunden(), 0.0);
    // Ten blocks of one shift in one hand need no hand-over.
    EXPECT_EQ(e.uebergaben, 0);
    PruefeRegeln(*woche, staff, einstellungen);
}

TEST(WocheOptimieren, SpendsHoursWhereTheyStaffMost)
{
    // The greedy planner gives A Montag's early shift; B can only work
    // Montag early, so the optimiser puts A on Dienstag instead.
    TMaListe staff;
    TMitarbeiter &a = Vielseitig(staff, "Abel", 6.5);
    TMitarbeiter &b = Vielseitig(staff, "Bauer", 6.5);
    NurTag(a, 1);
    a.SetTag(2, 1);
    NurTag(b, 1);
    b.SetSpaet(0);
    a.SetFrueh(1);
    a.SetSpaet(0);
    auto woche = EinArbeitsplatz();
    woche->Besetzen(staff);
    ASSERT_EQ(Bloecke(*woche), 13);

    const auto einstellungen = Einstellungen();
    const TOptimierErgebnis e = WocheOptimieren(*woche, staff, einstellungen);
    EXPECT_EQ(e.besetzt, 26);
    EXPECT_TRUE(e.optimal);
    EXPECT_EQ(BesetzungVon(woche->GetTag(1).GetSchicht(0)), Folge({ { &b, 13 } }));
    EXPECT_EQ(BesetzungVon(woche->GetTag(2).GetSchicht(0)), Folge({ { &a, 13 } }));
    PruefeRegeln(*woche, staff, einstellungen);
}

TEST(WocheOptimieren, KeepsEachShiftInOneHandWhenTheHoursAllowIt)
{
    TMaListe staff;
    TMitarbeiter &a = Vielseitig(staff, "Abel", 6.5);
    TMitarbeiter &b = Vielseitig(staff, "Bauer", 6.5);
    NurTag(a, 3);
    NurTag(b, 3);
    auto woche = EinArbeitsplatz();

    const auto einstellungen = Einstellungen();
    const TOptimierErgebnis e = WocheOptimieren(*woche, staff, einstellungen);
    EXPECT_EQ(e.besetzt, 26);
    EXPECT_EQ(e.uebergaben, 0);
    TTag &mittwoch = woche->GetTag(3);
    for (int s = 0; s < 2; ++s) {
        const Laeufe laeufe = LaeufeVon(BesetzungVon(mittwoch.GetSchicht(s)));
        ASSERT_EQ(laeufe.size(), 1u) << "shift " << s;
        EXPECT_EQ(laeufe[0].second, 13);
    }
    EXPECT_TRUE(a.GetEingesetzt(3));
    EXPECT_TRUE(b.GetEingesetzt(3));
    PruefeRegeln(*woche, staff, einstellungen);
}

TEST(WocheOptimieren, NeverGivesUpABlockForFewerHandOvers)
{
    // A has 5 hours, B 1.5: the early shift can only be full when split.
    TMaListe staff;
    TMitarbeiter &a = Vielseitig(staff, "Abel", 5);
    TMitarbeiter &b = Vielseitig(staff, "Bauer", 1.5);
    for (TMitarbeiter *m : { &a, &b }) {
        NurTag(*m, 1);
        m->SetSpaet(0);
    }
    auto woche = EinArbeitsplatz();
    const auto einstellungen = Einstellungen();
    const TOptimierErgebnis e = WocheOptimieren(*woche, staff, einstellungen);
    EXPECT_EQ(e.besetzt, 13);
    EXPECT_EQ(e.uebergaben, 1);
    EXPECT_EQ(LaeufeVon(BesetzungVon(woche->GetTag(1).GetSchicht(0))).size(), 2u);
    PruefeRegeln(*woche, staff, einstellungen);
}

TEST(WocheOptimieren, LeavesPinnedBlocksAsTheyAreAndCountsTheirHours)
{
    TMaListe staff;
    TMitarbeiter &a = Vielseitig(staff, "Abel", 8);
    TMitarbeiter &b = Vielseitig(staff, "Bauer", 40);
    // Not a kitchen hand, not on Montag: pinned there all the same.
    b.SetBueffet(0);
    b.SetTag(1, 0);
    auto woche = EinArbeitsplatz();
    TSchicht &frueh = woche->GetTag(1).GetSchicht(0);
    for (int i : { 2, 3, 4 })
        frueh.SetBlock(i, &b, true);
    frueh.SetBlock(8, &a, true);
    TSchicht &spaet = woche->GetTag(1).GetSchicht(1);
    spaet.SetBlock(0, &b, false);

    const auto einstellungen = Einstellungen();
    const TOptimierErgebnis e = WocheOptimieren(*woche, staff, einstellungen);
    for (int i : { 2, 3, 4 }) {
        EXPECT_EQ(frueh.GetBlock(i), &b);
        EXPECT_TRUE(frueh.IstFest(i));
    }
    EXPECT_EQ(frueh.GetBlock(8), &a);
    EXPECT_TRUE(frueh.IstFest(8));
    // The unpinned block is planned anew, and b may take no Büffet block.
    EXPECT_NE(spaet.GetBlock(0), &b);
    EXPECT_DOUBLE_EQ(b.GetIststunden(), 1.5);
    // A's 8 hours: the pinned half hour and 15 blocks more.
    EXPECT_DOUBLE_EQ(a.GetIststunden(), 8.0);
    EXPECT_EQ(e.besetzt, 4 + 15);
    PruefeRegeln(*woche, staff, einstellungen);
}

TEST(WocheOptimieren, GivesAbsentEmployeesNothingThatDay)
{
    TMaListe staff;
    TMitarbeiter &a = Vielseitig(staff, "Abel", 40);
    TMitarbeiter &b = Vielseitig(staff, "Bauer", 40);
    auto woche = EinArbeitsplatz();
    auto einstellungen = Einstellungen();
    einstellungen.abwesend = { { &a, 1 }, { &a, 2 }, { &b, 2 } };
    WocheOptimieren(*woche, staff, einstellungen);
    for (int s = 0; s < 2; ++s) {
        for (const TBlockEintrag &e : woche->GetTag(1).GetSchicht(s).GetBloecke())
            EXPECT_EQ(e.m, &b);
        EXPECT_TRUE(woche->GetTag(2).GetSchicht(s).GetBloecke().empty());
    }
    EXPECT_EQ(woche->GetTag(1).GetSchicht(0).GetBloecke().size()
            + woche->GetTag(1).GetSchicht(1).GetBloecke().size(),
        20u);
    PruefeRegeln(*woche, staff, einstellungen);
}

// Absences the week was given count as well as those of the settings.
TEST(WocheOptimieren, GivesNothingOnTheDaysTheWeekSaysHeIsAway)
{
    TMaListe staff;
    TMitarbeiter &a = Vielseitig(staff, "Abel", 40);
    TMitarbeiter &b = Vielseitig(staff, "Bauer", 40);
    auto woche = EinArbeitsplatz();
    woche->SetAbwesenheiten([&](std::int32_t persNr, int tag) {
        return (persNr == a.GetPersNr() && (tag == 1 || tag == 2))
                || (persNr == b.GetPersNr() && tag == 2)
            ? std::string("Urlaub bis 26.12.")
            : std::string();
    });
    WocheOptimieren(*woche, staff, Einstellungen());
    int abelTag3 = 0;
    for (int s = 0; s < 2; ++s) {
        for (const TBlockEintrag &e : woche->GetTag(1).GetSchicht(s).GetBloecke())
            EXPECT_EQ(e.m, &b);
        EXPECT_TRUE(woche->GetTag(2).GetSchicht(s).GetBloecke().empty());
        for (const TBlockEintrag &e : woche->GetTag(3).GetSchicht(s).GetBloecke())
            abelTag3 += e.m == &a ? 1 : 0;
    }
    // Only those days: on Wednesday Abel works again.
    EXPECT_GT(abelTag3, 0);
}

TEST(WocheOptimieren, WorksNobodyMoreThanTenHoursADay)
{
    TMaListe staff;
    TMitarbeiter &a = Vielseitig(staff, "Abel", 40);
    auto woche = EinArbeitsplatz();
    const auto einstellungen = Einstellungen();
    const TOptimierErgebnis e = WocheOptimieren(*woche, staff, einstellungen);
    // 40 hours in days of at most 10.
    EXPECT_EQ(e.besetzt, 80);
    EXPECT_EQ(e.obergrenze, 80);
    EXPECT_DOUBLE_EQ(a.GetIststunden(), 40.0);
    PruefeRegeln(*woche, staff, einstellungen);
}

// One workplace of the grid's day: the rest between two days only holds
// when the rule is on. (The days here were once 24 hours long; the clock
// has 26 blocks, and the check, which judges the plans, reads only those.)
TEST(WocheOptimieren, KeepsElevenHoursOfRestOnlyWhenAskedTo)
{
    bool ohneRegelZuKurz = false;
    for (int seed = 1; seed <= 4; ++seed) {
        for (bool ruhezeit : { false, true }) {
            SCOPED_TRACE("seed " + std::to_string(seed) + (ruhezeit ? ", rest" : ""));
            std::mt19937 zufall(static_cast<std::mt19937::result_type>(seed));
            TMaListe staff;
            AlltagsBelegschaft(zufall, staff, 4);
            for (std::int32_t i = 1; i <= staff.Count(); ++i)
                staff.GetMitarbeiter(i)->SetBueffet(1);
            auto woche = EinArbeitsplatz();
            // Whatever the search reaches in the time, the rules hold.
            auto einstellungen = Einstellungen(ruhezeit);
            einstellungen.zeitSekunden = 1.0;
            WocheOptimieren(*woche, staff, einstellungen);
            PruefeRegeln(*woche, staff, einstellungen);
            if (ruhezeit)
                continue;
            ohneRegelZuKurz = ohneRegelZuKurz
                || Verstoesse(*woche, einstellungen.regeln, TRegel::Ruhezeit) > 0;
        }
    }
    EXPECT_TRUE(ohneRegelZuKurz) << "without the rule some plan should rest too little";
}

// Monday's last block pinned, the same person free for Tuesday's early
// shift only: the rest decides where his Tuesday may begin. By the clock:
// block 26 ends at 21:00, block 25 at 20:30, block 9 at 12:00; block 1
// starts at 7:30, block 2 at 8:00, block 3 at 8:30, block 10 (after the
// free half hour) at 12:30.
TEST(WocheOptimieren, KeepsTheRestByTheClockAcrossTheNightAndTheNoonGap)
{
    struct TFall {
        const char *name;
        int montag;
        double ruhe;
        bool einhalten;
        // His first block on Tuesday: the first whose rest suffices.
        int erster;
    };
    const TFall faelle[] = {
        { "21:00 to 7:30 is 10.5 h", 26, 11.0, true, 2 },
        { "20:30 to 7:30 is 11 h", 25, 11.0, true, 1 },
        { "21:00 to 8:30 is 11.5 h", 26, 11.5, true, 3 },
        { "12:00 to 12:30 next day is 24.5 h", 9, 24.5, true, 10 },
        { "24 h after 12:00: no block starts at 12:00", 9, 24.0, true, 10 },
        { "without the rule", 26, 11.0, false, 1 },
    };
    for (const TFall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        TMaListe staff;
        TMitarbeiter &a = Vielseitig(staff, "Abel", 7.0);
        NurTag(a, 2);
        a.SetSpaet(0);
        auto woche = EinArbeitsplatz();
        const bool spaet = !IstFrueh(fall.montag);
        woche->GetTag(1)
            .GetSchicht(spaet ? 1 : 0)
            .SetBlock(fall.montag - (spaet ? SchichtBloecke : 0) - 1, &a, true);
        auto einstellungen = Einstellungen(fall.einhalten);
        einstellungen.regeln.MindestRuhezeit = fall.ruhe;
        const TOptimierErgebnis e = WocheOptimieren(*woche, staff, einstellungen);

        // Seven hours: the pinned half hour and all he may of Tuesday's 13.
        const TSchicht &dienstag = woche->GetTag(2).GetSchicht(0);
        for (int block = 1; block <= SchichtBloecke; ++block)
            EXPECT_EQ(dienstag.GetBlock(block - 1), block >= fall.erster ? &a : nullptr)
                << "block " << block;
        EXPECT_EQ(e.besetzt, 1 + SchichtBloecke - fall.erster + 1);
        const int ruhe = Verstoesse(*woche, einstellungen.regeln, TRegel::Ruhezeit);
        EXPECT_EQ(ruhe, fall.einhalten ? 0 : 1);
        PruefeRegeln(*woche, staff, einstellungen);
    }
}

// The rules of "Regeln…", each value changed alone, on seeded weeks: the
// optimiser's plan has none of the breaches the check would list with those
// rules. Each value bites: given the default rules instead, some plan of
// the same weeks breaks it.
TEST(WocheOptimieren, KeepsEveryValueOfTheRules)
{
    struct TFall {
        const char *name;
        TRegel regel;
        bool ruhezeit;
        void (*setzen)(TArbeitszeitRegeln &);
    };
    const TFall faelle[] = {
        { "14 h rest", TRegel::Ruhezeit, true,
            [](TArbeitszeitRegeln &r) { r.MindestRuhezeit = 14.0; } },
        { "an 8 h day", TRegel::Tageszeit, false,
            [](TArbeitszeitRegeln &r) { r.HoechstTageszeit = 8.0; } },
        { "a 6 h day", TRegel::Tageszeit, false,
            [](TArbeitszeitRegeln &r) { r.HoechstTageszeit = 6.0; } },
        { "a 20 h week", TRegel::Wochenzeit, false,
            [](TArbeitszeitRegeln &r) { r.HoechstWochenzeit = 20.0; } },
        { "the law's breaks, as by default", TRegel::Pause, false,
            [](TArbeitszeitRegeln &r) { r.PausePruefen = TArbeitszeitRegeln {}.PausePruefen; } },
        { "the law's breaks with the rest", TRegel::Pause, true,
            [](TArbeitszeitRegeln &r) { r.PausePruefen = TArbeitszeitRegeln {}.PausePruefen; } },
        { "an hour after 4 h", TRegel::Pause, false,
            [](TArbeitszeitRegeln &r) {
                r.PausePruefen = true;
                r.PauseNach = 4.0;
                r.MindestPause = 1.0;
            } },
    };
    for (const TFall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        bool beisst = false;
        for (int seed = 1; seed <= 2; ++seed) {
            SCOPED_TRACE("seed " + std::to_string(seed));
            for (bool mitRegeln : { true, false }) {
                std::mt19937 zufall(static_cast<std::mt19937::result_type>(seed));
                TMaListe staff;
                AlltagsBelegschaft(zufall, staff, 12);
                auto woche = AlltagsWoche();
                auto einstellungen = Einstellungen(fall.ruhezeit);
                einstellungen.zeitSekunden = 1.0;
                // Against the rules without breaks, the value alone changed.
                TArbeitszeitRegeln regeln = einstellungen.regeln;
                fall.setzen(regeln);
                if (mitRegeln)
                    einstellungen.regeln = regeln;
                WocheOptimieren(*woche, staff, einstellungen);
                const int verstoesse = Verstoesse(*woche, regeln, fall.regel);
                if (!mitRegeln) {
                    beisst = beisst || verstoesse > 0;
                    continue;
                }
                EXPECT_EQ(verstoesse, 0);
                PruefeRegeln(*woche, staff, einstellungen);
            }
        }
        EXPECT_TRUE(beisst) << "the value should matter on these weeks";
    }
}

// Seeded realistic weeks with pins, an absence and either rest rule: every
// plan keeps the rules and stays within its own bound.
TEST(WocheOptimieren, KeepsTheRulesOnSeededWeeks)
{
    for (int seed = 1; seed <= 5; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 zufall(static_cast<std::mt19937::result_type>(seed));
        TMaListe staff;
        AlltagsBelegschaft(zufall, staff, Zufall(zufall, 6, 16));
        auto woche = AlltagsWoche();
        // A few pins and an absence, as a person would set them.
        woche->GetTag(2).GetSchicht(1).SetBlock(4, staff.GetMitarbeiter(1), true);
        woche->GetTag(5).GetSchicht(6).SetBlock(0, staff.GetMitarbeiter(2), true);
        auto einstellungen = Einstellungen(seed % 2 == 0);
        einstellungen.zeitSekunden = 1.5;
        einstellungen.abwesend = { { staff.GetMitarbeiter(3), 4 } };
        const TOptimierErgebnis e = WocheOptimieren(*woche, staff, einstellungen);
        EXPECT_EQ(e.besetzt, Bloecke(*woche));
        EXPECT_GE(e.obergrenze, e.besetzt);
        EXPECT_LE(e.obergrenze, e.bloecke);
        EXPECT_EQ(e.bloecke, 624);
        EXPECT_EQ(woche->GetTag(2).GetSchicht(1).GetBlock(4), staff.GetMitarbeiter(1));
        EXPECT_EQ(woche->GetTag(5).GetSchicht(6).GetBlock(0), staff.GetMitarbeiter(2));
        PruefeRegeln(*woche, staff, einstellungen);
    }
}

// The bound the search states first (the flow of hours to blocks, which
// leaves the rest rule out) is never below what the solver finds with the
// rule, and without it the plan reaches that bound.
TEST(WocheOptimieren, TheBoundBeforeTheSearchHoldsAgainstTheSolver)
{
    int geloest = 0;
    for (int seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        for (const bool ruhezeit : { true, false }) {
            SCOPED_TRACE(ruhezeit ? "rest" : "no rest");
            std::mt19937 zufall(static_cast<std::mt19937::result_type>(100 + seed));
            TMaListe staff;
            AlltagsBelegschaft(zufall, staff, Zufall(zufall, 6, 16));
            auto woche = AlltagsWoche();
            woche->GetTag(3).GetSchicht(2).SetBlock(5, staff.GetMitarbeiter(1), true);
            auto einstellungen = Einstellungen(ruhezeit);
            einstellungen.zeitSekunden = 5.0;
            einstellungen.abwesend = { { staff.GetMitarbeiter(2), 1 } };
            std::vector<TOptimierStand> staende;
            einstellungen.fortschritt
                = [&staende](const TOptimierStand &stand) { staende.push_back(stand); };
            const TOptimierErgebnis e = WocheOptimieren(*woche, staff, einstellungen);
            ASSERT_FALSE(staende.empty());
            // The first report: the greedy plan and the bound.
            const TOptimierStand &erster = staende.front();
            EXPECT_LE(e.besetzt, erster.obergrenze);
            EXPECT_GE(e.besetzt, erster.besetzt);
            if (ruhezeit && erster.besetzt < erster.obergrenze)
                ++geloest;
            if (!ruhezeit) {
                EXPECT_EQ(e.besetzt, erster.obergrenze);
                EXPECT_EQ(e.obergrenze, e.besetzt);
            }
            EXPECT_EQ(e.besetzt, Bloecke(*woche));
            EXPECT_EQ(woche->GetTag(3).GetSchicht(2).GetBlock(5), staff.GetMitarbeiter(1));
            PruefeRegeln(*woche, staff, einstellungen);
        }
    }
    // The weeks must give the solver something to find beyond the greedy plan.
    EXPECT_GE(geloest, 3) << geloest;
}

// A large kitchen's week is too large for the solver in its time, yet gets
// the most blocks the hours allow, without breaking a rule or a pin.
TEST(WocheOptimieren, ALargeWeekGetsTheMostBlocksWithoutTheSolver)
{
    const auto woche = [](TMaListe &staff) {
        std::mt19937 zufall(1000);
        AlltagsBelegschaft(zufall, staff, 150);
        auto w = AlltagsWoche(40);
        w->GetTag(2).GetSchicht(7).SetBlock(3, staff.GetMitarbeiter(5), true);
        return w;
    };
    TMaListe gierigStaff;
    auto gierig = woche(gierigStaff);
    gierig->Besetzen(gierigStaff);

    TMaListe staff;
    auto optimiert = woche(staff);
    auto einstellungen = Einstellungen();
    // Time enough for the flow in a sanitizer build on a busy machine (it
    // takes half a second in a normal build), and still too short to hand
    // the solver a model of this size.
    einstellungen.zeitSekunden = 30.0;
    einstellungen.abwesend = { { staff.GetMitarbeiter(6), 4 } };
    const TOptimierErgebnis e = WocheOptimieren(*optimiert, staff, einstellungen);
    ASSERT_LT(Bloecke(*gierig), e.bloecke) << "the greedy plan is expected to leave blocks";
    EXPECT_GT(e.besetzt, Bloecke(*gierig));
    EXPECT_EQ(e.besetzt, e.obergrenze);
    EXPECT_EQ(e.besetzt, Bloecke(*optimiert));
    EXPECT_EQ(optimiert->GetTag(2).GetSchicht(7).GetBlock(3), staff.GetMitarbeiter(5));
    // The share too: the flows find the fairest plan with that many blocks
    // and prove it, where the solver is not even asked.
    EXPECT_GT(e.anteil, 0.0);
    EXPECT_NEAR(e.anteil, e.anteilSchranke, 1e-12);
    PruefeRegeln(*optimiert, staff, einstellungen);
}

TEST(WocheOptimieren, AWeekStaffedInOneHandEachEndsProvenAtOnce)
{
    // Two full-timers cover the 156 blocks exactly, one shift each a day:
    // every block, every target and no hand-over, nothing left to search.
    TMaListe staff;
    Vielseitig(staff, "Abel", 39);
    Vielseitig(staff, "Bauer", 39);
    auto woche = EinArbeitsplatz();
    const auto einstellungen = Einstellungen();
    const TOptimierErgebnis e = WocheOptimieren(*woche, staff, einstellungen);
    EXPECT_EQ(e.besetzt, 156);
    EXPECT_DOUBLE_EQ(e.anteil, 1.0);
    EXPECT_EQ(e.uebergaben, 0);
    EXPECT_TRUE(e.optimal);
    EXPECT_EQ(e.schluss, TOptimierSchluss::Bewiesen);
    PruefeRegeln(*woche, staff, einstellungen);
}

TEST(WocheOptimieren, AFairerWeekEndsWhenItGainsNothingNotAtItsLimit)
{
    // The bench's first week: every block staffed, the share below the
    // relaxation's bound, so only the stall rule can end it before 20 s.
    std::mt19937 zufall(1000);
    TMaListe staff;
    AlltagsBelegschaft(zufall, staff, Zufall(zufall, 6, 18));
    auto woche = AlltagsWoche();
    const auto einstellungen = Einstellungen();
    const TOptimierErgebnis e = WocheOptimieren(*woche, staff, einstellungen);
    EXPECT_EQ(e.schluss, TOptimierSchluss::Stillstand);
    EXPECT_FALSE(e.optimal);
    EXPECT_EQ(e.besetzt, e.obergrenze);
    EXPECT_GE(e.anteil, 0.9 * e.anteilSchranke);
    PruefeRegeln(*woche, staff, einstellungen);
}

TEST(WocheOptimieren, StopsWhenCancelledAndKeepsAValidPlan)
{
    std::mt19937 zufall(7);
    TMaListe staff;
    AlltagsBelegschaft(zufall, staff, 14);
    auto woche = AlltagsWoche();
    std::atomic<bool> abbrechen { true };
    auto einstellungen = Einstellungen();
    einstellungen.abbrechen = &abbrechen;
    int meldungen = 0;
    einstellungen.fortschritt = [&](const TOptimierStand &stand) {
        ++meldungen;
        EXPECT_LE(stand.besetzt, stand.obergrenze);
        EXPECT_EQ(stand.bloecke, 624);
    };
    const TOptimierErgebnis e = WocheOptimieren(*woche, staff, einstellungen);
    EXPECT_FALSE(e.optimal);
    EXPECT_EQ(e.schluss, TOptimierSchluss::Abgebrochen);
    EXPECT_EQ(e.besetzt, Bloecke(*woche));
    EXPECT_GT(e.besetzt, 0);
    EXPECT_GE(meldungen, 1);
    PruefeRegeln(*woche, staff, einstellungen);
}

TEST(WocheOptimieren, SharesTheHoursWhenTheStaffCouldCoverMore)
{
    // 156 blocks, 208 half hours of targets: the greedy planner fills the
    // week with the two full-timers and leaves the part-timer at nothing.
    TMaListe staff;
    TMitarbeiter &a = Vielseitig(staff, "Abel", 39);
    TMitarbeiter &b = Vielseitig(staff, "Bauer", 39);
    TMitarbeiter &c = Vielseitig(staff, "Christ", 26);
    auto woche = EinArbeitsplatz();
    woche->Besetzen(staff);
    ASSERT_EQ(Bloecke(*woche), 156);
    ASSERT_DOUBLE_EQ(c.GetIststunden(), 0.0) << "the greedy plan was expected to leave C out";

    const auto einstellungen = Einstellungen();
    const TOptimierErgebnis e = WocheOptimieren(*woche, staff, einstellungen);
    EXPECT_EQ(e.besetzt, 156);
    EXPECT_EQ(Bloecke(*woche), 156);
    // The relaxation shares 156 of 208 evenly, 0.75 each; in whole half
    // hours the best is 58 of 78 for both full-timers (then 40 of 52 for C),
    // and the bisection over max-flows proves it: that is the bound.
    EXPECT_NEAR(e.anteilSchranke, 58.0 / 78.0, 1e-9);
    EXPECT_NEAR(e.anteil, 58.0 / 78.0, 1e-9);
    EXPECT_GE(a.GetIststunden(), 29.0);
    EXPECT_GE(b.GetIststunden(), 29.0);
    EXPECT_GE(c.GetIststunden(), 19.5);
    EXPECT_DOUBLE_EQ(
        a.GetIststunden() + b.GetIststunden() + c.GetIststunden(), 0.5 * Bloecke(*woche));
    PruefeRegeln(*woche, staff, einstellungen);
}

TEST(WocheOptimieren, MeasuresTheShareAgainstWhatEachCouldWork)
{
    // A could work 39 hours by his target but only Montag's 10 hours by his
    // days; B has the rest of the week. Both can get all they could work.
    TMaListe staff;
    TMitarbeiter &a = Vielseitig(staff, "Abel", 39);
    TMitarbeiter &b = Vielseitig(staff, "Bauer", 39);
    NurTag(a, 1);
    b.SetTag(1, 0);
    auto woche = EinArbeitsplatz();
    const auto einstellungen = Einstellungen();
    const TOptimierErgebnis e = WocheOptimieren(*woche, staff, einstellungen);
    EXPECT_DOUBLE_EQ(a.GetIststunden(), 10.0);
    EXPECT_DOUBLE_EQ(b.GetIststunden(), 39.0);
    EXPECT_DOUBLE_EQ(e.anteil, 1.0);
    EXPECT_EQ(e.besetzt, 20 + 78);
    EXPECT_TRUE(e.optimal);
    PruefeRegeln(*woche, staff, einstellungen);
}

TEST(WocheOptimieren, SharesWhatTheBlocksLeaveToShare)
{
    // Montag only: A may work early and late, 20 half hours by ten hours a
    // day; B has 10 hours too but may work late only, 13 half hours. The
    // early shift is A's alone, the late one theirs to share: 16 for A and
    // 10 for B give both at least 10 of 13 (0.77); one block either way
    // gives somebody less.
    TMaListe staff;
    TMitarbeiter &a = Vielseitig(staff, "Abel", 10);
    TMitarbeiter &b = Vielseitig(staff, "Bauer", 10);
    NurTag(a, 1);
    NurTag(b, 1);
    b.SetFrueh(0);
    auto woche = EinArbeitsplatz();
    const auto einstellungen = Einstellungen();
    const TOptimierErgebnis e = WocheOptimieren(*woche, staff, einstellungen);
    EXPECT_EQ(e.besetzt, 26);
    EXPECT_DOUBLE_EQ(a.GetIststunden(), 8.0);
    EXPECT_DOUBLE_EQ(b.GetIststunden(), 5.0);
    EXPECT_NEAR(e.anteil, 10.0 / 13.0, 1e-9);
    EXPECT_EQ(BesetzungVon(woche->GetTag(1).GetSchicht(0)), Folge({ { &a, 13 } }));
    // The late shift in two runs: one hand-over.
    EXPECT_EQ(e.uebergaben, 1);
    PruefeRegeln(*woche, staff, einstellungen);
}

TEST(WocheOptimieren, CancelKeepsTheBestPlanOnlyWhenItIsBetter)
{
    // Cancelled before it starts, the search has the greedy plan to offer.
    struct Fall {
        const char *name;
        bool vorherGierig;
        bool uebernommen;
    };
    for (const Fall &fall : { Fall { "empty plan before", false, true },
             Fall { "the greedy plan before", true, false } }) {
        SCOPED_TRACE(fall.name);
        std::mt19937 zufall(11);
        TMaListe staff;
        AlltagsBelegschaft(zufall, staff, 12);
        auto woche = AlltagsWoche();
        if (fall.vorherGierig)
            woche->Besetzen(staff);
        const TPlanStand vorher = PlanStand(*woche, staff);
        std::atomic<bool> abbrechen { true };
        auto einstellungen = Einstellungen();
        einstellungen.abbrechen = &abbrechen;
        const TOptimierErgebnis e = WocheOptimieren(*woche, staff, einstellungen);
        EXPECT_TRUE(e.abgebrochen);
        EXPECT_EQ(e.uebernommen, fall.uebernommen);
        if (fall.uebernommen) {
            EXPECT_EQ(OptimiertText(e),
                "Optimierung abgebrochen, bester Plan \xC3\xBC"
                "bernommen");
            EXPECT_GT(Bloecke(*woche), 0);
            EXPECT_EQ(Bloecke(*woche), e.besetzt);
        } else {
            EXPECT_EQ(OptimiertText(e),
                "Optimierung abgebrochen, Plan unver\xC3\xA4"
                "ndert");
            EXPECT_TRUE(PlanStand(*woche, staff) == vorher);
        }
        PruefeRegeln(*woche, staff, einstellungen);
    }
}

TEST(WocheOptimieren, CancelDuringTheSearchKeepsABetterPlan)
{
    // A plan before with a single block: whatever the search has found is
    // better, so it is taken, with every block it staffs.
    std::mt19937 zufall(5);
    TMaListe staff;
    AlltagsBelegschaft(zufall, staff, 16);
    auto woche = AlltagsWoche();
    woche->GetTag(1).GetSchicht(0).SetBlock(0, staff.GetMitarbeiter(1), false);
    std::atomic<bool> abbrechen { false };
    auto einstellungen = Einstellungen();
    einstellungen.fortschritt = [&](const TOptimierStand &) { abbrechen = true; };
    einstellungen.abbrechen = &abbrechen;
    const TOptimierErgebnis e = WocheOptimieren(*woche, staff, einstellungen);
    EXPECT_TRUE(e.abgebrochen);
    EXPECT_TRUE(e.uebernommen);
    EXPECT_GT(e.besetzt, 1);
    EXPECT_EQ(Bloecke(*woche), e.besetzt);
    PruefeRegeln(*woche, staff, einstellungen);
}

TEST(WocheOptimieren, ARunToItsEndIsNoCancel)
{
    std::mt19937 zufall(3);
    TMaListe staff;
    AlltagsBelegschaft(zufall, staff, 8);
    auto woche = AlltagsWoche();
    std::atomic<bool> abbrechen { false };
    auto einstellungen = Einstellungen();
    einstellungen.zeitSekunden = 1.0;
    einstellungen.abbrechen = &abbrechen;
    const TOptimierErgebnis e = WocheOptimieren(*woche, staff, einstellungen);
    EXPECT_FALSE(e.abgebrochen);
    EXPECT_TRUE(e.uebernommen);
    EXPECT_EQ(OptimiertText(e).rfind("Optimiert: ", 0), 0u);
    EXPECT_EQ(Bloecke(*woche), e.besetzt);
    PruefeRegeln(*woche, staff, einstellungen);
}

TEST(WocheOptimieren, NoTimeToBuildTheModelKeepsTheGreedyPlan)
{
    // A week too large for its time limit: the greedy plan, exactly.
    const auto woche = [](TMaListe &staff) {
        std::mt19937 zufall(21);
        AlltagsBelegschaft(zufall, staff, 12);
        return AlltagsWoche();
    };
    TMaListe gierigStaff;
    auto gierig = woche(gierigStaff);
    gierig->Besetzen(gierigStaff);

    TMaListe staff;
    auto optimiert = woche(staff);
    auto einstellungen = Einstellungen();
    einstellungen.zeitSekunden = 0.0;
    const TOptimierErgebnis e = WocheOptimieren(*optimiert, staff, einstellungen);
    EXPECT_EQ(e.besetzt, Bloecke(*gierig));
    EXPECT_EQ(Bloecke(*optimiert), Bloecke(*gierig));
    for (std::int32_t i = 1; i <= staff.Count(); ++i)
        EXPECT_DOUBLE_EQ(staff.GetMitarbeiter(i)->GetIststunden(),
            gierigStaff.GetMitarbeiter(i)->GetIststunden());
    EXPECT_FALSE(e.optimal);
    EXPECT_FALSE(e.abgebrochen);
    EXPECT_EQ(e.schluss, TOptimierSchluss::Zeit);
}

TEST(WocheOptimieren, ProgressSpeaksPlainly)
{
    struct Fall {
        TOptimierStand stand;
        double vergangen, uebrig;
        const char *text;
    };
    const Fall faelle[] = {
        { { 610, 616, 624 }, 2.4, 7.6,
            "610 von 624 Bl\xC3\xB6"
            "cken besetzt, h\xC3\xB6"
            "chstens 616 m\xC3\xB6"
            "glich\n2 s vergangen, h\xC3\xB6"
            "chstens noch 8 s" },
        { { 624, 624, 624 }, 0.2, 9.8,
            "624 von 624 Bl\xC3\xB6"
            "cken besetzt \xE2\x80\x93 mehr ist mit diesem Personal nicht m\xC3\xB6"
            "glich\n0 s vergangen, h\xC3\xB6"
            "chstens noch 10 s" },
        { { 300, 300, 624 }, 10.0, -0.3,
            "300 von 624 Bl\xC3\xB6"
            "cken besetzt \xE2\x80\x93 mehr ist mit diesem Personal nicht m\xC3\xB6"
            "glich\n10 s vergangen, h\xC3\xB6"
            "chstens noch 0 s" },
    };
    for (const Fall &fall : faelle)
        EXPECT_EQ(FortschrittText(fall.stand, fall.vergangen, fall.uebrig), fall.text);
}

TEST(WocheOptimieren, StatusText)
{
    TOptimierErgebnis e;
    e.besetzt = 412;
    e.bloecke = 624;
    e.obergrenze = 415;
    EXPECT_EQ(OptimiertText(e),
        "Optimiert: 412 von 624 Bl\xC3\xB6"
        "cken besetzt (h\xC3\xB6"
        "chstens m\xC3\xB6"
        "glich: 415)");
    e.optimal = true;
    EXPECT_EQ(OptimiertText(e),
        "Optimiert: 412 von 624 Bl\xC3\xB6"
        "cken besetzt (optimal)");
}

} // namespace

// What a run reached, in whole percent never above the share, and why it
// stopped, in the words the dialog and the command line use.
TEST(WocheOptimieren, ReachedTextSaysHowFarAndWhyItStopped)
{
    TOptimierErgebnis e;
    e.besetzt = 612;
    e.obergrenze = 616;
    e.anteil = 0.8299;
    e.anteilSchranke = 0.9;
    e.strecken = 141;
    e.uebergaben = 14;
    const struct {
        TOptimierSchluss schluss;
        const char *wort;
    } faelle[] = {
        { TOptimierSchluss::Bewiesen, "bewiesen" },
        { TOptimierSchluss::Stillstand, "Stillstand" },
        { TOptimierSchluss::Zeit, "Zeit" },
        { TOptimierSchluss::Abgebrochen, "abgebrochen" },
    };
    for (const auto &fall : faelle) {
        e.schluss = fall.schluss;
        EXPECT_EQ(ErreichtText(e),
            std::string("Erreicht: 612 von höchstens 616 Blöcken, kleinster Anteil 82 % von "
                        "höchstens 90 %, 141 Strecken, 14 Übergaben – ")
                + fall.wort);
    }
    // A bound below the share found is no bound: the share stands for both.
    e.anteilSchranke = 0.5;
    EXPECT_NE(ErreichtText(e).find("82 % von höchstens 82 %"), std::string::npos);
}


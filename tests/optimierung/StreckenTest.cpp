#include "Alltagsbelegschaft.h"
#include "Vielseitig.h"
#include "uArbeitszeit.h"
#include "uOptimierung.h"
#include "uPersonenFrage.h"
#include "uTagesplan.h"
#include "uUhr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <random>
#include <string>

// With the default rules the week is planned in whole stretches: what the
// check (Pruefen) lists with those rules must be empty, each person-day at
// most two stretches.
namespace
{


void NurTag(TMitarbeiter &m, int tag)
{
    for (int t = ErsterTag; t <= LetzterTag; ++t)
        m.SetTag(t, t == tag ? 1 : 0);
}

std::unique_ptr<TWoche> EinArbeitsplatz()
{
    return std::make_unique<TWoche>(1, ArtBueffet, 13, 26);
}

int Bloecke(TWoche &woche)
{
    return BesetzteBloecke(woche);
}

TOptimierEinstellungen MitRegeln()
{
    TOptimierEinstellungen e;
    e.zeitSekunden = 2.0;
    return e;
}

// Blocks per employee, and the most stretches any person-day has.
struct TTagesStrecken {
    std::map<const TMitarbeiter *, int> bloecke;
    std::size_t hoechstens = 0;
};

TTagesStrecken StreckenJeTag(TWoche &woche)
{
    const TArbeitszeitRegeln regeln;
    TTagesStrecken s;
    for (const TTagesplan &tag : Wochenplan(woche)) {
        std::map<const TMitarbeiter *, TBloecke> belegt;
        for (const TPlanSpalte &spalte : tag.spalten)
            for (int b = 1; b <= TagesBloecke; ++b)
                if (const TMitarbeiter *m = spalte.bloecke[static_cast<std::size_t>(b - 1)]) {
                    belegt[m].set(static_cast<std::size_t>(b - 1));
                    ++s.bloecke[m];
                }
        for (const auto &[m, bloecke] : belegt)
            s.hoechstens = std::max(s.hoechstens, Einsaetze(bloecke, regeln).size());
    }
    return s;
}

// What nobody posts though the check allows it: half an hour as a day's
// work, half an hour of work after or between breaks unless it is the last
// of the person's week (his target reached), or a stretch shorter than
// three hours beside another stretch that day.
void NichtsUnpostbares(TWoche &woche)
{
    const TArbeitszeitRegeln regeln;
    for (const TTagesplan &tag : Wochenplan(woche)) {
        std::map<const TMitarbeiter *, TBloecke> belegt;
        for (const TPlanSpalte &spalte : tag.spalten)
            for (int b = 1; b <= TagesBloecke; ++b)
                if (const TMitarbeiter *m = spalte.bloecke[static_cast<std::size_t>(b - 1)])
                    belegt[m].set(static_cast<std::size_t>(b - 1));
        for (const auto &[m, bloecke] : belegt) {
            EXPECT_GE(bloecke.count(), 2u) << "Tag " << tag.nr << " " << m->GetNachname();
            const bool voll = m->GetIststunden() >= m->GetSollstunden() - 1e-9;
            int stueck = 0, vorher = 0;
            for (int b = 1; b <= TagesBloecke + 1; ++b) {
                const bool hat = b <= TagesBloecke && bloecke.test(static_cast<std::size_t>(b - 1));
                const bool anschluss = hat && vorher > 0 && BlockBeginn(b) == BlockEnde(vorher);
                if (stueck > 0 && !anschluss) {
                    EXPECT_TRUE(stueck >= 2 || voll) << "Tag " << tag.nr << " " << m->GetNachname()
                                                    << ": halbe Stunde bis Block " << vorher;
                    stueck = 0;
                }
                if (hat) {
                    ++stueck;
                    vorher = b;
                }
            }
            const auto einsaetze = Einsaetze(bloecke, regeln);
            if (einsaetze.size() > 1) {
                for (const auto &[von, bis] : einsaetze) {
                    EXPECT_GE((bloecke & BlockBereich(von, bis)).count(), 6u)
                        << "Tag " << tag.nr << " " << m->GetNachname() << ": kurz neben einem "
                        << "zweiten Einsatz ab Block " << von;
                }
            }
        }
    }
}

void KeineVerstoesse(TWoche &woche)
{
    for (const TVerstoss &v : Pruefen(woche, TArbeitszeitRegeln {}))
        ADD_FAILURE() << "Tag " << v.tag << ": " << RegelText(v.regel) << " " << v.detail;
}

} // namespace

TEST(WocheInStrecken, ALateOnlyPersonDoesTwelveOfTheThirteenLateBlocks)
{
    // 14:30-21:00 is 6.5 h without a gap; six hours in a row are the most.
    TMaListe staff;
    TMitarbeiter &a = Vielseitig(staff, "Abel", 40);
    NurTag(a, 1);
    a.SetFrueh(0);
    auto woche = EinArbeitsplatz();
    const TOptimierErgebnis e = WocheOptimieren(*woche, staff, MitRegeln());
    EXPECT_EQ(e.besetzt, 12);
    EXPECT_EQ(Bloecke(*woche), 12);
    EXPECT_EQ(StreckenJeTag(*woche).hoechstens, 1u);
    KeineVerstoesse(*woche);
}

TEST(WocheInStrecken, TheBoundUnderTheRulesProvesTheLateOnesTwelveBlocks)
{
    // The flow alone allows a late-only person all 13 late blocks of the
    // day; six hours in a row are the most, so no plan keeping the rules
    // has more than 12, and 12 is proven. An early-only one has the noon
    // gap as his break: all 13 of 7:30-14:30.
    struct Fall {
        bool frueh;
        int bloecke;
    };
    for (const Fall f : { Fall { false, 12 }, Fall { true, 13 } }) {
        TMaListe staff;
        TMitarbeiter &a = Vielseitig(staff, "Abel", 40);
        NurTag(a, 1);
        a.SetFrueh(f.frueh ? 1 : 0);
        a.SetSpaet(f.frueh ? 0 : 1);
        auto woche = EinArbeitsplatz();
        const TOptimierErgebnis e = WocheOptimieren(*woche, staff, MitRegeln());
        SCOPED_TRACE(f.frueh ? "frueh" : "spaet");
        EXPECT_EQ(e.besetzt, f.bloecke);
        EXPECT_EQ(e.regelGrenze, f.bloecke);
        EXPECT_EQ(e.obergrenze, f.bloecke);
        EXPECT_DOUBLE_EQ(e.regelAnteil, f.bloecke / 13.0);
        EXPECT_TRUE(e.optimal);
        EXPECT_EQ(e.schluss, TOptimierSchluss::Bewiesen);
    }
}

TEST(WocheInStrecken, ASecondLateOnePlansTheWholeLateShiftWithOneHandOver)
{
    // Two late-only people: one of them alone leaves a break open; the two
    // share the 13 blocks in two stretches of at least three hours each.
    TMaListe staff;
    TMitarbeiter &a = Vielseitig(staff, "Abel", 40);
    TMitarbeiter &b = Vielseitig(staff, "Bauer", 40);
    for (TMitarbeiter *m : { &a, &b }) {
        NurTag(*m, 1);
        m->SetFrueh(0);
    }
    auto woche = EinArbeitsplatz();
    const TOptimierErgebnis e = WocheOptimieren(*woche, staff, MitRegeln());
    EXPECT_EQ(e.besetzt, 13);
    EXPECT_EQ(e.uebergaben, 1);
    TTagesStrecken s = StreckenJeTag(*woche);
    EXPECT_GE(std::min(s.bloecke[&a], s.bloecke[&b]), 6);
    EXPECT_EQ(s.hoechstens, 1u);
    KeineVerstoesse(*woche);
}

TEST(WocheInStrecken, TwoPeopleShareADayWithOneHandOverAndNoBreakMissing)
{
    // 26 blocks, two people: 13 and 13 would leave the late one 6.5 h in a
    // row; 14 (7:30-15:00, the noon gap his break) and 12 (15:00-21:00,
    // six hours) is the fairest lawful split, with one hand-over.
    TMaListe staff;
    TMitarbeiter &a = Vielseitig(staff, "Abel", 40);
    TMitarbeiter &b = Vielseitig(staff, "Bauer", 40);
    NurTag(a, 1);
    NurTag(b, 1);
    auto woche = EinArbeitsplatz();
    const TOptimierErgebnis e = WocheOptimieren(*woche, staff, MitRegeln());
    EXPECT_EQ(e.besetzt, 26);
    EXPECT_EQ(e.uebergaben, 1);
    TTagesStrecken s = StreckenJeTag(*woche);
    EXPECT_EQ(std::min(s.bloecke[&a], s.bloecke[&b]), 12);
    EXPECT_EQ(std::max(s.bloecke[&a], s.bloecke[&b]), 14);
    EXPECT_EQ(s.hoechstens, 1u);
    KeineVerstoesse(*woche);
}

TEST(WocheInStrecken, AShortStretchOnlyForWhoHasLessLeft)
{
    // Two hours of target: one stretch of two hours is all he has, and
    // allowed though shorter than the three hours of a stretch.
    TMaListe staff;
    TMitarbeiter &a = Vielseitig(staff, "Abel", 2);
    NurTag(a, 1);
    auto woche = EinArbeitsplatz();
    const TOptimierErgebnis e = WocheOptimieren(*woche, staff, MitRegeln());
    EXPECT_EQ(e.besetzt, 4);
    EXPECT_EQ(StreckenJeTag(*woche).hoechstens, 1u);
    KeineVerstoesse(*woche);

    // Three and a half hours over two days: one stretch of 3.5 h, never
    // two short ones (a stretch of 1.5 h beside 2 h is short with 3.5 h left).
    TMaListe staff2;
    TMitarbeiter &b = Vielseitig(staff2, "Bauer", 3.5);
    b.SetTag(3, 0);
    b.SetTag(4, 0);
    b.SetTag(5, 0);
    b.SetTag(6, 0);
    auto woche2 = EinArbeitsplatz();
    const TOptimierErgebnis e2 = WocheOptimieren(*woche2, staff2, MitRegeln());
    EXPECT_EQ(e2.besetzt, 7);
    KeineVerstoesse(*woche2);
}

TEST(WocheInStrecken, SeededWeeksKeepEveryRule)
{
    struct TFall {
        unsigned seed;
        int plaetze;
        int personen;
    };
    const TFall faelle[] = {
        { 1, 4, 10 },
        { 2, 4, 18 },
        { 3, 6, 25 },
        { 4, 8, 30 },
        { 5, 12, 60 },
        { 6, 12, 20 },
    };
    for (const TFall &fall : faelle) {
        SCOPED_TRACE("seed " + std::to_string(fall.seed));
        std::mt19937 zufall(fall.seed);
        TMaListe staff;
        AlltagsBelegschaft(zufall, staff, fall.personen);
        auto woche = AlltagsWoche(fall.plaetze);
        const TOptimierErgebnis e = WocheOptimieren(*woche, staff, MitRegeln());
        EXPECT_EQ(e.besetzt, Bloecke(*woche));
        EXPECT_GE(e.obergrenze, e.besetzt);
        EXPECT_LE(e.anteil, e.anteilSchranke + 1e-9);
        EXPECT_LE(StreckenJeTag(*woche).hoechstens, 2u);
        KeineVerstoesse(*woche);
        NichtsUnpostbares(*woche);
        // The bounds under the rules lie between the plan and the free ones.
        EXPECT_GE(e.regelGrenze, e.besetzt);
        EXPECT_LE(e.regelAnteil, e.anteilSchranke + 1e-9);
        EXPECT_GE(e.regelAnteil, e.anteil - 1e-9);
        // The hours as the planner credits them: half an hour a block.
        const TTagesStrecken s = StreckenJeTag(*woche);
        for (std::int32_t i = 1; i <= staff.Count(); ++i) {
            const TMitarbeiter *m = staff.GetMitarbeiter(i);
            const auto it = s.bloecke.find(m);
            EXPECT_DOUBLE_EQ(m->GetIststunden(), 0.5 * (it == s.bloecke.end() ? 0 : it->second));
        }
    }
}

TEST(WocheInStrecken, AYoungWorkerKeepsTheRulesTheWeekAsksOfHim)
{
    // Fifteen on Monday 4 January 2027: at most 8 h a day, 4,5 h in a row,
    // no work after 20:00. The stretches are laid out by the adults' rules;
    // what the check then lists of his planned blocks goes.
    using namespace std::chrono;
    TMaListe staff;
    TMitarbeiter &jung = Vielseitig(staff, "Jung", 40);
    NurTag(jung, 1);
    auto woche = EinArbeitsplatz();
    const char *daten[]
        = { "04.01.2027", "05.01.2027", "06.01.2027", "07.01.2027", "08.01.2027", "09.01.2027" };
    for (int tag = 1; tag <= 6; ++tag)
        woche->GetTag(tag).SetDatum(daten[tag - 1]);
    TPersonenFragen fragen;
    const std::int32_t nr = jung.GetPersNr();
    fragen.Geburtsdatum = [nr](std::int32_t n) -> std::optional<year_month_day> {
        if (n == nr)
            return year { 2011 } / June / 1;
        return std::nullopt;
    };
    woche->SetPersonenFragen(fragen);
    const TOptimierErgebnis e = WocheOptimieren(*woche, staff, MitRegeln());
    EXPECT_EQ(e.besetzt, Bloecke(*woche));
    KeineVerstoesse(*woche);
    EXPECT_DOUBLE_EQ(jung.GetIststunden(), 0.5 * Bloecke(*woche));
}

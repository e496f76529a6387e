/*
 * Checks how a staff list is turned into a pool of employee pointers and how the pool's cursor
 * moves over it. Hours left are target minus counted hours, rounded half to even, then doubled
 * into consecutive entries and cut off at a cap that depends on the length of the day. The fill
 * tests build a staff list, call Fuellen and compare the resulting runs. The cursor tests append
 * entries by hand, so positions and neighbours are fixed by a short pattern instead of by hours.
 */
#include "uPool.h"

#include "PlanHilfen.h"
#include "uFehler.h"
#include "uRunden.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <functional>
#include <limits>
#include <string>

namespace
{

constexpr double Unendlich = std::numeric_limits<double>::infinity();
constexpr double KeineZahl = std::numeric_limits<double>::quiet_NaN();

TEST(RundeHalbGerade, SchicktEineHaelfteZumGeradenNachbarn)
{
    struct Fall {
        double wert;
        double erwartet;
    };
    // Ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4, while 0.75 is no tie and goes to
    // the nearer 1.
    const Fall faelle[] = {
        { 0.25, 0.0 },
        { 0.5, 0.0 },
        { 0.75, 1.0 },
        { 1.25, 1.0 },
        { 1.5, 2.0 },
        { 2.5, 2.0 },
        { 3.5, 4.0 },
        { 6.5, 6.0 },
        { 7.5, 8.0 },
        { 20.5, 20.0 },
        { 33.5, 34.0 },
        { -2.5, -2.0 },
        { -3.5, -4.0 },
        { 1e300, 1e300 },
        { Unendlich, Unendlich },
    };
    for (const Fall &f : faelle)
        EXPECT_EQ(RundeHalbGerade(f.wert), f.erwartet) << "for " << f.wert;
    // NaN is unequal even to itself, so it can't be a row in a table compared with EXPECT_EQ.
    EXPECT_TRUE(std::isnan(RundeHalbGerade(KeineZahl)));
}

class PoolFuellen : public ::testing::Test
{
protected:
    TMaListe staff;
    TPool pool;
};

TEST_F(PoolFuellen, GibtJedemVerfuegbarenEinenLaufInListenfolge)
{
    TMitarbeiter &a = Vielseitig(staff, "A", 40);
    TMitarbeiter &c = Vielseitig(staff, "C", 40);
    // C stands between A and B in the list, so the expected runs also show that a skipped employee
    // leaves no gap.
    c.SetTag(1, 0);
    TMitarbeiter &b = Vielseitig(staff, "B", 10);
    // 10 minus 6.5 leaves 3.5 hours, which round to 4 and give 8 entries.
    b.SetIststunden(6.5);

    EXPECT_TRUE(pool.Fuellen(staff, 1, StandardTagesBloecke));

    EXPECT_EQ(PoolLaeufe(pool), (Laeufe { { &a, 80 }, { &b, 8 } }));
    // The pool's cursor stays on the last entry appended, the staff list's
    // goes back to its first employee.
    EXPECT_EQ(pool.GetPos(), 88);
    EXPECT_EQ(pool.GetElement(), &b);
    EXPECT_EQ(staff.GetPos(), 1);
}

TEST_F(PoolFuellen, LeereBelegschaftGibtLeerenPool)
{
    // True is expected here as well, so the result doesn't tell whether the pool received entries.
    EXPECT_TRUE(pool.Fuellen(staff, 1, StandardTagesBloecke));
    EXPECT_TRUE(pool.IsEmpty());
    EXPECT_TRUE(pool.IsEnd());
}

// Two entries per remaining hour after rounding, not one per remaining half hour.
TEST(PoolFuellenStunden, ZweiEintraegeJeGerundeterStunde)
{
    struct Fall {
        const char *was;
        double soll;
        double ist;
        int eintraege;
    };
    const Fall faelle[] = {
        { "40 hours", 40, 0, 80 },
        { "3.5 left round to 4", 10, 6.5, 8 },
        { "2.5 left round to 2", 9, 6.5, 4 },
        { "1.5 left round to 2", 10, 8.5, 4 },
        { "6.5 left round to 6", 6.5, 0, 12 },
        { "4.5 left round to 4", 4.5, 0, 8 },
        { "5.5 left round to 6", 5.5, 0, 12 },
        { "half an hour left rounds to 0", 10, 9.5, 0 },
        { "0.75 left round to 1", 0.75, 0, 2 },
        { "1.25 left round to 1", 1.25, 0, 2 },
        { "a quarter hour left rounds to 0", 0.25, 0, 0 },
        { "hours used up", 40, 40, 0 },
        { "more than used up", 40, 45, 0 },
        { "no target hours", 0, 0, 0 },
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.was);
        TMaListe staff;
        TPool pool;
        TMitarbeiter &m = Vielseitig(staff, "M", f.soll);
        m.SetIststunden(f.ist);

        // With 1000 blocks the cap lies far above the largest row's 80 entries, so rounding alone
        // decides the counts.
        pool.Fuellen(staff, 1, 1000);

        // The expectation is built as single entries first, so a count of 0 becomes an empty pool
        // and not a run of length 0.
        EXPECT_EQ(PoolLaeufe(pool), LaeufeVon(Folge({ { &m, f.eintraege } })));
    }
}

// Only the day, the status, the hours and the day mark count; kinds and
// shift times are the shift's business.
TEST(PoolFuellenVerfuegbar, NurWerAnDemTagVerfuegbarIst)
{
    struct Fall {
        const char *was;
        std::function<void(TMitarbeiter &)> aendern;
        int eintraege;
    };
    // The rows start from an employee who is fully available and change one aspect. A day byte of
    // 2 counts as not working, so a test for non-zero would be wrong here, and a mark for day 2
    // doesn't block day 1.
    const Fall faelle[] = {
        { "available", [](TMitarbeiter &) {}, 80 },
        { "status 1", [](TMitarbeiter &m) { m.SetStatus(1); }, 0 },
        { "status 2", [](TMitarbeiter &m) { m.SetStatus(2); }, 0 },
        { "status 3", [](TMitarbeiter &m) { m.SetStatus(3); }, 0 },
        { "does not work Montag", [](TMitarbeiter &m) { m.SetMontag(0); }, 0 },
        { "Montag byte 2", [](TMitarbeiter &m) { m.SetMontag(2); }, 0 },
        { "marked for Montag", [](TMitarbeiter &m) { m.SetEingesetzt(1); }, 0 },
        { "marked for Dienstag only", [](TMitarbeiter &m) { m.SetEingesetzt(2); }, 80 },
        { "works Montag only",
            [](TMitarbeiter &m) {
                for (int tag = 2; tag <= 6; ++tag)
                    m.SetTag(tag, 0);
            },
            80 },
        { "no workplace kind, no shift time",
            [](TMitarbeiter &m) {
                m.SetKueche(0);
                m.SetBueffet(0);
                m.SetSpuele(0);
                m.SetFrueh(0);
                m.SetSpaet(0);
            },
            80 },
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.was);
        TMaListe staff;
        TPool pool;
        TMitarbeiter &m = Vielseitig(staff, "M", 40);
        f.aendern(m);

        pool.Fuellen(staff, 1, StandardTagesBloecke);

        EXPECT_EQ(PoolLaeufe(pool), LaeufeVon(Folge({ { &m, f.eintraege } })));
    }
}

// A run never needs more entries than the day has blocks; it is capped at
// the day's blocks plus two, whatever a foreign file holds as hours.
TEST(PoolFuellenGrenze, LaufEndetBeiTagesbloeckenPlusZwei)
{
    struct Fall {
        const char *was;
        double soll;
        double ist;
        std::int64_t tagesBloecke;
        int eintraege;
    };
    // 53 hours give 106 entries, exactly 104 plus 2; 53.5 round to 54, and the 108 entries are cut
    // to 106. DBL_MAX minus -DBL_MAX overflows to infinity and is capped too, while infinity minus
    // infinity is NaN and gives no entries. Converting such values to an integer is undefined in
    // C++, so they must be dealt with while still doubles.
    const Fall faelle[] = {
        { "below the cap", 52, 0, 104, 104 },
        { "at the cap", 53, 0, 104, 106 },
        { "just above the cap", 53.5, 0, 104, 106 },
        { "40 hours on a short day", 40, 0, 10, 12 },
        { "huge", 1e300, 0, 104, 106 },
        { "largest double", DBL_MAX, 0, 104, 106 },
        { "overflowing difference", DBL_MAX, -DBL_MAX, 104, 106 },
        { "infinite", Unendlich, 0, 104, 106 },
        { "infinite minus infinite", Unendlich, Unendlich, 104, 0 },
        { "minus infinite", -Unendlich, 0, 104, 0 },
        { "NaN target", KeineZahl, 0, 104, 0 },
        { "NaN counted", 40, KeineZahl, 104, 0 },
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.was);
        TMaListe staff;
        TPool pool;
        TMitarbeiter &m = Vielseitig(staff, "M", f.soll);
        m.SetIststunden(f.ist);
        // N's 2 hours must still give 4 entries, which shows that a capped or empty run doesn't
        // end the fill.
        TMitarbeiter &danach = Vielseitig(staff, "N", 2);

        pool.Fuellen(staff, 1, f.tagesBloecke);

        EXPECT_EQ(PoolLaeufe(pool), LaeufeVon(Folge({ { &m, f.eintraege }, { &danach, 4 } })));
    }
}

// Pools built by hand from a pattern: 'a' and 'x' are two employees with the
// same personnel number, 'b' has another one.
class PoolMitMuster : public ::testing::Test
{
protected:
    PoolMitMuster()
    {
        a.SetNachname("A");
        a.SetPersNr(1);
        x.SetNachname("X");
        x.SetPersNr(1);
        b.SetNachname("B");
        b.SetPersNr(2);
    }

    void Aufbauen(const std::string &muster)
    {
        // Appends to whatever the pool already holds; a letter other than 'a' and 'x' stands for
        // b.
        for (char c : muster)
            pool.Append(c == 'a' ? &a : c == 'x' ? &x : &b);
    }

    // The pool holds the addresses of these three, so they are declared before it and destroyed
    // after it.
    TMitarbeiter a;
    TMitarbeiter x;
    TMitarbeiter b;
    TPool pool;
};

TEST_F(PoolMitMuster, NaechsterAndererSuchtDieNaechstePersonalnummer)
{
    struct Fall {
        const char *muster;
        int start;
        bool erwartet;
        int pos;
    };
    // Personnel numbers decide, not addresses: in "axb" the search from 1 passes over x and stops
    // at 3. Without another number the cursor ends one past the last entry, so "ax" gives 3.
    const Fall faelle[] = {
        { "aab", 1, true, 3 },
        { "aa", 1, false, 3 },
        { "aaab", 2, true, 4 },
        { "bab", 1, true, 2 },
        { "ab", 2, false, 3 },
        { "axb", 1, true, 3 },
        { "ax", 1, false, 3 },
        { "bxa", 1, true, 2 },
        { "xab", 1, true, 3 },
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(std::string(f.muster) + " from " + std::to_string(f.start));
        pool.Clear();
        Aufbauen(f.muster);
        // Steps to the start with Next because SetPos refuses the last position, which the row
        // "ab" from 2 needs.
        pool.First();
        for (int i = 1; i < f.start; ++i)
            pool.Next();

        EXPECT_EQ(pool.NaechsterAnderer(), f.erwartet);
        EXPECT_EQ(pool.GetPos(), f.pos);
        EXPECT_EQ(pool.IsEnd(), !f.erwartet);
    }
}

TEST_F(PoolMitMuster, NaechsterAndererAufLeeremPool)
{
    // The cursor stays at 0, before the first position, instead of moving to an end position.
    EXPECT_FALSE(pool.NaechsterAnderer());
    EXPECT_EQ(pool.GetPos(), 0);
}

TEST_F(PoolMitMuster, SetPosVerweigertDieLetztePosition)
{
    Aufbauen("abx");
    pool.First();

    // With three entries, 3 is refused and the cursor stays put, whereas 2 and 0 are accepted.
    pool.SetPos(3);
    EXPECT_EQ(pool.GetPos(), 1);
    pool.SetPos(2);
    EXPECT_EQ(pool.GetPos(), 2);
    EXPECT_EQ(pool.GetElement(), &b);
    pool.SetPos(4);
    EXPECT_EQ(pool.GetPos(), 2);
    pool.SetPos(0);
    EXPECT_EQ(pool.GetPos(), 0);
}

TEST_F(PoolMitMuster, SetPosAufLeeremPoolAendertNichts)
{
    Aufbauen("a");
    // Deleting the sole entry leaves an empty pool with its cursor at 1, so a SetPos(0) that took
    // effect would be noticed.
    pool.Delete();
    ASSERT_EQ(pool.GetPos(), 1);

    pool.SetPos(0);
    EXPECT_EQ(pool.GetPos(), 1);
}

// Slots taken over in one step replace entries and cursor; slots without
// their two empty ends leave the pool as it was.
TEST_F(PoolMitMuster, UebernehmenSetztEintraegeUndCursorInEinemSchritt)
{
    Aufbauen("ab");
    // The null slots at both ends aren't counted: five slots make three entries. The cursor is an
    // index into the slots, so 2 means x.
    pool.Uebernehmen({ nullptr, &b, &x, &a, nullptr }, 2);

    EXPECT_EQ(pool.Count(), 3);
    EXPECT_EQ(pool.GetPos(), 2);
    EXPECT_EQ(pool.GetElement(), &x);
    EXPECT_EQ(pool.GetSlot(0), nullptr);
    EXPECT_EQ(pool.GetSlot(4), nullptr);
    EXPECT_THROW(pool.GetSlot(5), EBereichsfehler);
    EXPECT_EQ(EintraegeVon(pool), (Eintraege { &b, &x, &a }));

    // The three calls lack the closing null, lack the opening null, and offer one null that can't
    // serve as both ends.
    EXPECT_THROW(pool.Uebernehmen({ nullptr, &a }, 1), EBereichsfehler);
    EXPECT_THROW(pool.Uebernehmen({ &a, nullptr }, 1), EBereichsfehler);
    EXPECT_THROW(pool.Uebernehmen({ nullptr }, 0), EBereichsfehler);
    // Entries and cursor are still those of the successful call, so the slots must be checked
    // before anything is replaced.
    EXPECT_EQ(EintraegeVon(pool), (Eintraege { &b, &x, &a }));
    EXPECT_EQ(pool.GetPos(), 2);
}

} // namespace

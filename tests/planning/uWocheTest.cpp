#include "uWoche.h"

#include "PlanHilfen.h"
#include "uFehler.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace
{

TEST(WocheAufbau, NeueWocheHatJedenTagBueffet1)
{
    TWoche woche(1, ArtBueffet, 13, 26);

    EXPECT_EQ(woche.GetNr(), 1);
    for (int d = ErsterTag; d <= LetzterTag; ++d) {
        SCOPED_TRACE("day " + std::to_string(d));
        TTag &tag = woche.GetTag(d);
        EXPECT_EQ(tag.GetNr(), d);
        EXPECT_EQ(tag.GetDatum(), "1.1.00");
        EXPECT_EQ(tag.GetArbeitsplatzNr(), 2);
        const std::vector<TSchicht *> schichten = SchichtenVon(tag);
        ASSERT_EQ(schichten.size(), 2u);
        EXPECT_EQ(schichten[0]->GetName(),
            "B\xFC"
            "ffet 1");
        EXPECT_EQ(schichten[0]->GetBeginn(), 1);
        EXPECT_EQ(schichten[0]->GetEnde(), 13);
        EXPECT_EQ(schichten[0]->GetArt(), 0);
        EXPECT_EQ(schichten[0]->GetDauer(), 13);
        EXPECT_EQ(schichten[1]->GetName(),
            "B\xFC"
            "ffet 1");
        EXPECT_EQ(schichten[1]->GetBeginn(), 14);
        EXPECT_EQ(schichten[1]->GetEnde(), 26);
        EXPECT_EQ(schichten[1]->GetArt(), 1);
        EXPECT_EQ(schichten[1]->GetDauer(), 13);
    }
}

TEST(WocheAufbau, StandardwocheHatAchtSchichtenJeTag)
{
    auto woche = StandardWoche();
    const std::string namen[] = { "B\xFC"
                                  "ffet 1",
        "B\xFC"
        "ffet 2",
        "K\xFC"
        "che 1",
        "Sp\xFC"
        "le 1" };

    for (int d = ErsterTag; d <= LetzterTag; ++d) {
        SCOPED_TRACE("day " + std::to_string(d));
        EXPECT_EQ(woche->GetTag(d).GetArbeitsplatzNr(), 5);
        const std::vector<TSchicht *> schichten = SchichtenVon(woche->GetTag(d));
        ASSERT_EQ(schichten.size(), 8u);
        for (std::size_t i = 0; i < 8; ++i) {
            const bool frueh = i % 2 == 0;
            EXPECT_EQ(schichten[i]->GetName(), namen[i / 2]);
            EXPECT_EQ(schichten[i]->GetArt(), frueh ? 0 : 1);
            EXPECT_EQ(schichten[i]->GetBeginn(), frueh ? 1 : 14);
            EXPECT_EQ(schichten[i]->GetEnde(), frueh ? 13 : 26);
        }
    }
}

TEST(WocheAufbau, TageAusserhalbVonEinsBisSechsSindEinBereichsfehler)
{
    TWoche woche(1, ArtBueffet, 13, 26);
    for (int tag : { 0, 7, -1, INT_MIN, INT_MAX })
        EXPECT_THROW(woche.GetTag(tag), EBereichsfehler) << "day " << tag;
    EXPECT_EQ(woche.GetTag(1).GetNr(), 1);
    EXPECT_EQ(woche.GetTag(6).GetNr(), 6);
}

// Ten employees who fit everything, 40 hours each.
class WocheZehn : public ::testing::Test
{
protected:
    WocheZehn()
    {
        for (int i = 1; i <= 10; ++i)
            e.push_back(&Vielseitig(staff, "E" + std::to_string(i), 40));
    }

    TMaListe staff;
    std::vector<TMitarbeiter *> e;
};

// Every day the eight shifts go, in order, to the first eight of the list.
// Their pools shrink day by day (80, 68, 54, 40, 28, 16 entries), yet 7.5
// hours on Samstag still cover a whole shift.
TEST_F(WocheZehn, AchtGanzeSchichtenJedenTag)
{
    auto woche = StandardWoche();

    EXPECT_TRUE(woche->Besetzen(staff));

    Tagesplan tagesplan;
    for (int k = 0; k < StandardSchichten; ++k)
        tagesplan.push_back(Folge({ { e[static_cast<std::size_t>(k)], 13 } }));
    EXPECT_EQ(PlanVon(*woche), Wochenplan(6, tagesplan));
    for (std::size_t k = 0; k < e.size(); ++k) {
        SCOPED_TRACE("employee " + std::to_string(k + 1));
        EXPECT_DOUBLE_EQ(e[k]->GetIststunden(), k < 8 ? 39.0 : 0.0);
        for (int d = ErsterTag; d <= LetzterTag; ++d)
            EXPECT_EQ(e[k]->GetEingesetzt(d), k < 8) << "day " << d;
    }
}

// A workplace with an odd kind has two nameless shifts on every day; nobody
// can staff them, so the week fails, while the Büffet added after it still
// gets its own number and the ninth and tenth employee.
TEST_F(WocheZehn, FremdeArtLaesstDieWocheScheitern)
{
    auto woche = StandardWoche();
    woche->AddArbeitsplatz("Kasse", 13, 26);
    woche->AddArbeitsplatz(ArtBueffet, 13, 26);

    EXPECT_FALSE(woche->Besetzen(staff));

    Tagesplan tagesplan;
    for (int k = 0; k < StandardSchichten; ++k)
        tagesplan.push_back(Folge({ { e[static_cast<std::size_t>(k)], 13 } }));
    tagesplan.push_back({});
    tagesplan.push_back({});
    tagesplan.push_back(Folge({ { e[8], 13 } }));
    tagesplan.push_back(Folge({ { e[9], 13 } }));
    EXPECT_EQ(PlanVon(*woche), Wochenplan(6, tagesplan));
    for (int d = ErsterTag; d <= LetzterTag; ++d) {
        const std::vector<TSchicht *> schichten = SchichtenVon(woche->GetTag(d));
        ASSERT_EQ(schichten.size(), 12u);
        EXPECT_EQ(schichten[8]->GetName(), "");
        EXPECT_EQ(schichten[9]->GetName(), "");
        EXPECT_EQ(schichten[10]->GetName(), Arbeitsplatz(ArtBueffet, 3));
    }
    for (TMitarbeiter *m : e)
        EXPECT_DOUBLE_EQ(m->GetIststunden(), 39.0);
}

class WocheDrei : public ::testing::Test
{
protected:
    // The plan for A, B, C with 5 hours each: Montag's first three shifts
    // share their 30 half hours, nothing is left for the rest of the week.
    Wochenplan Erwartet() const
    {
        Wochenplan plan = LeererStandardplan();
        plan[0][0] = Folge({ { &a, 10 }, { &b, 3 } });
        plan[0][1] = Folge({ { &b, 7 }, { &c, 6 } });
        plan[0][2] = Folge({ { &c, 4 } });
        return plan;
    }

    void PruefeStunden() const
    {
        for (const TMitarbeiter *m : { &a, &b, &c }) {
            SCOPED_TRACE(m->GetNachname());
            EXPECT_DOUBLE_EQ(m->GetIststunden(), 5.0);
            for (int d = ErsterTag; d <= LetzterTag; ++d)
                EXPECT_FALSE(m->GetEingesetzt(d)) << "day " << d;
        }
    }

    TMaListe staff;
    TMitarbeiter &a = Vielseitig(staff, "A", 5);
    TMitarbeiter &b = Vielseitig(staff, "B", 5);
    TMitarbeiter &c = Vielseitig(staff, "C", 5);
};

TEST_F(WocheDrei, DreiMitFuenfStundenTeilenSichMontag)
{
    auto woche = StandardWoche();

    EXPECT_FALSE(woche->Besetzen(staff));

    EXPECT_EQ(PlanVon(*woche), Erwartet());
    PruefeStunden();
}

// Hours and day marks from before are discarded, and every shift replaces its
// staffing, so the second run repeats the first.
TEST_F(WocheDrei, ZweimalPlanenGibtDenselbenPlan)
{
    a.SetIststunden(3);
    b.SetEingesetzt(1);
    c.SetIststunden(-7);
    c.SetEingesetzt(4);
    auto woche = StandardWoche();

    EXPECT_FALSE(woche->Besetzen(staff));
    EXPECT_EQ(PlanVon(*woche), Erwartet());
    PruefeStunden();

    EXPECT_FALSE(woche->Besetzen(staff));
    EXPECT_EQ(PlanVon(*woche), Erwartet());
    PruefeStunden();
}

// One employee with 26 hours gets Büffet 1 early on Montag to Donnerstag. On
// Donnerstag 6.5 hours are left: 12 entries, and still the whole shift. Every
// day is planned although Montag already failed.
TEST(WocheEiner, SechsundzwanzigStundenReichenFuerVierTage)
{
    TMaListe staff;
    TMitarbeiter &e = Vielseitig(staff, "E", 26);
    auto woche = StandardWoche();

    EXPECT_FALSE(woche->Besetzen(staff));

    Wochenplan erwartet = LeererStandardplan();
    for (int d = 0; d < 4; ++d)
        erwartet[static_cast<std::size_t>(d)][0] = Folge({ { &e, 13 } });
    EXPECT_EQ(PlanVon(*woche), erwartet);
    EXPECT_DOUBLE_EQ(e.GetIststunden(), 26.0);
    for (int d = ErsterTag; d <= LetzterTag; ++d)
        EXPECT_EQ(e.GetEingesetzt(d), d <= 4) << "day " << d;
}

// Nobody is in two places at once. P gives Küche 1 early its first ten half
// hours and X, who may work in the kitchen and the scullery, the last three;
// X keeps hours for more. At Spüle 1 early Q gives the first ten again, and
// the literal steps would hand X blocks 11 to 13 a second time. X is passed
// over instead: the shift stays short when he is the last one to ask, and
// goes to R behind him otherwise.
TEST(WocheDoppelt, NiemandHaeltDenselbenBlockInZweiSchichtenEinesTages)
{
    struct Fall {
        const char *was;
        bool mitR;
    };
    for (const Fall &f : { Fall { "X the last to ask", false }, Fall { "R behind X", true } }) {
        SCOPED_TRACE(f.was);
        TMaListe staff;
        auto nurFrueh
            = [&](std::string_view name, double soll, bool kueche, bool spuele) -> TMitarbeiter & {
            TMitarbeiter &m = Vielseitig(staff, name, soll);
            m.SetBueffet(0);
            m.SetKueche(kueche ? 1 : 0);
            m.SetSpuele(spuele ? 1 : 0);
            m.SetSpaet(0);
            return m;
        };
        TMitarbeiter &p = nurFrueh("P", 5, true, false);
        TMitarbeiter &q = nurFrueh("Q", 5, false, true);
        TMitarbeiter &x = nurFrueh("X", 6, true, true);
        TMitarbeiter *r = f.mitR ? &nurFrueh("R", 1.5, true, true) : nullptr;
        auto woche = StandardWoche();

        EXPECT_FALSE(woche->Besetzen(staff));

        constexpr std::size_t Kueche1Frueh = 4;
        constexpr std::size_t Spuele1Frueh = 6;
        Wochenplan erwartet = LeererStandardplan();
        erwartet[0][Kueche1Frueh] = Folge({ { &p, 10 }, { &x, 3 } });
        erwartet[0][Spuele1Frueh]
            = r != nullptr ? Folge({ { &q, 10 }, { r, 3 } }) : Folge({ { &q, 10 } });
        // Dienstag X has 4.5 hours left, rounded to eight entries: when the
        // last is consumed the pool is empty and his part ends.
        erwartet[1][Kueche1Frueh] = Folge({ { &x, 8 } });
        EXPECT_EQ(PlanVon(*woche), erwartet);
        EXPECT_DOUBLE_EQ(p.GetIststunden(), 5.0);
        EXPECT_DOUBLE_EQ(q.GetIststunden(), 5.0);
        EXPECT_DOUBLE_EQ(x.GetIststunden(), 5.5);
        if (r != nullptr) {
            EXPECT_DOUBLE_EQ(r->GetIststunden(), 1.5);
        }
        for (const TMitarbeiter *m : { &p, &q, &x })
            for (int d = ErsterTag; d <= LetzterTag; ++d)
                EXPECT_FALSE(m->GetEingesetzt(d)) << m->GetNachname() << ", day " << d;
    }
}

TEST(WocheLeer, LeereBelegschaftLaesstAllesLeer)
{
    TMaListe staff;
    auto woche = StandardWoche();

    EXPECT_FALSE(woche->Besetzen(staff));

    EXPECT_EQ(PlanVon(*woche), LeererStandardplan());
}

// Hours from a foreign file may be anything. Huge and infinite target hours
// cover a whole shift every day; NaN and minus infinity never make anyone
// available. Either way the week is planned, with day pools of bounded size.
TEST(WocheStunden, UnsinnigeSollstundenWerdenVerplantOhneDenSpeicherZuSprengen)
{
    constexpr double Unendlich = std::numeric_limits<double>::infinity();
    struct Fall {
        const char *was;
        double soll;
        bool bekommtSchichten;
    };
    const Fall faelle[] = {
        { "1e300", 1e300, true },
        { "largest double", DBL_MAX, true },
        { "infinite", Unendlich, true },
        { "NaN", std::numeric_limits<double>::quiet_NaN(), false },
        { "minus infinite", -Unendlich, false },
        { "minus 1e300", -1e300, false },
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.was);
        TMaListe staff;
        TMitarbeiter &h = Vielseitig(staff, "H", f.soll);
        TMitarbeiter &z = Vielseitig(staff, "Z", 40);
        auto woche = StandardWoche();

        EXPECT_FALSE(woche->Besetzen(staff));

        Wochenplan erwartet = LeererStandardplan();
        for (Tagesplan &tag : erwartet) {
            if (f.bekommtSchichten) {
                tag[0] = Folge({ { &h, 13 } });
                tag[1] = Folge({ { &z, 13 } });
            } else {
                tag[0] = Folge({ { &z, 13 } });
            }
        }
        EXPECT_EQ(PlanVon(*woche), erwartet);
        EXPECT_DOUBLE_EQ(h.GetIststunden(), f.bekommtSchichten ? 39.0 : 0.0);
        EXPECT_DOUBLE_EQ(z.GetIststunden(), 39.0);
    }
}

} // namespace

#include "uSchicht.h"

#include "PlanHilfen.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace
{

TEST(SchichtGeeignet, ArtVorDemLeerzeichenTagUndSchichtzeit)
{
    struct Fall {
        const char *was;
        std::string name;
        std::int32_t art;
        std::function<void(TMitarbeiter &)> aendern;
        bool erwartet;
    };
    const std::string kueche1 = Arbeitsplatz(ArtKueche, 1);
    const auto nichts = [](TMitarbeiter &) {};
    const Fall faelle[] = {
        { "fits everything, early", kueche1, 0, nichts, true },
        { "fits everything, late", kueche1, 1, nichts, true },
        { "no Kueche", kueche1, 0, [](TMitarbeiter &m) { m.SetKueche(0); }, false },
        { "Kueche byte 2", kueche1, 0, [](TMitarbeiter &m) { m.SetKueche(2); }, false },
        { "only Kueche", kueche1, 0,
            [](TMitarbeiter &m) {
                m.SetBueffet(0);
                m.SetSpuele(0);
            },
            true },
        { "only Bueffet", kueche1, 0,
            [](TMitarbeiter &m) {
                m.SetKueche(0);
                m.SetSpuele(0);
            },
            false },
        { "name without a number", std::string(ArtKueche), 0, nichts, false },
        { "name with a leading blank", " " + kueche1, 0, nichts, false },
        { "empty name", "", 0, nichts, false },
        { "name in UTF-8",
            "K\xC3\xBC"
            "che 1",
            0, nichts, false },
        { "no early shifts, early", kueche1, 0, [](TMitarbeiter &m) { m.SetFrueh(0); }, false },
        { "no early shifts, late", kueche1, 1, [](TMitarbeiter &m) { m.SetFrueh(0); }, true },
        { "no late shifts, late", kueche1, 1, [](TMitarbeiter &m) { m.SetSpaet(0); }, false },
        { "no late shifts, early", kueche1, 0, [](TMitarbeiter &m) { m.SetSpaet(0); }, true },
        { "Spaet byte 2, late", kueche1, 1, [](TMitarbeiter &m) { m.SetSpaet(2); }, true },
        { "Frueh byte 255, early", kueche1, 0, [](TMitarbeiter &m) { m.SetFrueh(255); }, true },
        { "Art 7 is late", kueche1, 7, [](TMitarbeiter &m) { m.SetSpaet(0); }, false },
        { "status 1", kueche1, 0, [](TMitarbeiter &m) { m.SetStatus(1); }, false },
        { "status 3", kueche1, 0, [](TMitarbeiter &m) { m.SetStatus(3); }, false },
        { "does not work that day", kueche1, 0, [](TMitarbeiter &m) { m.SetDienstag(0); }, false },
        { "day byte 2", kueche1, 0, [](TMitarbeiter &m) { m.SetDienstag(2); }, false },
        { "marked for that day", kueche1, 0, [](TMitarbeiter &m) { m.SetEingesetzt(2); }, false },
        { "marked for another day", kueche1, 0, [](TMitarbeiter &m) { m.SetEingesetzt(3); }, true },
        { "hours used up", kueche1, 0, [](TMitarbeiter &m) { m.SetIststunden(40); }, false },
        { "a quarter hour left", kueche1, 0, [](TMitarbeiter &m) { m.SetIststunden(39.75); },
            true },
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.was);
        TMaListe staff;
        TMitarbeiter &m = Vielseitig(staff, "M", 40);
        f.aendern(m);
        const TSchicht schicht(f.name, f.art == 0 ? 1 : 14, f.art == 0 ? 13 : 26, f.art);

        EXPECT_EQ(schicht.Geeignet(m, 2), f.erwartet);
    }
}

// Only whether an employee is free depends on the day: a day outside the week
// is a range error for one who could work here, and no question at all for
// one who cannot.
TEST(SchichtGeeignet, TagAusserhalbDerWocheIstNurFuerPassendeEinBereichsfehler)
{
    const TSchicht schicht(Arbeitsplatz(ArtKueche, 1), 1, 13, 0);
    for (const int tag : { 0, 7, -1 }) {
        SCOPED_TRACE("day " + std::to_string(tag));
        TMaListe staff;
        TMitarbeiter &passt = Vielseitig(staff, "P", 40);
        TMitarbeiter &keineKueche = Vielseitig(staff, "K", 40);
        keineKueche.SetKueche(0);

        EXPECT_THROW(static_cast<void>(schicht.Geeignet(passt, tag)), EBereichsfehler);
        EXPECT_FALSE(schicht.Geeignet(keineKueche, tag));
    }
}

TEST(SchichtAufbau, NameDauerUndBytes)
{
    TSchicht schicht(Arbeitsplatz(ArtKueche, 1), 14, 26, 1);
    EXPECT_EQ(schicht.GetName(),
        "K\xFC"
        "che 1");
    EXPECT_EQ(schicht.GetDauer(), 13);
    EXPECT_EQ(schicht.GetArt(), 1);
    EXPECT_TRUE(schicht.GetBesetzung().IsEmpty());

    std::ostringstream aus(std::ios::binary);
    schicht.SaveToStream(aus);
    const std::string erwartet = std::string("\x0E\0\0\0\x1A\0\0\0\x07K\xFC"
                                             "che 1",
                                     16)
        + std::string(13, '\0');
    EXPECT_EQ(aus.str(), erwartet);

    TSchicht gelesen("", 0, 0, 0);
    std::istringstream ein(aus.str(), std::ios::binary);
    gelesen.LoadFromStream(ein);
    EXPECT_EQ(gelesen.GetBeginn(), 14);
    EXPECT_EQ(gelesen.GetEnde(), 26);
    EXPECT_EQ(gelesen.GetName(), schicht.GetName());
    // Art is not part of the bytes.
    EXPECT_EQ(gelesen.GetArt(), 0);

    TSchicht lang("Abcdefghijklmnopqrstuvwxyz", 3, 7, 0);
    EXPECT_EQ(lang.GetName(), "Abcdefghijklmnopqrst");
    EXPECT_EQ(lang.GetDauer(), 5);
}

// One day's pool shared by the early and the late shift of Büffet 1, as the
// day runs them. Employees fit everything unless a test says otherwise.
class SchichtBesetzen : public ::testing::Test
{
protected:
    TMitarbeiter &Neu(std::string_view name, double soll) { return Vielseitig(staff, name, soll); }
    void Fuellen() { pool.Fuellen(staff, Tag, StandardTagesBloecke); }

    static constexpr int Tag = 1;
    TMaListe staff;
    TPool pool;
    TSchicht frueh { Arbeitsplatz(ArtBueffet, 1), 1, 13, 0 };
    TSchicht spaet { Arbeitsplatz(ArtBueffet, 1), 14, 26, 1 };
};

TEST_F(SchichtBesetzen, LeererPoolLaesstDieSchichtLeer)
{
    TMitarbeiter &a = Neu("A", 40);
    a.SetMontag(0);
    Fuellen();
    ASSERT_TRUE(pool.IsEmpty());
    // A staffing left over from an earlier run goes.
    frueh.GetBesetzung().Append(&a);

    EXPECT_FALSE(frueh.Besetzen(Tag, pool, staff));

    EXPECT_TRUE(BesetzungVon(frueh).empty());
    EXPECT_EQ(a.GetIststunden(), 0.0);
}

TEST_F(SchichtBesetzen, GanzeSchichtGehtAnDenErstenDerSieTragenKann)
{
    TMitarbeiter &a = Neu("A", 40);
    TMitarbeiter &b = Neu("B", 40);
    TMitarbeiter &c = Neu("C", 40);
    Fuellen();

    EXPECT_TRUE(frueh.Besetzen(Tag, pool, staff));
    EXPECT_EQ(BesetzungVon(frueh), Folge({ { &a, 13 } }));
    EXPECT_DOUBLE_EQ(a.GetIststunden(), 6.5);
    EXPECT_TRUE(a.GetEingesetzt(Tag));
    EXPECT_EQ(PoolLaeufe(pool), (Laeufe { { &a, 67 }, { &b, 80 }, { &c, 80 } }));

    // A is marked for the day, so the late shift passes over his remaining run.
    EXPECT_TRUE(spaet.Besetzen(Tag, pool, staff));
    EXPECT_EQ(BesetzungVon(spaet), Folge({ { &b, 13 } }));
    EXPECT_DOUBLE_EQ(a.GetIststunden(), 6.5);
    EXPECT_DOUBLE_EQ(b.GetIststunden(), 6.5);
    EXPECT_DOUBLE_EQ(c.GetIststunden(), 0.0);
    EXPECT_EQ(PoolLaeufe(pool), (Laeufe { { &a, 67 }, { &b, 67 }, { &c, 80 } }));
}

TEST_F(SchichtBesetzen, ZweiTeilenSichEineSchicht)
{
    TMitarbeiter &a = Neu("A", 5);
    TMitarbeiter &b = Neu("B", 5);
    Fuellen();

    EXPECT_TRUE(frueh.Besetzen(Tag, pool, staff));

    EXPECT_EQ(BesetzungVon(frueh), Folge({ { &a, 10 }, { &b, 3 } }));
    EXPECT_DOUBLE_EQ(a.GetIststunden(), 5.0);
    EXPECT_DOUBLE_EQ(b.GetIststunden(), 1.5);
    EXPECT_FALSE(a.GetEingesetzt(Tag));
    EXPECT_FALSE(b.GetEingesetzt(Tag));
    EXPECT_EQ(PoolLaeufe(pool), (Laeufe { { &b, 7 } }));
}

TEST_F(SchichtBesetzen, UngeeigneterLetzterLaufGibtOhneZweitenDurchgangAuf)
{
    TMitarbeiter &a = Neu("A", 5);
    TMitarbeiter &c = Neu("C", 40);
    c.SetBueffet(0);
    Fuellen();

    EXPECT_FALSE(frueh.Besetzen(Tag, pool, staff));

    EXPECT_TRUE(BesetzungVon(frueh).empty());
    EXPECT_EQ(a.GetIststunden(), 0.0);
    EXPECT_EQ(c.GetIststunden(), 0.0);
    EXPECT_EQ(PoolLaeufe(pool), (Laeufe { { &a, 10 }, { &c, 80 } }));
}

TEST_F(SchichtBesetzen, UngeeigneterLaufInDerMitteHaeltDenZweitenDurchgangNichtAuf)
{
    TMitarbeiter &a = Neu("A", 5);
    TMitarbeiter &c = Neu("C", 40);
    c.SetBueffet(0);
    TMitarbeiter &b = Neu("B", 5);
    Fuellen();

    EXPECT_TRUE(frueh.Besetzen(Tag, pool, staff));

    EXPECT_EQ(BesetzungVon(frueh), Folge({ { &a, 10 }, { &b, 3 } }));
    EXPECT_EQ(c.GetIststunden(), 0.0);
    EXPECT_EQ(PoolLaeufe(pool), (Laeufe { { &c, 80 }, { &b, 7 } }));
}

// X comes first in the pool and takes the whole shift if he may work its
// time; otherwise Y does.
TEST(SchichtZeit, FruehUndSpaetEntscheidenWerDieSchichtBekommt)
{
    struct Fall {
        std::int32_t art;
        std::uint8_t frueh;
        std::uint8_t spaet;
        bool xBekommtSie;
    };
    const Fall faelle[] = {
        { 0, 1, 0, true },
        { 0, 0, 1, false },
        { 1, 1, 0, false },
        { 1, 0, 1, true },
        { 1, 0, 2, true },
        { 0, 255, 0, true },
        { 7, 1, 0, false },
        { 7, 0, 1, true },
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE("Art " + std::to_string(f.art) + ", Frueh " + std::to_string(f.frueh)
            + ", Spaet " + std::to_string(f.spaet));
        TMaListe staff;
        TPool pool;
        TMitarbeiter &x = Vielseitig(staff, "X", 40);
        x.SetFrueh(f.frueh);
        x.SetSpaet(f.spaet);
        TMitarbeiter &y = Vielseitig(staff, "Y", 40);
        pool.Fuellen(staff, 1, StandardTagesBloecke);
        TSchicht schicht(
            Arbeitsplatz(ArtSpuele, 1), f.art == 0 ? 1 : 14, f.art == 0 ? 13 : 26, f.art);

        EXPECT_TRUE(schicht.Besetzen(1, pool, staff));

        TMitarbeiter &bekommt = f.xBekommtSie ? x : y;
        TMitarbeiter &nicht = f.xBekommtSie ? y : x;
        EXPECT_EQ(BesetzungVon(schicht), Folge({ { &bekommt, 13 } }));
        EXPECT_DOUBLE_EQ(bekommt.GetIststunden(), 6.5);
        EXPECT_EQ(nicht.GetIststunden(), 0.0);
    }
}

TEST(SchichtZeit, SpaeteSchichtOhneSpaetBleibtLeer)
{
    TMaListe staff;
    TPool pool;
    TMitarbeiter &x = Vielseitig(staff, "X", 1000);
    x.SetSpaet(0);
    pool.Fuellen(staff, 1, StandardTagesBloecke);
    TSchicht spaet(Arbeitsplatz(ArtBueffet, 1), 14, 26, 1);

    EXPECT_FALSE(spaet.Besetzen(1, pool, staff));

    EXPECT_TRUE(BesetzungVon(spaet).empty());
    EXPECT_EQ(x.GetIststunden(), 0.0);
}

// 6.5 hours left give only 12 entries, yet the whole shift of 13 blocks is
// his: the block without an entry takes none from anybody else. Behind an
// unsuitable run his run is the pool's tail; when two of his entries are
// left, SetPos refuses the last position and one entry stays behind.
TEST(SchichtSechseinhalbStunden, ZwoelfEintraegeTragenDreizehnBloecke)
{
    struct Fall {
        const char *was;
        bool ungeeigneterDavor;
        bool andererDahinter;
    };
    const Fall faelle[] = {
        { "alone", false, false },
        { "followed by another", false, true },
        { "behind an unsuitable one", true, false },
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.was);
        TMaListe staff;
        TPool pool;
        TMitarbeiter *davor = nullptr;
        if (f.ungeeigneterDavor) {
            davor = &Vielseitig(staff, "U", 40);
            davor->SetBueffet(0);
        }
        TMitarbeiter &e = Vielseitig(staff, "E", 6.5);
        TMitarbeiter *dahinter = f.andererDahinter ? &Vielseitig(staff, "D", 40) : nullptr;
        pool.Fuellen(staff, 1, StandardTagesBloecke);
        ASSERT_EQ(pool.Count(), (davor ? 80 : 0) + 12 + (dahinter ? 80 : 0));
        TSchicht schicht(Arbeitsplatz(ArtBueffet, 1), 1, 13, 0);

        EXPECT_TRUE(schicht.Besetzen(1, pool, staff));

        EXPECT_EQ(BesetzungVon(schicht), Folge({ { &e, 13 } }));
        EXPECT_DOUBLE_EQ(e.GetIststunden(), 6.5);
        EXPECT_TRUE(e.GetEingesetzt(1));
        Eintraege rest;
        if (davor)
            rest = Folge({ { davor, 80 }, { &e, 1 } });
        if (dahinter)
            rest = Folge({ { dahinter, 80 } });
        EXPECT_EQ(PoolLaeufe(pool), LaeufeVon(rest));
    }
}

// X (4.5 hours: 8 entries, 9 blocks) gives his ninth block without an entry
// and takes none of Y's. Y (2.5 hours: 4 entries, 5 blocks) fills the shift
// with the block that consumes the pool's last entry: the shift is full,
// although the pool has run out at the same moment.
TEST_F(SchichtBesetzen, VollMitDemLetztenEintragDesPools)
{
    TMitarbeiter &x = Neu("X", 4.5);
    TMitarbeiter &y = Neu("Y", 2.5);
    Fuellen();
    ASSERT_EQ(PoolLaeufe(pool), (Laeufe { { &x, 8 }, { &y, 4 } }));

    EXPECT_TRUE(frueh.Besetzen(Tag, pool, staff));

    EXPECT_EQ(BesetzungVon(frueh), Folge({ { &x, 9 }, { &y, 4 } }));
    EXPECT_DOUBLE_EQ(x.GetIststunden(), 4.5);
    EXPECT_DOUBLE_EQ(y.GetIststunden(), 2.0);
    EXPECT_TRUE(pool.IsEmpty());
}

// Two Meiers are two people: each is credited the blocks he got.
TEST_F(SchichtBesetzen, GleicherNachnameZaehltJedemSeineBloecke)
{
    TMitarbeiter &hans = Neu("Meier", 5);
    hans.SetVorname("Hans");
    TMitarbeiter &karl = Neu("Meier", 5);
    karl.SetVorname("Karl");
    Fuellen();

    EXPECT_TRUE(frueh.Besetzen(Tag, pool, staff));

    EXPECT_EQ(BesetzungVon(frueh), Folge({ { &hans, 10 }, { &karl, 3 } }));
    EXPECT_DOUBLE_EQ(hans.GetIststunden(), 5.0);
    EXPECT_DOUBLE_EQ(karl.GetIststunden(), 1.5);
}

// P's and Q's runs look like one to NaechsterAnderer, so the first pass skips
// Q. The second pass gives P's ten blocks, then comes to Q, who could take a
// whole shift: he gets only the three blocks still open.
TEST_F(SchichtBesetzen, GleichePersonalnummerUeberfuelltKeineSchicht)
{
    TMitarbeiter &p = Neu("P", 5);
    p.SetPersNr(7);
    TMitarbeiter &q = Neu("Q", 40);
    q.SetPersNr(7);
    Fuellen();

    EXPECT_TRUE(frueh.Besetzen(Tag, pool, staff));

    EXPECT_EQ(BesetzungVon(frueh), Folge({ { &p, 10 }, { &q, 3 } }));
    EXPECT_DOUBLE_EQ(p.GetIststunden(), 5.0);
    EXPECT_DOUBLE_EQ(q.GetIststunden(), 1.5);
    EXPECT_FALSE(p.GetEingesetzt(Tag));
    EXPECT_TRUE(q.GetEingesetzt(Tag));
    EXPECT_EQ(PoolLaeufe(pool), (Laeufe { { &q, 77 } }));
}

// A has 0.75 hours: two entries, and the early shift fills after his first
// block, so a quarter hour and one entry are left. In the late shift's second
// pass he has nothing to give and is passed over; C gives his four blocks
// (the last without an entry, as SetPos refused the pool's last position and
// the cursor went back to A), then nobody is left and the shift is given up.
TEST_F(SchichtBesetzen, ViertelstundeRestWirdUebergangen)
{
    TMitarbeiter &b = Neu("B", 6);
    TMitarbeiter &a = Neu("A", 0.75);
    TMitarbeiter &c = Neu("C", 2);
    Fuellen();

    EXPECT_TRUE(frueh.Besetzen(Tag, pool, staff));
    EXPECT_EQ(BesetzungVon(frueh), Folge({ { &b, 12 }, { &a, 1 } }));
    EXPECT_EQ(PoolLaeufe(pool), (Laeufe { { &a, 1 }, { &c, 4 } }));

    EXPECT_FALSE(spaet.Besetzen(Tag, pool, staff));
    EXPECT_EQ(BesetzungVon(spaet), Folge({ { &c, 4 } }));

    EXPECT_DOUBLE_EQ(b.GetIststunden(), 6.0);
    EXPECT_DOUBLE_EQ(a.GetIststunden(), 0.5);
    EXPECT_DOUBLE_EQ(c.GetIststunden(), 2.0);
    EXPECT_EQ(PoolLaeufe(pool), (Laeufe { { &a, 1 }, { &c, 1 } }));
}

TEST_F(SchichtBesetzen, ViertelstundeAlsEinzigerRestEndet)
{
    TMitarbeiter &b = Neu("B", 6);
    TMitarbeiter &a = Neu("A", 0.75);
    Fuellen();
    ASSERT_TRUE(frueh.Besetzen(Tag, pool, staff));
    ASSERT_EQ(PoolLaeufe(pool), (Laeufe { { &a, 1 } }));

    EXPECT_FALSE(spaet.Besetzen(Tag, pool, staff));

    EXPECT_TRUE(BesetzungVon(spaet).empty());
    EXPECT_DOUBLE_EQ(a.GetIststunden(), 0.5);
    EXPECT_DOUBLE_EQ(b.GetIststunden(), 6.0);
}

} // namespace

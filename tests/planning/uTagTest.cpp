#include "uTag.h"

#include "PlanHilfen.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace
{

struct SchichtSoll {
    std::string name;
    std::int32_t beginn;
    std::int32_t ende;
    std::int32_t art;
};

void PruefeSchichten(TTag &tag, const std::vector<SchichtSoll> &erwartet)
{
    const std::vector<TSchicht *> schichten = SchichtenVon(tag);
    ASSERT_EQ(schichten.size(), erwartet.size());
    for (std::size_t i = 0; i < erwartet.size(); ++i) {
        SCOPED_TRACE("shift " + std::to_string(i + 1));
        EXPECT_EQ(schichten[i]->GetName(), erwartet[i].name);
        EXPECT_EQ(schichten[i]->GetBeginn(), erwartet[i].beginn);
        EXPECT_EQ(schichten[i]->GetEnde(), erwartet[i].ende);
        EXPECT_EQ(schichten[i]->GetArt(), erwartet[i].art);
        EXPECT_EQ(schichten[i]->GetDauer(), erwartet[i].ende - erwartet[i].beginn + 1);
    }
}

TEST(TagAufbau, NeuerTagHatSeinenErstenArbeitsplatz)
{
    TTag tag(4, "1.1.00", ArtSpuele, 8, 20);

    EXPECT_EQ(tag.GetNr(), 4);
    EXPECT_EQ(tag.GetDatum(), "1.1.00");
    EXPECT_EQ(tag.GetArbeitsplatzNr(), 2);
    PruefeSchichten(
        tag, { { Arbeitsplatz(ArtSpuele, 1), 1, 8, 0 }, { Arbeitsplatz(ArtSpuele, 1), 9, 20, 1 } });
    EXPECT_TRUE(tag.GetPool().IsEmpty());
}

// Each kind counts its own workplaces; a kind that is none of the three gives
// two shifts without a name and counts for no kind.
TEST(TagAufbau, ArbeitsplaetzeWerdenJeArtGezaehlt)
{
    TTag tag(1, "1.1.00", ArtBueffet, 13, 26);
    tag.AddArbeitsplatz(ArtKueche, 13, 26);
    tag.AddArbeitsplatz(ArtBueffet, 13, 26);
    tag.AddArbeitsplatz("Kasse", 13, 26);
    tag.AddArbeitsplatz(ArtSpuele, 10, 20);
    tag.AddArbeitsplatz(ArtKueche, 13, 26);
    tag.AddArbeitsplatz(ArtBueffet, 13, 26);

    EXPECT_EQ(tag.GetArbeitsplatzNr(), 8);
    const std::string b1 = Arbeitsplatz(ArtBueffet, 1), b2 = Arbeitsplatz(ArtBueffet, 2),
                      b3 = Arbeitsplatz(ArtBueffet, 3), k1 = Arbeitsplatz(ArtKueche, 1),
                      k2 = Arbeitsplatz(ArtKueche, 2), s1 = Arbeitsplatz(ArtSpuele, 1);
    PruefeSchichten(tag,
        { { b1, 1, 13, 0 }, { b1, 14, 26, 1 }, { k1, 1, 13, 0 }, { k1, 14, 26, 1 },
            { b2, 1, 13, 0 }, { b2, 14, 26, 1 }, { "", 1, 13, 0 }, { "", 14, 26, 1 },
            { s1, 1, 10, 0 }, { s1, 11, 20, 1 }, { k2, 1, 13, 0 }, { k2, 14, 26, 1 },
            { b3, 1, 13, 0 }, { b3, 14, 26, 1 } });
}

// Kinds are compared exactly, as Windows-1252 bytes. A workplace without a
// name has no kind, so nobody can staff it.
TEST(TagAufbau, FremdeArtGibtNamenloseSchichtenDieNiemandBesetzt)
{
    const std::string faelle[] = {
        "Kasse",
        "B\xC3\xBC"
        "ffet",
        "b\xFC"
        "ffet",
        "",
        Arbeitsplatz(ArtBueffet, 1),
        std::string(ArtBueffet) + " ",
    };
    for (const std::string &art : faelle) {
        SCOPED_TRACE("kind \"" + art + "\"");
        TTag tag(2, "1.1.00", art, 13, 26);
        PruefeSchichten(tag, { { "", 1, 13, 0 }, { "", 14, 26, 1 } });
        EXPECT_EQ(tag.GetArbeitsplatzNr(), 2);

        TMaListe staff;
        TMitarbeiter &m = Vielseitig(staff, "M", 40);
        EXPECT_FALSE(tag.Besetzen(staff));
        for (TSchicht *schicht : SchichtenVon(tag))
            EXPECT_TRUE(BesetzungVon(*schicht).empty());
        EXPECT_EQ(m.GetIststunden(), 0.0);

        // The odd kind took no number from the real ones.
        tag.AddArbeitsplatz(ArtBueffet, 13, 26);
        EXPECT_EQ(SchichtenVon(tag).back()->GetName(), Arbeitsplatz(ArtBueffet, 1));
    }
}

TEST(TagAufbau, Bytes)
{
    TTag tag(3, "1.1.00", ArtBueffet, 13, 26);
    tag.AddArbeitsplatz(ArtKueche, 13, 26);

    std::ostringstream aus(std::ios::binary);
    tag.SaveToStream(aus);
    EXPECT_EQ(aus.str(),
        std::string("\x03\0\0\0\x06"
                    "1.1.00\0\0\0\0\x03\0\0\0",
            19));

    TTag gelesen(1, "", ArtKueche, 13, 26);
    std::istringstream ein(aus.str(), std::ios::binary);
    gelesen.LoadFromStream(ein);
    EXPECT_EQ(gelesen.GetNr(), 3);
    EXPECT_EQ(gelesen.GetDatum(), "1.1.00");
    EXPECT_EQ(gelesen.GetArbeitsplatzNr(), 3);

    gelesen.SetDatum("31.12.2099 Montag");
    EXPECT_EQ(gelesen.GetDatum(), "31.12.2099");
}

// The day clears its pool and fills it again from the hours left, so a
// second run sees only what the first one left.
TEST(TagBesetzen, PoolWirdJedesMalNeuGefuellt)
{
    TMaListe staff;
    TMitarbeiter &e = Vielseitig(staff, "E", 10);
    TTag tag(1, "1.1.00", ArtBueffet, 13, 26);
    const std::vector<TSchicht *> schichten = SchichtenVon(tag);
    ASSERT_EQ(schichten.size(), 2u);

    EXPECT_FALSE(tag.Besetzen(staff));
    EXPECT_EQ(BesetzungVon(*schichten[0]), Folge({ { &e, 13 } }));
    EXPECT_TRUE(BesetzungVon(*schichten[1]).empty());
    EXPECT_EQ(PoolLaeufe(tag.GetPool()), (Laeufe { { &e, 7 } }));

    // 3.5 hours left: eight entries, seven blocks in the second pass; the
    // last entry stays because SetPos refuses the pool's last position.
    e.ResetEingesetzt();
    EXPECT_FALSE(tag.Besetzen(staff));
    EXPECT_EQ(BesetzungVon(*schichten[0]), Folge({ { &e, 7 } }));
    EXPECT_TRUE(BesetzungVon(*schichten[1]).empty());
    EXPECT_DOUBLE_EQ(e.GetIststunden(), 10.0);
    EXPECT_EQ(PoolLaeufe(tag.GetPool()), (Laeufe { { &e, 1 } }));
}

// A has 2.5 hours: four entries, but five blocks to give. In Büffet 1 early
// the shift fills with his fourth block, so his entries are used up while
// half an hour is left to him. Büffet 2 early looks for the same kind of
// employee: A, with no entry left, is not looked at again, and T's hour is
// all it gets. W and M can do no Büffet, nobody works late.
TEST(TagBesetzen, VerbrauchterLaufWirdNichtWiederAngesehen)
{
    TMaListe staff;
    TMitarbeiter &w = Vielseitig(staff, "W", 40);
    TMitarbeiter &m = Vielseitig(staff, "M", 40);
    TMitarbeiter &x = Vielseitig(staff, "X", 4.5);
    TMitarbeiter &a = Vielseitig(staff, "A", 2.5);
    TMitarbeiter &t = Vielseitig(staff, "T", 1);
    w.SetBueffet(0);
    m.SetBueffet(0);
    for (TMitarbeiter *e : { &w, &m, &x, &a, &t })
        e->SetSpaet(0);
    TTag tag(1, "1.1.00", ArtBueffet, 13, 26);
    tag.AddArbeitsplatz(ArtBueffet, 13, 26);
    const std::vector<TSchicht *> schichten = SchichtenVon(tag);
    ASSERT_EQ(schichten.size(), 4u);

    EXPECT_FALSE(tag.Besetzen(staff));

    EXPECT_EQ(BesetzungVon(*schichten[0]), Folge({ { &x, 9 }, { &a, 4 } }));
    EXPECT_TRUE(BesetzungVon(*schichten[1]).empty());
    EXPECT_EQ(BesetzungVon(*schichten[2]), Folge({ { &t, 2 } }));
    EXPECT_TRUE(BesetzungVon(*schichten[3]).empty());
    EXPECT_DOUBLE_EQ(x.GetIststunden(), 4.5);
    EXPECT_DOUBLE_EQ(a.GetIststunden(), 2.0);
    EXPECT_DOUBLE_EQ(t.GetIststunden(), 1.0);
    // Runs are capped at the day's 52 blocks plus two. The late shift gave
    // up past the end of the pool.
    EXPECT_EQ(PoolLaeufe(tag.GetPool()), (Laeufe { { &w, 54 }, { &m, 54 }, { &t, 1 } }));
    EXPECT_EQ(tag.GetPool().GetPos(), 110);
}

// X gives Küche 1 early its last three blocks, 11 to 13, and keeps 4.5
// hours. Büffet 1 late runs over blocks 11 to 14: X could take all of it, but
// holds three of its blocks already, so the first pass passes him over as it
// passes over someone unsuitable. He is the last to ask, so the shift is
// given up there and then: no second pass, in which S would have given two
// blocks.
TEST(TagBesetzen, WerEinenBlockSchonHaeltWirdImErstenDurchgangUebergangen)
{
    TMaListe staff;
    auto person = [&](std::string_view name, double soll, bool kueche, bool bueffet, bool frueh,
                      bool spaet) -> TMitarbeiter & {
        TMitarbeiter &m = Vielseitig(staff, name, soll);
        m.SetKueche(kueche ? 1 : 0);
        m.SetBueffet(bueffet ? 1 : 0);
        m.SetSpuele(0);
        m.SetFrueh(frueh ? 1 : 0);
        m.SetSpaet(spaet ? 1 : 0);
        return m;
    };
    TMitarbeiter &p = person("P", 5, true, false, true, false);
    TMitarbeiter &w = person("W", 40, false, true, true, false);
    TMitarbeiter &s = person("S", 1, false, true, false, true);
    TMitarbeiter &l = person("L", 40, true, false, false, true);
    TMitarbeiter &x = person("X", 6, true, true, true, true);
    TTag tag(1, "1.1.00", ArtKueche, 13, 26);
    tag.AddArbeitsplatz(ArtBueffet, 10, 14);
    const std::vector<TSchicht *> schichten = SchichtenVon(tag);
    ASSERT_EQ(schichten.size(), 4u);

    EXPECT_FALSE(tag.Besetzen(staff));

    EXPECT_EQ(BesetzungVon(*schichten[0]), Folge({ { &p, 10 }, { &x, 3 } }));
    EXPECT_EQ(BesetzungVon(*schichten[1]), Folge({ { &l, 13 } }));
    EXPECT_EQ(BesetzungVon(*schichten[2]), Folge({ { &w, 10 } }));
    EXPECT_TRUE(BesetzungVon(*schichten[3]).empty());
    EXPECT_DOUBLE_EQ(x.GetIststunden(), 1.5);
    EXPECT_DOUBLE_EQ(s.GetIststunden(), 0.0);
    EXPECT_FALSE(x.GetEingesetzt(1));
}

} // namespace

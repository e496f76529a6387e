// The shown week kept as it changes, and the previous week's blocks taken
// over into a new week.

#include "Belegschaft.h"
#include "PlaeneHilfen.h"

#include "uFehler.h"
#include "uPlanBearbeiten.h"
#include "uStandardWoche.h"
#include "uStundenkonto.h"
#include "uWochenSpeicher.h"
#include "uWochenabbild.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

namespace
{

constexpr TKalenderwoche KW51 { 2026, 51 };
constexpr TKalenderwoche KW52 { 2026, 52 };

// The tests open the file themselves, since the first handle on it is the one that may write. The
// numbers and names given here have to match the constants Anna and Bernd that the tests compare
// with.
class WochenSpeicherTest : public PlaeneTest
{
protected:
    WochenSpeicherTest()
    {
        anna = &leute.Neu("M\xFCller", "Anna", 17);
        bernd = &leute.Neu("Meier", "Bernd", 4);
        DatenSetzen(*woche, KW52);
    }

    TGehalteneWoche Gehalten() { return *TPlanablage(datei).LadeWoche(KW52); }

    Belegschaft leute;
    TMitarbeiter *anna = nullptr;
    TMitarbeiter *bernd = nullptr;
    // Built before the constructor body runs, so DatenSetzen already has a week to date. Being
    // declared after leute, it is destroyed before the staff records it was planned with.
    std::unique_ptr<TWoche> woche = ErzeugeStandardWoche();
};

TEST_F(WochenSpeicherTest, EachChangeIsKeptAsTheWeekStands)
{
    TPlanablage ablage(datei);
    // No reference week is passed, which tells the keeper that the file holds nothing of KW 52
    // yet.
    TWochenSpeicher speicher(ablage, KW52, std::nullopt);

    // Shown, not changed: nothing is kept of a week never planned.
    speicher.Sichern(*woche);
    EXPECT_FALSE(ablage.LadeWoche(KW52));

    woche->Besetzen(leute.Liste());
    speicher.Sichern(*woche);
    EXPECT_EQ(*ablage.LadeWoche(KW52), GehalteneAusWoche(*woche, KW52));

    // Single blocks by hand, pinned, then one opened: each write holds them.
    Einsetzen(*woche, { 2, 1, 3, 5 }, *bernd);
    speicher.Sichern(*woche);
    EXPECT_EQ(*ablage.LadeWoche(KW52), GehalteneAusWoche(*woche, KW52));
    // The four numbers are day, workplace, first and last block, both ends included. Opening block
    // 4 cuts a hole into Bernd's pinned blocks 3 to 5 of Dienstag, so block 3 must still be pinned
    // while 4 is open.
    Freigeben(*woche, { 2, 1, 4, 4 });
    Festhalten(*woche, { 4, 0, 1, 13 }, true);
    speicher.Sichern(*woche);
    const TGehalteneWoche gehalten = *ablage.LadeWoche(KW52);
    EXPECT_EQ(gehalten, GehalteneAusWoche(*woche, KW52));
    EXPECT_TRUE(gehalten.Block(2, 1, 3).Festgehalten);
    EXPECT_TRUE(gehalten.Block(2, 1, 4).Offen());
    EXPECT_TRUE(gehalten.Block(4, 0, 13).Festgehalten);

    // A new workplace changes the week's columns.
    woche->AddArbeitsplatz("Sp\xFCle", 13, 26);
    speicher.Sichern(*woche);
    // The standard week has four workplaces, indices 0 to 3; the added one is the fifth.
    EXPECT_EQ(ablage.LadeWoche(KW52)->Arbeitsplaetze.size(), 5U);
    EXPECT_EQ(*ablage.LadeWoche(KW52), GehalteneAusWoche(*woche, KW52));
}

TEST_F(WochenSpeicherTest, AWorkplaceAloneIsKeptForAWeekNeverPlanned)
{
    TPlanablage ablage(datei);
    TWochenSpeicher speicher(ablage, KW52, std::nullopt);
    // The literal is split because a hex escape takes in as many hex digits as follow: the c of
    // "che" would otherwise become part of the character code.
    woche->AddArbeitsplatz("K\xFC"
                           "che",
        13, 26);
    // Nobody is planned, so the added column is the only difference from an untouched week, and it
    // is enough to have the week written.
    speicher.Sichern(*woche);
    ASSERT_TRUE(ablage.LadeWoche(KW52));
    EXPECT_EQ(ablage.LadeWoche(KW52)->Arbeitsplaetze.size(), 5U);
}

TEST_F(WochenSpeicherTest, RefusedWriteLeavesTheFileAsItWas)
{
    // This handle has to stay open for the whole test: it is what makes the second one read-only,
    // and it reads the file again at the end.
    TPlanablage erste(datei);
    woche->Besetzen(leute.Liste());
    TWochenSpeicher(erste, KW52, std::nullopt).Sichern(*woche);
    const TGehalteneWoche vorher = *erste.LadeWoche(KW52);

    // A second handle on the same file keeps plans read-only.
    TPlanablage zweite(datei);
    ASSERT_TRUE(zweite.NurLesend());
    // The reference equals what the file holds, so the blocks opened next are all that the keeper
    // has to write.
    TWochenSpeicher speicher(zweite, KW52, vorher);
    Freigeben(*woche, { 1, 0, 1, 13 });
    EXPECT_THROW(speicher.Sichern(*woche), EPlandateiFehler);
    EXPECT_EQ(*erste.LadeWoche(KW52), vorher);
}

TEST_F(WochenSpeicherTest, PeopleInAnotherOrderInTheFileAreTheSamePeople)
{
    Einsetzen(*woche, { 1, 0, 1, 2 }, *anna);
    Einsetzen(*woche, { 1, 1, 1, 2 }, *bernd);
    // The keeper's reference names Bernd first, the week Anna.
    TGehalteneWoche gehalten = GehalteneAusWoche(*woche, KW52);
    ASSERT_EQ(gehalten.Personen, (std::vector<TPlanPerson> { Anna, Bernd }));
    // Blocks name their person by position in this list, so turning the list round means
    // renumbering them too. With two people 1 - Person swaps 0 and 1; the assertion above guards
    // that count. Open blocks have no position to swap.
    std::reverse(gehalten.Personen.begin(), gehalten.Personen.end());
    for (TPlanArbeitsplatz &platz : gehalten.Arbeitsplaetze)
        for (auto &tag : platz.Bloecke)
            for (TPlanBlock &block : tag)
                if (!block.Offen())
                    block.Person = 1 - block.Person;
    TPlanablage ablage(datei);
    ablage.SpeichereWoche(gehalten);
    TWochenSpeicher speicher(ablage, KW52, gehalten);
    // Every block now has another index but the same person, so nothing may count as unsaved:
    // people are compared by who they are, not by their place in the list.
    EXPECT_TRUE(speicher.Ungesichert(*woche).Leer());

    Freigeben(*woche, { 1, 1, 2, 2 });
    const TUngesichert offen = speicher.Ungesichert(*woche);
    // Bernd held blocks 1 and 2 at workplace 1. Only block 2 was opened, so exactly one change is
    // pending, and it carries no person.
    ASSERT_EQ(offen.Bloecke.size(), 1u);
    EXPECT_EQ(offen.Bloecke[0].Platz, 1);
    EXPECT_EQ(offen.Bloecke[0].Block, 2);
    EXPECT_FALSE(offen.Bloecke[0].Person);
    speicher.Sichern(*woche);
    EXPECT_EQ(*ablage.LadeWoche(KW52), GehalteneAusWoche(*woche, KW52));
}

TEST_F(WochenSpeicherTest, TheFileHoldsTheTargetsLastKept)
{
    TPlanablage ablage(datei);
    TWochenSpeicher speicher(ablage, KW52, std::nullopt);
    const std::vector<TSollEintrag> erste { { Bernd, 20.0, 0.0 }, { Anna, 40.0, 8.0 } };
    // Differs from the first list only in Anna's credit, 16 instead of 8, so a change in that
    // field alone has to reach the file.
    const std::vector<TSollEintrag> zweite { { Bernd, 20.0, 0.0 }, { Anna, 40.0, 16.0 } };
    // Reads from the file on each call, so the comparisons do not rest on what the keeper
    // remembers.
    auto gehalten = [&] { return TStundenkonto(ablage).GehaltenesSoll(KW52); };

    // Refused for a week not kept, and written once it is.
    EXPECT_THROW(speicher.SollHalten(erste), EFehler);
    // Targets need a kept week, and an untouched one is not written, so the week is staffed first.
    woche->Besetzen(leute.Liste());
    speicher.Sichern(*woche);
    // The repeats check that keeping the same list twice does no harm. Going back from the second
    // list to the first checks that the comparison is with the last list kept, not with any
    // earlier one.
    for (const std::vector<TSollEintrag> *soll : { &erste, &erste, &zweite, &erste, &erste }) {
        speicher.SollHalten(*soll);
        EXPECT_EQ(gehalten(), *soll);
    }

    // A new file where the old one was deleted holds no targets until they
    // are kept again, the same as before.
    std::filesystem::remove(datei);
    ablage.Neuoeffnen();
    ASSERT_FALSE(ablage.NurLesend());
    // The keeper still has the deleted file's week as its reference. Resetting it to nothing makes
    // the next Sichern write the week into the new file.
    speicher.Abgleichen(std::nullopt);
    speicher.Sichern(*woche);
    EXPECT_TRUE(gehalten().empty());
    // This is the very list kept last before the file was deleted; it must be written all the
    // same.
    speicher.SollHalten(erste);
    EXPECT_EQ(gehalten(), erste);
}

TEST_F(WochenSpeicherTest, AWeekOpenedAgainGetsTheTargetsAsGiven)
{
    TPlanablage ablage(datei);
    woche->Besetzen(leute.Liste());
    TWochenSpeicher(ablage, KW52, std::nullopt).Sichern(*woche);
    using TSoll = std::vector<TSollEintrag>;
    const TSoll gehalten { { Bernd, 20.0, 0.0 }, { Anna, 40.0, 8.0 } };
    // What the keeper is given, and what the file then holds.
    const std::vector<std::pair<TSoll, TSoll>> faelle {
        { gehalten, gehalten },
        { { { Anna, 40.0, 8.0 }, { Bernd, 20.0, 0.0 } }, gehalten },
        { { { Bernd, 20.0, 0.0 }, { Anna, 40.0, 16.0 } },
            { { Bernd, 20.0, 0.0 }, { Anna, 40.0, 16.0 } } },
        { { { Anna, 40.0, 8.0 }, { Berta, 10.0, 0.0 }, { Bernd, 20.0, 0.0 } },
            { { Bernd, 20.0, 0.0 }, { Berta, 10.0, 0.0 }, { Anna, 40.0, 8.0 } } },
        { { { Anna, 40.0, 8.0 } }, { { Anna, 40.0, 8.0 } } },
        // Two records of one person: the file keeps the first.
        { { { Bernd, 20.0, 0.0 }, { Anna, 40.0, 8.0 }, { Bernd, 30.0, 0.0 } }, gehalten },
        { { { Bernd, 30.0, 0.0 }, { Anna, 40.0, 8.0 }, { Bernd, 20.0, 0.0 } },
            { { Bernd, 30.0, 0.0 }, { Anna, 40.0, 8.0 } } },
    };
    // The file returns the entries in an order of its own, Bernd, Berta, Anna, whatever order they
    // came in. Someone absent from the new list loses the kept entry: with Anna alone given,
    // Bernd's 20 hours are gone.
    for (std::size_t fall = 0; fall < faelle.size(); ++fall) {
        // Written past the keeper, so that each case starts from the same targets and the keeper
        // below has not kept them itself.
        TStundenkonto(ablage).SollHalten(KW52, gehalten);
        TWochenSpeicher speicher(ablage, KW52, ablage.LadeWoche(KW52));
        speicher.SollHalten(faelle[fall].first);
        EXPECT_EQ(TStundenkonto(ablage).GehaltenesSoll(KW52), faelle[fall].second) << fall;
    }
}

class VorwocheTest : public WochenSpeicherTest
{
protected:
    // Rows 1..13 of Büffet 1 on Montag to Samstag, and Küche 1's late
    // shift on Dienstag, in the previous week.
    TGehalteneWoche Vorwoche(const TPlanPerson &person)
    {
        TGehalteneWoche vorwoche = LeereWoche(KW51);
        // Six days of 13 blocks make 78. They are set unpinned, so a pin found in the new week can
        // only come from the takeover.
        for (int tag = 1; tag <= 6; ++tag)
            for (int block = 1; block <= 13; ++block)
                vorwoche.Setze(tag, 0, block, person, false);
        return vorwoche;
    }
};

TEST_F(VorwocheTest, BlocksComePinnedAndCountAsHours)
{
    const int ausgelassen
        = VorwocheUebernehmen(Vorwoche(PlanPersonVon(*anna)), *woche, leute.Liste());
    EXPECT_EQ(ausgelassen, 0);
    const TGehalteneWoche neu = GehalteneAusWoche(*woche, KW52);
    for (int tag = 1; tag <= 6; ++tag) {
        for (int block = 1; block <= 13; ++block) {
            ASSERT_NE(neu.PersonIn(tag, 0, block), nullptr);
            EXPECT_EQ(*neu.PersonIn(tag, 0, block), PlanPersonVon(*anna));
            EXPECT_TRUE(neu.Block(tag, 0, block).Festgehalten);
        }
    }
    // A block is half an hour: 13 blocks are 6.5 hours a day, 39 over the six days.
    EXPECT_DOUBLE_EQ(anna->GetIststunden(), 6 * 6.5);
    EXPECT_TRUE(anna->GetEingesetzt(3));
}

TEST_F(VorwocheTest, WhatTheNewDatesDoNotAllowIsLeftOutAndCounted)
{
    struct Fall {
        const char *was;
        std::function<void(TMitarbeiter &, TWoche &)> vorbereiten;
        // Days 1..6 on which the 13 blocks are left out.
        std::vector<int> ohne;
    };
    const std::vector<Fall> faelle {
        { "nothing in the way", [](TMitarbeiter &, TWoche &) {}, {} },
        { "not available", [](TMitarbeiter &m, TWoche &) { m.SetStatus(1); },
            { 1, 2, 3, 4, 5, 6 } },
        { "works no Dienstag", [](TMitarbeiter &m, TWoche &) { m.SetDienstag(0); }, { 2 } },
        { "away Mittwoch and Donnerstag",
            [](TMitarbeiter &, TWoche &w) {
                // A text returned for a number and day marks that person as away. The 17 has to be
                // the number given to the record in the loop below.
                w.SetAbwesenheiten([](std::int32_t nr, int tag) -> std::string {
                    return nr == 17 && (tag == 3 || tag == 4) ? "Urlaub bis 24.12." : "";
                });
            },
            { 3, 4 } },
        { "at another workplace Freitag",
            [](TMitarbeiter &m, TWoche &w) {
                // The same 13 blocks as in the previous week, but at workplace 2: taking them over
                // would put her in two places at once.
                Einsetzen(w, { 5, 2, 1, 13 }, m);
            },
            { 5 } },
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.was);
        // The preparation changes the record and the week, so each case gets new ones.
        Belegschaft andere;
        TMitarbeiter &m = andere.Neu("M\xFCller", "Anna", 17);
        std::unique_ptr<TWoche> neu = ErzeugeStandardWoche();
        fall.vorbereiten(m, *neu);
        const int ausgelassen
            = VorwocheUebernehmen(Vorwoche(PlanPersonVon(m)), *neu, andere.Liste());
        // Two days away, for example, give 26 blocks left out.
        EXPECT_EQ(ausgelassen, 13 * static_cast<int>(fall.ohne.size()));
        const TGehalteneWoche gehalten = GehalteneAusWoche(*neu, KW52);
        for (int tag = 1; tag <= 6; ++tag) {
            const bool ohne = std::find(fall.ohne.begin(), fall.ohne.end(), tag) != fall.ohne.end();
            // Block 7 stands for its day; the count above covers the other twelve.
            EXPECT_EQ(gehalten.PersonIn(tag, 0, 7) == nullptr, ohne) << "Tag " << tag;
        }
    }
}

TEST_F(VorwocheTest, SomeoneNoLongerOnTheStaffIsLeftOut)
{
    const TPlanPerson weg { 99, "Weg", "Willi" };
    // Number 99 matches no record in the staff list, so all 78 blocks are left out and counted.
    EXPECT_EQ(VorwocheUebernehmen(Vorwoche(weg), *woche, leute.Liste()), 6 * 13);
    const TGehalteneWoche neu = GehalteneAusWoche(*woche, KW52);
    EXPECT_EQ(neu.PersonIn(1, 0, 1), nullptr);
}

TEST_F(VorwocheTest, ABlockTheWeekHasStaffedStaysAndAMissingWorkplaceIsAdded)
{
    Einsetzen(*woche, { 1, 0, 1, 1 }, *bernd);
    TGehalteneWoche vorwoche = Vorwoche(PlanPersonVon(*anna));
    TPlanArbeitsplatz spuele;
    spuele.Art = "Sp\xFCle";
    spuele.Name = "Sp\xFCle 2";
    // The workplace must be in the list before the next line can set a block at its index 4.
    vorwoche.Arbeitsplaetze.push_back(spuele);
    vorwoche.Setze(2, 4, 20, PlanPersonVon(*bernd), true);

    // Only Anna's block 1 on Montag is left out, because Bernd already has it. His block at the
    // added workplace comes over.
    EXPECT_EQ(VorwocheUebernehmen(vorwoche, *woche, leute.Liste()), 1);
    const TGehalteneWoche neu = GehalteneAusWoche(*woche, KW52);
    EXPECT_EQ(*neu.PersonIn(1, 0, 1), PlanPersonVon(*bernd));
    ASSERT_EQ(neu.Arbeitsplaetze.size(), 5U);
    EXPECT_EQ(neu.Arbeitsplaetze[4].Name, "Sp\xFCle 2");
    EXPECT_EQ(*neu.PersonIn(2, 4, 20), PlanPersonVon(*bernd));
    // Half an hour on Montag, set by hand, and half an hour on Dienstag from the previous week.
    EXPECT_DOUBLE_EQ(bernd->GetIststunden(), 1.0);
}

} // namespace

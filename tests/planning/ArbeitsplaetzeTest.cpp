/*
 * Puts the operations that rename, add and remove a workplace through a fresh standard week of
 * four: two of ArtBueffet, one of ArtKueche and one of ArtSpuele. Workplaces are counted from 0,
 * and workplace p owns shifts 2p (early) and 2p + 1 (late) on each day, which is how the tests
 * turn a workplace into shift numbers. Some tests staff the week first, since the planner must
 * still find a renamed workplace's kind and a staffed workplace must not be removed. A refusal
 * arrives as EFehler, and the week's names must then be as before.
 */
#include "uArbeitsplaetze.h"

#include "PlanHilfen.h"
#include "uFehler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

const std::string Kueche1 = Arbeitsplatz(ArtKueche, 1);

TEST(Arbeitsplaetze, ARenamedWorkplaceKeepsItsKindForThePlanner)
{
    TMaListe staff;
    // With the other two kinds switched off, the kitchen is all he can work, so the blocks he gets
    // show which kind the planner sees in the renamed workplace.
    TMitarbeiter &koch = Vielseitig(staff, "Koch", 40.0);
    koch.SetBueffet(0);
    koch.SetSpuele(0);
    auto woche = StandardWoche();

    // The literal is split after \xFC because a hex escape takes in each hex digit that follows,
    // and the c of "che" is one.
    ArbeitsplatzUmbenennen(*woche, 2,
        "K\xFC"
        "che Grill");
    woche->Besetzen(staff);

    TTag &montag = woche->GetTag(ErsterTag);
    EXPECT_EQ(montag.GetSchicht(4).GetName(),
        "K\xFC"
        "che Grill");
    // Shift 4 is 2 * 2, the early shift of workplace 2; he holds its 13 blocks from end to end,
    // while the Büffet's early shift stays empty.
    EXPECT_EQ(BesetzungVon(montag.GetSchicht(4)), Folge({ { &koch, 13 } }));
    EXPECT_TRUE(BesetzungVon(montag.GetSchicht(0)).empty());
}

TEST(Arbeitsplaetze, ANewWorkplaceIsNumberedPastTheNamesInUse)
{
    auto woche = StandardWoche();
    // The only kitchen is now number 2, so numbering by the count of kitchens (1 + 1) would give a
    // name already in use. The new ones must become 3 and 4.
    ArbeitsplatzUmbenennen(*woche, 2, Arbeitsplatz(ArtKueche, 2));

    NeuerArbeitsplatz(*woche, ArtKueche, 13, 26);
    NeuerArbeitsplatz(*woche, ArtKueche, 13, 26);

    const std::vector<std::string> erwartet { Arbeitsplatz(ArtBueffet, 1),
        Arbeitsplatz(ArtBueffet, 2), Arbeitsplatz(ArtKueche, 2), Arbeitsplatz(ArtSpuele, 1),
        Arbeitsplatz(ArtKueche, 3), Arbeitsplatz(ArtKueche, 4) };
    EXPECT_EQ(ArbeitsplatzNamen(*woche), erwartet);
    // New workplaces go to the end, so the second one is workplace 5 and its late shift is 2 * 5 +
    // 1 = 11.
    for (int tag = ErsterTag; tag <= LetzterTag; ++tag)
        EXPECT_EQ(woche->GetTag(tag).GetSchicht(11).GetName(), Arbeitsplatz(ArtKueche, 4));
}

TEST(Arbeitsplaetze, RemovingOneInTheMiddleKeepsTheOthersWithTheirBlocks)
{
    // Ten people at 40 hours offer 400 hours for a week of 4 * 26 * 6 half-hour blocks, or 312
    // hours. That fills the kitchen completely, as the count of 6 * 26 below requires.
    TMaListe staff;
    for (int i = 0; i < 10; ++i)
        Vielseitig(staff, "M" + std::to_string(i), 40.0);
    auto woche = StandardWoche();
    woche->Besetzen(staff);
    // Shifts 2 and 3 belong to workplace 1, which has to be empty on all days before it can go.
    for (int tag = ErsterTag; tag <= LetzterTag; ++tag)
        for (int teil = 0; teil < 2; ++teil)
            woche->GetTag(tag).GetSchicht(2 + teil).SetBloecke({});
    // Taken after the emptying, so the plan before and after may differ only by the two shifts
    // removed from each day.
    Wochenplan vorher = PlanVon(*woche);
    EXPECT_EQ(BesetzteBloecke(*woche, 1), 0);
    EXPECT_EQ(BesetzteBloecke(*woche, 2), 6 * 26);

    ArbeitsplatzEntfernen(*woche, 1);

    EXPECT_EQ(ArbeitsplatzNamen(*woche),
        (std::vector<std::string> {
            Arbeitsplatz(ArtBueffet, 1), Kueche1, Arbeitsplatz(ArtSpuele, 1) }));
    for (Tagesplan &tag : vorher)
        tag.erase(tag.begin() + 2, tag.begin() + 4);
    EXPECT_EQ(PlanVon(*woche), vorher);
    for (int tag = ErsterTag; tag <= LetzterTag; ++tag) {
        // Three workplaces are left: the number stands one past them, and the list holds 3 * 2
        // shifts.
        EXPECT_EQ(woche->GetTag(tag).GetArbeitsplatzNr(), 4);
        EXPECT_EQ(woche->GetTag(tag).GetSchichten().Count(), 6);
    }

    // A staffed one stays, whole.
    EXPECT_THROW(ArbeitsplatzEntfernen(*woche, 1), EFehler);
    EXPECT_EQ(ArbeitsplatzNamen(*woche).size(), 3u);
}

// Both shifts of every day carry the new name: the plan, the file and
// "Vorwoche übernehmen" read it from either.
TEST(Arbeitsplaetze, ARenameNamesTheEarlyAndTheLateShiftOfEveryDay)
{
    auto woche = StandardWoche();
    const std::string grill = "K\xFC"
                              "che Grill";
    ArbeitsplatzUmbenennen(*woche, 2, grill);
    for (int tag = ErsterTag; tag <= LetzterTag; ++tag) {
        EXPECT_EQ(woche->GetTag(tag).GetSchicht(4).GetName(), grill) << tag;
        EXPECT_EQ(woche->GetTag(tag).GetSchicht(5).GetName(), grill) << tag;
    }
}

struct Umbenennung {
    const char *was;
    std::string name;
    // Empty: taken.
    std::string meldung;
    // Counted from 0: in the standard week 2 is the kitchen and 1 the second Büffet.
    std::int32_t platz = 2;
};

// At the bounds: a shift's name holds 20 bytes (ü is one byte in the
// records), the kind and a blank must be followed by something, and a
// workplace may keep the name it has.
TEST(Arbeitsplaetze, RenamesAtTheBoundsAreTakenOrRefusedWithTheReason)
{
    // Six bytes with the blank, so 14 digits make exactly 20 and 15 make 21.
    const std::string kueche = "K\xFC"
                               "che ";
    // The last two cases offer the same name. For the kitchen its kind is wrong; for the second
    // Büffet the kind fits, so only the clash with the first is left to refuse it.
    const Umbenennung faelle[] = {
        { "20 bytes", kueche + "12345678901234", "" },
        { "21 bytes", kueche + "123456789012345",
            "Der Name eines Arbeitsplatzes hat h\u00F6chstens 20 Zeichen" },
        { "its own name", Kueche1, "" },
        { "the kind and a blank only", kueche,
            "Der Name muss mit \u201EK\u00FCche \u201C beginnen: die Art bestimmt, wer dort "
            "arbeiten kann" },
        { "another kind's name", Arbeitsplatz(ArtBueffet, 1),
            "Der Name muss mit \u201EK\u00FCche \u201C beginnen: die Art bestimmt, wer dort "
            "arbeiten kann" },
        { "another workplace's name", Arbeitsplatz(ArtBueffet, 1),
            "Den Arbeitsplatz B\u00FCffet 1 gibt es in dieser Woche schon", 1 },
    };
    for (const Umbenennung &fall : faelle) {
        SCOPED_TRACE(fall.was);
        auto woche = StandardWoche();
        std::vector<std::string> erwartet = ArbeitsplatzNamen(*woche);
        try {
            ArbeitsplatzUmbenennen(*woche, fall.platz, fall.name);
            EXPECT_EQ(fall.meldung, "") << "taken";
            // Reached only when nothing was thrown, so after a refusal the old names are still
            // expected.
            erwartet[static_cast<std::size_t>(fall.platz)] = fall.name;
        } catch (const EFehler &fehler) {
            EXPECT_EQ(std::string(fehler.what()), fall.meldung);
        }
        EXPECT_EQ(ArbeitsplatzNamen(*woche), erwartet);
        // The last day's late shift is the far end of the week; a rename that stopped early would
        // show here.
        EXPECT_EQ(woche->GetTag(LetzterTag).GetSchicht(2 * fall.platz + 1).GetName(),
            erwartet[static_cast<std::size_t>(fall.platz)]);
    }
}

// A single staffed block, on the last day's late shift, keeps the
// workplace; once it is freed the workplace goes.
TEST(Arbeitsplaetze, OneStaffedBlockKeepsTheWorkplace)
{
    TMaListe staff;
    TMitarbeiter &koch = Vielseitig(staff, "Koch", 40.0);
    auto woche = StandardWoche();
    // Blocks within a shift count from 0, so 12 is the last of the late shift's 13.
    woche->GetTag(LetzterTag).GetSchicht(5).SetBlock(12, &koch, false);
    EXPECT_EQ(BesetzteBloecke(*woche, 2), 1);
    try {
        ArbeitsplatzEntfernen(*woche, 2);
        ADD_FAILURE() << "removed";
    } catch (const EFehler &fehler) {
        EXPECT_EQ(std::string(fehler.what()),
            "K\u00FCche 1 ist in 1 Block besetzt und bleibt; erst die Bl\u00F6cke freigeben, "
            "dann entfernen");
    }
    EXPECT_EQ(ArbeitsplatzNamen(*woche).size(), 4u);
    // A null employee frees the block, after which the same call that was refused goes through.
    woche->GetTag(LetzterTag).GetSchicht(5).SetBlock(12, nullptr, false);
    ArbeitsplatzEntfernen(*woche, 2);
    EXPECT_EQ(ArbeitsplatzNamen(*woche),
        (std::vector<std::string> { Arbeitsplatz(ArtBueffet, 1), Arbeitsplatz(ArtBueffet, 2),
            Arbeitsplatz(ArtSpuele, 1) }));
}

} // namespace

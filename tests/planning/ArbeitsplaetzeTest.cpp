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
    TMitarbeiter &koch = Vielseitig(staff, "Koch", 40.0);
    koch.SetBueffet(0);
    koch.SetSpuele(0);
    auto woche = StandardWoche();

    ArbeitsplatzUmbenennen(*woche, 2,
        "K\xFC"
        "che Grill");
    woche->Besetzen(staff);

    TTag &montag = woche->GetTag(ErsterTag);
    EXPECT_EQ(montag.GetSchicht(4).GetName(),
        "K\xFC"
        "che Grill");
    EXPECT_EQ(BesetzungVon(montag.GetSchicht(4)), Folge({ { &koch, 13 } }));
    EXPECT_TRUE(BesetzungVon(montag.GetSchicht(0)).empty());
}

TEST(Arbeitsplaetze, ANewWorkplaceIsNumberedPastTheNamesInUse)
{
    auto woche = StandardWoche();
    ArbeitsplatzUmbenennen(*woche, 2, Arbeitsplatz(ArtKueche, 2));

    NeuerArbeitsplatz(*woche, ArtKueche, 13, 26);
    NeuerArbeitsplatz(*woche, ArtKueche, 13, 26);

    const std::vector<std::string> erwartet { Arbeitsplatz(ArtBueffet, 1),
        Arbeitsplatz(ArtBueffet, 2), Arbeitsplatz(ArtKueche, 2), Arbeitsplatz(ArtSpuele, 1),
        Arbeitsplatz(ArtKueche, 3), Arbeitsplatz(ArtKueche, 4) };
    EXPECT_EQ(ArbeitsplatzNamen(*woche), erwartet);
    for (int tag = ErsterTag; tag <= LetzterTag; ++tag)
        EXPECT_EQ(woche->GetTag(tag).GetSchicht(11).GetName(), Arbeitsplatz(ArtKueche, 4));
}

TEST(Arbeitsplaetze, RemovingOneInTheMiddleKeepsTheOthersWithTheirBlocks)
{
    TMaListe staff;
    for (int i = 0; i < 10; ++i)
        Vielseitig(staff, "M" + std::to_string(i), 40.0);
    auto woche = StandardWoche();
    woche->Besetzen(staff);
    for (int tag = ErsterTag; tag <= LetzterTag; ++tag)
        for (int teil = 0; teil < 2; ++teil)
            woche->GetTag(tag).GetSchicht(2 + teil).SetBloecke({});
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
        EXPECT_EQ(woche->GetTag(tag).GetArbeitsplatzNr(), 4);
        EXPECT_EQ(woche->GetTag(tag).GetSchichten().Count(), 6);
    }

    // A staffed one stays, whole.
    EXPECT_THROW(ArbeitsplatzEntfernen(*woche, 1), EFehler);
    EXPECT_EQ(ArbeitsplatzNamen(*woche).size(), 3u);
}

} // namespace

/*
 * Keeps a TLohnarten in the plan file's settings and reads it back, through the writing handle and
 * through a read-only one beside it. LohnartFehler judges a single number, while LohnartenSetzen
 * takes or refuses the set as a whole, so after a refusal the earlier set must still be there.
 */
#include "PlaeneHilfen.h"

#include "uBetriebskalender.h"
#include "uLohnarten.h"

#include <gtest/gtest.h>

TEST_F(PlaeneTest, LohnartenBleibenInDenEinstellungen)
{
    TPlanablage ablage(datei);
    EXPECT_EQ(LohnartenLesen(ablage), TLohnarten {});
    TLohnarten lohnarten;
    lohnarten.Arbeit = "1000";
    lohnarten.Urlaub = "1100";
    lohnarten.Krank = "1200";
    lohnarten.AusfallKrank = "01";
    LohnartenSetzen(ablage, lohnarten);
    TBetriebskalender(ablage).SetzeLand("BY");
    {
        TPlanablage leser(datei, TPlanablage::TModus::NurLesen);
        EXPECT_EQ(LohnartenLesen(leser), lohnarten);
        EXPECT_THROW(LohnartenSetzen(leser, {}), EPlandateiFehler);
    }
    // An emptied field drops its setting; the state stays.
    lohnarten.Krank.clear();
    LohnartenSetzen(ablage, lohnarten);
    EXPECT_EQ(LohnartenLesen(ablage), lohnarten);
    // Counting rows shows that the setting is gone; an empty text left in it might read back just
    // the same.
    EXPECT_EQ(ablage.Datenbank().Ausfuehren(
                  "SELECT count(*) FROM einstellung WHERE schluessel = 'lohnart.krank'"),
        "0");
    EXPECT_EQ(TBetriebskalender(ablage).Land(), "BY");
}

TEST_F(PlaeneTest, LohnartOhneZiffernAendertNichts)
{
    TPlanablage ablage(datei);
    TLohnarten gut;
    gut.Arbeit = "1000";
    LohnartenSetzen(ablage, gut);
    struct Fall {
        const char *nummer;
        bool gut;
    };
    // Empty or up to ten digits pass, leading zeros included; the eleventh digit fails.
    for (const Fall &f :
        { Fall { "", true }, Fall { "0123456789", true }, Fall { "01234567890", false },
            Fall { "12a", false }, Fall { "-1", false }, Fall { "1 2", false } }) {
        EXPECT_EQ(LohnartFehler(f.nummer).empty(), f.gut) << f.nummer;
        TLohnarten neu;
        // A valid change beside the bad number: a partial write would show as 2000 instead of
        // 1000.
        neu.Arbeit = "2000";
        neu.AusfallFeiertag = f.nummer;
        // Accepted numbers are not written, or gut would no longer be what the file holds.
        if (f.gut)
            continue;
        EXPECT_THROW(LohnartenSetzen(ablage, neu), EFehler) << f.nummer;
        EXPECT_EQ(LohnartenLesen(ablage), gut) << f.nummer;
    }
}

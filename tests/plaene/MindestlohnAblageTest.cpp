// The user's minimum wages in the plan file's settings.

#include "PlaeneHilfen.h"
#include "uFehler.h"
#include "uMindestlohnAblage.h"
#include "uSqlite.h"

#include <map>

TEST_F(PlaeneTest, EigenerMindestlohnBleibtInDerPlandatei)
{
    {
        // The inner block closes this handle, so the values checked below come from the file.
        TPlanablage ablage(datei);
        // A new file knows the law's years only.
        EXPECT_TRUE(Mindestloehne(ablage).Eigene().empty());
        EXPECT_EQ(Mindestloehne(ablage).GrenzeCent(2027), 63300);
        MindestlohnSetzen(ablage, 2028, 1520);
        // A second wage for the same year replaces the first; 1530 alone is expected below.
        MindestlohnSetzen(ablage, 2028, 1530);
        EXPECT_THROW(MindestlohnSetzen(ablage, 2029, 0), EBereichsfehler);
    }
    TPlanablage ablage(datei, TPlanablage::TModus::NurLesen);
    const TMindestloehne tabelle = Mindestloehne(ablage);
    // Comparing the whole map also shows that the refused 2029 left no entry.
    EXPECT_EQ(tabelle.Eigene(), (std::map<int, std::int64_t> { { 2028, 1530 } }));
    // 15,30 x 130 / 3 = 663 exactly.
    EXPECT_EQ(tabelle.GrenzeCent(2028), 66300);
    EXPECT_EQ(tabelle.GrenzeCent(2026), 60300);
}

TEST_F(PlaeneTest, FremderMindestlohnIstEineBeschaedigteDatei)
{
    {
        TPlanablage ablage(datei);
        MindestlohnSetzen(ablage, 2028, 1520);
        // Written past MindestlohnSetzen, which takes whole cents, so that the setting holds text
        // with a comma.
        TSqlAnweisung(ablage.Datenbank(),
            "UPDATE einstellung SET wert = '15,20' WHERE schluessel = 'mindestlohn_2028'", true)
            .Ausfuehren();
    }
    TPlanablage ablage(datei);
    // Opening the file still succeeds; the exception has to come from reading the table.
    EXPECT_ANY_THROW(Mindestloehne(ablage));
}

// Which stretch became which between two states of the week, and the
// changes people read from it.

#include "uStreckenVergleich.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// Minutes from hours and minutes.
constexpr int U(int stunde, int minute = 0)
{
    return stunde * 60 + minute;
}

TGemerkteStrecke S(std::int32_t nr, int tag, int von, int bis, const char *wo = "Küche 1")
{
    return TGemerkteStrecke { nr, nr == 2 ? "Abel" : "Berger", "Anna", tag, von, bis, wo };
}

struct Fall {
    const char *name;
    std::vector<TGemerkteStrecke> alt;
    std::vector<TGemerkteStrecke> neu;
    // Per old stretch the index of the new one it became, -1 for none.
    std::vector<int> partner;
};

class Zuordnung : public ::testing::TestWithParam<Fall>
{
};

TEST_P(Zuordnung, PairsEachOldStretchWithWhatItBecame)
{
    const Fall &fall = GetParam();
    const std::vector<TStreckenPaar> paare = StreckenZuordnen(fall.alt, fall.neu);
    std::vector<int> partner(fall.alt.size(), -2);
    std::vector<int> neuGesehen(fall.neu.size(), 0);
    for (const auto &[a, n] : paare) {
        if (n)
            ++neuGesehen[*n];
        if (a)
            partner[*a] = n ? static_cast<int>(*n) : -1;
    }
    EXPECT_EQ(partner, fall.partner);
    // Every new stretch once, paired or alone.
    EXPECT_EQ(neuGesehen, std::vector<int>(fall.neu.size(), 1));
}

INSTANTIATE_TEST_SUITE_P(Faelle, Zuordnung,
    ::testing::Values(
        Fall { "Gleich", { S(1, 1, U(7, 30), U(14)) }, { S(1, 1, U(7, 30), U(14)) }, { 0 } },
        Fall { "Verschoben", { S(1, 1, U(7, 30), U(14)) }, { S(1, 1, U(8), U(14)) }, { 0 } },
        // Without overlap the same day's only stretch is still the one moved.
        Fall { "Ganz verlegt", { S(1, 1, U(7, 30), U(10)) }, { S(1, 1, U(15), U(18)) }, { 0 } },
        Fall { "Anderer Tag", { S(1, 1, U(7, 30), U(14)) }, { S(1, 2, U(7, 30), U(14)) }, { -1 } },
        Fall {
            "Andere Person", { S(1, 1, U(7, 30), U(14)) }, { S(2, 1, U(7, 30), U(14)) }, { -1 } },
        // The equal one first, then the one that overlaps: not in list order.
        Fall { "Zwei am Tag, der spaete verschoben",
            { S(1, 1, U(7, 30), U(10)), S(1, 1, U(15), U(18)) },
            { S(1, 1, U(16), U(19)), S(1, 1, U(7, 30), U(10)) }, { 1, 0 } },
        Fall { "Zwei am Tag, einer faellt weg", { S(1, 1, U(7, 30), U(10)), S(1, 1, U(15), U(18)) },
            { S(1, 1, U(15, 30), U(18)) }, { -1, 0 } },
        Fall { "Anderer Arbeitsplatz, gleiche Zeit", { S(1, 1, U(7, 30), U(14)) },
            { S(1, 1, U(7, 30), U(14), "Büffet 1") }, { 0 } }),
    [](const ::testing::TestParamInfo<Fall> &info) {
        std::string name;
        for (const char c : std::string(info.param.name))
            if (std::isalnum(static_cast<unsigned char>(c)))
                name += c;
        return name;
    });

TEST(StreckenAenderungen, ListsOnlyWhatChangedPerPersonAndDay)
{
    const std::vector<TGemerkteStrecke> alt = { S(1, 2, U(7, 30), U(14)), S(1, 1, U(15), U(18)),
        S(2, 1, U(7, 30), U(14)), S(1, 3, U(7, 30), U(14)) };
    const std::vector<TGemerkteStrecke> neu = { S(2, 1, U(7, 30), U(14)), S(1, 1, U(15, 30), U(18)),
        S(1, 2, U(7, 30), U(14)), S(1, 4, U(9), U(12)) };
    const std::vector<std::string> zeilen = AenderungsZeilen(StreckenAenderungen(alt, neu),
        { "21.12.2026", "22.12.2026", "23.12.2026", "24.12.2026", "25.12.2026", "26.12.2026" });
    // Abel (2) is unchanged; Berger's Monday moved, Wednesday went,
    // Thursday came; her Tuesday stayed.
    EXPECT_EQ(zeilen,
        (std::vector<std::string> { "Berger, Anna (1)",
            "  Montag, 21.12.: 15:00–18:00 Küche 1 → 15:30–18:00 Küche 1",
            "  Mittwoch, 23.12.: 7:30–14:00 Küche 1 → frei",
            "  Donnerstag, 24.12.: frei → 9:00–12:00 Küche 1" }));
    EXPECT_TRUE(StreckenAenderungen(neu, neu).empty());
}

TEST(StreckenAenderungen, CallsADayFreeOnlyWhenThePersonHasNoOtherStretchThatDay)
{
    // Monday: one stretch split in two (the early half kept); Tuesday: a
    // second stretch dropped, the first kept; Wednesday: a whole day added.
    const std::vector<TGemerkteStrecke> alt
        = { S(1, 1, U(7, 30), U(14, 30)), S(1, 2, U(7, 30), U(10)), S(1, 2, U(15), U(18)) };
    const std::vector<TGemerkteStrecke> neu = { S(1, 1, U(7, 30), U(12)),
        S(1, 1, U(13, 30), U(14, 30)), S(1, 2, U(7, 30), U(10)), S(1, 3, U(9), U(12)) };
    const std::vector<std::string> zeilen = AenderungsZeilen(StreckenAenderungen(alt, neu),
        { "21.12.2026", "22.12.2026", "23.12.2026", "24.12.2026", "25.12.2026", "26.12.2026" });
    EXPECT_EQ(zeilen,
        (std::vector<std::string> { "Berger, Anna (1)",
            "  Montag, 21.12.: 7:30–14:30 Küche 1 → 7:30–12:00 Küche 1",
            "  Montag, 21.12.: zusätzlich 13:30–14:30 Küche 1",
            "  Dienstag, 22.12.: 15:00–18:00 Küche 1 entfällt",
            "  Mittwoch, 23.12.: frei → 9:00–12:00 Küche 1" }));
}

TEST(ZeitpunktText, GermanDateAndTime)
{
    EXPECT_EQ(ZeitpunktText("2026-12-21T06:10"), "21.12.2026, 06:10");
    EXPECT_EQ(ZeitpunktText("gestern"), "gestern");
}

} // namespace

// Times of day as people type them, read by the one reader the window, the
// import and the command line share.

#include "uUhr.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace
{

// One typed text and the minute of the day it should give, or nothing where the reader has to
// refuse it.
struct Fall {
    std::string text;
    std::optional<int> minuten;
};

TEST(Zeiteingabe, DeutscheSchreibweisenUndWasKeineUhrzeitIst)
{
    // Without a separator the last two digits are the minutes, so "745" gives 7 * 60 + 45 = 465,
    // while "7" alone is a full hour. Midnight gives 0, a valid time and no refusal. 24:00 is
    // accepted as 1440, one minute more is not.
    const Fall faelle[] = {
        { "7:45", 7 * 60 + 45 },
        { "7.45", 7 * 60 + 45 },
        { "745", 7 * 60 + 45 },
        { "0745", 7 * 60 + 45 },
        { "07:45", 7 * 60 + 45 },
        { " 7:45 ", 7 * 60 + 45 },
        { "1230", 12 * 60 + 30 },
        { "7", 7 * 60 },
        { "0:00", 0 },
        { "23.59", 23 * 60 + 59 },
        { "24:00", 24 * 60 },
        { "", std::nullopt },
        { "7:60", std::nullopt },
        { "760", std::nullopt },
        { "7:5", std::nullopt },
        { "25:00", std::nullopt },
        { "24:01", std::nullopt },
        { "2401", std::nullopt },
        { "12345", std::nullopt },
        { "-7:45", std::nullopt },
        { "7,45", std::nullopt },
        { "7:45:00", std::nullopt },
        { "7:", std::nullopt },
        { ":45", std::nullopt },
        { "ab", std::nullopt },
    };
    for (const Fall &fall : faelle)
        EXPECT_EQ(MinutenAusText(fall.text), fall.minuten) << '"' << fall.text << '"';
}

} // namespace

// The way back from UTF-8 to record bytes, as the plan database needs it: exact for every byte, and '?'
// for what Windows-1252 cannot hold or what is not UTF-8 at all.

#include "uAnsiUtf8.h"

#include <gtest/gtest.h>

namespace
{

TEST(AnsiAusUtf8, JedesByteKommtZurueck)
{
    std::string alle;
    for (int byte = 0; byte < 256; ++byte)
        alle += static_cast<char>(byte);
    EXPECT_EQ(AnsiAusUtf8(Utf8AusAnsi(alle)), alle);
}

TEST(AnsiAusUtf8, UnbekanntesWirdFragezeichen)
{
    struct Fall {
        const char *utf8;
        const char *ansi;
    };
    for (const Fall &fall : std::initializer_list<Fall> {
             { "Spüle – 5 €", "Sp\xFCle \x96 5 \x80" },
             { "a→b", "a?b" },
             { "Emoji 😀", "Emoji ?" },
             { "\xFC", "?" },
             { "ab\xC3", "ab?" },
             { "\x80z", "?z" },
         })
        EXPECT_EQ(AnsiAusUtf8(fall.utf8), fall.ansi) << fall.utf8;
}

} // namespace

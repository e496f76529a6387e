/*
 * Pins down the conversion between Windows-1252 bytes and UTF-8 text. Utf8AusAnsi and AnsiAusUtf8
 * must undo each other for every byte value. Where Windows-1252 has no such character, AnsiAusUtf8
 * puts a question mark, while AnsiAusUtf8Genau throws EFehler; for text that fits, both give the
 * same bytes.
 */
#include "uAnsiUtf8.h"
#include "uFehler.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

TEST(AnsiUtf8, JedesByteKommtUnveraendertZurueck)
{
    for (int byte = 0; byte < 256; ++byte) {
        // The count of 1 makes byte 0 a string of one NUL, not an empty one.
        const std::string ansi(1, static_cast<char>(byte));
        EXPECT_EQ(AnsiAusUtf8(Utf8AusAnsi(ansi)), ansi) << byte;
    }
}

TEST(AnsiUtf8, UebersetztInBeideRichtungen)
{
    // A hex escape takes in all hex digits after it, so \xDF and the e of "Größe" need separate
    // literals.
    const struct {
        std::string_view ansi;
        std::string_view utf8;
    } faelle[] = {
        { "Sp\xFC"
          "le \x96 5 \x80",
            "Spüle – 5 €" },
        { "Gr\xF6\xDF"
          "e",
            "Größe" },
        { "\x8A\x9A\x8C\x9C\x9F", "ŠšŒœŸ" },
        { "\x84\x93\x94\x85", "„“”…" },
        { "", "" },
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.utf8);
        EXPECT_EQ(Utf8AusAnsi(fall.ansi), fall.utf8);
        EXPECT_EQ(AnsiAusUtf8(fall.utf8), fall.ansi);
    }
}

TEST(AnsiUtf8, WasWindows1252NichtKannWirdFragezeichen)
{
    // In Łódź only ó exists in Windows-1252 (F3), so seven bytes become "?\xF3d?". A sequence cut
    // short must not swallow what follows: E2 82 x gives two marks and keeps the x. Overlong forms
    // (C0 AF), surrogates (ED A0 80) and values past U+10FFFF (F4 90 80 80) count as malformed.
    const struct {
        std::string_view utf8;
        std::string_view ansi;
    } faelle[] = {
        // One question mark per character, however many bytes it takes.
        { "Łódź 😀",
            "?\xF3"
            "d? ?" },
        { "日本", "??" },
        { "\u2010", "?" },
        // Malformed UTF-8: each byte that is not part of a character.
        { "a\xC3", "a?" },
        { "\xC3(", "?(" },
        { "\xE2\x82x", "??x" },
        { "\xC0\xAF", "??" },
        { "\xED\xA0\x80", "???" },
        { "\xF4\x90\x80\x80", "????" },
        { "\xFF\xFE", "??" },
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.utf8);
        EXPECT_EQ(AnsiAusUtf8(fall.utf8), fall.ansi);
    }
}

// Text that is to be kept names the first character it would lose.
TEST(AnsiUtf8Genau, NenntDasZeichenDasNichtGespeichertWerdenKann)
{
    const struct {
        std::string_view utf8;
        std::string_view meldung;
    } faelle[] = {
        { "Yılmaz", "Das Zeichen „ı“ in „Yılmaz“ kann nicht gespeichert werden." },
        { "Łódź", "Das Zeichen „Ł“ in „Łódź“ kann nicht gespeichert werden." },
        { "Koch 😀", "Das Zeichen „😀“ in „Koch 😀“ kann nicht gespeichert werden." },
        // A byte that is no character is named by its value.
        { "a\xFF"
          "b",
            "Das Zeichen „\\xFF“ in „a?b“ kann nicht gespeichert werden." },
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.utf8);
        try {
            AnsiAusUtf8Genau(fall.utf8);
            // Reached only when nothing was thrown; it does not end the test, so the remaining
            // cases still run.
            ADD_FAILURE() << "no error";
        } catch (const EFehler &fehler) {
            EXPECT_EQ(std::string_view(fehler.what()), fall.meldung);
        }
    }
}

TEST(AnsiUtf8Genau, WasWindows1252HaeltGehtDurchWieBisher)
{
    for (const std::string_view utf8 : { "Müller", "Spüle – 5 €", "ŠšŒœŸ „“”…", "" })
        EXPECT_EQ(AnsiAusUtf8Genau(utf8), AnsiAusUtf8(utf8)) << utf8;
}

/*
 * Converts text between Windows-1252 and UTF-8 one character at a time, with the code point as the
 * step between: bytes pass through Zeichen and Anhaengen on the way to UTF-8, and through Lesen
 * and Byte on the way back. Lesen is the one decoder behind the conversion to single bytes, the
 * search for a character that does not fit and the check for well-formed text, so all three agree
 * on what is malformed. Their loops advance by the length Lesen reports, which is at least 1, so
 * they end on any input.
 */
#include "uAnsiUtf8.h"

#include "uFehler.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>

namespace
{

// 0x80..0x9F are where Windows-1252 differs from Latin-1.
constexpr std::array<char32_t, 32> Bereich80
    = { 0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
          0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
          0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178 };

constexpr char Ersatz = '?';

char32_t Zeichen(unsigned char byte)
{
    // Byte 0x80 takes entry 0, the euro sign U+20AC; a byte outside the table is its own code
    // point.
    if (byte >= 0x80 && byte < 0xA0)
        return Bereich80[byte - 0x80];
    return byte;
}

std::optional<char> Byte(char32_t zeichen)
{
    // 0x80..0x9F is left to the table: U+0081 is found at entry 1 and gives byte 0x81, while
    // U+0080 is not in it and has no byte.
    if (zeichen < 0x80 || (zeichen >= 0xA0 && zeichen <= 0xFF))
        return static_cast<char>(zeichen);
    const auto *treffer = std::find(Bereich80.begin(), Bereich80.end(), zeichen);
    if (treffer == Bereich80.end())
        return std::nullopt;
    return static_cast<char>(0x80 + (treffer - Bereich80.begin()));
}

void Anhaengen(std::string &ziel, char32_t zeichen)
{
    if (zeichen < 0x80) {
        ziel += static_cast<char>(zeichen);
    } else if (zeichen < 0x800) {
        // U+00FC becomes 0xC3 0xBC: its upper bits, 0x03, go into the lead byte and its low six,
        // 0x3C, into the second.
        ziel += static_cast<char>(0xC0 | (zeichen >> 6));
        ziel += static_cast<char>(0x80 | (zeichen & 0x3F));
    } else {
        // Everything Windows-1252 holds lies in the Basic Multilingual Plane.
        ziel += static_cast<char>(0xE0 | (zeichen >> 12));
        ziel += static_cast<char>(0x80 | ((zeichen >> 6) & 0x3F));
        ziel += static_cast<char>(0x80 | (zeichen & 0x3F));
    }
}

struct TGelesen {
    std::optional<char32_t> zeichen; // none for a malformed sequence
    std::size_t laenge = 1;
};

// The character that starts at `text[i]`. A malformed sequence is one byte
// long, so that what follows it is read afresh.
TGelesen Lesen(std::string_view text, std::size_t i)
{
    const auto erstes = static_cast<unsigned char>(text[i]);
    if (erstes < 0x80)
        return { erstes, 1 };
    std::size_t laenge = 0;
    char32_t zeichen = 0;
    // The smallest code point that needs this many bytes. A smaller result is an overlong form,
    // such as 0xC0 0x80 for U+0000.
    char32_t kleinstes = 0;
    if ((erstes & 0xE0) == 0xC0) {
        laenge = 2;
        zeichen = erstes & 0x1F;
        kleinstes = 0x80;
    } else if ((erstes & 0xF0) == 0xE0) {
        laenge = 3;
        zeichen = erstes & 0x0F;
        kleinstes = 0x800;
    } else if ((erstes & 0xF8) == 0xF0) {
        laenge = 4;
        zeichen = erstes & 0x07;
        kleinstes = 0x10000;
    } else {
        // A continuation byte (0x80..0xBF) or 0xF8..0xFF cannot start a character.
        return {};
    }
    // A sequence cut off by the end of the text is malformed; without this check the loop below
    // would read past the end.
    if (i + laenge > text.size())
        return {};
    for (std::size_t k = 1; k < laenge; ++k) {
        const auto folge = static_cast<unsigned char>(text[i + k]);
        if ((folge & 0xC0) != 0x80)
            return {};
        zeichen = (zeichen << 6) | (folge & 0x3F);
    }
    // Overlong forms, surrogates and values past Unicode are not characters.
    if (zeichen < kleinstes || (zeichen >= 0xD800 && zeichen <= 0xDFFF) || zeichen > 0x10FFFF)
        return {};
    return { zeichen, laenge };
}

} // namespace

std::string Utf8AusAnsi(std::string_view ansi)
{
    std::string utf8;
    utf8.reserve(ansi.size());
    for (const char c : ansi)
        Anhaengen(utf8, Zeichen(static_cast<unsigned char>(c)));
    return utf8;
}

std::string AnsiAusUtf8(std::string_view utf8)
{
    std::string ansi;
    ansi.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const TGelesen gelesen = Lesen(utf8, i);
        const std::optional<char> byte
            = gelesen.zeichen ? Byte(*gelesen.zeichen) : std::optional<char>();
        // One '?' for a whole character that does not fit, but one for each malformed byte: 0xE2
        // 0x82 at the end of the text gives two.
        ansi += byte.value_or(Ersatz);
        i += gelesen.laenge;
    }
    return ansi;
}

std::optional<std::string> NichtInAnsi(std::string_view utf8)
{
    for (std::size_t i = 0; i < utf8.size();) {
        const TGelesen gelesen = Lesen(utf8, i);
        if (!gelesen.zeichen) {
            // Not a character at all: shown as its byte.
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", static_cast<unsigned char>(utf8[i]));
            return std::string(hex);
        }
        if (!Byte(*gelesen.zeichen))
            return std::string(utf8.substr(i, gelesen.laenge));
        i += gelesen.laenge;
    }
    return std::nullopt;
}

std::string AnsiAusUtf8Genau(std::string_view utf8)
{
    if (const std::optional<std::string> zeichen = NichtInAnsi(utf8)) {
        // The text as far as it can be shown.
        const std::string text = IstUtf8(utf8) ? std::string(utf8) : Utf8AusAnsi(AnsiAusUtf8(utf8));
        // Malformed text has gone to Windows-1252 and back by now, so the message itself is
        // well-formed UTF-8.
        throw EFehler(
            "Das Zeichen „" + *zeichen + "“ in „" + text + "“ kann nicht gespeichert werden.");
    }
    // NichtInAnsi found nothing, so no '?' can come in here.
    return AnsiAusUtf8(utf8);
}

bool IstUtf8(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const TGelesen gelesen = Lesen(text, i);
        if (!gelesen.zeichen)
            return false;
        i += gelesen.laenge;
    }
    return true;
}

/*
 * Converts text between Windows-1252 and UTF-8, character by character by way of the Unicode code
 * point. Both directions share Bereich80: Utf8AusAnsi indexes it by byte, AnsiAusUtf8 searches it
 * for the code point. What has no Windows-1252 byte, or is not well-formed, becomes a question
 * mark instead of an error.
 */
#include "uAnsiUtf8.h"

#include <array>

namespace
{

// 0x80..0x9F are where Windows-1252 differs from Latin-1.
constexpr std::array<char32_t, 32> Bereich80
    = { 0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
          0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
          0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178 };

// One, two or three bytes by size of the code point: 0xE4 becomes C3 A4, and 0x20AC becomes E2 82
// AC.
void Anhaengen(std::string &ziel, char32_t zeichen)
{
    if (zeichen < 0x80) {
        ziel += static_cast<char>(zeichen);
    } else if (zeichen < 0x800) {
        ziel += static_cast<char>(0xC0 | (zeichen >> 6));
        ziel += static_cast<char>(0x80 | (zeichen & 0x3F));
    } else {
        // Everything Windows-1252 holds lies in the Basic Multilingual Plane.
        ziel += static_cast<char>(0xE0 | (zeichen >> 12));
        ziel += static_cast<char>(0x80 | ((zeichen >> 6) & 0x3F));
        ziel += static_cast<char>(0x80 | (zeichen & 0x3F));
    }
}

} // namespace

std::string Utf8AusAnsi(std::string_view ansi)
{
    std::string utf8;
    utf8.reserve(ansi.size());
    for (const char c : ansi) {
        // char may be signed; without the cast, bytes from 0x80 up would be negative and miss the
        // range test.
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x80 && byte < 0xA0)
            Anhaengen(utf8, Bereich80[byte - 0x80]);
        else
            Anhaengen(utf8, byte);
    }
    return utf8;
}

std::string AnsiAusUtf8(std::string_view utf8)
{
    std::string ansi;
    ansi.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto erstes = static_cast<unsigned char>(utf8[i]);
        int folgebytes = 0;
        char32_t zeichen = 0;
        if (erstes < 0x80) {
            zeichen = erstes;
        } else if ((erstes & 0xE0) == 0xC0) {
            folgebytes = 1;
            zeichen = erstes & 0x1F;
        } else if ((erstes & 0xF0) == 0xE0) {
            folgebytes = 2;
            zeichen = erstes & 0x0F;
        } else if ((erstes & 0xF8) == 0xF0) {
            folgebytes = 3;
            zeichen = erstes & 0x07;
        } else {
            // A continuation byte without a lead byte, or a byte from 0xF8 up, costs one question
            // mark and the reading resumes at the next byte.
            ansi += '?';
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        for (; j < utf8.size() && j <= i + static_cast<std::size_t>(folgebytes); ++j) {
            const auto byte = static_cast<unsigned char>(utf8[j]);
            if ((byte & 0xC0) != 0x80)
                break;
            zeichen = (zeichen << 6) | (byte & 0x3F);
        }
        // The sequence broke off or the text ended. Reading resumes at the byte that did not fit,
        // so it is not lost: C3 41 gives "?A".
        if (j != i + 1 + static_cast<std::size_t>(folgebytes)) {
            ansi += '?';
            i = j;
            continue;
        }
        i = j;
        // Stays a question mark unless a match follows. Code points below 0x80 and from 0xA0 to
        // 0xFF equal their byte; the rest must be in the table, where position 0 stands for byte
        // 0x80.
        char byte = '?';
        if (zeichen < 0x80 || (zeichen >= 0xA0 && zeichen < 0x100)) {
            byte = static_cast<char>(zeichen);
        } else {
            for (std::size_t k = 0; k < Bereich80.size(); ++k)
                if (Bereich80[k] == zeichen)
                    byte = static_cast<char>(0x80 + k);
        }
        ansi += byte;
    }
    return ansi;
}

#include "uCsv.h"

#include "uAnsiUtf8.h"
#include "uFehler.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace
{

// Whether every byte belongs to a well-formed, shortest UTF-8 sequence of
// a character (no surrogates, nothing above U+10FFFF).
bool IstUtf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        std::size_t laenge = 0;
        char32_t wert = 0;
        if (c < 0x80) {
            ++i;
            continue;
        }
        if (c >= 0xC2 && c <= 0xDF) {
            laenge = 2;
            wert = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            laenge = 3;
            wert = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            laenge = 4;
            wert = c & 0x07;
        } else {
            return false;
        }
        if (i + laenge > text.size())
            return false;
        for (std::size_t k = 1; k < laenge; ++k) {
            const auto folge = static_cast<unsigned char>(text[i + k]);
            if ((folge & 0xC0) != 0x80)
                return false;
            wert = (wert << 6) | (folge & 0x3F);
        }
        if ((laenge == 3 && (wert < 0x800 || (wert >= 0xD800 && wert <= 0xDFFF)))
            || (laenge == 4 && (wert < 0x10000 || wert > 0x10FFFF)))
            return false;
        i += laenge;
    }
    return true;
}

} // namespace

std::optional<std::vector<std::string>> CsvFelder(std::string_view zeile)
{
    std::vector<std::string> felder(1);
    bool zitat = false;
    for (std::size_t i = 0; i < zeile.size(); ++i) {
        const char c = zeile[i];
        if (zitat) {
            if (c == '"' && i + 1 < zeile.size() && zeile[i + 1] == '"') {
                felder.back() += '"';
                ++i;
            } else if (c == '"') {
                zitat = false;
            } else {
                felder.back() += c;
            }
        } else if (c == '"' && felder.back().empty()) {
            zitat = true;
        } else if (c == ';') {
            felder.emplace_back();
        } else {
            felder.back() += c;
        }
    }
    if (zitat)
        return std::nullopt;
    return felder;
}

std::string CsvFeld(std::string_view text)
{
    if (text.find_first_of(";\"\r\n") == std::string_view::npos)
        return std::string(text);
    std::string feld = "\"";
    for (const char c : text) {
        if (c == '"')
            feld += '"';
        feld += c;
    }
    return feld + '"';
}

std::string CsvText(std::string_view inhalt)
{
    if (inhalt.starts_with("\xEF\xBB\xBF"))
        inhalt.remove_prefix(3);
    if (IstUtf8(inhalt))
        return std::string(inhalt);
    return Utf8AusAnsi(inhalt);
}

std::vector<std::string> CsvZeilen(std::string_view text)
{
    std::vector<std::string> zeilen;
    while (!text.empty()) {
        const std::size_t ende = text.find('\n');
        std::string_view zeile = text.substr(0, ende);
        if (!zeile.empty() && zeile.back() == '\r')
            zeile.remove_suffix(1);
        zeilen.emplace_back(zeile);
        if (ende == std::string_view::npos)
            break;
        text.remove_prefix(ende + 1);
    }
    return zeilen;
}

std::string CsvDateiLesen(const std::string &name)
{
    std::error_code fehler;
    if (!std::filesystem::is_regular_file(name, fehler))
        throw EDateiFehler::NichtGeoeffnet(name);
    std::ifstream ein(name, std::ios::binary);
    if (!ein)
        throw EDateiFehler::NichtGeoeffnet(name);
    std::string inhalt { std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>() };
    if (ein.bad())
        throw EDateiFehler("Datei " + name + " kann nicht gelesen werden");
    return inhalt;
}

std::optional<std::string> NichtInAnsi(std::string_view utf8)
{
    // The text and its way there and back agree up to the first character
    // that was replaced.
    const std::string zurueck = Utf8AusAnsi(AnsiAusUtf8(utf8));
    if (zurueck == utf8)
        return std::nullopt;
    std::size_t i = 0;
    while (i < utf8.size() && i < zurueck.size() && utf8[i] == zurueck[i])
        ++i;
    // Back to the character's first byte.
    while (i > 0 && (static_cast<unsigned char>(utf8[i]) & 0xC0) == 0x80)
        --i;
    std::size_t laenge = 1;
    while (i + laenge < utf8.size() && (static_cast<unsigned char>(utf8[i + laenge]) & 0xC0) == 0x80)
        ++laenge;
    return std::string(utf8.substr(i, laenge));
}

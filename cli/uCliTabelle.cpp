/*
 * Writes rows of strings as CSV or as an aligned text table, and splits a CSV line back into its
 * fields. TabelleAusgeben sends body cells through CsvFeld for CSV; for text it measures the
 * columns first and prints afterwards, since the padding depends on the widest cell. CsvFelder
 * undoes the quoting of CsvFeld.
 */
#include "uCliTabelle.h"

#include <algorithm>

std::string CsvFeld(const std::string &text)
{
    if (text.find_first_of(";\"\n") == std::string::npos)
        return text;
    std::string feld = "\"";
    for (const char c : text) {
        // A quote inside the text is written twice: a"b becomes "a""b".
        if (c == '"')
            feld += '"';
        feld += c;
    }
    return feld + '"';
}

std::optional<std::vector<std::string>> CsvFelder(const std::string &zeile)
{
    // Starting with one field makes an empty line yield one empty field, and a;b; yield three, the
    // last one empty.
    std::vector<std::string> felder(1);
    bool zitat = false;
    for (std::size_t i = 0; i < zeile.size(); ++i) {
        const char c = zeile[i];
        if (zitat) {
            // Tested before the closing quote; the extra step skips the second half of the pair,
            // which would otherwise end the quoted part.
            if (c == '"' && i + 1 < zeile.size() && zeile[i + 1] == '"') {
                felder.back() += '"';
                ++i;
            } else if (c == '"') {
                zitat = false;
            } else {
                felder.back() += c;
            }
        } else if (c == '"' && felder.back().empty()) {
            // A quote opens a quoted part just while the field is empty; in 5"x it is an ordinary
            // character.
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

void TabelleAusgeben(std::ostream &aus, const std::vector<std::string> &kopf,
    const std::vector<std::vector<std::string>> &zeilen, bool csv,
    const std::vector<std::size_t> &links)
{
    if (csv) {
        for (std::size_t i = 0; i < kopf.size(); ++i)
            aus << (i ? ";" : "") << kopf[i];
        aus << '\n';
        for (const auto &z : zeilen) {
            for (std::size_t i = 0; i < z.size(); ++i)
                aus << (i ? ";" : "") << CsvFeld(z[i]);
            aus << '\n';
        }
        return;
    }
    auto breite = [](const std::string &text) {
        std::size_t n = 0;
        // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted, so "ü" has
        // two bytes but width 1.
        for (const unsigned char c : text)
            n += (c & 0xC0) != 0x80;
        return n;
    };
    std::vector<std::size_t> breiten(kopf.size());
    for (std::size_t i = 0; i < kopf.size(); ++i) {
        breiten[i] = breite(kopf[i]);
        for (const auto &z : zeilen)
            if (i < z.size())
                breiten[i] = std::max(breiten[i], breite(z[i]));
    }
    auto zeileAus = [&](const std::vector<std::string> &z) {
        std::string text;
        for (std::size_t i = 0; i < z.size() && i < breiten.size(); ++i) {
            // Cannot go below zero, as breiten covers each cell printed here; cells beyond the
            // header have no width and are left out.
            const std::string luecke(breiten[i] - breite(z[i]), ' ');
            const bool links_ = std::find(links.begin(), links.end(), i) != links.end();
            text += links_ ? z[i] + luecke : luecke + z[i];
            if (i + 1 < z.size())
                text += "  ";
        }
        while (!text.empty() && text.back() == ' ')
            text.pop_back();
        aus << text << '\n';
    };
    zeileAus(kopf);
    for (const auto &z : zeilen)
        zeileAus(z);
}

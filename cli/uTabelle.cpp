/*
 * Formats rows as an aligned text table or a single CSV line and returns the text instead of
 * writing it to a stream. Tabelle goes through the rows twice, first for the column widths and
 * then for the output, as a late row may still widen a column.
 */
#include "uTabelle.h"

#include <algorithm>

namespace
{

std::size_t Breite(const std::string &text)
{
    std::size_t n = 0;
    for (const unsigned char c : text)
        n += (c & 0xC0) != 0x80;
    return n;
}

} // namespace

std::string Tabelle(const std::vector<TZeile> &zeilen, const std::vector<bool> &links)
{
    std::vector<std::size_t> breiten;
    for (const TZeile &z : zeilen) {
        // Rows may differ in length; the widths grow to the longest row and new columns start at
        // 0.
        breiten.resize(std::max(breiten.size(), z.size()));
        for (std::size_t i = 0; i < z.size(); ++i)
            breiten[i] = std::max(breiten[i], Breite(z[i]));
    }
    std::string ausgabe;
    for (const TZeile &z : zeilen) {
        std::string text;
        for (std::size_t i = 0; i < z.size(); ++i) {
            const std::string luecke(breiten[i] - Breite(z[i]), ' ');
            // A column beyond the end of links counts as a number and goes to the right.
            text += (i < links.size() && links[i]) ? z[i] + luecke : luecke + z[i];
            if (i + 1 < z.size())
                text += "  ";
        }
        while (!text.empty() && text.back() == ' ')
            text.pop_back();
        ausgabe += text + '\n';
    }
    return ausgabe;
}

std::string CsvZeile(const TZeile &felder)
{
    std::string zeile;
    for (std::size_t i = 0; i < felder.size(); ++i)
        zeile += (i ? ";" : "") + CsvFeld(felder[i]);
    return zeile + '\n';
}

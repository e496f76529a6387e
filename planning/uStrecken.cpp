/*
 * Cuts each workplace column of a day's plan into runs of blocks held by the same employee, then
 * turns such a run into plan cells or into text. Employees are compared by pointer, so a run ends
 * at an open block or at another employee's record.
 */
#include "uStrecken.h"

#include "uAnsiUtf8.h"

std::vector<TZelle> TStrecke::Zellen() const
{
    std::vector<TZelle> zellen;
    zellen.reserve(static_cast<std::size_t>(bis - von + 1));
    for (int block = von; block <= bis; ++block)
        zellen.push_back(TZelle { tag, spalte, block });
    return zellen;
}

std::vector<TStrecke> Strecken(const TTagesplan &tag)
{
    std::vector<TStrecke> strecken;
    for (std::size_t s = 0; s < tag.spalten.size(); ++s) {
        const TPlanSpalte &spalte = tag.spalten[s];
        std::string name;
        int block = 1;
        while (block <= TagesBloecke) {
            const TMitarbeiter *m = spalte.bloecke[static_cast<std::size_t>(block - 1)];
            if (m == nullptr) {
                ++block;
                continue;
            }
            const int von = block;
            // Blocks count from 1 but the array from 0, so bloecke[block] is already the block
            // after the current one; the bound stops this look-ahead at the last block.
            while (block < TagesBloecke && spalte.bloecke[static_cast<std::size_t>(block)] == m)
                ++block;
            if (name.empty())
                name = Utf8AusAnsi(spalte.name);
            strecken.push_back(TStrecke { m, tag.nr, static_cast<int>(s), von, block, name });
            ++block;
        }
    }
    return strecken;
}

std::string StreckenText(const TStrecke &strecke)
{
    return UhrzeitText(strecke.Beginn()) + "–" + UhrzeitText(strecke.Ende()) + ' '
        + strecke.arbeitsplatz;
}

std::string_view SchichtText(const TStrecke &strecke)
{
    if (strecke.Frueh() && strecke.Spaet())
        return "Früh- und Spätschicht";
    return strecke.Frueh() ? "Frühschicht" : "Spätschicht";
}

#include "uStrecken.h"

#include "uAnsiUtf8.h"

#include <algorithm>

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

std::string UhrzeitText(int minuten)
{
    const int stunde = minuten / 60;
    const int minute = minuten % 60;
    std::string text = std::to_string(stunde) + ':';
    if (minute < 10)
        text += '0';
    text += std::to_string(minute);
    return text;
}

std::optional<int> MinutenAusText(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    const auto ziffern = [](std::string_view teil) {
        return !teil.empty() && teil.size() <= 2
            && std::all_of(teil.begin(), teil.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    const auto zahl = [](std::string_view teil) {
        int wert = 0;
        for (char c : teil)
            wert = wert * 10 + (c - '0');
        return wert;
    };
    std::string_view stunden;
    std::string_view minuten = "00";
    const std::size_t trenner = text.find_first_of(":.");
    if (trenner != std::string_view::npos) {
        stunden = text.substr(0, trenner);
        minuten = text.substr(trenner + 1);
        if (minuten.size() != 2)
            return std::nullopt;
    } else if (text.size() <= 2) {
        stunden = text;
    } else if (text.size() <= 4) {
        // "745", "1230": the last two digits are the minutes.
        stunden = text.substr(0, text.size() - 2);
        minuten = text.substr(text.size() - 2);
    } else {
        return std::nullopt;
    }
    if (!ziffern(stunden) || !ziffern(minuten))
        return std::nullopt;
    const int h = zahl(stunden);
    const int m = zahl(minuten);
    if (m > 59 || h > 24 || (h == 24 && m != 0))
        return std::nullopt;
    return h * 60 + m;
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

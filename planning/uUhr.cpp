/*
 * Answers when a block of the day starts and ends, and converts between minutes and written times.
 * The block times come from one table worked out at compile time; ends, gaps, rest times and
 * labels are all derived from it, so a change to the grid is made there alone. Times are whole
 * minutes from midnight throughout.
 */
#include "uUhr.h"

#include "uFehler.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace
{

constexpr int Tagesbeginn = 7 * 60 + 30;
// The last block before the free half hour at 12:00.
constexpr int VorMittag = 9;

// Block 9 starts at 450 + 8 * 30 = 690 (11:30). After it the time moves on twice, so block 10
// starts at 750 (12:30) and block 26 at 1230 (20:30).
constexpr std::array<int, TagesBloecke> Beginne = [] {
    std::array<int, TagesBloecke> minuten {};
    int zeit = Tagesbeginn;
    for (int block = 1; block <= TagesBloecke; ++block) {
        minuten[static_cast<std::size_t>(block - 1)] = zeit;
        zeit += BlockMinuten;
        if (block == VorMittag)
            zeit += BlockMinuten;
    }
    return minuten;
}();

static_assert(Beginne[TagesBloecke - 1] + BlockMinuten == 21 * 60, "the day ends at 21:00");

// Has to run before the table is read, since block - 1 is used as an index and block 0 would turn
// into a huge one.
void BlockPruefen(int block)
{
    if (block < 1 || block > TagesBloecke)
        throw EBereichsfehler();
}

} // namespace

int BlockBeginn(int block)
{
    BlockPruefen(block);
    return Beginne[static_cast<std::size_t>(block - 1)];
}

int BlockEnde(int block)
{
    return BlockBeginn(block) + BlockMinuten;
}

std::string_view BlockZeit(int block)
{
    // The labels are built once, on the first call, and last until the program ends, so the
    // returned views stay valid.
    static const std::array<std::string, TagesBloecke> zeiten = [] {
        std::array<std::string, TagesBloecke> texte;
        for (int b = 1; b <= TagesBloecke; ++b)
            texte[static_cast<std::size_t>(b - 1)] = UhrzeitText(BlockBeginn(b));
        return texte;
    }();
    BlockPruefen(block);
    return zeiten[static_cast<std::size_t>(block - 1)];
}

int LueckeVor(int block)
{
    // Block 1 is refused too, as no block comes before it. For block 10 the result is 750 - 720 =
    // 30.
    if (block < 2 || block > TagesBloecke)
        throw EBereichsfehler();
    return BlockBeginn(block) - BlockEnde(block - 1);
}

int RuhezeitMinuten(int letzterBlock, int ersterBlock)
{
    // What is left of the first day plus the start of the next: block 26 followed by block 1 gives
    // 1440 - 1260 + 450 = 630 minutes.
    return TagMinuten - BlockEnde(letzterBlock) + BlockBeginn(ersterBlock);
}

int StundenMinuten(double stunden)
{
    // Rounding matters because a product such as 7.7 * 60 may come out just below 462, and a plain
    // cast would then lose a minute.
    return static_cast<int>(std::lround(stunden * 60.0));
}

std::string UhrzeitText(int minuten)
{
    const int stunde = minuten / 60;
    const int minute = minuten % 60;
    std::string text = std::to_string(stunde) + ':';
    // Only the minutes are padded: 425 gives "7:05".
    if (minute < 10)
        text += '0';
    text += std::to_string(minute);
    return text;
}

std::string UhrzeitZweistellig(int minuten)
{
    const std::string text = UhrzeitText(minuten);
    // A one-digit hour makes four characters, which is how a missing zero is recognised.
    return text.size() < 5 ? '0' + text : text;
}

std::optional<int> MinutenAusText(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    const auto ziffern = [](std::string_view teil) {
        // The limit of two digits also keeps zahl from overflowing, so this check has to come
        // before any conversion.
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
    // Only the first separator splits the text. A second one stays in the minutes, so "7:30:15"
    // fails on their length.
    const std::size_t trenner = text.find_first_of(":.");
    if (trenner != std::string_view::npos) {
        stunden = text.substr(0, trenner);
        minuten = text.substr(trenner + 1);
        // "7:5" is refused, as it could mean 7:05 or 7:50.
        if (minuten.size() != 2)
            return std::nullopt;
    } else if (text.size() <= 2) {
        // Empty text also comes this way and is turned down by ziffern below.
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
    // Hour 24 is accepted only with minute 0, so the largest result is 1440.
    if (m > 59 || h > 24 || (h == 24 && m != 0))
        return std::nullopt;
    return h * 60 + m;
}

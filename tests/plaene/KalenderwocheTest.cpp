// Calendar weeks around New Year, where the ISO week's year and the date's
// year part, and the texts the window shows.

#include "uFehler.h"
#include "uKalenderwoche.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace std::chrono;

namespace
{

// One row drives all three conversions: datum gives woche and tag, and the two together must give
// datum again. The year in woche is the week's year, so it may differ from the date's; tag runs
// from 1 for Monday to 7 for Sunday.
struct WochenFall {
    TDatum datum;
    TKalenderwoche woche;
    int tag;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// WochenFall. A failing row is then named by its date instead of its raw bytes.
void PrintTo(const WochenFall &fall, std::ostream *os)
{
    *os << IsoDatum(fall.datum);
}

class WocheVonDatum : public ::testing::TestWithParam<WochenFall>
{
};

TEST_P(WocheVonDatum, GibtWocheUndTagUndFindetDenTagWieder)
{
    const WochenFall &fall = GetParam();
    EXPECT_EQ(KalenderwocheVon(fall.datum), fall.woche);
    EXPECT_EQ(TagVon(fall.datum), fall.tag);
    // The way back needs the week's year, not the date's: { 2026, 53 } with day 6 has to land on
    // 2027-01-02.
    EXPECT_EQ(DatumVon(fall.woche, fall.tag), fall.datum);
}

// Rows come in neighbours around each boundary: Sunday 2027-01-03 still closes 2026-W53, and
// Monday 2027-01-04 opens 2027-W01.
INSTANTIATE_TEST_SUITE_P(Jahreswechsel, WocheVonDatum,
    ::testing::Values(WochenFall { 2026y / December / 21, { 2026, 52 }, 1 },
        WochenFall { 2026y / December / 26, { 2026, 52 }, 6 },
        // 2026 begins on a Thursday and so has 53 weeks.
        WochenFall { 2026y / December / 28, { 2026, 53 }, 1 },
        WochenFall { 2027y / January / 2, { 2026, 53 }, 6 },
        WochenFall { 2027y / January / 3, { 2026, 53 }, 7 },
        WochenFall { 2027y / January / 4, { 2027, 1 }, 1 },
        // Week 1 starting in December.
        WochenFall { 2025y / December / 29, { 2026, 1 }, 1 },
        WochenFall { 2026y / January / 1, { 2026, 1 }, 4 },
        WochenFall { 2024y / December / 30, { 2025, 1 }, 1 },
        WochenFall { 2008y / December / 29, { 2009, 1 }, 1 },
        // The first days of a year in the old year's last week.
        WochenFall { 2021y / January / 3, { 2020, 53 }, 7 },
        WochenFall { 2023y / January / 1, { 2022, 52 }, 7 },
        WochenFall { 2016y / January / 2, { 2015, 53 }, 6 },
        // A leap day.
        WochenFall { 2024y / February / 29, { 2024, 9 }, 4 }));

TEST(Kalenderwoche, WochenImJahr)
{
    // Only the first element names std::pair; the list's type is deduced from it and the bare
    // braces follow. 53 weeks fall to years beginning on a Thursday (2015, 2026, 2032) and to leap
    // years beginning on a Wednesday (2020).
    for (const auto &[jahr, wochen] : { std::pair { 2015, 53 }, { 2020, 53 }, { 2021, 52 },
             { 2025, 52 }, { 2026, 53 }, { 2027, 52 }, { 2032, 53 } })
        EXPECT_EQ(WochenImJahr(jahr), wochen) << jahr;
}

TEST(Kalenderwoche, BlaettertUeberDenJahreswechsel)
{
    // The step after week 52 depends on the year's length: 2026 goes on to 53, while 2025 goes
    // straight to week 1 of 2026.
    EXPECT_EQ(Folgewoche({ 2026, 52 }), (TKalenderwoche { 2026, 53 }));
    EXPECT_EQ(Folgewoche({ 2026, 53 }), (TKalenderwoche { 2027, 1 }));
    EXPECT_EQ(Folgewoche({ 2025, 52 }), (TKalenderwoche { 2026, 1 }));
    EXPECT_EQ(Vorwoche({ 2027, 1 }), (TKalenderwoche { 2026, 53 }));
    EXPECT_EQ(Vorwoche({ 2026, 1 }), (TKalenderwoche { 2025, 52 }));
    EXPECT_EQ(Vorwoche({ 2026, 10 }), (TKalenderwoche { 2026, 9 }));
    // A whole year forward and back again visits every week once.
    TKalenderwoche woche { 2026, 1 };
    // 52 steps lead from week 1 to week 53, so step i must arrive at week i + 1.
    for (int i = 1; i < 53; ++i) {
        woche = Folgewoche(woche);
        EXPECT_EQ(woche, (TKalenderwoche { 2026, i + 1 }));
    }
    // One step more than went forward: 52 lead back to 2026-W01 and the 53rd crosses into
    // 2025-W52.
    for (int i = 0; i < 53; ++i)
        woche = Vorwoche(woche);
    EXPECT_EQ(woche, (TKalenderwoche { 2025, 52 }));
}

TEST(Kalenderwoche, TagAusserhalbDerWocheIstBereichsfehler)
{
    // 0 and 8 are the nearest values outside 1..7; neither may roll over into the neighbouring
    // week.
    EXPECT_THROW(DatumVon({ 2026, 52 }, 0), EBereichsfehler);
    EXPECT_THROW(DatumVon({ 2026, 52 }, 8), EBereichsfehler);
}

TEST(Kalenderwoche, TextHinUndZurueck)
{
    EXPECT_EQ(KalenderwocheText({ 2026, 52 }), "2026-W52");
    EXPECT_EQ(KalenderwocheText({ 2027, 1 }), "2027-W01");
    // Reading is more lenient than writing: "2027-W1" is accepted, though KalenderwocheText pads
    // to "2027-W01". The list type is written out because bare braces leave nothing to deduce it
    // from.
    for (const auto &[text, erwartet] :
        std::initializer_list<std::pair<const char *, TKalenderwoche>> {
            { "2026-W52", { 2026, 52 } }, { "2026-W53", { 2026, 53 } }, { "2027-W01", { 2027, 1 } },
            { "2027-W1", { 2027, 1 } } })
        EXPECT_EQ(KalenderwocheAusText(text), erwartet) << text;
    // "2025-W53" is well formed but refused, as 2025 has 52 weeks. "+026-W52" and "2026-W-1" make
    // sure that a sign does not pass as a digit, and the last two that blanks are not trimmed.
    for (const char *falsch : { "", "2026", "2026-W", "2025-W53", "2026-W54", "2026-W00", "2026-W0",
             "2026W52", "2026-w52", "2026-W5x", "2026-W052", "26-W52", "+026-W52", "2026-W-1",
             "2026-W52 ", " 2026-W52" })
        EXPECT_FALSE(KalenderwocheAusText(falsch).has_value()) << '"' << falsch << '"';
}

TEST(Kalenderwoche, TexteFuerFensterUndDruck)
{
    // The range ends on Saturday, five days after Monday, and the year is written once when both
    // ends share it.
    EXPECT_EQ(Wochentext({ 2026, 52 }), "KW 52 · 21.12.–26.12.2026");
    EXPECT_EQ(Wochentext({ 2026, 2 }), "KW 2 · 05.01.–10.01.2026");
    // Weeks that start in the old year name both years.
    EXPECT_EQ(Wochentext({ 2026, 1 }), "KW 1 · 29.12.2025–03.01.2026");
    EXPECT_EQ(Wochentext({ 2026, 53 }), "KW 53 · 28.12.2026–02.01.2027");
    // Saturday still in the old year although Sunday is not.
    EXPECT_EQ(Wochentext({ 2022, 52 }), "KW 52 · 26.12.–31.12.2022");

    EXPECT_EQ(Tagestext(2026y / December / 21), "Montag, 21.12.");
    EXPECT_EQ(Tagestext(2026y / December / 26), "Samstag, 26.12.");
    EXPECT_EQ(Tagestext(2027y / January / 3), "Sonntag, 03.01.");
    EXPECT_EQ(Datumstext(2026y / December / 21), "21.12.2026");
    EXPECT_EQ(Datumstext(2027y / January / 2), "02.01.2027");
    // Day and month keep their leading zero, so the text has a fixed width of ten characters.
    EXPECT_EQ(Datumstext(2027y / January / 2).size(), 10u);
    EXPECT_EQ(TagMonatText(2026y / December / 26), "26.12.");
}

TEST(Kalenderwoche, IsoDatumHinUndZurueck)
{
    EXPECT_EQ(IsoDatum(2026y / December / 21), "2026-12-21");
    EXPECT_EQ(IsoDatum(2027y / January / 2), "2027-01-02");
    // An empty optional compares unequal to a date, so a failed parse fails the check without
    // throwing.
    EXPECT_EQ(DatumAusIso("2024-02-29"), TDatum(2024y / February / 29));
    // "20261221xx" has the ten characters of a real date but no hyphens, so length alone must not
    // suffice.
    for (const char *falsch :
        { "2023-02-29", "2026-13-01", "2026-12-32", "2026-12-1", "2026/12/21", "", "20261221xx" })
        EXPECT_FALSE(DatumAusIso(falsch).has_value()) << falsch;
    // A day's Datum, as the printout reads it back.
    EXPECT_EQ(DatumAusText("29.02.2024"), TDatum(2024y / February / 29));
    EXPECT_EQ(DatumAusText(Datumstext(2027y / January / 2)), TDatum(2027y / January / 2));
    for (const char *falsch :
        { "29.02.2023", "01.13.2026", "2026-12-21", "1.12.2026", "", "Montag" })
        EXPECT_FALSE(DatumAusText(falsch).has_value()) << falsch;
    // What a file gives: either form, nothing in between.
    EXPECT_EQ(DatumAusEinemText("2024-02-29"), TDatum(2024y / February / 29));
    EXPECT_EQ(DatumAusEinemText("29.02.2024"), TDatum(2024y / February / 29));
    // Separator and order belong together: year first takes hyphens, day first takes dots, and a
    // swap of the two is refused.
    for (const char *falsch : { "2023-02-29", "29.02.2023", "2024.02.29", "29-02-2024", "" })
        EXPECT_FALSE(DatumAusEinemText(falsch).has_value()) << falsch;
}

TEST(Kalenderwoche, HeuteKommtVonDerGestelltenUhr)
{
    // The set day outlives the call, so the test ends by passing std::nullopt. After that the day
    // is not known here, and only its validity can be checked.
    SetzeHeute(2026y / December / 24);
    EXPECT_EQ(Heute(), TDatum(2026y / December / 24));
    EXPECT_EQ(KalenderwocheVon(Heute()), (TKalenderwoche { 2026, 52 }));
    SetzeHeute(2027y / January / 1);
    EXPECT_EQ(KalenderwocheVon(Heute()), (TKalenderwoche { 2026, 53 }));
    SetzeHeute(std::nullopt);
    EXPECT_TRUE(Heute().ok());
}

} // namespace

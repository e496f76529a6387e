/*
 * Checks the German public holiday calculation against hand-entered data. Both sides are turned
 * into lists of text lines, a date in year-month-day form followed by the holiday's name, one list
 * filtered from the year tables by state and the other built from what the calculation returns.
 * Whole lists are compared, so a missing, additional, misnamed or misplaced holiday fails alike.
 * Further tests cover Easter Sunday in years outside those tables, the years in which single rules
 * begin or end, and the accepted range of years and state codes. An empty state code stands for
 * the whole country throughout.
 */
#include "uFeiertage.h"

#include "uFehler.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace
{

// One line of a published year list: the date, the name and the states
// that keep it ("*" for all).
struct TZeile {
    // Compared as text with the output of Iso, so it needs four digits for the year and leading
    // zeros: "2026-04-03", not "2026-4-3".
    const char *datum;
    const char *name;
    // Two-letter codes in capitals, separated by spaces. Gilt searches this text for a code, so
    // the separators must stay.
    const char *laender;
};

// The rows must stand in the order in which Feiertage returns its days, because nothing sorts
// either list before they are compared. In these tables that is ascending by date.
struct TJahr {
    int jahr;
    std::vector<TZeile> zeilen;
};

// Pads with zeros to match the dates in the tables: 3 April 2026 becomes "2026-04-03". The year,
// month and day types of chrono need the explicit casts before they can pass through the variadic
// call.
std::string Iso(std::chrono::year_month_day d)
{
    // A four-digit year gives ten characters plus the terminator, which fits; snprintf would cut
    // off anything longer rather than write past the end.
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(d.year()),
        static_cast<unsigned>(d.month()), static_cast<unsigned>(d.day()));
    return text;
}

// Decides whether a table row counts for a state. With an empty code only the "*" rows count, so a
// day kept by some states never enters the nationwide list.
bool Gilt(const TZeile &zeile, const std::string &land)
{
    // Made a string so that the comparison with "*" looks at the characters and not at the
    // pointers.
    const std::string laender = zeile.laender;
    if (laender == "*")
        return true;
    // Has to come before the search: find with an empty text succeeds at position 0, so every row,
    // even "BB HE", would count as nationwide.
    if (land.empty())
        return false;
    // A plain substring search is enough, since the space between codes keeps two capitals from
    // matching across a boundary. "BY" is found in "BW BY ST" at position 3, "BE" not at all.
    return laender.find(land) != std::string::npos;
}

// The lists as the states publish them (state-wide holidays only).
const std::vector<TJahr> &Jahre()
{
    // Built once on the first call and kept until the program ends, so the returned reference
    // stays valid for the loops that use it.
    static const std::vector<TJahr> jahre {
        { 2017,
            {
                { "2017-01-01", "Neujahr", "*" },
                { "2017-01-06", "Heilige Drei Könige", "BW BY ST" },
                { "2017-04-14", "Karfreitag", "*" },
                { "2017-04-16", "Ostersonntag", "BB HE" },
                { "2017-04-17", "Ostermontag", "*" },
                { "2017-05-01", "Tag der Arbeit", "*" },
                { "2017-05-25", "Christi Himmelfahrt", "*" },
                { "2017-06-04", "Pfingstsonntag", "BB HE" },
                { "2017-06-05", "Pfingstmontag", "*" },
                { "2017-06-15", "Fronleichnam", "BW BY HE NW RP SL" },
                { "2017-08-15", "Mariä Himmelfahrt", "SL" },
                { "2017-10-03", "Tag der Deutschen Einheit", "*" },
                { "2017-10-31", "Reformationstag", "*" },
                { "2017-11-01", "Allerheiligen", "BW BY NW RP SL" },
                { "2017-11-22", "Buß- und Bettag", "SN" },
                { "2017-12-25", "1. Weihnachtstag", "*" },
                { "2017-12-26", "2. Weihnachtstag", "*" },
            } },
        { 2018,
            {
                { "2018-01-01", "Neujahr", "*" },
                { "2018-01-06", "Heilige Drei Könige", "BW BY ST" },
                { "2018-03-30", "Karfreitag", "*" },
                { "2018-04-01", "Ostersonntag", "BB HE" },
                { "2018-04-02", "Ostermontag", "*" },
                { "2018-05-01", "Tag der Arbeit", "*" },
                { "2018-05-10", "Christi Himmelfahrt", "*" },
                { "2018-05-20", "Pfingstsonntag", "BB HE" },
                { "2018-05-21", "Pfingstmontag", "*" },
                { "2018-05-31", "Fronleichnam", "BW BY HE NW RP SL" },
                { "2018-08-15", "Mariä Himmelfahrt", "SL" },
                { "2018-10-03", "Tag der Deutschen Einheit", "*" },
                { "2018-10-31", "Reformationstag", "BB HB HH MV NI SN ST SH TH" },
                { "2018-11-01", "Allerheiligen", "BW BY NW RP SL" },
                { "2018-11-21", "Buß- und Bettag", "SN" },
                { "2018-12-25", "1. Weihnachtstag", "*" },
                { "2018-12-26", "2. Weihnachtstag", "*" },
            } },
        { 2019,
            {
                { "2019-01-01", "Neujahr", "*" },
                { "2019-01-06", "Heilige Drei Könige", "BW BY ST" },
                { "2019-03-08", "Internationaler Frauentag", "BE" },
                { "2019-04-19", "Karfreitag", "*" },
                { "2019-04-21", "Ostersonntag", "BB HE" },
                { "2019-04-22", "Ostermontag", "*" },
                { "2019-05-01", "Tag der Arbeit", "*" },
                { "2019-05-30", "Christi Himmelfahrt", "*" },
                { "2019-06-09", "Pfingstsonntag", "BB HE" },
                { "2019-06-10", "Pfingstmontag", "*" },
                { "2019-06-20", "Fronleichnam", "BW BY HE NW RP SL" },
                { "2019-08-15", "Mariä Himmelfahrt", "SL" },
                { "2019-09-20", "Weltkindertag", "TH" },
                { "2019-10-03", "Tag der Deutschen Einheit", "*" },
                { "2019-10-31", "Reformationstag", "BB HB HH MV NI SN ST SH TH" },
                { "2019-11-01", "Allerheiligen", "BW BY NW RP SL" },
                { "2019-11-20", "Buß- und Bettag", "SN" },
                { "2019-12-25", "1. Weihnachtstag", "*" },
                { "2019-12-26", "2. Weihnachtstag", "*" },
            } },
        { 2023,
            {
                { "2023-01-01", "Neujahr", "*" },
                { "2023-01-06", "Heilige Drei Könige", "BW BY ST" },
                { "2023-03-08", "Internationaler Frauentag", "BE MV" },
                { "2023-04-07", "Karfreitag", "*" },
                { "2023-04-09", "Ostersonntag", "BB HE" },
                { "2023-04-10", "Ostermontag", "*" },
                { "2023-05-01", "Tag der Arbeit", "*" },
                { "2023-05-18", "Christi Himmelfahrt", "*" },
                { "2023-05-28", "Pfingstsonntag", "BB HE" },
                { "2023-05-29", "Pfingstmontag", "*" },
                { "2023-06-08", "Fronleichnam", "BW BY HE NW RP SL" },
                { "2023-08-15", "Mariä Himmelfahrt", "SL" },
                { "2023-09-20", "Weltkindertag", "TH" },
                { "2023-10-03", "Tag der Deutschen Einheit", "*" },
                { "2023-10-31", "Reformationstag", "BB HB HH MV NI SN ST SH TH" },
                { "2023-11-01", "Allerheiligen", "BW BY NW RP SL" },
                { "2023-11-22", "Buß- und Bettag", "SN" },
                { "2023-12-25", "1. Weihnachtstag", "*" },
                { "2023-12-26", "2. Weihnachtstag", "*" },
            } },
        { 2025,
            {
                { "2025-01-01", "Neujahr", "*" },
                { "2025-01-06", "Heilige Drei Könige", "BW BY ST" },
                { "2025-03-08", "Internationaler Frauentag", "BE MV" },
                { "2025-04-18", "Karfreitag", "*" },
                { "2025-04-20", "Ostersonntag", "BB HE" },
                { "2025-04-21", "Ostermontag", "*" },
                { "2025-05-01", "Tag der Arbeit", "*" },
                { "2025-05-08", "Tag der Befreiung", "BE" },
                { "2025-05-29", "Christi Himmelfahrt", "*" },
                { "2025-06-08", "Pfingstsonntag", "BB HE" },
                { "2025-06-09", "Pfingstmontag", "*" },
                { "2025-06-19", "Fronleichnam", "BW BY HE NW RP SL" },
                { "2025-08-15", "Mariä Himmelfahrt", "SL" },
                { "2025-09-20", "Weltkindertag", "TH" },
                { "2025-10-03", "Tag der Deutschen Einheit", "*" },
                { "2025-10-31", "Reformationstag", "BB HB HH MV NI SN ST SH TH" },
                { "2025-11-01", "Allerheiligen", "BW BY NW RP SL" },
                { "2025-11-19", "Buß- und Bettag", "SN" },
                { "2025-12-25", "1. Weihnachtstag", "*" },
                { "2025-12-26", "2. Weihnachtstag", "*" },
            } },
        { 2026,
            {
                { "2026-01-01", "Neujahr", "*" },
                { "2026-01-06", "Heilige Drei Könige", "BW BY ST" },
                { "2026-03-08", "Internationaler Frauentag", "BE MV" },
                { "2026-04-03", "Karfreitag", "*" },
                { "2026-04-05", "Ostersonntag", "BB HE" },
                { "2026-04-06", "Ostermontag", "*" },
                { "2026-05-01", "Tag der Arbeit", "*" },
                { "2026-05-14", "Christi Himmelfahrt", "*" },
                { "2026-05-24", "Pfingstsonntag", "BB HE" },
                { "2026-05-25", "Pfingstmontag", "*" },
                { "2026-06-04", "Fronleichnam", "BW BY HE NW RP SL" },
                { "2026-08-15", "Mariä Himmelfahrt", "SL" },
                { "2026-09-20", "Weltkindertag", "TH" },
                { "2026-10-03", "Tag der Deutschen Einheit", "*" },
                { "2026-10-31", "Reformationstag", "BB HB HH MV NI SN ST SH TH" },
                { "2026-11-01", "Allerheiligen", "BW BY NW RP SL" },
                { "2026-11-18", "Buß- und Bettag", "SN" },
                { "2026-12-25", "1. Weihnachtstag", "*" },
                { "2026-12-26", "2. Weihnachtstag", "*" },
            } },
    };
    return jahre;
}

// Keeps the rows that Gilt accepts, in table order, as lines such as "2026-04-03 Karfreitag". For
// 2026 and an empty code nine of the nineteen rows remain.
std::vector<std::string> Erwartet(const TJahr &jahr, const std::string &land)
{
    std::vector<std::string> zeilen;
    for (const TZeile &z : jahr.zeilen)
        if (Gilt(z, land))
            zeilen.push_back(std::string(z.datum) + " " + z.name);
    return zeilen;
}

// Writes the calculated days in exactly the format of Erwartet and leaves their order as returned,
// so a wrong order shows up as a failure too.
std::vector<std::string> Berechnet(int jahr, const std::string &land)
{
    std::vector<std::string> zeilen;
    for (const TFeiertag &f : Feiertage(jahr, land))
        zeilen.push_back(Iso(f.Datum) + " " + f.Name);
    return zeilen;
}

} // namespace

// Runs all sixteen states and the nationwide case through six years, 102 list comparisons in
// total. 2017 matters because Reformationstag is nationwide in that year and back to nine states
// in 2018.
TEST(FeiertageTest, JedesLandInDenVeroeffentlichtenJahren)
{
    // The loop below takes its states from this same list, so a state missing there would simply
    // go untested. ASSERT ends the test at once instead of reporting success for the rest.
    ASSERT_EQ(Bundeslaender().size(), 16u);
    for (const TJahr &jahr : Jahre()) {
        for (std::string_view land : Bundeslaender()) {
            // Names year and state in the failure message; the trace ends with each pass of the
            // inner loop.
            SCOPED_TRACE(std::to_string(jahr.jahr) + " " + std::string(land));
            EXPECT_EQ(Berechnet(jahr.jahr, std::string(land)), Erwartet(jahr, std::string(land)));
        }
        // Set after the inner loop, so that "bundesweit" does not also appear in the failures of
        // single states.
        SCOPED_TRACE(std::to_string(jahr.jahr) + " bundesweit");
        EXPECT_EQ(Berechnet(jahr.jahr, ""), Erwartet(jahr, ""));
    }
}

// Checks the Easter calculation alone, in years the lists above do not contain. The dates run from
// 23 March (2008) to 25 April (2038) and include both ends of the accepted range, 1990 and 2100.
TEST(FeiertageTest, OstersonntagNachVeroeffentlichterTabelle)
{
    const std::vector<std::pair<int, const char *>> tabelle {
        { 1990, "1990-04-15" },
        { 1991, "1991-03-31" },
        { 1994, "1994-04-03" },
        { 1995, "1995-04-16" },
        { 2000, "2000-04-23" },
        { 2002, "2002-03-31" },
        { 2005, "2005-03-27" },
        { 2008, "2008-03-23" },
        { 2011, "2011-04-24" },
        { 2013, "2013-03-31" },
        { 2016, "2016-03-27" },
        { 2020, "2020-04-12" },
        { 2021, "2021-04-04" },
        { 2022, "2022-04-17" },
        { 2024, "2024-03-31" },
        { 2027, "2027-03-28" },
        { 2028, "2028-04-16" },
        { 2029, "2029-04-01" },
        { 2030, "2030-04-21" },
        { 2038, "2038-04-25" },
        { 2049, "2049-04-18" },
        { 2050, "2050-04-10" },
        { 2100, "2100-03-28" },
    };
    for (const auto &[jahr, datum] : tabelle)
        EXPECT_EQ(Iso(Ostersonntag(jahr)), datum) << jahr;
}

TEST(FeiertageTest, RegelnAenderungenUndEinzelneTage)
{
    // An empty name means that the day is no holiday for that state; an empty state asks for the
    // whole country.
    struct TFall {
        const char *land;
        int jahr;
        unsigned monat;
        unsigned tag;
        const char *name;
    };
    // The year a rule starts or ends, and the day before it.
    const std::vector<TFall> faelle {
        // Sachsen-Anhalt's law of 1991.
        { "ST", 1990, 1, 6, "" },
        { "ST", 1991, 1, 6, "Heilige Drei Könige" },
        { "BE", 2018, 3, 8, "" },
        { "BE", 2019, 3, 8, "Internationaler Frauentag" },
        { "MV", 2022, 3, 8, "" },
        { "MV", 2023, 3, 8, "Internationaler Frauentag" },
        { "TH", 2018, 9, 20, "" },
        { "TH", 2019, 9, 20, "Weltkindertag" },
        { "NI", 2016, 10, 31, "" },
        { "NI", 2017, 10, 31, "Reformationstag" },
        { "BY", 2017, 10, 31, "Reformationstag" },
        { "BY", 2018, 10, 31, "" },
        { "BE", 2020, 5, 8, "Tag der Befreiung" },
        { "BE", 2021, 5, 8, "" },
        { "BE", 2026, 5, 8, "" },
        // Buß- und Bettag: everywhere until 1994.
        { "BY", 1994, 11, 16, "Buß- und Bettag" },
        { "BY", 1995, 11, 22, "" },
        { "SN", 1995, 11, 22, "Buß- und Bettag" },
        { "", 1994, 11, 16, "Buß- und Bettag" },
        // Partial holidays are not state-wide.
        { "BY", 2026, 8, 8, "" },
        { "BY", 2026, 8, 15, "" },
        { "SN", 2026, 6, 4, "" },
        { "TH", 2026, 6, 4, "" },
        { "", 2026, 12, 25, "1. Weihnachtstag" },
        { "BY", 2026, 12, 24, "" },
        { "BY", 1989, 12, 25, "" },
        { "BY", 2101, 1, 1, "" },
    };
    // Most rule changes appear as a pair of years: Berlin has no holiday on 8 March 2018 but has
    // one in 2019. Tag der Befreiung is a single year instead, so 2020 is followed by 2021 and
    // 2026 without it. The last two rows lie outside the range of years and expect an empty name,
    // where Feiertage throws.
    for (const TFall &f : faelle) {
        const auto datum = std::chrono::year { f.jahr } / std::chrono::month { f.monat }
            / std::chrono::day { f.tag };
        EXPECT_EQ(Feiertag(datum, f.land), f.name) << f.land << " " << Iso(datum);
    }
}

// Tests both sides of each limit: 1989 and 2101 are refused, 1990 and 2100 accepted.
TEST(FeiertageTest, AusserhalbDesBereichs)
{
    EXPECT_THROW(Feiertage(1989, "BY"), EBereichsfehler);
    // Leaving the state empty does not lift the limit on the year.
    EXPECT_THROW(Feiertage(2101, ""), EBereichsfehler);
    EXPECT_THROW(Feiertage(2026, "XX"), EBereichsfehler);
    // Codes are case-sensitive: "by" is refused although "BY" is a state.
    EXPECT_THROW(Feiertage(2026, "by"), EBereichsfehler);
    EXPECT_NO_THROW(Feiertage(1990, "SN"));
    EXPECT_NO_THROW(Feiertage(2100, "SN"));
    EXPECT_EQ(LandName("TH"), "Thüringen");
    // The lookup goes from code to name only. A full name is not a code and gives an empty result,
    // not an exception as in Feiertage.
    EXPECT_TRUE(LandName("Bayern").empty());
}

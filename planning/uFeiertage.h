#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

// The public holidays of the German states, 1990 to 2100.
//
// Only holidays a state's law gives the whole state are listed. Days kept
// in part of a state are left out: the Augsburger Friedensfest (8.8., the
// city of Augsburg), Fronleichnam in Sachsen and Thüringen (some
// communities) and Mariä Himmelfahrt in Bayern (Catholic communities); the
// Saarland keeps Mariä Himmelfahrt state-wide and has it. Sundays the law
// names (Ostersonntag, Pfingstsonntag in Brandenburg and Hessen) are listed
// as well, though the planned week never reaches them.

struct TFeiertag {
    std::chrono::year_month_day Datum;
    // As the law's lists name it, UTF-8: "1. Weihnachtstag".
    std::string Name;

    bool operator==(const TFeiertag &) const = default;
};

inline constexpr int ErstesFeiertagsjahr = 1990;
inline constexpr int LetztesFeiertagsjahr = 2100;

// The sixteen state codes: BW, BY, BE, BB, HB, HH, HE, MV, NI, NW, RP, SL,
// SN, ST, SH, TH.
const std::vector<std::string_view> &Bundeslaender();
bool IstBundesland(std::string_view land);
// "Bayern" for "BY"; empty for an unknown code.
std::string_view LandName(std::string_view land);

// Easter Sunday by the Gregorian computus; any year from 1583.
std::chrono::year_month_day Ostersonntag(int jahr);

// The year's holidays of that state, by date; an empty land gives those of
// every state (the nationwide ones). A year outside 1990..2100 or an
// unknown state is a range error.
std::vector<TFeiertag> Feiertage(int jahr, std::string_view land = {});
// The holiday's name on that date, empty on a working day. A date outside
// 1990..2100 is no holiday.
std::string Feiertag(std::chrono::year_month_day datum, std::string_view land = {});

#pragma once

#include "uDeutsch.h"

#include <chrono>
#include <compare>
#include <optional>
#include <string>
#include <string_view>

// A calendar date; the planner knows no time of day.
using TDatum = std::chrono::year_month_day;

// An ISO 8601 week: weeks start on Monday, and week 1 is the week holding
// the year's first Thursday. Jahr is that week-numbering year, which differs
// from the calendar year of some days around New Year (29.12.2025 lies in
// 2026-W01, 03.01.2027 in 2026-W53). The planned week is its days 1 (Montag)
// to 6 (Samstag).
struct TKalenderwoche {
    int Jahr = 1970;
    int Nr = 1;

    auto operator<=>(const TKalenderwoche &) const = default;
};

TKalenderwoche KalenderwocheVon(TDatum datum);
// 52 or 53.
int WochenImJahr(int jahr);
// Day 1 (Montag) to 6 (Samstag) of the week; 7 gives the Sunday. Any other
// day is a range error.
TDatum DatumVon(TKalenderwoche woche, int tag);
// The day index 1..7 (Montag..Sonntag) of a date.
int TagVon(TDatum datum);
TKalenderwoche Vorwoche(TKalenderwoche woche);
TKalenderwoche Folgewoche(TKalenderwoche woche);

// "2026-W52" (the command line's --woche); a leading zero is allowed, a week
// the year does not have is not.
std::optional<TKalenderwoche> KalenderwocheAusText(std::string_view text);
// "2026-W52", the form KalenderwocheAusText reads.
std::string KalenderwocheText(TKalenderwoche woche);

// What the window and the printout show, UTF-8:
// "KW 52 · 21.12.–26.12.2026"; a week that starts in the old year names
// both years: "KW 1 · 29.12.2025–03.01.2026".
std::string Wochentext(TKalenderwoche woche);
// "Montag, 21.12.", "21.12.2026" and "21.12." are uDeutsch's, which every
// floor formats with.
// "2026-12-21", for the CSV and the database.
std::string IsoDatum(TDatum datum);
std::optional<TDatum> DatumAusIso(std::string_view text);
// "21.12.2026", as a day's Datum holds it.
std::optional<TDatum> DatumAusText(std::string_view text);
// A date as a file gives it: either form, "2026-12-21" or "21.12.2026".
std::optional<TDatum> DatumAusEinemText(std::string_view text);

// Today's local date. The one clock of the program: tests set it with
// SetzeHeute and nothing else asks the system for the date.
TDatum Heute();
// std::nullopt hands back to the system clock.
void SetzeHeute(std::optional<TDatum> datum);

#pragma once

#include <chrono>
#include <string>
#include <string_view>

// The German forms of numbers, dates and weekday names (UTF-8), the same
// whatever locale the system runs in: the window, the printouts, the CSV
// files and the command line all format through here. Nothing here reads
// the C or C++ locale.

// "6,5", "39", "-1,5": hours rounded to the hundredth, decimal comma, no
// trailing zeros.
std::string StundenText(double stunden);
// General format for a value that must read back unchanged: up to 15
// significant digits, decimal comma, no trailing zeros ("6,5", "40",
// "0,333333333333333", "1E+20").
std::string ZahlText(double wert);

// "Montag" .. "Sonntag" for days 1..7 (ISO numbering); anything else is a
// range error.
std::string_view Wochentag(int tag);
// "Mo" .. "So" for days 1..7; anything else is a range error.
std::string_view WochentagKurz(int tag);

// "21.12."
std::string TagMonatText(std::chrono::year_month_day datum);
// "21.12.2026": ten characters, as the day's Datum holds it.
std::string Datumstext(std::chrono::year_month_day datum);
// "Montag, 21.12."
std::string Tagestext(std::chrono::year_month_day datum);
// "Mo 21.12."
std::string TagKurzText(std::chrono::year_month_day datum);
// "KW 52/2026"
std::string KwText(int nr, int jahr);
// "Januar" .. "Dezember" for months 1..12; anything else is a range error.
std::string_view Monatsname(unsigned monat);

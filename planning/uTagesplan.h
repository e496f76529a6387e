#pragma once

#include "uTag.h"
#include "uUhr.h"
#include "uWoche.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

// A day's plan laid out as the window's grid shows it: one column per
// workplace and a row for each block 1..26. The early shift fills rows 1..13
// and the late shift rows 14..26, whatever their own bounds; a shift staffed
// in part leaves its remaining rows open, and entries beyond its 13 rows are
// not shown. The printout, the CSV and the command line's table all read the
// plan through this, so they show what the grid shows. When a block is, is
// uUhr's.

struct TPlanSpalte {
    // The workplace's name as its shifts hold it (Windows-1252).
    std::string name;
    // The employee of each block, index 0 for block 1; null where it is open.
    std::array<const TMitarbeiter *, TagesBloecke> bloecke {};
    // Which of them are pinned.
    std::array<bool, TagesBloecke> fest {};
};

struct TTagesplan {
    int nr = 0;
    // The day's date as TTag holds it ("21.12.2026"); a week without
    // calendar dates holds a placeholder.
    std::string datum;
    std::vector<TPlanSpalte> spalten;
    // The week's closed day: its blocks do not count as open.
    bool geschlossen = false;
    // What stands above the day where its name alone does not say it, as
    // the day selector has it ("Freitag, 25.12. – 1. Weihnachtstag
    // (geschlossen)", UTF-8); empty for a plain day.
    std::string titel;

    // No block of any workplace is open, or the day is closed.
    bool Vollstaendig() const;
};

// Reads the staffing of the day's shifts block by block.
TTagesplan Tagesplan(TTag &tag);
// Days 1 to 6 in order, closed days marked.
std::vector<TTagesplan> Wochenplan(TWoche &woche);
bool Vollstaendig(const std::vector<TTagesplan> &tage);

// "Montag" .. "Samstag" (UTF-8) for days 1..6; anything else is a range error.
std::string_view TagName(int tag);
// The status texts of "Woche besetzen" (UTF-8).
std::string_view ErgebnisText(bool alleBesetzt);

// What an open block shows.
inline constexpr std::string_view OffenerBlock = "??";
// A staffed block: last name, ", ", first name, " (", number, ")" (UTF-8).
std::string PlanEintrag(const TMitarbeiter &m);
// Last name, ", ", first name (UTF-8).
std::string NameVorname(const TMitarbeiter &m);

#pragma once

#include <optional>
#include <string>
#include <string_view>

// The clock of the grid, the one place that knows when a block is. A day has
// 26 half-hour blocks: the early shift blocks 1..13 from 7:30, the late one
// 14..26 to 21:00. The grid has no 12:00 row: block 9 ("11:30") ends at
// 12:00, block 10 ("12:30") starts at 12:30, and the half hour between is
// free. The checks, the planners, the overview, the calendar files and the
// printouts all ask here.

inline constexpr int SchichtBloecke = 13;
inline constexpr int TagesBloecke = 2 * SchichtBloecke;
inline constexpr int BlockMinuten = 30;
inline constexpr int TagMinuten = 24 * 60;

// Blocks 1..13 belong to the early shift, 14..26 to the late one.
inline bool IstFrueh(int block)
{
    return block <= SchichtBloecke;
}

// Minutes from the start of the day: when block 1..26 starts, when it ends.
// Anything else is a range error.
int BlockBeginn(int block);
int BlockEnde(int block);
// The grid's time label of block 1..26, "7:30" .. "20:30" (its start).
std::string_view BlockZeit(int block);
// Free minutes between the end of block - 1 and the start of block 2..26:
// 30 before block 10, else 0.
int LueckeVor(int block);

// Rest between a day that ends with block letzterBlock and a next day that
// starts with block ersterBlock, in minutes.
int RuhezeitMinuten(int letzterBlock, int ersterBlock);

// Hours as whole minutes, rounded: what a rule's limit in hours allows.
int StundenMinuten(double stunden);

// "7:30", "14:00", "21:00": minutes from midnight as a time of day.
std::string UhrzeitText(int minuten);
// "07:30": the same with two digits for the hour, as files want it.
std::string UhrzeitZweistellig(int minuten);
// A time of day as people type it: "7:45", "7.45", "07:45", "745", "0745"
// and "7" (full hour) give 465 or 420 minutes; "24:00" ends a day. Blanks
// around it are allowed; anything else (minutes past 59, hours past 24, a
// sign, letters) gives std::nullopt. The one reader of typed times: the
// window, the import and the command line all read through it.
std::optional<int> MinutenAusText(std::string_view text);

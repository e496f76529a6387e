#pragma once

#include <string_view>

// The working-time rules on their own, for those who plan by them without
// reading a plan (the optimiser's options).

// The limits, in hours. Every value may be changed; the defaults follow the
// working-time law.
struct TArbeitszeitRegeln {
    // Rest from the end of a day's last block to the start of the next day's
    // first block: at least this much.
    double MindestRuhezeit = 11.0;
    // Working time of a day: at most this much.
    double HoechstTageszeit = 10.0;
    // More than PauseNach hours of work without a gap of at least MindestPause.
    // Off by default: the late shift has no gap in the grid, so a break taken
    // inside it cannot be seen and every full late shift would be listed.
    bool PausePruefen = false;
    double PauseNach = 6.0;
    double MindestPause = 0.5;
    // Working time of the week: at most this much.
    double HoechstWochenzeit = 48.0;
    // Hours planned beyond the employee's Sollstunden: at most this many. The
    // default 0 allows none: any time planned beyond the target is a breach,
    // also what the planner gives beyond a target it rounds up.
    double ErlaubtUeberSoll = 0.0;

    bool operator==(const TArbeitszeitRegeln &) const = default;
};

// In the order the list shows them for one day and employee.
enum class TRegel {
    Ruhezeit,
    Tageszeit,
    Pause,
    Wochenzeit,
    UeberSoll,
    Doppelbelegung,
    NichtVerfuegbar,
};

// "Ruhezeit", "Arbeitszeit am Tag", "Pause", "Arbeitszeit in der Woche",
// "Über Soll", "Doppelt eingeplant", "Nicht verfügbar" (UTF-8).
std::string_view RegelText(TRegel regel);

#pragma once

#include "uArbeitszeit.h"
#include "uArbeitszeiten.h"
#include "uKalenderwoche.h"

#include <cstdint>
#include <string>
#include <vector>

class TPlanablage;

// A breach of the working-time rules in what was worked (or, for a past
// day nobody confirmed, what was planned for it).
struct TZeitVerstoss {
    std::int32_t PersNr = 0;
    // The day it shows on: for the rest time the later day, for the week
    // the day on which the limit is passed.
    TDatum Datum;
    TRegel Regel = TRegel::Ruhezeit;
    // UTF-8, as the plan's checks word it: "Ruhezeit 8,5 Std. (Di→Mi)",
    // "10,5 Std. am Dienstag", "7,5 Std. mit 15 Min. Pause",
    // "6,5 Std. ohne Pause", "50 Std. in der Woche".
    std::string Detail;

    bool operator==(const TZeitVerstoss &) const = default;
};

// Checks the days (of any numbers, in any order) against the rules: the
// rest between days that follow each other, the day's and the ISO week's
// working time, and the breaks (ArbZG §4: over PauseNach hours at least
// MindestPause, over 9 hours at least 45 minutes, counting the break taken
// and the gaps of at least 15 minutes; and no stretch of more than
// PauseNach hours without a break). Breaks are checked whatever
// PausePruefen says: worked times show where the breaks were, the grid
// does not. A breach is listed only where a confirmed or entered day is
// part of it: one of days still as planned is the plan's own, which the
// plan's checks list. Ordered by date, number and rule.
std::vector<TZeitVerstoss> ZeitenPruefen(
    const std::vector<TZeitTag> &tage, const TArbeitszeitRegeln &regeln = {});

// The breaches of the week's days before `heute`, as they were worked:
// the rest is also checked against the Sunday before.
std::vector<TZeitVerstoss> GearbeitetPruefen(
    TPlanablage &ablage, TKalenderwoche woche, TDatum heute, const TArbeitszeitRegeln &regeln = {});

#pragma once

#include "uMAListe.h"

#include <cstdint>

// A pool of employee entries: the day pool, where every available employee
// has a run of entries for his remaining hours, and a shift's staffing, one
// entry per staffed block.
class TPool : public TMaListe
{
public:
    TPool();

    // Moves the cursor to p when p < Count(); the last position is refused.
    void SetPos(std::int32_t p);
    // Appends the day's runs: two entries per remaining hour (rounded, a half
    // to the even neighbour) for every employee available on that day, in
    // staff list order. A run never needs more entries than the day has
    // blocks, so it is capped at tagesBloecke + 2.
    bool Fuellen(TMaListe &staff, int tag, std::int64_t tagesBloecke);
    // Moves on to the next entry whose personnel number differs from the one
    // under the cursor; false when there is none (cursor past the end).
    bool NaechsterAnderer();
};

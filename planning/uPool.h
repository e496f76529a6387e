#pragma once

#include "uAbwesenheitsFrage.h"
#include "uMAListe.h"

#include <cstdint>
#include <functional>

// A pool of employee entries: the day pool, where every available employee
// has a run of entries for his remaining hours, and a shift's staffing, one
// entry per staffed block.
class TPool : public TMaListe
{
public:
    TPool();

    // The entry in slot i: 1..Count() hold the entries, 0 and Count() + 1
    // are empty; anything else is a range error. The cursor does not move.
    TMitarbeiter *GetSlot(std::int32_t i) const;
    // Planning a day works on the entries as runs and writes them back in
    // one step.
    using TListe::Uebernehmen;

    // Moves the cursor to p when p < Count(); the last position is refused.
    void SetPos(std::int32_t p);
    // Appends the day's runs: two entries per remaining hour (rounded, a half
    // to the even neighbour) for every employee available on that day, in
    // staff list order. A run never needs more entries than the day has
    // blocks, so it is capped at tagesBloecke + 2.
    bool Fuellen(TMaListe &staff, int tag, std::int64_t tagesBloecke);
    // The runs Fuellen appends, in order: each available employee with his
    // number of entries (never 0). Moves the staff list's cursor as Fuellen
    // does. Whoever abwesend names for that day is left out, as if his
    // weekday were not ticked.
    static void Laeufe(TMaListe &staff, int tag, std::int64_t tagesBloecke,
        const std::function<void(TMitarbeiter *, std::int64_t)> &lauf,
        const TAbwesenheitsFrage &abwesend = {});
    // Moves on to the next entry whose personnel number differs from the one
    // under the cursor; false when there is none (cursor past the end).
    bool NaechsterAnderer();

private:
    // Appends anzahl entries of m, as so many Appends would.
    void Lauf(TMitarbeiter *m, std::int64_t anzahl);
};

#pragma once

#include "uArbeitszeit.h"
#include "uTagesplan.h"

#include <string>
#include <string_view>
#include <vector>

// A stretch: an employee's consecutive blocks at one workplace on one day,
// as the people who work the plan read it ("7:30–14:00 Küche 1"). It ends
// where the workplace changes or a block is not his. The half hour at 12:00
// that has no row and the boundary between early and late shift do not end
// it: the same person at the same place straight on is one stretch, which
// says which shifts it lies in.
struct TStrecke {
    const TMitarbeiter *mitarbeiter = nullptr;
    // Day 1..6.
    int tag = 0;
    // The workplace as index into the day's TTagesplan::spalten.
    int spalte = 0;
    // First and last block, 1..26, both included.
    int von = 0;
    int bis = 0;
    // The workplace's name, UTF-8 ("Küche 1").
    std::string arbeitsplatz;

    // Lies at least partly in the early shift (blocks 1..13), the late one
    // (14..26).
    bool Frueh() const { return IstFrueh(von); }
    bool Spaet() const { return !IstFrueh(bis); }
    // Minutes from midnight: when its first block starts, its last ends.
    int Beginn() const { return BlockBeginn(von); }
    int Ende() const { return BlockEnde(bis); }
    // Its cells, block by block, for selecting them in the plan.
    std::vector<TZelle> Zellen() const;

    bool operator==(const TStrecke &) const = default;
};

// Every stretch of the day's plan, ordered by workplace and first block.
// Whoever holds the same block in two places has a stretch in each.
std::vector<TStrecke> Strecken(const TTagesplan &tag);

// "7:30–14:00 Küche 1" (UTF-8).
std::string StreckenText(const TStrecke &strecke);
// "Frühschicht", "Spätschicht" or, for one across the boundary,
// "Früh- und Spätschicht" (UTF-8).
std::string_view SchichtText(const TStrecke &strecke);

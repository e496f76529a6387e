#pragma once

#include "uKalenderwoche.h"

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

inline constexpr int PlanTage = 6;
inline constexpr int PlanBloecke = 26;

// Who stands in a kept block. Name and number are kept with the plan, so an
// old week stays readable after the staff file changed; the texts are
// Windows-1252 bytes exactly as the employee record holds them, so they
// compare byte for byte with GetNachname()/GetVorname(). Two employees may
// share a number: only all three fields name one person.
struct TPlanPerson {
    std::int32_t PersNr = 0;
    std::string Nachname;
    std::string Vorname;

    auto operator<=>(const TPlanPerson &) const = default;
};

// One half-hour block of one workplace on one day: open, or staffed by the
// person at index Person of the week's Personen, pinned or not.
struct TPlanBlock {
    std::int32_t Person = -1;
    bool Festgehalten = false;

    bool Offen() const { return Person < 0; }
    bool operator==(const TPlanBlock &) const = default;
};

// A workplace as the plan shows it, with its blocks for the six days.
// Name and Art are Windows-1252 as TSchicht and TTag hold them ("Küche 2",
// "Küche"); the shift bounds rebuild the day with AddArbeitsplatz(Art,
// FruehEnde, SpaetEnde). Blocks outside 1..SpaetEnde stay open.
struct TPlanArbeitsplatz {
    std::string Name;
    std::string Art;
    std::int32_t FruehEnde = 13;
    std::int32_t SpaetEnde = 26;
    std::array<std::array<TPlanBlock, PlanBloecke>, PlanTage> Bloecke {};
};

// A week's plan as it is kept: plain data, independent of how the planner
// holds a shift's staffing, so that the database and the planner meet only
// here. Workplaces keep their order (index 0 is the plan's first column).
struct TGehalteneWoche {
    TKalenderwoche Woche;
    std::vector<TPlanArbeitsplatz> Arbeitsplaetze;
    std::vector<TPlanPerson> Personen;

    // Day 1..6, workplace 0..n-1, block 1..26; anything else is a range
    // error.
    TPlanBlock &Block(int tag, int platz, int block);
    const TPlanBlock &Block(int tag, int platz, int block) const;
    // Null for an open block.
    const TPlanPerson *PersonIn(int tag, int platz, int block) const;
    void Setze(int tag, int platz, int block, const TPlanPerson &person, bool festgehalten);
    void Freigeben(int tag, int platz, int block);
    // The person's index in Personen, added when it is not there yet.
    std::int32_t PersonIndex(const TPlanPerson &person);

    // Same week, workplaces and the same person in every block, pinned
    // alike; the order of Personen does not matter.
    bool operator==(const TGehalteneWoche &andere) const;
};

// One block's new state for TPlanablage::SchreibeAenderung: a person (and
// whether pinned) or, without one, open.
struct TBlockAenderung {
    int Tag = 1;
    int Platz = 0;
    int Block = 1;
    std::optional<TPlanPerson> Person;
    bool Festgehalten = false;
};

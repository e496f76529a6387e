#pragma once

#include "uStrecken.h"
#include "uWoche.h"

#include <array>
#include <string>
#include <vector>

// The week as the staff read it: per employee and day his stretches or why
// he is away, and his hours against the week's target.

struct TUebersichtTag {
    // Ordered by start, then workplace.
    std::vector<TStrecke> strecken;
    // Why he is away that day (UTF-8, as the week's absences give it, such
    // as "Urlaub bis 26.12."); empty when he is not.
    std::string abwesenheit;

    bool operator==(const TUebersichtTag &) const = default;
};

struct TUebersichtZeile {
    const TMitarbeiter *mitarbeiter = nullptr;
    // Index 0 is day 1 (Montag).
    std::array<TUebersichtTag, 6> tage;
    // Half an hour for every block he holds, as the plan credits it.
    double geplant = 0.0;
    // The target the week holds him to (Wochensoll).
    double soll = 0.0;

    bool HatStrecken() const;
    const TUebersichtTag &Tag(int tag) const;

    bool operator==(const TUebersichtZeile &) const = default;
};

struct TWochenuebersicht {
    // Days 1..6 as the week holds their dates ("21.12.2026"); index 0 is day 1.
    std::array<std::string, 6> daten;
    // One row per employee who is planned, away or has a target this week:
    // those of the staff list, and any the plan names that the list does
    // not hold. Sorted by last name, first name (umlauts as their base
    // letter, case ignored), then number.
    std::vector<TUebersichtZeile> zeilen;
};

// The one place that reads an employee's target for the week.
double Wochensoll(const TWoche &woche, const TMitarbeiter &m);

// Reads the week's plan and absences as they stand.
TWochenuebersicht Wochenuebersicht(TWoche &woche, const TMaListe &staff);

#pragma once

#include "uMAListe.h"
#include "uWoche.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Everything a change of the plan can touch, taken as it stands: every
// day's workplaces with their shifts, blocks and pins, and the hours and
// day marks of the staff list's employees and of everyone in the plan. Undo
// puts such a state back exactly.
struct TPlanStand {
    struct TSchichtStand {
        std::string name;
        std::int32_t beginn = 0;
        std::int32_t ende = 0;
        std::int32_t art = 0;
        std::vector<TBlockEintrag> bloecke;
        bool operator==(const TSchichtStand &) const = default;
    };
    struct TTagStand {
        TTag::TZaehler zaehler {};
        std::vector<TSchichtStand> schichten;
        bool operator==(const TTagStand &) const = default;
    };
    struct TMaStand {
        TMitarbeiter *m = nullptr;
        double iststunden = 0.0;
        std::array<bool, 6> eingesetzt {};
        bool operator==(const TMaStand &) const = default;
    };

    std::vector<TTagStand> tage;
    std::vector<TMaStand> mitarbeiter;
    bool operator==(const TPlanStand &) const = default;
};

TPlanStand PlanStand(TWoche &woche, const TMaListe &staff);
// Workplaces added since are removed again, workplaces removed since are
// added again, with the day's counters as they were.
void Wiederherstellen(TWoche &woche, const TPlanStand &stand);

// What differs between two states of one week, found by comparing them
// alone: the days 1..6 whose workplaces, blocks or pins differ, and the
// employees whose hours or day marks differ or who are in one state only.
// A check follows a change with these (TArbeitszeitPruefung::Aktualisieren).
struct TPlanUnterschied {
    std::vector<int> tage;
    std::vector<const TMitarbeiter *> mitarbeiter;

    bool Leer() const { return tage.empty() && mitarbeiter.empty(); }
};
TPlanUnterschied Unterschied(const TPlanStand &vorher, const TPlanStand &nachher);

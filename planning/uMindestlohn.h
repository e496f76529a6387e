#pragma once

#include <cstdint>
#include <map>
#include <optional>

// The minimum wage by year, in cents per hour, and the minijob limit it
// gives. 2026 and 2027 are filled in; the user adds later years.
class TMindestloehne
{
public:
    TMindestloehne();

    // Sets (or replaces) a year's minimum wage; below 1 cent is a range error.
    void Setzen(int jahr, std::int64_t centJeStunde);
    std::optional<std::int64_t> Mindestlohn(int jahr) const;
    // The monthly earnings limit of that year in cents, a whole euro:
    // minimum wage x 130 / 3, rounded up. None for a year not in the table.
    std::optional<std::int64_t> GrenzeCent(int jahr) const;
    // Those the user set that the table does not hold by itself, or holds
    // with another value.
    std::map<int, std::int64_t> Eigene() const;
    const std::map<int, std::int64_t> &Alle() const { return Cent; }

private:
    std::map<int, std::int64_t> Cent;
};

// minimum wage x 130 / 3 in cents, rounded up to a whole euro.
std::int64_t MinijobGrenzeCent(std::int64_t mindestlohnCent);

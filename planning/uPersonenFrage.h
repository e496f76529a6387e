#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// What the law asks of a person beyond the working-time rules, as the week
// asks it of whoever keeps the contracts. Neither query set: nobody is a
// young worker or a minijobber, and the week plans and checks as it always
// has.

// The date of birth of the employee with this personnel number; none for
// an adult (or where it is not known).
using TGeburtsdatumFrage
    = std::function<std::optional<std::chrono::year_month_day>(std::int32_t persNr)>;

// An earlier month whose earnings passed its limit, in cents.
struct TMinijobVormonat {
    std::chrono::year_month Monat;
    std::int64_t VerdienstCent = 0;
    std::int64_t GrenzeCent = 0;

    bool operator==(const TMinijobVormonat &) const = default;
};

// A minijobber's month, in cents: his hourly wage, what he earns in that
// month outside the week asked about (worked or planned hours x wage), the
// month's earnings limit and those of the 12 months before it that passed
// their limit, oldest first.
struct TMinijobMonat {
    std::int64_t StundenlohnCent = 0;
    std::int64_t BisherCent = 0;
    std::int64_t GrenzeCent = 0;
    std::vector<TMinijobVormonat> Ueberschritten = {};

    bool operator==(const TMinijobMonat &) const = default;
};

// His month when he is a minijobber, none when he is not.
using TMinijobFrage = std::function<std::optional<TMinijobMonat>(
    std::int32_t persNr, std::chrono::year_month monat)>;

struct TPersonenFragen {
    TGeburtsdatumFrage Geburtsdatum;
    TMinijobFrage Minijob;

    bool Leer() const { return !Geburtsdatum && !Minijob; }
};

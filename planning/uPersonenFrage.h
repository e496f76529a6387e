#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

// What the law asks of a person beyond the working-time rules, as the week
// asks it of whoever keeps the contracts. Neither query set: nobody is a
// young worker or a minijobber, and the week plans and checks as it always
// has.

// The date of birth of the employee with this personnel number; none for
// an adult (or where it is not known).
using TGeburtsdatumFrage
    = std::function<std::optional<std::chrono::year_month_day>(std::int32_t persNr)>;

// A minijobber's month, in cents: his hourly wage, what he earns in that
// month outside the week asked about (worked or planned hours x wage) and
// the month's earnings limit.
struct TMinijobMonat {
    std::int64_t StundenlohnCent = 0;
    std::int64_t BisherCent = 0;
    std::int64_t GrenzeCent = 0;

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

// The rules for workers under 18, each on its own; the values follow the
// youth employment law. A rule holds on a day on which he is not yet 18.
struct TJugendRegeln {
    bool Tageszeit = true;
    double HoechstTageszeit = 8.0;
    bool Wochenzeit = true;
    double HoechstWochenzeit = 40.0;
    // At least KurzePause of breaks above PauseAb hours of work, LangePause
    // above LangePauseAb.
    bool Pause = true;
    double PauseAb = 4.5;
    double KurzePause = 0.5;
    double LangePauseAb = 6.0;
    double LangePause = 1.0;
    // Never more than this much work in a row.
    bool AmStueck = true;
    double HoechstAmStueck = 4.5;
    bool Ruhezeit = true;
    double MindestRuhezeit = 12.0;
    bool Arbeitstage = true;
    int HoechstArbeitstage = 5;
    // No work before Fruehestens nor after Spaetestens (hours of the day).
    bool Fruehestens = true;
    double FruehestensUm = 6.0;
    bool Spaetestens = true;
    double SpaetestensUm = 20.0;
    // A restaurant or canteen: from 16 on until SpaetestensGaststaette.
    // Off by default.
    bool Gaststaette = false;
    double SpaetestensGaststaette = 22.0;

    bool operator==(const TJugendRegeln &) const = default;
};

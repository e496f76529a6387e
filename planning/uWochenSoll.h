#pragma once

#include "uMitarbeiter.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

// Whether the employee's absence on day 1..6 is one that is credited
// ("Urlaub", "krank"); false for "frei", "sonstiges" and for no absence.
using TGutschriftFrage = std::function<bool(std::int32_t persNr, int tag)>;

// An employee's target for one week. His share of a day is the weekly
// target divided by the number of his working weekdays; each working
// weekday that is closed or on which he is away for a credited reason is
// credited with that share.
struct TWochenSoll {
    // The weekly target (Sollstunden).
    double Soll = 0.0;
    double Gutschrift = 0.0;
    // Working weekdays credited: closed ones, and (of the open ones) those
    // of a credited absence.
    int FeiertagsTage = 0;
    int AbwesenheitsTage = 0;

    // What he is planned against: the weekly target less the credit.
    double WochenSoll() const { return Soll - Gutschrift; }
    bool operator==(const TWochenSoll &) const = default;
};

// The target an employee is measured against this week; empty: his
// Sollstunden.
using TSollFrage = std::function<double(const TMitarbeiter &m)>;

// The weekly hours of the contract in force that week for the personnel
// number; none where no contract is kept (then his Sollstunden hold).
using TVertragsFrage = std::function<std::optional<double>(std::int32_t persNr)>;

// Closed days of the week at index 0..5 (Montag..Samstag).
using TGeschlosseneTage = std::array<bool, 6>;

// The one crediting of hours. An employee without any working weekday has
// no share and gets no credit.
TWochenSoll WochenSollVon(
    const TMitarbeiter &m, const TGeschlosseneTage &geschlossen, const TGutschriftFrage &zaehlt);
// The same against the weekly target wochenstunden (a contract's) instead
// of his Sollstunden.
TWochenSoll WochenSollVon(const TMitarbeiter &m, double wochenstunden,
    const TGeschlosseneTage &geschlossen, const TGutschriftFrage &zaehlt);

// His share of a day: the weekly target divided by the number of his
// working weekdays; 0 without any.
double Tagesanteil(const TMitarbeiter &m);
double Tagesanteil(const TMitarbeiter &m, double wochenstunden);

// "Stundenkonto ausgleichen": the week's target less the Saldo of the weeks
// before, moved by one day's share at most either way and never below 0,
// so that overtime and missing hours shrink week by week. The day's share
// is that of the week's target (soll.Soll).
double AusgleichsSoll(const TMitarbeiter &m, const TWochenSoll &soll, double saldo);

#pragma once

#include "uBetriebsfeiertage.h"
#include "uKalenderwoche.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

class TPlanablage;
class TSqlDatenbank;
class TWoche;

// How one day of a planned week stands.
struct TTagesLage {
    TDatum Datum;
    // The public holiday of the operation's state, a local holiday it keeps
    // or one of its own closed days; empty on a working day.
    std::string Feiertag;
    // The name is one of the operation's own closed days, no public
    // holiday: it closes and credits as one, but hours on it are no
    // holiday hours.
    bool Betrieblich = false;
    // What the user set for the date: closed (true), opened (false), or
    // nothing (the holiday decides).
    std::optional<bool> Festlegung;
    // Closed: the planner leaves the day empty and its blocks do not count
    // as open. A holiday is closed unless opened; any day can be closed.
    bool Geschlossen = false;

    bool operator==(const TTagesLage &) const = default;
};

// Days 1 (Montag) .. 6 (Samstag) at index 0..5.
using TWochenLage = std::array<TTagesLage, 6>;

// Whether a day is closed: its holiday unless the user decided otherwise.
bool IstGeschlossen(const std::string &feiertag, std::optional<bool> festlegung);

// The operation's working calendar kept in the plan file: its state and the
// dates the user closed or opened. Each change is one transaction; a
// read-only file refuses changes as it refuses plan changes.
class TBetriebskalender
{
public:
    explicit TBetriebskalender(TPlanablage &ablage);

    // "BY"; empty while none is chosen (then the nationwide holidays apply).
    std::string Land();
    // An empty code chooses none; anything but the sixteen codes is a range
    // error.
    void SetzeLand(std::string_view land);

    // The state, the local holidays chosen (only those of the state count)
    // and the own closed days, by date.
    TBetrieb Betrieb();
    // All of it at once, in one transaction: what the dialog "Betrieb"
    // sets. Unknown local keys, a state not among the sixteen and an own day
    // EigenenTagLesen() would not give are range errors.
    void SetzeBetrieb(const TBetrieb &betrieb);
    // Adds an own closed day, or renames the one with the same start
    // (Kennung()).
    void EigenenTagSetzen(const TEigenerFeiertag &tag);
    // Removes the own day that starts as kennung does (its Tag, Monat and
    // Jahr); false when there is none.
    bool EigenenTagEntfernen(const TEigenerFeiertag &kennung);

    std::optional<bool> Festlegung(TDatum datum);
    // Closes (true) or opens (false) the date, or (std::nullopt) drops what
    // was set, so undo can put back what was there.
    void SetzeFestlegung(TDatum datum, std::optional<bool> geschlossen);

    // The six days of the week with their holiday (the state's, a local or
    // an own one), what the user set and whether they are closed. Dates
    // outside 1990..2100 have no holidays.
    TWochenLage Woche(TKalenderwoche woche);

private:
    void EigeneSchreiben(TSqlDatenbank &db, const TEigenerFeiertag &tag);

    TPlanablage &Ablage;
};

// The six days of the week where there is no plan file: no state is
// chosen and nothing is set, so the nationwide holidays are closed.
TWochenLage BundesweiteWoche(TKalenderwoche woche);

// The day's text with its holiday and state, for the day selector and the
// printout: "Freitag, 25.12. – 1. Weihnachtstag (geschlossen)",
// "Montag, 21.12. (geschlossen)", "Freitag, 25.12. – 1. Weihnachtstag"
// for an opened holiday, and "Dienstag, 22.12." for a plain day.
std::string TagesLageText(const TTagesLage &lage);

// Tells the week which of its days are closed.
void GeschlosseneTageSetzen(TWoche &woche, const TWochenLage &lage);

// Everything the plan file says about a calendar week, put into the week
// before it is planned: the days' dates, who is away and which absences
// are credited, the closed days and the weekly hours of the contracts in
// force. What "Woche besetzen" and the command
// line's --halten plan with. Returns the days of the week as read.
TWochenLage KalenderwocheEinrichten(
    TWoche &woche, TPlanablage &ablage, TKalenderwoche kalenderwoche);

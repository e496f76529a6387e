#pragma once

#include "uArbeitszeit.h"

#include <string>
#include <string_view>
#include <vector>

// What "Prüfung" lists besides the breaches of the rules, so that it tells
// the whole truth about a plan: blocks nobody holds, people planned below
// their week's target, split days and changes of workplace within a
// stretch. None of them breaks a rule; each is worth a look.

enum class TBefundArt {
    Unbesetzt,
    UnterSoll,
    GeteilterDienst,
    Platzwechsel,
};

// "Unbesetzt", "Unter Soll", "Geteilter Dienst", "Arbeitsplatzwechsel"
// (UTF-8).
std::string_view BefundText(TBefundArt art);

struct TBefund {
    // Day 1..6; 0 for what speaks of the whole week (the target).
    int tag = 0;
    // Null for open blocks.
    const TMitarbeiter *mitarbeiter = nullptr;
    TBefundArt art = TBefundArt::Unbesetzt;
    // UTF-8: "Di 18:00–21:00 Spüle 1 unbesetzt", "3,5 Std. unter Soll",
    // "7:30–10:30, 17:00–21:00", "17:00 Küche 1, 17:30 Spüle 1".
    std::string detail;
    std::vector<TZelle> zellen;
};

// The findings of a week's plan (days as Wochenplan gives them; closed days
// have no open blocks). personal: everyone who could be planned, for the
// targets, in the order they are listed; soll as for Pruefen (empty: the
// Sollstunden). Stretches as the check counts them (TArbeitszeitRegeln::
// EinsaetzeAmTag). Ordered: open blocks by day, workplace and time; then
// per day and person the split days and the changes; the targets last.
std::vector<TBefund> Befunde(const std::vector<TTagesplan> &tage,
    const std::vector<const TMitarbeiter *> &personal, const TArbeitszeitRegeln &regeln = {},
    const TSollFrage &soll = {});

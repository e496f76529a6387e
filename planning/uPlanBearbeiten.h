#pragma once

#include "uDeutsch.h"
#include "uEinsatzRegel.h"
#include "uMAListe.h"
#include "uWoche.h"

#include <string>
#include <vector>

// Changing the plan by hand: blocks of one workplace on one day, chosen as in
// the grid (rows 1..26: the early shift's blocks from row 1, the late
// shift's from row 14). Every change keeps the hours: each employee's
// Iststunden stay half an hour per block he holds. Day marks are left to
// the planner, which sets them anew on every run.

struct TAuswahl {
    int tag = 1;
    // The workplace's column from 0, in the order of the day's workplaces.
    int arbeitsplatz = 0;
    // The grid rows, von <= bis.
    int von = 1;
    int bis = 1;
};

// Why an employee may not take the selected blocks: the rule's first
// reason (Einsatzgrund) for the selection's day, its workplace's kind, its
// early and late blocks, the week's absences and the blocks he holds in
// other shifts of the day.
TGrund Hindernis(TWoche &woche, const TAuswahl &auswahl, const TMitarbeiter &m);

// An employee as the edit menu offers him.
struct TKandidat {
    TMitarbeiter *m = nullptr;
    TGrund grund;
    // "Meier, Anna (3) – noch 6,5 Std." for those who may take the blocks,
    // "Meier, Anna (3) – nicht für Küche" for the others.
    std::string text;
};

// Everyone in the staff list: first those who may take the blocks, most
// remaining hours first (staff list order among equals), then the others in
// staff list order.
std::vector<TKandidat> Kandidaten(TWoche &woche, TMaListe &staff, const TAuswahl &auswahl);

// The question asked before an overridable reason is overridden.
std::string TrotzdemFrage(const TMitarbeiter &m, const TGrund &grund);

// Puts m into every selected block and pins them. A refusing reason throws
// EFehler with the reason as its message; other reasons are the caller's to
// ask about.
void Einsetzen(TWoche &woche, const TAuswahl &auswahl, TMitarbeiter &m);
// Opens the selected blocks. Returns the first employee who held one, or null.
TMitarbeiter *Freigeben(TWoche &woche, const TAuswahl &auswahl);
// Pins or unpins the staffed blocks among the selected ones; open blocks stay
// open. Returns the first employee holding one, or null.
TMitarbeiter *Festhalten(TWoche &woche, const TAuswahl &auswahl, bool fest);

// Whether any selected block is staffed, and whether all staffed ones are pinned.
bool HatBesetzte(TWoche &woche, const TAuswahl &auswahl);
bool AlleFest(TWoche &woche, const TAuswahl &auswahl);

// "Meier, Anna: 32,5 von 39 Stunden".
std::string StundenZeile(const TMitarbeiter &m);

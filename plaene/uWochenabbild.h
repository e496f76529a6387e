#pragma once

#include "uAbwesenheiten.h"
#include "uAbwesenheitsFrage.h"
#include "uGehalteneWoche.h"
#include "uKalenderwoche.h"
#include "uMAListe.h"
#include "uWoche.h"

#include <memory>

// Where the kept week and the planner's week meet: a kept week is rebuilt
// as a TWoche over the staff list, and a TWoche is taken apart into the
// plain data the database keeps.

// The planner's week of a kept week. Entries name their employee by
// personnel number and name; one no longer in the staff list is stood in
// for by an employee of Ehemalige (status 1, so the planner never gives
// him a block) whose blocks are pinned, so that they stay when the week is
// planned again. Ehemalige owns the stand-ins and must outlive the week's
// use of them.
struct TGeladeneWoche {
    std::unique_ptr<TWoche> Woche;
    std::unique_ptr<TMaListe> Ehemalige;

    // Whether m is one of the stand-ins.
    bool IstEhemalig(const TMitarbeiter *m) const;
};

// Gives days 1..6 their dates ("21.12.2026").
void DatenSetzen(TWoche &woche, TKalenderwoche kalenderwoche);

// Rebuilds the kept week's workplaces in order (a week without any gets the
// standard ones), puts in its entries and pins, and dates the days. The
// employees' hours are left alone.
TGeladeneWoche WocheAusGehaltener(const TGehalteneWoche &gehalten, TMaListe &staff);

// The week's workplaces and blocks as they are kept, for that calendar week.
// Day 1's workplaces are the week's; every day has the same.
TGehalteneWoche GehalteneAusWoche(TWoche &woche, TKalenderwoche kalenderwoche);

// The person a kept entry names for m.
TPlanPerson PlanPersonVon(const TMitarbeiter &m);

// Who is away on which day 1..6 of that calendar week, as the week asks
// (TWoche::SetAbwesenheiten): the absences are read once, here.
TAbwesenheitsFrage AbwesenheitsFrage(TAbwesenheiten &abwesenheiten, TKalenderwoche kalenderwoche);

// Which of those absences are credited to the week's target (Urlaub,
// krank), as TWoche::SetAbwesenheiten takes it beside AbwesenheitsFrage. A
// day of several absences is credited when one of them counts.
TGutschriftFrage GutschriftFrage(TAbwesenheiten &abwesenheiten, TKalenderwoche kalenderwoche);

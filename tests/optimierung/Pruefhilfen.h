#pragma once

#include "uArbeitszeitRegeln.h"
#include "uWoche.h"

#include <optional>
#include <string>
#include <vector>

// The optimiser's plans judged by the program's own check (Pruefen), kept
// apart from the tests, whose helpers name their own day plans.

// What the check lists for the week with these rules that the week's pinned
// blocks alone do not already break, one line each ("Dienstag, Abel:
// Ruhezeit Ruhezeit 10,5 Std. (Mo→Di)"). The week's limits count as the pins'
// wherever the pins alone pass them, as they show on the day they are
// passed. Without ruhezeit the rest is left out, and the stretches a day
// and the shortest stretch always, which the optimiser does not yet plan.
std::vector<std::string> NeueVerstoesse(
    TWoche &woche, const TArbeitszeitRegeln &regeln, bool ruhezeit);

// The breaches the check lists for the week with these rules, or those of
// one rule.
int Verstoesse(TWoche &woche, const TArbeitszeitRegeln &regeln, std::optional<TRegel> nur = {});

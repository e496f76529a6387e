#pragma once

#include "uPlanEinstellungen.h"

#include <string>
#include <vector>

class TPlanablage;

// The rules in the plan file's settings, one row per rule the user set
// ("regel.ruhezeit" = "11"): a rule never set has its default, so a later
// default reaches the files that never chose otherwise.

// The defaults with what the file keeps on top; a kept value that is no
// longer allowed keeps the default.
TPlanEinstellungen RegelnLesen(TPlanablage &ablage);
// Whether the file keeps any rule.
bool RegelnGehalten(TPlanablage &ablage);
// Keeps the named rules with their value in `einstellungen`, in one
// transaction (or in the caller's).
void RegelnSchreiben(TPlanablage &ablage, const TPlanEinstellungen &einstellungen,
    const std::vector<std::string> &namen);
// The names of the rules whose value differs between the two.
std::vector<std::string> GeaenderteRegeln(
    const TPlanEinstellungen &alt, const TPlanEinstellungen &neu);

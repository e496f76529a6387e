#pragma once

#include "uMindestlohn.h"

#include <cstdint>

class TPlanablage;

// The minimum wages the user added to the table (a later year, or a value
// the law changed), kept in the plan file's settings as "mindestlohn_2028"
// = "1520" (cents per hour). The years the table knows by itself are not
// written unless the user changed them.

// The table with the user's years on top of the law's.
TMindestloehne Mindestloehne(TPlanablage &ablage);
// Sets a year's minimum wage in one transaction; below 1 cent or a year
// outside 2000..2999 is a range error.
void MindestlohnSetzen(TPlanablage &ablage, int jahr, std::int64_t centJeStunde);

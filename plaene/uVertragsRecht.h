#pragma once

#include "uKalenderwoche.h"
#include "uPersonenFrage.h"

class TPlanablage;

// The person queries of a week, answered from the contracts and the kept
// weeks of the plan file: the date of birth of the contract in force on the
// week's Monday; a minijobber (a contract of kind "Minijob" with a wage, in
// force on the week's first day in the month) with his wage, what the other
// kept weeks give him in that month (their blocks on the month's days x
// wage, rounded up to the cent) and the limit of the month's year from the
// minimum wages. A year without a minimum wage has no limit to check. With
// no contract holding a date of birth or a minijob the queries are left
// empty, and the week plans as it always has.
TPersonenFragen PersonenFragen(TPlanablage &ablage, TKalenderwoche woche);

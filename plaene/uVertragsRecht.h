#pragma once

#include "uKalenderwoche.h"
#include "uPersonenFrage.h"

#include <cstdint>
#include <optional>

class TPlanablage;
struct TVertrag;

// The wage in cents per hour of a minijob contract (kind "Minijob" with a
// wage); none for any other.
std::optional<std::int64_t> MinijobLohnCent(const TVertrag &vertrag);
// Minutes x cents per hour to cents; a part of a cent counts as a cent.
std::int64_t MinutenCent(std::int64_t minutenMalCent);

// The person queries of a week, answered from the contracts and the kept
// weeks of the plan file: the date of birth of the contract in force on the
// week's Monday; a minijobber (a contract of kind "Minijob" with a wage, in
// force on the week's first day in the month) with his wage, what he earns
// in that month outside the week (worked hours where they are kept, else
// the kept weeks' blocks, x wage, rounded up to the cent), the limit of the
// month's year from the minimum wages, and the months of the 12 before it
// whose minijob days (at the wage of the contract of each day) earned more
// than their year's limit. A year without a minimum wage has no limit to
// check. With no contract holding a date of birth or a minijob the queries
// are left empty, and the week plans as it always has.
TPersonenFragen PersonenFragen(TPlanablage &ablage, TKalenderwoche woche);

#pragma once

#include "uBetriebsfeiertage.h"

#include <optional>

class QWidget;

// The dialog "Betrieb": the state whose public holidays close the
// operation's days ("BY"), or none (empty), where the nationwide holidays
// apply; the local holidays of that state the operation keeps, chosen by
// name; and its own closed days, added and removed in a list. On "OK"
// returns all of it (local holidays only of the state chosen);
// std::nullopt when cancelled.
std::optional<TBetrieb> BetriebBearbeiten(QWidget *eltern, const TBetrieb &betrieb);

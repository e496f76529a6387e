#pragma once

#include <optional>
#include <string>

class QWidget;

// The dialog "Betrieb": the state whose public holidays close the
// operation's days ("BY"), or none (empty), where the nationwide holidays
// apply. On "OK" returns the state chosen; std::nullopt when cancelled.
std::optional<std::string> BundeslandWaehlen(QWidget *eltern, const std::string &land);

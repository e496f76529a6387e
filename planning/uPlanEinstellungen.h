#pragma once

#include "uArbeitszeit.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// What "Regeln…" sets and every front end plans, optimises and checks
// with: the working-time rules, the planner's option "Ruhezeit beim Planen
// einhalten" and the time limit of "Woche optimieren". Kept in the plan
// file, so the window and the command line use the same.
struct TPlanEinstellungen {
    TArbeitszeitRegeln regeln;
    bool ruhezeitEinhalten = false;
    double optimierSekunden = 10.0;

    bool operator==(const TPlanEinstellungen &) const = default;
};

// Every rule by the name the command line and the plan file know it by:
// those of the working-time rules' one table (RegelWerte, where a new rule
// is one entry), then "ruhezeit_beim_planen" and "zeitgrenze".
std::vector<std::string> RegelNamen();
// "11", "10,5", "2", "an": the value as the command line prints it and the
// plan file keeps it; nothing for a name that is none.
std::optional<std::string> RegelWert(
    const TPlanEinstellungen &einstellungen, std::string_view name);
// Every rule as name and value, in the order of RegelNamen.
std::vector<std::pair<std::string, std::string>> RegelnAlsText(
    const TPlanEinstellungen &einstellungen);
// Sets the rule from "name=value" or (name, value); the message why not, in
// German and naming what is allowed, when the name or the value is not one.
// Hours take at most two decimals, as the dialog's fields show them.
std::optional<std::string> RegelSetzen(
    TPlanEinstellungen &einstellungen, std::string_view name, std::string_view wert);
std::optional<std::string> RegelSetzen(
    TPlanEinstellungen &einstellungen, std::string_view zuweisung);

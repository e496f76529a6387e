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

// One rule by the name the command line and the plan file know it by,
// lowercase German as the dialog's field reads. Adding a rule is one entry
// in Regeltabelle().
struct TPlanRegel {
    enum class TArt {
        // Hours with at most two decimals, 0 up to `bis`.
        Stunden,
        // "an" or "aus".
        Schalter,
        // Whole seconds from 1 up to `bis`.
        Sekunden
    };
    const char *Name;
    TArt Art;
    double Bis;
    double (*Lesen)(const TPlanEinstellungen &);
    void (*Setzen)(TPlanEinstellungen &, double);
};

const std::vector<TPlanRegel> &Regeltabelle();

// "11", "10,5", "an": the value as the command line prints it and the plan
// file keeps it.
std::string RegelWertText(const TPlanRegel &regel, const TPlanEinstellungen &einstellungen);
// Every rule as name and value, in the table's order.
std::vector<std::pair<std::string, std::string>> RegelnAlsText(
    const TPlanEinstellungen &einstellungen);
// Sets the rule from "name=value" or (name, value); the message why not, in
// German and naming what is allowed, when the name or the value is not one.
std::optional<std::string> RegelSetzen(
    TPlanEinstellungen &einstellungen, std::string_view name, std::string_view wert);
std::optional<std::string> RegelSetzen(
    TPlanEinstellungen &einstellungen, std::string_view zuweisung);

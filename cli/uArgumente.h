#pragma once

#include "uBefehl.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// One option of the command line.
struct TOption {
    // "--woche"; more than one for the same option ("-h", "--help"). The
    // first is the one TAuftrag::gegeben files it under.
    std::vector<std::string> namen;
    // Whether the next argument is its value.
    bool mitWert = false;
    // After "personalplan: " when the value is missing or bad.
    std::string meldung;
    // Takes the value ("" for a switch) into the command line; false when
    // the value is bad. Empty: the option is only in TAuftrag::gegeben.
    std::function<bool(TAuftrag &, const std::string &)> setzen;
    // Values that follow the first one ("--feiertag-hinzu 24.12. NAME"),
    // filed after it in TAuftrag::gegeben and not given to setzen.
    std::size_t weitereWerte = 0;
};

// A switch that sets one flag of the command line.
TOption Schalter(std::vector<std::string> namen, bool TAuftrag::*feld);

using TBefehlsliste = std::vector<std::unique_ptr<TBefehl>>;

// The usage, with the lines the commands add.
std::string AufrufText(const TBefehlsliste &befehle);
// The usage and the help, with the lines the commands add.
std::string HilfeText(const TBefehlsliste &befehle);

// The options of the shared table and of the commands. Nothing when the
// arguments make no sense; the reason and the usage are on fehler then.
std::optional<TAuftrag> Lesen(
    const std::vector<std::string> &argumente, const TBefehlsliste &befehle, std::ostream &fehler);

#pragma once

#include "uWoche.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The workplaces of a week, which all six days share: index 0 is the
// plan's first column. Names are Windows-1252 bytes as the shifts hold
// them; the messages of what is refused are UTF-8.

std::vector<std::string> ArbeitsplatzNamen(TWoche &woche);

// Adds a workplace of that kind to every day, numbered past the names the
// week already has, so a renamed workplace never meets its name again.
void NeuerArbeitsplatz(
    TWoche &woche, std::string_view art, std::int32_t fruehEnde, std::int32_t spaetEnde);

// Renames the workplace on every day. Refused, before anything changes,
// when the name is longer than a shift's name can be, when it does not
// start with the workplace's kind and a blank (the kind decides who may
// work there), or when another workplace of the week has it ("Vorwoche
// übernehmen" finds workplaces by name).
void ArbeitsplatzUmbenennen(TWoche &woche, std::int32_t platz, std::string_view name);

// The blocks of the workplace that are staffed, over the six days.
std::int32_t BesetzteBloecke(TWoche &woche, std::int32_t platz);

// Removes the workplace from every day. Refused, before anything changes,
// while any of its blocks is staffed, and for the week's last workplace.
void ArbeitsplatzEntfernen(TWoche &woche, std::int32_t platz);

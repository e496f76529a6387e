#pragma once

#include "uArbeitszeiten.h"
#include "uKalenderwoche.h"

#include <cstdint>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class TMaListe;
class TPlanablage;

// What the command line does with worked times; the options are read and
// the plan file opened by the caller.

// "2027-01": its first and last day.
std::optional<std::pair<TDatum, TDatum>> MonatAusText(std::string_view text);
// "2027-01-04" (that day), "2027-W01" (Montag to Sonntag) or "2027-01".
std::optional<std::pair<TDatum, TDatum>> ZeitraumAusText(std::string_view text);

// Each employee's days of von..bis, planned beside worked: start, end,
// break, hours and source. The employees of the staff list, when given,
// and everyone else the file knows in that time, by number.
void ZeitenAusgeben(TPlanablage &ablage, const TMaListe *liste, TDatum von, TDatum bis, bool csv,
    std::ostream &aus);

// The header --zeiten-einlesen skips and what each row holds.
inline constexpr const char *ZeitenKopf = "Personalnummer;Datum;Beginn;Ende;Pause in Minuten";

// Reads Personalnummer;Datum;Beginn;Ende;Pause in Minuten[;Bemerkung]
// rows, several per day allowed: one day "erfasst" per number and date
// with its stretches, the breaks added up and the remarks joined. Nothing
// when any row is faulty; each is named on fehler under `name`. `nummern`,
// when given, are the numbers that exist.
std::optional<std::vector<TZeitTag>> ZeitenLesen(std::istream &ein, const std::string &name,
    const std::vector<std::int32_t> *nummern, std::ostream &fehler);

// The change log of the days of von..bis, in the order of the changes.
void ProtokollAusgeben(TPlanablage &ablage, TDatum von, TDatum bis, bool csv, std::ostream &aus);

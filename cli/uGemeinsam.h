#pragma once

#include "uBefehl.h"

#include "uAbwesenheiten.h"
#include "uBetriebskalender.h"
#include "uOptimierung.h"
#include "uPlanablage.h"
#include "uTagesplan.h"
#include "uWoche.h"
#include "uWochenSitzung.h"

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class TMaListe;

// Loads an existing, sound staff file in which no personnel number is held
// twice; throws otherwise.
void Laden(TMaListe &liste, const std::string &datei);

// plaene.db beside the staff file, unless one is named.
std::string Plandatei(const TAuftrag &auftrag);

bool Vorhanden(const std::string &datei);

// A date as a file gives it: "2026-12-21" or "21.12.2026".
std::optional<TDatum> DatumAusEinemText(const std::string &text);

// Whether the plan file exists; says so on fehler when not.
bool PlandateiDa(const std::string &datei, std::ostream &fehler);

// The plan file for a command that writes: refused while a window (or
// another handle) holds it.
std::unique_ptr<TPlanablage> SchreibendOeffnen(const TAuftrag &auftrag);

// Empty when every option given is one of the command's own or of
// `erlaubt`; else the message that `befehl` goes only with those
// ("--mitarbeiter-ausgeben geht nur mit --csv"; "geht nicht mit anderen
// Optionen" where there are none).
std::string NurMit(const TAuftrag &auftrag, const std::string &befehl,
    const std::vector<std::string> &eigene, const std::vector<std::string> &erlaubt);

// Sets the state when --land is given (not with --feiertage, where it
// only chooses the list).
void LandEinstellen(const TAuftrag &auftrag, TPlanablage &ablage);

// The plan file for a command that reads: never created nor changed.
std::unique_ptr<TPlanablage> LesendOeffnen(const TAuftrag &auftrag);
// The open week of the session as a table or CSV, with its result line
// (optimiert, when optimised) and with --pruefen the breaches after it, as
// "Prüfung" lists them: the rules in force, the absences and the week's
// targets.
void Ausgeben(const TAuftrag &auftrag, TWochenSitzung &sitzung, bool besetzt,
    const std::string &optimiert, std::ostream &aus);

// "2027-01": its first and last day.
std::optional<std::pair<TDatum, TDatum>> MonatAusText(std::string_view text);
// "2027-01-04" (that day), "2027-W01" (Montag to Sonntag) or "2027-01".
std::optional<std::pair<TDatum, TDatum>> ZeitraumAusText(std::string_view text);
// "2027-01-04" or "04.01.2027".
std::optional<TDatum> DatumAusEinemText(const std::string &text);

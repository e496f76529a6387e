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
// Every employee's personnel number, in the list's order.
std::vector<std::int32_t> Personalnummern(const TMaListe &liste);

// plaene.db beside the staff file, unless one is named.
std::string Plandatei(const TAuftrag &auftrag);

bool Vorhanden(const std::string &datei);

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
// The kept week of --woche opened in the session, as the window opens it,
// from the plan file read-only; `liste` (the session's) is loaded first
// when the staff file is named or there: a kept plan names its employees
// itself. Null, said on fehler, when the plan file or the week is not there.
std::unique_ptr<TPlanablage> GehalteneWocheOeffnen(const TAuftrag &auftrag, TMaListe &liste,
    TWochenSitzung &sitzung, bool gutschreiben, std::ostream &fehler);
// The open week of the session as a table or CSV, with its result line
// (optimiert, when optimised) and with --pruefen the breaches after it, as
// "Prüfung" lists them: the rules in force, the absences and the week's
// targets.
void Ausgeben(const TAuftrag &auftrag, TWochenSitzung &sitzung, bool besetzt,
    const std::string &optimiert, std::ostream &aus);
// Plans the open week as "Woche besetzen" does, or with --optimieren as
// "Woche optimieren" does; the result line for Ausgeben (empty unless
// optimised), and what the search reached on fehler.
std::string WochePlanen(const TAuftrag &auftrag, TWochenSitzung &sitzung, std::ostream &fehler);

// "2027-01": its first and last day.
std::optional<std::pair<TDatum, TDatum>> MonatAusText(std::string_view text);
// "2027-01-04" (that day), "2027-W01" (Montag to Sonntag) or "2027-01".
std::optional<std::pair<TDatum, TDatum>> ZeitraumAusText(std::string_view text);

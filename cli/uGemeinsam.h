#pragma once

#include "uBefehl.h"

#include "uAbwesenheiten.h"
#include "uBetriebskalender.h"
#include "uOptimierung.h"
#include "uPlanablage.h"
#include "uTagesplan.h"
#include "uWoche.h"

#include <memory>
#include <optional>
#include <ostream>
#include <string>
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

TOptimierEinstellungen OptimierEinstellungen(const TAuftrag &auftrag);

// The week's days as printed: closed days and holidays with their title.
std::vector<TTagesplan> Tagesplaene(TWoche &woche, const TWochenLage &lage);

// The plan as a table or CSV, with its result line (optimiert, when
// optimised) and with --pruefen the breaches after it. The absences are
// those the week carries: whoever is planned while away is listed.
void Ausgeben(const TAuftrag &auftrag, const std::vector<TTagesplan> &tage,
    const TAbwesenheitsFrage &abwesend, bool besetzt, const std::string &optimiert,
    std::ostream &aus);

#pragma once

#include "uArbeitszeit.h"
#include "uTagesplan.h"
#include "uWochenuebersicht.h"

#include <string>
#include <string_view>
#include <vector>

// The week's plan as text, in UTF-8, for spreadsheets and for reading.

// The header row of the CSV.
inline constexpr std::string_view CsvKopf
    = "Datum;Tag;Arbeitsplatz;Schicht;Block;Zeit;Nachname;Vorname;Personalnummer;Festgehalten";

// One row per day, workplace, shift and block, in that order, after the
// header row: the day's date as an ISO date ("2026-12-21", empty when the
// day has no calendar date), the day's name, the workplace, "früh" or "spät", the block
// number and its time as the grid labels it, then the employee's last name,
// first name and personnel number, the three left empty where the block is
// open, and "ja" where the block is pinned, else nothing. Fields are separated by semicolons, as
// German spreadsheets expect; a field holding a semicolon, a quote or a line break is quoted. Every
// row ends with a line feed.
std::string PlanCsv(const std::vector<TTagesplan> &tage);
// "21.12.2026" as "2026-12-21"; empty for anything else.
std::string IsoAusDatum(std::string_view datum);

// The days one after another, each as its name (or its title) and a table
// of the grid's rows: time, block and one column per workplace with
// "Name, Vorname (Nr)" or "??" for an open block; a closed day says so and
// leaves its open blocks blank. Columns are padded with blanks; days are
// separated by an empty line.
std::string PlanTabelle(const std::vector<TTagesplan> &tage);

// The breaches of the working-time rules, one line each: day, employee as
// "Name, Vorname (Nr)", rule and detail. As a table under a header row and
// a rule of dashes, or "Keine Verstöße gegen die Arbeitszeitregeln" when
// there are none.
std::string VerstoesseTabelle(const std::vector<TVerstoss> &verstoesse);
// The same as CSV: the header "Tag;Mitarbeiter;Regel;Detail", then a row
// per breach.
inline constexpr std::string_view VerstoesseCsvKopf = "Tag;Mitarbeiter;Regel;Detail";
std::string VerstoesseCsv(const std::vector<TVerstoss> &verstoesse);

// The week overview as a table: one line per stretch ("Mo 21.12.2026",
// "7:30–14:00", "Küche 1") and per day away (the reason in place of the
// time), the employee as "Name, Vorname (Nr)" and his hours against the
// target ("32,5 / 38,5") on his first line; one without either gets a line
// of his own. Days with neither are left out.
std::string UebersichtTabelle(const TWochenuebersicht &uebersicht);
// The same as CSV: the header, then one row per stretch with the ISO date
// and the times as "07:30"; absences and targets have no row.
inline constexpr std::string_view UebersichtCsvKopf
    = "Personalnummer;Nachname;Vorname;Datum;von;bis;Arbeitsplatz";
std::string UebersichtCsv(const TWochenuebersicht &uebersicht);

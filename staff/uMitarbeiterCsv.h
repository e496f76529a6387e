#pragma once

#include "uMAListe.h"
#include "uMitarbeiter.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

// The staff list as a German spreadsheet keeps it: one header row naming
// the columns (in any order, each once), then one employee a row.
//
// Columns: Personalnummer, Vorname, Nachname, Straße, PLZ, Ort, Telefon;
// the yes/no columns Büffet, Küche, Spüle, früh, spät and the working days
// Mo, Di, Mi, Do, Fr, Sa (one column a day), as 1/0 or ja/nein; Sollstunden
// ("38,5" or "38.5", 0 to 168); Status as the mask's words (verfügbar: 0;
// frei, fehlt, beurlaubt: 1, as the mask sets them) or 0 to 3. Texts as
// long as the staff file holds them. The Iststunden are not among them:
// an employee read in starts with none.

inline constexpr std::array<std::string_view, 20> MitarbeiterSpalten { "Personalnummer",
    "Vorname", "Nachname", "Straße", "PLZ", "Ort", "Telefon", "Büffet", "Küche", "Spüle", "früh",
    "spät", "Mo", "Di", "Mi", "Do", "Fr", "Sa", "Sollstunden", "Status" };

struct TMitarbeiterImport {
    // In the order of the file; none when there is any fault.
    std::vector<TMitarbeiter> Neue;
    // One per faulty line: "Zeile 4: Küche \"vielleicht\" ist weder 1/0 noch ja/nein".
    std::vector<std::string> Fehler;
};

// Reads a file's bytes (UTF-8 or Windows-1252). A personnel number that the
// list holds already, or that stands twice in the file, is a fault: the
// plans name employees by it.
TMitarbeiterImport MitarbeiterAuswerten(std::string_view inhalt, const TMaListe &liste);

// Appends them to the list, made in its store.
void MitarbeiterAnhaengen(TMaListe &liste, const std::vector<TMitarbeiter> &neue);

// The list in the same form, UTF-8 with the header row: yes/no as ja/nein,
// Status 0 and 1 as "verfügbar" and "frei", 2 and 3 as digits, so that
// reading it back gives the same employees (but for their Iststunden).
std::string MitarbeiterCsv(const TMaListe &liste);
// The same as rows of fields, the header first, before any quoting: for a
// table.
std::vector<std::vector<std::string>> MitarbeiterZeilen(const TMaListe &liste);

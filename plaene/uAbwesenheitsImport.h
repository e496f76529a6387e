#pragma once

#include "uAbwesenheiten.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The absences of a CSV file, as "--abwesenheiten" writes them:
// "Personalnummer;von;bis;Art;Bemerkung", one absence a line, dates as
// JJJJ-MM-TT or TT.MM.JJJJ, the remark optional, a field in double quotes
// may hold ';' and doubled quotes. A file is taken whole or not at all.

struct TAbwesenheitsImport {
    // The absences to keep, in the order of the file.
    std::vector<TAbwesenheit> Neue;
    // Lines that are kept already (or stand twice in the file): left out.
    int Vorhanden = 0;
    // One per faulty line, "Zeile 7: das Ende liegt vor dem Beginn"; when
    // there is any, nothing is to be kept.
    std::vector<std::string> Fehler;
};

// Reads the file's bytes (CsvDateiLesen gives them whole): UTF-8, with or
// without a byte order mark; a file that is not valid UTF-8 is read as
// Windows-1252, as spreadsheets save it. `nummern` (when given) are the personnel numbers that
// exist; A line that repeats an earlier one is counted in Vorhanden.
TAbwesenheitsImport AbwesenheitenAuswerten(
    std::string_view inhalt, const std::vector<std::int32_t> *nummern);

// Leaves out of `import.Neue` the absences kept already (the same number,
// dates, reason and remark), counting them in Vorhanden.
void GehalteneAuslassen(TAbwesenheitsImport &import, const std::vector<TAbwesenheit> &gehalten);

// The line of the file's head.
inline constexpr std::string_view AbwesenheitenKopf = "Personalnummer;von;bis;Art;Bemerkung";

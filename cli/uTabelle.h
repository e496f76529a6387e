#pragma once

#include "uCsv.h"

#include <string>
#include <vector>

using TZeile = std::vector<std::string>;

// The rows as a text table: each column as wide as its widest cell,
// counted in UTF-8 characters, two blanks between columns, the columns
// named in links to the left and the others (numbers) to the right, no
// blanks at a line's end. A heading is just the first row.
std::string Tabelle(const std::vector<TZeile> &zeilen, const std::vector<bool> &links);

// CSV fields are quoted by CsvFeld() of the staff library, the one place
// for CSV.
// The fields as one CSV line, separated by ';', with its line end.
std::string CsvZeile(const TZeile &felder);

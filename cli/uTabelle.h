#pragma once

#include <optional>
#include <string>
#include <vector>

using TZeile = std::vector<std::string>;

// The rows as a text table: each column as wide as its widest cell,
// counted in UTF-8 characters, two blanks between columns, the columns
// named in links to the left and the others (numbers) to the right, no
// blanks at a line's end. A heading is just the first row.
std::string Tabelle(const std::vector<TZeile> &zeilen, const std::vector<bool> &links);

// A CSV field, in double quotes (doubled inside) when it holds ';', '"'
// or a line end.
std::string CsvFeld(const std::string &text);
// The fields as one CSV line, separated by ';', with its line end.
std::string CsvZeile(const TZeile &felder);
// The fields of a CSV line separated by ';', a field in double quotes may
// hold ';' and doubled quotes. Nothing when a quote is not closed.
std::optional<std::vector<std::string>> CsvFelder(const std::string &zeile);

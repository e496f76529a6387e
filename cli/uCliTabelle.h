#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

// The command line's one table printer and CSV reader.

// A CSV field, in double quotes where it holds ';', '"' or a line feed.
std::string CsvFeld(const std::string &text);
// The fields of a CSV line separated by ';', a field in double quotes may
// hold ';' and doubled quotes. Nothing when a quote is not closed.
std::optional<std::vector<std::string>> CsvFelder(const std::string &zeile);

// The rows under their header: with csv as CSV (UTF-8, ';'), else as
// columns as wide as their widest cell, counted in characters, text
// columns (those in `links`) to the left, numbers to the right.
void TabelleAusgeben(std::ostream &aus, const std::vector<std::string> &kopf,
    const std::vector<std::vector<std::string>> &zeilen, bool csv,
    const std::vector<std::size_t> &links);

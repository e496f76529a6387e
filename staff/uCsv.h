#pragma once

#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The German spreadsheet CSV every import and export of this program reads
// and writes: fields separated by ';', a field in double quotes may hold
// ';' and doubled quotes; files in UTF-8 or, as spreadsheets save them,
// Windows-1252.

// The fields of one line. Nothing when a quote is not closed.
std::optional<std::vector<std::string>> CsvFelder(std::string_view zeile);
// The field as written: quoted where it holds ';', '"' or a line break.
std::string CsvFeld(std::string_view text);

// A file's bytes as UTF-8 text: without the byte order mark; bytes that
// are no well-formed UTF-8 make the whole file read as Windows-1252.
std::string CsvText(std::string_view inhalt);
// The text's lines, numbered from 1, without their "\r\n" or "\n".
std::vector<std::string> CsvZeilen(std::string_view text);

// The whole file; EDateiFehler when it is no regular file or cannot be read
// to its end, so that a file read in part is never taken for the whole.
std::string CsvDateiLesen(const std::string &name);
// The same from a stream (`name` for the message).
std::string CsvDateiLesen(std::istream &ein, const std::string &name);

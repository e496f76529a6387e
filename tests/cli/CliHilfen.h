#pragma once

// Helpers for the command line's tests: staff files, the program run as a
// user runs it, and its table read back into cells.

#include "Belegschaft.h"

#include <string>
#include <string_view>
#include <vector>

// Ten employees who can work everywhere, Albers Eva (1) .. Jung Eva (10).
extern const char *const Nachnamen[10];
void Allrounder(const std::string &datei, int anzahl);
// "Albers, Eva (1)" for i = 0.
std::string Eintrag(int i);

// What the program did: its exit status and what it wrote.
struct Lauf {
    int status = -1;
    std::string aus;
    std::string fehler;
};

// The usage as the program prints it after a wrong call and with --help.
extern const std::string Aufruf;

// Runs personalplan in the working directory with these arguments. Its
// standard output goes to ausgabe when one is named (such as /dev/full).
Lauf Starte(const std::vector<std::string> &argumente, const char *ausgabe = nullptr);

// One day of the table: its name, the header cells and the 26 rows of cells.
struct TabellenTag {
    std::string name;
    std::vector<std::string> kopf;
    std::vector<std::vector<std::string>> zeilen;
};

// The days of the table output and the line after them. Cells are what
// stands between runs of two or more blanks.
struct Tabelle {
    std::vector<TabellenTag> tage;
    std::string schluss;
};
Tabelle TabelleLesen(const std::string &text);

// The CSV's first field with its separator for day 1..6: the ISO date of
// that day of the current week, the week the program plans.
std::string CsvDatum(int tag);

// The lines of a text, without their line feeds.
std::vector<std::string> Zeilen(const std::string &text);

// The names in a directory, sorted.
std::vector<std::string> DateienIn(const std::string &verzeichnis);

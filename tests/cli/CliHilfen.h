#pragma once

// Helpers for the command line's tests: staff files, the program run as a
// user runs it, and its table read back into cells.

#include "uMAListe.h"

#include <string>
#include <string_view>
#include <vector>

// Builds a staff file. Every employee may work everywhere, early and late, on
// all six days, with 40 target hours, unless the test changes him.
class Belegschaft
{
public:
    // Names in UTF-8; the record gets them as Windows-1252.
    TMitarbeiter &Neu(std::string_view nachname, std::string_view vorname, int persNr);
    void Speichern(const std::string &datei) { liste_.SaveToFile(datei); }

private:
    TMaListe liste_;
};

// UTF-8 text of Latin-1 characters as Windows-1252 bytes.
std::string Ansi(std::string_view utf8);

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

// The names in a directory, sorted.
std::vector<std::string> DateienIn(const std::string &verzeichnis);

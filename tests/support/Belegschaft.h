#pragma once

#include "uMAListe.h"

#include <string>

// Builds staff records for the files a test starts from. Every employee may
// work everywhere, early and late, on all six days, with 40 target hours,
// unless the test changes him. Names are record bytes (Windows-1252).
class Belegschaft
{
public:
    TMitarbeiter &Neu(const std::string &nachname, const std::string &vorname, int persNr);
    void Speichern(const std::string &datei) { MaListe.SaveToFile(datei); }
    // The employees in memory, for tests that plan without a file.
    TMaListe &Liste() { return MaListe; }

private:
    TMaListe MaListe;
};

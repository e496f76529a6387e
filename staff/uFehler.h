#pragma once

#include <stdexcept>
#include <string>

// Failures end the current command; the window shows what() to the user.
// Messages are German and UTF-8 encoded.
class EFehler : public std::runtime_error
{
public:
    explicit EFehler(const std::string &meldung)
        : std::runtime_error(meldung)
    {
    }
};

class EBereichsfehler : public EFehler
{
public:
    EBereichsfehler()
        : EFehler("Fehler bei Bereichsprüfung")
    {
    }
};

class EUeberlauf : public EFehler
{
public:
    EUeberlauf()
        : EFehler("Integerüberlauf")
    {
    }
};

class EDateiFehler : public EFehler
{
public:
    using EFehler::EFehler;

    // The file name is used as given (the caller's encoding, normally UTF-8).
    static EDateiFehler NichtGeoeffnet(const std::string &datei)
    {
        return EDateiFehler("Datei " + datei + " kann nicht geöffnet werden");
    }
    static EDateiFehler NichtErstellt(const std::string &datei)
    {
        return EDateiFehler("Datei " + datei + " kann nicht erstellt werden");
    }
};

// Checked arithmetic for the counters of the lists and the planner.
inline int Erhoehe(int wert, int um = 1)
{
    int ergebnis = 0;
    if (__builtin_add_overflow(wert, um, &ergebnis))
        throw EUeberlauf();
    return ergebnis;
}

inline int Vermindere(int wert, int um = 1)
{
    int ergebnis = 0;
    if (__builtin_sub_overflow(wert, um, &ergebnis))
        throw EUeberlauf();
    return ergebnis;
}

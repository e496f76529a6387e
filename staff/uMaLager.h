#pragma once

#include "uMitarbeiter.h"

#include <algorithm>
#include <cstddef>
#include <vector>

// Owns every employee created during a run. Lists only refer to employees, so
// an employee deleted from the staff list stays valid (the window may still
// show it) until the store goes, which is when the staff list's owner goes.
//
// Employees sit in blocks that never grow beyond the capacity they were given,
// so an employee never moves; a file costs one allocation, not one per
// employee.
class TMaLager
{
public:
    TMitarbeiter &Neu() { return Anlegen(); }

    // An employee made straight from a whole record of the staff file.
    TMitarbeiter &Neu(const unsigned char *record) { return Anlegen(record); }

    // Makes room for the next `anzahl` employees in one piece.
    void Reservieren(std::size_t anzahl)
    {
        if (Frei() < anzahl)
            NeuerBlock(anzahl);
    }

    std::size_t Anzahl() const { return Gesamt; }

private:
    template <typename... Argumente> TMitarbeiter &Anlegen(Argumente... argumente)
    {
        if (Frei() == 0)
            NeuerBlock(std::clamp(Gesamt, KleinsterBlock, GroessterBlock));
        ++Gesamt;
        return Bloecke.back().emplace_back(argumente...);
    }

    std::size_t Frei() const
    {
        return Bloecke.empty() ? 0 : Bloecke.back().capacity() - Bloecke.back().size();
    }

    void NeuerBlock(std::size_t kapazitaet)
    {
        Bloecke.emplace_back();
        Bloecke.back().reserve(kapazitaet);
    }

    static constexpr std::size_t KleinsterBlock = 16;
    static constexpr std::size_t GroessterBlock = 4096;

    std::vector<std::vector<TMitarbeiter>> Bloecke;
    std::size_t Gesamt = 0;
};

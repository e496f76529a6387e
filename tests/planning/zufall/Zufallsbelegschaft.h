#pragma once

// Seeded random staff lists for the planner's property tests and the
// benchmarks: every kind of employee the planner has to tell apart, with
// repeating last names and personnel numbers.

#include "uMAListe.h"

#include <array>
#include <cstdint>
#include <random>
#include <string>

inline int Zufall(std::mt19937 &zufall, int von, int bis)
{
    return std::uniform_int_distribution<int>(von, bis)(zufall);
}

// Mostly 1, often 0, now and then a byte only a foreign file brings.
inline std::uint8_t ZufallsFlag(std::mt19937 &zufall)
{
    static constexpr std::array<std::uint8_t, 8> werte = { 1, 1, 1, 1, 0, 0, 2, 255 };
    return werte[static_cast<std::size_t>(Zufall(zufall, 0, 7))];
}

// Whole, half and quarter hours, none at all, and the values that sit on the
// edges of a 13-block shift.
inline double ZufallsStunden(std::mt19937 &zufall)
{
    static constexpr std::array<double, 7> gern = { 0.25, 0.75, 5, 6.5, 13, 26, 40 };
    switch (Zufall(zufall, 0, 3)) {
    case 0:
        return Zufall(zufall, 0, 40) / 4.0;
    case 1:
        return Zufall(zufall, 0, 100) / 2.0;
    case 2:
        return Zufall(zufall, 0, 45);
    default:
        return gern[static_cast<std::size_t>(Zufall(zufall, 0, static_cast<int>(gern.size()) - 1))];
    }
}

// Appends anzahl employees to the staff list, created in its store. Last
// names come from four, personnel numbers from 1 to persNrBis, so that both
// repeat; first names are unique so that failure messages tell the employees
// apart. Hours already counted and day marks are set too: planning a week
// must discard them.
inline void ZufallsBelegschaft(std::mt19937 &zufall, TMaListe &staff, int anzahl, int persNrBis)
{
    static const std::array<std::string, 4> nachnamen = { "Meier", "Schulz",
        "M\xFC"
        "ller",
        "Abel" };
    for (int i = 0; i < anzahl; ++i) {
        TMitarbeiter &m = staff.Lager().Neu();
        m.SetNachname(nachnamen[static_cast<std::size_t>(Zufall(zufall, 0, 3))]);
        m.SetVorname("V" + std::to_string(i + 1));
        m.SetPersNr(Zufall(zufall, 1, persNrBis));
        m.SetKueche(ZufallsFlag(zufall));
        m.SetBueffet(ZufallsFlag(zufall));
        m.SetSpuele(ZufallsFlag(zufall));
        m.SetFrueh(ZufallsFlag(zufall));
        m.SetSpaet(ZufallsFlag(zufall));
        for (int tag = ErsterTag; tag <= LetzterTag; ++tag)
            m.SetTag(tag, ZufallsFlag(zufall));
        const int status = Zufall(zufall, 0, 5);
        m.SetStatus(status <= 2 ? 0 : status - 2);
        m.SetSollstunden(ZufallsStunden(zufall));
        m.SetIststunden(Zufall(zufall, -8, 80) / 4.0);
        for (int tag = ErsterTag; tag <= LetzterTag; ++tag)
            if (Zufall(zufall, 0, 3) == 0)
                m.SetEingesetzt(tag);
        staff.Append(&m);
    }
}

#pragma once

// Seeded staff lists as a real kitchen has them, for measuring how full the
// planners get a week: everyone available, most qualified for two kinds of
// workplace, five working days, targets of 20 to 40 whole hours.

#include "Zufallsbelegschaft.h"

#include "uArbeitsplatzArten.h"
#include "uMAListe.h"
#include "uWoche.h"

#include <memory>
#include <random>
#include <string>

inline void AlltagsBelegschaft(std::mt19937 &zufall, TMaListe &staff, int anzahl)
{
    for (int i = 0; i < anzahl; ++i) {
        TMitarbeiter &m = staff.Lager().Neu();
        const std::string nr = std::to_string(i + 1);
        m.SetNachname(std::string("N").append(nr));
        m.SetVorname(std::string("V").append(nr));
        m.SetPersNr(i + 1);
        // Most know two kinds, some one, a few all three.
        const int kinds = Zufall(zufall, 0, 9) < 7 ? 2 : (Zufall(zufall, 0, 2) == 0 ? 3 : 1);
        const int ohne = Zufall(zufall, 0, 2);
        const int nur = Zufall(zufall, 0, 2);
        for (int art = 0; art < 3; ++art) {
            const bool kann = kinds == 3 || (kinds == 2 ? art != ohne : art == nur);
            const std::uint8_t wert = kann ? 1 : 0;
            if (art == 0)
                m.SetKueche(wert);
            else if (art == 1)
                m.SetBueffet(wert);
            else
                m.SetSpuele(wert);
        }
        // Most work early and late, the others one of them.
        const int zeiten = Zufall(zufall, 0, 9);
        m.SetFrueh(zeiten != 9 ? 1 : 0);
        m.SetSpaet(zeiten != 8 ? 1 : 0);
        const int frei = Zufall(zufall, ErsterTag, LetzterTag);
        for (int tag = ErsterTag; tag <= LetzterTag; ++tag)
            m.SetTag(tag, tag == frei ? 0 : 1);
        m.SetStatus(0);
        m.SetSollstunden(Zufall(zufall, 20, 40));
        staff.Append(&m);
    }
}

// The standard week (four workplaces), or one with that many workplaces of
// the three kinds in turn.
inline std::unique_ptr<TWoche> AlltagsWoche(int arbeitsplaetze = 4)
{
    auto woche = std::make_unique<TWoche>(1, ArtBueffet, 13, 26);
    for (int i = 1; i < arbeitsplaetze; ++i)
        woche->AddArbeitsplatz(i <= 3 ? ArbeitsplatzArten[static_cast<std::size_t>(i - 1)]
                                      : ArbeitsplatzArten[static_cast<std::size_t>(i % 3)],
            13, 26);
    return woche;
}

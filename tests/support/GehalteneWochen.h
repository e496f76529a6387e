#pragma once

#include "uArbeitsplatzArten.h"
#include "uGehalteneWoche.h"

#include <string>
#include <utility>
#include <vector>

// Kept weeks as tests write them into a plan file.

// A week with the standard workplaces and nothing staffed.
inline TGehalteneWoche LeereWoche(TKalenderwoche kw)
{
    TGehalteneWoche woche;
    woche.Woche = kw;
    int zaehler[3] = { 1, 1, 1 };
    for (int art : { 0, 0, 1, 2 }) {
        TPlanArbeitsplatz platz;
        platz.Art = std::string(ArbeitsplatzArten[static_cast<std::size_t>(art)]);
        platz.Name = platz.Art + " " + std::to_string(zaehler[art]++);
        woche.Arbeitsplaetze.push_back(platz);
    }
    return woche;
}

// A kept week with one workplace, "Küche 1", in which each person has that
// many blocks, spread over the days from Monday's first block on.
inline TGehalteneWoche EineKuecheGehalten(
    TKalenderwoche kw, const std::vector<std::pair<TPlanPerson, int>> &bloecke)
{
    TGehalteneWoche woche;
    woche.Woche = kw;
    TPlanArbeitsplatz platz;
    platz.Art = std::string(ArtKueche);
    platz.Name = platz.Art + " 1";
    woche.Arbeitsplaetze.push_back(platz);
    int naechster = 0;
    for (const auto &[person, anzahl] : bloecke) {
        for (int i = 0; i < anzahl; ++i, ++naechster)
            woche.Setze(1 + naechster / PlanBloecke, 0, 1 + naechster % PlanBloecke, person, false);
    }
    return woche;
}

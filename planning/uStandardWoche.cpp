/*
 * Builds a week of Büffet, Büffet, Küche and Spüle, the first workplace coming from TWoche's
 * constructor.
 */
#include "uStandardWoche.h"

#include "uArbeitsplatzArten.h"

std::unique_ptr<TWoche> ErzeugeStandardWoche()
{
    auto woche = std::make_unique<TWoche>(1, ArtBueffet, 13, 26);
    woche->AddArbeitsplatz(ArtBueffet, 13, 26);
    woche->AddArbeitsplatz(ArtKueche, 13, 26);
    woche->AddArbeitsplatz(ArtSpuele, 13, 26);
    return woche;
}

#pragma once

#include "uArbeitszeiten.h"
#include "uKalenderwoche.h"

#include <cstdint>
#include <string>
#include <vector>

class TPlanablage;

// One employee's monthly record of working time ("Arbeitszeitnachweis"):
// every day of the month as it stands, and the month's sums in hours.
struct TNachweis {
    std::int32_t PersNr = 0;
    // "Müller, Anna" (UTF-8).
    std::string Name;
    TDatum Erster;
    TDatum Letzter;
    // Every day of the month, in order; a day with nothing is "geplant"
    // without stretches.
    std::vector<TZeitZeile> Tage;
    // The month's share of the kept weeks' targets less their credits: of
    // each week the part of its six days (Montag to Samstag) that lie in the
    // month.
    double Soll = 0.0;
    // Each day's worked hours where kept, its planned ones otherwise.
    double Gearbeitet = 0.0;
    double Differenz = 0.0;
};

struct TNachweisPerson {
    std::int32_t PersNr = 0;
    std::string Name;
};

// The records of the month holding `monat` for each person given.
std::vector<TNachweis> Nachweise(
    TPlanablage &ablage, const std::vector<TNachweisPerson> &personen, TDatum monat);

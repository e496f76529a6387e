#pragma once

#include "TempVerzeichnis.h"
#include "uArbeitsplatzArten.h"
#include "uGehalteneWoche.h"
#include "uPlanablage.h"

#include <gtest/gtest.h>

#include <string>

// Employees as the records hold them: Windows-1252 names.
inline const TPlanPerson Anna { 17, "M\xFCller", "Anna" };
inline const TPlanPerson Bernd { 4, "Meier", "Bernd" };
// Shares Bernd's number: another person all the same.
inline const TPlanPerson Berta { 4, "Meier", "Berta" };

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

// Every test in a fresh directory of its own, with plaene.db in it.
class PlaeneTest : public ::testing::Test
{
protected:
    TempVerzeichnis verzeichnis;
    const std::string datei = verzeichnis.Datei("plaene.db");
};

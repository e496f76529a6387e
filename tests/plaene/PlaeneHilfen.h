#pragma once

#include "GehalteneWochen.h"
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

// Every test in a fresh directory of its own, with plaene.db in it.
class PlaeneTest : public ::testing::Test
{
protected:
    TempVerzeichnis verzeichnis;
    const std::string datei = verzeichnis.Datei("plaene.db");
};

// Plan files the command line must not trust: a number out of every range
// a week can hold ends the run with the damage named (status 2), where it
// used to crash.

#include "CliHilfen.h"
#include "GehalteneWochen.h"
#include "TempVerzeichnis.h"

#include "uPlanablage.h"
#include "uSqlite.h"
#include "uStundenkonto.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

constexpr TKalenderwoche KW52 { 2026, 52 };

TEST(PersonalplanPlandatei, StundenMitUnmoeglichemSollNenntDenSchaden)
{
    for (const char *sql : { "UPDATE wochen_soll SET soll = -1e308",
             "UPDATE wochen_soll SET gutschrift = 1e308", "UPDATE wochen_soll SET soll = 'x'" }) {
        SCOPED_TRACE(sql);
        TempVerzeichnis verzeichnis;
        Allrounder("mit.dat", 3);
        const TPlanPerson eins { 1, "A", "B" };
        {
            TPlanablage ablage("plaene.db");
            ablage.SpeichereWoche(EineKuecheGehalten(KW52, { { eins, 4 } }));
            TStundenkonto(ablage).SollHalten(KW52, { { eins, 40.0, 0.0 } });
        }
        TSqlDatenbank("plaene.db", false, false).Ausfuehren(sql);
        for (const char *csv : { "--csv", "" }) {
            std::vector<std::string> argumente { "--stunden", "--woche", "2026-W52" };
            if (*csv)
                argumente.emplace_back(csv);
            const Lauf lauf = Starte(argumente);
            EXPECT_EQ(lauf.status, 2) << lauf.aus;
            EXPECT_NE(lauf.fehler.find("kann nicht gelesen werden: die Datei ist beschädigt"),
                std::string::npos)
                << lauf.fehler;
        }
    }
}

} // namespace

// The week session keeps a user action whole: killed at any write step of
// keeping a week for the first time (the week, its targets, the state and
// a rule set before the file took it), the plan file holds all of it or
// nothing of it.

#include "Belegschaft.h"
#include "TempVerzeichnis.h"
#include "uBetriebskalender.h"
#include "uPlanablage.h"
#include "uRegelablage.h"
#include "uSqlite.h"
#include "uStundenkonto.h"
#include "uWochenSitzung.h"

#include <gtest/gtest.h>

#include <csignal>

#include <sys/wait.h>
#include <unistd.h>

namespace
{

constexpr TKalenderwoche KW07 { 2027, 7 };

int Bis = 0;
void Toeten()
{
    if (--Bis == 0)
        ::raise(SIGKILL);
}

void Staff(Belegschaft &b)
{
    const char *namen[] = { "Albers", "Brandt", "Conrad", "Dietz", "Ebert", "Frank" };
    for (int i = 0; i < 6; ++i)
        b.Neu(namen[i], "Eva", i + 1);
}

class WochenSitzungHalten : public ::testing::Test
{
protected:
    TempVerzeichnis verzeichnis;
    std::string datei = verzeichnis.Datei("plaene.db");

    // The first keeping of KW07, with the state BY and 14 hours' rest, in a
    // process that dies at its n-th write step; whether it died.
    bool Halten(int n)
    {
        const pid_t kind = ::fork();
        if (kind == 0) {
            Belegschaft b;
            Staff(b);
            TWochenSitzung sitzung(b.Liste());
            TPlanEinstellungen regeln;
            regeln.regeln.MindestRuhezeit = 14.0;
            // Set before the file is there: kept with the first action.
            sitzung.SetRegeln(regeln);
            TPlanablage ablage(datei);
            sitzung.SetAblage(&ablage);
            sitzung.Oeffnen(KW07);
            sitzung.Besetzen();
            Bis = n;
            SqlSchreibNaht = &Toeten;
            sitzung.Halten(
                [&](TPlanablage::TSchreibvorgang &) { TBetriebskalender(ablage).SetzeLand("BY"); });
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(kind, &status, 0);
        return WIFSIGNALED(status);
    }
};

TEST_F(WochenSitzungHalten, AKillAtAnyWriteLeavesNothingOrTheWholeAction)
{
    {
        // The file exists before; its schema is not the action's.
        TPlanablage ablage(datei);
    }
    int getoetet = 0;
    for (int n = 1; n < 10000; ++n) {
        const bool tot = Halten(n);
        TPlanablage ablage(datei, TPlanablage::TModus::NurLesen);
        const bool woche = ablage.LadeWoche(KW07).has_value();
        const std::size_t soll = TStundenkonto(ablage).GehaltenesSoll(KW07).size();
        const std::string land = TBetriebskalender(ablage).Land();
        const double ruhe = RegelnLesen(ablage).regeln.MindestRuhezeit;
        if (woche) {
            EXPECT_EQ(soll, 6U) << "after write " << n;
            EXPECT_EQ(land, "BY") << "after write " << n;
            EXPECT_EQ(ruhe, 14.0) << "after write " << n;
        } else {
            EXPECT_EQ(soll, 0U) << "after write " << n;
            EXPECT_EQ(land, "") << "after write " << n;
            EXPECT_EQ(ruhe, 11.0) << "after write " << n;
        }
        if (!tot) {
            EXPECT_TRUE(woche);
            break;
        }
        ++getoetet;
        // Killed before its commit went through, nothing of it is there;
        // the next run starts from the same file.
        if (woche)
            break;
    }
    // The week, its targets, the state and the rule take more than a few steps.
    EXPECT_GT(getoetet, 10);
}

} // namespace

// --halten keeps the state, the week and its targets in one transaction:
// killed at any of its writes, the plan file holds the old state or the
// whole new one, never a week without its targets.

#include "CliHilfen.h"
#include "TempVerzeichnis.h"
#include "uBetriebskalender.h"
#include "uKommandozeile.h"
#include "uPlanablage.h"
#include "uSqlite.h"
#include "uStundenkonto.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sstream>

#include <sys/wait.h>
#include <unistd.h>

namespace
{

constexpr TKalenderwoche KW06 { 2027, 6 };
constexpr TKalenderwoche KW07 { 2027, 7 };

int Bis = 0;
void Toeten()
{
    if (--Bis == 0)
        ::raise(SIGKILL);
}

// personalplan with these arguments in a process that dies at its n-th
// write step; whether it died.
bool Abgebrochen(const std::vector<std::string> &argumente, int n)
{
    const pid_t kind = ::fork();
    if (kind == 0) {
        Bis = n;
        SqlSchreibNaht = &Toeten;
        std::ostringstream aus;
        std::ostringstream fehler;
        const int status = Personalplan(argumente, aus, fehler);
        ::_exit(status);
    }
    int status = 0;
    ::waitpid(kind, &status, 0);
    return WIFSIGNALED(status);
}

TEST(HaltenAbbruch, AKillAtAnyWriteLeavesTheOldStateOrTheWholeNewOne)
{
    TempVerzeichnis verzeichnis;
    Allrounder("mit.dat", 6);
    std::ostringstream aus;
    std::ostringstream fehler;
    ASSERT_LE(Personalplan({ "--woche", "2027-W06", "--halten", "mit.dat" }, aus, fehler), 1)
        << fehler.str();

    int getoetet = 0;
    for (int n = 1; n < 10000; ++n) {
        const bool tot
            = Abgebrochen({ "--woche", "2027-W07", "--halten", "--land", "BY", "mit.dat" }, n);
        TPlanablage ablage("plaene.db", TPlanablage::TModus::NurLesen);
        ASSERT_TRUE(ablage.LadeWoche(KW06).has_value());
        EXPECT_EQ(TStundenkonto(ablage).GehaltenesSoll(KW06).size(), 6U);
        const bool neu = ablage.LadeWoche(KW07).has_value();
        EXPECT_EQ(TStundenkonto(ablage).GehaltenesSoll(KW07).size(), neu ? 6U : 0U)
            << "after write " << n;
        EXPECT_EQ(TBetriebskalender(ablage).Land(), neu ? "BY" : "") << "after write " << n;
        if (!tot || neu) {
            EXPECT_TRUE(neu);
            break;
        }
        ++getoetet;
    }
    EXPECT_GT(getoetet, 10);
}

} // namespace

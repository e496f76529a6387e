#include "uKalenderwoche.h"
#include "uKommandozeile.h"

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char *argv[])
{
    const std::vector<std::string> argumente(argv + 1, argv + argc);
    // The current week decides the holidays closed without --woche; the
    // tests fix the day ("2026-12-14") so that they read the same any week.
    if (const char *heute = std::getenv("PERSONALPLAN_HEUTE"))
        if (const std::optional<TDatum> datum = DatumAusIso(heute))
            SetzeHeute(*datum);
    int status = Personalplan(argumente, std::cout, std::cerr);
    // A plan that did not reach its reader (a full disk, a closed pipe) is an
    // error, whatever the planning gave.
    std::cout.flush();
    if (!std::cout) {
        std::cerr << "personalplan: Die Ausgabe kann nicht geschrieben werden\n";
        status = 2;
    }
    return status;
}

#include "uWochenSoll.h"

#include <cmath>

TWochenSoll WochenSollVon(
    const TMitarbeiter &m, const TGeschlosseneTage &geschlossen, const TGutschriftFrage &zaehlt)
{
    TWochenSoll ergebnis;
    ergebnis.Soll = m.GetSollstunden();
    int arbeitstage = 0;
    for (int tag = ErsterTag; tag <= LetzterTag; ++tag) {
        if (m.GetTag(tag) != 1)
            continue;
        ++arbeitstage;
        if (geschlossen[static_cast<std::size_t>(tag - ErsterTag)])
            ++ergebnis.FeiertagsTage;
        else if (zaehlt && zaehlt(m.GetPersNr(), tag))
            ++ergebnis.AbwesenheitsTage;
    }
    const int gutgeschrieben = ergebnis.FeiertagsTage + ergebnis.AbwesenheitsTage;
    // A target from a foreign file may be anything; only a real number of
    // hours is shared out.
    if (gutgeschrieben == 0 || !std::isfinite(ergebnis.Soll))
        return ergebnis;
    // Whole weeks credited give exactly the target, without rounding.
    if (gutgeschrieben == arbeitstage)
        ergebnis.Gutschrift = ergebnis.Soll;
    else
        ergebnis.Gutschrift = ergebnis.Soll / arbeitstage * gutgeschrieben;
    return ergebnis;
}

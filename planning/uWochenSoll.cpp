/*
 * Works out what an employee is held to in one week. The weekly target is shared over his working
 * weekdays, and closed or credited days take their shares off it. AusgleichsSoll then moves the
 * result by the balance of earlier weeks, limited to one day's share.
 */
#include "uWochenSoll.h"

#include <algorithm>
#include <cmath>

TWochenSoll WochenSollVon(
    const TMitarbeiter &m, const TGeschlosseneTage &geschlossen, const TGutschriftFrage &zaehlt)
{
    return WochenSollVon(m, m.GetSollstunden(), geschlossen, zaehlt);
}

TWochenSoll WochenSollVon(const TMitarbeiter &m, double wochenstunden,
    const TGeschlosseneTage &geschlossen, const TGutschriftFrage &zaehlt)
{
    TWochenSoll ergebnis;
    ergebnis.Soll = wochenstunden;
    int arbeitstage = 0;
    for (int tag = ErsterTag; tag <= LetzterTag; ++tag) {
        if (m.GetTag(tag) != 1)
            continue;
        ++arbeitstage;
        // Closed comes first, so a holiday within a vacation is credited once.
        if (geschlossen[static_cast<std::size_t>(tag - ErsterTag)])
            ++ergebnis.FeiertagsTage;
        else if (zaehlt && zaehlt(m.GetPersNr(), tag))
            ++ergebnis.AbwesenheitsTage;
    }
    // With 38.5 hours, five working weekdays and two credited, the credit is 38.5 / 5 * 2 = 15.4.
    // A count above 0 also means arbeitstage is not 0 in the division.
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

double Tagesanteil(const TMitarbeiter &m)
{
    return Tagesanteil(m, m.GetSollstunden());
}

double Tagesanteil(const TMitarbeiter &m, double soll)
{
    int arbeitstage = 0;
    for (int tag = ErsterTag; tag <= LetzterTag; ++tag)
        arbeitstage += m.GetTag(tag) == 1 ? 1 : 0;
    return arbeitstage == 0 || !std::isfinite(soll) ? 0.0 : soll / arbeitstage;
}

double AusgleichsSoll(const TMitarbeiter &m, const TWochenSoll &soll, double saldo)
{
    // A negative target would turn the bounds of the clamp around, so the share stops at 0.
    const double anteil = std::max(0.0, Tagesanteil(m, soll.Soll));
    // At 40 hours over five days the share is 8: a balance of 12 gives 32, one of -3 gives 43.
    const double ausgleich = std::isfinite(saldo) ? std::clamp(saldo, -anteil, anteil) : 0.0;
    return std::max(0.0, soll.WochenSoll() - ausgleich);
}

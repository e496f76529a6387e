/*
 * Keeps a table of hourly minimum wages by year, started from the built-in values and changed by
 * Setzen, and derives the monthly minijob limit from it on request.
 */
#include "uMindestlohn.h"

#include "uFehler.h"

namespace
{

const std::map<int, std::int64_t> &Gesetzlich()
{
    static const std::map<int, std::int64_t> werte { { 2026, 1390 }, { 2027, 1460 } };
    return werte;
}

} // namespace

std::int64_t MinijobGrenzeCent(std::int64_t mindestlohnCent)
{
    // Cents x 130 / 3 are cents of the month; a whole euro is 100 of them.
    const std::int64_t zaehler = mindestlohnCent * 130;
    const std::int64_t nenner = 3 * 100;
    // Adding nenner - 1 rounds the division up to whole euros, and x 100 turns them back into
    // cents: 1390 gives 180700, then 180999 / 300 = 603, so 60300.
    return (zaehler + nenner - 1) / nenner * 100;
}

TMindestloehne::TMindestloehne()
    : Cent(Gesetzlich())
{
}

void TMindestloehne::Setzen(int jahr, std::int64_t centJeStunde)
{
    if (centJeStunde < 1)
        throw EBereichsfehler();
    Cent[jahr] = centJeStunde;
}

std::optional<std::int64_t> TMindestloehne::Mindestlohn(int jahr) const
{
    const auto eintrag = Cent.find(jahr);
    if (eintrag == Cent.end())
        return std::nullopt;
    return eintrag->second;
}

std::optional<std::int64_t> TMindestloehne::GrenzeCent(int jahr) const
{
    const std::optional<std::int64_t> lohn = Mindestlohn(jahr);
    if (!lohn)
        return std::nullopt;
    return MinijobGrenzeCent(*lohn);
}

std::map<int, std::int64_t> TMindestloehne::Eigene() const
{
    std::map<int, std::int64_t> eigene;
    for (const auto &[jahr, cent] : Cent) {
        const auto gesetzlich = Gesetzlich().find(jahr);
        // A year set to exactly its built-in value does not count as the user's own.
        if (gesetzlich == Gesetzlich().end() || gesetzlich->second != cent)
            eigene.emplace(jahr, cent);
    }
    return eigene;
}

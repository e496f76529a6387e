/*
 * Staffs, reads and compares a week's plan held as plain data. Blocks store an index into
 * Personen, not the person. Block checks and converts positions for the other methods; Setze gets
 * its index from PersonIndex, and PersonIn follows it back, also for the comparison.
 */
#include "uGehalteneWoche.h"

#include "uFehler.h"

#include <algorithm>

TPlanBlock &TGehalteneWoche::Block(int tag, int platz, int block)
{
    if (tag < 1 || tag > PlanTage || platz < 0 || platz >= static_cast<int>(Arbeitsplaetze.size())
        || block < 1 || block > PlanBloecke)
        throw EBereichsfehler();
    return Arbeitsplaetze[static_cast<std::size_t>(platz)]
        .Bloecke[static_cast<std::size_t>(tag - 1)][static_cast<std::size_t>(block - 1)];
}

const TPlanBlock &TGehalteneWoche::Block(int tag, int platz, int block) const
{
    // The cast is sound only while the other overload changes nothing itself.
    return const_cast<TGehalteneWoche *>(this)->Block(tag, platz, block);
}

const TPlanPerson *TGehalteneWoche::PersonIn(int tag, int platz, int block) const
{
    const TPlanBlock &b = Block(tag, platz, block);
    if (b.Offen())
        return nullptr;
    if (b.Person >= static_cast<std::int32_t>(Personen.size()))
        throw EBereichsfehler();
    // Points into Personen, so a later PersonIndex that adds somebody can invalidate it.
    return &Personen[static_cast<std::size_t>(b.Person)];
}

void TGehalteneWoche::Setze(
    int tag, int platz, int block, const TPlanPerson &person, bool festgehalten)
{
    TPlanBlock &b = Block(tag, platz, block);
    // Block has already thrown for a bad position, so no person is added for one.
    b.Person = PersonIndex(person);
    b.Festgehalten = festgehalten;
}

void TGehalteneWoche::Freigeben(int tag, int platz, int block)
{
    // Drops the pin too. The person stays in Personen, because removing an entry would shift the
    // indexes other blocks hold.
    Block(tag, platz, block) = TPlanBlock {};
}

std::int32_t TGehalteneWoche::PersonIndex(const TPlanPerson &person)
{
    const auto it = std::find(Personen.begin(), Personen.end(), person);
    if (it != Personen.end())
        return static_cast<std::int32_t>(it - Personen.begin());
    Personen.push_back(person);
    return static_cast<std::int32_t>(Personen.size() - 1);
}

bool TGehalteneWoche::operator==(const TGehalteneWoche &andere) const
{
    if (Woche != andere.Woche || Arbeitsplaetze.size() != andere.Arbeitsplaetze.size())
        return false;
    for (std::size_t p = 0; p < Arbeitsplaetze.size(); ++p) {
        const TPlanArbeitsplatz &a = Arbeitsplaetze[p];
        const TPlanArbeitsplatz &b = andere.Arbeitsplaetze[p];
        if (a.Name != b.Name || a.Art != b.Art || a.FruehEnde != b.FruehEnde
            || a.SpaetEnde != b.SpaetEnde)
            return false;
        const int platz = static_cast<int>(p);
        for (int tag = 1; tag <= PlanTage; ++tag) {
            for (int block = 1; block <= PlanBloecke; ++block) {
                // The same person may have index 0 here and 3 there, so the people are compared,
                // not the indexes.
                const TPlanPerson *x = PersonIn(tag, platz, block);
                const TPlanPerson *y = andere.PersonIn(tag, platz, block);
                if ((x == nullptr) != (y == nullptr) || (x && *x != *y)
                    || Block(tag, platz, block).Festgehalten
                        != andere.Block(tag, platz, block).Festgehalten)
                    return false;
            }
        }
    }
    return true;
}

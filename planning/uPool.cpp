#include "uPool.h"

#include "uRunden.h"

#include <algorithm>

namespace
{

// Two entries per remaining hour after rounding. Hours from a foreign file
// may be huge, infinite or NaN: bound them before converting to a count.
std::int64_t EintraegeFuer(const TMitarbeiter &m, std::int64_t obergrenze)
{
    const double rest = m.GetSollstunden() - m.GetIststunden();
    if (!(rest > 0.0))
        return 0;
    if (rest >= static_cast<double>(obergrenze))
        return obergrenze;
    const auto eintraege = 2 * static_cast<std::int64_t>(RundeHalbGerade(rest));
    return std::min(eintraege, obergrenze);
}

} // namespace

TPool::TPool()
{
    TPool::Init();
}

void TPool::SetPos(std::int32_t p)
{
    if (p < Anzahl)
        Position = p;
}

bool TPool::Fuellen(TMaListe &staff, int tag, std::int64_t tagesBloecke)
{
    const std::int64_t obergrenze = std::max<std::int64_t>(tagesBloecke, 0) + 2;
    staff.First();
    while (!staff.IsEnd()) {
        TMitarbeiter *m = staff.GetElement();
        if (m->IstVerfuegbar(tag)) {
            const std::int64_t anzahl = EintraegeFuer(*m, obergrenze);
            for (std::int64_t i = 0; i < anzahl; ++i)
                Append(m);
        }
        staff.Next();
    }
    staff.First();
    return true;
}

bool TPool::NaechsterAnderer()
{
    if (IsEmpty())
        return false;
    const TMitarbeiter *r = GetElement();
    if (r == nullptr)
        return false;
    Next();
    for (;;) {
        const TMitarbeiter *q = GetElement();
        if (q == nullptr)
            return false;
        if (q->GetPersNr() != r->GetPersNr())
            return true;
        Next();
    }
}

#include "uPool.h"

#include "uEinsatzRegel.h"
#include "uFehler.h"
#include "uRunden.h"

#include <algorithm>
#include <limits>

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

TMitarbeiter *TPool::GetSlot(std::int32_t i) const
{
    return static_cast<TMitarbeiter *>(Slot(i));
}

void TPool::SetPos(std::int32_t p)
{
    if (p < Anzahl)
        Position = p;
}

bool TPool::Fuellen(TMaListe &staff, int tag, std::int64_t tagesBloecke)
{
    Laeufe(staff, tag, tagesBloecke,
        [this](TMitarbeiter *m, std::int64_t anzahl) { Lauf(m, anzahl); });
    return true;
}

void TPool::Laeufe(TMaListe &staff, int tag, std::int64_t tagesBloecke,
    const std::function<void(TMitarbeiter *, std::int64_t)> &lauf,
    const TAbwesenheitsFrage &abwesend)
{
    const std::int64_t obergrenze = std::max<std::int64_t>(tagesBloecke, 0) + 2;
    const TAbwesenheitsLage lage(abwesend);
    const TEinsatzAnfrage anfrage { tag, {}, false, false };
    staff.First();
    while (!staff.IsEnd()) {
        TMitarbeiter *m = staff.GetElement();
        // The absences are asked only of those the day could use.
        const bool frei
            = Einsatzhindernisse(*m, anfrage, lage, THindernis::Status | THindernis::Wochentag)
                  .Keine()
            & NochPlanbar(*m, tag);
        if (frei && Einsatzhindernisse(*m, anfrage, lage, THindernis::Abwesend).Keine()) {
            const std::int64_t anzahl = EintraegeFuer(*m, obergrenze);
            if (anzahl > 0)
                lauf(m, anzahl);
        }
        staff.Next();
    }
    staff.First();
}

void TPool::Lauf(TMitarbeiter *m, std::int64_t anzahl)
{
    // What anzahl Appends leave, in one step: the entries go in front of the
    // end slot and the cursor onto the last of them. A count the list cannot
    // hold is refused before anything is added.
    if (anzahl > std::numeric_limits<std::int32_t>::max() - static_cast<std::int64_t>(Anzahl))
        throw EUeberlauf();
    Elemente.pop_back();
    Elemente.insert(Elemente.end(), static_cast<std::size_t>(anzahl), m);
    Elemente.push_back(nullptr);
    Anzahl = static_cast<std::int32_t>(Anzahl + anzahl);
    Position = Anzahl;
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

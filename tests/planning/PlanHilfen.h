#pragma once

// Helpers for the planner tests: employees who fit everywhere, the staffing
// of a shift or the entries of a pool as a sequence, and the plan of a week.

#include "Vielseitig.h"
#include "uArbeitsplatzArten.h"
#include "uMAListe.h"
#include "uPool.h"
#include "uSchicht.h"
#include "uTag.h"
#include "uWoche.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Failure messages name the employee instead of printing an address.
inline void PrintTo(const TMitarbeiter *m, std::ostream *os)
{
    if (m == nullptr) {
        *os << "(null)";
        return;
    }
    *os << m->GetNachname();
    if (!m->GetVorname().empty())
        *os << ' ' << m->GetVorname();
}

using Eintraege = std::vector<const TMitarbeiter *>;
// One staffing per shift, in the day's shift order.
using Tagesplan = std::vector<Eintraege>;
// Days 1 to 6.
using Wochenplan = std::vector<Tagesplan>;

// The standard day: four workplaces, each an early and a late shift of 13 blocks.
inline constexpr std::int64_t StandardTagesBloecke = 8 * 13;
inline constexpr int StandardSchichten = 8;

// A workplace's name as the day gives it: kind, blank, number.
inline std::string Arbeitsplatz(std::string_view art, int nr)
{
    return std::string(art) + " " + std::to_string(nr);
}

// {{&a, 10}, {&b, 3}}: ten entries of a, then three of b.
inline Eintraege Folge(std::initializer_list<std::pair<const TMitarbeiter *, int>> laeufe)
{
    Eintraege folge;
    for (const auto &[m, anzahl] : laeufe)
        folge.insert(folge.end(), static_cast<std::size_t>(anzahl), m);
    return folge;
}


// The entries of a pool in order. The cursor is put back where it was.
inline Eintraege EintraegeVon(TPool &pool)
{
    Eintraege alle;
    if (pool.IsEmpty())
        return alle;
    const std::int32_t pos = pool.GetPos();
    for (pool.First(); !pool.IsEnd(); pool.Next())
        alle.push_back(pool.GetElement());
    if (pos < pool.Count()) {
        pool.SetPos(pos);
    } else {
        pool.Last();
        if (pos > pool.Count())
            pool.Next();
    }
    return alle;
}

// Runs of equal entries, A A A B as {A, 3}, {B, 1}: long pools stay readable
// in failure messages.
using Laeufe = std::vector<std::pair<const TMitarbeiter *, int>>;

inline Laeufe LaeufeVon(const Eintraege &eintraege)
{
    Laeufe laeufe;
    for (const TMitarbeiter *m : eintraege) {
        if (laeufe.empty() || laeufe.back().first != m)
            laeufe.emplace_back(m, 0);
        ++laeufe.back().second;
    }
    return laeufe;
}

inline Laeufe PoolLaeufe(TPool &pool)
{
    return LaeufeVon(EintraegeVon(pool));
}

inline Eintraege BesetzungVon(TSchicht &schicht)
{
    return EintraegeVon(schicht.GetBesetzung());
}

// The day's shifts in order; its shift list must hold the same ones.
inline std::vector<TSchicht *> SchichtenVon(TTag &tag)
{
    std::vector<TSchicht *> alle;
    for (std::int32_t i = 0; i < tag.GetSchichtAnzahl(); ++i)
        alle.push_back(&tag.GetSchicht(i));
    TListe &liste = tag.GetSchichten();
    std::size_t i = 0;
    for (liste.First(); !liste.IsEnd(); liste.Next(), ++i)
        if (i >= alle.size() || liste.GetElement() != alle[i])
            ADD_FAILURE() << "day " << tag.GetNr() << ": shift list and shifts differ at " << i;
    if (i != alle.size())
        ADD_FAILURE() << "day " << tag.GetNr() << ": shift list has " << i << " of " << alle.size()
                      << " shifts";
    return alle;
}

inline Wochenplan PlanVon(TWoche &woche)
{
    Wochenplan plan;
    for (int tag = ErsterTag; tag <= LetzterTag; ++tag) {
        Tagesplan tagesplan;
        for (TSchicht *schicht : SchichtenVon(woche.GetTag(tag)))
            tagesplan.push_back(BesetzungVon(*schicht));
        plan.push_back(tagesplan);
    }
    return plan;
}

// The week the program builds at start-up: Büffet 1, Büffet 2, Küche 1 and
// Spüle 1 on every day.
inline std::unique_ptr<TWoche> StandardWoche()
{
    auto woche = std::make_unique<TWoche>(1, ArtBueffet, 13, 26);
    woche->AddArbeitsplatz(ArtBueffet, 13, 26);
    woche->AddArbeitsplatz(ArtKueche, 13, 26);
    woche->AddArbeitsplatz(ArtSpuele, 13, 26);
    return woche;
}

// A week plan in which every shift of the standard week is empty.
inline Wochenplan LeererStandardplan()
{
    return Wochenplan(6, Tagesplan(StandardSchichten));
}

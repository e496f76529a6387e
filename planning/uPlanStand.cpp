/*
 * Takes a copy of a week's plan, writes such a copy back, and compares two copies. PlanStand reads
 * shifts, blocks and counters day by day, and the hours and day marks of the employees; these are
 * held by pointer, so a state can be written back only while they exist. Wiederherstellen rebuilds
 * the shifts first and then sets hours and marks from the state, because placing blocks changes
 * neither. Unterschied works on two states alone and never touches the week.
 */
#include "uPlanStand.h"

#include "uFehler.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace
{

TPlanStand::TMaStand MaStand(TMitarbeiter *m)
{
    TPlanStand::TMaStand stand { m, m->GetIststunden(), {} };
    for (int tag = ErsterTag; tag <= LetzterTag; ++tag)
        stand.eingesetzt[static_cast<std::size_t>(tag - ErsterTag)] = m->GetEingesetzt(tag);
    return stand;
}

} // namespace

TPlanStand PlanStand(TWoche &woche, const TMaListe &staff)
{
    TPlanStand stand;
    std::unordered_set<const TMitarbeiter *> gesehen;
    // Skips open blocks and records each employee once, at first sight: the staff list's order
    // comes first, then anyone found only in the plan.
    auto merken = [&](TMitarbeiter *m) {
        if (m != nullptr && gesehen.insert(m).second)
            stand.mitarbeiter.push_back(MaStand(m));
    };
    for (std::int32_t i = 1; i <= staff.Count(); ++i)
        merken(staff.GetMitarbeiter(i));
    for (int nr = ErsterTag; nr <= LetzterTag; ++nr) {
        TTag &tag = woche.GetTag(nr);
        TPlanStand::TTagStand tagStand { tag.GetZaehler(), {} };
        for (std::int32_t k = 0; k < tag.GetSchichtAnzahl(); ++k) {
            const TSchicht &schicht = tag.GetSchicht(k);
            tagStand.schichten.push_back({ schicht.GetName(), schicht.GetBeginn(),
                schicht.GetEnde(), schicht.GetArt(), schicht.GetBloecke() });
            for (const TBlockEintrag &e : tagStand.schichten.back().bloecke)
                merken(e.m);
        }
        stand.tage.push_back(std::move(tagStand));
    }
    return stand;
}

void Wiederherstellen(TWoche &woche, const TPlanStand &stand)
{
    // Checked before the first change, so a state with the wrong number of days leaves the week as
    // it was.
    if (stand.tage.size() != static_cast<std::size_t>(LetzterTag - ErsterTag + 1))
        throw EBereichsfehler();
    for (int nr = ErsterTag; nr <= LetzterTag; ++nr) {
        TTag &tag = woche.GetTag(nr);
        const TPlanStand::TTagStand &tagStand
            = stand.tage[static_cast<std::size_t>(nr - ErsterTag)];
        const auto soll = static_cast<std::int32_t>(tagStand.schichten.size());
        // The shifts both have in common stay; the others go or come.
        std::int32_t gleich = 0;
        // Only a common beginning counts. With shifts A, B, C now and A, C in the state, gleich
        // ends at 1: B and C are cut and C is appended anew.
        while (gleich < soll && gleich < tag.GetSchichtAnzahl()) {
            const TSchicht &schicht = tag.GetSchicht(gleich);
            const TPlanStand::TSchichtStand &s
                = tagStand.schichten[static_cast<std::size_t>(gleich)];
            if (schicht.GetName() != s.name || schicht.GetBeginn() != s.beginn
                || schicht.GetEnde() != s.ende || schicht.GetArt() != s.art)
                break;
            ++gleich;
        }
        tag.KuerzeSchichten(gleich);
        for (std::int32_t k = gleich; k < soll; ++k) {
            const TPlanStand::TSchichtStand &s = tagStand.schichten[static_cast<std::size_t>(k)];
            tag.AnhaengenSchicht(s.name, s.beginn, s.ende, s.art);
        }
        // The kept shifts need this too, as the comparison above ignores their blocks.
        for (std::int32_t k = 0; k < soll; ++k)
            tag.GetSchicht(k).SetBloecke(tagStand.schichten[static_cast<std::size_t>(k)].bloecke);
        tag.SetZaehler(tagStand.zaehler);
    }
    for (const TPlanStand::TMaStand &ma : stand.mitarbeiter) {
        ma.m->SetIststunden(ma.iststunden);
        // The loop below only sets marks, so those the state lacks must be cleared first.
        ma.m->ResetEingesetzt();
        for (int tag = ErsterTag; tag <= LetzterTag; ++tag)
            if (ma.eingesetzt[static_cast<std::size_t>(tag - ErsterTag)])
                ma.m->SetEingesetzt(tag);
    }
}

TPlanUnterschied Unterschied(const TPlanStand &vorher, const TPlanStand &nachher)
{
    TPlanUnterschied unterschied;
    const std::size_t tage = std::max(vorher.tage.size(), nachher.tage.size());
    // A day that only one state has counts as different; the size tests come first and guard the
    // indexing.
    for (std::size_t i = 0; i < tage; ++i)
        if (i >= vorher.tage.size() || i >= nachher.tage.size()
            || !(vorher.tage[i] == nachher.tage[i]))
            unterschied.tage.push_back(ErsterTag + static_cast<int>(i));

    std::unordered_map<const TMitarbeiter *, const TPlanStand::TMaStand *> alt;
    alt.reserve(vorher.mitarbeiter.size());
    for (const TPlanStand::TMaStand &ma : vorher.mitarbeiter)
        alt.emplace(ma.m, &ma);
    for (const TPlanStand::TMaStand &ma : nachher.mitarbeiter) {
        const auto gefunden = alt.find(ma.m);
        if (gefunden == alt.end()) {
            unterschied.mitarbeiter.push_back(ma.m);
            continue;
        }
        if (!(*gefunden->second == ma))
            unterschied.mitarbeiter.push_back(ma.m);
        // What remains in the map is known only to the earlier state. The last loop walks the
        // vector, since the map has no fixed order.
        alt.erase(gefunden);
    }
    // Those only in the state before, in its order.
    for (const TPlanStand::TMaStand &ma : vorher.mitarbeiter)
        if (alt.count(ma.m) != 0)
            unterschied.mitarbeiter.push_back(ma.m);
    return unterschied;
}

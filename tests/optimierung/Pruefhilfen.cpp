/*
 * Checks a week's plan against the working-time rules and tells breaches the fixed blocks cause
 * alone from those the other blocks add. For that, one shared check runs twice, on the fixed
 * blocks and on the full plan, and the difference becomes text. A plain count uses the full plan
 * only.
 */
#include "Pruefhilfen.h"

#include "uArbeitszeit.h"

#include <algorithm>

namespace
{

std::vector<TVerstoss> Gepruefte(TWoche &woche, const TArbeitszeitRegeln &regeln, bool nurFeste)
{
    std::vector<TTagesplan> tage = Wochenplan(woche);
    // Entries are cleared, not erased, so positions stay aligned; fest needs an entry for each
    // block.
    if (nurFeste)
        for (TTagesplan &tag : tage)
            for (TPlanSpalte &spalte : tag.spalten)
                for (std::size_t b = 0; b < spalte.bloecke.size(); ++b)
                    if (!spalte.fest[b])
                        spalte.bloecke[b] = nullptr;
    return Pruefen(tage, regeln, woche.GetAbwesenheiten(), woche.SollFrage());
}

} // namespace

std::vector<std::string> NeueVerstoesse(
    TWoche &woche, const TArbeitszeitRegeln &regeln, bool ruhezeit)
{
    const std::vector<TVerstoss> feste = Gepruefte(woche, regeln, true);
    std::vector<std::string> neu;
    for (const TVerstoss &v : Gepruefte(woche, regeln, false)) {
        if (v.regel == TRegel::Ruhezeit && !ruhezeit)
            continue;
        // The block model plans half hours, not stretches: how many a day
        // and how short are not yet its rules.
        if (v.regel == TRegel::Einsaetze || v.regel == TRegel::Mindesteinsatz)
            continue;
        // Weekly limits match on any day: fixed blocks may breach on Friday, the full plan already
        // on Wednesday.
        const bool wochenGrenze = v.regel == TRegel::Wochenzeit || v.regel == TRegel::UeberSoll;
        // The detail is not compared, so a fixed breach that other blocks worsen is not new.
        const bool vonFesten = std::any_of(feste.begin(), feste.end(), [&](const TVerstoss &f) {
            return f.mitarbeiter == v.mitarbeiter && f.regel == v.regel
                && (wochenGrenze || f.tag == v.tag);
        });
        if (!vonFesten)
            neu.push_back(std::string(TagName(v.tag)) + ", " + v.mitarbeiter->GetNachname() + ": "
                + std::string(RegelText(v.regel)) + " " + v.detail);
    }
    return neu;
}

int Verstoesse(TWoche &woche, const TArbeitszeitRegeln &regeln, std::optional<TRegel> nur)
{
    const std::vector<TVerstoss> alle = Gepruefte(woche, regeln, false);
    // Without nur every breach counts, even kinds NeueVerstoesse skips.
    return static_cast<int>(std::count_if(
        alle.begin(), alle.end(), [&](const TVerstoss &v) { return !nur || v.regel == *nur; }));
}

/*
 * Answers, for one week, the questions about a person's date of birth and minijob earnings.
 * PersonenFragen reads contracts, minutes and minimum wages up front and packs them into tables
 * held by shared pointers; the queries it returns look things up there and do not go back to the
 * file. Amounts stay in minutes x cents until a month is summed, and are then rounded up once.
 * What is saved after the call shows only in queries built anew.
 */
#include "uVertragsRecht.h"

#include "uArbeitszeiten.h"
#include "uGehalteneWoche.h"
#include "uMindestlohnAblage.h"
#include "uPlanablage.h"
#include "uUhr.h"
#include "uVertraege.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace
{

using namespace std::chrono;

// Drops the day, so that dates of one month share a key.
year_month Monat(TDatum datum)
{
    return { datum.year(), datum.month() };
}

// Minutes each personnel number worked on each date of von..bis: the
// stored worked time where one is kept, else the kept weeks' blocks.
std::map<std::pair<std::int32_t, TDatum>, int> Minuten(TPlanablage &ablage, TDatum von, TDatum bis)
{
    std::map<std::pair<std::int32_t, TDatum>, int> minuten;
    TArbeitszeiten zeiten(ablage);
    // Planned blocks go in first and the worked time then overwrites them, so the order decides
    // which one counts. A day planned with 480 minutes and kept with 300 ends at 300, not 780.
    for (const auto &[schluessel, bloecke] : zeiten.GeplanteBloecke(von, bis))
        minuten[schluessel] = static_cast<int>(bloecke.count()) * BlockMinuten;
    for (const TZeitTag &tag : zeiten.Gehalten(von, bis))
        minuten[{ tag.PersNr, tag.Datum }] = tag.Minuten();
    return minuten;
}

std::int64_t Cent(std::int64_t minutenMalCent)
{
    return MinutenCent(minutenMalCent);
}

// The contract must be a minijob with a wage, or there is no value to take; both callers test that
// beforehand.
std::int64_t LohnCent(const TVertrag &v)
{
    return *MinijobLohnCent(v);
}

} // namespace

std::optional<std::int64_t> MinijobLohnCent(const TVertrag &vertrag)
{
    if (vertrag.Art != TVertragsArt::Minijob || !vertrag.Stundenlohn)
        return std::nullopt;
    // Rounded rather than cut, because a wage times 100 may land just below the whole cent:
    // 1281.9999 has to become 1282, not 1281.
    return static_cast<std::int64_t>(std::llround(*vertrag.Stundenlohn * 100.0));
}

// Adding 59 before the whole-number division rounds up: 100 minutes at 1282 cents are 128200, and
// 128259 / 60 gives 2137 for 2136.67. This holds for sums from 0 up.
std::int64_t MinutenCent(std::int64_t minutenMalCent)
{
    return (minutenMalCent + 59) / 60;
}

TPersonenFragen PersonenFragen(TPlanablage &ablage, TKalenderwoche woche)
{
    if (ablage.Leer())
        return {};
    // Shared, because the queries outlive this call and both use the same histories.
    auto geschichte = std::make_shared<std::map<std::int32_t, std::vector<TVertrag>>>();
    bool geburtstage = false;
    bool minijobs = false;
    for (TVertrag &v : TVertraege(ablage).Alle()) {
        geburtstage = geburtstage || v.Geburtsdatum.has_value();
        minijobs = minijobs || (v.Art == TVertragsArt::Minijob && v.Stundenlohn);
        (*geschichte)[v.PersNr].push_back(std::move(v));
    }
    const TDatum montag = DatumVon(woche, 1);
    auto am = [geschichte](std::int32_t nr, TDatum datum) -> std::optional<TVertrag> {
        const auto eintrag = geschichte->find(nr);
        if (eintrag == geschichte->end())
            return std::nullopt;
        return VertragAm(eintrag->second, datum);
    };

    TPersonenFragen fragen;
    // One contract with a date of birth is enough to set the query; for people without one it
    // answers nothing.
    if (geburtstage)
        fragen.Geburtsdatum = [am, montag](std::int32_t nr) -> std::optional<TDatum> {
            const std::optional<TVertrag> v = am(nr, montag);
            return v ? v->Geburtsdatum : std::nullopt;
        };
    if (minijobs) {
        // The week's months and the twelve before the first of them.
        std::vector<year_month> monate;
        std::vector<TDatum> wochentage;
        for (int tag = 1; tag <= PlanTage; ++tag) {
            wochentage.push_back(DatumVon(woche, tag));
            const year_month m = Monat(wochentage.back());
            // The days run forward, so the months stand in order and front() is the earliest.
            if (std::find(monate.begin(), monate.end(), m) == monate.end())
                monate.push_back(m);
        }
        // For a week across June and July this reaches from 1 June of the year before to 31 July,
        // which covers the twelve months before either of them.
        const year_month ab = monate.front() - months { 12 };
        const std::map<std::pair<std::int32_t, TDatum>, int> minuten
            = Minuten(ablage, TDatum { ab / day { 1 } }, TDatum { monate.back() / last });
        // Per number and month: the minutes outside the week (its own
        // blocks are the check's), and what the minijob days earned at the
        // wage of their contracts, in minutes x cents.
        auto bisher = std::make_shared<std::map<std::pair<std::int32_t, year_month>, int>>();
        auto verdient
            = std::make_shared<std::map<std::pair<std::int32_t, year_month>, std::int64_t>>();
        for (const auto &[schluessel, min] : minuten) {
            const auto &[nr, datum] = schluessel;
            if (min <= 0)
                continue;
            const year_month m = Monat(datum);
            // Minutes count here whatever the contract of the day; the wage is applied later, in
            // the query.
            if (std::find(wochentage.begin(), wochentage.end(), datum) == wochentage.end()
                && std::find(monate.begin(), monate.end(), m) != monate.end())
                (*bisher)[{ nr, m }] += min;
            // The week's own days are included here, as kept. In a week across June and July, its
            // June days thus belong to June when July looks back.
            const std::optional<TVertrag> v = am(nr, datum);
            if (v && v->Art == TVertragsArt::Minijob && v->Stundenlohn)
                (*verdient)[{ nr, m }] += min * LohnCent(*v);
        }
        const auto tabelle = std::make_shared<const TMindestloehne>(Mindestloehne(ablage));
        fragen.Minijob = [am, bisher, verdient, tabelle, woche](
                             std::int32_t nr, year_month monat) -> std::optional<TMinijobMonat> {
            // The week's first day in that month.
            TDatum tag = DatumVon(woche, 1);
            // Picks the contract by the first day the week has in that month, so a contract
            // starting on 1 July already counts for the July part. A month outside the week falls
            // back to the first day.
            for (int t = 1; t <= PlanTage; ++t)
                if (Monat(DatumVon(woche, t)) == monat) {
                    tag = DatumVon(woche, t);
                    break;
                }
            const std::optional<TVertrag> v = am(nr, tag);
            if (!v || v->Art != TVertragsArt::Minijob || !v->Stundenlohn)
                return std::nullopt;
            const std::optional<std::int64_t> grenze = tabelle->GrenzeCent(int(monat.year()));
            if (!grenze)
                return std::nullopt;
            const std::int64_t lohn = LohnCent(*v);
            const auto eintrag = bisher->find({ nr, monat });
            const std::int64_t min = eintrag == bisher->end() ? 0 : eintrag->second;
            TMinijobMonat job { lohn, Cent(min * lohn), *grenze };
            // Runs from the oldest month to the latest. From January, one month back is December,
            // measured against the limit of its own year.
            for (int zurueck = 12; zurueck >= 1; --zurueck) {
                const year_month vorher = monat - months { zurueck };
                const auto e = verdient->find({ nr, vorher });
                const std::optional<std::int64_t> g = tabelle->GrenzeCent(int(vorher.year()));
                if (e == verdient->end() || !g)
                    continue;
                // Rounded for the month as a whole, so that parts of a cent do not add up day by
                // day. Earning exactly the limit is not over it.
                const std::int64_t cent = Cent(e->second);
                if (cent > *g)
                    job.Ueberschritten.push_back({ vorher, cent, *g });
            }
            return job;
        };
    }
    return fragen;
}

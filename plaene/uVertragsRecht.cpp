#include "uVertragsRecht.h"

#include "uGehalteneWoche.h"
#include "uMindestlohnAblage.h"
#include "uPlanablage.h"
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

year_month Monat(TDatum datum)
{
    return { datum.year(), datum.month() };
}

// Blocks per personnel number and month in the kept weeks other than
// `woche` that touch the months of `woche`.
std::map<std::pair<std::int32_t, year_month>, std::int64_t> AndereBloecke(
    TPlanablage &ablage, TKalenderwoche woche)
{
    std::vector<year_month> monate;
    for (int tag = 1; tag <= 6; ++tag) {
        const year_month m = Monat(DatumVon(woche, tag));
        if (std::find(monate.begin(), monate.end(), m) == monate.end())
            monate.push_back(m);
    }
    std::vector<TKalenderwoche> wochen;
    auto dazu = [&](TKalenderwoche kw) {
        const bool dieselbe = kw.Jahr == woche.Jahr && kw.Nr == woche.Nr;
        const bool schon = std::any_of(wochen.begin(), wochen.end(),
            [&](const TKalenderwoche &w) { return w.Jahr == kw.Jahr && w.Nr == kw.Nr; });
        if (!dieselbe && !schon)
            wochen.push_back(kw);
    };
    for (const year_month &m : monate) {
        const sys_days erster { m / day { 1 } };
        const sys_days letzter { m / last };
        for (sys_days d = erster; d <= letzter; d += days { 7 })
            dazu(KalenderwocheVon(year_month_day { d }));
        dazu(KalenderwocheVon(year_month_day { letzter }));
    }
    std::map<std::pair<std::int32_t, year_month>, std::int64_t> bloecke;
    for (const TKalenderwoche &kw : wochen) {
        const std::optional<TGehalteneWoche> gehalten = ablage.LadeWoche(kw);
        if (!gehalten)
            continue;
        for (int tag = 1; tag <= PlanTage; ++tag) {
            const year_month m = Monat(DatumVon(kw, tag));
            if (std::find(monate.begin(), monate.end(), m) == monate.end())
                continue;
            for (std::size_t platz = 0; platz < gehalten->Arbeitsplaetze.size(); ++platz)
                for (int block = 1; block <= PlanBloecke; ++block)
                    if (const TPlanPerson *p
                        = gehalten->PersonIn(tag, static_cast<int>(platz), block))
                        ++bloecke[{ p->PersNr, m }];
        }
    }
    return bloecke;
}

} // namespace

TPersonenFragen PersonenFragen(TPlanablage &ablage, TKalenderwoche woche)
{
    if (ablage.Leer())
        return {};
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
    if (geburtstage)
        fragen.Geburtsdatum = [am, montag](std::int32_t nr) -> std::optional<TDatum> {
            const std::optional<TVertrag> v = am(nr, montag);
            return v ? v->Geburtsdatum : std::nullopt;
        };
    if (minijobs) {
        const auto bloecke
            = std::make_shared<const std::map<std::pair<std::int32_t, year_month>, std::int64_t>>(
                AndereBloecke(ablage, woche));
        const auto tabelle = std::make_shared<const TMindestloehne>(Mindestloehne(ablage));
        fragen.Minijob = [am, bloecke, tabelle, woche](
                             std::int32_t nr, year_month monat) -> std::optional<TMinijobMonat> {
            // The week's first day in that month.
            TDatum tag = DatumVon(woche, 1);
            for (int t = 1; t <= 6; ++t)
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
            const auto lohn = static_cast<std::int64_t>(std::llround(*v->Stundenlohn * 100.0));
            const auto eintrag = bloecke->find({ nr, monat });
            const std::int64_t halbe = eintrag == bloecke->end() ? 0 : eintrag->second;
            // Half an hour earns half the wage; a half cent counts as a cent.
            return TMinijobMonat { lohn, (halbe * lohn + 1) / 2, *grenze };
        };
    }
    return fragen;
}

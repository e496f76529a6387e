/*
 * Holds a week of six days and staffs them in order from one staff list. Both planning calls end
 * in Planen, which swaps each employee's Sollstunden for his target of this week, frees or keeps
 * blocks, credits what stays and then lets each open day staff itself. The credit lives in the
 * employees, not in the week, so one staff list carries the hours of one week at a time. Absences,
 * contracts, closed days and rules are read during planning and have to be set before it.
 */
#include "uWoche.h"

#include "uArbeitszeit.h"
#include "uFehler.h"
#include "uPersonenRecht.h"
#include "uTagesplan.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

TWoche::TWoche(
    std::int32_t nr, std::string_view art, std::int32_t fruehEnde, std::int32_t spaetEnde)
    : Nr(nr)
{
    // Day 1 goes to index 0. Every entry is filled here and none is reset later, so the other
    // methods dereference Tage without a null test.
    for (int tag = ErsterTag; tag <= LetzterTag; ++tag)
        Tage[static_cast<std::size_t>(tag - ErsterTag)]
            = std::make_unique<TTag>(tag, "1.1.00", art, fruehEnde, spaetEnde);
}

bool TWoche::Besetzen(TMaListe &staff)
{
    return Planen(staff, false);
}

bool TWoche::LueckenFuellen(TMaListe &staff)
{
    return Planen(staff, true);
}

void TWoche::StundenGutschreiben(TMaListe &staff)
{
    // Whatever Iststunden held before (typed in or loaded) is replaced by the
    // plan. By index: the list's cursor belongs to whoever walks the list.
    for (std::int32_t i = 1; i <= staff.Count(); ++i) {
        if (TMitarbeiter *m = staff.GetMitarbeiter(i)) {
            m->ResetEingesetzt();
            m->SetIststunden(0.0);
        }
    }

    // Closed days are walked too: a block that stays on one still counts as hours.
    for (auto &tag : Tage) {
        for (std::int32_t i = 0; i < tag->GetSchichtAnzahl(); ++i) {
            TSchicht &schicht = tag->GetSchicht(i);
            const std::vector<TBlockEintrag> bloecke = schicht.GetBloecke();
            for (const TBlockEintrag &eintrag : bloecke)
                eintrag.m->AddIststunden(0.5);
            // The duration is counted in blocks. A shift of 12 with 11 filled, or with 12 split
            // between two people, gives hours but marks nobody. The test for empty keeps front()
            // off an empty vector should a shift have duration 0.
            const bool ganz = !bloecke.empty()
                && static_cast<std::int64_t>(bloecke.size()) == schicht.GetDauer()
                && std::all_of(bloecke.begin(), bloecke.end(),
                    [&](const TBlockEintrag &e) { return e.m == bloecke.front().m; });
            if (ganz)
                bloecke.front().m->SetEingesetzt(tag->GetNr());
        }
    }
}

namespace
{

// While a week is planned, each employee with a credit or a contract is
// planned against his week's target: the pool and the shifts read
// Sollstunden. Put back
// afterwards, also when planning throws.
class TSollFuerDieWoche
{
public:
    TSollFuerDieWoche(const TWoche &woche, TMaListe &staff)
    {
        for (std::int32_t i = 1; i <= staff.Count(); ++i) {
            TMitarbeiter *m = staff.GetMitarbeiter(i);
            if (m == nullptr)
                continue;
            const TWochenSoll soll = woche.WochenSoll(*m);
            if (soll.WochenSoll() == m->GetSollstunden())
                continue;
            // Only changed targets are noted. With 40 hours, five working weekdays and one of them
            // closed, 40 is noted here and 32 is set.
            Alt.emplace_back(m, m->GetSollstunden());
            m->SetSollstunden(soll.WochenSoll());
        }
    }
    ~TSollFuerDieWoche()
    {
        for (const auto &[m, soll] : Alt)
            m->SetSollstunden(soll);
    }
    // A copy would put the targets back a second time, possibly while the week is still being
    // planned.
    TSollFuerDieWoche(const TSollFuerDieWoche &) = delete;
    TSollFuerDieWoche &operator=(const TSollFuerDieWoche &) = delete;

private:
    std::vector<std::pair<TMitarbeiter *, double>> Alt;
};

} // namespace

bool TWoche::Planen(TMaListe &staff, bool behalten)
{
    // Must live until the last day is staffed. Meanwhile WochenSoll must not be asked again for
    // someone without a contract: it would start from the reduced Sollstunden and deduct the
    // credit twice, giving 25.6 instead of 32 in the example above.
    const TSollFuerDieWoche soll(*this, staff);
    if (!behalten) {
        for (auto &tag : Tage)
            for (std::int32_t i = 0; i < tag->GetSchichtAnzahl(); ++i)
                tag->GetSchicht(i).LoeseUnfeste();
    }
    // The blocks that stay are credited for the whole week before the first
    // day fills its pool from the hours left.
    StundenGutschreiben(staff);

    // Young workers and minijobbers: only where the queries are set.
    std::optional<TRechtsWache> wache;
    if (!PersonenFragen.Leer()) {
        std::vector<TTagesplan> plan = Wochenplan(*this);
        wache.emplace(PersonenFragen, RechtEinhalten, WochenDaten(plan));
    }

    bool ergebnis = true;
    for (std::size_t i = 0; i < Tage.size(); ++i) {
        // A closed day does not make the result false.
        if (Geschlossen[i])
            continue;
        TTag &tag = *Tage[i];
        bool fertig = false;
        if (wache || (RuhezeitEinhalten && i > 0)) {
            TVortag vortag;
            const bool mitVortag = RuhezeitEinhalten && i > 0;
            // A closed day before counts as well, since pinned blocks may remain on it. Day 1 has
            // no day before within the week and is planned without this check.
            if (mitVortag) {
                // The day before is planned by now.
                vortag.letzteBloecke = LetzteBloecke(Tagesplan(*Tage[i - 1]));
                vortag.mindestMinuten = StundenMinuten(MindestRuhezeit);
            }
            // Read anew for each day, because the days staffed so far have added blocks to the
            // week.
            if (wache)
                wache->Lesen(Wochenplan(*this));
            fertig = tag.Planen(
                staff, behalten, mitVortag ? &vortag : nullptr, wache ? &*wache : nullptr);
        } else {
            fertig = behalten ? tag.LueckenFuellen(staff) : tag.Besetzen(staff);
        }
        // A day with gaps does not end the loop; the days after it are still staffed.
        if (!fertig)
            ergebnis = false;
    }
    return ergebnis;
}

void TWoche::SetRuhezeitEinhalten(bool einhalten, double mindestStunden)
{
    RuhezeitEinhalten = einhalten;
    MindestRuhezeit = mindestStunden;
}

void TWoche::AddArbeitsplatz(std::string_view art, std::int32_t fruehEnde, std::int32_t spaetEnde)
{
    for (auto &tag : Tage)
        tag->AddArbeitsplatz(art, fruehEnde, spaetEnde);
}

void TWoche::SetGeschlossen(int tag, bool geschlossen)
{
    if (tag < ErsterTag || tag > LetzterTag)
        throw EBereichsfehler();
    Geschlossen[static_cast<std::size_t>(tag - ErsterTag)] = geschlossen;
}

bool TWoche::IstGeschlossen(int tag) const
{
    if (tag < ErsterTag || tag > LetzterTag)
        throw EBereichsfehler();
    return Geschlossen[static_cast<std::size_t>(tag - ErsterTag)];
}

TTag &TWoche::GetTag(int tag)
{
    if (tag < ErsterTag || tag > LetzterTag)
        throw EBereichsfehler();
    return *Tage[static_cast<std::size_t>(tag - ErsterTag)];
}

void TWoche::SetAbwesenheiten(TAbwesenheitsFrage abwesend, TGutschriftFrage zaehlt)
{
    Abwesend = std::move(abwesend);
    Zaehlt = std::move(zaehlt);
    // The days get the member, since the parameter has been moved from.
    for (auto &tag : Tage)
        tag->SetAbwesenheiten(Abwesend);
}

TWochenSoll TWoche::WochenSoll(const TMitarbeiter &m) const
{
    return WochenSollVon(m, Wochenstunden(m), Geschlossen, Zaehlt);
}

double TWoche::Wochenstunden(const TMitarbeiter &m) const
{
    // A contract of 0 hours is a value and is returned as such; only a missing contract falls back
    // to Sollstunden.
    if (Vertraege)
        if (const std::optional<double> stunden = Vertraege(m.GetPersNr()))
            return *stunden;
    return m.GetSollstunden();
}

TSollFrage TWoche::SollFrage() const
{
    // Computed at each call, so days closed or contracts set later are taken into account.
    return [this](const TMitarbeiter &m) { return WochenSoll(m).WochenSoll(); };
}

std::string TWoche::AbwesenheitsGrund(std::int32_t persNr, int tag) const
{
    // An empty std::function throws when called, hence the test.
    return Abwesend ? Abwesend(persNr, tag) : std::string();
}

/*
 * Works out a person's vacation account for a year from contracts, absences and the operation's
 * holidays. Konto and Jahr both end in Rechnen, which takes the entitlement from the year's
 * contract, calls itself for the year before to get the carried days, and sets the counted
 * vacation days against both. Absences by year and contracts by person are read on first use and
 * then kept in the two maps, so later calls on the same object see the same data.
 */
#include "uUrlaubskonto.h"

#include "uAbwesenheiten.h"
#include "uBetriebskalender.h"
#include "uMAListe.h"
#include "uVertraege.h"
#include "uWochenabbild.h"

#include <algorithm>
#include <cmath>

namespace
{

using namespace std::chrono;

// How far back the carried days are followed: further back they have
// lapsed anyway.
constexpr int JahreZurueck = 5;

int Arbeitstage(const TMitarbeiter &m)
{
    int tage = 0;
    for (int tag = ErsterTag; tag <= LetzterTag; ++tag)
        tage += m.GetTag(tag) == 1 ? 1 : 0;
    return tage;
}

// The contract that says the year's days: the one in force at its end (or
// on the day he left), else the first that begins in it.
std::optional<TVertrag> JahresVertrag(const std::vector<TVertrag> &geschichte, int jahr)
{
    // The contract found for 31 December may carry a leaving date earlier in the year. Then the
    // one in force on that leaving day counts instead, if there is one.
    const TDatum ende = year { jahr } / December / 31;
    std::optional<TVertrag> v = VertragAm(geschichte, ende);
    if (v && v->Austritt && *v->Austritt < ende)
        if (std::optional<TVertrag> damals = VertragAm(geschichte, *v->Austritt))
            v = damals;
    if (v)
        return v;
    for (const TVertrag &g : geschichte)
        if (static_cast<int>(g.GueltigAb.year()) == jahr)
            return g;
    return std::nullopt;
}

} // namespace

double UrlaubsAnspruch(double urlaubstage, int arbeitstageJeWoche,
    const std::optional<TDatum> &eintritt, const std::optional<TDatum> &austritt, int jahr)
{
    // The weekday count is held within 0 to 6, so the result never exceeds the contract's days: 30
    // days at 5 weekdays give 25.
    const double voll = urlaubstage * std::clamp(arbeitstageJeWoche, 0, 6) / 6.0;
    int monate = 0;
    for (unsigned monat = 1; monat <= 12; ++monat) {
        const TDatum erster = year { jahr } / month { monat } / 1;
        const TDatum letzter = year { jahr } / month { monat } / last;
        // A month counts only when employed from its first to its last day: entry on 2 March loses
        // March, leaving on 31 March keeps it.
        if ((!eintritt || *eintritt <= erster) && (!austritt || letzter <= *austritt))
            ++monate;
    }
    // A full year is returned unrounded; only part years reach the rounding below.
    if (monate == 12)
        return voll;
    const double anteil = voll * monate / 12.0;
    const double ganz = std::floor(anteil);
    // Fractions below a half stay as they are and are not cut off: of 20 days, 7 months give 11.67
    // and so 12, while 5 months stay at 8.33. The 1e-9 keeps a half that floating point puts
    // slightly too low from missing the step.
    return anteil - ganz >= 0.5 - 1e-9 ? ganz + 1.0 : anteil;
}

TDatum UrlaubsFrist(int jahr)
{
    return year { jahr + 1 } / March / 31;
}

// The operation's holidays are read here at construction, the other data only when first asked
// for.
TUrlaubskonto::TUrlaubskonto(TPlanablage &ablage)
    : Ablage(ablage)
    , Betrieb(TBetriebskalender(ablage).Betrieb())
{
}

TUrlaubskonto::TTage TUrlaubskonto::Urlaubstage(const TMitarbeiter &m, int jahr)
{
    TTage tage;
    const TDatum anfang = year { jahr } / January / 1;
    const TDatum ende = year { jahr } / December / 31;
    const TDatum maerz = year { jahr } / March / 31;
    const TDatum heute = Heute();
    // A day of two absences of Urlaub counts once.
    std::vector<TDatum> gezaehlt;
    for (const TAbwesenheit &a : UrlaubImJahr(jahr)) {
        if (a.PersNr != m.GetPersNr())
            continue;
        // The absence is clipped to the year, so one running over New Year gives each year only
        // its own days.
        const sys_days bis { std::min(a.Bis, ende) };
        for (sys_days d { std::max(a.Von, anfang) }; d <= bis; d += days { 1 }) {
            const TDatum datum { d };
            const int tag = TagVon(datum);
            // The check against LetzterTag comes first, so GetTag is not asked for a day beyond
            // it.
            if (tag > LetzterTag || m.GetTag(tag) != 1 || BetriebsFeiertag(datum, Betrieb))
                continue;
            if (std::find(gezaehlt.begin(), gezaehlt.end(), datum) != gezaehlt.end())
                continue;
            gezaehlt.push_back(datum);
            tage.gesamt += 1.0;
            if (datum <= maerz)
                tage.bisMaerz += 1.0;
            // Today itself still counts as planned.
            if (datum < heute)
                tage.genommen += 1.0;
        }
    }
    return tage;
}

TUrlaubsZeile TUrlaubskonto::Rechnen(const TMitarbeiter &m, int jahr, int tiefe)
{
    TUrlaubsZeile z;
    z.Person = PlanPersonVon(m);
    // The reference stays valid through the recursive call below, since inserting into a std::map
    // does not move its entries.
    const std::vector<TVertrag> &geschichte = Geschichte(m.GetPersNr());
    if (const std::optional<TVertrag> v = JahresVertrag(geschichte, jahr)) {
        z.MitVertrag = v->Urlaubstage.has_value();
        z.Anspruch = v->Urlaubstage
            ? UrlaubsAnspruch(*v->Urlaubstage, Arbeitstage(m), v->Eintritt, v->Austritt, jahr)
            : 0.0;
    }
    // The years before the first contract know no entitlement to carry.
    const bool vorjahrBekannt = tiefe < JahreZurueck && !geschichte.empty()
        && static_cast<int>(geschichte.front().GueltigAb.year()) < jahr;
    // The recursion ends after five earlier years or at the year of the first contract. An
    // overdrawn year carries 0, not a debt.
    if (vorjahrBekannt)
        z.Uebertrag = std::max(0.0, Rechnen(m, jahr - 1, tiefe + 1).Rest);
    // With 20 days of entitlement, 5 carried, 3 days up to 31 March and 10 in all, 2 lapse and the
    // rest is 20 + 5 - 2 - 10 = 13. Planned days up to 31 March save carried days just as taken
    // ones do.
    const TTage tage = Urlaubstage(m, jahr);
    // Days taken in the first quarter use up last year's days first.
    z.Verfall = std::max(0.0, z.Uebertrag - tage.bisMaerz);
    z.Genommen = tage.genommen;
    z.Geplant = tage.gesamt - tage.genommen;
    z.Rest = z.Anspruch + z.Uebertrag - z.Verfall - tage.gesamt;
    return z;
}

const std::vector<TAbwesenheit> &TUrlaubskonto::UrlaubImJahr(int jahr)
{
    auto gefunden = Urlaube.find(jahr);
    if (gefunden == Urlaube.end()) {
        std::vector<TAbwesenheit> urlaub;
        for (TAbwesenheit &a : TAbwesenheiten(Ablage).ImZeitraum(
                 year { jahr } / January / 1, year { jahr } / December / 31))
            if (a.Art == TAbwesenheitsArt::Urlaub)
                urlaub.push_back(std::move(a));
        // A year without vacation is stored as an empty list, so it is not read again either.
        gefunden = Urlaube.emplace(jahr, std::move(urlaub)).first;
    }
    return gefunden->second;
}

const std::vector<TVertrag> &TUrlaubskonto::Geschichte(std::int32_t persNr)
{
    auto gefunden = Geschichten.find(persNr);
    if (gefunden == Geschichten.end())
        gefunden = Geschichten.emplace(persNr, TVertraege(Ablage).Geschichte(persNr)).first;
    return gefunden->second;
}

TUrlaubsZeile TUrlaubskonto::Konto(const TMitarbeiter &m, int jahr)
{
    return Rechnen(m, jahr, 0);
}

std::vector<TUrlaubsZeile> TUrlaubskonto::Jahr(const TMaListe &staff, int jahr)
{
    std::vector<TUrlaubsZeile> zeilen;
    // Positions count from 1; one without a record gives no line.
    for (std::int32_t i = 1; i <= staff.Count(); ++i)
        if (const TMitarbeiter *m = staff.GetMitarbeiter(i))
            zeilen.push_back(Konto(*m, jahr));
    return zeilen;
}

#pragma once

#include "uAbwesenheiten.h"
#include "uBetriebskalender.h"
#include "uGehalteneWoche.h"
#include "uKalenderwoche.h"
#include "uMAListe.h"
#include "uPlanablage.h"

#include <functional>
#include <optional>
#include <utility>
#include <vector>

class TWoche;

// What a kept week keeps of one person for the hours account: the weekly
// target in force then and the hours credited that week (holidays, Urlaub,
// krank), so that a later change of the target does not rewrite the past.
struct TSollEintrag {
    TPlanPerson Person;
    double Soll = 0.0;
    double Gutschrift = 0.0;

    bool operator==(const TSollEintrag &) const = default;
};

// One line of the hours account for a person and a week, in hours.
struct TStundenZeile {
    TPlanPerson Person;
    double Soll = 0.0;
    double Gutschrift = 0.0;
    // Soll less Gutschrift.
    double WochenSoll = 0.0;
    double Geplant = 0.0;
    // Of Geplant, the hours on public holidays (the day opened), which
    // payroll pays with a surcharge.
    double Feiertag = 0.0;
    // Gearbeitet plus Gutschrift less Soll, this week.
    double Differenz = 0.0;
    // The Differenz summed over the kept weeks of the ISO year up to this
    // one in which the person was in the staff list.
    double Saldo = 0.0;
    // What counts as worked: each day's worked hours where they are kept
    // (confirmed or entered), its planned hours otherwise.
    double Gearbeitet = 0.0;

    bool operator==(const TStundenZeile &) const = default;
};

// Every employee of the staff list with his target and credit in that week.
std::vector<TSollEintrag> SollEintraege(const TWoche &woche, TMaListe &staff);

// The hours account kept in the plan file.
class TStundenkonto
{
public:
    explicit TStundenkonto(TPlanablage &ablage);

    // Replaces what the kept week keeps per person: the week's staff list
    // with target and credit. One transaction; the week must be kept
    // (TPlanablage::SpeichereWoche) first, else it is an error. Call it
    // whenever the week is kept and whenever the staff list, a target, an
    // absence or a closed day of the week changes.
    void SollHalten(TKalenderwoche woche, const std::vector<TSollEintrag> &eintraege);
    // The same within the caller's write transaction.
    void SollHalten(TPlanablage::TSchreibvorgang &vorgang, TKalenderwoche woche,
        const std::vector<TSollEintrag> &eintraege);
    // What the week keeps, sorted by number and name; empty for a week never
    // kept or kept without targets.
    std::vector<TSollEintrag> GehaltenesSoll(TKalenderwoche woche);
    // After absences were added, changed or removed (`geaendert` holds them
    // as they were and as they are): each kept week they touch credits
    // their people anew from its closed days and absences, against the
    // target it keeps, which stays as kept. Whom the staff list lacks keeps
    // his credit; `ausser` is a week whose targets the caller keeps itself.
    // One transaction.
    void GutschriftenNachfuehren(const std::vector<TAbwesenheit> &geaendert, TMaListe &staff,
        std::optional<TKalenderwoche> ausser = std::nullopt);
    // The same within the caller's write transaction.
    void GutschriftenNachfuehren(TPlanablage::TSchreibvorgang &vorgang,
        const std::vector<TAbwesenheit> &geaendert, TMaListe &staff,
        std::optional<TKalenderwoche> ausser = std::nullopt);

    // The account of everyone in the week's staff list, sorted by number and
    // name. Holiday hours are counted on the days that are public holidays
    // of the state set now.
    std::vector<TStundenZeile> Woche(TKalenderwoche woche);
    // Each person's Saldo over the kept weeks of the year up to `bis`, as
    // the last of them kept says it (the hours page shows these); empty
    // when none is kept.
    std::vector<std::pair<TPlanPerson, double>> Salden(TKalenderwoche bis);

private:
    // SollHalten within the caller's transaction.
    void Schreiben(TKalenderwoche woche, const std::vector<TSollEintrag> &eintraege);
    // The kept weeks whose credit GutschriftenNachfuehren changes, with all
    // they keep; reads only.
    std::vector<std::pair<TKalenderwoche, std::vector<TSollEintrag>>> NeueGutschriften(
        const std::vector<TAbwesenheit> &geaendert, TMaListe &staff,
        std::optional<TKalenderwoche> ausser);

    TPlanablage &Ablage;
};

// What "Stundenkonto ausgleichen" evens out: each employee's Saldo over the
// kept weeks of the year before `woche` (a new year starts at 0), 0 for
// whom none of them keeps.
std::function<double(const TMitarbeiter &)> SaldoVorDerWoche(
    TPlanablage &ablage, TKalenderwoche woche);

// The workplaces a week never planned starts with: those of the nearest
// earlier kept week, without their blocks; empty when there is none (then
// the week has the standard ones, as WocheAusGehaltener gives them).
std::vector<TPlanArbeitsplatz> ArbeitsplaetzeFuerNeueWoche(
    TPlanablage &ablage, TKalenderwoche woche);

#pragma once

#include "uAbwesenheiten.h"
#include "uBetriebsfeiertage.h"
#include "uGehalteneWoche.h"
#include "uKalenderwoche.h"
#include "uPlanablage.h"
#include "uVertraege.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

class TMaListe;
class TMitarbeiter;

// The entitlement to vacation of a year, in days: the contract's days count
// on a six-day basis, as the law counts Werktage, so fewer working weekdays
// get as many sixths (24 at 4 days a week are 16). Entered or left during
// the year: a twelfth for each full calendar month employed; a fraction of
// at least half a day is a whole day, as the law rounds.
double UrlaubsAnspruch(double urlaubstage, int arbeitstageJeWoche,
    const std::optional<TDatum> &eintritt, const std::optional<TDatum> &austritt, int jahr);

// One person's vacation in a year, in days.
struct TUrlaubsZeile {
    TPlanPerson Person;
    // False where no contract says how many days he has: Anspruch is 0.
    bool MitVertrag = false;
    double Anspruch = 0.0;
    // What was left of last year, and of it what was not taken by 31 March
    // and lapses then.
    double Uebertrag = 0.0;
    double Verfall = 0.0;
    // Days of Urlaub on his working weekdays that are no holiday of the
    // operation (its state's, the local ones it keeps, its own closed days,
    // which are credited as holidays): before today taken, from today on
    // planned.
    double Genommen = 0.0;
    double Geplant = 0.0;
    // Anspruch plus Uebertrag less Verfall, Genommen and Geplant.
    double Rest = 0.0;

    bool operator==(const TUrlaubsZeile &) const = default;
};

// The last day the year's rest may be taken: it is carried into the next
// year only until 31 March.
TDatum UrlaubsFrist(int jahr);

// The vacation account from the contracts and the absences kept in the plan
// file; the holidays are the operation's (TBetriebskalender::Betrieb).
// Reads only, and each thing once: a handle answers from what the file held
// when it first asked.
class TUrlaubskonto
{
public:
    explicit TUrlaubskonto(TPlanablage &ablage);

    TUrlaubsZeile Konto(const TMitarbeiter &m, int jahr);
    // Everyone of the staff list in its order; of several records with the
    // same number, each by his own working days.
    std::vector<TUrlaubsZeile> Jahr(const TMaListe &staff, int jahr);

private:
    // The days of Urlaub of the year, before 1 April, and in all.
    struct TTage {
        double bisMaerz = 0.0;
        double gesamt = 0.0;
        double genommen = 0.0;
    };
    TTage Urlaubstage(const TMitarbeiter &m, int jahr);
    TUrlaubsZeile Rechnen(const TMitarbeiter &m, int jahr, int tiefe);
    // Read once per handle: a year's account of a whole staff asks for the
    // same years and numbers again and again.
    const std::vector<TAbwesenheit> &UrlaubImJahr(int jahr);
    const std::vector<TVertrag> &Geschichte(std::int32_t persNr);

    TPlanablage &Ablage;
    TBetrieb Betrieb;
    std::map<int, std::vector<TAbwesenheit>> Urlaube;
    std::map<std::int32_t, std::vector<TVertrag>> Geschichten;
};

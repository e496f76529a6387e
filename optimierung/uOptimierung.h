#pragma once

#include "uArbeitszeitRegeln.h"
#include "uMAListe.h"
#include "uWoche.h"

#include <atomic>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>

// Plans the whole week at once as an integer programme instead of day by day.
// The rules are the planner's own: the workplace's kind, the weekday, early or
// late, status 0, nobody in two places at the same time, no more than the
// hours left of the week's target (TWoche::WochenSoll), pinned blocks as
// they are, closed days empty; further the working-time rules as the check
// (Pruefen) reads them from TOptimierEinstellungen::regeln: the day's and
// the week's limit, the breaks when they are checked (a day too long for
// the break it would need stays shorter), and the rest between two days
// unless switched off, and the stretches a day and the shortest stretch:
// with any of the breaks or those two on, the week is laid out in whole
// stretches checked against the rules (uOptimierStrecken), else the model
// plans half hours. Times are the grid's clock (uUhr), the free
// half hour at 12:00 included. Absent employees get nothing that day. Among the plans with the most
// staffed blocks it looks for the largest smallest share of his possible hours that any available
// employee gets (see TOptimierErgebnis::anteil), then for the fewest hand-overs within a shift, and
// among those for the smallest largest shortfall against the target.

// An employee on a day (1..6) on which he is away.
using TAbwesenheitenProTag = std::set<std::pair<const TMitarbeiter *, int>>;

// Where a running search stands; blocks count the pinned ones too.
struct TOptimierStand {
    int besetzt = 0;
    int obergrenze = 0;
    int bloecke = 0;
};

// "610 von 624 Blöcken besetzt, höchstens 616 möglich", or "624 von 624
// Blöcken besetzt – mehr ist mit diesem Personal nicht möglich" once the
// bound is reached; then a line with the seconds gone and left (UTF-8).
std::string FortschrittText(const TOptimierStand &stand, double vergangen, double uebrig);

struct TOptimierEinstellungen {
    double zeitSekunden = 10.0;
    // The rules the plan is checked against, every value of them: the day's
    // and the week's limit always hold, the breaks when PausePruefen is set,
    // the rest (MindestRuhezeit) when ruhezeit is set.
    TArbeitszeitRegeln regeln;
    // The rest between the last block of a day and the first of the next;
    // on unless asked otherwise.
    bool ruhezeit = true;
    TAbwesenheitenProTag abwesend;
    // "Stundenkonto ausgleichen": each employee's Saldo over the weeks of
    // the year before this one. Given, he is planned against his week's
    // target less it, by one day's share at most either way
    // (AusgleichsSoll). Empty: against the week's target.
    std::function<double(const TMitarbeiter &)> saldo;
    // Set from any thread; the search then ends with the best plan so far.
    const std::atomic<bool> *abbrechen = nullptr;
    // Called on the searching thread whenever the best plan or the bound moved.
    std::function<void(const TOptimierStand &)> fortschritt;
};

// Why a search ended: each stage proven best (or nothing left to search),
// a stage that gained nothing for a while, the time limit, or a cancel.
enum class TOptimierSchluss { Bewiesen, Stillstand, Zeit, Abgebrochen };

struct TOptimierErgebnis {
    // Proven best by the solver.
    bool optimal = false;
    int besetzt = 0;
    int bloecke = 0;
    // The solver's proven upper bound on the staffed blocks.
    int obergrenze = 0;
    int uebergaben = 0;
    // The largest shortfall against the target, in hours.
    double groessteLuecke = 0.0;
    // The objective as minimised and the solver's lower bound on it.
    double wert = 0.0;
    double schranke = 0.0;
    // Seconds until the number of staffed blocks was settled; the rest of
    // the time went into hand-overs and fairness.
    double sekundenBloecke = 0.0;
    // The smallest share any available employee gets of the hours he could
    // work: his target, limited by his days, shifts, workplaces, pins and the
    // day's limit; 1 when nobody is available. The bound is the fairest
    // share the flow of hours to blocks allows with as many blocks staffed,
    // found exactly by bisection over max-flows (with the rest or the breaks
    // on, which the flow leaves out, an upper bound), or the linear
    // relaxation's where that is lower.
    double anteil = 1.0;
    double anteilSchranke = 1.0;
    // The same two under the rules the plan in stretches keeps: the most
    // blocks and the largest smallest share (with as many blocks staffed as
    // the plan) that any plan keeping the day's limit, the breaks and the
    // stretches a day can have. Bounds, not reached plans; 0 and 1 where
    // the plan is not laid out in stretches.
    int regelGrenze = 0;
    double regelAnteil = 1.0;
    // The search was cancelled (not merely out of time). The plan found
    // replaces the one before only when it is better: more blocks, or as
    // many with a larger smallest share, or both as good with fewer
    // hand-overs; otherwise the plan before is put back.
    bool abgebrochen = false;
    bool uebernommen = true;
    TOptimierSchluss schluss = TOptimierSchluss::Bewiesen;
    // The plan's stretches as the overview shows them (one person's blocks
    // in a row at one workplace), counted once the plan is in the week.
    int strecken = 0;
};

// Starts from the greedy planner's plan, so it never staffs fewer blocks
// than that plan keeps within the rules above. Replans every block of the
// week that is not pinned and credits the hours as the planner does:
// Iststunden and day marks of the staff list are reset, every staffed block
// counts half an hour, and whoever holds a whole shift is marked for that
// day. Employees outside the staff list get nothing new.
TOptimierErgebnis WocheOptimieren(
    TWoche &woche, TMaListe &staff, const TOptimierEinstellungen &einstellungen = {});

// The same in three steps, for a search on another thread: the constructor
// runs the greedy planner and builds the model, Suchen touches neither the
// week nor the employees (so the window may go on showing them), and
// Eintragen writes the best plan found into the week as above, or, after a
// cancel that found nothing better, puts the plan before back.
class TWochenOptimierung
{
public:
    TWochenOptimierung(TWoche &woche, TMaListe &staff, const TOptimierEinstellungen &einstellungen);
    ~TWochenOptimierung();
    TWochenOptimierung(const TWochenOptimierung &) = delete;
    TWochenOptimierung &operator=(const TWochenOptimierung &) = delete;

    void Suchen();
    TOptimierErgebnis Eintragen();

private:
    void StreckenSuchen();

    struct Daten;
    std::unique_ptr<Daten> Zustand;
};

// "Optimiert: 412 von 624 Blöcken besetzt (höchstens möglich: 415)", or with
// "(optimal)" when the solver proved it; after a cancel "Optimierung
// abgebrochen, bester Plan übernommen" or "Optimierung abgebrochen, Plan
// unverändert" (UTF-8).
std::string OptimiertText(const TOptimierErgebnis &ergebnis);

// What the search reached, for the end of a run: "Erreicht: 612 von
// höchstens 616 Blöcken, kleinster Anteil 83 % von höchstens 90 %, 141
// Strecken, 14 Übergaben – Zeit"; the last word says why it stopped:
// "bewiesen", "Stillstand", "Zeit" or "abgebrochen" (UTF-8).
std::string ErreichtText(const TOptimierErgebnis &ergebnis);
// "bewiesen", "Stillstand", "Zeit", "abgebrochen".
std::string_view SchlussText(TOptimierSchluss schluss);

// Writes the first stage's model of the week (the most blocks) as an MPS
// file (name + ".mps.gz"), so that solvers can be compared on the very same
// problem.
void ModellSchreiben(TWoche &woche, TMaListe &staff, const TOptimierEinstellungen &einstellungen,
    const std::string &name);

// Staffed blocks of the week, pinned or not.
int BesetzteBloecke(TWoche &woche);

// Takes out the planned blocks (pinned ones stay) that what the check lists
// with the settings' rules falls on, until it lists nothing more of them;
// the rest when switched off, and the target when the account is evened
// out, are left as they are. Whether it took any. The plan in stretches
// ends so; the bench measures the greedy plan so.
bool Nachpruefen(TWoche &woche, const TOptimierEinstellungen &einstellungen);

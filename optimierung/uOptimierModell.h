#pragma once

// The optimiser's parts share this: the model of the week (its blocks, the
// assignment columns and the rows of each family of rules), the flow and
// fairness computations on it, how a solution maps back to the week, and the
// LPs the search hands the solver. Nothing outside optimierung/ includes it.

#include "uOptimierung.h"
#include "uPersonenRecht.h"

#include <CoinFinite.hpp>

#include <chrono>
#include <functional>
#include <memory>
#include <set>
#include <utility>
#include <vector>

class OsiClpSolverInterface;

namespace Optimierung
{

constexpr int TageProWoche = LetzterTag - ErsterTag + 1;

// A block of a shift: x for each employee who may take it, or the pinned one.
struct Block {
    int tag = 0;
    int schicht = 0;
    int index = 0;
    // The half hour of the day it covers (the block number, 1 = Beginn 1).
    int zeit = 0;
    TMitarbeiter *fest = nullptr;
    // (employee, column)
    std::vector<std::pair<int, int>> kandidaten;
};

struct Spalte {
    int mitarbeiter = 0;
    int block = 0;
};

struct Zeile {
    std::vector<std::pair<int, double>> eintraege;
    double unten = -COIN_DBL_MAX;
    double oben = COIN_DBL_MAX;
};

struct Modell {
    std::vector<TMitarbeiter *> alle;
    std::vector<Block> bloecke;
    // The first columns are the assignments, one per Spalte.
    std::vector<Spalte> spalten;
    int anzahlSpalten = 0;
    std::vector<double> kosten;
    std::vector<double> spalteUnten, spalteOben;
    std::vector<bool> ganzzahlig;
    std::vector<Zeile> zeilen;
    int festBesetzt = 0;
    // The rows up to here speak of the assignments alone; the hand-over and
    // shortfall rows follow.
    std::size_t zeilenErsteStufe = 0;
    // Per employee: his columns, his pinned half hours and the half hours he
    // could work at most (0: not available this week).
    std::vector<std::vector<int>> proMitarbeiter;
    std::vector<int> festeBloecke;
    std::vector<int> moeglich;
    // Per employee the hours he is planned against (PlanSoll).
    std::vector<double> sollStunden;
    // Per employee the week's target the check measures against.
    std::vector<double> pruefSoll;
    // Per employee his weekly target before any credit: the contract's
    // hours of the week, else his Sollstunden.
    std::vector<double> wochenStunden;
    // Blocks someone may take, pinned ones included: the trivial bound.
    int erreichbar = 0;
    // Per employee the half hours left besides his pinned ones, in all and
    // per day.
    std::vector<int> stundenRest;
    std::vector<std::vector<int>> tagRest;
    // The most blocks without the rest rule (pinned ones included), a bound
    // with it, and assignments that staff that many.
    int grenze = 0;
    std::vector<double> meiste;
    // Whether the flow got to its end (else grenze is the trivial bound).
    bool meisteFertig = false;
    // The flow is the whole first stage: no rows of the rest or the breaks
    // beyond what it models.
    bool flussGenau = true;
    bool unvollstaendig = false;
    // The week's person queries and the days' dates: the young workers' and
    // minijobbers' rules the plan in stretches keeps person by person.
    TPersonenFragen fragen;
    TWochenDaten daten {};

    int NeueSpalte(double kosten_, double unten, double oben, bool ganz)
    {
        kosten.push_back(kosten_);
        spalteUnten.push_back(unten);
        spalteOben.push_back(oben);
        ganzzahlig.push_back(ganz);
        return anzahlSpalten++;
    }
};

// The model of the week (uOptimierModell.cpp). Gives up, with
// `unvollstaendig` set, once frist has passed. Without `mitZeilen` only the
// blocks, the columns and what each may work: all the flows and the plan in
// stretches ask, in a fraction of the memory.
Modell Aufbauen(TWoche &woche, TMaListe &staff, const TOptimierEinstellungen &einstellungen,
    std::chrono::steady_clock::time_point frist = std::chrono::steady_clock::time_point::max(),
    bool mitZeilen = true);

// The LPs of the stages (uOptimierLp.cpp).
std::unique_ptr<OsiClpSolverInterface> AlsLp(const Modell &modell, bool ersteStufe, int mindestens,
    const std::vector<int> &mindestProMitarbeiter = {});
std::unique_ptr<OsiClpSolverInterface> AlsAnteilLp(const Modell &modell, int mindestens);

// Flow and fairness (uOptimierFluss.cpp).
std::vector<double> MeisteBloecke(const Modell &modell, const std::vector<double> &start,
    std::chrono::steady_clock::time_point frist, bool &fertig);
// The fairest share the flow allows (no rest, no breaks) with `meiste`
// blocks staffed besides the pinned ones, exactly: bisection over
// max-flows in which each available employee must get at least that share
// of what he could work. From vonAnteil, a share some plan has. `werte` is
// a flow's plan with `anteil` (empty when even vonAnteil failed); `fertig`
// when the bisection ended before frist, then `schranke` is `anteil`, else
// the least share not yet ruled out.
struct TFairsterFluss {
    double anteil = 0.0;
    double schranke = 1.0;
    std::vector<double> werte;
    bool fertig = false;
};
TFairsterFluss FairsterFluss(const Modell &modell, int meiste, double vonAnteil,
    std::chrono::steady_clock::time_point frist);
double Anteil(const Modell &modell, const std::vector<double> &werte);
double NaechsterAnteil(const Modell &modell, double anteil);
double KleinsterWert(const Modell &modell);

// Bounds under the rules (uOptimierGrenze.cpp). TagesHoechstens: the most
// half hours one day of these rows (bit z - 1 for row z) can hold under the
// day's limit, the breaks and the stretches a day. RegelSchranken: with
// each one's days capped so, the most blocks, pinned ones included, and the
// largest smallest share of a plan staffing as many blocks as `plan`, which
// keeps the rules; bounds of every plan that keeps them (the shortest
// stretch and the rest are left out). `fertig` when both flows ended before
// frist; else the blocks are the trivial bound and the share that not yet
// ruled out.
struct TRegelSchranken {
    int bloecke = 0;
    double anteil = 1.0;
    bool fertig = false;
};
int TagesHoechstens(std::uint32_t zeilen, const TArbeitszeitRegeln &regeln);
TRegelSchranken RegelSchranken(Modell &modell, const TArbeitszeitRegeln &regeln,
    const std::vector<double> &plan, std::chrono::steady_clock::time_point frist);

// The plan in whole stretches that keep every rule of the settings
// (uOptimierStrecken.cpp): each one first up to his hours in `fairerFluss`
// (a flow's assignments; empty: up to his target), then the blocks left.
// The first try is weighed as it is; further ones, a little at random,
// until 40 in a row or `strecke` seconds gained nothing, `ende`, or
// a cancel;
// `besser` hears the staffed blocks (besides the pinned) of each better one.
std::vector<double> StreckenPlan(const Modell &modell, const TOptimierEinstellungen &einstellungen,
    const std::vector<double> &fairerFluss, std::chrono::steady_clock::time_point ende,
    double strecke, const std::function<void(int)> &besser);

// A solution and the week (uOptimierLoesung.cpp).
std::vector<const TMitarbeiter *> Inhaber(const Modell &modell, const std::vector<double> &werte);
int UebergabenIn(const Modell &modell, const std::vector<double> &werte);
std::vector<double> Getauscht(const Modell &modell, const std::vector<double> &werte);
void Eintragen(TWoche &woche, TMaListe &staff, const Modell &modell, const double *loesung);
std::vector<double> Startloesung(TWoche &woche, const Modell &modell);
std::vector<double> Ergaenzt(const Modell &modell, std::vector<double> werte);
double Wert(const Modell &modell, const std::vector<double> &werte);
int Zuordnungen(const Modell &modell, const std::vector<double> &werte);
int Uebergaben(TWoche &woche);

} // namespace Optimierung

#include "uOptimierModell.h"

#include "uPlanStand.h"
#include "uStrecken.h"

#include <CbcEventHandler.hpp>
#include <CbcModel.hpp>
#include <CbcSolver.hpp>
#include <ClpEventHandler.hpp>
#include <OsiClpSolverInterface.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

// The search: the stages one after another (most blocks, fairest share,
// fewest hand-overs), each a solver run from the best plan so far that
// ends when proven, when it gains nothing for a while, at the time limit
// or on a cancel.

using namespace Optimierung;

namespace
{

// Assignments the solver is given at most: this many, or more with a longer
// time limit. The solver's first LP of a larger model does not stop when
// asked and outlasts the limit (40 workplaces and 150 employees: 440,000
// assignments, over 10 s past a 10 s limit) without finding anything; such a
// week keeps the flow's plan (the most blocks without the rest rule) or,
// with the rule, the greedy one, within its time.
constexpr double HoechstensSpalten = 100000.0;
constexpr double SpaltenProSekunde = 10000.0;
// After the blocks are settled, a stage ends when it gained nothing for
// this share of the time limit (0.2 s of 10 s): on the bench's weeks the
// fairer plans come in the first tenths of a second: a whole second gave
// 0.1 % more of the share's median, 0.3 s the same median share and
// hand-overs. One day's hand-overs get a third of that.
constexpr double StreckeAnteil = 0.02;
constexpr double StreckeTag = 0.007;
// The plan in stretches counts its fruitless tries instead; this share of
// the time limit (0.5 s of 10 s) only ends it where tries are slow.
constexpr double StreckeStrecken = 0.05;

// What a search stands at, for the progress report.
struct Suche {
    const TOptimierEinstellungen *einstellungen = nullptr;
    bool ersteStufe = true;
    int festBesetzt = 0;
    int bloecke = 0;
    // In the second stage the blocks are settled.
    int besetzt = 0;
    int obergrenze = 0;
    TOptimierStand zuletzt { -1, -1, 0 };
    std::chrono::steady_clock::time_point ende;
    // Set once the search or an LP was cut short: from then on the solver's
    // bound and its claim of optimality no longer hold.
    bool abgebrochen = false;
    double letzteGrenze = -COIN_DBL_MAX;
    // Stops without the solver's proof: the objective takes whole values
    // only, so a bound less than one below the best proves it; or, with
    // `naechster`, the best is proven once the bound lies below the next
    // value it could take.
    bool ganzzahligerWert = false;
    std::function<double(double)> naechster;
    bool erreicht = false;
    // Ends the run when the best plan has not improved for `strecke` seconds;
    // within an LP too, where the solver's heuristics have not had their turn.
    double strecke = 0.0;
    bool stillstandImLp = false;
    double besterWert = COIN_DBL_MAX;
    std::chrono::steady_clock::time_point letzteVerbesserung;
    // The best plan the solver reported during the run that keeps every
    // bound of `lp`: an LP cut short can leave the solver's final answer
    // fractional, and then this is what the run found.
    const OsiClpSolverInterface *lp = nullptr;
    std::vector<double> gefunden;
    double gefundenWert = COIN_DBL_MAX;

    void Beginnen(double startWert)
    {
        gefunden.clear();
        gefundenWert = startWert;
        abgebrochen = false;
        erreicht = false;
        letzteGrenze = -COIN_DBL_MAX;
        besterWert = startWert;
        letzteVerbesserung = std::chrono::steady_clock::now();
    }

    // Whether the best plan is proven best against the bound.
    bool Bewiesen(double best, double grenze) const
    {
        if (best >= 1e40 || grenze <= -1e40)
            return false;
        if (naechster)
            return -grenze < naechster(-best) - 1e-9;
        return ganzzahligerWert && std::ceil(grenze - 1e-6) >= best - 1e-6;
    }

    // Whether the search has gained nothing for its last stretch; `best`
    // when the solver tells it, which counts as a gain when it is better.
    bool Stillstand(double best = COIN_DBL_MAX)
    {
        const auto jetzt = std::chrono::steady_clock::now();
        if (best < besterWert - 1e-9) {
            besterWert = best;
            letzteVerbesserung = jetzt;
        }
        return strecke > 0.0
            && std::chrono::duration<double>(jetzt - letzteVerbesserung).count() > strecke;
    }

    bool Schluss() const
    {
        const std::atomic<bool> *abbrechen = einstellungen->abbrechen;
        return (abbrechen != nullptr && abbrechen->load())
            || std::chrono::steady_clock::now() >= ende;
    }

    void Melden(double best, double grenze)
    {
        const TOptimierEinstellungen &e = *einstellungen;
        if (!e.fortschritt)
            return;
        TOptimierStand stand { besetzt, obergrenze, bloecke };
        if (ersteStufe) {
            // The objective is minus the blocks staffed besides the pinned ones.
            stand.besetzt = festBesetzt + (best < 1e40 ? static_cast<int>(std::lround(-best)) : 0);
            stand.obergrenze = grenze > -1e40
                ? festBesetzt + static_cast<int>(std::floor(-grenze + 1e-6))
                : bloecke;
            stand.obergrenze = std::max(
                stand.besetzt, std::min(stand.obergrenze, obergrenze > 0 ? obergrenze : bloecke));
        }
        if (stand.besetzt == zuletzt.besetzt && stand.obergrenze == zuletzt.obergrenze)
            return;
        if (stand.besetzt < zuletzt.besetzt)
            return;
        zuletzt = stand;
        e.fortschritt(stand);
    }
};

bool Zulaessig(const OsiClpSolverInterface &lp, const std::vector<double> &werte);

// Reports progress and stops the search when asked to; cloned by the solver
// for its working copy of the model, so the state lives outside.
class Beobachter : public CbcEventHandler
{
public:
    Beobachter(CbcModel *model, Suche *suche)
        : CbcEventHandler(model)
        , AktiveSuche(suche)
    {
    }

    CbcAction event(CbcEvent ereignis) override
    {
        if (ereignis == solution || ereignis == heuristicSolution)
            Merken();
        if (AktiveSuche->Schluss()) {
            AktiveSuche->abgebrochen = true;
            return stop;
        }
        if (model_ != nullptr && !AktiveSuche->abgebrochen) {
            const double best = model_->getObjValue();
            AktiveSuche->letzteGrenze = model_->getBestPossibleObjValue();
            AktiveSuche->Melden(best, AktiveSuche->letzteGrenze);
            if (AktiveSuche->Bewiesen(best, AktiveSuche->letzteGrenze)) {
                AktiveSuche->erreicht = true;
                return stop;
            }
            if (AktiveSuche->Stillstand(best)) {
                AktiveSuche->abgebrochen = true;
                return stop;
            }
        }
        return noAction;
    }

    CbcEventHandler *clone() const override { return new Beobachter(*this); }

private:
    void Merken()
    {
        Suche &suche = *AktiveSuche;
        if (model_ == nullptr || suche.lp == nullptr || model_->bestSolution() == nullptr
            || model_->getNumCols() != suche.lp->getNumCols())
            return;
        std::vector<double> werte(
            model_->bestSolution(), model_->bestSolution() + model_->getNumCols());
        // Valued by the model's own costs: the solver's copy may be a changed one.
        double wert = 0.0;
        for (std::size_t k = 0; k < werte.size(); ++k) {
            if (suche.lp->isInteger(static_cast<int>(k)))
                werte[k] = std::round(werte[k]);
            wert += suche.lp->getObjCoefficients()[k] * werte[k];
        }
        if (wert >= suche.gefundenWert - 1e-9 || !Zulaessig(*suche.lp, werte))
            return;
        suche.gefunden = std::move(werte);
        suche.gefundenWert = wert;
    }

    Suche *AktiveSuche;
};

// The solver looks at its time limit and at the handler above only between
// nodes; this ends a long LP, the root's above all, when time is up or the
// search is cancelled.
class LpWaechter : public ClpEventHandler
{
public:
    explicit LpWaechter(Suche *suche)
        : AktiveSuche(suche)
    {
    }

    int event(Event ereignis) override
    {
        if (ereignis != endOfIteration
            || (!AktiveSuche->Schluss()
                && !(AktiveSuche->stillstandImLp && AktiveSuche->Stillstand())))
            return -1;
        AktiveSuche->abgebrochen = true;
        return 0;
    }

    ClpEventHandler *clone() const override { return new LpWaechter(*this); }

private:
    Suche *AktiveSuche;
};

struct Loesung {
    std::vector<double> werte;
    double wert = 0.0;
    double schranke = 0.0;
    bool bewiesen = false;
};

// Whether the values keep every row and column bound of the model.
bool Zulaessig(const OsiClpSolverInterface &lp, const std::vector<double> &werte)
{
    const int spalten = lp.getNumCols();
    if (static_cast<int>(werte.size()) < spalten)
        return false;
    constexpr double Toleranz = 1e-6;
    for (int k = 0; k < spalten; ++k)
        if (werte[static_cast<std::size_t>(k)] < lp.getColLower()[k] - Toleranz
            || werte[static_cast<std::size_t>(k)] > lp.getColUpper()[k] + Toleranz)
            return false;
    std::vector<double> aktivitaet(static_cast<std::size_t>(lp.getNumRows()), 0.0);
    lp.getMatrixByRow()->times(werte.data(), aktivitaet.data());
    for (int z = 0; z < lp.getNumRows(); ++z)
        if (aktivitaet[static_cast<std::size_t>(z)] < lp.getRowLower()[z] - Toleranz
            || aktivitaet[static_cast<std::size_t>(z)] > lp.getRowUpper()[z] + Toleranz)
            return false;
    return true;
}

// One solver run from a feasible start; returns the start when the solver
// found nothing better in the time, or nothing the model allows.
// `vorverarbeiten`: let the solver simplify the model first. The solver's
// library can crash mapping a stopped search back from the simplified model
// (seen in the second stage, in CglPreProcess::postProcess), so that stage
// goes without.
Loesung Loesen(OsiClpSolverInterface &lp, const std::vector<double> &start, double startWert,
    double sekunden, Suche &suche, bool vorverarbeiten)
{
    Loesung loesung { start, startWert, -COIN_DBL_MAX, false };
    if (sekunden <= 0.0 || suche.Schluss())
        return loesung;
    suche.Beginnen(startWert);
    suche.lp = &lp;
    LpWaechter waechter(&suche);
    lp.getModelPtr()->passInEventHandler(&waechter);
    CbcModel cbc(lp);
    CbcSolverUsefulData daten;
    daten.noPrinting_ = true;
    CbcMain0(cbc, daten);
    cbc.setLogLevel(0);
    cbc.messageHandler()->setLogLevel(0);
    cbc.setBestSolution(start.data(), static_cast<int>(start.size()), startWert, true);
    Beobachter beobachter(&cbc, &suche);
    cbc.passInEventHandler(&beobachter);
    char zeit[32];
    std::snprintf(zeit, sizeof zeit, "%.3f", std::max(0.05, sekunden));
    const char *argumente[] = { "personalplan", "-log", "0", "-slog", "0", "-timeMode", "elapsed",
        "-sec", zeit, "-preprocess", vorverarbeiten ? "on" : "off", "-solve", "-quit" };
    CbcMain1(
        static_cast<int>(std::size(argumente)), argumente, cbc, [](CbcModel *, int) { return 0; },
        daten);

    loesung.schranke = suche.abgebrochen ? suche.letzteGrenze : cbc.getBestPossibleObjValue();
    if (cbc.bestSolution() != nullptr && cbc.getObjValue() <= startWert + 1e-6) {
        loesung.werte.assign(cbc.bestSolution(), cbc.bestSolution() + start.size());
        for (std::size_t k = 0; k < loesung.werte.size(); ++k)
            if (lp.isInteger(static_cast<int>(k)))
                loesung.werte[k] = std::round(loesung.werte[k]);
        loesung.wert = cbc.getObjValue();
        loesung.bewiesen = (cbc.isProvenOptimal() && !suche.abgebrochen) || suche.erreicht;
        if (!Zulaessig(lp, loesung.werte))
            loesung = { start, startWert, loesung.schranke, false };
    } else if (suche.erreicht) {
        // Stopped at once: the start was the best already.
        loesung.bewiesen = true;
    }
    if (!suche.gefunden.empty() && suche.gefundenWert < loesung.wert - 1e-9)
        loesung = { suche.gefunden, suche.gefundenWert, loesung.schranke, false };
    suche.lp = nullptr;
    if (loesung.bewiesen)
        loesung.schranke = loesung.wert;
    loesung.schranke = std::min(loesung.schranke, loesung.wert);
    return loesung;
}

// The hand-overs day by day: the whole week's model at once is too large to
// improve within the time (its solver kept nothing in a whole run), while
// one day, the other days' assignments held as they are, often is solved in
// a fraction of a second. The days are coupled only through the weekly
// hours and the rest between them, which the held days keep. Every column
// is integral in value, so each day's objective is too. Ends after a round
// over the days that gained nothing, once no day gained for `strecke`
// seconds, when time is up, or at the least value it can have.
Loesung UebergabenTageweise(const Modell &modell, OsiClpSolverInterface &lp, Loesung beste,
    std::chrono::steady_clock::time_point ende, double strecke, Suche &suche)
{
    using Uhr = std::chrono::steady_clock;
    for (int k = 0; k < lp.getNumCols(); ++k)
        lp.setInteger(k);
    suche.ganzzahligerWert = true;
    suche.stillstandImLp = true;
    const std::vector<double> unten(lp.getColLower(), lp.getColLower() + lp.getNumCols());
    const std::vector<double> oben(lp.getColUpper(), lp.getColUpper() + lp.getNumCols());
    const double schranke = KleinsterWert(modell);
    auto letzterGewinn = Uhr::now();
    const auto weiter = [&] {
        return beste.wert > schranke + 0.5 && !suche.Schluss()
            && std::chrono::duration<double>(Uhr::now() - letzterGewinn).count() <= strecke;
    };
    bool besser = true;
    while (besser && weiter()) {
        besser = false;
        for (int tag = ErsterTag; tag <= LetzterTag && weiter(); ++tag) {
            for (std::size_t k = 0; k < modell.spalten.size(); ++k) {
                const auto b = static_cast<std::size_t>(modell.spalten[k].block);
                const bool frei = modell.bloecke[b].tag == tag;
                const double w = beste.werte[k];
                lp.setColBounds(static_cast<int>(k), frei ? unten[k] : w, frei ? oben[k] : w);
            }
            // An even share of what is left to the days still to come.
            const double uebrig = std::chrono::duration<double>(ende - Uhr::now()).count();
            const Loesung l = Loesen(
                lp, beste.werte, beste.wert, uebrig / (LetzterTag - tag + 1), suche, false);
            if (l.wert < beste.wert - 0.5) {
                beste.werte = l.werte;
                beste.wert = l.wert;
                besser = true;
                letzterGewinn = Uhr::now();
            }
        }
    }
    for (int k = 0; k < lp.getNumCols(); ++k)
        lp.setColBounds(k, unten[static_cast<std::size_t>(k)], oben[static_cast<std::size_t>(k)]);
    beste.bewiesen = beste.wert <= schranke + 0.5;
    beste.schranke = schranke;
    return beste;
}

// Whether the rules ask for whole stretches: the block model keeps neither
// the stretches a day nor the shortest stretch, and breaks only by keeping
// a day short, so it plans a week only when they are all switched off.
bool InStrecken(const TOptimierEinstellungen &einstellungen)
{
    const TArbeitszeitRegeln &r = einstellungen.regeln;
    return r.PausePruefen || r.EinsaetzeAmTag > 0 || r.Mindesteinsatz > 0.0;
}

TOptimierSchluss Schluss(
    const TOptimierErgebnis &ergebnis, bool zeitUm, const TOptimierEinstellungen &einstellungen)
{
    if (einstellungen.abbrechen != nullptr && einstellungen.abbrechen->load())
        return TOptimierSchluss::Abgebrochen;
    if (ergebnis.optimal)
        return TOptimierSchluss::Bewiesen;
    return zeitUm ? TOptimierSchluss::Zeit : TOptimierSchluss::Stillstand;
}

} // namespace

struct TWochenOptimierung::Daten {
    TWoche &woche;
    TMaListe &staff;
    TOptimierEinstellungen einstellungen;
    std::chrono::steady_clock::time_point ende;
    // The plan as it was before the greedy start replaced it, and how good.
    TPlanStand vorher;
    int vorherBesetzt = 0;
    int vorherUebergaben = 0;
    std::map<const TMitarbeiter *, int> vorherHalbstunden;
    Modell modell;
    std::vector<double> start;
    std::vector<double> loesung;
    TOptimierErgebnis ergebnis;
};

TWochenOptimierung::TWochenOptimierung(
    TWoche &woche, TMaListe &staff, const TOptimierEinstellungen &einstellungen)
{
    using Uhr = std::chrono::steady_clock;
    const auto ende = Uhr::now()
        + std::chrono::duration_cast<Uhr::duration>(
            std::chrono::duration<double>(std::max(0.0, einstellungen.zeitSekunden)));
    Zustand.reset(new Daten {
        woche, staff, einstellungen, ende, PlanStand(woche, staff), 0, 0, {}, {}, {}, {}, {} });
    Zustand->vorherBesetzt = BesetzteBloecke(woche);
    Zustand->vorherUebergaben = Uebergaben(woche);
    for (int tag = ErsterTag; tag <= LetzterTag; ++tag) {
        TTag &t = woche.GetTag(tag);
        for (std::int32_t s = 0; s < t.GetSchichtAnzahl(); ++s)
            for (const TBlockEintrag &e : t.GetSchicht(s).GetBloecke())
                ++Zustand->vorherHalbstunden[e.m];
    }
    // The greedy plan is where the search starts; pinned blocks stay as they are.
    woche.Besetzen(staff);
    Zustand->modell = Aufbauen(woche, staff, einstellungen, ende, !InStrecken(einstellungen));
    if (Zustand->modell.unvollstaendig) {
        Zustand->ergebnis.bloecke = static_cast<int>(Zustand->modell.bloecke.size());
        Zustand->ergebnis.besetzt = BesetzteBloecke(woche);
        Zustand->ergebnis.obergrenze = Zustand->ergebnis.bloecke;
        return;
    }
    Zustand->start = Startloesung(woche, Zustand->modell);
    bool &fertig = Zustand->modell.meisteFertig;
    Zustand->modell.meiste = MeisteBloecke(Zustand->modell, Zustand->start, ende, fertig);
    if (fertig)
        Zustand->modell.grenze
            = Zustand->modell.festBesetzt + Zuordnungen(Zustand->modell, Zustand->modell.meiste);
    else if (Zustand->modell.flussGenau)
        Zustand->start = Zustand->modell.meiste;
    Zustand->loesung = Ergaenzt(Zustand->modell, Zustand->start);
    Zustand->ergebnis.bloecke = static_cast<int>(Zustand->modell.bloecke.size());
    Zustand->ergebnis.besetzt
        = Zustand->modell.festBesetzt + Zuordnungen(Zustand->modell, Zustand->start);
    Zustand->ergebnis.obergrenze = std::max(Zustand->ergebnis.besetzt, Zustand->modell.grenze);
    Zustand->ergebnis.anteil = Anteil(Zustand->modell, Zustand->start);
}

TWochenOptimierung::~TWochenOptimierung() = default;

void TWochenOptimierung::Suchen()
{
    const Modell &modell = Zustand->modell;
    const TOptimierEinstellungen &einstellungen = Zustand->einstellungen;
    TOptimierErgebnis &ergebnis = Zustand->ergebnis;
    const auto ende = Zustand->ende;
    const bool zuGross = static_cast<double>(modell.spalten.size())
        > std::max(HoechstensSpalten, SpaltenProSekunde * einstellungen.zeitSekunden);
    const auto uebrig = [&] {
        return zuGross
            ? 0.0
            : std::chrono::duration<double>(ende - std::chrono::steady_clock::now()).count();
    };
    // The flows are cheap at any size: they get the time a model too large
    // for the solver does not.
    const auto uebrigFuerFluesse = [&] {
        return std::chrono::duration<double>(ende - std::chrono::steady_clock::now()).count();
    };
    if (modell.unvollstaendig) {
        ergebnis.abgebrochen
            = einstellungen.abbrechen != nullptr && einstellungen.abbrechen->load();
        ergebnis.schluss
            = ergebnis.abgebrochen ? TOptimierSchluss::Abgebrochen : TOptimierSchluss::Zeit;
        ergebnis.uebernommen = !ergebnis.abgebrochen || ergebnis.besetzt > Zustand->vorherBesetzt;
        return;
    }

    if (InStrecken(einstellungen)) {
        StreckenSuchen();
        return;
    }

    Suche suche;
    suche.einstellungen = &einstellungen;
    suche.ende = ende;
    suche.festBesetzt = modell.festBesetzt;
    suche.bloecke = ergebnis.bloecke;

    // First as many blocks as possible: without the rest rule and the
    // breaks the flow has
    // found them, and nothing is left to search when the start already
    // staffs as many as the flow allows.
    const std::vector<double> &start = Zustand->start;
    const int startBesetzt = Zuordnungen(modell, start);
    suche.obergrenze = ergebnis.obergrenze;
    suche.Melden(-startBesetzt, -(modell.grenze - modell.festBesetzt));
    Loesung erste { start, static_cast<double>(-startBesetzt), -COIN_DBL_MAX, false };
    if (modell.festBesetzt + startBesetzt >= modell.grenze) {
        erste.bewiesen = true;
        erste.schranke = erste.wert;
    } else if (modell.flussGenau && modell.meisteFertig
        && (einstellungen.abbrechen == nullptr || !einstellungen.abbrechen->load())) {
        // Taken only by a search that was not cancelled before it began.
        const double meiste = -static_cast<double>(modell.grenze - modell.festBesetzt);
        erste = { modell.meiste, meiste, meiste, true };
        suche.Melden(meiste, meiste);
    } else if (uebrig() > 0.0 && !suche.Schluss()) {
        auto lp1 = AlsLp(modell, true, 0);
        erste = Loesen(*lp1, start, -startBesetzt, uebrig(), suche, true);
    }
    const int besetzt = Zuordnungen(modell, erste.werte);
    ergebnis.sekundenBloecke = einstellungen.zeitSekunden
        - std::chrono::duration<double>(ende - std::chrono::steady_clock::now()).count();
    ergebnis.besetzt = modell.festBesetzt + besetzt;
    ergebnis.obergrenze = erste.bewiesen
        ? ergebnis.besetzt
        : std::clamp(erste.schranke > -1e40
                ? modell.festBesetzt + static_cast<int>(std::floor(-erste.schranke + 1e-6))
                : modell.grenze,
            ergebnis.besetzt, modell.grenze);

    // Then, keeping that many, the largest smallest share, and after that
    // as few hand-overs and as small a largest shortfall as the time left
    // allows. Each of these ends early once it gains nothing for a while.
    suche.ersteStufe = false;
    suche.besetzt = ergebnis.besetzt;
    suche.obergrenze = ergebnis.obergrenze;
    suche.Melden(0.0, 0.0);
    suche.strecke = StreckeAnteil * einstellungen.zeitSekunden;

    std::vector<double> verteilt = erste.werte;
    double anteil = Anteil(modell, verteilt);
    double schranke = anteil;
    const bool jemand
        = std::any_of(modell.moeglich.begin(), modell.moeglich.end(), [](int m) { return m > 0; });
    bool anteilBewiesen = !jemand;
    // The fairest share the flow allows, exactly, by bisection over
    // max-flows, within a third of the time left: where the flow is the
    // whole first stage, that plan is the fairest; else its share bounds
    // what the rules allow with as many blocks.
    double flussSchranke = 1.0;
    if (jemand && uebrigFuerFluesse() > 0.0 && !suche.Schluss()) {
        const auto frist = std::chrono::steady_clock::now()
            + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                std::chrono::duration<double>(uebrigFuerFluesse() / (zuGross ? 1.0 : 3.0)));
        const TFairsterFluss fair = FairsterFluss(modell, besetzt, anteil, frist);
        flussSchranke = std::max(anteil, fair.schranke);
        // A plan as fair as the one there is not taken: that one came from
        // the greedy start and keeps its shifts in fewer hands.
        if (modell.flussGenau && !fair.werte.empty()
            && Anteil(modell, fair.werte) > anteil + 1e-12) {
            verteilt = fair.werte;
            anteil = Anteil(modell, verteilt);
        }
        anteilBewiesen = modell.flussGenau && fair.fertig && anteil >= fair.schranke - 1e-12;
        schranke = std::max(anteil, flussSchranke);
    }
    if (jemand && !anteilBewiesen && uebrig() > 0.0 && !suche.Schluss()) {
        auto lpA = AlsAnteilLp(modell, besetzt);
        // The relaxation's bound first, stopped with the rest when time is up.
        // Its root is what finds fairer plans: no stretch counts before it.
        LpWaechter waechter(&suche);
        lpA->getModelPtr()->passInEventHandler(&waechter);
        suche.abgebrochen = false;
        const double strecke = std::exchange(suche.strecke, 0.0);
        lpA->initialSolve();
        suche.strecke = strecke;
        schranke = lpA->isProvenOptimal() && !suche.abgebrochen
            ? std::clamp(-lpA->getObjValue(), anteil, flussSchranke)
            : flussSchranke;
        std::vector<double> startA = verteilt;
        startA.push_back(anteil);
        suche.naechster = [&modell](double a) { return NaechsterAnteil(modell, a); };
        suche.stillstandImLp = true;
        if (anteil >= schranke - 1e-9) {
            anteilBewiesen = true;
        } else {
            // Two thirds of the time left at most: the hand-overs need some.
            const Loesung a = Loesen(*lpA, startA, -anteil, uebrig() * 2.0 / 3.0, suche, false);
            verteilt.assign(
                a.werte.begin(), a.werte.begin() + static_cast<std::ptrdiff_t>(start.size()));
            anteil = Anteil(modell, verteilt);
            anteilBewiesen = a.bewiesen;
        }
        suche.naechster = nullptr;
    }
    ergebnis.anteil = anteil;
    ergebnis.anteilSchranke = std::max(schranke, anteil);

    std::vector<int> mindestProMitarbeiter(modell.moeglich.size(), 0);
    for (std::size_t e = 0; e < modell.moeglich.size(); ++e)
        mindestProMitarbeiter[e] = static_cast<int>(std::ceil(anteil * modell.moeglich[e] - 1e-7));
    const std::vector<double> zweiterStart = Ergaenzt(modell, Getauscht(modell, verteilt));
    Loesung zweite { zweiterStart, Wert(modell, zweiterStart), -COIN_DBL_MAX, false };
    if (uebrig() > 0.0 && !suche.Schluss()) {
        auto lp2 = AlsLp(modell, false, besetzt, mindestProMitarbeiter);
        suche.strecke = StreckeTag * einstellungen.zeitSekunden;
        zweite = UebergabenTageweise(
            modell, *lp2, zweite, ende, StreckeAnteil * einstellungen.zeitSekunden, suche);
    }

    ergebnis.besetzt = modell.festBesetzt + Zuordnungen(modell, zweite.werte);
    ergebnis.obergrenze = std::max(ergebnis.obergrenze, ergebnis.besetzt);
    ergebnis.anteil = Anteil(modell, zweite.werte);
    ergebnis.optimal = erste.bewiesen && anteilBewiesen && zweite.bewiesen;
    ergebnis.wert = zweite.wert;
    ergebnis.schranke = zweite.schranke;
    Zustand->loesung = zweite.werte;
    ergebnis.schluss = Schluss(ergebnis, zuGross || uebrig() <= 0.0, einstellungen);

    // A cancel keeps the plan found only when it is better than the one
    // before; a search that ran to its end replaces it as always.
    ergebnis.abgebrochen = einstellungen.abbrechen != nullptr && einstellungen.abbrechen->load();
    if (ergebnis.abgebrochen) {
        double vorherAnteil = 1.0;
        for (std::size_t e = 0; e < modell.moeglich.size(); ++e)
            if (modell.moeglich[e] > 0) {
                const auto it = Zustand->vorherHalbstunden.find(modell.alle[e]);
                const int h = it != Zustand->vorherHalbstunden.end() ? it->second : 0;
                vorherAnteil = std::min(vorherAnteil, static_cast<double>(h) / modell.moeglich[e]);
            }
        const int uebergaben = UebergabenIn(modell, zweite.werte);
        ergebnis.uebernommen = ergebnis.besetzt != Zustand->vorherBesetzt
            ? ergebnis.besetzt > Zustand->vorherBesetzt
            : std::abs(ergebnis.anteil - vorherAnteil) > 1e-9
            ? ergebnis.anteil > vorherAnteil
            : uebergaben < Zustand->vorherUebergaben;
    }
}

// The plan in stretches: the flow gives the most blocks without the rest
// and the breaks and, by bisection, the fairest share of them, both bounds
// of what the rules allow; the stretches are laid out from that fair flow.
void TWochenOptimierung::StreckenSuchen()
{
    Modell &modell = Zustand->modell;
    const TOptimierEinstellungen &einstellungen = Zustand->einstellungen;
    TOptimierErgebnis &ergebnis = Zustand->ergebnis;
    const auto ende = Zustand->ende;
    const auto uebrig = [&] {
        return std::chrono::duration<double>(ende - std::chrono::steady_clock::now()).count();
    };
    // A large week holds a value per column in each of these: what is no
    // longer needed goes before the next flow is built.
    // The fair flow's plan is what the stretches start from; without one
    // they start from the targets alone.
    const std::vector<double> &meiste = modell.meisteFertig ? modell.meiste : Zustand->start;
    const int flussBesetzt = Zuordnungen(modell, meiste);
    const bool jemand
        = std::any_of(modell.moeglich.begin(), modell.moeglich.end(), [](int m) { return m > 0; });
    TFairsterFluss fair;
    fair.anteil = Anteil(modell, meiste);
    std::vector<double>().swap(Zustand->loesung);
    std::vector<double>().swap(Zustand->start);
    std::vector<double>().swap(modell.meiste);
    fair.schranke = jemand ? 1.0 : fair.anteil;
    bool fairFertig = !jemand;
    if (jemand && uebrig() > 0.0) {
        const auto frist = std::chrono::steady_clock::now()
            + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                std::chrono::duration<double>(uebrig() / 2.0));
        TFairsterFluss f = FairsterFluss(modell, flussBesetzt, fair.anteil, frist);
        if (!f.werte.empty())
            fair = std::move(f);
        else
            fair.schranke = std::max(fair.anteil, f.schranke);
        fairFertig = fair.fertig;
    }
    // A stretch of fruitless tries as long as the block model's stages wait.
    const auto melden = [&](int besetzt) {
        if (einstellungen.fortschritt)
            einstellungen.fortschritt({ modell.festBesetzt + besetzt,
                std::max(modell.festBesetzt + besetzt, modell.grenze), ergebnis.bloecke });
    };
    std::vector<double> plan = StreckenPlan(
        modell, einstellungen, fair.werte, ende, StreckeStrecken * einstellungen.zeitSekunden, melden);
    const bool abgebrochen = einstellungen.abbrechen != nullptr && einstellungen.abbrechen->load();
    ergebnis.sekundenBloecke = einstellungen.zeitSekunden - uebrig();
    ergebnis.besetzt = modell.festBesetzt + Zuordnungen(modell, plan);
    ergebnis.obergrenze = std::max(ergebnis.besetzt, modell.meisteFertig ? modell.grenze : ergebnis.bloecke);
    ergebnis.anteil = Anteil(modell, plan);
    ergebnis.anteilSchranke = std::max(ergebnis.anteil, fair.schranke);
    // The bounds under the rules where time is left; else the free ones.
    TRegelSchranken regeln { ergebnis.obergrenze, ergebnis.anteilSchranke, false };
    if (uebrig() > 0.0)
        regeln = RegelSchranken(modell, einstellungen.regeln, plan, ende);
    ergebnis.regelGrenze = std::max(ergebnis.besetzt, std::min(ergebnis.obergrenze, regeln.bloecke));
    ergebnis.regelAnteil = std::max(ergebnis.anteil, std::min(ergebnis.anteilSchranke, regeln.anteil));
    ergebnis.obergrenze = ergebnis.regelGrenze;
    ergebnis.optimal = (modell.meisteFertig && fairFertig && ergebnis.besetzt >= ergebnis.obergrenze
                           && ergebnis.anteil >= ergebnis.anteilSchranke - 1e-9)
        || (regeln.fertig && ergebnis.besetzt >= regeln.bloecke
            && ergebnis.anteil >= regeln.anteil - 1e-9);
    Zustand->loesung = Ergaenzt(modell, std::move(plan));
    ergebnis.wert = 0.0;
    ergebnis.schranke = 0.0;
    ergebnis.schluss = abgebrochen ? TOptimierSchluss::Abgebrochen
        : ergebnis.optimal         ? TOptimierSchluss::Bewiesen
        : uebrig() <= 0.0          ? TOptimierSchluss::Zeit
                                   : TOptimierSchluss::Stillstand;
    ergebnis.abgebrochen = abgebrochen;
    if (abgebrochen)
        ergebnis.uebernommen = ergebnis.besetzt > Zustand->vorherBesetzt;
}

// What the check still lists after the plan in stretches, where a planned
// block causes it (rules the stretches are not laid out by, such as the
// young workers' and the minijobbers', which the week asks of its person
// queries), loses those planned blocks, pinned ones kept, until it lists
// nothing more of them; each round takes blocks only, so it ends. The
// rest when switched off, and the target when the account is evened out
// (which plans against the target less the Saldo), stay as they are.
bool Nachpruefen(TWoche &woche, const TOptimierEinstellungen &einstellungen)
{
    bool entfernt = false;
    bool weiter = true;
    while (weiter) {
        weiter = false;
        for (const TVerstoss &v : Pruefen(woche, einstellungen.regeln)) {
            if ((v.regel == TRegel::Ruhezeit && !einstellungen.ruhezeit)
                || (v.regel == TRegel::UeberSoll && einstellungen.saldo))
                continue;
            for (const TZelle &z : v.zellen) {
                TTag &tag = woche.GetTag(z.tag);
                const bool spaet = z.block > SchichtBloecke;
                const std::int32_t s = 2 * z.spalte + (spaet ? 1 : 0);
                if (s >= tag.GetSchichtAnzahl())
                    continue;
                TSchicht &schicht = tag.GetSchicht(s);
                const std::int32_t index = z.block - 1 - (spaet ? SchichtBloecke : 0);
                if (index < 0 || index >= schicht.GetDauer() || schicht.IstFest(index)
                    || schicht.GetBlock(index) == nullptr || schicht.GetBlock(index) != v.mitarbeiter)
                    continue;
                schicht.SetBlock(index, nullptr, false);
                weiter = true;
                entfernt = true;
            }
        }
    }
    return entfernt;
}


TOptimierErgebnis TWochenOptimierung::Eintragen()
{
    TOptimierErgebnis &ergebnis = Zustand->ergebnis;
    if (Zustand->modell.unvollstaendig) {
        // The greedy plan stands, unless a cancel asks for the plan before.
        if (!ergebnis.uebernommen)
            Wiederherstellen(Zustand->woche, Zustand->vorher);
    } else if (ergebnis.uebernommen) {
        ::Eintragen(Zustand->woche, Zustand->staff, Zustand->modell, Zustand->loesung.data());
        if (InStrecken(Zustand->einstellungen) && Nachpruefen(Zustand->woche, Zustand->einstellungen)) {
            Zustand->woche.StundenGutschreiben(Zustand->staff);
            ergebnis.besetzt = BesetzteBloecke(Zustand->woche);
            ergebnis.optimal = false;
            const Modell &modell = Zustand->modell;
            double anteil = 1.0;
            for (std::size_t e = 0; e < modell.moeglich.size(); ++e)
                if (modell.moeglich[e] > 0)
                    anteil = std::min(anteil, 2.0 * modell.alle[e]->GetIststunden() / modell.moeglich[e]);
            ergebnis.anteil = anteil;
        }
    } else
        Wiederherstellen(Zustand->woche, Zustand->vorher);
    ergebnis.uebergaben = Uebergaben(Zustand->woche);
    ergebnis.strecken = 0;
    for (int tag = ErsterTag; tag <= LetzterTag; ++tag)
        ergebnis.strecken
            += static_cast<int>(Strecken(Tagesplan(Zustand->woche.GetTag(tag))).size());
    double luecke = 0.0;
    const Modell &modell = Zustand->modell;
    for (std::size_t e = 0; e < modell.alle.size(); ++e)
        luecke = std::max(luecke, modell.sollStunden[e] - modell.alle[e]->GetIststunden());
    ergebnis.groessteLuecke = luecke;
    return ergebnis;
}

TOptimierErgebnis WocheOptimieren(
    TWoche &woche, TMaListe &staff, const TOptimierEinstellungen &einstellungen)
{
    TWochenOptimierung optimierung(woche, staff, einstellungen);
    optimierung.Suchen();
    return optimierung.Eintragen();
}

void ModellSchreiben(TWoche &woche, TMaListe &staff, const TOptimierEinstellungen &einstellungen,
    const std::string &name)
{
    const Modell modell = Aufbauen(woche, staff, einstellungen);
    AlsLp(modell, true, 0)->writeMps(name.c_str(), "mps");
}

int BesetzteBloecke(TWoche &woche)
{
    int anzahl = 0;
    for (int tag = ErsterTag; tag <= LetzterTag; ++tag) {
        TTag &t = woche.GetTag(tag);
        for (std::int32_t s = 0; s < t.GetSchichtAnzahl(); ++s)
            anzahl += static_cast<int>(t.GetSchicht(s).GetBloecke().size());
    }
    return anzahl;
}

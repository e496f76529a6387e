/*
 * Turns the week's model into problems for the Clp solver, which minimises, so whatever should
 * grow carries a cost of -1. Each function flattens the model's rows into row-wise arrays, appends
 * the rows its stage needs and loads the result with column bounds and costs. Both leave the model
 * unchanged and need one built with its rows. Pinned blocks have no column, so they enter only
 * through the bounds.
 */
#include "uOptimierModell.h"

#include <CoinPackedMatrix.hpp>
#include <OsiClpSolverInterface.hpp>

namespace Optimierung
{

// The first stage: the assignments alone, as many as possible. The last:
// the whole model with at least mindestens assignments and each employee at
// least his half hours of mindestProMitarbeiter (pinned ones included),
// fewest hand-overs first.
std::unique_ptr<OsiClpSolverInterface> AlsLp(const Modell &modell, bool ersteStufe, int mindestens,
    const std::vector<int> &mindestProMitarbeiter)
{
    // The rows after zeilenErsteStufe also use hand-over and shortfall columns, so rows and
    // columns must be cut off together.
    const std::size_t anzahlZeilen = ersteStufe ? modell.zeilenErsteStufe : modell.zeilen.size();
    const int anzahlSpalten
        = ersteStufe ? static_cast<int>(modell.spalten.size()) : modell.anzahlSpalten;
    // Row i occupies the entries from starts[i] up to starts[i + 1]: rows of 2 and 3 entries give
    // 0, 2, 5.
    std::vector<int> starts { 0 };
    std::vector<int> indizes;
    std::vector<double> werte;
    std::vector<double> unten, oben;
    const auto zeileDazu = [&](const Zeile &zeile) {
        for (const auto &[k, w] : zeile.eintraege) {
            indizes.push_back(k);
            werte.push_back(w);
        }
        starts.push_back(static_cast<int>(indizes.size()));
        unten.push_back(zeile.unten);
        oben.push_back(zeile.oben);
    };
    for (std::size_t i = 0; i < anzahlZeilen; ++i)
        zeileDazu(modell.zeilen[i]);
    if (!ersteStufe) {
        // Without this floor, dropping assignments could pay: a hand-over costs more than the
        // largest possible shortfall.
        Zeile alle;
        for (std::size_t k = 0; k < modell.spalten.size(); ++k)
            alle.eintraege.emplace_back(static_cast<int>(k), 1.0);
        alle.unten = mindestens;
        zeileDazu(alle);
        for (std::size_t e = 0; e < mindestProMitarbeiter.size(); ++e) {
            // With a minimum of 20 and 6 pinned, his columns must supply 14. If he has no columns,
            // the row stays empty with a positive lower bound and the problem is infeasible.
            const int rest = mindestProMitarbeiter[e] - modell.festeBloecke[e];
            if (rest <= 0)
                continue;
            Zeile seine;
            for (int k : modell.proMitarbeiter[e])
                seine.eintraege.emplace_back(k, 1.0);
            seine.unten = rest;
            zeileDazu(seine);
        }
    }
    std::vector<double> kosten(modell.kosten.begin(), modell.kosten.begin() + anzahlSpalten);
    if (ersteStufe)
        std::fill(kosten.begin(), kosten.end(), -1.0);
    CoinPackedMatrix matrix(false, anzahlSpalten, static_cast<int>(unten.size()),
        static_cast<CoinBigIndex>(indizes.size()), werte.data(), indizes.data(), starts.data(),
        nullptr);
    auto lp = std::make_unique<OsiClpSolverInterface>();
    lp->loadProblem(matrix, modell.spalteUnten.data(), modell.spalteOben.data(), kosten.data(),
        unten.data(), oben.data());
    // Hand-over and shortfall columns stay continuous; with whole assignments, minimising already
    // settles them on whole values.
    for (int k = 0; k < anzahlSpalten; ++k)
        if (modell.ganzzahlig[static_cast<std::size_t>(k)])
            lp->setInteger(k);
    lp->messageHandler()->setLogLevel(0);
    return lp;
}

// The share stage: the assignments with at least mindestens of them, and a
// last column t, the smallest share, to be made as large as possible:
// moeglich * t <= pinned + assigned half hours for each available employee.
std::unique_ptr<OsiClpSolverInterface> AlsAnteilLp(const Modell &modell, int mindestens)
{
    // In the full model this index belongs to another column, if there is one, so only first-stage
    // rows may be copied here.
    const int t = static_cast<int>(modell.spalten.size());
    std::vector<int> starts { 0 };
    std::vector<int> indizes;
    std::vector<double> werte;
    std::vector<double> unten, oben;
    const auto zeileDazu = [&](const Zeile &zeile) {
        for (const auto &[k, w] : zeile.eintraege) {
            indizes.push_back(k);
            werte.push_back(w);
        }
        starts.push_back(static_cast<int>(indizes.size()));
        unten.push_back(zeile.unten);
        oben.push_back(zeile.oben);
    };
    for (std::size_t i = 0; i < modell.zeilenErsteStufe; ++i)
        zeileDazu(modell.zeilen[i]);
    Zeile alle;
    for (int k = 0; k < t; ++k)
        alle.eintraege.emplace_back(k, 1.0);
    alle.unten = mindestens;
    zeileDazu(alle);
    for (std::size_t e = 0; e < modell.moeglich.size(); ++e) {
        if (modell.moeglich[e] == 0)
            continue;
        Zeile anteil;
        // With moeglich 40, 10 pinned and t at 0.5, the row reads 20 - assigned <= 10, so he needs
        // at least 10 more.
        anteil.eintraege.emplace_back(t, modell.moeglich[e]);
        for (int k : modell.proMitarbeiter[e])
            anteil.eintraege.emplace_back(k, -1.0);
        anteil.oben = modell.festeBloecke[e];
        zeileDazu(anteil);
    }
    std::vector<double> spalteUnten(modell.spalteUnten.begin(), modell.spalteUnten.begin() + t);
    std::vector<double> spalteOben(modell.spalteOben.begin(), modell.spalteOben.begin() + t);
    std::vector<double> kosten(static_cast<std::size_t>(t), 0.0);
    // Assignments cost nothing here, so the objective is -t alone; the cap of 1 keeps it bounded
    // even when nobody is available.
    spalteUnten.push_back(0.0);
    spalteOben.push_back(1.0);
    kosten.push_back(-1.0);
    CoinPackedMatrix matrix(false, t + 1, static_cast<int>(unten.size()),
        static_cast<CoinBigIndex>(indizes.size()), werte.data(), indizes.data(), starts.data(),
        nullptr);
    auto lp = std::make_unique<OsiClpSolverInterface>();
    lp->loadProblem(
        matrix, spalteUnten.data(), spalteOben.data(), kosten.data(), unten.data(), oben.data());
    // t is left out because it is a fraction.
    for (int k = 0; k < t; ++k)
        lp->setInteger(k);
    lp->messageHandler()->setLogLevel(0);
    return lp;
}

} // namespace Optimierung

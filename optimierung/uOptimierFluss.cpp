#include "uOptimierModell.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace Optimierung
{

// Without the rest rule and the breaks the first stage is a flow: hours from each employee
// through his days and his half hours (one place at a time) to the blocks
// he may take, one each. Augmenting the given assignments keeps every block
// they staff staffed, by whoever the paths leave it to, and ends at the
// most. With either it is a relaxation, so its value still bounds.
// Returns the assignments without the pinned blocks; `fertig` says whether
// it got to the end before `frist` (else they only staff more than the start).
std::vector<double> MeisteBloecke(const Modell &modell, const std::vector<double> &start,
    std::chrono::steady_clock::time_point frist, bool &fertig)
{
    struct Kante {
        int nach;
        int frei;
    };
    std::vector<Kante> kanten;
    std::vector<std::vector<int>> aus;
    const auto knoten = [&] {
        aus.emplace_back();
        return static_cast<int>(aus.size()) - 1;
    };
    const auto kante = [&](int von, int nach, int kapazitaet) {
        aus[static_cast<std::size_t>(von)].push_back(static_cast<int>(kanten.size()));
        kanten.push_back({ nach, kapazitaet });
        aus[static_cast<std::size_t>(nach)].push_back(static_cast<int>(kanten.size()));
        kanten.push_back({ von, 0 });
        return static_cast<int>(kanten.size()) - 2;
    };
    const int quelle = knoten();
    const int senke = knoten();
    const std::size_t anzahl = modell.alle.size();
    std::vector<int> mitarbeiter(anzahl), mitarbeiterKante(anzahl);
    std::vector<std::vector<int>> tage(anzahl), tagKanten(anzahl);
    for (std::size_t e = 0; e < anzahl; ++e) {
        mitarbeiter[e] = knoten();
        mitarbeiterKante[e] = kante(quelle, mitarbeiter[e], modell.stundenRest[e]);
        tage[e].assign(TageProWoche + 1, -1);
        tagKanten[e].assign(TageProWoche + 1, -1);
    }
    std::vector<int> bloecke(modell.bloecke.size(), -1), blockKanten(modell.bloecke.size(), -1);
    std::vector<std::map<std::pair<int, int>, std::pair<int, int>>> zeiten(anzahl);
    std::vector<int> spaltenKanten(modell.spalten.size());
    for (std::size_t k = 0; k < modell.spalten.size(); ++k) {
        const Spalte &sp = modell.spalten[k];
        const auto e = static_cast<std::size_t>(sp.mitarbeiter);
        const auto b = static_cast<std::size_t>(sp.block);
        const Block &block = modell.bloecke[b];
        const auto tag = static_cast<std::size_t>(block.tag);
        if (tage[e][tag] < 0) {
            tage[e][tag] = knoten();
            tagKanten[e][tag] = kante(mitarbeiter[e], tage[e][tag], modell.tagRest[e][tag]);
        }
        auto [it, neu] = zeiten[e].try_emplace({ block.tag, block.zeit }, -1, -1);
        if (neu) {
            it->second.first = knoten();
            it->second.second = kante(tage[e][tag], it->second.first, 1);
        }
        if (bloecke[b] < 0) {
            bloecke[b] = knoten();
            blockKanten[b] = kante(bloecke[b], senke, 1);
        }
        spaltenKanten[k] = kante(it->second.first, bloecke[b], 1);
    }
    // The given assignments as the flow to begin with; they keep the
    // model's rows, so every capacity holds them.
    const auto schicken = [&](int k) {
        kanten[static_cast<std::size_t>(k)].frei -= 1;
        kanten[static_cast<std::size_t>(k ^ 1)].frei += 1;
    };
    for (std::size_t k = 0; k < modell.spalten.size(); ++k) {
        if (start[k] < 0.5)
            continue;
        const Spalte &sp = modell.spalten[k];
        const auto e = static_cast<std::size_t>(sp.mitarbeiter);
        const auto b = static_cast<std::size_t>(sp.block);
        const Block &block = modell.bloecke[b];
        schicken(mitarbeiterKante[e]);
        schicken(tagKanten[e][static_cast<std::size_t>(block.tag)]);
        schicken(zeiten[e].at({ block.tag, block.zeit }).second);
        schicken(spaltenKanten[k]);
        schicken(blockKanten[b]);
    }
    // Shortest augmenting paths in phases (Dinic).
    std::vector<int> stufe(aus.size()), naechste(aus.size());
    std::vector<int> schlange;
    const auto stufen = [&] {
        std::fill(stufe.begin(), stufe.end(), -1);
        schlange.assign(1, quelle);
        stufe[static_cast<std::size_t>(quelle)] = 0;
        for (std::size_t i = 0; i < schlange.size(); ++i) {
            const int v = schlange[i];
            for (int k : aus[static_cast<std::size_t>(v)]) {
                const Kante &ka = kanten[static_cast<std::size_t>(k)];
                if (ka.frei > 0 && stufe[static_cast<std::size_t>(ka.nach)] < 0) {
                    stufe[static_cast<std::size_t>(ka.nach)]
                        = stufe[static_cast<std::size_t>(v)] + 1;
                    schlange.push_back(ka.nach);
                }
            }
        }
        return stufe[static_cast<std::size_t>(senke)] >= 0;
    };
    // One unit per path: every path ends in a block's edge of capacity 1.
    // Iterative, the path kept on a stack of edges.
    std::vector<int> pfad;
    const auto vorwaerts = [&] {
        pfad.clear();
        int v = quelle;
        while (v != senke) {
            const auto uv = static_cast<std::size_t>(v);
            auto &i = naechste[uv];
            const auto &liste = aus[uv];
            while (i < static_cast<int>(liste.size())) {
                const Kante &ka
                    = kanten[static_cast<std::size_t>(liste[static_cast<std::size_t>(i)])];
                if (ka.frei > 0 && stufe[static_cast<std::size_t>(ka.nach)] == stufe[uv] + 1)
                    break;
                ++i;
            }
            if (i == static_cast<int>(liste.size())) {
                // A dead end: never again in this phase.
                stufe[uv] = -1;
                if (pfad.empty())
                    return false;
                v = kanten[static_cast<std::size_t>(pfad.back() ^ 1)].nach;
                pfad.pop_back();
                ++naechste[static_cast<std::size_t>(v)];
                continue;
            }
            const int k = liste[static_cast<std::size_t>(i)];
            pfad.push_back(k);
            v = kanten[static_cast<std::size_t>(k)].nach;
        }
        for (int k : pfad)
            schicken(k);
        return true;
    };
    fertig = false;
    while (std::chrono::steady_clock::now() < frist) {
        if (!stufen()) {
            fertig = true;
            break;
        }
        std::fill(naechste.begin(), naechste.end(), 0);
        while (vorwaerts()) { }
    }
    std::vector<double> werte(modell.spalten.size(), 0.0);
    for (std::size_t k = 0; k < modell.spalten.size(); ++k)
        werte[k] = kanten[static_cast<std::size_t>(spaltenKanten[k])].frei == 0 ? 1.0 : 0.0;
    return werte;
}

// The smallest share of his possible half hours any available employee
// gets from the assignments; 1 when nobody is available.
double Anteil(const Modell &modell, const std::vector<double> &werte)
{
    double kleinster = 1.0;
    for (std::size_t e = 0; e < modell.moeglich.size(); ++e) {
        if (modell.moeglich[e] == 0)
            continue;
        int halbstunden = modell.festeBloecke[e];
        for (int k : modell.proMitarbeiter[e])
            halbstunden += werte[static_cast<std::size_t>(k)] > 0.5 ? 1 : 0;
        kleinster = std::min(kleinster, static_cast<double>(halbstunden) / modell.moeglich[e]);
    }
    return kleinster;
}

// The next share above `anteil` any plan could have as its smallest: each
// employee must get more than that share, so at least his next half hour.
double NaechsterAnteil(const Modell &modell, double anteil)
{
    double naechster = COIN_DBL_MAX;
    for (int m : modell.moeglich)
        if (m > 0)
            naechster = std::min(naechster, (std::floor(anteil * m + 1e-7) + 1.0) / m);
    return naechster;
}

// What the last stage's objective is at least: no hand-over, and the
// largest shortfall of anyone who could not work his target even alone.
double KleinsterWert(const Modell &modell)
{
    int luecke = 0;
    for (std::size_t e = 0; e < modell.alle.size(); ++e) {
        if (modell.proMitarbeiter[e].empty())
            continue;
        const int soll
            = static_cast<int>(std::floor(modell.alle[e]->GetSollstunden() * 2.0 + 1e-9));
        const int rest = std::max(0, soll - modell.festeBloecke[e]);
        luecke = std::max(luecke, rest - std::max(0, modell.moeglich[e] - modell.festeBloecke[e]));
    }
    return luecke;
}

} // namespace Optimierung

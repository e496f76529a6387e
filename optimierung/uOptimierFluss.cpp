#include "uOptimierModell.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace Optimierung
{

namespace
{

// The flow of the first stage: hours from each employee through his days
// and his half hours (one place at a time) to the blocks he may take, one
// each. Its own, not a library's: every use starts from a flow already
// there (the greedy plan, or the lower bounds of the share) and augments
// it, which keeps what that flow staffs staffed.
class TFlussNetz
{
public:
    explicit TFlussNetz(const Modell &modell)
        : M(modell)
    {
        quelle = Knoten();
        senke = Knoten();
        const std::size_t anzahl = M.alle.size();
        mitarbeiterKante.resize(anzahl);
        std::vector<int> mitarbeiter(anzahl);
        std::vector<std::vector<int>> tage(anzahl);
        tagKanten.resize(anzahl);
        for (std::size_t e = 0; e < anzahl; ++e) {
            mitarbeiter[e] = Knoten();
            mitarbeiterKante[e] = Kante(quelle, mitarbeiter[e], M.stundenRest[e]);
            tage[e].assign(TageProWoche + 1, -1);
            tagKanten[e].assign(TageProWoche + 1, -1);
        }
        std::vector<int> bloecke(M.bloecke.size(), -1);
        blockKanten.assign(M.bloecke.size(), -1);
        zeiten.resize(anzahl);
        spaltenKanten.resize(M.spalten.size());
        for (std::size_t k = 0; k < M.spalten.size(); ++k) {
            const Spalte &sp = M.spalten[k];
            const auto e = static_cast<std::size_t>(sp.mitarbeiter);
            const auto b = static_cast<std::size_t>(sp.block);
            const Block &block = M.bloecke[b];
            const auto tag = static_cast<std::size_t>(block.tag);
            if (tage[e][tag] < 0) {
                tage[e][tag] = Knoten();
                tagKanten[e][tag] = Kante(mitarbeiter[e], tage[e][tag], M.tagRest[e][tag]);
            }
            auto [it, neu] = zeiten[e].try_emplace({ block.tag, block.zeit }, -1, -1);
            if (neu) {
                it->second.first = Knoten();
                it->second.second = Kante(tage[e][tag], it->second.first, 1);
            }
            if (bloecke[b] < 0) {
                bloecke[b] = Knoten();
                blockKanten[b] = Kante(bloecke[b], senke, 1);
            }
            spaltenKanten[k] = Kante(it->second.first, bloecke[b], 1);
        }
        stufe.resize(aus.size());
        naechste.resize(aus.size());
        anfang.reserve(kanten.size());
        for (const TKante &k : kanten)
            anfang.push_back(k.frei);
    }

    // No flow, the capacities as built.
    void Zuruecksetzen()
    {
        for (std::size_t k = 0; k < kanten.size(); ++k)
            kanten[k].frei = anfang[k];
    }

    // The given assignments as the flow to begin with; they keep the
    // model's rows, so every capacity holds them.
    void Vorgeben(const std::vector<double> &start)
    {
        for (std::size_t k = 0; k < M.spalten.size(); ++k) {
            if (start[k] < 0.5)
                continue;
            const Spalte &sp = M.spalten[k];
            const auto e = static_cast<std::size_t>(sp.mitarbeiter);
            const auto b = static_cast<std::size_t>(sp.block);
            const Block &block = M.bloecke[b];
            Schicken(mitarbeiterKante[e]);
            Schicken(tagKanten[e][static_cast<std::size_t>(block.tag)]);
            Schicken(zeiten[e].at({ block.tag, block.zeit }).second);
            Schicken(spaltenKanten[k]);
            Schicken(blockKanten[b]);
        }
    }

    // What employee e may get from the source in all. A capacity raised
    // keeps the flow; one lowered below it is not asked for.
    void Hoechstens(std::size_t e, int halbstunden)
    {
        const int k = mitarbeiterKante[e];
        const int fluss = kanten[static_cast<std::size_t>(k ^ 1)].frei;
        kanten[static_cast<std::size_t>(k)].frei = std::max(0, halbstunden - fluss);
    }

    int Erhalten(std::size_t e) const
    {
        return kanten[static_cast<std::size_t>(mitarbeiterKante[e] ^ 1)].frei;
    }

    // Shortest augmenting paths in phases (Dinic) until none is left or the
    // time is up; true when none is left. Paths start at the source and
    // never come back to it, so no employee loses flow.
    bool Vergroessern(std::chrono::steady_clock::time_point frist)
    {
        while (std::chrono::steady_clock::now() < frist) {
            if (!Stufen())
                return true;
            std::fill(naechste.begin(), naechste.end(), 0);
            while (Vorwaerts()) { }
        }
        return false;
    }

    int Wert() const
    {
        int wert = 0;
        for (std::size_t e = 0; e < mitarbeiterKante.size(); ++e)
            wert += Erhalten(e);
        return wert;
    }

    std::vector<double> Werte() const
    {
        std::vector<double> werte(M.spalten.size(), 0.0);
        for (std::size_t k = 0; k < M.spalten.size(); ++k)
            werte[k] = kanten[static_cast<std::size_t>(spaltenKanten[k])].frei == 0 ? 1.0 : 0.0;
        return werte;
    }

private:
    struct TKante {
        int nach;
        int frei;
    };

    int Knoten()
    {
        aus.emplace_back();
        return static_cast<int>(aus.size()) - 1;
    }

    int Kante(int von, int nach, int kapazitaet)
    {
        aus[static_cast<std::size_t>(von)].push_back(static_cast<int>(kanten.size()));
        kanten.push_back({ nach, kapazitaet });
        aus[static_cast<std::size_t>(nach)].push_back(static_cast<int>(kanten.size()));
        kanten.push_back({ von, 0 });
        return static_cast<int>(kanten.size()) - 2;
    }

    void Schicken(int k)
    {
        kanten[static_cast<std::size_t>(k)].frei -= 1;
        kanten[static_cast<std::size_t>(k ^ 1)].frei += 1;
    }

    bool Stufen()
    {
        std::fill(stufe.begin(), stufe.end(), -1);
        schlange.assign(1, quelle);
        stufe[static_cast<std::size_t>(quelle)] = 0;
        for (std::size_t i = 0; i < schlange.size(); ++i) {
            const int v = schlange[i];
            for (int k : aus[static_cast<std::size_t>(v)]) {
                const TKante &ka = kanten[static_cast<std::size_t>(k)];
                if (ka.frei > 0 && stufe[static_cast<std::size_t>(ka.nach)] < 0) {
                    stufe[static_cast<std::size_t>(ka.nach)]
                        = stufe[static_cast<std::size_t>(v)] + 1;
                    schlange.push_back(ka.nach);
                }
            }
        }
        return stufe[static_cast<std::size_t>(senke)] >= 0;
    }

    // One unit per path: every path ends in a block's edge of capacity 1.
    // Iterative, the path kept on a stack of edges.
    bool Vorwaerts()
    {
        pfad.clear();
        int v = quelle;
        while (v != senke) {
            const auto uv = static_cast<std::size_t>(v);
            auto &i = naechste[uv];
            const auto &liste = aus[uv];
            while (i < static_cast<int>(liste.size())) {
                const TKante &ka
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
            Schicken(k);
        return true;
    }

    const Modell &M;
    std::vector<TKante> kanten;
    std::vector<std::vector<int>> aus;
    int quelle = 0;
    int senke = 0;
    std::vector<int> mitarbeiterKante;
    std::vector<std::vector<int>> tagKanten;
    std::vector<int> blockKanten;
    std::vector<std::map<std::pair<int, int>, std::pair<int, int>>> zeiten;
    std::vector<int> spaltenKanten;
    std::vector<int> stufe, naechste, schlange, pfad;
    std::vector<int> anfang;
};

} // namespace

// Without the rest rule and the breaks the first stage is a flow.
// Augmenting the given assignments keeps every block they staff staffed, by
// whoever the paths leave it to, and ends at the most. With either it is a
// relaxation, so its value still bounds. Returns the assignments without
// the pinned blocks; `fertig` says whether it got to the end before `frist`
// (else they only staff more than the start).
std::vector<double> MeisteBloecke(const Modell &modell, const std::vector<double> &start,
    std::chrono::steady_clock::time_point frist, bool &fertig)
{
    TFlussNetz netz(modell);
    netz.Vorgeben(start);
    fertig = netz.Vergroessern(frist);
    return netz.Werte();
}

TFairsterFluss FairsterFluss(
    const Modell &modell, int meiste, double vonAnteil, std::chrono::steady_clock::time_point frist)
{
    const std::size_t anzahl = modell.alle.size();
    // Whether some flow staffs `meiste` blocks and gives everyone available
    // at least this share: first the lower bounds alone, then, with the
    // capacities raised, the rest; the paths of the second step take no
    // half hour from anyone.
    TFlussNetz netz(modell);
    const auto versuchen = [&](double anteil, std::vector<double> *werte) -> int {
        netz.Zuruecksetzen();
        std::vector<int> mindest(anzahl, 0);
        for (std::size_t e = 0; e < anzahl; ++e) {
            if (modell.moeglich[e] == 0)
                continue;
            mindest[e] = std::max(0,
                static_cast<int>(std::ceil(anteil * modell.moeglich[e] - 1e-7))
                    - modell.festeBloecke[e]);
        }
        for (std::size_t e = 0; e < anzahl; ++e)
            netz.Hoechstens(e, std::min(mindest[e], modell.stundenRest[e]));
        if (!netz.Vergroessern(frist))
            return -1;
        for (std::size_t e = 0; e < anzahl; ++e)
            if (netz.Erhalten(e) < mindest[e])
                return 0;
        for (std::size_t e = 0; e < anzahl; ++e)
            netz.Hoechstens(e, modell.stundenRest[e]);
        if (!netz.Vergroessern(frist))
            return -1;
        if (netz.Wert() < meiste)
            return 0;
        if (werte != nullptr)
            *werte = netz.Werte();
        return 1;
    };

    TFairsterFluss ergebnis;
    ergebnis.anteil = vonAnteil;
    ergebnis.schranke = 1.0;
    if (versuchen(vonAnteil, &ergebnis.werte) != 1) {
        ergebnis.werte.clear();
        return ergebnis;
    }
    // Bisection over the shares a plan can have: each is his half hours
    // over what he could work, so between two of them the next one above
    // the lower end is tried.
    // unten: a share some flow has; every share from ueber on is ruled out.
    double unten = vonAnteil;
    double ueber = 2.0;
    while (true) {
        const double naechster = NaechsterAnteil(modell, unten);
        if (naechster > 1.0 + 1e-12 || naechster >= ueber - 1e-12) {
            ergebnis.fertig = true;
            break;
        }
        const double mitte = std::min(1.0, ueber) / 2.0 + unten / 2.0;
        const double probe = std::max(naechster, mitte);
        std::vector<double> werte;
        const int ok = versuchen(probe, &werte);
        if (ok < 0)
            break;
        if (ok == 1) {
            // The plan found may share more than asked.
            unten = std::max(probe, Anteil(modell, werte));
            ergebnis.werte = std::move(werte);
        } else {
            ueber = probe;
        }
    }
    const double oben = std::min(1.0, ueber);
    ergebnis.anteil = unten;
    ergebnis.schranke = ergebnis.fertig ? unten : oben;
    return ergebnis;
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
        const int soll = static_cast<int>(std::floor(modell.wochenStunden[e] * 2.0 + 1e-9));
        const int rest = std::max(0, soll - modell.festeBloecke[e]);
        luecke = std::max(luecke, rest - std::max(0, modell.moeglich[e] - modell.festeBloecke[e]));
    }
    return luecke;
}

} // namespace Optimierung

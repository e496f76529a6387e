#include "uOptimierModell.h"

#include <array>
#include <cstdint>
#include <map>

namespace Optimierung
{

// Who holds each block under the assignments (nullptr: nobody); pinned
// holders as they are.
std::vector<const TMitarbeiter *> Inhaber(const Modell &modell, const std::vector<double> &werte)
{
    std::vector<const TMitarbeiter *> wer(modell.bloecke.size(), nullptr);
    for (std::size_t b = 0; b < modell.bloecke.size(); ++b) {
        const Block &block = modell.bloecke[b];
        wer[b] = block.fest;
        for (const auto &[e, k] : block.kandidaten)
            if (werte[static_cast<std::size_t>(k)] > 0.5)
                wer[b] = modell.alle[static_cast<std::size_t>(e)];
    }
    return wer;
}

int UebergabenIn(const Modell &modell, const std::vector<double> &werte)
{
    const auto wer = Inhaber(modell, werte);
    int anzahl = 0;
    for (std::size_t b = 0; b + 1 < modell.bloecke.size(); ++b) {
        const Block &vorne = modell.bloecke[b];
        const Block &hinten = modell.bloecke[b + 1];
        if (vorne.tag == hinten.tag && vorne.schicht == hinten.schicht
            && hinten.index == vorne.index + 1 && wer[b] != nullptr && wer[b + 1] != nullptr
            && wer[b] != wer[b + 1])
            ++anzahl;
    }
    return anzahl;
}

// Fewer hand-overs by swapping the workplaces of two employees at the same
// half hour, or moving one to an empty block then: who works when stays as
// it is, so every rule but the workplace's holds as before, and that one
// the candidates ask. Repeats while a swap gains; cheap enough to run
// before any search.
std::vector<double> Getauscht(const Modell &modell, const std::vector<double> &werte)
{
    auto wer = Inhaber(modell, werte);
    const auto spalte = [&](std::size_t b, const TMitarbeiter *m) {
        for (const auto &[e, k] : modell.bloecke[b].kandidaten)
            if (modell.alle[static_cast<std::size_t>(e)] == m)
                return k;
        return -1;
    };
    const auto uebergaben = [&](std::size_t b, const TMitarbeiter *m) {
        if (m == nullptr)
            return 0;
        int anzahl = 0;
        const Block &block = modell.bloecke[b];
        for (std::size_t n : { b - 1, b + 1 }) {
            if (n >= modell.bloecke.size() || modell.bloecke[n].tag != block.tag
                || modell.bloecke[n].schicht != block.schicht)
                continue;
            anzahl += wer[n] != nullptr && wer[n] != m ? 1 : 0;
        }
        return anzahl;
    };
    std::map<std::pair<int, int>, std::vector<std::size_t>> zurGleichenZeit;
    for (std::size_t b = 0; b < modell.bloecke.size(); ++b)
        if (modell.bloecke[b].fest == nullptr && !modell.bloecke[b].kandidaten.empty())
            zurGleichenZeit[{ modell.bloecke[b].tag, modell.bloecke[b].zeit }].push_back(b);
    bool besser = true;
    while (besser) {
        besser = false;
        for (const auto &[wann, bloecke] : zurGleichenZeit)
            for (std::size_t i = 0; i < bloecke.size(); ++i)
                for (std::size_t j = i + 1; j < bloecke.size(); ++j) {
                    const std::size_t b1 = bloecke[i], b2 = bloecke[j];
                    const TMitarbeiter *m1 = wer[b1], *m2 = wer[b2];
                    if (m1 == m2 || (m2 != nullptr && spalte(b1, m2) < 0)
                        || (m1 != nullptr && spalte(b2, m1) < 0))
                        continue;
                    const int vorher = uebergaben(b1, m1) + uebergaben(b2, m2);
                    if (uebergaben(b1, m2) + uebergaben(b2, m1) < vorher) {
                        std::swap(wer[b1], wer[b2]);
                        besser = true;
                    }
                }
    }
    std::vector<double> neu(werte.begin(), werte.end());
    std::fill(neu.begin(), neu.begin() + static_cast<std::ptrdiff_t>(modell.spalten.size()), 0.0);
    for (std::size_t b = 0; b < modell.bloecke.size(); ++b)
        if (modell.bloecke[b].fest == nullptr && wer[b] != nullptr)
            neu[static_cast<std::size_t>(spalte(b, wer[b]))] = 1.0;
    return neu;
}

void Eintragen(TWoche &woche, TMaListe &staff, const Modell &modell, const double *loesung)
{
    std::map<std::pair<int, int>, std::vector<TBlockEintrag>> neu;
    for (const Block &block : modell.bloecke) {
        auto &eintraege = neu[{ block.tag, block.schicht }];
        if (block.fest != nullptr) {
            eintraege.push_back({ block.index, block.fest, true });
            continue;
        }
        for (const auto &[e, k] : block.kandidaten)
            if (loesung[k] > 0.5) {
                eintraege.push_back(
                    { block.index, modell.alle[static_cast<std::size_t>(e)], false });
                break;
            }
    }

    for (auto &[wo, eintraege] : neu)
        woche.GetTag(wo.first).GetSchicht(wo.second).SetBloecke(std::move(eintraege));
    // The hours as the planner credits them.
    woche.StundenGutschreiben(staff);
}

// A plan to start from: the greedy planner's, as far as the model allows it
// (absences, the day's limit, rest and breaks may take blocks from it); the
// assignment columns only.
std::vector<double> Startloesung(TWoche &woche, const Modell &modell)
{
    std::vector<double> werte(modell.spalten.size(), 0.0);
    for (const Block &block : modell.bloecke) {
        if (block.fest != nullptr)
            continue;
        const TMitarbeiter *wer
            = woche.GetTag(block.tag).GetSchicht(block.schicht).GetBlock(block.index);
        for (const auto &[e, k] : block.kandidaten)
            if (modell.alle[static_cast<std::size_t>(e)] == wer)
                werte[static_cast<std::size_t>(k)] = 1.0;
    }
    for (const Zeile &zeile : modell.zeilen) {
        if (zeile.oben >= COIN_DBL_MAX)
            continue;
        double summe = 0.0;
        for (const auto &[k, w] : zeile.eintraege)
            summe += w * werte[static_cast<std::size_t>(k)];
        for (auto it = zeile.eintraege.rbegin();
             it != zeile.eintraege.rend() && summe > zeile.oben + 1e-9; ++it)
            if (werte[static_cast<std::size_t>(it->first)] > 0.5) {
                werte[static_cast<std::size_t>(it->first)] = 0.0;
                summe -= it->second;
            }
    }
    // The flow's own capacities, for a model built without its rows: one
    // holder a block, one place at a time, the hours left of the week and
    // the day.
    std::vector<int> stunden(modell.alle.size(), 0);
    std::vector<std::vector<int>> tag(modell.alle.size(), std::vector<int>(TageProWoche + 1, 0));
    std::vector<bool> vergeben(modell.bloecke.size(), false);
    // Per employee and day the half hours he holds (the grid has 26).
    std::vector<std::array<std::uint64_t, TageProWoche + 1>> zeiten(modell.alle.size());
    for (std::size_t k = 0; k < modell.spalten.size(); ++k) {
        if (werte[k] < 0.5)
            continue;
        const Spalte &sp = modell.spalten[k];
        const auto e = static_cast<std::size_t>(sp.mitarbeiter);
        const Block &block = modell.bloecke[static_cast<std::size_t>(sp.block)];
        const auto t = static_cast<std::size_t>(block.tag);
        if (vergeben[static_cast<std::size_t>(sp.block)] || stunden[e] >= modell.stundenRest[e]
            || tag[e][t] >= modell.tagRest[e][t]
            || block.zeit < 0 || block.zeit >= 64 || (zeiten[e][t] >> block.zeit & 1u) != 0) {
            werte[k] = 0.0;
            continue;
        }
        zeiten[e][t] |= std::uint64_t { 1 } << block.zeit;
        vergeben[static_cast<std::size_t>(sp.block)] = true;
        ++stunden[e];
        ++tag[e][t];
    }
    return werte;
}

// Hand-overs and shortfall as the assignments give them: each row with a
// lower bound bounds one continuous column (coefficient 1) from below.
std::vector<double> Ergaenzt(const Modell &modell, std::vector<double> werte)
{
    werte.resize(static_cast<std::size_t>(modell.anzahlSpalten), 0.0);
    for (std::size_t k = modell.spalten.size(); k < werte.size(); ++k)
        werte[k] = 0.0;
    for (const Zeile &zeile : modell.zeilen) {
        if (zeile.unten <= -COIN_DBL_MAX)
            continue;
        int frei = -1;
        double rest = 0.0;
        for (const auto &[k, w] : zeile.eintraege) {
            if (modell.ganzzahlig[static_cast<std::size_t>(k)])
                rest += w * werte[static_cast<std::size_t>(k)];
            else
                frei = k;
        }
        if (frei >= 0)
            werte[static_cast<std::size_t>(frei)]
                = std::max(werte[static_cast<std::size_t>(frei)], zeile.unten - rest);
    }
    return werte;
}

double Wert(const Modell &modell, const std::vector<double> &werte)
{
    double summe = 0.0;
    for (std::size_t k = 0; k < werte.size(); ++k)
        summe += modell.kosten[k] * werte[k];
    return summe;
}

int Zuordnungen(const Modell &modell, const std::vector<double> &werte)
{
    int anzahl = 0;
    for (std::size_t k = 0; k < modell.spalten.size(); ++k)
        anzahl += werte[k] > 0.5 ? 1 : 0;
    return anzahl;
}

int Uebergaben(TWoche &woche)
{
    int anzahl = 0;
    for (int tag = ErsterTag; tag <= LetzterTag; ++tag) {
        TTag &t = woche.GetTag(tag);
        for (std::int32_t s = 0; s < t.GetSchichtAnzahl(); ++s) {
            const TSchicht &schicht = t.GetSchicht(s);
            for (std::int32_t i = 0; i + 1 < schicht.GetDauer(); ++i) {
                const TMitarbeiter *a = schicht.GetBlock(i);
                const TMitarbeiter *b = schicht.GetBlock(i + 1);
                if (a != nullptr && b != nullptr && a != b)
                    ++anzahl;
            }
        }
    }
    return anzahl;
}

} // namespace Optimierung

#include "uOptimierModell.h"

#include "uArbeitszeit.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <map>
#include <random>

// The plan in whole stretches: day by day, each workplace's day is laid out
// left to right as runs of consecutive blocks, one person each, at most
// EinsaetzeAmTag runs a person and day, none shorter than Mindesteinsatz
// unless he has less left. Every run is checked against the same rules the
// check reads before it is taken (the day's and the week's limit, the
// breaks, the stretches a day, the shortest stretch, the rest towards both
// neighbouring days), so the plan keeps them by construction; the model's
// candidates add what the planner's rule asks (status, weekday, absence,
// workplace, early or late, pinned times). The hours come from the flow:
// first each one up to his share in the fairest flow, then the blocks left
// open go to whoever may still take them, by lengthening a neighbouring
// stretch before opening a new one.

namespace Optimierung
{

namespace
{

// Where a block stands in the grid: the workplace's column of the day and
// its row 1..26, as the day's plan lays shifts out.
struct Platz {
    int spalte = 0;
    int zeile = 0;
};

struct Person {
    // His place in the model.
    int nummer = -1;
    // Per day his blocks, pinned ones included.
    std::array<std::uint32_t, TageProWoche + 2> tag {};
    // Half hours left besides what he holds, for the fair pass and in all.
    int fairRest = 0;
    int rest = 0;
    // His half hours of the week, pinned ones included, and the target the
    // check measures the shortest stretch against, in minutes.
    int woche = 0;
    double sollMinuten = 0.0;
    int ziel = 0;
    // The fair flow's half hours per day and the workplace columns it
    // gave him each day (bit per column, the first 64).
    std::array<int, TageProWoche + 2> flussTag {};
    std::array<std::uint64_t, TageProWoche + 2> flussSpalten {};
};

class Planer
{
    using Linie = std::array<int, TagesBloecke + 1>;

public:
    Planer(const Modell &modell, const TOptimierEinstellungen &einstellungen,
        const std::vector<double> &fluss, unsigned zufall,
        std::chrono::steady_clock::time_point ende)
        : M(modell)
        , R(einstellungen.regeln)
        , Ruhe(einstellungen.ruhezeit)
        , Zufall(zufall)
        , MitZufall(zufall != 0)
        , Ende(ende)
    {
        const std::size_t anzahl = modell.alle.size();
        Leute.resize(anzahl);
        for (std::size_t e = 0; e < anzahl; ++e) {
            Leute[e].rest = modell.stundenRest.empty() ? 0 : modell.stundenRest[e];
            Leute[e].fairRest = fluss.empty() ? Leute[e].rest : 0;
            Leute[e].sollMinuten = modell.pruefSoll[e] * 60.0;
            Nummer[modell.alle[e]] = static_cast<int>(e);
            Leute[e].nummer = static_cast<int>(e);
        }
        Plaetze.resize(modell.bloecke.size());
        for (std::size_t b = 0; b < modell.bloecke.size(); ++b) {
            const Block &block = modell.bloecke[b];
            Platz p { block.schicht / 2,
                (block.schicht % 2 == 1 ? SchichtBloecke : 0) + block.index + 1 };
            if (block.index < 0 || block.index >= SchichtBloecke)
                p.zeile = 0;
            Plaetze[b] = p;
            if (p.zeile > 0) {
                Linie leer;
                leer.fill(-1);
                auto &linie = Linien.try_emplace({ block.tag, p.spalte }, leer).first->second;
                linie[static_cast<std::size_t>(p.zeile)] = static_cast<int>(b);
            }
            if (block.fest != nullptr)
                if (const auto it = Nummer.find(block.fest); it != Nummer.end()) {
                    Person &pe = Leute[static_cast<std::size_t>(it->second)];
                    if (p.zeile > 0)
                        pe.tag[static_cast<std::size_t>(block.tag)] |= 1u << (p.zeile - 1);
                    ++pe.woche;
                }
        }
        MitFluss = !fluss.empty();
        for (std::size_t k = 0; k < fluss.size() && k < modell.spalten.size(); ++k)
            if (fluss[k] > 0.5) {
                const Spalte &sp = modell.spalten[k];
                Person &p = Leute[static_cast<std::size_t>(sp.mitarbeiter)];
                const Block &block = modell.bloecke[static_cast<std::size_t>(sp.block)];
                ++p.fairRest;
                ++p.flussTag[static_cast<std::size_t>(block.tag)];
                const int spalte = block.schicht / 2;
                if (spalte < 64)
                    p.flussSpalten[static_cast<std::size_t>(block.tag)] |= std::uint64_t { 1 }
                        << spalte;
            }
        for (Person &p : Leute) {
            p.fairRest = std::min(p.fairRest, p.rest);
            p.ziel = std::max(1, p.fairRest);
        }
        Inhaber.assign(modell.bloecke.size(), -1);
        RechtLesen();
    }

    // Who holds each block of the model (-1: nobody, or pinned).
    std::vector<int> Planen()
    {
        // First the fair share, each day left to right; then what is open.
        for (int tag = ErsterTag; tag <= LetzterTag; ++tag)
            for (auto &[wo, linie] : Linien)
                if (wo.first == tag)
                    LinieFuellen(tag, wo.second, linie, true);
        for (int runde = 0; runde < 2; ++runde)
            for (int tag = ErsterTag; tag <= LetzterTag; ++tag)
                for (auto &[wo, linie] : Linien)
                    if (wo.first == tag) {
                        Verlaengern(tag, linie);
                        LinieFuellen(tag, wo.second, linie, false);
                    }
        Ausgleichen();
        Zusammenlegen();
        PausenVertreten();
        if (!Recht.empty())
            RandAbgeben();
        LinienGlaetten(3);
        return Inhaber;
    }

    // Each workplace's day laid out anew while the rest of the week stands:
    // the layout of its rows that staffs the most blocks, then hands over
    // least, leaves no stretch shorter than the shortest and splits or moves
    // nobody without need, each holder taking one run that keeps every rule
    // and nobody falling below the smallest share there is. A line changes
    // only where that measure grows, so the rounds end.
    void LinienGlaetten(int runden)
    {
        for (int runde = 0; runde < runden; ++runde) {
            bool besser = false;
            const double kleinster = KleinsterAnteil();
            for (auto &[wo, linie] : Linien) {
                // Each line is sound on its own: at the time limit the
                // lines laid out so far stay.
                if (std::chrono::steady_clock::now() >= Ende)
                    return;
                if (LinieNeu(wo.first, linie, kleinster))
                    besser = true;
            }
            if (!besser)
                return;
        }
    }

    // A young worker's or minijobber's run the law cut short can leave the
    // rows after or before it open, too few for anyone else's shortest
    // stretch: he gives up the end of his run next to them, and another
    // takes it with the open rows as one stretch.
    void RandAbgeben()
    {
        for (auto &[wo, linie] : Linien) {
            const int tag = wo.first;
            int z = 1;
            while (z <= TagesBloecke) {
                const int b = linie[static_cast<std::size_t>(z)];
                if (!Offen(b) || M.bloecke[static_cast<std::size_t>(b)].kandidaten.empty()) {
                    ++z;
                    continue;
                }
                int bis = z;
                while (bis + 1 <= TagesBloecke && Offen(linie[static_cast<std::size_t>(bis + 1)]))
                    ++bis;
                if (!RandNehmen(linie, tag, z, bis, true))
                    RandNehmen(linie, tag, z, bis, false);
                z = bis + 1;
            }
        }
    }

    // Rows von..bis are open; the run before them (vorn) or after them.
    bool RandNehmen(const Linie &linie, int tag, int von, int bis, bool vorn)
    {
        const int nachbar = vorn ? von - 1 : bis + 1;
        if (nachbar < 1 || nachbar > TagesBloecke || linie[static_cast<std::size_t>(nachbar)] < 0)
            return false;
        const int a = Halter(linie[static_cast<std::size_t>(nachbar)]);
        if (a < 0 || !Recht[static_cast<std::size_t>(a)])
            return false;
        int lauf = 1;
        while (true) {
            const int y = vorn ? nachbar - lauf : nachbar + lauf;
            if (y < 1 || y > TagesBloecke || linie[static_cast<std::size_t>(y)] < 0
                || Halter(linie[static_cast<std::size_t>(y)]) != a)
                break;
            ++lauf;
        }
        Person &pa = Leute[static_cast<std::size_t>(a)];
        for (int k = 1; k <= lauf; ++k) {
            const int avon = vorn ? von - k : bis + 1;
            const int abis = vorn ? von - 1 : bis + k;
            Person probeA = pa;
            probeA.tag[static_cast<std::size_t>(tag)] &= ~Lauf(avon, abis);
            if (!WocheErlaubt(probeA, pa.woche - k))
                continue;
            const int nvon = vorn ? avon : von;
            const int nbis = vorn ? bis : abis;
            const int b = linie[static_cast<std::size_t>(von)];
            for (const auto &kandidat : M.bloecke[static_cast<std::size_t>(b)].kandidaten) {
                const int x = kandidat.first;
                if (x == a)
                    continue;
                // Passt asks the rows to be his to take: the ones a gives up
                // are free once he has.
                Person &px = Leute[static_cast<std::size_t>(x)];
                const auto sichern = pa;
                for (int y = avon; y <= abis; ++y)
                    Inhaber[static_cast<std::size_t>(linie[static_cast<std::size_t>(y)])] = -1;
                pa = probeA;
                pa.woche -= k;
                pa.rest += k;
                if (px.rest >= nbis - nvon + 1 && Passt(linie, tag, x, nvon, nbis, nbis - nvon + 1)) {
                    Nehmen(linie, tag, x, nvon, nbis);
                    return true;
                }
                pa = sichern;
                for (int y = avon; y <= abis; ++y)
                    Inhaber[static_cast<std::size_t>(linie[static_cast<std::size_t>(y)])] = a;
            }
        }
        return false;
    }

    // Fewer hand-overs: a run between two others goes to its neighbours
    // where they may take it, its holder keeping at least the smallest
    // share there is; each step staffs as many blocks with one hand-over
    // less, so it ends.
    void Zusammenlegen()
    {
        bool besser = true;
        while (besser) {
            besser = false;
            double kleinster = 1.0;
            for (std::size_t e = 0; e < Leute.size(); ++e)
                if (M.moeglich[e] > 0)
                    kleinster = std::min(kleinster, AnteilVon(static_cast<int>(e)));
            for (auto &[wo, linie] : Linien) {
                int z = 1;
                while (z <= TagesBloecke) {
                    const int b = linie[static_cast<std::size_t>(z)];
                    const int r = b < 0 ? -1 : Halter(b);
                    if (r < 0) {
                        ++z;
                        continue;
                    }
                    int ende = z;
                    while (ende + 1 <= TagesBloecke
                        && linie[static_cast<std::size_t>(ende + 1)] >= 0
                        && Halter(linie[static_cast<std::size_t>(ende + 1)]) == r)
                        ++ende;
                    if (Aufteilen(linie, wo.first, r, z, ende, kleinster)) {
                        besser = true;
                        break;
                    }
                    z = ende + 1;
                }
            }
        }
    }

    // A break left open inside someone's stretch: another takes the stretch
    // from the row before it to its end (a whole stretch of his own), and
    // the first one, now short of the six hours, needs no break there. The
    // first keeps at least the smallest share there is.
    void PausenVertreten()
    {
        const int kurz = std::max(1, StundenMinuten(R.Mindesteinsatz) / BlockMinuten);
        double kleinster = 1.0;
        for (std::size_t e = 0; e < Leute.size(); ++e)
            if (M.moeglich[e] > 0)
                kleinster = std::min(kleinster, AnteilVon(static_cast<int>(e)));
        for (auto &[wo, linie] : Linien) {
            const int tag = wo.first;
            for (int z = 2; z < TagesBloecke; ++z) {
                const int b = linie[static_cast<std::size_t>(z)];
                if (!Offen(b) || M.bloecke[static_cast<std::size_t>(b)].kandidaten.empty())
                    continue;
                const int vorn = linie[static_cast<std::size_t>(z - 1)];
                const int a = vorn < 0 ? -1 : Halter(vorn);
                if (a < 0)
                    continue;
                int ende = z;
                while (ende + 1 <= TagesBloecke && linie[static_cast<std::size_t>(ende + 1)] >= 0
                    && Halter(linie[static_cast<std::size_t>(ende + 1)]) == a)
                    ++ende;
                for (int von = z - 1; von >= 1 && ende - von + 1 <= 2 * kurz + 4; --von) {
                    const int bv = linie[static_cast<std::size_t>(von)];
                    if (bv < 0 || Halter(bv) != a || ende - von + 1 < kurz)
                        continue;
                    if (Vertreten(linie, tag, a, von, z, ende, kleinster))
                        break;
                }
            }
        }
    }

    bool Vertreten(const Linie &linie, int tag, int a, int von, int z, int ende, double kleinster)
    {
        Person &pa = Leute[static_cast<std::size_t>(a)];
        const std::uint32_t abgabe = Lauf(von, ende) & ~Lauf(z, z);
        const int n = std::popcount(abgabe);
        if (static_cast<double>(pa.woche - n) / M.moeglich[static_cast<std::size_t>(a)]
            < kleinster - 1e-12)
            return false;
        Person probeA = pa;
        probeA.tag[static_cast<std::size_t>(tag)] &= ~abgabe;
        if (!WocheErlaubt(probeA, pa.woche - n))
            return false;
        const int b = linie[static_cast<std::size_t>(z)];
        int bester = -1;
        double besterAnteil = 2.0;
        for (const auto &[x, k] : M.bloecke[static_cast<std::size_t>(b)].kandidaten) {
            if (x == a || AnteilVon(x) >= besterAnteil)
                continue;
            if (Passt(linie, tag, x, von, ende, ende - von + 1)) {
                bester = x;
                besterAnteil = AnteilVon(x);
            }
        }
        if (bester < 0)
            return false;
        for (int y = von; y <= ende; ++y)
            if (y != z)
                Inhaber[static_cast<std::size_t>(linie[static_cast<std::size_t>(y)])] = -1;
        pa.tag[static_cast<std::size_t>(tag)] &= ~abgabe;
        pa.woche -= n;
        pa.rest += n;
        Nehmen(linie, tag, bester, von, ende);
        return true;
    }

    // The run von..bis of r to the holders next to it: the one before takes
    // its head, the one after its tail.
    bool Aufteilen(const Linie &linie, int tag, int r, int von, int bis, double kleinster)
    {
        const auto halterBei = [&](int z) {
            if (z < 1 || z > TagesBloecke || linie[static_cast<std::size_t>(z)] < 0)
                return -1;
            return Halter(linie[static_cast<std::size_t>(z)]);
        };
        const int links = halterBei(von - 1);
        const int rechts = halterBei(bis + 1);
        if ((links < 0 && rechts < 0) || links == r || rechts == r)
            return false;
        Person &pr = Leute[static_cast<std::size_t>(r)];
        const int n = bis - von + 1;
        if (static_cast<double>(pr.woche - n) / M.moeglich[static_cast<std::size_t>(r)]
            < kleinster - 1e-12)
            return false;
        Person probeR = pr;
        probeR.tag[static_cast<std::size_t>(tag)] &= ~Lauf(von, bis);
        if (!WocheErlaubt(probeR, pr.woche - n))
            return false;
        // k: the last row the one before takes.
        for (int k = links < 0 ? von - 1 : bis; k >= (rechts < 0 ? bis : von - 1); --k) {
            const int vorn = k - von + 1;
            const int hinten = bis - k;
            if (links == rechts) {
                if (!Passt(linie, tag, links, von, bis, n))
                    continue;
            } else if ((vorn > 0 && !Passt(linie, tag, links, von, k, vorn))
                || (hinten > 0 && !Passt(linie, tag, rechts, k + 1, bis, hinten)))
                continue;
            for (int z = von; z <= bis; ++z) {
                const int b = linie[static_cast<std::size_t>(z)];
                Inhaber[static_cast<std::size_t>(b)] = -1;
            }
            pr.tag[static_cast<std::size_t>(tag)] &= ~Lauf(von, bis);
            pr.woche -= n;
            pr.rest += n;
            if (links == rechts)
                Nehmen(linie, tag, links, von, bis);
            else {
                if (vorn > 0)
                    Nehmen(linie, tag, links, von, k);
                if (hinten > 0)
                    Nehmen(linie, tag, rechts, k + 1, bis);
            }
            return true;
        }
        return false;
    }

    // Whether e may take rows von..bis (m of them) of the line besides his work.
    bool Passt(const Linie &linie, int tag, int e, int von, int bis, int m) const
    {
        const Person &p = Leute[static_cast<std::size_t>(e)];
        if (p.rest < m)
            return false;
        const std::uint32_t lauf = Lauf(von, bis);
        if ((p.tag[static_cast<std::size_t>(tag)] & lauf) != 0)
            return false;
        for (int z = von; z <= bis; ++z)
            if (SpalteVon(linie[static_cast<std::size_t>(z)], e) < 0)
                return false;
        Person probe = p;
        probe.tag[static_cast<std::size_t>(tag)] |= lauf;
        return WocheErlaubt(probe, p.woche + m);
    }

    // Raises the smallest share: the one furthest below takes a stretch, or
    // its head or tail, from someone who keeps more than he had. Every step
    // raises the smallest share or lifts one more to above it, so it ends.
    void Ausgleichen()
    {
        const int kurz = std::max(1, StundenMinuten(R.Mindesteinsatz) / BlockMinuten);
        for (int schritt = 0; schritt < 100000; ++schritt) {
            int p = -1;
            double kleinster = 2.0;
            for (std::size_t e = 0; e < Leute.size(); ++e)
                if (M.moeglich[e] > 0 && AnteilVon(static_cast<int>(e)) < kleinster - 1e-12) {
                    kleinster = AnteilVon(static_cast<int>(e));
                    p = static_cast<int>(e);
                }
            // A whole stretch first, which adds no hand-over.
            if (p < 0 || kleinster >= 1.0 - 1e-12
                || (!Uebernehmen(p, kurz, true) && !Uebernehmen(p, kurz, false)))
                return;
        }
    }

private:
    // What a layout of a line is worth, in the order of the aims: a staffed
    // block outweighs any number of hand-overs, a hand-over a short
    // stretch, both a split day or a change of workplace, and those the
    // nudge towards whoever has the smaller share of his hours.
    static constexpr double WertBlock = 1e6;
    static constexpr double WertUebergabe = 1000.0;
    static constexpr double WertKurz = 800.0;
    static constexpr double WertGeteilt = 300.0;
    static constexpr double WertWechsel = 200.0;
    static constexpr double WertAnteil = 20.0;

    double KleinsterAnteil() const
    {
        double kleinster = 1.0;
        for (std::size_t e = 0; e < Leute.size(); ++e)
            if (M.moeglich[e] > 0)
                kleinster = std::min(kleinster, AnteilVon(static_cast<int>(e)));
        return kleinster;
    }

    // Rows von..bis of the line to e, as his day and week stand without
    // the line: what it is worth besides the hand-overs.
    double RunWert(int tag, int e, int von, int bis) const
    {
        const Person &p = Leute[static_cast<std::size_t>(e)];
        const std::uint32_t heute = p.tag[static_cast<std::size_t>(tag)];
        const std::uint32_t lauf = Lauf(von, bis);
        const int n = bis - von + 1;
        double wert = WertBlock * n;
        if (Mi.mindest > 0 && EinsatzMinuten(heute | lauf, von) < Mi.mindest)
            wert -= WertKurz;
        if (heute != 0) {
            const bool daneben = (von > 1 && (heute & (1u << (von - 2))) != 0)
                || (bis < TagesBloecke && (heute & (1u << bis)) != 0);
            wert -= daneben ? WertWechsel : WertGeteilt;
        }
        const double moeglich = std::max(1, M.moeglich[static_cast<std::size_t>(e)]);
        for (int k = 1; k <= n; ++k)
            wert += WertAnteil * (1.0 - (p.woche + k) / moeglich);
        return wert;
    }

    // Lays the line out anew (see LinienGlaetten); rows held by those in
    // `behalten` stay theirs. Whether it changed.
    bool LinieNeu(int tag, const Linie &linie, double kleinster)
    {
        std::vector<int> behalten;
        for (int versuch = 0; versuch < 2; ++versuch) {
            std::vector<int> zuWenig;
            const int ergebnis = LinieNeuVersuch(tag, linie, kleinster, behalten, zuWenig);
            if (ergebnis >= 0)
                return ergebnis == 1;
            behalten.insert(behalten.end(), zuWenig.begin(), zuWenig.end());
        }
        return false;
    }

    // 1: laid out anew; 0: no better layout; -1: the best one took some
    // (in zuWenig) below the smallest share.
    int LinieNeuVersuch(int tag, const Linie &linie, double kleinster,
        const std::vector<int> &behalten, std::vector<int> &zuWenig)
    {
        const std::size_t t = static_cast<std::size_t>(tag);
        const auto frei = [&](int z) {
            const int b = linie[static_cast<std::size_t>(z)];
            return b >= 0 && M.bloecke[static_cast<std::size_t>(b)].fest == nullptr;
        };
        const auto bleibt = [&](int e) {
            return std::find(behalten.begin(), behalten.end(), e) != behalten.end();
        };
        // Who holds what now; those kept hold their rows as if pinned.
        std::array<int, TagesBloecke + 1> alt;
        alt.fill(-1);
        std::vector<int> leute;
        for (int z = 1; z <= TagesBloecke; ++z) {
            if (!frei(z))
                continue;
            const int b = linie[static_cast<std::size_t>(z)];
            alt[static_cast<std::size_t>(z)] = Inhaber[static_cast<std::size_t>(b)];
            for (const auto &kandidat : M.bloecke[static_cast<std::size_t>(b)].kandidaten)
                if (std::find(leute.begin(), leute.end(), kandidat.first) == leute.end()
                    && !bleibt(kandidat.first))
                    leute.push_back(kandidat.first);
        }
        const auto fest = [&](int z) {
            return !frei(z) || bleibt(alt[static_cast<std::size_t>(z)]);
        };
        std::vector<Person> vorher;
        vorher.reserve(leute.size());
        for (int e : leute)
            vorher.push_back(Leute[static_cast<std::size_t>(e)]);
        const auto zurueck = [&] {
            for (int z = 1; z <= TagesBloecke; ++z)
                if (!fest(z))
                    Inhaber[static_cast<std::size_t>(linie[static_cast<std::size_t>(z)])]
                        = alt[static_cast<std::size_t>(z)];
            for (std::size_t i = 0; i < leute.size(); ++i)
                Leute[static_cast<std::size_t>(leute[i])] = vorher[i];
        };
        for (int z = 1; z <= TagesBloecke; ++z) {
            const int e = alt[static_cast<std::size_t>(z)];
            if (fest(z) || e < 0)
                continue;
            Inhaber[static_cast<std::size_t>(linie[static_cast<std::size_t>(z)])] = -1;
            Person &p = Leute[static_cast<std::size_t>(e)];
            p.tag[t] &= ~(1u << (z - 1));
            --p.woche;
            ++p.rest;
        }
        // Who stands in row z whatever the layout: the pinned holder, one
        // kept, or nobody (nullptr) where the row is no block or is free.
        const auto stehtFest = [&](int z) -> const void * {
            const int b = linie[static_cast<std::size_t>(z)];
            if (b < 0)
                return nullptr;
            if (const TMitarbeiter *m = M.bloecke[static_cast<std::size_t>(b)].fest)
                return m;
            const int e = alt[static_cast<std::size_t>(z)];
            return e >= 0 && bleibt(e) ? M.alle[static_cast<std::size_t>(e)] : nullptr;
        };
        // The runs each may take, by first row.
        // A run may have one free row inside (luecke, else 0): his break,
        // where six hours in a row would end it, the row itself left open.
        struct Run {
            int i = 0;
            int bis = 0;
            int luecke = 0;
            double wert = 0.0;
        };
        std::array<std::vector<Run>, TagesBloecke + 2> runs;
        for (std::size_t i = 0; i < leute.size(); ++i) {
            const int e = leute[i];
            const Person &p = Leute[static_cast<std::size_t>(e)];
            if (p.rest <= 0)
                continue;
            const bool nurHeute = NurDerTagZaehlt(p, tag);
            const auto nehmbar = [&](int z) {
                return !fest(z) && SpalteVon(linie[static_cast<std::size_t>(z)], e) >= 0
                    && (p.tag[t] & (1u << (z - 1))) == 0;
            };
            // Rows von..bis without row luecke: 0 the rules break already
            // and would with more rows, 1 only as it stands, 2 it keeps them.
            const auto probieren = [&](int von, int bis, int luecke) {
                const std::uint32_t lauf = Lauf(von, bis) & ~(luecke > 0 ? 1u << (luecke - 1) : 0u);
                const int n = std::popcount(lauf);
                if (n > p.rest)
                    return 0;
                const std::uint32_t tagNeu = p.tag[t] | lauf;
                const int wocheNeu = p.woche + n;
                const int geht = ZeitPruefen(p, tag, tagNeu, wocheNeu);
                if (geht < 2)
                    return geht;
                if (!nurHeute) {
                    Person probe = p;
                    probe.tag[t] = tagNeu;
                    if (!WocheErlaubt(probe, wocheNeu))
                        return 1;
                }
                runs[static_cast<std::size_t>(von)].push_back({ static_cast<int>(i), bis, luecke,
                    RunWert(tag, e, von, bis) - (luecke > 0 ? WertBlock : 0.0) });
                return 2;
            };
            for (int von = 1; von <= TagesBloecke; ++von) {
                int laengster = von - 1;
                for (int bis = von; bis <= TagesBloecke && nehmbar(bis); ++bis) {
                    const int geht = probieren(von, bis, 0);
                    if (geht == 0)
                        break;
                    if (geht == 2)
                        laengster = bis;
                }
                // Where the rules and not the line ended the longest run,
                // the break a few rows before its end: it goes on after it.
                const int bis = laengster + 1;
                if (laengster < von || bis > TagesBloecke || !nehmbar(bis) || bis - von < 4
                    || bis - von + 1 > p.rest)
                    continue;
                for (int luecke = bis; luecke >= std::max(von + 2, bis - 3); --luecke) {
                    if (fest(luecke) || luecke + 1 > TagesBloecke || !nehmbar(luecke + 1))
                        continue;
                    for (int weiter = luecke + 2; weiter <= TagesBloecke && nehmbar(weiter); ++weiter)
                        if (probieren(von, weiter, luecke) == 0)
                            break;
                }
            }
        }
        // Best value of rows 1..z with the state of row z: 0 nobody, 1 as
        // it stands fixed, 2 + i a run of leute[i] ending there. The best
        // layout may give one person two runs, each judged on its own: he
        // then keeps only runs through the first row of his longest one,
        // and the layout is sought again.
        const std::size_t zustaende = leute.size() + 2;
        const double nie = -1e300;
        struct Herkunft {
            int z = -1;
            std::size_t s = 0;
            int luecke = 0;
        };
        std::vector<double> best((TagesBloecke + 1) * zustaende);
        std::vector<Herkunft> her((TagesBloecke + 1) * zustaende);
        std::vector<int> durch(leute.size(), 0);
        const auto at = [&](int z, std::size_t s) {
            return static_cast<std::size_t>(z) * zustaende + s;
        };
        const auto wer = [&](int z, std::size_t s) -> const void * {
            if (s == 0 || z == 0)
                return nullptr;
            if (s == 1)
                return stehtFest(z);
            return M.alle[static_cast<std::size_t>(leute[s - 2])];
        };
        const auto nach = [&](int z, std::size_t s, int zu, std::size_t t2, double wert,
                              int luecke = 0) {
            if (wert > best[at(zu, t2)]) {
                best[at(zu, t2)] = wert;
                her[at(zu, t2)] = { z, s, luecke };
            }
        };
        std::size_t endS = 0;
        std::vector<std::array<int, 4>> neu;
        for (std::size_t runde = 0; runde <= leute.size(); ++runde) {
            std::fill(best.begin(), best.end(), nie);
            best[at(0, 0)] = 0.0;
            for (int z = 0; z < TagesBloecke; ++z) {
                const int zeile = z + 1;
                // A run of x after row z: from nobody, or from the best two
                // states of other holders less a hand-over, or from x's own
                // pinned row; never from x's own run, which would make the
                // two one run judged as two.
                struct Von {
                    double wert = -1e300;
                    std::size_t s = 0;
                    const void *wer = nullptr;
                };
                Von erster, zweiter;
                for (std::size_t s = 0; s < zustaende; ++s) {
                    const double v = best[at(z, s)];
                    if (v <= nie)
                        continue;
                    const void *vorn = wer(z, s);
                    if (fest(zeile)) {
                        const void *f = stehtFest(zeile);
                        nach(z, s, zeile, f != nullptr ? 1 : 0,
                            v - (vorn != nullptr && f != nullptr && f != vorn ? WertUebergabe : 0.0));
                        continue;
                    }
                    nach(z, s, zeile, 0, v);
                    if (vorn == nullptr)
                        continue;
                    const double w = v - WertUebergabe;
                    if (w > erster.wert) {
                        if (erster.wer != vorn)
                            zweiter = erster;
                        erster = { w, s, vorn };
                    } else if (w > zweiter.wert && vorn != erster.wer)
                        zweiter = { w, s, vorn };
                }
                if (fest(zeile))
                    continue;
                const double keiner = best[at(z, 0)];
                const void *festVorn = z > 0 && best[at(z, 1)] > nie ? stehtFest(z) : nullptr;
                for (const Run &r : runs[static_cast<std::size_t>(zeile)]) {
                    const std::size_t i = static_cast<std::size_t>(r.i);
                    if (durch[i] > 0 && (zeile > durch[i] || r.bis < durch[i]))
                        continue;
                    const void *x = M.alle[static_cast<std::size_t>(leute[i])];
                    if (keiner > nie)
                        nach(z, 0, r.bis, i + 2, keiner + r.wert, r.luecke);
                    const Von &v = erster.wer != x ? erster : zweiter;
                    if (v.wert > nie && v.wer != x)
                        nach(z, v.s, r.bis, i + 2, v.wert + r.wert, r.luecke);
                    if (festVorn == x)
                        nach(z, 1, r.bis, i + 2, best[at(z, 1)] + r.wert, r.luecke);
                }
            }
            endS = 0;
            for (std::size_t s = 1; s < zustaende; ++s)
                if (best[at(TagesBloecke, s)] > best[at(TagesBloecke, endS)])
                    endS = s;
            neu.clear();
            for (int z = TagesBloecke, s = static_cast<int>(endS); z > 0;) {
                const Herkunft h = her[at(z, static_cast<std::size_t>(s))];
                if (s >= 2)
                    neu.push_back({ s - 2, h.z + 1, z, h.luecke });
                z = h.z;
                s = static_cast<int>(h.s);
            }
            bool doppelt = false;
            for (std::size_t i = 0; i < leute.size(); ++i) {
                int laengster = -1, von = 0, anzahl = 0;
                for (const auto &[j, a, b, l] : neu)
                    if (j == static_cast<int>(i)) {
                        ++anzahl;
                        if (b - a > laengster) {
                            laengster = b - a;
                            von = a;
                        }
                    }
                if (anzahl > 1) {
                    durch[i] = von;
                    doppelt = true;
                }
            }
            if (!doppelt)
                break;
        }
        // The layout as it stood, by the same measure.
        double altWert = 0.0;
        {
            const void *vorn = nullptr;
            for (int z = 1; z <= TagesBloecke; ++z) {
                const void *jetzt = stehtFest(z);
                if (!fest(z)) {
                    const int e = alt[static_cast<std::size_t>(z)];
                    jetzt = e >= 0 ? M.alle[static_cast<std::size_t>(e)] : nullptr;
                    if (e >= 0 && (z == 1 || alt[static_cast<std::size_t>(z - 1)] != e || fest(z - 1))) {
                        int bis = z;
                        while (bis + 1 <= TagesBloecke && !fest(bis + 1)
                            && alt[static_cast<std::size_t>(bis + 1)] == e)
                            ++bis;
                        altWert += RunWert(tag, e, z, bis);
                    }
                }
                if (vorn != nullptr && jetzt != nullptr && vorn != jetzt)
                    altWert -= WertUebergabe;
                vorn = jetzt;
            }
        }
        if (best[at(TagesBloecke, endS)] <= altWert + 1e-6) {
            zurueck();
            return 0;
        }
        for (const auto &[i, von, bis, luecke] : neu) {
            const int e = leute[static_cast<std::size_t>(i)];
            if (luecke == 0)
                Nehmen(linie, tag, e, von, bis);
            else {
                Nehmen(linie, tag, e, von, luecke - 1);
                Nehmen(linie, tag, e, luecke + 1, bis);
            }
        }
        bool gut = true;
        for (std::size_t i = 0; i < leute.size(); ++i) {
            const int e = leute[i];
            const Person &p = Leute[static_cast<std::size_t>(e)];
            if (p.woche == vorher[i].woche && p.tag == vorher[i].tag)
                continue;
            if (M.moeglich[static_cast<std::size_t>(e)] > 0 && p.woche < vorher[i].woche
                && AnteilVon(e) < kleinster - 1e-12) {
                zuWenig.push_back(e);
                gut = false;
            } else if (p.rest < 0 || !WocheErlaubt(p, p.woche))
                gut = false;
        }
        if (!gut) {
            for (int z = 1; z <= TagesBloecke; ++z)
                if (!fest(z))
                    Inhaber[static_cast<std::size_t>(linie[static_cast<std::size_t>(z)])] = -1;
            zurueck();
            return zuWenig.empty() ? 0 : -1;
        }
        return 1;
    }

    double AnteilVon(int e) const
    {
        return static_cast<double>(Leute[static_cast<std::size_t>(e)].woche)
            / M.moeglich[static_cast<std::size_t>(e)];
    }

    // Whether his days all keep the rules with his week at `woche`.
    // Whether his other days keep the rules whatever his week comes to:
    // no short stretch there rests on the hours he has left, and no law for
    // young workers or minijobbers looks at his week. Then the day's own
    // check is the whole one.
    bool NurDerTagZaehlt(const Person &p, int tag) const
    {
        if (!Recht.empty() && p.nummer >= 0 && Recht[static_cast<std::size_t>(p.nummer)])
            return false;
        if (Mi.mindest <= 0)
            return true;
        for (int t = ErsterTag; t <= LetzterTag; ++t) {
            const std::uint32_t bloecke = p.tag[static_cast<std::size_t>(t)];
            if (t == tag || bloecke == 0)
                continue;
            for (std::uint32_t rest = bloecke; rest != 0;) {
                const int block = std::countr_zero(rest) + 1;
                const std::uint32_t einsatz = EinsatzVon(bloecke, block);
                if (std::popcount(einsatz) * BlockMinuten < Mi.mindest)
                    return false;
                rest &= ~einsatz;
            }
        }
        return true;
    }

    // The blocks of the stretch of `bloecke` that holds block `block`.
    std::uint32_t EinsatzVon(std::uint32_t bloecke, int block) const
    {
        std::uint32_t einsatz = 1u << (block - 1);
        int letzter = block;
        for (int b = block + 1; b <= TagesBloecke; ++b)
            if ((bloecke & (1u << (b - 1))) != 0) {
                if (Mi.beginn[static_cast<std::size_t>(b)]
                        - Mi.ende[static_cast<std::size_t>(letzter)]
                    > Mi.trennung)
                    break;
                einsatz |= 1u << (b - 1);
                letzter = b;
            }
        int erster = block;
        for (int b = block - 1; b >= 1; --b)
            if ((bloecke & (1u << (b - 1))) != 0) {
                if (Mi.beginn[static_cast<std::size_t>(erster)] - Mi.ende[static_cast<std::size_t>(b)]
                    > Mi.trennung)
                    break;
                einsatz |= 1u << (b - 1);
                erster = b;
            }
        return einsatz;
    }

    int EinsatzMinuten(std::uint32_t bloecke, int block) const
    {
        return std::popcount(EinsatzVon(bloecke, block)) * BlockMinuten;
    }

    bool WocheErlaubt(const Person &p, int woche) const
    {
        for (int tag = ErsterTag; tag <= LetzterTag; ++tag)
            if (!ZeitErlaubt(p, tag, p.tag[static_cast<std::size_t>(tag)], woche, true))
                return false;
        return RechtErlaubt(p);
    }

    // The young workers and minijobbers: what each breaks of the law's
    // rules with his pinned blocks alone. Nobody else is asked about.
    void RechtLesen()
    {
        if (M.fragen.Leer())
            return;
        Recht.resize(Leute.size());
        for (std::size_t e = 0; e < Leute.size(); ++e) {
            const std::int32_t nr = M.alle[e]->GetPersNr();
            bool betroffen = M.fragen.Geburtsdatum && M.fragen.Geburtsdatum(nr).has_value();
            for (int tag = ErsterTag; tag <= LetzterTag && !betroffen && M.fragen.Minijob; ++tag)
                if (const auto &d = M.daten[static_cast<std::size_t>(tag)])
                    betroffen = M.fragen.Minijob(nr, d->year() / d->month()).has_value();
            if (betroffen)
                Recht[e] = RechtsVerstoesse(nr, Bloecke(Leute[e]), M.daten, M.fragen, R, false);
        }
    }

    static TWochenBloecke Bloecke(const Person &p)
    {
        TWochenBloecke w {};
        for (int tag = ErsterTag; tag <= LetzterTag; ++tag)
            w[static_cast<std::size_t>(tag)] = TBloecke(p.tag[static_cast<std::size_t>(tag)]);
        return w;
    }

    // No breach of those rules beyond what his pinned blocks break already
    // (the same rule on the same day with the same figure).
    bool RechtErlaubt(const Person &p) const
    {
        if (Recht.empty() || p.nummer < 0)
            return true;
        const auto &vorher = Recht[static_cast<std::size_t>(p.nummer)];
        if (!vorher)
            return true;
        for (const TRechtsVerstoss &v : RechtsVerstoesse(
                 M.alle[static_cast<std::size_t>(p.nummer)]->GetPersNr(), Bloecke(p), M.daten,
                 M.fragen, R, false)) {
            const bool alt = std::any_of(vorher->begin(), vorher->end(), [&](const TRechtsVerstoss &a) {
                return a.tag == v.tag && a.regel == v.regel && a.mass == v.mass;
            });
            if (!alt)
                return false;
        }
        return true;
    }

    // One move that lifts p above his share without taking anyone to it.
    bool Uebernehmen(int p, int kurz, bool nurGanz)
    {
        Person &pp = Leute[static_cast<std::size_t>(p)];
        const double vorher = AnteilVon(p);
        for (auto &[wo, linie] : Linien) {
            const int tag = wo.first;
            if (pp.rest <= 0)
                return false;
            int z = 1;
            while (z <= TagesBloecke) {
                const int b = linie[static_cast<std::size_t>(z)];
                const int r = b < 0 ? -1 : Halter(b);
                if (r < 0 || r == p) {
                    ++z;
                    continue;
                }
                int ende = z;
                while (ende + 1 <= TagesBloecke && linie[static_cast<std::size_t>(ende + 1)] >= 0
                    && Halter(linie[static_cast<std::size_t>(ende + 1)]) == r)
                    ++ende;
                // The whole run, its head or its tail, longest first.
                const int n = ende - z + 1;
                for (int m = std::min(n, pp.rest); m >= 1; --m) {
                    const bool ganz = m == n;
                    if (!ganz && (nurGanz || m < kurz || n - m < kurz))
                        continue;
                    for (int seite = 0; seite < (ganz ? 1 : 2); ++seite) {
                        const int von = seite == 0 ? z : ende - m + 1;
                        const int bis = von + m - 1;
                        if (Versuchen(linie, tag, p, r, von, bis, vorher))
                            return true;
                    }
                }
                z = ende + 1;
            }
        }
        return false;
    }

    bool Versuchen(const Linie &linie, int tag, int p, int r, int von, int bis, double vorher)
    {
        Person &pp = Leute[static_cast<std::size_t>(p)];
        Person &pr = Leute[static_cast<std::size_t>(r)];
        const int m = bis - von + 1;
        const std::uint32_t lauf = Lauf(von, bis);
        if ((pp.tag[static_cast<std::size_t>(tag)] & lauf) != 0)
            return false;
        const double rNachher
            = static_cast<double>(pr.woche - m) / M.moeglich[static_cast<std::size_t>(r)];
        if (rNachher <= vorher + 1e-12)
            return false;
        for (int z = von; z <= bis; ++z)
            if (SpalteVon(linie[static_cast<std::size_t>(z)], p) < 0)
                return false;
        if (!Erlaubt(pp, tag, pp.tag[static_cast<std::size_t>(tag)] | lauf, pp.woche + m, true))
            return false;
        // His other days' short stretches may rest on the hours he had.
        Person probeP = pp;
        probeP.tag[static_cast<std::size_t>(tag)] |= lauf;
        if (!WocheErlaubt(probeP, pp.woche + m))
            return false;
        Person probeR = pr;
        probeR.tag[static_cast<std::size_t>(tag)] &= ~lauf;
        if (!WocheErlaubt(probeR, pr.woche - m))
            return false;
        for (int z = von; z <= bis; ++z) {
            const int b = linie[static_cast<std::size_t>(z)];
            Inhaber[static_cast<std::size_t>(b)] = -1;
        }
        pr.tag[static_cast<std::size_t>(tag)] &= ~lauf;
        pr.woche -= m;
        pr.rest += m;
        Nehmen(linie, tag, p, von, bis);
        return true;
    }

    // His column for the block, or -1.
    int SpalteVon(int b, int e) const
    {
        const auto &k = M.bloecke[static_cast<std::size_t>(b)].kandidaten;
        const auto it = std::lower_bound(k.begin(), k.end(), std::pair<int, int>(e, -1));
        return it != k.end() && it->first == e ? it->second : -1;
    }

    bool Offen(int b) const
    {
        return b >= 0 && M.bloecke[static_cast<std::size_t>(b)].fest == nullptr
            && Inhaber[static_cast<std::size_t>(b)] < 0;
    }

    // Whether his day may be these blocks, his week then `woche` half hours:
    // the rules as the check reads them. `kurzeZaehlen`: the shortest
    // stretch too (a run still growing is not yet judged by it).
    // The law's rules for young workers and minijobbers too, over his week
    // with this day.
    bool Erlaubt(
        const Person &p, int tag, std::uint32_t bloecke, int woche, bool kurzeZaehlen) const
    {
        if (!ZeitErlaubt(p, tag, bloecke, woche, kurzeZaehlen))
            return false;
        if (Recht.empty() || bloecke == 0)
            return true;
        Person probe = p;
        probe.tag[static_cast<std::size_t>(tag)] = bloecke;
        return RechtErlaubt(probe);
    }

    bool ZeitErlaubt(
        const Person &p, int tag, std::uint32_t bloecke, int woche, bool kurzeZaehlen) const
    {
        return ZeitPruefen(p, tag, bloecke, woche) >= (kurzeZaehlen ? 2 : 1);
    }

    // 2: the day keeps the rules; 1: all but the shortest stretch; 0: not
    // even those.
    int ZeitPruefen(const Person &p, int tag, std::uint32_t bloecke, int woche) const
    {
        if (bloecke == 0)
            return 2;
        const Minuten &m = Mi;
        const int arbeit = std::popcount(bloecke) * BlockMinuten;
        if (arbeit > m.tag || woche * BlockMinuten > m.woche)
            return 0;
        // One pass over his blocks: the minutes in a row, and the stretches
        // as Einsaetze finds them (a gap of more than the long break starts
        // another), with the blocks each holds.
        std::array<int, TagesBloecke> dauer {};
        int einsaetze = 0, inFolge = 0, bis = 0;
        // Pieces of work without a free minute between, and the shortest.
        int stuecke = 0, stueck = 0, kuerzestes = TagesBloecke;
        for (std::uint32_t rest = bloecke; rest != 0; rest &= rest - 1) {
            const int block = std::countr_zero(rest) + 1;
            const int luecke = bis > 0 ? m.beginn[static_cast<std::size_t>(block)]
                    - m.ende[static_cast<std::size_t>(bis)]
                                       : 0;
            if (bis == 0 || luecke > 0) {
                if (stuecke > 0)
                    kuerzestes = std::min(kuerzestes, stueck);
                ++stuecke;
                stueck = 0;
            }
            ++stueck;
            if (bis == 0 || luecke > m.trennung)
                ++einsaetze;
            dauer[static_cast<std::size_t>(einsaetze - 1)] += BlockMinuten;
            if (R.PausePruefen) {
                if (inFolge > 0 && luecke >= m.mindestPause)
                    inFolge = 0;
                inFolge += BlockMinuten;
                if (inFolge > m.pauseNach)
                    return 0;
            }
            bis = block;
        }
        if (R.PausePruefen) {
            const int erster = std::countr_zero(bloecke) + 1;
            const int frei = m.ende[static_cast<std::size_t>(bis)]
                - m.beginn[static_cast<std::size_t>(erster)] - arbeit;
            const int noetig = arbeit > m.pauseLangAb ? m.pauseLang
                : arbeit > m.pauseKurzAb              ? m.pauseKurz
                                                      : 0;
            if (frei < noetig)
                return 0;
        }
        if (R.EinsaetzeAmTag > 0 && einsaetze > R.EinsaetzeAmTag)
            return 0;
        if (Ruhe) {
            const std::uint32_t vor = p.tag[static_cast<std::size_t>(tag - 1)];
            const std::uint32_t nach = p.tag[static_cast<std::size_t>(tag + 1)];
            if (vor != 0
                && RuhezeitMinuten(std::bit_width(vor), std::countr_zero(bloecke) + 1) < m.ruhe)
                return 0;
            if (nach != 0
                && RuhezeitMinuten(std::bit_width(bloecke), std::countr_zero(nach) + 1) < m.ruhe)
                return 0;
        }
        // Half an hour of work alone between breaks, or after the last one,
        // is no piece anyone posts: a day of several pieces has none so
        // short. (The check allows it; the plan does not make it.)
        // Only the half hour that fills his week may stand after a break,
        // where no other day can take it. Nor is half an hour a day's work
        // where the shortest stretch is asked and less is left: it goes to
        // whoever has a whole stretch.
        kuerzestes = std::min(kuerzestes, stueck);
        if (kuerzestes < 2
            && (stuecke > 1 ? woche < p.woche + p.rest : m.mindest > 0))
            return 1;
        if (m.mindest > 0) {
            for (int i = 0; i < einsaetze; ++i) {
                const int d = dauer[static_cast<std::size_t>(i)];
                if (d >= m.mindest)
                    continue;
                const double uebrig = p.sollMinuten - (woche * BlockMinuten - d);
                if (uebrig >= m.mindest - 1e-3)
                    return 1;
                // Less left lets a short stretch be the day's work, not a
                // piece besides another: half an hour at the end of the
                // evening after a stretch elsewhere is no shift to post.
                if (einsaetze > 1)
                    return 1;
            }
        }
        return 2;
    }

    std::uint32_t Lauf(int von, int bis) const
    {
        std::uint32_t b = 0;
        for (int z = von; z <= bis; ++z)
            b |= 1u << (z - 1);
        return b;
    }

    // The longest run from row `von` of the line he may take now (rows up
    // to `bis`), or von - 1.
    int LaengsterLauf(const Linie &linie, int tag, int e, int von, int bis, bool fair) const
    {
        const Person &p = Leute[static_cast<std::size_t>(e)];
        int rest = fair ? p.fairRest : p.rest;
        // The fair pass gives each day about what the flow gives it: a day
        // stretched further takes blocks from those who may work only then.
        if (fair && MitFluss)
            rest = std::min(rest,
                std::max(p.flussTag[static_cast<std::size_t>(tag)],
                    StundenMinuten(R.Mindesteinsatz) / BlockMinuten));
        const std::uint32_t heute = p.tag[static_cast<std::size_t>(tag)];
        int ende = von - 1;
        for (int z = von; z <= bis && z - von + 1 <= rest; ++z) {
            const int b = linie[static_cast<std::size_t>(z)];
            if (!Offen(b) || SpalteVon(b, e) < 0 || (heute & (1u << (z - 1))) != 0)
                break;
            if (!Erlaubt(p, tag, heute | Lauf(von, z), p.woche + (z - von + 1), false))
                break;
            ende = z;
        }
        // Back to the longest run that keeps the shortest stretch too.
        while (ende >= von
            && !Erlaubt(p, tag, heute | Lauf(von, ende), p.woche + (ende - von + 1), true))
            --ende;
        return ende;
    }

    void Nehmen(const Linie &linie, int tag, int e, int von, int bis)
    {
        Person &p = Leute[static_cast<std::size_t>(e)];
        for (int z = von; z <= bis; ++z) {
            const int b = linie[static_cast<std::size_t>(z)];
            Inhaber[static_cast<std::size_t>(b)] = e;
            p.tag[static_cast<std::size_t>(tag)] |= 1u << (z - 1);
        }
        const int n = bis - von + 1;
        p.woche += n;
        p.rest -= n;
        p.fairRest = std::max(0, p.fairRest - n);
    }

    // The open rows from `von` on, up to the next taken one or the end.
    int OffenBis(const Linie &linie, int von) const
    {
        int z = von;
        while (z + 1 <= TagesBloecke && Offen(linie[static_cast<std::size_t>(z + 1)]))
            ++z;
        return z;
    }

    bool AmOrt(const Person &p, int tag, int spalte) const
    {
        return spalte < 64
            && (p.flussSpalten[static_cast<std::size_t>(tag)] & (std::uint64_t { 1 } << spalte))
            != 0;
    }

    void LinieFuellen(int tag, int wo, Linie &linie, bool fair)
    {
        const int kurz = std::max(1, StundenMinuten(R.Mindesteinsatz) / BlockMinuten);
        int z = 1;
        while (z <= TagesBloecke) {
            const int b = linie[static_cast<std::size_t>(z)];
            if (!Offen(b) || M.bloecke[static_cast<std::size_t>(b)].kandidaten.empty()) {
                ++z;
                continue;
            }
            const int bis = OffenBis(linie, z);
            const int laenge = bis - z + 1;
            int bester = -1, besterBis = 0;
            double besteWertung = -1e300;
            for (const auto &[e, k] : M.bloecke[static_cast<std::size_t>(b)].kandidaten) {
                const Person &p = Leute[static_cast<std::size_t>(e)];
                // The fair pass opens no second stretch of a day.
                if (fair && p.tag[static_cast<std::size_t>(tag)] != 0)
                    continue;
                // ... nor a day the fair flow leaves him free.
                if (fair && MitFluss && p.flussTag[static_cast<std::size_t>(tag)] == 0)
                    continue;
                int ende = LaengsterLauf(linie, tag, e, z, bis, fair);
                if (ende < z)
                    continue;
                // Leave no tail too short for anyone to take: stop early
                // enough that what follows is a whole stretch.
                const int danach = bis - ende;
                if (danach > 0 && danach < kurz && ende - z + 1 - (kurz - danach) >= kurz) {
                    const int kuerzer = ende - (kurz - danach);
                    if (Erlaubt(p, tag, p.tag[static_cast<std::size_t>(tag)] | Lauf(z, kuerzer),
                            p.woche + (kuerzer - z + 1), true))
                        ende = kuerzer;
                }
                const int n = ende - z + 1;
                // Long runs first, those furthest below their share break ties
                // and outweigh a run a little longer.
                const double anteil
                    = static_cast<double>(p.woche) / std::max(1, p.ziel + p.woche - p.fairRest);
                const double wertung = static_cast<double>(std::min(n, laenge)) / laenge
                    - 0.6 * anteil - (p.tag[static_cast<std::size_t>(tag)] != 0 ? 0.5 : 0.0)
                    + (AmOrt(p, tag, wo) ? 0.3 : 0.0) + (MitZufall ? Streuung(Zufall) : 0.0);
                if (wertung > besteWertung) {
                    besteWertung = wertung;
                    bester = e;
                    besterBis = ende;
                }
            }
            if (bester < 0) {
                ++z;
                continue;
            }
            Nehmen(linie, tag, bester, z, besterBis);
            z = besterBis + 1;
        }
    }

    // Open rows next to a stretch go to its holder where he may take them.
    void Verlaengern(int tag, Linie &linie)
    {
        for (int z = 1; z <= TagesBloecke; ++z) {
            const int b = linie[static_cast<std::size_t>(z)];
            if (!Offen(b))
                continue;
            const int bis = OffenBis(linie, z);
            // The holder before the gap takes what he may from its start.
            if (z > 1) {
                const int vorne = linie[static_cast<std::size_t>(z - 1)];
                const int e = vorne < 0 ? -1 : Halter(vorne);
                if (e >= 0) {
                    const Person &p = Leute[static_cast<std::size_t>(e)];
                    int ende = z - 1;
                    for (int y = z; y <= bis && y - z + 1 <= p.rest; ++y) {
                        const int by = linie[static_cast<std::size_t>(y)];
                        if (SpalteVon(by, e) < 0
                            || (p.tag[static_cast<std::size_t>(tag)] & (1u << (y - 1))) != 0
                            || !Erlaubt(p, tag, p.tag[static_cast<std::size_t>(tag)] | Lauf(z, y),
                                p.woche + (y - z + 1), true))
                            break;
                        ende = y;
                    }
                    if (ende >= z)
                        Nehmen(linie, tag, e, z, ende);
                }
            }
            // The holder after it takes the rest from its end backwards.
            int anfang = z;
            while (anfang <= bis && !Offen(linie[static_cast<std::size_t>(anfang)]))
                ++anfang;
            if (anfang <= bis && bis < TagesBloecke) {
                const int hinten = linie[static_cast<std::size_t>(bis + 1)];
                const int e = hinten < 0 ? -1 : Halter(hinten);
                if (e >= 0) {
                    const Person &p = Leute[static_cast<std::size_t>(e)];
                    int von = bis + 1;
                    for (int y = bis; y >= anfang && bis - y + 1 <= p.rest; --y) {
                        const int by = linie[static_cast<std::size_t>(y)];
                        if (SpalteVon(by, e) < 0
                            || (p.tag[static_cast<std::size_t>(tag)] & (1u << (y - 1))) != 0
                            || !Erlaubt(p, tag, p.tag[static_cast<std::size_t>(tag)] | Lauf(y, bis),
                                p.woche + (bis - y + 1), true))
                            break;
                        von = y;
                    }
                    if (von <= bis)
                        Nehmen(linie, tag, e, von, bis);
                }
            }
            Verschieben(tag, linie, z);
            z = bis;
        }
    }

    // Open rows from z on right after a stretch that cannot grow: it moves
    // later by as many rows, and the stretch before it grows into its head
    // (the hand-over at 15:00 that leaves the late one six hours).
    void Verschieben(int tag, Linie &linie, int z)
    {
        if (z < 3 || !Offen(linie[static_cast<std::size_t>(z)]))
            return;
        const int bis = OffenBis(linie, z);
        const auto halterBei = [&](int y) {
            return y < 1 || linie[static_cast<std::size_t>(y)] < 0
                ? -1
                : Halter(linie[static_cast<std::size_t>(y)]);
        };
        const int b = halterBei(z - 1);
        if (b < 0)
            return;
        int anfang = z - 1;
        while (anfang - 1 >= 1 && halterBei(anfang - 1) == b)
            --anfang;
        const int a = halterBei(anfang - 1);
        if (a < 0 || a == b)
            return;
        Person &pa = Leute[static_cast<std::size_t>(a)];
        Person &pb = Leute[static_cast<std::size_t>(b)];
        const std::uint32_t heuteA = pa.tag[static_cast<std::size_t>(tag)];
        const std::uint32_t heuteB = pb.tag[static_cast<std::size_t>(tag)];
        for (int t = std::min(bis - z + 1, z - anfang); t >= 1; --t) {
            if (pa.rest < t)
                continue;
            const std::uint32_t kopf = Lauf(anfang, anfang + t - 1);
            const std::uint32_t neu = Lauf(z, z + t - 1);
            bool geht = true;
            for (int y = anfang; y < anfang + t && geht; ++y)
                geht = SpalteVon(linie[static_cast<std::size_t>(y)], a) >= 0;
            for (int y = z; y < z + t && geht; ++y)
                geht = SpalteVon(linie[static_cast<std::size_t>(y)], b) >= 0;
            if (!geht || (heuteA & kopf) != 0 || (heuteB & neu) != 0)
                continue;
            Person probeA = pa;
            probeA.tag[static_cast<std::size_t>(tag)] |= kopf;
            Person probeB = pb;
            probeB.tag[static_cast<std::size_t>(tag)] = (heuteB & ~kopf) | neu;
            if (!WocheErlaubt(probeA, pa.woche + t) || !WocheErlaubt(probeB, pb.woche))
                continue;
            for (int y = anfang; y < anfang + t; ++y) {
                const int blk = linie[static_cast<std::size_t>(y)];
                Inhaber[static_cast<std::size_t>(blk)] = -1;
            }
            pb.tag[static_cast<std::size_t>(tag)] &= ~kopf;
            pb.woche -= t;
            pb.rest += t;
            Nehmen(linie, tag, a, anfang, anfang + t - 1);
            Nehmen(linie, tag, b, z, z + t - 1);
            return;
        }
    }

    // Who holds the block, pinned or planned; -1 for nobody or someone
    // outside the staff list.
    int Halter(int b) const
    {
        const Block &block = M.bloecke[static_cast<std::size_t>(b)];
        if (block.fest != nullptr)
            return -1;
        return Inhaber[static_cast<std::size_t>(b)];
    }

    // The rules' figures in minutes and the grid's clock, read once: the
    // checks above ask them for every run they try.
    struct Minuten {
        explicit Minuten(const TArbeitszeitRegeln &r)
            : tag(StundenMinuten(r.HoechstTageszeit))
            , woche(StundenMinuten(r.HoechstWochenzeit))
            , pauseNach(StundenMinuten(r.PauseNach))
            , mindestPause(StundenMinuten(r.MindestPause))
            , pauseKurzAb(StundenMinuten(r.PauseKurzAb))
            , pauseKurz(StundenMinuten(r.PauseKurz))
            , pauseLangAb(StundenMinuten(r.PauseLangAb))
            , pauseLang(StundenMinuten(r.PauseLang))
            , trennung(StundenMinuten(r.PauseLang))
            , mindest(r.Mindesteinsatz > 0.0 ? StundenMinuten(r.Mindesteinsatz) : 0)
            , ruhe(StundenMinuten(r.MindestRuhezeit))
        {
            for (int b = 1; b <= TagesBloecke; ++b) {
                beginn[static_cast<std::size_t>(b)] = BlockBeginn(b);
                ende[static_cast<std::size_t>(b)] = BlockEnde(b);
            }
        }
        int tag, woche, pauseNach, mindestPause, pauseKurzAb, pauseKurz, pauseLangAb, pauseLang,
            trennung, mindest, ruhe;
        std::array<int, TagesBloecke + 1> beginn {}, ende {};
    };

    const Modell &M;
    const TArbeitszeitRegeln &R;
    const Minuten Mi { R };
    bool Ruhe;
    // Later tries weigh the candidates a little at random.
    std::mt19937 Zufall;
    bool MitZufall;
    std::chrono::steady_clock::time_point Ende;
    std::uniform_real_distribution<double> Streuung { 0.0, 0.25 };
    bool MitFluss = false;
    std::vector<Person> Leute;
    // Per employee his breaches of the law's rules with his pinned blocks,
    // for those the week's queries concern; empty without queries.
    std::vector<std::optional<std::vector<TRechtsVerstoss>>> Recht;
    std::map<const TMitarbeiter *, int> Nummer;
    std::vector<Platz> Plaetze;
    std::map<std::pair<int, int>, Linie> Linien;
    std::vector<int> Inhaber;
};

// How good a plan is, in the order of the aims: blocks, the smallest
// share, hand-overs.
struct Guete {
    int bloecke = -1;
    double anteil = 0.0;
    int uebergaben = 0;

    bool Besser(const Guete &g) const
    {
        if (bloecke != g.bloecke)
            return bloecke > g.bloecke;
        if (std::abs(anteil - g.anteil) > 1e-9)
            return anteil > g.anteil;
        return uebergaben < g.uebergaben;
    }
};

Guete GueteVon(const Modell &modell, const std::vector<int> &inhaber)
{
    Guete g { 0, 1.0, 0 };
    std::vector<int> halbstunden = modell.festeBloecke;
    for (int e : inhaber)
        if (e >= 0) {
            ++g.bloecke;
            ++halbstunden[static_cast<std::size_t>(e)];
        }
    for (std::size_t e = 0; e < modell.moeglich.size(); ++e)
        if (modell.moeglich[e] > 0)
            g.anteil = std::min(g.anteil, static_cast<double>(halbstunden[e]) / modell.moeglich[e]);
    // Hand-overs as UebergabenIn counts them, pinned holders included.
    const auto wer = [&](std::size_t b) -> const void * {
        const Block &block = modell.bloecke[b];
        if (block.fest != nullptr)
            return block.fest;
        return inhaber[b] >= 0 ? modell.alle[static_cast<std::size_t>(inhaber[b])] : nullptr;
    };
    for (std::size_t b = 0; b + 1 < modell.bloecke.size(); ++b) {
        const Block &vorne = modell.bloecke[b];
        const Block &hinten = modell.bloecke[b + 1];
        const void *w1 = wer(b);
        const void *w2 = wer(b + 1);
        if (vorne.tag == hinten.tag && vorne.schicht == hinten.schicht
            && hinten.index == vorne.index + 1 && w1 != nullptr && w2 != nullptr && w1 != w2)
            ++g.uebergaben;
    }
    return g;
}

std::vector<double> AlsWerte(const Modell &modell, const std::vector<int> &inhaber)
{
    std::vector<double> werte(modell.spalten.size(), 0.0);
    for (std::size_t b = 0; b < inhaber.size(); ++b) {
        if (inhaber[b] < 0)
            continue;
        const auto &k = modell.bloecke[b].kandidaten;
        const auto it = std::lower_bound(k.begin(), k.end(), std::pair<int, int>(inhaber[b], -1));
        werte[static_cast<std::size_t>(it->second)] = 1.0;
    }
    return werte;
}

// Tries in a row that gain nothing before the search ends: counted, not
// timed, so a seeded week comes out the same however busy the machine is,
// as long as they fit in the time the caller allows. On the bench's typical
// weeks most gains come within 40 tries of the one before.
constexpr unsigned VersucheOhneGewinn = 40;
// The time without gain ends the search only after this many tries, so a
// slow machine (or a sanitizer's build) tries a small week as often as the
// first better plans need; where a try takes longer than LangsamerVersuch
// seconds (a large week), the time alone.
constexpr unsigned MindestVersuche = 8;
constexpr double LangsamerVersuch = 0.25;

} // namespace

std::vector<double> StreckenPlan(const Modell &modell, const TOptimierEinstellungen &einstellungen,
    const std::vector<double> &fairerFluss, std::chrono::steady_clock::time_point ende,
    double strecke, const std::function<void(int)> &besser)
{
    using Uhr = std::chrono::steady_clock;
    std::vector<int> beste = Planer(modell, einstellungen, fairerFluss, 0, ende).Planen();
    Guete guete = GueteVon(modell, beste);
    if (besser)
        besser(guete.bloecke);
    const auto anfang = Uhr::now();
    auto letzterGewinn = anfang;
    unsigned letzterVersuch = 0;
    for (unsigned versuch = 1;; ++versuch) {
        const auto jetzt = Uhr::now();
        const unsigned vergeblich = versuch - 1 - letzterVersuch;
        const double jeVersuch
            = std::chrono::duration<double>(jetzt - anfang).count() / static_cast<double>(versuch);
        if (jetzt >= ende || vergeblich >= VersucheOhneGewinn
            || ((vergeblich >= MindestVersuche || jeVersuch > LangsamerVersuch)
                && std::chrono::duration<double>(jetzt - letzterGewinn).count() > strecke)
            || (einstellungen.abbrechen != nullptr && einstellungen.abbrechen->load()))
            break;
        std::vector<int> inhaber
            = Planer(modell, einstellungen, fairerFluss, versuch, ende).Planen();
        const Guete g = GueteVon(modell, inhaber);
        if (g.Besser(guete)) {
            beste = std::move(inhaber);
            guete = g;
            letzterGewinn = Uhr::now();
            letzterVersuch = versuch;
            if (besser)
                besser(guete.bloecke);
        }
    }
    return AlsWerte(modell, beste);
}

} // namespace Optimierung

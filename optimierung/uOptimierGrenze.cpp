#include "uOptimierModell.h"

#include "uUhr.h"

#include <algorithm>
#include <bit>
#include <map>
#include <unordered_map>

// Bounds under the rules: the flows know the day's limit, but not that a
// day of more than six hours in a row needs a free half hour the grid must
// have, nor that a day holds at most so many stretches. Each one's day is
// capped at the most half hours he could lawfully work from the rows he
// may take that day; the flows over those caps bound every plan that keeps
// the rules, as the free flows bound every plan.

namespace Optimierung
{

namespace
{

// The most half hours of these rows (bit z - 1 for row z) one day can hold
// under the day's limit, the breaks and the stretches a day; the shortest
// stretch and the rest between days are left out, so it is a bound.
class TTagesHoechstens
{
public:
    TTagesHoechstens(std::uint32_t zeilen, const TArbeitszeitRegeln &regeln)
        : Zeilen(zeilen)
        , R(regeln)
        , Tag(StundenMinuten(regeln.HoechstTageszeit))
        , Nach(StundenMinuten(regeln.PauseNach))
        , Mindest(StundenMinuten(regeln.MindestPause))
        , Trennung(StundenMinuten(regeln.PauseLang))
    {
    }

    int Wert() { return Suchen(1, 0, 0, 0, 0, 0); }

private:
    int Noetig(int arbeit) const
    {
        if (!R.PausePruefen)
            return 0;
        return arbeit > StundenMinuten(R.PauseLangAb) ? StundenMinuten(R.PauseLang)
            : arbeit > StundenMinuten(R.PauseKurzAb)  ? StundenMinuten(R.PauseKurz)
                                                      : 0;
    }

    // From row z on, the last worked row `letzte` (0: none yet), minutes in
    // a row, blocks, stretches and free minutes between the first and the
    // last block so far: the most blocks of a day that keeps the rules, or
    // -1 when none does.
    int Suchen(int z, int letzte, int inFolge, int bloecke, int einsaetze, int frei)
    {
        const int grenze = StundenMinuten(R.PauseLang) + 1;
        frei = std::min(frei, grenze);
        const std::uint64_t schluessel = static_cast<std::uint64_t>(z)
            | static_cast<std::uint64_t>(letzte) << 6 | static_cast<std::uint64_t>(inFolge) << 12
            | static_cast<std::uint64_t>(bloecke) << 24 | static_cast<std::uint64_t>(einsaetze) << 32
            | static_cast<std::uint64_t>(frei) << 40;
        if (const auto it = Gemerkt.find(schluessel); it != Gemerkt.end())
            return it->second;
        int best = frei >= Noetig(bloecke * BlockMinuten) ? bloecke : -1;
        for (int y = z; y <= TagesBloecke; ++y) {
            if ((Zeilen & (1u << (y - 1))) == 0)
                continue;
            if ((bloecke + 1) * BlockMinuten > Tag)
                break;
            const int luecke = letzte > 0 ? BlockBeginn(y) - BlockEnde(letzte) : 0;
            int folge = letzte > 0 && luecke >= Mindest ? 0 : inFolge;
            folge += BlockMinuten;
            if (R.PausePruefen && folge > Nach)
                continue;
            const int neueEinsaetze = letzte == 0 || luecke > Trennung ? einsaetze + 1 : einsaetze;
            if (R.EinsaetzeAmTag > 0 && neueEinsaetze > R.EinsaetzeAmTag)
                continue;
            best = std::max(best, Suchen(y + 1, y, folge, bloecke + 1, neueEinsaetze, frei + luecke));
        }
        Gemerkt.emplace(schluessel, best);
        return best;
    }

    std::uint32_t Zeilen;
    const TArbeitszeitRegeln &R;
    int Tag, Nach, Mindest, Trennung;
    std::unordered_map<std::uint64_t, int> Gemerkt;
};

} // namespace

int TagesHoechstens(std::uint32_t zeilen, const TArbeitszeitRegeln &regeln)
{
    return std::max(0, TTagesHoechstens(zeilen, regeln).Wert());
}

TRegelSchranken RegelSchranken(Modell &modell, const TArbeitszeitRegeln &regeln,
    const std::vector<double> &plan, std::chrono::steady_clock::time_point frist)
{
    // The rows each may take per day, his pinned ones among them.
    const std::size_t anzahl = modell.alle.size();
    std::vector<std::array<std::uint32_t, TageProWoche + 2>> zeilen(anzahl);
    std::vector<std::array<int, TageProWoche + 2>> fest(anzahl);
    std::map<const TMitarbeiter *, std::size_t> nummer;
    for (std::size_t e = 0; e < anzahl; ++e) {
        zeilen[e].fill(0);
        fest[e].fill(0);
        nummer[modell.alle[e]] = e;
    }
    for (const Block &block : modell.bloecke) {
        if (block.zeit < 1 || block.zeit > TagesBloecke || block.tag < ErsterTag
            || block.tag > LetzterTag)
            continue;
        const auto t = static_cast<std::size_t>(block.tag);
        const std::uint32_t bit = 1u << (block.zeit - 1);
        if (block.fest != nullptr) {
            if (const auto it = nummer.find(block.fest); it != nummer.end()) {
                zeilen[it->second][t] |= bit;
                ++fest[it->second][t];
            }
            continue;
        }
        for (const auto &[e, spalte] : block.kandidaten)
            zeilen[static_cast<std::size_t>(e)][t] |= bit;
    }
    std::map<std::uint32_t, int> hoechstens;
    const std::vector<std::vector<int>> frei = modell.tagRest;
    for (std::size_t e = 0; e < anzahl && e < modell.tagRest.size(); ++e)
        for (int tag = ErsterTag; tag <= LetzterTag; ++tag) {
            const auto t = static_cast<std::size_t>(tag);
            if (t >= modell.tagRest[e].size() || zeilen[e][t] == 0)
                continue;
            auto [it, neu] = hoechstens.try_emplace(zeilen[e][t], 0);
            if (neu)
                it->second = TagesHoechstens(zeilen[e][t], regeln);
            modell.tagRest[e][t] = std::min(modell.tagRest[e][t], std::max(0, it->second - fest[e][t]));
        }
    TRegelSchranken schranken;
    // The plan keeps the rules, so it fits the caps: the flows start from it.
    bool fertig = false;
    const std::vector<double> meiste = MeisteBloecke(modell, plan, frist, fertig);
    const int besetzt = Zuordnungen(modell, plan);
    schranken.bloecke
        = fertig ? modell.festBesetzt + Zuordnungen(modell, meiste) : modell.erreichbar;
    const TFairsterFluss fair = FairsterFluss(modell, besetzt, Anteil(modell, plan), frist);
    schranken.anteil = fair.werte.empty() ? 1.0 : fair.schranke;
    schranken.fertig = fertig && fair.fertig;
    modell.tagRest = frei;
    return schranken;
}

} // namespace Optimierung

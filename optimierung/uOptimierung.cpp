#include "uOptimierung.h"

#include "uArbeitszeit.h"
#include "uEinsatzRegel.h"
#include "uPlanStand.h"

#include <CbcEventHandler.hpp>
#include <CbcModel.hpp>
#include <CbcSolver.hpp>
#include <ClpEventHandler.hpp>
#include <CoinPackedMatrix.hpp>
#include <OsiClpSolverInterface.hpp>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{

constexpr int TageProWoche = LetzterTag - ErsterTag + 1;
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

    int NeueSpalte(double kosten_, double unten, double oben, bool ganz)
    {
        kosten.push_back(kosten_);
        spalteUnten.push_back(unten);
        spalteOben.push_back(oben);
        ganzzahlig.push_back(ganz);
        return anzahlSpalten++;
    }
};

// The week as the rule asks about it for the model: the absences the week
// carries and those the settings name, and the pinned blocks, which make an
// employee busy at their time and, with the rest rule, too close on the
// days around them.
class TModellLage : public TAbwesenheitsLage
{
public:
    using TFesteZeiten = std::vector<std::vector<std::set<int>>>;

    TModellLage(TWoche &woche, const TOptimierEinstellungen &einstellungen,
        const std::map<const TMitarbeiter *, int> &nummer, const TFesteZeiten &festeZeiten)
        : TAbwesenheitsLage(woche.GetAbwesenheiten())
        , Einstellungen(einstellungen)
        , Nummer(nummer)
        , FesteZeiten(festeZeiten)
    {
    }

    bool IstAbwesend(const TMitarbeiter &m, int tag) const override
    {
        return Einstellungen.abwesend.count({ &m, tag }) != 0
            || TAbwesenheitsLage::IstAbwesend(m, tag);
    }

    // The block asked about next.
    void Auf(int tag, int zeit)
    {
        Tag = tag;
        Zeit = zeit;
    }

    bool IstBelegt(const TMitarbeiter &m) const override
    {
        return Zeiten(m)[static_cast<std::size_t>(Tag)].count(Zeit) != 0;
    }

    int ZuKurzeRuhe(const TMitarbeiter &m) const override
    {
        if (!Einstellungen.ruhezeit)
            return -1;
        const auto &fz = Zeiten(m);
        int kuerzeste = -1;
        auto pruefen = [&](int abend, int morgen) {
            const int ruhe = RuhezeitMinuten(abend, morgen);
            if (!RuhezeitGenuegt(Einstellungen.regeln, abend, morgen)
                && (kuerzeste < 0 || ruhe < kuerzeste))
                kuerzeste = ruhe;
        };
        if (Tag > ErsterTag)
            for (int z : fz[static_cast<std::size_t>(Tag - 1)])
                pruefen(z, Zeit);
        if (Tag < LetzterTag)
            for (int z : fz[static_cast<std::size_t>(Tag + 1)])
                pruefen(Zeit, z);
        return kuerzeste;
    }

private:
    const std::vector<std::set<int>> &Zeiten(const TMitarbeiter &m) const
    {
        return FesteZeiten[static_cast<std::size_t>(Nummer.at(&m))];
    }

    const TOptimierEinstellungen &Einstellungen;
    const std::map<const TMitarbeiter *, int> &Nummer;
    const TFesteZeiten &FesteZeiten;
    int Tag = ErsterTag;
    int Zeit = 0;
};

// The hours the model plans him against: the week's target, which the
// planner plans against too (closed days and counted absences credited),
// evened out against his Saldo where that is asked for.
double PlanSoll(const TWoche &woche, const TMitarbeiter &m, const TOptimierEinstellungen &e)
{
    const TWochenSoll soll = woche.WochenSoll(m);
    return e.saldo ? AusgleichsSoll(m, soll, e.saldo(m)) : soll.WochenSoll();
}

int Halbstunden(double stunden)
{
    return static_cast<int>(std::floor(stunden * 2.0 + 1e-9));
}

// The half hours of the week he may be planned: his target, and no more
// than the week's limit.
int WochenHalbstunden(double soll, const TArbeitszeitRegeln &regeln)
{
    return std::min(Halbstunden(soll), Halbstunden(regeln.HoechstWochenzeit));
}

// Breaks as the check sees them: more than PauseNach hours of work in a row
// need a free gap of at least MindestPause between them. Where one free half
// hour is break enough, every run of blocks one longer than allowed, with no
// gap of the clock (the half hour at 12:00) long enough between them, must
// leave one of them free. A longer break is not cut out of the grid's half
// hours here: such a day then stays within PauseNach, which is safe.
// zeiten: one employee's columns by day and block, fest his pinned blocks by
// day; they count as work that cannot move.
void PausenZeilen(Modell &modell, const TArbeitszeitRegeln &regeln,
    const std::map<std::pair<int, int>, std::vector<int>> &zeiten,
    const std::vector<std::set<int>> &fest)
{
    const int lauf = StundenMinuten(regeln.PauseNach) / BlockMinuten + 1;
    const int pause = StundenMinuten(regeln.MindestPause);
    const bool halbeStunde = pause <= BlockMinuten;
    for (int tag = ErsterTag; tag <= LetzterTag; ++tag) {
        const std::set<int> &feste = fest[static_cast<std::size_t>(tag)];
        const auto zeile = [&](int von, int bis) {
            Zeile z;
            int festIn = 0;
            for (int block = von; block <= bis; ++block) {
                festIn += feste.count(block) != 0 ? 1 : 0;
                if (const auto it = zeiten.find({ tag, block }); it != zeiten.end())
                    for (int k : it->second)
                        z.eintraege.emplace_back(k, 1.0);
            }
            const int erlaubt = std::max(0, lauf - 1 - festIn);
            if (static_cast<int>(z.eintraege.size()) > erlaubt) {
                z.oben = erlaubt;
                modell.zeilen.push_back(std::move(z));
            }
        };
        if (!halbeStunde) {
            zeile(1, TagesBloecke);
            continue;
        }
        for (int von = 1; von + lauf - 1 <= TagesBloecke; ++von) {
            const int bis = von + lauf - 1;
            bool getrennt = false;
            for (int block = von + 1; block <= bis && !getrennt; ++block)
                getrennt = LueckeVor(block) >= pause;
            if (!getrennt)
                zeile(von, bis);
        }
    }
}

// The model of the week. Pinned blocks are constants: their holder is busy
// at that time, and they count against his hours and his day.
// Gives up, with `unvollstaendig` set, once the time is up: a week too large
// for the time limit keeps the greedy plan.
Modell Aufbauen(TWoche &woche, TMaListe &staff, const TOptimierEinstellungen &einstellungen,
    std::chrono::steady_clock::time_point frist = std::chrono::steady_clock::time_point::max())
{
    Modell modell;
    const auto zuSpaet = [&] {
        modell.unvollstaendig = std::chrono::steady_clock::now() >= frist;
        return modell.unvollstaendig;
    };
    std::map<const TMitarbeiter *, int> nummer;
    for (std::int32_t i = 1; i <= staff.Count(); ++i) {
        TMitarbeiter *m = staff.GetMitarbeiter(i);
        if (m != nullptr && nummer.emplace(m, static_cast<int>(modell.alle.size())).second)
            modell.alle.push_back(m);
    }
    const int anzahl = static_cast<int>(modell.alle.size());
    for (const TMitarbeiter *m : modell.alle)
        modell.sollStunden.push_back(PlanSoll(woche, *m, einstellungen));

    // Pinned blocks per employee: per day the half hours he is busy.
    std::vector<std::vector<std::set<int>>> festeZeiten(
        static_cast<std::size_t>(anzahl), std::vector<std::set<int>>(TageProWoche + 1));
    std::vector<int> festeBloecke(static_cast<std::size_t>(anzahl), 0);
    for (int tag = ErsterTag; tag <= LetzterTag; ++tag) {
        TTag &t = woche.GetTag(tag);
        // A closed day keeps its pinned blocks and gets no other.
        const bool geschlossen = woche.IstGeschlossen(tag);
        for (std::int32_t s = 0; s < t.GetSchichtAnzahl(); ++s) {
            const TSchicht &schicht = t.GetSchicht(s);
            for (std::int32_t i = 0; i < schicht.GetDauer(); ++i) {
                if (geschlossen && !schicht.IstFest(i))
                    continue;
                Block block;
                block.tag = tag;
                block.schicht = s;
                block.index = i;
                block.zeit = schicht.GetBeginn() + i;
                if (schicht.IstFest(i)) {
                    block.fest = schicht.GetBlock(i);
                    ++modell.festBesetzt;
                    const auto it = nummer.find(block.fest);
                    if (it != nummer.end()) {
                        festeZeiten[static_cast<std::size_t>(it->second)]
                                   [static_cast<std::size_t>(tag)]
                                       .insert(block.zeit);
                        ++festeBloecke[static_cast<std::size_t>(it->second)];
                    }
                }
                modell.bloecke.push_back(block);
            }
        }
    }

    const TArbeitszeitRegeln &regeln = einstellungen.regeln;
    modell.flussGenau = !einstellungen.ruhezeit && !regeln.PausePruefen;
    const auto ruheVerletzt = [&regeln](int spaeterAbend, int frueherMorgen) {
        return !RuhezeitGenuegt(regeln, spaeterAbend, frueherMorgen);
    };
    TModellLage lage(woche, einstellungen, nummer, festeZeiten);

    std::vector<int> stundenRest(static_cast<std::size_t>(anzahl));
    std::vector<std::vector<int>> tagRest(static_cast<std::size_t>(anzahl));
    for (int e = 0; e < anzahl; ++e) {
        const auto ue = static_cast<std::size_t>(e);
        const int soll = WochenHalbstunden(modell.sollStunden[ue], regeln);
        stundenRest[ue] = std::max(0, soll - festeBloecke[ue]);
        tagRest[ue].assign(TageProWoche + 1, 0);
        for (int tag = ErsterTag; tag <= LetzterTag; ++tag)
            tagRest[ue][static_cast<std::size_t>(tag)] = std::max(0,
                Halbstunden(regeln.HoechstTageszeit)
                    - static_cast<int>(festeZeiten[ue][static_cast<std::size_t>(tag)].size()));
    }

    // The rule, asked once per employee and day for what holds the whole
    // day (the absences among it), then per block for the pinned times.
    const THindernisse proTag = THindernis::Status | THindernis::Wochentag | THindernis::Abwesend;
    std::vector<std::array<bool, TageProWoche + 1>> tagFrei(static_cast<std::size_t>(anzahl));
    for (int e = 0; e < anzahl; ++e)
        for (int tag = ErsterTag; tag <= LetzterTag; ++tag)
            tagFrei[static_cast<std::size_t>(e)][static_cast<std::size_t>(tag)]
                = Einsatzhindernisse(*modell.alle[static_cast<std::size_t>(e)],
                    { tag, {}, false, false }, lage, proTag)
                      .Keine();

    // The workplace first; the pinned times only of those it leaves.
    const THindernisse platz = THindernis::Frueh | THindernis::Spaet | THindernis::Art;
    const THindernisse zeit = THindernis::Belegt | THindernis::Ruhezeit;
    std::string art;
    const TSchicht *artVon = nullptr;
    for (std::size_t b = 0; b < modell.bloecke.size(); ++b) {
        if (zuSpaet())
            return modell;
        Block &block = modell.bloecke[b];
        if (block.fest != nullptr)
            continue;
        const TSchicht &schicht = woche.GetTag(block.tag).GetSchicht(block.schicht);
        if (artVon != &schicht) {
            art = schicht.ArtVonName();
            artVon = &schicht;
        }
        const TEinsatzAnfrage anfrage { block.tag, art, schicht.GetArt() == 0,
            schicht.GetArt() != 0 };
        lage.Auf(block.tag, block.zeit);
        for (int e = 0; e < anzahl; ++e) {
            const auto ue = static_cast<std::size_t>(e);
            if (stundenRest[ue] == 0 || tagRest[ue][static_cast<std::size_t>(block.tag)] == 0)
                continue;
            if (!tagFrei[ue][static_cast<std::size_t>(block.tag)])
                continue;
            if (!Einsatzhindernisse(*modell.alle[ue], anfrage, lage, platz).Keine()
                || !Einsatzhindernisse(*modell.alle[ue], anfrage, lage, zeit).Keine())
                continue;
            block.kandidaten.emplace_back(e, static_cast<int>(modell.spalten.size()));
            modell.spalten.push_back({ e, static_cast<int>(b) });
        }
    }
    if (zuSpaet())
        return modell;
    for (std::size_t k = 0; k < modell.spalten.size(); ++k)
        modell.NeueSpalte(0.0, 0.0, 1.0, true);

    // Per employee, day and half hour: his columns.
    std::vector<std::map<std::pair<int, int>, std::vector<int>>> zuZeit(
        static_cast<std::size_t>(anzahl));
    std::vector<std::vector<int>> proMitarbeiter(static_cast<std::size_t>(anzahl));
    for (std::size_t k = 0; k < modell.spalten.size(); ++k) {
        const Spalte &sp = modell.spalten[k];
        const Block &block = modell.bloecke[static_cast<std::size_t>(sp.block)];
        zuZeit[static_cast<std::size_t>(sp.mitarbeiter)][{ block.tag, block.zeit }].push_back(
            static_cast<int>(k));
        proMitarbeiter[static_cast<std::size_t>(sp.mitarbeiter)].push_back(static_cast<int>(k));
    }

    const auto summe = [](const std::vector<int> &spalten, double oben) {
        Zeile zeile;
        for (int k : spalten)
            zeile.eintraege.emplace_back(k, 1.0);
        zeile.oben = oben;
        return zeile;
    };

    // One employee per block.
    for (const Block &block : modell.bloecke) {
        if (block.kandidaten.size() < 2)
            continue;
        std::vector<int> spalten;
        for (const auto &[e, k] : block.kandidaten)
            spalten.push_back(k);
        modell.zeilen.push_back(summe(spalten, 1.0));
    }
    for (int e = 0; e < anzahl; ++e) {
        if (zuSpaet())
            return modell;
        const auto ue = static_cast<std::size_t>(e);
        // Nobody in two places at once.
        std::map<int, std::vector<int>> proTag;
        for (const auto &[tagZeit, spalten] : zuZeit[ue]) {
            if (spalten.size() > 1)
                modell.zeilen.push_back(summe(spalten, 1.0));
            auto &tag = proTag[tagZeit.first];
            tag.insert(tag.end(), spalten.begin(), spalten.end());
        }
        // The hours left, and ten hours a day.
        if (static_cast<int>(proMitarbeiter[ue].size()) > stundenRest[ue])
            modell.zeilen.push_back(summe(proMitarbeiter[ue], stundenRest[ue]));
        for (const auto &[tag, spalten] : proTag) {
            const int rest = tagRest[ue][static_cast<std::size_t>(tag)];
            if (static_cast<int>(spalten.size()) > rest)
                modell.zeilen.push_back(summe(spalten, rest));
        }
        // Rest between days: a late half hour and an early one of the next
        // day too close to it exclude each other.
        if (einstellungen.ruhezeit) {
            for (const auto &[abend, spaet] : zuZeit[ue]) {
                if (abend.first >= LetzterTag)
                    continue;
                for (const auto &[morgen, frueh] : zuZeit[ue]) {
                    if (morgen.first != abend.first + 1
                        || !ruheVerletzt(abend.second, morgen.second))
                        continue;
                    std::vector<int> beide = spaet;
                    beide.insert(beide.end(), frueh.begin(), frueh.end());
                    modell.zeilen.push_back(summe(beide, 1.0));
                }
            }
        }
        if (regeln.PausePruefen)
            PausenZeilen(modell, regeln, zuZeit[ue], festeZeiten[ue]);
    }

    modell.zeilenErsteStufe = modell.zeilen.size();

    // Hand-overs: between neighbouring blocks of a shift, one whenever the
    // first is held by someone and the second by someone else. Pinned holders
    // take the place of a column fixed at 1.
    struct Uebergabe {
        int spalte;
        std::vector<std::pair<int, double>> lhs;
        double rhs;
    };
    std::vector<int> uebergabeSpalten;
    std::size_t erster = 0;
    while (erster < modell.bloecke.size()) {
        if (zuSpaet())
            return modell;
        std::size_t ende = erster;
        while (ende < modell.bloecke.size()
            && modell.bloecke[ende].tag == modell.bloecke[erster].tag
            && modell.bloecke[ende].schicht == modell.bloecke[erster].schicht)
            ++ende;
        for (std::size_t b = erster; b + 1 < ende; ++b) {
            const Block &vorne = modell.bloecke[b];
            const Block &hinten = modell.bloecke[b + 1];
            if (vorne.kandidaten.empty() && hinten.kandidaten.empty())
                continue;
            // Who may hold each block: employee -> column, or -1 when pinned.
            std::map<const TMitarbeiter *, int> wer1, wer2;
            for (const auto &[e, k] : vorne.kandidaten)
                wer1[modell.alle[static_cast<std::size_t>(e)]] = k;
            if (vorne.fest != nullptr)
                wer1[vorne.fest] = -1;
            for (const auto &[e, k] : hinten.kandidaten)
                wer2[modell.alle[static_cast<std::size_t>(e)]] = k;
            if (hinten.fest != nullptr)
                wer2[hinten.fest] = -1;
            if (wer1.empty() || wer2.empty())
                continue;
            int h = -1;
            for (const auto &[m, k1] : wer1) {
                // h >= x(m, first) - x(m, second): m's run ends there. With
                // the second block held by someone else that is a hand-over;
                // a run that ends before an empty block counts as well, which
                // keeps this row short and its relaxation as tight.
                Zeile zeile;
                double konstante = 0.0;
                if (k1 < 0)
                    konstante += 1.0;
                else
                    zeile.eintraege.emplace_back(k1, -1.0);
                const auto weiter = wer2.find(m);
                if (weiter != wer2.end()) {
                    if (weiter->second < 0)
                        continue;
                    zeile.eintraege.emplace_back(weiter->second, 1.0);
                }
                if (h < 0) {
                    h = modell.NeueSpalte(0.0, 0.0, 1.0, false);
                    uebergabeSpalten.push_back(h);
                }
                zeile.eintraege.emplace_back(h, 1.0);
                zeile.unten = konstante;
                modell.zeilen.push_back(zeile);
            }
        }
        erster = ende;
    }

    // Fairness: z at least every shortfall, in half hours. The sum of the
    // shortfalls is the total of the hours left less the staffed blocks, so
    // the first aim already settles it.
    int groessteSoll = 0;
    int z = -1;
    for (int e = 0; e < anzahl; ++e) {
        const auto ue = static_cast<std::size_t>(e);
        if (proMitarbeiter[ue].empty())
            continue;
        groessteSoll = std::max(groessteSoll, stundenRest[ue]);
        if (z < 0)
            z = modell.NeueSpalte(0.0, 0.0, COIN_DBL_MAX, false);
        Zeile zeile;
        zeile.eintraege.emplace_back(z, 1.0);
        for (int k : proMitarbeiter[ue])
            zeile.eintraege.emplace_back(k, 1.0);
        zeile.unten = stundenRest[ue];
        modell.zeilen.push_back(zeile);
    }

    // The second stage keeps the staffed blocks of the first and weighs a
    // hand-over above any difference in the largest shortfall.
    const double gewichtUebergabe = groessteSoll + 1.0;
    for (int h : uebergabeSpalten)
        modell.kosten[static_cast<std::size_t>(h)] = gewichtUebergabe;
    if (z >= 0)
        modell.kosten[static_cast<std::size_t>(z)] = 1.0;

    // What each could work at most: his target, and on each day no more
    // half hours than he has blocks to choose from at different times, nor
    // more than ten hours with his pinned ones.
    modell.festeBloecke = festeBloecke;
    modell.moeglich.assign(static_cast<std::size_t>(anzahl), 0);
    for (int e = 0; e < anzahl; ++e) {
        const auto ue = static_cast<std::size_t>(e);
        std::map<int, int> zeitenAmTag;
        for (const auto &[tagZeit, spalten] : zuZeit[ue])
            ++zeitenAmTag[tagZeit.first];
        int frei = 0;
        for (const auto &[tag, zeiten] : zeitenAmTag)
            frei += std::min(zeiten, tagRest[ue][static_cast<std::size_t>(tag)]);
        const int soll = WochenHalbstunden(modell.sollStunden[ue], regeln);
        modell.moeglich[ue] = std::max(0, std::min(soll, festeBloecke[ue] + frei));
    }
    modell.proMitarbeiter = std::move(proMitarbeiter);
    for (const Block &block : modell.bloecke)
        modell.erreichbar += block.fest != nullptr || !block.kandidaten.empty() ? 1 : 0;
    modell.stundenRest = std::move(stundenRest);
    modell.tagRest = std::move(tagRest);
    modell.grenze = modell.erreichbar;
    return modell;
}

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

// The first stage: the assignments alone, as many as possible. The last:
// the whole model with at least mindestens assignments and each employee at
// least his half hours of mindestProMitarbeiter (pinned ones included),
// fewest hand-overs first.
std::unique_ptr<OsiClpSolverInterface> AlsLp(const Modell &modell, bool ersteStufe, int mindestens,
    const std::vector<int> &mindestProMitarbeiter = {})
{
    const std::size_t anzahlZeilen = ersteStufe ? modell.zeilenErsteStufe : modell.zeilen.size();
    const int anzahlSpalten
        = ersteStufe ? static_cast<int>(modell.spalten.size()) : modell.anzahlSpalten;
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
        Zeile alle;
        for (std::size_t k = 0; k < modell.spalten.size(); ++k)
            alle.eintraege.emplace_back(static_cast<int>(k), 1.0);
        alle.unten = mindestens;
        zeileDazu(alle);
        for (std::size_t e = 0; e < mindestProMitarbeiter.size(); ++e) {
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
        anteil.eintraege.emplace_back(t, modell.moeglich[e]);
        for (int k : modell.proMitarbeiter[e])
            anteil.eintraege.emplace_back(k, -1.0);
        anteil.oben = modell.festeBloecke[e];
        zeileDazu(anteil);
    }
    std::vector<double> spalteUnten(modell.spalteUnten.begin(), modell.spalteUnten.begin() + t);
    std::vector<double> spalteOben(modell.spalteOben.begin(), modell.spalteOben.begin() + t);
    std::vector<double> kosten(static_cast<std::size_t>(t), 0.0);
    spalteUnten.push_back(0.0);
    spalteOben.push_back(1.0);
    kosten.push_back(-1.0);
    CoinPackedMatrix matrix(false, t + 1, static_cast<int>(unten.size()),
        static_cast<CoinBigIndex>(indizes.size()), werte.data(), indizes.data(), starts.data(),
        nullptr);
    auto lp = std::make_unique<OsiClpSolverInterface>();
    lp->loadProblem(
        matrix, spalteUnten.data(), spalteOben.data(), kosten.data(), unten.data(), oben.data());
    for (int k = 0; k < t; ++k)
        lp->setInteger(k);
    lp->messageHandler()->setLogLevel(0);
    return lp;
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
    Zustand->modell = Aufbauen(woche, staff, einstellungen, ende);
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
    if (modell.unvollstaendig) {
        ergebnis.abgebrochen
            = einstellungen.abbrechen != nullptr && einstellungen.abbrechen->load();
        ergebnis.schluss
            = ergebnis.abgebrochen ? TOptimierSchluss::Abgebrochen : TOptimierSchluss::Zeit;
        ergebnis.uebernommen = !ergebnis.abgebrochen || ergebnis.besetzt > Zustand->vorherBesetzt;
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
    if (jemand && uebrig() > 0.0 && !suche.Schluss()) {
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
            ? std::clamp(-lpA->getObjValue(), anteil, 1.0)
            : 1.0;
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

TOptimierErgebnis TWochenOptimierung::Eintragen()
{
    TOptimierErgebnis &ergebnis = Zustand->ergebnis;
    if (Zustand->modell.unvollstaendig) {
        // The greedy plan stands, unless a cancel asks for the plan before.
        if (!ergebnis.uebernommen)
            Wiederherstellen(Zustand->woche, Zustand->vorher);
    } else if (ergebnis.uebernommen)
        ::Eintragen(Zustand->woche, Zustand->staff, Zustand->modell, Zustand->loesung.data());
    else
        Wiederherstellen(Zustand->woche, Zustand->vorher);
    ergebnis.uebergaben = Uebergaben(Zustand->woche);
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

std::string OptimiertText(const TOptimierErgebnis &ergebnis)
{
    if (ergebnis.abgebrochen)
        return ergebnis.uebernommen ? "Optimierung abgebrochen, bester Plan \xC3\xBC"
                                      "bernommen"
                                    : "Optimierung abgebrochen, Plan unver\xC3\xA4"
                                      "ndert";
    std::string text = "Optimiert: " + std::to_string(ergebnis.besetzt) + " von "
        + std::to_string(ergebnis.bloecke)
        + " Bl\xC3\xB6"
          "cken besetzt ";
    if (ergebnis.optimal)
        return text + "(optimal)";
    return text
        + "(h\xC3\xB6"
          "chstens m\xC3\xB6"
          "glich: "
        + std::to_string(ergebnis.obergrenze) + ")";
}

std::string FortschrittText(const TOptimierStand &stand, double vergangen, double uebrig)
{
    std::string text = std::to_string(stand.besetzt) + " von " + std::to_string(stand.bloecke)
        + " Bl\xC3\xB6"
          "cken besetzt";
    if (stand.besetzt >= stand.obergrenze)
        text += " \xE2\x80\x93 mehr ist mit diesem Personal nicht m\xC3\xB6"
                "glich";
    else
        text += ", h\xC3\xB6"
                "chstens "
            + std::to_string(stand.obergrenze)
            + " m\xC3\xB6"
              "glich";
    // Whole seconds: no decimal mark to get wrong.
    const auto sekunden = [](double s) { return std::to_string(std::lround(std::max(0.0, s))); };
    return text + "\n" + sekunden(vergangen)
        + " s vergangen, h\xC3\xB6"
          "chstens noch "
        + sekunden(uebrig) + " s";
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

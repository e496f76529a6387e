#include "uOptimierModell.h"

#include "uArbeitszeit.h"
#include "uEinsatzRegel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>

namespace Optimierung
{

namespace
{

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

// What the families of rows share while the model is built: who is who,
// the pinned times, what is left of each one's week and days, and his
// columns by time.
struct TAufbau {
    Modell &modell;
    const TOptimierEinstellungen &einstellungen;
    const TArbeitszeitRegeln &regeln;
    std::map<const TMitarbeiter *, int> nummer;
    // Per employee and day the half hours pinned blocks make him busy.
    std::vector<std::vector<std::set<int>>> festeZeiten;
    std::vector<int> festeBloecke;
    // Per employee the half hours left besides his pinned ones, in all and
    // per day.
    std::vector<int> stundenRest;
    std::vector<std::vector<int>> tagRest;
    // Per employee, day and half hour: his columns; and all of them.
    std::vector<std::map<std::pair<int, int>, std::vector<int>>> zuZeit;
    std::vector<std::vector<int>> proMitarbeiter;
    std::vector<int> uebergabeSpalten;
    // Without the rows no column needs its costs and bounds either.
    bool mitZeilen = true;

    int Anzahl() const { return static_cast<int>(modell.alle.size()); }
};

Zeile Summe(const std::vector<int> &spalten, double oben)
{
    Zeile zeile;
    for (int k : spalten)
        zeile.eintraege.emplace_back(k, 1.0);
    zeile.oben = oben;
    return zeile;
}

void PersonalLesen(TAufbau &a, TMaListe &staff, const TWoche &woche)
{
    for (std::int32_t i = 1; i <= staff.Count(); ++i) {
        TMitarbeiter *m = staff.GetMitarbeiter(i);
        if (m != nullptr && a.nummer.emplace(m, a.Anzahl()).second)
            a.modell.alle.push_back(m);
    }
    for (const TMitarbeiter *m : a.modell.alle) {
        a.modell.sollStunden.push_back(PlanSoll(woche, *m, a.einstellungen));
        a.modell.pruefSoll.push_back(woche.WochenSoll(*m).WochenSoll());
        a.modell.wochenStunden.push_back(woche.Wochenstunden(*m));
    }
}

// Every block of the week; pinned ones are constants: their holder is busy
// at that time, and they count against his hours and his day.
void BloeckeLesen(TAufbau &a, TWoche &woche)
{
    Modell &modell = a.modell;
    a.festeZeiten.assign(
        static_cast<std::size_t>(a.Anzahl()), std::vector<std::set<int>>(TageProWoche + 1));
    a.festeBloecke.assign(static_cast<std::size_t>(a.Anzahl()), 0);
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
                    const auto it = a.nummer.find(block.fest);
                    if (it != a.nummer.end()) {
                        a.festeZeiten[static_cast<std::size_t>(it->second)]
                                     [static_cast<std::size_t>(tag)]
                                         .insert(block.zeit);
                        ++a.festeBloecke[static_cast<std::size_t>(it->second)];
                    }
                }
                modell.bloecke.push_back(block);
            }
        }
    }
}

// The half hours of a day he may work. With the breaks on, the rows of
// PausenZeilen give a day of more than PauseNach a free gap; where that is
// not the whole day's break, or the long break is asked, the day stays
// below where it would be needed: the model does not cut longer breaks out
// of the grid's half hours.
int TagesHalbstunden(const TArbeitszeitRegeln &regeln)
{
    int tag = Halbstunden(regeln.HoechstTageszeit);
    if (!regeln.PausePruefen)
        return tag;
    tag = std::min(tag, Halbstunden(regeln.PauseLangAb));
    const bool kurzeGesichert = StundenMinuten(regeln.MindestPause) <= BlockMinuten
        && StundenMinuten(regeln.PauseKurz) <= BlockMinuten
        && StundenMinuten(regeln.PauseNach) <= StundenMinuten(regeln.PauseKurzAb);
    if (!kurzeGesichert)
        tag = std::min(tag, Halbstunden(regeln.PauseKurzAb));
    return tag;
}

// The week's limit and target, and the day's limit, less the pinned blocks.
void RestBerechnen(TAufbau &a)
{
    const int tagesGrenze = TagesHalbstunden(a.regeln);
    a.stundenRest.assign(static_cast<std::size_t>(a.Anzahl()), 0);
    a.tagRest.assign(static_cast<std::size_t>(a.Anzahl()), {});
    for (int e = 0; e < a.Anzahl(); ++e) {
        const auto ue = static_cast<std::size_t>(e);
        const int soll = WochenHalbstunden(a.modell.sollStunden[ue], a.regeln);
        a.stundenRest[ue] = std::max(0, soll - a.festeBloecke[ue]);
        a.tagRest[ue].assign(TageProWoche + 1, 0);
        for (int tag = ErsterTag; tag <= LetzterTag; ++tag)
            a.tagRest[ue][static_cast<std::size_t>(tag)] = std::max(0,
                tagesGrenze
                    - static_cast<int>(a.festeZeiten[ue][static_cast<std::size_t>(tag)].size()));
    }
}

// A column for each employee the planner's rule lets take a block; false
// once zuSpaet says the time is up.
template <typename ZuSpaet> bool KandidatenSuchen(TAufbau &a, TWoche &woche, ZuSpaet zuSpaet)
{
    Modell &modell = a.modell;
    TModellLage lage(woche, a.einstellungen, a.nummer, a.festeZeiten);
    // The rule, asked once per employee and day for what holds the whole
    // day (the absences among it), then per block for the pinned times.
    const THindernisse proTag = THindernis::Status | THindernis::Wochentag | THindernis::Abwesend;
    std::vector<std::array<bool, TageProWoche + 1>> tagFrei(static_cast<std::size_t>(a.Anzahl()));
    for (int e = 0; e < a.Anzahl(); ++e)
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
            return false;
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
        for (int e = 0; e < a.Anzahl(); ++e) {
            const auto ue = static_cast<std::size_t>(e);
            if (a.stundenRest[ue] == 0 || a.tagRest[ue][static_cast<std::size_t>(block.tag)] == 0)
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
        return false;
    if (a.mitZeilen)
        for (std::size_t k = 0; k < modell.spalten.size(); ++k)
            modell.NeueSpalte(0.0, 0.0, 1.0, true);
    else
        modell.anzahlSpalten = static_cast<int>(modell.spalten.size());

    a.zuZeit.assign(static_cast<std::size_t>(a.Anzahl()), {});
    a.proMitarbeiter.assign(static_cast<std::size_t>(a.Anzahl()), {});
    for (std::size_t k = 0; k < modell.spalten.size(); ++k) {
        const Spalte &sp = modell.spalten[k];
        const Block &block = modell.bloecke[static_cast<std::size_t>(sp.block)];
        a.zuZeit[static_cast<std::size_t>(sp.mitarbeiter)][{ block.tag, block.zeit }].push_back(
            static_cast<int>(k));
        a.proMitarbeiter[static_cast<std::size_t>(sp.mitarbeiter)].push_back(static_cast<int>(k));
    }
    return true;
}

// One employee per block.
void EinerProBlock(TAufbau &a)
{
    for (const Block &block : a.modell.bloecke) {
        if (block.kandidaten.size() < 2)
            continue;
        std::vector<int> spalten;
        for (const auto &[e, k] : block.kandidaten)
            spalten.push_back(k);
        a.modell.zeilen.push_back(Summe(spalten, 1.0));
    }
}

// Nobody in two places at once. Gives his columns by day.
std::map<int, std::vector<int>> NurAnEinemOrt(TAufbau &a, std::size_t ue)
{
    std::map<int, std::vector<int>> proTag;
    for (const auto &[tagZeit, spalten] : a.zuZeit[ue]) {
        if (spalten.size() > 1)
            a.modell.zeilen.push_back(Summe(spalten, 1.0));
        auto &tag = proTag[tagZeit.first];
        tag.insert(tag.end(), spalten.begin(), spalten.end());
    }
    return proTag;
}

// The hours left of the week.
void Wochenstunden(TAufbau &a, std::size_t ue)
{
    if (static_cast<int>(a.proMitarbeiter[ue].size()) > a.stundenRest[ue])
        a.modell.zeilen.push_back(Summe(a.proMitarbeiter[ue], a.stundenRest[ue]));
}

// The day's limit.
void Tageszeit(TAufbau &a, std::size_t ue, const std::map<int, std::vector<int>> &proTag)
{
    for (const auto &[tag, spalten] : proTag) {
        const int rest = a.tagRest[ue][static_cast<std::size_t>(tag)];
        if (static_cast<int>(spalten.size()) > rest)
            a.modell.zeilen.push_back(Summe(spalten, rest));
    }
}

// Rest between days: a late half hour and an early one of the next day too
// close to it exclude each other.
void Ruhezeit(TAufbau &a, std::size_t ue)
{
    for (const auto &[abend, spaet] : a.zuZeit[ue]) {
        if (abend.first >= LetzterTag)
            continue;
        for (const auto &[morgen, frueh] : a.zuZeit[ue]) {
            if (morgen.first != abend.first + 1
                || RuhezeitGenuegt(a.regeln, abend.second, morgen.second))
                continue;
            std::vector<int> beide = spaet;
            beide.insert(beide.end(), frueh.begin(), frueh.end());
            a.modell.zeilen.push_back(Summe(beide, 1.0));
        }
    }
}

// Hand-overs: between neighbouring blocks of a shift, one whenever the
// first is held by someone and the second by someone else. Pinned holders
// take the place of a column fixed at 1. False once zuSpaet says the time
// is up.
template <typename ZuSpaet> bool Uebergaben(TAufbau &a, ZuSpaet zuSpaet)
{
    Modell &modell = a.modell;
    std::size_t erster = 0;
    while (erster < modell.bloecke.size()) {
        if (zuSpaet())
            return false;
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
                    a.uebergabeSpalten.push_back(h);
                }
                zeile.eintraege.emplace_back(h, 1.0);
                zeile.unten = konstante;
                modell.zeilen.push_back(zeile);
            }
        }
        erster = ende;
    }
    return true;
}

// Fairness: z at least every shortfall, in half hours. The sum of the
// shortfalls is the total of the hours left less the staffed blocks, so
// the first aim already settles it. The second stage keeps the staffed
// blocks of the first and weighs a hand-over above any difference in the
// largest shortfall.
void Fehlstunden(TAufbau &a)
{
    Modell &modell = a.modell;
    int groessteSoll = 0;
    int z = -1;
    for (int e = 0; e < a.Anzahl(); ++e) {
        const auto ue = static_cast<std::size_t>(e);
        if (a.proMitarbeiter[ue].empty())
            continue;
        groessteSoll = std::max(groessteSoll, a.stundenRest[ue]);
        if (z < 0)
            z = modell.NeueSpalte(0.0, 0.0, COIN_DBL_MAX, false);
        Zeile zeile;
        zeile.eintraege.emplace_back(z, 1.0);
        for (int k : a.proMitarbeiter[ue])
            zeile.eintraege.emplace_back(k, 1.0);
        zeile.unten = a.stundenRest[ue];
        modell.zeilen.push_back(zeile);
    }
    const double gewichtUebergabe = groessteSoll + 1.0;
    for (int h : a.uebergabeSpalten)
        modell.kosten[static_cast<std::size_t>(h)] = gewichtUebergabe;
    if (z >= 0)
        modell.kosten[static_cast<std::size_t>(z)] = 1.0;
}

// What each could work at most: his target, and on each day no more half
// hours than he has blocks to choose from at different times, nor more
// than the day's limit with his pinned ones.
void Moeglich(TAufbau &a)
{
    Modell &modell = a.modell;
    modell.moeglich.assign(static_cast<std::size_t>(a.Anzahl()), 0);
    for (int e = 0; e < a.Anzahl(); ++e) {
        const auto ue = static_cast<std::size_t>(e);
        std::map<int, int> zeitenAmTag;
        for (const auto &[tagZeit, spalten] : a.zuZeit[ue])
            ++zeitenAmTag[tagZeit.first];
        int frei = 0;
        for (const auto &[tag, zeiten] : zeitenAmTag)
            frei += std::min(zeiten, a.tagRest[ue][static_cast<std::size_t>(tag)]);
        const int soll = WochenHalbstunden(modell.sollStunden[ue], a.regeln);
        modell.moeglich[ue] = std::max(0, std::min(soll, a.festeBloecke[ue] + frei));
    }
}

} // namespace

// The model of the week, family by family of rows. The rest and the breaks
// are switched on by the options.
// Gives up, with `unvollstaendig` set, once the time is up: a week too large
// for the time limit keeps the greedy plan.
Modell Aufbauen(TWoche &woche, TMaListe &staff, const TOptimierEinstellungen &einstellungen,
    std::chrono::steady_clock::time_point frist, bool mitZeilen)
{
    Modell modell;
    const auto zuSpaet = [&] {
        modell.unvollstaendig = std::chrono::steady_clock::now() >= frist;
        return modell.unvollstaendig;
    };
    TAufbau a { modell, einstellungen, einstellungen.regeln, {}, {}, {}, {}, {}, {}, {}, {} };
    a.mitZeilen = mitZeilen;
    modell.flussGenau = !einstellungen.ruhezeit && !a.regeln.PausePruefen;
    PersonalLesen(a, staff, woche);
    BloeckeLesen(a, woche);
    modell.fragen = woche.GetPersonenFragen();
    if (!modell.fragen.Leer())
        for (int tag = ErsterTag; tag <= LetzterTag; ++tag)
            modell.daten[static_cast<std::size_t>(tag)] = TagesDatum(woche.GetTag(tag).GetDatum());
    RestBerechnen(a);
    if (!KandidatenSuchen(a, woche, zuSpaet))
        return modell;

    if (mitZeilen)
        EinerProBlock(a);
    for (int e = 0; e < a.Anzahl() && mitZeilen; ++e) {
        if (zuSpaet())
            return modell;
        const auto ue = static_cast<std::size_t>(e);
        const std::map<int, std::vector<int>> proTag = NurAnEinemOrt(a, ue);
        Wochenstunden(a, ue);
        Tageszeit(a, ue, proTag);
        if (einstellungen.ruhezeit)
            Ruhezeit(a, ue);
        if (a.regeln.PausePruefen)
            PausenZeilen(modell, a.regeln, a.zuZeit[ue], a.festeZeiten[ue]);
    }
    modell.zeilenErsteStufe = modell.zeilen.size();

    if (mitZeilen) {
        if (!Uebergaben(a, zuSpaet))
            return modell;
        Fehlstunden(a);
    }
    Moeglich(a);

    modell.festeBloecke = a.festeBloecke;
    modell.proMitarbeiter = std::move(a.proMitarbeiter);
    for (const Block &block : modell.bloecke)
        modell.erreichbar += block.fest != nullptr || !block.kandidaten.empty() ? 1 : 0;
    modell.stundenRest = std::move(a.stundenRest);
    modell.tagRest = std::move(a.tagRest);
    modell.grenze = modell.erreichbar;
    return modell;
}

} // namespace Optimierung

#pragma once

#include "uPool.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

// A day pool while its shifts are staffed: the same entries and the same
// cursor as the TPool it is made from, but kept as runs (an employee and how
// many of his entries are left) in a linked list. Consuming the entry under
// the cursor, stepping to the next personnel number and going back to the
// first entry then cost O(1) instead of shifting or walking the array.
//
// Positions are not counted while the day runs: the cursor is a run and an
// offset in it, and its number is worked out once, when the pool is written
// back.
//
// Searching a shift's candidate from the first entry would still walk every
// run in front of him, for every shift of the day. Whether the planning loop
// passes over an employee can only become true in the course of a day (his
// hours only go down, his day mark only gets set), so every run found to be
// passed over for one kind of search is remembered, and later searches of
// the same kind skip it without looking.
// Passing someone over because he already holds one of the blocks at stake
// is not remembered: which blocks are at stake changes from shift to shift.
// The rest a planner keeps against the day before: the last block each
// employee holds on that day, and the least rest between two days in minutes.
struct TVortag {
    std::unordered_map<const TMitarbeiter *, int> letzteBloecke;
    int mindestMinuten = 0;
};

class TRechtsWache;

class TTagesPool
{
public:
    // Takes over the pool's entries and cursor; the pool itself is left
    // alone until Zurueckschreiben.
    explicit TTagesPool(TPool &pool);

    // As TPool::Fuellen on the pool, before any search: the entries are
    // only written to the pool with Zurueckschreiben.
    void Fuellen(TMaListe &staff, int tag, std::int64_t tagesBloecke,
        const TAbwesenheitsFrage &abwesend = {});

    // Writes the entries and the cursor back into the pool, as the list
    // operations would have left them.
    void Zurueckschreiben();

    void First();
    bool IsEnd() const;
    TMitarbeiter *GetElement() const;
    // The block step's consumption: when the entry under the cursor is m, it
    // is removed as `p = GetPos(); Delete(); SetPos(p)` removes it, and the
    // cursor goes where that leaves it.
    void Verbrauchen(const TMitarbeiter *m);

    // One kind of search: the runs known to be passed over, for a search that
    // passes over the same employees (same test, same shift kind and day).
    class Merkliste
    {
        friend class TTagesPool;
        // weiter[i] == i: run i has not been passed over; otherwise the search
        // may go on at weiter[i] (a union-find over the run indexes).
        std::vector<std::int32_t> weiter;
    };
    // The searches of one kind of shift: workplace kind, early shift, shift
    // length, day. Each pass of the shift staffing has its own list.
    using Schluessel = std::tuple<std::string, bool, std::int32_t, int>;
    using Merklisten = std::array<Merkliste, 2>;
    Merklisten &MerklistenFuer(const Schluessel &schluessel);

    // What a search does with the employee it looks at: stop on him, pass
    // him over for good (the answer stays the same for the rest of the day
    // and is remembered), or pass him over this time only.
    enum class Entscheid { Nehmen, Uebergehen, DiesmalUebergehen };

    // From the entry under the cursor, which must be an employee: does what
    // the planning loop does when `entscheiden(m)` says to pass m over,
    // calling NaechsterAnderer, until it comes to an entry it would take
    // (true, the cursor on it) or NaechsterAnderer runs out (false, the
    // cursor past the end or on an empty entry). Entscheid::Uebergehen must
    // stay the answer for an employee once it was, for as long as this pool
    // is used with the same Merkliste.
    template <typename Entscheiden> bool Suchen(Merkliste &merkliste, Entscheiden entscheiden);

    // Blocks given to an employee today, by block number (a shift's Beginn
    // plus the index in its staffing): nobody may hold one number in two
    // shifts of a day. The planner notes the parts of shifts; whoever takes
    // a whole shift is marked for the day and asked no more.
    void Vergeben(const TMitarbeiter *m, std::int64_t von, std::int64_t bis);
    bool HaeltEinenVon(const TMitarbeiter *m, std::int64_t von, std::int64_t bis) const;

    // After a search from the first entry that ran out: the employee it
    // looked at last (the first of the last personnel number's runs).
    const TMitarbeiter *ZuletztGeprueft() const;

    // With a day before, the planner keeps the rest against it: RuheZuKurz
    // says whether m starting the day with this block would rest too little
    // after his last block of the day before. Without one, never.
    // ZuKurzeRuhe gives that rest in minutes, or -1 when it is enough.
    void SetVortag(const TVortag *vortag) { Vortag = vortag; }
    bool RuheZuKurz(const TMitarbeiter *m, std::int64_t ersterBlock) const
    {
        return ZuKurzeRuhe(m, ersterBlock) >= 0;
    }
    int ZuKurzeRuhe(const TMitarbeiter *m, std::int64_t ersterBlock) const;

    // The law for young workers and minijobbers, where the week keeps it;
    // none by default.
    void SetRecht(TRechtsWache *recht) { Recht = recht; }
    TRechtsWache *GetRecht() const { return Recht; }

private:
    struct Lauf {
        TMitarbeiter *m;
        std::int32_t persNr;
        std::int32_t anzahl;
        std::int32_t vor;
        std::int32_t nach;
    };
    // Where the cursor stands: on an entry, past the end, or at a position
    // taken over from the pool that is no entry (0 after Init, or a value the
    // pool was given with SetPos).
    enum class Stelle { Eintrag, HinterEnde, Fest };

    bool AufEintrag() const { return AktuelleStelle == Stelle::Eintrag; }
    void Auf(std::int32_t lauf, std::int32_t versatz = 0);
    void Aushaengen(std::int32_t lauf);
    void Anhaengen(TMitarbeiter *m, std::int64_t anzahl);
    // What NaechsterAnderer passes over from run j on: it stops at the next
    // run with another personnel number or an empty entry's run; -1 when
    // there is none.
    std::int32_t NachGruppe(std::int32_t j) const;
    bool IstGruppenanfang(std::int32_t j) const;
    std::int32_t Finden(Merkliste &merkliste, std::int32_t j) const;
    // Puts the cursor on run j after a search stopped there (j may be -1).
    bool Anhalten(std::int32_t j);

    TPool &Pool;
    std::vector<Lauf> Laeufe;
    std::int32_t Erster = -1;
    std::int32_t Letzter = -1;
    std::int32_t Anzahl = 0;
    Stelle AktuelleStelle = Stelle::Fest;
    std::int32_t AktuellerLauf = -1;
    std::int32_t Versatz = 0;
    std::int32_t FestePosition = 0;
    std::map<Schluessel, Merklisten> MerklistenJeSchluessel;
    std::unordered_map<const TMitarbeiter *, std::vector<std::pair<std::int64_t, std::int64_t>>>
        VergebeneZeiten;
    const TVortag *Vortag = nullptr;
    TRechtsWache *Recht = nullptr;
};

template <typename Entscheiden>
bool TTagesPool::Suchen(Merkliste &merkliste, Entscheiden entscheiden)
{
    if (!AufEintrag() || Laeufe[static_cast<std::size_t>(AktuellerLauf)].m == nullptr)
        return false;
    std::int32_t j = AktuellerLauf;
    // Whether the loop goes on past run j; only a lasting answer is noted.
    auto weiterNach = [&](std::int32_t k) {
        const Entscheid entscheid = entscheiden(*Laeufe[static_cast<std::size_t>(k)].m);
        if (entscheid == Entscheid::Uebergehen)
            merkliste.weiter[static_cast<std::size_t>(k)] = k + 1;
        return entscheid != Entscheid::Nehmen;
    };
    if (!weiterNach(j))
        return true;
    j = NachGruppe(j);
    for (;;) {
        if (j < 0 || Laeufe[static_cast<std::size_t>(j)].m == nullptr)
            return Anhalten(j);
        // NaechsterAnderer lands on the first run of a personnel number. All
        // runs from there to j are known to be passed over; if j is not the
        // first of its number, that first one is among them, and so the
        // loop would pass over j's number as a whole.
        j = Finden(merkliste, j);
        if (j == static_cast<std::int32_t>(Laeufe.size()))
            return Anhalten(-1);
        const Lauf &lauf = Laeufe[static_cast<std::size_t>(j)];
        if (lauf.m == nullptr)
            return Anhalten(j);
        if (IstGruppenanfang(j) && !weiterNach(j))
            return Anhalten(j);
        j = NachGruppe(j);
    }
}

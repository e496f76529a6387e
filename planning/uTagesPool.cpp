/*
 * Plays the day pool as a doubly linked list of runs held in one vector. The constructor or
 * Fuellen builds the runs, searches and Verbrauchen move the cursor and use entries up, and
 * Zurueckschreiben expands what is left into the pool again. Runs are only appended, and a used-up
 * one is unlinked but keeps its index, so list order is index order and the skip lists, sized on
 * first use, stay valid as long as no run is added after that. Blocks given and the rest against
 * the day before are kept beside the runs.
 */
#include "uTagesPool.h"

#include "uArbeitszeit.h"
#include "uFehler.h"

#include <limits>
#include <numeric>
#include <utility>

TTagesPool::TTagesPool(TPool &pool)
    : Pool(pool)
{
    const std::int32_t anzahl = pool.Count();
    const std::int32_t position = pool.GetPos();
    for (std::int32_t i = 1; i <= anzahl; ++i) {
        TMitarbeiter *m = pool.GetSlot(i);
        // Only neighbouring entries of the same object join: A A B A gives three runs, with 2, 1
        // and 1 entries.
        if (!Laeufe.empty() && Laeufe.back().m == m) {
            ++Laeufe.back().anzahl;
        } else {
            const auto index = static_cast<std::int32_t>(Laeufe.size());
            Laeufe.push_back({ m, m != nullptr ? m->GetPersNr() : 0, 1, index - 1, -1 });
            if (index > 0)
                Laeufe[static_cast<std::size_t>(index - 1)].nach = index;
        }
        // The run's count so far less 1 is the offset: in A A B, position 2 becomes run 0, offset
        // 1.
        if (i == position)
            Auf(static_cast<std::int32_t>(Laeufe.size()) - 1, Laeufe.back().anzahl - 1);
    }
    Anzahl = anzahl;
    if (!Laeufe.empty()) {
        Erster = 0;
        Letzter = static_cast<std::int32_t>(Laeufe.size()) - 1;
    }
    // A position that is no entry, such as 0, is kept as it is for Zurueckschreiben.
    if (!AufEintrag()) {
        AktuelleStelle = Stelle::Fest;
        FestePosition = position;
    }
}

void TTagesPool::Fuellen(
    TMaListe &staff, int tag, std::int64_t tagesBloecke, const TAbwesenheitsFrage &abwesend)
{
    TPool::Laeufe(
        staff, tag, tagesBloecke,
        [this](TMitarbeiter *m, std::int64_t anzahl) { Anhaengen(m, anzahl); }, abwesend);
}

void TTagesPool::Anhaengen(TMitarbeiter *m, std::int64_t anzahl)
{
    // As anzahl Appends: the cursor ends on the last entry. A count the list
    // cannot hold is refused before anything is added.
    if (anzahl > std::numeric_limits<std::int32_t>::max() - static_cast<std::int64_t>(Anzahl))
        throw EUeberlauf();
    Anzahl = static_cast<std::int32_t>(Anzahl + anzahl);
    if (Letzter >= 0 && Laeufe[static_cast<std::size_t>(Letzter)].m == m) {
        Laeufe[static_cast<std::size_t>(Letzter)].anzahl += static_cast<std::int32_t>(anzahl);
    } else {
        const auto index = static_cast<std::int32_t>(Laeufe.size());
        Laeufe.push_back({ m, m != nullptr ? m->GetPersNr() : 0, static_cast<std::int32_t>(anzahl),
            Letzter, -1 });
        if (Letzter >= 0)
            Laeufe[static_cast<std::size_t>(Letzter)].nach = index;
        else
            Erster = index;
        Letzter = index;
    }
    Auf(Letzter, Laeufe[static_cast<std::size_t>(Letzter)].anzahl - 1);
}

void TTagesPool::Zurueckschreiben()
{
    std::vector<TObjekt *> elemente;
    elemente.reserve(static_cast<std::size_t>(Anzahl) + 2);
    elemente.push_back(nullptr);
    std::int32_t position = 0;
    for (std::int32_t j = Erster; j >= 0; j = Laeufe[static_cast<std::size_t>(j)].nach) {
        const Lauf &lauf = Laeufe[static_cast<std::size_t>(j)];
        // Slot 0 is empty, so the size before the insert is the slot of the run's first entry.
        // After a first run of 2 the size is 3, and offset 1 in the next run is position 4.
        if (AufEintrag() && j == AktuellerLauf)
            position = static_cast<std::int32_t>(elemente.size()) + Versatz;
        elemente.insert(elemente.end(), static_cast<std::size_t>(lauf.anzahl), lauf.m);
    }
    elemente.push_back(nullptr);
    if (AktuelleStelle == Stelle::HinterEnde)
        position = Anzahl + 1;
    else if (AktuelleStelle == Stelle::Fest)
        position = FestePosition;
    Pool.Uebernehmen(std::move(elemente), position);
}

void TTagesPool::Auf(std::int32_t lauf, std::int32_t versatz)
{
    AktuelleStelle = Stelle::Eintrag;
    AktuellerLauf = lauf;
    Versatz = versatz;
}

void TTagesPool::First()
{
    if (Anzahl > 0)
        Auf(Erster);
}

TMitarbeiter *TTagesPool::GetElement() const
{
    switch (AktuelleStelle) {
    case Stelle::Eintrag:
        return Laeufe[static_cast<std::size_t>(AktuellerLauf)].m;
    case Stelle::HinterEnde:
        return nullptr;
    case Stelle::Fest:
        break;
    }
    // As the list's range-checked slot access: only 0 and the end slot are
    // positions without an entry.
    if (FestePosition < 0 || FestePosition > Anzahl + 1)
        throw EBereichsfehler();
    return nullptr;
}

bool TTagesPool::IsEnd() const
{
    return GetElement() == nullptr;
}

// Neighbouring runs of different objects with the same personnel number form one group and are
// left behind together.
std::int32_t TTagesPool::NachGruppe(std::int32_t j) const
{
    const std::int32_t persNr = Laeufe[static_cast<std::size_t>(j)].persNr;
    std::int32_t k = Laeufe[static_cast<std::size_t>(j)].nach;
    while (k >= 0 && Laeufe[static_cast<std::size_t>(k)].m != nullptr
        && Laeufe[static_cast<std::size_t>(k)].persNr == persNr)
        k = Laeufe[static_cast<std::size_t>(k)].nach;
    return k;
}

bool TTagesPool::IstGruppenanfang(std::int32_t j) const
{
    const std::int32_t v = Laeufe[static_cast<std::size_t>(j)].vor;
    return v < 0 || Laeufe[static_cast<std::size_t>(v)].m == nullptr
        || Laeufe[static_cast<std::size_t>(v)].persNr != Laeufe[static_cast<std::size_t>(j)].persNr;
}

bool TTagesPool::Anhalten(std::int32_t j)
{
    if (j < 0) {
        AktuelleStelle = Stelle::HinterEnde;
        return false;
    }
    Auf(j);
    // An empty entry's run also ends the search without a find, with the cursor on it.
    return Laeufe[static_cast<std::size_t>(j)].m != nullptr;
}

void TTagesPool::Aushaengen(std::int32_t lauf)
{
    // The run keeps its place in the vector, since the skip lists go by index.
    const Lauf &l = Laeufe[static_cast<std::size_t>(lauf)];
    if (l.vor >= 0)
        Laeufe[static_cast<std::size_t>(l.vor)].nach = l.nach;
    else
        Erster = l.nach;
    if (l.nach >= 0)
        Laeufe[static_cast<std::size_t>(l.nach)].vor = l.vor;
    else
        Letzter = l.vor;
}

void TTagesPool::Verbrauchen(const TMitarbeiter *m)
{
    if (m == nullptr || GetElement() != m)
        return;
    Lauf &lauf = Laeufe[static_cast<std::size_t>(AktuellerLauf)];
    // Delete goes back to the first entry and SetPos(p) then puts the cursor
    // on the entry that followed the removed one, unless that entry is the
    // last of the pool (SetPos refuses the last position) or there is none.
    const bool imLauf = Versatz + 1 < lauf.anzahl;
    // Worked out on the counts before the removal. In A B C with the cursor on B, the following C
    // is the last entry, so the cursor goes back to A; from A it would move on to B.
    const std::int32_t naechster = imLauf ? AktuellerLauf : lauf.nach;
    const std::int32_t naechsterVersatz = imLauf ? Versatz + 1 : 0;
    const bool bleiben = naechster >= 0
        && !(naechster == Letzter
            && naechsterVersatz == Laeufe[static_cast<std::size_t>(naechster)].anzahl - 1);

    --lauf.anzahl;
    Anzahl = Vermindere(Anzahl);
    if (lauf.anzahl == 0)
        Aushaengen(AktuellerLauf);

    if (Anzahl == 0) {
        // Position stays 1, which is then the end slot.
        AktuelleStelle = Stelle::HinterEnde;
    } else if (!bleiben) {
        Auf(Erster);
    } else if (!imLauf) {
        Auf(naechster);
    }
    // Within the run the following entry has moved up to the same offset.
}

TTagesPool::Merklisten &TTagesPool::MerklistenFuer(const Schluessel &schluessel)
{
    auto [it, neu] = MerklistenJeSchluessel.try_emplace(schluessel);
    if (neu) {
        for (Merkliste &liste : it->second) {
            // Each run starts out pointing to itself; the extra place behind the last run is the
            // end mark Finden returns when nothing is left.
            liste.weiter.resize(Laeufe.size() + 1);
            std::iota(liste.weiter.begin(), liste.weiter.end(), 0);
        }
    }
    return it->second;
}

std::int32_t TTagesPool::Finden(Merkliste &merkliste, std::int32_t j) const
{
    std::vector<std::int32_t> &weiter = merkliste.weiter;
    const auto ende = static_cast<std::int32_t>(Laeufe.size());
    for (;;) {
        // The path is shortened on the way: with 2 leading to 3 and 3 to 4, a walk from 2 sets it
        // to 4, so later walks skip 3.
        while (weiter[static_cast<std::size_t>(j)] != j) {
            const std::int32_t w = weiter[static_cast<std::size_t>(j)];
            weiter[static_cast<std::size_t>(j)] = weiter[static_cast<std::size_t>(w)];
            j = weiter[static_cast<std::size_t>(j)];
        }
        if (j == ende || Laeufe[static_cast<std::size_t>(j)].anzahl > 0)
            return j;
        // A run used up: nothing of it is left to look at.
        weiter[static_cast<std::size_t>(j)] = j + 1;
    }
}

const TMitarbeiter *TTagesPool::ZuletztGeprueft() const
{
    // A search that ran out stands past the end or on an empty entry; in the second case the run
    // before that entry was looked at last.
    std::int32_t j = Letzter;
    if (AktuelleStelle == Stelle::Eintrag)
        j = Laeufe[static_cast<std::size_t>(AktuellerLauf)].vor;
    if (j < 0)
        return nullptr;
    // The search asks only at the first run of a personnel number, so step back to it.
    while (!IstGruppenanfang(j))
        j = Laeufe[static_cast<std::size_t>(j)].vor;
    return Laeufe[static_cast<std::size_t>(j)].m;
}

void TTagesPool::Vergeben(const TMitarbeiter *m, std::int64_t von, std::int64_t bis)
{
    if (von <= bis)
        VergebeneZeiten[m].emplace_back(von, bis);
}

bool TTagesPool::HaeltEinenVon(const TMitarbeiter *m, std::int64_t von, std::int64_t bis) const
{
    if (von > bis)
        return false;
    const auto gefunden = VergebeneZeiten.find(m);
    if (gefunden == VergebeneZeiten.end())
        return false;
    // Both ends count: a noted 5 to 8 overlaps 8 to 10 in block 8, but not 9 to 10.
    for (const auto &[a, b] : gefunden->second)
        if (a <= bis && von <= b)
            return true;
    return false;
}

int TTagesPool::ZuKurzeRuhe(const TMitarbeiter *m, std::int64_t ersterBlock) const
{
    // The result -1 also covers a block outside the day; after this range check the cast to int
    // below loses nothing.
    if (Vortag == nullptr || ersterBlock < 1 || ersterBlock > TagesBloecke)
        return -1;
    const auto letzter = Vortag->letzteBloecke.find(m);
    if (letzter == Vortag->letzteBloecke.end())
        return -1;
    const int ruhe = RuhezeitMinuten(letzter->second, static_cast<int>(ersterBlock));
    // Rest equal to the minimum is enough: with 600 required, 600 gives -1 and 570 gives 570.
    return ruhe < Vortag->mindestMinuten ? ruhe : -1;
}

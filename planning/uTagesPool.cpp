#include "uTagesPool.h"

#include "uArbeitszeit.h"
#include "uFehler.h"

#include <limits>
#include <numeric>
#include <utility>

TTagesPool::TTagesPool(TPool &pool)
    : pool_(pool)
{
    const std::int32_t anzahl = pool.Count();
    const std::int32_t position = pool.GetPos();
    for (std::int32_t i = 1; i <= anzahl; ++i) {
        TMitarbeiter *m = pool.GetSlot(i);
        if (!laeufe_.empty() && laeufe_.back().m == m) {
            ++laeufe_.back().anzahl;
        } else {
            const auto index = static_cast<std::int32_t>(laeufe_.size());
            laeufe_.push_back({ m, m != nullptr ? m->GetPersNr() : 0, 1, index - 1, -1 });
            if (index > 0)
                laeufe_[static_cast<std::size_t>(index - 1)].nach = index;
        }
        if (i == position)
            Auf(static_cast<std::int32_t>(laeufe_.size()) - 1, laeufe_.back().anzahl - 1);
    }
    anzahl_ = anzahl;
    if (!laeufe_.empty()) {
        erster_ = 0;
        letzter_ = static_cast<std::int32_t>(laeufe_.size()) - 1;
    }
    if (!AufEintrag()) {
        stelle_ = Stelle::Fest;
        festePosition_ = position;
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
    if (anzahl > std::numeric_limits<std::int32_t>::max() - static_cast<std::int64_t>(anzahl_))
        throw EUeberlauf();
    anzahl_ = static_cast<std::int32_t>(anzahl_ + anzahl);
    if (letzter_ >= 0 && laeufe_[static_cast<std::size_t>(letzter_)].m == m) {
        laeufe_[static_cast<std::size_t>(letzter_)].anzahl += static_cast<std::int32_t>(anzahl);
    } else {
        const auto index = static_cast<std::int32_t>(laeufe_.size());
        laeufe_.push_back({ m, m != nullptr ? m->GetPersNr() : 0, static_cast<std::int32_t>(anzahl),
            letzter_, -1 });
        if (letzter_ >= 0)
            laeufe_[static_cast<std::size_t>(letzter_)].nach = index;
        else
            erster_ = index;
        letzter_ = index;
    }
    Auf(letzter_, laeufe_[static_cast<std::size_t>(letzter_)].anzahl - 1);
}

void TTagesPool::Zurueckschreiben()
{
    std::vector<TObjekt *> elemente;
    elemente.reserve(static_cast<std::size_t>(anzahl_) + 2);
    elemente.push_back(nullptr);
    std::int32_t position = 0;
    for (std::int32_t j = erster_; j >= 0; j = laeufe_[static_cast<std::size_t>(j)].nach) {
        const Lauf &lauf = laeufe_[static_cast<std::size_t>(j)];
        if (AufEintrag() && j == lauf_)
            position = static_cast<std::int32_t>(elemente.size()) + versatz_;
        elemente.insert(elemente.end(), static_cast<std::size_t>(lauf.anzahl), lauf.m);
    }
    elemente.push_back(nullptr);
    if (stelle_ == Stelle::HinterEnde)
        position = anzahl_ + 1;
    else if (stelle_ == Stelle::Fest)
        position = festePosition_;
    pool_.Uebernehmen(std::move(elemente), position);
}

void TTagesPool::Auf(std::int32_t lauf, std::int32_t versatz)
{
    stelle_ = Stelle::Eintrag;
    lauf_ = lauf;
    versatz_ = versatz;
}

void TTagesPool::First()
{
    if (anzahl_ > 0)
        Auf(erster_);
}

TMitarbeiter *TTagesPool::GetElement() const
{
    switch (stelle_) {
    case Stelle::Eintrag:
        return laeufe_[static_cast<std::size_t>(lauf_)].m;
    case Stelle::HinterEnde:
        return nullptr;
    case Stelle::Fest:
        break;
    }
    // As the list's range-checked slot access: only 0 and the end slot are
    // positions without an entry.
    if (festePosition_ < 0 || festePosition_ > anzahl_ + 1)
        throw EBereichsfehler();
    return nullptr;
}

bool TTagesPool::IsEnd() const
{
    return GetElement() == nullptr;
}

std::int32_t TTagesPool::NachGruppe(std::int32_t j) const
{
    const std::int32_t persNr = laeufe_[static_cast<std::size_t>(j)].persNr;
    std::int32_t k = laeufe_[static_cast<std::size_t>(j)].nach;
    while (k >= 0 && laeufe_[static_cast<std::size_t>(k)].m != nullptr
        && laeufe_[static_cast<std::size_t>(k)].persNr == persNr)
        k = laeufe_[static_cast<std::size_t>(k)].nach;
    return k;
}

bool TTagesPool::IstGruppenanfang(std::int32_t j) const
{
    const std::int32_t v = laeufe_[static_cast<std::size_t>(j)].vor;
    return v < 0 || laeufe_[static_cast<std::size_t>(v)].m == nullptr
        || laeufe_[static_cast<std::size_t>(v)].persNr
        != laeufe_[static_cast<std::size_t>(j)].persNr;
}

bool TTagesPool::Anhalten(std::int32_t j)
{
    if (j < 0) {
        stelle_ = Stelle::HinterEnde;
        return false;
    }
    Auf(j);
    return laeufe_[static_cast<std::size_t>(j)].m != nullptr;
}

void TTagesPool::Aushaengen(std::int32_t lauf)
{
    const Lauf &l = laeufe_[static_cast<std::size_t>(lauf)];
    if (l.vor >= 0)
        laeufe_[static_cast<std::size_t>(l.vor)].nach = l.nach;
    else
        erster_ = l.nach;
    if (l.nach >= 0)
        laeufe_[static_cast<std::size_t>(l.nach)].vor = l.vor;
    else
        letzter_ = l.vor;
}

void TTagesPool::Verbrauchen(const TMitarbeiter *m)
{
    if (m == nullptr || GetElement() != m)
        return;
    Lauf &lauf = laeufe_[static_cast<std::size_t>(lauf_)];
    // Delete goes back to the first entry and SetPos(p) then puts the cursor
    // on the entry that followed the removed one, unless that entry is the
    // last of the pool (SetPos refuses the last position) or there is none.
    const bool imLauf = versatz_ + 1 < lauf.anzahl;
    const std::int32_t naechster = imLauf ? lauf_ : lauf.nach;
    const std::int32_t naechsterVersatz = imLauf ? versatz_ + 1 : 0;
    const bool bleiben = naechster >= 0
        && !(naechster == letzter_
            && naechsterVersatz == laeufe_[static_cast<std::size_t>(naechster)].anzahl - 1);

    --lauf.anzahl;
    anzahl_ = Vermindere(anzahl_);
    if (lauf.anzahl == 0)
        Aushaengen(lauf_);

    if (anzahl_ == 0) {
        // Position stays 1, which is then the end slot.
        stelle_ = Stelle::HinterEnde;
    } else if (!bleiben) {
        Auf(erster_);
    } else if (!imLauf) {
        Auf(naechster);
    }
    // Within the run the following entry has moved up to the same offset.
}

TTagesPool::Merklisten &TTagesPool::MerklistenFuer(const Schluessel &schluessel)
{
    auto [it, neu] = merklisten_.try_emplace(schluessel);
    if (neu) {
        for (Merkliste &liste : it->second) {
            liste.weiter.resize(laeufe_.size() + 1);
            std::iota(liste.weiter.begin(), liste.weiter.end(), 0);
        }
    }
    return it->second;
}

std::int32_t TTagesPool::Finden(Merkliste &merkliste, std::int32_t j) const
{
    std::vector<std::int32_t> &weiter = merkliste.weiter;
    const auto ende = static_cast<std::int32_t>(laeufe_.size());
    for (;;) {
        while (weiter[static_cast<std::size_t>(j)] != j) {
            const std::int32_t w = weiter[static_cast<std::size_t>(j)];
            weiter[static_cast<std::size_t>(j)] = weiter[static_cast<std::size_t>(w)];
            j = weiter[static_cast<std::size_t>(j)];
        }
        if (j == ende || laeufe_[static_cast<std::size_t>(j)].anzahl > 0)
            return j;
        // A run used up: nothing of it is left to look at.
        weiter[static_cast<std::size_t>(j)] = j + 1;
    }
}

const TMitarbeiter *TTagesPool::ZuletztGeprueft() const
{
    std::int32_t j = letzter_;
    if (stelle_ == Stelle::Eintrag)
        j = laeufe_[static_cast<std::size_t>(lauf_)].vor;
    if (j < 0)
        return nullptr;
    while (!IstGruppenanfang(j))
        j = laeufe_[static_cast<std::size_t>(j)].vor;
    return laeufe_[static_cast<std::size_t>(j)].m;
}

void TTagesPool::Vergeben(const TMitarbeiter *m, std::int64_t von, std::int64_t bis)
{
    if (von <= bis)
        vergeben_[m].emplace_back(von, bis);
}

bool TTagesPool::HaeltEinenVon(const TMitarbeiter *m, std::int64_t von, std::int64_t bis) const
{
    if (von > bis)
        return false;
    const auto gefunden = vergeben_.find(m);
    if (gefunden == vergeben_.end())
        return false;
    for (const auto &[a, b] : gefunden->second)
        if (a <= bis && von <= b)
            return true;
    return false;
}

int TTagesPool::ZuKurzeRuhe(const TMitarbeiter *m, std::int64_t ersterBlock) const
{
    if (vortag_ == nullptr || ersterBlock < 1 || ersterBlock > TagesBloecke)
        return -1;
    const auto letzter = vortag_->letzteBloecke.find(m);
    if (letzter == vortag_->letzteBloecke.end())
        return -1;
    const int ruhe = RuhezeitMinuten(letzter->second, static_cast<int>(ersterBlock));
    return ruhe < vortag_->mindestMinuten ? ruhe : -1;
}

#include "uSchicht.h"

#include "uEinsatzRegel.h"
#include "uFehler.h"
#include "uPersonenRecht.h"
#include "uRunden.h"
#include "uStrom.h"

#include <algorithm>

namespace
{

// The rules for a whole day ask nothing of the week.
const TEinsatzLage KeineLage;

} // namespace

TSchicht::TSchicht(std::string_view name, std::int32_t beginn, std::int32_t ende, std::int32_t art)
    : Beginn(beginn)
    , Ende(ende)
    , Art(art)
{
    Name.Set(name);
}

bool TSchicht::ErsetzeEintrag(TMitarbeiter *m, std::int32_t p)
{
    Abgleichen();
    const std::int32_t vorher = Besetzung.GetPos();
    Besetzung.SetPos(p);
    Besetzung.SetElement(m);
    Besetzung.SetPos(vorher);
    return true;
}

void TSchicht::Leeren()
{
    Besetzung.Clear();
    Lage.clear();
}

void TSchicht::EntferneEintrag(std::int32_t p)
{
    Abgleichen();
    // The entry the cursor stands on is the one deleted.
    auto vergessen = [this] {
        const std::int32_t pos = Besetzung.GetPos();
        if (pos >= 1 && static_cast<std::size_t>(pos) <= Lage.size())
            Lage.erase(Lage.begin() + (pos - 1));
    };
    if (p == Besetzung.GetPos()) {
        vergessen();
        Besetzung.Delete();
        return;
    }
    const std::int32_t vorher = Besetzung.GetPos();
    Besetzung.SetPos(p);
    vergessen();
    Besetzung.Delete();
    Besetzung.SetPos(vorher);
}

void TSchicht::Abgleichen() const
{
    const std::int32_t anzahl = Besetzung.Count();
    if (static_cast<std::size_t>(anzahl) == Lage.size())
        return;
    Lage.clear();
    for (std::int32_t i = 0; i < anzahl; ++i)
        Lage.push_back({ i, false });
}

std::vector<TBlockEintrag> TSchicht::GetBloecke() const
{
    Abgleichen();
    std::vector<TBlockEintrag> bloecke;
    bloecke.reserve(Lage.size());
    for (std::size_t i = 0; i < Lage.size(); ++i)
        bloecke.push_back(
            { Lage[i].index, Besetzung.GetSlot(static_cast<std::int32_t>(i) + 1), Lage[i].fest });
    return bloecke;
}

void TSchicht::SetBloecke(std::vector<TBlockEintrag> bloecke)
{
    std::stable_sort(bloecke.begin(), bloecke.end(),
        [](const TBlockEintrag &a, const TBlockEintrag &b) { return a.index < b.index; });
    Besetzung.Clear();
    Lage.clear();
    for (const TBlockEintrag &eintrag : bloecke) {
        if (eintrag.m == nullptr)
            continue;
        if (!Lage.empty() && Lage.back().index == eintrag.index)
            throw EBereichsfehler();
        Besetzung.Append(eintrag.m);
        Lage.push_back({ eintrag.index, eintrag.fest });
    }
    Besetzung.First();
}

TMitarbeiter *TSchicht::GetBlock(std::int32_t index) const
{
    Abgleichen();
    for (std::size_t i = 0; i < Lage.size(); ++i)
        if (Lage[i].index == index)
            return Besetzung.GetSlot(static_cast<std::int32_t>(i) + 1);
    return nullptr;
}

bool TSchicht::IstFest(std::int32_t index) const
{
    Abgleichen();
    for (const TLage &lage : Lage)
        if (lage.index == index)
            return lage.fest;
    return false;
}

void TSchicht::SetBlock(std::int32_t index, TMitarbeiter *m, bool fest)
{
    if (index < 0 || index >= GetDauer())
        throw EBereichsfehler();
    std::vector<TBlockEintrag> bloecke = GetBloecke();
    std::erase_if(bloecke, [index](const TBlockEintrag &e) { return e.index == index; });
    if (m != nullptr)
        bloecke.push_back({ index, m, fest });
    SetBloecke(std::move(bloecke));
}

void TSchicht::LoeseUnfeste()
{
    Abgleichen();
    if (std::none_of(Lage.begin(), Lage.end(), [](const TLage &l) { return l.fest; })) {
        Besetzung.Clear();
        Lage.clear();
        return;
    }
    std::vector<TBlockEintrag> bloecke = GetBloecke();
    std::erase_if(bloecke, [](const TBlockEintrag &e) { return !e.fest; });
    SetBloecke(std::move(bloecke));
}

void TSchicht::SetBeginn(std::int32_t wert)
{
    Beginn = wert;
}

void TSchicht::SetEnde(std::int32_t wert)
{
    Ende = wert;
}

void TSchicht::SetName(std::string_view wert)
{
    Name.Set(wert);
}

std::string TSchicht::ArtVonName() const
{
    const std::string name = Name.Get();
    const std::size_t blank = name.find(' ');
    return blank == std::string::npos ? std::string() : name.substr(0, blank);
}

bool TSchicht::Geeignet(const TMitarbeiter &m, int tag) const
{
    return Geeignet(m, tag, ArtVonName());
}

bool TSchicht::Geeignet(const TMitarbeiter &m, int tag, std::string_view art) const
{
    // A day outside 1..6 is a range error, but only for an employee who
    // could work here.
    if ((tag < ErsterTag || tag > LetzterTag) && !m.KannArbeitsplatz(art))
        return false;
    // The rules that hold for the whole day; the planner adds its own: hours
    // left and no whole shift yet that day. Asked without a branch on the
    // employee's answers.
    const bool darf = Einsatzhindernisse(
        m, { tag, art, Art == 0, Art != 0 }, KeineLage, THindernisse::Dauerhaft())
                          .Keine();
    return darf & NochPlanbar(m, tag);
}

bool TSchicht::Besetzen(int tag, TPool &pool, TMaListe &)
{
    TTagesPool tagesPool(pool);
    bool fertig = false;
    try {
        fertig = Besetzen(tag, tagesPool);
    } catch (...) {
        // A failed command leaves the pool as far as it got.
        tagesPool.Zurueckschreiben();
        throw;
    }
    tagesPool.Zurueckschreiben();
    return fertig;
}

// One run of Besetzen on a day pool, step by step: the first pass looks
// for one employee who takes the whole shift; if it runs off the end at
// someone suitable but short of hours, the second pass splits the shift
// among several from the first entry on. Both give blocks one at a time
// through the block step.
class TSchicht::Besetzer
{
public:
    Besetzer(TSchicht &schicht, int tag, TTagesPool &pool, bool behalten)
        : Schicht(schicht)
        , Tag(tag)
        , Pool(pool)
        , ArtName(schicht.ArtVonName())
        , VorherBelegt(Belegt(schicht, behalten))
        , Dauer(Offen(schicht, VorherBelegt))
    {
        // A shift's blocks, without growing step by step.
        Neu.reserve(static_cast<std::size_t>(std::clamp(Dauer, 0, 64)));
    }

    // True when every block was staffed.
    bool Besetzen()
    {
        Pool.First();
        // Every block stays as it is: nothing to staff, nobody to mark.
        if (!VorherBelegt.empty() && Dauer == 0) {
            Eintragen();
            return true;
        }
        bool fertig = false;
        if (!Pool.IsEnd()) {
            TTagesPool::Merklisten &merklisten
                = Pool.MerklistenFuer({ ArtName, Schicht.Art == 0, Dauer, Tag });
            switch (ErsterDurchgang(merklisten[0])) {
            case Ausgang::Besetzt:
                fertig = true;
                break;
            case Ausgang::Geteilt:
                fertig = ZweiterDurchgang(merklisten[1]);
                break;
            case Ausgang::Aufgegeben:
                break;
            }
        }
        Eintragen();
        return fertig;
    }

private:
    // The shift's staffed blocks that stay, by index; the staffing list is
    // emptied of the others.
    static std::vector<std::int32_t> Belegt(TSchicht &schicht, bool behalten)
    {
        if (!behalten)
            schicht.LoeseUnfeste();
        std::vector<std::int32_t> belegt;
        schicht.Abgleichen();
        for (const TLage &lage : schicht.Lage)
            belegt.push_back(lage.index);
        return belegt;
    }

    // The open blocks are planned as a shift of their own: the test for the
    // whole shift asks for all of them. Without staffed blocks that is the
    // shift's duration as it stands, whatever its bounds.
    static std::int32_t Offen(const TSchicht &schicht, const std::vector<std::int32_t> &belegt)
    {
        if (belegt.empty())
            return schicht.GetDauer();
        return std::max<std::int32_t>(
            Vermindere(schicht.GetDauer(), static_cast<std::int32_t>(belegt.size())), 0);
    }

    // The index in the shift of its k-th open block, counted from 0.
    std::int32_t OffenerIndex(std::int32_t k) const
    {
        std::int32_t index = k;
        for (const std::int32_t b : VorherBelegt)
            if (b <= index)
                index = Erhoehe(index);
        return index;
    }

    // Merges the blocks given into the staffing list, in block order.
    void Eintragen()
    {
        if (VorherBelegt.empty()) {
            Schicht.Besetzung.Clear();
            Schicht.Lage.clear();
            Schicht.Lage.reserve(Neu.size());
            for (const auto &[index, m] : Neu) {
                Schicht.Besetzung.Append(m);
                Schicht.Lage.push_back({ index, false });
            }
            Schicht.Besetzung.First();
            return;
        }
        std::vector<TBlockEintrag> bloecke = Schicht.GetBloecke();
        for (const auto &[index, m] : Neu)
            bloecke.push_back({ index, m, false });
        Schicht.SetBloecke(std::move(bloecke));
    }

    // Whether m holds, in another shift of the day, one of the blocks from
    // the k-th open one on, anzahl of them.
    bool HaeltEinen(const TMitarbeiter &m, std::int32_t k, std::int32_t anzahl) const
    {
        if (VorherBelegt.empty()) {
            const std::int64_t von = Blocknummer(k);
            return Pool.HaeltEinenVon(&m, von, von + anzahl - 1);
        }
        for (std::int32_t i = 0; i < anzahl; ++i) {
            const std::int64_t block = Blocknummer(OffenerIndex(k + i));
            if (Pool.HaeltEinenVon(&m, block, block))
                return true;
        }
        return false;
    }

    // Notes the open blocks k .. bis-1 given to m.
    void Vergeben(const TMitarbeiter &m, std::int32_t k, std::int32_t bis)
    {
        if (VorherBelegt.empty()) {
            Pool.Vergeben(&m, Blocknummer(k), Blocknummer(bis) - 1);
            return;
        }
        for (std::int32_t i = k; i < bis; ++i) {
            const std::int64_t block = Blocknummer(OffenerIndex(i));
            Pool.Vergeben(&m, block, block);
        }
    }

    enum class Ausgang { Besetzt, Geteilt, Aufgegeben };

    // The first suitable employee, in pool order, whose hours cover the whole
    // shift gets it.
    Ausgang ErsterDurchgang(TTagesPool::Merkliste &erste)
    {
        if (Pool.GetElement() == nullptr)
            return Ausgang::Aufgegeben;
        const bool gefunden = Pool.Suchen(
            erste, [this](const TMitarbeiter &m) { return Entscheiden(ErsterUebergeht(m), m); });
        if (gefunden) {
            GanzeSchicht(*Pool.GetElement());
            return Ausgang::Besetzt;
        }
        // Off the end of the pool: a second pass only if the last one looked
        // at was suitable and just short of hours. Someone who could take the
        // whole shift was passed over for the blocks he holds, as someone
        // unsuitable is.
        const TMitarbeiter *letzter = Pool.ZuletztGeprueft();
        if (letzter == nullptr || !Geeignet(*letzter) || Resthalbe(*letzter) >= Dauer)
            return Ausgang::Aufgegeben;
        Pool.First();
        return Ausgang::Geteilt;
    }

    // Suitable employees from the first entry on each give what their hours
    // allow until the shift is full; one who can take all that is open takes
    // it. False when the pool runs out first.
    bool ZweiterDurchgang(TTagesPool::Merkliste &zweite)
    {
        for (;;) {
            if (Pool.GetElement() == nullptr)
                return false;
            const bool gefunden = Pool.Suchen(zweite,
                [this](const TMitarbeiter &m) { return Entscheiden(ZweiterUebergeht(m), m); });
            if (!gefunden)
                return false;
            TMitarbeiter &m = *Pool.GetElement();
            if (Resthalbe(m) >= Dauer) {
                GanzeSchicht(m);
                return true;
            }
            Teil(m);
            if (BisherBesetzt >= Dauer)
                return true;
        }
    }

    // m takes the blocks still open (an earlier part of the second pass may
    // have staffed some) and is marked for the day. His blocks need not be
    // noted: marked, he is suitable for no other shift of the day.
    void GanzeSchicht(TMitarbeiter &m)
    {
        const std::int32_t offen = Vermindere(Dauer, BisherBesetzt);
        for (std::int32_t i = 0; i < offen; ++i)
            Blockschritt(m);
        m.SetEingesetzt(Tag);
    }

    // m gives as much of the shift as his hours allow; he stops early when
    // the shift is full or the pool has run out. He is not marked.
    void Teil(TMitarbeiter &m)
    {
        const std::int32_t anzahl = Geben(Resthalbe(m));
        const std::int32_t von = BisherBesetzt;
        for (std::int32_t i = 0; i < anzahl; ++i) {
            Blockschritt(m);
            if (BisherBesetzt >= Dauer || Pool.IsEnd())
                break;
        }
        Vergeben(m, von, BisherBesetzt);
    }

    // One block for m: the half hour is credited to m himself, and one of
    // his entries is consumed when the cursor stands on it.
    void Blockschritt(TMitarbeiter &m)
    {
        const std::int32_t index = VorherBelegt.empty() ? BisherBesetzt : OffenerIndex(BisherBesetzt);
        Neu.emplace_back(index, &m);
        if (TRechtsWache *recht = Pool.GetRecht())
            if (const int zeile = Zeile(index); zeile > 0)
                recht->Gegeben(m, Tag, zeile);
        BisherBesetzt = Erhoehe(BisherBesetzt);
        m.AddIststunden(0.5);
        Pool.Verbrauchen(&m);
    }

    bool Geeignet(const TMitarbeiter &m) const { return Schicht.Geeignet(m, Tag, ArtName); }

    static double Resthalbe(const TMitarbeiter &m)
    {
        return (m.GetSollstunden() - m.GetIststunden()) * 2.0;
    }

    // The half hours m gives in the second pass: his remaining half hours,
    // rounded, a half to the even neighbour. Resthalbe < dauer where it is
    // used, so the count is bounded by dauer.
    std::int32_t Geben(double halbe) const
    {
        return static_cast<std::int32_t>(
            std::clamp(RundeHalbGerade(halbe), 0.0, static_cast<double>(Dauer)));
    }

    // Whom each pass leaves with NaechsterAnderer for good. Both stay true
    // for an employee for the rest of the day once they are: his hours only
    // go down and his day mark, once set, stays.
    bool ErsterUebergeht(const TMitarbeiter &m) const
    {
        const bool geeignet = Geeignet(m);
        const bool ganzeSchicht = Resthalbe(m) >= Dauer;
        return !(geeignet & ganzeSchicht);
    }

    bool ZweiterUebergeht(const TMitarbeiter &m) const
    {
        if (!Geeignet(m))
            return true;
        const double halbe = Resthalbe(m);
        // A quarter hour or less left: nothing to give, move on.
        return !(halbe >= Dauer) && Geben(halbe) == 0;
    }

    // Someone a pass would take is passed over all the same if he already
    // holds one of the blocks he would get in another shift of the day: the
    // open ones for the whole shift, else as many as his hours allow; and,
    // when the day pool keeps the rest time, if those blocks start too soon
    // after his day before. Only this time, as the blocks still open change
    // from shift to shift.
    TTagesPool::Entscheid Entscheiden(bool uebergehen, const TMitarbeiter &m) const
    {
        if (uebergehen)
            return TTagesPool::Entscheid::Uebergehen;
        const THindernisse jetzt
            = Einsatzhindernisse(m, { Tag, ArtName, Schicht.Art == 0, Schicht.Art != 0 },
                Einsatzlage, THindernis::Belegt | THindernis::Ruhezeit);
        if (!jetzt.Keine() || GesetzVerbietet(m))
            return TTagesPool::Entscheid::DiesmalUebergehen;
        return TTagesPool::Entscheid::Nehmen;
    }

    // The grid row (1..26) of the shift's block at this index, 0 where the
    // grid shows none: the early shift fills rows 1..13, the late one 14..26.
    int Zeile(std::int32_t index) const
    {
        if (index < 0 || index >= SchichtBloecke)
            return 0;
        return (Schicht.Art == 0 ? 0 : SchichtBloecke) + index + 1;
    }

    // Where the week keeps the law for young workers and minijobbers:
    // whether the blocks m would get now break a rule for him. He is passed
    // over this time only, as the blocks at stake change from shift to shift.
    bool GesetzVerbietet(const TMitarbeiter &m) const
    {
        const TRechtsWache *recht = Pool.GetRecht();
        if (recht == nullptr)
            return false;
        TBloecke bloecke;
        const std::int32_t anzahl = Anstehend(m);
        for (std::int32_t k = 0; k < anzahl; ++k) {
            const std::int32_t i = BisherBesetzt + k;
            if (const int zeile = Zeile(VorherBelegt.empty() ? i : OffenerIndex(i)); zeile > 0)
                bloecke.set(static_cast<std::size_t>(zeile - 1));
        }
        return recht->Verboten(m, Tag, bloecke);
    }

    // The blocks m would get now: the open ones for the whole shift, else as
    // many as his hours allow.
    std::int32_t Anstehend(const TMitarbeiter &m) const
    {
        const std::int32_t offen = Vermindere(Dauer, BisherBesetzt);
        const double halbe = Resthalbe(m);
        return halbe >= Dauer ? offen : std::min(Geben(halbe), offen);
    }

    // The day so far, as the rule asks about it: where m already works at a
    // time of the blocks he would get, and his rest before the first of them.
    class Lage : public TEinsatzLage
    {
    public:
        explicit Lage(const Besetzer &besetzer)
            : Vorgang(besetzer)
        {
        }
        bool IstBelegt(const TMitarbeiter &m) const override
        {
            return Vorgang.HaeltEinen(m, Vorgang.BisherBesetzt, Vorgang.Anstehend(m));
        }
        int ZuKurzeRuhe(const TMitarbeiter &m) const override
        {
            if (Vorgang.Anstehend(m) <= 0)
                return -1;
            return Vorgang.Pool.ZuKurzeRuhe(&m,
                Vorgang.Blocknummer(Vorgang.VorherBelegt.empty()
                        ? Vorgang.BisherBesetzt
                        : Vorgang.OffenerIndex(Vorgang.BisherBesetzt)));
        }

    private:
        const Besetzer &Vorgang;
    };

    // The number of the shift's block at this index.
    std::int64_t Blocknummer(std::int32_t index) const
    {
        return std::int64_t { Schicht.Beginn } + index;
    }

    TSchicht &Schicht;
    const int Tag;
    TTagesPool &Pool;
    const std::string ArtName;
    // The indexes of the blocks staffed before, ascending.
    const std::vector<std::int32_t> VorherBelegt;
    // The open blocks.
    const std::int32_t Dauer;
    // Open blocks staffed so far; the k-th open block is the next.
    std::int32_t BisherBesetzt = 0;
    // The blocks given, by index.
    std::vector<std::pair<std::int32_t, TMitarbeiter *>> Neu;
    const Lage Einsatzlage { *this };
};

bool TSchicht::Besetzen(int tag, TTagesPool &pool, bool behalten)
{
    return Besetzer(*this, tag, pool, behalten).Besetzen();
}

TPool &TSchicht::GetBesetzung()
{
    return Besetzung;
}

const TPool &TSchicht::GetBesetzung() const
{
    return Besetzung;
}

std::int32_t TSchicht::GetBeginn() const
{
    return Beginn;
}

std::int32_t TSchicht::GetEnde() const
{
    return Ende;
}

std::string TSchicht::GetName() const
{
    return Name.Get();
}

std::int32_t TSchicht::GetArt() const
{
    return Art;
}

std::int32_t TSchicht::GetDauer() const
{
    return Erhoehe(Vermindere(Ende, Beginn));
}

void TSchicht::SaveToStream(std::ostream &aus) const
{
    strom::Schreibe(aus, Beginn);
    strom::Schreibe(aus, Ende);
    Name.SaveToStream(aus);
}

void TSchicht::LoadFromStream(std::istream &ein)
{
    strom::Lese(ein, Beginn);
    strom::Lese(ein, Ende);
    Name.LoadFromStream(ein);
}

#pragma once

#include "uKurzText.h"
#include "uPool.h"
#include "uSchicht.h"

#include <cstdint>
#include <istream>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// One day of the week: its workplaces as a list of shifts (early, then late,
// per workplace) and its day pool.
class TTag : public TObjekt
{
public:
    TTag(std::int32_t nr, std::string_view datum, std::string_view art, std::int32_t fruehEnde,
        std::int32_t spaetEnde);

    // Staffs the day's shifts in order from a freshly filled day pool; true
    // when every shift was fully staffed. Pinned blocks stay, and nobody is
    // given a block at a time he holds a pinned one.
    virtual bool Besetzen(TMaListe &staff);
    virtual std::int32_t GetNr() const;
    virtual std::string GetDatum() const;
    virtual std::int32_t GetArbeitsplatzNr() const;
    // Adds a workplace of that kind ("Büffet 2", ...): an early shift over
    // blocks 1..fruehEnde and a late one over fruehEnde+1..spaetEnde. Any
    // other kind gives a workplace with an empty name.
    virtual void AddArbeitsplatz(
        std::string_view art, std::int32_t fruehEnde, std::int32_t spaetEnde);
    virtual void SetNr(std::int32_t wert);
    virtual void SetDatum(std::string_view wert);
    // 19 bytes: Nr, Datum, ArbeitsplatzNr.
    virtual void SaveToStream(std::ostream &aus) const;
    virtual void LoadFromStream(std::istream &ein);

    // The shifts in order, early then late per workplace; index 0 to
    // GetSchichtAnzahl() - 1, anything else is a range error.
    std::int32_t GetSchichtAnzahl() const;
    TSchicht &GetSchicht(std::int32_t index);
    const TSchicht &GetSchicht(std::int32_t index) const;
    // The same shifts as the day's cursor list.
    TListe &GetSchichten() { return Schichten; }
    const TListe &GetSchichten() const { return Schichten; }
    TPool &GetPool() { return Pool; }

    // As Besetzen, but every staffed block stays, pinned or not; only the
    // open blocks are staffed.
    bool LueckenFuellen(TMaListe &staff);
    // Besetzen (or, behalten, LueckenFuellen) keeping the rest time against
    // the day before: nobody is given blocks that start too soon after his
    // last block of that day. Without a day before, exactly as they are.
    // With a law guard, nobody it concerns is given blocks that break a
    // rule for him (see TWoche::SetPersonenFragen).
    bool Planen(TMaListe &staff, bool behalten, const TVortag *vortag,
        TRechtsWache *recht = nullptr);
    // Who is away on this day: the planner leaves him out as if his weekday
    // were not ticked. Empty: nobody.
    void SetAbwesenheiten(TAbwesenheitsFrage abwesend) { Abwesend = std::move(abwesend); }

    // What the workplace counters stand at: ArbeitsplatzNr and the next
    // number of each kind. Undo puts them back with the shifts.
    struct TZaehler {
        std::int32_t arbeitsplatzNr;
        std::int32_t bueffet;
        std::int32_t kueche;
        std::int32_t spuele;
        bool operator==(const TZaehler &) const = default;
    };
    TZaehler GetZaehler() const;
    void SetZaehler(const TZaehler &zaehler);
    // Drops the last shifts until anzahl are left, or adds shifts as given
    // (name, Beginn, Ende, Art) to reach it; for undo and redo of a new
    // workplace.
    void KuerzeSchichten(std::int32_t anzahl);
    void AnhaengenSchicht(
        std::string_view name, std::int32_t beginn, std::int32_t ende, std::int32_t art);
    // Drops workplace `platz` (0 for the first), its early and its late
    // shift; the kind counters stay, so no later workplace takes its name.
    void EntferneArbeitsplatz(std::int32_t platz);

private:
    std::int64_t TagesBloecke() const;

    TKurzText<10> Datum;
    std::int32_t Nr;
    std::int32_t ArbeitsplatzNr = 1;
    std::int32_t ZaehlerBueffet = 1;
    std::int32_t ZaehlerKueche = 1;
    std::int32_t ZaehlerSpuele = 1;
    TPool Pool;
    TAbwesenheitsFrage Abwesend;
    TListe Schichten;
    // The day owns its shifts; Schichten only refers to them.
    std::vector<std::unique_ptr<TSchicht>> EigeneSchichten;
};

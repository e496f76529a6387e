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
#include <vector>

// One day of the week: its workplaces as a list of shifts (early, then late,
// per workplace) and its day pool.
class TTag : public TObjekt
{
public:
    TTag(std::int32_t nr, std::string_view datum, std::string_view art, std::int32_t fruehEnde,
        std::int32_t spaetEnde);

    // Staffs the day's shifts in order from a freshly filled day pool; true
    // when every shift was fully staffed.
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

private:
    std::int64_t TagesBloecke() const;

    TKurzText<10> Datum;
    std::int32_t Nr;
    std::int32_t ArbeitsplatzNr = 1;
    std::int32_t ZaehlerBueffet = 1;
    std::int32_t ZaehlerKueche = 1;
    std::int32_t ZaehlerSpuele = 1;
    TPool Pool;
    TListe Schichten;
    // The day owns its shifts; Schichten only refers to them.
    std::vector<std::unique_ptr<TSchicht>> EigeneSchichten;
};

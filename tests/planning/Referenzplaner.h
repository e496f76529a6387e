#pragma once

// The planner as it was first written, straight over the cursor list: every
// consumed pool entry shifts the array, every shift searches the pool from
// its first entry. Slow for large staffs, but each step is the plain list
// operation, so the tests hold the real planner against it.

#include "uKurzText.h"
#include "uMAListe.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace referenz
{

class TPool : public TMaListe
{
public:
    TPool();

    void SetPos(std::int32_t p);
    bool Fuellen(TMaListe &staff, int tag, std::int64_t tagesBloecke);
    bool NaechsterAnderer();
};

class TSchicht : public TObjekt
{
public:
    TSchicht(std::string_view name, std::int32_t beginn, std::int32_t ende, std::int32_t art);

    // As a shift on its own, which knows no other shift of the day.
    bool Besetzen(int tag, TPool &pool, TMaListe &staff);
    // As the day staffs it: nobody is given a block number (Beginn plus the
    // index in the staffing) he holds in one of the day's shifts before it.
    bool Besetzen(int tag, TPool &pool, TMaListe &staff, const std::vector<TSchicht *> &davor);
    bool Geeignet(const TMitarbeiter &m, int tag) const;

    TPool &GetBesetzung() { return Besetzung; }
    std::int32_t GetBeginn() const { return Beginn; }
    std::int32_t GetEnde() const { return Ende; }
    std::int32_t GetArt() const { return Art; }
    std::string GetName() const { return Name.Get(); }
    std::int32_t GetDauer() const;

private:
    std::int32_t Beginn;
    std::int32_t Ende;
    std::int32_t Art;
    TKurzText<20> Name;
    TPool Besetzung;
};

class TTag : public TObjekt
{
public:
    TTag(std::int32_t nr, std::string_view art, std::int32_t fruehEnde, std::int32_t spaetEnde);

    bool Besetzen(TMaListe &staff);
    void AddArbeitsplatz(std::string_view art, std::int32_t fruehEnde, std::int32_t spaetEnde);

    TListe &GetSchichten() { return Schichten; }
    std::int32_t GetSchichtAnzahl() const
    {
        return static_cast<std::int32_t>(EigeneSchichten.size());
    }
    TSchicht &GetSchicht(std::int32_t index)
    {
        return *EigeneSchichten.at(static_cast<std::size_t>(index));
    }
    TPool &GetPool() { return Pool; }

private:
    std::int64_t TagesBloecke() const;

    std::int32_t Nr;
    std::int32_t ZaehlerBueffet = 1;
    std::int32_t ZaehlerKueche = 1;
    std::int32_t ZaehlerSpuele = 1;
    TPool Pool;
    TListe Schichten;
    std::vector<std::unique_ptr<TSchicht>> EigeneSchichten;
};

class TWoche
{
public:
    TWoche(std::string_view art, std::int32_t fruehEnde, std::int32_t spaetEnde);

    bool Besetzen(TMaListe &staff);
    void AddArbeitsplatz(std::string_view art, std::int32_t fruehEnde, std::int32_t spaetEnde);
    TTag &GetTag(int tag);

private:
    std::array<std::unique_ptr<TTag>, 6> Tage;
};

} // namespace referenz

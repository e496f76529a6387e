#pragma once

#include "uAdresse.h"
#include "uArbeitsplatzArten.h"
#include "uFehler.h"
#include "uPerson.h"

#include <array>
#include <cstdint>
#include <string_view>

// Days are numbered 1 (Montag) to 6 (Samstag).
inline constexpr int ErsterTag = 1;
inline constexpr int LetzterTag = 6;

// An employee: names, address and what the planner needs to know.
//
// Record layout (152 bytes, little-endian): the TPerson part (54 bytes),
// Status (1), PersNr (4), Kueche, Bueffet, Spuele, Frueh, Spaet (1 each),
// Tage Montag..Samstag (6), Sollstunden (8), Iststunden (8), then the address
// (66 bytes). Eingesetzt is not stored.
//
// Flags are bytes: setters store what they are given (true gives 1), getters
// return the byte as stored, since a foreign file may hold other values.
//
// The planner reads every available employee for every shift of a day. So
// that this costs one cache line per employee, an employee starts on a line
// and everything the planner reads (Status to Eingesetzt) lies in its last
// 64 bytes; and as nothing derives from an employee, calls on one need no
// virtual dispatch, which would read another line.
class alignas(64) TMitarbeiter final : public TPerson
{
public:
    static constexpr std::size_t RecordGroesse = 152;
    static constexpr std::size_t Breite = RecordGroesse;

    // Every member starts as Init leaves it.
    TMitarbeiter() = default;
    // Straight from a whole record: the loader's way, which writes every
    // byte once. Not yet planned anywhere.
    explicit TMitarbeiter(const unsigned char *record);

    void Init() override;
    void SaveToStream(std::ostream &aus) const override;
    void LoadFromStream(std::istream &ein) override;
    void SchreibeIn(unsigned char *ziel) const override;
    void LiesAus(const unsigned char *quelle) override;

    // Status 0 is available; 1 to 3 are the kinds of absence. Larger is a range error.
    virtual void SetStatus(int wert);
    virtual void SetKueche(std::uint8_t wert);
    virtual void SetBueffet(std::uint8_t wert);
    virtual void SetSpuele(std::uint8_t wert);
    virtual void SetPersNr(std::int32_t wert);
    virtual void SetFrueh(std::uint8_t wert);
    virtual void SetSpaet(std::uint8_t wert);
    virtual void SetMontag(std::uint8_t wert);
    virtual void SetDienstag(std::uint8_t wert);
    virtual void SetMittwoch(std::uint8_t wert);
    virtual void SetDonnerstag(std::uint8_t wert);
    virtual void SetFreitag(std::uint8_t wert);
    virtual void SetSamstag(std::uint8_t wert);
    virtual void SetSollstunden(double wert);
    virtual void SetIststunden(double wert);
    virtual std::uint8_t GetStatus() const;
    virtual std::uint8_t GetFrueh() const;
    virtual std::uint8_t GetSpaet() const;
    virtual std::int32_t GetPersNr() const;
    virtual std::uint8_t GetKueche() const;
    virtual std::uint8_t GetBueffet() const;
    virtual std::uint8_t GetSpuele() const;
    virtual std::uint8_t GetMontag() const;
    virtual std::uint8_t GetDienstag() const;
    virtual std::uint8_t GetMittwoch() const;
    virtual std::uint8_t GetDonnerstag() const;
    virtual std::uint8_t GetFreitag() const;
    virtual std::uint8_t GetSamstag() const;
    virtual double GetSollstunden() const;
    virtual double GetIststunden() const;

    void AddIststunden(double stunden);
    // Marks that the employee got a whole shift on that day; day 1..6.
    void SetEingesetzt(int tag);
    void ResetEingesetzt();
    bool GetEingesetzt(int tag) const;
    // Only the bare kind counts ("Küche", not "Küche 1"); flags must be exactly 1.
    bool KannArbeitsplatz(std::string_view art) const;
    bool IstVerfuegbar(int tag) const;

    // Works on that day (1..6); the day-indexed view of GetMontag..GetSamstag.
    std::uint8_t GetTag(int tag) const;
    void SetTag(int tag, std::uint8_t wert);

    TAdresse &GetAdresse() { return Adresse; }
    const TAdresse &GetAdresse() const { return Adresse; }

private:
    static std::size_t TagIndex(int tag);
    // Where the address starts in a record.
    static constexpr std::size_t AdresseAb = RecordGroesse - TAdresse::Breite;
    // Decodes the stored fields between the names and the address.
    void EigeneFelderAus(const unsigned char *quelle);

    TAdresse Adresse;
    std::uint8_t Status = 0;
    std::int32_t PersNr = 0;
    std::uint8_t Kueche = 0;
    std::uint8_t Bueffet = 0;
    std::uint8_t Spuele = 0;
    std::uint8_t Frueh = 0;
    std::uint8_t Spaet = 0;
    std::array<std::uint8_t, 6> Tage {};
    double Sollstunden = 0.0;
    double Iststunden = 0.0;
    std::array<bool, 6> Eingesetzt {};
};

// The planner asks these of every employee it looks at; they are defined here
// so that its calls cost no more than the fields they read.

inline std::uint8_t TMitarbeiter::GetFrueh() const
{
    return Frueh;
}

inline std::uint8_t TMitarbeiter::GetSpaet() const
{
    return Spaet;
}

inline std::int32_t TMitarbeiter::GetPersNr() const
{
    return PersNr;
}

inline double TMitarbeiter::GetSollstunden() const
{
    return Sollstunden;
}

inline double TMitarbeiter::GetIststunden() const
{
    return Iststunden;
}

inline void TMitarbeiter::AddIststunden(double stunden)
{
    Iststunden += stunden;
}

inline std::size_t TMitarbeiter::TagIndex(int tag)
{
    if (tag < ErsterTag || tag > LetzterTag)
        throw EBereichsfehler();
    return static_cast<std::size_t>(tag - ErsterTag);
}

inline std::uint8_t TMitarbeiter::GetStatus() const
{
    return Status;
}

inline std::uint8_t TMitarbeiter::GetTag(int tag) const
{
    return Tage[TagIndex(tag)];
}

inline bool TMitarbeiter::GetEingesetzt(int tag) const
{
    return Eingesetzt[TagIndex(tag)];
}

inline void TMitarbeiter::SetEingesetzt(int tag)
{
    Eingesetzt[TagIndex(tag)] = true;
}

// Which of the tests below fails differs from one employee to the next, so
// each is made without a branch on the employee's data, which the processor
// could not foresee.

inline bool TMitarbeiter::KannArbeitsplatz(std::string_view art) const
{
    const std::uint8_t *flag = nullptr;
    if (art == ArtKueche)
        flag = &Kueche;
    else if (art == ArtBueffet)
        flag = &Bueffet;
    else if (art == ArtSpuele)
        flag = &Spuele;
    return flag != nullptr && *flag == 1;
}

inline bool TMitarbeiter::IstVerfuegbar(int tag) const
{
    const std::size_t i = TagIndex(tag);
    const bool arbeitet = Tage[i] == 1;
    const bool frei = Status == 0;
    const bool stundenUebrig = Sollstunden - Iststunden > 0.0;
    const bool nochOhneSchicht = !Eingesetzt[i];
    return arbeitet & frei & stundenUebrig & nochOhneSchicht;
}

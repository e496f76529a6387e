/*
 * Converts an employee to and from its 152-byte record and sets and returns its fields. The stream
 * functions go through a whole record in memory, so SchreibeIn fixes the byte order, and LiesAus
 * and the record constructor both follow it: names, then EigeneFelderAus, then the address. A
 * field added to one side must be added to the other and to the width check. Eingesetzt is outside
 * the record, so saving drops it and loading into an existing employee leaves its marks alone.
 */
#include "uMitarbeiter.h"

#include "uFehler.h"
#include "uStrom.h"

// 54 + 1 + 4 + 5 + 6 + 8 + 8 + 66 = 152, where 5 and 6 are the one-byte flags and the days.
// AdresseAb is derived from this size, so a part whose width changes alone would shift the
// address.
static_assert(
    TPerson::Breite + 1 + 4 + 5 + 6 + 8 + 8 + TAdresse::Breite == TMitarbeiter::RecordGroesse);

TMitarbeiter::TMitarbeiter(const unsigned char *record)
    : TPerson(record)
    , Adresse(record + AdresseAb)
{
    // The names and the address are decoded already; this fills the 32 bytes between them, offsets
    // 54 to 85.
    EigeneFelderAus(record + TPerson::Breite);
}

void TMitarbeiter::Init()
{
    TPerson::Init();
    Status = 0;
    PersNr = 0;
    Kueche = 0;
    Bueffet = 0;
    Spuele = 0;
    Frueh = 0;
    Spaet = 0;
    Tage.fill(0);
    Sollstunden = 0.0;
    Iststunden = 0.0;
    Eingesetzt.fill(false);
}

void TMitarbeiter::SaveToStream(std::ostream &aus) const
{
    strom::SchreibeBlock(aus, *this);
}

// A short stream changes just the fields it reaches: 60 bytes replace the names, Status, PersNr
// and Kueche, and the rest keep their values.
void TMitarbeiter::LoadFromStream(std::istream &ein)
{
    strom::LeseBlock(ein, *this);
}

void TMitarbeiter::SchreibeIn(unsigned char *ziel) const
{
    strom::Schreibkopf aus(ziel);
    // The cast makes SchreibeTeil pick TPerson's 54 bytes; with *this it would call this very
    // function again without end.
    aus.SchreibeTeil(static_cast<const TPerson &>(*this));
    aus.Schreibe(Status);
    aus.Schreibe(PersNr);
    aus.Schreibe(Kueche);
    aus.Schreibe(Bueffet);
    aus.Schreibe(Spuele);
    aus.Schreibe(Frueh);
    aus.Schreibe(Spaet);
    aus.SchreibeBytes(Tage.data(), Tage.size());
    aus.Schreibe(Sollstunden);
    aus.Schreibe(Iststunden);
    aus.SchreibeTeil(Adresse);
}

void TMitarbeiter::LiesAus(const unsigned char *quelle)
{
    TPerson::LiesAus(quelle);
    EigeneFelderAus(quelle + TPerson::Breite);
    Adresse.TAdresse::LiesAus(quelle + AdresseAb);
}

void TMitarbeiter::EigeneFelderAus(const unsigned char *quelle)
{
    strom::Lesekopf ein(quelle);
    ein.Lese(Status);
    ein.Lese(PersNr);
    ein.Lese(Kueche);
    ein.Lese(Bueffet);
    ein.Lese(Spuele);
    ein.Lese(Frueh);
    ein.Lese(Spaet);
    ein.LeseBytes(Tage.data(), Tage.size());
    ein.Lese(Sollstunden);
    ein.Lese(Iststunden);
}

void TMitarbeiter::SetStatus(int wert)
{
    // Checked before narrowing, as 256 cast to a byte would turn into 0, which means available.
    if (wert < 0 || wert > 3)
        throw EBereichsfehler();
    Status = static_cast<std::uint8_t>(wert);
}

void TMitarbeiter::SetKueche(std::uint8_t wert)
{
    Kueche = wert;
}

void TMitarbeiter::SetBueffet(std::uint8_t wert)
{
    Bueffet = wert;
}

void TMitarbeiter::SetSpuele(std::uint8_t wert)
{
    Spuele = wert;
}

void TMitarbeiter::SetPersNr(std::int32_t wert)
{
    PersNr = wert;
}

void TMitarbeiter::SetFrueh(std::uint8_t wert)
{
    Frueh = wert;
}

void TMitarbeiter::SetSpaet(std::uint8_t wert)
{
    Spaet = wert;
}

void TMitarbeiter::SetMontag(std::uint8_t wert)
{
    Tage[0] = wert;
}

void TMitarbeiter::SetDienstag(std::uint8_t wert)
{
    Tage[1] = wert;
}

void TMitarbeiter::SetMittwoch(std::uint8_t wert)
{
    Tage[2] = wert;
}

void TMitarbeiter::SetDonnerstag(std::uint8_t wert)
{
    Tage[3] = wert;
}

void TMitarbeiter::SetFreitag(std::uint8_t wert)
{
    Tage[4] = wert;
}

void TMitarbeiter::SetSamstag(std::uint8_t wert)
{
    Tage[5] = wert;
}

void TMitarbeiter::SetSollstunden(double wert)
{
    Sollstunden = wert;
}

void TMitarbeiter::SetIststunden(double wert)
{
    Iststunden = wert;
}

std::uint8_t TMitarbeiter::GetKueche() const
{
    return Kueche;
}

std::uint8_t TMitarbeiter::GetBueffet() const
{
    return Bueffet;
}

std::uint8_t TMitarbeiter::GetSpuele() const
{
    return Spuele;
}

std::uint8_t TMitarbeiter::GetMontag() const
{
    return Tage[0];
}

std::uint8_t TMitarbeiter::GetDienstag() const
{
    return Tage[1];
}

std::uint8_t TMitarbeiter::GetMittwoch() const
{
    return Tage[2];
}

std::uint8_t TMitarbeiter::GetDonnerstag() const
{
    return Tage[3];
}

std::uint8_t TMitarbeiter::GetFreitag() const
{
    return Tage[4];
}

std::uint8_t TMitarbeiter::GetSamstag() const
{
    return Tage[5];
}

void TMitarbeiter::ResetEingesetzt()
{
    Eingesetzt.fill(false);
}

// TagIndex throws EBereichsfehler outside 1 to 6 before anything is written; day 6 writes Tage[5],
// as SetSamstag does.
void TMitarbeiter::SetTag(int tag, std::uint8_t wert)
{
    Tage[TagIndex(tag)] = wert;
}

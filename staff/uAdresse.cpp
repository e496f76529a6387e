/*
 * Keeps an address as four fields of fixed width and maps it to and from a run of bytes. The
 * constructor, SchreibeIn and LiesAus must keep the same field order, as they place no marks
 * between the fields. Setters and getters pass straight through to the fields.
 */
#include "uAdresse.h"

// The offsets add up the widths of the field types, so they follow a changed width. quelle must
// hold all four widths.
TAdresse::TAdresse(const unsigned char *quelle)
    : Strasse(quelle)
    , Plz(quelle + decltype(Strasse)::Breite)
    , Ort(quelle + decltype(Strasse)::Breite + decltype(Plz)::Breite)
    , Telefon(quelle + decltype(Strasse)::Breite + decltype(Plz)::Breite + decltype(Ort)::Breite)
{
}

void TAdresse::Init()
{
    Strasse.Init();
    Plz.Init();
    Ort.Init();
    Telefon.Init();
}

void TAdresse::SetStrasse(std::string_view wert)
{
    Strasse.Set(wert);
}

void TAdresse::SetPlz(std::string_view wert)
{
    Plz.Set(wert);
}

void TAdresse::SetOrt(std::string_view wert)
{
    Ort.Set(wert);
}

void TAdresse::SetTelefon(std::string_view wert)
{
    Telefon.Set(wert);
}

std::string TAdresse::GetStrasse() const
{
    return Strasse.Get();
}

std::string TAdresse::GetPlz() const
{
    return Plz.Get();
}

std::string TAdresse::GetOrt() const
{
    return Ort.Get();
}

std::string TAdresse::GetTelefon() const
{
    return Telefon.Get();
}

void TAdresse::SaveToStream(std::ostream &aus) const
{
    strom::SchreibeBlock(aus, *this);
}

void TAdresse::LoadFromStream(std::istream &ein)
{
    strom::LeseBlock(ein, *this);
}

void TAdresse::SchreibeIn(unsigned char *ziel) const
{
    // No offsets are passed, so the order of the calls decides where each field lands.
    strom::Schreibkopf aus(ziel);
    aus.SchreibeTeil(Strasse);
    aus.SchreibeTeil(Plz);
    aus.SchreibeTeil(Ort);
    aus.SchreibeTeil(Telefon);
}

void TAdresse::LiesAus(const unsigned char *quelle)
{
    strom::Lesekopf ein(quelle);
    ein.LeseTeil(Strasse);
    ein.LeseTeil(Plz);
    ein.LeseTeil(Ort);
    ein.LeseTeil(Telefon);
}

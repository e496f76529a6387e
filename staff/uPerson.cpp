/*
 * Keeps a person's names and maps them to 54 bytes. The record constructor finds its parts by
 * fixed offsets, while SchreibeIn and LiesAus step through them in sequence, so the three must
 * agree on the order. The stream functions wrap those two with a block in memory.
 */
#include "uPerson.h"

// The parts start at 0, 21, 42 and 53: a text of 20 characters takes 21 bytes, and Zusatzzeichen
// is the last byte.
TPerson::TPerson(const unsigned char *quelle)
    : Nachname(quelle)
    , Vorname(quelle + decltype(Nachname)::Breite)
    , Zusatztext(quelle + decltype(Nachname)::Breite + decltype(Vorname)::Breite)
    , Zusatzzeichen(static_cast<char>(quelle[Breite - 1]))
{
}

void TPerson::Init()
{
    Nachname.Init();
    Vorname.Init();
    Zusatztext.Init();
    Zusatzzeichen = 0;
}

void TPerson::SetNachname(std::string_view wert)
{
    Nachname.Set(wert);
}

void TPerson::SetVorname(std::string_view wert)
{
    Vorname.Set(wert);
}

void TPerson::SetZusatztext(std::string_view wert)
{
    Zusatztext.Set(wert);
}

void TPerson::SetZusatzzeichen(char wert)
{
    Zusatzzeichen = wert;
}

std::string TPerson::GetNachname() const
{
    return Nachname.Get();
}

std::string TPerson::GetVorname() const
{
    return Vorname.Get();
}

std::string TPerson::GetZusatztext() const
{
    return Zusatztext.Get();
}

char TPerson::GetZusatzzeichen() const
{
    return Zusatzzeichen;
}

bool TPerson::IstGleich(const TPerson &anderer) const
{
    return anderer.GetNachname() == GetNachname();
}

void TPerson::SaveToStream(std::ostream &aus) const
{
    // Inside TPerson the block is TPerson's own 54 bytes, even for a derived object.
    strom::SchreibeBlock(aus, *this);
}

void TPerson::LoadFromStream(std::istream &ein)
{
    strom::LeseBlock(ein, *this);
}

void TPerson::SchreibeIn(unsigned char *ziel) const
{
    strom::Schreibkopf aus(ziel);
    aus.SchreibeTeil(Nachname);
    aus.SchreibeTeil(Vorname);
    aus.SchreibeTeil(Zusatztext);
    aus.SchreibeBytes(&Zusatzzeichen, 1);
}

void TPerson::LiesAus(const unsigned char *quelle)
{
    strom::Lesekopf ein(quelle);
    ein.LeseTeil(Nachname);
    ein.LeseTeil(Vorname);
    ein.LeseTeil(Zusatztext);
    ein.LeseBytes(&Zusatzzeichen, 1);
}

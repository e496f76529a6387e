#include "uPerson.h"

TPerson::TPerson()
{
    TPerson::Init();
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
    Nachname.SaveToStream(aus);
    Vorname.SaveToStream(aus);
    Zusatztext.SaveToStream(aus);
    strom::SchreibeBytes(aus, &Zusatzzeichen, 1);
}

void TPerson::LoadFromStream(std::istream &ein)
{
    Nachname.LoadFromStream(ein);
    Vorname.LoadFromStream(ein);
    Zusatztext.LoadFromStream(ein);
    strom::LeseBytes(ein, &Zusatzzeichen, 1);
}

#include "uAdresse.h"

TAdresse::TAdresse()
{
    TAdresse::Init();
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
    Strasse.SaveToStream(aus);
    Plz.SaveToStream(aus);
    Ort.SaveToStream(aus);
    Telefon.SaveToStream(aus);
}

void TAdresse::LoadFromStream(std::istream &ein)
{
    Strasse.LoadFromStream(ein);
    Plz.LoadFromStream(ein);
    Ort.LoadFromStream(ein);
    Telefon.LoadFromStream(ein);
}

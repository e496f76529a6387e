#pragma once

#include "uKurzText.h"

#include <istream>
#include <ostream>
#include <string>
#include <string_view>

// An employee's address. Written as 66 bytes: Strasse (26),
// Plz (6), Ort (21), Telefon (13).
class TAdresse
{
public:
    // Every member starts as Init leaves it.
    TAdresse() = default;
    // Straight from Breite bytes of a record, without clearing first.
    explicit TAdresse(const unsigned char *quelle);
    virtual ~TAdresse() = default;

    virtual void Init();
    virtual void SetStrasse(std::string_view wert);
    virtual void SetPlz(std::string_view wert);
    virtual void SetOrt(std::string_view wert);
    virtual void SetTelefon(std::string_view wert);
    virtual std::string GetStrasse() const;
    virtual std::string GetPlz() const;
    virtual std::string GetOrt() const;
    virtual std::string GetTelefon() const;
    virtual void SaveToStream(std::ostream &aus) const;
    virtual void LoadFromStream(std::istream &ein);
    // The same bytes as the stream functions, exactly Breite of them in memory.
    virtual void SchreibeIn(unsigned char *ziel) const;
    virtual void LiesAus(const unsigned char *quelle);

    static constexpr std::size_t Breite = 66;

private:
    TKurzText<25> Strasse;
    TKurzText<5> Plz;
    TKurzText<20> Ort;
    TKurzText<12> Telefon;
};

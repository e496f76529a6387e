#pragma once

#include "uDListe.h"
#include "uKurzText.h"

#include <istream>
#include <ostream>
#include <string>
#include <string_view>

// A person's names. Written as 54 bytes: Nachname (21),
// Vorname (21), Zusatztext (11), Zusatzzeichen (1).
class TPerson : public TObjekt
{
public:
    // Every member starts as Init leaves it.
    TPerson() = default;
    // Straight from Breite bytes of a record, without clearing first.
    explicit TPerson(const unsigned char *quelle);

    virtual void Init();
    virtual void SetNachname(std::string_view wert);
    virtual void SetVorname(std::string_view wert);
    virtual void SetZusatztext(std::string_view wert);
    virtual void SetZusatzzeichen(char wert);
    virtual std::string GetNachname() const;
    virtual std::string GetVorname() const;
    virtual std::string GetZusatztext() const;
    virtual char GetZusatzzeichen() const;
    // Compares the last names byte for byte; nothing else.
    virtual bool IstGleich(const TPerson &anderer) const;
    virtual void SaveToStream(std::ostream &aus) const;
    virtual void LoadFromStream(std::istream &ein);
    // The same bytes as the stream functions, exactly Breite of them in memory.
    virtual void SchreibeIn(unsigned char *ziel) const;
    virtual void LiesAus(const unsigned char *quelle);

    static constexpr std::size_t Breite = 54;

private:
    TKurzText<20> Nachname;
    TKurzText<20> Vorname;
    TKurzText<10> Zusatztext;
    char Zusatzzeichen = 0;
};

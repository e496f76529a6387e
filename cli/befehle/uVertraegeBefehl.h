#pragma once

#include "uBefehl.h"

// The head line of the contracts' CSV, printed and read alike.
constexpr const char *VertraegeKopf
    = "Personalnummer;gültig ab;Wochenstunden;Art;Stundenlohn;Urlaubstage;Geburtsdatum;Eintritt;"
      "Austritt";

// --vertraege [--csv]: lists the kept contracts, as CSV in the form they are
// imported in.
class TVertraegeBefehl : public TBefehl
{
public:
    std::vector<TOption> Optionen() const override;
    bool Gewaehlt(const TAuftrag &auftrag) const override;
    std::string Aufruf() const override;
    std::string Hilfe() const override;
    int Ausfuehren(const TAuftrag &auftrag, std::ostream &aus, std::ostream &fehler) const override;
};

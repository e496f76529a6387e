#pragma once

#include "uBefehl.h"

// --zeiten-einlesen DATEI.csv: imports worked times, all rows or none,
// every faulty row named.
class TZeitenEinlesenBefehl : public TBefehl
{
public:
    std::vector<TOption> Optionen() const override;
    bool Gewaehlt(const TAuftrag &auftrag) const override;
    std::string Hilfe() const override;
    int Ausfuehren(const TAuftrag &auftrag, std::ostream &aus, std::ostream &fehler) const override;
};

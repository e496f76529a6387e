#pragma once

#include "uBefehl.h"

// --zeiten-bestaetigen JJJJ-MM-TT|JJJJ-Www|JJJJ-MM: confirms the days up to
// today still planned, as planned.
class TZeitenBestaetigenBefehl : public TBefehl
{
public:
    std::vector<TOption> Optionen() const override;
    bool Gewaehlt(const TAuftrag &auftrag) const override;
    std::string Hilfe() const override;
    int Ausfuehren(const TAuftrag &auftrag, std::ostream &aus, std::ostream &fehler) const override;
};

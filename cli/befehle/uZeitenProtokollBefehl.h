#pragma once

#include "uBefehl.h"

// --zeiten-protokoll JJJJ-MM [--csv]: the change log of the month's worked
// times.
class TZeitenProtokollBefehl : public TBefehl
{
public:
    std::vector<TOption> Optionen() const override;
    bool Gewaehlt(const TAuftrag &auftrag) const override;
    std::string Hilfe() const override;
    int Ausfuehren(const TAuftrag &auftrag, std::ostream &aus, std::ostream &fehler) const override;
};

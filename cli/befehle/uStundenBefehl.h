#pragma once

#include "uBefehl.h"

// --stunden [--woche JJJJ-Www] [--csv]: a kept week's hours account (without --woche the current
// one).
class TStundenBefehl : public TBefehl
{
public:
    std::vector<TOption> Optionen() const override;
    bool Gewaehlt(const TAuftrag &auftrag) const override;
    int Ausfuehren(const TAuftrag &auftrag, std::ostream &aus, std::ostream &fehler) const override;
};

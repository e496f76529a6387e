#pragma once

#include "uBefehl.h"

// --woche JJJJ-Www --halten: plans that week as "Woche besetzen" (or "Woche optimieren") does and
// keeps it.
class TWocheHaltenBefehl : public TBefehl
{
public:
    std::vector<TOption> Optionen() const override;
    std::string Widerspruch(const TAuftrag &auftrag) const override;
    bool Gewaehlt(const TAuftrag &auftrag) const override;
    int Ausfuehren(const TAuftrag &auftrag, std::ostream &aus, std::ostream &fehler) const override;
};

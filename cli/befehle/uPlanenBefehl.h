#pragma once

#include "uBefehl.h"

// No command named: plans the current week (--optimieren: optimises it) and prints it; the plan
// file is only read.
class TPlanenBefehl : public TBefehl
{
public:
    std::string Widerspruch(const TAuftrag &auftrag) const override;
    bool Gewaehlt(const TAuftrag &auftrag) const override;
    int Ausfuehren(const TAuftrag &auftrag, std::ostream &aus, std::ostream &fehler) const override;
};

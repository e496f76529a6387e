#pragma once

#include "uBefehl.h"

// --land XX alone: sets the operation's state in the plan file.
class TLandSetzenBefehl : public TBefehl
{
public:
    std::string Widerspruch(const TAuftrag &auftrag) const override;
    bool Gewaehlt(const TAuftrag &auftrag) const override;
    int Ausfuehren(const TAuftrag &auftrag, std::ostream &aus, std::ostream &fehler) const override;
};

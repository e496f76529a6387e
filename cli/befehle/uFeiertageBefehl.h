#pragma once

#include "uBefehl.h"

// --feiertage JAHR [--land XX] [--csv]: the year's holidays, of the state given or set, with
// the local holidays and own closed days kept in the plan file.
class TFeiertageBefehl : public TBefehl
{
public:
    std::vector<TOption> Optionen() const override;
    bool Gewaehlt(const TAuftrag &auftrag) const override;
    int Ausfuehren(const TAuftrag &auftrag, std::ostream &aus, std::ostream &fehler) const override;
};

#pragma once

#include "uBefehl.h"

// --vertraege-einlesen DATEI: imports contracts, all or none, every faulty
// line named.
class TVertraegeEinlesenBefehl : public TBefehl
{
public:
    std::vector<TOption> Optionen() const override;
    bool Gewaehlt(const TAuftrag &auftrag) const override;
    int Ausfuehren(const TAuftrag &auftrag, std::ostream &aus, std::ostream &fehler) const override;
};

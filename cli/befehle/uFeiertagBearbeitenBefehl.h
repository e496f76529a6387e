#pragma once

#include "uBefehl.h"

// --feiertag-hinzu TT.MM.[JJJJ[-TT.MM.JJJJ]] NAME and --feiertag-entfernen
// TT.MM.[JJJJ]: edit the operation's own closed days in the plan file, each
// given as often as wanted, all in one transaction (removals first).
class TFeiertagBearbeitenBefehl : public TBefehl
{
public:
    std::vector<TOption> Optionen() const override;
    bool Gewaehlt(const TAuftrag &auftrag) const override;
    std::string Widerspruch(const TAuftrag &auftrag) const override;
    std::string Aufruf() const override;
    std::string Hilfe() const override;
    int Ausfuehren(const TAuftrag &auftrag, std::ostream &aus, std::ostream &fehler) const override;
};

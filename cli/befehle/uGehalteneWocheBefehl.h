#pragma once

#include "uBefehl.h"

// --woche JJJJ-Www: prints that kept week, or with --uebersicht / --ics as the staff read it.
class TGehalteneWocheBefehl : public TBefehl
{
public:
    std::vector<TOption> Optionen() const override;
    std::string Widerspruch(const TAuftrag &auftrag) const override;
    bool Gewaehlt(const TAuftrag &auftrag) const override;
    int Ausfuehren(const TAuftrag &auftrag, std::ostream &aus, std::ostream &fehler) const override;
};

#pragma once

#include "uBefehl.h"

// --abwesenheiten-einlesen DATEI: imports absences, all or none, every faulty line named.
class TAbwesenheitenEinlesenBefehl : public TBefehl
{
public:
    std::vector<TOption> Optionen() const override;
    bool Gewaehlt(const TAuftrag &auftrag) const override;
    int Ausfuehren(const TAuftrag &auftrag, std::ostream &aus, std::ostream &fehler) const override;
};

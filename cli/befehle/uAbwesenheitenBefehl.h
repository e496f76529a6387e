#pragma once

#include "uBefehl.h"

// --abwesenheiten: lists the kept absences in the form they are imported in.
class TAbwesenheitenBefehl : public TBefehl
{
public:
    std::vector<TOption> Optionen() const override;
    bool Gewaehlt(const TAuftrag &auftrag) const override;
    int Ausfuehren(const TAuftrag &auftrag, std::ostream &aus, std::ostream &fehler) const override;
};

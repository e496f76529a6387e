#pragma once

#include "uBefehl.h"

// --zeiten JJJJ-MM [--csv]: each employee's days of the month, planned
// beside worked. Also says that the commands on worked times go one at a
// time and gives their usage line.
class TZeitenBefehl : public TBefehl
{
public:
    std::vector<TOption> Optionen() const override;
    bool Gewaehlt(const TAuftrag &auftrag) const override;
    std::string Widerspruch(const TAuftrag &auftrag) const override;
    std::string Aufruf() const override;
    std::string Hilfe() const override;
    int Ausfuehren(const TAuftrag &auftrag, std::ostream &aus, std::ostream &fehler) const override;
};

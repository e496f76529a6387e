#pragma once

#include "uBefehl.h"

// --nachweis JJJJ-MM ORDNER: the month's record of working time
// ("Arbeitszeitnachweis") as one PDF per employee into the folder.
class TNachweisBefehl : public TBefehl
{
public:
    std::vector<TOption> Optionen() const override;
    bool Gewaehlt(const TAuftrag &auftrag) const override;
    std::string Aufruf() const override;
    std::string Hilfe() const override;
    int Ausfuehren(const TAuftrag &auftrag, std::ostream &aus, std::ostream &fehler) const override;
};

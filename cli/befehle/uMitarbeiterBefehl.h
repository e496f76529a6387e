#pragma once

#include "uBefehl.h"

// --mitarbeiter-einlesen DATEI.csv: the employees of a spreadsheet's CSV
// file appended to the staff file, all of them or none, written as
// "Speichern" writes it (the old file kept as .bak); refused while a window
// holds the folder's plan file, whose "Speichern" would write over them.
// --mitarbeiter-ausgeben [--csv]: the staff file in the same form.
class TMitarbeiterBefehl : public TBefehl
{
public:
    std::vector<TOption> Optionen() const override;
    bool Gewaehlt(const TAuftrag &auftrag) const override;
    std::string Widerspruch(const TAuftrag &auftrag) const override;
    std::string Aufruf() const override;
    std::string Hilfe() const override;
    int Ausfuehren(const TAuftrag &auftrag, std::ostream &aus, std::ostream &fehler) const override;
};

#pragma once

#include "uBefehl.h"

// --woche JJJJ-Www with --aushang DATEI.pdf (the notice board), --dienstplaene
// ORDNER (one PDF per employee) or --aenderungen (the changes since the
// week was posted, as text).
class TAushangBefehl : public TBefehl
{
public:
    std::vector<TOption> Optionen() const override;
    std::string Widerspruch(const TAuftrag &auftrag) const override;
    bool Gewaehlt(const TAuftrag &auftrag) const override;
    std::string Aufruf() const override;
    std::string Hilfe() const override;
    int Ausfuehren(const TAuftrag &auftrag, std::ostream &aus, std::ostream &fehler) const override;
};

#pragma once

#include "uBefehl.h"

// --regeln: the rules in force, one name=value line each; --regel
// name=value (repeatable): sets them in the plan file, in one transaction,
// and prints the rules in force then. The names are those of "Regeln…".
class TRegelnBefehl : public TBefehl
{
public:
    std::vector<TOption> Optionen() const override;
    bool Gewaehlt(const TAuftrag &auftrag) const override;
    std::string Widerspruch(const TAuftrag &auftrag) const override;
    std::string Aufruf() const override;
    std::string Hilfe() const override;
    int Ausfuehren(const TAuftrag &auftrag, std::ostream &aus, std::ostream &fehler) const override;
};

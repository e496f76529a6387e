#pragma once

#include "uBefehl.h"

// --monat JJJJ-MM [--csv]: each employee's month account, and the spells
// of sickness that touch the month.
class TMonatBefehl : public TBefehl
{
public:
    std::vector<TOption> Optionen() const override;
    bool Gewaehlt(const TAuftrag &auftrag) const override;
    std::string Widerspruch(const TAuftrag &auftrag) const override;
    std::string Aufruf() const override;
    std::string Hilfe() const override;
    int Ausfuehren(const TAuftrag &auftrag, std::ostream &aus, std::ostream &fehler) const override;
};

// --lohn JJJJ-MM DATEI.csv [--tage]: the month's payroll file, one row per
// employee or with --tage one per day and wage type.
class TLohnBefehl : public TBefehl
{
public:
    std::vector<TOption> Optionen() const override;
    bool Gewaehlt(const TAuftrag &auftrag) const override;
    std::string Widerspruch(const TAuftrag &auftrag) const override;
    std::string Aufruf() const override;
    std::string Hilfe() const override;
    int Ausfuehren(const TAuftrag &auftrag, std::ostream &aus, std::ostream &fehler) const override;
};

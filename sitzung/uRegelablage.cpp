#include "uRegelablage.h"

#include "uPlanablage.h"
#include "uSqlite.h"

namespace
{

std::string Schluessel(const char *name)
{
    return std::string("regel.") + name;
}

} // namespace

TPlanEinstellungen RegelnLesen(TPlanablage &ablage)
{
    TPlanEinstellungen einstellungen;
    if (ablage.Leer())
        return einstellungen;
    TSqlAnweisung anweisung(
        ablage.Datenbank(), "SELECT wert FROM einstellung WHERE schluessel = ?");
    for (const TPlanRegel &regel : Regeltabelle()) {
        anweisung.Binde(1, Schluessel(regel.Name));
        if (anweisung.Schritt()) {
            TPlanEinstellungen gelesen = einstellungen;
            if (!RegelSetzen(gelesen, regel.Name, anweisung.Text(0)))
                einstellungen = gelesen;
        }
        anweisung.Zuruecksetzen();
    }
    return einstellungen;
}

bool RegelnGehalten(TPlanablage &ablage)
{
    if (ablage.Leer())
        return false;
    TSqlAnweisung anweisung(ablage.Datenbank(),
        "SELECT count(*) FROM einstellung WHERE substr(schluessel, 1, 6) = 'regel.'");
    return anweisung.Schritt() && anweisung.Zahl(0) > 0;
}

void RegelnSchreiben(TPlanablage &ablage, const TPlanEinstellungen &einstellungen,
    const std::vector<std::string> &namen)
{
    if (namen.empty())
        return;
    TPlanablage::TSchreibvorgang vorgang(ablage);
    TSqlAnweisung schreiben(ablage.Datenbank(),
        "INSERT INTO einstellung (schluessel, wert) VALUES (?, ?) "
        "ON CONFLICT (schluessel) DO UPDATE SET wert = excluded.wert",
        true);
    for (const TPlanRegel &regel : Regeltabelle()) {
        bool genannt = false;
        for (const std::string &name : namen)
            genannt = genannt || name == regel.Name;
        if (!genannt)
            continue;
        schreiben.Binde(1, Schluessel(regel.Name)).Binde(2, RegelWertText(regel, einstellungen));
        schreiben.Ausfuehren();
    }
    vorgang.Festschreiben();
}

std::vector<std::string> GeaenderteRegeln(
    const TPlanEinstellungen &alt, const TPlanEinstellungen &neu)
{
    std::vector<std::string> namen;
    for (const TPlanRegel &regel : Regeltabelle())
        if (RegelWertText(regel, alt) != RegelWertText(regel, neu))
            namen.emplace_back(regel.Name);
    return namen;
}

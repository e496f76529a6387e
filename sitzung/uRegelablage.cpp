/*
 * Keeps planning rules as text rows in the settings table, under a common key prefix. Reading
 * starts from the defaults and lays each accepted row on top; writing touches the named rules
 * alone. Both go by RegelNamen, so a row whose name is not listed there is ignored.
 */
#include "uRegelablage.h"

#include "uPlanablage.h"
#include "uSqlite.h"

namespace
{

std::string Schluessel(const std::string &name)
{
    return "regel." + name;
}

} // namespace

TPlanEinstellungen RegelnLesen(TPlanablage &ablage)
{
    TPlanEinstellungen einstellungen;
    if (ablage.Leer())
        return einstellungen;
    TSqlAnweisung anweisung(
        ablage.Datenbank(), "SELECT wert FROM einstellung WHERE schluessel = ?");
    for (const std::string &name : RegelNamen()) {
        anweisung.Binde(1, Schluessel(name));
        if (anweisung.Schritt()) {
            // Tried on a copy, so a rejected value leaves the settings as they were.
            TPlanEinstellungen gelesen = einstellungen;
            if (!RegelSetzen(gelesen, name, anweisung.Text(0)))
                einstellungen = gelesen;
        }
        // SQLite takes new bindings only after a reset, so this has to run whether or not a row
        // was found.
        anweisung.Zuruecksetzen();
    }
    return einstellungen;
}

bool RegelnGehalten(TPlanablage &ablage)
{
    if (ablage.Leer())
        return false;
    // The 6 is the length of the prefix that Schluessel puts in front; the two have to change
    // together.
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
    // Walking the known names writes a rule once even if it is named twice, and skips unknown
    // names.
    for (const std::string &name : RegelNamen()) {
        bool genannt = false;
        for (const std::string &n : namen)
            genannt = genannt || n == name;
        if (!genannt)
            continue;
        schreiben.Binde(1, Schluessel(name)).Binde(2, *RegelWert(einstellungen, name));
        schreiben.Ausfuehren();
    }
    // Comes after the last row, so that a failure before it leaves none of the rules changed.
    vorgang.Festschreiben();
}

std::vector<std::string> GeaenderteRegeln(
    const TPlanEinstellungen &alt, const TPlanEinstellungen &neu)
{
    std::vector<std::string> namen;
    for (const std::string &name : RegelNamen())
        if (RegelWert(alt, name) != RegelWert(neu, name))
            namen.push_back(name);
    return namen;
}

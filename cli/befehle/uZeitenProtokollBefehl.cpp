/*
 * Prints the change log of a month's worked times as a table or CSV, one row per change with the
 * day before and after it. The setter checks the month and Ausfuehren parses it again; the log
 * comes from TArbeitszeiten on a plan file opened read-only.
 */
#include "uZeitenProtokollBefehl.h"

#include "uArbeitszeiten.h"
#include "uArgumente.h"
#include "uGemeinsam.h"
#include "uTabelle.h"

std::vector<TOption> TZeitenProtokollBefehl::Optionen() const
{
    return { { { "--zeiten-protokoll" }, true, "--zeiten-protokoll braucht einen Monat wie 2027-01",
        [](TAuftrag &, const std::string &wert) { return MonatAusText(wert).has_value(); } } };
}

bool TZeitenProtokollBefehl::Gewaehlt(const TAuftrag &auftrag) const
{
    return auftrag.Hat("--zeiten-protokoll");
}

std::string TZeitenProtokollBefehl::Hilfe() const
{
    return "  --zeiten-protokoll JJJJ-MM  das Änderungsprotokoll der Arbeitszeiten des Monats "
           "ausgeben\n";
}

int TZeitenProtokollBefehl::Ausfuehren(
    const TAuftrag &auftrag, std::ostream &aus, std::ostream &fehler) const
{
    const std::string datei = Plandatei(auftrag);
    // Tested before the plan file is opened, so this failure ends with status 2 and prints nothing
    // on aus.
    if (!PlandateiDa(datei, fehler))
        return Fehler;
    const auto [von, bis] = *MonatAusText(auftrag.Werte("--zeiten-protokoll").front());
    TPlanablage ablage(datei, TPlanablage::TModus::NurLesen);
    // Five columns, matched by the rows below and by the five flags given to Tabelle.
    std::vector<TZeile> tabelle { { "Zeitpunkt", "Personalnummer", "Datum", "Vorher", "Nachher" } };
    for (const TZeitAenderung &a : TArbeitszeiten(ablage).Protokoll(von, bis))
        tabelle.push_back({ a.Zeitpunkt, std::to_string(a.PersNr),
            auftrag.csv ? IsoDatum(a.Datum) : Datumstext(a.Datum), ZeitTagText(a.Vorher),
            ZeitTagText(a.Nachher) });
    // CSV carries ISO dates and no title line.
    if (auftrag.csv) {
        for (const TZeile &z : tabelle)
            aus << CsvZeile(z);
        return AlleBesetzt;
    }
    aus << "Änderungsprotokoll der Arbeitszeiten " << Datumstext(von) << "–" << Datumstext(bis)
        << '\n'
        << Tabelle(tabelle, { true, false, true, true, true });
    return AlleBesetzt;
}

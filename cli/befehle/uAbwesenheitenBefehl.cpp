/*
 * Writes the absences kept in the plan file as CSV rows under the import's heading, opening the
 * file read-only and stopping with Fehler when it is not there.
 */
#include "uAbwesenheitenBefehl.h"

#include "uAbwesenheitsImport.h"
#include "uArgumente.h"
#include "uGemeinsam.h"
#include "uTabelle.h"

std::vector<TOption> TAbwesenheitenBefehl::Optionen() const
{
    return { Schalter({ "--abwesenheiten" }, &TAuftrag::abwesenheiten) };
}

bool TAbwesenheitenBefehl::Gewaehlt(const TAuftrag &auftrag) const
{
    return auftrag.abwesenheiten;
}

int TAbwesenheitenBefehl::Ausfuehren(
    const TAuftrag &auftrag, std::ostream &aus, std::ostream &fehler) const
{
    const std::string datei = Plandatei(auftrag);
    if (!PlandateiDa(datei, fehler))
        return Fehler;
    TPlanablage ablage(datei, TPlanablage::TModus::NurLesen);
    aus << AbwesenheitenKopf << '\n';
    // ImZeitraum wants two bounds, so the years 1 to 9999 stand for no limit at all.
    for (const TAbwesenheit &a : TAbwesenheiten(ablage).ImZeitraum(
             std::chrono::year { 1 } / 1 / 1, std::chrono::year { 9999 } / 12 / 31))
        aus << CsvZeile({ std::to_string(a.PersNr), IsoDatum(a.Von), IsoDatum(a.Bis),
            std::string(ArtText(a.Art)), a.Bemerkung });
    return AlleBesetzt;
}

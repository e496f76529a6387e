/*
 * Lists one year's holidays, as a table or as CSV. The option's handler checks the year and stores
 * it, and Ausfuehren combines it with the settings from the plan file, if there is one.
 */
#include "uFeiertageBefehl.h"

#include "uArgumente.h"
#include "uDeutsch.h"
#include "uFeiertage.h"
#include "uGemeinsam.h"
#include "uTabelle.h"

#include <sstream>

std::vector<TOption> TFeiertageBefehl::Optionen() const
{
    return { { { "--feiertage" }, true, "--feiertage braucht ein Jahr von 1990 bis 2100",
        [](TAuftrag &auftrag, const std::string &wert) {
            int jahr = 0;
            std::istringstream ein(wert);
            // The whole value must be a number: "2026x" reads 2026 but stops short of the end, so
            // eof() is false and the value is refused.
            if (!(ein >> jahr) || !ein.eof() || jahr < ErstesFeiertagsjahr
                || jahr > LetztesFeiertagsjahr)
                return false;
            auftrag.feiertage = jahr;
            return true;
        } } };
}

bool TFeiertageBefehl::Gewaehlt(const TAuftrag &auftrag) const
{
    return auftrag.feiertage.has_value();
}

int TFeiertageBefehl::Ausfuehren(const TAuftrag &auftrag, std::ostream &aus, std::ostream &) const
{
    // The plan file's local holidays and own closed days join the state's.
    TBetrieb betrieb;
    if (Vorhanden(Plandatei(auftrag))) {
        TPlanablage ablage(Plandatei(auftrag), TPlanablage::TModus::NurLesen);
        betrieb = TBetriebskalender(ablage).Betrieb();
    }
    // Replaces the kept state for this listing only; nothing is saved.
    if (auftrag.land)
        betrieb.Land = *auftrag.land;
    std::vector<TZeile> zeilen;
    for (const TBetriebsFeiertag &f : BetriebsFeiertage(*auftrag.feiertage, betrieb)) {
        if (auftrag.csv)
            aus << CsvZeile({ IsoDatum(f.Datum), f.Name });
        else
            zeilen.push_back({ Datumstext(f.Datum), f.Name });
    }
    // With --csv the rows are already out and zeilen is empty here.
    aus << Tabelle(zeilen, { true, true });
    return AlleBesetzt;
}

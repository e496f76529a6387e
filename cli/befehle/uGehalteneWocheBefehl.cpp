#include "uGehalteneWocheBefehl.h"

#include "uArgumente.h"
#include "uGemeinsam.h"
#include "uKalenderdatei.h"
#include "uMAListe.h"
#include "uPlanAusgabe.h"
#include "uTagesplan.h"
#include "uVeroeffentlichung.h"
#include "uWochenSitzung.h"
#include "uWochenuebersicht.h"

#include <ctime>

namespace
{

// The week as the staff read it: the calendar files, whose paths are
// printed unless the overview is, and the overview.
void WocheFuerMitarbeiter(const TAuftrag &auftrag, TPlanablage &ablage, TWoche &woche,
    const TMaListe &liste, std::ostream &aus, std::ostream &fehler)
{
    const TWochenuebersicht uebersicht = Wochenuebersicht(woche, liste);
    if (auftrag.ics) {
        const TKalenderExport export_ = KalenderExportieren(uebersicht, *auftrag.ics,
            std::time(nullptr), TVeroeffentlichung(ablage).KalenderStand(*auftrag.woche));
        if (!auftrag.uebersicht)
            for (const std::string &datei : export_.dateien)
                aus << datei << '\n';
        // Remembered in the plan file for the next export, once the files
        // are in place; while a window holds the file it cannot be, and the
        // next export is measured against the one remembered before.
        try {
            if (export_.stand != TVeroeffentlichung(ablage).KalenderStand(*auftrag.woche)) {
                const std::unique_ptr<TPlanablage> schreiben = SchreibendOeffnen(auftrag);
                TVeroeffentlichung(*schreiben).KalenderStandHalten(*auftrag.woche, export_.stand);
            }
        } catch (const EPlandateiFehler &f) {
            fehler << "personalplan: Der Stand der Kalenderdateien ist nicht gemerkt: " << f.what()
                   << '\n';
        }
    }
    if (auftrag.uebersicht) {
        if (auftrag.csv)
            aus << UebersichtCsv(uebersicht);
        else
            aus << "Wochenübersicht " << Wochentext(*auftrag.woche) << "\n\n"
                << UebersichtTabelle(uebersicht);
    }
}

} // namespace

std::vector<TOption> TGehalteneWocheBefehl::Optionen() const
{
    return { Schalter({ "--uebersicht" }, &TAuftrag::uebersicht),
        { { "--ics" }, true, "--ics braucht einen Ordner",
            [](TAuftrag &auftrag, const std::string &wert) {
                auftrag.ics = wert;
                return true;
            } } };
}

std::string TGehalteneWocheBefehl::Widerspruch(const TAuftrag &auftrag) const
{
    if (auftrag.woche && auftrag.optimieren && !auftrag.halten)
        return "--woche gibt eine gehaltene Woche aus und plant nicht";
    if (auftrag.uebersicht || auftrag.ics) {
        const std::string wozu = auftrag.ics ? "--ics" : "--uebersicht";
        if (!auftrag.woche)
            return wozu + " gilt nur mit --woche";
        if (auftrag.pruefen)
            return wozu + " gilt nicht mit --pruefen";
    }
    return {};
}

bool TGehalteneWocheBefehl::Gewaehlt(const TAuftrag &auftrag) const
{
    return auftrag.woche.has_value();
}

// Prints a kept week; the database is opened read-only and never created.
int TGehalteneWocheBefehl::Ausfuehren(
    const TAuftrag &auftrag, std::ostream &aus, std::ostream &fehler) const
{
    TMaListe liste;
    TWochenSitzung sitzung(liste);
    const std::unique_ptr<TPlanablage> ablage
        = GehalteneWocheOeffnen(auftrag, liste, sitzung, true, fehler);
    if (!ablage)
        return Fehler;
    // Closed days as the window shows them: not open, so a week staffed on
    // its open days is all staffed.
    const bool besetzt = sitzung.Besetzt();
    if (auftrag.uebersicht || auftrag.ics)
        WocheFuerMitarbeiter(auftrag, *ablage, sitzung.GetWoche(), liste, aus, fehler);
    else
        Ausgeben(auftrag, sitzung, besetzt, {}, aus);
    return besetzt ? AlleBesetzt : NichtAlleBesetzt;
}

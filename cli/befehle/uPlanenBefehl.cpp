#include "uPlanenBefehl.h"

#include "uGemeinsam.h"
#include "uMAListe.h"
#include "uWochenSitzung.h"

// The optimiser's options, which --halten reads as well, are checked here:
// this command comes last, so its refusals come after the others'.
std::string TPlanenBefehl::Widerspruch(const TAuftrag &auftrag) const
{
    if (auftrag.zeit && !auftrag.optimieren)
        return "--zeit gilt nur mit --optimieren";
    if (auftrag.ausgleichen && !auftrag.optimieren)
        return "--ausgleichen gilt nur mit --optimieren";
    return {};
}

bool TPlanenBefehl::Gewaehlt(const TAuftrag &) const
{
    return true;
}

// The current week as the window opens it: kept or new, with its closed
// days, absences and their credit, and the rules of the plan file beside
// the staff file; planned, not kept.
int TPlanenBefehl::Ausfuehren(
    const TAuftrag &auftrag, std::ostream &aus, std::ostream &fehler) const
{
    TMaListe liste;
    Laden(liste, auftrag.datei);
    TWochenSitzung sitzung(liste);
    std::unique_ptr<TPlanablage> ablage;
    if (Vorhanden(Plandatei(auftrag))) {
        // A plan file that cannot be read costs what it keeps, not the plan.
        try {
            ablage = LesendOeffnen(auftrag);
            sitzung.SetAblage(ablage.get());
            sitzung.Oeffnen(KalenderwocheVon(Heute()));
        } catch (const EPlandateiFehler &f) {
            fehler << "personalplan: " << f.what() << '\n';
            sitzung.SetAblage(nullptr);
            ablage.reset();
        }
    }
    if (!ablage)
        sitzung.Oeffnen(KalenderwocheVon(Heute()));
    const std::string optimiert = WochePlanen(auftrag, sitzung, fehler);
    const bool besetzt = sitzung.Besetzt();
    Ausgeben(auftrag, sitzung, besetzt, optimiert, aus);
    return besetzt ? AlleBesetzt : NichtAlleBesetzt;
}

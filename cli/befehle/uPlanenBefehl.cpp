#include "uPlanenBefehl.h"

#include "uGemeinsam.h"
#include "uMAListe.h"
#include "uStandardWoche.h"
#include "uStundenkonto.h"
#include "uVertraege.h"
#include "uWochenabbild.h"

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

int TPlanenBefehl::Ausfuehren(
    const TAuftrag &auftrag, std::ostream &aus, std::ostream &fehler) const
{
    TMaListe liste;
    Laden(liste, auftrag.datei);
    const std::unique_ptr<TWoche> woche = ErzeugeStandardWoche();
    DatenSetzen(*woche, KalenderwocheVon(Heute()));
    // The current week's absences, when plans are kept beside the staff
    // file; without one the week plans as it always has.
    const std::string plandatei = Plandatei(auftrag);
    TOptimierEinstellungen einstellungen = OptimierEinstellungen(auftrag);
    if (Vorhanden(plandatei)) {
        // A plan file that cannot be read costs the absences, not the plan.
        try {
            TPlanablage ablage(plandatei, TPlanablage::TModus::NurLesen);
            TAbwesenheiten abwesenheiten(ablage);
            woche->SetAbwesenheiten(AbwesenheitsFrage(abwesenheiten, KalenderwocheVon(Heute())));
            woche->SetVertraege(TVertraege(ablage).Wochenstunden(KalenderwocheVon(Heute())));
            if (auftrag.ausgleichen)
                einstellungen.saldo = SaldoVorDerWoche(ablage, KalenderwocheVon(Heute()));
        } catch (const EPlandateiFehler &f) {
            fehler << "personalplan: " << f.what() << '\n';
        }
    }
    bool besetzt = false;
    std::string optimiert;
    if (auftrag.optimieren) {
        const TOptimierErgebnis ergebnis = WocheOptimieren(*woche, liste, einstellungen);
        besetzt = ergebnis.besetzt == ergebnis.bloecke;
        optimiert = OptimiertText(ergebnis) + '\n';
        // What the search reached goes beside the plan, not into it.
        fehler << ErreichtText(ergebnis) << '\n';
    } else {
        besetzt = woche->Besetzen(liste);
    }
    Ausgeben(auftrag, Wochenplan(*woche), woche->GetAbwesenheiten(), besetzt, optimiert, aus);
    return besetzt ? AlleBesetzt : NichtAlleBesetzt;
}

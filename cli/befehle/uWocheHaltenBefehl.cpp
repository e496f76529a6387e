#include "uWocheHaltenBefehl.h"

#include "uArgumente.h"
#include "uGemeinsam.h"
#include "uMAListe.h"
#include "uStundenkonto.h"
#include "uTagesplan.h"
#include "uWochenabbild.h"

std::vector<TOption> TWocheHaltenBefehl::Optionen() const
{
    return { Schalter({ "--halten" }, &TAuftrag::halten) };
}

std::string TWocheHaltenBefehl::Widerspruch(const TAuftrag &auftrag) const
{
    if (auftrag.halten && !auftrag.woche)
        return "--halten braucht --woche";
    return {};
}

bool TWocheHaltenBefehl::Gewaehlt(const TAuftrag &auftrag) const
{
    return auftrag.halten;
}

// Plans the week as "Woche besetzen" does, or with --optimieren as "Woche
// optimieren" does, and keeps it with the hours account's targets. A week
// never planned starts with the workplaces of the last kept one.
int TWocheHaltenBefehl::Ausfuehren(
    const TAuftrag &auftrag, std::ostream &aus, std::ostream &fehler) const
{
    TMaListe liste;
    Laden(liste, auftrag.datei);
    const std::unique_ptr<TPlanablage> ablage = SchreibendOeffnen(auftrag);
    LandEinstellen(auftrag, *ablage);
    const TKalenderwoche kw = *auftrag.woche;
    std::optional<TGehalteneWoche> gehalten = ablage->LadeWoche(kw);
    if (!gehalten) {
        gehalten.emplace();
        gehalten->Woche = kw;
        gehalten->Arbeitsplaetze = ArbeitsplaetzeFuerNeueWoche(*ablage, kw);
    }
    const TGeladeneWoche geladen = WocheAusGehaltener(*gehalten, liste);
    TWoche &woche = *geladen.Woche;
    KalenderwocheEinrichten(woche, *ablage, kw);
    std::string optimiert;
    if (auftrag.optimieren) {
        TOptimierEinstellungen einstellungen = OptimierEinstellungen(auftrag);
        if (auftrag.ausgleichen)
            einstellungen.saldo = SaldoVorDerWoche(*ablage, kw);
        const TOptimierErgebnis ergebnis = WocheOptimieren(woche, liste, einstellungen);
        optimiert = OptimiertText(ergebnis) + '\n';
        // What the search reached goes beside the plan, not into it.
        fehler << ErreichtText(ergebnis) << '\n';
    } else {
        woche.Besetzen(liste);
    }
    ablage->SpeichereWoche(GehalteneAusWoche(woche, kw));
    TStundenkonto(*ablage).SollHalten(kw, SollEintraege(woche, liste));
    const std::vector<TTagesplan> tage = Tagesplaene(woche, TBetriebskalender(*ablage).Woche(kw));
    const bool besetzt = Vollstaendig(tage);
    Ausgeben(auftrag, tage, woche.GetAbwesenheiten(), besetzt, optimiert, aus);
    return besetzt ? AlleBesetzt : NichtAlleBesetzt;
}

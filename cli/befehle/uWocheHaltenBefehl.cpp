#include "uWocheHaltenBefehl.h"

#include "uArgumente.h"
#include "uGemeinsam.h"
#include "uMAListe.h"
#include "uStundenkonto.h"
#include "uTagesplan.h"
#include "uWochenSitzung.h"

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
// optimieren" does, and keeps it with the hours account's targets and the
// state of --land, in one transaction. A week never planned starts with the
// workplaces of the last kept one.
int TWocheHaltenBefehl::Ausfuehren(
    const TAuftrag &auftrag, std::ostream &aus, std::ostream &fehler) const
{
    TMaListe liste;
    Laden(liste, auftrag.datei);
    const std::unique_ptr<TPlanablage> ablage = SchreibendOeffnen(auftrag);
    TWochenSitzung sitzung(liste);
    sitzung.SetAblage(ablage.get());
    // The state chosen now decides the holidays the week is planned with,
    // and is kept with the week or not at all.
    TPlanablage::TSchreibvorgang vorgang(*ablage);
    LandEinstellen(auftrag, *ablage);
    sitzung.Oeffnen(*auftrag.woche);
    const std::string optimiert = WochePlanen(auftrag, sitzung, fehler);
    sitzung.Halten({}, true);
    vorgang.Festschreiben();
    const bool besetzt = sitzung.Besetzt();
    Ausgeben(auftrag, sitzung, besetzt, optimiert, aus);
    return besetzt ? AlleBesetzt : NichtAlleBesetzt;
}

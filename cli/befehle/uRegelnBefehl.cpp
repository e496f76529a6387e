#include "uRegelnBefehl.h"

#include "uArgumente.h"
#include "uGemeinsam.h"
#include "uMAListe.h"
#include "uPlanEinstellungen.h"
#include "uWochenSitzung.h"

namespace
{

std::string Namen()
{
    std::string namen;
    for (const std::string &name : RegelNamen())
        namen += (namen.empty() ? "" : ", ") + name;
    return namen;
}

void RegelnAusgeben(const TPlanEinstellungen &regeln, std::ostream &aus)
{
    for (const auto &[name, wert] : RegelnAlsText(regeln))
        aus << name << '=' << wert << '\n';
}

} // namespace

std::vector<TOption> TRegelnBefehl::Optionen() const
{
    // Both only in TAuftrag::gegeben; the values are judged together in
    // Widerspruch, with a message naming what is allowed.
    return { { { "--regeln" }, false, {}, {} },
        { { "--regel" }, true, "--regel braucht name=wert; erlaubt sind " + Namen(), {} } };
}

bool TRegelnBefehl::Gewaehlt(const TAuftrag &auftrag) const
{
    return auftrag.Hat("--regeln") || auftrag.Hat("--regel");
}

std::string TRegelnBefehl::Widerspruch(const TAuftrag &auftrag) const
{
    if (!Gewaehlt(auftrag))
        return {};
    if (auftrag.halten || auftrag.woche || auftrag.stunden || auftrag.feiertage || auftrag.einlesen
        || auftrag.abwesenheiten || auftrag.land || auftrag.optimieren || auftrag.pruefen
        || auftrag.csv || auftrag.zeit || auftrag.ausgleichen)
        return "--regeln und --regel gelten allein";
    TPlanEinstellungen probe;
    if (auftrag.Hat("--regel"))
        for (const std::string &zuweisung : auftrag.Werte("--regel"))
            if (const std::optional<std::string> grund = RegelSetzen(probe, zuweisung))
                return *grund;
    return {};
}

std::string TRegelnBefehl::Aufruf() const
{
    return "       personalplan --regeln | --regel NAME=WERT [--regel NAME=WERT ...] "
           "[--plaene DATEI] [MITARBEITERDATEI]\n";
}

std::string TRegelnBefehl::Hilfe() const
{
    return "  --regeln     die Regeln der Plandatei ausgeben, je Zeile name=wert (ohne Plandatei: "
           "die Vorgaben)\n"
           "  --regel NAME=WERT  eine Regel in der Plandatei einstellen wie unter \"Regeln…\" "
           "(mehrmals möglich): "
        + Namen() + "\n";
}

int TRegelnBefehl::Ausfuehren(const TAuftrag &auftrag, std::ostream &aus, std::ostream &) const
{
    TMaListe liste;
    TWochenSitzung sitzung(liste);
    if (!auftrag.Hat("--regel")) {
        // Reading never makes a plan file.
        std::unique_ptr<TPlanablage> ablage;
        if (Vorhanden(Plandatei(auftrag))) {
            ablage = LesendOeffnen(auftrag);
            sitzung.SetAblage(ablage.get());
        }
        RegelnAusgeben(sitzung.GetRegeln(), aus);
        return AlleBesetzt;
    }
    const std::unique_ptr<TPlanablage> ablage = SchreibendOeffnen(auftrag);
    sitzung.SetAblage(ablage.get());
    TPlanEinstellungen regeln = sitzung.GetRegeln();
    std::vector<std::string> namen;
    for (const std::string &zuweisung : auftrag.Werte("--regel")) {
        RegelSetzen(regeln, zuweisung);
        namen.push_back(zuweisung.substr(0, zuweisung.find('=')));
    }
    // Named rules are kept even where they equal the default: the user chose them.
    sitzung.SetRegeln(regeln, namen);
    RegelnAusgeben(sitzung.GetRegeln(), aus);
    return AlleBesetzt;
}

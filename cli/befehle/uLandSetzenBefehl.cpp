/*
 * Stores the state given by --land in the plan file and prints what was set.
 */
#include "uLandSetzenBefehl.h"

#include "uFeiertage.h"
#include "uGemeinsam.h"

std::string TLandSetzenBefehl::Widerspruch(const TAuftrag &auftrag) const
{
    // --feiertage and --halten use the state themselves; beside the other orders listed it would
    // have no effect.
    if (auftrag.land && !auftrag.feiertage && !auftrag.halten
        && (auftrag.woche || auftrag.stunden || auftrag.einlesen || auftrag.abwesenheiten
            || auftrag.optimieren || auftrag.pruefen))
        return "--land gilt allein, mit --feiertage oder mit --halten";
    return {};
}

bool TLandSetzenBefehl::Gewaehlt(const TAuftrag &auftrag) const
{
    // Also true for --land with --feiertage, where TFeiertageBefehl::Gewaehlt is true as well, so
    // the caller's order decides between them.
    return auftrag.land && !auftrag.woche;
}

int TLandSetzenBefehl::Ausfuehren(const TAuftrag &auftrag, std::ostream &aus, std::ostream &) const
{
    const std::unique_ptr<TPlanablage> ablage = SchreibendOeffnen(auftrag);
    LandEinstellen(auftrag, *ablage);
    aus << "Bundesland: "
        << (auftrag.land->empty() ? "keins (bundesweite Feiertage)"
                                  : std::string(LandName(*auftrag.land)))
        << '\n';
    return AlleBesetzt;
}

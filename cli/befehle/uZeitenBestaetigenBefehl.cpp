/*
 * Confirms the planned days of a day, a week or a month by passing the range and today's date to
 * ZeitenBestaetigen, then prints the number it returns. The setter only checks the text, which
 * Ausfuehren parses again.
 */
#include "uZeitenBestaetigenBefehl.h"

#include "uArbeitszeiten.h"
#include "uArgumente.h"
#include "uGemeinsam.h"

std::vector<TOption> TZeitenBestaetigenBefehl::Optionen() const
{
    return { { { "--zeiten-bestaetigen" }, true,
        "--zeiten-bestaetigen braucht einen Tag, eine Woche oder einen Monat wie 2027-01-04, "
        "2027-W01 oder 2027-01",
        [](TAuftrag &, const std::string &wert) { return ZeitraumAusText(wert).has_value(); } } };
}

bool TZeitenBestaetigenBefehl::Gewaehlt(const TAuftrag &auftrag) const
{
    return auftrag.Hat("--zeiten-bestaetigen");
}

std::string TZeitenBestaetigenBefehl::Hilfe() const
{
    return "  --zeiten-bestaetigen JJJJ-MM-TT|JJJJ-Www|JJJJ-MM  die noch geplanten Tage bis "
           "heute des Tages, der Woche oder des Monats wie geplant bestätigen\n";
}

int TZeitenBestaetigenBefehl::Ausfuehren(
    const TAuftrag &auftrag, std::ostream &aus, std::ostream &) const
{
    // Lesen has already refused text that gives no range, so the optional is filled.
    const auto [von, bis] = *ZeitraumAusText(auftrag.Werte("--zeiten-bestaetigen").front());
    const std::unique_ptr<TPlanablage> ablage = SchreibendOeffnen(auftrag);
    // Heute() is the limit for confirming, and main can fix it through PERSONALPLAN_HEUTE.
    const int anzahl = ZeitenBestaetigen(*ablage, von, bis, Heute());
    aus << anzahl << (anzahl == 1 ? " Tag" : " Tage") << " bestätigt\n";
    return AlleBesetzt;
}

#include "uUrlaubBefehl.h"

#include "uAnsiUtf8.h"
#include "uArgumente.h"
#include "uDeutsch.h"
#include "uFeiertage.h"
#include "uGemeinsam.h"
#include "uMAListe.h"
#include "uTabelle.h"
#include "uUrlaubskonto.h"

#include <sstream>

std::vector<TOption> TUrlaubBefehl::Optionen() const
{
    return { { { "--urlaub" }, true, "--urlaub braucht ein Jahr von 1990 bis 2100",
        [](TAuftrag &, const std::string &wert) {
            int jahr = 0;
            std::istringstream ein(wert);
            return ein >> jahr && ein.eof() && jahr >= ErstesFeiertagsjahr
                && jahr <= LetztesFeiertagsjahr;
        } } };
}

bool TUrlaubBefehl::Gewaehlt(const TAuftrag &auftrag) const
{
    return auftrag.Hat("--urlaub");
}

std::string TUrlaubBefehl::Widerspruch(const TAuftrag &auftrag) const
{
    const int auftraege = (auftrag.Hat("--urlaub") ? 1 : 0) + (auftrag.Hat("--vertraege") ? 1 : 0)
        + (auftrag.Hat("--vertraege-einlesen") ? 1 : 0);
    if (auftraege > 1 || (auftraege == 1 && (auftrag.halten || auftrag.stunden)))
        return "--urlaub, --vertraege, --vertraege-einlesen, --stunden und --halten gehen nur "
               "einzeln";
    return {};
}

std::string TUrlaubBefehl::Aufruf() const
{
    return "       personalplan --urlaub JAHR [--csv] [MITARBEITERDATEI]\n";
}

std::string TUrlaubBefehl::Hilfe() const
{
    return "  --urlaub JAHR  das Urlaubskonto des Jahres je Mitarbeiter ausgeben: Anspruch, "
           "Übertrag, am 31.03. verfallen, genommen, geplant, Rest\n";
}

int TUrlaubBefehl::Ausfuehren(
    const TAuftrag &auftrag, std::ostream &aus, std::ostream &fehler) const
{
    const int jahr = std::stoi(auftrag.Werte("--urlaub").back());
    TMaListe liste;
    Laden(liste, auftrag.datei);
    const std::string datei = Plandatei(auftrag);
    if (!PlandateiDa(datei, fehler))
        return Fehler;
    TPlanablage ablage(datei, TPlanablage::TModus::NurLesen);
    std::vector<TZeile> tabelle { { "Personalnummer", "Nachname", "Vorname", "Anspruch", "Übertrag",
        "verfallen 31.03.", "genommen", "geplant", "Rest" } };
    for (const TUrlaubsZeile &z : TUrlaubskonto(ablage).Jahr(liste, jahr))
        tabelle.push_back({ std::to_string(z.Person.PersNr), Utf8AusAnsi(z.Person.Nachname),
            Utf8AusAnsi(z.Person.Vorname), z.MitVertrag ? StundenText(z.Anspruch) : std::string(),
            StundenText(z.Uebertrag), StundenText(z.Verfall), StundenText(z.Genommen),
            StundenText(z.Geplant), StundenText(z.Rest) });
    if (auftrag.csv) {
        for (const TZeile &z : tabelle)
            aus << CsvZeile(z);
        return AlleBesetzt;
    }
    aus << "Urlaubskonto " << jahr << " (Tage; Rest des Jahres bis "
        << Datumstext(UrlaubsFrist(jahr)) << ")\n"
        << Tabelle(tabelle, { false, true, true });
    return AlleBesetzt;
}

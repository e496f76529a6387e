#include "uVertraegeBefehl.h"

#include "uAnsiUtf8.h"
#include "uArgumente.h"
#include "uDeutsch.h"
#include "uGemeinsam.h"
#include "uMAListe.h"
#include "uTabelle.h"
#include "uVertraege.h"

#include <cmath>
#include <cstdio>
#include <map>

namespace
{

std::string Zahl(const std::optional<double> &wert)
{
    return wert ? ZahlText(*wert) : std::string();
}

// "14,60": money has its cents.
std::string Euro(const std::optional<double> &wert)
{
    if (!wert)
        return {};
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", *wert);
    std::string ergebnis = text;
    for (char &c : ergebnis)
        if (c == '.')
            c = ',';
    return ergebnis;
}

std::string Iso(const std::optional<TDatum> &datum)
{
    return datum ? IsoDatum(*datum) : std::string();
}

std::string Deutsch(const std::optional<TDatum> &datum)
{
    return datum ? Datumstext(*datum) : std::string();
}

} // namespace

std::vector<TOption> TVertraegeBefehl::Optionen() const
{
    return { { { "--vertraege" }, false, {}, {} } };
}

bool TVertraegeBefehl::Gewaehlt(const TAuftrag &auftrag) const
{
    return auftrag.Hat("--vertraege");
}

std::string TVertraegeBefehl::Aufruf() const
{
    return "       personalplan --vertraege [--csv] | --vertraege-einlesen DATEI.csv "
           "[MITARBEITERDATEI]\n";
}

std::string TVertraegeBefehl::Hilfe() const
{
    return "  --vertraege  die gehaltenen Verträge ausgeben (mit --csv in der Form zum Einlesen)\n"
           "  --vertraege-einlesen DATEI.csv  Verträge einlesen, alle oder keinen (Spalten "
           "Personalnummer;gültig ab;Wochenstunden;Art;Stundenlohn;Urlaubstage;Geburtsdatum;"
           "Eintritt;Austritt)\n";
}

int TVertraegeBefehl::Ausfuehren(
    const TAuftrag &auftrag, std::ostream &aus, std::ostream &fehler) const
{
    const std::string datei = Plandatei(auftrag);
    if (!PlandateiDa(datei, fehler))
        return Fehler;
    TPlanablage ablage(datei, TPlanablage::TModus::NurLesen);
    const std::vector<TVertrag> vertraege = TVertraege(ablage).Alle();
    if (auftrag.csv) {
        aus << VertraegeKopf << '\n';
        for (const TVertrag &v : vertraege)
            aus << CsvZeile({ std::to_string(v.PersNr), IsoDatum(v.GueltigAb),
                ZahlText(v.Wochenstunden), std::string(VertragsArtText(v.Art)), Euro(v.Stundenlohn),
                Zahl(v.Urlaubstage), Iso(v.Geburtsdatum), Iso(v.Eintritt), Iso(v.Austritt) });
        return AlleBesetzt;
    }
    // The names, where a staff file is there to give them.
    std::map<std::int32_t, std::string> namen;
    if (auftrag.dateiGenannt || Vorhanden(auftrag.datei)) {
        TMaListe liste;
        Laden(liste, auftrag.datei);
        for (std::int32_t i = 1; i <= liste.Count(); ++i)
            if (const TMitarbeiter *m = liste.GetMitarbeiter(i))
                namen.try_emplace(m->GetPersNr(),
                    Utf8AusAnsi(m->GetNachname()) + ", " + Utf8AusAnsi(m->GetVorname()));
    }
    if (vertraege.empty()) {
        aus << "Keine Verträge gehalten\n";
        return AlleBesetzt;
    }
    std::vector<TZeile> zeilen { { "Nr", "Name", "gültig ab", "Std./Woche", "Art", "Stundenlohn",
        "Urlaubstage", "Geburtsdatum", "Eintritt", "Austritt" } };
    for (const TVertrag &v : vertraege)
        zeilen.push_back({ std::to_string(v.PersNr), namen[v.PersNr], Datumstext(v.GueltigAb),
            StundenText(v.Wochenstunden), std::string(VertragsArtText(v.Art)), Euro(v.Stundenlohn),
            Zahl(v.Urlaubstage), Deutsch(v.Geburtsdatum), Deutsch(v.Eintritt),
            Deutsch(v.Austritt) });
    aus << Tabelle(zeilen, { false, true, true, false, true, false, false, true, true, true });
    return AlleBesetzt;
}

#include "uAbwesenheitenEinlesenBefehl.h"

#include "uAbwesenheitsImport.h"
#include "uArgumente.h"
#include "uCsv.h"
#include "uFehler.h"
#include "uGemeinsam.h"
#include "uMAListe.h"
#include "uStundenkonto.h"

#include <chrono>

std::vector<TOption> TAbwesenheitenEinlesenBefehl::Optionen() const
{
    return { { { "--abwesenheiten-einlesen" }, true, "--abwesenheiten-einlesen braucht eine Datei",
        [](TAuftrag &auftrag, const std::string &wert) {
            auftrag.einlesen = wert;
            return true;
        } } };
}

bool TAbwesenheitenEinlesenBefehl::Gewaehlt(const TAuftrag &auftrag) const
{
    return auftrag.einlesen.has_value();
}

int TAbwesenheitenEinlesenBefehl::Ausfuehren(
    const TAuftrag &auftrag, std::ostream &aus, std::ostream &fehler) const
{
    // Read whole before anything else: a file read in part is no file.
    const std::string inhalt = CsvDateiLesen(*auftrag.einlesen);
    // The staff file, when there is one, names the numbers that exist.
    const bool mitListe = auftrag.dateiGenannt || Vorhanden(auftrag.datei);
    TMaListe liste;
    if (mitListe)
        Laden(liste, auftrag.datei);
    const std::vector<std::int32_t> nummern = Personalnummern(liste);
    TAbwesenheitsImport gelesen = AbwesenheitenAuswerten(inhalt, mitListe ? &nummern : nullptr);
    if (!gelesen.Fehler.empty()) {
        for (const std::string &grund : gelesen.Fehler)
            fehler << "personalplan: " << *auftrag.einlesen << ", " << grund << '\n';
        const std::size_t fehlerhaft = gelesen.Fehler.size();
        fehler << "personalplan: Nichts eingelesen, " << fehlerhaft
               << (fehlerhaft == 1 ? " Zeile ist" : " Zeilen sind") << " fehlerhaft\n";
        return Fehler;
    }
    const std::unique_ptr<TPlanablage> ablage = SchreibendOeffnen(auftrag);
    // A file read in again adds nothing twice.
    GehalteneAuslassen(gelesen,
        TAbwesenheiten(*ablage).ImZeitraum(
            std::chrono::year { 1 } / 1 / 1, std::chrono::year { 9999 } / 12 / 31));
    const std::vector<TAbwesenheit> &neue = gelesen.Neue;
    // The kept weeks they cover credit them at once; without a staff list
    // nobody's working days are known.
    TAbwesenheiten(*ablage).AlleHinzufuegen(neue, [&](TPlanablage::TSchreibvorgang &vorgang) {
        if (mitListe)
            TStundenkonto(*ablage).GutschriftenNachfuehren(vorgang, neue, liste);
    });
    aus << neue.size() << (neue.size() == 1 ? " Abwesenheit" : " Abwesenheiten") << " eingelesen";
    if (gelesen.Vorhanden > 0)
        aus << ", " << gelesen.Vorhanden << " schon gespeicherte übersprungen";
    aus << '\n';
    return AlleBesetzt;
}

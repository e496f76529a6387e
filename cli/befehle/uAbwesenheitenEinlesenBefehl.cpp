#include "uAbwesenheitenEinlesenBefehl.h"

#include "uArgumente.h"
#include "uCsv.h"
#include "uFehler.h"
#include "uGemeinsam.h"
#include "uMAListe.h"
#include "uStundenkonto.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

namespace
{

// Empty when the line is good; else the fault, in German.
std::string AbwesenheitLesen(
    const std::string &zeile, const std::vector<std::int32_t> *nummern, TAbwesenheit &ergebnis)
{
    const auto felder = CsvFelder(zeile);
    if (!felder)
        return "Anführungszeichen nicht geschlossen";
    if (felder->size() < 4 || felder->size() > 5)
        return "erwartet 4 oder 5 Felder (Personalnummer;von;bis;Art;Bemerkung), gefunden "
            + std::to_string(felder->size());
    const std::vector<std::string> &f = *felder;
    std::int32_t nr = 0;
    {
        std::istringstream ein(f[0]);
        if (!(ein >> nr) || !ein.eof() || nr < 0)
            return "Personalnummer \"" + f[0] + "\" ist keine Zahl";
    }
    if (nummern && std::find(nummern->begin(), nummern->end(), nr) == nummern->end())
        return "Personalnummer " + f[0] + " gibt es in der Mitarbeiterdatei nicht";
    const auto von = DatumAusEinemText(f[1]);
    if (!von)
        return "Datum \"" + f[1] + "\" ist ungültig (JJJJ-MM-TT oder TT.MM.JJJJ)";
    const auto bis = DatumAusEinemText(f[2]);
    if (!bis)
        return "Datum \"" + f[2] + "\" ist ungültig (JJJJ-MM-TT oder TT.MM.JJJJ)";
    if (*bis < *von)
        return "das Ende liegt vor dem Beginn";
    std::optional<TAbwesenheitsArt> art;
    for (const auto a : { TAbwesenheitsArt::Urlaub, TAbwesenheitsArt::Krank, TAbwesenheitsArt::Frei,
             TAbwesenheitsArt::Sonstiges }) {
        std::string klein = f[3];
        std::string soll(ArtText(a));
        for (char &c : klein)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        for (char &c : soll)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (klein == soll)
            art = a;
    }
    if (!art)
        return "Art \"" + f[3] + "\" ist keine von Urlaub, krank, frei, sonstiges";
    ergebnis = { 0, nr, *von, *bis, *art, f.size() == 5 ? f[4] : std::string() };
    return {};
}

} // namespace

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
    std::ifstream ein(*auftrag.einlesen, std::ios::binary);
    if (!ein)
        throw EDateiFehler::NichtGeoeffnet(*auftrag.einlesen);
    // The staff file, when there is one, names the numbers that exist.
    std::vector<std::int32_t> nummern;
    const bool mitListe = auftrag.dateiGenannt || Vorhanden(auftrag.datei);
    TMaListe liste;
    if (mitListe) {
        Laden(liste, auftrag.datei);
        for (std::int32_t i = 1; i <= liste.Count(); ++i)
            if (const TMitarbeiter *m = liste.GetMitarbeiter(i))
                nummern.push_back(m->GetPersNr());
    }
    std::vector<TAbwesenheit> neue;
    int fehlerhaft = 0;
    std::string zeile;
    for (int nr = 1; std::getline(ein, zeile); ++nr) {
        if (!zeile.empty() && zeile.back() == '\r')
            zeile.pop_back();
        if (nr == 1 && zeile.rfind("\xEF\xBB\xBF", 0) == 0)
            zeile.erase(0, 3);
        if (zeile.empty() || (nr == 1 && zeile == AbwesenheitenKopf))
            continue;
        TAbwesenheit abwesenheit;
        const std::string grund
            = AbwesenheitLesen(zeile, mitListe ? &nummern : nullptr, abwesenheit);
        if (grund.empty()) {
            neue.push_back(abwesenheit);
        } else {
            fehler << "personalplan: " << *auftrag.einlesen << ", Zeile " << nr << ": " << grund
                   << '\n';
            ++fehlerhaft;
        }
    }
    if (fehlerhaft > 0) {
        fehler << "personalplan: Nichts eingelesen, " << fehlerhaft
               << (fehlerhaft == 1 ? " Zeile ist" : " Zeilen sind") << " fehlerhaft\n";
        return Fehler;
    }
    const std::unique_ptr<TPlanablage> ablage = SchreibendOeffnen(auftrag);
    // The kept weeks they cover credit them at once; without a staff list
    // nobody's working days are known.
    TAbwesenheiten(*ablage).AlleHinzufuegen(neue, [&](TPlanablage::TSchreibvorgang &vorgang) {
        if (mitListe)
            TStundenkonto(*ablage).GutschriftenNachfuehren(vorgang, neue, liste);
    });
    aus << neue.size() << (neue.size() == 1 ? " Abwesenheit" : " Abwesenheiten") << " eingelesen\n";
    return AlleBesetzt;
}

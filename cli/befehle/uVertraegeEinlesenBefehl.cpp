#include "uVertraegeEinlesenBefehl.h"

#include "uArgumente.h"
#include "uCsv.h"
#include "uFehler.h"
#include "uGemeinsam.h"
#include "uKalenderwoche.h"
#include "uMAListe.h"
#include "uTabelle.h"
#include "uVertraege.h"
#include "uVertraegeBefehl.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <set>
#include <sstream>

namespace
{

constexpr const char *DatumErwartet = "(JJJJ-MM-TT oder TT.MM.JJJJ)";

// "32,5" or "32.5"; nothing for anything else.
std::optional<double> ZahlAusText(std::string text)
{
    std::replace(text.begin(), text.end(), ',', '.');
    double wert = 0.0;
    const auto [ende, fehler]
        = std::from_chars(text.data(), text.data() + text.size(), wert, std::chars_format::fixed);
    if (text.empty() || fehler != std::errc() || ende != text.data() + text.size()
        || !std::isfinite(wert))
        return std::nullopt;
    return wert;
}

// Empty when the line is good; else the fault, in German.
std::string VertragLesen(
    const std::string &zeile, const std::vector<std::int32_t> *nummern, TVertrag &v)
{
    const auto felder = CsvFelder(zeile);
    if (!felder)
        return "Anführungszeichen nicht geschlossen";
    if (felder->size() != 9)
        return "erwartet 9 Felder (" + std::string(VertraegeKopf) + "), gefunden "
            + std::to_string(felder->size());
    const std::vector<std::string> &f = *felder;
    {
        std::istringstream ein(f[0]);
        if (!(ein >> v.PersNr) || !ein.eof() || v.PersNr < 0)
            return "Personalnummer \"" + f[0] + "\" ist keine Zahl";
    }
    if (nummern && std::find(nummern->begin(), nummern->end(), v.PersNr) == nummern->end())
        return "Personalnummer " + f[0] + " gibt es in der Mitarbeiterdatei nicht";
    const auto ab = DatumAusEinemText(f[1]);
    if (!ab)
        return "gültig ab \"" + f[1] + "\" ist kein Datum " + DatumErwartet;
    v.GueltigAb = *ab;
    const auto stunden = ZahlAusText(f[2]);
    if (!stunden || *stunden < 0.0 || *stunden > 168.0)
        return "Wochenstunden \"" + f[2] + "\" sind keine Zahl von 0 bis 168";
    v.Wochenstunden = *stunden;
    const auto art = VertragsArtAusText(f[3]);
    if (!art)
        return "Art \"" + f[3]
            + "\" ist keine von Vollzeit, Teilzeit, Minijob, Aushilfe, Auszubildender";
    v.Art = *art;
    if (!f[4].empty()) {
        v.Stundenlohn = ZahlAusText(f[4]);
        if (!v.Stundenlohn || *v.Stundenlohn < 0.0)
            return "Stundenlohn \"" + f[4] + "\" ist kein Betrag";
    }
    if (!f[5].empty()) {
        v.Urlaubstage = ZahlAusText(f[5]);
        if (!v.Urlaubstage || *v.Urlaubstage < 0.0 || *v.Urlaubstage > 366.0)
            return "Urlaubstage \"" + f[5] + "\" sind keine Zahl von 0 bis 366";
    }
    const char *namen[] = { "Geburtsdatum", "Eintritt", "Austritt" };
    std::optional<TDatum> *daten[] = { &v.Geburtsdatum, &v.Eintritt, &v.Austritt };
    for (std::size_t i = 0; i < 3; ++i) {
        const std::string &text = f[6 + i];
        if (text.empty())
            continue;
        *daten[i] = DatumAusEinemText(text);
        if (!*daten[i])
            return std::string(namen[i]) + " \"" + text + "\" ist kein Datum " + DatumErwartet;
    }
    if (v.Eintritt && v.Austritt && *v.Austritt < *v.Eintritt)
        return "der Austritt liegt vor dem Eintritt";
    return {};
}

} // namespace

std::vector<TOption> TVertraegeEinlesenBefehl::Optionen() const
{
    return { { { "--vertraege-einlesen" }, true, "--vertraege-einlesen braucht eine Datei", {} } };
}

bool TVertraegeEinlesenBefehl::Gewaehlt(const TAuftrag &auftrag) const
{
    return auftrag.Hat("--vertraege-einlesen");
}

int TVertraegeEinlesenBefehl::Ausfuehren(
    const TAuftrag &auftrag, std::ostream &aus, std::ostream &fehler) const
{
    const std::string name = auftrag.Werte("--vertraege-einlesen").back();
    // UTF-8 or, as spreadsheets save it, Windows-1252.
    const std::vector<std::string> zeilen = CsvZeilen(CsvText(CsvDateiLesen(name)));
    // The staff file, when there is one, names the numbers that exist and
    // the working days the kept weeks credit with.
    const bool mitListe = auftrag.dateiGenannt || Vorhanden(auftrag.datei);
    TMaListe liste;
    if (mitListe)
        Laden(liste, auftrag.datei);
    const std::vector<std::int32_t> nummern = Personalnummern(liste);
    std::vector<TVertrag> neue;
    std::set<std::pair<std::int32_t, TDatum>> gesehen;
    int fehlerhaft = 0;
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        const std::string &zeile = zeilen[i];
        const std::size_t nr = i + 1;
        if (zeile.empty() || (nr == 1 && zeile == VertraegeKopf))
            continue;
        TVertrag vertrag;
        std::string grund = VertragLesen(zeile, mitListe ? &nummern : nullptr, vertrag);
        if (grund.empty() && !gesehen.emplace(vertrag.PersNr, vertrag.GueltigAb).second)
            grund = "Personalnummer " + std::to_string(vertrag.PersNr) + " hat ab "
                + Datumstext(vertrag.GueltigAb) + " schon einen Vertrag in dieser Datei";
        if (grund.empty()) {
            neue.push_back(vertrag);
        } else {
            fehler << "personalplan: " << name << ", Zeile " << nr << ": " << grund << '\n';
            ++fehlerhaft;
        }
    }
    if (fehlerhaft > 0) {
        fehler << "personalplan: Nichts eingelesen, " << fehlerhaft
               << (fehlerhaft == 1 ? " Zeile ist" : " Zeilen sind") << " fehlerhaft\n";
        return Fehler;
    }
    const std::unique_ptr<TPlanablage> ablage = SchreibendOeffnen(auftrag);
    TVertraege(*ablage).AlleSetzen(neue, liste);
    aus << neue.size() << (neue.size() == 1 ? " Vertrag" : " Verträge") << " eingelesen\n";
    return AlleBesetzt;
}

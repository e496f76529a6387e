#include "uGemeinsam.h"

#include "uArbeitszeit.h"
#include "uFehler.h"
#include "uMAListe.h"
#include "uPersonalnummern.h"
#include "uPlanAusgabe.h"
#include "uTagesplan.h"
#include "uWochenabbild.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

void Laden(TMaListe &liste, const std::string &datei)
{
    // The staff list creates a file it is asked to load and does not find;
    // here that would leave a file behind where the user mistyped a name.
    std::error_code fehler;
    const auto status = std::filesystem::status(datei, fehler);
    if (fehler || !std::filesystem::exists(status) || std::filesystem::is_directory(status))
        throw EDateiFehler::NichtGeoeffnet(datei);
    // A damaged or foreign file would plan with made-up employees.
    if (const std::string befund = TMaListe::DateiPruefen(datei); !befund.empty())
        throw EDateiFehler(befund);
    liste.LoadFromFile(datei);
    // Kept weeks, absences and targets know an employee by his number alone.
    if (const std::string doppelt = DoppeltePersonalnummern(liste); !doppelt.empty())
        throw EDateiFehler(doppelt + " (in " + datei + ")");
}

std::string Plandatei(const TAuftrag &auftrag)
{
    if (auftrag.plaene)
        return *auftrag.plaene;
    return (std::filesystem::path(auftrag.datei).parent_path() / "plaene.db").string();
}

bool Vorhanden(const std::string &datei)
{
    std::error_code fehler;
    return std::filesystem::is_regular_file(datei, fehler);
}

bool PlandateiDa(const std::string &datei, std::ostream &fehler)
{
    if (Vorhanden(datei))
        return true;
    fehler << "personalplan: Die Plandatei " << datei << " gibt es nicht\n";
    return false;
}

std::unique_ptr<TPlanablage> SchreibendOeffnen(const TAuftrag &auftrag)
{
    auto ablage = std::make_unique<TPlanablage>(
        Plandatei(auftrag), TPlanablage::TModus::Bearbeiten, TPlanablage::THalter::Kommandozeile);
    ablage->PruefeSchreibbar();
    return ablage;
}

std::string NurMit(const TAuftrag &auftrag, const std::string &befehl,
    const std::vector<std::string> &eigene, const std::vector<std::string> &erlaubt)
{
    auto in = [](const std::vector<std::string> &liste, const std::string &option) {
        return std::find(liste.begin(), liste.end(), option) != liste.end();
    };
    for (const auto &eintrag : auftrag.gegeben) {
        if (in(eigene, eintrag.first) || in(erlaubt, eintrag.first))
            continue;
        if (erlaubt.empty())
            return befehl + " geht nicht mit anderen Optionen";
        std::string mit;
        for (std::size_t i = 0; i < erlaubt.size(); ++i)
            mit += (i == 0 ? "" : i + 1 == erlaubt.size() ? " und " : ", ") + erlaubt[i];
        return befehl + " geht nur mit " + mit;
    }
    return {};
}

void LandEinstellen(const TAuftrag &auftrag, TPlanablage &ablage)
{
    if (auftrag.land)
        TBetriebskalender(ablage).SetzeLand(*auftrag.land);
}

TOptimierEinstellungen OptimierEinstellungen(const TAuftrag &auftrag)
{
    TOptimierEinstellungen einstellungen;
    einstellungen.zeitSekunden = auftrag.zeit.value_or(10.0);
    return einstellungen;
}

std::vector<TTagesplan> Tagesplaene(TWoche &woche, const TWochenLage &lage)
{
    std::vector<TTagesplan> tage = Wochenplan(woche);
    for (TTagesplan &tag : tage) {
        const TTagesLage &l = lage[static_cast<std::size_t>(tag.nr - ErsterTag)];
        if (l.Geschlossen || !l.Feiertag.empty())
            tag.titel = TagesLageText(l);
    }
    return tage;
}

void Ausgeben(const TAuftrag &auftrag, const std::vector<TTagesplan> &tage,
    const TAbwesenheitsFrage &abwesend, bool besetzt, const std::string &optimiert,
    std::ostream &aus)
{
    if (auftrag.csv) {
        aus << PlanCsv(tage);
    } else {
        aus << PlanTabelle(tage) << '\n'
            << (auftrag.optimieren ? optimiert : std::string(ErgebnisText(besetzt)) + '\n');
    }
    // After the plan, apart by an empty line; the status stays the plan's.
    if (auftrag.pruefen) {
        const std::vector<TVerstoss> verstoesse = Pruefen(tage, {}, abwesend);
        aus << '\n';
        if (auftrag.csv)
            aus << VerstoesseCsv(verstoesse);
        else
            aus << "Hinweise zur Arbeitszeit\n" << VerstoesseTabelle(verstoesse);
    }
}

std::optional<TDatum> DatumAusEinemText(const std::string &text)
{
    if (auto iso = DatumAusIso(text))
        return iso;
    return DatumAusText(text);
}

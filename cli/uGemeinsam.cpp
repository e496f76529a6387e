/*
 * Holds the steps several commands have in common: loading the staff list, finding and opening the
 * plan file, planning or reopening a week, and printing it. A TAuftrag carries the options;
 * Plandatei turns it into the path that both SchreibendOeffnen and LesendOeffnen open. WochePlanen
 * comes before Ausgeben, which takes its result line. The session works on a plan file it does not
 * own, so whoever receives the TPlanablage must keep it for as long as the session uses it. Texts
 * for a period become a pair of first and last day, both included.
 */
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
    // The overload with an error_code does not throw, so a path that cannot be examined ends in
    // the same EDateiFehler as a missing one.
    const auto status = std::filesystem::status(datei, fehler);
    if (fehler || !std::filesystem::exists(status) || std::filesystem::is_directory(status))
        throw EDateiFehler::NichtGeoeffnet(datei);
    // A damaged or foreign file would plan with made-up employees.
    if (const std::string befund = TMaListe::DateiPruefen(datei); !befund.empty())
        throw EDateiFehler(befund);
    // The checks above come first, so a refused file leaves the list as it was. Duplicate numbers
    // are looked for in the filled list, so after that exception the list must not be used.
    liste.LoadFromFile(datei);
    // Kept weeks, absences and targets know an employee by his number alone.
    if (const std::string doppelt = DoppeltePersonalnummern(liste); !doppelt.empty())
        throw EDateiFehler(doppelt + " (in " + datei + ")");
}

std::string Plandatei(const TAuftrag &auftrag)
{
    if (auftrag.plaene)
        return *auftrag.plaene;
    // "daten/mit.dat" leads to "daten/plaene.db"; a bare "mit.dat" has an empty parent path and
    // leads to "plaene.db" in the working directory.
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
    // Asked before the caller gets the file, so a refusal comes before the command has changed
    // anything.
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
        // The command's own options pass silently; they are not named in the message, which lists
        // just those in erlaubt.
        if (in(eigene, eintrag.first) || in(erlaubt, eintrag.first))
            continue;
        if (erlaubt.empty())
            return befehl + " geht nicht mit anderen Optionen";
        std::string mit;
        // Two options are joined as "--a und --b", three as "--a, --b und --c": the last gap gets
        // "und", earlier ones a comma.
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

std::unique_ptr<TPlanablage> LesendOeffnen(const TAuftrag &auftrag)
{
    return std::make_unique<TPlanablage>(Plandatei(auftrag), TPlanablage::TModus::NurLesen);
}

void Ausgeben(const TAuftrag &auftrag, TWochenSitzung &sitzung, bool besetzt,
    const std::string &optimiert, std::ostream &aus)
{
    const std::vector<TTagesplan> tage = sitzung.Tagesplaene();
    if (auftrag.csv) {
        aus << PlanCsv(tage);
    } else {
        // The optimised line arrives with its line feed, while the other one gets it here. CSV
        // output carries no result line, so that it holds rows alone.
        aus << PlanTabelle(tage) << '\n'
            << (auftrag.optimieren ? optimiert : std::string(ErgebnisText(besetzt)) + '\n');
    }
    // After the plan, apart by an empty line; the status stays the plan's.
    if (auftrag.pruefen) {
        const std::vector<TVerstoss> verstoesse = sitzung.Pruefen();
        aus << '\n';
        if (auftrag.csv)
            aus << VerstoesseCsv(verstoesse);
        else
            aus << "Hinweise zur Arbeitszeit\n" << VerstoesseTabelle(verstoesse);
    }
}

namespace
{

std::optional<int> Ziffern(std::string_view text, std::size_t stellen)
{
    if (text.size() != stellen)
        return std::nullopt;
    int wert = 0;
    // Taking digits by hand refuses signs and blanks. "07" gives 0, then 0 * 10 + 7 = 7; the short
    // fixed length keeps the value well inside an int.
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        wert = wert * 10 + (c - '0');
    }
    return wert;
}

} // namespace

std::optional<std::pair<TDatum, TDatum>> MonatAusText(std::string_view text)
{
    if (text.size() != 7 || text[4] != '-')
        return std::nullopt;
    const auto jahr = Ziffern(text.substr(0, 4), 4);
    const auto monat = Ziffern(text.substr(5, 2), 2);
    if (!jahr || !monat || *jahr < 1 || *monat < 1 || *monat > 12)
        return std::nullopt;
    const std::chrono::year_month jm { std::chrono::year(*jahr),
        std::chrono::month(static_cast<unsigned>(*monat)) };
    // The calendar finds the month's real length, leap years included: "2028-02" gives 1 to 29
    // February.
    return std::pair { TDatum(jm / 1), TDatum(jm / std::chrono::last) };
}

std::optional<std::pair<TDatum, TDatum>> ZeitraumAusText(std::string_view text)
{
    if (const auto woche = KalenderwocheAusText(text))
        return std::pair { DatumVon(*woche, 1), DatumVon(*woche, 7) };
    if (const auto tag = DatumAusIso(text))
        return std::pair { *tag, *tag };
    // Tried last, so its empty result is also the answer to a text in none of the three forms.
    return MonatAusText(text);
}

std::unique_ptr<TPlanablage> GehalteneWocheOeffnen(const TAuftrag &auftrag, TMaListe &liste,
    TWochenSitzung &sitzung, bool gutschreiben, std::ostream &fehler)
{
    // A default staff file that is not there is passed over, but one the user named has to load,
    // so a mistyped name throws instead of being ignored.
    if (auftrag.dateiGenannt || Vorhanden(auftrag.datei))
        Laden(liste, auftrag.datei);
    if (!PlandateiDa(Plandatei(auftrag), fehler))
        return nullptr;
    std::unique_ptr<TPlanablage> ablage = LesendOeffnen(auftrag);
    sitzung.SetAblage(ablage.get());
    // The week is dereferenced without a test: callers must have made sure that --woche was given.
    TWochenSitzung::TEntwurf entwurf = sitzung.Laden(*auftrag.woche, gutschreiben);
    if (!entwurf.Gehalten) {
        // The session has to let go of the plan file first, because ablage is destroyed on return
        // and would leave it a dangling pointer.
        sitzung.SetAblage(nullptr);
        fehler << "personalplan: Die Woche " << KalenderwocheText(*auftrag.woche)
               << " ist nicht geplant\n";
        return nullptr;
    }
    sitzung.Zeigen(std::move(entwurf));
    return ablage;
}

std::vector<std::int32_t> Personalnummern(const TMaListe &liste)
{
    std::vector<std::int32_t> nummern;
    // The list counts from 1 to Count() inclusive; a position without an employee is skipped.
    for (std::int32_t i = 1; i <= liste.Count(); ++i)
        if (const TMitarbeiter *m = liste.GetMitarbeiter(i))
            nummern.push_back(m->GetPersNr());
    return nummern;
}

std::string WochePlanen(const TAuftrag &auftrag, TWochenSitzung &sitzung, std::ostream &fehler)
{
    if (!auftrag.optimieren) {
        // Besetzen yields no text of its own; with the empty string returned here, Ausgeben falls
        // back to its ErgebnisText line.
        sitzung.Besetzen();
        return {};
    }
    const TOptimierErgebnis ergebnis = sitzung.Optimieren(auftrag.ausgleichen, auftrag.zeit);
    // What the search reached goes beside the plan, not into it.
    fehler << ErreichtText(ergebnis) << '\n';
    return OptimiertText(ergebnis) + '\n';
}

#include "uKommandozeile.h"

#include "uArbeitszeit.h"
#include "uFehler.h"
#include "uMAListe.h"
#include "uOptimierung.h"
#include "uPlanAusgabe.h"
#include "uPlanablage.h"
#include "uStandardWoche.h"
#include "uTagesplan.h"
#include "uWochenabbild.h"

#include <cmath>
#include <exception>
#include <filesystem>
#include <optional>
#include <system_error>

namespace
{

constexpr int AlleBesetzt = 0;
constexpr int NichtAlleBesetzt = 1;
constexpr int Fehler = 2;

constexpr const char *Aufruf
    = "Aufruf: personalplan [--woche JJJJ-Www] [--plaene DATEI] [--csv] [--pruefen] [--optimieren "
      "[--zeit SEKUNDEN]] [MITARBEITERDATEI]\n";
constexpr const char *Hilfe
    = "Plant die Woche mit der Mitarbeiterdatei (ohne Angabe: mit.dat) und gibt den Plan aus.\n"
      "  --csv        den Plan als CSV ausgeben (UTF-8, durch Semikolon getrennt)\n"
      "  --pruefen    danach die Verstöße gegen die Arbeitszeitregeln ausgeben\n"
      "  --optimieren die Woche als Ganzes optimieren statt Schicht für Schicht besetzen\n"
      "  --zeit SEKUNDEN  höchstens so lange optimieren (ohne Angabe: 10)\n"
      "  --woche JJJJ-Www  die gehaltene Woche ausgeben (z. B. 2026-W52) statt zu planen\n"
      "  --plaene DATEI    die Plandatei (ohne Angabe: plaene.db neben der Mitarbeiterdatei)\n"
      "  -h, --help   diese Hilfe zeigen\n"
      "Rückgabewert: 0 alle Schichten besetzt, 1 nicht alle, 2 Fehler (auch: Woche oder "
      "Plandatei nicht vorhanden).\n";

struct TAuftrag {
    bool csv = false;
    bool pruefen = false;
    bool hilfe = false;
    bool optimieren = false;
    std::optional<double> zeit;
    std::string datei = "mit.dat";
    bool dateiGenannt = false;
    std::optional<TKalenderwoche> woche;
    std::optional<std::string> plaene;
};

// "2", "0.5" or "0,5": seconds above 0 and at most a day.
std::optional<double> Sekunden(std::string text)
{
    for (char &c : text)
        if (c == ',')
            c = '.';
    std::size_t gelesen = 0;
    double wert = 0.0;
    try {
        wert = std::stod(text, &gelesen);
    } catch (const std::exception &) {
        return std::nullopt;
    }
    if (gelesen != text.size() || !std::isfinite(wert) || wert <= 0.0 || wert > 86400.0)
        return std::nullopt;
    return wert;
}

// Nothing when the arguments make no sense; the reason is on fehler then.
std::optional<TAuftrag> Lesen(const std::vector<std::string> &argumente, std::ostream &fehler)
{
    TAuftrag auftrag;
    bool dateiGenannt = false;
    bool optionen = true;
    for (std::size_t i = 0; i < argumente.size(); ++i) {
        const std::string &argument = argumente[i];
        if (optionen && argument == "--") {
            optionen = false;
        } else if (optionen && argument == "--csv") {
            auftrag.csv = true;
        } else if (optionen && argument == "--pruefen") {
            auftrag.pruefen = true;
        } else if (optionen && (argument == "-h" || argument == "--help")) {
            auftrag.hilfe = true;
        } else if (optionen && argument == "--optimieren") {
            auftrag.optimieren = true;
        } else if (optionen && argument == "--zeit") {
            auftrag.zeit = i + 1 < argumente.size() ? Sekunden(argumente[i + 1]) : std::nullopt;
            if (!auftrag.zeit) {
                fehler << "personalplan: --zeit braucht eine Zahl von Sekunden über 0\n" << Aufruf;
                return std::nullopt;
            }
            ++i;
        } else if (optionen && argument == "--woche") {
            auftrag.woche
                = i + 1 < argumente.size() ? KalenderwocheAusText(argumente[i + 1]) : std::nullopt;
            if (!auftrag.woche) {
                fehler << "personalplan: --woche braucht eine Kalenderwoche wie 2026-W52\n"
                       << Aufruf;
                return std::nullopt;
            }
            ++i;
        } else if (optionen && argument == "--plaene") {
            if (i + 1 >= argumente.size()) {
                fehler << "personalplan: --plaene braucht eine Datei\n" << Aufruf;
                return std::nullopt;
            }
            auftrag.plaene = argumente[++i];
        } else if (optionen && argument.size() > 1 && argument.front() == '-') {
            fehler << "personalplan: Unbekannte Option " << argument << '\n' << Aufruf;
            return std::nullopt;
        } else if (dateiGenannt) {
            fehler << "personalplan: Mehr als eine Mitarbeiterdatei angegeben\n" << Aufruf;
            return std::nullopt;
        } else {
            auftrag.datei = argument;
            dateiGenannt = true;
            auftrag.dateiGenannt = true;
        }
    }
    if (auftrag.woche && auftrag.optimieren && !auftrag.hilfe) {
        fehler << "personalplan: --woche gibt eine gehaltene Woche aus und plant nicht\n" << Aufruf;
        return std::nullopt;
    }
    if (auftrag.zeit && !auftrag.optimieren && !auftrag.hilfe) {
        fehler << "personalplan: --zeit gilt nur mit --optimieren\n" << Aufruf;
        return std::nullopt;
    }
    return auftrag;
}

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
}

// plaene.db beside the staff file, unless one is named.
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

void Ausgeben(const TAuftrag &auftrag, const std::vector<TTagesplan> &tage, bool besetzt,
    const std::string &optimiert, std::ostream &aus)
{
    if (auftrag.csv) {
        aus << PlanCsv(tage);
    } else {
        aus << PlanTabelle(tage) << '\n'
            << (auftrag.optimieren ? optimiert : std::string(ErgebnisText(besetzt)) + '\n');
    }
    // After the plan, apart by an empty line; the status stays the plan's.
    if (auftrag.pruefen) {
        const std::vector<TVerstoss> verstoesse = Pruefen(tage);
        aus << '\n';
        if (auftrag.csv)
            aus << VerstoesseCsv(verstoesse);
        else
            aus << "Hinweise zur Arbeitszeit\n" << VerstoesseTabelle(verstoesse);
    }
}

// Prints a kept week; the database is opened read-only and never created.
int GehalteneWocheAusgeben(const TAuftrag &auftrag, std::ostream &aus, std::ostream &fehler)
{
    // The staff list only finds the entries' employees; a kept plan names
    // them itself, so it is read without one when the default file is absent.
    TMaListe liste;
    if (auftrag.dateiGenannt || Vorhanden(auftrag.datei))
        Laden(liste, auftrag.datei);
    const std::string datei = Plandatei(auftrag);
    if (!Vorhanden(datei)) {
        fehler << "personalplan: Die Plandatei " << datei << " gibt es nicht\n";
        return Fehler;
    }
    TPlanablage ablage(datei, TPlanablage::TModus::NurLesen);
    const std::optional<TGehalteneWoche> gehalten = ablage.LadeWoche(*auftrag.woche);
    if (!gehalten) {
        fehler << "personalplan: Die Woche " << KalenderwocheText(*auftrag.woche)
               << " ist nicht geplant\n";
        return Fehler;
    }
    const TGeladeneWoche geladen = WocheAusGehaltener(*gehalten, liste);
    const std::vector<TTagesplan> tage = Wochenplan(*geladen.Woche);
    const bool besetzt = Vollstaendig(tage);
    Ausgeben(auftrag, tage, besetzt, {}, aus);
    return besetzt ? AlleBesetzt : NichtAlleBesetzt;
}

} // namespace

int Personalplan(const std::vector<std::string> &argumente, std::ostream &aus, std::ostream &fehler)
{
    const std::optional<TAuftrag> auftrag = Lesen(argumente, fehler);
    if (!auftrag)
        return Fehler;
    if (auftrag->hilfe) {
        aus << Aufruf << Hilfe;
        return AlleBesetzt;
    }

    try {
        if (auftrag->woche)
            return GehalteneWocheAusgeben(*auftrag, aus, fehler);
        TMaListe liste;
        Laden(liste, auftrag->datei);
        const std::unique_ptr<TWoche> woche = ErzeugeStandardWoche();
        DatenSetzen(*woche, KalenderwocheVon(Heute()));
        // The current week's absences, when plans are kept beside the staff
        // file; without one the week plans as it always has.
        const std::string plandatei = Plandatei(*auftrag);
        if (Vorhanden(plandatei)) {
            // A plan file that cannot be read costs the absences, not the plan.
            try {
                TPlanablage ablage(plandatei, TPlanablage::TModus::NurLesen);
                TAbwesenheiten abwesenheiten(ablage);
                woche->SetAbwesenheiten(
                    AbwesenheitsFrage(abwesenheiten, KalenderwocheVon(Heute())));
            } catch (const EPlandateiFehler &f) {
                fehler << "personalplan: " << f.what() << '\n';
            }
        }
        bool besetzt = false;
        std::string optimiert;
        if (auftrag->optimieren) {
            TOptimierEinstellungen einstellungen;
            einstellungen.zeitSekunden = auftrag->zeit.value_or(10.0);
            const TOptimierErgebnis ergebnis = WocheOptimieren(*woche, liste, einstellungen);
            besetzt = ergebnis.besetzt == ergebnis.bloecke;
            optimiert = OptimiertText(ergebnis) + '\n';
        } else {
            besetzt = woche->Besetzen(liste);
        }
        Ausgeben(*auftrag, Wochenplan(*woche), besetzt, optimiert, aus);
        return besetzt ? AlleBesetzt : NichtAlleBesetzt;
    } catch (const std::exception &f) {
        fehler << "personalplan: " << f.what() << '\n';
    } catch (...) {
        fehler << "personalplan: Unbekannter Fehler\n";
    }
    return Fehler;
}

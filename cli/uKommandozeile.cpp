#include "uKommandozeile.h"

#include "uArbeitszeit.h"
#include "uFehler.h"
#include "uMAListe.h"
#include "uPlanAusgabe.h"
#include "uStandardWoche.h"
#include "uTagesplan.h"

#include <exception>
#include <filesystem>
#include <optional>
#include <system_error>

namespace
{

constexpr int AlleBesetzt = 0;
constexpr int NichtAlleBesetzt = 1;
constexpr int Fehler = 2;

constexpr const char *Aufruf = "Aufruf: personalplan [--csv] [--pruefen] [MITARBEITERDATEI]\n";
constexpr const char *Hilfe
    = "Plant die Woche mit der Mitarbeiterdatei (ohne Angabe: mit.dat) und gibt den Plan aus.\n"
      "  --csv        den Plan als CSV ausgeben (UTF-8, durch Semikolon getrennt)\n"
      "  --pruefen    danach die Verstöße gegen die Arbeitszeitregeln ausgeben\n"
      "  -h, --help   diese Hilfe zeigen\n"
      "Rückgabewert: 0 alle Schichten besetzt, 1 nicht alle, 2 Fehler.\n";

struct TAuftrag {
    bool csv = false;
    bool pruefen = false;
    bool hilfe = false;
    std::string datei = "mit.dat";
};

// Nothing when the arguments make no sense; the reason is on fehler then.
std::optional<TAuftrag> Lesen(const std::vector<std::string> &argumente, std::ostream &fehler)
{
    TAuftrag auftrag;
    bool dateiGenannt = false;
    bool optionen = true;
    for (const std::string &argument : argumente) {
        if (optionen && argument == "--") {
            optionen = false;
        } else if (optionen && argument == "--csv") {
            auftrag.csv = true;
        } else if (optionen && argument == "--pruefen") {
            auftrag.pruefen = true;
        } else if (optionen && (argument == "-h" || argument == "--help")) {
            auftrag.hilfe = true;
        } else if (optionen && argument.size() > 1 && argument.front() == '-') {
            fehler << "personalplan: Unbekannte Option " << argument << '\n' << Aufruf;
            return std::nullopt;
        } else if (dateiGenannt) {
            fehler << "personalplan: Mehr als eine Mitarbeiterdatei angegeben\n" << Aufruf;
            return std::nullopt;
        } else {
            auftrag.datei = argument;
            dateiGenannt = true;
        }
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
    liste.LoadFromFile(datei);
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
        TMaListe liste;
        Laden(liste, auftrag->datei);
        const std::unique_ptr<TWoche> woche = ErzeugeStandardWoche();
        const bool besetzt = woche->Besetzen(liste);
        const std::vector<TTagesplan> tage = Wochenplan(*woche);
        if (auftrag->csv) {
            aus << PlanCsv(tage);
        } else {
            aus << PlanTabelle(tage) << '\n' << ErgebnisText(besetzt) << '\n';
        }
        // After the plan, apart by an empty line; the status stays the plan's.
        if (auftrag->pruefen) {
            const std::vector<TVerstoss> verstoesse = Pruefen(tage);
            aus << '\n';
            if (auftrag->csv)
                aus << VerstoesseCsv(verstoesse);
            else
                aus << "Hinweise zur Arbeitszeit\n" << VerstoesseTabelle(verstoesse);
        }
        return besetzt ? AlleBesetzt : NichtAlleBesetzt;
    } catch (const std::exception &f) {
        fehler << "personalplan: " << f.what() << '\n';
    } catch (...) {
        fehler << "personalplan: Unbekannter Fehler\n";
    }
    return Fehler;
}

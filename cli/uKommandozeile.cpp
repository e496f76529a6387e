#include "uKommandozeile.h"

#include "uAbwesenheiten.h"
#include "uAnsiUtf8.h"
#include "uArbeitszeit.h"
#include "uBetriebskalender.h"
#include "uCliTabelle.h"
#include "uFehler.h"
#include "uFeiertage.h"
#include "uKalenderdatei.h"
#include "uMAListe.h"
#include "uOptimierung.h"
#include "uPlanAusgabe.h"
#include "uPlanBearbeiten.h"
#include "uPlanablage.h"
#include "uStandardWoche.h"
#include "uStundenkonto.h"
#include "uTagesplan.h"
#include "uWochenabbild.h"
#include "uZeitenBefehle.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <ctime>
#include <exception>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <system_error>

namespace
{

constexpr int AlleBesetzt = 0;
constexpr int NichtAlleBesetzt = 1;
constexpr int Fehler = 2;

constexpr const char *Aufruf
    = "Aufruf: personalplan [--woche JJJJ-Www [--halten]] [--plaene DATEI] [--csv] [--pruefen] "
      "[--optimieren [--zeit SEKUNDEN] [--ausgleichen]] [--stunden] [--land XX] [--uebersicht] "
      "[--ics ORDNER] [MITARBEITERDATEI]\n"
      "       personalplan --feiertage JAHR [--land XX] [--csv]\n"
      "       personalplan --abwesenheiten-einlesen DATEI.csv | --abwesenheiten "
      "[MITARBEITERDATEI]\n"
      "       personalplan --zeiten JJJJ-MM [--csv] | --zeiten-einlesen DATEI.csv | "
      "--zeiten-bestaetigen JJJJ-MM-TT|JJJJ-Www|JJJJ-MM | --zeiten-protokoll JJJJ-MM [--csv] "
      "[MITARBEITERDATEI]\n";
constexpr const char *Hilfe
    = "Plant die Woche mit der Mitarbeiterdatei (ohne Angabe: mit.dat) und gibt den Plan aus.\n"
      "  --csv        den Plan als CSV ausgeben (UTF-8, durch Semikolon getrennt)\n"
      "  --pruefen    danach die Verstöße gegen die Arbeitszeitregeln ausgeben\n"
      "  --optimieren die Woche als Ganzes optimieren statt Schicht für Schicht besetzen\n"
      "  --zeit SEKUNDEN  höchstens so lange optimieren (ohne Angabe: 10)\n"
      "  --ausgleichen    mit --optimieren das Stundenkonto ausgleichen: jeden gegen sein Soll "
      "der Woche weniger seinem Saldo der Wochen davor planen, um höchstens einen Tagesanteil\n"
      "  --woche JJJJ-Www  die gehaltene Woche ausgeben (z. B. 2026-W52) statt zu planen\n"
      "  --plaene DATEI    die Plandatei (ohne Angabe: plaene.db neben der Mitarbeiterdatei)\n"
      "  --uebersicht      mit --woche: die Wochenübersicht je Mitarbeiter ausgeben\n"
      "  --ics ORDNER      mit --woche: je Mitarbeiter eine Kalenderdatei (.ics) in ORDNER\n"
      "  --halten     die Woche von --woche besetzen wie \"Woche besetzen\" (mit --optimieren "
      "wie \"Woche optimieren\"; festgehaltene Blöcke und geschlossene Tage bleiben) und in der "
      "Plandatei halten\n"
      "  --stunden    das Stundenkonto der Woche ausgeben (ohne --woche: der aktuellen)\n"
      "  --feiertage JAHR  die Feiertage des Jahres ausgeben (1990 bis 2100)\n"
      "  --land XX    das Bundesland (BW, BY, BE, BB, HB, HH, HE, MV, NI, NW, RP, SL, SN, ST, "
      "SH, TH; keins: bundesweit): mit --feiertage nur für die Liste, sonst in der Plandatei "
      "einstellen\n"
      "  --abwesenheiten-einlesen DATEI.csv  Abwesenheiten einlesen "
      "(Personalnummer;von;bis;Art;Bemerkung), alle oder keine\n"
      "  --abwesenheiten  die gehaltenen Abwesenheiten in derselben Form ausgeben\n"
      "  --zeiten JJJJ-MM  die Arbeitszeiten des Monats je Mitarbeiter und Tag ausgeben: geplant "
      "und gearbeitet (Beginn, Ende, Pause, Stunden) und woher sie stammen\n"
      "  --zeiten-einlesen DATEI.csv  gearbeitete Zeiten einlesen (Personalnummer;Datum;Beginn;"
      "Ende;Pause in Minuten;Bemerkung, mehrere Zeilen je Tag), alle oder keine\n"
      "  --zeiten-bestaetigen JJJJ-MM-TT|JJJJ-Www|JJJJ-MM  die noch geplanten vergangenen Tage "
      "des Tages, der Woche oder des Monats wie geplant bestätigen\n"
      "  --zeiten-protokoll JJJJ-MM  das Änderungsprotokoll der Arbeitszeiten des Monats "
      "ausgeben\n"
      "  -h, --help   diese Hilfe zeigen\n"
      "Rückgabewert: 0 alle Schichten der offenen Tage besetzt, 1 nicht alle, 2 Fehler (auch: "
      "Woche oder Plandatei nicht vorhanden, Plandatei in einem Fenster geöffnet).\n";

struct TAuftrag {
    bool csv = false;
    bool pruefen = false;
    bool hilfe = false;
    bool optimieren = false;
    std::optional<double> zeit;
    bool ausgleichen = false;
    std::string datei = "mit.dat";
    bool dateiGenannt = false;
    std::optional<TKalenderwoche> woche;
    std::optional<std::string> plaene;
    bool uebersicht = false;
    std::optional<std::string> ics;
    bool halten = false;
    bool stunden = false;
    std::optional<int> feiertage;
    // "BY", or empty for "keins".
    std::optional<std::string> land;
    std::optional<std::string> einlesen;
    bool abwesenheiten = false;
    // Worked times: the days each option names.
    std::optional<std::pair<TDatum, TDatum>> zeiten;
    std::optional<std::string> zeitenEinlesen;
    std::optional<std::pair<TDatum, TDatum>> zeitenBestaetigen;
    std::optional<std::pair<TDatum, TDatum>> zeitenProtokoll;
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
        } else if (optionen && argument == "--ausgleichen") {
            auftrag.ausgleichen = true;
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
        } else if (optionen && argument == "--halten") {
            auftrag.halten = true;
        } else if (optionen && argument == "--stunden") {
            auftrag.stunden = true;
        } else if (optionen && argument == "--abwesenheiten") {
            auftrag.abwesenheiten = true;
        } else if (optionen && argument == "--feiertage") {
            int jahr = 0;
            const std::string text = i + 1 < argumente.size() ? argumente[i + 1] : std::string();
            std::istringstream ein(text);
            if (!(ein >> jahr) || !ein.eof() || jahr < ErstesFeiertagsjahr
                || jahr > LetztesFeiertagsjahr) {
                fehler << "personalplan: --feiertage braucht ein Jahr von 1990 bis 2100\n"
                       << Aufruf;
                return std::nullopt;
            }
            auftrag.feiertage = jahr;
            ++i;
        } else if (optionen && argument == "--land") {
            const std::string text = i + 1 < argumente.size() ? argumente[i + 1] : std::string();
            if (text != "keins" && !IstBundesland(text)) {
                fehler << "personalplan: --land braucht ein Bundesland wie BY oder keins\n"
                       << Aufruf;
                return std::nullopt;
            }
            auftrag.land = text == "keins" ? std::string() : text;
            ++i;
        } else if (optionen && argument == "--abwesenheiten-einlesen") {
            if (i + 1 >= argumente.size()) {
                fehler << "personalplan: --abwesenheiten-einlesen braucht eine Datei\n" << Aufruf;
                return std::nullopt;
            }
            auftrag.einlesen = argumente[++i];
        } else if (optionen
            && (argument == "--zeiten" || argument == "--zeiten-protokoll"
                || argument == "--zeiten-bestaetigen")) {
            const std::string text = i + 1 < argumente.size() ? argumente[i + 1] : std::string();
            const bool bestaetigen = argument == "--zeiten-bestaetigen";
            const auto zeitraum = bestaetigen ? ZeitraumAusText(text) : MonatAusText(text);
            if (!zeitraum) {
                fehler << "personalplan: " << argument
                       << (bestaetigen ? " braucht einen Tag, eine Woche oder einen Monat wie "
                                         "2027-01-04, 2027-W01 oder 2027-01\n"
                                       : " braucht einen Monat wie 2027-01\n")
                       << Aufruf;
                return std::nullopt;
            }
            (argument == "--zeiten" ? auftrag.zeiten
                                    : bestaetigen ? auftrag.zeitenBestaetigen
                                                  : auftrag.zeitenProtokoll)
                = zeitraum;
            ++i;
        } else if (optionen && argument == "--zeiten-einlesen") {
            if (i + 1 >= argumente.size()) {
                fehler << "personalplan: --zeiten-einlesen braucht eine Datei\n" << Aufruf;
                return std::nullopt;
            }
            auftrag.zeitenEinlesen = argumente[++i];
        } else if (optionen && argument == "--plaene") {
            if (i + 1 >= argumente.size()) {
                fehler << "personalplan: --plaene braucht eine Datei\n" << Aufruf;
                return std::nullopt;
            }
            auftrag.plaene = argumente[++i];
        } else if (optionen && argument == "--uebersicht") {
            auftrag.uebersicht = true;
        } else if (optionen && argument == "--ics") {
            if (i + 1 >= argumente.size()) {
                fehler << "personalplan: --ics braucht einen Ordner\n" << Aufruf;
                return std::nullopt;
            }
            auftrag.ics = argumente[++i];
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
    if (auftrag.hilfe)
        return auftrag;
    const int auftraege = (auftrag.feiertage ? 1 : 0) + (auftrag.einlesen ? 1 : 0)
        + (auftrag.abwesenheiten ? 1 : 0) + (auftrag.stunden ? 1 : 0);
    const int zeitenAuftraege = (auftrag.zeiten ? 1 : 0) + (auftrag.zeitenEinlesen ? 1 : 0)
        + (auftrag.zeitenBestaetigen ? 1 : 0) + (auftrag.zeitenProtokoll ? 1 : 0);
    if (auftraege > 1 || (auftraege == 1 && auftrag.halten)) {
        fehler << "personalplan: --feiertage, --abwesenheiten-einlesen, --abwesenheiten, "
                  "--stunden und --halten gehen nur einzeln\n"
               << Aufruf;
        return std::nullopt;
    }
    if (zeitenAuftraege > 1
        || (zeitenAuftraege == 1
            && (auftraege > 0 || auftrag.halten || auftrag.woche || auftrag.land
                || auftrag.optimieren || auftrag.pruefen || auftrag.uebersicht || auftrag.ics))) {
        fehler << "personalplan: --zeiten, --zeiten-einlesen, --zeiten-bestaetigen und "
                  "--zeiten-protokoll gehen nur einzeln\n"
               << Aufruf;
        return std::nullopt;
    }
    if (auftrag.land && !auftrag.feiertage && !auftrag.halten
        && (auftrag.woche || auftrag.stunden || auftrag.einlesen || auftrag.abwesenheiten
            || auftrag.optimieren || auftrag.pruefen)) {
        fehler << "personalplan: --land gilt allein, mit --feiertage oder mit --halten\n" << Aufruf;
        return std::nullopt;
    }
    if (auftrag.halten && !auftrag.woche) {
        fehler << "personalplan: --halten braucht --woche\n" << Aufruf;
        return std::nullopt;
    }
    if (auftrag.woche && auftrag.optimieren && !auftrag.halten) {
        fehler << "personalplan: --woche gibt eine gehaltene Woche aus und plant nicht\n" << Aufruf;
        return std::nullopt;
    }
    if ((auftrag.uebersicht || auftrag.ics) && !auftrag.hilfe) {
        const char *wozu = auftrag.ics ? "--ics" : "--uebersicht";
        if (!auftrag.woche) {
            fehler << "personalplan: " << wozu << " gilt nur mit --woche\n" << Aufruf;
            return std::nullopt;
        }
        if (auftrag.pruefen) {
            fehler << "personalplan: " << wozu << " gilt nicht mit --pruefen\n" << Aufruf;
            return std::nullopt;
        }
    }
    if (auftrag.zeit && !auftrag.optimieren && !auftrag.hilfe) {
        fehler << "personalplan: --zeit gilt nur mit --optimieren\n" << Aufruf;
        return std::nullopt;
    }
    if (auftrag.ausgleichen && !auftrag.optimieren) {
        fehler << "personalplan: --ausgleichen gilt nur mit --optimieren\n" << Aufruf;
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

// The absences are those the week carries: whoever is planned while away is
// listed by the check.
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

// The week as the staff read it: the calendar files, whose paths are
// printed unless the overview is, and the overview.
void WocheFuerMitarbeiter(const TAuftrag &auftrag, TPlanablage &ablage, TWoche &woche,
    const TMaListe &liste, std::ostream &aus)
{
    TAbwesenheiten abwesenheiten(ablage);
    woche.SetAbwesenheiten(AbwesenheitsFrage(abwesenheiten, *auftrag.woche),
        GutschriftFrage(abwesenheiten, *auftrag.woche));
    const TWochenuebersicht uebersicht = Wochenuebersicht(woche, liste);
    if (auftrag.ics) {
        const std::vector<std::string> dateien
            = KalenderSchreiben(uebersicht, *auftrag.ics, std::time(nullptr));
        if (!auftrag.uebersicht)
            for (const std::string &datei : dateien)
                aus << datei << '\n';
    }
    if (auftrag.uebersicht) {
        if (auftrag.csv)
            aus << UebersichtCsv(uebersicht);
        else
            aus << "Wochenübersicht " << Wochentext(*auftrag.woche) << "\n\n"
                << UebersichtTabelle(uebersicht);
    }
}

// The week's days as printed: closed days and holidays with their title.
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
    // The week's absences, from the same file, for the check; absences that
    // cannot be read cost the check its reasons, not the plan.
    try {
        TAbwesenheiten abwesenheiten(ablage);
        geladen.Woche->SetAbwesenheiten(AbwesenheitsFrage(abwesenheiten, *auftrag.woche),
            GutschriftFrage(abwesenheiten, *auftrag.woche));
    } catch (const EPlandateiFehler &f) {
        fehler << "personalplan: " << f.what() << '\n';
    }
    // Closed days as the window shows them: not open, so a week staffed on
    // its open days is all staffed.
    const TWochenLage lage = TBetriebskalender(ablage).Woche(*auftrag.woche);
    GeschlosseneTageSetzen(*geladen.Woche, lage);
    const std::vector<TTagesplan> tage = Tagesplaene(*geladen.Woche, lage);
    const bool besetzt = Vollstaendig(tage);
    if (auftrag.uebersicht || auftrag.ics)
        WocheFuerMitarbeiter(auftrag, ablage, *geladen.Woche, liste, aus);
    else
        Ausgeben(auftrag, tage, geladen.Woche->GetAbwesenheiten(), besetzt, {}, aus);
    return besetzt ? AlleBesetzt : NichtAlleBesetzt;
}

// The plan file for a command that writes: refused while a window (or
// another handle) holds it.
std::unique_ptr<TPlanablage> SchreibendOeffnen(const TAuftrag &auftrag)
{
    auto ablage = std::make_unique<TPlanablage>(Plandatei(auftrag));
    ablage->PruefeSchreibbar();
    return ablage;
}

// Sets the state when --land is given (not with --feiertage, where it
// only chooses the list).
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

// Plans the week as "Woche besetzen" does, or with --optimieren as "Woche
// optimieren" does, and keeps it with the hours account's targets. A week
// never planned starts with the workplaces of the last kept one.
int WocheHaltenUndAusgeben(const TAuftrag &auftrag, std::ostream &aus)
{
    TMaListe liste;
    Laden(liste, auftrag.datei);
    const std::unique_ptr<TPlanablage> ablage = SchreibendOeffnen(auftrag);
    LandEinstellen(auftrag, *ablage);
    const TKalenderwoche kw = *auftrag.woche;
    std::optional<TGehalteneWoche> gehalten = ablage->LadeWoche(kw);
    if (!gehalten) {
        gehalten.emplace();
        gehalten->Woche = kw;
        gehalten->Arbeitsplaetze = ArbeitsplaetzeFuerNeueWoche(*ablage, kw);
    }
    const TGeladeneWoche geladen = WocheAusGehaltener(*gehalten, liste);
    TWoche &woche = *geladen.Woche;
    KalenderwocheEinrichten(woche, *ablage, kw);
    std::string optimiert;
    if (auftrag.optimieren) {
        TOptimierEinstellungen einstellungen = OptimierEinstellungen(auftrag);
        if (auftrag.ausgleichen)
            einstellungen.saldo = SaldoVorDerWoche(*ablage, kw);
        optimiert = OptimiertText(WocheOptimieren(woche, liste, einstellungen)) + '\n';
    } else {
        woche.Besetzen(liste);
    }
    ablage->SpeichereWoche(GehalteneAusWoche(woche, kw));
    TStundenkonto(*ablage).SollHalten(kw, SollEintraege(woche, liste));
    const std::vector<TTagesplan> tage = Tagesplaene(woche, TBetriebskalender(*ablage).Woche(kw));
    const bool besetzt = Vollstaendig(tage);
    Ausgeben(auftrag, tage, woche.GetAbwesenheiten(), besetzt, optimiert, aus);
    return besetzt ? AlleBesetzt : NichtAlleBesetzt;
}

int FeiertageAusgeben(const TAuftrag &auftrag, std::ostream &aus)
{
    std::string land;
    if (auftrag.land) {
        land = *auftrag.land;
    } else if (Vorhanden(Plandatei(auftrag))) {
        TPlanablage ablage(Plandatei(auftrag), TPlanablage::TModus::NurLesen);
        land = TBetriebskalender(ablage).Land();
    }
    for (const TFeiertag &f : Feiertage(*auftrag.feiertage, land)) {
        if (auftrag.csv)
            aus << IsoDatum(f.Datum) << ';' << f.Name << '\n';
        else
            aus << Datumstext(f.Datum) << "  " << f.Name << '\n';
    }
    return AlleBesetzt;
}

constexpr const char *AbwesenheitenKopf = "Personalnummer;von;bis;Art;Bemerkung";

int AbwesenheitenAusgeben(const TAuftrag &auftrag, std::ostream &aus, std::ostream &fehler)
{
    const std::string datei = Plandatei(auftrag);
    if (!Vorhanden(datei)) {
        fehler << "personalplan: Die Plandatei " << datei << " gibt es nicht\n";
        return Fehler;
    }
    TPlanablage ablage(datei, TPlanablage::TModus::NurLesen);
    aus << AbwesenheitenKopf << '\n';
    for (const TAbwesenheit &a : TAbwesenheiten(ablage).ImZeitraum(
             std::chrono::year { 1 } / 1 / 1, std::chrono::year { 9999 } / 12 / 31))
        aus << a.PersNr << ';' << IsoDatum(a.Von) << ';' << IsoDatum(a.Bis) << ';' << ArtText(a.Art)
            << ';' << CsvFeld(a.Bemerkung) << '\n';
    return AlleBesetzt;
}

std::optional<TDatum> DatumAusEinemText(const std::string &text)
{
    if (auto iso = DatumAusIso(text))
        return iso;
    return DatumAusText(text);
}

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

int AbwesenheitenEinlesen(const TAuftrag &auftrag, std::ostream &aus, std::ostream &fehler)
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

int StundenAusgeben(const TAuftrag &auftrag, std::ostream &aus, std::ostream &fehler)
{
    const std::string datei = Plandatei(auftrag);
    if (!Vorhanden(datei)) {
        fehler << "personalplan: Die Plandatei " << datei << " gibt es nicht\n";
        return Fehler;
    }
    const TKalenderwoche kw = auftrag.woche.value_or(KalenderwocheVon(Heute()));
    TPlanablage ablage(datei, TPlanablage::TModus::NurLesen);
    if (!ablage.LadeWoche(kw)) {
        fehler << "personalplan: Die Woche " << KalenderwocheText(kw) << " ist nicht geplant\n";
        return Fehler;
    }
    const std::vector<TStundenZeile> zeilen = TStundenkonto(ablage).Woche(kw);
    const std::vector<std::string> kopf { "Personalnummer", "Nachname", "Vorname", "Soll",
        "Gutschrift", "Soll der Woche", "Geplant", "davon Feiertag", "Differenz", "Saldo" };
    std::vector<std::vector<std::string>> tabelle;
    for (const TStundenZeile &z : zeilen)
        tabelle.push_back({ std::to_string(z.Person.PersNr), Utf8AusAnsi(z.Person.Nachname),
            Utf8AusAnsi(z.Person.Vorname), StundenText(z.Soll), StundenText(z.Gutschrift),
            StundenText(z.WochenSoll), StundenText(z.Geplant), StundenText(z.Feiertag),
            StundenText(z.Differenz), StundenText(z.Saldo) });
    if (!auftrag.csv)
        aus << "Stundenkonto " << Wochentext(kw) << '\n';
    // Names to the left, numbers to the right.
    TabelleAusgeben(aus, kopf, tabelle, auftrag.csv, { 1, 2 });
    return AlleBesetzt;
}

// The staff list when one is named or the default file is there.
std::unique_ptr<TMaListe> ListeWennVorhanden(const TAuftrag &auftrag)
{
    if (!auftrag.dateiGenannt && !Vorhanden(auftrag.datei))
        return nullptr;
    auto liste = std::make_unique<TMaListe>();
    Laden(*liste, auftrag.datei);
    return liste;
}

int ZeitenBefehl(const TAuftrag &auftrag, std::ostream &aus, std::ostream &fehler)
{
    const std::string datei = Plandatei(auftrag);
    if (auftrag.zeiten || auftrag.zeitenProtokoll) {
        if (!Vorhanden(datei)) {
            fehler << "personalplan: Die Plandatei " << datei << " gibt es nicht\n";
            return Fehler;
        }
        TPlanablage ablage(datei, TPlanablage::TModus::NurLesen);
        if (auftrag.zeitenProtokoll) {
            ProtokollAusgeben(ablage, auftrag.zeitenProtokoll->first,
                auftrag.zeitenProtokoll->second, auftrag.csv, aus);
            return AlleBesetzt;
        }
        const std::unique_ptr<TMaListe> liste = ListeWennVorhanden(auftrag);
        ZeitenAusgeben(ablage, liste.get(), auftrag.zeiten->first,
            auftrag.zeiten->second, auftrag.csv, aus);
        return AlleBesetzt;
    }
    if (auftrag.zeitenBestaetigen) {
        const std::unique_ptr<TPlanablage> ablage = SchreibendOeffnen(auftrag);
        const int anzahl = ZeitenBestaetigen(
            *ablage, auftrag.zeitenBestaetigen->first, auftrag.zeitenBestaetigen->second, Heute());
        aus << anzahl << (anzahl == 1 ? " Tag" : " Tage") << " bestätigt\n";
        return AlleBesetzt;
    }
    std::ifstream ein(*auftrag.zeitenEinlesen, std::ios::binary);
    if (!ein)
        throw EDateiFehler::NichtGeoeffnet(*auftrag.zeitenEinlesen);
    const std::unique_ptr<TMaListe> liste = ListeWennVorhanden(auftrag);
    std::vector<std::int32_t> nummern;
    if (liste)
        for (std::int32_t i = 1; i <= liste->Count(); ++i)
            if (const TMitarbeiter *m = liste->GetMitarbeiter(i))
                nummern.push_back(m->GetPersNr());
    const auto tage
        = ZeitenLesen(ein, *auftrag.zeitenEinlesen, liste ? &nummern : nullptr, fehler);
    if (!tage)
        return Fehler;
    const std::unique_ptr<TPlanablage> ablage = SchreibendOeffnen(auftrag);
    TArbeitszeiten(*ablage).Halten(*tage);
    aus << tage->size() << (tage->size() == 1 ? " Tag" : " Tage") << " eingelesen\n";
    return AlleBesetzt;
}

// --land alone: sets the state.
int LandSetzen(const TAuftrag &auftrag, std::ostream &aus)
{
    const std::unique_ptr<TPlanablage> ablage = SchreibendOeffnen(auftrag);
    LandEinstellen(auftrag, *ablage);
    aus << "Bundesland: "
        << (auftrag.land->empty() ? "keins (bundesweite Feiertage)"
                                  : std::string(LandName(*auftrag.land)))
        << '\n';
    return AlleBesetzt;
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
        if (auftrag->zeiten || auftrag->zeitenEinlesen || auftrag->zeitenBestaetigen
            || auftrag->zeitenProtokoll)
            return ZeitenBefehl(*auftrag, aus, fehler);
        if (auftrag->feiertage)
            return FeiertageAusgeben(*auftrag, aus);
        if (auftrag->einlesen)
            return AbwesenheitenEinlesen(*auftrag, aus, fehler);
        if (auftrag->abwesenheiten)
            return AbwesenheitenAusgeben(*auftrag, aus, fehler);
        if (auftrag->stunden)
            return StundenAusgeben(*auftrag, aus, fehler);
        if (auftrag->halten)
            return WocheHaltenUndAusgeben(*auftrag, aus);
        if (auftrag->land && !auftrag->woche)
            return LandSetzen(*auftrag, aus);
        if (auftrag->woche)
            return GehalteneWocheAusgeben(*auftrag, aus, fehler);
        TMaListe liste;
        Laden(liste, auftrag->datei);
        const std::unique_ptr<TWoche> woche = ErzeugeStandardWoche();
        DatenSetzen(*woche, KalenderwocheVon(Heute()));
        // The current week's absences, when plans are kept beside the staff
        // file; without one the week plans as it always has.
        const std::string plandatei = Plandatei(*auftrag);
        TOptimierEinstellungen einstellungen = OptimierEinstellungen(*auftrag);
        if (Vorhanden(plandatei)) {
            // A plan file that cannot be read costs the absences, not the plan.
            try {
                TPlanablage ablage(plandatei, TPlanablage::TModus::NurLesen);
                TAbwesenheiten abwesenheiten(ablage);
                woche->SetAbwesenheiten(
                    AbwesenheitsFrage(abwesenheiten, KalenderwocheVon(Heute())));
                if (auftrag->ausgleichen)
                    einstellungen.saldo = SaldoVorDerWoche(ablage, KalenderwocheVon(Heute()));
            } catch (const EPlandateiFehler &f) {
                fehler << "personalplan: " << f.what() << '\n';
            }
        }
        bool besetzt = false;
        std::string optimiert;
        if (auftrag->optimieren) {
            const TOptimierErgebnis ergebnis = WocheOptimieren(*woche, liste, einstellungen);
            besetzt = ergebnis.besetzt == ergebnis.bloecke;
            optimiert = OptimiertText(ergebnis) + '\n';
        } else {
            besetzt = woche->Besetzen(liste);
        }
        Ausgeben(*auftrag, Wochenplan(*woche), woche->GetAbwesenheiten(), besetzt, optimiert, aus);
        return besetzt ? AlleBesetzt : NichtAlleBesetzt;
    } catch (const std::exception &f) {
        fehler << "personalplan: " << f.what() << '\n';
    } catch (...) {
        fehler << "personalplan: Unbekannter Fehler\n";
    }
    return Fehler;
}

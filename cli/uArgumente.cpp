/*
 * Turns the arguments into a TAuftrag and puts together the usage and help texts. Lesen joins the
 * shared options with those of the commands, lets each option's setter check and store its value,
 * and files the values in TAuftrag::gegeben. After the last argument the shared rule and then the
 * commands may refuse the mix of options. A refusal writes the reason and the usage to fehler and
 * returns nothing; a request for help skips the checks on the mix.
 */
#include "uArgumente.h"

#include "uFeiertage.h"

#include <cmath>
#include <exception>
#include <sstream>

namespace
{

// Ends in a line break because AufrufText appends the lines of the commands directly.
constexpr const char *Aufruf
    = "Aufruf: personalplan [--woche JJJJ-Www [--halten]] [--plaene DATEI] [--csv] [--pruefen] "
      "[--optimieren [--zeit SEKUNDEN] [--ausgleichen]] [--stunden] [--land XX] [--uebersicht] "
      "[--ics ORDNER] [MITARBEITERDATEI]\n"
      "       personalplan --feiertage JAHR [--land XX] [--csv]\n"
      "       personalplan --abwesenheiten-einlesen DATEI.csv | --abwesenheiten "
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
      "  --abwesenheiten  die gehaltenen Abwesenheiten in derselben Form ausgeben\n";
// After the options of every command, so that the help ends as it always did.
constexpr const char *HilfeZeigen = "  -h, --help   diese Hilfe zeigen\n";
constexpr const char *Rueckgabe
    = "Rückgabewert: 0 alle Schichten der offenen Tage besetzt, 1 nicht alle, 2 Fehler (auch: "
      "Woche oder Plandatei nicht vorhanden, Plandatei in einem Fenster geöffnet).\n";

// "2", "0.5" or "0,5": seconds above 0 and at most a day.
std::optional<double> Sekunden(std::string text)
{
    // Each comma becomes a decimal point, so "0,5" is half a second and "1,000" is one second, not
    // a thousand.
    for (char &c : text)
        if (c == ',')
            c = '.';
    std::size_t gelesen = 0;
    double wert = 0.0;
    // std::stod throws when the text holds no number or one out of range; both count as a bad
    // value.
    try {
        wert = std::stod(text, &gelesen);
    } catch (const std::exception &) {
        return std::nullopt;
    }
    // stod stops at the first character that does not fit, so the length shows a remainder: "10s"
    // reads 2 of 3 characters. It also accepts "nan" and "inf", and NaN would slip through both
    // comparisons, hence isfinite.
    if (gelesen != text.size() || !std::isfinite(wert) || wert <= 0.0 || wert > 86400.0)
        return std::nullopt;
    return wert;
}

// The options several commands read.
const std::vector<TOption> &GemeinsameOptionen()
{
    // Built once, on the first call; Lesen works on a copy.
    static const std::vector<TOption> optionen {
        Schalter({ "--csv" }, &TAuftrag::csv),
        Schalter({ "--pruefen" }, &TAuftrag::pruefen),
        Schalter({ "-h", "--help" }, &TAuftrag::hilfe),
        Schalter({ "--optimieren" }, &TAuftrag::optimieren),
        Schalter({ "--ausgleichen" }, &TAuftrag::ausgleichen),
        { { "--zeit" }, true, "--zeit braucht eine Zahl von Sekunden über 0",
            [](TAuftrag &auftrag, const std::string &wert) {
                // A bad value leaves the field empty, and that is what reports the failure to
                // Lesen.
                auftrag.zeit = Sekunden(wert);
                return auftrag.zeit.has_value();
            } },
        { { "--woche" }, true, "--woche braucht eine Kalenderwoche wie 2026-W52",
            [](TAuftrag &auftrag, const std::string &wert) {
                auftrag.woche = KalenderwocheAusText(wert);
                return auftrag.woche.has_value();
            } },
        { { "--land" }, true, "--land braucht ein Bundesland wie BY oder keins",
            [](TAuftrag &auftrag, const std::string &wert) {
                if (wert != "keins" && !IstBundesland(wert))
                    return false;
                // With "keins" the field is set but holds empty text, which differs from the unset
                // field without --land.
                auftrag.land = wert == "keins" ? std::string() : wert;
                return true;
            } },
        { { "--plaene" }, true, "--plaene braucht eine Datei",
            [](TAuftrag &auftrag, const std::string &wert) {
                auftrag.plaene = wert;
                return true;
            } },
    };
    return optionen;
}

// The pointer leads into the vector passed in, so the vector must not change while it is used. The
// first match wins: a shared option comes before a command's option of the same name.
const TOption *Suchen(const std::vector<TOption> &optionen, const std::string &name)
{
    for (const TOption &option : optionen)
        for (const std::string &n : option.namen)
            if (n == name)
                return &option;
    return nullptr;
}

// The modes that exclude each other.
std::string Widerspruch(const TAuftrag &auftrag)
{
    // Each mode counts 1. Two of them are refused, and so is one together with --halten, while
    // --halten without any of the four passes here.
    const int auftraege = (auftrag.feiertage ? 1 : 0) + (auftrag.einlesen ? 1 : 0)
        + (auftrag.abwesenheiten ? 1 : 0) + (auftrag.stunden ? 1 : 0);
    if (auftraege > 1 || (auftraege == 1 && auftrag.halten))
        return "--feiertage, --abwesenheiten-einlesen, --abwesenheiten, --stunden und --halten "
               "gehen nur einzeln";
    return {};
}

} // namespace

TOption Schalter(std::vector<std::string> namen, bool TAuftrag::*feld)
{
    // The assignment yields true, so the same expression sets the flag and tells Lesen that the
    // value is good.
    return { std::move(namen), false, {},
        [feld](TAuftrag &auftrag, const std::string &) { return auftrag.*feld = true; } };
}

std::string AufrufText(const TBefehlsliste &befehle)
{
    std::string text = Aufruf;
    for (const auto &befehl : befehle)
        text += befehl->Aufruf();
    return text;
}

// The commands' lines go between the shared help and the closing lines on --help and the exit
// status, in list order.
std::string HilfeText(const TBefehlsliste &befehle)
{
    std::string text = AufrufText(befehle) + Hilfe;
    for (const auto &befehl : befehle)
        text += befehl->Hilfe();
    return text + HilfeZeigen + Rueckgabe;
}

std::optional<TAuftrag> Lesen(
    const std::vector<std::string> &argumente, const TBefehlsliste &befehle, std::ostream &fehler)
{
    // The table must be complete before the loop over the arguments, since Suchen returns pointers
    // into it.
    std::vector<TOption> optionen = GemeinsameOptionen();
    for (const auto &befehl : befehle)
        for (TOption &option : befehl->Optionen())
            optionen.push_back(std::move(option));
    const std::string aufruf = AufrufText(befehle);

    TAuftrag auftrag;
    bool mitOptionen = true;
    for (std::size_t i = 0; i < argumente.size(); ++i) {
        const std::string &argument = argumente[i];
        // After "--" nothing is looked up any more, so a staff file may have a name that begins
        // with a dash.
        const TOption *option = mitOptionen ? Suchen(optionen, argument) : nullptr;
        if (mitOptionen && argument == "--") {
            mitOptionen = false;
        } else if (option) {
            std::string wert;
            bool gut = true;
            std::vector<std::string> weitere;
            if (option->mitWert) {
                // The value and all further ones must be there before any is taken: at i = 0 with
                // one further value, at least 3 arguments. A value is taken whatever it looks
                // like, so "--plaene --csv" names a file "--csv".
                gut = i + 1 + option->weitereWerte < argumente.size();
                if (gut) {
                    wert = argumente[++i];
                    for (std::size_t k = 0; k < option->weitereWerte; ++k)
                        weitere.push_back(argumente[++i]);
                }
            }
            // A switch passes an empty value; an option without a setter accepts any value.
            if (gut && option->setzen)
                gut = option->setzen(auftrag, wert);
            if (!gut) {
                fehler << "personalplan: " << option->meldung << '\n' << aufruf;
                return std::nullopt;
            }
            // Filed under the first name whichever was typed, so "--help" is found as "-h".
            // Repeating an option appends its values, which lets a command count how often it was
            // given.
            std::vector<std::string> &werte = auftrag.gegeben[option->namen.front()];
            werte.push_back(wert);
            werte.insert(werte.end(), weitere.begin(), weitere.end());
        } else if (mitOptionen && argument.size() > 1 && argument.front() == '-') {
            fehler << "personalplan: Unbekannte Option " << argument << '\n' << aufruf;
            return std::nullopt;
        } else if (auftrag.dateiGenannt) {
            fehler << "personalplan: Mehr als eine Mitarbeiterdatei angegeben\n" << aufruf;
            return std::nullopt;
        } else {
            auftrag.datei = argument;
            auftrag.dateiGenannt = true;
        }
    }
    // Help is given even for options that exclude each other; an unknown option or a bad value has
    // already ended the reading above.
    if (auftrag.hilfe)
        return auftrag;
    std::string grund = Widerspruch(auftrag);
    // Stops at the first objection, so only one reason is printed, and the shared rule has
    // precedence over the commands.
    for (std::size_t i = 0; grund.empty() && i < befehle.size(); ++i)
        grund = befehle[i]->Widerspruch(auftrag);
    if (!grund.empty()) {
        fehler << "personalplan: " << grund << '\n' << aufruf;
        return std::nullopt;
    }
    return auftrag;
}

#include "uPlanEinstellungen.h"

#include "uDeutsch.h"

#include <charconv>
#include <cmath>

namespace
{

// The dialog's ranges: a day has 24 hours, a week 168.
const std::vector<TPlanRegel> Tabelle {
    { "ruhezeit", TPlanRegel::TArt::Stunden, 24.0,
        [](const TPlanEinstellungen &e) { return e.regeln.MindestRuhezeit; },
        [](TPlanEinstellungen &e, double w) { e.regeln.MindestRuhezeit = w; } },
    { "tageszeit", TPlanRegel::TArt::Stunden, 24.0,
        [](const TPlanEinstellungen &e) { return e.regeln.HoechstTageszeit; },
        [](TPlanEinstellungen &e, double w) { e.regeln.HoechstTageszeit = w; } },
    { "pausen", TPlanRegel::TArt::Schalter, 1.0,
        [](const TPlanEinstellungen &e) { return e.regeln.PausePruefen ? 1.0 : 0.0; },
        [](TPlanEinstellungen &e, double w) { e.regeln.PausePruefen = w != 0.0; } },
    { "pause_nach", TPlanRegel::TArt::Stunden, 24.0,
        [](const TPlanEinstellungen &e) { return e.regeln.PauseNach; },
        [](TPlanEinstellungen &e, double w) { e.regeln.PauseNach = w; } },
    { "pause_mindestens", TPlanRegel::TArt::Stunden, 24.0,
        [](const TPlanEinstellungen &e) { return e.regeln.MindestPause; },
        [](TPlanEinstellungen &e, double w) { e.regeln.MindestPause = w; } },
    { "wochenzeit", TPlanRegel::TArt::Stunden, 168.0,
        [](const TPlanEinstellungen &e) { return e.regeln.HoechstWochenzeit; },
        [](TPlanEinstellungen &e, double w) { e.regeln.HoechstWochenzeit = w; } },
    { "ueber_soll", TPlanRegel::TArt::Stunden, 168.0,
        [](const TPlanEinstellungen &e) { return e.regeln.ErlaubtUeberSoll; },
        [](TPlanEinstellungen &e, double w) { e.regeln.ErlaubtUeberSoll = w; } },
    { "ruhezeit_beim_planen", TPlanRegel::TArt::Schalter, 1.0,
        [](const TPlanEinstellungen &e) { return e.ruhezeitEinhalten ? 1.0 : 0.0; },
        [](TPlanEinstellungen &e, double w) { e.ruhezeitEinhalten = w != 0.0; } },
    { "zeitgrenze", TPlanRegel::TArt::Sekunden, 3600.0,
        [](const TPlanEinstellungen &e) { return e.optimierSekunden; },
        [](TPlanEinstellungen &e, double w) { e.optimierSekunden = w; } },
};

std::string Namen()
{
    std::string namen;
    for (const TPlanRegel &r : Tabelle)
        namen += (namen.empty() ? "" : ", ") + std::string(r.Name);
    return namen;
}

std::string Erlaubt(const TPlanRegel &r)
{
    const std::string name(r.Name);
    switch (r.Art) {
    case TPlanRegel::TArt::Schalter:
        return name + " braucht an oder aus";
    case TPlanRegel::TArt::Sekunden:
        return name + " braucht ganze Sekunden von 1 bis " + StundenText(r.Bis);
    case TPlanRegel::TArt::Stunden:
        break;
    }
    return name + " braucht Stunden von 0 bis " + StundenText(r.Bis)
        + " mit höchstens zwei Nachkommastellen (z. B. " + name + "=10,5)";
}

// "10,5" or "10.5"; nothing for anything else.
std::optional<double> Zahl(std::string_view text)
{
    std::string punkt(text);
    for (char &c : punkt)
        if (c == ',')
            c = '.';
    double wert = 0.0;
    const auto [ende, fehler] = std::from_chars(punkt.data(), punkt.data() + punkt.size(), wert);
    if (fehler != std::errc() || ende != punkt.data() + punkt.size() || punkt.empty()
        || !std::isfinite(wert))
        return std::nullopt;
    return wert;
}

} // namespace

const std::vector<TPlanRegel> &Regeltabelle()
{
    return Tabelle;
}

std::string RegelWertText(const TPlanRegel &regel, const TPlanEinstellungen &einstellungen)
{
    const double wert = regel.Lesen(einstellungen);
    if (regel.Art == TPlanRegel::TArt::Schalter)
        return wert != 0.0 ? "an" : "aus";
    return StundenText(wert);
}

std::vector<std::pair<std::string, std::string>> RegelnAlsText(
    const TPlanEinstellungen &einstellungen)
{
    std::vector<std::pair<std::string, std::string>> regeln;
    for (const TPlanRegel &r : Tabelle)
        regeln.emplace_back(r.Name, RegelWertText(r, einstellungen));
    return regeln;
}

std::optional<std::string> RegelSetzen(
    TPlanEinstellungen &einstellungen, std::string_view name, std::string_view wert)
{
    for (const TPlanRegel &r : Tabelle) {
        if (name != r.Name)
            continue;
        if (r.Art == TPlanRegel::TArt::Schalter) {
            if (wert != "an" && wert != "aus")
                return Erlaubt(r);
            r.Setzen(einstellungen, wert == "an" ? 1.0 : 0.0);
            return std::nullopt;
        }
        const std::optional<double> zahl = Zahl(wert);
        const double stellen = r.Art == TPlanRegel::TArt::Sekunden ? 1.0 : 100.0;
        const double minimum = r.Art == TPlanRegel::TArt::Sekunden ? 1.0 : 0.0;
        // What the dialog's field can show, so that it shows what was set.
        if (!zahl || *zahl < minimum || *zahl > r.Bis
            || std::abs(*zahl * stellen - std::round(*zahl * stellen)) > 1e-6)
            return Erlaubt(r);
        r.Setzen(einstellungen, std::round(*zahl * stellen) / stellen);
        return std::nullopt;
    }
    return "Unbekannte Regel \"" + std::string(name) + "\"; erlaubt sind " + Namen();
}

std::optional<std::string> RegelSetzen(
    TPlanEinstellungen &einstellungen, std::string_view zuweisung)
{
    const std::size_t gleich = zuweisung.find('=');
    if (gleich == std::string_view::npos)
        return "Eine Regel braucht die Form name=wert; erlaubt sind " + Namen();
    return RegelSetzen(einstellungen, zuweisung.substr(0, gleich), zuweisung.substr(gleich + 1));
}

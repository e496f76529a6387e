/*
 * Reads and writes the plan settings as pairs of name and text. The working-time rules come from
 * the RegelWerte table, while the rest-time option and the time limit are handled by name ahead of
 * it, in RegelWert as in RegelSetzen. Setting returns an empty optional on success, otherwise a
 * message, with the settings left as they were.
 */
#include "uPlanEinstellungen.h"

#include "uDeutsch.h"

#include <charconv>
#include <cmath>

namespace
{

constexpr std::string_view RuhezeitBeimPlanen = "ruhezeit_beim_planen";
constexpr std::string_view Zeitgrenze = "zeitgrenze";
// The dialog's field for the time limit.
constexpr double HoechstensSekunden = 3600.0;

std::string Namen()
{
    std::string namen;
    for (const std::string &name : RegelNamen())
        namen += (namen.empty() ? "" : ", ") + name;
    return namen;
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
    // from_chars stops at the first character it cannot use, so the end must have been reached:
    // "1.234,5" becomes "1.234.5" and is refused. It also reads "inf" and "nan", which isfinite
    // turns away.
    if (punkt.empty() || fehler != std::errc() || ende != punkt.data() + punkt.size()
        || !std::isfinite(wert))
        return std::nullopt;
    return wert;
}

bool HoechstensZweiStellen(double wert)
{
    // The tolerance absorbs binary rounding: 1.1 * 100 comes out slightly above 110 and passes,
    // while 10.125 gives 1012.5, half a unit from a whole number, and fails.
    return std::abs(wert * 100.0 - std::round(wert * 100.0)) <= 1e-6;
}

} // namespace

std::vector<std::string> RegelNamen()
{
    std::vector<std::string> namen;
    for (const TRegelWert &wert : RegelWerte())
        namen.emplace_back(wert.name);
    namen.emplace_back(RuhezeitBeimPlanen);
    namen.emplace_back(Zeitgrenze);
    return namen;
}

std::optional<std::string> RegelWert(const TPlanEinstellungen &einstellungen, std::string_view name)
{
    if (name == RuhezeitBeimPlanen)
        return std::string(einstellungen.ruhezeitEinhalten ? "an" : "aus");
    if (name == Zeitgrenze)
        return StundenText(einstellungen.optimierSekunden);
    if (const TRegelWert *wert = RegelWertNamens(name))
        return RegelWertText(einstellungen.regeln, *wert);
    return std::nullopt;
}

std::vector<std::pair<std::string, std::string>> RegelnAlsText(
    const TPlanEinstellungen &einstellungen)
{
    std::vector<std::pair<std::string, std::string>> regeln;
    // The dereference relies on RegelWert knowing each name that RegelNamen lists, so a new name
    // must be added to both.
    for (const std::string &name : RegelNamen())
        regeln.emplace_back(name, *RegelWert(einstellungen, name));
    return regeln;
}

std::optional<std::string> RegelSetzen(
    TPlanEinstellungen &einstellungen, std::string_view name, std::string_view wert)
{
    const std::string n(name);
    if (name == RuhezeitBeimPlanen) {
        if (wert != "an" && wert != "aus")
            return n + " braucht an oder aus";
        einstellungen.ruhezeitEinhalten = wert == "an";
        return std::nullopt;
    }
    if (name == Zeitgrenze) {
        const std::optional<double> zahl = Zahl(wert);
        // Whole seconds only: "10,5" parses, but differs from its rounded value 11 and is refused.
        if (!zahl || *zahl < 1.0 || *zahl > HoechstensSekunden || *zahl != std::round(*zahl))
            return n + " braucht ganze Sekunden von 1 bis 3600";
        einstellungen.optimierSekunden = *zahl;
        return std::nullopt;
    }
    const TRegelWert *regel = RegelWertNamens(name);
    if (regel == nullptr)
        return "Unbekannte Regel \"" + n + "\"; erlaubt sind " + Namen();
    // A copy takes the value first, because the decimals of hours can be checked only once they
    // are read; a refusal then leaves the settings untouched.
    TArbeitszeitRegeln neu = einstellungen.regeln;
    const bool gelesen = RegelWertSetzen(neu, *regel, wert);
    if (regel->schalter != nullptr && !gelesen)
        return n + " braucht an oder aus";
    if (regel->anzahl != nullptr && !gelesen)
        return n + " braucht eine ganze Zahl von 0 bis 26";
    if (regel->stunden != nullptr && (!gelesen || !HoechstensZweiStellen(neu.*regel->stunden)))
        return n + " braucht Stunden von 0 bis 168 mit höchstens zwei Nachkommastellen (z. B. " + n
            + "=10,5)";
    einstellungen.regeln = neu;
    return std::nullopt;
}

std::optional<std::string> RegelSetzen(
    TPlanEinstellungen &einstellungen, std::string_view zuweisung)
{
    // The first = divides, and any further one belongs to the value. In "zeitgrenze=10" it stands
    // at position 10, so the value starts at 11; with nothing behind it the value is empty.
    const std::size_t gleich = zuweisung.find('=');
    if (gleich == std::string_view::npos)
        return "Eine Regel braucht die Form name=wert; erlaubt sind " + Namen();
    return RegelSetzen(einstellungen, zuweisung.substr(0, gleich), zuweisung.substr(gleich + 1));
}

/*
 * Finds personnel numbers held more than once and words the message about them, or an empty string
 * when there is nothing to report. DoppeltePersonalnummern first compares bare numbers in
 * Wiederholt and only on a repeat lets Sammeln group the names by number for Text to phrase.
 * PersonalnummerVergeben instead asks about one number and stops at its first holder, sharing its
 * wording with PersonalnummerHatSchon.
 */
#include "uPersonalnummern.h"

#include "uAnsiUtf8.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <vector>

namespace
{

std::string Name(const TMitarbeiter &m)
{
    return Utf8AusAnsi(m.GetNachname()) + ", " + Utf8AusAnsi(m.GetVorname());
}

// Adds to what `namen` holds already, so a second call with another list brings holders from both
// together under one number, the first list's names in front.
void Sammeln(const TMaListe &liste, std::map<std::int32_t, std::vector<std::string>> &namen)
{
    for (std::int32_t i = 1; i <= liste.Count(); ++i) {
        const TMitarbeiter &m = *liste.GetMitarbeiter(i);
        namen[m.GetPersNr()].push_back(Name(m));
    }
}

// Names contain a comma themselves, so semicolons part them: three give "A; B und C", a single one
// stands alone.
std::string Aufzaehlung(const std::vector<std::string> &namen)
{
    std::string text;
    for (std::size_t i = 0; i < namen.size(); ++i)
        text += (i == 0 ? "" : i + 1 == namen.size() ? " und " : "; ") + namen[i];
    return text;
}

std::string Text(const std::map<std::int32_t, std::vector<std::string>> &namen)
{
    std::vector<std::pair<std::int32_t, const std::vector<std::string> *>> doppelt;
    // The map is sorted, so the numbers come out ascending. The pointers refer into `namen`, which
    // outlives them.
    for (const auto &[nr, wer] : namen)
        if (wer.size() > 1)
            doppelt.emplace_back(nr, &wer);
    if (doppelt.empty())
        return {};
    if (doppelt.size() == 1)
        return "Die Personalnummer " + std::to_string(doppelt.front().first)
            + " ist doppelt vergeben: " + Aufzaehlung(*doppelt.front().second);
    // A list loaded twice would name every employee; the first say enough.
    constexpr std::size_t Hoechstens = 6;
    std::string text = "Die Personalnummern ";
    for (std::size_t i = 0; i < std::min(doppelt.size(), Hoechstens); ++i)
        text += (i > 0 ? ", " : "") + std::to_string(doppelt[i].first) + " ("
            + Aufzaehlung(*doppelt[i].second) + ")";
    // With eight repeated numbers six are spelled out and " und 2 weitere" follows.
    if (doppelt.size() > Hoechstens)
        text += " und " + std::to_string(doppelt.size() - Hoechstens) + " weitere";
    return text + " sind doppelt vergeben";
}

// Asked at every change of a kept week: the names are looked up only when
// a number does repeat.
bool Wiederholt(const TMaListe &liste, const TMaListe *dazu)
{
    std::vector<std::int32_t> nummern;
    nummern.reserve(static_cast<std::size_t>(liste.Count() + (dazu ? dazu->Count() : 0)));
    for (const TMaListe *l : { &liste, dazu })
        if (l != nullptr)
            for (std::int32_t i = 1; i <= l->Count(); ++i)
                nummern.push_back(l->GetMitarbeiter(i)->GetPersNr());
    // Sorting brings equal numbers side by side, so comparing neighbours is enough: 103, 101, 103
    // becomes 101, 103, 103.
    std::sort(nummern.begin(), nummern.end());
    return std::adjacent_find(nummern.begin(), nummern.end()) != nummern.end();
}

} // namespace

std::string DoppeltePersonalnummern(const TMaListe &liste)
{
    if (!Wiederholt(liste, nullptr))
        return {};
    std::map<std::int32_t, std::vector<std::string>> namen;
    Sammeln(liste, namen);
    return Text(namen);
}

std::string DoppeltePersonalnummern(const TMaListe &liste, const TMaListe &dazu)
{
    if (!Wiederholt(liste, &dazu))
        return {};
    std::map<std::int32_t, std::vector<std::string>> namen;
    Sammeln(liste, namen);
    Sammeln(dazu, namen);
    return Text(namen);
}

std::string PersonalnummerVergeben(
    const TMaListe &liste, std::int32_t persNr, const TMitarbeiter *ausser)
{
    for (std::int32_t i = 1; i <= liste.Count(); ++i) {
        const TMitarbeiter &m = *liste.GetMitarbeiter(i);
        // `ausser` is told apart by address, not by number, so an employee being edited may keep
        // his own number while another with the same one is still found.
        if (&m != ausser && m.GetPersNr() == persNr)
            return PersonalnummerHatSchon(m) + ".";
    }
    return {};
}

std::string PersonalnummerHatSchon(const TMitarbeiter &inhaber)
{
    return "Die Personalnummer " + std::to_string(inhaber.GetPersNr()) + " hat schon "
        + Name(inhaber);
}

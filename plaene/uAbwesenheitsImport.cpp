/*
 * Turns the bytes of a CSV file into absences to add, and gathers the faults of all lines instead
 * of stopping at the first. AbwesenheitenAuswerten splits the text and hands each line to
 * AbwesenheitLesen, which fills in an absence or returns a fault. GehalteneAuslassen then takes
 * out what the plan holds already; both recognise a repeat by Schluessel. Nothing is written to
 * the database here, so the caller has to look at Fehler before storing Neue.
 */
#include "uAbwesenheitsImport.h"

#include "uCsv.h"
#include "uFehler.h"
#include "uKalenderwoche.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <optional>
#include <set>
#include <sstream>
#include <tuple>

namespace
{

// A field as a message shows it: a long one is cut after a few words, at
// a character's boundary (the text is UTF-8 by now).
std::string Gezeigt(const std::string &feld)
{
    constexpr std::size_t Hoechstens = 40;
    std::size_t zeichen = 0;
    for (std::size_t i = 0; i < feld.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a character and are not counted.
        if ((static_cast<unsigned char>(feld[i]) & 0xC0) == 0x80)
            continue;
        // True at the first byte of the 41st character, so exactly 40 characters are shown whole
        // and the cut splits none.
        if (zeichen++ == Hoechstens)
            return feld.substr(0, i) + "…";
    }
    return feld;
}

// The first control character (C0, DEL or C1) of a UTF-8 text, as "0x07".
std::optional<std::string> Steuerzeichen(const std::string &text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // Lies above every byte value and stands for "nothing found".
        unsigned zeichen = 0x100;
        if (c < 0x20 || c == 0x7F)
            zeichen = c;
        else if (c == 0xC2 && i + 1 < text.size()) {
            // UTF-8 writes U+0080 to U+009F as 0xC2 and a byte equal to the code point, so the
            // second byte can be shown as it is: 0xC2 0x85 gives "0x85".
            const auto folge = static_cast<unsigned char>(text[i + 1]);
            if (folge >= 0x80 && folge <= 0x9F)
                zeichen = folge;
        }
        if (zeichen < 0x100) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "0x%02X", zeichen);
            return std::string(hex);
        }
    }
    return std::nullopt;
}

// In the order of the fields, as AbwesenheitLesen indexes it by field number.
constexpr const char *Feldnamen[] = { "Personalnummer", "von", "bis", "Art", "Bemerkung" };

// Empty when the line is good; else the fault, in German.
std::string AbwesenheitLesen(
    std::string_view zeile, const std::vector<std::int32_t> *nummern, TAbwesenheit &ergebnis)
{
    const auto felder = CsvFelder(zeile);
    if (!felder)
        return "Anführungszeichen nicht geschlossen";
    // Also keeps the index into Feldnamen below within its five names.
    if (felder->size() < 4 || felder->size() > 5)
        return "erwartet 4 oder 5 Felder (Personalnummer;von;bis;Art;Bemerkung), gefunden "
            + std::to_string(felder->size());
    const std::vector<std::string> &f = *felder;
    // Comes before the messages that quote a field, so that none of them carries a control
    // character.
    for (std::size_t i = 0; i < f.size(); ++i)
        if (const auto steuer = Steuerzeichen(f[i]))
            return std::string("Feld ") + Feldnamen[i] + " enthält das Steuerzeichen " + *steuer;
    std::int32_t nr = 0;
    {
        // The number must use up the field: "12a" and "12 " fail at eof, and 2147483648 fails
        // because it overflows. Leading blanks are skipped by the stream.
        std::istringstream ein(f[0]);
        if (!(ein >> nr) || !ein.eof() || nr < 0)
            return "Personalnummer \"" + Gezeigt(f[0]) + "\" ist keine Zahl";
    }
    // Without a list any number from 0 up is accepted; an empty list refuses them all.
    if (nummern && std::find(nummern->begin(), nummern->end(), nr) == nummern->end())
        return "Personalnummer " + Gezeigt(f[0]) + " gibt es in der Mitarbeiterdatei nicht";
    const auto von = DatumAusEinemText(f[1]);
    if (!von)
        return "Datum \"" + Gezeigt(f[1]) + "\" ist ungültig (JJJJ-MM-TT oder TT.MM.JJJJ)";
    const auto bis = DatumAusEinemText(f[2]);
    if (!bis)
        return "Datum \"" + Gezeigt(f[2]) + "\" ist ungültig (JJJJ-MM-TT oder TT.MM.JJJJ)";
    if (*bis < *von)
        return "das Ende liegt vor dem Beginn";
    std::optional<TAbwesenheitsArt> art;
    // Both sides are put in lower case, so "KRANK" and "urlaub" are understood. tolower needs the
    // cast, as a negative char is undefined for it.
    std::string klein = f[3];
    for (char &c : klein)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const auto a : { TAbwesenheitsArt::Urlaub, TAbwesenheitsArt::Krank, TAbwesenheitsArt::Frei,
             TAbwesenheitsArt::Sonstiges }) {
        std::string soll(ArtText(a));
        for (char &c : soll)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (klein == soll)
            art = a;
    }
    if (!art)
        return "Art \"" + Gezeigt(f[3]) + "\" ist keine von Urlaub, krank, frei, sonstiges";
    // The result is written here alone, once all checks have passed. Id stays 0 until the database
    // gives one, and a missing fifth field equals an empty remark.
    ergebnis = { 0, nr, *von, *bis, *art, f.size() == 5 ? f[4] : std::string() };
    return {};
}

// An absence without its Id, to find it among the kept ones.
auto Schluessel(const TAbwesenheit &a)
{
    // The tuple holds copies, so a key in a set stays valid after its absence has been moved away.
    return std::tuple(a.PersNr, a.Von, a.Bis, a.Art, a.Bemerkung);
}

using TSchluessel = decltype(Schluessel(TAbwesenheit {}));

} // namespace

// Under the head, "12;2026-03-02;2026-03-06;Urlaub" followed by "12;02.03.2026;06.03.2026;urlaub;"
// gives one entry in Neue and 1 in Vorhanden, as both lines yield the same key.
TAbwesenheitsImport AbwesenheitenAuswerten(
    std::string_view inhalt, const std::vector<std::int32_t> *nummern)
{
    // Not UTF-8: the file is Windows-1252, byte for byte a character.
    const std::vector<std::string> zeilen = CsvZeilen(CsvText(inhalt));
    std::set<TSchluessel> bekannt;
    TAbwesenheitsImport ergebnis;
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        const std::string &zeile = zeilen[i];
        // Counted from 1 with empty lines included, so that messages name the line of the file.
        const int nr = static_cast<int>(i + 1);
        // The head is skipped on the first line only; further down it is reported, as its first
        // field is no number.
        if (zeile.empty() || (nr == 1 && zeile == AbwesenheitenKopf))
            continue;
        TAbwesenheit abwesenheit;
        const std::string grund = AbwesenheitLesen(zeile, nummern, abwesenheit);
        if (!grund.empty())
            ergebnis.Fehler.push_back("Zeile " + std::to_string(nr) + ": " + grund);
        else if (!bekannt.insert(Schluessel(abwesenheit)).second)
            ++ergebnis.Vorhanden;
        else
            ergebnis.Neue.push_back(std::move(abwesenheit));
    }
    return ergebnis;
}

void GehalteneAuslassen(TAbwesenheitsImport &import, const std::vector<TAbwesenheit> &gehalten)
{
    std::set<TSchluessel> bekannt;
    for (const TAbwesenheit &a : gehalten)
        bekannt.insert(Schluessel(a));
    // remove_if keeps the order of the rest and returns where the leftover tail begins. Its length
    // is the number left out and must be added before erase: of five with two known, the tail is 2
    // long.
    const auto weg = std::remove_if(import.Neue.begin(), import.Neue.end(),
        [&](const TAbwesenheit &a) { return bekannt.contains(Schluessel(a)); });
    import.Vorhanden += static_cast<int>(import.Neue.end() - weg);
    import.Neue.erase(weg, import.Neue.end());
}

// Any bytes as an absence file for --abwesenheiten-einlesen. What is taken
// must be sound (Von not after Bis, texts UTF-8 without control
// characters), every message short and printable, and what is taken must
// read back the same from the file --abwesenheiten would write of it, and
// then count as kept. The first byte chooses whether the staff list names
// the numbers 0..9.

#include "FuzzHilfen.h"

#include "uAbwesenheitsImport.h"
#include "uAnsiUtf8.h"
#include "uKalenderwoche.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace
{

bool HatSteuerzeichen(std::string_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c == 0x7F)
            return true;
        if (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80
            && static_cast<unsigned char>(text[i + 1]) <= 0x9F)
            return true;
    }
    return false;
}

// As --abwesenheiten writes a field.
std::string CsvFeld(const std::string &text)
{
    if (text.find_first_of(";\"\n") == std::string::npos)
        return text;
    std::string feld = "\"";
    for (const char c : text) {
        if (c == '"')
            feld += '"';
        feld += c;
    }
    return feld + '"';
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *daten, std::size_t groesse)
{
    if (groesse == 0)
        return 0;
    const bool mitListe = (daten[0] & 1) != 0;
    const std::vector<std::int32_t> nummern { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9 };
    const std::string_view inhalt(reinterpret_cast<const char *>(daten + 1), groesse - 1);

    const TAbwesenheitsImport gelesen
        = AbwesenheitenAuswerten(inhalt, mitListe ? &nummern : nullptr);
    for (const std::string &fehler : gelesen.Fehler) {
        // A line of 2 KB may not come back as a message of 2 KB.
        if (fehler.size() > 400)
            Verletzt("Meldung nicht gekürzt");
        if (!IstUtf8(fehler) || HatSteuerzeichen(fehler))
            Verletzt("Meldung mit ungültigem Text oder Steuerzeichen");
    }
    if (!gelesen.Fehler.empty())
        return 0;

    std::string zurueck(AbwesenheitenKopf);
    zurueck += '\n';
    for (const TAbwesenheit &a : gelesen.Neue) {
        if (a.Bis < a.Von)
            Verletzt("Ende vor dem Beginn eingelesen");
        if (mitListe && (a.PersNr < 0 || a.PersNr > 9))
            Verletzt("Personalnummer außerhalb der Liste eingelesen");
        if (!IstUtf8(a.Bemerkung) || HatSteuerzeichen(a.Bemerkung))
            Verletzt("Bemerkung mit ungültigem Text oder Steuerzeichen");
        zurueck += std::to_string(a.PersNr) + ';' + IsoDatum(a.Von) + ';' + IsoDatum(a.Bis) + ';'
            + std::string(ArtText(a.Art)) + ';' + CsvFeld(a.Bemerkung) + '\n';
    }

    TAbwesenheitsImport wieder = AbwesenheitenAuswerten(zurueck, mitListe ? &nummern : nullptr);
    if (!wieder.Fehler.empty() || wieder.Neue != gelesen.Neue || wieder.Vorhanden != 0)
        Verletzt("Ausgabe liest sich nicht so zurück");
    // Read in again, all of it is kept already.
    GehalteneAuslassen(wieder, gelesen.Neue);
    if (!wieder.Neue.empty() || wieder.Vorhanden != static_cast<int>(gelesen.Neue.size()))
        Verletzt("Gehaltene nicht erkannt");
    return 0;
}

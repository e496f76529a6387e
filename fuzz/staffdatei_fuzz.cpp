// Any bytes as a staff file: loading must not crash or allocate beyond what
// the file holds, and what was loaded must survive a save and a reload.

#include "FuzzHilfen.h"

#include "uFehler.h"
#include "uMAListe.h"

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace
{

std::vector<std::string> Records(TMaListe &staff)
{
    std::vector<std::string> records;
    for (staff.First(); !staff.IsEnd(); staff.Next()) {
        std::ostringstream aus(std::ios::binary);
        staff.GetElement()->SaveToStream(aus);
        records.push_back(aus.str());
    }
    return records;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *daten, std::size_t groesse)
{
    TMaListe erste;
    try {
        LadeAusBytes(erste, daten, groesse);
    } catch (const EFehler &) {
        Verletzt("eine vorhandene Datei muss sich laden lassen");
    }

    // No record is made up: at most one per started 152-byte block after the count.
    const std::size_t hoechstens = groesse <= 4
        ? 0
        : (groesse - 4 + TMitarbeiter::RecordGroesse - 1) / TMitarbeiter::RecordGroesse;
    if (static_cast<std::size_t>(erste.Count()) > hoechstens)
        Verletzt("mehr Mitarbeiter geladen als die Datei enthält");

    const std::vector<std::string> geladen = Records(erste);
    for (const std::string &record : geladen)
        if (record.size() != TMitarbeiter::RecordGroesse)
            Verletzt("Record mit falscher Länge geschrieben");

    const std::string gespeichert = FuzzVerzeichnis() + "/gespeichert.dat";
    erste.SaveToFile(gespeichert);
    std::error_code fehler;
    const auto dateiGroesse = std::filesystem::file_size(gespeichert, fehler);
    const std::size_t erwartet
        = geladen.empty() ? 0 : 4 + geladen.size() * TMitarbeiter::RecordGroesse;
    if (fehler || dateiGroesse != erwartet)
        Verletzt("gespeicherte Datei hat die falsche Größe");

    TMaListe zweite;
    zweite.LoadFromFile(gespeichert);
    if (Records(zweite) != geladen)
        Verletzt("nach Speichern und Laden andere Mitarbeiter");
    return 0;
}

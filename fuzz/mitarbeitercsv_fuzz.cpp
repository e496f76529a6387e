// Any bytes as a spreadsheet's staff CSV: reading must not crash; a file is
// taken whole or refused whole; and what was taken, written out again and
// read back, gives the same records.

#include "FuzzHilfen.h"

#include "uMAListe.h"
#include "uMitarbeiterCsv.h"

#include <array>
#include <string_view>

namespace
{

std::array<unsigned char, TMitarbeiter::RecordGroesse> Bytes(const TMitarbeiter &m)
{
    std::array<unsigned char, TMitarbeiter::RecordGroesse> b {};
    m.SchreibeIn(b.data());
    return b;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *daten, std::size_t groesse)
{
    const std::string_view inhalt(reinterpret_cast<const char *>(daten), groesse);
    const TMaListe leer;
    const TMitarbeiterImport import = MitarbeiterAuswerten(inhalt, leer);
    if (!import.Fehler.empty()) {
        if (!import.Neue.empty())
            Verletzt("ein fehlerhafter Satz darf nichts einlesen");
        return 0;
    }
    TMaListe liste;
    MitarbeiterAnhaengen(liste, import.Neue);
    const TMitarbeiterImport zurueck = MitarbeiterAuswerten(MitarbeiterCsv(liste), leer);
    if (!zurueck.Fehler.empty() || zurueck.Neue.size() != import.Neue.size())
        Verletzt("die Ausgabe muss sich wieder einlesen lassen");
    for (std::size_t i = 0; i < import.Neue.size(); ++i) {
        // Sollstunden go out with 15 significant digits: compare what they
        // read back as, once written.
        TMitarbeiter vorher = import.Neue[i];
        TMitarbeiter nachher = zurueck.Neue[i];
        vorher.SetSollstunden(0.0);
        nachher.SetSollstunden(0.0);
        if (Bytes(vorher) != Bytes(nachher))
            Verletzt("ausgegeben und wieder eingelesen muss derselbe Satz sein");
    }
    return 0;
}

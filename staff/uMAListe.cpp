#include "uMAListe.h"

#include "uDateiErsetzen.h"
#include "uFehler.h"
#include "uStrom.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

TMaListe::TMaListe()
{
    TMaListe::Init();
}

TMitarbeiter *TMaListe::GetElement() const
{
    return static_cast<TMitarbeiter *>(TListe::GetElement());
}

TMaLager &TMaListe::Lager()
{
    if (!EigenesLager)
        EigenesLager = std::make_unique<TMaLager>();
    return *EigenesLager;
}

TMitarbeiter *TMaListe::Suchen(const TMitarbeiter &m)
{
    TMitarbeiter *gefunden = nullptr;
    First();
    while (gefunden == nullptr && !IsEnd()) {
        TMitarbeiter *kandidat = GetElement();
        if (kandidat->IstGleich(m))
            gefunden = kandidat;
        else
            Next();
    }
    return gefunden;
}

void TMaListe::LoadFromFile(const std::string &name)
{
    std::error_code fehler;
    const bool vorhanden
        = std::filesystem::exists(name, fehler) && !std::filesystem::is_directory(name, fehler);
    if (!vorhanden) {
        // Loading a missing file leaves an empty file of that name behind.
        std::ofstream neu(name, std::ios::binary);
        if (!neu)
            throw EDateiFehler::NichtErstellt(name);
        return;
    }

    // A pipe or a device may never end (or never start): only a regular
    // file is a staff file.
    if (!std::filesystem::is_regular_file(name, fehler))
        throw EDateiFehler::NichtGeoeffnet(name);
    std::ifstream ein(name, std::ios::binary);
    if (!ein)
        throw EDateiFehler::NichtGeoeffnet(name);
    if (ein.peek() == std::ifstream::traits_type::eof())
        return;

    // A file of 1 to 3 bytes gives the count from the bytes present.
    std::int32_t anzahl = 0;
    strom::Lese(ein, anzahl);
    // The count is only a promise: stop where the file ends, so a damaged
    // count never creates employees that are not in the file.
    for (std::int32_t i = 0; i < anzahl; ++i) {
        if (ein.peek() == std::ifstream::traits_type::eof())
            break;
        TMitarbeiter &m = Lager().Neu();
        m.LoadFromStream(ein);
        Append(&m);
    }
    First();
}

void TMaListe::SaveToFile(const std::string &name)
{
    std::ostringstream inhalt(std::ios::binary);
    if (!IsEmpty()) {
        strom::Schreibe(inhalt, Count());
        First();
        while (!IsEnd()) {
            GetElement()->SaveToStream(inhalt);
            Next();
        }
    }
    if (!DateiErsetzen(name, inhalt.view()))
        throw EDateiFehler::NichtErstellt(name);
}

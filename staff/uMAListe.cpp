#include "uMAListe.h"

#include "uDateiErsetzen.h"
#include "uFehler.h"
#include "uStrom.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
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

    // A file of 1 to 3 bytes gives the count from the bytes present.
    std::array<unsigned char, sizeof(std::int32_t)> kopf {};
    ein.read(reinterpret_cast<char *>(kopf.data()), static_cast<std::streamsize>(kopf.size()));
    if (ein.gcount() == 0)
        return;
    const auto anzahl = strom::AusLittleEndian<std::int32_t>(kopf);

    // The count is only a promise: stop where the file ends, so a damaged
    // count never creates employees that are not in the file, nor makes room
    // for them.
    const std::uintmax_t groesse = std::filesystem::file_size(name, fehler);
    const std::uintmax_t platz = fehler || groesse <= kopf.size()
        ? 0
        : (groesse - kopf.size() + TMitarbeiter::RecordGroesse - 1) / TMitarbeiter::RecordGroesse;
    const auto erwartet = static_cast<std::size_t>(
        std::min<std::uintmax_t>(platz, static_cast<std::uintmax_t>(std::max(anzahl, 0))));
    Lager().Reservieren(erwartet);
    Reservieren(erwartet);
    RecordsAnhaengen(ein, anzahl, erwartet);
    First();
}

void TMaListe::RecordsAnhaengen(std::istream &ein, std::int32_t anzahl, std::size_t erwartet)
{
    TMaLager &lager = Lager();
    // The records are read in large pieces and decoded from memory: a read
    // per record would cost more than everything else together.
    constexpr std::size_t RecordsProStueck = 4096;
    const std::size_t stueckGroesse
        = TMitarbeiter::RecordGroesse * std::clamp<std::size_t>(erwartet, 1, RecordsProStueck);
    const auto stueck = std::make_unique_for_overwrite<unsigned char[]>(stueckGroesse);
    std::int32_t gelesen = 0;
    while (gelesen < anzahl) {
        const std::size_t gewuenscht = std::min(stueckGroesse,
            TMitarbeiter::RecordGroesse * static_cast<std::size_t>(anzahl - gelesen));
        ein.read(reinterpret_cast<char *>(stueck.get()), static_cast<std::streamsize>(gewuenscht));
        const auto da = static_cast<std::size_t>(ein.gcount());
        for (std::size_t anfang = 0; anfang < da; anfang += TMitarbeiter::RecordGroesse) {
            const unsigned char *record = stueck.get() + anfang;
            const std::size_t laenge = std::min(TMitarbeiter::RecordGroesse, da - anfang);
            // A record the file ends inside keeps a new employee's bytes
            // from there on.
            if (laenge == TMitarbeiter::RecordGroesse) {
                // The list's own append: no virtual call per record.
                TListe::Append(&lager.Neu(record));
            } else {
                TMitarbeiter &m = lager.Neu();
                strom::LeseAnfang(m, record, laenge);
                Append(&m);
            }
            ++gelesen;
        }
        if (da < gewuenscht)
            break;
    }
}

TMitarbeiter *TMaListe::GeheZuZeile(std::int32_t zeile)
{
    First();
    for (std::int32_t i = 0; i < zeile && !IsEnd(); ++i)
        Next();
    return GetElement();
}

void TMaListe::SaveToFile(const std::string &name)
{
    std::string inhalt;
    if (!IsEmpty()) {
        inhalt.resize(
            sizeof(std::int32_t) + static_cast<std::size_t>(Count()) * TMitarbeiter::RecordGroesse);
        auto *ziel = reinterpret_cast<unsigned char *>(inhalt.data());
        const auto anzahl = strom::AlsLittleEndian(Count());
        ziel = std::copy(anzahl.begin(), anzahl.end(), ziel);
        First();
        while (!IsEnd()) {
            GetElement()->SchreibeIn(ziel);
            ziel += TMitarbeiter::RecordGroesse;
            Next();
        }
    }
    if (!DateiErsetzen(name, inhalt))
        throw EDateiFehler::NichtErstellt(name);
}

TMitarbeiter *TMaListe::GetMitarbeiter(std::int32_t i) const
{
    if (i < 1 || i > Count())
        throw EBereichsfehler();
    return static_cast<TMitarbeiter *>(Slot(i));
}

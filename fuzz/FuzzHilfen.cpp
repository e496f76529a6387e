#include "FuzzHilfen.h"

#include "uMAListe.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

#include <unistd.h>

namespace fs = std::filesystem;

namespace
{

std::string *Verzeichnis = nullptr;

void Aufraeumen()
{
    if (Verzeichnis) {
        std::error_code fehler;
        fs::remove_all(*Verzeichnis, fehler);
    }
}

} // namespace

const std::string &FuzzVerzeichnis()
{
    if (!Verzeichnis) {
        std::error_code fehler;
        const fs::path basis
            = fs::is_directory("/dev/shm", fehler) && ::access("/dev/shm", W_OK) == 0
            ? fs::path("/dev/shm")
            : fs::temp_directory_path();
        std::string vorlage = (basis / "personalplaner-fuzz-XXXXXX").string();
        if (!::mkdtemp(vorlage.data()))
            Verletzt("kein Arbeitsverzeichnis");
        Verzeichnis = new std::string(vorlage);
        std::atexit(Aufraeumen);
    }
    return *Verzeichnis;
}

std::string SchreibeDatei(const std::string &name, const std::uint8_t *daten, std::size_t groesse)
{
    const std::string pfad = FuzzVerzeichnis() + "/" + name;
    std::ofstream aus(pfad, std::ios::binary | std::ios::trunc);
    aus.write(reinterpret_cast<const char *>(daten), static_cast<std::streamsize>(groesse));
    aus.close();
    if (!aus)
        Verletzt("Eingabedatei nicht geschrieben");
    return pfad;
}

void LadeAusBytes(TMaListe &staff, const std::uint8_t *daten, std::size_t groesse)
{
    staff.LoadFromFile(SchreibeDatei("eingabe.dat", daten, groesse));
}

void Verletzt(const char *was)
{
    std::fprintf(stderr, "Verletzt: %s\n", was);
    std::abort();
}

/*
 * Turns fuzz input into real files, since the staff list loads from a path. The first request
 * creates one scratch directory, which later calls share. A failed setup or write ends the process
 * through Verletzt, so callers need no error check.
 */
#include "FuzzHilfen.h"

#include "uMAListe.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{

// Never deleted, so the path is still valid when the exit handler runs.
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
        // mkdtemp replaces the X's in place, so vorlage holds the real path afterwards.
        if (!::mkdtemp(vorlage.data()))
            Verletzt("kein Arbeitsverzeichnis");
        Verzeichnis = new std::string(vorlage);
        std::atexit(Aufraeumen);
    }
    return *Verzeichnis;
}

std::string SchreibeDatei(const std::string &name, const std::uint8_t *daten, std::size_t groesse)
{
    // Plain system calls: a file stream per input costs more than the load.
    const std::string pfad = FuzzVerzeichnis() + "/" + name;
    // O_TRUNC keeps a shorter input from ending in the previous one's tail.
    const int fd = ::open(pfad.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0)
        Verletzt("Eingabedatei nicht angelegt");
    std::size_t geschrieben = 0;
    // write may take fewer bytes than asked: after 4 of 10, the next call sends 6 from offset 4.
    while (geschrieben < groesse) {
        const ssize_t n = ::write(fd, daten + geschrieben, groesse - geschrieben);
        if (n <= 0)
            Verletzt("Eingabedatei nicht geschrieben");
        geschrieben += static_cast<std::size_t>(n);
    }
    ::close(fd);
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

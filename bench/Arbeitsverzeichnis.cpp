/*
 * Creates a uniquely named temporary directory, lets a benchmark step into it, and on destruction
 * steps back out and deletes it; a seeded generator supplies the staff files saved there.
 */
#include "Arbeitsverzeichnis.h"

#include "Zufallsbelegschaft.h"
#include "uMAListe.h"

#include <cstdlib>
#include <random>
#include <stdexcept>
#include <system_error>
#include <vector>

Arbeitsverzeichnis::Arbeitsverzeichnis()
    : vorher_(std::filesystem::current_path())
{
    std::string muster = (std::filesystem::temp_directory_path() / "personalplaner-bench-XXXXXX");
    // mkdtemp writes the final name over the six X, so it needs a writable, null-terminated copy.
    std::vector<char> puffer(muster.begin(), muster.end());
    puffer.push_back('\0');
    if (::mkdtemp(puffer.data()) == nullptr)
        throw std::runtime_error("cannot create a temporary directory");
    pfad_ = puffer.data();
}

Arbeitsverzeichnis::~Arbeitsverzeichnis()
{
    // Step out before deleting; the error code keeps file system errors from throwing out of the
    // destructor.
    std::error_code fehler;
    std::filesystem::current_path(vorher_, fehler);
    std::filesystem::remove_all(pfad_, fehler);
}

void Arbeitsverzeichnis::Betreten() const
{
    std::filesystem::current_path(pfad_);
}

void Belegschaftsdatei(const std::string &datei, int anzahl)
{
    std::mt19937 zufall(20240601u + static_cast<unsigned>(anzahl));
    TMaListe liste;
    ZufallsBelegschaft(zufall, liste, anzahl, anzahl + 1);
    liste.SaveToFile(datei);
}

/*
 * Sets up the files a benchmark works on: a uniquely named directory that lives as long as its
 * object, and a staff file filled from a seeded generator and then normalised. Entering the
 * directory changes the working directory of the whole process, and the destructor undoes that.
 */
#include "Arbeitsverzeichnis.h"

#include "Zufallsbelegschaft.h"
#include "uMAListe.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <stdexcept>
#include <system_error>
#include <vector>

Arbeitsverzeichnis::Arbeitsverzeichnis()
    : vorher_(std::filesystem::current_path())
{
    std::string muster = (std::filesystem::temp_directory_path() / "personalplaner-bench-XXXXXX");
    // mkdtemp overwrites the six X in place, so it needs a writable, null-terminated copy.
    std::vector<char> puffer(muster.begin(), muster.end());
    puffer.push_back('\0');
    if (::mkdtemp(puffer.data()) == nullptr)
        throw std::runtime_error("cannot create a temporary directory");
    pfad_ = puffer.data();
}

Arbeitsverzeichnis::~Arbeitsverzeichnis()
{
    // The error code overloads don't throw, so a failed cleanup can't end the program from a
    // destructor. The old directory is restored first, so the process isn't left standing in a
    // removed one.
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
    // The size is part of the seed, so 200 and 2000 employees start from different random
    // sequences.
    std::mt19937 zufall(20240601u + static_cast<unsigned>(anzahl));
    TMaListe liste;
    ZufallsBelegschaft(zufall, liste, anzahl, anzahl + 1);
    // A file the window opens without a question: one number each, yes/no
    // bytes of 0 and 1, no negative hours; the planner's choices stay the
    // same (any byte other than 0 is yes).
    for (std::int32_t i = 1; i <= liste.Count(); ++i) {
        TMitarbeiter &m = *liste.GetMitarbeiter(i);
        m.SetPersNr(i);
        m.SetKueche(m.GetKueche() != 0);
        m.SetBueffet(m.GetBueffet() != 0);
        m.SetSpuele(m.GetSpuele() != 0);
        m.SetFrueh(m.GetFrueh() != 0);
        m.SetSpaet(m.GetSpaet() != 0);
        for (int tag = ErsterTag; tag <= LetzterTag; ++tag)
            m.SetTag(tag, m.GetTag(tag) != 0);
        m.SetIststunden(std::max(m.GetIststunden(), 0.0));
    }
    liste.SaveToFile(datei);
}

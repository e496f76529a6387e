/*
 * Gives a test a working directory of its own with a unique name and reads and writes whole files
 * as raw bytes. Relative file names in a test therefore land in that directory.
 */
#include "TempVerzeichnis.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <stdlib.h>

TempVerzeichnis::TempVerzeichnis()
    : Vorher(std::filesystem::current_path())
{
    std::string vorlage
        = (std::filesystem::temp_directory_path() / "personalplaner-XXXXXX").string();
    // mkdtemp() replaces the X's in the string itself, so `vorlage` holds the real name
    // afterwards.
    if (::mkdtemp(vorlage.data()) == nullptr)
        throw std::runtime_error("mkdtemp failed");
    Verzeichnispfad = vorlage;
    std::filesystem::current_path(Verzeichnispfad);
}

TempVerzeichnis::~TempVerzeichnis()
{
    // The overloads with an error code keep the destructor from throwing on file system errors.
    std::error_code fehler;
    std::filesystem::current_path(Vorher, fehler);
    // Make read-only test directories removable again.
    std::filesystem::permissions(Verzeichnispfad, std::filesystem::perms::owner_all,
        std::filesystem::perm_options::add, fehler);
    std::filesystem::remove_all(Verzeichnispfad, fehler);
}

std::string DateiLesen(const std::string &name)
{
    std::ifstream ein(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>());
}

void DateiSchreiben(const std::string &name, const std::string &inhalt)
{
    std::ofstream aus(name, std::ios::binary | std::ios::trunc);
    aus.write(inhalt.data(), static_cast<std::streamsize>(inhalt.size()));
}

#include "TempVerzeichnis.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <stdlib.h>

TempVerzeichnis::TempVerzeichnis()
    : vorher_(std::filesystem::current_path())
{
    std::string vorlage
        = (std::filesystem::temp_directory_path() / "personalplaner-XXXXXX").string();
    if (::mkdtemp(vorlage.data()) == nullptr)
        throw std::runtime_error("mkdtemp failed");
    pfad_ = vorlage;
    std::filesystem::current_path(pfad_);
}

TempVerzeichnis::~TempVerzeichnis()
{
    std::error_code fehler;
    std::filesystem::current_path(vorher_, fehler);
    // Make read-only test directories removable again.
    std::filesystem::permissions(
        pfad_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, fehler);
    std::filesystem::remove_all(pfad_, fehler);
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

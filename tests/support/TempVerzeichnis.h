#pragma once

#include <filesystem>
#include <string>

// A fresh temporary directory that becomes the working directory for the
// lifetime of the object; the old working directory is restored and the
// directory removed afterwards.
class TempVerzeichnis
{
public:
    TempVerzeichnis();
    ~TempVerzeichnis();

    TempVerzeichnis(const TempVerzeichnis &) = delete;
    TempVerzeichnis &operator=(const TempVerzeichnis &) = delete;

    const std::filesystem::path &Pfad() const { return Verzeichnispfad; }
    std::string Datei(const std::string &name) const { return (Verzeichnispfad / name).string(); }

private:
    std::filesystem::path Verzeichnispfad;
    std::filesystem::path Vorher;
};

// Whole file as bytes; empty when it cannot be read.
std::string DateiLesen(const std::string &name);
void DateiSchreiben(const std::string &name, const std::string &inhalt);

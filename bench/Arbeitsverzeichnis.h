#pragma once

#include <filesystem>
#include <string>

// A temporary directory for the staff files the benchmarks read and write;
// removed with everything in it at the end.
class Arbeitsverzeichnis
{
public:
    Arbeitsverzeichnis();
    ~Arbeitsverzeichnis();

    Arbeitsverzeichnis(const Arbeitsverzeichnis &) = delete;
    Arbeitsverzeichnis &operator=(const Arbeitsverzeichnis &) = delete;

    std::string Datei(const std::string &name) const { return (pfad_ / name).string(); }
    // The window reads "mit.dat" from the working directory.
    void Betreten() const;

private:
    std::filesystem::path pfad_;
    std::filesystem::path vorher_;
};

// A staff file of so many employees, varied as the planner's random tests
// make them; the same seed gives the same file.
void Belegschaftsdatei(const std::string &datei, int anzahl);

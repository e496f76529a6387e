#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class TMaListe;

// A private scratch directory for the whole fuzzing process, on a RAM disk
// when there is one, removed at exit.
const std::string &FuzzVerzeichnis();

// Writes the bytes as a file of that name in the scratch directory and
// returns its path.
std::string SchreibeDatei(const std::string &name, const std::uint8_t *daten, std::size_t groesse);

// Loads the bytes as a staff file into the list.
void LadeAusBytes(TMaListe &staff, const std::uint8_t *daten, std::size_t groesse);

// Aborts with the message: libFuzzer reports it as a crash with the input.
[[noreturn]] void Verletzt(const char *was);

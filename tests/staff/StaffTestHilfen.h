#pragma once

// Byte-level helpers for the staff tests: hand-built records and files, and
// comparisons that name the first differing offset.

#include "uAdresse.h"
#include "uAnsiUtf8.h"
#include "uFehler.h"
#include "uMAListe.h"
#include "uPerson.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <iomanip>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace std::literals;

inline constexpr std::size_t RecordBytes = 152;

// Overwrites the bytes of `ziel` from `offset` on; `ziel` must be long enough.
inline void Setze(std::string &ziel, std::size_t offset, std::string_view bytes)
{
    ASSERT_LE(offset + bytes.size(), ziel.size());
    ziel.replace(offset, bytes.size(), bytes);
}

inline std::string Int32LE(std::int32_t wert)
{
    const auto u = static_cast<std::uint32_t>(wert);
    std::string bytes(4, '\0');
    for (std::size_t i = 0; i < 4; ++i)
        bytes[i] = static_cast<char>((u >> (8 * i)) & 0xFFu);
    return bytes;
}

// A staff file: the count as given, then the records as they are.
inline std::string StaffDatei(std::int32_t anzahl, std::initializer_list<std::string> records)
{
    std::string datei = Int32LE(anzahl);
    for (const std::string &r : records)
        datei += r;
    return datei;
}

inline std::string RecordVon(const TPerson &p)
{
    std::ostringstream aus(std::ios::binary);
    p.SaveToStream(aus);
    return aus.str();
}

inline std::string RecordVon(const TAdresse &a)
{
    std::ostringstream aus(std::ios::binary);
    a.SaveToStream(aus);
    return aus.str();
}

inline testing::AssertionResult GleicheBytes(std::string_view ist, std::string_view soll)
{
    if (ist == soll)
        return testing::AssertionSuccess();
    auto fehler = testing::AssertionFailure();
    if (ist.size() != soll.size())
        fehler << ist.size() << " bytes instead of " << soll.size() << "; ";
    const std::size_t n = std::min(ist.size(), soll.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (ist[i] != soll[i]) {
            fehler << "first difference at offset " << i << ": 0x" << std::hex << std::setw(2)
                   << std::setfill('0') << int(static_cast<unsigned char>(ist[i]))
                   << " instead of 0x" << std::setw(2) << int(static_cast<unsigned char>(soll[i]));
            return fehler;
        }
    }
    fehler << "one is a prefix of the other";
    return fehler;
}

// The message of the error of type E that `aktion` raises; another type of
// exception escapes and fails the test.
template <typename E, typename F> std::string MeldungVon(F &&aktion)
{
    try {
        aktion();
    } catch (const E &e) {
        return e.what();
    }
    return "(no error)";
}

inline const std::string Bereichsfehler = "Fehler bei Bereichsprüfung";

// An employee of the list's own store, appended to the list.
inline TMitarbeiter &NeuerMitarbeiter(
    TMaListe &liste, std::string_view nachname, std::string_view vorname = {})
{
    TMitarbeiter &m = liste.Lager().Neu();
    m.SetNachname(nachname);
    m.SetVorname(vorname);
    liste.Append(&m);
    return m;
}

// The list's elements in order; walks the list, so the cursor ends past the last.
inline std::vector<TMitarbeiter *> ElementeVon(TMaListe &liste)
{
    std::vector<TMitarbeiter *> elemente;
    for (liste.First(); !liste.IsEnd(); liste.Next())
        elemente.push_back(liste.GetElement());
    return elemente;
}

// A Unix socket bound at `name`: a directory entry that exists but that no
// file stream can open, whoever runs the test (root included).
inline void LegeSocketAn(const std::string &name)
{
    sockaddr_un adresse {};
    adresse.sun_family = AF_UNIX;
    ASSERT_LT(name.size(), sizeof(adresse.sun_path));
    std::memcpy(adresse.sun_path, name.data(), name.size());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    const int ergebnis = ::bind(fd, reinterpret_cast<const sockaddr *>(&adresse), sizeof(adresse));
    ::close(fd);
    ASSERT_EQ(ergebnis, 0) << std::strerror(errno);
}

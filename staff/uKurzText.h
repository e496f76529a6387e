#pragma once

#include "uStrom.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

// A text of fixed capacity as the staff file stores it: one length byte and
// exactly Kapazitaet character bytes (Windows-1252). The bytes after the
// length are kept as they stand, so a record read from a file is written back
// byte for byte, stale characters of an earlier, longer text included.
template <std::size_t Kapazitaet> class TKurzText
{
    static_assert(Kapazitaet >= 1 && Kapazitaet <= 255);

public:
    static constexpr std::size_t Breite = Kapazitaet + 1;

    TKurzText()
        : Bytes {}
    {
    }

    // Straight from Breite bytes of a record.
    explicit TKurzText(const unsigned char *quelle) { LiesAus(quelle); }

    void Init() { Bytes.fill(0); }

    std::string Get() const
    {
        return std::string(reinterpret_cast<const char *>(Bytes.data() + 1), Bytes[0]);
    }

    // Longer input is cut at the end.
    void Set(std::string_view text)
    {
        const std::size_t laenge = std::min(text.size(), Kapazitaet);
        std::copy_n(text.data(), laenge, reinterpret_cast<char *>(Bytes.data() + 1));
        Bytes[0] = static_cast<unsigned char>(laenge);
    }

    void SaveToStream(std::ostream &aus) const { strom::SchreibeBytes(aus, Bytes.data(), Breite); }

    void LoadFromStream(std::istream &ein)
    {
        strom::LeseBytes(ein, Bytes.data(), Breite);
        Begrenzen();
    }

    // Exactly Breite bytes in memory.
    void SchreibeIn(unsigned char *ziel) const { std::memcpy(ziel, Bytes.data(), Breite); }

    void LiesAus(const unsigned char *quelle)
    {
        std::memcpy(Bytes.data(), quelle, Breite);
        // Checked on the source: reading back what was just stored stalls.
        if (quelle[0] > Kapazitaet)
            Bytes[0] = static_cast<unsigned char>(Kapazitaet);
    }

private:
    // Only a damaged or foreign file has a longer length; read it as full.
    void Begrenzen()
    {
        if (Bytes[0] > Kapazitaet)
            Bytes[0] = static_cast<unsigned char>(Kapazitaet);
    }

    std::array<unsigned char, Breite> Bytes;
};

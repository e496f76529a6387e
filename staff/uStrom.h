#pragma once

// Raw little-endian field access, as the staff file stores it, on streams and
// on blocks in memory. Stream reads take what the stream still holds: a field
// the stream ends inside keeps its old bytes beyond what was read, a field
// past the end is left as it was. Blocks in memory are always whole.

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <istream>
#include <ostream>

namespace strom
{

inline void SchreibeBytes(std::ostream &aus, const void *daten, std::size_t anzahl)
{
    aus.write(static_cast<const char *>(daten), static_cast<std::streamsize>(anzahl));
}

inline void LeseBytes(std::istream &ein, void *ziel, std::size_t anzahl)
{
    ein.read(static_cast<char *>(ziel), static_cast<std::streamsize>(anzahl));
}

template <typename T> std::array<unsigned char, sizeof(T)> AlsLittleEndian(T wert)
{
    std::array<unsigned char, sizeof(T)> bytes {};
    std::memcpy(bytes.data(), &wert, sizeof(T));
    if constexpr (std::endian::native == std::endian::big) {
        for (std::size_t i = 0; i < sizeof(T) / 2; ++i)
            std::swap(bytes[i], bytes[sizeof(T) - 1 - i]);
    }
    return bytes;
}

template <typename T> T AusLittleEndian(std::array<unsigned char, sizeof(T)> bytes)
{
    if constexpr (std::endian::native == std::endian::big) {
        for (std::size_t i = 0; i < sizeof(T) / 2; ++i)
            std::swap(bytes[i], bytes[sizeof(T) - 1 - i]);
    }
    T wert;
    std::memcpy(&wert, bytes.data(), sizeof(T));
    return wert;
}

// Integers and doubles are written bit for bit.
template <typename T> void Schreibe(std::ostream &aus, T wert)
{
    const auto bytes = AlsLittleEndian(wert);
    SchreibeBytes(aus, bytes.data(), bytes.size());
}

template <typename T> void Lese(std::istream &ein, T &wert)
{
    auto bytes = AlsLittleEndian(wert);
    LeseBytes(ein, bytes.data(), bytes.size());
    wert = AusLittleEndian<T>(bytes);
}

// Decodes fields one after another from a block in memory that holds them all.
class Lesekopf
{
public:
    explicit Lesekopf(const unsigned char *bytes)
        : Stelle(bytes)
    {
    }

    void LeseBytes(void *ziel, std::size_t anzahl)
    {
        std::memcpy(ziel, Stelle, anzahl);
        Stelle += anzahl;
    }

    template <typename T> void Lese(T &wert)
    {
        std::array<unsigned char, sizeof(T)> bytes;
        LeseBytes(bytes.data(), bytes.size());
        wert = AusLittleEndian<T>(bytes);
    }

    // A part that decodes its own Breite bytes.
    template <typename Teil> void LeseTeil(Teil &teil)
    {
        teil.Teil::LiesAus(Stelle);
        Stelle += Teil::Breite;
    }

private:
    const unsigned char *Stelle;
};

// Encodes fields one after another into a block in memory large enough for all.
class Schreibkopf
{
public:
    explicit Schreibkopf(unsigned char *bytes)
        : Stelle(bytes)
    {
    }

    void SchreibeBytes(const void *daten, std::size_t anzahl)
    {
        std::memcpy(Stelle, daten, anzahl);
        Stelle += anzahl;
    }

    template <typename T> void Schreibe(T wert)
    {
        const auto bytes = AlsLittleEndian(wert);
        SchreibeBytes(bytes.data(), bytes.size());
    }

    template <typename Teil> void SchreibeTeil(const Teil &teil)
    {
        teil.Teil::SchreibeIn(Stelle);
        Stelle += Teil::Breite;
    }

private:
    unsigned char *Stelle;
};

// Decodes a block of which only the first `laenge` bytes are at hand: what
// the block lacks keeps the object's own bytes, since the block starts as the
// object's encoding and the given bytes overwrite its beginning.
template <typename Objekt>
void LeseAnfang(Objekt &objekt, const unsigned char *bytes, std::size_t laenge)
{
    std::array<unsigned char, Objekt::Breite> block;
    objekt.Objekt::SchreibeIn(block.data());
    std::memcpy(block.data(), bytes, laenge < block.size() ? laenge : block.size());
    objekt.Objekt::LiesAus(block.data());
}

// Reads a block of `Breite` bytes from a stream into an object; a stream that
// ends early gives what it still holds.
template <typename Objekt> void LeseBlock(std::istream &ein, Objekt &objekt)
{
    std::array<unsigned char, Objekt::Breite> bytes;
    ein.read(reinterpret_cast<char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    LeseAnfang(objekt, bytes.data(), static_cast<std::size_t>(ein.gcount()));
}

template <typename Objekt> void SchreibeBlock(std::ostream &aus, const Objekt &objekt)
{
    std::array<unsigned char, Objekt::Breite> bytes;
    objekt.Objekt::SchreibeIn(bytes.data());
    SchreibeBytes(aus, bytes.data(), bytes.size());
}

} // namespace strom

#pragma once

// Raw little-endian field access on streams, as the staff file stores it.
// Reads take what the stream still holds: a field the stream ends inside keeps
// its old bytes beyond what was read, a field past the end is left as it was.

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

} // namespace strom

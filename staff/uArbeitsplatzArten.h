#pragma once

#include <array>
#include <string_view>

// The three workplace kinds, as Windows-1252 bytes like every text of a record.
inline constexpr std::string_view ArtBueffet = "B\xFC"
                                               "ffet";
inline constexpr std::string_view ArtKueche = "K\xFC"
                                              "che";
inline constexpr std::string_view ArtSpuele = "Sp\xFC"
                                              "le";

inline constexpr std::array<std::string_view, 3> ArbeitsplatzArten
    = { ArtBueffet, ArtKueche, ArtSpuele };

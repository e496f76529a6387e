#pragma once

#include <cmath>

// Rounds to the nearest whole number, a half to the even neighbour
// (2.5 gives 2, 3.5 gives 4). Independent of the floating-point environment.
inline double RundeHalbGerade(double wert)
{
    const double unten = std::floor(wert);
    const double rest = wert - unten;
    if (rest > 0.5)
        return unten + 1.0;
    if (rest < 0.5)
        return unten;
    return std::fmod(unten, 2.0) == 0.0 ? unten : unten + 1.0;
}

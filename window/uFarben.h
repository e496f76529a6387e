#pragma once

#include <QColor>

// The colours that mark the state of the plan, the same on screen and on
// paper. Light tints, so the black text on them stays readable.
namespace Farben
{

// A block nobody was planned for.
inline QColor Offen()
{
    return QColor(255, 205, 205);
}

// Header row and the time and block columns.
inline QColor Fix()
{
    return QColor(228, 228, 228);
}

} // namespace Farben

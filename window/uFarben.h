#pragma once

#include <QColor>

// The colours that mark the state of the plan and of the hours, the same on
// screen and on paper. Light tints, so the black text on them stays readable.
namespace Farben
{

// A block nobody was planned for.
inline QColor Offen()
{
    return QColor(255, 205, 205);
}

// Planned hours and target hours agree.
inline QColor Erreicht()
{
    return QColor(198, 239, 206);
}

// Off the target by no more than two hours.
inline QColor Knapp()
{
    return QColor(255, 222, 150);
}

// Off the target by more than two hours.
inline QColor Verfehlt()
{
    return QColor(255, 150, 150);
}

// Away on a day of the shown week.
inline QColor Abwesend()
{
    return QColor(205, 222, 255);
}

// Header row and the time and block columns.
inline QColor Fix()
{
    return QColor(228, 228, 228);
}

// A closed day (a holiday or a day the user closed): nothing is planned.
inline QColor Geschlossen()
{
    return QColor(200, 200, 200);
}

// The text of someone a kept plan names who is no longer in the staff list.
inline QColor Ehemalig()
{
    return QColor(128, 128, 128);
}

} // namespace Farben

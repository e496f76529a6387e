#pragma once

#include "uArbeitszeiten.h"

#include <QDateTime>

#include <vector>

class QPagedPaintDevice;

// The change log of the worked times on paper (Qt Gui only): a title with
// the days it covers, then one line per change with when it was made, the
// personnel number, the day, and the day before and after; as many pages
// as the lines need, each numbered.
bool ProtokollDrucken(QPagedPaintDevice &geraet, TDatum von, TDatum bis,
    const std::vector<TZeitAenderung> &aenderungen, const QDateTime &stand);

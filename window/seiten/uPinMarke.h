#pragma once

#include <QColor>
#include <QIcon>
#include <QRectF>

class QPainter;
class QTableWidgetItem;

// The mark of a pinned block, the same in the grid and on paper: a small
// drawing pin in the cell's corner.
void PinZeichnen(QPainter &maler, const QRectF &feld);
QIcon PinSymbol();
// The colour of the pin's head.
QColor PinFarbe();

// Marks a grid cell as pinned (the pin and the tool tip "festgehalten") or
// takes the mark away.
void PinMarkieren(QTableWidgetItem &zelle, bool fest);

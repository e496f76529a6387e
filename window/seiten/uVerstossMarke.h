#pragma once

#include <QColor>
#include <QIcon>
#include <QStringList>
#include <QStyledItemDelegate>

class QTableWidgetItem;

// The mark of a cell involved in a breach of the working-time rules: orange
// bars along its left and top edges, so its colour (the light red of open
// blocks) and the pin stay as they are.
QColor VerstossFarbe();

// The mark as a small symbol, for menu entries.
QIcon VerstossSymbol();

// Marks a grid cell with the rules it breaks (UTF-8 details), or takes the
// mark away when there are none. The tool tip names them, below
// "festgehalten" for a pinned cell.
void VerstossMarkieren(QTableWidgetItem &zelle, const QStringList &regeln, bool fest);
// The rules a cell was marked with; empty when it is not marked.
QStringList VerstossRegeln(const QTableWidgetItem &zelle);

// Draws the cells as usual and the orange bars on marked ones.
class TVerstossDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *maler, const QStyleOptionViewItem &option,
        const QModelIndex &index) const override;
};

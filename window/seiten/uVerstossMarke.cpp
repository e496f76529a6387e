#include "uVerstossMarke.h"

#include <QPainter>
#include <QPixmap>
#include <QTableWidgetItem>

namespace
{

// Where a cell keeps its rules; the view reads it through the model.
constexpr int VerstossRolle = Qt::UserRole + 18;
// Width of the mark in pixels.
constexpr int Strich = 4;

} // namespace

QColor VerstossFarbe()
{
    return QColor(255, 140, 0);
}

QIcon VerstossSymbol()
{
    // Painted once: the edit menu shows it beside hundreds of candidates.
    static const QIcon symbol = [] {
        QPixmap bild(16, 16);
        bild.fill(Qt::transparent);
        QPainter maler(&bild);
        maler.fillRect(QRect(0, 0, Strich, 16), VerstossFarbe());
        maler.fillRect(QRect(0, 0, 16, Strich), VerstossFarbe());
        maler.end();
        return QIcon(bild);
    }();
    return symbol;
}

void VerstossMarkieren(QTableWidgetItem &zelle, const QStringList &regeln, bool fest)
{
    if (regeln.isEmpty()) {
        if (zelle.data(VerstossRolle).isValid()) {
            zelle.setData(VerstossRolle, QVariant());
            if (fest)
                zelle.setToolTip(QStringLiteral("festgehalten"));
            else
                zelle.setData(Qt::ToolTipRole, QVariant());
        }
        return;
    }
    zelle.setData(VerstossRolle, regeln);
    QStringList tipp;
    if (fest)
        tipp << QStringLiteral("festgehalten");
    tipp << regeln;
    zelle.setToolTip(tipp.join(QLatin1Char('\n')));
}

QStringList VerstossRegeln(const QTableWidgetItem &zelle)
{
    return zelle.data(VerstossRolle).toStringList();
}

void TVerstossDelegate::paint(
    QPainter *maler, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyledItemDelegate::paint(maler, option, index);
    if (!index.data(VerstossRolle).isValid())
        return;
    // Along the left and top edges: the cell's colour stays readable in its
    // middle and lower right, where the light red of open blocks shows.
    const QRect feld = option.rect;
    maler->fillRect(QRect(feld.left(), feld.top(), Strich, feld.height()), VerstossFarbe());
    maler->fillRect(QRect(feld.left(), feld.top(), feld.width(), Strich), VerstossFarbe());
}

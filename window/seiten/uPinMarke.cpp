/*
 * Draws a small pin and puts it on table cells as their icon. PinZeichnen does the drawing with
 * whatever painter it is given, PinSymbol renders it once into a pixmap for use as an icon, and
 * PinMarkieren sets or clears that icon together with the tool tip.
 */
#include "uPinMarke.h"

#include <QPainter>
#include <QPixmap>
#include <QTableWidgetItem>

#include <algorithm>

void PinZeichnen(QPainter &maler, const QRectF &feld)
{
    // The head of the pin fills the upper part of the field, the needle
    // points down to its lower left corner.
    const qreal s = std::min(feld.width(), feld.height());
    // For the 14 by 14 field at (1, 1) that PinSymbol uses, the head spans x 5.9 to 15 and y 1 to
    // 10.1, and the needle ends at (1.7, 14.3).
    const QRectF kopf(feld.left() + 0.35 * s, feld.top(), 0.65 * s, 0.65 * s);
    maler.save();
    maler.setRenderHint(QPainter::Antialiasing);
    maler.setPen(
        QPen(QColor(60, 60, 60), std::max<qreal>(s / 10, 0.5), Qt::SolidLine, Qt::RoundCap));
    // The needle starts at the centre of the head and must be drawn first, so that the filled head
    // covers its upper end.
    maler.drawLine(kopf.center(), QPointF(feld.left() + 0.05 * s, feld.top() + 0.95 * s));
    maler.setBrush(PinFarbe());
    maler.drawEllipse(kopf);
    maler.restore();
}

QColor PinFarbe()
{
    return QColor(200, 30, 30);
}

QIcon PinSymbol()
{
    // Built at the first call and shared by all marked cells; the painter has to end before the
    // pixmap is turned into an icon.
    static const QIcon symbol = [] {
        QPixmap bild(16, 16);
        bild.fill(Qt::transparent);
        QPainter maler(&bild);
        PinZeichnen(maler, QRectF(1, 1, 14, 14));
        maler.end();
        return QIcon(bild);
    }();
    return symbol;
}

void PinMarkieren(QTableWidgetItem &zelle, bool fest)
{
    if (fest) {
        zelle.setIcon(PinSymbol());
        zelle.setToolTip(QStringLiteral("festgehalten"));
    } else if (zelle.data(Qt::DecorationRole).isValid()) {
        // An invalid variant removes the icon and the tool tip; a cell without an icon is left
        // alone, so a tool tip it has from elsewhere survives.
        zelle.setData(Qt::DecorationRole, QVariant());
        zelle.setData(Qt::ToolTipRole, QVariant());
    }
}

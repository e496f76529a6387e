/*
 * Sizes and paints horizontal column captions that may run over several lines. The size is the
 * narrowest width that holds the caption in two lines, with the height it needs there; painting
 * lets the style draw an empty section and then writes the caption into it. Both use the same text
 * and margin.
 */
#include "uUmbruchKopf.h"

#include <QPainter>
#include <QStyleOptionHeader>

#include <algorithm>

TUmbruchKopf::TUmbruchKopf(QWidget *eltern)
    : QHeaderView(Qt::Horizontal, eltern)
{
    setDefaultAlignment(Qt::AlignCenter);
}

QString TUmbruchKopf::Text(int logicalIndex) const
{
    return model() != nullptr
        ? model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString()
        : QString();
}

int TUmbruchKopf::Rand() const
{
    // Both sides together, with one extra pixel each; painting halves it, so a style margin of 4
    // gives 10 here and 5 on either side.
    return 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this) + 2;
}

QSize TUmbruchKopf::sectionSizeFromContents(int logicalIndex) const
{
    const QString text = Text(logicalIndex);
    const QFontMetrics metrik(font());
    // As narrow as two lines allow: the split at the blank that makes the
    // longer line shortest; a single word stays whole.
    const QStringList woerter = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    int breite = metrik.horizontalAdvance(text);
    for (qsizetype k = 1; k < woerter.size(); ++k) {
        const int oben = metrik.horizontalAdvance(woerter.mid(0, k).join(QLatin1Char(' ')));
        const int unten = metrik.horizontalAdvance(woerter.mid(k).join(QLatin1Char(' ')));
        breite = std::min(breite, std::max(oben, unten));
    }
    // The large height leaves room for the wrapped lines; the width is at least 1 for an empty
    // caption.
    const QRect noetig
        = metrik.boundingRect(QRect(0, 0, std::max(breite, 1), 10000), Qt::TextWordWrap, text);
    const QSize standard = QHeaderView::sectionSizeFromContents(logicalIndex);
    return { breite + Rand(), std::max(standard.height(), noetig.height() + Rand()) };
}

void TUmbruchKopf::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    if (!rect.isValid())
        return;
    // The section as the style draws it, with the caption wrapped in it.
    QStyleOptionHeader option;
    initStyleOption(&option);
    option.rect = rect;
    option.section = logicalIndex;
    // Without this the style would draw the caption on one line beneath the wrapped one.
    option.text.clear();
    painter->save();
    style()->drawControl(QStyle::CE_Header, &option, painter, this);
    painter->restore();
    const int rand = Rand() / 2;
    painter->drawText(
        rect.adjusted(rand, 0, -rand, 0), Qt::AlignCenter | Qt::TextWordWrap, Text(logicalIndex));
}

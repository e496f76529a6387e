/*
 * Keeps the full text in Voll_ and shortens it afresh on each Setzen and resize, so a widened line
 * regains what was cut.
 */
#include "uStatusText.h"

TStatusText::TStatusText(QWidget *eltern)
    : QLabel(eltern)
{
    setObjectName(QStringLiteral("StatusText"));
}

void TStatusText::Setzen(const QString &text, const QString &mehr)
{
    Voll_ = text;
    setToolTip(mehr.isEmpty() ? text : text + QLatin1Char('\n') + mehr);
    Kuerzen();
}

QSize TStatusText::sizeHint() const
{
    // Width 0 makes the hint independent of the text; the height stays QLabel's.
    return { 0, QLabel::sizeHint().height() };
}

QSize TStatusText::minimumSizeHint() const
{
    return { 0, QLabel::minimumSizeHint().height() };
}

void TStatusText::resizeEvent(QResizeEvent *ereignis)
{
    QLabel::resizeEvent(ereignis);
    Kuerzen();
}

void TStatusText::Kuerzen()
{
    setText(fontMetrics().elidedText(Voll_, Qt::ElideMiddle, contentsRect().width()));
}

#include "uDruckSeite.h"

#include "uKalenderwoche.h"

#include <QMarginsF>
#include <QPageSize>

QPageLayout DruckSeitenlayout()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10),
        QPageLayout::Millimeter);
}

QFont DruckSchrift(qreal punkte, bool fett)
{
    QFont schrift(QStringLiteral("Sans Serif"), 10);
    schrift.setStyleHint(QFont::SansSerif);
    schrift.setPointSizeF(punkte);
    schrift.setBold(fett);
    // A ligature (the ff of Büffet) would become one glyph, which search and
    // copying in a PDF viewer read as a character of its own.
    schrift.setStyleStrategy(QFont::PreferNoShaping);
    return schrift;
}

QString StandText(const QDateTime &zeit)
{
    return QStringLiteral("Stand: ") + zeit.toString(QStringLiteral("dd.MM.yyyy, HH:mm"));
}

QDateTime DruckZeit()
{
    const TDatum heute = Heute();
    return QDateTime(
        QDate(static_cast<int>(heute.year()), static_cast<int>(unsigned(heute.month())),
            static_cast<int>(unsigned(heute.day()))),
        QTime::currentTime());
}

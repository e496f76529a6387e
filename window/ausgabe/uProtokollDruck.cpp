/*
 * Prints a list of working-time changes as a table on a paged Qt device. A single function does
 * the work: it derives the title and row heights from the fonts, works out how many changes fit on
 * a page, and then draws title, column heads, rows and footer page by page. Each change is cut to
 * one line, so the page count is known before the first page is drawn.
 */
#include "uProtokollDruck.h"

#include "uDeutsch.h"
#include "uDruckSeite.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QStringList>

#include <algorithm>
#include <array>

namespace
{

QString Text(const std::string &text)
{
    return QString::fromStdString(text);
}

// Zeitpunkt, Personalnummer, Datum, Vorher, Nachher: shares of the width.
constexpr std::array<double, 5> Breiten = { 0.15, 0.08, 0.09, 0.34, 0.34 };

} // namespace

// Returns false when painting cannot start, a new page is refused or the painting cannot be
// finished; pages drawn before that may already have reached the device.
bool ProtokollDrucken(QPagedPaintDevice &geraet, TDatum von, TDatum bis,
    const std::vector<TZeitAenderung> &aenderungen, const QDateTime &stand)
{
    QPainter maler;
    if (!maler.begin(&geraet))
        return false;
    const QRect flaeche = maler.viewport();
    const double b = flaeche.width();
    const double h = flaeche.height();
    const QFont titelSchrift = DruckSchrift(14, true);
    const QFont kopfSchrift = DruckSchrift(8, true);
    const QFont schrift = DruckSchrift(8, false);
    maler.setFont(schrift);
    // fontMetrics() measures the font set on the painter at that moment, so each setFont has to
    // come before its measurement.
    const double zeile = maler.fontMetrics().height() * 1.3;
    maler.setFont(titelSchrift);
    const double titel = maler.fontMetrics().height() * 1.6;
    // Title, head and a footer line; the rest holds changes.
    const int jeSeite = std::max(1, static_cast<int>((h - titel - 3 * zeile) / zeile));
    // Rounds up: with 42 rows a page, 43 changes give (43 + 41) / 42 = 2 pages. An empty list
    // gives 0, raised to 1 for the page that says so.
    const int seiten = std::max(
        1, static_cast<int>((static_cast<int>(aenderungen.size()) + jeSeite - 1) / jeSeite));
    const QStringList kopf = { QStringLiteral("Zeitpunkt"), QStringLiteral("Personalnummer"),
        QStringLiteral("Datum"), QStringLiteral("Vorher"), QStringLiteral("Nachher") };
    // Cuts a field to its column less a gap of 1 % of the width, measured in the font current at
    // the call, so the font must be set first. Breiten holds five shares; a sixth field would
    // index past them.
    auto zeileZeichnen = [&](double y, const QStringList &felder) {
        double x = 0;
        for (int i = 0; i < felder.size(); ++i) {
            const double w = b * Breiten[static_cast<std::size_t>(i)];
            maler.drawText(QRectF(x, y, w - b * 0.01, zeile),
                Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                maler.fontMetrics().elidedText(
                    felder[i], Qt::ElideRight, static_cast<int>(w - b * 0.01)));
            x += w;
        }
        maler.drawLine(QPointF(0, y + zeile), QPointF(b, y + zeile));
    };
    for (int s = 0; s < seiten; ++s) {
        if (s > 0 && !geraet.newPage())
            return false;
        maler.setFont(titelSchrift);
        maler.drawText(QRectF(0, 0, b, titel), Qt::AlignLeft | Qt::AlignVCenter,
            QStringLiteral("Änderungsprotokoll der Arbeitszeiten ") + Text(Datumstext(von))
                + QStringLiteral("–") + Text(Datumstext(bis)));
        double y = titel;
        maler.setFont(kopfSchrift);
        zeileZeichnen(y, kopf);
        y += zeile;
        maler.setFont(schrift);
        const std::size_t erste = static_cast<std::size_t>(s) * static_cast<std::size_t>(jeSeite);
        if (aenderungen.empty())
            maler.drawText(QRectF(0, y, b, zeile), Qt::AlignLeft | Qt::AlignVCenter,
                QStringLiteral("Keine Änderungen"));
        for (std::size_t i = erste;
             i < aenderungen.size() && i < erste + static_cast<std::size_t>(jeSeite); ++i) {
            const TZeitAenderung &a = aenderungen[i];
            zeileZeichnen(y,
                { Text(a.Zeitpunkt), QString::number(a.PersNr), Text(Datumstext(a.Datum)),
                    Text(ZeitTagText(a.Vorher)), Text(ZeitTagText(a.Nachher)) });
            y += zeile;
        }
        maler.drawText(
            QRectF(0, h - zeile, b, zeile), Qt::AlignLeft | Qt::AlignVCenter, StandText(stand));
        maler.drawText(QRectF(0, h - zeile, b, zeile), Qt::AlignRight | Qt::AlignVCenter,
            QStringLiteral("Seite %1 von %2").arg(s + 1).arg(seiten));
    }
    return maler.end();
}

/*
 * Draws monthly working time records, one page per employee, either onto a device the caller
 * provides or into one PDF file each. The drawing of a page takes its sizes from the device's
 * viewport, so a printer and a PDF get the same layout at any resolution. Printing runs one
 * painter over all records; writing calls that same routine with a single record and a PDF writer
 * in memory, then hands over the bytes to be put in place together. Printing reports failure by
 * returning false, while writing throws EDateiFehler.
 */
#include "uNachweisDruck.h"

#include "uDateiErsetzen.h"
#include "uDeutsch.h"
#include "uFehler.h"
#include "uUhr.h"

#include <QBuffer>
#include <QDir>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <array>
#include <set>

namespace
{

// fromStdString reads UTF-8, so the text passed in has to be UTF-8 as well.
QString Text(const std::string &text)
{
    return QString::fromStdString(text);
}

QString Stunden(double stunden)
{
    return Text(StundenText(stunden));
}

// No time gives an empty cell, as on a day without stretches.
QString Uhrzeit(std::optional<int> minuten)
{
    return minuten ? Text(UhrzeitText(*minuten)) : QString();
}

// The columns of a day, as shares of the page's width.
constexpr std::array<double, 7> Breiten = { 0.12, 0.09, 0.09, 0.10, 0.08, 0.39, 0.13 };

// y is the upper edge of what comes next and moves down with each part; only the line with the
// print date is placed from the bottom. The font is changed step by step, and the painter keeps a
// copy, so setFont has to follow each change.
void Seite(QPainter &maler, const TNachweis &n, QDate gedruckt)
{
    const QRect flaeche = maler.viewport();
    const double b = flaeche.width();
    const double h = flaeche.height();
    QFont schrift(QStringLiteral("Sans Serif"));
    // Without ligatures, so that the PDF's text reads back as written (the
    // ff of "Differenz").
    schrift.setStyleStrategy(QFont::PreferNoShaping);
    schrift.setPixelSize(static_cast<int>(h / 38));
    schrift.setBold(true);
    maler.setFont(schrift);
    double y = 0;
    const double titel = h / 26;
    maler.drawText(QRectF(0, y, b, titel), Qt::AlignLeft | Qt::AlignVCenter,
        QStringLiteral("Arbeitszeitnachweis ")
            + Text(std::string(Monatsname(unsigned(n.Erster.month())))) + QLatin1Char(' ')
            + QString::number(static_cast<int>(n.Erster.year())));
    y += titel;
    schrift.setBold(false);
    schrift.setPixelSize(static_cast<int>(h / 78));
    maler.setFont(schrift);
    // The page is sized for the longest month: heading, header row, 31 days, sums and signatures
    // take about 41 of the 46 line heights, and the last one belongs to the print date. Nothing
    // breaks onto a second page, so added lines must fit into what is left.
    const double zeile = h / 46;
    maler.drawText(QRectF(0, y, b, zeile), Qt::AlignLeft | Qt::AlignVCenter,
        Text(n.Name) + QStringLiteral(" (Personalnummer ") + QString::number(n.PersNr)
            + QStringLiteral("), ") + Text(Datumstext(n.Erster)) + QStringLiteral("–")
            + Text(Datumstext(n.Letzter)));
    y += zeile * 1.5;

    const QStringList kopf = { QStringLiteral("Datum"), QStringLiteral("Beginn"),
        QStringLiteral("Ende"), QStringLiteral("Pause"), QStringLiteral("Dauer"),
        QStringLiteral("Abwesenheit, Bemerkung"), QStringLiteral("Quelle") };
    // Draws one row at y, then moves y below it and rules a line there. It takes at most seven
    // fields, one for each entry in Breiten, whose shares add up to 1.
    auto zeileZeichnen = [&](const QStringList &felder, bool fett) {
        schrift.setBold(fett);
        maler.setFont(schrift);
        double x = 0;
        for (int i = 0; i < felder.size(); ++i) {
            const double w = b * Breiten[static_cast<std::size_t>(i)];
            // Beginn, Ende, Pause and Dauer are set to the right so that their digits line up.
            const bool zahl = i >= 1 && i <= 4;
            maler.drawText(QRectF(x + b * 0.005, y, w - b * 0.01, zeile),
                (zahl ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter, felder[i]);
            x += w;
        }
        y += zeile;
        maler.drawLine(QPointF(0, y), QPointF(b, y));
    };
    zeileZeichnen(kopf, true);
    for (const TZeitZeile &z : n.Tage) {
        const TZeitTag &t = z.Tag;
        const bool weg = t.Quelle == TZeitQuelle::Abwesend;
        const bool leer = t.Strecken.empty();
        // Left empty on a day without stretches, where "0 Min." would look like a recorded break.
        const QString pause
            = leer ? QString() : QString::number(t.PauseGesamt()) + QStringLiteral(" Min.");
        QString bemerkung = Text(t.Grund);
        // Several stretches: the record names them, start and end are the
        // day's first and last.
        if (t.Strecken.size() > 1)
            bemerkung = Text(ZeitStreckenText(t.Strecken))
                + (bemerkung.isEmpty() ? QString() : QStringLiteral("; ") + bemerkung);
        // A day with neither times nor an absence gets no source, while an absence names it
        // although the time cells stay empty.
        zeileZeichnen({ Text(TagKurzText(t.Datum)), Uhrzeit(t.Beginn()), Uhrzeit(t.Ende()), pause,
                          leer ? QString() : Stunden(t.Minuten() / 60.0), bemerkung,
                          leer && !weg ? QString() : Text(std::string(QuellenText(t.Quelle))) },
            false);
    }
    y += zeile;
    schrift.setBold(true);
    maler.setFont(schrift);
    // Below half a hundredth the difference counts as zero and gets no plus, so rounding noise
    // such as 0,004 is not shown as a surplus. A minus comes with the number itself.
    const QString differenz
        = (n.Differenz > 0.005 ? QStringLiteral("+") : QString()) + Stunden(n.Differenz);
    maler.drawText(QRectF(0, y, b, zeile), Qt::AlignLeft | Qt::AlignVCenter,
        QStringLiteral("Soll %1 Std.    Gearbeitet %2 Std.    Differenz %3 Std.")
            .arg(Stunden(n.Soll), Stunden(n.Gearbeitet), differenz));
    schrift.setBold(false);
    maler.setFont(schrift);
    // Leaves room for signing by hand above the two lines.
    y += zeile * 4;
    const double strich = b * 0.42;
    maler.drawLine(QPointF(0, y), QPointF(strich, y));
    maler.drawLine(QPointF(b - strich, y), QPointF(b, y));
    maler.drawText(QRectF(0, y, strich, zeile), Qt::AlignLeft | Qt::AlignVCenter,
        QStringLiteral("Datum, Unterschrift Arbeitgeber"));
    maler.drawText(QRectF(b - strich, y, strich, zeile), Qt::AlignLeft | Qt::AlignVCenter,
        QStringLiteral("Datum, Unterschrift Arbeitnehmer"));
    maler.drawText(QRectF(0, h - zeile, b, zeile), Qt::AlignRight | Qt::AlignVCenter,
        QStringLiteral("Gedruckt am ")
            + QLocale(QLocale::German).toString(gedruckt, QStringLiteral("dd.MM.yyyy")));
}

} // namespace

QPageLayout NachweisSeitenlayout()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
        QPageLayout::Millimeter);
}

// The caller sets the page layout before this call. The records come out in the order of the list;
// with an empty list nothing is drawn.
bool NachweiseDrucken(
    QPagedPaintDevice &geraet, const std::vector<TNachweis> &nachweise, QDate gedruckt)
{
    QPainter maler;
    if (!maler.begin(&geraet))
        return false;
    for (std::size_t i = 0; i < nachweise.size(); ++i) {
        // begin() has already opened the first page, so a new one is needed only between records;
        // asking for one before the first would print a blank sheet.
        if (i > 0 && !geraet.newPage())
            return false;
        Seite(maler, nachweise[i], gedruckt);
    }
    return maler.end();
}

QStringList NachweiseSchreiben(
    const QString &ordner, const std::vector<TNachweis> &nachweise, QDate gedruckt)
{
    // mkpath also succeeds when the folder is there already, so false means that it cannot be
    // made.
    if (!QDir().mkpath(ordner))
        throw EDateiFehler::NichtErstellt(ordner.toStdString());
    QStringList dateien;
    std::vector<std::string> namen;
    std::set<QString> vergeben;
    for (const TNachweis &n : nachweise) {
        QString name = QStringLiteral("arbeitszeitnachweis-%1-%2-%3")
                           .arg(static_cast<int>(n.Erster.year()))
                           .arg(unsigned(n.Erster.month()), 2, 10, QLatin1Char('0'))
                           .arg(n.PersNr);
        // Two employees of one number get a file each.
        QString frei = name;
        // Three records with number 5 for December 2026 end in 2026-12-5, 2026-12-5-2 and
        // 2026-12-5-3. The check covers names given out in this call, not files already in the
        // folder.
        for (int i = 2; vergeben.contains(frei); ++i)
            frei = name + QLatin1Char('-') + QString::number(i);
        vergeben.insert(frei);
        dateien << QDir(ordner).filePath(frei + QStringLiteral(".pdf"));
        // The same path in the other string type; the index ties it to its record, so both lists
        // must grow together.
        namen.push_back(dateien.back().toStdString());
    }
    // All of them or none, as every export of several files.
    DateienErsetzen(namen, [&](std::size_t i) {
        QByteArray inhalt;
        QBuffer puffer(&inhalt);
        puffer.open(QIODevice::WriteOnly);
        {
            // The writer lives in a block of its own, so it is finished and gone before the
            // buffer's bytes are taken.
            QPdfWriter pdf(&puffer);
            pdf.setPageLayout(NachweisSeitenlayout());
            pdf.setResolution(300);
            pdf.setTitle(QStringLiteral("Arbeitszeitnachweis"));
            pdf.setCreator(QStringLiteral("Personalplaner"));
            if (!NachweiseDrucken(pdf, { nachweise[i] }, gedruckt))
                throw EDateiFehler::NichtErstellt(namen[i]);
        }
        // The length is passed along because a PDF is binary and may contain zero bytes.
        return std::string(inhalt.constData(), static_cast<std::size_t>(inhalt.size()));
    });
    return dateien;
}

/*
 * Words the yearly holiday reminders and paints them as letters onto a paged device.
 * UrlaubsBriefeAlsPdf asks for the file and lends a QSaveFile to a QPdfWriter, UrlaubsBriefeMalen
 * lays out the pages, and UrlaubsBriefText turns the account's figures into paragraphs. The
 * painting reports failure as false, which the PDF export turns into an exception before the
 * commit, so a file already there under that name is kept.
 */
#include "uUrlaubsBrief.h"

#include "uBefehle.h"
#include "uDeutsch.h"
#include "uDialoge.h"
#include "uFehler.h"

#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace
{

QString Tage(double tage)
{
    const QString zahl = QString::fromStdString(StundenText(tage));
    // Exactly 1.0 takes the singular; 0.5 and 0 read "Tage".
    return zahl + (tage == 1.0 ? QStringLiteral(" Tag") : QStringLiteral(" Tage"));
}

QString Datum(TDatum datum)
{
    return QString::fromStdString(Datumstext(datum));
}

} // namespace

QStringList UrlaubsBriefText(const TUrlaubsBrief &brief, int jahr, TDatum datum)
{
    const TUrlaubsZeile &k = brief.Konto;
    const QString maerz = Datum(std::chrono::year { jahr } / 3 / 31);
    QStringList absaetze;
    // Collects the clause for the brackets in the first sentence. Carried and lapsing days appear
    // only when above zero, while taken and planned days are named even at zero.
    QString aufstellung = QStringLiteral("Anspruch %1").arg(Tage(k.Anspruch));
    if (k.Uebertrag > 0.0)
        aufstellung += QStringLiteral(", aus dem Vorjahr übertragen %1").arg(Tage(k.Uebertrag));
    // Stated whatever the letter's date is. The separate warning below depends on it: a letter of
    // 31 March still gets it, one of 1 April does not.
    if (k.Verfall > 0.0)
        aufstellung += QStringLiteral(", von denen %1 am %2 verfallen").arg(Tage(k.Verfall), maerz);
    aufstellung
        += QStringLiteral(", genommen %1, geplant %2").arg(Tage(k.Genommen), Tage(k.Geplant));
    // An overdrawn account is shown as zero: with a Rest of -2 the letter says 0 days are left and
    // ends with the "vollständig verplant" paragraph.
    absaetze << QStringLiteral("für das Jahr %1 stehen Ihnen noch %2 Urlaub zu (%3).")
                    .arg(jahr)
                    .arg(Tage(std::max(0.0, k.Rest)), aufstellung);
    // Carried days not yet taken or planned by 31 March: they can still be.
    if (k.Verfall > 0.0 && datum <= std::chrono::year { jahr } / 3 / 31)
        absaetze << QStringLiteral("Die %1 aus dem Vorjahr verfallen am %2, wenn Sie sie bis "
                                   "dahin nicht nehmen.")
                        .arg(Tage(k.Verfall), maerz);
    if (k.Rest > 0.0)
        absaetze << QStringLiteral(
            "Bitte beantragen Sie Ihren Urlaub rechtzeitig und nehmen Sie ihn bis zum %1. "
            "Urlaub, der bis dahin nicht genommen ist, wird nur bis zum %2 übertragen und "
            "verfällt dann, soweit er bis dahin nicht genommen ist.")
                        .arg(
                            Datum(std::chrono::year { jahr } / 12 / 31), Datum(UrlaubsFrist(jahr)));
    else
        absaetze
            << QStringLiteral("Ihr Urlaub des Jahres %1 ist damit vollständig verplant.").arg(jahr);
    return absaetze;
}

bool UrlaubsBriefeMalen(
    QPagedPaintDevice &geraet, const std::vector<TUrlaubsBrief> &briefe, int jahr, TDatum datum)
{
    // Set before the painter begins, so that it already holds for the first page.
    geraet.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
        QMarginsF(25, 20, 20, 20), QPageLayout::Millimeter));
    QPainter maler;
    if (!maler.begin(&geraet))
        return false;
    const QRect seite = maler.viewport();
    // Device units per millimetre: 210 mm of paper less margins of 25 and 20 mm leave 165 mm. At
    // 1200 dpi that is about 7795 units, so mm is about 47.2.
    const double mm = seite.width() / 165.0;
    QFont schrift(QStringLiteral("DejaVu Sans"));
    schrift.setPointSizeF(11);
    const QFont fett = [&] {
        QFont f = schrift;
        f.setBold(true);
        return f;
    }();
    for (std::size_t i = 0; i < briefe.size(); ++i) {
        // The painter starts on a first page, so a new one is needed only from the second letter
        // on.
        if (i > 0 && !geraet.newPage())
            return false;
        const TUrlaubsBrief &brief = briefe[i];
        maler.setFont(schrift);
        const int zeile = maler.fontMetrics().lineSpacing();
        // Measured from the top of the printable area: with the 20 mm margin the address starts 45
        // mm below the paper's edge.
        int y = static_cast<int>(25 * mm);
        for (const QString &text : QStringList { brief.Name } + brief.Anschrift) {
            maler.drawText(QRect(0, y, seite.width(), zeile), Qt::AlignLeft, text);
            y += zeile;
        }
        // A fixed position rather than one below the address, so the date and the heading stay at
        // the same height however many address lines there are.
        y = static_cast<int>(70 * mm);
        maler.drawText(QRect(0, y, seite.width(), zeile), Qt::AlignRight, Datum(datum));
        y += 3 * zeile;
        maler.setFont(fett);
        maler.drawText(QRect(0, y, seite.width(), zeile), Qt::AlignLeft,
            QStringLiteral("Ihr Resturlaub %1").arg(jahr));
        maler.setFont(schrift);
        y += 3 * zeile;
        maler.drawText(QRect(0, y, seite.width(), zeile), Qt::AlignLeft,
            QStringLiteral("Guten Tag %1,").arg(brief.Name));
        y += 2 * zeile;
        for (const QString &absatz : UrlaubsBriefText(brief, jahr, datum)) {
            // Measures the wrapped paragraph first; its height then decides where the next one
            // starts, one line further down.
            const QRect rahmen = maler.boundingRect(
                QRect(0, y, seite.width(), seite.height() - y), Qt::TextWordWrap, absatz);
            maler.drawText(rahmen, Qt::TextWordWrap, absatz);
            y = rahmen.bottom() + zeile;
        }
        y += zeile;
        maler.drawText(QRect(0, y, seite.width(), zeile), Qt::AlignLeft,
            QStringLiteral("Mit freundlichen Grüßen"));
    }
    return maler.end();
}

std::optional<QString> UrlaubsBriefeAlsPdf(
    QWidget *eltern, const std::vector<TUrlaubsBrief> &briefe, int jahr)
{
    const std::optional<QString> datei
        = Dialoge::DateiSpeichern(eltern, QStringLiteral("Urlaubserinnerung als PDF speichern"),
            QStringLiteral("urlaub-%1.pdf").arg(jahr), QStringLiteral("PDF-Dateien (*.pdf)"));
    if (!datei)
        return std::nullopt;
    // Written under a temporary name and put in place only when complete.
    QSaveFile ziel(*datei);
    if (!ziel.open(QIODevice::WriteOnly))
        throw EDateiFehler::NichtErstellt(datei->toStdString());
    {
        // The block ends the writer's life before commit(), while the file it writes to is still
        // open.
        QPdfWriter pdf(&ziel);
        pdf.setTitle(QStringLiteral("Urlaubserinnerung %1").arg(jahr));
        pdf.setCreator(AnwendungsTitel());
        // Throwing here skips commit(), and QSaveFile then discards its temporary file.
        if (!UrlaubsBriefeMalen(pdf, briefe, jahr, Heute()))
            throw EDateiFehler::NichtErstellt(datei->toStdString());
    }
    if (!ziel.commit())
        throw EDateiFehler::NichtErstellt(datei->toStdString());
    return QStringLiteral("Urlaubserinnerung in ") + *datei + QStringLiteral(" gespeichert");
}

/*
 * Sets up staff for window tests and reads results back from PDF bytes, pdftotext output and
 * colours. One surname table feeds both the saved staff and the label expected in the grid, so the
 * two agree by index. The PDF readers run regular expressions over the raw bytes and find only
 * objects written there as plain text. A mismatch goes through ADD_FAILURE, which fails the test
 * but lets it run on.
 */
#include "AusgabeHilfen.h"

#include "FensterTest.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace
{

// The ten entries set the range for both functions below: n up to 10, i from 0 to 9.
const char *const Nachnamen[]
    = { "Albers", "Brandt", "Conrad", "Dietz", "Ebert", "Frank", "Graf", "Haas", "Imhof", "Jung" };

} // namespace

void Vielseitige(int n)
{
    Belegschaft b;
    for (int i = 0; i < n; ++i)
        b.Neu(Nachnamen[i], "Eva", i + 1);
    b.Speichern("mit.dat");
}

QString VielseitigerEintrag(int i)
{
    return QStringLiteral("%1, Eva (%2)").arg(QString::fromLatin1(Nachnamen[i])).arg(i + 1);
}

int PdfSeitenzahl(const std::string &pdf)
{
    // Latin-1 maps each byte to one character, so binary streams cannot break the decoding.
    const QString text = QString::fromLatin1(pdf.data(), static_cast<qsizetype>(pdf.size()));
    // "/Type /Page" but not "/Type /Pages", the page tree.
    static const QRegularExpression seite(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
    int anzahl = 0;
    for (QRegularExpressionMatchIterator treffer = seite.globalMatch(text); treffer.hasNext();) {
        treffer.next();
        ++anzahl;
    }
    // The page tree counts them too; both must agree.
    static const QRegularExpression baum(
        QStringLiteral("/Type\\s*/Pages\\b[^>]*?/Count\\s+(\\d+)"));
    const QRegularExpressionMatch zahl = baum.match(text);
    if (!zahl.hasMatch())
        ADD_FAILURE() << "the PDF has no page tree with a count";
    else if (zahl.captured(1).toInt() != anzahl)
        ADD_FAILURE() << "the page tree counts " << zahl.captured(1).toStdString() << " pages, "
                      << anzahl << " page objects found";
    return anzahl;
}

std::vector<QSizeF> PdfSeitenformate(const std::string &pdf)
{
    static const QRegularExpression kasten(QStringLiteral(
        "/MediaBox\\s*\\[\\s*([-0-9.]+)\\s+([-0-9.]+)\\s+([-0-9.]+)\\s+([-0-9.]+)\\s*\\]"));
    std::vector<QSizeF> formate;
    const QString text = QString::fromLatin1(pdf.data(), static_cast<qsizetype>(pdf.size()));
    // The captures are left, bottom, right, top: [0 0 595 842] gives 595 by 842.
    for (const QRegularExpressionMatch &m : kasten.globalMatch(text)) {
        formate.emplace_back(m.captured(3).toDouble() - m.captured(1).toDouble(),
            m.captured(4).toDouble() - m.captured(2).toDouble());
    }
    return formate;
}

std::optional<QStringList> PdfSeitentexte(const QString &datei)
{
    const QString programm = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (programm.isEmpty())
        return std::nullopt;
    QProcess prozess;
    prozess.start(programm,
        { QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), datei,
            QStringLiteral("-") });
    // The empty list differs from nullopt above: the tool exists but failed or ran past 60
    // seconds.
    if (!prozess.waitForFinished(60000) || prozess.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext failed: " << prozess.readAllStandardError().toStdString();
        return QStringList();
    }
    // Pages end with a form feed.
    QStringList seiten = QString::fromUtf8(prozess.readAllStandardOutput()).split(u'\f');
    // The closing form feed leaves an empty last piece, which is no page.
    if (!seiten.isEmpty() && seiten.back().trimmed().isEmpty())
        seiten.removeLast();
    return seiten;
}

Farbton FarbtonVon(const QColor &farbe)
{
    const QColor hsl = farbe.toHsl();
    // Greys must leave here: their hue is -1, which the test for red below would accept.
    if (hsl.hslSaturationF() < 0.3f)
        return Farbton::Anders;
    const int ton = hsl.hslHue();
    if (ton >= 90 && ton <= 150)
        return Farbton::Gruen;
    if (ton >= 30 && ton <= 55)
        return Farbton::Bernstein;
    // Red spans the wrap at 0, so 350 and 5 both count.
    if (ton <= 12 || ton >= 348)
        return Farbton::Rot;
    return Farbton::Anders;
}

bool IstHellrot(const QColor &farbe)
{
    return FarbtonVon(farbe) == Farbton::Rot && farbe.toHsl().lightnessF() >= 0.75f;
}

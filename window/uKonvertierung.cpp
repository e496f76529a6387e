/*
 * Reads number fields character by character and accepts a text only if all of it fits the
 * expected form. AlsGanzzahl does the integer work and reports failure as an empty optional.
 * StrToInt turns that into an exception, while StrToStunden tries it first and then falls back to
 * its own decimal reading. Both throw through KeinGueltiger, which quotes the text in the message.
 */
#include "uKonvertierung.h"

#include "uDeutsch.h"
#include "uFehler.h"

#include <QLocale>

#include <cmath>
#include <limits>

namespace
{

// ASCII only, unlike QChar::isDigit: callers subtract u'0', which would give wrong values for
// digits of other scripts.
bool IstZiffer(QChar c)
{
    return c >= u'0' && c <= u'9';
}

int HexWert(QChar c)
{
    if (IstZiffer(c))
        return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    return -1;
}

qsizetype UeberspringeBlanks(const QString &text, qsizetype i)
{
    while (i < text.size() && text[i] == u' ')
        ++i;
    return i;
}

[[noreturn]] void KeinGueltiger(const QString &text, const char *art)
{
    // The message travels as a C string: a pasted NUL would cut it off
    // right after the quote, so it is shown as the replacement character.
    QString gezeigt = text;
    gezeigt.replace(QChar(u'\0'), QChar(QChar::ReplacementCharacter));
    throw EFehler("'" + gezeigt.toStdString() + "' ist kein gültiger " + art);
}

} // namespace

std::optional<std::int32_t> AlsGanzzahl(const QString &text)
{
    qsizetype i = UeberspringeBlanks(text, 0);
    bool negativ = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negativ = text[i] == u'-';
        ++i;
    }

    // The prefix comes after the sign, so "-$10" is -16.
    int basis = 10;
    if (i < text.size() && (text[i] == u'$' || text[i] == u'x' || text[i] == u'X')) {
        basis = 16;
        ++i;
    } else if (i + 1 < text.size() && text[i] == u'0'
        && (text[i + 1] == u'x' || text[i + 1] == u'X')) {
        basis = 16;
        i += 2;
    }

    // One past the largest magnitude (2^31, for the negative end) is the limit.
    constexpr std::int64_t grenze = std::int64_t { 1 } << 31;
    // 64 bits with a check after each digit: betrag is at most 2^31 before the next step, so even
    // a very long text cannot overflow it.
    std::int64_t betrag = 0;
    const qsizetype ersteZiffer = i;
    for (; i < text.size(); ++i) {
        const int ziffer
            = basis == 16 ? HexWert(text[i]) : (IstZiffer(text[i]) ? text[i].unicode() - u'0' : -1);
        if (ziffer < 0)
            return std::nullopt;
        betrag = betrag * basis + ziffer;
        if (betrag > grenze)
            return std::nullopt;
    }
    // Without this, "", "-" and "0x" would read as 0.
    if (i == ersteZiffer)
        return std::nullopt;

    const std::int64_t wert = negativ ? -betrag : betrag;
    // The loop lets 2^31 through for either sign: "-2147483648" is valid, "2147483648" fails here.
    if (wert > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(wert);
}

std::int32_t StrToInt(const QString &text)
{
    if (const auto wert = AlsGanzzahl(text))
        return *wert;
    KeinGueltiger(text, "Integerwert");
}

double StrToStunden(const QString &text)
{
    // Hexadecimal works only through this call. A whole number beyond 32 bits, such as
    // "3000000000", falls through to the decimal reading.
    if (const auto ganz = AlsGanzzahl(text))
        return *ganz;

    // Rebuilt in the C locale's notation: digits, signs and exponent are
    // plain ASCII, and the German comma becomes the point.
    QString c;
    qsizetype i = UeberspringeBlanks(text, 0);
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        c += text[i++];

    int ziffern = 0;
    while (i < text.size() && IstZiffer(text[i])) {
        c += text[i++];
        ++ziffern;
    }
    if (i < text.size() && text[i] == u',') {
        c += u'.';
        ++i;
        while (i < text.size() && IstZiffer(text[i])) {
            c += text[i++];
            ++ziffern;
        }
    }
    // A digit on one side of the comma is enough, so ",5" gets past this check and "," does not.
    if (ziffern == 0)
        KeinGueltiger(text, "Gleitkommawert");

    if (i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
        c += u'e';
        ++i;
        if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
            c += text[i++];
        int exponentZiffern = 0;
        while (i < text.size() && IstZiffer(text[i])) {
            c += text[i++];
            ++exponentZiffern;
        }
        if (exponentZiffern == 0)
            KeinGueltiger(text, "Gleitkommawert");
    }
    // Anything left over fails, including a trailing blank or the point in "6.5".
    if (i != text.size())
        KeinGueltiger(text, "Gleitkommawert");

    bool ok = false;
    const double wert = QLocale::c().toDouble(c, &ok);
    if (!ok || !std::isfinite(wert))
        KeinGueltiger(text, "Gleitkommawert");
    return wert;
}

QString FeldText(double stunden)
{
    return QString::fromStdString(ZahlText(stunden));
}

/*
 * Checks how text becomes numbers, hours and Windows-1252 bytes and back, and how an error message
 * gets its closing full stop. Most tests run a table of inputs against exact results, and refused
 * input is compared through the text that Fehlermeldung catches. Where a table cannot list enough,
 * random text, a round trip and Qt's own codec serve as the measure. The tests share only constant
 * tables, so they can run in any order.
 */
#include "uAnsiUtf8.h"
#include "uBefehle.h"
#include "uFehler.h"
#include "uKonvertierung.h"
#include "uTextKodierung.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <string>

namespace
{

// The message a failed conversion carries, or "" when it succeeded.
template <typename Funktion> std::string Fehlermeldung(Funktion &&f)
{
    try {
        // The value `f` computes is dropped. An exception of another type is not caught here and
        // fails the calling test.
        f();
    } catch (const EFehler &fehler) {
        return fehler.what();
    }
    return {};
}

struct GanzzahlFall {
    const char *text;
    std::int32_t wert;
};

// Leading blanks and one sign are allowed, and the range is checked with the sign applied:
// $80000000 is 2147483648, one above the maximum, so it is valid only with a minus.
const GanzzahlFall GueltigeGanzzahlen[] = {
    { "0", 0 },
    { "42", 42 },
    { "007", 7 },
    { "   7", 7 },
    { "+5", 5 },
    { "-12", -12 },
    { "$1F", 31 },
    { "$1f", 31 },
    { "x1f", 31 },
    { "X10", 16 },
    { "0x10", 16 },
    { "0XfF", 255 },
    { "-$10", -16 },
    { "  -0x10", -16 },
    { "2147483647", std::numeric_limits<std::int32_t>::max() },
    { "-2147483648", std::numeric_limits<std::int32_t>::min() },
    { "$7FFFFFFF", std::numeric_limits<std::int32_t>::max() },
    { "-$80000000", std::numeric_limits<std::int32_t>::min() },
};

// Blanks may only lead, a tab is no blank, and nothing may stand between sign and digits.
// "$100000000" is 2^32, which would turn into 0 if it were cut to 32 bits instead of refused.
const char *const UngueltigeGanzzahlen[] = {
    "", " ", "   ", "12a", "12 ", "1 2", "- 5", "+", "-", "$", "0x", "x", "$G", "2147483648",
    "-2147483649", "$80000000", "$100000000", "99999999999999999999999", "1.5", "1,5", "\t5", "5\n",
    "--5", "+-5", "0x-5",
    "\xd9\xa3", // an Arabic-Indic digit three
    "\xef\xbc\x91\xef\xbc\x92", // fullwidth "12"
};

} // namespace

TEST(StrToInt, LiestDezimalUndHexMitVorzeichen)
{
    for (const GanzzahlFall &fall : GueltigeGanzzahlen) {
        SCOPED_TRACE(fall.text);
        EXPECT_EQ(StrToInt(QString::fromUtf8(fall.text)), fall.wert);
    }
}

TEST(StrToInt, WeistAllesAndereMitDemTextZurueck)
{
    for (const char *text : UngueltigeGanzzahlen) {
        SCOPED_TRACE(text);
        // The expected message quotes the input unchanged, blanks and non-ASCII digits included.
        EXPECT_EQ(Fehlermeldung([&] { StrToInt(QString::fromUtf8(text)); }),
            std::string("'") + text + "' ist kein gültiger Integerwert");
    }
}

TEST(Konvertierung, MeldungZeigtDenGanzenTextAuchMitNullzeichen)
{
    // The null character is appended as a QChar and must not end the text early. what() returns a
    // C string, which a real null would cut after "'1", so the message shows U+FFFD (bytes EF BF
    // BD) in its place.
    const QString text = QStringLiteral("1") + QChar(u'\0') + QStringLiteral("2a");
    // The literal is split because a hex escape takes every hex digit that follows: "\xBD2a" would
    // be read as one escape.
    EXPECT_EQ(Fehlermeldung([&] { StrToInt(text); }),
        "'1\xEF\xBF\xBD"
        "2a' ist kein gültiger Integerwert");
    EXPECT_EQ(Fehlermeldung([&] { StrToStunden(text); }),
        "'1\xEF\xBF\xBD"
        "2a' ist kein gültiger Gleitkommawert");
}

TEST(StrToStunden, NimmtGanzeZahlenUndDezimalzahlenMitKomma)
{
    const struct {
        const char *text;
        double wert;
    } faelle[] = {
        { "40", 40.0 },
        { "6,5", 6.5 },
        { "  6,5", 6.5 },
        { "-1,25", -1.25 },
        { ",5", 0.5 },
        { "7,", 7.0 },
        { "$10", 16.0 },
        { "1E+20", 1e20 },
        { "2,5E-3", 0.0025 },
        { "1e20", 1e20 },
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.text);
        // Compared without tolerance, so "2,5E-3" must give the very double that the literal
        // 0.0025 gives.
        EXPECT_EQ(StrToStunden(QString::fromUtf8(fall.text)), fall.wert);
    }
}

TEST(StrToStunden, WeistAllesAndereAlsGleitkommafehlerZurueck)
{
    // A dot is refused both as decimal sign and as thousands separator. "1E999" lies beyond the
    // double range and has to be an error, not infinity.
    const struct {
        const char *text;
    } faelle[] = {
        { "6.5" },
        { "" },
        { "   " },
        { "," },
        { "6,5,5" },
        { "6,5 " },
        { "abc" },
        { "1E" },
        { "1E+" },
        { "E5" },
        { "1E999" },
        { "nan" },
        { "inf" },
        { "1.000,5" },
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.text);
        EXPECT_EQ(Fehlermeldung([&] { StrToStunden(QString::fromUtf8(fall.text)); }),
            std::string("'") + fall.text + "' ist kein gültiger Gleitkommawert");
    }
}

TEST(FeldText, AllgemeinesFormatMitDezimalkomma)
{
    // At most 15 significant digits are shown: 0.1 + 0.2 is 0.30000000000000004 as a double and
    // appears as "0,3", while 1e20 needs more digits than that and changes to exponent form.
    const struct {
        double wert;
        const char *text;
    } faelle[] = {
        { 40.0, "40" },
        { 6.5, "6,5" },
        { 0.0, "0" },
        { 39.5, "39,5" },
        { 1234567.25, "1234567,25" },
        { 0.1 + 0.2, "0,3" },
        { 1.0 / 3.0, "0,333333333333333" },
        { 1e20, "1E+20" },
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.text);
        EXPECT_EQ(FeldText(fall.wert), QString::fromUtf8(fall.text));
    }
}

TEST(FeldText, WasAngezeigtWirdLiestSichZurueck)
{
    // Only values that 15 digits describe fully come back equal. One third would not, since
    // 0,333333333333333 is a different double.
    for (const double wert : { 0.0, 6.5, 39.5, -2.5, 0.001, 123456789.5, 1e20, 2.5e-7 }) {
        SCOPED_TRACE(wert);
        EXPECT_EQ(StrToStunden(FeldText(wert)), wert);
    }
}

TEST(Konvertierung, BeliebigerTextEndetInWertOderFehlermeldung)
{
    // Text from the characters the parsers look at, and some they do not.
    const QString zeichen
        = QStringLiteral(" +-$xX0123456789aAfFgeE,.\t\u00e4\u0663\uff11\U0001F600");
    // The fixed seed gives the same texts on each run, so a failure can be repeated.
    std::mt19937 zufall(4711);
    for (int runde = 0; runde < 20000; ++runde) {
        QString text;
        // Lengths run from 0 to 13, so empty text occurs too. Characters are picked by UTF-16
        // unit, and as the emoji takes two units, half of it can turn up alone.
        const int laenge = static_cast<int>(zufall() % 14);
        for (int i = 0; i < laenge; ++i)
            text += zeichen[static_cast<qsizetype>(
                zufall() % static_cast<unsigned>(zeichen.size()))];
        // A value and an EFehler are both fine here; any other exception ends the test as failed.
        try {
            StrToInt(text);
        } catch (const EFehler &) {
        }
        try {
            const double stunden = StrToStunden(text);
            ASSERT_TRUE(std::isfinite(stunden)) << text.toStdString();
        } catch (const EFehler &) {
        }
    }
}

TEST(TextKodierung, RecordTexteSindWindows1252)
{
    // Split after \xFC because the "c" of "che" is a hex digit and would join the escape.
    EXPECT_EQ(InRecord(QStringLiteral("Küche")),
        "K\xFC"
        "che");
    EXPECT_EQ(InRecord(QStringLiteral("Größe €5")),
        "Gr\xF6\xDF"
        "e \x80"
        "5");
    EXPECT_EQ(AusRecord("Sp\xFC"
                        "le \x80"),
        QStringLiteral("Spüle €"));
    // What Windows-1252 cannot hold is named, not replaced.
    try {
        // "Ł" is the first character without a Windows-1252 code. "ź" and the emoji have none
        // either, but the message names just the first.
        InRecord(QStringLiteral("Łódź 😀"));
        ADD_FAILURE() << "no error";
    } catch (const EFehler &fehler) {
        EXPECT_STREQ(fehler.what(), "Das Zeichen „Ł“ in „Łódź 😀“ kann nicht gespeichert werden.");
    }
}

TEST(TextKodierung, StimmtFuerJedesByteMitQtsDecoderUeberein)
{
    QStringDecoder decoder("windows-1252");
    ASSERT_TRUE(decoder.isValid());
    // The counter is an int because a char could never reach 256. Byte 0 is covered as well, since
    // the length is passed explicitly.
    for (int byte = 0; byte < 256; ++byte) {
        const char zeichen = static_cast<char>(byte);
        const QString erwartet = decoder.decode(QByteArrayView(&zeichen, 1));
        EXPECT_EQ(Utf8AusAnsi(std::string_view(&zeichen, 1)), erwartet.toStdString()) << byte;
    }
    EXPECT_EQ(Utf8AusAnsi("Sp\xFCle \x96 5 \x80"), "Spüle – 5 €");
}

// Where Qt's encoder cannot map a character, ours refuses it.
TEST(TextKodierung, StimmtFuerJedesZeichenDerEbeneMitQtsEncoderUeberein)
{
    // Covers U+0001 to U+FFFF; a 16-bit counter would wrap before reaching the limit.
    for (char32_t zeichen = 1; zeichen < 0x10000; ++zeichen) {
        // Surrogates stand for a character only in pairs, so alone they have nothing to encode.
        if (zeichen >= 0xD800 && zeichen <= 0xDFFF)
            continue;
        // A fresh encoder for each character, as hasError() would otherwise still report an
        // earlier one.
        QStringEncoder encoder("windows-1252");
        ASSERT_TRUE(encoder.isValid());
        const QString text = QString::fromUcs4(&zeichen, 1);
        const QByteArray erwartet = encoder.encode(text);
        // ASSERT stops at the first mismatch, where EXPECT could report tens of thousands.
        if (encoder.hasError())
            ASSERT_THROW(InRecord(text), EFehler)
                << std::hex << static_cast<std::uint32_t>(zeichen);
        else
            ASSERT_EQ(InRecord(text), erwartet.toStdString())
                << std::hex << static_cast<std::uint32_t>(zeichen);
    }
}

TEST(FehlerText, PunktNurHinterZeichenMitHoheremCode)
{
    // The dividing line is the code of "." itself, 46: "-" (45) gets no full stop, "/" (47) does.
    // Empty text stays empty.
    const struct {
        const char *meldung;
        const char *gezeigt;
    } faelle[] = {
        { "Fehler bei Bereichsprüfung", "Fehler bei Bereichsprüfung." },
        { "Schon da.", "Schon da." },
        { "Achtung!", "Achtung!" },
        { "(siehe oben)", "(siehe oben)" },
        { "a-", "a-" },
        { "Pfad/", "Pfad/." },
        { "7", "7." },
        { "", "" },
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.meldung);
        EXPECT_EQ(FehlerText(QString::fromUtf8(fall.meldung)), QString::fromUtf8(fall.gezeigt));
    }
}

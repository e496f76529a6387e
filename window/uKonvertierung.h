#pragma once

#include <QLocale>
#include <QString>

#include <cstdint>
#include <optional>

// Text to number and back for the mask's fields. The parsers accept any text
// and either return a value or throw EFehler with the text in the message.

// Leading blanks, an optional sign, then decimal digits, or hexadecimal digits
// after "$", "x" or "0x" (either case); the value must fit 32 bits signed.
// Anything else fails with "'<text>' ist kein gültiger Integerwert".
std::int32_t StrToInt(const QString &text);
std::optional<std::int32_t> AlsGanzzahl(const QString &text);

// An hours field: a whole number as StrToInt reads it, or a decimal number
// with the locale's decimal separator (6,5 in German) and an optional
// exponent. Anything else fails with "'<text>' ist kein gültiger Gleitkommawert".
double StrToStunden(const QString &text, const QLocale &locale = QLocale());

// General format: up to 15 significant digits, no trailing zeros, the
// locale's decimal separator (6.5 gives "6,5" in German, 40 gives "40").
QString StundenText(double stunden, const QLocale &locale = QLocale());

#pragma once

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
// with the decimal comma (6,5) and an optional exponent, whatever the
// system's locale. Anything else fails with "'<text>' ist kein gültiger
// Gleitkommawert".
double StrToStunden(const QString &text);

// An hours field's text, ZahlText as a QString: "6,5", "40", "1E+20", so that StrToStunden reads
// back what the mask shows.
QString FeldText(double stunden);

/*
 * Builds the German texts for hours, numbers, weekdays, months and dates. Longer date texts are
 * put together from shorter ones: TagMonatText gives day and month, and the number from
 * Wochentagnummer picks the weekday from one of two name tables. Hours are split as whole
 * hundredths; figures too large for that, or not finite, go to ZahlText instead. Nothing is kept
 * between calls, and the names are constants, so a returned view stays valid for the whole run.
 */
#include "uDeutsch.h"

#include "uFehler.h"

#include <array>
#include <charconv>
#include <cmath>

using namespace std::chrono;

namespace
{

constexpr std::array<std::string_view, 7> TagNamen
    = { "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag", "Sonntag" };
constexpr std::array<std::string_view, 7> TagKurz = { "Mo", "Di", "Mi", "Do", "Fr", "Sa", "So" };

std::string Zweistellig(unsigned wert)
{
    // Keeps both characters digits whatever comes in: 7 gives "07", 123 gives "23".
    wert %= 100;
    return { static_cast<char>('0' + wert / 10), static_cast<char>('0' + wert % 10) };
}

int Wochentagnummer(year_month_day datum)
{
    // ISO counts Sunday as 7; the C numbering would give 0, which Wochentag and WochentagKurz
    // refuse.
    return static_cast<int>(weekday(sys_days(datum)).iso_encoding());
}

} // namespace

std::string StundenText(double stunden)
{
    // Beyond the hundredths a long long holds (no week's hours, but a
    // damaged record) the figure is shown as it is, not rounded into
    // nonsense.
    if (!std::isfinite(stunden) || std::fabs(stunden) >= 1e15)
        return ZahlText(stunden);
    const long long hundertstel = std::llround(stunden * 100.0);
    // The sign is written apart from the digits because integer division drops it: -0.5 hours are
    // -50 hundredths, and -50 / 100 is 0.
    const long long betrag = hundertstel < 0 ? -hundertstel : hundertstel;
    std::string text;
    if (hundertstel < 0)
        text += '-';
    text += std::to_string(betrag / 100);
    const long long rest = betrag % 100;
    // 605 hundredths leave 5 and give "6,05"; 650 leave 50 and give "6,5", the last zero being
    // dropped.
    if (rest != 0) {
        text += ',';
        text += static_cast<char>('0' + rest / 10);
        if (rest % 10 != 0)
            text += static_cast<char>('0' + rest % 10);
    }
    return text;
}

std::string ZahlText(double wert)
{
    // -0 shows as "0", which reads back as the whole number 0.
    if (wert == 0.0)
        wert = 0.0;
    // std::to_chars knows no locale, unlike printf and the streams.
    char puffer[64];
    // to_chars writes no terminating zero, so the text ends at the pointer it returns.
    const auto ende
        = std::to_chars(puffer, puffer + sizeof puffer, wert, std::chars_format::general, 15).ptr;
    std::string text(puffer, ende);
    for (char &c : text) {
        if (c == '.')
            c = ',';
        else if (c == 'e')
            c = 'E';
    }
    return text;
}

std::string_view Wochentag(int tag)
{
    if (tag < 1 || tag > 7)
        throw EBereichsfehler();
    return TagNamen[static_cast<std::size_t>(tag - 1)];
}

std::string_view WochentagKurz(int tag)
{
    if (tag < 1 || tag > 7)
        throw EBereichsfehler();
    return TagKurz[static_cast<std::size_t>(tag - 1)];
}

std::string TagMonatText(year_month_day datum)
{
    return Zweistellig(static_cast<unsigned>(datum.day())) + "."
        + Zweistellig(static_cast<unsigned>(datum.month())) + ".";
}

std::string Datumstext(year_month_day datum)
{
    return TagMonatText(datum) + std::to_string(static_cast<int>(datum.year()));
}

std::string Tagestext(year_month_day datum)
{
    return std::string(Wochentag(Wochentagnummer(datum))) + ", " + TagMonatText(datum);
}

std::string TagKurzText(year_month_day datum)
{
    return std::string(WochentagKurz(Wochentagnummer(datum))) + " " + TagMonatText(datum);
}

std::string_view Monatsname(unsigned monat)
{
    static constexpr std::array<std::string_view, 12> namen = { "Januar", "Februar", "März",
        "April", "Mai", "Juni", "Juli", "August", "September", "Oktober", "November", "Dezember" };
    if (monat < 1 || monat > 12)
        throw EBereichsfehler();
    return namen[monat - 1];
}

std::string KwText(int nr, int jahr)
{
    return "KW " + std::to_string(nr) + "/" + std::to_string(jahr);
}

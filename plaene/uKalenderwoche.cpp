/*
 * Converts between calendar dates, ISO weeks and their text forms, and supplies today's date. Two
 * calculations carry the week part: MontagDerWoche1 anchors a year, from which DatumVon counts
 * days forward, and KalenderwocheVon goes back from a date to its week. Stepping and counting
 * weeks is built on these, so year changes need no case of their own. The text readers share
 * ZahlLesen and answer bad input with std::nullopt. The only state is the fixed date that
 * SetzeHeute stores and Heute prefers to the system clock.
 */
#include "uKalenderwoche.h"

#include "uFehler.h"

#include <charconv>
#include <cstdio>
#include <ctime>

using namespace std::chrono;

namespace
{

std::optional<TDatum> festesHeute;

sys_days MontagDerWoche1(int jahr)
{
    // 4 January always lies in week 1.
    const sys_days vierter { year(jahr) / January / 4 };
    // For 2026, 4 January is a Sunday (7), so six days come off and week 1 starts on 29.12.2025.
    return vierter - days(weekday(vierter).iso_encoding() - 1);
}

bool ZahlLesen(std::string_view text, int &wert)
{
    if (text.empty())
        return false;
    // from_chars alone would accept a minus sign, so the characters are checked first; a number
    // too large for int still fails below through the error code.
    for (const char c : text)
        if (c < '0' || c > '9')
            return false;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    return fehler == std::errc() && ende == text.data() + text.size();
}

} // namespace

TKalenderwoche KalenderwocheVon(TDatum datum)
{
    const sys_days tag { datum };
    // The week belongs to the year of its Thursday.
    const sys_days donnerstag = tag + days(4 - static_cast<int>(weekday(tag).iso_encoding()));
    const int jahr = static_cast<int>(year_month_day(donnerstag).year());
    const sys_days erster { year(jahr) / January / 1 };
    // The Thursday's distance from 1 January, in whole weeks, gives the number. For 03.01.2027 the
    // Thursday is 31.12.2026, 364 days on: 364 / 7 + 1 = 53.
    return { jahr, static_cast<int>((donnerstag - erster).count() / 7 + 1) };
}

int WochenImJahr(int jahr)
{
    // 28 December lies exactly a week before 4 January, which is in the next year's week 1, so it
    // is always in the last week.
    return KalenderwocheVon(year(jahr) / December / 28).Nr;
}

TDatum DatumVon(TKalenderwoche woche, int tag)
{
    if (tag < 1 || tag > 7)
        throw EBereichsfehler();
    return TDatum(MontagDerWoche1(woche.Jahr) + days((woche.Nr - 1) * 7 + tag - 1));
}

int TagVon(TDatum datum)
{
    return static_cast<int>(weekday(sys_days(datum)).iso_encoding());
}

TKalenderwoche Vorwoche(TKalenderwoche woche)
{
    // Going through the Monday's date settles the year change: 2026-W01 starts on 29.12.2025,
    // seven days earlier is 22.12.2025, which gives 2025-W52.
    return KalenderwocheVon(sys_days(DatumVon(woche, 1)) - days(7));
}

TKalenderwoche Folgewoche(TKalenderwoche woche)
{
    return KalenderwocheVon(sys_days(DatumVon(woche, 1)) + days(7));
}

std::optional<TKalenderwoche> KalenderwocheAusText(std::string_view text)
{
    const auto trenner = text.find("-W");
    // This also catches npos. Past it the text has at least six characters, so substr(6) cannot
    // throw; with nothing after the "W", ZahlLesen refuses the empty rest.
    if (trenner != 4)
        return std::nullopt;
    TKalenderwoche woche;
    if (!ZahlLesen(text.substr(0, 4), woche.Jahr) || text.size() > 8
        || !ZahlLesen(text.substr(6), woche.Nr))
        return std::nullopt;
    if (woche.Jahr < 1 || woche.Nr < 1 || woche.Nr > WochenImJahr(woche.Jahr))
        return std::nullopt;
    return woche;
}

std::string KalenderwocheText(TKalenderwoche woche)
{
    char puffer[32];
    std::snprintf(puffer, sizeof puffer, "%04d-W%02d", woche.Jahr, woche.Nr);
    return puffer;
}

std::string Wochentext(TKalenderwoche woche)
{
    const TDatum montag = DatumVon(woche, 1);
    const TDatum samstag = DatumVon(woche, 6);
    const std::string beginn
        = montag.year() == samstag.year() ? TagMonatText(montag) : Datumstext(montag);
    return "KW " + std::to_string(woche.Nr) + " \u00B7 " + beginn + "\u2013" + Datumstext(samstag);
}

std::string IsoDatum(TDatum datum)
{
    char puffer[32];
    std::snprintf(puffer, sizeof puffer, "%04d-%02u-%02u", static_cast<int>(datum.year()),
        static_cast<unsigned>(datum.month()), static_cast<unsigned>(datum.day()));
    return puffer;
}

namespace
{

std::optional<TDatum> DatumAusZahlen(
    std::string_view jahr, std::string_view monat, std::string_view tag)
{
    int j = 0;
    int m = 0;
    int t = 0;
    if (!ZahlLesen(jahr, j) || !ZahlLesen(monat, m) || !ZahlLesen(tag, t))
        return std::nullopt;
    const TDatum datum = year(j) / month(static_cast<unsigned>(m)) / day(static_cast<unsigned>(t));
    // Digits alone do not make a date: 31.02.2026 gets this far and is refused here.
    if (!datum.ok())
        return std::nullopt;
    return datum;
}

} // namespace

std::optional<TDatum> DatumAusIso(std::string_view text)
{
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    return DatumAusZahlen(text.substr(0, 4), text.substr(5, 2), text.substr(8, 2));
}

std::optional<TDatum> DatumAusText(std::string_view text)
{
    if (text.size() != 10 || text[2] != '.' || text[5] != '.')
        return std::nullopt;
    return DatumAusZahlen(text.substr(6, 4), text.substr(3, 2), text.substr(0, 2));
}

std::optional<TDatum> DatumAusEinemText(std::string_view text)
{
    // No text fits both forms: the third character must be a digit in the one and a dot in the
    // other.
    if (auto iso = DatumAusIso(text))
        return iso;
    return DatumAusText(text);
}

TDatum Heute()
{
    if (festesHeute)
        return *festesHeute;
    const std::time_t jetzt = std::time(nullptr);
    std::tm lokal {};
    ::localtime_r(&jetzt, &lokal);
    // tm_year counts from 1900 and tm_mon from 0, hence the two corrections.
    return year(lokal.tm_year + 1900) / month(static_cast<unsigned>(lokal.tm_mon + 1))
        / day(static_cast<unsigned>(lokal.tm_mday));
}

void SetzeHeute(std::optional<TDatum> datum)
{
    festesHeute = datum;
}

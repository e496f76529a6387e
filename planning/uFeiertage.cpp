/*
 * Computes the public holidays of a German state for a year from fixed dates, offsets from Easter
 * Sunday and one weekday rule. Feiertage checks its arguments, offers each candidate day with a
 * condition on state and year, and sorts the days that were kept; Feiertag searches that list for
 * a single date. The state functions all read one constant table of codes and names. Only the list
 * of codes is kept between calls, so a Feiertag call within the year range builds its whole year
 * anew.
 */
#include "uFeiertage.h"

#include "uFehler.h"

#include <algorithm>
#include <array>

namespace
{

using namespace std::chrono;

struct TLand {
    std::string_view code;
    std::string_view name;
};

constexpr std::array<TLand, 16> Laender { {
    { "BW", "Baden-Württemberg" },
    { "BY", "Bayern" },
    { "BE", "Berlin" },
    { "BB", "Brandenburg" },
    { "HB", "Bremen" },
    { "HH", "Hamburg" },
    { "HE", "Hessen" },
    { "MV", "Mecklenburg-Vorpommern" },
    { "NI", "Niedersachsen" },
    { "NW", "Nordrhein-Westfalen" },
    { "RP", "Rheinland-Pfalz" },
    { "SL", "Saarland" },
    { "SN", "Sachsen" },
    { "ST", "Sachsen-Anhalt" },
    { "SH", "Schleswig-Holstein" },
    { "TH", "Thüringen" },
} };

// Whether land is one of the codes in liste ("BW BY ST"); an empty land
// (nationwide) is in none.
bool In(std::string_view land, std::string_view liste)
{
    if (land.empty())
        return false;
    // A code takes two letters and a blank, hence the step of 3: in "BW BY ST" the codes start at
    // 0, 3 and 6. The bound i + 2 still admits the last code, which has no blank after it.
    for (std::size_t i = 0; i + 2 <= liste.size(); i += 3)
        if (liste.substr(i, 2) == land)
            return true;
    return false;
}

year_month_day Tag(int jahr, unsigned monat, unsigned tag)
{
    return year { jahr } / month { monat } / day { tag };
}

year_month_day Plus(year_month_day datum, int tage)
{
    // The sum is made on a day count, so it carries across month ends: 31 March 2024 plus 39 days
    // is 9 May.
    return year_month_day { sys_days { datum } + days { tage } };
}

// Wednesday before 23 November.
year_month_day BussUndBettag(int jahr)
{
    const sys_days dreiundzwanzig { Tag(jahr, 11, 23) };
    const weekday wochentag { dreiundzwanzig };
    // Days back to the Wednesday before: 1..7.
    int zurueck = static_cast<int>((wochentag - Wednesday).count());
    // The weekday difference is 0..6, and 0 means the 23rd is itself a Wednesday. The day sought
    // lies strictly before it, so a full week is taken off: 2022 gives 16 November.
    if (zurueck == 0)
        zurueck = 7;
    return year_month_day { dreiundzwanzig - days { zurueck } };
}

} // namespace

const std::vector<std::string_view> &Bundeslaender()
{
    // Built on the first call and kept, so the returned reference stays valid for callers.
    static const std::vector<std::string_view> codes = [] {
        std::vector<std::string_view> v;
        for (const TLand &land : Laender)
            v.push_back(land.code);
        return v;
    }();
    return codes;
}

bool IstBundesland(std::string_view land)
{
    return !LandName(land).empty();
}

std::string_view LandName(std::string_view land)
{
    for (const TLand &l : Laender)
        if (l.code == land)
            return l.name;
    return {};
}

year_month_day Ostersonntag(int jahr)
{
    // The anonymous Gregorian algorithm (Meeus, Jones, Butcher).
    const int a = jahr % 19;
    const int b = jahr / 100;
    const int c = jahr % 100;
    const int d = b / 4;
    const int e = b % 4;
    const int f = (b + 8) / 25;
    const int g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4;
    const int k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    // For 2024, h is 4, l is 5 and m is 0, so the sum is 123: 123 / 31 is month 3 and 123 % 31 + 1
    // is day 31, Easter on 31 March.
    const int monat = (h + l - 7 * m + 114) / 31;
    const int tag = (h + l - 7 * m + 114) % 31 + 1;
    return Tag(jahr, static_cast<unsigned>(monat), static_cast<unsigned>(tag));
}

std::vector<TFeiertag> Feiertage(int jahr, std::string_view land)
{
    // An unknown code has to be refused here: In would match it nowhere, and the result would look
    // like a valid list of the nationwide days.
    if (jahr < ErstesFeiertagsjahr || jahr > LetztesFeiertagsjahr
        || (!land.empty() && !IstBundesland(land)))
        throw EBereichsfehler();
    const year_month_day ostern = Ostersonntag(jahr);
    std::vector<TFeiertag> tage;
    auto neu = [&](year_month_day datum, std::string_view name, bool gilt) {
        if (gilt)
            tage.push_back({ datum, std::string(name) });
    };
    const bool ueberall = true;

    neu(Tag(jahr, 1, 1), "Neujahr", ueberall);
    // Sachsen-Anhalt since its holiday law of 1991.
    neu(Tag(jahr, 1, 6), "Heilige Drei Könige",
        In(land, "BW BY") || (In(land, "ST") && jahr >= 1991));
    neu(Tag(jahr, 3, 8), "Internationaler Frauentag",
        (In(land, "BE") && jahr >= 2019) || (In(land, "MV") && jahr >= 2023));
    neu(Plus(ostern, -2), "Karfreitag", ueberall);
    neu(ostern, "Ostersonntag", In(land, "BB HE"));
    neu(Plus(ostern, 1), "Ostermontag", ueberall);
    neu(Tag(jahr, 5, 1), "Tag der Arbeit", ueberall);
    // Berlin's one-off days: 75 and 80 years after the end of the war.
    neu(Tag(jahr, 5, 8), "Tag der Befreiung", In(land, "BE") && (jahr == 2020 || jahr == 2025));
    neu(Plus(ostern, 39), "Christi Himmelfahrt", ueberall);
    neu(Plus(ostern, 49), "Pfingstsonntag", In(land, "BB HE"));
    neu(Plus(ostern, 50), "Pfingstmontag", ueberall);
    neu(Plus(ostern, 60), "Fronleichnam", In(land, "BW BY HE NW RP SL"));
    neu(Tag(jahr, 8, 15), "Mariä Himmelfahrt", In(land, "SL"));
    neu(Tag(jahr, 9, 20), "Weltkindertag", In(land, "TH") && jahr >= 2019);
    neu(Tag(jahr, 10, 3), "Tag der Deutschen Einheit", ueberall);
    // The eastern states since 1990, the northern ones since 2018, and
    // every state for the 500th anniversary in 2017.
    neu(Tag(jahr, 10, 31), "Reformationstag",
        jahr == 2017 || In(land, "BB MV SN ST TH") || (In(land, "HB HH NI SH") && jahr >= 2018));
    neu(Tag(jahr, 11, 1), "Allerheiligen", In(land, "BW BY NW RP SL"));
    // A holiday everywhere until 1994, then only in Sachsen.
    neu(BussUndBettag(jahr), "Buß- und Bettag", jahr <= 1994 || In(land, "SN"));
    neu(Tag(jahr, 12, 25), "1. Weihnachtstag", ueberall);
    neu(Tag(jahr, 12, 26), "2. Weihnachtstag", ueberall);

    // The calls above are not in date order for every year, since the Easter days move around the
    // fixed ones. In 2008 Christi Himmelfahrt falls on 1 May; the stable sort then keeps Tag der
    // Arbeit first, and Feiertag returns that name.
    std::stable_sort(tage.begin(), tage.end(),
        [](const TFeiertag &a, const TFeiertag &b) { return a.Datum < b.Datum; });
    return tage;
}

std::string Feiertag(year_month_day datum, std::string_view land)
{
    const int jahr = static_cast<int>(datum.year());
    // Feiertage would throw for such a year, so it is caught first. An unknown state within the
    // range still throws.
    if (jahr < ErstesFeiertagsjahr || jahr > LetztesFeiertagsjahr)
        return {};
    for (const TFeiertag &f : Feiertage(jahr, land))
        if (f.Datum == datum)
            return f.Name;
    return {};
}

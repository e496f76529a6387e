/*
 * Turns what an operation chose, namely its state, keys of local holidays and own closed days,
 * into dated entries with a name and an origin. Text for an own day goes through EigenenTagLesen,
 * which reads it piece by piece and hands back either the day or a German fault text;
 * EigenenSetzen then keeps one entry per Kennung(). BetriebsFeiertage builds a whole year,
 * BetriebsFeiertag answers for one date. Both go through state, local and own days in that order,
 * which decides whose name a shared date gets, so the two must change together.
 */
#include "uBetriebsfeiertage.h"

#include "uDeutsch.h"
#include "uFehler.h"

#include <algorithm>

namespace
{

using namespace std::chrono;

year_month_day Datum(int jahr, unsigned monat, unsigned tag)
{
    return year { jahr } / month { monat } / day { tag };
}

// Pads to two digits and drops hundreds: 7 gives "07", 24 gives "24".
std::string Zweistellig(unsigned zahl)
{
    return std::string(1, static_cast<char>('0' + zahl / 10 % 10))
        + static_cast<char>('0' + zahl % 10);
}

// "TT.MM." and, with jahrErlaubt, "TT.MM.JJJJ"; the rest of the text is
// left in text.
struct TGelesen {
    unsigned tag = 0;
    unsigned monat = 0;
    std::optional<int> jahr;
};

// Takes exactly anzahl digits off the front of text. When there are too few or one is no digit,
// text stays as it was, since the prefix is removed only after the loop.
std::optional<unsigned> Ziffern(std::string_view &text, std::size_t anzahl)
{
    if (text.size() < anzahl)
        return std::nullopt;
    unsigned wert = 0;
    for (std::size_t i = 0; i < anzahl; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9')
            return std::nullopt;
        wert = wert * 10 + static_cast<unsigned>(c - '0');
    }
    text.remove_prefix(anzahl);
    return wert;
}

bool Punkt(std::string_view &text)
{
    if (text.empty() || text.front() != '.')
        return false;
    text.remove_prefix(1);
    return true;
}

// Each piece read is cut off the front of text, so after a failure text may be partly consumed; a
// caller that still needs the whole text must copy it first.
std::optional<TGelesen> TagMonatJahr(std::string_view &text)
{
    TGelesen g;
    const auto tag = Ziffern(text, 2);
    if (!tag || !Punkt(text))
        return std::nullopt;
    const auto monat = Ziffern(text, 2);
    if (!monat || !Punkt(text))
        return std::nullopt;
    g.tag = *tag;
    g.monat = *monat;
    // A digit here has to begin a four-digit year, so "24.12.27" fails instead of leaving "27"
    // behind. Anything else, such as a dash, is left for the caller to judge.
    if (!text.empty() && text.front() >= '0' && text.front() <= '9') {
        const auto jahr = Ziffern(text, 4);
        if (!jahr)
            return std::nullopt;
        g.jahr = static_cast<int>(*jahr);
    }
    return g;
}

// 29.02. is a day of some years.
bool GibtEs(unsigned tag, unsigned monat)
{
    // Checked against 2000, a leap year, so 29.02. passes while 30.02. and 31.04. do not.
    return monat >= 1 && monat <= 12 && tag >= 1
        && year_month_day { year { 2000 } / month { monat } / day { tag } }.ok();
}

const std::string Format = " (TT.MM., TT.MM.JJJJ oder TT.MM.JJJJ-TT.MM.JJJJ)";

} // namespace

const std::vector<TOertlicherFeiertag> &OertlicheFeiertage()
{
    // Built on the first call and kept until the program ends, so the pointers OertlicherFeiertag
    // hands out stay valid.
    static const std::vector<TOertlicherFeiertag> alle {
        { "BY-AF", "BY", "Augsburger Friedensfest", "in der Stadt Augsburg", 8, 8, 0 },
        { "BY-MH", "BY", "Mariä Himmelfahrt", "in den meisten Gemeinden", 8, 15, 0 },
        { "SN-FL", "SN", "Fronleichnam", "in einigen Gemeinden des Landkreises Bautzen", 0, 0,
            60 },
        { "TH-FL", "TH", "Fronleichnam",
            "im Eichsfeld und in einigen Gemeinden des Unstrut-Hainich- und des Wartburgkreises",
            0, 0, 60 },
    };
    return alle;
}

std::vector<TOertlicherFeiertag> OertlicheFeiertage(std::string_view land)
{
    std::vector<TOertlicherFeiertag> liste;
    for (const TOertlicherFeiertag &f : OertlicheFeiertage())
        if (f.Land == land)
            liste.push_back(f);
    return liste;
}

const TOertlicherFeiertag *OertlicherFeiertag(std::string_view schluessel)
{
    for (const TOertlicherFeiertag &f : OertlicheFeiertage())
        if (f.Schluessel == schluessel)
            return &f;
    return nullptr;
}

year_month_day DatumIm(const TOertlicherFeiertag &feiertag, int jahr)
{
    if (feiertag.Monat != 0)
        return Datum(jahr, feiertag.Monat, feiertag.Tag);
    // Days can be added to sys_days but not to a year_month_day, hence the way there and back.
    // Easter 2027 is 28.03., and 60 days on is 27.05.2027.
    return year_month_day { sys_days { Ostersonntag(jahr) } + days { feiertag.OsterAbstand } };
}

bool TEigenerFeiertag::Trifft(year_month_day datum) const
{
    // Compares month and day alone, so 29.02. needs no special case: a common year has no such
    // date to ask about.
    if (!Jahr)
        return static_cast<unsigned>(datum.month()) == Monat
            && static_cast<unsigned>(datum.day()) == Tag;
    const year_month_day von = Datum(*Jahr, Monat, Tag);
    // Without Bis the stretch ends on its first day, and the test comes down to equality.
    return datum >= von && datum <= Bis.value_or(von);
}

std::string TEigenerFeiertag::DatumsText() const
{
    const std::string anfang = Zweistellig(Tag) + "." + Zweistellig(Monat) + ".";
    if (!Jahr)
        return anfang;
    if (!Bis)
        return anfang + std::to_string(*Jahr);
    const int bisJahr = static_cast<int>(Bis->year());
    // The start's year is left out when the end has the same one: "03.08.–14.08.2027", but
    // "28.12.2027–02.01.2028".
    return (bisJahr == *Jahr ? anfang : anfang + std::to_string(*Jahr)) + "–"
        + Datumstext(*Bis);
}

// Bis is not part of it, so a stretch and a single day with the same start share one Kennung,
// while "24.12." and "24.12.2027" are two different ones.
std::string TEigenerFeiertag::Kennung() const
{
    const std::string anfang = Zweistellig(Tag) + "." + Zweistellig(Monat) + ".";
    return Jahr ? anfang + std::to_string(*Jahr) : anfang;
}

TEigenerTag EigenenTagLesen(std::string_view text, std::string name)
{
    // TagMonatJahr eats away at text, so the fault messages quote this copy.
    const std::string gegeben(text);
    auto fehler = [&](const std::string &grund) { return TEigenerTag { std::nullopt, grund }; };
    const std::optional<TGelesen> anfang = TagMonatJahr(text);
    if (!anfang)
        return fehler("Datum \"" + gegeben + "\" ist ungültig" + Format);
    TEigenerFeiertag tag;
    tag.Tag = anfang->tag;
    tag.Monat = anfang->monat;
    tag.Jahr = anfang->jahr;
    tag.Name = std::move(name);
    // A day without a year need only exist in some year; a dated one must exist in its own.
    // "29.02." passes, "29.02.2027" does not.
    if (!GibtEs(tag.Tag, tag.Monat)
        || (tag.Jahr && !Datum(*tag.Jahr, tag.Monat, tag.Tag).ok()))
        return fehler("Datum \"" + gegeben + "\" gibt es nicht");
    if (tag.Jahr && (*tag.Jahr < ErstesFeiertagsjahr || *tag.Jahr > LetztesFeiertagsjahr))
        return fehler("Jahr " + std::to_string(*tag.Jahr) + " liegt nicht in "
            + std::to_string(ErstesFeiertagsjahr) + " bis " + std::to_string(LetztesFeiertagsjahr));
    if (!text.empty()) {
        if (text.front() == '-')
            text.remove_prefix(1);
        else if (text.starts_with("–"))
            text.remove_prefix(std::string_view("–").size());
        else
            return fehler("Datum \"" + gegeben + "\" ist ungültig" + Format);
        const std::optional<TGelesen> ende = TagMonatJahr(text);
        // A stretch needs a year at both ends and nothing after it: "24.12.-26.12." is refused, as
        // is text trailing the end date.
        if (!tag.Jahr || !ende || !ende->jahr || !text.empty())
            return fehler("Datum \"" + gegeben + "\" ist ungültig" + Format);
        const year_month_day bis = Datum(*ende->jahr, ende->monat, ende->tag);
        if (!bis.ok())
            return fehler("Datum \"" + gegeben + "\" gibt es nicht");
        const year_month_day von = Datum(*tag.Jahr, tag.Monat, tag.Tag);
        if (bis < von)
            return fehler("das Ende liegt vor dem Beginn");
        // The difference leaves out the first day: 01.01.2027 to 01.01.2028 is 365 and passes, one
        // day more is 366 and does not.
        if (sys_days { bis } - sys_days { von } >= days { 366 })
            return fehler("mehr als ein Jahr am Stück");
        // A stretch of one day is stored without Bis, so it equals the same day entered singly and
        // KennungLesen accepts it too.
        if (bis != von)
            tag.Bis = bis;
    }
    if (tag.Name.empty())
        return fehler("der Name fehlt");
    return { tag, {} };
}

std::optional<TEigenerFeiertag> KennungLesen(std::string_view text)
{
    const TEigenerTag gelesen = EigenenTagLesen(text, "-");
    if (!gelesen.Tag || gelesen.Tag->Bis)
        return std::nullopt;
    return gelesen.Tag;
}

void TBetrieb::EigenenSetzen(const TEigenerFeiertag &tag)
{
    const auto gleich = std::find_if(Eigene.begin(), Eigene.end(),
        [&](const TEigenerFeiertag &t) { return t.Kennung() == tag.Kennung(); });
    if (gleich != Eigene.end())
        *gleich = tag;
    else
        Eigene.push_back(tag);
}

std::optional<TEigenerFeiertag> TBetrieb::EigenenEntfernen(const TEigenerFeiertag &kennung)
{
    const auto treffer = std::find_if(Eigene.begin(), Eigene.end(),
        [&](const TEigenerFeiertag &t) { return t.Kennung() == kennung.Kennung(); });
    if (treffer == Eigene.end())
        return std::nullopt;
    // Copied before the erase, which invalidates treffer.
    TEigenerFeiertag entfernt = *treffer;
    Eigene.erase(treffer);
    return entfernt;
}

std::vector<TBetriebsFeiertag> BetriebsFeiertage(int jahr, const TBetrieb &betrieb)
{
    std::vector<TBetriebsFeiertag> tage;
    // Drops dates of other years and dates already taken. The first to claim a date keeps it, so
    // the three steps below must stay in this order.
    auto neu = [&](year_month_day datum, std::string_view name, TFeiertagsHerkunft herkunft) {
        if (static_cast<int>(datum.year()) != jahr)
            return;
        const bool schonDa = std::any_of(tage.begin(), tage.end(),
            [&](const TBetriebsFeiertag &t) { return t.Datum == datum; });
        if (!schonDa)
            tage.push_back({ datum, std::string(name), herkunft });
    };
    for (const TFeiertag &f : Feiertage(jahr, betrieb.Land))
        neu(f.Datum, f.Name, TFeiertagsHerkunft::Land);
    // Keys that are unknown or belong to another state are passed over, and without a state no
    // local holiday applies.
    for (const std::string &schluessel : betrieb.Oertliche)
        if (const TOertlicherFeiertag *f = OertlicherFeiertag(schluessel);
            f && !betrieb.Land.empty() && f->Land == betrieb.Land)
            neu(DatumIm(*f, jahr), f->Name, TFeiertagsHerkunft::Oertlich);
    for (const TEigenerFeiertag &e : betrieb.Eigene) {
        if (!e.Jahr) {
            const year_month_day datum = Datum(jahr, e.Monat, e.Tag);
            // 29.02. only in leap years.
            if (datum.ok())
                neu(datum, e.Name, TFeiertagsHerkunft::Betrieb);
            continue;
        }
        const year_month_day von = Datum(*e.Jahr, e.Monat, e.Tag);
        // Walks the whole stretch and leaves the year to neu: 28.12.2027 to 02.01.2028 gives four
        // days for 2027 and two for 2028.
        for (sys_days d { von }; d <= sys_days { e.Bis.value_or(von) }; d += days { 1 })
            neu(year_month_day { d }, e.Name, TFeiertagsHerkunft::Betrieb);
    }
    // The entries were added source by source, so they still have to be put in order of date.
    std::stable_sort(tage.begin(), tage.end(),
        [](const TBetriebsFeiertag &a, const TBetriebsFeiertag &b) { return a.Datum < b.Datum; });
    return tage;
}

std::optional<TBetriebsFeiertag> BetriebsFeiertag(year_month_day datum, const TBetrieb &betrieb)
{
    const int jahr = static_cast<int>(datum.year());
    // Must come first: a yearly own day would otherwise match in years outside the range as well.
    if (jahr < ErstesFeiertagsjahr || jahr > LetztesFeiertagsjahr)
        return std::nullopt;
    if (std::string name = Feiertag(datum, betrieb.Land); !name.empty())
        return TBetriebsFeiertag { datum, std::move(name), TFeiertagsHerkunft::Land };
    for (const std::string &schluessel : betrieb.Oertliche)
        if (const TOertlicherFeiertag *f = OertlicherFeiertag(schluessel);
            f && !betrieb.Land.empty() && f->Land == betrieb.Land && DatumIm(*f, jahr) == datum)
            return TBetriebsFeiertag { datum, std::string(f->Name), TFeiertagsHerkunft::Oertlich };
    // The first match wins, as in BetriebsFeiertage, where neu ignores a date it already has.
    for (const TEigenerFeiertag &e : betrieb.Eigene)
        if (e.Trifft(datum))
            return TBetriebsFeiertag { datum, e.Name, TFeiertagsHerkunft::Betrieb };
    return std::nullopt;
}

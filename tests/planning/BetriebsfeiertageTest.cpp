/*
 * Decides whether a date is a holiday for an operation and under which name, from three sources:
 * the holidays of its state, the local ones it has chosen by key, and its own days. Own days start
 * as text that EigenenTagLesen turns into an entry or an error message; the entries sit in
 * TBetrieb, where BetriebsFeiertag looks up a single date and BetriebsFeiertage lists a year. Each
 * result carries its origin as well as its name, and the state's holiday wins over an own day on
 * the same date. An own entry is identified by its start alone, which is what setting and removing
 * go by.
 */
#include "uBetriebsfeiertage.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace
{

using namespace std::chrono;

// Puts the parts together without checking that the day exists, so callers must pass real dates.
year_month_day Datum(int jahr, unsigned monat, unsigned tag)
{
    return year { jahr } / month { monat } / day { tag };
}

// An ordinary day gives the empty string, so one comparison covers both the name and the absence
// of a holiday.
std::string NameAm(const year_month_day &datum, const TBetrieb &betrieb)
{
    const auto f = BetriebsFeiertag(datum, betrieb);
    return f ? f->Name : std::string();
}

// For texts that must be readable. The fatal ASSERT macros need a void function, so a failure is
// only recorded here, and the default entry lets the test run on without touching an empty
// optional.
TEigenerFeiertag Gelesen(const std::string &text, const std::string &name)
{
    const TEigenerTag gelesen = EigenenTagLesen(text, name);
    EXPECT_TRUE(gelesen.Tag.has_value()) << text << ": " << gelesen.Fehler;
    return gelesen.Tag.value_or(TEigenerFeiertag {});
}

} // namespace

// The local holidays by the law's dates: 15.08. and 08.08. fixed,
// Fronleichnam 60 days after Easter (2026-04-05, 2027-03-28, 2030-04-21).
TEST(BetriebsfeiertageTest, LocalHolidaysFallOnTheirDatesInEveryYearButOnlyInTheirState)
{
    // State, chosen local keys, own days. The state and the key must both fit: the cases below
    // take away one or the other and expect no holiday.
    const TBetrieb bayern { "BY", { "BY-MH", "BY-AF" }, {} };
    for (int jahr = 2026; jahr <= 2040; ++jahr) {
        EXPECT_EQ(NameAm(Datum(jahr, 8, 15), bayern), "Mariä Himmelfahrt") << jahr;
        EXPECT_EQ(NameAm(Datum(jahr, 8, 8), bayern), "Augsburger Friedensfest") << jahr;
        EXPECT_EQ(NameAm(Datum(jahr, 8, 14), bayern), "") << jahr;
    }
    EXPECT_EQ(BetriebsFeiertag(Datum(2027, 8, 15), bayern)->Herkunft,
        TFeiertagsHerkunft::Oertlich);
    // Not chosen, or chosen but the operation lies in another state.
    EXPECT_EQ(NameAm(Datum(2027, 8, 15), TBetrieb { "BY", {}, {} }), "");
    EXPECT_EQ(NameAm(Datum(2027, 8, 15), TBetrieb { "BW", { "BY-MH" }, {} }), "");
    EXPECT_EQ(NameAm(Datum(2027, 8, 15), TBetrieb { "", { "BY-MH" }, {} }), "");

    struct TFall {
        const char *land;
        const char *schluessel;
        year_month_day fronleichnam;
    };
    // Easter 2027 is 28 March: 3 days to the end of March, 30 in April and 27 in May make 60,
    // hence 27 May. The same date without the key must be an ordinary day in both states.
    for (const TFall &fall : { TFall { "SN", "SN-FL", Datum(2026, 6, 4) },
             TFall { "SN", "SN-FL", Datum(2027, 5, 27) },
             TFall { "TH", "TH-FL", Datum(2030, 6, 20) } }) {
        EXPECT_EQ(NameAm(fall.fronleichnam, TBetrieb { fall.land, { fall.schluessel }, {} }),
            "Fronleichnam")
            << fall.schluessel;
        EXPECT_EQ(NameAm(fall.fronleichnam, TBetrieb { fall.land, {}, {} }), "") << fall.land;
    }
    // Each state offers its own by name.
    ASSERT_EQ(OertlicheFeiertage("BY").size(), 2u);
    EXPECT_EQ(OertlicheFeiertage("BW").size(), 0u);
    EXPECT_EQ(OertlicherFeiertag("XX"), nullptr);
}

TEST(BetriebsfeiertageTest, OwnDaysCloseEveryYearOrTheirDatedDaysOnly)
{
    // One entry of each kind: every year, a single dated day, a dated stretch, and a yearly day
    // that exists only in leap years.
    TBetrieb betrieb { "NW", {},
        { Gelesen("24.12.", "Heiligabend"), Gelesen("31.12.2027", "Inventur"),
            Gelesen("03.08.2027-14.08.2027", "Betriebsferien"),
            Gelesen("29.02.", "Schalttag") } };
    // 2100 is the last year the reader accepts in a date, so the yearly day is tried up to that
    // bound.
    for (int jahr : { 2026, 2027, 2050, 2100 })
        EXPECT_EQ(NameAm(Datum(jahr, 12, 24), betrieb), "Heiligabend") << jahr;
    EXPECT_EQ(NameAm(Datum(2027, 12, 31), betrieb), "Inventur");
    EXPECT_EQ(NameAm(Datum(2028, 12, 31), betrieb), "");
    // The stretch includes both its ends: the 3rd and the 14th are closed, the 2nd and the 15th
    // are not, and the next year is free again.
    EXPECT_EQ(NameAm(Datum(2027, 8, 2), betrieb), "");
    EXPECT_EQ(NameAm(Datum(2027, 8, 3), betrieb), "Betriebsferien");
    EXPECT_EQ(NameAm(Datum(2027, 8, 10), betrieb), "Betriebsferien");
    EXPECT_EQ(NameAm(Datum(2027, 8, 14), betrieb), "Betriebsferien");
    EXPECT_EQ(NameAm(Datum(2027, 8, 15), betrieb), "");
    EXPECT_EQ(NameAm(Datum(2028, 8, 10), betrieb), "");
    EXPECT_EQ(NameAm(Datum(2028, 2, 29), betrieb), "Schalttag");
    EXPECT_EQ(BetriebsFeiertag(Datum(2027, 12, 24), betrieb)->Herkunft,
        TFeiertagsHerkunft::Betrieb);

    // The state's holiday keeps its name on an own day.
    betrieb.Eigene.push_back(Gelesen("25.12.", "Weihnachtsruhe"));
    EXPECT_EQ(NameAm(Datum(2027, 12, 25), betrieb), "1. Weihnachtstag");
    EXPECT_EQ(BetriebsFeiertag(Datum(2027, 12, 25), betrieb)->Herkunft, TFeiertagsHerkunft::Land);

    // The year's list: each date once, in order; the stretch's twelve days,
    // 29.02. not in 2027.
    const std::vector<TBetriebsFeiertag> liste = BetriebsFeiertage(2027, betrieb);
    int ferien = 0;
    for (std::size_t i = 0; i < liste.size(); ++i) {
        // A strict comparison of neighbours proves the order and the absence of duplicates at
        // once. A date listed for both the state and the operation, such as 25.12., would fail it.
        if (i > 0) {
            EXPECT_LT(liste[i - 1].Datum, liste[i].Datum);
        }
        ferien += liste[i].Name == "Betriebsferien";
        EXPECT_NE(liste[i].Name, "Schalttag");
        EXPECT_NE(liste[i].Name, "Weihnachtsruhe");
    }
    // 3 to 14 August with both ends is 14 - 3 + 1 = 12 entries, one for each day, Sunday the 8th
    // included.
    EXPECT_EQ(ferien, 12);
    EXPECT_EQ(liste.back(), (TBetriebsFeiertag { Datum(2027, 12, 31), "Inventur",
                                TFeiertagsHerkunft::Betrieb }));
}

TEST(BetriebsfeiertageTest, OwnDaysAreReadAndWrittenInTheirGermanForm)
{
    struct TFall {
        const char *text;
        const char *datumsText;
        const char *kennung;
    };
    // A hyphen and a dash are both read, but the dash is written. The first year is dropped when
    // both ends share it and kept across New Year. The Kennung is only the start, so a stretch has
    // the same one as a single day on that date.
    for (const TFall &fall : {
             TFall { "24.12.", "24.12.", "24.12." },
             TFall { "24.12.2027", "24.12.2027", "24.12.2027" },
             TFall { "03.08.2027-14.08.2027", "03.08.–14.08.2027", "03.08.2027" },
             TFall { "03.08.2027–14.08.2027", "03.08.–14.08.2027", "03.08.2027" },
             TFall { "28.12.2027-02.01.2028", "28.12.2027–02.01.2028", "28.12.2027" },
             // A stretch of one day is that day.
             TFall { "05.05.2027-05.05.2027", "05.05.2027", "05.05.2027" },
         }) {
        const TEigenerFeiertag tag = Gelesen(fall.text, "X");
        EXPECT_EQ(tag.DatumsText(), fall.datumsText) << fall.text;
        EXPECT_EQ(tag.Kennung(), fall.kennung) << fall.text;
    }

    struct TFehler {
        const char *text;
        const char *fehler;
    };
    // The form is strict: two digits each and the closing dot of a yearly date. A well-formed date
    // must also exist, so 29.02. passes without a year but not with 2027. The stretch that is too
    // long covers 365 days of 2027 and two of 2028, 367 in all.
    for (const TFehler &fall : {
             TFehler { "24.12", "Datum \"24.12\" ist ungültig (TT.MM., TT.MM.JJJJ oder "
                                "TT.MM.JJJJ-TT.MM.JJJJ)" },
             TFehler { "1.5.", "Datum \"1.5.\" ist ungültig (TT.MM., TT.MM.JJJJ oder "
                               "TT.MM.JJJJ-TT.MM.JJJJ)" },
             TFehler { "31.04.", "Datum \"31.04.\" gibt es nicht" },
             TFehler { "29.02.2027", "Datum \"29.02.2027\" gibt es nicht" },
             TFehler { "24.12.1989", "Jahr 1989 liegt nicht in 1990 bis 2100" },
             TFehler { "14.08.2027-03.08.2027", "das Ende liegt vor dem Beginn" },
             TFehler { "01.01.2027-02.01.2028", "mehr als ein Jahr am Stück" },
             // A stretch needs its years: every year's stretches are not kept.
             TFehler { "03.08.-14.08.", "Datum \"03.08.-14.08.\" ist ungültig (TT.MM., "
                                        "TT.MM.JJJJ oder TT.MM.JJJJ-TT.MM.JJJJ)" },
             TFehler { "24.12.2027x", "Datum \"24.12.2027x\" ist ungültig (TT.MM., "
                                      "TT.MM.JJJJ oder TT.MM.JJJJ-TT.MM.JJJJ)" },
         }) {
        const TEigenerTag gelesen = EigenenTagLesen(fall.text, "X");
        EXPECT_FALSE(gelesen.Tag.has_value()) << fall.text;
        EXPECT_EQ(gelesen.Fehler, fall.fehler) << fall.text;
    }
    EXPECT_EQ(EigenenTagLesen("24.12.", "").Fehler, "der Name fehlt");

    // One entry per start: set again, it takes the new end and name.
    TBetrieb betrieb;
    // The second entry starts on the same dated day and replaces the first in its place. The third
    // has no year, which makes it a different start, so two entries remain.
    betrieb.EigenenSetzen(Gelesen("03.08.2027", "Inventur"));
    betrieb.EigenenSetzen(Gelesen("03.08.2027-06.08.2027", "Betriebsferien"));
    betrieb.EigenenSetzen(Gelesen("03.08.", "Jedes Jahr"));
    ASSERT_EQ(betrieb.Eigene.size(), 2u);
    EXPECT_EQ(betrieb.Eigene[0].DatumsText(), "03.08.–06.08.2027");
    EXPECT_EQ(betrieb.EigenenEntfernen(*KennungLesen("03.08.2027"))->Name, "Betriebsferien");
    // Removal hands back the entry it took out; a start that is no longer there gives nullopt and
    // leaves the yearly entry alone.
    EXPECT_EQ(betrieb.EigenenEntfernen(*KennungLesen("03.08.2027")), std::nullopt);
    EXPECT_EQ(betrieb.Eigene, std::vector<TEigenerFeiertag> { Gelesen("03.08.", "Jedes Jahr") });

    // Removal names a start, never a stretch.
    ASSERT_TRUE(KennungLesen("03.08.2027").has_value());
    EXPECT_EQ(*KennungLesen("03.08.2027")->Jahr, 2027);
    // A missing year marks the yearly entry, which keeps 03.08. and 03.08.2027 apart as starts.
    EXPECT_FALSE(KennungLesen("24.12.")->Jahr.has_value());
    EXPECT_FALSE(KennungLesen("03.08.2027-14.08.2027").has_value());
}

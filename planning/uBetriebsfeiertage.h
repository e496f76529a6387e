#pragma once

#include "uFeiertage.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The days an operation is closed besides its state's public holidays: the
// holidays kept in part of a state, which the operation chooses for where it
// is, and its own closed days (Heiligabend, Betriebsferien).

// A holiday kept in some municipalities of a state only.
struct TOertlicherFeiertag {
    // What the plan file keeps: "BY-MH".
    std::string_view Schluessel;
    std::string_view Land;
    // "Mariä Himmelfahrt"
    std::string_view Name;
    // Where it is kept: "in den meisten Gemeinden".
    std::string_view Geltung;
    // A fixed date (Monat, Tag), or Ostern + OsterAbstand when Monat is 0.
    unsigned Monat = 0;
    unsigned Tag = 0;
    int OsterAbstand = 0;
};

// Every such holiday this program knows, by state; those of one state.
const std::vector<TOertlicherFeiertag> &OertlicheFeiertage();
std::vector<TOertlicherFeiertag> OertlicheFeiertage(std::string_view land);
// Null for a key this program does not know.
const TOertlicherFeiertag *OertlicherFeiertag(std::string_view schluessel);
std::chrono::year_month_day DatumIm(const TOertlicherFeiertag &feiertag, int jahr);

// One of the operation's own closed days: one day every year ("24.12."),
// one dated day ("24.12.2027") or a dated stretch ("03.08.2027-14.08.2027").
struct TEigenerFeiertag {
    unsigned Tag = 1;
    unsigned Monat = 1;
    // Without: every year.
    std::optional<int> Jahr;
    // The stretch's last day; only with a year.
    std::optional<std::chrono::year_month_day> Bis;
    std::string Name;

    bool operator==(const TEigenerFeiertag &) const = default;
    // Whether it closes that date.
    bool Trifft(std::chrono::year_month_day datum) const;
    // "24.12.", "24.12.2027", "03.08.–14.08.2027", "28.12.2027–02.01.2028".
    std::string DatumsText() const;
    // What names it for removal: "24.12." or "03.08.2027".
    std::string Kennung() const;
};

// Reads "TT.MM.", "TT.MM.JJJJ" or "TT.MM.JJJJ-TT.MM.JJJJ" (also with "–").
// Dated days lie in 1990..2100, a stretch ends on or after its start and
// lasts a year at most; 29.02. every year is only kept in leap years. The
// fault in German when the text is none of these.
struct TEigenerTag {
    std::optional<TEigenerFeiertag> Tag;
    std::string Fehler;
};
TEigenerTag EigenenTagLesen(std::string_view text, std::string name);

// "TT.MM." or "TT.MM.JJJJ": which entry --feiertag-entfernen means.
std::optional<TEigenerFeiertag> KennungLesen(std::string_view text);

// Where a closed day's name comes from.
enum class TFeiertagsHerkunft { Land, Oertlich, Betrieb };

struct TBetriebsFeiertag {
    std::chrono::year_month_day Datum;
    std::string Name;
    TFeiertagsHerkunft Herkunft = TFeiertagsHerkunft::Land;

    bool operator==(const TBetriebsFeiertag &) const = default;
};

// What the operation chose: its state (empty: nationwide), the local
// holidays by key and its own closed days.
struct TBetrieb {
    std::string Land;
    std::vector<std::string> Oertliche;
    std::vector<TEigenerFeiertag> Eigene;

    // Adds the own day, or puts it in place of the one with the same start
    // (Kennung()).
    void EigenenSetzen(const TEigenerFeiertag &tag);
    // Removes the own day that starts as kennung does and returns it;
    // nothing when there is none.
    std::optional<TEigenerFeiertag> EigenenEntfernen(const TEigenerFeiertag &kennung);

    bool operator==(const TBetrieb &) const = default;
};

// The year's closed days by date: the state's holidays, the chosen local
// ones of that state (local ones of another state are not kept where the
// operation is) and its own days, each date once; where two fall on one
// date the state's name wins, then the local one. A year outside
// 1990..2100 is a range error, as for Feiertage().
std::vector<TBetriebsFeiertag> BetriebsFeiertage(int jahr, const TBetrieb &betrieb);
// The day's entry, if any; a date outside 1990..2100 has none.
std::optional<TBetriebsFeiertag> BetriebsFeiertag(
    std::chrono::year_month_day datum, const TBetrieb &betrieb);

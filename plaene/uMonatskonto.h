#pragma once

#include "uAbwesenheiten.h"
#include "uGehalteneWoche.h"
#include "uKalenderwoche.h"
#include "uPlanablage.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <string_view>
#include <utility>
#include <vector>

class TMaListe;
class TMitarbeiter;

// The hours a person worked on a date: the one place the month's account
// asks, so that every count of hours done agrees. The worked time kept for
// his number that day where there is one, as the hours account counts it
// (it goes to the first of the number's people who keep a target that
// week, the others of the number have none), else the plan kept for the
// date's week; 0 in a week not kept. Reads each week once per handle.
class TGeleisteteStunden
{
public:
    explicit TGeleisteteStunden(TPlanablage &ablage);

    double Am(const TPlanPerson &person, TDatum datum);
    // The same for the plan file's row of the person.
    double Am(std::int64_t personId, TDatum datum);
    // Reads the weeks von..bis at once, for a long stretch of days.
    void Vorladen(TKalenderwoche von, TKalenderwoche bis);

private:
    // Per person row, the hours of days 1 (Montag) .. 7 (Sonntag) at 0..6.
    using TWochenStunden = std::unordered_map<std::int64_t, std::array<double, 7>>;
    const TWochenStunden &Woche(TKalenderwoche kw);
    void Laden(TKalenderwoche von, TKalenderwoche bis);

    TPlanablage &Ablage;
    std::map<TKalenderwoche, TWochenStunden> Wochen;
};

// One person's day as payroll sees it, in hours. A working weekday's share
// is the week's target divided by the number of his working weekdays
// (Montag..Samstag, as his record marks them), closed ones included: the
// shares of a week's days add up to its target, as the hours account
// credits them. A closed working day pays its share as Feiertag and is no
// part of the month's target; an open one is, and Urlaub or krank on it
// credits its share (krank where both are kept: sickness interrupts
// leave).
struct TMonatsTag {
    TPlanPerson Person;
    TDatum Datum;
    double Gearbeitet = 0.0;
    // Worked on a public holiday (of the state or a local one kept, not
    // one of the operation's own closed days).
    bool AnFeiertag = false;
    double Urlaub = 0.0;
    double Krank = 0.0;
    double Feiertag = 0.0;

    bool operator==(const TMonatsTag &) const = default;
};

// A person's month, in hours and working days.
struct TMonatsZeile {
    TPlanPerson Person;
    // The shares of his open working days of the month.
    double Soll = 0.0;
    double Gearbeitet = 0.0;
    // Of Gearbeitet, the hours on public holidays.
    double FeiertagsArbeit = 0.0;
    int UrlaubTage = 0;
    double UrlaubStunden = 0.0;
    int KrankTage = 0;
    double KrankStunden = 0.0;
    int FeiertagTage = 0;
    double FeiertagStunden = 0.0;
    // Gearbeitet plus Urlaub and krank less Soll.
    double Differenz = 0.0;
    // The Differenz of every day kept before the month, from the first
    // kept week on and across the year change.
    double Vortrag = 0.0;
    double Saldo = 0.0;
    // For one whose contract on some day of the month is a minijob with a
    // wage: what those days earn (Gearbeitet's hours x the wage of each
    // day's contract, rounded up to the cent) and the limit of the year;
    // empty for everyone else. No limit where the year has no minimum wage.
    std::optional<std::int64_t> VerdienstCent;
    std::optional<std::int64_t> GrenzeCent;
    bool UeberGrenze() const { return VerdienstCent && GrenzeCent && *VerdienstCent > *GrenzeCent; }

    bool operator==(const TMonatsZeile &) const = default;
};

// Days on end kept as krank for a number, adjoining absences joined.
struct TKrankheit {
    std::int32_t PersNr = 0;
    TDatum Von;
    TDatum Bis;
    // Calendar days, both ends included.
    int Tage = 0;
    // The continued pay lasts six weeks (42 days); the last day of them.
    TDatum SechsWochenBis;
    bool UeberSechsWochen() const { return Tage > 42; }

    bool operator==(const TKrankheit &) const = default;
};

struct TMonat {
    int Jahr = 0;
    unsigned Nr = 1;
    // Everyone that a kept week touching the month keeps, sorted by number
    // and name.
    std::vector<TMonatsZeile> Zeilen;
    // Per person and date, the days with any hours, in that order.
    std::vector<TMonatsTag> Tage;
    // The spells of the people in Zeilen that touch the month.
    std::vector<TKrankheit> Krankheiten;
    // The calendar weeks touching the month that are not kept: they count
    // nothing.
    std::vector<TKalenderwoche> OhnePlan;
};

// A minijobber's month in words, "Verdienst 569,40 € von 633 €" (", über
// der Grenze" where it passes; without "von" where the year has no limit);
// empty for everyone else.
std::string MinijobText(const TMonatsZeile &zeile);
// The limit in euros: whole euros without cents ("633"), else "633,50".
std::string GrenzeText(std::int64_t cent);

// "Januar".."Dezember".
std::string MonatsName(unsigned monat);
// "2027-01": the year (1990..2100, as the calendar knows holidays) and the
// month.
std::optional<std::pair<int, unsigned>> JahrMonatAusText(std::string_view text);

// The month's account from the kept weeks: each keeps its people with
// their target then; the working weekdays are those of the staff list now
// (a person it lacks works Montag..Samstag); absences and closed days as
// the plan file keeps them now. Reads only.
class TMonatskonto
{
public:
    TMonatskonto(TPlanablage &ablage, const TMaListe &staff);

    TMonat Monat(int jahr, unsigned monat);
    // The months von..bis of the year, in one pass.
    std::vector<TMonat> Monate(int jahr, unsigned von = 1, unsigned bis = 12);

private:
    TPlanablage &Ablage;
    const TMaListe &Staff;
};

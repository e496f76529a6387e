#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

// The working-time rules on their own, for those who plan by them without
// reading a plan (the optimiser's options), and their table of names.

// The limits, in hours unless said otherwise. Every value may be changed;
// the defaults follow the working-time law.
struct TArbeitszeitRegeln {
    // Rest from the end of a day's last block to the start of the next day's
    // first block: at least this much.
    double MindestRuhezeit = 11.0;
    // Working time of a day: at most this much.
    double HoechstTageszeit = 10.0;
    // Breaks, planned as free time inside a person's day, as the law asks:
    // no more than PauseNach hours of work without a gap of at least
    // MindestPause, and in all, more than PauseKurzAb hours of work need
    // PauseKurz of free time between the day's first and last block, more
    // than PauseLangAb hours PauseLang. The free half hour at 12:00 is such
    // free time. On by default: a full late shift without a break is listed.
    bool PausePruefen = true;
    double PauseNach = 6.0;
    double MindestPause = 0.5;
    double PauseKurzAb = 6.0;
    double PauseKurz = 0.5;
    double PauseLangAb = 9.0;
    double PauseLang = 1.0;
    // Working time of the week: at most this much.
    double HoechstWochenzeit = 48.0;
    // Hours planned beyond the employee's Sollstunden: at most this many. The
    // default 0 allows none: any time planned beyond the target is a breach,
    // also what the planner gives beyond a target it rounds up.
    double ErlaubtUeberSoll = 0.0;
    // Stretches (Einsätze) of a day: at most this many; 0 checks none. A
    // stretch is a run of work whose gaps are breaks (free time of at most
    // PauseLang); a longer gap splits the day ("geteilter Dienst").
    int EinsaetzeAmTag = 2;
    // The shortest stretch, unless the person had less than this left of his
    // week's target besides his other work; 0 checks none.
    double Mindesteinsatz = 3.0;

    // Workers under 18, on each day before the 18th birthday (the youth
    // employment law): each rule on its own, with its value.
    bool JugendTag = true;
    double JugendHoechstTag = 8.0;
    bool JugendWoche = true;
    double JugendHoechstWoche = 40.0;
    // More than JugendPauseKurzAb hours of work need JugendPauseKurz of
    // breaks, more than JugendPauseLangAb JugendPauseLang; a gap counts from
    // 15 minutes.
    bool JugendPausen = true;
    double JugendPauseKurzAb = 4.5;
    double JugendPauseKurz = 0.5;
    double JugendPauseLangAb = 6.0;
    double JugendPauseLang = 1.0;
    // Never more than this much work in a row.
    bool JugendAmStueck = true;
    double JugendHoechstAmStueck = 4.5;
    bool JugendRuhezeit = true;
    double JugendMindestRuhezeit = 12.0;
    bool JugendArbeitstage = true;
    int JugendHoechstArbeitstage = 5;
    // No work before JugendAbUhr nor after JugendBisUhr (hours of the day).
    bool JugendAb = true;
    double JugendAbUhr = 6.0;
    bool JugendBis = true;
    double JugendBisUhr = 20.0;
    // A restaurant or canteen: from 16 on until JugendGaststaetteBisUhr.
    // Off by default.
    bool JugendGaststaette = false;
    double JugendGaststaetteBisUhr = 22.0;
    // A minijobber's month: his earnings at most the month's limit.
    bool MinijobGrenze = true;

    bool operator==(const TArbeitszeitRegeln &) const = default;
};

// In the order the list shows them for one day and employee.
enum class TRegel {
    Ruhezeit,
    Tageszeit,
    Pause,
    Einsaetze,
    Mindesteinsatz,
    Wochenzeit,
    UeberSoll,
    Doppelbelegung,
    NichtVerfuegbar,
    JugendTageszeit,
    JugendWochenzeit,
    JugendPause,
    JugendAmStueck,
    JugendRuhezeit,
    JugendArbeitstage,
    JugendVor6,
    JugendNach20,
    MinijobGrenze,
};

// "Ruhezeit", "Arbeitszeit am Tag", "Pause", "Einsätze am Tag",
// "Mindesteinsatz", "Arbeitszeit in der Woche", "Über Soll", "Doppelt
// eingeplant", "Nicht verfügbar", "Jugendliche: über 8 Std. am Tag",
// "Jugendliche: über 40 Std. in der Woche", "Jugendliche: Pause",
// "Jugendliche: über 4,5 Std. am Stück", "Jugendliche: Ruhezeit",
// "Jugendliche: 6. Arbeitstag", "Jugendliche: vor 6 Uhr", "Jugendliche: nach
// 20 Uhr", "Minijob: Verdienstgrenze" (UTF-8).
std::string_view RegelText(TRegel regel);

// One value of the rules by the name a person types for it: lowercase
// German as the dialog's fields read ("ruhezeit", "einsaetze_am_tag"). The
// one table of them; whoever reads or writes the rules by name goes
// through it.
struct TRegelWert {
    std::string_view name;
    // Exactly one of them is set.
    double TArbeitszeitRegeln::*stunden = nullptr;
    int TArbeitszeitRegeln::*anzahl = nullptr;
    bool TArbeitszeitRegeln::*schalter = nullptr;
};

std::span<const TRegelWert> RegelWerte();
const TRegelWert *RegelWertNamens(std::string_view name);
// "11", "0,5", "2", "an" / "aus" (UTF-8).
std::string RegelWertText(const TArbeitszeitRegeln &regeln, const TRegelWert &wert);
// Sets the value from "11", "0,5" or "0.5", "2", "an" / "aus"; false, with
// the rules untouched, for a value it cannot read or one out of range
// (hours 0..168, counts 0..26).
bool RegelWertSetzen(TArbeitszeitRegeln &regeln, const TRegelWert &wert, std::string_view text);

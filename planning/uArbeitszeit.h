#pragma once

#include "uAbwesenheitsFrage.h"
#include "uPersonenFrage.h"
#include "uTagesplan.h"
#include "uWoche.h"

#include <array>
#include <bitset>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

// Checks a week's plan against the working-time rules. Times come from the
// grid's rows: a block is the half hour from its row's time, so block 9
// ("11:30") ends at 12:00, block 10 ("12:30") starts at 12:30 and the half
// hour between is a gap, and block 26 ("20:30") ends at 21:00.
//
// Working time counts each half hour an employee holds once, also where he
// holds it in two places; that is a breach of its own.

// The limits, in hours. Every value may be changed; the defaults follow the
// working-time law.
struct TArbeitszeitRegeln {
    // Rest from the end of a day's last block to the start of the next day's
    // first block: at least this much.
    double MindestRuhezeit = 11.0;
    // Working time of a day: at most this much.
    double HoechstTageszeit = 10.0;
    // More than PauseNach hours of work without a gap of at least MindestPause.
    // Off by default: the late shift has no gap in the grid, so a break taken
    // inside it cannot be seen and every full late shift would be listed.
    bool PausePruefen = false;
    double PauseNach = 6.0;
    double MindestPause = 0.5;
    // Working time of the week: at most this much.
    double HoechstWochenzeit = 48.0;
    // Hours planned beyond the employee's Sollstunden: at most this many. The
    // default 0 allows none: any time planned beyond the target is a breach,
    // also what the planner gives beyond a target it rounds up.
    double ErlaubtUeberSoll = 0.0;
    // The rules for workers under 18 and the minijob limit; they concern
    // only those the week's person queries name.
    TJugendRegeln Jugend;
    bool MinijobGrenze = true;

    bool operator==(const TArbeitszeitRegeln &) const = default;
};

// In the order the list shows them for one day and employee.
enum class TRegel {
    Ruhezeit,
    Tageszeit,
    Pause,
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

// "Ruhezeit", "Arbeitszeit am Tag", "Pause", "Arbeitszeit in der Woche",
// "Über Soll", "Doppelt eingeplant", "Nicht verfügbar", "Jugendliche: über
// 8 Std. am Tag", "Jugendliche: über 40 Std. in der Woche", "Jugendliche:
// Pause", "Jugendliche: über 4,5 Std. am Stück", "Jugendliche: Ruhezeit",
// "Jugendliche: 6. Arbeitstag", "Jugendliche: vor 6 Uhr", "Jugendliche: nach
// 20 Uhr", "Minijob: Verdienstgrenze" (UTF-8).
std::string_view RegelText(TRegel regel);

// A cell of a day's plan: day 1..6, the workplace as index into the day's
// TTagesplan::spalten (the grid's column is two more), block 1..26.
struct TZelle {
    int tag = 0;
    int spalte = 0;
    int block = 0;

    bool operator==(const TZelle &) const = default;
};

struct TVerstoss {
    // The day it shows on: for the rest time the later of the two days, for
    // the week's hours and the target the day on which the limit is passed.
    int tag = 0;
    const TMitarbeiter *mitarbeiter = nullptr;
    TRegel regel = TRegel::Ruhezeit;
    // UTF-8, German decimal comma: "Ruhezeit 10,5 Std. (Di→Mi)",
    // "12 Std. am Dienstag", "6,5 Std. ohne Pause", "50 Std. in der Woche",
    // "2 Std. über Soll", "um 8:00 auch in Küche 1", for a young worker
    // "8,5 Std. am Montag", "42 Std. in der Woche", "30 Min. Pause bei 6,5
    // Std.", "5 Std. ohne Pause", "Ruhezeit 11 Std. (Mo→Di)", "6. Arbeitstag",
    // "ab 5:30", "bis 20:30", for a minijobber "640,20 € im Januar 2027
    // (Grenze 633 €)", and for an employee
    // planned while away "nicht verfügbar", "Dienstag ist kein Arbeitstag" or
    // the reason the absences give.
    std::string detail;
    // The cells involved, by day, block and workplace. For the rest time the
    // last block of the day before and the first of the day; for the week
    // and the target the blocks beyond the limit; otherwise the blocks the
    // rule speaks of.
    std::vector<TZelle> zellen;
};

// What the edit menu puts next to a candidate: the detail, for the rest
// time without the days ("Ruhezeit 10,5 Std.").
std::string Kurztext(const TVerstoss &verstoss);

// Blocks of one day: bit b - 1 for block b.
using TBloecke = std::bitset<TagesBloecke>;
// Blocks von..bis, both included.
TBloecke BlockBereich(int von, int bis);

// Minutes from the start of the day: when block 1..26 starts, when it ends.
int BlockBeginn(int block);
int BlockEnde(int block);
// Rest between a day that ends with block letzterBlock and a next day that
// starts with block ersterBlock, in minutes.
int RuhezeitMinuten(int letzterBlock, int ersterBlock);
bool RuhezeitGenuegt(const TArbeitszeitRegeln &regeln, int letzterBlock, int ersterBlock);
// The last block each employee holds on that day, for a planner that plans
// the days in order and asks before it gives blocks of the next.
std::unordered_map<const TMitarbeiter *, int> LetzteBloecke(const TTagesplan &tag);

// The breaches of a week's plan (days as Wochenplan gives them; the rest
// time is checked between days whose numbers follow each other). Ordered by
// day, employee (last name, first name, number, then where he first shows in
// the plan), rule and first cell.
// "Über Soll" measures against soll (the week's target, TWoche::SollFrage);
// without it against the Sollstunden.
std::vector<TVerstoss> Pruefen(const std::vector<TTagesplan> &tage,
    const TArbeitszeitRegeln &regeln = {}, const TAbwesenheitsFrage &abwesend = {},
    const TSollFrage &soll = {}, const TPersonenFragen &personen = {});
// The week's plan with the absences the week carries: whoever is planned on
// a day he is away (pinned, put in by hand, taken over) is a breach with the
// absence's reason; "Über Soll" measures against the week's targets.
std::vector<TVerstoss> Pruefen(TWoche &woche, const TArbeitszeitRegeln &regeln = {});

// The check of one plan, kept so that the window can ask about candidates
// for a change without looking at the whole week again. Holds no reference
// to the plan; the employees must outlive it.
class TArbeitszeitPruefung
{
public:
    explicit TArbeitszeitPruefung(const std::vector<TTagesplan> &tage,
        TArbeitszeitRegeln regeln = {}, TAbwesenheitsFrage abwesend = {}, TSollFrage soll = {},
        TPersonenFragen personen = {});
    // The week's plan, the absences it carries, its targets and its person
    // queries.
    explicit TArbeitszeitPruefung(TWoche &woche, TArbeitszeitRegeln regeln = {});

    // As Pruefen gives them.
    const std::vector<TVerstoss> &Verstoesse() const { return Alle; }

    // After a change of the plan: tage is the plan as it now stands (the
    // same days in the same order), tageGeaendert the days whose cells or
    // workplaces the change touched, mitarbeiter those whose own data (hours,
    // target, status, weekdays) it touched. Only the employees who hold or
    // held blocks on those days, and those named, are checked again;
    // afterwards everything is as a new check of tage would give it. The
    // rules and absences stay those the check was made with.
    void Aktualisieren(const std::vector<TTagesplan> &tage, const std::vector<int> &tageGeaendert,
        const std::vector<const TMitarbeiter *> &mitarbeiter = {});

    // What giving employee m these blocks of the workplace spalte on that
    // day would break: the breaches he would have afterwards that he does
    // not have now (a limit already passed and passed further shows with its
    // new figure), in the order of Pruefen. spalte must be a column of that
    // day in the plan, else it is a range error.
    std::vector<TVerstoss> Kandidat(
        const TMitarbeiter &m, int tag, int spalte, const TBloecke &bloecke) const;

    // The rest time alone: whether giving m these blocks on that day leaves
    // too little rest after his last block of the day before. The breach
    // names the cells of the day before. A planner may build the check of
    // the day before alone (a plan of one day).
    std::optional<TVerstoss> Ruhezeit(
        const TMitarbeiter &m, int tag, const TBloecke &bloecke) const;

private:
    struct TEinsatz {
        int tag;
        int block;
        int spalte;
        auto operator<=>(const TEinsatz &) const = default;
    };
    // A cell by where it stands in the plan: the day's place in the list of
    // days, the workplace, the block; orders namesakes.
    using TStelle = std::tuple<std::size_t, int, int>;
    struct TEingeplant {
        const TMitarbeiter *m = nullptr;
        // Where he first shows in the plan.
        TStelle erstes {};
        // By day, block, workplace.
        std::vector<TEinsatz> einsaetze;
        std::vector<TVerstoss> verstoesse;
    };

    std::vector<TVerstoss> Bewerten(const TMitarbeiter &m, const std::vector<TEinsatz> &e) const;
    const TEingeplant *Finden(const TMitarbeiter &m) const;
    // Reads the workplace names of day index d of tage and hands every
    // staffed cell to eintragen(m, einsatz, stelle).
    template <typename Eintragen>
    void TagLesen(const std::vector<TTagesplan> &tage, std::size_t d, Eintragen eintragen);
    // Sorts and rates person i from his cells.
    void PersonBewerten(std::size_t i);
    // Builds Alle from every person's breaches.
    void Ordnen();

    TArbeitszeitRegeln Regeln;
    TAbwesenheitsFrage Abwesend;
    TSollFrage Soll;
    TPersonenFragen PersonenFragen;
    // The date of each day 1..6, where the plan holds one.
    std::array<std::optional<std::chrono::year_month_day>, 7> Daten {};
    // Workplace names (UTF-8) by day 1..6.
    std::vector<std::vector<std::string>> Namen;
    std::vector<TEingeplant> Personen;
    std::unordered_map<const TMitarbeiter *, std::size_t> Index;
    std::vector<TVerstoss> Alle;
};

#pragma once

#include "uAbwesenheitsFrage.h"
#include "uArbeitszeitRegeln.h"
#include "uPersonenFrage.h"
#include "uTagesplan.h"
#include "uUhr.h"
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
// grid's clock (uUhr): block 9 ends at 12:00, block 10 starts at 12:30 and
// the half hour between is a gap, and block 26 ends at 21:00.
//
// Working time counts each half hour an employee holds once, also where he
// holds it in two places; that is a breach of its own.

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
    // (Grenze 633 €)" (with "; 2 der letzten 12 Monate über der Grenze"
    // where earlier months passed it) and of his earlier months "3 der
    // letzten 12 Monate über der Grenze" or "1226,40 € im November 2026
    // (doppelte Grenze 1206 €)", and for an employee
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

bool RuhezeitGenuegt(const TArbeitszeitRegeln &regeln, int letzterBlock, int ersterBlock);
// A person's stretches (Einsätze) of a day from the blocks he holds, first
// and last block each: runs of work whose gaps are breaks, free time of at
// most PauseLang; a longer gap starts another.
std::vector<std::pair<int, int>> Einsaetze(
    const TBloecke &bloecke, const TArbeitszeitRegeln &regeln);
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
    // new figure), in the order of Pruefen; the shortest stretch is left
    // to the finished plan. spalte must be a column of that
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

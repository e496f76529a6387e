#pragma once

#include "uArbeitszeit.h"
#include "uPersonenFrage.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The rules for young workers and minijobbers, worked out for one person
// and one week from the blocks he holds by day. The check and "Woche
// besetzen" both ask here.

// The blocks he holds on day 1..6 (index 0 unused).
using TWochenBloecke = std::array<TBloecke, 7>;
// The date of day 1..6 where the week has one (index 0 unused).
using TWochenDaten = std::array<std::optional<std::chrono::year_month_day>, 7>;

// "21.12.2026" as the day holds it; none for anything else (a week without
// calendar dates).
// Cents as euros with a decimal comma: "569,40".
std::string EuroText(std::int64_t cent);
std::optional<std::chrono::year_month_day> TagesDatum(std::string_view text);
TWochenDaten WochenDaten(const std::vector<TTagesplan> &tage);

// Full years of age on that day; a birthday on 29 February counts on
// 1 March in other years.
int Alter(std::chrono::year_month_day geburt, std::chrono::year_month_day tag);

struct TRechtsVerstoss {
    int tag = 0;
    TRegel regel = TRegel::JugendTageszeit;
    // Empty where no texts were asked for.
    std::string detail;
    // The figure the text speaks of (minutes, a count, half cents): a breach
    // with another figure is another breach.
    std::int64_t mass = 0;
    // The blocks of that day it speaks of; for the rest time also the last
    // block of the day before.
    TBloecke bloecke;
    TBloecke vortag;
};

// What the person with this number breaks of the young-worker rules and
// the minijob limit in the week (those the rules switch on), ordered by day
// and rule.
std::vector<TRechtsVerstoss> RechtsVerstoesse(std::int32_t persNr, const TWochenBloecke &bloecke,
    const TWochenDaten &daten, const TPersonenFragen &fragen, const TArbeitszeitRegeln &regeln,
    bool texte = true);

// The minijobber's earlier months, for the check alone: for each month of
// the week in which he holds blocks, a breach when more than 2 of the 12
// months before it passed the limit ("3 der letzten 12 Monate über der
// Grenze") or one passed twice the limit ("1226,40 € im November 2026
// (doppelte Grenze 1206 €)"), both joined by "; " where both hold. It shows
// on his first day of that month in the week and names no blocks. The
// planners leave this to the planner: what is past cannot be planned away.
std::vector<TRechtsVerstoss> MinijobVormonate(std::int32_t persNr, const TWochenBloecke &bloecke,
    const TWochenDaten &daten, const TMinijobFrage &frage);

// "Woche besetzen" keeping these rules: it knows the blocks of everyone the
// queries concern as the week is planned, and says whether more blocks for
// one of them would break a rule he does not break yet.
class TRechtsWache
{
public:
    TRechtsWache(TPersonenFragen fragen, TArbeitszeitRegeln regeln, TWochenDaten daten);

    // The blocks as the plan stands now, before a day is planned.
    void Lesen(const std::vector<TTagesplan> &tage);
    // A block (grid row 1..26) given to m on day 1..6.
    void Gegeben(const TMitarbeiter &m, int tag, int zeile);
    // Whether giving m these blocks of day 1..6 breaks a rule that the
    // blocks he holds do not break yet. Never for someone the queries do
    // not concern.
    bool Verboten(const TMitarbeiter &m, int tag, const TBloecke &neu) const;

private:
    struct TStand {
        bool betroffen = false;
        TWochenBloecke bloecke {};
        // His breaches as the blocks stand, once asked.
        std::optional<std::vector<TRechtsVerstoss>> vorher;
    };
    TStand &Stand(const TMitarbeiter &m) const;

    TPersonenFragen Fragen;
    TArbeitszeitRegeln Regeln;
    TWochenDaten Daten;
    mutable std::unordered_map<const TMitarbeiter *, TStand> Staende;
};

#pragma once

#include "uArbeitszeit.h"
#include "uKalenderwoche.h"
#include "uPlanablage.h"

#include <compare>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// What was worked, beside the plan: per personnel number and date the
// stretches of work, the break taken and where the figures come from.
// "geplant" and "abwesend" days are read from the kept plan and the
// absences and are never stored; a day is stored once someone confirmed it
// ("bestätigt") or entered it ("erfasst").
//
// The stored numbers: never reorder.
enum class TZeitQuelle { Geplant = 0, Bestaetigt = 1, Erfasst = 2, Abwesend = 3 };

// "geplant", "bestätigt", "erfasst", "abwesend" (UTF-8).
std::string_view QuellenText(TZeitQuelle quelle);

// Minutes from midnight, Beginn < Ende <= 1440.
struct TZeitStrecke {
    int Beginn = 0;
    int Ende = 0;

    auto operator<=>(const TZeitStrecke &) const = default;
};

struct TZeitTag {
    std::int32_t PersNr = 0;
    TDatum Datum;
    TZeitQuelle Quelle = TZeitQuelle::Geplant;
    // Ordered, not overlapping.
    std::vector<TZeitStrecke> Strecken;
    // The break taken within the stretches, in minutes; the gaps between
    // stretches are breaks already and not counted here.
    int Pause = 0;
    // Why the day differs from the plan, or the absence or holiday that
    // makes it "abwesend"; free text, UTF-8.
    std::string Grund;

    // The stretches less the break.
    int Minuten() const;
    // As the record shows the day: the first start, the last end, and the
    // break as the time between them not worked (the gaps and Pause).
    std::optional<int> Beginn() const;
    std::optional<int> Ende() const;
    int PauseGesamt() const;
    bool operator==(const TZeitTag &) const = default;
};

// "7:30–12:00, 12:30–14:00"; empty without stretches.
std::string ZeitStreckenText(const std::vector<TZeitStrecke> &strecken);
// A day as the change log names it: "erfasst 7:45–12:00, 12:30–16:00,
// Pause 15 Min. (Bus)"; "–" for none.
std::string ZeitTagText(const std::optional<TZeitTag> &tag);

// The stretches of a day's blocks on the grid's clock: consecutive blocks
// whose times meet are one stretch, the half hour without a row ends one.
std::vector<TZeitStrecke> StreckenAusBloecken(const TBloecke &bloecke);

// One change of a stored day, as the log keeps it. A day stored for the
// first time has no value before (it was "geplant" until then).
struct TZeitAenderung {
    std::int64_t Id = 0;
    // Local time of the change, "2027-01-04 09:15:02".
    std::string Zeitpunkt;
    std::int32_t PersNr = 0;
    TDatum Datum;
    std::optional<TZeitTag> Vorher;
    std::optional<TZeitTag> Nachher;
};

// The worked times kept in the plan file. The file itself keeps the change
// log: triggers made with the table write a log row for every insert,
// update and delete of a stored day, refuse every change and deletion of a
// log row, and refuse deleting a day of the last two years; no path of this
// or any other program that uses the file as it is gets around them.
class TArbeitszeiten
{
public:
    explicit TArbeitszeiten(TPlanablage &ablage);

    // The stored days of von..bis, by number and date.
    std::vector<TZeitTag> Gehalten(TDatum von, TDatum bis);
    // Stores the days (confirmed or entered) in one transaction: all or
    // none. A day's Quelle must be Bestaetigt or Erfasst, its stretches
    // ordered and apart within the day and its break shorter than they are;
    // otherwise nothing is written and the error names the day.
    void Halten(const std::vector<TZeitTag> &tage);
    // The same within the caller's write transaction.
    void Halten(TPlanablage::TSchreibvorgang &vorgang, const std::vector<TZeitTag> &tage);

    // The log rows for days of von..bis, in the order they were made.
    std::vector<TZeitAenderung> Protokoll(TDatum von, TDatum bis);

    // The blocks the kept weeks give each personnel number on each date of
    // von..bis (several people of one number together).
    std::map<std::pair<std::int32_t, TDatum>, TBloecke> GeplanteBloecke(TDatum von, TDatum bis);

private:
    TPlanablage &Ablage;
};

// A day as it stands beside what the kept plan gave it.
struct TZeitZeile {
    TZeitTag Tag;
    // The kept plan's stretches that day; empty when not planned.
    std::vector<TZeitStrecke> Geplant;
};

// Each day of von..bis of each number as it stands: stored, else
// "abwesend" for an absence or a closed day without a plan, else "geplant"
// with the kept plan's stretches; a day with none of these is left out.
// Ordered by number (as given) and date.
std::vector<TZeitTag> TagesZeiten(
    TPlanablage &ablage, const std::vector<std::int32_t> &persNr, TDatum von, TDatum bis);
// The same for every number the file knows in von..bis (NummernImZeitraum).
std::vector<TZeitTag> TagesZeitenAller(TPlanablage &ablage, TDatum von, TDatum bis);
// The same with the planned stretches beside each day.
std::vector<TZeitZeile> ZeitZeilen(
    TPlanablage &ablage, const std::vector<std::int32_t> &persNr, TDatum von, TDatum bis);
// Every number the file knows in von..bis (planned, stored or away), sorted.
std::vector<std::int32_t> NummernImZeitraum(TPlanablage &ablage, TDatum von, TDatum bis);

// Confirms the "geplant" days of von..bis up to `heute` (of the numbers
// given; of everyone planned when none are), in one transaction: each is
// stored "bestätigt" with the plan's stretches. Stored and absent days stay
// as they are. Returns how many were confirmed.
int ZeitenBestaetigen(TPlanablage &ablage, TDatum von, TDatum bis, TDatum heute,
    const std::vector<std::int32_t> &persNr = {});

// The days older than seven days before `heute` (within the two years
// kept) that are still "geplant": what the manager has yet to confirm.
struct TOffeneTage {
    int Anzahl = 0;
    std::optional<TDatum> Aeltester;
    // By date, then number.
    std::vector<std::pair<TDatum, std::int32_t>> Tage;
};
TOffeneTage OffeneTage(TPlanablage &ablage, TDatum heute);
// "12 Arbeitstage noch nicht bestätigt, ältester 14.12."; empty for none.
std::string OffeneTageText(const TOffeneTage &offen);

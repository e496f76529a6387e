#pragma once

#include "uKalenderwoche.h"
#include "uPlanablage.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TPlanablage;

// The stored numbers: never reorder.
enum class TAbwesenheitsArt { Urlaub = 0, Krank = 1, Frei = 2, Sonstiges = 3 };

// An absence of everyone with this personnel number, from Von to Bis, both
// days included. Bemerkung is what the user typed, UTF-8 (it is no record
// text and never compared).
struct TAbwesenheit {
    // Given by Hinzufuegen; names the absence for Aendern and Entfernen.
    std::int64_t Id = 0;
    std::int32_t PersNr = 0;
    TDatum Von;
    TDatum Bis;
    TAbwesenheitsArt Art = TAbwesenheitsArt::Urlaub;
    std::string Bemerkung;

    bool operator==(const TAbwesenheit &) const = default;
};

// A kept absence whose dates this program cannot read ("2026-02-30"): shown
// with the texts as the file holds them, so that it can be removed.
struct TUnlesbareAbwesenheit {
    std::int64_t Id = 0;
    std::int32_t PersNr = 0;
    std::string Von;
    std::string Bis;
    std::int64_t Art = 0;
    std::string Bemerkung;

    bool operator==(const TUnlesbareAbwesenheit &) const = default;
};

// Whether a working day away for this reason is credited to the week's
// target: Urlaub and krank are, frei and sonstiges are not.
bool ZaehltFuerSoll(TAbwesenheitsArt art);
// "Urlaub", "krank", "frei", "sonstiges".
std::string_view ArtText(TAbwesenheitsArt art);
// The reason the plan's edit menu gives: "Urlaub bis 26.12.".
std::string Grundtext(const TAbwesenheit &abwesenheit);

// The absences kept in the plan database. Each change is one transaction;
// a read-only database refuses them as it refuses plan changes.
class TAbwesenheiten
{
public:
    explicit TAbwesenheiten(TPlanablage &ablage);

    // Returns the new Id. Bis before Von is refused.
    std::int64_t Hinzufuegen(const TAbwesenheit &abwesenheit);
    // Adds them all in one transaction, or none when one is refused.
    // `dazu` runs in the same transaction before it commits.
    void AlleHinzufuegen(const std::vector<TAbwesenheit> &abwesenheiten,
        const std::function<void(TPlanablage::TSchreibvorgang &)> &dazu = {});
    // Changes the absence with that Id; one that is gone is an error.
    void Aendern(const TAbwesenheit &abwesenheit);
    void Entfernen(std::int64_t id);

    // Ordered by Von. Absences with unreadable dates are left out here and
    // in the two questions below, so one of them blocks no week.
    std::vector<TAbwesenheit> Liste(std::int32_t persNr);
    // Those left out, ordered by Id.
    std::vector<TUnlesbareAbwesenheit> Unlesbare(std::int32_t persNr);
    // The absence that keeps the number away on that day; of several, the
    // one that began first.
    std::optional<TAbwesenheit> AbwesendAm(std::int32_t persNr, TDatum datum);
    // Every absence that touches von..bis, ordered by number and Von: the
    // planner asks once per week instead of once per employee and day.
    std::vector<TAbwesenheit> ImZeitraum(TDatum von, TDatum bis);

private:
    void Pruefen(const TAbwesenheit &abwesenheit) const;

    TPlanablage &Ablage;
};

#pragma once

#include "uKalenderwoche.h"
#include "uPlanablage.h"
#include "uWochenSoll.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TMaListe;

// The stored numbers: never reorder.
enum class TVertragsArt {
    Vollzeit = 0,
    Teilzeit = 1,
    Minijob = 2,
    Aushilfe = 3,
    Auszubildender = 4
};

// "Vollzeit", "Teilzeit", "Minijob", "Aushilfe", "Auszubildender".
std::string_view VertragsArtText(TVertragsArt art);
std::optional<TVertragsArt> VertragsArtAusText(std::string_view text);

// A person's contract from GueltigAb until the next one begins. What is not
// known is empty.
struct TVertrag {
    std::int32_t PersNr = 0;
    TDatum GueltigAb;
    double Wochenstunden = 0.0;
    TVertragsArt Art = TVertragsArt::Vollzeit;
    std::optional<double> Stundenlohn;
    // On a six-day basis, as the law counts Werktage.
    std::optional<double> Urlaubstage;
    std::optional<TDatum> Geburtsdatum;
    std::optional<TDatum> Eintritt;
    std::optional<TDatum> Austritt;

    bool operator==(const TVertrag &) const = default;
};

// Of a person's contracts ordered by GueltigAb, the one in force on the
// date: the last that began on or before it; none before the first.
std::optional<TVertrag> VertragAm(const std::vector<TVertrag> &geschichte, TDatum datum);

// The contracts kept in the plan file, per personnel number. Each change is
// one transaction; a read-only file refuses them as it refuses plan changes.
// A contract changes the week's target of every week from the one whose
// Monday it holds on: the kept weeks from there take its hours (their
// credits follow), the weeks before keep theirs.
class TVertraege
{
public:
    explicit TVertraege(TPlanablage &ablage);

    // Adds the contract, or replaces the one of the same person from the
    // same date. The kept weeks it changes follow in the same transaction,
    // with the working days of the staff list.
    void Setzen(const TVertrag &vertrag, const TMaListe &staff);
    // Adds or replaces them all in one transaction, or none when one is
    // refused.
    void AlleSetzen(const std::vector<TVertrag> &vertraege, const TMaListe &staff);
    void Entfernen(std::int32_t persNr, TDatum gueltigAb, const TMaListe &staff);

    // Ordered by GueltigAb.
    std::vector<TVertrag> Geschichte(std::int32_t persNr);
    // Everyone's, ordered by number and GueltigAb.
    std::vector<TVertrag> Alle();
    std::optional<TVertrag> Am(std::int32_t persNr, TDatum datum);
    // The weekly hours in force in the week (on its Monday), read once here,
    // as TWoche::SetVertraege takes them.
    TVertragsFrage Wochenstunden(TKalenderwoche woche);
    // The kept weeks after `woche` whose kept target for the number would
    // change with a contract of `stunden` from that week's Monday.
    std::vector<TKalenderwoche> GeaenderteWochen(
        std::int32_t persNr, TKalenderwoche woche, double stunden);

private:
    void Pruefen(const TVertrag &vertrag) const;
    void Schreiben(const TVertrag &vertrag);
    // The kept weeks from `ab` on take the hours of the contracts in force.
    void WochenNachfuehren(TPlanablage::TSchreibvorgang &vorgang,
        const std::vector<std::int32_t> &nummern, TDatum ab, const TMaListe &staff);

    TPlanablage &Ablage;
};

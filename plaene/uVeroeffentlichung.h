#pragma once

#include "uKalenderwoche.h"
#include "uStreckenVergleich.h"

#include <optional>
#include <string>
#include <vector>

class TPlanablage;

// The week as it was posted ("Plan aushängen"): when, in local time as
// "2027-01-03T06:10", and the stretches the plan showed then.
struct TAushang {
    std::string Zeit;
    std::vector<TGemerkteStrecke> Strecken;

    bool operator==(const TAushang &) const = default;
};

// What of a week left the house, kept in the plan file: the events the last
// calendar export wrote and the posted plan. Each change is one
// transaction; a read-only file refuses them as it refuses plan changes.
class TVeroeffentlichung
{
public:
    explicit TVeroeffentlichung(TPlanablage &ablage);

    // Ordered by UID; empty for a week never exported.
    std::vector<TKalenderEintrag> KalenderStand(TKalenderwoche woche);
    // Replaces what is kept of the week's export by `eintraege`.
    void KalenderStandHalten(TKalenderwoche woche, const std::vector<TKalenderEintrag> &eintraege);

    // std::nullopt: the week was never posted.
    std::optional<TAushang> Aushang(TKalenderwoche woche);
    // Replaces an earlier posting of the week.
    void Aushaengen(TKalenderwoche woche, const TAushang &aushang);

private:
    TPlanablage &Ablage;
};

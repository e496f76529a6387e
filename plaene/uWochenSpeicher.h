#pragma once

#include "uGehalteneWoche.h"
#include "uKalenderwoche.h"
#include "uMAListe.h"
#include "uStundenkonto.h"
#include "uWoche.h"

#include <optional>

class TPlanablage;

// What the window holds of a week beyond the last write that reached the
// file: the blocks changed, or the whole week when its workplaces changed.
struct TUngesichert {
    std::vector<TBlockAenderung> Bloecke;
    std::optional<TGehalteneWoche> Woche;

    bool Leer() const { return Bloecke.empty() && !Woche; }
};

// The kept week (std::nullopt: never planned, the standard workplaces) with
// the unsaved change on top; a block of a workplace the week lacks is left
// out.
TGehalteneWoche Nachgetragen(
    std::optional<TGehalteneWoche> gehalten, TKalenderwoche woche, const TUngesichert &aenderung);

// Keeps the plan of one calendar week in the plan file while it is changed:
// each Sichern writes what differs from what was written last, in one
// transaction, so that an edit of one block writes that block and not the
// week.
class TWochenSpeicher
{
public:
    // `gehalten` is what the file holds of the week now; std::nullopt for a
    // week never planned.
    TWochenSpeicher(
        TPlanablage &ablage, TKalenderwoche woche, std::optional<TGehalteneWoche> gehalten);

    TKalenderwoche Woche() const { return Kalenderwoche; }
    // Whether the file holds the week (as this keeper last wrote or found it).
    bool Gehalten() const { return GehalteneWoche.has_value(); }

    // Writes the plan as it stands: the blocks that changed, or the whole
    // week when its workplaces changed. A week never planned that is still
    // empty with the standard workplaces is not written. Throws
    // EPlandateiFehler (and writes nothing) when the file refuses the
    // change; what was kept before stays the reference, so the next Sichern
    // writes this change along with its own.
    void Sichern(TWoche &woche);
    // Keeps the week's targets and credits (TStundenkonto::SollHalten) unless
    // the file holds them already, as this keeper wrote or first found
    // them: a change of the plan seldom changes them, and rewriting a row
    // per employee costs more than the change. The week must be kept.
    void SollHalten(const std::vector<TSollEintrag> &eintraege);

    // What `woche` holds that the file has not taken yet (a failed Sichern
    // leaves it all there).
    TUngesichert Ungesichert(TWoche &woche) const;
    // After the file was opened anew (TPlanablage::Neuoeffnen): `gehalten`
    // is what the file holds of the week now, the reference of the next
    // Sichern.
    // The targets are written with the next SollHalten.
    void Abgleichen(std::optional<TGehalteneWoche> gehalten);

private:
    TPlanablage &Ablage;
    TKalenderwoche Kalenderwoche;
    std::optional<TGehalteneWoche> GehalteneWoche;
    // The targets as this keeper last wrote or found them; unknown until
    // then.
    std::optional<std::vector<TSollEintrag>> SollStand;
};

// "Vorwoche übernehmen": puts the staffed blocks of the previous week into
// `woche` as pinned blocks, at the workplace of the same name (a workplace
// the week lacks is added). A block is left out when its employee is no
// longer in the staff list, is not available (status not 0), is away on
// the new date, does not work that weekday, or is at another workplace at
// that time; when the week's day is closed; and when the week's block is already staffed by someone
// else. The hours follow the week as it then stands. Returns the blocks left out.
int VorwocheUebernehmen(const TGehalteneWoche &vorwoche, TWoche &woche, TMaListe &staff);

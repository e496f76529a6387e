/*
 * Turns the staffing of a day or a week into plain columns of blocks for display. Tagesplan copies
 * one day shift by shift, and Wochenplan does so for each day and adds whether it is closed. The
 * result is a snapshot: later staffing does not show in it, yet it points to the employees
 * themselves, so they have to outlive it.
 */
#include "uTagesplan.h"

#include "uAnsiUtf8.h"
#include "uDeutsch.h"
#include "uFehler.h"

#include <algorithm>

// A day without workplaces counts as complete, since there is no block that could be open.
bool TTagesplan::Vollstaendig() const
{
    return geschlossen
        || std::all_of(spalten.begin(), spalten.end(), [](const TPlanSpalte &spalte) {
               return std::all_of(spalte.bloecke.begin(), spalte.bloecke.end(),
                   [](const TMitarbeiter *m) { return m != nullptr; });
           });
}

TTagesplan Tagesplan(TTag &tag)
{
    TTagesplan plan;
    plan.nr = tag.GetNr();
    plan.datum = tag.GetDatum();
    const std::int32_t anzahl = tag.GetSchichtAnzahl();
    for (std::int32_t k = 0; k < anzahl; ++k) {
        TSchicht &schicht = tag.GetSchicht(k);
        // Early and late shift of a workplace follow each other.
        const bool spaet = k % 2 == 1;
        // Even positions are early shifts and open a new column; the late shift after each goes
        // into that same column. Position 0 is even, so back() below always finds a column.
        if (!spaet) {
            plan.spalten.emplace_back();
            plan.spalten.back().name = schicht.GetName();
        }
        TPlanSpalte &spalte = plan.spalten.back();
        const int erste = spaet ? SchichtBloecke : 0;
        for (const TBlockEintrag &eintrag : schicht.GetBloecke()) {
            // An index of 13 in an early shift would land in the late shift's first row, and in a
            // late shift at 13 + 13 = 26, past the end of the array.
            if (eintrag.index < 0 || eintrag.index >= SchichtBloecke)
                continue;
            const auto zeile = static_cast<std::size_t>(erste + eintrag.index);
            spalte.bloecke[zeile] = eintrag.m;
            spalte.fest[zeile] = eintrag.fest;
        }
    }
    return plan;
}

std::vector<TTagesplan> Wochenplan(TWoche &woche)
{
    std::vector<TTagesplan> tage;
    for (int tag = ErsterTag; tag <= LetzterTag; ++tag) {
        tage.push_back(Tagesplan(woche.GetTag(tag)));
        // Tagesplan leaves the flag false because it sees only the day; whether it is closed is
        // known to the week.
        tage.back().geschlossen = woche.IstGeschlossen(tag);
    }
    return tage;
}

bool Vollstaendig(const std::vector<TTagesplan> &tage)
{
    return std::all_of(
        tage.begin(), tage.end(), [](const TTagesplan &tag) { return tag.Vollstaendig(); });
}

std::string_view TagName(int tag)
{
    if (tag < ErsterTag || tag > LetzterTag)
        throw EBereichsfehler();
    return Wochentag(tag);
}

std::string_view ErgebnisText(bool alleBesetzt)
{
    return alleBesetzt ? "Alle Schichten erfolgreich besetzt"
                       : "Es konnten nicht alle Schichten besetzt werden";
}

std::string NameVorname(const TMitarbeiter &m)
{
    // Each name is converted before joining, so the whole text is in one encoding.
    return Utf8AusAnsi(m.GetNachname()) + ", " + Utf8AusAnsi(m.GetVorname());
}

std::string PlanEintrag(const TMitarbeiter &m)
{
    return NameVorname(m) + " (" + std::to_string(m.GetPersNr()) + ")";
}

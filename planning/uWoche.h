#pragma once

#include "uArbeitszeitRegeln.h"
#include "uPersonenFrage.h"
#include "uPool.h"
#include "uTag.h"
#include "uWochenSoll.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

// The planned week: days 1 (Montag) to 6 (Samstag), each with the same workplaces.
class TWoche
{
public:
    TWoche(std::int32_t nr, std::string_view art, std::int32_t fruehEnde, std::int32_t spaetEnde);

    // Resets every employee's Iststunden and day marks, then staffs days 1 to
    // 6 in order, leaving closed days empty. True when every shift of every
    // open day was fully staffed.
    // Pinned blocks stay: they are credited first (half an hour each; whoever
    // is pinned for every block of a shift is marked for that day), and the
    // days then staff the blocks around them.
    bool Besetzen(TMaListe &staff);
    // The same, but every staffed block stays, pinned or not.
    bool LueckenFuellen(TMaListe &staff);
    // Sets every employee's Iststunden and day marks from the plan as it
    // stands: half an hour per block he holds, and the day marked where he
    // holds every block of a shift. A week opened from its kept plan shows
    // its own hours this way.
    void StundenGutschreiben(TMaListe &staff);
    // "Ruhezeit beim Planen einhalten": Besetzen and LueckenFuellen pass over
    // an employee, as they pass over an unsuitable one, when the blocks he
    // would get start less than mindestStunden after his last block of the
    // day before. Off by default.
    void SetRuhezeitEinhalten(bool einhalten, double mindestStunden = 11.0);
    bool GetRuhezeitEinhalten() const { return RuhezeitEinhalten; }

    // Who is a young worker or a minijobber, asked by the checks and, while
    // the week is planned, by Besetzen and LueckenFuellen: by default they
    // give nobody the queries concern blocks that break a rule of the law
    // for him that he
    // does not break yet (those of TArbeitszeitRegeln from JugendTag on, and
    // MinijobGrenze). The dates are the days' own (TTag::GetDatum); a
    // day without one asks nothing. Empty: nobody, and the week plans as
    // it always has.
    void SetPersonenFragen(TPersonenFragen fragen) { PersonenFragen = std::move(fragen); }
    const TPersonenFragen &GetPersonenFragen() const { return PersonenFragen; }
    // Which of those rules the planner keeps, with their values: only the
    // young-worker and minijob ones are read. All by default.
    void SetRechtEinhalten(const TArbeitszeitRegeln &regeln) { RechtEinhalten = regeln; }
    const TArbeitszeitRegeln &GetRechtEinhalten() const { return RechtEinhalten; }

    // Adds the workplace to all six days.
    void AddArbeitsplatz(std::string_view art, std::int32_t fruehEnde, std::int32_t spaetEnde);

    // Who is away on which day (1..6), asked by Besetzen, LueckenFuellen,
    // the optimiser and the edit menu; set before planning. Empty: nobody,
    // and the week plans as it always has.
    // zaehlt says which of the absences are credited ("Urlaub", "krank");
    // without it none is.
    void SetAbwesenheiten(TAbwesenheitsFrage abwesend, TGutschriftFrage zaehlt = {});
    const TGutschriftFrage &GetGutschriftFrage() const { return Zaehlt; }
    // The employee's target for this week: the weekly target less the
    // shares of his closed and credited absent working weekdays. Besetzen
    // and LueckenFuellen plan against it; with nothing credited it is his
    // Sollstunden.
    TWochenSoll WochenSoll(const TMitarbeiter &m) const;
    // The weekly hours of each person's contract in force this week. Empty
    // (the default), or none for a person: his Sollstunden.
    void SetVertraege(TVertragsFrage vertraege) { Vertraege = std::move(vertraege); }
    // His weekly target before any credit: the contract's hours, else his
    // Sollstunden.
    double Wochenstunden(const TMitarbeiter &m) const;
    // WochenSoll as the checks ask it; the week must outlive it.
    TSollFrage SollFrage() const;
    const TGeschlosseneTage &GetGeschlossen() const { return Geschlossen; }
    const TAbwesenheitsFrage &GetAbwesenheiten() const { return Abwesend; }
    // The reason he is away on that day, empty when he is not.
    std::string AbwesenheitsGrund(std::int32_t persNr, int tag) const;

    // A closed day (a public holiday, a company holiday): Besetzen and
    // LueckenFuellen give it no blocks (Besetzen still frees its unpinned
    // ones), and its open blocks do not count as open. None by default.
    // Day 1..6; any other index is a range error.
    void SetGeschlossen(int tag, bool geschlossen);
    bool IstGeschlossen(int tag) const;

    // Day 1..6; any other index is a range error.
    TTag &GetTag(int tag);
    std::int32_t GetNr() const { return Nr; }

private:
    bool Planen(TMaListe &staff, bool behalten);

    std::int32_t Nr;
    std::array<std::unique_ptr<TTag>, 6> Tage;
    TPool Pool;
    bool RuhezeitEinhalten = false;
    double MindestRuhezeit = 11.0;
    TAbwesenheitsFrage Abwesend;
    TGutschriftFrage Zaehlt;
    TVertragsFrage Vertraege;
    TGeschlosseneTage Geschlossen {};
    TPersonenFragen PersonenFragen;
    TArbeitszeitRegeln RechtEinhalten;
};

#pragma once

#include "uWochenuebersicht.h"

#include <ctime>
#include <string>
#include <string_view>
#include <vector>

// The week's stretches as iCalendar files, one per employee, for the
// calendar on his phone. Written with libical; every event is in local time
// of Europe/Berlin, whose rules the file carries.

inline constexpr std::string_view KalenderZeitzone = "Europe/Berlin";

// "Berger_Anna_101.ics": last name, first name and personnel number (UTF-8),
// with blanks and whatever a file name must not hold replaced by '_'.
std::string KalenderDateiname(const TMitarbeiter &m);

// The event's UID: the same for the same person (number and names), day,
// start and workplace, whenever and wherever the week is exported, so that
// a calendar importing the week again updates its events. isoDatum is the
// day as "2026-12-21".
std::string KalenderUid(const TStrecke &strecke, std::string_view isoDatum);

// The iCalendar text of one row of the overview: a VTIMEZONE for
// Europe/Berlin and a VEVENT per stretch (SUMMARY "Küche 1 · Frühschicht",
// DTSTART/DTEND in local time with TZID, DTSTAMP stempel in UTC). A day
// of the week without a calendar date is an error (EFehler).
std::string KalenderText(
    const TWochenuebersicht &uebersicht, const TUebersichtZeile &zeile, std::time_t stempel);

// Writes KalenderText into the folder (made when missing) for every row
// with a stretch, or only for the employee nur; a reader sees each file
// whole, old or new (it is not synced to the disk one by one; the folder
// is flushed once when all are in place). Two rows
// that would share a file name get "_2", "_3" behind the number. Returns
// the paths written, in the overview's order; a file that cannot be
// written is an error (EDateiFehler, naming the system's reason, such as
// a full disk) that leaves every file as it was;
// one that cannot be put in place at the end stops the export there.
std::vector<std::string> KalenderSchreiben(const TWochenuebersicht &uebersicht,
    const std::string &ordner, std::time_t stempel, const TMitarbeiter *nur = nullptr);

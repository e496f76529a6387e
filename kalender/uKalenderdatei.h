#pragma once

#include "uStreckenVergleich.h"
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
// The same with another ending (".pdf"), for any file of one employee.
std::string MitarbeiterDateiname(const TMitarbeiter &m, std::string_view endung);

// The event's UID: the person (number and names), the day and the
// stretch's number on that day, so that a calendar importing the week again
// updates the event even when its times or its workplace changed. isoDatum
// is the day as "2026-12-21".
std::string KalenderUid(const TMitarbeiter &m, std::string_view isoDatum, int nummer);

// What an export writes, against what the last one wrote (`vorher`, as the
// plan file keeps it): every stretch of the week pairs with the event it
// was (StreckenZuordnen) and keeps its UID and number, its SEQUENCE raised
// and its DTSTAMP `stempel` when it changed, both as they were when not;
// a new one gets the next number of its person's day. An event whose
// stretch is gone is in `abgesagt`, its SEQUENCE raised, to be written once
// more as cancelled. `stand` is what to keep for the next export: the
// events written and, so that no number is given twice, the cancelled
// ones, ordered by UID; with `nur` the others' events as they were.
struct TKalenderPlan {
    std::vector<TKalenderEintrag> stand;
    std::vector<TKalenderEintrag> abgesagt;
};
TKalenderPlan KalenderPlanen(const TWochenuebersicht &uebersicht,
    const std::vector<TKalenderEintrag> &vorher, std::time_t stempel,
    const TMitarbeiter *nur = nullptr);

// The iCalendar text of a file: a VTIMEZONE for Europe/Berlin and a VEVENT
// per event (SUMMARY "Küche 1 · Frühschicht", DTSTART/DTEND in local time
// with TZID, DTSTAMP in UTC, SEQUENCE, and STATUS:CANCELLED for a cancelled
// one) ordered by day and start. An unchanged event is the same text in
// every export.
std::string KalenderText(
    const TWochenuebersicht &uebersicht, const std::vector<const TKalenderEintrag *> &ereignisse);
// The text of one row of the overview as its first export writes it (DTSTAMP
// stempel, SEQUENCE 0). A day of the week without a calendar date is an
// error (EFehler).
std::string KalenderText(
    const TWochenuebersicht &uebersicht, const TUebersichtZeile &zeile, std::time_t stempel);

// Writes the files of KalenderPlanen into the folder (made when missing):
// one per employee with a stretch, or only for the employee nur, and one
// for each employee whose events are all cancelled now; a reader sees each
// file whole, old or new (it is not synced to the disk one by one; the
// folder is flushed once when all are in place). Two rows that would
// share a file name get "_2", "_3" behind the number. Returns the paths
// written, in the overview's order, and what to keep for the next export;
// a file that cannot be written is an error (EDateiFehler, naming the
// system's reason, such as a full disk) that leaves every file as it was;
// one that cannot be put in place at the end stops the export there.
struct TKalenderExport {
    std::vector<std::string> dateien;
    std::vector<TKalenderEintrag> stand;
};
TKalenderExport KalenderExportieren(const TWochenuebersicht &uebersicht, const std::string &ordner,
    std::time_t stempel, const std::vector<TKalenderEintrag> &vorher,
    const TMitarbeiter *nur = nullptr);
// An export that remembers nothing: every event is new.
std::vector<std::string> KalenderSchreiben(const TWochenuebersicht &uebersicht,
    const std::string &ordner, std::time_t stempel, const TMitarbeiter *nur = nullptr);

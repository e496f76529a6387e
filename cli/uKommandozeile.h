#pragma once

#include <ostream>
#include <string>
#include <vector>

// personalplan [--woche 2026-W52] [--plaene FILE] [--csv] [--pruefen]
// [--optimieren [--zeit SEKUNDEN]] [STAFF_FILE]: loads the staff file ("mit.dat" when none is
// named), plans the standard week as the window does ("Woche besetzen", or with
// --optimieren "Woche optimieren" for at most --zeit seconds, 10 by default)
// and writes the plan to aus, as a table or with --csv as CSV; --pruefen adds
// the breaches of the working-time rules after it, in the same form.
// Messages go to fehler. When plaene.db (or the --plaene file) exists, the
// current week's absences keep the absent away. With --woche it plans
// nothing and prints that kept week instead: 2 when the week or the file
// does not exist or cannot be read. The plan file is only ever read.
// With --woche, --uebersicht prints the week as the staff read it instead
// (one line per stretch or day away, with --csv one CSV row per stretch),
// and --ics ORDNER writes one calendar file per employee with a stretch
// into that folder, made when missing, printing their paths unless the
// overview is printed; the exit status stays the plan's.
// does not exist or cannot be read; with --woche and --halten it plans that
// week as "Woche besetzen" does (pinned blocks stay, closed days stay
// empty, the week's targets credit holidays and absences) and keeps it in
// the plan file, refused (2) while a window holds the file.
//
// --stunden prints a kept week's hours account (--csv: CSV);
// --feiertage JAHR [--land XX] lists a year's holidays; --land XX alone
// sets the operation's state in the plan file; --abwesenheiten-einlesen
// DATEI imports absences (all or none, every faulty line named, 2 on any
// fault) and --abwesenheiten lists them in the same form.
//
// --zeiten JJJJ-MM [--csv] prints each employee's days of the month, planned
// beside worked; --zeiten-einlesen DATEI imports worked times (all or none);
// --zeiten-bestaetigen JJJJ-MM-TT|JJJJ-Www|JJJJ-MM confirms the days still
// planned as planned; --zeiten-protokoll JJJJ-MM prints the change log;
// --nachweis JJJJ-MM ORDNER writes the month's record per employee as PDF.
// The writing ones are refused (2) while a window holds the file.
//
// Returns the exit status: 0 when every shift was staffed, 1 when not, 2 on
// an error. The staff file is only read: a missing file is an error here,
// not a file to create.
int Personalplan(
    const std::vector<std::string> &argumente, std::ostream &aus, std::ostream &fehler);

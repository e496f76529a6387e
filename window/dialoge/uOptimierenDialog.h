#pragma once

#include "uOptimierung.h"

class QWidget;

// "Woche optimieren" as the window runs it: the search on a thread of its
// own, a progress dialog with the best plan so far and the bound, and
// "Abbrechen", which ends the search with that plan. The week and the
// employees are changed only here on the window's thread: by the greedy plan
// the search starts from, and by the plan it found.
TOptimierErgebnis OptimierenMitFortschritt(
    QWidget *eltern, TWoche &woche, TMaListe &staff, double sekunden);

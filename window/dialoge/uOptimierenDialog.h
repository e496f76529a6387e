#pragma once

#include "uOptimierung.h"

class QWidget;

// "Woche optimieren" as the window runs it: the search on a thread of its
// own, a progress dialog with the best plan so far, the bound and the time,
// and "Abbrechen", which ends the search and keeps the best plan found when
// it is better than the plan before (TOptimierErgebnis::uebernommen). The week and the
// employees are changed only here on the window's thread: by the greedy plan
// the search starts from, and by the plan it found. `einstellungen` as the
// week's session gives them from the rules (the time limit, every value of
// "Regeln…", the Saldo); the dialog adds its cancel and progress.
TOptimierErgebnis OptimierenMitFortschritt(
    QWidget *eltern, TWoche &woche, TMaListe &staff, TOptimierEinstellungen einstellungen);

#pragma once

class QWidget;

class TMaListe;
class TMitarbeiter;
class TPlanablage;

// The dialog "Abwesenheiten": the absences kept for m's personnel number,
// added, changed and removed one at a time. Each change is written to the
// plan file at once; the list always shows what the file holds. A read-only
// plan file is shown but not changed. The staff list tells whether others
// share the number (the absences hold for all of them). True when anything
// was changed.
bool AbwesenheitenBearbeiten(
    QWidget *eltern, TPlanablage &ablage, TMaListe &staff, const TMitarbeiter &m);

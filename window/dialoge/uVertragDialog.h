#pragma once

#include "uKalenderwoche.h"

class QWidget;

class TMaListe;
class TMitarbeiter;
class TPlanablage;

// The dialog "Vertrag": the contract history kept for m's personnel number,
// one line per date from which a contract holds, and a change added from a
// date (`ab` to start with: the shown week's Monday) or one removed. Each
// change is written to the plan file at once, with the kept weeks it
// changes; a read-only plan file is shown but not changed. True when
// anything was changed.
bool VertragBearbeiten(
    QWidget *eltern, TPlanablage &ablage, TMaListe &staff, const TMitarbeiter &m, TDatum ab);

#pragma once

#include "uArbeitszeit.h"

class QWidget;

// What the dialog "Regeln…" sets, kept between runs in the user's settings:
// the working-time rules the plan is checked against, the planner's option
// "Ruhezeit beim Planen einhalten" and the time limit of "Woche optimieren".
struct TPlanEinstellungen {
    TArbeitszeitRegeln regeln;
    bool ruhezeitEinhalten = false;
    double optimierSekunden = 10.0;

    bool operator==(const TPlanEinstellungen &) const = default;
};

// The defaults where nothing (or nothing valid) was kept.
TPlanEinstellungen PlanEinstellungenLaden();
void PlanEinstellungenSichern(const TPlanEinstellungen &einstellungen);

// Shows the dialog with these values; on "OK" they are changed and true is
// returned.
bool RegelnBearbeiten(QWidget *eltern, TPlanEinstellungen &einstellungen);

#pragma once

#include "uPlanEinstellungen.h"

class QWidget;

// The rules as the window's settings kept them before they lived in the
// plan file: the defaults where nothing (or nothing valid) was kept. They
// move into the first plan file that takes them (TPlanDokument).
TPlanEinstellungen PlanEinstellungenLaden();
void PlanEinstellungenSichern(const TPlanEinstellungen &einstellungen);
// Drops them from the settings once they moved.
void PlanEinstellungenVergessen();

// Shows the dialog with these values; on "OK" they are changed and true is
// returned.
bool RegelnBearbeiten(QWidget *eltern, TPlanEinstellungen &einstellungen);

#pragma once

#include "uKalenderwoche.h"

class QDialog;
class QWidget;

class TPlanablage;

// "Änderungsprotokoll…": every logged change of the worked times of the days
// von..bis, in the order it was made, read-only, and "Drucken…" through
// the print preview. The dialog stays open beside the page and removes
// itself when closed.
QDialog *ProtokollZeigen(QWidget *eltern, TPlanablage &ablage, TDatum von, TDatum bis);

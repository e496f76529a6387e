#pragma once

class QWidget;

class TPlanablage;

// The dialog "Lohnarten": the wage type and absence code numbers the
// payroll office gives, kept in the plan file's settings. "OK" writes them
// all in one step; a number that is not one keeps the dialog open and says
// why. A read-only plan file is shown but not changed. True when they were
// written.
bool LohnartenBearbeiten(QWidget *eltern, TPlanablage &ablage);

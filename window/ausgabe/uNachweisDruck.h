#pragma once

#include "uNachweis.h"

#include <QDate>
#include <QPageLayout>
#include <QString>
#include <QStringList>

#include <vector>

class QPagedPaintDevice;

// The monthly record of working time ("Arbeitszeitnachweis") on paper (Qt
// Gui only, for the window and the command line alike): one
// A4 page per employee with every day's start, end, break, duration and
// absence, the month's target, worked hours and difference, and lines for
// the employer's and the employee's signature.

// A4 portrait with margins of 15 mm: the files and the printer alike.
QPageLayout NachweisSeitenlayout();

// Draws the records, one page each, onto the device. False when the device
// cannot be painted on.
bool NachweiseDrucken(
    QPagedPaintDevice &geraet, const std::vector<TNachweis> &nachweise, QDate gedruckt);
// One PDF per record into the folder, made when missing
// ("arbeitszeitnachweis-2027-01-17.pdf"), all of them or none: each is
// written beside its old one first and all are put in place at the end.
// Returns the paths; throws EDateiFehler when one cannot be written. Needs
// a QGuiApplication (the command line makes one with TDruckUmgebung).
QStringList NachweiseSchreiben(
    const QString &ordner, const std::vector<TNachweis> &nachweise, QDate gedruckt);

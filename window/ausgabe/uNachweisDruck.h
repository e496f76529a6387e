#pragma once

#include "uNachweis.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class QPagedPaintDevice;
class QWidget;
class TPlanDokument;

// The monthly record of working time ("Arbeitszeitnachweis") on paper: one
// A4 page per employee with every day's start, end, break, duration and
// absence, the month's target, worked hours and difference, and lines for
// the employer's and the employee's signature.

// Draws the records, one page each, onto the device. False when the device
// cannot be painted on.
bool NachweiseDrucken(
    QPagedPaintDevice &geraet, const std::vector<TNachweis> &nachweise, QDate gedruckt);
// One PDF per record into the folder ("arbeitszeitnachweis-2027-01-17.pdf"),
// each written under a temporary name and put in place when complete.
// Returns the paths; throws EFehler when one cannot be written.
QStringList NachweiseSchreiben(
    const QString &ordner, const std::vector<TNachweis> &nachweise, QDate gedruckt);

// "Arbeitszeitnachweise als PDF…": the month of the shown week's Monday,
// every employee of the staff list, into a folder the user chooses.
// Returns the status text, or nothing when the user cancelled.
std::optional<QString> NachweiseAlsPdf(QWidget *eltern, TPlanDokument &dokument);

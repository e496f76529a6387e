#pragma once

#include <QString>

#include <optional>

class QWidget;
class TPlanDokument;

// "Arbeitszeitnachweise als PDF…": the month of the shown week's Monday,
// every employee of the staff list, into a folder the user chooses.
// Returns the status text, or nothing when the user cancelled.
std::optional<QString> NachweiseAlsPdf(QWidget *eltern, TPlanDokument &dokument);
// "Arbeitszeitnachweise drucken…": the same records, the same month, as one
// printout through the print preview, a page (or more) per employee.
std::optional<QString> NachweiseAusdrucken(QWidget *eltern, TPlanDokument &dokument);

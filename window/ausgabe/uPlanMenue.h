#pragma once

#include <QString>

#include <optional>
#include <string>
#include <vector>

class QWidget;
class TWoche;
struct TArbeitszeitRegeln;

// The plan leaves the screen: printed, as a PDF and as a CSV file for
// spreadsheets. All three cover the whole week and return the status text
// to show, or nothing when the user cancelled.
// `tagesTexte` name the days in the printout's header (TPlanDruck); the
// notes on working time follow the rules in force.
std::optional<QString> PlanDrucken(QWidget *eltern, TWoche &woche,
    const TArbeitszeitRegeln &regeln, const std::vector<std::string> &tagesTexte = {});
std::optional<QString> PlanAlsPdf(QWidget *eltern, TWoche &woche,
    const TArbeitszeitRegeln &regeln, const std::vector<std::string> &tagesTexte = {});
std::optional<QString> PlanAlsCsv(QWidget *eltern, TWoche &woche);

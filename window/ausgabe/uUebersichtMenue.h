#pragma once

#include "uKalenderwoche.h"

#include <QString>

#include <optional>

class QWidget;
class TMitarbeiter;
struct TUebersichtBlatt;

// The week as the staff read it leaves the screen: the notice-board
// printout printed or as a PDF, the plan per person as a PDF, and calendar
// files. Each returns the status text to show, or nothing when the user
// cancelled.
std::optional<QString> UebersichtDrucken(QWidget *eltern, const TUebersichtBlatt &blatt);
std::optional<QString> UebersichtAlsPdf(QWidget *eltern, const TUebersichtBlatt &blatt);
// For the employee nur, or for everyone when null.
std::optional<QString> PersonenAlsPdf(
    QWidget *eltern, const TUebersichtBlatt &blatt, const TMitarbeiter *nur);
std::optional<QString> AlsKalender(
    QWidget *eltern, const TUebersichtBlatt &blatt, const TMitarbeiter *nur);

// "wochenplan-2026-W52.pdf": what a file of the week is called by default.
QString WochenDateiname(const QString &art, TKalenderwoche woche, const QString &endung);

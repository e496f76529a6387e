#pragma once

#include "uKalenderwoche.h"

#include <QString>

#include <optional>

class QWidget;
class TMitarbeiter;
class TPlanablage;
struct TAushangWahl;
struct TUebersichtBlatt;

// The week as the staff read it leaves the screen: the notice-board
// printout printed or as a PDF, the plan per person as a PDF, and calendar
// files. Each returns the status text to show, or nothing when the user
// cancelled.
// The notice board shows what the user chose to show (AushangWahlLaden).
std::optional<QString> UebersichtDrucken(QWidget *eltern, const TUebersichtBlatt &blatt);
std::optional<QString> UebersichtAlsPdf(QWidget *eltern, const TUebersichtBlatt &blatt);
// For the employee nur, or for everyone when null: one file.
std::optional<QString> PersonenAlsPdf(
    QWidget *eltern, const TUebersichtBlatt &blatt, const TMitarbeiter *nur);
// "Pläne je Mitarbeiter…": one PDF per employee into a chosen folder.
std::optional<QString> PlaeneJeMitarbeiter(QWidget *eltern, const TUebersichtBlatt &blatt);
// Against what the last export of the week wrote, kept in the plan file
// (when there is one; a read-only one is read, not written).
std::optional<QString> AlsKalender(
    QWidget *eltern, const TUebersichtBlatt &blatt, const TMitarbeiter *nur, TPlanablage *ablage);

// The notice board's choices, kept in the settings; both off until the
// user turns them on.
TAushangWahl AushangWahlLaden();
void AushangWahlSpeichern(const TAushangWahl &wahl);

// "wochenplan-2026-W52.pdf": what a file of the week is called by default.
QString WochenDateiname(const QString &art, TKalenderwoche woche, const QString &endung);

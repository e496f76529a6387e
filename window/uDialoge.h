#pragma once

#include <QMessageBox>
#include <QPageLayout>
#include <QString>

#include <functional>
#include <optional>

class QPrinter;
class QWidget;

// Every modal dialog of the program goes through here. Normally the dialogs
// are shown; a test installs an answerer instead, which sees what would have
// been shown and returns the user's answer, so that nothing blocks.
namespace Dialoge
{

enum class Art { Meldung, Frage, DateiOeffnen, DateiSpeichern, Druckvorschau, Ordner };

// Paints the document on the printer it is given.
using Druckauftrag = std::function<void(QPrinter &)>;

struct Anfrage {
    Art art = Art::Meldung;
    QMessageBox::Icon symbol = QMessageBox::NoIcon;
    QString titel;
    QString text;
    QMessageBox::StandardButtons knoepfe = QMessageBox::Ok;
    // For the file dialogs: the file name they start with; for saving also
    // the filter of file types.
    QString dateiName;
    QString filter;
    // For the print preview: the page layout the printer is set up with, and
    // what paints the pages.
    QPageLayout seite;
    Druckauftrag drucken;
};

struct Antwort {
    QMessageBox::StandardButton knopf = QMessageBox::Ok;
    // For the file dialogs: the chosen file, or nothing when cancelled.
    std::optional<QString> dateiName;
};

using Beantworter = std::function<Antwort(const Anfrage &)>;

// An empty function restores the real dialogs.
void SetBeantworter(Beantworter beantworter);

// A message with one OK button.
void Meldung(QWidget *eltern, QMessageBox::Icon symbol, const QString &titel, const QString &text);
// A question with Yes and No; true for Yes.
bool Frage(QWidget *eltern, QMessageBox::Icon symbol, const QString &titel, const QString &text);
// A question with Yes, No and Cancel: the button chosen, Cancel also when the
// box is closed otherwise.
QMessageBox::StandardButton FrageMitAbbruch(
    QWidget *eltern, QMessageBox::Icon symbol, const QString &titel, const QString &text);
// The open-file dialog with the system's title and no filter; the chosen file
// need not exist. Nothing when the user cancels.
std::optional<QString> DateiOeffnen(QWidget *eltern, const QString &dateiName);
// The save-file dialog; it asks before overwriting a file. Nothing when the
// user cancels.
std::optional<QString> DateiSpeichern(
    QWidget *eltern, const QString &titel, const QString &dateiName, const QString &filter);
// The folder dialog, starting in ordner; nothing when the user cancels.
std::optional<QString> OrdnerWaehlen(QWidget *eltern, const QString &titel, const QString &ordner);
// The print preview for a printer set up with that page layout; drucken
// paints the pages for the preview and again for the printer. True when the
// user printed.
bool Druckvorschau(
    QWidget *eltern, const QString &titel, const QPageLayout &seite, const Druckauftrag &drucken);

} // namespace Dialoge

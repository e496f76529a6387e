#pragma once

#include <QMessageBox>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

// Every modal dialog of the program goes through here. Normally the dialogs
// are shown; a test installs an answerer instead, which sees what would have
// been shown and returns the user's answer, so that nothing blocks.
namespace Dialoge
{

enum class Art { Meldung, Frage, DateiOeffnen };

struct Anfrage {
    Art art = Art::Meldung;
    QMessageBox::Icon symbol = QMessageBox::NoIcon;
    QString titel;
    QString text;
    QMessageBox::StandardButtons knoepfe = QMessageBox::Ok;
    // For the file dialog: the file name it starts with.
    QString dateiName;
};

struct Antwort {
    QMessageBox::StandardButton knopf = QMessageBox::Ok;
    // For the file dialog: the chosen file, or nothing when cancelled.
    std::optional<QString> dateiName;
};

using Beantworter = std::function<Antwort(const Anfrage &)>;

// An empty function restores the real dialogs.
void SetBeantworter(Beantworter beantworter);

// A message with one OK button.
void Meldung(QWidget *eltern, QMessageBox::Icon symbol, const QString &titel, const QString &text);
// A question with Yes and No; true for Yes.
bool Frage(QWidget *eltern, QMessageBox::Icon symbol, const QString &titel, const QString &text);
// The open-file dialog with the system's title and no filter; the chosen file
// need not exist. Nothing when the user cancels.
std::optional<QString> DateiOeffnen(QWidget *eltern, const QString &dateiName);

} // namespace Dialoge

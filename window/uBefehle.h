#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QWidget;

// The caption of the program's message boxes.
QString AnwendungsTitel();
// An error message as the error box shows it: a full stop is added when the
// text's last character has a higher code than the full stop.
QString FehlerText(const QString &meldung);

// Runs a command: whatever it throws is shown in the error box over the
// window of `eltern`, and the program goes on with the state the command
// reached. Qt does not let exceptions cross its event loop, so every command
// of the window runs under this.
void Ausfuehren(QWidget *eltern, const std::function<void()> &befehl);

// Connects a signal to a command of `ziel`, run under Ausfuehren. Before the
// start-up has handed `ziel` the staff list and the week, and after closing,
// `ziel` has nothing to work on (Bereit() is false) and the signal is ignored.
template <typename Ziel, typename Sender, typename Signal>
void Verbinde(Ziel *ziel, Sender *sender, Signal signal, void (Ziel::*befehl)())
{
    QObject::connect(sender, signal, ziel, [ziel, befehl] {
        if (ziel->Bereit())
            Ausfuehren(ziel, [ziel, befehl] { (ziel->*befehl)(); });
    });
}

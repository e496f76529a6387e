#pragma once

#include "uPlanStand.h"

#include <QObject>
#include <QString>

#include <functional>

class QAction;
class QUndoStack;

class TMaListe;
class TWoche;

// The plan's history for "Rückgängig" and "Wiederholen": every change of the
// plan (an edit by hand, "Woche besetzen", "Lücken füllen", a new workplace)
// becomes one step on Qt's undo stack holding the plan state before and
// after it, which undo and redo put back exactly.
class TPlanVerlauf : public QObject
{
    Q_OBJECT

public:
    TPlanVerlauf(TWoche &woche, TMaListe &staff, QObject *eltern);
    ~TPlanVerlauf() override;

    // Runs the change as one step named `name`. A change that throws is kept
    // as far as it got, as a step of its own, and the error goes on.
    void Aendern(const QString &name, const std::function<void()> &aenderung);
    void Rueckgaengig();
    void Wiederholen();
    QUndoStack &Stapel() { return *Stapel_; }

    // The menu's two actions, named after the step they undo or redo, with
    // their shortcuts shown in German.
    void Anschliessen(QAction *rueckgaengig, QAction *wiederholen);

signals:
    // A change became a step of the history: the plan is new.
    void Geaendert();
    // A step was undone or redone: whatever shows the plan or the hours
    // shows them anew.
    void Wiederhergestellt();

private:
    class Schritt;

    TWoche &Woche;
    TMaListe &Staff;
    QUndoStack *Stapel_ = nullptr;
};

// As TPlanVerlauf::Aendern, or the change alone without a history.
void Aendern(TPlanVerlauf *verlauf, const QString &name, const std::function<void()> &aenderung);

#include "uPlanVerlauf.h"

#include <QAction>
#include <QKeySequence>
#include <QUndoCommand>
#include <QUndoStack>

class TPlanVerlauf::Schritt : public QUndoCommand
{
public:
    Schritt(TPlanVerlauf &verlauf, const QString &name, TPlanStand vorher, TPlanStand nachher)
        : QUndoCommand(name)
        , verlauf_(verlauf)
        , vorher_(std::move(vorher))
        , nachher_(std::move(nachher))
    {
    }

    void undo() override { Setzen(vorher_); }
    void redo() override
    {
        // The change itself already ran when the step is pushed.
        if (erstesMal_) {
            erstesMal_ = false;
            return;
        }
        Setzen(nachher_);
    }

private:
    void Setzen(const TPlanStand &stand)
    {
        Wiederherstellen(verlauf_.Woche, stand);
        emit verlauf_.Wiederhergestellt();
    }

    TPlanVerlauf &verlauf_;
    const TPlanStand vorher_;
    const TPlanStand nachher_;
    bool erstesMal_ = true;
};

TPlanVerlauf::TPlanVerlauf(TWoche &woche, TMaListe &staff, QObject *eltern)
    : QObject(eltern)
    , Woche(woche)
    , Staff(staff)
    , Stapel_(new QUndoStack(this))
{
    // A plan state of a week with hundreds of workplaces is about a megabyte
    // and a half, and each step holds two.
    Stapel_->setUndoLimit(30);
}

TPlanVerlauf::~TPlanVerlauf()
{
    // The stack announces its clearing while it goes; nothing listens by then.
    Stapel_->disconnect();
    delete Stapel_;
}

void TPlanVerlauf::Aendern(const QString &name, const std::function<void()> &aenderung)
{
    TPlanStand vorher = PlanStand(Woche, Staff);
    auto merken = [&] {
        TPlanStand nachher = PlanStand(Woche, Staff);
        if (nachher == vorher)
            return;
        Stapel_->push(new Schritt(*this, name, std::move(vorher), std::move(nachher)));
        emit Geaendert();
    };
    try {
        aenderung();
    } catch (...) {
        merken();
        throw;
    }
    merken();
}

void TPlanVerlauf::Rueckgaengig()
{
    Stapel_->undo();
}

void TPlanVerlauf::Wiederholen()
{
    Stapel_->redo();
}

void TPlanVerlauf::Anschliessen(QAction *rueckgaengig, QAction *wiederholen)
{
    // The shortcut after a tab is what the menu shows, in German whatever
    // translations are loaded.
    auto beschriften
        = [](QAction *aktion, const QString &was, const QString &schritt, const QString &taste) {
              aktion->setText((schritt.isEmpty() ? was : was + QStringLiteral(": ") + schritt)
                  + QLatin1Char('\t') + taste);
          };
    auto auffrischen = [=, this] {
        beschriften(rueckgaengig, QStringLiteral("Rückgängig"), Stapel_->undoText(),
            QStringLiteral("Strg+Z"));
        beschriften(wiederholen, QStringLiteral("Wiederholen"), Stapel_->redoText(),
            QStringLiteral("Strg+Y"));
        rueckgaengig->setEnabled(Stapel_->canUndo());
        wiederholen->setEnabled(Stapel_->canRedo());
    };
    connect(Stapel_, &QUndoStack::indexChanged, rueckgaengig, auffrischen);
    connect(Stapel_, &QUndoStack::cleanChanged, rueckgaengig, auffrischen);
    auffrischen();
}

void Aendern(TPlanVerlauf *verlauf, const QString &name, const std::function<void()> &aenderung)
{
    if (verlauf != nullptr)
        verlauf->Aendern(name, aenderung);
    else
        aenderung();
}

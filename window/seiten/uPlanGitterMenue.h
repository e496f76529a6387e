#pragma once

#include "uArbeitszeit.h"
#include "uPlanBearbeiten.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class QMenu;
class QTableWidget;

class TPlanDokument;

// The plan grid's edit menu: a cell or a range of cells in one workplace
// column is selected, and a double-click, Enter or the context menu opens
// the menu for it ("Einsetzen" with the candidates, "Weitere Mitarbeiter…",
// "Freigeben", "Festhalten" or "Lösen"); Entf clears the selection. Every
// change runs as one step of the plan's history.
class TPlanGitterMenue : public QObject
{
    Q_OBJECT

public:
    // The grid's first two columns are its time and block columns.
    TPlanGitterMenue(QTableWidget *gitter, QWidget *seite);

    // The plan it edits, on the day the document shows. Candidates whose
    // assignment would break one of the document's working-time rules are
    // shown with it ("Ruhezeit 10,5 Std."), not hidden.
    void SetDokument(TPlanDokument *dokument) { Dok = dokument; }
    bool Bereit() const { return Dok != nullptr; }

    // The selected blocks of one workplace: the current cell's column, the
    // selected rows around it. Nothing when no workplace cell is selected.
    std::optional<TAuswahl> Auswahl() const;
    // Opens the menu for the selection at that point of the screen.
    void MenueOeffnen(const QPoint &wo);
    // The menu last opened, while it is open.
    QMenu *OffenesMenue() const;

signals:
    // The plan changed; the text is the status line's hours of whom it concerns.
    void Geaendert(const QString &status);

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;

private:
    void MenueAmGitter();
    // Refuses with the reason as message, or asks before overriding one.
    void Einsetzen(const TAuswahl &auswahl, TMitarbeiter *m);
    void Freigeben();
    void Festhalten(bool fest);
    // Runs the change under the command guard as one step of the history.
    void Aendern(const QString &name, const std::function<TMitarbeiter *()> &aenderung);

    QTableWidget *Gitter;
    QWidget *Seite;
    TPlanDokument *Dok = nullptr;
    QPointer<QMenu> Menue;
};

#pragma once

#include "uAnker.h"
#include "uArbeitszeit.h"

#include <QWidget>

#include <vector>

class QTreeWidget;
class QTreeWidgetItem;

// The page "Prüfung": the breaches of the working-time rules in the week's
// plan, one line each (Tag, Mitarbeiter, Regel, Detail). A page of its own:
// below the plan's grid there is no room at the default size, and the grid
// grows with the window by its anchor, which a splitter would fight.
class TPruefungSeite : public QWidget
{
    Q_OBJECT

public:
    explicit TPruefungSeite(QWidget *eltern);

    void Wachsen(QSize zuwachs);
    void Anzeigen(const std::vector<TVerstoss> &verstoesse);

signals:
    // A line was double-clicked: show that day of the plan and these cells.
    void ZellenZeigen(int tag, const std::vector<TZelle> &zellen);

private:
    void PruefungListeDoppelklick(QTreeWidgetItem *zeile);

    QTreeWidget *PruefungListe = nullptr;
    TAnker Anker;
    std::vector<TVerstoss> Verstoesse;
};

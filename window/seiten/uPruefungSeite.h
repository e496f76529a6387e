#pragma once

#include "uAnker.h"
#include "uArbeitszeit.h"
#include "uPlanBefunde.h"

#include <QWidget>

#include <vector>

class QTreeWidget;
class QTreeWidgetItem;

class TPlanDokument;

// The page "Prüfung": the breaches of the working-time rules in the week's
// plan, one line each (Tag, Mitarbeiter, Regel, Detail), and below them what
// breaks no rule but is worth a look: open blocks, people below their
// week's target, split days, changes of workplace (Tag, Mitarbeiter, Art,
// Detail). A page of its own:
// below the plan's grid there is no room at the default size, and the grid
// grows with the window by its anchor, which a splitter would fight.
class TPruefungSeite : public QWidget
{
    Q_OBJECT

public:
    explicit TPruefungSeite(QWidget *eltern);

    // The document whose breaches the page lists, as they change, from the
    // start-up until Loesen().
    void SetDokument(TPlanDokument &dokument);
    void Loesen();
    bool Bereit() const { return Dok != nullptr; }

    void Wachsen(QSize zuwachs);
    void Anzeigen(
        const std::vector<TVerstoss> &verstoesse, const std::vector<TBefund> &befunde = {});

signals:
    // A line was double-clicked: show that day of the plan and these cells.
    void ZellenZeigen(int tag, const std::vector<TZelle> &zellen);
    // The lines the breach list now holds, after every change of the plan;
    // -1 for a week not yet checked.
    void VerstoesseGezaehlt(int anzahl);

private:
    void PruefungListeDoppelklick(QTreeWidgetItem *zeile);
    void BefundeListeDoppelklick(QTreeWidgetItem *zeile);
    // The findings of the document's week as it now stands.
    std::vector<TBefund> PlanBefunde() const;

    TPlanDokument *Dok = nullptr;
    QTreeWidget *PruefungListe = nullptr;
    QTreeWidget *BefundeListe = nullptr;
    TAnker Anker;
    std::vector<TVerstoss> Verstoesse;
    std::vector<TBefund> Befunde_;
};

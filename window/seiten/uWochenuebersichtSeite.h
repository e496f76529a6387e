#pragma once

#include "uAnker.h"
#include "uArbeitszeit.h"
#include "uUebersichtDruck.h"

#include <QWidget>

#include <vector>

class QLabel;
class QTableWidget;

class TPlanDokument;

// The page "Wochenübersicht": the week as the staff read it, one row per
// employee, one column per day with his stretches ("7:30–14:00 Küche 1") or
// why he is away, and his hours against the week's target. A thin bar under
// each day's text draws the stretches on one time axis for the whole page,
// coloured by the kind of workplace as the legend says.
class TWochenuebersichtSeite : public QWidget
{
    Q_OBJECT

public:
    explicit TWochenuebersichtSeite(QWidget *eltern);

    // The document whose week the page shows, from the start-up until
    // Loesen(). In view the page follows every change at once; out of view,
    // it shows them when it comes to the front.
    void SetDokument(TPlanDokument &dokument);
    void Loesen();
    bool Bereit() const { return Dok != nullptr; }

    void Wachsen(QSize zuwachs);
    void UebersichtAnzeigen();
    // What the page shows, as it was read last.
    const TUebersichtBlatt &GetBlatt() const { return Blatt; }
    // The employee of the selected row, or null when none is selected.
    const TMitarbeiter *GewaehlterMitarbeiter() const;

signals:
    // A stretch was double-clicked (or Enter pressed on it): show that day
    // of the plan and his cells of it.
    void ZellenZeigen(int tag, const std::vector<TZelle> &zellen);

protected:
    void showEvent(QShowEvent *ereignis) override;
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;

private:
    void UebersichtGridDoppelklick(int zeile, int spalte);

    TPlanDokument *Dok = nullptr;
    QTableWidget *UebersichtGrid = nullptr;
    QLabel *LegendeLabel = nullptr;
    TAnker Anker;
    TUebersichtBlatt Blatt;
};

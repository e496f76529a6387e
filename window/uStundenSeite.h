#pragma once

#include "uAnker.h"
#include "uKalenderwoche.h"

#include <QWidget>

class QTableWidget;

class TMaListe;
class TPlanablage;
class TWoche;

// The page "Stunden": every employee's target and planned hours side by side,
// so that whoever is over or under his hours stands out; with the plan file,
// also how far the kept weeks of the year are off the target so far, and
// who is away in the shown week.
class TStundenSeite : public QWidget
{
    Q_OBJECT

public:
    explicit TStundenSeite(QWidget *eltern);

    // The staff list the page shows, from the start-up until Loesen().
    void Anbinden(TMaListe &liste);
    void Loesen();
    bool Bereit() const { return MaListe != nullptr; }

    // The window is that much larger than its default size: the page's
    // growing controls grow with it.
    void Wachsen(QSize zuwachs);
    // The shown week: kw of the plan file ablage (null: no plan file), and
    // the planner's week that knows its absences (null before the start-up).
    // Shown with the next StundenAnzeigen.
    void SetWoche(TPlanablage *ablage, TKalenderwoche kw, const TWoche *woche);
    // Never throws: a plan file that cannot be read leaves the balance
    // empty and says why in the status line.
    void StundenAnzeigen();
    // The staff list changed: a page in view shows it at once, one out of
    // view when it comes to the front.
    void MitarbeiterGeaendert();

signals:
    void StatusMelden(const QString &text);

private:
    TMaListe *MaListe = nullptr;
    TPlanablage *Planablage = nullptr;
    TKalenderwoche Kalenderwoche;
    const TWoche *Woche = nullptr;

    QTableWidget *StundenGrid = nullptr;
    TAnker Anker;
};

#pragma once

#include "uAnker.h"

#include <QWidget>

class QTableWidget;

class TMaListe;

// The page "Stunden": every employee's target and planned hours side by side,
// so that whoever is over or under his hours stands out.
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
    void StundenAnzeigen();
    // The staff list changed: a page in view shows it at once, one out of
    // view when it comes to the front.
    void MitarbeiterGeaendert();

private:
    TMaListe *MaListe = nullptr;

    QTableWidget *StundenGrid = nullptr;
    TAnker Anker;
};

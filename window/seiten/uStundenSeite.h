#pragma once

#include "uAnker.h"

#include <QWidget>

class QTableWidget;

class TPlanDokument;

// The page "Stunden": every employee's target, planned and worked hours side
// by side (worked: a day's worked hours where they are kept, its planned
// ones otherwise; the difference to the target is taken from these), so
// that whoever is over or under his hours stands out; with the plan file,
// also how far the kept weeks of the year are off the target so far, and
// who is away in the shown week.
class TStundenSeite : public QWidget
{
    Q_OBJECT

public:
    explicit TStundenSeite(QWidget *eltern);

    // The document whose staff list and week the page shows, from the
    // start-up until Loesen(). In view the page follows every change at
    // once; out of view, it shows them when it comes to the front.
    void SetDokument(TPlanDokument &dokument);
    void Loesen();
    bool Bereit() const { return Dok != nullptr; }

    // The window is that much larger than its default size: the page's
    // growing controls grow with it.
    void Wachsen(QSize zuwachs);
    // Never throws: a plan file that cannot be read leaves the balance
    // empty and says why in the status line.
    void StundenAnzeigen();

signals:
    void StatusMelden(const QString &text);

protected:
    void showEvent(QShowEvent *ereignis) override;

private:
    // The number columns as wide as their widest figure and their caption.
    void ZahlenspaltenEinpassen();

    TPlanDokument *Dok = nullptr;

    QTableWidget *StundenGrid = nullptr;
    TAnker Anker;
};

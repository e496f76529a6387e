#pragma once

#include "uAnker.h"

#include <QWidget>

class QPushButton;
class QSpinBox;
class QTableWidget;

class TPlanDokument;

// The page "Urlaub": each employee's vacation account of a year (entitlement,
// carried from last year and what of it lapses on 31 March, taken, planned,
// rest), and the reminder of the rest and its deadline as a letter each.
class TUrlaubSeite : public QWidget
{
    Q_OBJECT

public:
    explicit TUrlaubSeite(QWidget *eltern);

    // The document whose staff list and plan file the page reads, from the
    // start-up until Loesen(); out of view it is filled when it comes to
    // the front.
    void SetDokument(TPlanDokument &dokument);
    void Loesen();
    bool Bereit() const { return Dok != nullptr; }
    void Wachsen(QSize zuwachs);
    // Never throws: a plan file that cannot be read leaves the accounts
    // empty and says why in the status line.
    void UrlaubAnzeigen();
    void ErinnerungBtnClick();

signals:
    void StatusMelden(const QString &text);

protected:
    void showEvent(QShowEvent *ereignis) override;

private:
    TPlanDokument *Dok = nullptr;

    QSpinBox *JahrBox = nullptr;
    QTableWidget *UrlaubGrid = nullptr;
    QPushButton *ErinnerungBtn = nullptr;
    TAnker Anker;
};

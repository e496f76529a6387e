#pragma once

#include "uAnker.h"

#include <QWidget>

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

class TPlanDokument;

// The page "Arbeitplätze": adds workplaces to the week, renames and removes
// them, and lists those of the day the plan page shows.
class TArbeitsplaetzeSeite : public QWidget
{
    Q_OBJECT

public:
    explicit TArbeitsplaetzeSeite(QWidget *eltern);

    // The document whose week the page shows and adds to, from the start-up
    // until Loesen(); the list follows the week once it is shown.
    void SetDokument(TPlanDokument &dokument);
    void Loesen();
    bool Bereit() const { return Dok != nullptr; }

    // The window is that much larger than its default size: the page's
    // growing controls grow with it.
    void Wachsen(QSize zuwachs);
    void AuswahlVorbereiten();
    void APListeAnzeigen();
    // Brings the page to the front and lists the workplaces.
    void Anzeigen();

signals:
    // The page wants to be the one in front.
    void NachVorn();

private:
    void APComboEingabe();
    void APNeuBtnClick();
    void APListAktualisierenBtnClick();
    void APListAuswahl();
    void APUmbenennenBtnClick();
    void APEntfernenBtnClick();
    // The row chosen in the list, which is the workplace's index; -1 for none.
    int GewaehlterPlatz() const;

    TPlanDokument *Dok = nullptr;

    QComboBox *APCombo = nullptr;
    QPushButton *APNeuBtn = nullptr;
    QListWidget *APList = nullptr;
    QPushButton *APListAktualisierenBtn = nullptr;
    QLineEdit *APNameEdt = nullptr;
    QPushButton *APUmbenennenBtn = nullptr;
    QPushButton *APEntfernenBtn = nullptr;
    TAnker Anker;
};

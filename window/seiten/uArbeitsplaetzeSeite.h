#pragma once

#include "uAnker.h"

#include <QWidget>

class QComboBox;
class QListWidget;
class QPushButton;

class TPlanDokument;

// The page "Arbeitplätze": adds workplaces to the week and lists those of the
// day the plan page shows.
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

    TPlanDokument *Dok = nullptr;

    QComboBox *APCombo = nullptr;
    QPushButton *APNeuBtn = nullptr;
    QListWidget *APList = nullptr;
    QPushButton *APListAktualisierenBtn = nullptr;
    TAnker Anker;
};

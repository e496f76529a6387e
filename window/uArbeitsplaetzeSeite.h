#pragma once

#include <QWidget>

class QComboBox;
class QListWidget;
class QPushButton;

class TPlanVerlauf;
class TTag;
class TWoche;

// The page "Arbeitplätze": adds workplaces to the week and lists those of the
// day the plan page shows.
class TArbeitsplaetzeSeite : public QWidget
{
    Q_OBJECT

public:
    explicit TArbeitsplaetzeSeite(QWidget *eltern);

    // What the page works on, from the start-up until Loesen().
    void Anbinden(TWoche &woche, TTag &tag);
    void Loesen();
    bool Bereit() const { return Woche != nullptr; }
    // The history a new workplace goes to.
    void SetVerlauf(TPlanVerlauf *verlauf) { Verlauf = verlauf; }

    void AuswahlVorbereiten();
    void APListeAnzeigen();
    // Brings the page to the front and lists the workplaces.
    void Anzeigen();
    // The day whose workplaces are listed.
    void SetTag(TTag &tag);

signals:
    // The page wants to be the one in front.
    void NachVorn();

private:
    void APComboEingabe();
    void APNeuBtnClick();
    void APListAktualisierenBtnClick();

    TWoche *Woche = nullptr;
    TTag *aktTag = nullptr;
    TPlanVerlauf *Verlauf = nullptr;

    QComboBox *APCombo = nullptr;
    QPushButton *APNeuBtn = nullptr;
    QListWidget *APList = nullptr;
    QPushButton *APListAktualisierenBtn = nullptr;
};

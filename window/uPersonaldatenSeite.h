#pragma once

#include "uAnker.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class TMaListe;
class TMitarbeiter;
class TPlanablage;

// The page "Personaldaten": the employee mask, the list box of the staff list
// and the commands that add, change, delete, load and save employees.
class TPersonaldatenSeite : public QWidget
{
    Q_OBJECT

public:
    explicit TPersonaldatenSeite(QWidget *eltern);

    // The staff list the page works on, from the start-up until Loesen().
    void Anbinden(TMaListe &liste);
    void Loesen();
    bool Bereit() const { return MaListe != nullptr; }

    // The open-file dialog's file name: what loading and saving use.
    const QString &GetDateiName() const { return DateiName; }
    // The plan file the absences are kept in; null while there is none.
    void SetPlanablage(TPlanablage *ablage);
    // Asked when the absences are opened: the plan file, made if need be,
    // or null where plans are not kept.
    void SetPlanablageQuelle(std::function<TPlanablage *()> holen);

    // The keyboard goes to the first field of the mask, as in any form that
    // opens: typing right after start fills in the personnel number.
    void FokusAufErstesFeld();
    // Takes the staff list as it stands for the one on disk: after the
    // start-up's load.
    void StandMerken();
    // The staff list differs from what was last loaded or saved.
    bool Geaendert() const;
    // The window is that much larger than its default size: the page's
    // growing controls grow with it.
    void Wachsen(QSize zuwachs);
    void MaskeLeeren();
    void MaListeAnzeigen();
    void SpeichernBtnClick();
    void LBoxAClick();

signals:
    void StatusMelden(const QString &text);
    // The page wants to be the one in front.
    void NachVorn();
    // Employees were added, changed, deleted or loaded.
    void MitarbeiterGeaendert();
    // Absences were added, changed or removed in the plan file.
    void AbwesenheitenGeaendert();

private:
    struct MaskenWerte;

    void Aufbauen();
    void Angleichen();
    void Tabfolge();
    MaskenWerte MaskeAuslesen() const;
    void MaskeLesen(TMitarbeiter &m);
    void MaskeFuellen(TMitarbeiter &m);
    TMitarbeiter *AusgewaehlterMitarbeiter();
    bool MaskeZeigtListenMitarbeiter();
    // The mask shows a list employee and holds something else than he does.
    bool MaskeWeichtAb();
    // Asks whether such edits go into the employee first; false for Abbrechen.
    bool MaskeKlaeren();
    TMitarbeiter &MaskeUebernehmen();
    void MANeuBtnClick();
    void InitBtnClick();
    void AendernBtnClick();
    void LoeschenBtnClick();
    void LadenBtnClick();
    void MitLBoxClick();
    void AbwesenheitenBtnClick();

    TMaListe *MaListe = nullptr;
    std::function<TPlanablage *()> PlanablageHolen;
    TMitarbeiter *aktMitarbeiter = nullptr;
    QString DateiName = QStringLiteral("mit.dat");
    // The employee the mask was last filled from, until the mask is cleared.
    TMitarbeiter *MaskeZeigt = nullptr;
    // The staff file's bytes as last loaded or saved.
    std::string Stand;

    QLineEdit *PersnrEdt = nullptr;
    QLineEdit *VornEdt = nullptr;
    QLineEdit *NachnEdt = nullptr;
    QLineEdit *StrasseEdt = nullptr;
    QLineEdit *PlzEdt = nullptr;
    QLineEdit *OrtEdt = nullptr;
    QLineEdit *TelEdt = nullptr;
    QCheckBox *VerfuegbarCbox = nullptr;
    QCheckBox *FreiCbox = nullptr;
    QCheckBox *fehltcbox = nullptr;
    QCheckBox *UrlaubCbox = nullptr;
    QCheckBox *FruehCbox = nullptr;
    QCheckBox *SpaetCbox = nullptr;
    QCheckBox *SpueleCbox = nullptr;
    QCheckBox *BueffetCBox = nullptr;
    QCheckBox *KuecheCBox = nullptr;
    QCheckBox *MontagCbox = nullptr;
    QCheckBox *DienstagCbox = nullptr;
    QCheckBox *MittwochCbox = nullptr;
    QCheckBox *DonnerstagCbox = nullptr;
    QCheckBox *FreitagCbox = nullptr;
    QCheckBox *SamstagCbox = nullptr;
    QLineEdit *IststundenEdt = nullptr;
    QLineEdit *SollstundenEdt = nullptr;
    QListWidget *MitLBox = nullptr;
    QPushButton *MANeuBtn = nullptr;
    QPushButton *InitBtn = nullptr;
    QPushButton *AendernBtn = nullptr;
    QPushButton *LoeschenBtn = nullptr;
    QPushButton *SuchenBtn = nullptr;
    QPushButton *LBoxA = nullptr;
    QPushButton *LadenBtn = nullptr;
    QPushButton *SpeichernBtn = nullptr;
    QPushButton *AbwesenheitenBtn = nullptr;
    QLabel *meldelbl = nullptr;
    TAnker Anker;
};

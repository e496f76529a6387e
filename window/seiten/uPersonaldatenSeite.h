#pragma once

#include "uAnker.h"
// moc cannot read <chrono>, and needs no more than the name.
#ifndef Q_MOC_RUN
#include "uKalenderwoche.h"
#endif

#include <QString>
#include <QWidget>

#include <cstdint>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class TMaListe;
class TMitarbeiter;
class TPlanDokument;

// The page "Personaldaten": the employee mask, the list box of the staff list
// and the commands that add, change, delete, load and save employees.
class TPersonaldatenSeite : public QWidget
{
    Q_OBJECT

public:
    explicit TPersonaldatenSeite(QWidget *eltern);

    // The document whose staff list the page edits, from the start-up until
    // Loesen().
    void SetDokument(TPlanDokument &dokument);
    void Loesen();
    bool Bereit() const { return Dok != nullptr; }

    // The keyboard goes to the first field of the mask, as in any form that
    // opens: typing right after start fills in the personnel number.
    void FokusAufErstesFeld();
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

private:
    struct MaskenWerte;

    void Aufbauen();
    void Angleichen();
    void Tabfolge();
    MaskenWerte MaskeAuslesen() const;
    void MaskeLesen(TMitarbeiter &m);
    // EFehler naming the employee other than `ausser` who holds `persNr`.
    void NummerPruefen(std::int32_t persNr, const TMitarbeiter *ausser);
    // MaskeLesen for an employee of the list. For someone with contracts,
    // Sollstunden typed are a contract change from the shown week's Monday
    // (asked from when, where kept weeks after it would change) and his
    // record keeps its own. False when the user cancelled.
    bool MaskeUebertragen(TMitarbeiter &m);
    // What the mask shows as his Sollstunden: his contract's hours of the
    // shown week, else his record's.
    double GezeigteSollstunden(const TMitarbeiter &m) const;
    void MaskeFuellen(TMitarbeiter &m);
    TMitarbeiter *AusgewaehlterMitarbeiter();
    bool MaskeZeigtListenMitarbeiter();
    // The mask shows a list employee and holds something else than he does.
    bool MaskeWeichtAb();
    // Asks whether such edits go into the employee first; false for Abbrechen.
    bool MaskeKlaeren();
    // A number changed in the mask takes what the plan file keeps under the
    // old one along; false (and said why) when the plan file refuses.
    bool NummerMitnehmen(const TMitarbeiter &m);
    TMitarbeiter &MaskeUebernehmen();
    void MANeuBtnClick();
    void InitBtnClick();
    void AendernBtnClick();
    void LoeschenBtnClick();
    void LadenBtnClick();
    // "Mitarbeiter einlesen…": the employees of a spreadsheet's CSV file,
    // all of them or, where any row is bad, none; appended as loading
    // appends, saved with "Speichern".
    void EinlesenBtnClick();
    void MitLBoxClick();
    void AbwesenheitenBtnClick();
    void VertragBtnClick();
    // Absences entered over blocks the employee holds: free them, or keep
    // them for the checks to show.
    void AbwesendeFragen(const TMitarbeiter &m, const TDatum &von, const TDatum &bis);
    TMaListe &Liste();

    TPlanDokument *Dok = nullptr;
    TMitarbeiter *aktMitarbeiter = nullptr;
    // The employee the mask was last filled from, until the mask is cleared.
    TMitarbeiter *MaskeZeigt = nullptr;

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
    QPushButton *EinlesenBtn = nullptr;
    QPushButton *VertragBtn = nullptr;
    QLabel *meldelbl = nullptr;
    TAnker Anker;
};

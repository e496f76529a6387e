#pragma once

#include <QMainWindow>
#include <QString>

#include <functional>
#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QStatusBar;
class QTabWidget;
class QTableWidget;

class TMaListe;
class TMitarbeiter;
class TTag;
class TWoche;

// The caption of the program's message boxes.
QString AnwendungsTitel();
// An error message as the error box shows it: a full stop is added when the
// text's last character has a higher code than the full stop.
QString FehlerText(const QString &meldung);

// The main window: the staff list and the week live here for the whole run.
// The pages are built and served in their own files (uPersonaldaten.cpp,
// uEinsatzplan.cpp, uStunden.cpp), and so are the plan's printout, PDF and
// CSV (uPlanMenue.cpp); this file holds the frame, start-up, closing and the
// guard that every command runs under.
class TFensterFrm : public QMainWindow
{
    Q_OBJECT

public:
    explicit TFensterFrm(QWidget *eltern = nullptr);
    ~TFensterFrm() override;

protected:
    void closeEvent(QCloseEvent *ereignis) override;

private:
    struct MaskenWerte;

    void FormCreate();
    void FormClose();
    void MenueAufbauen();
    void Beenden1Click();

    // Runs a command: whatever it throws is shown in the error box, and the
    // program goes on with the state the command reached.
    void Ausfuehren(const std::function<void()> &befehl);
    void FehlerZeigen(const QString &meldung);
    template <typename Sender, typename Signal>
    void Verbinde(Sender *sender, Signal signal, void (TFensterFrm::*befehl)());
    void SetStatus(const QString &text);

    // Page "Personaldaten"
    void PersonaldatenAufbauen(QWidget *seite);
    void PersonaldatenAngleichen();
    void PersonaldatenTabfolge();
    void MaskeLeeren();
    MaskenWerte MaskeAuslesen() const;
    void MaskeLesen(TMitarbeiter &m);
    void MaskeFuellen(TMitarbeiter &m);
    void MaListeAnzeigen();
    TMitarbeiter *AusgewaehlterMitarbeiter();
    bool MaskeZeigtListenMitarbeiter();
    TMitarbeiter &MaskeUebernehmen();
    void MANeuBtnClick();
    void InitBtnClick();
    void AendernBtnClick();
    void LoeschenBtnClick();
    void SpeichernBtnClick();
    void LadenBtnClick();
    void LBoxAClick();
    void MitLBoxClick();

    // Pages "Einsatzplan" and "Arbeitplätze"
    void EinsatzplanAufbauen(QWidget *seite);
    void ArbeitsplaetzeAufbauen(QWidget *seite);
    void GitterVorbereiten();
    void AuswahlVorbereiten();
    void SpaltenAnzahl(int anzahl);
    void SetzeZelle(int spalte, int zeile, const QString &text);
    void PlanAnzeigen();
    void APListeAnzeigen();
    void WocheBesetzen();
    void BerechnenBtnClick();
    void AktualisierenBtnClick();
    void TageComboChange();
    void TageComboEingabe();
    void APComboEingabe();
    void APNeuBtnClick();
    void APListAktualisierenBtnClick();
    void Besetzungsliste1Click();
    void Arbeitsplatzliste1Click();

    // The plan on paper and in files
    void PlanDrucken1Click();
    void PlanPdf1Click();
    void PlanCsv1Click();

    // Page "Stunden"
    void StundenAufbauen(QWidget *seite);
    void StundenAnzeigen();
    void DatenblaetterChange();

    TMitarbeiter *aktMitarbeiter = nullptr;
    std::unique_ptr<TMaListe> MaListe;
    TTag *aktTag = nullptr;
    std::unique_ptr<TWoche> Woche;
    // The open-file dialog's file name: what loading and saving use.
    QString DateiName = QStringLiteral("mit.dat");
    // The employee the mask was last filled from, until the mask is cleared.
    TMitarbeiter *MaskeZeigt = nullptr;

    QTabWidget *Datenblaetter = nullptr;
    QWidget *Personaldaten = nullptr;
    QWidget *Einsatzplan = nullptr;
    QWidget *Arbeitsplaetze = nullptr;
    QWidget *Stunden = nullptr;
    QStatusBar *StatusBar = nullptr;
    QLabel *StatusText = nullptr;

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
    QLabel *meldelbl = nullptr;

    QComboBox *TageCombo = nullptr;
    QTableWidget *StringGrid1 = nullptr;
    QPushButton *BerechnenBtn = nullptr;
    QPushButton *AktualisierenBtn = nullptr;
    QComboBox *APCombo = nullptr;
    QPushButton *APNeuBtn = nullptr;
    QListWidget *APList = nullptr;
    QPushButton *APListAktualisierenBtn = nullptr;

    QTableWidget *StundenGrid = nullptr;
};

template <typename Sender, typename Signal>
void TFensterFrm::Verbinde(Sender *sender, Signal signal, void (TFensterFrm::*befehl)())
{
    connect(sender, signal, this, [this, befehl] {
        // After closing, the staff list and the week are gone: nothing to do.
        if (MaListe)
            Ausfuehren([this, befehl] { (this->*befehl)(); });
    });
}

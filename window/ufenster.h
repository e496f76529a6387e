#pragma once

#include <QMainWindow>

#include <memory>

class QAction;
class QStatusBar;
class QTabWidget;

class QLabel;
class TArbeitsplaetzeSeite;
class TMitarbeiter;
class TEinsatzplanSeite;
class TPersonaldatenSeite;
class TPlanDokument;
class TPruefungSeite;
class TZeitenSeite;
class TStatusText;
class TStundenSeite;
class TUrlaubSeite;
struct TUebersichtBlatt;
class TWochenuebersichtSeite;

// The main window: the frame around the pages. It holds the document for the
// whole run and hands it to the pages once; it keeps the menu, the page
// control and the status line. Each page owns its controls and commands,
// reads the document and follows its changes.
class TFensterFrm : public QMainWindow
{
    Q_OBJECT

public:
    explicit TFensterFrm(QWidget *eltern = nullptr);
    ~TFensterFrm() override;

    // The frame's own commands have something to work on.
    bool Bereit() const { return Dokument != nullptr; }
    TPlanDokument &GetDokument() { return *Dokument; }

protected:
    void closeEvent(QCloseEvent *ereignis) override;
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;

private:
    void SeitenAufbauen();
    void MenueAufbauen();
    void SeitenVerbinden();
    void FormCreate();
    // Whether the window may close: unsaved staff changes are saved, given
    // up or keep the window open, as the user answers.
    bool AenderungenGeklaert();
    void FormClose();
    void Beenden1Click();
    void PlanDrucken1Click();
    void PlanPdf1Click();
    void Lohnarten1Click();
    void PlanCsv1Click();
    void UebersichtDrucken1Click();
    void UebersichtPdf1Click();
    void DienstplanPdf1Click();
    void NachweisPdf1Click();
    void NachweisDrucken1Click();
    void Kalender1Click();
    void PlaeneJeMitarbeiter1Click();
    // "Plan aushängen": the week as it stands is the posted one.
    void Aushaengen1Click();
    // "Änderungen seit dem Aushang…": the changed stretches, to print.
    void Aenderungen1Click();
    // The status line's note of the posted plan: when it was posted, and
    // whether the plan has changed since.
    void AushangPruefen();
    void VerstoesseZeigen(int anzahl);
    // The employee selected in the overview while it is in front, else null
    // (everyone).
    const TMitarbeiter *GewaehlterMitarbeiter() const;
    // The week as the overview and its printouts read it, as it stands now.
    TUebersichtBlatt Blatt();
    void Rueckgaengig1Click();
    void Wiederholen1Click();
    // The edit menu names the step that undo and redo would take.
    void VerlaufAnschliessen();
    void SetStatus(const QString &text);
    void SetStatusMitMehr(const QString &text, const QString &mehr);
    // The page control fills the client area; the pages' growing controls
    // grow by as much as it exceeds the default size.
    void SeitenWachsen();
    void GeometrieLaden();
    void GeometrieSichern() const;
    void NachVorn(QWidget *seite);

    std::unique_ptr<TPlanDokument> Dokument;

    QTabWidget *Datenblaetter = nullptr;
    TPersonaldatenSeite *Personaldaten = nullptr;
    TEinsatzplanSeite *Einsatzplan = nullptr;
    TWochenuebersichtSeite *Wochenuebersicht = nullptr;
    TArbeitsplaetzeSeite *Arbeitsplaetze = nullptr;
    TStundenSeite *Stunden = nullptr;
    TPruefungSeite *Pruefung = nullptr;
    TUrlaubSeite *Urlaub = nullptr;
    TZeitenSeite *Zeiten = nullptr;
    QStatusBar *StatusBar = nullptr;
    TStatusText *StatusText = nullptr;
    QAction *Rueckgaengig1 = nullptr;
    QAction *Wiederholen1 = nullptr;
    QLabel *AushangHinweis = nullptr;
    // How many breaches "Prüfung" lists, beside whatever the last command
    // reported.
    QLabel *PruefungHinweis = nullptr;
};

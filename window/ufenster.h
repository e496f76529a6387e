#pragma once

#include <QMainWindow>

#include <memory>

class QAction;
class QStatusBar;
class QTabWidget;

class TArbeitsplaetzeSeite;
class TEinsatzplanSeite;
class TMaListe;
class TPersonaldatenSeite;
class TPruefungSeite;
class TStatusText;
class TPlanVerlauf;
class TStundenSeite;
class TWoche;

// The main window: the frame around the pages. It owns the staff list and the
// week for the whole run, hands them to the pages, and holds the menu, the
// page control and the status line. Each page owns its controls and commands
// and reports through signals, which the frame passes on.
class TFensterFrm : public QMainWindow
{
    Q_OBJECT

public:
    explicit TFensterFrm(QWidget *eltern = nullptr);
    ~TFensterFrm() override;

    // The frame's own commands have something to work on.
    bool Bereit() const { return MaListe != nullptr; }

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
    void PlanCsv1Click();
    void Rueckgaengig1Click();
    void Wiederholen1Click();
    void PlanWiederhergestellt();
    void DatenblaetterChange();
    void SetStatus(const QString &text);
    // The page control fills the client area; the pages' growing controls
    // grow by as much as it exceeds the default size.
    void SeitenWachsen();
    void GeometrieLaden();
    void GeometrieSichern() const;
    void NachVorn(QWidget *seite);

    std::unique_ptr<TMaListe> MaListe;
    std::unique_ptr<TWoche> Woche;
    // Refers to the week: goes before it.
    std::unique_ptr<TPlanVerlauf> Verlauf;

    QTabWidget *Datenblaetter = nullptr;
    TPersonaldatenSeite *Personaldaten = nullptr;
    TEinsatzplanSeite *Einsatzplan = nullptr;
    TArbeitsplaetzeSeite *Arbeitsplaetze = nullptr;
    TStundenSeite *Stunden = nullptr;
    TPruefungSeite *Pruefung = nullptr;
    QStatusBar *StatusBar = nullptr;
    TStatusText *StatusText = nullptr;
    QAction *Rueckgaengig1 = nullptr;
    QAction *Wiederholen1 = nullptr;
};

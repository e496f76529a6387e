#pragma once

#include <QMainWindow>

#include <memory>

class QAction;
class QLabel;
class QStatusBar;
class QTabWidget;

class TArbeitsplaetzeSeite;
class TEinsatzplanSeite;
class TMaListe;
class TPersonaldatenSeite;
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

private:
    void SeitenAufbauen();
    void MenueAufbauen();
    void SeitenVerbinden();
    void FormCreate();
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
    QStatusBar *StatusBar = nullptr;
    QLabel *StatusText = nullptr;
    QAction *Rueckgaengig1 = nullptr;
    QAction *Wiederholen1 = nullptr;
};

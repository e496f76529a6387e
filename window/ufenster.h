#pragma once

// moc cannot read <chrono>, and needs no more than the name.
#ifndef Q_MOC_RUN
#include "uKalenderwoche.h"
#endif

#include <QMainWindow>

#include <memory>

class QAction;
class QStatusBar;
class QTabWidget;

class TArbeitsplaetzeSeite;
class TEinsatzplanSeite;
class TMaListe;
class TPersonaldatenSeite;
class TPlanablage;
class TWochenSpeicher;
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
    // plaene.db beside the staff file: opened when the staff file's folder is
    // new, with a message when it cannot be read.
    void PlaeneOeffnen();
    // Hands the plan file (or none) to whoever keeps or reads plans.
    void PlanablageVerteilen(std::unique_ptr<TPlanablage> ablage);
    // The plan file, made now if the folder has none; null when plans are
    // not kept. Throws EPlandateiFehler when it cannot be made.
    TPlanablage *PlanablageAnlegen();
    // A history for the shown week, whose every step is kept.
    void VerlaufAnlegen();
    // Shows the calendar week: its kept plan, or the standard workplaces
    // with nothing staffed; its absences; the employees' hours for it.
    // `gewaehlt`: the user asked for it, rather than the start-up.
    void WocheOeffnen(TKalenderwoche woche, bool gewaehlt);
    // Keeps the shown week's plan as it now stands.
    void PlanSichern();
    void AbwesenheitenGeaendert();
    void StaffGeaendert();
    void DatenblaetterChange();
    void SetStatus(const QString &text);
    // The page control fills the client area; the pages' growing controls
    // grow by as much as it exceeds the default size.
    void SeitenWachsen();
    void GeometrieLaden();
    void GeometrieSichern() const;
    void NachVorn(QWidget *seite);

    std::unique_ptr<TMaListe> MaListe;
    // Where plans are kept; null when there is no plan file to keep them in.
    std::unique_ptr<TPlanablage> Ablage;
    // The folder plaene.db was looked for in last.
    QString PlanOrdner;
    // plaene.db in that folder; empty when plans are not kept there.
    QString PlanDatei;
    // Why the plans are not kept, for the status line; empty when they are.
    QString NichtGehalten;
    std::unique_ptr<TWoche> Woche;
    // The stand-ins of the shown week for employees no longer in the staff
    // list; refers to nothing the week does not.
    std::unique_ptr<TMaListe> Ehemalige;
    TKalenderwoche Kalenderwoche;
    // Writes each change of the shown week; null when plans are not kept.
    std::unique_ptr<TWochenSpeicher> Speicher;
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

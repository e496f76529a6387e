#pragma once

// moc cannot read <chrono>, and needs no more than the names.
#ifndef Q_MOC_RUN
#include "uAbwesenheiten.h"
#include "uBetriebskalender.h"
#include "uGehalteneWoche.h"
#include "uKalenderwoche.h"
#include "uPlanStand.h"
#include "uWochenSitzung.h"
#endif
#include "uArbeitszeit.h"
#include "uRegelnDialog.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QUndoCommand;
class QUndoStack;

class TMaListe;
class TMitarbeiter;
class TPlanablage;
class TWoche;
class TWochenSpeicher;
class EPlandateiFehler;

// What the window edits: the staff list with its file, the shown calendar
// week with its plan, absences and rules, the plan file that keeps the
// weeks, and the history of the plan's changes. The week itself is a
// TWochenSitzung, as the command line's: this adds the history and the
// signals. Every change goes through here, is kept first and announced
// second, each kind once; the pages read from the document and follow its
// signals, and so read what is kept.
class TPlanDokument : public QObject
{
    Q_OBJECT

public:
    explicit TPlanDokument(QObject *eltern = nullptr);
    ~TPlanDokument() override;

    // The staff list and its file.
    TMaListe &GetMaListe() { return *MaListe; }
    const TMaListe &GetMaListe() const { return *MaListe; }
    // The staff file loading and saving use: the file dialog's name.
    const QString &GetDateiName() const { return DateiName; }
    // Loads the staff file at the start: an unreadable file throws after the
    // list took what it could read, as loading always did. Without `laden`
    // the window starts with an empty list (the user refused a damaged file);
    // the file stays the one saving writes.
    void Starten(bool laden = true);
    // plaene.db in the staff file's folder, and the current week from it;
    // with a warning when the file cannot be read.
    void PlaeneOeffnen();
    // "Laden": appends the employees of `datei`, which becomes the file that
    // saving writes; a file from another folder brings that folder's plans.
    void MitarbeiterLaden(const QString &datei);
    // "Speichern": writes the staff list to its file.
    void MitarbeiterSpeichern();
    // The user added, changed or deleted employees.
    void MitarbeiterGeaendertMelden();
    // The staff list differs from its file in what the user keeps there:
    // the hours planning credits are the kept weeks', not the user's edits.
    bool MitarbeiterUngespeichert() const;
    // The plan has changes no plan file took since the window's file came
    // read-only (another window made it or holds it).
    bool PlanUngesichert() const { return PlanOffen; }
    // Keeps them now where the file has become free; whether they are kept.
    bool PlanNachtragen();

    // The plan file; null where plans are not kept (yet).
    TPlanablage *GetPlanablage() const { return Ablage.get(); }
    // The plan file, made now where the folder has none; null where plans
    // are not kept. Throws EPlandateiFehler when it cannot be made.
    TPlanablage *PlanablageAnlegen();
    // Why plans are not kept, for the status line; empty when they are.
    const QString &NichtGehalten() const { return NichtGehaltenGrund; }

    // The shown calendar week and its plan.
    TWoche &GetWoche() { return Sitzung->GetWoche(); }
    const TWoche &GetWoche() const { return Sitzung->GetWoche(); }
    TKalenderwoche GetKalenderwoche() const { return Sitzung->GetKalenderwoche(); }
    // The week as the command line opens, plans, checks and keeps it.
    TWochenSitzung &GetSitzung() { return *Sitzung; }
    // A calendar week was opened: until the plans are opened at the start,
    // the week is a plain one without dates.
    bool HatKalenderwoche() const { return KalenderwocheOffen; }
    // A stand-in of the shown week for someone no longer in the staff list.
    bool IstEhemalig(const TMitarbeiter *m) const;
    // Whether the week is shown: at the start a week never planned leaves
    // the grid and the workplace list empty until they are asked for.
    bool WocheGezeigt() const { return Gezeigt; }
    // Opens the calendar week the user chose: its kept plan, or the
    // workplaces of a new week with nothing staffed.
    void WocheOeffnen(TKalenderwoche woche);
    // How the days of the shown week stand: dates, holidays of the
    // operation's state, closed days. Without a plan file the nationwide
    // holidays are closed.
    const TTagesLage &GetTagesLage(int tag) const;
    // TagesLageText of days 1..6, for the printout; empty before a calendar
    // week is open.
    std::vector<std::string> TagesTexte() const;
    // Closes or opens the day of the shown week, kept per date in the plan
    // file (made now where there is none), as one step of the history.
    // Opening a holiday or closing a working day is kept as the user's
    // decision; the opposite drops it, so the holiday decides again.
    void TagFestlegen(int tag, bool geschlossen);
    // The operation's state ("BY"; empty: the nationwide holidays), kept in
    // the plan file; setting it makes the file where there is none.
    std::string GetLand() const;
    void SetLand(const std::string &land);
    // The state, the local holidays and the own closed days, as the dialog
    // "Betrieb" shows and sets them; set in one transaction.
    TBetrieb GetBetrieb() const;
    void SetBetrieb(const TBetrieb &betrieb);

    // The day the plan page shows, 1 (Montag) to 6.
    int GetTag() const { return Tag; }
    void SetTag(int tag);

    // The rules the checks use, the planner's option and the optimiser's
    // time, as the dialog "Regeln…" sets them: kept in the plan file (made
    // now where there is none), so the command line uses the same.
    const TPlanEinstellungen &GetEinstellungen() const { return Sitzung->GetRegeln(); }
    void SetEinstellungen(const TPlanEinstellungen &einstellungen);
    // The check of the shown week's plan, made anew after a change, and its
    // breaches.
    const TArbeitszeitPruefung &Pruefung();
    const std::vector<TVerstoss> &Verstoesse() { return Pruefung().Verstoesse(); }

    // Changes the plan as one step of its history named `name`; the step is
    // kept in the plan file. A change that throws is kept as far as it got,
    // and the error goes on; so does a write the plan file refuses, after
    // the change is in the history.
    void PlanAendern(const QString &name, const std::function<void()> &aenderung);
    // The same, and `dazu` writes in the same transaction as the plan.
    void PlanAendern(const QString &name, const std::function<void()> &aenderung,
        const std::function<void(TPlanablage::TSchreibvorgang &)> &dazu);
    QUndoStack &GetStapel() { return *Stapel; }
    void Rueckgaengig();
    void Wiederholen();

    // Asked when the plan file was replaced under the window whether its
    // changes go into the new file; without it they do not.
    void SetRueckfrage(std::function<bool(const QString &)> frage)
    {
        Rueckfrage = std::move(frage);
    }

    // The absences in the plan file changed: the week takes them anew, and
    // the kept weeks that `geaendert` (as they were and as they are) touch
    // keep their credit anew.
    void AbwesenheitenNeuLesen(const std::vector<TAbwesenheit> &geaendert = {});
    // The contracts in the plan file changed (they rewrote the kept weeks
    // they touch): the shown week takes their hours, and the employees'
    // targets are announced as changed.
    void VertraegeNeuLesen();
    // The blocks that employees with this personnel number hold from von to
    // bis in the shown week and in the kept weeks: for an absence entered
    // after they were planned.
    int AbwesendeBloecke(std::int32_t persNr, TDatum von, TDatum bis);
    // Frees them: in the shown week as one step of its history, in the other
    // kept weeks in the plan file.
    void AbwesendeFreigeben(std::int32_t persNr, TDatum von, TDatum bis);

signals:
    // Employees were added, changed, deleted or loaded.
    void MitarbeiterGeaendert();
    // The plan's cells or workplaces changed (a command, undo or redo).
    void PlanGeaendert();
    // Another calendar week is shown (or the same one, read anew).
    void WocheGewechselt();
    void AbwesenheitenGeaendert();
    void RegelnGeaendert();
    void TagGewechselt(int tag);
    void StatusMelden(const QString &text);
    // Something the user must read now, such as a plan file that cannot be
    // read; the work goes on.
    void Warnung(const QString &text);

private:
    class TSchritt;
    class TFestlegungSchritt;

    void WocheLaden(TKalenderwoche woche, bool gewaehlt);
    // The plan changed: the checks are due, the change is kept, and whoever
    // shows the plan hears of it.
    void NachAenderung(const TPlanUnterschied &aenderung,
        const std::function<void(TPlanablage::TSchreibvorgang &)> &dazu = {});
    // What the step changed in the plan (empty for a closed or opened day).
    static TPlanUnterschied SchrittAenderung(const QUndoCommand *befehl);
    // Keeps the plan, its targets and what `dazu` writes in one transaction.
    void Sichern(const std::function<void(TPlanablage::TSchreibvorgang &)> &dazu = {});
    // The plan file became the session's: its rules, or those of the
    // window's old settings moved into it once.
    void AblageUebergeben();
    void AlteRegelnVergessen();
    // The file another window held is free: writes again, as the session's.
    bool SchreibrechtHolen();
    // A change the read-only file did not take.
    void NichtGehaltenMelden();
    // Closes or opens the date, with the week's targets, in one transaction.
    void FestlegungHalten(TDatum datum, std::optional<bool> festlegung);
    // The plan file was deleted or replaced while the window had it open:
    // keeps the shown week in a new file, or shows the replacing file's week.
    void Wiederanlegen(const EPlandateiFehler &fehler);
    // Reads the shown week's days from the plan file and tells the week
    // which are closed.
    void KalenderLesen();
    // Writes the operation's calendar (its state, its holidays) with the
    // week's targets in one transaction, the plan file made where there is
    // none, and announces the week's days anew.
    void KalenderSetzen(const std::function<void(TBetriebskalender &)> &setzen);
    // Keeps the shown week's targets and credits for the hours account.
    void SollHalten();
    std::string StaffStand() const;

    std::unique_ptr<TMaListe> MaListe;
    QString DateiName = QStringLiteral("mit.dat");
    // The staff list as last loaded or saved, without the planned hours.
    std::string Stand;

    std::unique_ptr<TPlanablage> Ablage;
    // The folder plaene.db was looked for in last, and the file there;
    // empty when plans are not kept in it.
    QString PlanOrdner;
    QString PlanDatei;
    QString NichtGehaltenGrund;

    std::unique_ptr<TWochenSitzung> Sitzung;
    // The old settings hold rules not yet moved into a plan file.
    bool AlteRegeln = false;
    bool NurLesendSeitStart = false;
    bool NichtGehaltenGemeldet = false;
    bool PlanOffen = false;
    bool KalenderwocheOffen = false;
    bool Gezeigt = false;
    int Tag = 1;

    std::function<bool(const QString &)> Rueckfrage;
    std::unique_ptr<TArbeitszeitPruefung> Geprueft;
    // What changed in the plan since Geprueft was last brought up to date.
    TPlanUnterschied Nachpruefen;

    // Its steps refer to the week: cleared before the week goes.
    QUndoStack *Stapel = nullptr;
};

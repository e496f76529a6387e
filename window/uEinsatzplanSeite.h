#pragma once

#include "uAnker.h"
#include "uArbeitszeit.h"
// moc cannot read <chrono>, and needs no more than the name.
#ifndef Q_MOC_RUN
#include "uKalenderwoche.h"
#endif
#include "uRegelnDialog.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidgetItem;

class TMaListe;
class TMitarbeiter;
class TPlanablage;
class TPlanGitter;
class TPlanGitterMenue;
class TPlanVerlauf;
class TTag;
class TWoche;

// The page "Einsatzplan": the planner for the week, and the plan of one day
// as a grid of half-hour rows by workplace columns.
class TEinsatzplanSeite : public QWidget
{
    Q_OBJECT

public:
    explicit TEinsatzplanSeite(QWidget *eltern);

    // What the page works on, from the start-up until Loesen(); `tag` is the
    // day shown first.
    void Anbinden(TMaListe &liste, TWoche &woche, TTag &tag);
    void Loesen();
    bool Bereit() const { return MaListe != nullptr; }
    // The history every change of the plan goes to.
    void SetVerlauf(TPlanVerlauf *verlauf);
    // The calendar week the bound week is: the week bar and the day
    // selector show it. `ehemalig` tells the employees who stand in for
    // someone no longer in the staff list, shown in grey.
    void SetKalenderwoche(
        TKalenderwoche woche, std::function<bool(const TMitarbeiter *)> ehemalig = {});
    // Where the weeks are kept, for "Vorwoche übernehmen"; null: nowhere.
    void SetPlanablage(TPlanablage *ablage) { Ablage = ablage; }
    // The day shown, 1 (Montag) to 6.
    int GezeigterTag() const;

    // The window is that much larger than its default size: the page's
    // growing controls grow with it.
    void Wachsen(QSize zuwachs);
    void GitterVorbereiten();
    void AuswahlVorbereiten();
    void PlanAnzeigen();
    void AktualisierenBtnClick();
    // "Woche optimieren", from the button and the edit menu.
    void OptimierenBtnClick();
    // Shows day 1..6 and selects these cells of it (a breach's cells).
    void ZellenZeigen(int tag, const std::vector<TZelle> &zellen);
    // The dialog "Regeln…": on "OK" the values are kept and the plan is
    // checked again.
    void RegelnBearbeitenClick();
    // The staff changed: what the plan breaks may have changed with it.
    void MitarbeiterGeaendert();
    // "Vorwoche übernehmen": the previous week's staffed blocks come into
    // this week pinned, where the new dates allow them.
    void VorwocheUebernehmenClick();

signals:
    void StatusMelden(const QString &text);
    // The page wants to be the one in front.
    void NachVorn();
    // The employees' planned hours are new.
    void WocheGeplant();
    // The day selector chose another day.
    void TagGewechselt(TTag &tag);
    // The plan was shown anew, and these are the breaches of its week.
    void Geprueft(const std::vector<TVerstoss> &verstoesse);
    // The week bar asks for another calendar week.
    void KalenderwocheGewaehlt(TKalenderwoche woche);

private:
    void SpaltenAnzahl(int anzahl);
    // The cell of the grid's row `zeile` (0 is the header row), or null where
    // it is the header or a row the grid does not have.
    QTableWidgetItem *SetzeZelle(int spalte, int zeile, const QString &text);
    void WocheBesetzen();
    void BerechnenBtnClick();
    void LueckenBtnClick();
    void PlanGeaendert(const QString &status);
    void TageComboChange();
    void TageComboEingabe();

    TMaListe *MaListe = nullptr;
    TWoche *Woche = nullptr;
    TTag *aktTag = nullptr;
    TPlanablage *Ablage = nullptr;
    std::optional<TKalenderwoche> Kalenderwoche;
    std::function<bool(const TMitarbeiter *)> Ehemalig;

    QPushButton *VorwocheBtn = nullptr;
    QLabel *WocheLabel = nullptr;
    QPushButton *FolgewocheBtn = nullptr;
    QPushButton *HeuteBtn = nullptr;
    QPushButton *UebernehmenBtn = nullptr;
    QComboBox *TageCombo = nullptr;
    TPlanGitter *StringGrid1 = nullptr;
    QPushButton *BerechnenBtn = nullptr;
    QPushButton *AktualisierenBtn = nullptr;
    TAnker Anker;
    QPushButton *LueckenBtn = nullptr;
    QPushButton *OptimierenBtn = nullptr;
    TPlanGitterMenue *GitterMenue = nullptr;
    TPlanVerlauf *Verlauf = nullptr;
    // The rules the grid marks breaches of, the planner's option and the
    // optimiser's time limit, as the dialog "Regeln…" keeps them.
    TPlanEinstellungen Einstellungen;
};

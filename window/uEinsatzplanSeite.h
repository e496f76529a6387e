#pragma once

#include "uAnker.h"
#include "uArbeitszeit.h"
#include "uRegelnDialog.h"

#include <QWidget>

#include <vector>

class QComboBox;
class QPushButton;
class QTableWidgetItem;

class TMaListe;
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

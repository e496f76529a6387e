#pragma once

#include "uAnker.h"
#include "uArbeitszeit.h"
// moc cannot read <chrono>, and needs no more than the name.
#ifndef Q_MOC_RUN
#include "uKalenderwoche.h"
#endif
#include "uRegelnDialog.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QAction;
class QComboBox;
class QLabel;
class QPushButton;
class QTableWidgetItem;

class TPlanDokument;
class TPlanGitter;
class TPlanGitterMenue;

// The page "Einsatzplan": the planner for the week, and the plan of one day
// as a grid of half-hour rows by workplace columns.
class TEinsatzplanSeite : public QWidget
{
    Q_OBJECT

public:
    explicit TEinsatzplanSeite(QWidget *eltern);

    // The document the page shows and edits, from the start-up until
    // Loesen(); the page follows its changes.
    void SetDokument(TPlanDokument &dokument);
    void Loesen();
    bool Bereit() const { return Dok != nullptr; }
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
    // "Stundenkonto ausgleichen", the option of "Woche optimieren" the edit
    // menu shows below it: off at every start, so that no week is evened
    // out unnoticed.
    QAction *AusgleichenAktion() const { return Ausgleichen1; }
    // Shows day 1..6 and selects these cells of it (a breach's cells).
    void ZellenZeigen(int tag, const std::vector<TZelle> &zellen);
    // The dialog "Regeln…": on "OK" the values are kept and the plan is
    // checked again.
    void RegelnBearbeitenClick();
    // The dialog "Betrieb…": the state whose holidays close days, kept in
    // the plan file.
    void BetriebBearbeitenClick();
    // "Vorwoche übernehmen": the previous week's staffed blocks come into
    // this week pinned, where the new dates allow them.
    void VorwocheUebernehmenClick();

signals:
    void StatusMelden(const QString &text);
    // The status line's text with a line more for its tool tip.
    void StatusMeldenMitMehr(const QString &text, const QString &mehr);
    // The page wants to be the one in front.
    void NachVorn();

private:
    void SpaltenAnzahl(int anzahl);
    // The cell of the grid's row `zeile` (0 is the header row), or null where
    // it is the header or a row the grid does not have.
    QTableWidgetItem *SetzeZelle(int spalte, int zeile, const QString &text);
    // The week bar and the day selector name the document's week.
    void WocheZeigen();
    void KalenderwocheWaehlen(TKalenderwoche woche);
    void WocheBesetzen();
    void BerechnenBtnClick();
    void LueckenBtnClick();
    void PlanGeaendert(const QString &status);
    void TageComboChange();
    void TagBtnClick();
    // The day selector's texts and the button follow the days' state.
    void TageBeschriften();
    void TageComboEingabe();

    // What a workplace cell shows, as far as the plan decides it.
    struct TZellBild {
        enum class THintergrund { Besetzt, Offen, Geschlossen };
        QString text;
        QStringList verstoesse;
        bool fest = false;
        THintergrund hintergrund = THintergrund::Besetzt;
        bool ehemalig = false;
        bool operator==(const TZellBild &) const = default;
    };
    void ZelleZeichnen(QTableWidgetItem &zelle, const TZellBild &bild);

    TPlanDokument *Dok = nullptr;
    // The picture each workplace cell was last drawn with, by column and
    // block: a redraw sets only the cells whose picture changed, since
    // setting ten thousand cells costs more than the edit that changed one.
    std::vector<TZellBild> Gezeichnet;

    QPushButton *VorwocheBtn = nullptr;
    QLabel *WocheLabel = nullptr;
    QPushButton *FolgewocheBtn = nullptr;
    QPushButton *HeuteBtn = nullptr;
    // "Tag schließen" or "Tag öffnen", as the shown day stands.
    QPushButton *TagBtn = nullptr;
    QPushButton *UebernehmenBtn = nullptr;
    QComboBox *TageCombo = nullptr;
    TPlanGitter *StringGrid1 = nullptr;
    QPushButton *BerechnenBtn = nullptr;
    QPushButton *AktualisierenBtn = nullptr;
    TAnker Anker;
    QPushButton *LueckenBtn = nullptr;
    QPushButton *OptimierenBtn = nullptr;
    QAction *Ausgleichen1 = nullptr;
    TPlanGitterMenue *GitterMenue = nullptr;
};

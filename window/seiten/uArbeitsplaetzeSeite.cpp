/*
 * Builds the page that edits the workplaces of the document's week and keeps its list in step with
 * the plan. The button handlers do not touch the list's data themselves: they hand a change to the
 * document's PlanAendern, which makes it a step of the history. The document's signals then refill
 * the list from the shifts of the day in view. Refilling moves the current row, and that in turn
 * sets the name field and the buttons that act on a chosen workplace. SetDokument has to come
 * before all of this, and Loesen ends it.
 */
#include "uArbeitsplaetzeSeite.h"

#include "uArbeitsplaetze.h"
#include "uArbeitsplatzArten.h"
#include "uBefehle.h"
#include "uPlanDokument.h"
#include "uSteuerelemente.h"
#include "uTag.h"
#include "uTagesplan.h"
#include "uTextKodierung.h"
#include "uWoche.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>

TArbeitsplaetzeSeite::TArbeitsplaetzeSeite(QWidget *eltern)
    : QWidget(eltern)
{
    setObjectName(QStringLiteral("Arbeitsplaetze"));

    APCombo = ErzeugeAuswahl(this, "APCombo", { 40, 72, 145, 21 },
        { AusRecord(ArtBueffet), AusRecord(ArtKueche), AusRecord(ArtSpuele) },
        QStringLiteral("Arbeitsplätze"));
    APNeuBtn = Erzeuge<QPushButton>(
        this, "APNeuBtn", { 216, 72, 105, 25 }, QStringLiteral("Neuer Arbeitsplatz"));
    APList = Erzeuge<QListWidget>(this, "APList", { 432, 72, 201, 217 });
    APListAktualisierenBtn = Erzeuge<QPushButton>(
        this, "APListAktualisierenBtn", { 448, 312, 75, 25 }, QStringLiteral("&Aktualisieren"));
    ErzeugeLabel(this, "APNameLbl", QStringLiteral("Gewählter Arbeitsplatz:"), { 40, 128 });
    APNameEdt = Erzeuge<QLineEdit>(this, "APNameEdt", { 40, 148, 145, 21 });
    APNameEdt->setMaxLength(20);
    APUmbenennenBtn = Erzeuge<QPushButton>(
        this, "APUmbenennenBtn", { 216, 146, 105, 25 }, QStringLiteral("&Umbenennen"));
    APEntfernenBtn = Erzeuge<QPushButton>(
        this, "APEntfernenBtn", { 216, 180, 105, 25 }, QStringLiteral("&Entfernen"));
    APEntfernenBtn->setToolTip(QStringLiteral(
        "Entfernt den Arbeitsplatz aus der gezeigten Woche, solange er unbesetzt ist"));
    BeschriftungenEinpassen(this);
    Anker.Wachsend(APList);
    Anker.Mitziehen(APListAktualisierenBtn);

    Verbinde(this, APNeuBtn, &QPushButton::clicked, &TArbeitsplaetzeSeite::APNeuBtnClick);
    Verbinde(this, APListAktualisierenBtn, &QPushButton::clicked,
        &TArbeitsplaetzeSeite::APListAktualisierenBtnClick);
    // textEdited fires for the user's typing only, not when the program sets the text, so choosing
    // an entry does not undo itself.
    Verbinde(
        this, APCombo->lineEdit(), &QLineEdit::textEdited, &TArbeitsplaetzeSeite::APComboEingabe);
    Verbinde(this, APList, &QListWidget::currentRowChanged, &TArbeitsplaetzeSeite::APListAuswahl);
    Verbinde(
        this, APUmbenennenBtn, &QPushButton::clicked, &TArbeitsplaetzeSeite::APUmbenennenBtnClick);
    Verbinde(
        this, APNameEdt, &QLineEdit::returnPressed, &TArbeitsplaetzeSeite::APUmbenennenBtnClick);
    Verbinde(
        this, APEntfernenBtn, &QPushButton::clicked, &TArbeitsplaetzeSeite::APEntfernenBtnClick);
    // No row is chosen yet: this starts the name field empty and disabled, with both its buttons.
    APListAuswahl();
}

void TArbeitsplaetzeSeite::Wachsen(QSize zuwachs)
{
    Anker.Anpassen(zuwachs);
}

void TArbeitsplaetzeSeite::SetDokument(TPlanDokument &dokument)
{
    Dok = &dokument;
    // Once the week is shown, its workplaces are listed as they change.
    auto auffrischen = [this] {
        if (Bereit() && Dok->WocheGezeigt())
            Ausfuehren(this, [this] { APListeAnzeigen(); });
    };
    connect(Dok, &TPlanDokument::PlanGeaendert, this, auffrischen);
    connect(Dok, &TPlanDokument::WocheGewechselt, this, auffrischen);
}

void TArbeitsplaetzeSeite::Loesen()
{
    // Drops every connection from the document to this page at once, including the two lambdas,
    // which were connected with the page as their receiver.
    if (Dok != nullptr)
        disconnect(Dok, nullptr, this, nullptr);
    Dok = nullptr;
}

void TArbeitsplaetzeSeite::AuswahlVorbereiten()
{
    APCombo->setCurrentIndex(0);
}

void TArbeitsplaetzeSeite::APListeAnzeigen()
{
    // The row chosen stays chosen, so that one can rename along the list.
    const int zeile = APList->currentRow();
    // Clearing loses the current row, so it had to be read before.
    APList->clear();
    // Early and late shift of a workplace follow each other: every second
    // shift, from the first, names one workplace.
    const TTag &tag = Dok->GetWoche().GetTag(Dok->GetTag());
    const std::int32_t anzahl = tag.GetSchichtAnzahl();
    // Row r names shift 2r: six shifts give k = 0, 2, 4 and thus three rows. The count is signed,
    // so a day without shifts compares with -1 and lists nothing.
    for (std::int32_t k = 0; k < anzahl - 1; k += 2)
        APList->addItem(AusRecord(tag.GetSchicht(k).GetName()));
    // After the last of three workplaces goes, row 2 becomes min(2, 1) = 1, its neighbour. With no
    // row chosen before, none is chosen now.
    if (zeile >= 0 && APList->count() > 0)
        APList->setCurrentRow(std::min(zeile, APList->count() - 1));
}

int TArbeitsplaetzeSeite::GewaehlterPlatz() const
{
    return APList->currentItem() != nullptr ? APList->currentRow() : -1;
}

// Runs at each change of the current row, also during a refill, so a name typed but not yet
// applied is replaced by the listed one.
void TArbeitsplaetzeSeite::APListAuswahl()
{
    const int platz = GewaehlterPlatz();
    APNameEdt->setText(platz >= 0 ? APList->item(platz)->text() : QString());
    // The casts give the braced list one common element type; without them it could not be
    // deduced.
    for (QWidget *w : { static_cast<QWidget *>(APNameEdt), static_cast<QWidget *>(APUmbenennenBtn),
             static_cast<QWidget *>(APEntfernenBtn) })
        w->setEnabled(platz >= 0);
}

void TArbeitsplaetzeSeite::APUmbenennenBtnClick()
{
    const int platz = GewaehlterPlatz();
    if (platz < 0)
        return;
    const std::string name = InRecord(APNameEdt->text().trimmed());
    // The lambda refers to the locals, so it must have run by the time PlanAendern returns.
    Dok->PlanAendern(QStringLiteral("Arbeitsplatz umbenennen"),
        [&] { ArbeitsplatzUmbenennen(Dok->GetWoche(), platz, name); });
}

void TArbeitsplaetzeSeite::APEntfernenBtnClick()
{
    const int platz = GewaehlterPlatz();
    if (platz < 0)
        return;
    Dok->PlanAendern(QStringLiteral("Arbeitsplatz entfernen"),
        [&] { ArbeitsplatzEntfernen(Dok->GetWoche(), platz); });
}

void TArbeitsplaetzeSeite::Anzeigen()
{
    emit NachVorn();
    // Lists without asking WocheGezeigt(), unlike the signals' handler, so a week not shown yet is
    // listed here too.
    APListeAnzeigen();
}

void TArbeitsplaetzeSeite::APComboEingabe()
{
    KeineAuswahl(APCombo);
}

void TArbeitsplaetzeSeite::APNeuBtnClick()
{
    const int index = APCombo->currentIndex();
    // Without a chosen entry the kind is passed on empty; text typed into the box is not used.
    const QString art = index >= 0 ? APCombo->itemText(index) : QString();
    Dok->PlanAendern(QStringLiteral("Neuer Arbeitsplatz"),
        [&] { NeuerArbeitsplatz(Dok->GetWoche(), InRecord(art), SchichtBloecke, TagesBloecke); });
    // Not reached when the change throws; otherwise it lists the workplaces even where the
    // signals' handler holds back.
    APListeAnzeigen();
}

void TArbeitsplaetzeSeite::APListAktualisierenBtnClick()
{
    APListeAnzeigen();
}

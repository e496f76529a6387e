/*
 * Adds workplaces to the shown week and lists those of the day the document has selected. A click
 * goes through PlanAendern, so the addition becomes a step of the plan's history; the document's
 * signals then lead back to APListeAnzeigen, which rebuilds the list from the week. The page keeps
 * no plan data of its own, only the pointer set by SetDokument and dropped by Loesen.
 */
#include "uArbeitsplaetzeSeite.h"

#include "uArbeitsplatzArten.h"
#include "uBefehle.h"
#include "uPlanDokument.h"
#include "uSteuerelemente.h"
#include "uTag.h"
#include "uTagesplan.h"
#include "uTextKodierung.h"
#include "uWoche.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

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
    BeschriftungenEinpassen(this);
    Anker.Wachsend(APList);
    Anker.Mitziehen(APListAktualisierenBtn);

    Verbinde(this, APNeuBtn, &QPushButton::clicked, &TArbeitsplaetzeSeite::APNeuBtnClick);
    Verbinde(this, APListAktualisierenBtn, &QPushButton::clicked,
        &TArbeitsplaetzeSeite::APListAktualisierenBtnClick);
    // textEdited fires for typing only, not when code sets the text, so AuswahlVorbereiten does
    // not trigger the handler.
    Verbinde(
        this, APCombo->lineEdit(), &QLineEdit::textEdited, &TArbeitsplaetzeSeite::APComboEingabe);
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
    // The connections go while the pointer is still there; a second call finds null and does
    // nothing.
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
    // Needs a document, as Dok is used unchecked. Clearing first keeps repeated calls from listing
    // a workplace twice.
    APList->clear();
    // Early and late shift of a workplace follow each other: every second
    // shift, from the first, names one workplace.
    const TTag &tag = Dok->GetWoche().GetTag(Dok->GetTag());
    const std::int32_t anzahl = tag.GetSchichtAnzahl();
    // Six shifts give k = 0, 2 and 4, so three entries; with none the signed bound is -1 and the
    // loop is skipped.
    for (std::int32_t k = 0; k < anzahl - 1; k += 2)
        APList->addItem(AusRecord(tag.GetSchicht(k).GetName()));
}

void TArbeitsplaetzeSeite::Anzeigen()
{
    emit NachVorn();
    APListeAnzeigen();
}

void TArbeitsplaetzeSeite::APComboEingabe()
{
    KeineAuswahl(APCombo);
}

void TArbeitsplaetzeSeite::APNeuBtnClick()
{
    const int index = APCombo->currentIndex();
    // Without a selected entry the index is -1 and the name passed on is empty.
    const QString art = index >= 0 ? APCombo->itemText(index) : QString();
    Dok->PlanAendern(QStringLiteral("Neuer Arbeitsplatz"),
        [&] { Dok->GetWoche().AddArbeitsplatz(InRecord(art), SchichtBloecke, TagesBloecke); });
    // Lists the workplaces even while WocheGezeigt() is false, when the signal handler skips it;
    // not reached if the change throws.
    APListeAnzeigen();
}

void TArbeitsplaetzeSeite::APListAktualisierenBtnClick()
{
    APListeAnzeigen();
}

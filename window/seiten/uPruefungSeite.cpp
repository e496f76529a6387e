/*
 * Fills two flat lists, the breaches of the working-time rules above and the plan's findings
 * below, and turns a double-click into a request to show the cells concerned. SetDokument ties the
 * page to the document's change signals; each refresh gathers breaches and findings anew and hands
 * them to Anzeigen, which replaces both lists and reports the new line count. Rows carry no data
 * of their own: a row's position is its index into the vector kept beside the list, so the two
 * must be filled together and in the same order.
 */
#include "uPruefungSeite.h"

#include "uBefehle.h"
#include "uDeutsch.h"
#include "uMAListe.h"
#include "uMitarbeiter.h"
#include "uPlanDokument.h"
#include "uPlanablage.h"
#include "uSteuerelemente.h"
#include "uTagesplan.h"
#include "uZeitenPruefung.h"

#include <QHeaderView>
#include <QTreeWidget>

#include <algorithm>
#include <exception>

TPruefungSeite::TPruefungSeite(QWidget *eltern)
    : QWidget(eltern)
{
    setObjectName(QStringLiteral("Pruefung"));
    // Both lists differ only in name, place and third caption. Sorting stays off, since the
    // double-click handlers look a row up by its position.
    const auto liste = [this](const char *name, QRect wo, const QString &dritte) {
        auto *l = Erzeuge<QTreeWidget>(this, name, wo);
        l->setColumnCount(4);
        l->setHeaderLabels({ QStringLiteral("Tag"), QStringLiteral("Mitarbeiter"), dritte,
            QStringLiteral("Detail") });
        l->setRootIsDecorated(false);
        l->setUniformRowHeights(true);
        l->setSelectionMode(QAbstractItemView::SingleSelection);
        // The first three columns take 90 + 200 + 150 = 440 of the 721 pixels; Detail gets what is
        // left and grows with the list.
        l->header()->setStretchLastSection(true);
        l->setColumnWidth(0, 90);
        l->setColumnWidth(1, 200);
        l->setColumnWidth(2, 150);
        return l;
    };
    PruefungListe = liste("PruefungListe", { 27, 12, 721, 263 }, QStringLiteral("Regel"));
    BefundeListe = liste("BefundeListe", { 27, 283, 721, 142 }, QStringLiteral("Hinweis"));
    Anker.Wachsend(PruefungListe);
    Anker.MitziehenUndVerbreitern(BefundeListe);
    connect(PruefungListe, &QTreeWidget::itemDoubleClicked, this,
        &TPruefungSeite::PruefungListeDoppelklick);
    connect(BefundeListe, &QTreeWidget::itemDoubleClicked, this,
        &TPruefungSeite::BefundeListeDoppelklick);
}

void TPruefungSeite::Wachsen(QSize zuwachs)
{
    Anker.Anpassen(zuwachs);
}

// Only connects and fills nothing: the lists stay as they are until the document's next signal. A
// second call without Loesen() in between would connect every signal twice.
void TPruefungSeite::SetDokument(TPlanDokument &dokument)
{
    Dok = &dokument;
    auto auffrischen = [this] {
        if (Bereit())
            Ausfuehren(this, [this] { Anzeigen(Dok->Verstoesse(), PlanBefunde()); });
    };
    connect(Dok, &TPlanDokument::PlanGeaendert, this, auffrischen);
    connect(Dok, &TPlanDokument::MitarbeiterGeaendert, this, auffrischen);
    connect(Dok, &TPlanDokument::AbwesenheitenGeaendert, this, auffrischen);
    connect(Dok, &TPlanDokument::RegelnGeaendert, this, auffrischen);
    connect(Dok, &TPlanDokument::WocheGewechselt, this, [this, auffrischen] {
        // A week not yet shown has not been checked either.
        if (Bereit() && !Dok->WocheGezeigt()) {
            // Anzeigen emits a count itself, so the -1 has to follow it, or the receiver would be
            // left with a number for an unchecked week.
            Anzeigen({});
            emit VerstoesseGezaehlt(-1);
        } else
            auffrischen();
    });
}

// Cuts the connections while the pointer still names the document, then forgets it. The lines
// already shown stay.
void TPruefungSeite::Loesen()
{
    if (Dok != nullptr)
        disconnect(Dok, nullptr, this, nullptr);
    Dok = nullptr;
}

// Needs a document, so callers test Bereit() first. The staff list counts from 1, and only
// employees with status 0 are passed on.
std::vector<TBefund> TPruefungSeite::PlanBefunde() const
{
    TMaListe &liste = Dok->GetMaListe();
    std::vector<const TMitarbeiter *> personal;
    for (std::int32_t i = 1; i <= liste.Count(); ++i)
        if (const TMitarbeiter *m = liste.GetMitarbeiter(i); m != nullptr && m->GetStatus() == 0)
            personal.push_back(m);
    TWoche &woche = Dok->GetWoche();
    return Befunde(Wochenplan(woche), personal, Dok->GetEinstellungen().regeln, woche.SollFrage());
}

void TPruefungSeite::Anzeigen(
    const std::vector<TVerstoss> &verstoesse, const std::vector<TBefund> &befunde)
{
    Befunde_ = befunde;
    BefundeListe->clear();
    QList<QTreeWidgetItem *> hinweise;
    for (const TBefund &b : Befunde_)
        hinweise << new QTreeWidgetItem(QStringList {
            b.tag == 0 ? QStringLiteral("Woche") : QString::fromUtf8(TagName(b.tag)),
            b.mitarbeiter != nullptr ? QString::fromStdString(PlanEintrag(*b.mitarbeiter))
                                     : QString(),
            QString::fromUtf8(BefundText(b.art)),
            QString::fromStdString(b.detail),
        });
    BefundeListe->addTopLevelItems(hinweise);

    // Plan breaches go in first, so that row i is Verstoesse[i]. The worked lines appended further
    // down have no entry in the vector.
    Verstoesse = verstoesse;
    PruefungListe->clear();
    QList<QTreeWidgetItem *> zeilen;
    for (const TVerstoss &v : Verstoesse) {
        zeilen << new QTreeWidgetItem(QStringList {
            QString::fromUtf8(TagName(v.tag)),
            v.mitarbeiter != nullptr ? QString::fromStdString(PlanEintrag(*v.mitarbeiter))
                                     : QString(),
            QString::fromUtf8(RegelText(v.regel)),
            QString::fromStdString(v.detail),
        });
    }
    // The week's past days as they were worked: what the plan did not
    // break but the day worked did, marked as such.
    TPlanablage *ablage = Bereit() ? Dok->GetPlanablage() : nullptr;
    // Without a plan store, or without a document, the list ends with the plan's breaches.
    if (ablage != nullptr) {
        std::vector<TZeitVerstoss> gearbeitet;
        try {
            gearbeitet = GearbeitetPruefen(
                *ablage, Dok->GetKalenderwoche(), Heute(), Dok->GetEinstellungen().regeln);
        } catch (const std::exception &) {
            // A plan file that cannot be read costs these lines, not the plan's.
        }
        const TMaListe &liste = Dok->GetMaListe();
        for (const TZeitVerstoss &v : gearbeitet) {
            const TMitarbeiter *wer = nullptr;
            for (std::int32_t i = 1; i <= liste.Count() && wer == nullptr; ++i)
                if (const TMitarbeiter *m = liste.GetMitarbeiter(i);
                    m && m->GetPersNr() == v.PersNr)
                    wer = m;
            const int tag = TagVon(v.Datum);
            // The same person, day and rule count as one breach. If the plan has number 7 breaking
            // a rule on day 3, the worked breach of that rule on day 3 is dropped, but one on day
            // 4 gets its own line.
            const bool auchImPlan
                = std::any_of(Verstoesse.begin(), Verstoesse.end(), [&](const TVerstoss &p) {
                      return p.tag == tag && p.regel == v.Regel && p.mitarbeiter != nullptr
                          && p.mitarbeiter->GetPersNr() == v.PersNr;
                  });
            if (auchImPlan)
                continue;
            // Someone no longer found in the staff list is shown by number, such as "Nr. 7".
            zeilen << new QTreeWidgetItem(QStringList {
                QString::fromUtf8(Wochentag(tag)),
                wer != nullptr ? QString::fromStdString(PlanEintrag(*wer))
                               : QStringLiteral("Nr. %1").arg(v.PersNr),
                QString::fromUtf8(RegelText(v.Regel)),
                QStringLiteral("gearbeitet: ") + QString::fromStdString(v.Detail),
            });
        }
    }
    PruefungListe->addTopLevelItems(zeilen);
    // Counts the worked lines too: 3 plan breaches and 2 worked ones report 5.
    emit VerstoesseGezaehlt(PruefungListe->topLevelItemCount());
}

void TPruefungSeite::PruefungListeDoppelklick(QTreeWidgetItem *zeile)
{
    const int index = PruefungListe->indexOfTopLevelItem(zeile);
    // Worked lines lie past the vector's end and do nothing when double-clicked: with 3 plan
    // breaches, rows 0 to 2 lead to cells, row 3 onwards does not.
    if (index < 0 || static_cast<std::size_t>(index) >= Verstoesse.size())
        return;
    const TVerstoss &v = Verstoesse[static_cast<std::size_t>(index)];
    emit ZellenZeigen(v.tag, v.zellen);
}

void TPruefungSeite::BefundeListeDoppelklick(QTreeWidgetItem *zeile)
{
    const int index = BefundeListe->indexOfTopLevelItem(zeile);
    if (index < 0 || static_cast<std::size_t>(index) >= Befunde_.size())
        return;
    const TBefund &b = Befunde_[static_cast<std::size_t>(index)];
    // Day 0 marks a finding about the whole week, which has no single day to show.
    if (b.tag != 0)
        emit ZellenZeigen(b.tag, b.zellen);
}

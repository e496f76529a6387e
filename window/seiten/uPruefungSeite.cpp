/*
 * Shows the violations of the working-time rules as a table and reports a double-click on a row as
 * a request to show the cells concerned. The document's change signals trigger a refresh, which
 * fetches the violations and passes them to Anzeigen. The page keeps its own copy of the list, and
 * the position of a row in the table is the index into that copy.
 */
#include "uPruefungSeite.h"

#include "uBefehle.h"
#include "uMitarbeiter.h"
#include "uPlanDokument.h"
#include "uSteuerelemente.h"
#include "uTagesplan.h"

#include <QHeaderView>
#include <QTreeWidget>

TPruefungSeite::TPruefungSeite(QWidget *eltern)
    : QWidget(eltern)
{
    setObjectName(QStringLiteral("Pruefung"));
    PruefungListe = Erzeuge<QTreeWidget>(this, "PruefungListe", { 27, 12, 721, 413 });
    PruefungListe->setColumnCount(4);
    PruefungListe->setHeaderLabels({ QStringLiteral("Tag"), QStringLiteral("Mitarbeiter"),
        QStringLiteral("Regel"), QStringLiteral("Detail") });
    PruefungListe->setRootIsDecorated(false);
    PruefungListe->setUniformRowHeights(true);
    PruefungListe->setSelectionMode(QAbstractItemView::SingleSelection);
    PruefungListe->header()->setStretchLastSection(true);
    PruefungListe->setColumnWidth(0, 90);
    PruefungListe->setColumnWidth(1, 200);
    PruefungListe->setColumnWidth(2, 150);
    Anker.Wachsend(PruefungListe);
    connect(PruefungListe, &QTreeWidget::itemDoubleClicked, this,
        &TPruefungSeite::PruefungListeDoppelklick);
}

void TPruefungSeite::Wachsen(QSize zuwachs)
{
    Anker.Anpassen(zuwachs);
}

// Loesen has to be called before another document is set, since the connections to the old one are
// not cut here.
void TPruefungSeite::SetDokument(TPlanDokument &dokument)
{
    Dok = &dokument;
    // One refresh serves all the signals below; it fetches the complete list each time instead of
    // updating single rows.
    auto auffrischen = [this] {
        if (Bereit())
            Ausfuehren(this, [this] { Anzeigen(Dok->Verstoesse()); });
    };
    connect(Dok, &TPlanDokument::PlanGeaendert, this, auffrischen);
    connect(Dok, &TPlanDokument::MitarbeiterGeaendert, this, auffrischen);
    connect(Dok, &TPlanDokument::AbwesenheitenGeaendert, this, auffrischen);
    connect(Dok, &TPlanDokument::RegelnGeaendert, this, auffrischen);
    connect(Dok, &TPlanDokument::WocheGewechselt, this, [this, auffrischen] {
        // A week not yet shown has not been checked either.
        if (Bereit() && !Dok->WocheGezeigt())
            Anzeigen({});
        else
            auffrischen();
    });
}

void TPruefungSeite::Loesen()
{
    // Cuts every connection from the document to this page at once. It has to happen while Dok
    // still points to the document.
    if (Dok != nullptr)
        disconnect(Dok, nullptr, this, nullptr);
    Dok = nullptr;
}

void TPruefungSeite::Anzeigen(const std::vector<TVerstoss> &verstoesse)
{
    // The copy and the rows are replaced together; the double-click relies on both having the same
    // order, so the table must not be sorted on its own.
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
    // Adding all rows in one call spares the table an update for each, and the tree takes
    // ownership of them.
    PruefungListe->addTopLevelItems(zeilen);
}

void TPruefungSeite::PruefungListeDoppelklick(QTreeWidgetItem *zeile)
{
    // The index is -1 for anything that is not a top-level row, and this is checked before the
    // conversion to an unsigned type.
    const int index = PruefungListe->indexOfTopLevelItem(zeile);
    if (index < 0 || static_cast<std::size_t>(index) >= Verstoesse.size())
        return;
    const TVerstoss &v = Verstoesse[static_cast<std::size_t>(index)];
    emit ZellenZeigen(v.tag, v.zellen);
}

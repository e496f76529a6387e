/*
 * Keeps the first columns of a table in place by laying a second, passive table view over its left
 * edge. Both views share one model, so cell contents need no copying, while column widths, row
 * heights and the vertical scroll position are carried over by signal connections. Platzieren
 * brings the overlay's size and position back in line whenever the grid's layout changes, and
 * scrollTo corrects for the strip that the overlay hides.
 */
#include "uPlanGitter.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

#include <algorithm>

TPlanGitter::TPlanGitter(int festeSpalten, QWidget *eltern)
    : QTableWidget(eltern)
    , FesteSpaltenAnzahl(festeSpalten)
{
    // Scrolling by whole columns would hide the first workplace under the
    // fixed ones at the first step.
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);

    FesteSpalten = new QTableView(this);
    FesteSpalten->setObjectName(QStringLiteral("FesteSpalten"));
    FesteSpalten->setModel(model());
    FesteSpalten->setFocusPolicy(Qt::NoFocus);
    FesteSpalten->setSelectionMode(QAbstractItemView::NoSelection);
    FesteSpalten->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FesteSpalten->setFrameShape(QFrame::NoFrame);
    FesteSpalten->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FesteSpalten->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FesteSpalten->verticalHeader()->hide();
    FesteSpalten->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    FesteSpalten->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    FesteSpalten->horizontalHeader()->setHighlightSections(false);
    // The overlay is a sibling of the viewport and has to lie above it, otherwise the scrolling
    // cells would cover the fixed columns.
    viewport()->stackUnder(FesteSpalten);

    // A new width of a fixed column also changes the width of the overlay as a whole, so it is
    // placed again.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this,
        [this](int spalte, int, int breite) {
            if (spalte < FesteSpaltenAnzahl) {
                FesteSpalten->setColumnWidth(spalte, breite);
                Platzieren();
            }
        });
    connect(verticalHeader(), &QHeaderView::sectionResized, this,
        [this](int zeile, int, int hoehe) { FesteSpalten->setRowHeight(zeile, hoehe); });
    connect(model(), &QAbstractItemModel::columnsInserted, this,
        [this](const QModelIndex &, int erste, int letzte) { SpaltenEingefuegt(erste, letzte); });
    // The two scroll bars drive each other. This does not loop, because a scroll bar emits
    // valueChanged only when its value really changes.
    connect(FesteSpalten->verticalScrollBar(), &QScrollBar::valueChanged, verticalScrollBar(),
        &QScrollBar::setValue);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, FesteSpalten->verticalScrollBar(),
        &QScrollBar::setValue);
}

// With two fixed columns and columns 0 to 5 inserted, the overlay hides 2 to 5 and takes over the
// widths of 0 and 1.
void TPlanGitter::SpaltenEingefuegt(int erste, int letzte)
{
    // The workplace columns are the grid's own; here they would only be
    // reachable by scrolling sideways.
    for (int spalte = std::max(erste, FesteSpaltenAnzahl); spalte <= letzte; ++spalte)
        FesteSpalten->setColumnHidden(spalte, true);
    for (int spalte = erste; spalte <= std::min(letzte, FesteSpaltenAnzahl - 1); ++spalte)
        FesteSpalten->setColumnWidth(spalte, columnWidth(spalte));
    Platzieren();
}

int TPlanGitter::FesteBreite() const
{
    int breite = 0;
    // The column count limits the sum while the grid has fewer columns than are to be fixed.
    for (int spalte = 0; spalte < std::min(FesteSpaltenAnzahl, columnCount()); ++spalte)
        breite += columnWidth(spalte);
    return breite;
}

void TPlanGitter::Platzieren()
{
    // The grid lays itself out while it is being built, before the view exists.
    if (FesteSpalten == nullptr)
        return;
    FesteSpalten->horizontalHeader()->setFixedHeight(horizontalHeader()->height());
    FesteSpalten->verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
    // Only rows that differ are set, which spares the overlay needless relayouts, as this runs at
    // every geometry update.
    for (int zeile = 0; zeile < rowCount(); ++zeile) {
        if (FesteSpalten->rowHeight(zeile) != rowHeight(zeile))
            FesteSpalten->setRowHeight(zeile, rowHeight(zeile));
    }
    // The overlay starts at the viewport's left edge but at the top of the header row, so its
    // height is that of the cells plus the header.
    FesteSpalten->setGeometry(viewport()->x(), frameWidth(), FesteBreite(),
        viewport()->height() + horizontalHeader()->height());
    // Set last, because the row heights and the geometry decide how far the overlay can scroll.
    FesteSpalten->verticalScrollBar()->setValue(verticalScrollBar()->value());
}

// The base class counts a cell as visible even when it lies under the overlay. If the fixed
// columns are 150 pixels wide and the cell then starts at 100, the grid scrolls back by 50 and the
// cell begins right beside them. The sum relies on the scroll bar counting pixels, as set in the
// constructor.
void TPlanGitter::scrollTo(const QModelIndex &index, ScrollHint hinweis)
{
    QTableWidget::scrollTo(index, hinweis);
    if (!index.isValid() || index.column() < FesteSpaltenAnzahl)
        return;
    // A cell that lies under the fixed columns is not in view yet.
    const int verdeckt = FesteBreite() - visualRect(index).left();
    if (verdeckt > 0)
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() - verdeckt);
}

void TPlanGitter::resizeEvent(QResizeEvent *ereignis)
{
    QTableWidget::resizeEvent(ereignis);
    Platzieren();
}

void TPlanGitter::updateGeometries()
{
    // The base class has to lay out the headers and the viewport first, since Platzieren reads
    // their sizes.
    QTableWidget::updateGeometries();
    Platzieren();
}

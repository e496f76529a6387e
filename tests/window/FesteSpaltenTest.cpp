// The grid's time and block columns stay at the left while the workplace
// columns scroll, as the header row stays at the top.

#include "AusgabeHilfen.h"
#include "FensterTest.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QTest>

namespace
{

// What a person sees at this point of the grid: the text of the header or
// the cell there, whichever view shows it.
QString Sichtbar(QTableWidget *gitter, QPoint punkt)
{
    QWidget *unter = gitter->childAt(punkt);
    if (unter == nullptr)
        return QStringLiteral("<nichts>");
    const QPoint innen = unter->mapFrom(gitter, punkt);
    if (auto *kopf = qobject_cast<QHeaderView *>(unter->parentWidget())) {
        const int spalte = kopf->logicalIndexAt(innen);
        return kopf->model()->headerData(spalte, Qt::Horizontal).toString();
    }
    auto *ansicht = qobject_cast<QAbstractItemView *>(unter->parentWidget());
    if (ansicht == nullptr)
        return QStringLiteral("<kein Gitter>");
    return ansicht->indexAt(innen).data().toString();
}

// A point of a cell of the grid's own view, in the grid's coordinates.
QPoint Mitte(QTableWidget *gitter, int zeile, int spalte)
{
    const QRect zelle = gitter->visualRect(gitter->model()->index(zeile - 1, spalte));
    return gitter->viewport()->mapTo(gitter, zelle.center());
}

} // namespace

TEST_F(FensterTest, ZeitUndBlockBleibenLinksStehenWennDieArbeitsplaetzeRollen)
{
    Vielseitige(8);
    Starten();
    // Eight workplaces: more than the grid has room for.
    for (int art = 0; art < 4; ++art) {
        WaehleEintrag("APCombo", art % 3);
        Klicke("APNeuBtn");
    }
    Klicke("BerechnenBtn");
    ASSERT_EQ(Spalten(), 10);
    auto *gitter = Element<QTableWidget>("StringGrid1");
    QApplication::processEvents();

    QScrollBar *seitwaerts = gitter->horizontalScrollBar();
    ASSERT_GT(seitwaerts->maximum(), 0);
    seitwaerts->setValue(seitwaerts->maximum());
    QApplication::processEvents();

    const int kopfMitte = gitter->frameWidth() + gitter->horizontalHeader()->height() / 2;
    const int zeile1 = Mitte(gitter, 1, 9).y();
    const int rechts = gitter->viewport()->geometry().right() - 10;
    EXPECT_EQ(Sichtbar(gitter, { 50, kopfMitte }), QStringLiteral("Zeit"));
    EXPECT_EQ(Sichtbar(gitter, { 150, kopfMitte }), QStringLiteral("Block"));
    EXPECT_EQ(Sichtbar(gitter, { 50, zeile1 }), QStringLiteral("7:30"));
    EXPECT_EQ(Sichtbar(gitter, { 150, zeile1 }), QStringLiteral("1"));
    // The last workplace has come into view, the first has gone under.
    EXPECT_EQ(Sichtbar(gitter, { rechts, kopfMitte }), Zelle(9, 0));
    EXPECT_EQ(Sichtbar(gitter, { rechts, zeile1 }), Zelle(9, 1));
    EXPECT_NE(Sichtbar(gitter, { 210, kopfMitte }), Zelle(2, 0));

    // Up and down they go along with the rows, row by row.
    gitter->verticalScrollBar()->setValue(gitter->verticalScrollBar()->maximum());
    QApplication::processEvents();
    const int zeile26 = Mitte(gitter, 26, 9).y();
    EXPECT_EQ(Sichtbar(gitter, { 50, zeile26 }), QStringLiteral("20:30"));
    EXPECT_EQ(Sichtbar(gitter, { 150, zeile26 }), QStringLiteral("26"));
    EXPECT_EQ(Sichtbar(gitter, { rechts, zeile26 }), Zelle(9, 26));
    EXPECT_EQ(Sichtbar(gitter, { 50, kopfMitte }), QStringLiteral("Zeit"));
    auto *fest = gitter->findChild<QTableView *>(QStringLiteral("FesteSpalten"));
    ASSERT_NE(fest, nullptr);
    for (int zeile = 0; zeile < gitter->rowCount(); ++zeile)
        EXPECT_EQ(fest->rowHeight(zeile), gitter->rowHeight(zeile)) << zeile;

    // Walking left with the keys brings the first workplace out in full.
    QTest::mouseClick(gitter->viewport(), Qt::LeftButton, {},
        gitter->viewport()->mapFrom(gitter, QPoint(rechts, zeile26)));
    ASSERT_EQ(gitter->currentColumn(), 9);
    for (int i = 0; i < 7; ++i)
        QTest::keyClick(gitter, Qt::Key_Left);
    ASSERT_EQ(gitter->currentColumn(), 2);
    const QRect zelle = gitter->visualRect(gitter->currentIndex());
    for (const QPoint ecke : { zelle.topLeft() + QPoint(2, 2), zelle.bottomRight() - QPoint(2, 2) })
        EXPECT_EQ(Sichtbar(gitter, gitter->viewport()->mapTo(gitter, ecke)), Zelle(2, 26));
}

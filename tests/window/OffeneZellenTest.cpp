#include "AusgabeHilfen.h"
#include "FensterTest.h"

#include <QTest>

namespace
{

// What the grid's cell looks like on screen, sampled away from its text and
// its lines.
QColor Bildpunkt(QTableWidget *gitter, const QImage &bild, int spalte, int zeile)
{
    const QRect feld = gitter->visualItemRect(gitter->item(zeile - 1, spalte));
    return bild.pixelColor(feld.bottomRight() - QPoint(3, 3));
}

} // namespace

TEST_F(FensterTest, OffeneBloeckeStehenAufHellrotUndVerlierenEsWennSieBesetztWerden)
{
    // Seven for eight shifts: Spüle 1 late stays open.
    Vielseitige(7);
    Starten();
    Klicke("BerechnenBtn");
    auto *gitter = Element<QTableWidget>("StringGrid1");
    ASSERT_EQ(Spalten(), 6);

    for (int spalte = 0; spalte < 6; ++spalte) {
        for (int zeile = 1; zeile <= 26; ++zeile) {
            SCOPED_TRACE(testing::Message() << spalte << '/' << zeile);
            const QTableWidgetItem *zelle = gitter->item(zeile - 1, spalte);
            ASSERT_NE(zelle, nullptr);
            const bool offen = spalte == 5 && zeile >= 14;
            EXPECT_EQ(zelle->text() == QStringLiteral("??"), offen);
            EXPECT_EQ(IstHellrot(zelle->background().color()), offen)
                << zelle->background().color().name().toStdString();
            if (spalte >= 2 && !offen) {
                EXPECT_EQ(zelle->background().style(), Qt::NoBrush);
            }
        }
    }

    // As the user sees it: scroll the open rows into view and look. The rows
    // take their heights from their texts once laid out, so lay out first.
    QApplication::processEvents();
    gitter->scrollToItem(gitter->item(25, 5));
    QApplication::processEvents();
    const QImage bild = gitter->viewport()->grab().toImage();
    EXPECT_TRUE(IstHellrot(Bildpunkt(gitter, bild, 5, 26)))
        << Bildpunkt(gitter, bild, 5, 26).name().toStdString();
    EXPECT_EQ(Bildpunkt(gitter, bild, 4, 26), gitter->palette().color(QPalette::Base));

    // An eighth employee from the mask staffs the gap: the red goes with it.
    MaskeAusfuellen(QStringLiteral("Neu"), QStringLiteral("Nina"), QStringLiteral("99"));
    Klicke("MANeuBtn");
    Klicke("BerechnenBtn");
    ASSERT_EQ(Status(), QStringLiteral("Alle Schichten erfolgreich besetzt"));
    for (int zeile = 14; zeile <= 26; ++zeile) {
        const QTableWidgetItem *zelle = gitter->item(zeile - 1, 5);
        EXPECT_EQ(zelle->text(), QStringLiteral("Neu, Nina (99)"));
        EXPECT_EQ(zelle->background().style(), Qt::NoBrush) << zeile;
    }
}

TEST_F(FensterTest, NeuerArbeitsplatzIstVorDerPlanungGanzRot)
{
    Vielseitige(8);
    Starten();
    Klicke("BerechnenBtn");
    WaehleEintrag("APCombo", 2);
    Klicke("APNeuBtn");

    Klicke("AktualisierenBtn");

    ASSERT_EQ(Spalten(), 7);
    EXPECT_EQ(Zelle(6, 0), QStringLiteral("Spüle 2"));
    auto *gitter = Element<QTableWidget>("StringGrid1");
    for (int zeile = 1; zeile <= 26; ++zeile) {
        EXPECT_TRUE(IstHellrot(gitter->item(zeile - 1, 6)->background().color())) << zeile;
        EXPECT_FALSE(IstHellrot(gitter->item(zeile - 1, 5)->background().color())) << zeile;
    }
    // The time and block columns keep their own look.
    EXPECT_FALSE(IstHellrot(gitter->item(0, 0)->background().color()));
    EXPECT_FALSE(IstHellrot(gitter->item(0, 1)->background().color()));
}

#include "Belegschaft.h"
#include "uArbeitsplatzArten.h"
#include "uFarben.h"
#include "uPinMarke.h"
#include "uPlanBearbeiten.h"
#include "uPlanDruck.h"
#include "uStandardWoche.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <memory>

namespace
{

// The standard week planned with n employees who can work everywhere.
struct GeplanteWoche {
    explicit GeplanteWoche(int n, int weitereArbeitsplaetze = 0)
    {
        for (int i = 0; i < n; ++i)
            belegschaft.Neu("Mitarbeiter" + std::to_string(i + 1), "Eva", i + 1);
        for (int i = 0; i < weitereArbeitsplaetze; ++i)
            woche->AddArbeitsplatz(ArtKueche, 13, 26);
        // Runs last, because the plan should cover all employees and extra workplaces added above.
        // The result tells whether the week could be fully staffed: true with 8 employees, false
        // with 7.
        besetzt = woche->Besetzen(belegschaft.Liste());
    }

    // Declared before woche and therefore destroyed after it, so the employees handed to Besetzen
    // outlive the week.
    Belegschaft belegschaft;
    std::unique_ptr<TWoche> woche = ErzeugeStandardWoche();
    bool besetzt = false;
};

// Page seite drawn into a white A4 landscape sheet at 96 dots per inch,
// leaving a margin of rand dots free.
QImage Seite(const TPlanDruck &druck, int seite, int rand = 40)
{
    QImage bild(1123, 794, QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter maler(&bild);
    druck.SeiteZeichnen(maler, seite, QRectF(bild.rect()).adjusted(rand, rand, -rand, -rand));
    maler.end();
    return bild;
}

// Only exact matches count, so blended edge pixels are left out. QColor also compares alpha, so
// farbe must be opaque.
int Bildpunkte(const QImage &bild, const QColor &farbe)
{
    int anzahl = 0;
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x)
            anzahl += bild.pixelColor(x, y) == farbe ? 1 : 0;
    }
    return anzahl;
}

// The smallest rectangle around everything that is not white.
QRect Bedruckt(const QImage &bild)
{
    // Starts as a null rectangle, which |= replaces with the first pixel found. A blank page
    // returns it unchanged, and contains() is false for it.
    QRect kasten;
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
            if (bild.pixelColor(x, y) != QColor(Qt::white))
                kasten |= QRect(x, y, 1, 1);
        }
    }
    return kasten;
}

} // namespace

TEST(PlanDruck, OffeneBloeckeSindAufDemPapierHellrotUndNurSie)
{
    const GeplanteWoche voll(8);
    const GeplanteWoche sieben(7);
    const GeplanteWoche leer(0);
    ASSERT_TRUE(voll.besetzt);
    ASSERT_FALSE(sieben.besetzt);

    const TPlanDruck druckVoll(*voll.woche);
    const TPlanDruck druckSieben(*sieben.woche);
    const TPlanDruck druckLeer(*leer.woche);

    EXPECT_TRUE(druckVoll.AlleBesetzt());
    EXPECT_FALSE(druckSieben.AlleBesetzt());
    EXPECT_FALSE(druckLeer.AlleBesetzt());
    const QColor offen = Farben::Offen();
    for (int seite = 0; seite < 6; ++seite) {
        SCOPED_TRACE(seite);
        const int keine = Bildpunkte(Seite(druckVoll, seite), offen);
        const int eine = Bildpunkte(Seite(druckSieben, seite), offen);
        const int alle = Bildpunkte(Seite(druckLeer, seite), offen);
        EXPECT_EQ(keine, 0);
        EXPECT_GT(eine, 0);
        // One of eight shifts open against all eight.
        EXPECT_GT(alle, 2 * eine);
    }
}

TEST(PlanDruck, FestgehalteneBloeckeTragenAufDemPapierDieNadel)
{
    GeplanteWoche woche(8);
    // Built before the pins are set but drawn afterwards: the zero count below also requires a
    // TPlanDruck to keep the week as it was at construction.
    const TPlanDruck ohne(*woche.woche);
    Festhalten(*woche.woche, { 3, 1, 5, 8 }, true);
    const TPlanDruck mit(*woche.woche);

    for (int seite = 0; seite < 6; ++seite) {
        SCOPED_TRACE(seite);
        EXPECT_EQ(Bildpunkte(Seite(ohne, seite), PinFarbe()), 0);
        const int nadeln = Bildpunkte(Seite(mit, seite), PinFarbe());
        if (seite == 2)
            EXPECT_GT(nadeln, 0);
        else
            EXPECT_EQ(nadeln, 0);
    }
}

TEST(PlanDruck, JederTagFuelltSeineFlaecheOhneSieZuVerlassen)
{
    for (const int weitere : { 0, 8 }) {
        SCOPED_TRACE(weitere);
        const GeplanteWoche geplant(10, weitere);
        // Six day pages: without the breaks, whose check would add a page
        // for every late shift in one hand (6.5 h without a break).
        TArbeitszeitRegeln ohnePausen;
        ohnePausen.PausePruefen = false;
        const TPlanDruck druck(*geplant.woche, ohnePausen);
        ASSERT_EQ(druck.Seiten(), 6);
        for (int seite = 0; seite < 6; ++seite) {
            const int rand = 40;
            const QImage bild = Seite(druck, seite, rand);
            const QRect flaeche = bild.rect().adjusted(rand, rand, -rand, -rand);
            const QRect bedruckt = Bedruckt(bild);
            EXPECT_TRUE(flaeche.contains(bedruckt))
                << seite << ": " << bedruckt.left() << ',' << bedruckt.top() << ' '
                << bedruckt.right() << ',' << bedruckt.bottom();
            // Scaled to fit: the grid and the footer span the whole height
            // or the whole width, whichever is reached first.
            EXPECT_GE(bedruckt.height(), flaeche.height() * 9 / 10) << seite;
            EXPECT_TRUE(bedruckt.width() >= flaeche.width() * 95 / 100
                || bedruckt.height() >= flaeche.height() * 95 / 100)
                << seite;
        }
    }
}

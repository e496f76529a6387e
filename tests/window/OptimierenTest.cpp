// "Woche optimieren" in the window: the button beside "Woche besetzen", the
// same command in the edit menu, the status line, and undo.

#include "FensterTest.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

namespace
{

const QString Albers = QStringLiteral("Albers, Eva (1)");

class OptimierenTest : public FensterTest
{
protected:
    // Albers has 5 hours; Zander, the last run of every day pool, fits no
    // workplace, so "Woche besetzen" gives every shift up.
    void UnpassenderLetzter()
    {
        Belegschaft b;
        b.Neu("Albers", "Eva", 1).SetSollstunden(5);
        TMitarbeiter &z = b.Neu("Zander", "Udo", 2);
        z.SetBueffet(0);
        z.SetKueche(0);
        z.SetSpuele(0);
        b.Speichern("mit.dat");
    }

    // Albers' blocks over the whole week, as the grid shows them day by day.
    int AlbersBloecke()
    {
        auto *tage = Element<QComboBox>("TageCombo");
        int anzahl = 0;
        for (int tag = 0; tag < 6; ++tag) {
            WaehleEintrag("TageCombo", tag);
            for (int spalte = 2; spalte < Spalten(); ++spalte)
                anzahl += static_cast<int>(Spalte(spalte, 1, 26).count(Albers));
        }
        WaehleEintrag("TageCombo", 0);
        return tage != nullptr ? anzahl : -1;
    }
};

TEST_F(OptimierenTest, StaffsWhatWocheBesetzenLeavesOpenAndIsUndoable)
{
    UnpassenderLetzter();
    Starten();
    Menue("Besetzungsliste1");
    Klicke("BerechnenBtn");
    ASSERT_EQ(AlbersBloecke(), 0);

    Klicke("OptimierenBtn");
    EXPECT_EQ(Status(), QStringLiteral("Optimiert: 10 von 624 Blöcken besetzt (optimal)"));
    EXPECT_EQ(AlbersBloecke(), 10);
    EXPECT_EQ(Element<QAction>("Rueckgaengig1")->text(),
        QStringLiteral("Rückgängig: Woche optimieren\tStrg+Z"));

    Menue("Rueckgaengig1");
    EXPECT_EQ(AlbersBloecke(), 0);
    Menue("Wiederholen1");
    EXPECT_EQ(AlbersBloecke(), 10);
}

TEST_F(OptimierenTest, CancelKeepsTheBestPlanAsOneUndoableStep)
{
    // Fourteen who may work anywhere: far more than the first moment of the
    // search settles. The week before has no plan, so whatever the search
    // holds when cancelled is better.
    Belegschaft b;
    b.Neu("Albers", "Eva", 1).SetSollstunden(40);
    for (int nr = 2; nr <= 14; ++nr)
        b.Neu("Kollege" + std::to_string(nr), "Max", nr).SetSollstunden(40);
    b.Speichern("mit.dat");
    Starten();
    Menue("Besetzungsliste1");
    ASSERT_EQ(AlbersBloecke(), 0);

    // "Abbrechen" as soon as the dialog shows.
    QTimer abbrechen;
    bool geklickt = false;
    QObject::connect(&abbrechen, &QTimer::timeout, [&] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->objectName() != QStringLiteral("OptimierenDlg") || !w->isVisible())
                continue;
            if (auto *knopf = w->findChild<QPushButton *>(QStringLiteral("AbbrechenBtn"))) {
                knopf->click();
                geklickt = true;
                abbrechen.stop();
            }
        }
    });
    abbrechen.start(5);
    Klicke("OptimierenBtn");
    ASSERT_TRUE(geklickt);
    EXPECT_EQ(Status(), QStringLiteral("Optimierung abgebrochen, bester Plan übernommen"));
    EXPECT_GT(AlbersBloecke(), 0);
    EXPECT_EQ(Element<QAction>("Rueckgaengig1")->text(),
        QStringLiteral("Rückgängig: Woche optimieren\tStrg+Z"));
    Menue("Rueckgaengig1");
    EXPECT_EQ(AlbersBloecke(), 0);
    EXPECT_FALSE(Element<QAction>("Rueckgaengig1")->isEnabled());
}

TEST_F(OptimierenTest, EditMenuOffersItAndTheButtonSitsBesideTheOthers)
{
    UnpassenderLetzter();
    Starten();
    auto *menue = Element<QMenu>("Bearbeiten1");
    ASSERT_NE(menue, nullptr);
    auto *aktion = Element<QAction>("WocheOptimieren1");
    ASSERT_NE(aktion, nullptr);
    EXPECT_TRUE(menue->actions().contains(aktion));
    EXPECT_EQ(aktion->text(), QStringLiteral("Woche optimieren"));

    Menue("WocheOptimieren1");
    EXPECT_EQ(Status(), QStringLiteral("Optimiert: 10 von 624 Blöcken besetzt (optimal)"));

    // No button covers another.
    auto *optimieren = Element<QPushButton>("OptimierenBtn");
    EXPECT_EQ(optimieren->text(), QStringLiteral("Woche optimieren"));
    for (const char *name : { "BerechnenBtn", "AktualisierenBtn", "LueckenBtn" })
        EXPECT_FALSE(optimieren->geometry().intersects(Element<QPushButton>(name)->geometry()))
            << name;
    EXPECT_LT(optimieren->geometry().right(), Element<QTabWidget>("Datenblaetter")->width());
}

} // namespace

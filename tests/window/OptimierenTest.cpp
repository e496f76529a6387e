// "Woche optimieren" in the window: the button beside "Woche besetzen", the
// same command in the edit menu, the status line, and undo.

#include "AusgabeHilfen.h"
#include "FensterTest.h"
#include "GehalteneWochen.h"

#include "uPlanablage.h"
#include "uStundenkonto.h"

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
    // KW 51: no holiday, all six days to plan (the test clock's KW 52 has
    // Christmas closed).
    void OhneFeiertag() { SetzeHeute(std::chrono::year(2026) / 12 / 14); }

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

    // The blocks the grid shows for the entry over the whole week.
    int BloeckeVon(const QString &eintrag)
    {
        int anzahl = 0;
        for (int tag = 0; tag < 6; ++tag) {
            WaehleEintrag("TageCombo", tag);
            for (int spalte = 2; spalte < Spalten(); ++spalte)
                anzahl += static_cast<int>(Spalte(spalte, 1, 26).count(eintrag));
        }
        return anzahl;
    }

    // Week 51 kept with the standard workplaces: Albers 20 hours planned
    // against a target of 10 then, Brandt 30 against 40.
    void Vorwoche()
    {
        TPlanablage ablage(verzeichnis.Datei("plaene.db"));
        TGehalteneWoche woche = LeereWoche({ 2026, 51 });
        const TPlanPerson albers { 1, "Albers", "Eva" };
        const TPlanPerson brandt { 2, "Brandt", "Eva" };
        for (int block = 1; block <= 20; ++block)
            for (int tag = 1; tag <= 2; ++tag)
                woche.Setze(tag, 0, block, albers, false);
        for (int block = 1; block <= 20; ++block)
            for (int tag = 1; tag <= 3; ++tag)
                woche.Setze(tag, 1, block, brandt, false);
        ablage.SpeichereWoche(woche);
        TStundenkonto(ablage).SollHalten(
            { 2026, 51 }, { { albers, 10.0, 0.0 }, { brandt, 40.0, 0.0 } });
    }
};

TEST_F(OptimierenTest, StaffsWhatWocheBesetzenLeavesOpenAndIsUndoable)
{
    OhneFeiertag();
    UnpassenderLetzter();
    Starten();
    Menue("Besetzungsliste1");
    Klicke("BerechnenBtn");
    ASSERT_EQ(AlbersBloecke(), 0);

    Klicke("OptimierenBtn");
    EXPECT_EQ(Status(), QStringLiteral("Optimiert: 10 von 624 Blöcken besetzt (optimal)"));
    // What it reached, the second line of the status line's tool tip: Albers'
    // 5 hours are the only hours anyone can work, all of them planned, in one
    // stretch (below 6 h, no break) with nobody to hand over to; proven.
    EXPECT_EQ(Element<QLabel>("StatusText")->toolTip(),
        QStringLiteral("Optimiert: 10 von 624 Blöcken besetzt (optimal)\n"
                       "Erreicht: 10 von höchstens 10 Blöcken, kleinster Anteil 100 % von "
                       "höchstens 100 %, 1 Strecken, 0 Übergaben – bewiesen"));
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
    OhneFeiertag();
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
    OhneFeiertag();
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

TEST_F(OptimierenTest, StundenkontoAusgleichenIsAnOptionBelowItOffAtTheStart)
{
    Vielseitige(6);
    Vorwoche();
    Starten();
    auto *menue = Element<QMenu>("Bearbeiten1");
    auto *aktion = Element<QAction>("StundenkontoAusgleichen1");
    ASSERT_NE(aktion, nullptr);
    const auto aktionen = menue->actions();
    const auto optimieren = aktionen.indexOf(Element<QAction>("WocheOptimieren1"));
    ASSERT_GE(optimieren, 0);
    EXPECT_EQ(aktionen.indexOf(aktion), optimieren + 1);
    EXPECT_EQ(aktion->text(), QStringLiteral("Stundenkonto ausgleichen"));
    EXPECT_TRUE(aktion->isCheckable());
    EXPECT_FALSE(aktion->isChecked());

    // KW 52: Friday and Saturday are holidays, 26,67 hours each to plan,
    // a day's share is 6,67. Off, everyone gets 26,5 hours; on, Albers (10
    // hours over) a day's share less, Brandt (10 short) one more.
    const QString albers = VielseitigerEintrag(0);
    const QString brandt = VielseitigerEintrag(1);
    Klicke("OptimierenBtn");
    EXPECT_EQ(BloeckeVon(albers), 53);
    EXPECT_EQ(BloeckeVon(brandt), 53);
    Menue("StundenkontoAusgleichen1");
    EXPECT_TRUE(aktion->isChecked());
    Klicke("OptimierenBtn");
    EXPECT_EQ(BloeckeVon(albers), 40);
    EXPECT_EQ(BloeckeVon(brandt), 66);
    for (int i = 2; i < 6; ++i)
        EXPECT_EQ(BloeckeVon(VielseitigerEintrag(i)), 53) << i;
}

} // namespace

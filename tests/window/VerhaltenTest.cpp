// How the window behaves around its controls: where the keyboard goes at
// start, how the status line copes with long texts.

#include "FensterTest.h"

#include <QApplication>
#include <QTest>

TEST_F(FensterTest, TippenGleichNachDemStartLandetInDerPersonalnummer)
{
    Starten();
    QApplication::setActiveWindow(&Fenster());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Fenster()));

    QWidget *fokus = QApplication::focusWidget();
    ASSERT_NE(fokus, nullptr);
    EXPECT_EQ(fokus->objectName().toStdString(), "PersnrEdt");
    // Keys go where the focus is, as from a keyboard: no click before.
    QTest::keyClicks(fokus, QStringLiteral("42"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Anna"));

    EXPECT_EQ(Text("PersnrEdt").toStdString(), "42");
    EXPECT_EQ(Text("VornEdt").toStdString(), "Anna");
}

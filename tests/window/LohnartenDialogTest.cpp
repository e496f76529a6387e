/*
 * Works the wage type dialog through the main window's menu and then reads plaene.db to see what
 * was stored. The dialog is modal and holds up the menu call until it closes, so WennOffen has to
 * be called before Menue. The first pass saves two numbers, the second enters a bad one and
 * expects the stored value to stay as it was.
 */
#include "FensterTest.h"

#include "uLohnarten.h"
#include "uPlanablage.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>

#include <functional>

namespace
{

// "Lohnarten…" in "Bearbeiten", worked by `bedienen` once it is open.
void WennOffen(const std::function<void(QDialog &)> &bedienen)
{
    // The timer fires once an event loop runs, which is the dialog's own. `bedienen` is captured
    // by copy because WennOffen has returned by then.
    QTimer::singleShot(0, [bedienen] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        ASSERT_EQ(dialog->objectName(), QStringLiteral("LohnartenDialog"));
        bedienen(*dialog);
        // A dialog left open would keep Menue from returning.
        if (dialog->isVisible())
            dialog->reject();
    });
}

QLineEdit *Feld(QDialog &dialog, const char *name)
{
    auto *feld = dialog.findChild<QLineEdit *>(QString::fromLatin1(name));
    // ASSERT macros need a void function, so the failure is recorded and null returned.
    if (feld == nullptr)
        ADD_FAILURE() << "no field " << name;
    return feld;
}

} // namespace

TEST_F(FensterTest, LohnartenWerdenInDerPlandateiGehalten)
{
    DreiMitarbeiter("mit.dat");
    Starten();
    WennOffen([](QDialog &dialog) {
        QTest::keyClicks(Feld(dialog, "LohnartArbeit"), QStringLiteral("1000"));
        QTest::keyClicks(Feld(dialog, "AusfallKrank"), QStringLiteral("01"));
        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("OkBtn")), Qt::LeftButton);
    });
    Menue("Lohnarten1");
    EXPECT_EQ(Status(), QStringLiteral("Lohnarten gespeichert"));
    {
        // The block ends this reader before the dialog is opened and used again.
        TPlanablage leser("plaene.db", TPlanablage::TModus::NurLesen);
        const TLohnarten gelesen = LohnartenLesen(leser);
        EXPECT_EQ(gelesen.Arbeit, "1000");
        EXPECT_EQ(gelesen.AusfallKrank, "01");
        EXPECT_EQ(gelesen.Urlaub, "");
    }

    // Opened again it shows them; a letter among the digits is refused and
    // the dialog stays open with what was typed.
    WennOffen([this](QDialog &dialog) {
        EXPECT_EQ(Feld(dialog, "LohnartArbeit")->text(), QStringLiteral("1000"));
        Feld(dialog, "LohnartUrlaub")->setText(QStringLiteral("11x"));
        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("OkBtn")), Qt::LeftButton);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_TRUE(dialoge.Texte().join('\n').contains(QStringLiteral("nur Ziffern")))
            << dialoge.Texte().join('\n').toStdString();
    });
    Menue("Lohnarten1");
    TPlanablage leser("plaene.db", TPlanablage::TModus::NurLesen);
    // The refused "11x" has not reached the file.
    EXPECT_EQ(LohnartenLesen(leser).Urlaub, "");
}

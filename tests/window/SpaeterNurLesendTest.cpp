// A window that started before plaene.db existed, whose file another
// window then made and holds: it says at once that it keeps nothing, keeps
// again once the file is free, and asks on closing about what it could not
// keep.

#include "FensterTest.h"

#include "uPlanablage.h"

#include <QTest>

#include <filesystem>

namespace
{

class SpaeterNurLesend : public FensterTest
{
protected:
    void SetUp() override
    {
        Belegschaft b;
        const char *namen[] = { "Albers", "Brandt", "Conrad", "Dietz", "Ebert", "Frank" };
        for (int i = 0; i < 6; ++i)
            b.Neu(namen[i], "Eva", i + 1);
        b.Speichern("mit.dat");
    }

    // The other window: started now, it plans its week and so makes the file.
    std::unique_ptr<TFensterFrm> ZweitesPlant()
    {
        auto zweites = std::make_unique<TFensterFrm>();
        zweites->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(zweites.get()));
        QTest::mouseClick(
            zweites->findChild<QPushButton *>(QStringLiteral("BerechnenBtn")), Qt::LeftButton);
        EXPECT_TRUE(std::filesystem::exists("plaene.db"));
        return zweites;
    }

    bool NaechsteGehalten()
    {
        TPlanablage ablage("plaene.db", TPlanablage::TModus::NurLesen);
        return ablage.LadeWoche({ 2026, 53 }).has_value();
    }
};

TEST_F(SpaeterNurLesend, SaysSoAtOnceAndKeepsAgainOnceTheFileIsFree)
{
    Starten();
    std::unique_ptr<TFensterFrm> zweites = ZweitesPlant();
    Klicke("FolgewocheBtn");
    dialoge.Vergessen();
    Klicke("BerechnenBtn");
    ASSERT_EQ(dialoge.Texte().size(), 1);
    EXPECT_TRUE(dialoge.Texte().front().contains(
        QStringLiteral("der Plan dieses Fensters wird nicht gespeichert")))
        << dialoge.Texte().front().toStdString();
    EXPECT_TRUE(Status().contains(QStringLiteral("nicht gespeichert"))) << Status().toStdString();
    EXPECT_FALSE(NaechsteGehalten());

    // The other window closes: the next change keeps the week, this
    // window's first change with it.
    zweites.reset();
    auto *gitter = Element<QTableWidget>("StringGrid1");
    gitter->setCurrentCell(4, 2);
    QTest::keyClick(gitter, Qt::Key_Delete);
    EXPECT_TRUE(NaechsteGehalten());
}

TEST_F(SpaeterNurLesend, ClosingAsksAboutWhatItCouldNotKeep)
{
    Starten();
    std::unique_ptr<TFensterFrm> zweites = ZweitesPlant();
    Klicke("FolgewocheBtn");
    Klicke("BerechnenBtn");
    dialoge.Vergessen();
    // Asked, the user stays; asked again, he closes without the plan.
    dialoge.AntworteNein();
    EXPECT_FALSE(Fenster().close());
    ASSERT_EQ(dialoge.Texte().size(), 1);
    EXPECT_TRUE(dialoge.Texte().front().contains(QStringLiteral("Trotzdem schließen?")))
        << dialoge.Texte().front().toStdString();
    dialoge.AntworteJa();
    EXPECT_TRUE(Fenster().close());
    EXPECT_FALSE(NaechsteGehalten());
}

// Closing once the other window is gone keeps what could not be kept, and
// asks nothing.
TEST_F(SpaeterNurLesend, ClosingKeepsThePlanOnceTheFileIsFree)
{
    Starten();
    std::unique_ptr<TFensterFrm> zweites = ZweitesPlant();
    Klicke("FolgewocheBtn");
    Klicke("BerechnenBtn");
    zweites.reset();
    dialoge.Vergessen();
    EXPECT_TRUE(Fenster().close());
    EXPECT_TRUE(dialoge.Texte().isEmpty()) << dialoge.Texte().join(u'|').toStdString();
    EXPECT_TRUE(NaechsteGehalten());
}

} // namespace

// How the window behaves around its controls: where the keyboard goes at
// start, how the status line copes with long texts.

#include "FensterTest.h"

#include <QApplication>
#include <QStatusBar>
#include <QTest>

#include <filesystem>
#include <string>

TEST_F(FensterTest, TippenGleichNachDemStartLandetInDerPersonalnummer)
{
    Starten();
    QApplication::setActiveWindow(&Fenster());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Fenster()));

    QWidget *fokus = QApplication::focusWidget();
    ASSERT_NE(fokus, nullptr);
    EXPECT_EQ(fokus->objectName(), QStringLiteral("PersnrEdt"));
    // Keys go where the focus is, as from a keyboard: no click before.
    QTest::keyClicks(fokus, QStringLiteral("42"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Anna"));

    EXPECT_EQ(Text("PersnrEdt"), QStringLiteral("42"));
    EXPECT_EQ(Text("VornEdt"), QStringLiteral("Anna"));
}

TEST_F(FensterTest, LangerStatustextWirdInDerMitteGekuerztUndDasFensterBleibtSoBreit)
{
    // A staff file deep down a tree of long folder names.
    std::filesystem::path ordner = "ein-ordner-mit-einem-recht-langen-namen";
    for (int i = 0; i < 6; ++i)
        ordner /= "noch-ein-ordner-mit-einem-recht-langen-namen-" + std::to_string(i);
    std::filesystem::create_directories(ordner);
    const QString datei = QString::fromStdString((ordner / "mitarbeiter.dat").string());
    Starten();
    QApplication::processEvents();
    const QSize groesse = Fenster().size();
    dialoge.WaehleDatei(datei);

    Klicke("LadenBtn");
    QApplication::processEvents();

    const QString voll
        = QStringLiteral("Mitarbeiterliste aus ") + datei + QStringLiteral(" geladen");
    auto *status = Element<QLabel>("StatusText");
    EXPECT_EQ(Fenster().size(), groesse);
    EXPECT_EQ(Element<QStatusBar>("StatusBar")->width(), groesse.width());
    EXPECT_EQ(status->toolTip(), voll);
    // Both ends stay readable, the middle gives way.
    const QString gezeigt = status->text();
    EXPECT_TRUE(gezeigt.startsWith(QStringLiteral("Mitarbeiterliste aus ein-ordner")))
        << ::testing::PrintToString(gezeigt);
    EXPECT_TRUE(gezeigt.endsWith(QStringLiteral("mitarbeiter.dat geladen")))
        << ::testing::PrintToString(gezeigt);
    EXPECT_TRUE(gezeigt.contains(QChar(0x2026))) << ::testing::PrintToString(gezeigt);
    EXPECT_LE(status->fontMetrics().horizontalAdvance(gezeigt), status->contentsRect().width());

    // A wider window shows more of it, and it can be made narrow again.
    Fenster().resize(groesse.width() + 400, groesse.height());
    QApplication::processEvents();
    EXPECT_GT(status->text().size(), gezeigt.size());
    Fenster().resize(groesse);
    QApplication::processEvents();
    EXPECT_EQ(Fenster().size(), groesse);
    EXPECT_EQ(status->text(), gezeigt);

    // A short text is shown whole.
    MaskeAusfuellen(QStringLiteral("Meier"), QStringLiteral("Anna"), QStringLiteral("7"));
    Klicke("MANeuBtn");
    EXPECT_EQ(status->text(), QStringLiteral("Mitarbeiter: Meier in die Liste übernommen"));
    EXPECT_EQ(status->toolTip(), status->text());
}

TEST_F(FensterTest, VornamenInDerMitarbeiterlisteBeginnenInEinerSpalte)
{
    // Narrow and wide letters, umlauts, a name of exactly 13 characters.
    Belegschaft b;
    b.Neu("Illi", "Jil", 1);
    b.Neu("Wummwamm", "Mimi", 2);
    b.Neu("M\xFC\xDFiggang", "\xC4nne", 3);
    b.Neu("Oberhuberbaum", "Willi", 4);
    b.Speichern("mit.dat");
    Starten();

    auto *liste = Element<QListWidget>("MitLBox");
    ASSERT_EQ(liste->count(), 4);
    // The lines are as they were: "%-13s %-12s".
    EXPECT_EQ(
        liste->item(1)->text(), ListenZeile(QStringLiteral("Wummwamm"), QStringLiteral("Mimi")));
    const QFontMetrics metrik = liste->fontMetrics();
    const int vorname = metrik.horizontalAdvance(liste->item(0)->text().left(14));
    for (int zeile = 1; zeile < liste->count(); ++zeile) {
        const QString text = liste->item(zeile)->text();
        EXPECT_EQ(metrik.horizontalAdvance(text.left(14)), vorname) << text.toStdString();
        EXPECT_EQ(metrik.horizontalAdvance(text), metrik.horizontalAdvance(liste->item(0)->text()))
            << text.toStdString();
    }
    // Every line fits the list box.
    EXPECT_LE(metrik.horizontalAdvance(liste->item(0)->text()), liste->viewport()->width());
}

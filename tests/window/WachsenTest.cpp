// A window made larger than its default size: the page control fills it, the
// lists and grids grow, the buttons under them move along. Size, position and
// the maximised state are there again at the next start.

#include "FensterTest.h"

#include <QApplication>
#include <QScreen>
#include <QStatusBar>

#include <map>
#include <string>

namespace
{

enum class Art { Waechst, Zieht, ZiehtUndWirdBreiter, Bleibt };

const struct {
    const char *name;
    Art art;
} Steuerelemente[] = {
    { "MitLBox", Art::Waechst },
    { "LBoxA", Art::Zieht },
    { "LadenBtn", Art::Zieht },
    { "SpeichernBtn", Art::Zieht },
    { "KennungGroupBox", Art::Bleibt },
    { "MANeuBtn", Art::Bleibt },
    { "LoeschenBtn", Art::Bleibt },
    { "SuchenBtn", Art::Bleibt },
    { "StringGrid1", Art::Waechst },
    { "BerechnenBtn", Art::Zieht },
    { "AktualisierenBtn", Art::Zieht },
    { "TageCombo", Art::Bleibt },
    { "APList", Art::Waechst },
    { "APListAktualisierenBtn", Art::Zieht },
    { "APCombo", Art::Bleibt },
    { "APNeuBtn", Art::Bleibt },
    { "StundenGrid", Art::Waechst },
    { "PruefungListe", Art::Waechst },
    { "BefundeListe", Art::ZiehtUndWirdBreiter },
};

} // namespace

TEST_F(FensterTest, GroesseresFensterLaesstListenUndGitterMitwachsen)
{
    Starten();
    QApplication::processEvents();
    const QSize standard = Fenster().size();
    std::map<std::string, QRect> vorher;
    for (const auto &s : Steuerelemente)
        vorher[s.name] = Element<QWidget>(s.name)->geometry();
    const QSize zuwachs(300, 200);

    Fenster().resize(standard + zuwachs);
    QApplication::processEvents();

    ASSERT_EQ(Fenster().size(), standard + zuwachs);
    EXPECT_EQ(Element<QTabWidget>("Datenblaetter")->geometry(), QRect(8, 8, 1077, 673));
    EXPECT_EQ(Element<QStatusBar>("StatusBar")->width(), Fenster().width());
    for (const auto &s : Steuerelemente) {
        SCOPED_TRACE(s.name);
        QWidget *w = Element<QWidget>(s.name);
        SeiteZeigen(w);
        const QRect alt = vorher[s.name];
        switch (s.art) {
        case Art::Waechst:
            EXPECT_EQ(w->geometry(), alt.adjusted(0, 0, zuwachs.width(), zuwachs.height()));
            break;
        case Art::Zieht:
            EXPECT_EQ(w->geometry(), alt.translated(0, zuwachs.height()));
            break;
        case Art::ZiehtUndWirdBreiter:
            EXPECT_EQ(w->geometry(),
                alt.translated(0, zuwachs.height()).adjusted(0, 0, zuwachs.width(), 0));
            break;
        case Art::Bleibt:
            EXPECT_EQ(w->geometry(), alt);
            break;
        }
        // Everything stays within its page, at the distance it had from the
        // page's right and bottom edges.
        EXPECT_TRUE(w->parentWidget()->rect().contains(w->geometry()));
    }
    EXPECT_EQ(Element<QWidget>("Personaldaten")->width()
            - Element<QWidget>("MitLBox")->geometry().right(),
        Element<QWidget>("Personaldaten")->width() - zuwachs.width() - vorher["MitLBox"].right());

    // Back at the default size every control is where it was built.
    Fenster().resize(standard);
    QApplication::processEvents();
    for (const auto &s : Steuerelemente)
        EXPECT_EQ(Element<QWidget>(s.name)->geometry(), vorher[s.name]) << s.name;

    // Smaller than that it does not go.
    Fenster().resize(standard - QSize(200, 100));
    QApplication::processEvents();
    EXPECT_EQ(Fenster().size(), standard);
    EXPECT_EQ(Fenster().minimumSize(), standard);
}

TEST_F(FensterTest, GroesseLageUndMaximiertBleibenBisZumNaechstenStart)
{
    // The first run opens centred at the default size.
    Starten();
    const QRect bildschirm = Fenster().screen()->availableGeometry();
    const QSize standard = Fenster().size();
    ASSERT_EQ(bildschirm.size(), QSize(1920, 1080));
    EXPECT_LE((Fenster().frameGeometry().center() - bildschirm.center()).manhattanLength(), 4);

    const QRect eigene(bildschirm.topLeft() + QPoint(40, 30), standard + QSize(300, 200));
    Fenster().setGeometry(eigene);
    QApplication::processEvents();
    Menue("Beenden1");
    ASSERT_FALSE(Fenster().isVisible());
    Zerstoeren();

    Starten();
    EXPECT_EQ(Fenster().geometry(), eigene);
    EXPECT_FALSE(Fenster().isMaximized());
    Fenster().showMaximized();
    QApplication::processEvents();
    Fenster().close();
    Zerstoeren();

    Starten();
    QApplication::processEvents();
    EXPECT_TRUE(Fenster().isMaximized());
    EXPECT_EQ(Element<QTabWidget>("Datenblaetter")->width(),
        777 + Fenster().centralWidget()->width() - 798);
    Fenster().showNormal();
    QApplication::processEvents();
    EXPECT_EQ(Fenster().geometry(), eigene);
}

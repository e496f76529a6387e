/*
 * Drives the whole main window through the FensterTest fixture, from its start on a missing,
 * filled or unreadable mit.dat to its closing by keyboard. A test first puts the staff file it
 * needs into the current folder, because Starten() reads it, and then looks at controls by object
 * name, at the scripted dialogs and at the bytes of the file. In between stand the checks of the
 * frame: menus, tabs, positions, captions and the tab order. ZuSchmal decides there whether a
 * control may be wider than its designed place.
 */
#include "FensterTest.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QStyle>
#include <QTest>

#include <algorithm>
#include <filesystem>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace
{

// A file name that exists but cannot be opened for reading, even by root.
void SocketAnlegen(const char *name)
{
    // Binding a Unix socket to a path creates a directory entry of that name. Opening such an
    // entry as a file fails whatever its permissions are, whereas a file with its read permission
    // removed would still open for root.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un adresse {};
    adresse.sun_family = AF_UNIX;
    // The path field is a small fixed array. snprintf cuts a longer name and still ends it with a
    // zero, so a short relative name is expected here.
    std::snprintf(adresse.sun_path, sizeof adresse.sun_path, "%s", name);
    // bind() fails if the name already exists, so this has to run before anything has created the
    // file. The entry stays on disk after the descriptor is closed, which is what the test needs.
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr *>(&adresse), sizeof adresse), 0);
    ::close(fd);
}

// Labels of grid rows 1 to 26; row 0 is the heading, so row z shows entry z - 1. The steps are
// half hours except that 12:00 is left out: row 9 is 11:30 and row 10 is 12:30.
const char *const Zeiten[] = { "7:30", "8:00", "8:30", "9:00", "9:30", "10:00", "10:30", "11:00",
    "11:30", "12:30", "13:00", "13:30", "14:00", "14:30", "15:00", "15:30", "16:00", "16:30",
    "17:00", "17:30", "18:00", "18:30", "19:00", "19:30", "20:00", "20:30" };

// The boxes a cleared mask has ticked. The three absence boxes are not in the list because they
// are cleared the other way round. After a failed start the same list serves to show that the mask
// was never cleared.
const char *const MaskenHaken[] = { "VerfuegbarCbox", "FruehCbox", "SpaetCbox", "SpueleCbox",
    "BueffetCBox", "KuecheCBox", "MontagCbox", "DienstagCbox", "MittwochCbox", "DonnerstagCbox",
    "FreitagCbox", "SamstagCbox" };

} // namespace

TEST_F(FensterTest, StartOhneDateiLegtLeereDateiAnUndBereitetSeitenVor)
{
    Starten();

    // Starting without a staff file is no error: an empty file is created and no dialog appears.
    EXPECT_TRUE(std::filesystem::exists("mit.dat"));
    EXPECT_EQ(std::filesystem::file_size("mit.dat"), 0u);
    EXPECT_TRUE(dialoge.Gezeigt().empty());
    EXPECT_EQ(Fenster().windowTitle(), QStringLiteral("Mobrex Personalplaner"));
    EXPECT_EQ(AktiveSeite(), 0);
    EXPECT_TRUE(Zeilen("MitLBox").isEmpty());
    EXPECT_EQ(Status(), QString());

    // The mask is cleared: every box but the three absences ticked.
    for (const char *box : MaskenHaken)
        EXPECT_TRUE(Angehakt(box)) << box;
    for (const char *box : { "FreiCbox", "fehltcbox", "UrlaubCbox" })
        EXPECT_FALSE(Angehakt(box)) << box;
    EXPECT_EQ(Text("IststundenEdt"), QStringLiteral("0"));
    EXPECT_EQ(Text("SollstundenEdt"), QStringLiteral("100"));

    // The grid has its labels but no plan yet.
    EXPECT_EQ(Spalten(), 3);
    // One heading row and 26 blocks.
    EXPECT_EQ(GitterZeilen(), 27);
    EXPECT_EQ(Zelle(0, 0), QStringLiteral("Zeit"));
    EXPECT_EQ(Zelle(1, 0), QStringLiteral("Block"));
    EXPECT_EQ(Zelle(2, 0), QString());
    for (int zeile = 1; zeile <= 26; ++zeile) {
        EXPECT_EQ(Zelle(0, zeile), QString::fromLatin1(Zeiten[zeile - 1])) << zeile;
        EXPECT_EQ(Zelle(1, zeile), QString::number(zeile)) << zeile;
        EXPECT_EQ(Zelle(2, zeile), QString()) << zeile;
    }
    EXPECT_EQ(Element<QComboBox>("TageCombo")->currentText(), QStringLiteral("Montag, 21.12."));
    EXPECT_EQ(Element<QComboBox>("APCombo")->currentText(), QStringLiteral("Büffet"));
    EXPECT_TRUE(Zeilen("APList").isEmpty());
}

TEST_F(FensterTest, StartMitDreiMitarbeiternZeigtDreiZeilenUndLeereMaske)
{
    Belegschaft b;
    b.Neu("Meier", "Anna", 7);
    // The staff data holds one byte per character, here Latin-1, while the list box below must
    // show real umlauts. The hex escape ends before the next letter because neither l nor r is a
    // hex digit.
    b.Neu("M\xFCller", "J\xF6rg", 8);
    b.Neu("Schulze-Wendelstein", "Maximiliane", 9);
    b.Speichern("mit.dat");
    // Read before the start, so that the last check can tell whether merely opening the window
    // rewrites the file.
    const std::string vorher = DateiLesen("mit.dat");

    Starten();

    // Short surnames are padded so that the forenames begin in the same column. A surname longer
    // than the column is not cut; it pushes the forename to the right and keeps one blank before
    // it.
    EXPECT_EQ(Zeilen("MitLBox"),
        QStringList({ QStringLiteral("Meier         Anna        "),
            QStringLiteral("Müller        Jörg        "),
            QStringLiteral("Schulze-Wendelstein Maximiliane ") }));
    for (const char *feld :
        { "PersnrEdt", "VornEdt", "NachnEdt", "StrasseEdt", "PlzEdt", "OrtEdt", "TelEdt" })
        EXPECT_EQ(Text(feld), QString()) << feld;
    EXPECT_EQ(Text("IststundenEdt"), QStringLiteral("0"));
    EXPECT_EQ(Text("SollstundenEdt"), QStringLiteral("100"));
    EXPECT_TRUE(dialoge.Gezeigt().empty());
    EXPECT_EQ(DateiLesen("mit.dat"), vorher);
}

TEST_F(FensterTest, UnlesbareDateiMeldetFehlerUndDasFensterOeffnetTrotzdem)
{
    // Has to come before Starten(): otherwise the start would find no file and create an empty
    // one.
    SocketAnlegen("mit.dat");

    Starten();

    // ASSERT, because front() on an empty list would be undefined.
    ASSERT_EQ(dialoge.Gezeigt().size(), 1u);
    const Dialoge::Anfrage &box = dialoge.Gezeigt().front();
    EXPECT_EQ(box.art, Dialoge::Art::Meldung);
    EXPECT_EQ(box.symbol, QMessageBox::Critical);
    EXPECT_EQ(box.titel, AnwendungsTitel());
    EXPECT_EQ(box.knoepfe, QMessageBox::StandardButtons(QMessageBox::Ok));
    EXPECT_EQ(box.text, QStringLiteral("Datei mit.dat kann nicht geöffnet werden."));
    EXPECT_TRUE(Fenster().isVisible());

    // The rest of the start-up was skipped: the controls are as built.
    EXPECT_EQ(Element<QComboBox>("TageCombo")->currentText(), QStringLiteral("TageCombo"));
    // With no item chosen, the text seen above can only stand in the edit field of the selector;
    // the list of days was not filled.
    EXPECT_EQ(Element<QComboBox>("TageCombo")->currentIndex(), -1);
    EXPECT_EQ(Element<QComboBox>("APCombo")->currentText(), QStringLiteral("Arbeitsplätze"));
    EXPECT_EQ(GitterZeilen(), 9);
    EXPECT_EQ(Spalten(), 3);
    EXPECT_EQ(Zelle(0, 0), QString());
    EXPECT_EQ(Zelle(0, 1), QString());
    for (const char *box : MaskenHaken)
        EXPECT_FALSE(Angehakt(box)) << box;

    // The week was built before loading failed, so the plan commands work.
    // The unprepared grid keeps its 9 rows and shows what fits.
    Klicke("AktualisierenBtn");
    EXPECT_EQ(Spalten(), 6);
    EXPECT_EQ(GitterZeilen(), 9);
    EXPECT_EQ(Zelle(2, 0), QStringLiteral("Büffet 1"));
    // Rows 1 to 8 are all that the 9 rows leave beside the heading, so only the first eight blocks
    // appear.
    EXPECT_EQ(Spalte(5, 1, 8), QStringList(8, QStringLiteral("??")));
    // Still the one message from the start: the command itself raised none.
    EXPECT_EQ(dialoge.Gezeigt().size(), 1u);
}

TEST_F(FensterTest, RahmenMenueUndSeiten)
{
    Starten();

    auto *datenblaetter = Element<QTabWidget>("Datenblaetter");
    // The sizes are exact pixels, so a change of the layout has to be made here as well.
    EXPECT_EQ(datenblaetter->geometry(), QRect(8, 8, 777, 473));
    EXPECT_EQ(Fenster().centralWidget()->width(), 798);
    EXPECT_EQ(Fenster().centralWidget()->height(), 493);
    auto *statusZeile = Element<QStatusBar>("StatusBar");
    EXPECT_EQ(statusZeile->size(), QSize(798, 19));
    EXPECT_TRUE(statusZeile->isSizeGripEnabled());
    EXPECT_EQ(datenblaetter->tabText(0), QStringLiteral("Personaldaten"));
    EXPECT_EQ(datenblaetter->tabText(1), QStringLiteral("Einsatzplan"));
    EXPECT_EQ(datenblaetter->tabText(2), QStringLiteral("Wochenübersicht"));
    EXPECT_EQ(datenblaetter->tabText(3), QStringLiteral("Arbeitplätze"));
    EXPECT_EQ(datenblaetter->tabText(4), QStringLiteral("Stunden"));
    EXPECT_EQ(datenblaetter->tabText(5), QStringLiteral("Prüfung"));
    EXPECT_EQ(datenblaetter->tabText(6), QStringLiteral("Urlaub"));
    EXPECT_EQ(datenblaetter->tabText(7), QStringLiteral("Zeiten"));
    EXPECT_EQ(datenblaetter->count(), 8);

    QStringList menues;
    for (QAction *menue : Fenster().menuBar()->actions()) {
        QStringList eintraege;
        // A separator has no text of its own and is written as "-", so that the grouping of the
        // entries is compared too.
        for (QAction *eintrag : menue->menu()->actions())
            eintraege << (eintrag->isSeparator() ? QStringLiteral("-") : eintrag->text());
        // Each menu becomes one string, the title, a colon and the entries joined by "|". A new,
        // renamed or moved entry therefore fails the comparison below. The ampersands are part of
        // it; the test that closes the window by keyboard relies on those of Datei and Beenden.
        menues << menue->text() + u':' + eintraege.join(u'|');
    }
    EXPECT_EQ(menues,
        QStringList(
            { QStringLiteral("&Datei:&Laden|&Speichern|Plan &drucken…|Plan als &PDF "
                             "speichern…|Plan als &CSV speichern…|-|Wochenübersicht "
                             "drucken…|Wochenübersicht als PDF…|Dienstplan je Mitarbeiter "
                             "als PDF…|Pläne je Mitarbeiter…|Als Kalender exportieren…|"
                             "Arbeitszeitnachweise als PDF…|Arbeitszeitnachweise "
                             "drucken…|Lohndatei…|Lohndatei je Tag…|-|Plan "
                             "aushängen|Änderungen seit dem Aushang…|Aushang: Urlaub "
                             "zeigen|Aushang: Stunden zeigen|-|&Beenden"),
                QStringLiteral("&Bearbeiten:Rückgängig\tStrg+Z|Wiederholen\tStrg+Y|-|Woche "
                               "optimieren|Stundenkonto ausgleichen|Regeln…|Betrieb…|Lohnarten…"),
                QStringLiteral(
                    "Anzeigen:Mitarbeiterliste|Besetzungsliste|Arbeitsplatzliste|Wochenübersicht"),
                QStringLiteral("Info:WhoDunnit") }));
}

// Whether the control's caption, or a control inside it, would not fit into
// the given width.
bool ZuSchmal(QWidget *w, int breite)
{
    // A selector's caption is its longest item, beside its arrow.
    if (auto *auswahl = qobject_cast<QComboBox *>(w)) {
        int text = 0;
        for (int i = 0; i < auswahl->count(); ++i)
            text = std::max(text, auswahl->fontMetrics().horizontalAdvance(auswahl->itemText(i)));
        // The arrow is taken to be as wide as the control is high. At a height of 21 and a width
        // of 144, items of up to 123 pixels fit.
        return text + auswahl->height() > breite;
    }
    if (auto *knopf = qobject_cast<QPushButton *>(w)) {
        // The frame takes its width on both sides, and one more pixel on each side keeps the
        // caption off it. With a frame of 2, a button 97 wide holds a caption of at most 91. The
        // ampersand is removed first because it only marks the shortcut letter.
        const int rahmen = knopf->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
        // A caption touching the frame counts as cut off.
        const int text = knopf->fontMetrics().horizontalAdvance(knopf->text().remove(u'&'));
        return text + 2 * rahmen + 2 > breite;
    }
    if (qobject_cast<QCheckBox *>(w) != nullptr)
        return w->sizeHint().width() > breite;
    if (auto *gruppe = qobject_cast<QGroupBox *>(w)) {
        if (gruppe->fontMetrics().horizontalAdvance(gruppe->title()) + 8 > breite)
            return true;
        // Direct children only, since geometry() counts from the immediate parent and deeper
        // controls would be measured from another corner.
        for (QWidget *kind : gruppe->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            // right() is x + width - 1, and the last pixel column is left to the border. In a box
            // 89 wide, a control at x = 8 may be 80 wide (right edge 87) but not 81.
            if (kind->geometry().right() > breite - 2)
                return true;
        }
    }
    // Other kinds, such as edit fields and lists, have no caption that could excuse more width, so
    // they must keep the designed width exactly.
    return false;
}

TEST_F(FensterTest, SteuerelementeStehenWoVorgesehenUndKeineBeschriftungIstAbgeschnitten)
{
    Starten();

    // Position and height as designed; the width grows only where the
    // caption (or, for a group box, a control in it) would be cut off.
    const struct {
        // Left, top, width and height; left and top count from the parent widget, as pos() gives
        // them.
        const char *name;
        QRect platz;
    } steuerelemente[] = {
        { "KennungGroupBox", { 16, 16, 257, 153 } },
        { "PersnrPnl", { 16, 32, 105, 25 } },
        { "PersnrEdt", { 136, 32, 113, 21 } },
        { "NachnEdt", { 136, 112, 113, 21 } },
        { "AdresseGroupBox", { 16, 184, 257, 177 } },
        { "TelPnl", { 16, 144, 105, 25 } },
        { "TelEdt", { 136, 144, 113, 21 } },
        { "VerfuegbarkeitRadioGroup", { 304, 24, 97, 121 } },
        { "VerfuegbarCbox", { 320, 48, 73, 17 } },
        { "UrlaubCbox", { 320, 120, 73, 17 } },
        { "SchichtRadioGroup", { 304, 160, 97, 73 } },
        { "SpaetCbox", { 320, 208, 73, 17 } },
        { "ArbeitsplatzRadioGroup", { 304, 240, 97, 113 } },
        { "KuecheCBox", { 320, 328, 73, 17 } },
        { "GroupBox1", { 416, 24, 89, 209 } },
        { "DonnerstagCbox", { 8, 120, 73, 17 } },
        { "GroupBox2", { 416, 240, 89, 113 } },
        { "SollstundenEdt", { 8, 80, 33, 21 } },
        { "MitLBox", { 528, 24, 233, 337 } },
        { "MANeuBtn", { 24, 376, 97, 25 } },
        { "InitBtn", { 24, 416, 97, 25 } },
        { "AendernBtn", { 144, 376, 113, 25 } },
        { "LoeschenBtn", { 144, 416, 113, 25 } },
        { "SuchenBtn", { 272, 376, 113, 25 } },
        { "LBoxA", { 544, 377, 98, 25 } },
        { "LadenBtn", { 656, 376, 75, 25 } },
        { "SpeichernBtn", { 656, 416, 73, 25 } },
        { "TageCombo", { 29, 12, 144, 21 } },
        { "StringGrid1", { 27, 43, 721, 344 } },
        { "BerechnenBtn", { 26, 405, 105, 26 } },
        { "AktualisierenBtn", { 140, 405, 105, 25 } },
        { "APCombo", { 40, 72, 145, 21 } },
        { "APNeuBtn", { 216, 72, 105, 25 } },
        { "APList", { 432, 72, 201, 217 } },
        { "APListAktualisierenBtn", { 448, 312, 75, 25 } },
    };
    for (const auto &s : steuerelemente) {
        SCOPED_TRACE(s.name);
        QWidget *w = Element<QWidget>(s.name);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->pos(), s.platz.topLeft());
        EXPECT_EQ(w->height(), s.platz.height());
        // A differing width has to pass two checks: it must be larger than designed, and ZuSchmal
        // must confirm that the designed width would have cut something off. A control that
        // shrank, or grew without need, fails.
        if (w->width() != s.platz.width()) {
            EXPECT_GT(w->width(), s.platz.width());
            EXPECT_TRUE(ZuSchmal(w, s.platz.width()));
        }
    }

    // Every caption fits its control, and every control its parent.
    for (QWidget *w : Element<QTabWidget>("Datenblaetter")->findChildren<QWidget *>()) {
        // The search is recursive and also meets widgets without a name or caption. Their text
        // stays empty, has width 0 and passes.
        SCOPED_TRACE(w->objectName().toStdString());
        QString text;
        int verfuegbar = w->width();
        if (auto *knopf = qobject_cast<QPushButton *>(w)) {
            text = knopf->text().remove(u'&');
            verfuegbar -= 2 * knopf->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
        } else if (auto *box = qobject_cast<QCheckBox *>(w)) {
            // The size hint already includes the tick box itself, so the hint is compared and the
            // text is left empty for the general check below.
            EXPECT_LE(box->sizeHint().width(), box->width());
        } else if (auto *label = qobject_cast<QLabel *>(w)) {
            text = label->text();
            verfuegbar -= 2 * label->frameWidth();
        } else if (auto *gruppe = qobject_cast<QGroupBox *>(w)) {
            text = gruppe->title();
            verfuegbar -= 8;
        }
        EXPECT_LE(w->fontMetrics().horizontalAdvance(text), verfuegbar);
        // Asked only of controls inside a group box, with the same limit as in ZuSchmal.
        if (w->parentWidget() != nullptr
            && qobject_cast<QGroupBox *>(w->parentWidget()) != nullptr) {
            EXPECT_LE(w->geometry().right(), w->parentWidget()->width() - 2);
        }
    }
}

TEST_F(FensterTest, TabulatorFolgtDerMaske)
{
    Starten();
    // focusWidget() is null while no window of the application is active, and the lines below
    // dereference it.
    QApplication::setActiveWindow(&Fenster());
    Element<QLineEdit>("PersnrEdt")->setFocus();

    QStringList folge { QApplication::focusWidget()->objectName() };
    // 32 steps after the starting field give the 33 names compared below.
    for (int i = 0; i < 32; ++i) {
        // Each key goes to the control that has the focus now, so a control that swallowed Tab
        // would show up as a repeated name.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        folge << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(folge,
        QStringList({ "PersnrEdt", "VornEdt", "NachnEdt", "StrasseEdt", "PlzEdt", "OrtEdt",
            "TelEdt", "MitLBox", "MANeuBtn", "SpeichernBtn", "LoeschenBtn", "VerfuegbarCbox",
            "FreiCbox", "fehltcbox", "UrlaubCbox", "FruehCbox", "SpaetCbox", "SpueleCbox",
            "BueffetCBox", "KuecheCBox", "MontagCbox", "DienstagCbox", "MittwochCbox",
            "DonnerstagCbox", "FreitagCbox", "SamstagCbox", "IststundenEdt", "SollstundenEdt",
            "AendernBtn", "LBoxA", "InitBtn", "LadenBtn", "SuchenBtn" }));
}

TEST_F(FensterTest, LadenImMenueWhoDunnitUndSuchenTunNichts)
{
    Belegschaft b;
    b.Neu("Meier", "Anna", 7);
    b.Speichern("mit.dat");
    Starten();
    // Typed in but not added to the list: rereading the file or searching could overwrite it. The
    // last check finds it still in the mask.
    MaskeAusfuellen(QStringLiteral("Neu"), QStringLiteral("Nina"), QStringLiteral("3"));

    Menue("Laden1");
    Menue("WhoDunnit1");
    Klicke("SuchenBtn");

    EXPECT_TRUE(dialoge.Gezeigt().empty());
    EXPECT_EQ(Status(), QString());
    EXPECT_EQ(Zeilen("MitLBox").size(), 1);
    EXPECT_EQ(Text("NachnEdt"), QStringLiteral("Neu"));
}

TEST_F(FensterTest, BeendenMitTastaturFragtNachDenAenderungen)
{
    Belegschaft b;
    b.Neu("Meier", "Anna", 7);
    b.Speichern("mit.dat");
    const std::string vorher = DateiLesen("mit.dat");
    Starten();
    MaskeAusfuellen(QStringLiteral("Neu"), QStringLiteral("Nina"), QStringLiteral("3"));
    // Adding the person changes the list only in memory; that difference from the file is what
    // makes closing ask.
    Klicke("MANeuBtn");
    ASSERT_EQ(Zeilen("MitLBox").size(), 2);
    // The answer must be laid ready first, because the question comes up while the key press
    // further down is still being handled.
    dialoge.AntworteNein();

    // Alt+D opens "&Datei", B chooses "&Beenden".
    QApplication::setActiveWindow(&Fenster());
    QTest::keyClick(&Fenster(), Qt::Key_D, Qt::AltModifier);
    QWidget *menue = QApplication::activePopupWidget();
    ASSERT_NE(menue, nullptr);
    // B triggers the entry at once because no other entry of this menu has that shortcut letter;
    // with two, Qt would only move the highlight.
    QTest::keyClick(menue, Qt::Key_B);

    EXPECT_EQ(dialoge.Texte(),
        QStringList {
            QStringLiteral("Die Mitarbeiterliste wurde geändert. Änderungen speichern?") });
    EXPECT_FALSE(Fenster().isVisible());
    // Answered with No, the window closes and the added person is not written.
    EXPECT_EQ(DateiLesen("mit.dat"), vorher);
}

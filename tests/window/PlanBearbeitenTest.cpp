// The plan by hand in the window: the grid's edit menu with its candidates
// and reasons, clearing with Entf, pins that survive "Woche besetzen",
// "Lücken füllen", the hours after each edit, and undo and redo.

#include "AusgabeHilfen.h"
#include "FensterTest.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QTest>
#include <chrono>

#include <functional>

namespace
{

// What the grid shows for a block nobody has.
const QString Offen = QStringLiteral("??");
// Grid columns, not workplace indexes: 0 is the time, 1 the block number, and the workplaces start
// at 2.
constexpr int Kueche1 = 4;
constexpr int Bueffet1 = 2;

// Drives the plan through clicks, keys and menus and reads it back from the grid. Rows are given
// as block numbers 1 to 26, one more than the table's own row index. An ASSERT inside a helper
// leaves only that helper, so the test itself carries on after it.
class PlanBearbeitenTest : public FensterTest
{
protected:
    QTableWidget *Gitter() { return Element<QTableWidget>("StringGrid1"); }

    // Selects rows von..bis of the column as a user does: a click on the
    // first cell, a click with Shift on the last.
    void Auswaehlen(int spalte, int von, int bis)
    {
        QTableWidget *gitter = Gitter();
        // The grid's page has to be in front before it can be clicked.
        SeiteZeigen(gitter);
        auto klick = [&](int zeile, Qt::KeyboardModifiers tasten) {
            QTableWidgetItem *zelle = gitter->item(zeile - 1, spalte);
            ASSERT_NE(zelle, nullptr);
            // The click position is taken in viewport coordinates, so the cell must be scrolled
            // into view before its rectangle is asked for.
            gitter->scrollToItem(zelle);
            QTest::mouseClick(
                gitter->viewport(), Qt::LeftButton, tasten, gitter->visualItemRect(zelle).center());
        };
        // The plain click drops any earlier selection and sets the anchor from which the click
        // with Shift extends. For a single block the second click is left out.
        klick(von, {});
        if (bis != von)
            klick(bis, Qt::ShiftModifier);
    }

    // Enter opens the edit menu for the selection.
    QMenu *MenueOeffnen()
    {
        // The lines below run only once the key press has been handled, so the menu must open
        // without blocking.
        QTest::keyClick(Gitter(), Qt::Key_Return);
        QMenu *menue = nullptr;
        // Visibility decides, because a closed menu with the same name may still be a child of the
        // grid.
        for (QMenu *m : Gitter()->findChildren<QMenu *>(QStringLiteral("BearbeitenMenue")))
            if (m->isVisible())
                menue = m;
        if (menue == nullptr)
            ADD_FAILURE() << "no edit menu open";
        return menue;
    }

    // Separators appear as "-", so one comparison covers texts, order and grouping.
    static QStringList Eintraege(QMenu *menue)
    {
        QStringList texte;
        for (QAction *a : menue->actions())
            texte << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return texte;
    }

    static QMenu *Untermenue(QMenu *menue, const char *name)
    {
        QMenu *unter = menue->findChild<QMenu *>(QString::fromLatin1(name));
        if (unter == nullptr)
            ADD_FAILURE() << "no submenu " << name;
        return unter;
    }

    // Matches the beginning only, since an employee's entry goes on with the hours left or the
    // reason against him. The number in brackets keeps the beginning unique.
    static QAction *Aktion(QMenu *menue, const QString &anfang)
    {
        for (QAction *a : menue->actions())
            if (a->text().startsWith(anfang))
                return a;
        ADD_FAILURE() << "no menu item " << anfang.toStdString();
        return nullptr;
    }

    // Selects the blocks and puts the employee in through the menu.
    void Einsetzen(int spalte, int von, int bis, const QString &wer, bool weitere = false)
    {
        Auswaehlen(spalte, von, bis);
        QMenu *menue = MenueOeffnen();
        ASSERT_NE(menue, nullptr);
        QMenu *einsetzen = Untermenue(menue, "EinsetzenMenue");
        ASSERT_NE(einsetzen, nullptr);
        // Employees who meet every condition stand directly in the menu; those with a reason
        // against them are one level down and need weitere.
        QMenu *ziel = weitere ? Untermenue(einsetzen, "WeitereMenue") : einsetzen;
        ASSERT_NE(ziel, nullptr);
        QAction *aktion = Aktion(ziel, wer);
        ASSERT_NE(aktion, nullptr);
        // A question or refusal comes up during this call, so the answer in dialoge must be set
        // before Einsetzen.
        aktion->trigger();
    }

    // Finds the action by object name, not by text, because "FesthaltenAktion" serves for both
    // pinning and unpinning.
    void MenuePunkt(int spalte, int von, int bis, const char *name)
    {
        Auswaehlen(spalte, von, bis);
        QMenu *menue = MenueOeffnen();
        ASSERT_NE(menue, nullptr);
        QAction *aktion = menue->findChild<QAction *>(QString::fromLatin1(name));
        ASSERT_NE(aktion, nullptr);
        // Triggering a disabled action does nothing, so without this check the step would be
        // passed over silently.
        ASSERT_TRUE(aktion->isEnabled());
        aktion->trigger();
    }

    // A pin must show twice, as the first line of the tool tip and as an icon; either one alone
    // does not count.
    bool Fest(int spalte, int zeile)
    {
        const QTableWidgetItem *zelle = Gitter()->item(zeile - 1, spalte);
        // Below the pin a cell may name a breach too: a stretch set by hand
        // is often shorter than the shortest the check allows.
        return zelle != nullptr
            && zelle->toolTip().split(u'\n').value(0) == QStringLiteral("festgehalten")
            && !zelle->icon().isNull();
    }

    // Every workplace cell of the day shown, with its pin.
    QStringList Gitterinhalt()
    {
        // Runs column by column with 26 entries each, so Küche 1, block 20 is at index 2 * 26 + 19
        // = 71. A pinned cell gets a "*", which makes a lost pin a difference even when the name
        // stays.
        QStringList inhalt;
        for (int spalte = 2; spalte < Spalten(); ++spalte)
            for (int zeile = 1; zeile <= 26; ++zeile)
                inhalt << Zelle(spalte, zeile) + (Fest(spalte, zeile) ? "*" : "");
        return inhalt;
    }

    // Ist of every employee, as the hours page shows them.
    // The hours page as it shows when brought to the front; then the page
    // that was in front is again.
    QStringList Stunden()
    {
        auto *blaetter = Element<QTabWidget>("Datenblaetter");
        // The page in front is remembered and restored, so reading the hours does not change what
        // the next step finds.
        const int vorher = blaetter->currentIndex();
        auto *tabelle = Element<QTableWidget>("StundenGrid");
        SeiteZeigen(tabelle);
        QStringList ist;
        for (int z = 0; z < tabelle->rowCount(); ++z)
            // Column 5: Geplant.
            ist << tabelle->item(z, 0)->text() + ": " + tabelle->item(z, 5)->text();
        blaetter->setCurrentIndex(vorher);
        return ist;
    }
};

// Each of them misses one condition for Küche 1 on Dienstag, 8:00 to 8:30;
// Graf is already at Büffet 1 then.
void KleineBelegschaft()
{
    // Albers and Berg have nothing against them and remain as candidates. Berg has more hours left
    // but the higher number, so an order by hours differs from one by number. Day 2 for Clausen is
    // Dienstag, as days count from 1 here.
    Belegschaft b;
    b.Neu("Albers", "Eva", 1).SetSollstunden(6.5);
    b.Neu("Berg", "Bea", 2).SetSollstunden(20);
    b.Neu("Clausen", "Carl", 3).SetTag(2, 0);
    b.Neu("Dorn", "Dora", 4).SetFrueh(0);
    b.Neu("Ebert", "Emil", 5).SetKueche(0);
    b.Neu("Falk", "Fred", 6).SetStatus(1);
    b.Neu("Graf", "Gina", 7).SetSollstunden(30);
    b.Speichern("mit.dat");
}

} // namespace

TEST_F(PlanBearbeitenTest, MenueZeigtKandidatenNachRestStundenUndDieGruendeDerAnderen)
{
    // A week without public holidays: all six days are planned.
    SetzeHeute(std::chrono::year(2026) / 12 / 14);
    KleineBelegschaft();
    Starten();
    Menue("Besetzungsliste1");
    // Entry 1 is Dienstag, the day on which Clausen does not work.
    WaehleEintrag("TageCombo", 1);
    // Block 2 starts at 8:00, as block 1 starts at 7:30 and a block lasts half an hour. It
    // overlaps the selection below in its first block only.
    Einsetzen(Bueffet1, 2, 2, QStringLiteral("Graf, Gina (7)"));

    Auswaehlen(Kueche1, 2, 3);
    QMenu *menue = MenueOeffnen();
    ASSERT_NE(menue, nullptr);

    EXPECT_EQ(Eintraege(menue), QStringList({ "Einsetzen", "Freigeben\tEntf", "Festhalten" }));
    // Both selected blocks are open, so there is nothing to clear.
    EXPECT_FALSE(menue->findChild<QAction *>(QStringLiteral("FreigebenAktion"))->isEnabled());
    QMenu *einsetzen = Untermenue(menue, "EinsetzenMenue");
    ASSERT_NE(einsetzen, nullptr);
    // Most hours left first: Berg with 20 before Albers with 6,5. The separator sets the
    // candidates apart from the submenu.
    EXPECT_EQ(Eintraege(einsetzen),
        QStringList({ "Berg, Bea (2) – noch 20 Std.", "Albers, Eva (1) – noch 6,5 Std.", "-",
            "Weitere Mitarbeiter…" }));
    QMenu *weitere = Untermenue(einsetzen, "WeitereMenue");
    ASSERT_NE(weitere, nullptr);
    // Each of the five shows his own reason, and for Graf it names the time and the workplace of
    // the clash.
    EXPECT_EQ(Eintraege(weitere),
        QStringList({ "Clausen, Carl (3) – arbeitet dienstags nicht",
            "Dorn, Dora (4) – nur Spätschicht", "Ebert, Emil (5) – nicht für Küche",
            "Falk, Fred (6) – nicht verfügbar", "Graf, Gina (7) – um 8:00 schon in Büffet 1" }));
    // The open popup would otherwise outlive the checks.
    menue->close();
}

TEST_F(PlanBearbeitenTest, EinsetzenHaeltFestUndDieStundenFolgen)
{
    // A week without public holidays: all six days are planned.
    SetzeHeute(std::chrono::year(2026) / 12 / 14);
    KleineBelegschaft();
    Starten();
    Menue("Besetzungsliste1");

    Einsetzen(Kueche1, 2, 5, QStringLiteral("Berg, Bea (2)"));

    // Blocks 1 and 6 are read as well, to show that the insertion stops at the edges of the
    // selection.
    EXPECT_EQ(Spalte(Kueche1, 1, 6),
        QStringList(
            { Offen, "Berg, Bea (2)", "Berg, Bea (2)", "Berg, Bea (2)", "Berg, Bea (2)", Offen }));
    EXPECT_TRUE(Fest(Kueche1, 2));
    EXPECT_TRUE(Fest(Kueche1, 5));
    EXPECT_FALSE(Fest(Kueche1, 1));
    // Four blocks of half an hour are 2 hours; clearing two of them below leaves 1.
    EXPECT_EQ(Status(), QStringLiteral("Berg, Bea: 2 von 20 Stunden"));
    EXPECT_TRUE(Stunden().contains(QStringLiteral("Berg, Bea: 2")));

    // Entf clears, the hours go back.
    Auswaehlen(Kueche1, 4, 5);
    // Entf works on the grid's selection directly, without opening the menu.
    QTest::keyClick(Gitter(), Qt::Key_Delete);
    EXPECT_EQ(Spalte(Kueche1, 3, 5), QStringList({ "Berg, Bea (2)", Offen, Offen }));
    EXPECT_EQ(Status(), QStringLiteral("Berg, Bea: 1 von 20 Stunden"));
    EXPECT_TRUE(Stunden().contains(QStringLiteral("Berg, Bea: 1")));

    // Lösen takes the pin away and keeps the employee.
    MenuePunkt(Kueche1, 2, 3, "FesthaltenAktion");
    // Both blocks were pinned, so the same action that pins now releases them.
    EXPECT_FALSE(Fest(Kueche1, 2));
    EXPECT_EQ(Zelle(Kueche1, 2), QStringLiteral("Berg, Bea (2)"));
}

TEST_F(PlanBearbeitenTest, DoppelbelegungUndNichtVerfuegbarWerdenMitGrundAbgelehnt)
{
    KleineBelegschaft();
    Starten();
    Menue("Besetzungsliste1");
    Einsetzen(Kueche1, 2, 3, QStringLiteral("Berg, Bea (2)"));
    const QStringList vorher = Gitterinhalt();
    // Empties the record of dialogs, so that the texts below come from the refused attempts alone.
    dialoge.Vergessen();

    // Only block 2 clashes with Küche 1, yet the whole selection is refused: the comparison with
    // vorher shows that block 1 stays open too.
    Einsetzen(Bueffet1, 1, 2, QStringLiteral("Berg, Bea (2)"), true);
    EXPECT_EQ(dialoge.Texte(), QStringList { QStringLiteral("um 8:00 schon in Küche 1") });
    Einsetzen(Bueffet1, 5, 5, QStringLiteral("Falk, Fred (6)"), true);
    // The texts add up, so the first refusal is still in front of the second.
    EXPECT_EQ(dialoge.Texte(),
        QStringList(
            { QStringLiteral("um 8:00 schon in Küche 1"), QStringLiteral("nicht verfügbar") }));

    EXPECT_EQ(Gitterinhalt(), vorher);
    EXPECT_EQ(
        Element<QAction>("Rueckgaengig1")->text(), QStringLiteral("Rückgängig: Einsetzen\tStrg+Z"));
}

TEST_F(PlanBearbeitenTest, AndereGruendeFragenTrotzdemEinsetzen)
{
    KleineBelegschaft();
    Starten();
    Menue("Besetzungsliste1");

    // Unlike a double booking, a missing skill is only a question. "Nein" has to leave the cells
    // open, "Ja" puts the employee in all the same.
    dialoge.AntworteNein();
    Einsetzen(Kueche1, 1, 2, QStringLiteral("Ebert, Emil (5)"), true);
    EXPECT_EQ(dialoge.Texte(),
        QStringList { QStringLiteral("Ebert, Emil (5): nicht für Küche. Trotzdem einsetzen?") });
    EXPECT_EQ(Zelle(Kueche1, 1), Offen);

    dialoge.AntworteJa();
    Einsetzen(Kueche1, 1, 2, QStringLiteral("Ebert, Emil (5)"), true);
    EXPECT_EQ(Spalte(Kueche1, 1, 2), QStringList({ "Ebert, Emil (5)", "Ebert, Emil (5)" }));
    // Two blocks make 1 hour. Ebert was given no target hours of his own, so the 40 is the value
    // Belegschaft starts with.
    EXPECT_EQ(Status(), QStringLiteral("Ebert, Emil: 1 von 40 Stunden"));
}

TEST_F(PlanBearbeitenTest, FesteBloeckeUeberstehenWocheBesetzenUndStehenImCsv)
{
    Vielseitige(10);
    Starten();
    Klicke("BerechnenBtn");
    // Index 9 is the employee with number 10, the one the CSV row below names.
    const QString zehnter = VielseitigerEintrag(9);
    Einsetzen(Kueche1, 3, 4, zehnter);
    ASSERT_EQ(Zelle(Kueche1, 3), zehnter);

    Klicke("BerechnenBtn");

    EXPECT_EQ(Spalte(Kueche1, 3, 4), QStringList({ zehnter, zehnter }));
    EXPECT_TRUE(Fest(Kueche1, 3));
    EXPECT_TRUE(Fest(Kueche1, 4));
    EXPECT_NE(Zelle(Kueche1, 2), zehnter);
    // The pin splits the early shift, but the blocks before and after it still go to the same
    // person.
    EXPECT_EQ(Zelle(Kueche1, 2), Zelle(Kueche1, 5));

    dialoge.WaehleDatei(QStringLiteral("plan.csv"));
    Menue("PlanCsv1");
    QFile datei(QStringLiteral("plan.csv"));
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QStringList zeilen = QString::fromUtf8(datei.readAll()).split(u'\n');
    // One row for each pinned block, 3 and 4, and none for the blocks planned automatically.
    EXPECT_EQ(zeilen.filter(QStringLiteral(";ja")).size(), 2);
    EXPECT_TRUE(zeilen.contains(
        QStringLiteral("2026-12-21;Montag;Küche 1;früh;3;8:30;") + "Jung;Eva;10;ja"))
        << zeilen.filter(QStringLiteral(";ja")).join(u'\n').toStdString();
}

TEST_F(PlanBearbeitenTest, LueckenFuellenBehaeltJedenBesetztenBlock)
{
    Vielseitige(10);
    Starten();
    Klicke("BerechnenBtn");
    Auswaehlen(Bueffet1, 3, 6);
    QTest::keyClick(Gitter(), Qt::Key_Delete);
    // Overwrites two planned blocks and pins them, so filling the gaps has to respect planned and
    // pinned blocks alike.
    Einsetzen(Kueche1, 20, 21, VielseitigerEintrag(9));
    const QStringList vorher = Gitterinhalt();
    // Just the four blocks cleared in Büffet 1 are open. Without a gap the button would have
    // nothing to prove.
    ASSERT_EQ(vorher.count(Offen), 4);

    Klicke("LueckenBtn");

    const QStringList nachher = Gitterinhalt();
    EXPECT_EQ(nachher.count(Offen), 0);
    for (int i = 0; i < vorher.size(); ++i)
        if (vorher[i] != Offen) {
            // Compares the pin mark along with the name; blocks that were open before are left out
            // because they are meant to change.
            EXPECT_EQ(nachher[i], vorher[i]) << i;
        }
    EXPECT_EQ(Status(), QStringLiteral("Alle Schichten erfolgreich besetzt"));
}

// Each sequence is undone step by step and redone: the grid, its pins and
// the hours come back exactly each time.
TEST_F(PlanBearbeitenTest, RueckgaengigUndWiederholenStellenPlanUndStundenHer)
{
    Vielseitige(10);
    Starten();
    Menue("Besetzungsliste1");
    auto *rueckgaengig = Element<QAction>("Rueckgaengig1");
    auto *wiederholen = Element<QAction>("Wiederholen1");
    EXPECT_EQ(
        rueckgaengig->shortcuts(), QList<QKeySequence>({ QKeySequence(QStringLiteral("Ctrl+Z")) }));
    EXPECT_EQ(wiederholen->shortcuts(),
        QList<QKeySequence>({ QKeySequence(QStringLiteral("Ctrl+Y")),
            QKeySequence(QStringLiteral("Ctrl+Shift+Z")) }));
    EXPECT_FALSE(rueckgaengig->isEnabled());
    // The hours page shows every employee from here on.
    SeiteZeigen(Element<QTableWidget>("StundenGrid"));

    // name is the text the undo and redo entries must show for the step, tun carries it out.
    struct Schritt {
        QString name;
        std::function<void()> tun;
    };
    // The steps build on each other: the insertion pins blocks 1 to 4, "Lösen" frees only two of
    // them, and the gaps to fill are those "Freigeben" made.
    const std::vector<Schritt> schritte = {
        { "Woche besetzen", [&] { Klicke("BerechnenBtn"); } },
        { "Einsetzen", [&] { Einsetzen(Kueche1, 1, 4, VielseitigerEintrag(9)); } },
        { "Freigeben",
            [&] {
                // Blocks 10 to 16 reach across the change from early to late after block 13, so
                // both shifts lose a part.
                Auswaehlen(Bueffet1, 10, 16);
                QTest::keyClick(Gitter(), Qt::Key_Delete);
            } },
        { "Lösen", [&] { MenuePunkt(Kueche1, 1, 2, "FesthaltenAktion"); } },
        { "Lücken füllen", [&] { Klicke("LueckenBtn"); } },
        { "Festhalten", [&] { MenuePunkt(Bueffet1, 1, 26, "FesthaltenAktion"); } },
        { "Woche besetzen", [&] { Klicke("BerechnenBtn"); } },
    };
    struct Stand {
        QStringList gitter;
        QStringList stunden;
    };
    auto jetzt = [&] { return Stand { Gitterinhalt(), Stunden() }; };
    // Entry 0 is the state before the first step and entry i the one after i steps, so seven steps
    // give eight states.
    std::vector<Stand> staende { jetzt() };
    for (const Schritt &schritt : schritte) {
        schritt.tun();
        staende.push_back(jetzt());
        EXPECT_EQ(rueckgaengig->text(), "Rückgängig: " + schritt.name + "\tStrg+Z");
    }
    // Undoing step i - 1 must lead back to state i - 1. The index is unsigned, so the loop counts
    // from the size down to 1 and never passes below zero.
    for (std::size_t i = schritte.size(); i > 0; --i) {
        ASSERT_TRUE(rueckgaengig->isEnabled());
        Menue("Rueckgaengig1");
        EXPECT_EQ(Gitterinhalt(), staende[i - 1].gitter)
            << "undo of " << schritte[i - 1].name.toStdString();
        EXPECT_EQ(Stunden(), staende[i - 1].stunden)
            << "undo of " << schritte[i - 1].name.toStdString();
        // The step just undone is the one offered for redoing.
        EXPECT_EQ(wiederholen->text(), "Wiederholen: " + schritte[i - 1].name + "\tStrg+Y");
    }
    EXPECT_FALSE(rueckgaengig->isEnabled());
    // With nothing left to undo the entry loses the step's name.
    EXPECT_EQ(rueckgaengig->text(), QStringLiteral("Rückgängig\tStrg+Z"));
    // Forward again: redoing step i - 1 must lead to state i, pins and hours included.
    for (std::size_t i = 1; i <= schritte.size(); ++i) {
        Menue("Wiederholen1");
        EXPECT_EQ(Gitterinhalt(), staende[i].gitter)
            << "redo of " << schritte[i - 1].name.toStdString();
        EXPECT_EQ(Stunden(), staende[i].stunden)
            << "redo of " << schritte[i - 1].name.toStdString();
    }
    EXPECT_FALSE(wiederholen->isEnabled());
}

TEST_F(PlanBearbeitenTest, RueckgaengigNimmtEinenNeuenArbeitsplatzWiederWeg)
{
    Vielseitige(3);
    Starten();
    // Entry 1 of the list is Küche. One exists already, so the new workplace gets number 2.
    WaehleEintrag("APCombo", 1);
    Klicke("APNeuBtn");
    EXPECT_EQ(Zeilen("APList").last(), QStringLiteral("Küche 2"));
    EXPECT_EQ(Element<QAction>("Rueckgaengig1")->text(),
        QStringLiteral("Rückgängig: Neuer Arbeitsplatz\tStrg+Z"));

    Menue("Rueckgaengig1");
    EXPECT_EQ(Zeilen("APList"), QStringList({ "Büffet 1", "Büffet 2", "Küche 1", "Spüle 1" }));
    // Time, block and the four standard workplaces; a fifth workplace makes it 7.
    EXPECT_EQ(Spalten(), 6);

    Menue("Wiederholen1");
    EXPECT_EQ(Zeilen("APList").last(), QStringLiteral("Küche 2"));
    EXPECT_EQ(Spalten(), 7);
    Menue("Rueckgaengig1");
    // The counters went back too: the next Küche is number 2 again.
    Klicke("APNeuBtn");
    EXPECT_EQ(Zeilen("APList").last(), QStringLiteral("Küche 2"));
    // A new step after an undo discards what could have been redone.
    EXPECT_FALSE(Element<QAction>("Wiederholen1")->isEnabled());
}

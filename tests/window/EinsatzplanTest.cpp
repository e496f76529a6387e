/*
 * Runs the weekly plan through the real window: staff are saved to mit.dat, the window starts,
 * buttons and menus are clicked, and the grid, lists, status line and dialogs are compared with
 * expected texts. The expected names come from VielseitigerEintrag(), which relies on shifts being
 * filled in staff order. Staff must be saved before Starten(), and the grid shows one day at a
 * time, so the selected day decides what a cell check means.
 */
#include "AusgabeHilfen.h"
#include "FensterTest.h"

#include <QTest>
#include <chrono>

namespace
{

const QString Offen = QStringLiteral("??");
const QString AlleBesetzt = QStringLiteral("Alle Schichten erfolgreich besetzt");
const QString NichtAlleBesetzt = QStringLiteral("Es konnten nicht alle Schichten besetzt werden");

QStringList Mal(int anzahl, const QString &text)
{
    QStringList zellen;
    for (int i = 0; i < anzahl; ++i)
        zellen << text;
    return zellen;
}

// In the order of the grid's columns, which start at 2; hence the index spalte - 2 in the tests.
const QStringList Arbeitsplaetze { QStringLiteral("Büffet 1"), QStringLiteral("Büffet 2"),
    QStringLiteral("Küche 1"), QStringLiteral("Spüle 1") };

} // namespace

TEST_F(FensterTest, VorDerPlanungSindAlleSchichtenOffen)
{
    Vielseitige(3);
    Starten();
    ASSERT_EQ(AktiveSeite(), 0);

    Menue("Besetzungsliste1");

    EXPECT_EQ(AktiveSeite(), 1);
    // Two columns for time and block number plus the four workplaces.
    ASSERT_EQ(Spalten(), 6);
    for (int spalte = 2; spalte < 6; ++spalte) {
        EXPECT_EQ(Zelle(spalte, 0), Arbeitsplaetze[spalte - 2]);
        EXPECT_EQ(Spalte(spalte, 1, 26), Mal(26, Offen)) << spalte;
    }
    EXPECT_EQ(Status(), QString());
}

TEST_F(FensterTest, WocheBesetzenZeigtDenPlanDesMontags)
{
    Vielseitige(10);
    Starten();

    Klicke("BerechnenBtn");

    EXPECT_EQ(Status(), AlleBesetzt);
    ASSERT_EQ(Spalten(), 6);
    EXPECT_EQ(Zelle(0, 0), QStringLiteral("Zeit"));
    EXPECT_EQ(Zelle(1, 0), QStringLiteral("Block"));
    // The eight shifts of the day go to the first eight, early then late.
    for (int spalte = 2; spalte < 6; ++spalte) {
        SCOPED_TRACE(spalte);
        EXPECT_EQ(Zelle(spalte, 0), Arbeitsplaetze[spalte - 2]);
        // Each workplace takes two people: column 3 gives 2, so Conrad works blocks 1 to 13 and
        // Dietz blocks 14 to 26.
        const int frueh = 2 * (spalte - 2);
        EXPECT_EQ(Spalte(spalte, 1, 13), Mal(13, VielseitigerEintrag(frueh)));
        EXPECT_EQ(Spalte(spalte, 14, 26), Mal(13, VielseitigerEintrag(frueh + 1)));
    }
    EXPECT_EQ(Zelle(0, 1), QStringLiteral("7:30"));
    // Blocks are half an hour apart: row 9 is 7:30 plus eight steps. Row 10 then jumps a full hour
    // to 12:30, and sixteen more steps end at 20:30.
    EXPECT_EQ(Zelle(0, 9), QStringLiteral("11:30"));
    EXPECT_EQ(Zelle(0, 10), QStringLiteral("12:30"));
    EXPECT_EQ(Zelle(0, 26), QStringLiteral("20:30"));
    EXPECT_EQ(Zelle(1, 14), QStringLiteral("14"));
}

TEST_F(FensterTest, OhneMitarbeiterBleibtJedeSchichtOffen)
{
    Starten();

    Klicke("BerechnenBtn");

    EXPECT_EQ(Status(), NichtAlleBesetzt);
    ASSERT_EQ(Spalten(), 6);
    for (int spalte = 2; spalte < 6; ++spalte)
        EXPECT_EQ(Spalte(spalte, 1, 26), Mal(26, Offen)) << spalte;
}

TEST_F(FensterTest, TeilweiseBesetzteSchichtWirdBisZurSpaetschichtMitFragezeichenAufgefuellt)
{
    // A week without public holidays: all six days are planned.
    SetzeHeute(std::chrono::year(2026) / 12 / 14);
    Vielseitige(3);
    Starten();
    Klicke("BerechnenBtn");
    // Conrad must fill these cells first, or the later check that none of them keeps his name
    // would prove nothing.
    ASSERT_EQ(Spalte(3, 1, 13), Mal(13, VielseitigerEintrag(2)));

    // With five hours each, nobody can take a whole shift: the shifts are
    // split and the third one stays incomplete.
    for (int zeile = 0; zeile < 3; ++zeile) {
        WaehleZeile(zeile);
        Tippe("SollstundenEdt", QStringLiteral("5"));
        Klicke("AendernBtn");
    }
    Klicke("BerechnenBtn");

    EXPECT_EQ(Status(), NichtAlleBesetzt);
    // Five hours are ten blocks each, 30 in all: Albers takes 1 to 10, Brandt 11 to 20, Conrad 21
    // to 26. Conrad's last four blocks go to the next column.
    EXPECT_EQ(Spalte(2, 1, 26),
        Mal(10, VielseitigerEintrag(0)) + Mal(10, VielseitigerEintrag(1))
            + Mal(6, VielseitigerEintrag(2)));
    // Büffet 2 early has four blocks; no cell keeps Conrad from the first plan.
    EXPECT_EQ(Spalte(3, 1, 13), Mal(4, VielseitigerEintrag(2)) + Mal(9, Offen));
    EXPECT_EQ(Spalte(3, 14, 26), Mal(13, Offen));
    for (int spalte = 4; spalte < 6; ++spalte)
        EXPECT_EQ(Spalte(spalte, 1, 26), Mal(26, Offen)) << spalte;
    EXPECT_TRUE(dialoge.Gezeigt().empty());
}

TEST_F(FensterTest, TagesauswahlZeigtDenPlanDesGewaehltenTages)
{
    // A week without public holidays: all six days are planned.
    SetzeHeute(std::chrono::year(2026) / 12 / 14);
    Belegschaft b;
    TMitarbeiter &montag = b.Neu("Montag", "Mo", 1);
    TMitarbeiter &samstag = b.Neu("Samstag", "Sa", 6);
    // Each of the two can work on one day only, so the name in the grid tells which day is shown.
    for (int tag = ErsterTag; tag <= LetzterTag; ++tag) {
        montag.SetTag(tag, tag == 1);
        samstag.SetTag(tag, tag == 6);
    }
    b.Speichern("mit.dat");
    Starten();
    Klicke("BerechnenBtn");
    ASSERT_EQ(Zelle(2, 1), QStringLiteral("Montag, Mo (1)"));

    WaehleEintrag("TageCombo", 5);
    EXPECT_EQ(Spalte(2, 1, 13), Mal(13, QStringLiteral("Samstag, Sa (6)")));
    // The only person free on Saturday has the early shift, so the late one stays open.
    EXPECT_EQ(Spalte(2, 14, 26), Mal(13, Offen));

    WaehleEintrag("TageCombo", 0);
    EXPECT_EQ(Spalte(2, 1, 13), Mal(13, QStringLiteral("Montag, Mo (1)")));

    // Typed text selects no day: a range error, and the day shown stays.
    WaehleEintrag("TageCombo", 5);
    // The key goes to the combo's edit field and adds an x to the day's text, which then matches
    // no entry.
    auto *tage = Element<QComboBox>("TageCombo");
    QTest::keyClick(tage->lineEdit(), Qt::Key_X);
    EXPECT_EQ(dialoge.Texte(), QStringList { QStringLiteral("Fehler bei Bereichsprüfung.") });
    EXPECT_EQ(tage->currentIndex(), -1);
    EXPECT_EQ(tage->currentText(), QStringLiteral("Samstag, 19.12.x"));
    // Refreshing without a selected day must keep Saturday and, as the count below shows, raise no
    // second error.
    Klicke("AktualisierenBtn");
    EXPECT_EQ(Zelle(2, 1), QStringLiteral("Samstag, Sa (6)"));
    EXPECT_EQ(dialoge.Gezeigt().size(), 1u);
}

TEST_F(FensterTest, ArbeitsplatzlisteErscheintAufAnforderung)
{
    Starten();
    EXPECT_TRUE(Zeilen("APList").isEmpty());

    Klicke("APListAktualisierenBtn");
    EXPECT_EQ(Zeilen("APList"), Arbeitsplaetze);

    // Leaves the list's page first, so that the menu's switch to page 3 can be seen.
    Klicke("InitBtn");
    ASSERT_EQ(AktiveSeite(), 0);
    Menue("Arbeitsplatzliste1");
    EXPECT_EQ(AktiveSeite(), 3);
    EXPECT_EQ(Zeilen("APList"), Arbeitsplaetze);
}

TEST_F(FensterTest, NeuerArbeitsplatzKommtAnJedenTagUndInDenPlan)
{
    Vielseitige(10);
    Starten();

    WaehleEintrag("APCombo", 1);
    Klicke("APNeuBtn");

    // The number continues within the kind: Küche 1 exists, so the new one is Küche 2.
    EXPECT_EQ(Zeilen("APList"), Arbeitsplaetze + QStringList { QStringLiteral("Küche 2") });
    Klicke("AktualisierenBtn");
    ASSERT_EQ(Spalten(), 7);
    EXPECT_EQ(Zelle(6, 0), QStringLiteral("Küche 2"));
    EXPECT_EQ(Spalte(6, 1, 26), Mal(26, Offen));

    Klicke("BerechnenBtn");
    EXPECT_EQ(Status(), AlleBesetzt);
    // The new workplace adds two shifts to the eight, which uses up the ten employees: Imhof
    // early, Jung late.
    EXPECT_EQ(Spalte(6, 1, 13), Mal(13, VielseitigerEintrag(8)));
    EXPECT_EQ(Spalte(6, 14, 26), Mal(13, VielseitigerEintrag(9)));

    // Thursday stands for the other days: the workplace was not added to Monday alone.
    WaehleEintrag("TageCombo", 3);
    EXPECT_EQ(Spalten(), 7);
    EXPECT_EQ(Zelle(6, 0), QStringLiteral("Küche 2"));
}

TEST_F(FensterTest, GetippterArbeitsplatzOhneAuswahlBleibtNamenlosUndUnbesetzt)
{
    Vielseitige(10);
    Starten();
    Klicke("BerechnenBtn");
    ASSERT_EQ(Status(), AlleBesetzt);

    auto *arten = Element<QComboBox>("APCombo");
    Klicke("APListAktualisierenBtn");
    // Typing selects no entry of the list, so the new workplace gets no kind to build a name from.
    QTest::keyClicks(arten->lineEdit(), QStringLiteral("Bar"));
    Klicke("APNeuBtn");

    EXPECT_EQ(Zeilen("APList"), Arbeitsplaetze + QStringList { QString() });
    Klicke("BerechnenBtn");
    // Imhof and Jung are still free, so the column stays open because of the workplace and not for
    // lack of staff.
    EXPECT_EQ(Status(), NichtAlleBesetzt);
    ASSERT_EQ(Spalten(), 7);
    EXPECT_EQ(Zelle(6, 0), QString());
    EXPECT_EQ(Spalte(6, 1, 26), Mal(26, Offen));
    EXPECT_TRUE(dialoge.Gezeigt().empty());
}

TEST_F(FensterTest, ZellenDesPlansSindNichtEditierbar)
{
    Vielseitige(10);
    Starten();
    Klicke("BerechnenBtn");
    auto *gitter = Element<QTableWidget>("StringGrid1");
    // Item row 0 is block 1, the cell that Zelle(2, 1) reads below. The rectangle is in viewport
    // coordinates, so the double click goes to the viewport.
    const QRect zelle = gitter->visualItemRect(gitter->item(0, 2));

    QTest::mouseDClick(gitter->viewport(), Qt::LeftButton, {}, zelle.center());
    QTest::keyClicks(gitter, QStringLiteral("xyz"));
    QTest::keyClick(gitter, Qt::Key_F2);
    // An editor opened by F2 would hold the focus, so the keys go to whatever has it now.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("xyz"));

    EXPECT_EQ(Zelle(2, 1), VielseitigerEintrag(0));
}

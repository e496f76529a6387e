// The workplace page: renaming and removing a workplace of the shown week,
// each one step of the history and kept in plaene.db, and the list that
// follows the week without "Aktualisieren".

#include "AusgabeHilfen.h"
#include "FensterTest.h"

#include "uPlanablage.h"

#include <QTest>

#include <optional>

namespace
{

constexpr TKalenderwoche KW51 { 2026, 51 };
constexpr TKalenderwoche KW52 { 2026, 52 };

const QStringList Standard { QStringLiteral("Büffet 1"), QStringLiteral("Büffet 2"),
    QStringLiteral("Küche 1"), QStringLiteral("Spüle 1") };

class ArbeitsplaetzeTest : public FensterTest
{
protected:
    // Starts on the workplace page with the week shown.
    void StartenMitListe()
    {
        Starten();
        Menue("Arbeitsplatzliste1");
        ASSERT_EQ(Zeilen("APList"), Standard);
    }

    void Waehle(int zeile) { Element<QListWidget>("APList")->setCurrentRow(zeile); }

    void Umbenennen(int zeile, const QString &name)
    {
        Waehle(zeile);
        // keyClicks types ASCII only.
        Element<QLineEdit>("APNameEdt")->setText(name);
        Klicke("APUmbenennenBtn");
    }

    // The grid's workplace headers, columns 2 on.
    QStringList Koepfe()
    {
        QStringList koepfe;
        for (int spalte = 2; spalte < Spalten(); ++spalte)
            koepfe << Zelle(spalte, 0);
        return koepfe;
    }

    // The kept week's workplace names, as a second program reads them.
    QStringList GehalteneNamen(TKalenderwoche kw)
    {
        TPlanablage ablage(verzeichnis.Datei("plaene.db"), TPlanablage::TModus::NurLesen);
        const std::optional<TGehalteneWoche> woche = ablage.LadeWoche(kw);
        QStringList namen;
        if (woche)
            for (const TPlanArbeitsplatz &platz : woche->Arbeitsplaetze)
                namen << QString::fromLatin1(platz.Name.c_str());
        return namen;
    }

    QString LetzterFehler()
    {
        return dialoge.Gezeigt().empty() ? QString() : dialoge.Gezeigt().back().text;
    }
};

TEST_F(ArbeitsplaetzeTest, RenameIsKeptShownInTheGridAndUndone)
{
    StartenMitListe();
    Umbenennen(2, QStringLiteral("Küche Grill"));

    const QStringList umbenannt { QStringLiteral("Büffet 1"), QStringLiteral("Büffet 2"),
        QStringLiteral("Küche Grill"), QStringLiteral("Spüle 1") };
    EXPECT_TRUE(dialoge.Gezeigt().empty()) << LetzterFehler().toStdString();
    EXPECT_EQ(Zeilen("APList"), umbenannt);
    EXPECT_EQ(GehalteneNamen(KW52), umbenannt);
    EXPECT_EQ(Element<QAction>("Rueckgaengig1")->text(),
        QStringLiteral("Rückgängig: Arbeitsplatz umbenennen\tStrg+Z"));
    Klicke("AktualisierenBtn");
    EXPECT_EQ(Koepfe(), umbenannt);

    // A workplace added after the rename is one more step of its own.
    WaehleEintrag("APCombo", 1);
    Klicke("APNeuBtn");
    EXPECT_EQ(Zeilen("APList").last(), QStringLiteral("Küche 2"));
    Menue("Rueckgaengig1");

    Menue("Rueckgaengig1");
    EXPECT_EQ(Zeilen("APList"), Standard);
    EXPECT_EQ(Koepfe(), Standard);
    EXPECT_EQ(GehalteneNamen(KW52), Standard);
    Menue("Wiederholen1");
    EXPECT_EQ(Koepfe(), umbenannt);

    // Kept across a restart.
    Zerstoeren();
    Starten();
    Menue("Arbeitsplatzliste1");
    EXPECT_EQ(Zeilen("APList"), umbenannt);
}

TEST_F(ArbeitsplaetzeTest, RenameIsRefusedWithTheReasonAndChangesNothing)
{
    struct Fall {
        int zeile;
        QString name;
        QString meldung;
    };
    const std::vector<Fall> faelle {
        { 1, QStringLiteral("Büffet 1"),
            QStringLiteral("Den Arbeitsplatz Büffet 1 gibt es in dieser Woche schon.") },
        { 2, QStringLiteral("Grill"),
            QStringLiteral(
                "Der Name muss mit „Küche “ beginnen: die Art bestimmt, wer dort arbeiten kann.") },
        { 3, QStringLiteral("Küche 9"),
            QStringLiteral(
                "Der Name muss mit „Spüle “ beginnen: die Art bestimmt, wer dort arbeiten kann.") },
        { 0, QStringLiteral("Büffet"),
            QStringLiteral("Der Name muss mit „Büffet “ beginnen: die Art bestimmt, wer dort "
                           "arbeiten kann.") },
    };
    StartenMitListe();
    for (const Fall &fall : faelle) {
        dialoge.Vergessen();
        Umbenennen(fall.zeile, fall.name);
        EXPECT_EQ(LetzterFehler(), fall.meldung) << fall.name.toStdString();
        EXPECT_EQ(Zeilen("APList"), Standard) << fall.name.toStdString();
    }
    EXPECT_FALSE(Element<QAction>("Rueckgaengig1")->isEnabled());
}

TEST_F(ArbeitsplaetzeTest, AnEmptyWorkplaceIsRemovedAndUndoBringsItBack)
{
    StartenMitListe();
    Waehle(1);
    Klicke("APEntfernenBtn");

    const QStringList ohne { QStringLiteral("Büffet 1"), QStringLiteral("Küche 1"),
        QStringLiteral("Spüle 1") };
    EXPECT_TRUE(dialoge.Gezeigt().empty()) << LetzterFehler().toStdString();
    EXPECT_EQ(Zeilen("APList"), ohne);
    EXPECT_EQ(GehalteneNamen(KW52), ohne);
    Klicke("AktualisierenBtn");
    EXPECT_EQ(Koepfe(), ohne);

    Menue("Rueckgaengig1");
    EXPECT_EQ(Zeilen("APList"), Standard);
    EXPECT_EQ(Koepfe(), Standard);
    EXPECT_EQ(GehalteneNamen(KW52), Standard);

    // The last one stays, so that the week is never taken for one unplanned.
    Menue("Arbeitsplatzliste1");
    for (int i = 0; i < 3; ++i) {
        Waehle(0);
        Klicke("APEntfernenBtn");
    }
    ASSERT_EQ(Zeilen("APList"), QStringList { QStringLiteral("Spüle 1") });
    Waehle(0);
    Klicke("APEntfernenBtn");
    EXPECT_EQ(LetzterFehler(), QStringLiteral("Der letzte Arbeitsplatz der Woche bleibt."));
    EXPECT_EQ(Zeilen("APList"), QStringList { QStringLiteral("Spüle 1") });
}

TEST_F(ArbeitsplaetzeTest, AStaffedWorkplaceIsNotRemovedAndTheMessageSaysWhy)
{
    Vielseitige(10);
    StartenMitListe();
    Klicke("BerechnenBtn");
    Menue("Arbeitsplatzliste1");
    dialoge.Vergessen();

    Waehle(2);
    Klicke("APEntfernenBtn");
    // Friday and Saturday are holidays and closed: four days of 26 blocks.
    EXPECT_EQ(LetzterFehler(),
        QStringLiteral("Küche 1 ist in 104 Blöcken besetzt und bleibt; erst die Blöcke "
                       "freigeben, dann entfernen."));
    EXPECT_EQ(Zeilen("APList"), Standard);
    EXPECT_EQ(GehalteneNamen(KW52), Standard);
    EXPECT_EQ(Element<QAction>("Rueckgaengig1")->text(),
        QStringLiteral("Rückgängig: Woche besetzen\tStrg+Z"));
}

TEST_F(ArbeitsplaetzeTest, TheListFollowsTheWeekWithoutAktualisieren)
{
    StartenMitListe();
    WaehleEintrag("APCombo", 1);
    Klicke("APNeuBtn");
    const QStringList mitKueche2 = Standard + QStringList { QStringLiteral("Küche 2") };
    ASSERT_EQ(Zeilen("APList"), mitKueche2);
    Menue("Rueckgaengig1");
    EXPECT_EQ(Zeilen("APList"), Standard);
    Menue("Wiederholen1");
    EXPECT_EQ(Zeilen("APList"), mitKueche2);

    // KW 51 was never planned and has no earlier kept week: the four
    // standard workplaces; KW 52 brings its fifth back; KW 53 starts with
    // the workplaces of the kept week before it.
    Klicke("VorwocheBtn");
    EXPECT_EQ(Zeilen("APList"), Standard);
    Klicke("FolgewocheBtn");
    EXPECT_EQ(Zeilen("APList"), mitKueche2);
    Klicke("FolgewocheBtn");
    EXPECT_EQ(GehalteneNamen(KW51), QStringList());
}

} // namespace

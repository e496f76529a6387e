// Calendar weeks on the plan page: the week bar and the dated days, plans
// kept in plaene.db beside the staff file and shown again after a restart,
// "Vorwoche übernehmen", absences that keep the planner away, and a plan
// file that cannot be read or is held by another window.

#include "AusgabeHilfen.h"
#include "FensterTest.h"
#include "KleinePlatte.h"

#include "uAbwesenheiten.h"
#include "uPlanablage.h"
#include "uSqlite.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <chrono>

#include <filesystem>

namespace
{

constexpr TKalenderwoche KW51 { 2026, 51 };
constexpr TKalenderwoche KW52 { 2026, 52 };
constexpr int Bueffet1 = 2;

const TPlanPerson Anna { 7, "Meier", "Anna" };
const TPlanPerson Karl { 8, "Huber", "Karl" };
const TPlanPerson Lena { 9, "Schmitt", "Lena" };
const TPlanPerson Willi { 99, "Weg", "Willi" };

class KalenderwochenTest : public FensterTest
{
protected:
    std::string Plandatei() const { return verzeichnis.Datei("plaene.db"); }

    QString Woche() { return Element<QLabel>("WocheLabel")->text(); }
    QString Tag() { return Element<QComboBox>("TageCombo")->currentText(); }
    QStringList Tage()
    {
        QStringList tage;
        auto *combo = Element<QComboBox>("TageCombo");
        for (int i = 0; i < combo->count(); ++i)
            tage << combo->itemText(i);
        return tage;
    }

    // Every block of the shown day, column by column.
    QStringList Plan()
    {
        QStringList plan;
        for (int spalte = Bueffet1; spalte < Spalten(); ++spalte)
            plan << Spalte(spalte, 0, 26);
        return plan;
    }

    // Everyone's name in the grid on day 1..6.
    QStringList NamenAm(int tag)
    {
        WaehleEintrag("TageCombo", tag - 1);
        QStringList namen;
        for (int spalte = Bueffet1; spalte < Spalten(); ++spalte)
            for (const QString &text : Spalte(spalte, 1, 26))
                if (!namen.contains(text))
                    namen << text;
        return namen;
    }

    // The kept week as a second program would read it.
    std::optional<TGehalteneWoche> Gehalten(TKalenderwoche kw)
    {
        TPlanablage ablage(Plandatei(), TPlanablage::TModus::NurLesen);
        return ablage.LadeWoche(kw);
    }
};

TEST_F(KalenderwochenTest, OpensOnTodaysWeekAndNavigatesWithDatedDays)
{
    DreiMitarbeiter(verzeichnis.Datei("mit.dat"));
    Starten();
    SeiteZeigen(Element<QWidget>("StringGrid1"));
    EXPECT_EQ(Woche(), QStringLiteral("KW 52 · 21.12.–26.12.2026"));
    EXPECT_EQ(Tage(),
        QStringList({ "Montag, 21.12.", "Dienstag, 22.12.", "Mittwoch, 23.12.",
            "Donnerstag, 24.12.", "Freitag, 25.12. – 1. Weihnachtstag (geschlossen)",
            "Samstag, 26.12. – 2. Weihnachtstag (geschlossen)" }));
    EXPECT_EQ(Tag(), QStringLiteral("Montag, 21.12."));

    // The day chosen stays chosen in the next week.
    WaehleEintrag("TageCombo", 2);
    Klicke("FolgewocheBtn");
    EXPECT_EQ(Woche(), QStringLiteral("KW 53 · 28.12.2026–02.01.2027"));
    EXPECT_EQ(Tag(), QStringLiteral("Mittwoch, 30.12."));
    Klicke("FolgewocheBtn");
    EXPECT_EQ(Woche(), QStringLiteral("KW 1 · 04.01.–09.01.2027"));
    Klicke("HeuteBtn");
    EXPECT_EQ(Woche(), QStringLiteral("KW 52 · 21.12.–26.12.2026"));
    Klicke("VorwocheBtn");
    EXPECT_EQ(Woche(), QStringLiteral("KW 51 · 14.12.–19.12.2026"));
    EXPECT_EQ(Tag(), QStringLiteral("Mittwoch, 16.12."));
    // Nothing was planned, so nothing is written beside the staff file.
    EXPECT_FALSE(std::filesystem::exists(Plandatei()));
}

TEST_F(KalenderwochenTest, APlanIsKeptAndShownAgainAfterARestart)
{
    Vielseitige(10);
    Starten();
    Klicke("BerechnenBtn");
    const QStringList montag = Plan();
    ASSERT_FALSE(montag.contains(QStringLiteral("??")));
    WaehleEintrag("TageCombo", 5);
    const QStringList samstag = Plan();
    ASSERT_TRUE(Gehalten(KW52));

    // Another week is its own: never planned, the standard workplaces open.
    Klicke("FolgewocheBtn");
    ASSERT_EQ(Spalten(), 6);
    for (int spalte = Bueffet1; spalte < Spalten(); ++spalte)
        EXPECT_EQ(Spalte(spalte, 1, 26), QStringList(26, QStringLiteral("??")));

    Zerstoeren();
    Starten();
    SeiteZeigen(Element<QWidget>("StringGrid1"));
    EXPECT_EQ(Plan(), montag);
    WaehleEintrag("TageCombo", 5);
    EXPECT_EQ(Plan(), samstag);
}

TEST_F(KalenderwochenTest, EditsAndPinsAreKeptAtOnce)
{
    Vielseitige(10);
    Starten();
    Klicke("BerechnenBtn");
    // Entf opens the selected block; the file holds it open before the
    // window is closed.
    auto *gitter = Element<QTableWidget>("StringGrid1");
    gitter->setCurrentCell(4, Bueffet1);
    QTest::keyClick(gitter, Qt::Key_Delete);
    EXPECT_EQ(Zelle(Bueffet1, 5), QStringLiteral("??"));
    ASSERT_TRUE(Gehalten(KW52));
    EXPECT_TRUE(Gehalten(KW52)->Block(1, 0, 5).Offen());

    // Undo puts the block back, and the file with it.
    Menue("Rueckgaengig1");
    EXPECT_NE(Zelle(Bueffet1, 5), QStringLiteral("??"));
    EXPECT_FALSE(Gehalten(KW52)->Block(1, 0, 5).Offen());

    // A new workplace is kept with the week, open as it came.
    WaehleEintrag("APCombo", 1);
    Klicke("APNeuBtn");
    ASSERT_EQ(Gehalten(KW52)->Arbeitsplaetze.size(), 5U);
    const QString zelle5 = Zelle(Bueffet1, 5);
    Zerstoeren();
    Starten();
    SeiteZeigen(Element<QWidget>("StringGrid1"));
    EXPECT_EQ(Zelle(Bueffet1, 5), zelle5);
    ASSERT_EQ(Spalten(), 7);
    EXPECT_EQ(Zelle(6, 0), QStringLiteral("Küche 2"));
    EXPECT_EQ(Spalte(6, 1, 26), QStringList(26, QStringLiteral("??")));
}

TEST_F(KalenderwochenTest, AbsencesKeepThePlannerAwayOnExactlyThoseDates)
{
    Vielseitige(10);
    {
        TPlanablage ablage(Plandatei());
        TAbwesenheiten abwesenheiten(ablage);
        // Albers, Eva (1): Dienstag to Donnerstag of KW 52.
        abwesenheiten.Hinzufuegen({ 0, 1, std::chrono::year(2026) / 12 / 22,
            std::chrono::year(2026) / 12 / 24, TAbwesenheitsArt::Urlaub, "" });
    }
    Starten();
    Klicke("BerechnenBtn");
    SeiteZeigen(Element<QWidget>("StringGrid1"));
    const QString eva = VielseitigerEintrag(0);
    EXPECT_TRUE(NamenAm(1).contains(eva));
    for (int tag : { 2, 3, 4 })
        EXPECT_FALSE(NamenAm(tag).contains(eva)) << "Tag " << tag;
    // Friday is Christmas: closed, nobody planned.
    EXPECT_EQ(NamenAm(5), QStringList { QString() });
}

TEST_F(KalenderwochenTest, PreviousWeekTakenOverWithoutTheAbsentAndTheDeparted)
{
    DreiMitarbeiter(verzeichnis.Datei("mit.dat"));
    {
        TPlanablage ablage(Plandatei());
        TGehalteneWoche kw51;
        kw51.Woche = KW51;
        for (const char *art : { "B\xFC"
                                 "ffet",
                 "B\xFC"
                 "ffet",
                 "K\xFC"
                 "che",
                 "Sp\xFCle" }) {
            TPlanArbeitsplatz platz;
            platz.Art = art;
            kw51.Arbeitsplaetze.push_back(platz);
        }
        kw51.Arbeitsplaetze[0].Name = "B\xFC"
                                      "ffet 1";
        kw51.Arbeitsplaetze[1].Name = "B\xFC"
                                      "ffet 2";
        kw51.Arbeitsplaetze[2].Name = "K\xFC"
                                      "che 1";
        kw51.Arbeitsplaetze[3].Name = "Sp\xFCle 1";
        // Montag and Dienstag: Anna early at Büffet 1, Lena late there,
        // Willi (no longer employed) early at Küche 1.
        for (int tag : { 1, 2 }) {
            for (int block = 1; block <= 13; ++block) {
                kw51.Setze(tag, 0, block, Anna, false);
                kw51.Setze(tag, 2, block, Willi, false);
            }
            for (int block = 14; block <= 26; ++block)
                kw51.Setze(tag, 0, block, Lena, false);
        }
        ablage.SpeichereWoche(kw51);
        // Lena is away on Dienstag, 22.12.
        TAbwesenheiten(ablage).Hinzufuegen({ 0, 9, std::chrono::year(2026) / 12 / 22,
            std::chrono::year(2026) / 12 / 22, TAbwesenheitsArt::Krank, "" });
    }
    Starten();
    Klicke("VorwocheUebernehmenBtn");
    // Willi's 2 × 13 blocks and Lena's Dienstag.
    EXPECT_EQ(Status(), QStringLiteral("Vorwoche übernommen, 39 Blöcke ausgelassen"));
    const QString anna = QStringLiteral("Meier, Anna (7)");
    const QString lena = QStringLiteral("Schmitt, Lena (9)");
    EXPECT_EQ(Zelle(Bueffet1, 1), anna);
    EXPECT_EQ(Zelle(Bueffet1, 14), lena);
    EXPECT_EQ(Zelle(4, 1), QStringLiteral("??"));
    WaehleEintrag("TageCombo", 1);
    EXPECT_EQ(Zelle(Bueffet1, 13), anna);
    EXPECT_EQ(Zelle(Bueffet1, 14), QStringLiteral("??"));

    // Kept, and pinned: Lücken füllen completes the week around them.
    const std::optional<TGehalteneWoche> kw52 = Gehalten(KW52);
    ASSERT_TRUE(kw52);
    EXPECT_TRUE(kw52->Block(1, 0, 1).Festgehalten);
    EXPECT_EQ(*kw52->PersonIn(1, 0, 14), Lena);
    Klicke("LueckenBtn");
    EXPECT_EQ(Zelle(Bueffet1, 13), anna);
}

TEST_F(KalenderwochenTest, SomeoneNoLongerInTheStaffListIsShownGreyAndStays)
{
    DreiMitarbeiter(verzeichnis.Datei("mit.dat"));
    {
        TPlanablage ablage(Plandatei());
        TGehalteneWoche kw52;
        kw52.Woche = KW52;
        TPlanArbeitsplatz platz;
        platz.Art = "B\xFC"
                    "ffet";
        platz.Name = "B\xFC"
                     "ffet 1";
        kw52.Arbeitsplaetze.push_back(platz);
        for (int block = 1; block <= 13; ++block)
            kw52.Setze(1, 0, block, Willi, false);
        ablage.SpeichereWoche(kw52);
    }
    Starten();
    SeiteZeigen(Element<QWidget>("StringGrid1"));
    EXPECT_EQ(Spalten(), 3);
    const QString willi = QStringLiteral("Weg, Willi (99)");
    EXPECT_EQ(Zelle(Bueffet1, 1), willi);
    const QTableWidgetItem *zelle = Element<QTableWidget>("StringGrid1")->item(0, Bueffet1);
    EXPECT_EQ(zelle->foreground().color(), QColor(128, 128, 128));
    // Pinned, so planning again keeps him.
    Klicke("BerechnenBtn");
    EXPECT_EQ(Zelle(Bueffet1, 1), willi);
    EXPECT_EQ(Zelle(Bueffet1, 13), willi);
}

TEST_F(KalenderwochenTest, AnAbsenceEnteredInTheWindowTakesEffectAtOnce)
{
    Vielseitige(10);
    Starten();
    Klicke("BerechnenBtn");
    SeiteZeigen(Element<QWidget>("StringGrid1"));
    const QString eva = VielseitigerEintrag(0);
    ASSERT_TRUE(NamenAm(3).contains(eva));

    // Albers, Eva is away on Mittwoch, 23.12.
    SeiteZeigen(Element<QWidget>("MitLBox"));
    Klicke("LBoxA");
    WaehleZeile(0);
    bool bedient = false;
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->findChild<QDateEdit *>(QStringLiteral("VonDatum"))->setDate(QDate(2026, 12, 23));
        dialog->findChild<QDateEdit *>(QStringLiteral("BisDatum"))->setDate(QDate(2026, 12, 23));
        QTest::mouseClick(
            dialog->findChild<QPushButton *>(QStringLiteral("HinzufuegenBtn")), Qt::LeftButton);
        bedient = true;
        dialog->reject();
    });
    // She holds the early shift of a workplace that day: kept for now.
    dialoge.AntworteNein();
    Klicke("AbwesenheitenBtn");
    ASSERT_TRUE(bedient);
    ASSERT_TRUE(std::filesystem::exists(Plandatei()));
    EXPECT_EQ(dialoge.Texte().back(),
        QStringLiteral("Albers, Eva ist vom 23.12.2026 bis 23.12.2026 abwesend und in 13 "
                       "Blöcken eingeplant. Freigeben?"));
    EXPECT_TRUE(NamenAm(3).contains(eva));

    // Planning again keeps her away.
    Klicke("BerechnenBtn");
    EXPECT_FALSE(NamenAm(3).contains(eva));
    EXPECT_TRUE(NamenAm(4).contains(eva));
}

TEST_F(KalenderwochenTest, AWriteThatFailsKeepsThePlanInTheWindowAndTheFileAsItWas)
{
    Vielseitige(10);
    Starten();
    Klicke("BerechnenBtn");
    const TGehalteneWoche vorher = *Gehalten(KW52);
    auto *gitter = Element<QTableWidget>("StringGrid1");
    {
        // No file may grow: the journal cannot be written.
        Dateigrenze grenze(0);
        ASSERT_TRUE(grenze.Aktiv());
        gitter->setCurrentCell(4, Bueffet1);
        QTest::keyClick(gitter, Qt::Key_Delete);
    }
    EXPECT_EQ(Zelle(Bueffet1, 5), QStringLiteral("??"));
    ASSERT_FALSE(dialoge.Texte().isEmpty());
    EXPECT_TRUE(dialoge.Texte().back().startsWith(QStringLiteral("Die Plandatei ")));
    EXPECT_TRUE(dialoge.Texte().back().contains(QStringLiteral(" kann nicht geschrieben werden")))
        << dialoge.Texte().back().toStdString();
    EXPECT_EQ(*Gehalten(KW52), vorher);

    // The next change that can be written takes the lost one along.
    gitter->setCurrentCell(5, Bueffet1);
    QTest::keyClick(gitter, Qt::Key_Delete);
    const TGehalteneWoche nachher = *Gehalten(KW52);
    EXPECT_TRUE(nachher.Block(1, 0, 5).Offen());
    EXPECT_TRUE(nachher.Block(1, 0, 6).Offen());
}

TEST_F(KalenderwochenTest, AStaffFileFromAnotherFolderShowsThatFoldersPlans)
{
    Vielseitige(10);
    Starten();
    Klicke("BerechnenBtn");
    ASSERT_NE(Zelle(Bueffet1, 1), QStringLiteral("??"));
    std::filesystem::create_directory("andere");
    DreiMitarbeiter(verzeichnis.Datei("andere/mit.dat"));

    dialoge.WaehleDatei(QString::fromStdString(verzeichnis.Datei("andere/mit.dat")));
    // Its numbers 7 to 9 are in the list already; loaded all the same.
    dialoge.AntworteJa();
    Klicke("LadenBtn");
    SeiteZeigen(Element<QWidget>("StringGrid1"));
    // Nothing planned there: the standard workplaces, open.
    EXPECT_EQ(Spalten(), 6);
    EXPECT_EQ(Spalte(Bueffet1, 1, 26), QStringList(26, QStringLiteral("??")));
    EXPECT_FALSE(std::filesystem::exists(verzeichnis.Datei("andere/plaene.db")));
    ASSERT_TRUE(Gehalten(KW52));
}

struct Kaputt {
    const char *was;
    std::string inhalt;
};

class UnlesbarePlandatei : public KalenderwochenTest, public ::testing::WithParamInterface<Kaputt>
{
};

TEST_P(UnlesbarePlandatei, IsReportedAtStartAndNeverWritten)
{
    Vielseitige(10);
    std::string inhalt = GetParam().inhalt;
    if (inhalt.empty()) {
        // A database of a newer version of this program.
        {
            TPlanablage ablage(Plandatei());
        }
        TSqlDatenbank db(Plandatei(), false, false);
        db.Ausfuehren("PRAGMA user_version = 99");
    } else {
        DateiSchreiben(Plandatei(), inhalt);
    }
    const std::string vorher = DateiLesen(Plandatei());

    Starten();
    ASSERT_FALSE(dialoge.Texte().isEmpty());
    EXPECT_TRUE(dialoge.Texte().front().startsWith(QStringLiteral("Die Plandatei ")))
        << dialoge.Texte().front().toStdString();
    EXPECT_TRUE(dialoge.Texte().front().contains(QStringLiteral(" kann nicht gelesen werden: ")));
    EXPECT_EQ(Status(), QStringLiteral("Pläne werden nicht gespeichert"));

    // The plan page works all the same.
    Klicke("BerechnenBtn");
    EXPECT_NE(Zelle(Bueffet1, 1), QStringLiteral("??"));
    Zerstoeren();
    EXPECT_EQ(DateiLesen(Plandatei()), vorher);
}

INSTANTIATE_TEST_SUITE_P(Faelle, UnlesbarePlandatei,
    ::testing::Values(Kaputt { "no database", std::string(4096, 'x') },
        Kaputt { "truncated", std::string("SQLite format 3\0\x10\0\x01\x01", 20) },
        Kaputt { "newer version", "" }),
    [](const auto &info) {
        std::string name = info.param.was;
        for (char &c : name)
            if (c == ' ')
                c = '_';
        return name;
    });

TEST_F(KalenderwochenTest, ASecondWindowKeepsPlansReadOnlyAndSaysSo)
{
    Vielseitige(10);
    Starten();
    Klicke("BerechnenBtn");
    const std::optional<TGehalteneWoche> gehalten = Gehalten(KW52);
    ASSERT_TRUE(gehalten);

    TFensterFrm zweites;
    zweites.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&zweites));
    auto *status = zweites.findChild<QLabel *>(QStringLiteral("StatusText"));
    ASSERT_NE(status, nullptr);
    EXPECT_TRUE(status->toolTip().contains(QStringLiteral("in einem anderen Fenster geöffnet"))
        || status->text().contains(QStringLiteral("in einem anderen Fenster geöffnet")))
        << status->text().toStdString();
    // It shows the kept week; its changes stay its own.
    auto *gitter = zweites.findChild<QTableWidget *>(QStringLiteral("StringGrid1"));
    ASSERT_NE(gitter, nullptr);
    EXPECT_EQ(gitter->item(4, Bueffet1)->text(), Zelle(Bueffet1, 5));
    gitter->setCurrentCell(4, Bueffet1);
    QTest::keyClick(gitter, Qt::Key_Delete);
    EXPECT_EQ(gitter->item(4, Bueffet1)->text(), QStringLiteral("??"));
    EXPECT_EQ(*Gehalten(KW52), *gehalten);
    // The hours changed with the edit, but the staff list did not: closing
    // asks nothing.
    zweites.close();
    EXPECT_FALSE(zweites.isVisible());
}

} // namespace

// The window's document: every plan change reaches plaene.db whatever came
// before it, a week kept by another window is not overwritten, and an
// absence entered over planned blocks is a breach until the blocks are freed.

#include "FensterTest.h"

#include "AusgabeHilfen.h"
#include "uAbwesenheiten.h"
#include "uPlanablage.h"

#include <QApplication>
#include <QDateEdit>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <filesystem>

namespace
{

constexpr TKalenderwoche KW51 { 2026, 51 };
constexpr TKalenderwoche KW52 { 2026, 52 };
constexpr int Bueffet1 = 2;

const TPlanPerson Anna { 7, "Meier", "Anna" };

class DokumentTest : public FensterTest
{
protected:
    std::string Plandatei() const { return verzeichnis.Datei("plaene.db"); }

    std::optional<TGehalteneWoche> Gehalten(TKalenderwoche kw)
    {
        TPlanablage ablage(Plandatei(), TPlanablage::TModus::NurLesen);
        return ablage.LadeWoche(kw);
    }

    // Opens "Abwesenheiten…" for the list's line `zeile`; with dates, adds
    // an absence (the dialog's default kind, "Urlaub") before closing it.
    void Abwesenheit(int zeile, std::optional<std::pair<QDate, QDate>> zeitraum)
    {
        SeiteZeigen(Element<QWidget>("MitLBox"));
        WaehleZeile(zeile);
        bool bedient = false;
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            if (zeitraum) {
                dialog->findChild<QDateEdit *>(QStringLiteral("VonDatum"))
                    ->setDate(zeitraum->first);
                dialog->findChild<QDateEdit *>(QStringLiteral("BisDatum"))
                    ->setDate(zeitraum->second);
                QTest::mouseClick(
                    dialog->findChild<QPushButton *>(QStringLiteral("HinzufuegenBtn")),
                    Qt::LeftButton);
            }
            bedient = true;
            dialog->reject();
        });
        Klicke("AbwesenheitenBtn");
        ASSERT_TRUE(bedient);
    }

    QStringList Pruefliste()
    {
        auto *liste = Element<QTreeWidget>("PruefungListe");
        QStringList texte;
        for (int i = 0; i < liste->topLevelItemCount(); ++i) {
            QStringList zellen;
            for (int spalte = 0; spalte < 4; ++spalte)
                zellen << liste->topLevelItem(i)->text(spalte);
            texte << zellen.join(QLatin1Char('|'));
        }
        return texte;
    }
};

TEST_F(DokumentTest, APlanAfterTheAbsencesDialogMadeThePlanFileIsKept)
{
    DreiMitarbeiter(verzeichnis.Datei("mit.dat"));
    Starten();
    // The dialog makes the plan file; nothing is entered.
    Abwesenheit(0, std::nullopt);
    ASSERT_TRUE(std::filesystem::exists(Plandatei()));
    ASSERT_FALSE(Gehalten(KW52));

    Klicke("BerechnenBtn");
    SeiteZeigen(Element<QWidget>("StringGrid1"));
    const QString montag = Zelle(Bueffet1, 1);
    ASSERT_NE(montag, QStringLiteral("??"));
    const std::optional<TGehalteneWoche> gehalten = Gehalten(KW52);
    ASSERT_TRUE(gehalten);
    EXPECT_FALSE(gehalten->Block(1, 0, 1).Offen());

    // Shown again after a restart.
    Zerstoeren();
    Starten();
    SeiteZeigen(Element<QWidget>("StringGrid1"));
    EXPECT_EQ(Zelle(Bueffet1, 1), montag);
}

TEST_F(DokumentTest, AWeekKeptByAnotherWindowMeanwhileIsNotOverwritten)
{
    Vielseitige(10);
    // Both windows start before the folder has a plan file.
    Starten();
    TFensterFrm zweites;
    zweites.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&zweites));

    Klicke("BerechnenBtn");
    const std::optional<TGehalteneWoche> gehalten = Gehalten(KW52);
    ASSERT_TRUE(gehalten);
    const QString montag = Zelle(Bueffet1, 1);
    Zerstoeren();

    // The second window's first change would have replaced the kept week
    // with its own empty one.
    QTest::mouseClick(zweites.findChild<QPushButton *>(QStringLiteral("APNeuBtn")), Qt::LeftButton);
    EXPECT_EQ(*Gehalten(KW52), *gehalten);
    // It shows the kept week instead, and says why.
    auto *gitter = zweites.findChild<QTableWidget *>(QStringLiteral("StringGrid1"));
    EXPECT_EQ(gitter->columnCount(), 6);
    EXPECT_EQ(gitter->item(0, Bueffet1)->text(), montag);
    auto *status = zweites.findChild<QLabel *>(QStringLiteral("StatusText"));
    EXPECT_TRUE(status->toolTip().contains(QStringLiteral("in einem anderen Fenster geplant")))
        << status->toolTip().toStdString();

    // From then on its changes are kept.
    gitter->setCurrentCell(0, Bueffet1);
    QTest::keyClick(gitter, Qt::Key_Delete);
    EXPECT_EQ(gitter->item(0, Bueffet1)->text(), QStringLiteral("??"));
    EXPECT_TRUE(Gehalten(KW52)->Block(1, 0, 1).Offen());
}

// Anna held Büffet 1 early from Montag to Mittwoch last week; copied into
// this week, the blocks are pinned. Then she is away Dienstag and Mittwoch.
struct Antwort {
    const char *name;
    bool freigeben;
};

class AbwesendEingeplant : public DokumentTest, public ::testing::WithParamInterface<Antwort>
{
};

TEST_P(AbwesendEingeplant, TheDialogAsksAndTheChecksShowWhatStays)
{
    DreiMitarbeiter(verzeichnis.Datei("mit.dat"));
    {
        TPlanablage ablage(Plandatei());
        TGehalteneWoche kw51;
        kw51.Woche = KW51;
        TPlanArbeitsplatz platz;
        platz.Art = "B\xFC"
                    "ffet";
        platz.Name = "B\xFC"
                     "ffet 1";
        kw51.Arbeitsplaetze.push_back(platz);
        for (int tag : { 1, 2, 3 })
            for (int block = 1; block <= 13; ++block)
                kw51.Setze(tag, 0, block, Anna, false);
        ablage.SpeichereWoche(kw51);
    }
    Starten();
    Klicke("VorwocheUebernehmenBtn");
    const QString anna = QStringLiteral("Meier, Anna (7)");
    ASSERT_EQ(Zelle(Bueffet1, 1), anna);
    EXPECT_TRUE(Pruefliste().filter(QStringLiteral("Nicht verfügbar")).isEmpty());

    if (GetParam().freigeben)
        dialoge.AntworteJa();
    else
        dialoge.AntworteNein();
    Abwesenheit(0, std::pair { QDate(2026, 12, 22), QDate(2026, 12, 23) });
    EXPECT_EQ(dialoge.Texte().back(),
        QStringLiteral("Meier, Anna ist vom 22.12.2026 bis 23.12.2026 abwesend und in 26 "
                       "Blöcken eingeplant. Freigeben?"));

    SeiteZeigen(Element<QWidget>("StringGrid1"));
    if (GetParam().freigeben) {
        WaehleEintrag("TageCombo", 1);
        EXPECT_EQ(Zelle(Bueffet1, 1), QStringLiteral("??"));
        EXPECT_TRUE(Gehalten(KW52)->Block(2, 0, 1).Offen());
        EXPECT_TRUE(Pruefliste().filter(QStringLiteral("Nicht verfügbar")).isEmpty());
        WaehleEintrag("TageCombo", 0);
        EXPECT_EQ(Zelle(Bueffet1, 1), anna);
        // One step, undone as one.
        Menue("Rueckgaengig1");
        WaehleEintrag("TageCombo", 2);
        EXPECT_EQ(Zelle(Bueffet1, 13), anna);
        EXPECT_EQ(*Gehalten(KW52)->PersonIn(3, 0, 13), Anna);
        return;
    }
    // Kept, and pinned: planning again keeps them, and the checks say so.
    Klicke("BerechnenBtn");
    WaehleEintrag("TageCombo", 1);
    EXPECT_EQ(Zelle(Bueffet1, 1), anna);
    const QStringList erwartet {
        QStringLiteral("Dienstag|Meier, Anna (7)|Nicht verfügbar|Urlaub bis 23.12."),
        QStringLiteral("Mittwoch|Meier, Anna (7)|Nicht verfügbar|Urlaub bis 23.12."),
    };
    EXPECT_EQ(Pruefliste().filter(QStringLiteral("Nicht verfügbar")), erwartet);
    // The grid marks her cells with the reason.
    const QTableWidgetItem *zelle = Element<QTableWidget>("StringGrid1")->item(0, Bueffet1);
    EXPECT_TRUE(zelle->toolTip().contains(QStringLiteral("Urlaub bis 23.12.")))
        << zelle->toolTip().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Faelle, AbwesendEingeplant,
    ::testing::Values(Antwort { "Ja", true }, Antwort { "Nein", false }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace

namespace
{

// The plan file deleted or replaced under an open window: the next change
// says what happened and keeps the shown week again.
TEST_F(DokumentTest, APlanFileDeletedUnderTheWindowIsMadeAgainWithTheShownWeek)
{
    Vielseitige(10);
    Starten();
    Klicke("BerechnenBtn");
    SeiteZeigen(Element<QWidget>("StringGrid1"));
    std::filesystem::remove(Plandatei());

    auto *gitter = Element<QTableWidget>("StringGrid1");
    gitter->setCurrentCell(0, Bueffet1);
    QTest::keyClick(gitter, Qt::Key_Delete);
    ASSERT_FALSE(dialoge.Texte().isEmpty());
    EXPECT_EQ(dialoge.Texte().back(),
        QStringLiteral("Die Plandatei %1 wurde gelöscht und mit der gezeigten Woche neu angelegt.")
            .arg(QString::fromStdString(Plandatei())));
    ASSERT_TRUE(std::filesystem::exists(Plandatei()));
    const std::optional<TGehalteneWoche> gehalten = Gehalten(KW52);
    ASSERT_TRUE(gehalten);
    EXPECT_TRUE(gehalten->Block(1, 0, 1).Offen());
    EXPECT_FALSE(gehalten->Block(1, 0, 2).Offen());
}

struct Ersetzen {
    const char *name;
    bool uebernehmen;
};

class ErsetztePlandatei : public DokumentTest, public ::testing::WithParamInterface<Ersetzen>
{
};

TEST_P(ErsetztePlandatei, ShowsTheReplacingWeekAndOffersTheWindowsChange)
{
    Vielseitige(10);
    Starten();
    Klicke("BerechnenBtn");
    const std::string frueher = DateiLesen(Plandatei());
    const std::optional<TGehalteneWoche> alt = Gehalten(KW52);
    ASSERT_TRUE(alt);
    // A change, then the older copy over the file.
    SeiteZeigen(Element<QWidget>("StringGrid1"));
    auto *gitter = Element<QTableWidget>("StringGrid1");
    gitter->setCurrentCell(0, Bueffet1);
    QTest::keyClick(gitter, Qt::Key_Delete);
    const std::string alteKopie = verzeichnis.Datei("alt.db");
    DateiSchreiben(alteKopie, frueher);
    std::filesystem::rename(alteKopie, Plandatei());

    if (GetParam().uebernehmen)
        dialoge.AntworteJa();
    else
        dialoge.AntworteNein();
    gitter->setCurrentCell(1, Bueffet1);
    QTest::keyClick(gitter, Qt::Key_Delete);
    ASSERT_FALSE(dialoge.Texte().isEmpty());
    EXPECT_TRUE(dialoge.Texte().contains(QStringLiteral("Die Plandatei %1 wurde ersetzt; ihre "
                                                        "Woche wird gezeigt. Die Änderungen "
                                                        "dieses Fensters darin übernehmen?")
                                             .arg(QString::fromStdString(Plandatei()))))
        << dialoge.Texte().join('\n').toStdString();
    const std::optional<TGehalteneWoche> jetzt = Gehalten(KW52);
    ASSERT_TRUE(jetzt);
    if (GetParam().uebernehmen) {
        // The change the replaced file never took goes into the new one;
        // the earlier one, which the old file had, is gone with it.
        EXPECT_FALSE(jetzt->Block(1, 0, 1).Offen());
        EXPECT_TRUE(jetzt->Block(1, 0, 2).Offen());
        EXPECT_NE(Zelle(Bueffet1, 1), QStringLiteral("??"));
        EXPECT_EQ(Zelle(Bueffet1, 2), QStringLiteral("??"));
    } else {
        // The replacing file stays as it is, and its week is shown.
        EXPECT_EQ(*jetzt, *alt);
        EXPECT_NE(Zelle(Bueffet1, 1), QStringLiteral("??"));
        EXPECT_TRUE(Status().contains(QStringLiteral("ersetzt"))) << Status().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, ErsetztePlandatei,
    ::testing::Values(Ersetzen { "Uebernehmen", true }, Ersetzen { "Verwerfen", false }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace

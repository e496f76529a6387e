// The window's document on the week session: its first save is one
// transaction, whoever hears of a change reads it kept, and blocks an
// absence frees are found in every kept week it covers.

#include "Belegschaft.h"
#include "Einstellungsordner.h"
#include "GehalteneWochen.h"
#include "TempVerzeichnis.h"
#include "uAbwesenheiten.h"
#include "uAbwesenheitenDialog.h"
#include "uKommandozeile.h"
#include "uMAListe.h"
#include "uPlanDokument.h"
#include "uPlanablage.h"
#include "uRegelablage.h"
#include "uRegelnDialog.h"
#include "uSqlite.h"
#include "uStundenkonto.h"

#include <QApplication>
#include <QDateEdit>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <sstream>

#include <sys/wait.h>
#include <unistd.h>

namespace
{

constexpr TKalenderwoche KW51 { 2026, 51 };
constexpr TKalenderwoche KW52 { 2026, 52 };

int Bis = 0;
void Toeten()
{
    if (--Bis == 0)
        ::raise(SIGKILL);
}

class DokumentSitzung : public ::testing::Test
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

    TempVerzeichnis verzeichnis;
    Einstellungsordner einstellungen;
    struct HeuteFest {
        HeuteFest() { SetzeHeute(std::chrono::year(2026) / 12 / 14); }
        ~HeuteFest() { SetzeHeute(std::nullopt); }
    } heute;
};

// The folder has no plaene.db; the old settings hold 13 hours' rest. The
// first "Woche besetzen" makes the file and keeps the week, its targets and
// the rule: killed at any write, the file has none of them or all.
TEST_F(DokumentSitzung, TheFirstSaveKilledAtAnyWriteKeepsNothingOrAll)
{
    TPlanEinstellungen alt;
    alt.regeln.MindestRuhezeit = 13.0;
    PlanEinstellungenSichern(alt);
    int getoetet = 0;
    for (int n = 1; n < 10000; ++n) {
        std::filesystem::remove("plaene.db");
        std::filesystem::remove("plaene.db-journal");
        const pid_t kind = ::fork();
        if (kind == 0) {
            TPlanDokument dok;
            dok.Starten();
            dok.PlaeneOeffnen();
            Bis = n;
            SqlSchreibNaht = &Toeten;
            dok.PlanAendern(QStringLiteral("Woche besetzen"), [&] { dok.GetSitzung().Besetzen(); });
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(kind, &status, 0);
        const bool tot = WIFSIGNALED(status);
        ASSERT_TRUE(std::filesystem::exists("plaene.db")) << "after write " << n;
        TPlanablage ablage("plaene.db", TPlanablage::TModus::NurLesen);
        const bool woche = ablage.LadeWoche(KW51).has_value();
        EXPECT_EQ(TStundenkonto(ablage).GehaltenesSoll(KW51).size(), woche ? 6U : 0U)
            << "after write " << n;
        EXPECT_EQ(RegelnLesen(ablage).regeln.MindestRuhezeit, woche ? 13.0 : 11.0)
            << "after write " << n;
        if (!tot) {
            EXPECT_TRUE(woche);
            // Moved: the old settings no longer hold them.
            EXPECT_EQ(PlanEinstellungenLaden(), TPlanEinstellungen {});
            break;
        }
        getoetet += woche ? 0 : 1;
    }
    EXPECT_GT(getoetet, 10);
}

// Whoever hears of a change and reads the plan file (the hours page) reads
// the change: after "Woche besetzen", undo and redo alike.
TEST_F(DokumentSitzung, WhoHearsOfAChangeReadsItKept)
{
    TPlanDokument dok;
    dok.Starten();
    dok.PlaeneOeffnen();
    ASSERT_NE(dok.PlanablageAnlegen(), nullptr);
    auto geplant = [&] {
        double stunden = 0.0;
        for (const TStundenZeile &z : TStundenkonto(*dok.GetPlanablage()).Woche(KW51))
            stunden += z.Geplant;
        return stunden;
    };
    std::vector<double> gehoert;
    QObject::connect(&dok, &TPlanDokument::PlanGeaendert, [&] { gehoert.push_back(geplant()); });
    std::vector<double> danach;
    dok.PlanAendern(QStringLiteral("Woche besetzen"), [&] { dok.GetSitzung().Besetzen(); });
    danach.push_back(geplant());
    dok.Rueckgaengig();
    danach.push_back(geplant());
    dok.Wiederholen();
    danach.push_back(geplant());
    EXPECT_EQ(gehoert, danach);
    // Planned, undone to nothing, planned again.
    EXPECT_GT(danach[0], 0.0);
    EXPECT_EQ(danach[1], 0.0);
    EXPECT_EQ(danach[2], danach[0]);
}

// An absence over the last days of December reaches the kept week 1 of the
// next ISO year: 2025-12-29 is the Monday of 2026-W01.
TEST_F(DokumentSitzung, AbsencesInDecemberFindTheBlocksOfNextYearsWeekOne)
{
    {
        TPlanablage ablage("plaene.db");
        TGehalteneWoche woche = LeereWoche({ 2026, 1 });
        for (int block = 1; block <= 4; ++block)
            woche.Setze(1, 0, block, { 2, "Brandt", "Eva" }, false);
        ablage.SpeichereWoche(woche);
    }
    TPlanDokument dok;
    dok.Starten();
    dok.PlaeneOeffnen();
    dok.WocheOeffnen({ 2025, 50 });
    const TDatum von = std::chrono::year { 2025 } / 12 / 29;
    const TDatum bis = std::chrono::year { 2025 } / 12 / 31;
    EXPECT_EQ(dok.AbwesendeBloecke(2, von, bis), 4);
    dok.AbwesendeFreigeben(2, von, bis);
    TPlanablage ablage("plaene.db", TPlanablage::TModus::NurLesen);
    EXPECT_EQ(ablage.LadeWoche({ 2026, 1 }), LeereWoche({ 2026, 1 }));
}

int BloeckeVon(const std::optional<TGehalteneWoche> &woche, std::int32_t persNr)
{
    int anzahl = 0;
    if (!woche)
        return anzahl;
    for (int tag = 1; tag <= PlanTage; ++tag)
        for (std::size_t platz = 0; platz < woche->Arbeitsplaetze.size(); ++platz)
            for (int block = 1; block <= PlanBloecke; ++block) {
                const TPlanBlock &b = woche->Block(tag, static_cast<int>(platz), block);
                if (!b.Offen()
                    && woche->Personen[static_cast<std::size_t>(b.Person)].PersNr == persNr)
                    ++anzahl;
            }
    return anzahl;
}

// The window opened a folder without plaene.db; meanwhile the command line
// imports Brandt's vacation for the whole week, which makes the file.
// "Woche besetzen" plans without him, and so does the kept week.
TEST_F(DokumentSitzung, AnAbsenceImportedWhileTheWindowHadNoPlanFileKeepsHimAway)
{
    TPlanDokument dok;
    dok.Starten();
    dok.PlaeneOeffnen();
    ASSERT_EQ(dok.GetPlanablage(), nullptr);
    std::ofstream("urlaub.csv") << "2;2026-12-14;2026-12-19;Urlaub;\n";
    std::ostringstream aus;
    std::ostringstream fehler;
    ASSERT_EQ(Personalplan({ "--abwesenheiten-einlesen", "urlaub.csv", "mit.dat" }, aus, fehler), 0)
        << fehler.str();

    dok.PlanAendern(QStringLiteral("Woche besetzen"), [&] { dok.GetSitzung().Besetzen(); });
    TPlanablage ablage("plaene.db", TPlanablage::TModus::NurLesen);
    const std::optional<TGehalteneWoche> gehalten = ablage.LadeWoche(KW51);
    ASSERT_TRUE(gehalten.has_value());
    EXPECT_EQ(BloeckeVon(gehalten, 2), 0);
    EXPECT_GT(BloeckeVon(gehalten, 1), 0);
}

// Brandt holds kept blocks of the shown week and is deleted from the list:
// the week's account keeps his target and his hours.
TEST_F(DokumentSitzung, ADeletedEmployeesKeptHoursStayInTheWeeksAccount)
{
    TPlanDokument dok;
    dok.Starten();
    dok.PlaeneOeffnen();
    ASSERT_NE(dok.PlanablageAnlegen(), nullptr);
    dok.PlanAendern(QStringLiteral("Woche besetzen"), [&] { dok.GetSitzung().Besetzen(); });
    auto brandt = [&]() -> std::optional<TStundenZeile> {
        for (const TStundenZeile &z : TStundenkonto(*dok.GetPlanablage()).Woche(KW51))
            if (z.Person.PersNr == 2)
                return z;
        return std::nullopt;
    };
    const std::optional<TStundenZeile> vorher = brandt();
    ASSERT_TRUE(vorher.has_value());
    ASSERT_GT(vorher->Geplant, 0.0);

    ASSERT_NE(dok.GetMaListe().GeheZuZeile(1), nullptr);
    ASSERT_EQ(dok.GetMaListe().GeheZuZeile(1)->GetPersNr(), 2);
    dok.GetMaListe().Delete();
    dok.MitarbeiterGeaendertMelden();
    EXPECT_EQ(brandt(), vorher);
}

// An absence added in the dialog and the credit of the kept week it falls
// into are one write: killed at any step of it, the file has both or
// neither.
TEST_F(DokumentSitzung, AnAbsenceAndTheCreditOfTheKeptWeekAreKeptTogether)
{
    constexpr TKalenderwoche KW50 { 2026, 50 };
    Belegschaft b;
    const char *namen[] = { "Albers", "Brandt", "Conrad", "Dietz", "Ebert", "Frank" };
    for (int i = 0; i < 6; ++i)
        b.Neu(namen[i], "Eva", i + 1);
    {
        TPlanablage ablage("plaene.db");
        TWochenSitzung sitzung(b.Liste());
        sitzung.SetAblage(&ablage);
        sitzung.Oeffnen(KW50);
        sitzung.Besetzen();
        ASSERT_EQ(sitzung.Halten(), TWochenSitzung::THalten::Gehalten);
    }
    auto gutschrift = [](TPlanablage &ablage) {
        for (const TSollEintrag &e : TStundenkonto(ablage).GehaltenesSoll(KW50))
            if (e.Person.PersNr == 2)
                return e.Gutschrift;
        return -1.0;
    };
    int getoetet = 0;
    for (int n = 1; n < 1000; ++n) {
        const pid_t kind = ::fork();
        if (kind == 0) {
            TPlanablage ablage("plaene.db");
            QTimer::singleShot(0, [n] {
                auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
                if (dialog == nullptr)
                    ::_exit(3);
                const QDate montag(2026, 12, 7);
                dialog->findChild<QDateEdit *>(QStringLiteral("VonDatum"))->setDate(montag);
                dialog->findChild<QDateEdit *>(QStringLiteral("BisDatum"))->setDate(montag);
                Bis = n;
                SqlSchreibNaht = &Toeten;
                QTest::mouseClick(
                    dialog->findChild<QPushButton *>(QStringLiteral("HinzufuegenBtn")),
                    Qt::LeftButton);
                ::_exit(0);
            });
            AbwesenheitenBearbeiten(nullptr, ablage, b.Liste(), *b.Liste().GetMitarbeiter(2));
            ::_exit(4);
        }
        int status = 0;
        ::waitpid(kind, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) || WEXITSTATUS(status) == 0) << WEXITSTATUS(status);
        TPlanablage ablage("plaene.db", TPlanablage::TModus::NurLesen);
        const bool da = !TAbwesenheiten(ablage).Liste(2).empty();
        // 40 hours over six working days: a Monday is 6,67 of them.
        EXPECT_NEAR(gutschrift(ablage), da ? 40.0 / 6.0 : 0.0, 0.01) << "after write " << n;
        if (!WIFSIGNALED(status) || da) {
            EXPECT_TRUE(da);
            break;
        }
        ++getoetet;
    }
    EXPECT_GT(getoetet, 2);
}

} // namespace

#include "AusgabeHilfen.h"
#include "Belegschaft.h"
#include "DialogSkript.h"
#include "GehalteneWochen.h"
#include "TempVerzeichnis.h"
#include "uFarben.h"
#include "uPlanBearbeiten.h"
#include "uPlanDokument.h"
#include "uPlanablage.h"
#include "uStundenSeite.h"
#include "uStundenkonto.h"
#include "uWoche.h"

#include <QSignalSpy>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

void PrintTo(const QString &text, std::ostream *aus);

namespace
{

constexpr int GeplantSpalte = 5;
constexpr int DifferenzSpalte = 7;
constexpr int SaldoSpalte = 8;
constexpr int AbwesendSpalte = 10;

// Keeps the week with the weekly targets of its people, as the window does
// with every change.
void Halten(TPlanablage &ablage, const TGehalteneWoche &woche,
    const std::vector<std::pair<TPlanPerson, double>> &soll)
{
    ablage.SpeichereWoche(woche);
    std::vector<TSollEintrag> eintraege;
    for (const auto &[person, stunden] : soll)
        eintraege.push_back({ person, stunden, 0.0 });
    TStundenkonto(ablage).SollHalten(woche.Woche, eintraege);
}

class StundenSaldoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QObject::connect(&seite, &TStundenSeite::StatusMelden,
            [this](const QString &text) { meldungen << text; });
    }

    // The page on a document of the staff the test built, started in the
    // test's folder as the window starts; with `plaene`, also with the plan
    // file there.
    void Oeffnen(bool plaene)
    {
        b.Speichern("mit.dat");
        dok = std::make_unique<TPlanDokument>();
        dok->Starten();
        if (plaene)
            dok->PlaeneOeffnen();
        seite.SetDokument(*dok);
    }

    QStringList Spalte(int spalte)
    {
        auto *t = seite.findChild<QTableWidget *>(QStringLiteral("StundenGrid"));
        QStringList texte;
        for (int z = 0; z < t->rowCount(); ++z)
            texte << (t->item(z, spalte) != nullptr ? t->item(z, spalte)->text() : QString());
        return texte;
    }

    QTableWidgetItem *Feld(int zeile, int spalte)
    {
        auto *t = seite.findChild<QTableWidget *>(QStringLiteral("StundenGrid"));
        return t->item(zeile, spalte);
    }

    TempVerzeichnis verzeichnis;
    DialogSkript dialoge;
    Belegschaft b;
    std::unique_ptr<TPlanDokument> dok;
    TStundenSeite seite { nullptr };
    QStringList meldungen;
};

// Müller Anna and Müller Berta share the number 7; Huber Karl has 8.
const TPlanPerson Anna { 7, "M\xFCller", "Anna" };
const TPlanPerson Berta { 7, "M\xFCller", "Berta" };
const TPlanPerson Karl { 8, "Huber", "Karl" };

} // namespace

TEST_F(StundenSaldoTest, SaldoZaehltDieGehaltenenWochenBisZurGezeigten)
{
    b.Neu("M\xFCller", "Anna", 7).SetSollstunden(10);
    b.Neu("M\xFCller", "Berta", 7).SetSollstunden(2);
    b.Neu("Huber", "Karl", 8).SetSollstunden(0);
    {
        TPlanablage ablage(verzeichnis.Datei("plaene.db"));
        // Week 49 is not kept; week 53 counts only where it is shown itself;
        // the old year's last week belongs to another year. Each kept week
        // keeps the targets of its staff list.
        const std::vector<std::pair<TPlanPerson, double>> soll
            = { { Anna, 10 }, { Berta, 2 }, { Karl, 0 } };
        Halten(ablage, EineKuecheGehalten({ 2025, 52 }, { { Anna, 60 }, { Berta, 60 } }), soll);
        Halten(ablage, EineKuecheGehalten({ 2026, 50 }, { { Anna, 20 }, { Berta, 4 } }), soll);
        Halten(ablage, EineKuecheGehalten({ 2026, 51 }, { { Anna, 16 } }), soll);
        Halten(ablage, EineKuecheGehalten({ 2026, 52 }, { { Anna, 6 }, { Berta, 11 } }), soll);
        Halten(ablage, EineKuecheGehalten({ 2026, 53 }, { { Anna, 40 }, { Berta, 40 } }), soll);
    }
    Oeffnen(true);

    const struct {
        TKalenderwoche kw;
        QStringList saldo;
    } faelle[] = {
        // No kept week so far: no target to miss either.
        { { 2026, 49 }, { "0", "0", "0" } },
        // Anna 10 h of 10, Berta 2 of 2.
        { { 2026, 50 }, { "0", "0", "0" } },
        // Anna 18 h of 20, Berta 2 of 4.
        { { 2026, 51 }, { "-2", "-2", "0" } },
        // Anna 21 h of 30, Berta 7,5 of 6.
        { { 2026, 52 }, { "-9", "+1,5", "0" } },
        // Anna 41 h of 40, Berta 27,5 of 8.
        { { 2026, 53 }, { "+1", "+19,5", "0" } },
        // 2025: one kept week, the last: Anna 30 h of 10, Berta 30 of 2.
        { { 2025, 52 }, { "+20", "+28", "0" } },
        { { 2025, 51 }, { "0", "0", "0" } },
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(KalenderwocheText(fall.kw));
        dok->WocheOeffnen(fall.kw);
        seite.StundenAnzeigen();
        EXPECT_EQ(Spalte(SaldoSpalte), fall.saldo);
        EXPECT_EQ(Spalte(AbwesendSpalte), QStringList({ "", "", "" }));
    }
    EXPECT_TRUE(meldungen.isEmpty());
}

TEST_F(StundenSaldoTest, KopfzeileUndVorhandeneSpaltenBleiben)
{
    TMitarbeiter &m = b.Neu("Huber", "Karl", 8);
    m.SetSollstunden(20);
    m.SetIststunden(21.5);
    Oeffnen(false);
    seite.StundenAnzeigen();
    auto *t = seite.findChild<QTableWidget *>(QStringLiteral("StundenGrid"));
    QStringList koepfe;
    for (int s = 0; s < t->columnCount(); ++s)
        koepfe << t->horizontalHeaderItem(s)->text();
    EXPECT_EQ(koepfe,
        QStringList({ "Name", "Personalnummer", "Soll", "Gutschrift", "Soll der Woche", "Geplant",
            "davon Feiertag", "Differenz", "Saldo", "Gearbeitet", "Abwesend" }));
    QStringList zeile;
    for (int s = 0; s < t->columnCount(); ++s)
        zeile << Feld(0, s)->text();
    // Before the start-up has a week or a plan file, nothing is credited and
    // Saldo and Abwesend are empty.
    EXPECT_EQ(zeile,
        QStringList({ "Huber, Karl", "8", "20", "0", "20", "21,5", "0", "+1,5", "", "21,5", "" }));
}

TEST_F(StundenSaldoTest, AbwesendNenntDieTageNachGrund)
{
    b.Neu("M\xFCller", "Anna", 7);
    b.Neu("Huber", "Karl", 8);
    b.Neu("Schmitt", "Lena", 9);
    Oeffnen(false);
    TWoche &woche = dok->GetWoche();
    const std::map<std::pair<std::int32_t, int>, std::string> abwesend = {
        { { 7, 1 }, "Urlaub bis 23.12." },
        { { 7, 2 }, "Urlaub bis 23.12." },
        { { 7, 3 }, "Urlaub bis 23.12." },
        { { 8, 2 }, "krank bis 22.12." },
        { { 8, 5 }, "frei bis 26.12." },
        { { 8, 6 }, "frei bis 26.12." },
        { { 8, 4 }, "sonstiges bis 24.12." },
    };
    woche.SetAbwesenheiten([&abwesend](std::int32_t persNr, int tag) {
        const auto grund = abwesend.find({ persNr, tag });
        return grund != abwesend.end() ? grund->second : std::string();
    });

    // Without a plan file the week still knows its absences.
    seite.StundenAnzeigen();

    EXPECT_EQ(Spalte(AbwesendSpalte),
        QStringList({ "Mo, Di, Mi: Urlaub bis 23.12.",
            "Di: krank bis 22.12.; Do: sonstiges bis 24.12.; Fr, Sa: frei bis 26.12.", "" }));
    EXPECT_EQ(Spalte(SaldoSpalte), QStringList({ "", "", "" }));
    EXPECT_EQ(Feld(0, AbwesendSpalte)->background().color(), Farben::Abwesend());
    EXPECT_EQ(Feld(1, AbwesendSpalte)->background().color(), Farben::Abwesend());
    EXPECT_EQ(Feld(2, AbwesendSpalte)->background().style(), Qt::NoBrush);
    // The other cells keep their colours: Differenz as always, the rest none.
    EXPECT_EQ(FarbtonVon(Feld(0, DifferenzSpalte)->background().color()), Farbton::Rot);
    EXPECT_EQ(Feld(0, SaldoSpalte)->background().style(), Qt::NoBrush);
    EXPECT_TRUE(meldungen.isEmpty());
}

TEST_F(StundenSaldoTest, LesefehlerMeldetEinmalUndLaesstSaldoLeer)
{
    b.Neu("M\xFCller", "Anna", 7).SetIststunden(3);
    b.Neu("Huber", "Karl", 8);
    {
        TPlanablage ablage(verzeichnis.Datei("plaene.db"));
        Halten(ablage, EineKuecheGehalten({ 2026, 52 }, { { Anna, 6 } }),
            { { Anna, 40 }, { Karl, 40 } });
    }
    Oeffnen(true);
    dok->WocheOeffnen({ 2026, 52 });
    TPlanablage &ablage = *dok->GetPlanablage();
    seite.StundenAnzeigen();
    ASSERT_EQ(Spalte(SaldoSpalte), QStringList({ "-37", "-40" }));

    // The blocks can no longer be read.
    ablage.Datenbank().Ausfuehren("DROP TABLE belegung");
    EXPECT_NO_THROW(seite.StundenAnzeigen());

    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_TRUE(meldungen[0].startsWith(QStringLiteral("Die Plandatei ")
        + QString::fromStdString(ablage.Datei()) + QStringLiteral(" kann nicht gelesen werden")))
        << meldungen[0].toStdString();
    EXPECT_EQ(Spalte(SaldoSpalte), QStringList({ "", "" }));
    // Opening the kept week credited Anna its three hours.
    EXPECT_EQ(Spalte(GeplantSpalte), QStringList({ "3", "0" }));
    EXPECT_TRUE(dialoge.Gezeigt().empty());
}

TEST_F(StundenSaldoTest, FeiertageWerdenGutgeschriebenUndDasKontoFolgtDemFenster)
{
    b.Neu("Huber", "Karl", 8).SetSollstunden(39);
    Oeffnen(true);
    // Christmas closes Friday and Saturday: two of six working days, each a
    // share of 6,5 hours.
    dok->WocheOeffnen({ 2026, 52 });
    seite.StundenAnzeigen();
    EXPECT_EQ(Spalte(2), QStringList({ "39" }));
    EXPECT_EQ(Spalte(3), QStringList({ "13" }));
    EXPECT_EQ(Spalte(4), QStringList({ "26" }));
    EXPECT_EQ(Spalte(DifferenzSpalte), QStringList({ "-26" }));

    // Opened, Friday is no longer credited; four hours there are holiday
    // hours.
    dok->TagFestlegen(5, false);
    dok->PlanAendern(QStringLiteral("Einsetzen"), [this] {
        Einsetzen(dok->GetWoche(), { 5, 0, 1, 8 }, *dok->GetMaListe().GetMitarbeiter(1));
    });
    seite.StundenAnzeigen();
    EXPECT_EQ(Spalte(3), QStringList({ "6,5" }));
    EXPECT_EQ(Spalte(4), QStringList({ "32,5" }));
    EXPECT_EQ(Spalte(GeplantSpalte), QStringList({ "4" }));
    EXPECT_EQ(Spalte(6), QStringList({ "4" }));
    EXPECT_EQ(Spalte(DifferenzSpalte), QStringList({ "-28,5" }));
    // The document kept the week's target and credit: the account agrees.
    EXPECT_EQ(Spalte(SaldoSpalte), QStringList({ "-28,5" }));
    const std::vector<TStundenZeile> konto
        = TStundenkonto(*dok->GetPlanablage()).Woche({ 2026, 52 });
    ASSERT_EQ(konto.size(), 1u);
    EXPECT_DOUBLE_EQ(konto[0].Gutschrift, 6.5);
    EXPECT_DOUBLE_EQ(konto[0].Feiertag, 4.0);

    // Undo of the opening: the credit comes back, in the account too.
    dok->Rueckgaengig();
    dok->Rueckgaengig();
    seite.StundenAnzeigen();
    EXPECT_EQ(Spalte(3), QStringList({ "13" }));
    EXPECT_EQ(Spalte(SaldoSpalte), QStringList({ "-26" }));
    EXPECT_TRUE(meldungen.isEmpty());
}

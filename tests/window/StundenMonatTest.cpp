/*
 * Checks the month view of the hours page against plans and staff kept on disk, without the main
 * window. The fixture fixes today's date, fills the plan file, saves the staff list and only then
 * starts a document and hands it to the page. The tests switch view and year through the page's
 * own controls and read cells and tool tips.
 */
#include "Belegschaft.h"
#include "DialogSkript.h"
#include "Januar2027.h"
#include "TempVerzeichnis.h"
#include "uKalenderwoche.h"
#include "uPlanDokument.h"
#include "uPlanablage.h"
#include "uStundenSeite.h"

#include <QComboBox>
#include <QSpinBox>
#include <QTableWidget>

#include <gtest/gtest.h>

// Lets GoogleTest print a QString as text when a comparison fails. It stands outside the namespace
// so that the lookup by argument type finds it.
void PrintTo(const QString &text, std::ostream *aus);

namespace
{

// The page "Stunden" on January 2027 as januar2027::Halten keeps it, the
// shown week KW 3/2027.
class StundenMonatTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetzeHeute(januar2027::Datum(2027, 1, 20));
        {
            // The inner block closes this handle before the document opens the same file.
            TPlanablage ablage("plaene.db");
            januar2027::Halten(ablage, b);
        }
        // Nothing else in the fixture adds people to b, so it is saved only after Halten has had
        // it.
        b.Speichern("mit.dat");
        dok = std::make_unique<TPlanDokument>();
        dok->Starten();
        dok->PlaeneOeffnen();
        seite.SetDokument(*dok);
    }
    // The set date lives outside the fixture and would carry over into later tests.
    void TearDown() override { SetzeHeute(std::nullopt); }

    template <typename W> W *Element(const char *name)
    {
        return seite.findChild<W *>(QString::fromLatin1(name));
    }
    QString Text(int zeile, int spalte)
    {
        QTableWidgetItem *feld = Element<QTableWidget>("MonateGrid")->item(zeile, spalte);
        // A missing cell reads differently from an empty one, so a month without weeks must have a
        // cell with no text.
        return feld != nullptr ? feld->text() : QStringLiteral("(keins)");
    }

    // Members are destroyed in reverse order: the page first, then the document it shows, the
    // folder last.
    TempVerzeichnis verzeichnis;
    DialogSkript dialoge;
    Belegschaft b;
    std::unique_ptr<TPlanDokument> dok;
    TStundenSeite seite { nullptr };
};

// A month's column is its number plus one, so December is 13.
constexpr int Januar = 2;
constexpr int Februar = 3;
constexpr int Dezember = 13;

} // namespace

TEST_F(StundenMonatTest, MonateDesJahresNebeneinanderMitDemSaldoAmMonatsende)
{
    // Until the page is shown, isVisible() is false for both tables, whichever view is chosen.
    seite.show();
    auto *monate = Element<QTableWidget>("MonateGrid");
    auto *woche = Element<QTableWidget>("StundenGrid");
    EXPECT_FALSE(monate->isVisible());
    Element<QComboBox>("StundenAnsicht")->setCurrentIndex(1);
    EXPECT_TRUE(monate->isVisible());
    EXPECT_FALSE(woche->isVisible());
    // The year of the shown week.
    EXPECT_EQ(Element<QSpinBox>("StundenJahr")->value(), 2027);
    // In the staff list's order: Vera, then Tom.
    ASSERT_EQ(monate->rowCount(), 2);
    EXPECT_EQ(Text(0, 1), QStringLiteral("17"));
    EXPECT_EQ(Text(0, Januar), QStringLiteral("+3"));
    EXPECT_EQ(Text(1, Januar), QStringLiteral("-0,5"));
    // February keeps no week.
    EXPECT_EQ(Text(0, Februar), QString());
    // The figures add up: 122 worked and 32 of holiday are 154, 2 above the target of 152; with +1
    // carried over that makes +3.
    const QString konto = monate->item(0, Januar)->toolTip();
    EXPECT_TRUE(konto.contains(QStringLiteral("Soll 152, gearbeitet 122"))) << konto.toStdString();
    EXPECT_TRUE(konto.contains(QStringLiteral("Urlaub 4 Tage (32 Std.)"))) << konto.toStdString();
    EXPECT_TRUE(konto.contains(QStringLiteral("Differenz +2, Vortrag +1, Saldo +3")))
        << konto.toStdString();

    // December's balances are what January starts from: Vera's +1 is the carry-over named in the
    // tip above.
    Element<QSpinBox>("StundenJahr")->setValue(2026);
    EXPECT_EQ(Text(0, Dezember), QStringLiteral("+1"));
    EXPECT_EQ(Text(1, Dezember), QStringLiteral("-1"));
    EXPECT_EQ(Text(0, Januar), QString());

    Element<QComboBox>("StundenAnsicht")->setCurrentIndex(0);
    EXPECT_TRUE(woche->isVisible());
    EXPECT_FALSE(monate->isVisible());
    EXPECT_EQ(woche->rowCount(), 2);
}

// Tom a minijobber at 14,60 EUR/h from 18.01.2027: 60,5 hours from then on
// earn 883,30 EUR, past January's 633 EUR; Vera's tip names no earnings.
TEST_F(StundenMonatTest, MinijobberSiehtVerdienstUndGrenzeImTipp)
{
    {
        // Through the document's own handle: the file is held open.
        TPlanablage &ablage = *dok->GetPlanablage();
        TVertrag vertrag;
        vertrag.PersNr = januar2027::Teil.PersNr;
        vertrag.GueltigAb = januar2027::Datum(2027, 1, 18);
        vertrag.Wochenstunden = 30.0;
        vertrag.Art = TVertragsArt::Minijob;
        vertrag.Stundenlohn = 14.60;
        TVertraege(ablage).Setzen(vertrag, b.Liste());
    }
    // Shown only after the contract is stored, so the tips are built with it.
    seite.show();
    Element<QComboBox>("StundenAnsicht")->setCurrentIndex(1);
    auto *monate = Element<QTableWidget>("MonateGrid");
    ASSERT_EQ(monate->rowCount(), 2);
    const QString tom = monate->item(1, Januar)->toolTip();
    // The earnings must be the last line of the tip, hence endsWith.
    EXPECT_TRUE(tom.endsWith(QStringLiteral("\nVerdienst 883,30 € von 633 €, über der Grenze")))
        << tom.toStdString();
    EXPECT_FALSE(monate->item(0, Januar)->toolTip().contains(QStringLiteral("Verdienst")));
}

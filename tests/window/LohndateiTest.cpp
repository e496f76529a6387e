/*
 * Exports payroll files from the main window and compares the month's totals byte for byte and the
 * day list by single lines. The plan store and staff file must exist before the window starts, and
 * each answer to the file dialog is set before the menu command that asks for it.
 */
#include "FensterTest.h"
#include "Januar2027.h"
#include "uPlanablage.h"

#include <QSpinBox>

#include <fstream>
#include <sstream>

namespace
{

std::string Lesen(const std::string &datei)
{
    // Binary mode keeps "\r\n" as written; text mode would shorten it on Windows.
    std::ifstream ein(datei, std::ios::binary);
    std::ostringstream text;
    text << ein.rdbuf();
    return text.str();
}

class LohndateiTest : public FensterTest
{
protected:
    void JanuarStarten()
    {
        {
            // `b` starts empty and is saved only after Halten has received it. The block closes
            // the store before the window starts.
            Belegschaft b;
            TPlanablage ablage("plaene.db");
            januar2027::Halten(ablage, b);
            b.Speichern("mit.dat");
        }
        Starten();
    }
};

} // namespace

// The month chosen on "Stunden" goes to payroll; without one, the shown
// week's (KW 52/2026: December).
TEST_F(LohndateiTest, SchreibtDenGezeigtenMonat)
{
    JanuarStarten();
    auto *monate = Element<QTableWidget>("MonateGrid");
    SeiteZeigen(monate);
    WaehleEintrag("StundenAnsicht", 1);
    Element<QSpinBox>("StundenJahr")->setValue(2027);
    monate->setCurrentCell(0, 2);
    dialoge.WaehleDatei(QStringLiteral("lohn.csv"));
    Menue("Lohndatei1");
    EXPECT_EQ(Status(), QStringLiteral("Lohndatei Januar 2027 in lohn.csv gespeichert"));
    // Differenz is worked plus holiday leave and sick hours minus Soll, with Feiertag left out:
    // Vera has 122 + 32 - 152 = 2,00 and Tom 75,50 + 20 - 95 = 0,50.
    EXPECT_EQ(Lesen("lohn.csv"),
        "\xEF\xBB\xBFPersonalnummer;Name;Soll;Gearbeitet;Urlaub Tage;Urlaub Std.;Krank Tage;"
        "Krank Std.;Feiertag Std.;Differenz;Saldo\r\n"
        "4;Teil, Tom;95,00;75,50;0;0,00;4;20,00;5,00;0,50;-0,50\r\n"
        "17;Voll, Vera;152,00;122,00;4;32,00;0;0,00;16,00;2,00;3,00\r\n");

    WaehleEintrag("StundenAnsicht", 0);
    dialoge.WaehleDatei(QStringLiteral("tage.csv"));
    Menue("LohndateiTage1");
    EXPECT_EQ(Status(), QStringLiteral("Lohndatei Dezember 2026 in tage.csv gespeichert"));
    const std::string tage = Lesen("tage.csv");
    // Vera's 9 hours on Monday, 21.12., with no wage type set.
    EXPECT_NE(tage.find("\r\n17;21.12.2026;;9,00;\r\n"), std::string::npos) << tage;
    // The day list must stop at the end of December.
    EXPECT_EQ(tage.find(".01.2027"), std::string::npos) << tage;

    // Cancelling leaves the status of the previous export in place.
    dialoge.BrichDateiwahlAb();
    Menue("Lohndatei1");
    EXPECT_EQ(Status(), QStringLiteral("Lohndatei Dezember 2026 in tage.csv gespeichert"));
}

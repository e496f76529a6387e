/*
 * Checks the vacation page: the account per employee and year, and the reminder letters saved as a
 * PDF. Vorbereiten fills the staff file and the plan file before Starten, and ZeileVon then reads
 * a table row as text. The test compares the accounts of one year, exports the letters and reads
 * them back, then switches the year and does the same for the days carried over.
 */
#include "AusgabeHilfen.h"
#include "FensterTest.h"

#include "uAbwesenheiten.h"
#include "uPlanablage.h"
#include "uVertraege.h"

#include <QFile>
#include <QSpinBox>
#include <QTableWidget>

using namespace std::chrono;

namespace
{

// Meier Anna (7) works six days, entered on 01.04.2026 with 24 days: nine
// twelfths, 18. Today is Montag 21.12.2026: 14.12.-19.12. (six days) are
// taken, 22.12.-24.12. (three) planned; nine are left. Huber Karl (8) has
// no contract.
class UrlaubSeiteTest : public FensterTest
{
protected:
    void Vorbereiten()
    {
        // The staff file comes first, since the list loaded from it is handed to Setzen together
        // with the contract. The storage object is local, so it is gone before the window starts.
        DreiMitarbeiter("mit.dat");
        TMaListe liste;
        liste.LoadFromFile("mit.dat");
        TPlanablage ablage("plaene.db");
        TVertrag v;
        v.PersNr = 7;
        v.GueltigAb = year(2026) / 4 / 1;
        v.Wochenstunden = 40;
        v.Urlaubstage = 24;
        v.Eintritt = year(2026) / 4 / 1;
        TVertraege(ablage).Setzen(v, liste);
        TAbwesenheiten abwesenheiten(ablage);
        abwesenheiten.Hinzufuegen(
            { 0, 7, year(2026) / 12 / 14, year(2026) / 12 / 19, TAbwesenheitsArt::Urlaub, "" });
        abwesenheiten.Hinzufuegen(
            { 0, 7, year(2026) / 12 / 22, year(2026) / 12 / 24, TAbwesenheitsArt::Urlaub, "" });
        // Sickness is no vacation.
        abwesenheiten.Hinzufuegen(
            { 0, 8, year(2026) / 12 / 22, year(2026) / 12 / 22, TAbwesenheitsArt::Krank, "" });
    }
    QStringList ZeileVon(int zeile)
    {
        auto *grid = Element<QTableWidget>("UrlaubGrid");
        QStringList felder;
        // A missing cell becomes an empty string, which keeps the other fields at their column
        // position.
        for (int s = 0; s < grid->columnCount(); ++s)
            felder << (grid->item(zeile, s) ? grid->item(zeile, s)->text() : QString());
        return felder;
    }
};

} // namespace

TEST_F(UrlaubSeiteTest, KontoJeMitarbeiterUndErinnerungAlsBrief)
{
    Vorbereiten();
    Starten();
    SeiteZeigen(Element<QTableWidget>("UrlaubGrid"));
    // mid(1) drops the first column. For Anna 18 - 6 - 3 = 9 days are left. Karl has an empty
    // entitlement rather than 0, and his sick day counts nowhere.
    EXPECT_EQ(ZeileVon(0).mid(1), (QStringList { "7", "18", "0", "0", "6", "3", "9" }));
    EXPECT_EQ(ZeileVon(1).mid(1), (QStringList { "8", "", "0", "0", "0", "0", "0" }));

    const QString datei = QStringLiteral("urlaub.pdf");
    // The file name is laid ready before the click, because the file dialog is answered while the
    // click is being handled.
    dialoge.WaehleDatei(datei);
    Klicke("ErinnerungBtn");
    EXPECT_EQ(Status(), QStringLiteral("Urlaubserinnerung in urlaub.pdf gespeichert"));
    QFile pdf(datei);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // Only whose days are known gets a letter.
    EXPECT_EQ(PdfSeitenzahl(pdf.readAll().toStdString()), 1);
    const std::optional<QStringList> seiten = PdfSeitentexte(datei);
    // The skip ends the test here, so the checks for 2027 below are left out too. Failures up to
    // this point still count.
    if (!seiten)
        GTEST_SKIP() << "pdftotext is not installed (bash scripts/install-deps)";
    ASSERT_EQ(seiten->size(), 1);
    // Line breaks and runs of blanks become single spaces, otherwise a phrase wrapped in the
    // letter would not be found.
    const QString text = seiten->front().simplified();
    for (const QString &teil :
        { QStringLiteral("Ihr Resturlaub 2026"), QStringLiteral("Guten Tag Anna Meier"),
            QStringLiteral("noch 9 Tage Urlaub"), QStringLiteral("genommen 6 Tage, geplant 3 Tage"),
            QStringLiteral("bis zum 31.12.2026"), QStringLiteral("bis zum 31.03.2027") })
        EXPECT_TRUE(text.contains(teil)) << teil.toStdString() << "\n" << text.toStdString();

    // Another year, another account: 2027 carries the nine, all still open.
    Element<QSpinBox>("UrlaubJahr")->setValue(2027);
    // A full year gives the whole 24 days instead of nine twelfths. The last cell stays at 24 and
    // not 33, as the nine carried days stand in their own cells.
    EXPECT_EQ(ZeileVon(0).mid(1), (QStringList { "7", "24", "9", "9", "0", "0", "24" }));
    // Its letter names the carried days' deadline.
    dialoge.WaehleDatei(QStringLiteral("urlaub-2027.pdf"));
    Klicke("ErinnerungBtn");
    const QString naechstes
        = PdfSeitentexte(QStringLiteral("urlaub-2027.pdf"))->front().simplified();
    const QString frist
        = QStringLiteral("Die 9 Tage aus dem Vorjahr verfallen am 31.03.2027, wenn Sie sie bis "
                         "dahin nicht nehmen.");
    EXPECT_TRUE(naechstes.contains(frist)) << naechstes.toStdString();
}

/*
 * Checks the hours page through the running window. A test writes a staff file or has a helper do
 * it, calls Starten, brings the page to the front with StundenZeigen and reads the table back with
 * Inhalt as plain rows. The rows are compared as displayed text plus a colour class, so number
 * format, sign and background are tested along with the arithmetic. The later tests change the
 * staff or the plan in between and check that the table follows.
 */
#include "AusgabeHilfen.h"
#include "FensterTest.h"
#include "uKonvertierung.h"

#include <QHeaderView>
#include <chrono>

namespace
{

// One table row as the user sees it. The figures stay text on purpose: "39,5" with its decimal
// comma and "+1,5" with its sign are part of what is checked.
struct StundenZeile {
    QString name;
    QString persnr;
    QString soll;
    QString ist;
    QString differenz;
    Farbton farbe;
};

// The enum value is the index into the names, so the enumerators must count from 0 in just this
// order, and a new one needs its name here.
std::ostream &operator<<(std::ostream &aus, Farbton farbe)
{
    const char *const namen[] = { "Gruen", "Bernstein", "Rot", "Anders" };
    return aus << namen[static_cast<int>(farbe)];
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// StundenZeile. Without it a failed comparison would print the raw bytes of the rows.
void PrintTo(const StundenZeile &z, std::ostream *aus)
{
    *aus << z.name.toStdString() << " | " << z.persnr.toStdString() << " | " << z.soll.toStdString()
         << " | " << z.ist.toStdString() << " | " << z.differenz.toStdString() << " | " << z.farbe;
}

// EXPECT_EQ on two vectors compares their elements with this. A new field must be added here and
// in PrintTo, or a difference in it goes unnoticed or unexplained.
bool operator==(const StundenZeile &a, const StundenZeile &b)
{
    return a.name == b.name && a.persnr == b.persnr && a.soll == b.soll && a.ist == b.ist
        && a.differenz == b.differenz && a.farbe == b.farbe;
}

} // namespace

class StundenTest : public FensterTest
{
protected:
    QTableWidget *Tabelle() { return Element<QTableWidget>("StundenGrid"); }

    void StundenZeigen()
    {
        // Starten must have run. A failed ASSERT leaves this method but not the calling test,
        // which goes on and is still marked as failed.
        SeiteZeigen(Tabelle());
        ASSERT_EQ(Element<QTabWidget>("Datenblaetter")->tabText(AktiveSeite()),
            QStringLiteral("Stunden"));
    }

    std::vector<StundenZeile> Inhalt()
    {
        std::vector<StundenZeile> zeilen;
        QTableWidget *t = Tabelle();
        for (int z = 0; z < t->rowCount(); ++z) {
            auto text = [&](int spalte) {
                // A cell without an item reads as empty text, and further down as Farbton::Anders,
                // so a gap shows up as a differing row instead of a null access.
                const QTableWidgetItem *feld = t->item(z, spalte);
                return feld != nullptr ? feld->text() : QString();
            };
            // Soll, Geplant and Differenz: no holiday and no absence, so
            // nothing is credited.
            const QTableWidgetItem *differenz = t->item(z, 7);
            // The numbers are column positions, with the headings the first test checks: 0 Name, 1
            // Personalnummer, 2 Soll, 5 Geplant, 7 Differenz. So `ist` holds the planned hours,
            // and a moved column has to be followed here.
            zeilen.push_back({ text(0), text(1), text(2), text(5), text(7),
                differenz != nullptr ? FarbtonVon(differenz->background().color())
                                     : Farbton::Anders });
        }
        return zeilen;
    }
};

TEST_F(StundenTest, ZeigtSollIstUndDifferenzMitIhrerFarbe)
{
    // A week without public holidays: all six days are planned.
    SetzeHeute(std::chrono::year(2026) / 12 / 14);
    // The cases close in on the colour borders: 38 - 40 = -2 is still amber, 37.5 - 40 = -2.5 is
    // red. Hours above the target are coloured as well: +1.5 amber, +3 red. Only a difference of 0
    // is green, also with a target of 0.
    const struct {
        const char *nachname;
        double soll;
        double ist;
        StundenZeile zeile;
    } faelle[] = {
        { "Genau", 39, 39, { "Genau, Eva", "1", "39", "39", "0", Farbton::Gruen } },
        { "Null", 0, 0, { "Null, Eva", "2", "0", "0", "0", Farbton::Gruen } },
        { "Halb", 40, 39.5, { "Halb, Eva", "3", "40", "39,5", "-0,5", Farbton::Bernstein } },
        { "Zwei", 40, 38, { "Zwei, Eva", "4", "40", "38", "-2", Farbton::Bernstein } },
        { "Mehr", 40, 37.5, { "Mehr, Eva", "5", "40", "37,5", "-2,5", Farbton::Rot } },
        { "Ueber", 20, 21.5, { "Ueber, Eva", "6", "20", "21,5", "+1,5", Farbton::Bernstein } },
        { "Weit", 10, 13, { "Weit, Eva", "7", "10", "13", "+3", Farbton::Rot } },
        { "Leer", 26, 0, { "Leer, Eva", "8", "26", "0", "-26", Farbton::Rot } },
    };
    Belegschaft b;
    std::vector<StundenZeile> erwartet;
    int nr = 0;
    for (const auto &fall : faelle) {
        // Counts from 1 to 8 in the order of the cases. The expected rows carry these numbers as
        // text, so moving a case means renumbering it.
        TMitarbeiter &m = b.Neu(fall.nachname, "Eva", ++nr);
        m.SetSollstunden(fall.soll);
        m.SetIststunden(fall.ist);
        erwartet.push_back(fall.zeile);
    }
    b.Speichern("mit.dat");
    Starten();

    StundenZeigen();

    auto *t = Tabelle();
    // Fatal, because the loop below and Inhalt rely on the column positions.
    ASSERT_EQ(t->columnCount(), 11);
    QStringList koepfe;
    for (int s = 0; s < t->columnCount(); ++s)
        koepfe << t->horizontalHeaderItem(s)->text();
    EXPECT_EQ(koepfe,
        QStringList({ "Name", "Personalnummer", "Soll", "Gutschrift", "Soll der Woche", "Geplant",
            "davon Feiertag", "Differenz", "Saldo", "Gearbeitet", "Abwesend" }));
    EXPECT_EQ(Inhalt(), erwartet);
    EXPECT_TRUE(dialoge.Gezeigt().empty());
}

TEST_F(StundenTest, WocheBesetzenErneuertDieStundenDerSeite)
{
    // A week without public holidays: all six days are planned.
    SetzeHeute(std::chrono::year(2026) / 12 / 14);
    Vielseitige(10);
    Starten();
    StundenZeigen();
    const std::vector<StundenZeile> vorher = Inhalt();
    ASSERT_EQ(vorher.size(), 10u);
    // Nothing is planned yet: 0 - 40 = -40, far enough from the target to be red.
    for (const StundenZeile &z : vorher) {
        EXPECT_EQ(z.ist, QStringLiteral("0"));
        EXPECT_EQ(z.differenz, QStringLiteral("-40"));
        EXPECT_EQ(z.farbe, Farbton::Rot);
    }

    Klicke("BerechnenBtn");
    ASSERT_EQ(Status(), QStringLiteral("Alle Schichten erfolgreich besetzt"));

    // Planned while the plan page was in front: the hours page shows the new
    // hours when it comes to the front again.
    ASSERT_NE(
        Element<QTabWidget>("Datenblaetter")->tabText(AktiveSeite()), QStringLiteral("Stunden"));
    StundenZeigen();
    const std::vector<StundenZeile> nachher = Inhalt();
    ASSERT_EQ(nachher.size(), 10u);
    double summe = 0;
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        // The hours agree with what the mask shows for that employee.
        WaehleZeile(i);
        // The list entry is cut at " (" to leave the bare name. Equal names also prove that table
        // row and list line i belong to the same employee, which the comparisons with the mask
        // need.
        EXPECT_EQ(nachher[static_cast<std::size_t>(i)].name,
            VielseitigerEintrag(i).section(QStringLiteral(" ("), 0, 0));
        EXPECT_EQ(nachher[static_cast<std::size_t>(i)].ist, Text("IststundenEdt"));
        const double ist = StrToStunden(Text("IststundenEdt"));
        summe += ist;
        EXPECT_LE(ist, 40.0);
        // No plus sign can occur, as the hours were just checked to be at most 40. Six shifts make
        // 39 hours and a difference of -1; a seventh would make 45.5.
        EXPECT_EQ(nachher[static_cast<std::size_t>(i)].differenz,
            ist == 40.0 ? QStringLiteral("0") : FeldText(ist - 40.0));
    }
    // 48 shifts of 6.5 hours.
    EXPECT_DOUBLE_EQ(summe, 48 * 6.5);
}

TEST_F(StundenTest, BeimOeffnenStehenAuchNeueMitarbeiterDarin)
{
    // A week without public holidays: all six days are planned.
    SetzeHeute(std::chrono::year(2026) / 12 / 14);
    DreiMitarbeiter("mit.dat");
    Starten();
    StundenZeigen();
    ASSERT_EQ(Inhalt().size(), 3u);

    MaskeAusfuellen(QStringLiteral("Neu"), QStringLiteral("Nina"), QStringLiteral("44"));
    Tippe("SollstundenEdt", QStringLiteral("20"));
    Tippe("IststundenEdt", QStringLiteral("19"));
    Klicke("MANeuBtn");
    // Shown again after the entry was added, as the test is about what the page holds on opening.
    StundenZeigen();

    const std::vector<StundenZeile> zeilen = Inhalt();
    ASSERT_EQ(zeilen.size(), 4u);
    EXPECT_EQ(zeilen[0].name, QStringLiteral("Meier, Anna"));
    EXPECT_EQ(
        zeilen[3], (StundenZeile { "Neu, Nina", "44", "20", "19", "-1", Farbton::Bernstein }));

    // Showing the hours leaves the staff commands as they were: the selected
    // employee is the one deleted.
    WaehleZeile(1);
    StundenZeigen();
    // Set before the click, because the question comes up while the click is still being handled.
    dialoge.AntworteJa();
    Klicke("LoeschenBtn");
    StundenZeigen();
    std::vector<QString> namen;
    for (const StundenZeile &z : Inhalt())
        namen.push_back(z.name);
    EXPECT_EQ(namen, (std::vector<QString> { "Meier, Anna", "Schmitt, Lena", "Neu, Nina" }));
}

TEST_F(StundenTest, SpeichernAusDemMenueZeigtDenNeuenMitarbeiterAufDerOffenenSeite)
{
    DreiMitarbeiter("mit.dat");
    Starten();
    MaskeAusfuellen(QStringLiteral("Neu"), QStringLiteral("Nina"), QStringLiteral("44"));
    StundenZeigen();
    // The new employee stands in the mask but was not added with "MANeuBtn", so the table still
    // has three rows.
    ASSERT_EQ(Inhalt().size(), 3u);

    // Saving takes the entry over from the mask. StundenZeigen is deliberately not called
    // afterwards: the open page has to refresh by itself, and showing it anew would hide it if
    // that failed.
    Menue("Speichern1");

    ASSERT_EQ(
        Element<QTabWidget>("Datenblaetter")->tabText(AktiveSeite()), QStringLiteral("Stunden"));
    const std::vector<StundenZeile> zeilen = Inhalt();
    ASSERT_EQ(zeilen.size(), 4u);
    EXPECT_EQ(zeilen[3].name, QStringLiteral("Neu, Nina"));
    EXPECT_EQ(NamenInDatei("mit.dat"),
        QStringList({ "Meier Anna", "Huber Karl", "Schmitt Lena", "Neu Nina" }));
}

TEST_F(StundenTest, SeiteStehtHinterArbeitplaetze)
{
    Starten();
    auto *seiten = Element<QTabWidget>("Datenblaetter");
    ASSERT_EQ(seiten->count(), 8);
    EXPECT_EQ(seiten->tabText(3), QStringLiteral("Arbeitplätze"));
    EXPECT_EQ(seiten->tabText(4), QStringLiteral("Stunden"));
    // Tabs count from 0. The page must be the direct parent of the table; an extra container in
    // between would fail here.
    EXPECT_EQ(seiten->widget(4), Tabelle()->parentWidget());
    EXPECT_EQ(AktiveSeite(), 0);
}

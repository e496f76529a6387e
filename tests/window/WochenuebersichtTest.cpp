// The page "Wochenübersicht" in the window: the week as the staff read it,
// per employee and day, and the way from a stretch to the plan.

#include "AusgabeHilfen.h"
#include "FensterTest.h"
#include "uAbwesenheiten.h"
#include "uFarben.h"
#include "uPlanBearbeiten.h"
#include "uPlanDokument.h"
#include "uPlanablage.h"
#include "uWoche.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#include <filesystem>

namespace
{

// The day's workplaces in the order of the plan's columns.
constexpr int Bueffet1 = 0;
constexpr int Kueche1 = 2;

// Berger Anna (101) and Adler Tom (102) may work everywhere; Zeller Uwe
// (103) is away for two days.
void DreiFuerDieWoche()
{
    // Written in the order Berger, Adler, Zeller, so that the sorted rows expected further down
    // cannot simply be the order of the file.
    Belegschaft b;
    b.Neu("Berger", "Anna", 101).SetSollstunden(38.5);
    b.Neu("Adler", "Tom", 102).SetSollstunden(20);
    b.Neu("Zeller", "Uwe", 103).SetSollstunden(30);
    b.Speichern("mit.dat");
}

// Starts the window on the small staff file and changes the plan through the window's own
// document, so that the tests read in the grid what the window made of a change. Days count from 1
// for Monday, plan columns from 0 and blocks from 1.
class WochenuebersichtTest : public FensterTest
{
protected:
    void SetUp() override
    {
        // The staff file has to be there before Starten: nothing loads it later, and Einsetzen
        // looks the employees up in the running document.
        DreiFuerDieWoche();
        Starten();
        // Fetched once here for the whole test. The fatal check below keeps gtest from running a
        // test body with a null grid.
        grid = Element<QTableWidget>("UebersichtGrid");
        ASSERT_NE(grid, nullptr);
    }

    TPlanDokument &Dok() { return Fenster().GetDokument(); }

    // Closes the day as the planner closes a holiday.
    void Schliessen(int tag)
    {
        // Takes the same way through PlanAendern as Einsetzen, with a name for the step and the
        // change itself as a function.
        Dok().PlanAendern(
            QStringLiteral("Schliessen"), [&] { Dok().GetWoche().SetGeschlossen(tag, true); });
    }

    // Puts the employee into the blocks von to bis, both included. Einsetzen(1, Bueffet1, 1, 2,
    // 101) gives Berger two half hours on Monday, 7:30 to 8:30.
    void Einsetzen(int tag, int spalte, int von, int bis, std::int32_t persNr)
    {
        Dok().PlanAendern(QStringLiteral("Einsetzen"), [&] {
            // The list is read from 1 to Count(), and a position in it is not the personnel
            // number; hence the search by GetPersNr.
            TMaListe &liste = Dok().GetMaListe();
            TMitarbeiter *m = nullptr;
            for (std::int32_t i = 1; i <= liste.Count(); ++i) {
                if (liste.GetMitarbeiter(i)->GetPersNr() == persNr)
                    m = liste.GetMitarbeiter(i);
            }
            // A failed ASSERT returns from the lambda alone: nobody is placed, the failure is
            // recorded and the test goes on behind PlanAendern. The call below needs its leading
            // colons because this method hides the free function of the same name.
            ASSERT_NE(m, nullptr);
            ::Einsetzen(Dok().GetWoche(), TAuswahl { tag, spalte, von, bis }, *m);
        });
    }

    // The row of the employee whose name starts the row.
    int Zeile(const QString &name)
    {
        // Compares the whole text of column 0. A missing name is recorded as a failure at once and
        // returned as -1, which callers must not use as a row.
        for (int z = 0; z < grid->rowCount(); ++z) {
            if (grid->item(z, 0)->text() == name)
                return z;
        }
        ADD_FAILURE() << "no row " << name.toStdString();
        return -1;
    }
    QString Text(const QString &name, int spalte)
    {
        // A missing row, a missing item and an empty cell all give an empty string. An expected
        // empty text still cannot hide a missing employee, since Zeile has already recorded that
        // failure.
        const int z = Zeile(name);
        return z >= 0 && grid->item(z, spalte) != nullptr ? grid->item(z, spalte)->text()
                                                          : QString();
    }
    QStringList Koepfe()
    {
        QStringList koepfe;
        for (int s = 0; s < grid->columnCount(); ++s)
            koepfe << grid->horizontalHeaderItem(s)->text();
        return koepfe;
    }

    // Belongs to the window; SetUp looks it up anew for each test.
    QTableWidget *grid = nullptr;
};

// Last name first, as the overview writes it in column 0. Zeile finds a row by exactly this text.
const QString Berger = QStringLiteral("Berger, Anna");
const QString Adler = QStringLiteral("Adler, Tom");
const QString Zeller = QStringLiteral("Zeller, Uwe");

TEST_F(WochenuebersichtTest, ZeigtStreckenAbwesenheitFeiertagUndStunden)
{
    // Monday: Büffet 1 from the first block straight across the boundary
    // into the late shift, then Küche 1; Tuesday two separate stretches at
    // the same place.
    Einsetzen(1, Bueffet1, 1, 16, 101);
    Einsetzen(1, Kueche1, 17, 20, 101);
    Einsetzen(2, Bueffet1, 1, 4, 101);
    Einsetzen(2, Bueffet1, 7, 8, 101);
    Einsetzen(3, Kueche1, 14, 26, 102);
    Schliessen(5);
    {
        TAbwesenheit urlaub;
        urlaub.PersNr = 103;
        urlaub.Von = std::chrono::year(2026) / 12 / 22;
        urlaub.Bis = std::chrono::year(2026) / 12 / 23;
        TAbwesenheiten(*Dok().GetPlanablage()).Hinzufuegen(urlaub);
        Dok().AbwesenheitenNeuLesen();
    }
    Menue("Wochenuebersicht1");
    EXPECT_EQ(AktiveSeite(), 2);

    EXPECT_EQ(Koepfe(),
        QStringList({ QStringLiteral("Mitarbeiter"), QStringLiteral("Mo 21.12."),
            QStringLiteral("Di 22.12."), QStringLiteral("Mi 23.12."), QStringLiteral("Do 24.12."),
            QStringLiteral("Fr 25.12."), QStringLiteral("Sa 26.12."),
            QStringLiteral("Stunden / Soll") }));
    // Sorted by last name.
    ASSERT_EQ(grid->rowCount(), 3);
    EXPECT_EQ(grid->item(0, 0)->text(), Adler);
    EXPECT_EQ(grid->item(1, 0)->text(), Berger);
    EXPECT_EQ(grid->item(2, 0)->text(), Zeller);

    const struct {
        QString name;
        int spalte;
        QString text;
    } faelle[] = {
        { Berger, 1, QStringLiteral("7:30–16:00 Büffet 1\n16:00–18:00 Küche 1") },
        { Berger, 2, QStringLiteral("7:30–9:30 Büffet 1\n10:30–11:30 Büffet 1") },
        { Berger, 3, QString() },
        { Adler, 3, QStringLiteral("14:30–21:00 Küche 1") },
        { Zeller, 2, QStringLiteral("Urlaub bis 23.12.") },
        { Zeller, 3, QStringLiteral("Urlaub bis 23.12.") },
        { Zeller, 4, QString() },
        { Berger, 5, QStringLiteral("1. Weihnachtstag (geschlossen)") },
        // Against the week's target: the two holidays are credited, and
        // Zeller's two days of vacation too.
        { Berger, 7, QStringLiteral("13 / 25,67") },
        { Adler, 7, QStringLiteral("6,5 / 13,33") },
        { Zeller, 7, QStringLiteral("0 / 10") },
    };
    for (const auto &f : faelle)
        EXPECT_EQ(Text(f.name, f.spalte), f.text) << f.name.toStdString() << " " << f.spalte;

    // The absence has the tint of the hours page, a plain day none.
    EXPECT_EQ(grid->item(Zeile(Zeller), 2)->background().color(), Farben::Abwesend());
    EXPECT_EQ(grid->item(Zeile(Berger), 1)->background().style(), Qt::NoBrush);
    // A row is as tall as its longest day.
    EXPECT_GT(grid->rowHeight(Zeile(Berger)), grid->rowHeight(Zeile(Zeller)));
    // The legend names the three kinds of workplace.
    const QString legende = Element<QLabel>("LegendeLabel")->text();
    EXPECT_TRUE(legende.contains(QStringLiteral("Büffet"))) << legende.toStdString();
    EXPECT_TRUE(legende.contains(QStringLiteral("Küche"))) << legende.toStdString();
    EXPECT_TRUE(legende.contains(QStringLiteral("Spüle"))) << legende.toStdString();
}

TEST_F(WochenuebersichtTest, DoppelklickUndEnterZeigenDenTagImPlan)
{
    // Tuesday gets two places, so that the jump to the plan has to select cells in two columns and
    // not just one stretch.
    Einsetzen(1, Bueffet1, 1, 2, 101);
    Einsetzen(2, Kueche1, 3, 4, 101);
    Einsetzen(2, Bueffet1, 6, 6, 101);
    Fenster().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Fenster()));
    // The page must be in front and the pending events handled before the cell's rectangle is read
    // for the mouse.
    SeiteZeigen(grid);
    QApplication::processEvents();

    auto gewaehlt = [this] {
        QStringList zellen;
        // Writes each selected cell as workplace and block; row 0 of the plan is block 1.
        auto *plan = Element<QTableWidget>("StringGrid1");
        for (const QTableWidgetItem *z : plan->selectedItems())
            zellen << plan->horizontalHeaderItem(z->column())->text() + u' '
                    + QString::number(z->row() + 1);
        // The selection comes in no promised order. Sorting is by text, so expected lists must be
        // in text order too, where a block 10 would come before a block 2.
        zellen.sort();
        return zellen;
    };

    const int zeile = Zeile(Berger);
    // visualItemRect gives coordinates of the viewport, which is why the mouse events go there and
    // not to the table itself.
    const QRect rechteck = grid->visualItemRect(grid->item(zeile, 1));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, rechteck.center());
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, rechteck.center());
    EXPECT_EQ(AktiveSeite(), 1);
    EXPECT_TRUE(
        Element<QComboBox>("TageCombo")->currentText().startsWith(QStringLiteral("Montag")));
    EXPECT_EQ(
        gewaehlt(), QStringList({ QStringLiteral("Büffet 1 1"), QStringLiteral("Büffet 1 2") }));

    // By keyboard: arrows to Tuesday, Enter.
    SeiteZeigen(grid);
    grid->setFocus();
    // Starts on Monday, so that one arrow key leads to Tuesday. The check after it stops the test
    // before Enter is judged on a wrong day.
    grid->setCurrentCell(zeile, 1);
    QTest::keyClick(grid, Qt::Key_Right);
    ASSERT_EQ(grid->currentColumn(), 2);
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(AktiveSeite(), 1);
    EXPECT_TRUE(
        Element<QComboBox>("TageCombo")->currentText().startsWith(QStringLiteral("Dienstag")));
    // Both of Tuesday's stretches are selected: block 6 in one column, blocks 3 and 4 in the
    // other.
    EXPECT_EQ(gewaehlt(),
        QStringList({ QStringLiteral("Büffet 1 6"), QStringLiteral("Küche 1 3"),
            QStringLiteral("Küche 1 4") }));

    // A day without a stretch leads nowhere.
    SeiteZeigen(grid);
    // Berger has nothing on Wednesday, so Enter must leave the overview, page 2, in front.
    grid->setCurrentCell(zeile, 3);
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(AktiveSeite(), 2);
}

TEST_F(WochenuebersichtTest, FolgtJederAenderungUndDemRueckgaengig)
{
    Fenster().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Fenster()));
    SeiteZeigen(grid);
    EXPECT_EQ(Text(Adler, 1), QString());

    // In view: at once.
    Einsetzen(1, Kueche1, 1, 2, 102);
    EXPECT_EQ(Text(Adler, 1), QStringLiteral("7:30–8:30 Küche 1"));
    EXPECT_EQ(Text(Adler, 7), QStringLiteral("1 / 13,33"));
    Menue("Rueckgaengig1");
    EXPECT_EQ(Text(Adler, 1), QString());
    EXPECT_EQ(Text(Adler, 7), QStringLiteral("0 / 13,33"));
    Menue("Wiederholen1");
    EXPECT_EQ(Text(Adler, 1), QStringLiteral("7:30–8:30 Küche 1"));

    // Out of view: when it comes to the front.
    Klicke("InitBtn");
    ASSERT_NE(AktiveSeite(), 2);
    Einsetzen(1, Kueche1, 3, 3, 102);
    SeiteZeigen(grid);
    EXPECT_EQ(Text(Adler, 1), QStringLiteral("7:30–9:00 Küche 1"));
}

// Berger's Monday across the boundary and at two places, Adler's Wednesday,
// Zeller away: what both printouts and the calendar files are read from.
// The height of each printed word that starts with `anfang`, in points, as
// pdftotext reads the first page; nothing when pdftotext is not installed.
std::optional<std::vector<double>> WortHoehen(const QString &datei, const QString &anfang)
{
    const QString programm = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (programm.isEmpty())
        return std::nullopt;
    QProcess prozess;
    prozess.start(programm,
        { QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
            QStringLiteral("1"), datei, QStringLiteral("-") });
    if (!prozess.waitForFinished(60000) || prozess.exitCode() != 0)
        return std::vector<double>();
    const char *muster
        = R"re(<word xMin="[^"]*" yMin="([^"]*)" xMax="[^"]*" yMax="([^"]*)">([^<]*)</word>)re";
    const QRegularExpression wort(QString::fromLatin1(muster));
    std::vector<double> hoehen;
    const QString text = QString::fromUtf8(prozess.readAllStandardOutput());
    for (const QRegularExpressionMatch &m : wort.globalMatch(text)) {
        if (m.captured(3).startsWith(anfang))
            hoehen.push_back(m.captured(2).toDouble() - m.captured(1).toDouble());
    }
    return hoehen;
}

TEST_F(WochenuebersichtTest, VolleTageWerdenGedrucktWieDieAnderen)
{
    // Monday one stretch; Tuesday five, more than a printed row holds.
    Einsetzen(1, Bueffet1, 1, 13, 101);
    for (int strecke = 0; strecke < 5; ++strecke)
        Einsetzen(2, strecke % 2 == 0 ? Bueffet1 : Kueche1, 1 + 2 * strecke, 2 + 2 * strecke, 101);
    const QString datei = QString::fromStdString(verzeichnis.Datei("aushang.pdf"));
    dialoge.WaehleDatei(datei);
    Menue("UebersichtPdf1");
    const std::optional<std::vector<double>> hoehen = WortHoehen(datei, QStringLiteral("7:30–"));
    ASSERT_TRUE(hoehen.has_value()) << "pdftotext is not installed";
    // The first stretch of Monday and of Tuesday, and Tuesday's last: one size.
    ASSERT_EQ(hoehen->size(), 2u);
    EXPECT_NEAR(hoehen->at(1), hoehen->at(0), 0.5);
    const std::optional<std::vector<double>> spaeter = WortHoehen(datei, QStringLiteral("11:30–"));
    ASSERT_TRUE(spaeter.has_value());
    ASSERT_EQ(spaeter->size(), 1u);
    EXPECT_NEAR(spaeter->front(), hoehen->at(0), 0.5);
}

// Berger's Monday across the boundary and at two places, Adler's Wednesday,
// Zeller away: what both printouts and the calendar files are read from.
class WochenuebersichtAusgabeTest : public WochenuebersichtTest
{
protected:
    void SetUp() override
    {
        // Has to come first: it starts the window whose document the calls below change.
        WochenuebersichtTest::SetUp();
        Einsetzen(1, Bueffet1, 1, 16, 101);
        Einsetzen(1, Kueche1, 17, 20, 101);
        Einsetzen(3, Kueche1, 14, 26, 102);
        Schliessen(5);
        TAbwesenheit urlaub;
        urlaub.PersNr = 103;
        urlaub.Von = std::chrono::year(2026) / 12 / 22;
        urlaub.Bis = std::chrono::year(2026) / 12 / 23;
        TAbwesenheiten(*Dok().GetPlanablage()).Hinzufuegen(urlaub);
        Dok().AbwesenheitenNeuLesen();
    }
};

TEST_F(WochenuebersichtAusgabeTest, DienstplanJeMitarbeiterFuerDenGewaehltenOderAlle)
{
    Menue("Wochenuebersicht1");
    grid->setCurrentCell(Zeile(Berger), 1);
    const QString einer = QString::fromStdString(verzeichnis.Datei("berger.pdf"));
    dialoge.WaehleDatei(einer);
    Menue("DienstplanPdf1");
    EXPECT_EQ(dialoge.Gezeigt().back().dateiName, QStringLiteral("dienstplan-2026-W52.pdf"));
    EXPECT_EQ(PdfSeitenzahl(DateiLesen(einer.toStdString())), 1);
    const std::optional<QStringList> seiten = PdfSeitentexte(einer);
    ASSERT_TRUE(seiten.has_value()) << "pdftotext is not installed";
    ASSERT_EQ(seiten->size(), 1);
    for (const char *text :
        { "Dienstplan für Anna Berger – KW 52/2026", "Montag, 21.12.2026", "7:30–16:00 Büffet 1",
            "16:00–18:00 Küche 1", "Freitag, 25.12.2026", "1. Weihnachtstag (geschlossen)",
            "Stunden dieser Woche: 10 von 25,67", "Seite 1 von 1", "Stand: 21.12.2026, " })
        EXPECT_TRUE(seiten->at(0).contains(QString::fromUtf8(text))) << text << "\n"
                                                                     << seiten->at(0).toStdString();

    // Nobody selected (another page in front): one page each, in the
    // overview's order.
    Klicke("InitBtn");
    const QString alle = QString::fromStdString(verzeichnis.Datei("alle.pdf"));
    dialoge.WaehleDatei(alle);
    Menue("DienstplanPdf1");
    const std::optional<QStringList> jeder = PdfSeitentexte(alle);
    ASSERT_TRUE(jeder.has_value());
    ASSERT_EQ(jeder->size(), 3);
    EXPECT_TRUE(jeder->at(0).contains(QStringLiteral("Dienstplan für Tom Adler")));
    EXPECT_TRUE(jeder->at(0).contains(QStringLiteral("14:30–21:00 Küche 1")));
    EXPECT_TRUE(jeder->at(2).contains(QStringLiteral("Dienstplan für Uwe Zeller")));
    EXPECT_TRUE(jeder->at(2).contains(QStringLiteral("Urlaub bis 23.12.")));
    EXPECT_TRUE(jeder->at(2).contains(QStringLiteral("Seite 3 von 3")));
}

TEST_F(WochenuebersichtAusgabeTest, KalenderFuerAlleOderDenGewaehlten)
{
    const QString ordner = QString::fromStdString(verzeichnis.Datei("kalender"));
    dialoge.WaehleDatei(ordner);
    Menue("Kalender1");
    EXPECT_EQ(dialoge.Gezeigt().back().art, Dialoge::Art::Ordner);
    // Only those with a stretch get a file.
    EXPECT_EQ(QDir(ordner).entryList(QDir::Files, QDir::Name),
        QStringList(
            { QStringLiteral("Adler_Tom_102.ics"), QStringLiteral("Berger_Anna_101.ics") }));
    // The number is that of the files and not of the three employees.
    EXPECT_EQ(Status(),
        QStringLiteral("2 Kalenderdateien in ") + ordner + QStringLiteral(" geschrieben"));
    const std::string text
        = DateiLesen((ordner + QStringLiteral("/Berger_Anna_101.ics")).toStdString());
    // The search compares bytes, so the umlaut is found only if the file is written in UTF-8 like
    // this source.
    EXPECT_NE(text.find("BEGIN:VTIMEZONE"), std::string::npos);
    EXPECT_NE(text.find("Büffet 1"), std::string::npos);

    Menue("Wochenuebersicht1");
    grid->setCurrentCell(Zeile(Adler), 3);
    // A folder of its own, so that the two files of the first export are not in the listing.
    const QString einer = QString::fromStdString(verzeichnis.Datei("einer"));
    dialoge.WaehleDatei(einer);
    Menue("Kalender1");
    EXPECT_EQ(
        QDir(einer).entryList(QDir::Files), QStringList({ QStringLiteral("Adler_Tom_102.ics") }));

    // Cancelled: nothing written, the status stays.
    const QString vorher = Status();
    dialoge.BrichDateiwahlAb();
    Menue("Kalender1");
    EXPECT_EQ(Status(), vorher);
}

// Forty employees, Mitarbeiter01 Eva (1) to Mitarbeiter40 Eva (40), the week
// staffed by the planner.
TEST_F(FensterTest, AushangMitVierzigAufZweiSeiten)
{
    Belegschaft b;
    for (int i = 1; i <= 40; ++i)
        b.Neu(QStringLiteral("Mitarbeiter%1").arg(i, 2, 10, QLatin1Char('0')).toStdString(), "Eva",
            i);
    b.Speichern("mit.dat");
    Starten();
    Klicke("BerechnenBtn");
    Menue("Wochenuebersicht1");
    auto *grid = Element<QTableWidget>("UebersichtGrid");
    ASSERT_EQ(grid->rowCount(), 40);

    const QString datei = QString::fromStdString(verzeichnis.Datei("aushang.pdf"));
    dialoge.WaehleDatei(datei);
    Menue("UebersichtPdf1");
    EXPECT_EQ(dialoge.Gezeigt().back().dateiName, QStringLiteral("wochenplan-2026-W52.pdf"));
    EXPECT_EQ(PdfSeitenzahl(DateiLesen(datei.toStdString())), 2);
    EXPECT_EQ(
        Status(), QStringLiteral("Wochenübersicht in ") + datei + QStringLiteral(" gespeichert"));
    const std::optional<QStringList> seiten = PdfSeitentexte(datei);
    ASSERT_TRUE(seiten.has_value()) << "pdftotext is not installed";
    ASSERT_EQ(seiten->size(), 2);
    for (int s = 0; s < 2; ++s) {
        const QString &text = seiten->at(s);
        EXPECT_TRUE(text.contains(QStringLiteral("Dienstplan KW 52/2026 · 21.12.–26.12.2026")))
            << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Seite %1 von 2").arg(s + 1)));
        EXPECT_TRUE(text.contains(QStringLiteral("Stand: 21.12.2026, ")));
        EXPECT_TRUE(text.contains(QStringLiteral("Mo 21.12.")));
    }
    // Rows 1..25 on the first page, the rest on the second; each with the
    // times the overview shows.
    for (int zeile = 0; zeile < 40; ++zeile) {
        const QString name = grid->item(zeile, 0)->text();
        const QString &auf = seiten->at(zeile < 25 ? 0 : 1);
        const QString &nichtAuf = seiten->at(zeile < 25 ? 1 : 0);
        EXPECT_TRUE(auf.contains(name)) << name.toStdString();
        EXPECT_FALSE(nichtAuf.contains(name)) << name.toStdString();
        for (int tag = 1; tag <= 4; ++tag) {
            for (const QString &strecke :
                grid->item(zeile, tag)->text().split(u'\n', Qt::SkipEmptyParts))
                EXPECT_TRUE(auf.contains(strecke.section(u' ', 0, 0))) << strecke.toStdString();
        }
    }
    EXPECT_TRUE(seiten->at(0).contains(QStringLiteral("7:30–")));

    // The same printout through the print preview.
    const QString gedruckt = QString::fromStdString(verzeichnis.Datei("gedruckt.pdf"));
    dialoge.DruckeAlsPdf(gedruckt);
    Menue("UebersichtDrucken1");
    EXPECT_EQ(Status(), QStringLiteral("Wochenübersicht gedruckt"));
    const std::optional<QStringList> papier = PdfSeitentexte(gedruckt);
    ASSERT_TRUE(papier.has_value());
    ASSERT_EQ(papier->size(), 2);
    EXPECT_TRUE(papier->at(1).contains(QStringLiteral("Seite 2 von 2")));
}

} // namespace

// What leaves the house for the staff: the notice board everyone reads,
// a plan per person, and the changes since the plan was posted.
class AushangTest : public WochenuebersichtAusgabeTest
{
protected:
    void SetUp() override
    {
        WochenuebersichtAusgabeTest::SetUp();
        // Tom is sick from Thursday; Anna on vacation on the closed Friday.
        TAbwesenheit krank;
        krank.PersNr = 102;
        krank.Art = TAbwesenheitsArt::Krank;
        krank.Von = std::chrono::year(2026) / 12 / 24;
        krank.Bis = std::chrono::year(2027) / 1 / 7;
        TAbwesenheit urlaub;
        urlaub.PersNr = 101;
        urlaub.Von = std::chrono::year(2026) / 12 / 25;
        urlaub.Bis = std::chrono::year(2026) / 12 / 25;
        TAbwesenheiten abwesenheiten(*Dok().GetPlanablage());
        abwesenheiten.Hinzufuegen(krank);
        abwesenheiten.Hinzufuegen(urlaub);
        Dok().AbwesenheitenNeuLesen();
    }

    QString Pdf(const char *aktion, const char *name)
    {
        const QString datei = QString::fromStdString(verzeichnis.Datei(name));
        dialoge.WaehleDatei(datei);
        Menue(aktion);
        const std::optional<QStringList> seiten = PdfSeitentexte(datei);
        EXPECT_TRUE(seiten.has_value()) << "pdftotext is not installed";
        return seiten ? seiten->join(u'\n') : QString();
    }

    QString Gedruckt(const char *aktion)
    {
        const QString datei = QString::fromStdString(verzeichnis.Datei("gedruckt.pdf"));
        std::filesystem::remove(datei.toStdString());
        dialoge.DruckeAlsPdf(datei);
        Menue(aktion);
        const std::optional<QStringList> seiten = PdfSeitentexte(datei);
        EXPECT_TRUE(seiten.has_value()) << "pdftotext is not installed";
        return seiten ? seiten->join(u'\n') : QString();
    }

    QString Hinweis() { return Element<QLabel>("AushangHinweis")->text(); }
};

// Hours as the printouts write them: "10 / 25,67", "10", "25,67".
const QRegularExpression Stundenzahl(QStringLiteral("\\b\\d+(,\\d+)? / \\d|\\b\\d+,\\d+\\b"));

TEST_F(AushangTest, AushangZeigtAbwesendStattKrankUndKeineStunden)
{
    const QString text = Pdf("UebersichtPdf1", "aushang.pdf");
    EXPECT_FALSE(text.contains(QStringLiteral("krank"), Qt::CaseInsensitive)) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Urlaub"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Stunden"))) << text.toStdString();
    EXPECT_FALSE(Stundenzahl.match(text).hasMatch()) << text.toStdString();
    // Uwe's two days of vacation, Tom's Thursday; the holiday over Anna's
    // vacation and Tom's sickness on Friday.
    EXPECT_EQ(text.count(QStringLiteral("abwesend")), 3) << text.toStdString();
    EXPECT_EQ(text.count(QStringLiteral("1. Weihnachtstag")), 3) << text.toStdString();

    // What the user may choose to show: vacation, never sickness; the hours.
    Menue("AushangUrlaub1");
    const QString mitUrlaub = Pdf("UebersichtPdf1", "urlaub.pdf");
    EXPECT_EQ(mitUrlaub.count(QStringLiteral("Urlaub")), 2) << mitUrlaub.toStdString();
    EXPECT_EQ(mitUrlaub.count(QStringLiteral("abwesend")), 1) << mitUrlaub.toStdString();
    EXPECT_FALSE(mitUrlaub.contains(QStringLiteral("krank"), Qt::CaseInsensitive));
    EXPECT_FALSE(Stundenzahl.match(mitUrlaub).hasMatch());
    Menue("AushangStunden1");
    const QString mitStunden = Gedruckt("UebersichtDrucken1");
    EXPECT_TRUE(mitStunden.contains(QStringLiteral("Stunden / Soll"))) << mitStunden.toStdString();
    EXPECT_TRUE(mitStunden.contains(QStringLiteral("10 / 25,67"))) << mitStunden.toStdString();
    EXPECT_FALSE(mitStunden.contains(QStringLiteral("krank"), Qt::CaseInsensitive));

    // Off again at the next start: the choice is kept, and it was the user's.
    Zerstoeren();
    Starten();
    EXPECT_TRUE(Element<QAction>("AushangUrlaub1")->isChecked());
    Menue("AushangUrlaub1");
    Menue("AushangStunden1");
    EXPECT_FALSE(Pdf("UebersichtPdf1", "wieder.pdf").contains(QStringLiteral("Urlaub")));
}

// The note that the posted plan is out of date leaves the status line the
// room to say in whole where the last file went, at the default size.
TEST_F(AushangTest, HinweisLaesstDemStatusDenPfadEinerGespeichertenDatei)
{
    Menue("Aushaengen1");
    Dok().PlanAendern(QStringLiteral("Freigeben"), [&] {
        Freigeben(Dok().GetWoche(), TAuswahl { 1, Bueffet1, 1, 2 });
    });
    ASSERT_TRUE(Element<QLabel>("AushangHinweis")->isVisibleTo(&Fenster()));
    const QString datei = QString::fromStdString(verzeichnis.Datei("einsatzplan-2026-W52.pdf"));
    dialoge.WaehleDatei(datei);
    Menue("PlanPdf1");
    // The status line lays itself out as the window would show it.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    const QString voll = QStringLiteral("Plan in ") + datei + QStringLiteral(" gespeichert");
    ASSERT_EQ(Element<QLabel>("StatusText")->toolTip(), voll);
    EXPECT_EQ(Status(), voll);
}

TEST_F(AushangTest, PlaeneJeMitarbeiterEinePdfJePersonMitNurSeinemNamen)
{
    const QString ordner = QString::fromStdString(verzeichnis.Datei("plaene"));
    dialoge.WaehleDatei(ordner);
    Menue("PlaeneJeMitarbeiter1");
    EXPECT_EQ(dialoge.Gezeigt().back().art, Dialoge::Art::Ordner);
    const QStringList dateien = QDir(ordner).entryList(QDir::Files, QDir::Name);
    ASSERT_EQ(dateien,
        QStringList({ QStringLiteral("Adler_Tom_102.pdf"), QStringLiteral("Berger_Anna_101.pdf"),
            QStringLiteral("Zeller_Uwe_103.pdf") }));
    EXPECT_EQ(
        Status(), QStringLiteral("3 Dienstpläne in ") + ordner + QStringLiteral(" gespeichert"));
    const QStringList namen { QStringLiteral("Tom"), QStringLiteral("Anna"),
        QStringLiteral("Uwe") };
    for (int i = 0; i < dateien.size(); ++i) {
        const QString pfad = ordner + u'/' + dateien[i];
        EXPECT_EQ(PdfSeitenzahl(DateiLesen(pfad.toStdString())), 1) << pfad.toStdString();
        const std::optional<QStringList> seiten = PdfSeitentexte(pfad);
        ASSERT_TRUE(seiten.has_value()) << "pdftotext is not installed";
        for (int j = 0; j < namen.size(); ++j)
            EXPECT_EQ(seiten->join(u'\n').contains(namen[j]), i == j)
                << dateien[i].toStdString() << " " << namen[j].toStdString();
    }
    // His own plan: his hours, his absence by its name, the holiday over it.
    const QString anna
        = PdfSeitentexte(ordner + QStringLiteral("/Berger_Anna_101.pdf"))->join(u'\n');
    EXPECT_TRUE(anna.contains(QStringLiteral("Stunden dieser Woche: 10 von 25,67")));
    EXPECT_TRUE(anna.contains(QStringLiteral("1. Weihnachtstag (geschlossen)")));
    EXPECT_FALSE(anna.contains(QStringLiteral("Urlaub")));
    const QString tom = PdfSeitentexte(ordner + QStringLiteral("/Adler_Tom_102.pdf"))->join(u'\n');
    EXPECT_TRUE(tom.contains(QStringLiteral("krank bis 07.01.")));
}

TEST_F(AushangTest, AenderungenSeitDemAushangGenauUndNurDie)
{
    const QRegularExpression ausgehaengt(
        QStringLiteral("^Ausgehängt am 21\\.12\\.2026, \\d\\d:\\d\\d$"));
    EXPECT_FALSE(Element<QLabel>("AushangHinweis")->isVisibleTo(&Fenster()));
    Menue("Aushaengen1");
    EXPECT_TRUE(Status().startsWith(
        QStringLiteral("Plan KW 52/2026 · 21.12.–26.12.2026 ausgehängt, 21.12.2026, ")))
        << Status().toStdString();
    EXPECT_TRUE(ausgehaengt.match(Hinweis()).hasMatch()) << Hinweis().toStdString();
    EXPECT_TRUE(Element<QLabel>("AushangHinweis")->isVisibleTo(&Fenster()));

    // Tom gets Tuesday morning; Anna's kitchen stretch on Monday goes; her
    // buffet stretch starts an hour later; nothing else changes.
    Einsetzen(2, Bueffet1, 1, 4, 102);
    Dok().PlanAendern(QStringLiteral("Freigeben"), [&] {
        Freigeben(Dok().GetWoche(), TAuswahl { 1, Kueche1, 17, 20 });
        Freigeben(Dok().GetWoche(), TAuswahl { 1, Bueffet1, 1, 2 });
    });
    EXPECT_EQ(Hinweis(), QStringLiteral("Aushang veraltet: 3 Änderungen"));
    const QString tipp = Element<QLabel>("AushangHinweis")->toolTip();
    EXPECT_TRUE(tipp.startsWith(
        QStringLiteral("Der ausgehängte Plan ist nicht mehr aktuell (Aushang vom 21.12.2026, ")))
        << tipp.toStdString();
    EXPECT_TRUE(tipp.endsWith(QStringLiteral(", 3 Änderungen)"))) << tipp.toStdString();

    const QString text = Gedruckt("Aenderungen1");
    EXPECT_EQ(dialoge.Gezeigt().back().titel, QStringLiteral("Änderungen seit dem Aushang"));
    QStringList zeilen;
    for (const QString &zeile : text.split(u'\n'))
        if (!zeile.trimmed().isEmpty())
            zeilen << zeile.simplified();
    ASSERT_GE(zeilen.size(), 2);
    EXPECT_TRUE(
        zeilen.front().startsWith(QStringLiteral("Änderungen seit dem Aushang vom 21.12.2026, ")))
        << zeilen.front().toStdString();
    EXPECT_TRUE(zeilen.front().endsWith(QStringLiteral(" – KW 52/2026")));
    zeilen.removeFirst();
    EXPECT_TRUE(zeilen.back().startsWith(QStringLiteral("Stand: 21.12.2026, ")));
    zeilen.removeLast();
    EXPECT_EQ(zeilen,
        QStringList({ QStringLiteral("Adler, Tom (102)"),
            QStringLiteral("Dienstag, 22.12.: frei → 7:30–9:30 Büffet 1"),
            QStringLiteral("Berger, Anna (101)"),
            QStringLiteral("Montag, 21.12.: 7:30–16:00 Büffet 1 → 8:30–16:00 Büffet 1"),
            QStringLiteral("Montag, 21.12.: 16:00–18:00 Küche 1 entfällt") }));

    // Taken back: the posted plan is current again; posted anew, too.
    Dok().Rueckgaengig();
    Dok().Rueckgaengig();
    EXPECT_TRUE(ausgehaengt.match(Hinweis()).hasMatch()) << Hinweis().toStdString();
    Einsetzen(2, Bueffet1, 1, 4, 102);
    EXPECT_EQ(Hinweis(), QStringLiteral("Aushang veraltet: 1 Änderung"));
    Menue("Aushaengen1");
    EXPECT_TRUE(ausgehaengt.match(Hinweis()).hasMatch()) << Hinweis().toStdString();
}

TEST_F(AushangTest, KalenderErinnertSichAnDenLetztenExport)
{
    const QString ordner = QString::fromStdString(verzeichnis.Datei("kalender"));
    dialoge.WaehleDatei(ordner);
    Menue("Kalender1");
    const std::string datei = (ordner + QStringLiteral("/Adler_Tom_102.ics")).toStdString();
    const std::string vorher = DateiLesen(datei);
    EXPECT_NE(vorher.find("SEQUENCE:0"), std::string::npos);
    // Tom's Wednesday goes: his file says so once more, cancelled.
    Dok().PlanAendern(QStringLiteral("Freigeben"), [&] {
        Freigeben(Dok().GetWoche(), TAuswahl { 3, Kueche1, 14, 26 });
    });
    dialoge.WaehleDatei(ordner);
    Menue("Kalender1");
    const std::string nachher = DateiLesen(datei);
    EXPECT_NE(nachher.find("STATUS:CANCELLED"), std::string::npos) << nachher;
    EXPECT_NE(nachher.find("SEQUENCE:1"), std::string::npos) << nachher;
    const auto uid = [](const std::string &text) {
        const std::size_t von = text.find("UID:");
        return text.substr(von, text.find('\r', von) - von);
    };
    EXPECT_EQ(uid(nachher), uid(vorher));

    // A window that only reads the plan file exports and says it could not
    // remember; the remembered export stays the last one.
    Zerstoeren();
    TPlanablage anderer("plaene.db");
    Starten();
    ASSERT_TRUE(Dok().GetPlanablage()->NurLesend());
    dialoge.WaehleDatei(ordner);
    Menue("Kalender1");
    // The whole message: the status line shortens a long one in the middle
    // to the room the labels beside it leave, its tool tip holds all of it.
    const QString meldung = Element<QLabel>("StatusText")->toolTip();
    EXPECT_TRUE(meldung.endsWith(
        QStringLiteral(", ihr Stand nicht gemerkt (die Plandatei wird nur gelesen)")))
        << meldung.toStdString();
}

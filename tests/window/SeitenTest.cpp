// Each plan page on a document alone, without the window around it: the page
// shows what the document holds, commands on the page change the document,
// and the page follows changes it did not make itself.

#include "AusgabeHilfen.h"
#include "DialogSkript.h"
#include "TempVerzeichnis.h"
#include "uArbeitsplaetzeSeite.h"
#include "uArbeitsplatzArten.h"
#include "uEinsatzplanSeite.h"
#include "uKalenderwoche.h"
#include "uPlanBearbeiten.h"
#include "uPlanDokument.h"
#include "uPruefungSeite.h"
#include "uVerstossMarke.h"
#include "uWoche.h"
#include "uWochenuebersichtSeite.h"

#include <QApplication>
#include <QComboBox>
#include <QDebug>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

void PrintTo(const QString &text, std::ostream *aus);

namespace
{

constexpr int Bueffet1 = 2;

// A document started in its own folder on ten employees who may work
// everywhere, as the window starts it, with the plan of KW 52/2026 shown.
class SeitenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetzeHeute(std::chrono::year(2026) / 12 / 21);
        Vielseitige(10);
        dok.Starten();
        dok.PlaeneOeffnen();
    }
    void TearDown() override { SetzeHeute(std::nullopt); }

    template <typename W> static W *Im(QWidget &seite, const char *name)
    {
        W *w = seite.findChild<W *>(QString::fromLatin1(name));
        if (w == nullptr)
            ADD_FAILURE() << "no control " << name;
        return w;
    }

    TempVerzeichnis verzeichnis;
    DialogSkript dialoge;
    TPlanDokument dok;
};

QString Zelle(TEinsatzplanSeite &seite, int spalte, int zeile)
{
    auto *gitter = seite.findChild<QTableWidget *>(QStringLiteral("StringGrid1"));
    if (zeile == 0)
        return gitter->horizontalHeaderItem(spalte)->text();
    const QTableWidgetItem *zelle = gitter->item(zeile - 1, spalte);
    return zelle != nullptr ? zelle->text() : QString();
}

TEST_F(SeitenTest, EinsatzplanShowsTheDocumentAndFollowsItsChanges)
{
    TEinsatzplanSeite seite(nullptr);
    seite.SetDokument(dok);
    seite.GitterVorbereiten();
    auto *woche = Im<QLabel>(seite, "WocheLabel");
    // Bound after the week opened: the bar shows it with the next week.
    QTest::mouseClick(Im<QPushButton>(seite, "FolgewocheBtn"), Qt::LeftButton);
    EXPECT_EQ(woche->text(), QStringLiteral("KW 53 · 28.12.2026–02.01.2027"));
    EXPECT_EQ(dok.GetKalenderwoche(), (TKalenderwoche { 2026, 53 }));
    QTest::mouseClick(Im<QPushButton>(seite, "VorwocheBtn"), Qt::LeftButton);
    EXPECT_EQ(woche->text(), QStringLiteral("KW 52 · 21.12.–26.12.2026"));

    QTest::mouseClick(Im<QPushButton>(seite, "BerechnenBtn"), Qt::LeftButton);
    const QString erster = Zelle(seite, Bueffet1, 1);
    ASSERT_NE(erster, QStringLiteral("??"));
    EXPECT_FALSE(dok.GetStapel().undoText().isEmpty());

    // A change made through the document, not on the page, is drawn too.
    dok.PlanAendern(QStringLiteral("Freigeben"), [this] {
        Freigeben(dok.GetWoche(), TAuswahl { 1, 0, 1, 1 });
    });
    EXPECT_EQ(Zelle(seite, Bueffet1, 1), QStringLiteral("??"));
    dok.Rueckgaengig();
    EXPECT_EQ(Zelle(seite, Bueffet1, 1), erster);

    // The day selector is the document's day.
    auto *tage = Im<QComboBox>(seite, "TageCombo");
    tage->setCurrentIndex(3);
    emit tage->activated(3);
    EXPECT_EQ(dok.GetTag(), 4);
}

// Every cell of the plan grid as a person sees it: text, tooltip, colours,
// pin and breach marks.
QStringList Gitterbild(TEinsatzplanSeite &seite)
{
    auto *gitter = seite.findChild<QTableWidget *>(QStringLiteral("StringGrid1"));
    auto farbe = [](const QBrush &pinsel) {
        return pinsel.style() == Qt::NoBrush ? QStringLiteral("-") : pinsel.color().name();
    };
    QStringList bild;
    for (int spalte = 0; spalte < gitter->columnCount(); ++spalte) {
        bild << gitter->horizontalHeaderItem(spalte)->text();
        for (int zeile = 0; zeile < gitter->rowCount(); ++zeile) {
            const QTableWidgetItem *z = gitter->item(zeile, spalte);
            bild << (z == nullptr ? QStringLiteral("keine Zelle")
                                  : QStringList { z->text(), z->toolTip(), farbe(z->background()),
                                      farbe(z->foreground()),
                                      z->icon().isNull() ? QString() : QStringLiteral("Symbol"),
                                      VerstossRegeln(*z).join(QLatin1Char('/')) }
                                        .join(QLatin1Char('|')));
        }
    }
    return bild;
}

// The grid redraws only the cells whose picture changed: after every kind of
// change it shows what a page drawing the document anew shows.
TEST_F(SeitenTest, EinsatzplanAfterEachChangeLooksAsDrawnAnew)
{
    TEinsatzplanSeite seite(nullptr);
    seite.SetDokument(dok);
    seite.GitterVorbereiten();
    auto eva = [this] { return dok.GetMaListe().GetMitarbeiter(1); };
    auto aendern = [this](const std::function<void(TWoche &)> &aenderung) {
        dok.PlanAendern(QStringLiteral("Ändern"), [&] { aenderung(dok.GetWoche()); });
    };
    const std::vector<std::pair<const char *, std::function<void()>>> schritte = {
        { "Woche besetzen",
            [&] { QTest::mouseClick(Im<QPushButton>(seite, "BerechnenBtn"), Qt::LeftButton); } },
        { "Ruhezeit",
            [&] {
                aendern([&](TWoche &w) {
                    Einsetzen(w, TAuswahl { 1, 0, 14, 26 }, *eva());
                    Einsetzen(w, TAuswahl { 2, 0, 1, 13 }, *eva());
                });
            } },
        { "Festhalten", [&] { aendern([](TWoche &w) {
                                  Festhalten(w, { 1, 1, 1, 13 }, true);
                              }); } },
        { "Freigeben", [&] { aendern([](TWoche &w) {
                                 Freigeben(w, { 1, 0, 1, 5 });
                             }); } },
        { "Rückgängig", [&] { dok.Rueckgaengig(); } },
        { "Nummer geändert",
            [&] {
                eva()->SetPersNr(99);
                dok.MitarbeiterGeaendertMelden();
            } },
        { "Dienstag", [&] { dok.SetTag(2); } },
        { "Tag schließen", [&] { dok.TagFestlegen(2, true); } },
        { "Tag öffnen", [&] { dok.TagFestlegen(2, false); } },
        { "Neuer Arbeitsplatz",
            [&] { aendern([](TWoche &w) { w.AddArbeitsplatz(ArtBueffet, 13, 26); }); } },
        { "Arbeitsplatz zurück", [&] { dok.Rueckgaengig(); } },
        { "Montag", [&] { dok.SetTag(1); } },
        { "Folgewoche",
            [&] {
                dok.WocheOeffnen({ 2026, 53 });
            } },
    };
    for (const auto &[name, schritt] : schritte) {
        schritt();
        TEinsatzplanSeite neu(nullptr);
        neu.SetDokument(dok);
        neu.GitterVorbereiten();
        neu.PlanAnzeigen();
        EXPECT_EQ(Gitterbild(seite), Gitterbild(neu)) << name;
    }
}

TEST_F(SeitenTest, ArbeitsplaetzeAddsToTheWeekAndListsItAsItChanges)
{
    TArbeitsplaetzeSeite seite(nullptr);
    seite.SetDokument(dok);
    seite.AuswahlVorbereiten();
    auto *liste = Im<QListWidget>(seite, "APList");
    // The week was never planned: listed when asked for.
    EXPECT_EQ(liste->count(), 0);
    QTest::mouseClick(Im<QPushButton>(seite, "APListAktualisierenBtn"), Qt::LeftButton);
    EXPECT_EQ(liste->count(), 4);

    QTest::mouseClick(Im<QPushButton>(seite, "APNeuBtn"), Qt::LeftButton);
    EXPECT_EQ(liste->count(), 5);
    EXPECT_EQ(liste->item(4)->text(), QStringLiteral("Büffet 3"));
    EXPECT_EQ(dok.GetStapel().undoText(), QStringLiteral("Neuer Arbeitsplatz"));
    // Undone elsewhere: the list follows at once.
    dok.Rueckgaengig();
    EXPECT_EQ(liste->count(), 4);
    dok.WocheOeffnen({ 2027, 1 });
    EXPECT_EQ(liste->count(), 4);
}

TEST_F(SeitenTest, PruefungListsTheBreachesOfTheDocumentsWeek)
{
    TPruefungSeite seite(nullptr);
    seite.SetDokument(dok);
    auto *liste = Im<QTreeWidget>(seite, "PruefungListe");
    EXPECT_EQ(liste->topLevelItemCount(), 0);

    // Albers, Eva late on Montag and early on Dienstag.
    TWoche &woche = dok.GetWoche();
    dok.PlanAendern(QStringLiteral("Einsetzen"), [&] {
        TMitarbeiter *eva = dok.GetMaListe().GetMitarbeiter(1);
        Einsetzen(woche, TAuswahl { 1, 0, 14, 26 }, *eva);
        Einsetzen(woche, TAuswahl { 2, 0, 1, 13 }, *eva);
    });
    ASSERT_GE(liste->topLevelItemCount(), 1);
    QStringList regeln;
    for (int i = 0; i < liste->topLevelItemCount(); ++i)
        regeln << liste->topLevelItem(i)->text(2);
    EXPECT_TRUE(regeln.contains(QStringLiteral("Ruhezeit"))) << regeln.join(", ").toStdString();

    // A double-click asks for the cells of the breach.
    std::vector<TZelle> gezeigt;
    QObject::connect(&seite, &TPruefungSeite::ZellenZeigen,
        [&](int, const std::vector<TZelle> &zellen) { gezeigt = zellen; });
    const int zeile = static_cast<int>(regeln.indexOf(QStringLiteral("Ruhezeit")));
    emit liste->itemDoubleClicked(liste->topLevelItem(zeile), 0);
    EXPECT_FALSE(gezeigt.empty());

    dok.Rueckgaengig();
    EXPECT_EQ(liste->topLevelItemCount(), 0);
}

TEST_F(SeitenTest, WochenuebersichtFollowsTheDocumentWhileInView)
{
    TWochenuebersichtSeite seite(nullptr);
    seite.SetDokument(dok);
    auto *grid = Im<QTableWidget>(seite, "UebersichtGrid");
    auto einsetzen = [this](int von, int bis) {
        dok.PlanAendern(QStringLiteral("Einsetzen"), [&] {
            Einsetzen(
                dok.GetWoche(), TAuswahl { 1, 0, von, bis }, *dok.GetMaListe().GetMitarbeiter(1));
        });
    };
    // Out of view an edit is not drawn ...
    einsetzen(1, 2);
    EXPECT_EQ(grid->rowCount(), 0);
    // ... until the page is shown.
    seite.show();
    ASSERT_EQ(grid->rowCount(), 10);
    EXPECT_EQ(grid->item(0, 0)->text(), QStringLiteral("Albers, Eva"));
    EXPECT_EQ(grid->item(0, 1)->text(), QStringLiteral("7:30–8:30 Büffet 1"));
    // Her week's target: Friday and Saturday are holidays.
    EXPECT_EQ(grid->item(0, 7)->text(), QStringLiteral("1 / 26,67"));

    einsetzen(3, 3);
    EXPECT_EQ(grid->item(0, 1)->text(), QStringLiteral("7:30–9:00 Büffet 1"));
    dok.Rueckgaengig();
    EXPECT_EQ(grid->item(0, 1)->text(), QStringLiteral("7:30–8:30 Büffet 1"));
    // The selected row names its employee, for what the page prints.
    grid->setCurrentCell(0, 1);
    ASSERT_NE(seite.GewaehlterMitarbeiter(), nullptr);
    EXPECT_EQ(seite.GewaehlterMitarbeiter()->GetPersNr(), 1);

    // A double-click on the stretch asks for its cells.
    std::vector<TZelle> gezeigt;
    int gezeigterTag = 0;
    QObject::connect(&seite, &TWochenuebersichtSeite::ZellenZeigen,
        [&](int tag, const std::vector<TZelle> &zellen) {
            gezeigterTag = tag;
            gezeigt = zellen;
        });
    emit grid->cellDoubleClicked(0, 1);
    EXPECT_EQ(gezeigterTag, 1);
    EXPECT_EQ(gezeigt, (std::vector<TZelle> { { 1, 0, 1 }, { 1, 0, 2 } }));
}

} // namespace

namespace
{

std::vector<int> Hoehen(QTableWidget &grid)
{
    std::vector<int> hoehen;
    for (int z = 0; z < grid.rowCount(); ++z)
        hoehen.push_back(grid.rowHeight(z));
    return hoehen;
}

// Everything a cell of the overview draws, row by row.
QStringList Gezeichnet(QTableWidget &grid)
{
    QStringList zeilen;
    for (int z = 0; z < grid.rowCount(); ++z) {
        QString zeile;
        QDebug aus(&zeile);
        for (int s = 0; s < grid.columnCount(); ++s) {
            const QTableWidgetItem *feld = grid.item(z, s);
            if (feld == nullptr) {
                aus << "leer";
                continue;
            }
            for (const int rolle :
                { int(Qt::DisplayRole), int(Qt::ToolTipRole), int(Qt::BackgroundRole),
                    int(Qt::TextAlignmentRole), Qt::UserRole + 1, Qt::UserRole + 2 })
                aus << feld->data(rolle);
        }
        zeilen << zeile;
    }
    return zeilen;
}

// The page as the window lays it out with a grid this wide (757 at the
// window's default size).
void Breite(TWochenuebersichtSeite &seite, int breite)
{
    seite.resize(breite + 16, 460);
    seite.Wachsen(QSize(breite - 757, 0));
    QApplication::processEvents();
}

} // namespace

TEST_F(SeitenTest, WochenuebersichtRedrawsOnlyWhatChangedYetAsIfDrawnAnew)
{
    TWochenuebersichtSeite seite(nullptr);
    Breite(seite, 757);
    seite.SetDokument(dok);
    seite.show();
    auto *grid = Im<QTableWidget>(seite, "UebersichtGrid");
    int breite = 757;
    auto aendern = [this](const char *name, auto &&was) {
        dok.PlanAendern(QString::fromLatin1(name), [&] { was(dok.GetWoche()); });
    };
    auto wer = [this](int i) -> TMitarbeiter & { return *dok.GetMaListe().GetMitarbeiter(i); };
    // Each step leaves the page as a page shown for the first time on the
    // same document draws it.
    const std::function<void()> schritte[] = {
        [&] {
            aendern("Frueh", [&](TWoche &w) { Einsetzen(w, TAuswahl { 1, 0, 1, 13 }, wer(1)); });
        },
        [&] {
            aendern("Zwei", [&](TWoche &w) { Einsetzen(w, TAuswahl { 2, 2, 3, 20 }, wer(4)); });
        },
        [&] { aendern("Tag zu", [](TWoche &w) { w.SetGeschlossen(5, true); }); },
        [&] { dok.Rueckgaengig(); },
        [&] { dok.Rueckgaengig(); },
        [&] { Breite(seite, breite = 1900); },
        [&] {
            aendern("Spaet", [&](TWoche &w) { Einsetzen(w, TAuswahl { 3, 1, 14, 26 }, wer(9)); });
        },
        [&] { Breite(seite, breite = 900); },
    };
    int schritt = 0;
    for (const auto &s : schritte) {
        s();
        QApplication::processEvents();
        TWochenuebersichtSeite frisch(nullptr);
        Breite(frisch, breite);
        frisch.SetDokument(dok);
        frisch.show();
        QApplication::processEvents();
        auto *anew = Im<QTableWidget>(frisch, "UebersichtGrid");
        EXPECT_EQ(Hoehen(*grid), Hoehen(*anew)) << "after step " << schritt;
        EXPECT_EQ(Gezeichnet(*grid), Gezeichnet(*anew)) << "after step " << schritt;
        ++schritt;
    }
}

TEST_F(SeitenTest, WochenuebersichtBreaksANarrowDayAfterTheTime)
{
    dok.PlanAendern(QStringLiteral("Einsetzen"), [&] {
        Einsetzen(dok.GetWoche(), TAuswahl { 1, 0, 1, 13 }, *dok.GetMaListe().GetMitarbeiter(1));
    });
    TWochenuebersichtSeite seite(nullptr);
    Breite(seite, 1900);
    seite.SetDokument(dok);
    seite.show();
    QApplication::processEvents();
    auto *grid = Im<QTableWidget>(seite, "UebersichtGrid");
    ASSERT_GE(grid->rowCount(), 2);
    const QString text = QStringLiteral("7:30–14:30 Büffet 1");
    ASSERT_EQ(grid->item(0, 1)->text(), text);
    const int zeile = grid->fontMetrics().lineSpacing();
    // Wide enough, the stretch takes one line; a row without one as much.
    EXPECT_EQ(grid->rowHeight(0), grid->rowHeight(1));
    Breite(seite, 757);
    ASSERT_LT(grid->columnWidth(1), grid->fontMetrics().horizontalAdvance(text));
    // Narrow, the time and the workplace each have a line, the text stays.
    EXPECT_EQ(grid->rowHeight(0), grid->rowHeight(1) + zeile);
    EXPECT_EQ(grid->item(0, 1)->text(), text);
    EXPECT_EQ(grid->item(0, 1)->toolTip(), text);
}

// The working calendar on the plan page: holidays of the operation's state
// closed and grey, left out by the planner, opened and closed per date as
// steps of the history.

#include "AusgabeHilfen.h"
#include "FensterTest.h"

#include "uBetriebskalender.h"
#include "uPlanablage.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include <algorithm>
#include <chrono>

namespace
{

// Drives the plan window through the week of Monday 21.12. to Saturday 26.12.2026 and checks each
// outcome in up to three places: the day list, the grid and the plan file. The fixture prepares
// the files before the window starts, and its readers open the plan file anew, so they see what
// was really stored. The grid shows one day at a time, so the day selected last decides what the
// grey check, the button caption and a click on the day button refer to. Tests that open the modal
// "Betrieb" dialog must queue their answer before the menu call, which does not return until the
// dialog closes.
constexpr TKalenderwoche KW52 { 2026, 52 };
// Grid column of the first workplace. Loops over the blocks start here because the columns before
// it hold no blocks.
constexpr int Bueffet1 = 2;
const QString AlleBesetzt = QStringLiteral("Alle Schichten erfolgreich besetzt");
const QString Freitag = QStringLiteral("Freitag, 25.12. – 1. Weihnachtstag (geschlossen)");

TDatum Dezember(unsigned tag)
{
    return std::chrono::year { 2026 } / std::chrono::December / std::chrono::day { tag };
}

class BetriebskalenderTest : public FensterTest
{
protected:
    std::string Plandatei() const { return verzeichnis.Datei("plaene.db"); }

    // Ten who can work everywhere, and the operation in Bayern.
    void InBayernStarten()
    {
        // Both files must be complete before Starten(), since the window is expected to come up
        // with the holidays of Bayern already in its day list. The inner block ends this
        // connection to the plan file before the window opens its own.
        Vielseitige(10);
        {
            TPlanablage ablage(Plandatei());
            TBetriebskalender(ablage).SetzeLand("BY");
        }
        Starten();
        SeiteZeigen(Element<QWidget>("StringGrid1"));
    }

    // The position in this list is the day number minus one: index 0 is Monday, index 4 is Friday.
    QStringList Tage()
    {
        QStringList tage;
        auto *combo = Element<QComboBox>("TageCombo");
        for (int i = 0; i < combo->count(); ++i)
            tage << combo->itemText(i);
        return tage;
    }

    // Every block of day 1..6, column by column.
    QStringList PlanAm(int tag)
    {
        // Selecting the day is a lasting side effect: AllesGrau(), TagKnopf() and a click on
        // "TagBtn" afterwards act on this day. Days count from 1 and combo entries from 0, so day
        // 5 selects entry 4.
        WaehleEintrag("TageCombo", tag - 1);
        QStringList plan;
        for (int spalte = Bueffet1; spalte < Spalten(); ++spalte)
            plan << Spalte(spalte, 1, 26);
        return plan;
    }

    // Whether every block of the shown day is drawn grey.
    bool AllesGrau()
    {
        // Judges the day selected at the moment, so select one first, for example through
        // PlanAm(). Rows count from 0 here, while Spalte() is asked for 1 to 26.
        auto *gitter = Element<QTableWidget>("StringGrid1");
        for (int spalte = Bueffet1; spalte < gitter->columnCount(); ++spalte)
            for (int zeile = 0; zeile < 26; ++zeile) {
                const QTableWidgetItem *zelle = gitter->item(zeile, spalte);
                if (zelle == nullptr)
                    return false;
                const QBrush grund = zelle->background();
                // Grey means no saturation and not pure white. The brush style has to be tested as
                // well: an item without a background returns a default brush whose colour is
                // black, which has saturation 0 and lightness 0 and would pass as grey.
                if (grund.style() == Qt::NoBrush || grund.color().saturation() != 0
                    || grund.color().lightness() == 255)
                    return false;
            }
        return true;
    }

    // Three answers: true when the date was closed by hand, false when it was opened by hand, and
    // nothing when no decision is stored and the holidays alone decide.
    std::optional<bool> Festlegung(unsigned tag)
    {
        TPlanablage ablage(Plandatei(), TPlanablage::TModus::NurLesen);
        return TBetriebskalender(ablage).Festlegung(Dezember(tag));
    }

    // Empty while the file holds no week 52, so callers assert the result before they look at its
    // blocks.
    std::optional<TGehalteneWoche> Gehalten()
    {
        TPlanablage ablage(Plandatei(), TPlanablage::TModus::NurLesen);
        return ablage.LadeWoche(KW52);
    }

    // The caption names what a click would do, not the present state: a closed day offers "Tag
    // öffnen".
    QString TagKnopf() { return Element<QPushButton>("TagBtn")->text(); }
};

bool Leer(const QStringList &plan)
{
    return std::all_of(plan.begin(), plan.end(), [](const QString &t) { return t.isEmpty(); });
}

bool Besetzt(const QStringList &plan)
{
    return std::none_of(plan.begin(), plan.end(),
        [](const QString &t) { return t.isEmpty() || t == QStringLiteral("??"); });
}

} // namespace

TEST_F(BetriebskalenderTest, ChristmasInBayernIsClosedGreyAndNotPlanned)
{
    InBayernStarten();
    EXPECT_EQ(Tage(),
        QStringList({ "Montag, 21.12.", "Dienstag, 22.12.", "Mittwoch, 23.12.",
            "Donnerstag, 24.12.", Freitag, "Samstag, 26.12. – 2. Weihnachtstag (geschlossen)" }));
    Klicke("BerechnenBtn");
    // The open days are staffed: the week counts as fully staffed.
    EXPECT_EQ(Status(), AlleBesetzt);
    for (int tag = 1; tag <= 4; ++tag)
        EXPECT_TRUE(Besetzt(PlanAm(tag))) << "Tag " << tag;
    for (int tag = 5; tag <= 6; ++tag) {
        // No "??", no one planned, and grey.
        EXPECT_TRUE(Leer(PlanAm(tag))) << "Tag " << tag;
        EXPECT_TRUE(AllesGrau()) << "Tag " << tag;
        EXPECT_EQ(TagKnopf(), QStringLiteral("Tag öffnen"));
    }
    // Entry 3 is Thursday 24.12., an open day. It is the counter-check that AllesGrau() does not
    // simply hold for every day.
    WaehleEintrag("TageCombo", 3);
    EXPECT_FALSE(AllesGrau());
    EXPECT_EQ(TagKnopf(), QStringLiteral("Tag schließen"));
    // The file holds the holidays empty.
    const std::optional<TGehalteneWoche> woche = Gehalten();
    ASSERT_TRUE(woche);
    for (std::size_t platz = 0; platz < woche->Arbeitsplaetze.size(); ++platz)
        for (int block = 1; block <= PlanBloecke; ++block) {
            EXPECT_TRUE(woche->Block(5, static_cast<int>(platz), block).Offen());
            // Thursday's blocks must be filled in the file, otherwise the empty Friday would also
            // pass if no plan had been stored at all.
            EXPECT_FALSE(woche->Block(4, static_cast<int>(platz), block).Offen());
        }
}

TEST_F(BetriebskalenderTest, WocheOptimierenLeavesTheHolidaysEmpty)
{
    InBayernStarten();
    Klicke("OptimierenBtn");
    // Closed days do not enter the total: 4 open days times 4 workplaces times 26 blocks are 416,
    // whereas all six days would give 624. The text is compared up to the bracket, so what follows
    // it is left open.
    EXPECT_TRUE(Status().startsWith(QStringLiteral("Optimiert: 416 von 416 Blöcken besetzt (")))
        << Status().toStdString();
    for (int tag = 1; tag <= 4; ++tag)
        EXPECT_TRUE(Besetzt(PlanAm(tag))) << "Tag " << tag;
    for (int tag = 5; tag <= 6; ++tag) {
        EXPECT_TRUE(Leer(PlanAm(tag))) << "Tag " << tag;
        EXPECT_TRUE(AllesGrau()) << "Tag " << tag;
    }
    const std::optional<TGehalteneWoche> woche = Gehalten();
    ASSERT_TRUE(woche);
    for (std::size_t platz = 0; platz < woche->Arbeitsplaetze.size(); ++platz)
        for (int block = 1; block <= PlanBloecke; ++block)
            for (int tag = 5; tag <= 6; ++tag)
                EXPECT_TRUE(woche->Block(tag, static_cast<int>(platz), block).Offen());
}

TEST_F(BetriebskalenderTest, AnOpenedHolidayIsPlannedAndUndoClosesItAgain)
{
    InBayernStarten();
    WaehleEintrag("TageCombo", 4);
    Klicke("TagBtn");
    EXPECT_EQ(Element<QComboBox>("TageCombo")->itemText(4),
        QStringLiteral("Freitag, 25.12. – 1. Weihnachtstag"));
    EXPECT_EQ(TagKnopf(), QStringLiteral("Tag schließen"));
    // False, not empty: opening a holiday has to be stored as a decision that overrules the
    // calendar.
    EXPECT_EQ(Festlegung(25), std::optional<bool>(false));
    // Open now: its blocks are missing someone until planned.
    EXPECT_EQ(PlanAm(5).count(QStringLiteral("??")), PlanAm(5).size());
    Klicke("BerechnenBtn");
    EXPECT_TRUE(Besetzt(PlanAm(5)));
    EXPECT_TRUE(Leer(PlanAm(6)));

    // Undo the planning, then the opening: the holiday decides again.
    Menue("Rueckgaengig1");
    // The history holds two steps, the opening and then the planning, so it takes a second undo to
    // reach the opening. The stored decision must then be gone, not turned into "closed".
    Menue("Rueckgaengig1");
    EXPECT_EQ(Element<QComboBox>("TageCombo")->itemText(4), Freitag);
    EXPECT_EQ(Festlegung(25), std::nullopt);
    EXPECT_TRUE(Leer(PlanAm(5)));
    EXPECT_TRUE(AllesGrau());
    // Redo opens it again.
    Menue("Wiederholen1");
    // One redo brings back the opening alone; the planning would be the next step. Friday is still
    // selected from PlanAm(5), so the button caption below belongs to it.
    EXPECT_EQ(Festlegung(25), std::optional<bool>(false));
    EXPECT_EQ(TagKnopf(), QStringLiteral("Tag schließen"));
}

TEST_F(BetriebskalenderTest, ANormalDayClosedIsLeftEmptyAndOpenedAgainDropsTheDecision)
{
    InBayernStarten();
    WaehleEintrag("TageCombo", 1);
    Klicke("TagBtn");
    EXPECT_EQ(Element<QComboBox>("TageCombo")->itemText(1),
        QStringLiteral("Dienstag, 22.12. (geschlossen)"));
    EXPECT_EQ(Festlegung(22), std::optional<bool>(true));
    Klicke("BerechnenBtn");
    // Full staffing is reported although Tuesday is empty, because a day closed by hand is left
    // out of the count just as a holiday is.
    EXPECT_EQ(Status(), AlleBesetzt);
    EXPECT_TRUE(Leer(PlanAm(2)));
    EXPECT_TRUE(AllesGrau());
    EXPECT_TRUE(Besetzt(PlanAm(1)));

    // Opening it again leaves nothing decided for the date.
    WaehleEintrag("TageCombo", 1);
    // The entry had to be selected again first, since PlanAm(1) left Monday showing and the click
    // would have closed that day.
    Klicke("TagBtn");
    // Unlike an opened holiday, an ordinary date is open without any decision, so reopening it
    // removes the entry instead of storing false.
    EXPECT_EQ(Festlegung(22), std::nullopt);
    EXPECT_EQ(Element<QComboBox>("TageCombo")->itemText(1), QStringLiteral("Dienstag, 22.12."));
    EXPECT_EQ(PlanAm(2).count(QStringLiteral("??")), PlanAm(2).size());
}

namespace
{

// Answers the dialog "Betrieb" once it is open: what it says, then the state
// chosen by name, then OK.
void BetriebBeantworten(QString *hinweis, const QString &land)
{
    // Call this before the menu action: the timer fires inside the dialog's own event loop. The
    // lambda outlives this function, so it copies the name, and the string behind the pointer must
    // live until the dialog has closed.
    QTimer::singleShot(0, [hinweis, land] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        ASSERT_EQ(dialog->objectName(), QStringLiteral("BetriebDialog"));
        *hinweis = dialog->findChild<QLabel *>(QStringLiteral("LandHinweis"))->text();
        auto *auswahl = dialog->findChild<QComboBox *>(QStringLiteral("LandCombo"));
        // The 16 federal states and the entry "bundesweit".
        EXPECT_EQ(auswahl->count(), 17);
        auswahl->setCurrentIndex(auswahl->findText(land));
        dialog->accept();
    });
}

} // namespace

TEST_F(BetriebskalenderTest, TheStateIsChosenInTheDialogAndKeptInThePlanFile)
{
    Vielseitige(10);
    Starten();
    SeiteZeigen(Element<QWidget>("StringGrid1"));
    // Epiphany, Wednesday 6.1.2027, is no nationwide holiday.
    Klicke("FolgewocheBtn");
    // Two weeks on from week 52 is week 1 of 2027, because 2026 has a week 53. Its Monday is
    // 04.01., so index 2 is Wednesday 06.01.
    Klicke("FolgewocheBtn");
    EXPECT_EQ(Tage()[2], QStringLiteral("Mittwoch, 06.01."));

    QString hinweis;
    BetriebBeantworten(&hinweis, QStringLiteral("Bayern"));
    Menue("Betrieb1");
    EXPECT_EQ(hinweis, QStringLiteral("Es gelten die bundesweiten Feiertage"));
    EXPECT_EQ(Tage()[2], QStringLiteral("Mittwoch, 06.01. – Heilige Drei Könige (geschlossen)"));
    {
        TPlanablage ablage(Plandatei(), TPlanablage::TModus::NurLesen);
        EXPECT_EQ(TBetriebskalender(ablage).Land(), "BY");
    }

    // After a restart the dialog names the state; back to none.
    Zerstoeren();
    // A new window has to take the state from the plan file, which the hint in the dialog then
    // proves.
    Starten();
    SeiteZeigen(Element<QWidget>("StringGrid1"));
    BetriebBeantworten(&hinweis, QStringLiteral("bundesweit"));
    Menue("Betrieb1");
    EXPECT_EQ(hinweis, QStringLiteral("Es gelten die Feiertage von Bayern"));
    TPlanablage ablage(Plandatei(), TPlanablage::TModus::NurLesen);
    EXPECT_EQ(TBetriebskalender(ablage).Land(), "");
}

TEST_F(BetriebskalenderTest, TheDialogKeepsTheStatesLocalHolidaysAndTheOwnClosedDays)
{
    Vielseitige(10);
    Starten();
    SeiteZeigen(Element<QWidget>("StringGrid1"));
    ASSERT_EQ(Tage()[3], QStringLiteral("Donnerstag, 24.12."));

    QStringList sachsen;
    QStringList bayern;
    QString fehler;
    QStringList liste;
    // Capturing the locals by reference works because Menue("Betrieb1") below blocks until the
    // dialog closes, so they are still alive when this runs and filled when the checks read them.
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto *auswahl = dialog->findChild<QComboBox *>(QStringLiteral("LandCombo"));
        auto boxen = [dialog] {
            QStringList namen;
            for (const QCheckBox *box : dialog->findChildren<QCheckBox *>())
                namen << box->objectName() + u'=' + box->text();
            // Sorted so that the comparison does not depend on the order in which the dialog
            // created its boxes.
            namen.sort();
            return namen;
        };
        auswahl->setCurrentIndex(auswahl->findText(QStringLiteral("Sachsen")));
        sachsen = boxen();
        auswahl->setCurrentIndex(auswahl->findText(QStringLiteral("Bayern")));
        bayern = boxen();
        // Possible only now that Bayern is selected: the boxes change with the state, and this one
        // is not among those of Sachsen.
        dialog->findChild<QCheckBox *>(QStringLiteral("Oertlich_BY-MH"))->setChecked(true);

        auto *datum = dialog->findChild<QLineEdit *>(QStringLiteral("EigenDatumEdt"));
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("EigenNameEdt"));
        auto *hinzu = dialog->findChild<QPushButton *>(QStringLiteral("EigenHinzuBtn"));
        // The missing final dot makes the date invalid. The rejected entry must leave the name in
        // its field, since the second attempt below sets just the date.
        datum->setText(QStringLiteral("24.12"));
        name->setText(QStringLiteral("Heiligabend"));
        hinzu->click();
        fehler = dialog->findChild<QLabel *>(QStringLiteral("EigenMeldung"))->text();
        datum->setText(QStringLiteral("24.12."));
        hinzu->click();
        auto *eintraege = dialog->findChild<QListWidget *>(QStringLiteral("EigeneListe"));
        for (int i = 0; i < eintraege->count(); ++i)
            liste << eintraege->item(i)->text();
        // Typed but not added: OK adds it, or stays open while it is wrong.
        auto *ok = dialog->findChild<QDialogButtonBox *>(QStringLiteral("BetriebKnoepfe"))
                       ->button(QDialogButtonBox::Ok);
        // The range ends a year before it begins, so OK has to show the message and keep the
        // dialog open.
        datum->setText(QStringLiteral("03.08.2027-14.08.2026"));
        name->setText(QStringLiteral("Betriebsferien"));
        ok->click();
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->findChild<QLabel *>(QStringLiteral("EigenMeldung"))->text(),
            QStringLiteral("das Ende liegt vor dem Beginn"));
        datum->setText(QStringLiteral("03.08.2027-14.08.2027"));
        ok->click();
        // If OK was refused, the dialog is closed here, so that the menu call returns and the test
        // fails at its checks instead of hanging.
        if (dialog->isVisible())
            dialog->reject();
    });
    Menue("Betrieb1");

    EXPECT_EQ(sachsen,
        QStringList({ QStringLiteral("Oertlich_SN-FL=Fronleichnam – in einigen Gemeinden des "
                                     "Landkreises Bautzen") }));
    EXPECT_EQ(bayern,
        QStringList({ QStringLiteral("Oertlich_BY-AF=Augsburger Friedensfest, 08.08. – in der "
                                     "Stadt Augsburg"),
            QStringLiteral("Oertlich_BY-MH=Mariä Himmelfahrt, 15.08. – in den meisten Gemeinden") }));
    EXPECT_EQ(fehler,
        QStringLiteral("Datum \"24.12\" ist ungültig (TT.MM., TT.MM.JJJJ oder "
                       "TT.MM.JJJJ-TT.MM.JJJJ)"));
    // Collected before the "Betriebsferien" were typed, hence one entry here but two in the file
    // below.
    EXPECT_EQ(liste, QStringList({ QStringLiteral("24.12.  Heiligabend") }));
    // Shown at once, and kept.
    EXPECT_EQ(Tage()[3], QStringLiteral("Donnerstag, 24.12. – Heiligabend (geschlossen)"));
    {
        TPlanablage ablage(Plandatei(), TPlanablage::TModus::NurLesen);
        const TBetrieb betrieb = TBetriebskalender(ablage).Betrieb();
        EXPECT_EQ(betrieb.Land, "BY");
        // The key is the name of the ticked box without its prefix "Oertlich_"; the box left
        // unticked, BY-AF, is not stored.
        EXPECT_EQ(betrieb.Oertliche, std::vector<std::string> { "BY-MH" });
        ASSERT_EQ(betrieb.Eigene.size(), 2u);
        EXPECT_EQ(betrieb.Eigene[0].Kennung(), "24.12.");
        EXPECT_EQ(betrieb.Eigene[1].DatumsText(), "03.08.–14.08.2027");
    }
    // Planned around like a holiday.
    Klicke("BerechnenBtn");
    EXPECT_TRUE(Leer(PlanAm(4)));
    EXPECT_TRUE(Besetzt(PlanAm(3)));

    // Cancelled, the dialog changes nothing.
    QTimer::singleShot(0, [] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto *eintraege = dialog->findChild<QListWidget *>(QStringLiteral("EigeneListe"));
        eintraege->setCurrentRow(0);
        dialog->findChild<QPushButton *>(QStringLiteral("EigenEntfernenBtn"))->click();
        // The removal shows in the dialog's list at once, from two entries to one, but rejecting
        // the dialog must discard it, so Thursday stays closed.
        EXPECT_EQ(eintraege->count(), 1);
        dialog->reject();
    });
    Menue("Betrieb1");
    EXPECT_EQ(Tage()[3], QStringLiteral("Donnerstag, 24.12. – Heiligabend (geschlossen)"));
}

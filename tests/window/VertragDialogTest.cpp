/*
 * Checks contracts on the staff page, with the page wired straight to a document instead of
 * running in the main window. SetUp fills the plan file, Oeffnen loads everything and shows the
 * page, and the tests then work the mask or the modal contract dialog with mouse and keyboard.
 * Results are read in three places that may rightly differ: the mask (Soll), the staff record
 * (Satz) and the plan file (Gehalten and the contract history). A contract decides the hours of a
 * week while the record keeps its own figure.
 */
#include "Belegschaft.h"
#include "DialogSkript.h"
#include "GehalteneWochen.h"
#include "TempVerzeichnis.h"
#include "uPersonaldatenSeite.h"
#include "uPlanDokument.h"
#include "uPlanablage.h"
#include "uStundenkonto.h"
#include "uVertraege.h"
#include "uWoche.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace std::chrono;

// Declared in the global namespace, where QString lives, so that GoogleTest finds it by
// argument-dependent lookup and prints readable text in failures.
void PrintTo(const QString &text, std::ostream *aus);

namespace
{

// Searches all descendants by type and object name. A missing control is reported by name, but
// ADD_FAILURE does not end the test and the null pointer is still returned.
template <typename W> W *Im(QWidget &w, const char *name)
{
    W *kind = w.findChild<W *>(QString::fromLatin1(name));
    if (kind == nullptr)
        ADD_FAILURE() << "no control " << name;
    return kind;
}

// Sends real mouse events to the middle of the button. If the click opens a modal dialog, this
// returns only after that dialog has closed, so answers and timers must be set up before.
void Klicke(QWidget &w, const char *knopf)
{
    QTest::mouseClick(Im<QPushButton>(w, knopf), Qt::LeftButton);
}

// Takes year, month, day, the reverse of the written form: Tag(2026, 12, 14) is 14.12.2026.
constexpr TDatum Tag(int jahr, unsigned monat, unsigned tag)
{
    return year(jahr) / month(monat) / day(tag);
}

// Their Mondays are 07.12., 14.12. and 21.12.2026. The dates in the tests build on this, as does
// 28.12., the first Monday after the kept weeks.
constexpr TKalenderwoche KW50 { 2026, 50 };
constexpr TKalenderwoche KW51 { 2026, 51 };
constexpr TKalenderwoche KW52 { 2026, 52 };

// Müller, Anna (7), 36 hours by her record, and Huber, Karl (8). The plan
// file keeps weeks 50 to 52 with their targets; the window shows week 51
// (Montag 14.12.2026).
class VertragDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetzeHeute(Tag(2026, 12, 14));
        anna.SetSollstunden(36);
        karl.SetSollstunden(40);
        // A local storage object, so it is gone before the document opens the same plan file in
        // Oeffnen.
        TPlanablage ablage(verzeichnis.Datei("plaene.db"));
        for (const TKalenderwoche kw : { KW50, KW51, KW52 }) {
            ablage.SpeichereWoche(EineKuecheGehalten(kw, { { Anna, 4 } }));
            TStundenkonto(ablage).SollHalten(kw, { { Anna, 36, 0 }, { Karl, 40, 0 } });
        }
    }
    // The date is set outside the fixture object and would otherwise carry over into the next
    // test.
    void TearDown() override { SetzeHeute(std::nullopt); }

    // The staff file is written here and not in SetUp, and the document reads its files here.
    // Whatever a test wants in the plan file beforehand, such as a contract, has to be stored
    // before this call.
    void Oeffnen()
    {
        b.Speichern("mit.dat");
        dok.Starten();
        dok.PlaeneOeffnen();
        seite.SetDokument(dok);
        seite.MaListeAnzeigen();
        seite.show();
    }
    void Waehle(int zeile)
    {
        // Lines count from 0. visualItemRect gives viewport coordinates, so the click has to go to
        // the viewport and not to the list itself.
        auto *liste = Im<QListWidget>(seite, "MitLBox");
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {},
            liste->visualItemRect(liste->item(zeile)).center());
    }
    // "Vertrag…" for the employee in that line, worked by `bedienen`, then
    // closed with "Schließen".
    void Bearbeiten(int zeile, const std::function<void(QDialog &)> &bedienen)
    {
        Waehle(zeile);
        bool bedient = false;
        // The click on "VertragBtn" further down blocks in the event loop of the dialog. The timer
        // is therefore started first and fires inside that loop, where the dialog is the active
        // modal widget.
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            // Closes the dialog from its destructor, so also when an ASSERT leaves the lambda
            // early. Otherwise the modal loop would go on and the test would hang.
            struct Schliessen {
                QDialog *d;
                ~Schliessen() { d->reject(); }
            } schliessen { dialog };
            ASSERT_EQ(dialog->objectName(), QStringLiteral("VertragDialog"));
            bedienen(*dialog);
            bedient = true;
        });
        Klicke(seite, "VertragBtn");
        // An ASSERT in the lambda leaves only the lambda. The flag shows here whether the dialog
        // was reached and worked at all.
        EXPECT_TRUE(bedient);
    }
    double Gehalten(TKalenderwoche kw, std::int32_t nr)
    {
        // Reads the target stored with the week in the plan file, not what the mask shows.
        for (const TSollEintrag &e : TStundenkonto(*dok.GetPlanablage()).GehaltenesSoll(kw))
            if (e.Person.PersNr == nr)
                return e.Soll;
        ADD_FAILURE() << nr << " not kept";
        // No target in these tests is negative, so the comparison of the caller fails as well.
        return -1;
    }
    // The records as the window loaded them from the staff file.
    TMitarbeiter &Satz(int zeile) { return *dok.GetMaListe().GetMitarbeiter(zeile + 1); }
    QString Soll() { return Im<QLineEdit>(seite, "SollstundenEdt")->text(); }
    void SollTippen(const QString &text)
    {
        auto *feld = Im<QLineEdit>(seite, "SollstundenEdt");
        // Typing replaces the selected old value; without the selection the new digits would be
        // added to it. Key events are used instead of setText so that the field reacts as it does
        // to a user.
        feld->selectAll();
        QTest::keyClicks(feld, text);
    }

    // The names differ only in case: Anna and Karl identify the employees in the plan file, anna
    // and karl are their staff records. \xFC is the Latin-1 byte for ü and ends before the "l"; a
    // hex digit right after it would be read as part of the escape.
    const TPlanPerson Anna { 7, "M\xFCller", "Anna" };
    const TPlanPerson Karl { 8, "Huber", "Karl" };
    // Members are destroyed in reverse order: the page goes before the document it uses, and the
    // directory goes last. `b` also has to stand before the two references, which are initialised
    // from it.
    TempVerzeichnis verzeichnis;
    DialogSkript dialoge;
    Belegschaft b;
    TMitarbeiter &anna = b.Neu("M\xFCller", "Anna", 7);
    TMitarbeiter &karl = b.Neu("Huber", "Karl", 8);
    TPlanDokument dok;
    TPersonaldatenSeite seite { nullptr };
};

} // namespace

TEST_F(VertragDialogTest, AenderungAbDemMontagDerGezeigtenWoche)
{
    Oeffnen();
    Bearbeiten(0, [](QDialog &dialog) {
        // It starts from the shown week's Monday and the record's hours.
        EXPECT_EQ(Im<QDateEdit>(dialog, "AbDatum")->date(), QDate(2026, 12, 14));
        EXPECT_EQ(Im<QLineEdit>(dialog, "StundenEdit")->text(), QStringLiteral("36"));
        Im<QLineEdit>(dialog, "StundenEdit")->setText(QStringLiteral("30"));
        Im<QComboBox>(dialog, "ArtCombo")->setCurrentText(QStringLiteral("Teilzeit"));
        Im<QLineEdit>(dialog, "LohnEdit")->setText(QStringLiteral("14,6"));
        Im<QLineEdit>(dialog, "GeburtEdit")->setText(QStringLiteral("2.5.2008"));
        Klicke(dialog, "HinzufuegenBtn");
        auto *liste = Im<QTableWidget>(dialog, "VertragListe");
        ASSERT_EQ(liste->rowCount(), 1);
        QStringList zeile;
        for (int s = 0; s < liste->columnCount(); ++s)
            zeile << liste->item(0, s)->text();
        // The input comes back in a uniform form: "14,6" as 14,60 and "2.5.2008" as 02.05.2008.
        // Fields left empty keep their place between the separators.
        EXPECT_EQ(zeile.join(QStringLiteral(" | ")),
            QStringLiteral("14.12.2026 | 30 | Teilzeit | 14,60 |  | 02.05.2008 |  | "));
    });
    // Week 50 ends before the contract starts and keeps 36. Weeks 51 and 52 were already kept with
    // 36 and are brought up to 30, while Karl is untouched.
    EXPECT_EQ(Gehalten(KW50, 7), 36.0);
    EXPECT_EQ(Gehalten(KW51, 7), 30.0);
    EXPECT_EQ(Gehalten(KW52, 7), 30.0);
    EXPECT_EQ(Gehalten(KW51, 8), 40.0);
    EXPECT_EQ(dok.GetWoche().WochenSoll(Satz(0)).Soll, 30.0);
    // The mask shows the week's contract; the record keeps its 36.
    EXPECT_EQ(Soll(), QStringLiteral("30"));
    EXPECT_EQ(Satz(0).GetSollstunden(), 36.0);

    // A wrong figure changes nothing and says why.
    Bearbeiten(0, [](QDialog &dialog) {
        Im<QLineEdit>(dialog, "StundenEdit")->setText(QStringLiteral("viel"));
        Klicke(dialog, "HinzufuegenBtn");
    });
    EXPECT_TRUE(dialoge.Texte().join('\n').contains(QStringLiteral("ist keine Zahl")))
        << dialoge.Texte().join('\n').toStdString();
    EXPECT_EQ(TVertraege(*dok.GetPlanablage()).Geschichte(7).size(), 1u);

    // Removed, the record's 36 hold again from week 51 on.
    dialoge.AntworteJa();
    Bearbeiten(0, [](QDialog &dialog) {
        auto *liste = Im<QTableWidget>(dialog, "VertragListe");
        ASSERT_EQ(liste->rowCount(), 1);
        // Selects the contract row for "EntfernenBtn". As in the list box, the position is in
        // viewport coordinates.
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {},
            liste->visualItemRect(liste->item(0, 0)).center());
        Klicke(dialog, "EntfernenBtn");
        EXPECT_EQ(liste->rowCount(), 0);
    });
    EXPECT_TRUE(TVertraege(*dok.GetPlanablage()).Geschichte(7).empty());
    EXPECT_EQ(Gehalten(KW51, 7), 36.0);
    EXPECT_EQ(Gehalten(KW52, 7), 36.0);
    EXPECT_EQ(Soll(), QStringLiteral("36"));
}

TEST_F(VertragDialogTest, SollstundenInDerMaskeSindEineAenderungAbDemMontag)
{
    {
        TPlanablage ablage(verzeichnis.Datei("plaene.db"));
        TVertrag v;
        v.PersNr = 7;
        v.GueltigAb = Tag(2026, 12, 7);
        v.Wochenstunden = 36;
        v.Art = TVertragsArt::Teilzeit;
        TVertraege(ablage).Setzen(v, b.Liste());
    }
    Oeffnen();
    Waehle(0);
    EXPECT_EQ(Soll(), QStringLiteral("36"));

    // Week 52 is kept after the shown one: asked, and taken with it.
    SollTippen(QStringLiteral("20"));
    dialoge.AntworteJa();
    Klicke(seite, "AendernBtn");
    ASSERT_FALSE(dialoge.Texte().isEmpty());
    EXPECT_TRUE(dialoge.Texte().back().contains(QStringLiteral("KW 52/2026")))
        << dialoge.Texte().back().toStdString();
    EXPECT_EQ(Gehalten(KW50, 7), 36.0);
    EXPECT_EQ(Gehalten(KW51, 7), 20.0);
    EXPECT_EQ(Gehalten(KW52, 7), 20.0);
    EXPECT_EQ(Satz(0).GetSollstunden(), 36.0);
    const std::vector<TVertrag> geschichte = TVertraege(*dok.GetPlanablage()).Geschichte(7);
    ASSERT_EQ(geschichte.size(), 2u);
    EXPECT_EQ(geschichte[1].GueltigAb, Tag(2026, 12, 14));
    // The mask supplies just the hours; the kind of contract comes from the one that held before.
    EXPECT_EQ(geschichte[1].Art, TVertragsArt::Teilzeit);

    // "Nein": only after the kept weeks, from Montag 28.12.
    Waehle(0);
    EXPECT_EQ(Soll(), QStringLiteral("20"));
    SollTippen(QStringLiteral("25"));
    dialoge.AntworteNein();
    Klicke(seite, "AendernBtn");
    EXPECT_EQ(Gehalten(KW51, 7), 20.0);
    EXPECT_EQ(Gehalten(KW52, 7), 20.0);
    ASSERT_EQ(TVertraege(*dok.GetPlanablage()).Geschichte(7).size(), 3u);
    // With the kept weeks left alone, the 25 hours start on the Monday after week 52. The shown
    // week 51 lies before that, so the mask goes back to 20 when the employee is selected again.
    EXPECT_EQ(TVertraege(*dok.GetPlanablage()).Geschichte(7)[2].GueltigAb, Tag(2026, 12, 28));
    Waehle(0);
    EXPECT_EQ(Soll(), QStringLiteral("20"));

    // "Abbrechen" changes nothing.
    Waehle(0);
    dialoge.Vergessen();
    SollTippen(QStringLiteral("10"));
    dialoge.AntworteAbbrechen();
    Klicke(seite, "AendernBtn");
    // Neither a fourth contract nor a changed week: still three entries, and week 51 stays at 20.
    EXPECT_EQ(TVertraege(*dok.GetPlanablage()).Geschichte(7).size(), 3u);
    EXPECT_EQ(Gehalten(KW51, 7), 20.0);
}

// Whoever has no contract keeps his target in the record, as ever.
TEST_F(VertragDialogTest, OhneVertragAendertDieMaskeDenSatz)
{
    Oeffnen();
    Waehle(1);
    EXPECT_EQ(Soll(), QStringLiteral("40"));
    SollTippen(QStringLiteral("38,5"));
    Klicke(seite, "AendernBtn");
    // Without a contract no question is asked, although week 52 is kept here as well. The 38.5
    // goes straight into the record and no contract is created.
    EXPECT_TRUE(dialoge.Gezeigt().empty());
    EXPECT_EQ(Satz(1).GetSollstunden(), 38.5);
    EXPECT_TRUE(TVertraege(*dok.GetPlanablage()).Alle().empty());
    // Kept weeks keep the target they had.
    EXPECT_EQ(Gehalten(KW50, 8), 40.0);
}

TEST_F(VertragDialogTest, KnopfPasstOhneEtwasZuVerdecken)
{
    Oeffnen();
    auto *knopf = Im<QPushButton>(seite, "VertragBtn");
    ASSERT_NE(knopf, nullptr);
    // The label has to fit with at least 4 pixels to spare, or the text would touch the frame.
    EXPECT_LT(knopf->fontMetrics().horizontalAdvance(knopf->text()), knopf->width() - 4);
    // Only direct children are compared: geometry() is relative to the parent, so just the
    // siblings of the button share its coordinates. isVisible() depends on the page having been
    // shown by Oeffnen.
    for (QWidget *anderes : seite.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        // The message label stays empty until the mask has something to say.
        if (anderes == knopf || !anderes->isVisible()
            || anderes->objectName() == QStringLiteral("meldelbl"))
            continue;
        EXPECT_FALSE(anderes->geometry().intersects(knopf->geometry()))
            << anderes->objectName().toStdString();
    }
    EXPECT_TRUE(seite.rect().contains(knopf->geometry()));
}

// A new number in the mask takes the contracts along, and the mask still
// shows the week's contract hours under it.
TEST_F(VertragDialogTest, NeueNummerBehaeltDenVertrag)
{
    {
        TPlanablage ablage(verzeichnis.Datei("plaene.db"));
        TVertrag v;
        v.PersNr = 7;
        v.GueltigAb = Tag(2026, 12, 7);
        // 25 differs from the 36 in the record, so the mask reveals which of the two it shows.
        v.Wochenstunden = 25;
        TVertraege(ablage).Setzen(v, b.Liste());
    }
    Oeffnen();
    Waehle(0);
    ASSERT_EQ(Soll(), QStringLiteral("25"));
    auto *nummer = Im<QLineEdit>(seite, "PersnrEdt");
    nummer->selectAll();
    QTest::keyClicks(nummer, QStringLiteral("17"));
    Klicke(seite, "AendernBtn");
    // The contract has moved and was not copied: nothing is left under 7 and one entry stands
    // under 17.
    EXPECT_TRUE(TVertraege(*dok.GetPlanablage()).Geschichte(7).empty());
    ASSERT_EQ(TVertraege(*dok.GetPlanablage()).Geschichte(17).size(), 1u);
    EXPECT_EQ(Satz(0).GetPersNr(), 17);
    // The mask showed 25 when "AendernBtn" was clicked. That contract figure must not be written
    // into the record, which keeps its 36.
    EXPECT_EQ(Satz(0).GetSollstunden(), 36.0);
    // Selecting the line again fills the mask afresh, so the 25 now has to be found under the new
    // number.
    Waehle(0);
    EXPECT_EQ(Soll(), QStringLiteral("25"));
    EXPECT_EQ(dok.GetWoche().WochenSoll(Satz(0)).Soll, 25.0);
}

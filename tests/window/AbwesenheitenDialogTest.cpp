/*
 * Drives the absences of an employee through the real controls and compares three views of them:
 * the dialog's list, the rows in plaene.db and the hours account. The modal dialog holds up the
 * code that opens it, so a test first queues its steps with WennOffen and then opens the dialog,
 * either by calling AbwesenheitenBearbeiten or by clicking the button on the staff page. Message
 * boxes are answered and recorded by the DialogSkript, and an answer is set before the click that
 * asks for it. The fixtures pin today to Monday, 14.12.2026, and work in a temporary folder, so
 * dates and credits can be written out as constants.
 */
#include "Belegschaft.h"
#include "DialogSkript.h"
#include "GehalteneWochen.h"
#include "KleinePlatte.h"
#include "TempVerzeichnis.h"
#include "uAbwesenheiten.h"
#include "uAbwesenheitenDialog.h"
#include "uPersonaldatenSeite.h"
#include "uPlanDokument.h"
#include "uPlanablage.h"
#include "uStundenSeite.h"
#include "uStundenkonto.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace std::chrono;

// Declared in the global namespace because QString lives there: googletest finds PrintTo by
// argument-dependent lookup, and a failed comparison then prints text.
void PrintTo(const QString &text, std::ostream *aus);

namespace
{

template <typename W> W *Im(QWidget &dialog, const char *name)
{
    // Looks the control up by object name and type together, so a name on a widget of another
    // class counts as missing. The ASSERT macros need a void function, hence ADD_FAILURE: the
    // failure is recorded, the test runs on and the caller gets null.
    W *w = dialog.findChild<W *>(QString::fromLatin1(name));
    if (w == nullptr)
        ADD_FAILURE() << "no control " << name;
    return w;
}

// The list's lines as a person reads them: "Von | Bis | Art | Bemerkung".
QStringList Zeilen(QWidget &dialog)
{
    QStringList zeilen;
    auto *liste = Im<QTableWidget>(dialog, "AbwesenheitenListe");
    for (int z = 0; z < liste->rowCount(); ++z) {
        QStringList felder;
        // A cell without an item counts as empty text, so a row gives as many fields as there are
        // columns. An absence without a remark therefore ends in " | ", as in "05.01.2027 |
        // 05.01.2027 | krank | ".
        for (int s = 0; s < liste->columnCount(); ++s)
            felder << (liste->item(z, s) != nullptr ? liste->item(z, s)->text() : QString());
        zeilen << felder.join(QStringLiteral(" | "));
    }
    return zeilen;
}

// Chooses a line with a real mouse click, so that the dialog reacts as it would to a person. The
// ASSERT leaves this helper alone; the calling test goes on.
void WaehleZeile(QWidget &dialog, int zeile)
{
    auto *liste = Im<QTableWidget>(dialog, "AbwesenheitenListe");
    ASSERT_LT(zeile, liste->rowCount());
    // visualItemRect answers in viewport coordinates, which is why the click goes to the viewport
    // and not to the table itself.
    const QRect feld = liste->visualItemRect(liste->item(zeile, 0));
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, feld.center());
}

// Fills in the fields as a person would before "Hinzufügen" or "Ändern".
void Ausfuellen(QWidget &dialog, QDate von, QDate bis, const QString &art, const QString &bemerkung)
{
    Im<QDateEdit>(dialog, "VonDatum")->setDate(von);
    Im<QDateEdit>(dialog, "BisDatum")->setDate(bis);
    auto *artCombo = Im<QComboBox>(dialog, "ArtCombo");
    // findText gives -1 for an unknown kind. Without the check setCurrentIndex(-1) would silently
    // clear the choice.
    const int index = artCombo->findText(art);
    ASSERT_GE(index, 0) << art.toStdString();
    artCombo->setCurrentIndex(index);
    // insert adds to what is there, so the remark left by a chosen line has to be cleared first.
    auto *edit = Im<QLineEdit>(dialog, "BemerkungEdit");
    edit->clear();
    // As typed; the test's key events know no umlauts.
    edit->insert(bemerkung);
}

// The click reaches the button as mouse events, so a disabled button does nothing. The read-only
// test relies on that.
void Klicke(QWidget &dialog, const char *knopf)
{
    QTest::mouseClick(Im<QPushButton>(dialog, knopf), Qt::LeftButton);
}

// Once the modal dialog is open, `bedienen` works it; then it is closed with
// "Schließen", also when the test failed half-way.
void WennOffen(const std::function<void(QDialog &)> &bedienen)
{
    // The timer fires in the next event loop to run, which is the dialog's own once it is open.
    // WennOffen has returned by then, so the lambda keeps its own copy of `bedienen`; whatever
    // that refers to must live until the dialog is closed.
    QTimer::singleShot(0, [bedienen] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        // The destructor also runs when an ASSERT below returns early. Without it the modal loop
        // would go on and the test would hang.
        struct Schliessen {
            QDialog *d;
            ~Schliessen() { d->reject(); }
        } schliessen { dialog };
        ASSERT_EQ(dialog->objectName(), QStringLiteral("AbwesenheitenDialog"));
        // An ASSERT that fails inside `bedienen` returns from there only, so the click on
        // "Schließen" still follows.
        bedienen(*dialog);
        if (auto *knopf = dialog->findChild<QPushButton *>(QStringLiteral("SchliessenBtn")))
            QTest::mouseClick(knopf, Qt::LeftButton);
    });
}

// An absence reduced to what a test can write down beforehand. The defaulted comparison goes field
// by field, which lets EXPECT_EQ compare whole vectors, order included.
struct Gespeichert {
    TDatum von;
    TDatum bis;
    TAbwesenheitsArt art;
    std::string bemerkung;
    bool operator==(const Gespeichert &) const = default;
};

// Stands in the same namespace as Gespeichert, where googletest looks for it.
void PrintTo(const Gespeichert &g, std::ostream *aus)
{
    *aus << Datumstext(g.von) << "-" << Datumstext(g.bis) << " " << ArtText(g.art) << " "
         << g.bemerkung;
}

constexpr TDatum Tag(int jahr, unsigned monat, unsigned tag)
{
    return year(jahr) / month(monat) / day(tag);
}

class AbwesenheitenDialogTest : public ::testing::Test
{
protected:
    // The date fields open on this day, and it lies in week 51 of 2026.
    void SetUp() override { SetzeHeute(Tag(2026, 12, 14)); }
    // Takes the pinned day back, so that it does not reach the tests that run afterwards.
    void TearDown() override { SetzeHeute(std::nullopt); }

    // What the plan file holds for the number, without the Ids.
    std::vector<Gespeichert> InDatei(std::int32_t persNr)
    {
        // Reads through a new TAbwesenheiten on each call, so the result comes from the plan
        // file's handle and not from the list in the dialog. It can be called while the dialog is
        // still open.
        std::vector<Gespeichert> ergebnis;
        for (const TAbwesenheit &a : TAbwesenheiten(ablage).Liste(persNr))
            ergebnis.push_back({ a.Von, a.Bis, a.Art, a.Bemerkung });
        return ergebnis;
    }

    // Works the dialog on the fixture's own handle; the overload below takes another one, such as
    // a read-only one. Both return whether the dialog reports a change.
    bool Bearbeiten(TMitarbeiter &m, const std::function<void(QDialog &)> &bedienen)
    {
        return Bearbeiten(ablage, m, bedienen);
    }
    bool Bearbeiten(
        TPlanablage &mit, TMitarbeiter &m, const std::function<void(QDialog &)> &bedienen)
    {
        // Set once the steps have returned, even if one of their ASSERTs failed. It stays false if
        // no dialog opened or another one stood in its place, so a test whose steps never ran
        // cannot pass.
        bool bedient = false;
        WennOffen([&](QDialog &dialog) {
            bedienen(dialog);
            bedient = true;
        });
        // Returns after the dialog is closed, which keeps the references captured above valid
        // while the steps run.
        const bool geaendert = AbwesenheitenBearbeiten(nullptr, mit, b.Liste(), m);
        EXPECT_TRUE(bedient);
        return geaendert;
    }

    // The order of these members matters: the folder must exist before the plan file opens in it,
    // and the file is closed again before the folder goes. `anna` and `karl` refer to entries of
    // `b`, so `b` comes before them.
    TempVerzeichnis verzeichnis;
    DialogSkript dialoge;
    Belegschaft b;
    // Names are Latin-1 here, with \xFC for ü, while the window shows them as "Müller".
    TMitarbeiter &anna = b.Neu("M\xFCller", "Anna", 7);
    TMitarbeiter &karl = b.Neu("Huber", "Karl", 8);
    TPlanablage ablage { verzeichnis.Datei("plaene.db") };
};

const QString Ende = QStringLiteral("Das Ende der Abwesenheit liegt vor ihrem Beginn.");

} // namespace

TEST_F(AbwesenheitenDialogTest, HinzufuegenAendernUndEntfernenSchreibenSofort)
{
    const bool geaendert = Bearbeiten(anna, [this](QDialog &dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Abwesenheiten – Müller, Anna (7)"));
        QStringList koepfe;
        auto *liste = Im<QTableWidget>(dialog, "AbwesenheitenListe");
        for (int s = 0; s < liste->columnCount(); ++s)
            koepfe << liste->horizontalHeaderItem(s)->text();
        EXPECT_EQ(koepfe, QStringList({ "Von", "Bis", "Art", "Bemerkung" }));
        // The order counts as well as the names, because later steps choose a kind by its index: 1
        // is "krank", 2 is "frei".
        QStringList arten;
        auto *artCombo = Im<QComboBox>(dialog, "ArtCombo");
        for (int i = 0; i < artCombo->count(); ++i)
            arten << artCombo->itemText(i);
        EXPECT_EQ(arten, QStringList({ "Urlaub", "krank", "frei", "sonstiges" }));
        // Vacation and sickness are credited against the week's target.
        QStringList soll;
        for (int i = 0; i < artCombo->count(); ++i) {
            artCombo->setCurrentIndex(i);
            soll << Im<QLabel>(dialog, "SollHinweis")->text();
        }
        EXPECT_EQ(soll,
            QStringList({ "zählt zum Soll", "zählt zum Soll", "zählt nicht zum Soll",
                "zählt nicht zum Soll" }));
        artCombo->setCurrentIndex(0);
        EXPECT_EQ(Im<QDateEdit>(dialog, "VonDatum")->text(), QStringLiteral("14.12.2026"));
        EXPECT_TRUE(Zeilen(dialog).isEmpty());
        // Nothing is chosen in the empty list, so there is nothing to change or remove.
        EXPECT_FALSE(Im<QPushButton>(dialog, "AendernBtn")->isEnabled());
        EXPECT_FALSE(Im<QPushButton>(dialog, "EntfernenBtn")->isEnabled());

        // Added later but beginning earlier: the list is in order of the days.
        Ausfuellen(dialog, { 2027, 1, 5 }, { 2027, 1, 5 }, QStringLiteral("krank"), QString());
        Klicke(dialog, "HinzufuegenBtn");
        // Checked with the dialog still open: the click itself has written the absence, not the
        // closing of the dialog.
        EXPECT_EQ(InDatei(7),
            (std::vector<Gespeichert> {
                { Tag(2027, 1, 5), Tag(2027, 1, 5), TAbwesenheitsArt::Krank, "" } }));
        Ausfuellen(dialog, { 2026, 12, 21 }, { 2026, 12, 23 }, QStringLiteral("Urlaub"),
            QStringLiteral("Weihnachten, Süden"));
        Klicke(dialog, "HinzufuegenBtn");
        EXPECT_EQ(Zeilen(dialog),
            QStringList({ "21.12.2026 | 23.12.2026 | Urlaub | Weihnachten, Süden",
                "05.01.2027 | 05.01.2027 | krank | " }));

        // A line chosen fills the fields; "Ändern" writes them to that absence.
        WaehleZeile(dialog, 0);
        EXPECT_EQ(Im<QDateEdit>(dialog, "BisDatum")->text(), QStringLiteral("23.12.2026"));
        EXPECT_EQ(
            Im<QLineEdit>(dialog, "BemerkungEdit")->text(), QStringLiteral("Weihnachten, Süden"));
        // Only the end and the kind are touched. Beginning and remark stay as the chosen line
        // filled them in, and the expected line shows that they survive the change.
        Im<QDateEdit>(dialog, "BisDatum")->setDate({ 2026, 12, 24 });
        Im<QComboBox>(dialog, "ArtCombo")->setCurrentIndex(2);
        Klicke(dialog, "AendernBtn");
        EXPECT_EQ(Zeilen(dialog),
            QStringList({ "21.12.2026 | 24.12.2026 | frei | Weihnachten, Süden",
                "05.01.2027 | 05.01.2027 | krank | " }));

        // Removing asks first; "Nein" keeps the absence.
        WaehleZeile(dialog, 1);
        // Set before the click, because the question comes up and is answered while the click is
        // still being handled.
        dialoge.AntworteNein();
        Klicke(dialog, "EntfernenBtn");
        EXPECT_EQ(Zeilen(dialog).size(), 2);
        // The line is not chosen again: after "Nein" it is still selected, and the same button
        // asks a second time.
        dialoge.AntworteJa();
        Klicke(dialog, "EntfernenBtn");
        EXPECT_EQ(
            Zeilen(dialog), QStringList({ "21.12.2026 | 24.12.2026 | frei | Weihnachten, Süden" }));
        // Two texts for two clicks on "Entfernen", so adding and changing have shown no message.
        // The ASSERT also guards the index below.
        ASSERT_EQ(dialoge.Texte().size(), 2);
        EXPECT_EQ(dialoge.Texte()[1],
            QStringLiteral("Die Abwesenheit vom 05.01.2027 bis 05.01.2027 entfernen?"));
    });

    EXPECT_TRUE(geaendert);
    // The remark is stored as UTF-8, unlike the Latin-1 names above. The literal is split after
    // \xBC because the "de" of "den" would otherwise be read as further hex digits of the escape.
    EXPECT_EQ(InDatei(7),
        (std::vector<Gespeichert> { { Tag(2026, 12, 21), Tag(2026, 12, 24), TAbwesenheitsArt::Frei,
            "Weihnachten, S\xC3\xBC"
            "den" } }));
    // Absences are kept by personnel number, so Karl's number 8 has none.
    EXPECT_TRUE(InDatei(8).empty());

    // Opened again it shows what the file holds; closed unchanged, nothing
    // changed.
    EXPECT_FALSE(Bearbeiten(anna, [](QDialog &dialog) {
        EXPECT_EQ(
            Zeilen(dialog), QStringList({ "21.12.2026 | 24.12.2026 | frei | Weihnachten, Süden" }));
    }));
    EXPECT_FALSE(Bearbeiten(karl, [](QDialog &dialog) { EXPECT_TRUE(Zeilen(dialog).isEmpty()); }));
}

TEST_F(AbwesenheitenDialogTest, EndeVorBeginnWirdAbgelehnt)
{
    TAbwesenheiten(ablage).Hinzufuegen(
        { 0, 7, Tag(2026, 12, 21), Tag(2026, 12, 23), TAbwesenheitsArt::Urlaub, "" });
    const std::vector<Gespeichert> vorher = InDatei(7);

    const bool geaendert = Bearbeiten(anna, [this](QDialog &dialog) {
        const QStringList zeilen = Zeilen(dialog);
        ASSERT_EQ(zeilen.size(), 1);
        // The button under test and the line to choose first; -1 chooses none, since adding needs
        // no line while changing does.
        const struct {
            const char *knopf;
            int zeile;
        } faelle[] = { { "HinzufuegenBtn", -1 }, { "AendernBtn", 0 } };
        for (const auto &fall : faelle) {
            SCOPED_TRACE(fall.knopf);
            // Drops the message of the previous case, so that the count of one and the index 0
            // below belong to this case.
            dialoge.Vergessen();
            if (fall.zeile >= 0)
                WaehleZeile(dialog, fall.zeile);
            // The end lies one day before the beginning. The fields accept that; the refusal comes
            // with the click.
            Ausfuellen(dialog, { 2026, 12, 23 }, { 2026, 12, 22 }, QStringLiteral("frei"),
                QStringLiteral("verdreht"));
            Klicke(dialog, fall.knopf);
            ASSERT_EQ(dialoge.Gezeigt().size(), 1u);
            EXPECT_EQ(dialoge.Gezeigt()[0].text, Ende);
            EXPECT_EQ(dialoge.Gezeigt()[0].symbol, QMessageBox::Critical);
            EXPECT_EQ(Zeilen(dialog), zeilen);
        }
    });

    EXPECT_FALSE(geaendert);
    EXPECT_EQ(InDatei(7), vorher);
}

TEST_F(AbwesenheitenDialogTest, SchreibfehlerLaesstDieListeWieDieDatei)
{
    // Written before the limit below is in force, so that there is an absence to change and to
    // remove.
    TAbwesenheiten(ablage).Hinzufuegen(
        { 0, 7, Tag(2026, 12, 21), Tag(2026, 12, 23), TAbwesenheitsArt::Urlaub, "" });
    const std::vector<Gespeichert> vorher = InDatei(7);

    const bool geaendert = Bearbeiten(anna, [this](QDialog &dialog) {
        const QStringList zeilen = Zeilen(dialog);
        // No file may grow by a byte: the journal of every change fails.
        Dateigrenze grenze(0);
        // Everything after this counts on writes failing, so the test stops if the limit could not
        // be put in force.
        ASSERT_TRUE(grenze.Aktiv());
        Ausfuellen(dialog, { 2027, 1, 4 }, { 2027, 1, 8 }, QStringLiteral("Urlaub"), QString());
        Klicke(dialog, "HinzufuegenBtn");
        // The failed attempt to add has left one line. Choosing it fills the fields with the
        // stored absence again before the kind is changed.
        WaehleZeile(dialog, 0);
        Im<QComboBox>(dialog, "ArtCombo")->setCurrentIndex(1);
        Klicke(dialog, "AendernBtn");
        // The removal has to be confirmed, otherwise it would never get as far as writing.
        dialoge.AntworteJa();
        Klicke(dialog, "EntfernenBtn");

        const QString anfang = QStringLiteral("Die Plandatei ")
            + QString::fromStdString(ablage.Datei()) + QStringLiteral(" kann nicht geschrieben");
        // The question before the removal is recorded too, so only messages are counted: one each
        // for adding, changing and removing, three in all.
        int fehler = 0;
        for (const Dialoge::Anfrage &anfrage : dialoge.Gezeigt()) {
            if (anfrage.art != Dialoge::Art::Meldung)
                continue;
            ++fehler;
            // Only the beginning is compared; whatever reason follows it is left open.
            EXPECT_TRUE(anfrage.text.startsWith(anfang)) << anfrage.text.toStdString();
        }
        EXPECT_EQ(fehler, 3);
        EXPECT_EQ(Zeilen(dialog), zeilen);
    });

    EXPECT_FALSE(geaendert);
    EXPECT_EQ(InDatei(7), vorher);
}

TEST_F(AbwesenheitenDialogTest, NurLesendeDateiZeigtDieListeOhneZuAendern)
{
    TAbwesenheiten(ablage).Hinzufuegen(
        { 0, 7, Tag(2026, 12, 21), Tag(2026, 12, 23), TAbwesenheitsArt::Urlaub, "Reise" });
    // The first handle holds the file: a second one only reads.
    TPlanablage zweite(verzeichnis.Datei("plaene.db"));
    // Opened while the fixture's `ablage` is still alive, which is what makes this handle
    // read-only.
    ASSERT_TRUE(zweite.NurLesend());

    const bool geaendert = Bearbeiten(zweite, anna, [&zweite](QDialog &dialog) {
        EXPECT_EQ(Zeilen(dialog), QStringList({ "21.12.2026 | 23.12.2026 | Urlaub | Reise" }));
        auto *grund = Im<QLabel>(dialog, "NurLesendHinweis");
        ASSERT_NE(grund, nullptr);
        EXPECT_TRUE(grund->isVisible());
        EXPECT_EQ(grund->text(), QString::fromStdString(*zweite.NurLesendGrund()));
        // With a line chosen, the disabled buttons can be put down to the read-only file and not
        // to a missing selection.
        WaehleZeile(dialog, 0);
        for (const char *knopf : { "HinzufuegenBtn", "AendernBtn", "EntfernenBtn" }) {
            SCOPED_TRACE(knopf);
            EXPECT_FALSE(Im<QPushButton>(dialog, knopf)->isEnabled());
            Klicke(dialog, knopf);
        }
        EXPECT_EQ(Zeilen(dialog), QStringList({ "21.12.2026 | 23.12.2026 | Urlaub | Reise" }));
    });

    EXPECT_FALSE(geaendert);
    // The clicks on the disabled buttons have brought up no question and no error message.
    EXPECT_TRUE(dialoge.Gezeigt().empty());
    EXPECT_EQ(InDatei(7),
        (std::vector<Gespeichert> {
            { Tag(2026, 12, 21), Tag(2026, 12, 23), TAbwesenheitsArt::Urlaub, "Reise" } }));
}

TEST_F(AbwesenheitenDialogTest, GeteilteNummerWirdGenannt)
{
    // Given Anna's number on purpose. The one absence stored for 7 therefore appears for both of
    // them, and Karl with 8 sees neither it nor the hint.
    TMitarbeiter &berta = b.Neu("M\xFCller", "Berta", 7);
    TAbwesenheiten(ablage).Hinzufuegen(
        { 0, 7, Tag(2026, 12, 21), Tag(2026, 12, 23), TAbwesenheitsArt::Urlaub, "" });
    const QString hinweis = QStringLiteral(
        "Die Personalnummer 7 haben mehrere Mitarbeiter: die Abwesenheiten gelten für alle.");

    const struct {
        TMitarbeiter *m;
        QString titel;
        bool geteilt;
        int zeilen;
    } faelle[] = {
        { &anna, QStringLiteral("Abwesenheiten – Müller, Anna (7)"), true, 1 },
        { &berta, QStringLiteral("Abwesenheiten – Müller, Berta (7)"), true, 1 },
        { &karl, QStringLiteral("Abwesenheiten – Huber, Karl (8)"), false, 0 },
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.titel.toStdString());
        Bearbeiten(*fall.m, [&](QDialog &dialog) {
            EXPECT_EQ(dialog.windowTitle(), fall.titel);
            EXPECT_EQ(Zeilen(dialog).size(), fall.zeilen);
            auto *label = dialog.findChild<QLabel *>(QStringLiteral("MehrfachHinweis"));
            if (!fall.geteilt) {
                // The label may be absent or merely hidden; either way nobody sees a hint.
                EXPECT_TRUE(label == nullptr || !label->isVisible());
                // Leaves the steps only; WennOffen still closes the dialog.
                return;
            }
            ASSERT_NE(label, nullptr);
            EXPECT_TRUE(label->isVisible());
            EXPECT_EQ(label->text(), hinweis);
            // Above the list.
            auto *liste = Im<QTableWidget>(dialog, "AbwesenheitenListe");
            // geometry() is relative to the parent, so this comparison holds as long as label and
            // list have the same one.
            EXPECT_LE(label->geometry().bottom(), liste->geometry().top());
        });
    }
}

namespace
{

const QString ErstAuswaehlen
    = QStringLiteral("Bitte zuerst einen Mitarbeiter in der Liste auswählen");

// The page "Personaldaten" on its own, on a document started in a folder
// with Müller, Anna (7) and Huber, Karl (8) in its staff file.
class AbwesenheitenSeiteTest : public ::testing::Test
{
protected:
    // The staff is saved before the document starts, and the page gets the document before it
    // fills its list. The plans are deliberately not opened here, because one test needs the page
    // without a plan file.
    void SetUp() override
    {
        SetzeHeute(Tag(2026, 12, 14));
        b.Neu("M\xFCller", "Anna", 7);
        b.Neu("Huber", "Karl", 8);
        b.Speichern("mit.dat");
        dok.Starten();
        seite.SetDokument(dok);
        seite.MaListeAnzeigen();
        seite.show();
        QObject::connect(&seite, &TPersonaldatenSeite::StatusMelden,
            [this](const QString &text) { status = text; });
    }
    void TearDown() override { SetzeHeute(std::nullopt); }

    // Dereferences the document's plan file, so it may be called only after PlaeneOeffnen.
    std::vector<Gespeichert> InDatei(std::int32_t persNr)
    {
        std::vector<Gespeichert> ergebnis;
        for (const TAbwesenheit &a : TAbwesenheiten(*dok.GetPlanablage()).Liste(persNr))
            ergebnis.push_back({ a.Von, a.Bis, a.Art, a.Bemerkung });
        return ergebnis;
    }

    void WaehleMitarbeiter(int zeile)
    {
        auto *liste = Im<QListWidget>(seite, "MitLBox");
        const QRect feld = liste->visualItemRect(liste->item(zeile));
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, feld.center());
    }

    TempVerzeichnis verzeichnis;
    DialogSkript dialoge;
    Belegschaft b;
    TPlanDokument dok;
    TPersonaldatenSeite seite { nullptr };
    QString status;
};

} // namespace

TEST_F(AbwesenheitenSeiteTest, KnopfPasstOhneEtwasZuVerdecken)
{
    auto *knopf = Im<QPushButton>(seite, "AbwesenheitenBtn");
    ASSERT_NE(knopf, nullptr);
    EXPECT_EQ(knopf->text(), QStringLiteral("Abwesenheiten…"));
    // The caption is not cut.
    EXPECT_LT(knopf->fontMetrics().horizontalAdvance(knopf->text()), knopf->width() - 4);
    // Direct children share the page's coordinates, so their rectangles can be compared with the
    // button's.
    for (QWidget *anderes : seite.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (anderes == knopf || !anderes->isVisible())
            continue;
        // The message label stays empty until the mask has something to say.
        if (anderes->objectName() == QStringLiteral("meldelbl"))
            continue;
        EXPECT_FALSE(anderes->geometry().intersects(knopf->geometry()))
            << anderes->objectName().toStdString();
    }
    EXPECT_TRUE(seite.rect().contains(knopf->geometry()));

    // A larger window: the button keeps below the growing list box, beside
    // "Speichern".
    auto *speichern = Im<QPushButton>(seite, "SpeichernBtn");
    // Measured before the window grows. Both buttons may move, but not apart from each other.
    const QPoint abstand = speichern->pos() - knopf->pos();
    seite.Wachsen({ 120, 200 });
    EXPECT_EQ(speichern->pos() - knopf->pos(), abstand);
    EXPECT_FALSE(Im<QListWidget>(seite, "MitLBox")->geometry().intersects(knopf->geometry()));
}

TEST_F(AbwesenheitenSeiteTest, OeffnetDenDialogFuerDenGewaehltenMitarbeiter)
{
    // Spies on the document across both dialogs below: still 0 after the one closed unchanged, 1
    // after the one with an addition.
    QSignalSpy geaendert(&dok, &TPlanDokument::AbwesenheitenGeaendert);

    // Nobody chosen: the status line says so.
    QTest::mouseClick(Im<QPushButton>(seite, "AbwesenheitenBtn"), Qt::LeftButton);
    EXPECT_EQ(status, ErstAuswaehlen);
    EXPECT_TRUE(dialoge.Gezeigt().empty());

    // Without a plan file there is nowhere to keep them.
    WaehleMitarbeiter(1);
    QTest::mouseClick(Im<QPushButton>(seite, "AbwesenheitenBtn"), Qt::LeftButton);
    // No steps are queued for this click, as no dialog may open: the page answers with the message
    // alone.
    ASSERT_EQ(dialoge.Texte(),
        QStringList {
            QStringLiteral("Ohne Plandatei können keine Abwesenheiten gespeichert werden.") });
    // The folder's plans: the plan file is made when the absences open.
    dok.PlaeneOeffnen();
    // From here on the record must stay empty, which the last line of the test checks.
    dialoge.Vergessen();

    // Closed without a change: nothing to tell.
    WaehleMitarbeiter(1);
    WennOffen([](QDialog &dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Abwesenheiten – Huber, Karl (8)"));
    });
    QTest::mouseClick(Im<QPushButton>(seite, "AbwesenheitenBtn"), Qt::LeftButton);
    EXPECT_EQ(geaendert.count(), 0);

    WaehleMitarbeiter(0);
    WennOffen([](QDialog &dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Abwesenheiten – Müller, Anna (7)"));
        Ausfuellen(dialog, { 2026, 12, 22 }, { 2026, 12, 22 }, QStringLiteral("sonstiges"),
            QStringLiteral("Arzt"));
        Klicke(dialog, "HinzufuegenBtn");
    });
    QTest::mouseClick(Im<QPushButton>(seite, "AbwesenheitenBtn"), Qt::LeftButton);
    EXPECT_EQ(geaendert.count(), 1);
    EXPECT_EQ(InDatei(7),
        (std::vector<Gespeichert> {
            { Tag(2026, 12, 22), Tag(2026, 12, 22), TAbwesenheitsArt::Sonstiges, "Arzt" } }));
    EXPECT_TRUE(InDatei(8).empty());
    EXPECT_TRUE(dialoge.Gezeigt().empty());
}

// A row whose dates do not read is listed with its raw text and can go.
TEST_F(AbwesenheitenDialogTest, UnlesbareAbwesenheitWirdGezeigtUndLaesstSichEntfernen)
{
    TAbwesenheiten(ablage).Hinzufuegen(
        { 0, 7, Tag(2026, 12, 21), Tag(2026, 12, 23), TAbwesenheitsArt::Urlaub, "" });
    {
        // The braces close this second connection before the fixture's handle is opened anew.
        TSqlDatenbank db(verzeichnis.Datei("plaene.db"), false, false);
        // 30 February does not exist, and this one bad date is enough to make the whole row
        // unreadable although its beginning is a proper day.
        db.Ausfuehren("INSERT INTO abwesenheit (persnr, von, bis, art, bemerkung) "
                      "VALUES (7, '2026-02-26', '2026-02-30', 1, 'Tippfehler')");
    }
    // Written behind the handle's back: it writes again once opened anew.
    ablage.Neuoeffnen();
    dialoge.AntworteJa();
    const bool geaendert = Bearbeiten(anna, [](QDialog &dialog) {
        // The unreadable row comes after the readable one although its beginning is the earlier
        // date. Both its dates appear as stored, not in the day.month.year form.
        EXPECT_EQ(Zeilen(dialog),
            QStringList({ "21.12.2026 | 23.12.2026 | Urlaub | ",
                "2026-02-26 | 2026-02-30 | unlesbar | Tippfehler" }));
        WaehleZeile(dialog, 1);
        // An unreadable row can be removed but not changed.
        EXPECT_FALSE(Im<QPushButton>(dialog, "AendernBtn")->isEnabled());
        EXPECT_TRUE(Im<QPushButton>(dialog, "EntfernenBtn")->isEnabled());
        Klicke(dialog, "EntfernenBtn");
        EXPECT_EQ(Zeilen(dialog), QStringList({ "21.12.2026 | 23.12.2026 | Urlaub | " }));
    });
    EXPECT_TRUE(geaendert);
    EXPECT_TRUE(TAbwesenheiten(ablage).Unlesbare(7).empty());
    EXPECT_EQ(dialoge.Gezeigt().back().text,
        QStringLiteral("Die unlesbare Abwesenheit „2026-02-26“ bis „2026-02-30“ entfernen?"));
}

TEST_F(AbwesenheitenDialogTest, BemerkungFuelltDieListeBisZumRand)
{
    Bearbeiten(anna, [](QDialog &dialog) {
        auto *liste = Im<QTableWidget>(dialog, "AbwesenheitenListe");
        Ausfuellen(dialog, { 2026, 12, 21 }, { 2026, 12, 23 }, QStringLiteral("Urlaub"), QString());
        Klicke(dialog, "HinzufuegenBtn");
        ASSERT_EQ(Zeilen(dialog), QStringList({ "21.12.2026 | 23.12.2026 | Urlaub | " }));
        // The columns end where the list ends, with no empty strip beside them.
        EXPECT_EQ(liste->horizontalHeader()->length(), liste->viewport()->width());
        // The dates are not cut.
        const QFontMetrics schrift(liste->font());
        EXPECT_GE(liste->columnWidth(0), schrift.horizontalAdvance(QStringLiteral("21.12.2026")));
    });
}

TEST_F(AbwesenheitenDialogTest, DatumWieGeschriebenGetippt)
{
    struct Fall {
        const char *von;
        const char *bis;
        QString zeile;
    };
    // Ways of typing a date: in full, without leading zeros, with commas, and without separators.
    // In the last, two digits complete the day and the next two the month, so "14122026" becomes
    // 14.12.2026.
    const Fall faelle[] = {
        { "22.12.2026", "23.12.2026", QStringLiteral("22.12.2026 | 23.12.2026 | Urlaub | ") },
        { "1.2.2027", "01.02.2027", QStringLiteral("01.02.2027 | 01.02.2027 | Urlaub | ") },
        { "5.3.2027", "9,3,2027", QStringLiteral("05.03.2027 | 09.03.2027 | Urlaub | ") },
        { "14122026", "15122026", QStringLiteral("14.12.2026 | 15.12.2026 | Urlaub | ") },
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.von);
        // Each case opens a new dialog, whose fields start at today again, but all of them write
        // to the same file for Karl.
        Bearbeiten(karl, [&fall](QDialog &dialog) {
            // Tabbing into a date field selects its day.
            for (const auto &[name, text] :
                { std::pair { "VonDatum", fall.von }, std::pair { "BisDatum", fall.bis } }) {
                auto *feld = Im<QDateEdit>(dialog, name);
                feld->setFocus(Qt::TabFocusReason);
                feld->setSelectedSection(QDateTimeEdit::DaySection);
                QTest::keyClicks(feld, QString::fromLatin1(text));
            }
            // Kind and remark are left alone: a new dialog stands on "Urlaub" with no remark, as
            // the expected lines say.
            Klicke(dialog, "HinzufuegenBtn");
            // The lines of the earlier cases are still in the list, so the new one is looked for
            // among them.
            EXPECT_TRUE(Zeilen(dialog).contains(fall.zeile))
                << Zeilen(dialog).join('\n').toStdString();
        });
    }
}

namespace
{

constexpr TKalenderwoche KW50 { 2026, 50 };
constexpr TKalenderwoche KW51 { 2026, 51 };

// Müller, Anna (7) and Huber, Karl (8), 36 hours on six days each. The plan
// file keeps weeks 50 and 51 with their targets, as the window keeps them:
// Anna works 36 hours in week 50 and 24 in week 51, Karl none.
class AbwesenheitGutschriftTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetzeHeute(Tag(2026, 12, 14));
        anna.SetSollstunden(36);
        karl.SetSollstunden(36);
        // Local on purpose: it is closed at the end of SetUp. Were it still open, the document
        // would get a handle on the same file that only reads.
        TPlanablage ablage(verzeichnis.Datei("plaene.db"));
        // Two blocks make an hour: 72 are Anna's 36 hours in week 50, 48 her 24 in week 51.
        for (const auto &[kw, bloecke] : { std::pair { KW50, 72 }, std::pair { KW51, 48 } }) {
            ablage.SpeichereWoche(EineKuecheGehalten(kw, { { Anna, bloecke } }));
            // Each entry holds the person, the target and the credit, which starts at 0.
            TStundenkonto(ablage).SollHalten(kw, { { Anna, 36, 0 }, { Karl, 36, 0 } });
        }
    }
    void TearDown() override { SetzeHeute(std::nullopt); }

    // The window started in the folder: it shows week 51, kept before.
    void Oeffnen()
    {
        // The staff is saved here and not in SetUp, so a test can still change a target before the
        // window reads it.
        b.Speichern("mit.dat");
        dok.Starten();
        dok.PlaeneOeffnen();
        seite.SetDokument(dok);
        seite.MaListeAnzeigen();
        seite.show();
        stunden.SetDokument(dok);
    }

    // Anna's absences, worked through "Abwesenheiten…" on the staff page.
    void Bearbeiten(const std::function<void(QDialog &)> &bedienen)
    {
        auto *liste = Im<QListWidget>(seite, "MitLBox");
        QTest::mouseClick(
            liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(liste->item(0)).center());
        // Queued before the click, which returns only when the dialog has been closed.
        WennOffen(bedienen);
        QTest::mouseClick(Im<QPushButton>(seite, "AbwesenheitenBtn"), Qt::LeftButton);
    }

    // Reads the targets and credits kept for the week from the plan file, not from the page; needs
    // Oeffnen first.
    std::vector<TSollEintrag> Konto(TKalenderwoche kw)
    {
        return TStundenkonto(*dok.GetPlanablage()).GehaltenesSoll(kw);
    }

    // Refills the grid before reading it, since its cells would otherwise show the state before
    // the last change. Row 0 is Anna and column 8 her balance over the kept weeks up to the shown
    // one.
    QString Saldo()
    {
        stunden.StundenAnzeigen();
        auto *t = stunden.findChild<QTableWidget *>(QStringLiteral("StundenGrid"));
        return t->item(0, 8)->text();
    }

    // The person as the plan knows her, next to `anna`, her entry in the staff list. The names
    // differ only in the first letter; the number 7 ties the two together.
    const TPlanPerson Anna { 7, "M\xFCller", "Anna" };
    const TPlanPerson Karl { 8, "Huber", "Karl" };
    TempVerzeichnis verzeichnis;
    DialogSkript dialoge;
    Belegschaft b;
    TMitarbeiter &anna = b.Neu("M\xFCller", "Anna", 7);
    TMitarbeiter &karl = b.Neu("Huber", "Karl", 8);
    TPlanDokument dok;
    TPersonaldatenSeite seite { nullptr };
    TStundenSeite stunden { nullptr };
};

} // namespace

// Outside the unnamed namespace, so that googletest finds it for the global TSollEintrag.
void PrintTo(const TSollEintrag &e, std::ostream *aus)
{
    *aus << e.Person.PersNr << ": Soll " << e.Soll << ", Gutschrift " << e.Gutschrift;
}

TEST_F(AbwesenheitGutschriftTest, UrlaubInDerGezeigtenWocheErreichtKontoUndSaldo)
{
    Oeffnen();
    ASSERT_EQ(dok.GetKalenderwoche(), KW51);
    // Week 50 comes out even, 36 hours against 36; week 51 lacks 12, 24 against 36.
    ASSERT_EQ(Saldo(), QStringLiteral("-12"));

    // Tuesday off, planned there: his blocks stay.
    dialoge.AntworteNein();
    // The 15th is a working day with blocks already planned, so the "Nein" above answers whether
    // to free them. The 24 hours worked stay in the account.
    Bearbeiten([](QDialog &dialog) {
        Ausfuellen(dialog, { 2026, 12, 15 }, { 2026, 12, 15 }, QStringLiteral("Urlaub"), QString());
        Klicke(dialog, "HinzufuegenBtn");
    });
    // One day of six is worth 36 / 6 = 6 hours, so the balance rises from -12 to -6.
    EXPECT_EQ(Konto(KW51), (std::vector<TSollEintrag> { { Anna, 36, 6 }, { Karl, 36, 0 } }));
    EXPECT_EQ(Saldo(), QStringLiteral("-6"));

    // Removed, the credit goes again.
    dialoge.AntworteJa();
    Bearbeiten([](QDialog &dialog) {
        WaehleZeile(dialog, 0);
        Klicke(dialog, "EntfernenBtn");
    });
    EXPECT_EQ(Konto(KW51), (std::vector<TSollEintrag> { { Anna, 36, 0 }, { Karl, 36, 0 } }));
    EXPECT_EQ(Saldo(), QStringLiteral("-12"));
}

TEST_F(AbwesenheitGutschriftTest, KrankNachtraeglichErreichtDieVorwocheMitIhremSoll)
{
    // Her target is lower now; week 50 keeps the 36 hours it had.
    anna.SetSollstunden(30);
    Oeffnen();

    // Sick from Thursday of week 50 to Tuesday of the shown week, recorded
    // afterwards; then the end moved back to Friday.
    dialoge.AntworteNein();
    Bearbeiten([](QDialog &dialog) {
        Ausfuellen(dialog, { 2026, 12, 10 }, { 2026, 12, 15 }, QStringLiteral("krank"), QString());
        Klicke(dialog, "HinzufuegenBtn");
    });
    // Thursday to Saturday are three days of 36 / 6 = 6 hours, 18 in all; the Sunday in between
    // earns nothing.
    EXPECT_EQ(Konto(KW50), (std::vector<TSollEintrag> { { Anna, 36, 18 }, { Karl, 36, 0 } }));
    // The shown week takes over the new target of 30, so Monday and Tuesday bring 30 / 6 = 5 hours
    // each. Karl's entry stays as it was.
    EXPECT_EQ(Konto(KW51), (std::vector<TSollEintrag> { { Anna, 30, 10 }, { Karl, 36, 0 } }));
    // Week 50: 36 + 18 - 36; week 51: 24 + 10 - 30.
    EXPECT_EQ(Saldo(), QStringLiteral("+22"));

    Bearbeiten([](QDialog &dialog) {
        WaehleZeile(dialog, 0);
        Im<QDateEdit>(dialog, "BisDatum")->setDate({ 2026, 12, 11 });
        Klicke(dialog, "AendernBtn");
    });
    // Shortened to Thursday and Friday, week 50 keeps 2 * 6 = 12 hours. Week 51 is no longer
    // touched by the absence and must lose its 10, so a change has to reach the weeks of the old
    // range as well as the new.
    EXPECT_EQ(Konto(KW50), (std::vector<TSollEintrag> { { Anna, 36, 12 }, { Karl, 36, 0 } }));
    EXPECT_EQ(Konto(KW51), (std::vector<TSollEintrag> { { Anna, 30, 0 }, { Karl, 36, 0 } }));

    dialoge.AntworteJa();
    Bearbeiten([](QDialog &dialog) {
        WaehleZeile(dialog, 0);
        Klicke(dialog, "EntfernenBtn");
    });
    EXPECT_EQ(Konto(KW50), (std::vector<TSollEintrag> { { Anna, 36, 0 }, { Karl, 36, 0 } }));
    // The credit is gone but the target stays at 30; it does not go back to the 36 kept at first.
    EXPECT_EQ(Konto(KW51), (std::vector<TSollEintrag> { { Anna, 30, 0 }, { Karl, 36, 0 } }));
    // Week 50: 0; week 51: 24 - 30.
    EXPECT_EQ(Saldo(), QStringLiteral("-6"));
}

// The page "Zeiten" on a document alone: the days of a week, a month or of
// everyone, times typed into a row and kept with their log, confirming in
// one step, and the days nobody confirmed within seven days.

#include "AusgabeHilfen.h"
#include "DialogSkript.h"
#include "TempVerzeichnis.h"
#include "uArbeitszeiten.h"
#include "uKalenderwoche.h"
#include "uNachweisMenue.h"
#include "uPlanDokument.h"
#include "uPlanablage.h"
#include "uPruefungSeite.h"
#include "uStundenSeite.h"
#include "uStundenkonto.h"
#include "uZeitenSeite.h"

#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QPageLayout>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <filesystem>

using namespace std::chrono;

namespace
{

// Takes plain numbers because the chrono types do not convert from them implicitly. The order is
// year, month, day.
TDatum D(int jahr, unsigned monat, unsigned tag)
{
    return TDatum(year(jahr), month(monat), day(tag));
}

// Columns of ZeitenGrid from left to right; the tests index cells with them, so the order must
// follow the grid. The enum is unscoped on purpose: its values pass as int to item() and
// columnWidth().
enum { Wer, Geplant, Gearbeitet, Pause, Stunden, Quelle, Grund };

// Eva (1) has the early shift from Monday to Thursday of KW 52/2026 and on
// Monday and Tuesday of KW 53, Eva (2) the late one on Monday 21.12.; today
// is Tuesday 5.1.2027.
class ZeitenSeiteTest : public ::testing::Test
{
protected:
    // The order matters: the date is pinned first, then the plans are written, and after that the
    // document opens them and the page gets the document.
    void SetUp() override
    {
        // Fixes which days count as overdue. Seen from 5.1.2027 the 28.12. is eight days back and
        // is warned about, the 29.12. is exactly seven back and is not.
        SetzeHeute(D(2027, 1, 5));
        Vielseitige(3);
        {
            // The block ends this store's life before dok opens its plans, so the two never hold
            // them at the same time.
            TPlanablage ablage("plaene.db");
            for (const auto &[kw, tage] :
                { std::pair { TKalenderwoche { 2026, 52 }, std::vector<int> { 1, 2, 3, 4 } },
                    std::pair { TKalenderwoche { 2026, 53 }, std::vector<int> { 1, 2 } } }) {
                TGehalteneWoche woche;
                woche.Woche = kw;
                TPlanArbeitsplatz platz;
                // The literal is split because a hex escape takes in all hex digits that follow:
                // written in one piece, the c of "che" would become part of the escape.
                platz.Art = "K\xFC"
                            "che";
                platz.Name = platz.Art + " 1";
                woche.Arbeitsplaetze.push_back(platz);
                // Thirteen blocks are the 6,5 hours the tests expect, so a block is half an hour:
                // 1 to 9 give 7:30–12:00, and 10 to 13 give 12:30–14:30 after the noon gap.
                for (int tag : tage)
                    for (int b = 1; b <= 13; ++b)
                        woche.Setze(tag, 0, b, { 1, "Albers", "Eva" }, false);
                // Blocks 14 to 26 follow directly on the early shift, so both employees share the
                // one workplace on Monday without overlapping. KW 53 has no late shift.
                if (kw.Nr == 52)
                    for (int b = 14; b <= 26; ++b)
                        woche.Setze(1, 0, b, { 2, "Brandt", "Eva" }, false);
                ablage.SpeichereWoche(woche);
            }
        }
        dok.Starten();
        dok.PlaeneOeffnen();
        seite.SetDokument(dok);
        // A later message overwrites the earlier one, so a test has to read status right after the
        // action it checks.
        QObject::connect(
            &seite, &TZeitenSeite::StatusMelden, [this](const QString &text) { status = text; });
    }
    // The page lets go of the document while that still exists, and the pinned date is lifted so
    // that it does not reach into the next test.
    void TearDown() override
    {
        seite.Loesen();
        SetzeHeute(std::nullopt);
    }

    // Found by object name: if the page renames its table this yields null, and the helpers built
    // on it dereference that without a check.
    QTableWidget *Gitter() { return seite.findChild<QTableWidget *>(QStringLiteral("ZeitenGrid")); }
    // A missing item and an empty one both read as an empty string, so comparing with QString()
    // does not tell them apart.
    QString Zelle(int zeile, int spalte)
    {
        const QTableWidgetItem *feld = Gitter()->item(zeile, spalte);
        return feld != nullptr ? feld->text() : QString();
    }
    QString Warnung() { return seite.findChild<QLabel *>(QStringLiteral("ZeitenWarnung"))->text(); }
    // Setting the item's text raises the table's change signal as a finished edit does, without
    // opening an editor. The item must exist. Since the list is refilled afterwards, an item
    // pointer from before the call must not be used again; read the cell through Zelle.
    void Tippen(int zeile, int spalte, const QString &text)
    {
        Gitter()->item(zeile, spalte)->setText(text);
        // The list is filled anew after the edit's editor closed.
        QApplication::processEvents();
    }
    // Asks the store instead of the grid, with both end dates included. Days that are merely
    // planned do not appear: the 22.12. has a shift and still comes back empty until something is
    // typed or confirmed.
    std::vector<TZeitTag> Gehalten(TDatum von, TDatum bis)
    {
        return TArbeitszeiten(*dok.GetPlanablage()).Gehalten(von, bis);
    }

    // Members are built in this order and destroyed in reverse, so the directory exists before the
    // document and the page and outlasts them both.
    TempVerzeichnis verzeichnis;
    // Holds the answers to dialogs, which a test must set before the call that opens the dialog,
    // and records the dialogs shown.
    DialogSkript dialoge;
    TPlanDokument dok;
    TZeitenSeite seite { nullptr };
    QString status;
};

TEST_F(ZeitenSeiteTest, WocheZeigtGeplantUndGetippteZeitenWerdenGehalten)
{
    // Any day picks its whole week: Wednesday the 23rd gives Monday 21.12. as row 0. A row number
    // is therefore the days since Monday, which makes Christmas Friday row 4 and Sunday row 6.
    seite.Zeigen(TZeitenSeite::TAnsicht::Woche, D(2026, 12, 23), 1);
    ASSERT_EQ(Gitter()->rowCount(), 7);
    EXPECT_EQ(Zelle(0, Wer), QStringLiteral("Mo 21.12."));
    EXPECT_EQ(Zelle(0, Geplant), QStringLiteral("7:30–12:00, 12:30–14:30"));
    EXPECT_EQ(Zelle(0, Gearbeitet), QStringLiteral("7:30–12:00, 12:30–14:30"));
    EXPECT_EQ(Zelle(0, Stunden), QStringLiteral("6,5"));
    EXPECT_EQ(Zelle(0, Quelle), QStringLiteral("geplant"));
    // Christmas is closed; Sunday has nothing.
    EXPECT_EQ(Zelle(4, Quelle), QStringLiteral("abwesend"));
    EXPECT_EQ(Zelle(4, Grund), QStringLiteral("1. Weihnachtstag"));
    EXPECT_EQ(Zelle(6, Quelle), QString());

    // Typed as people type, then the break and the reason.
    Tippen(0, Gearbeitet, QStringLiteral("745-1200, 12.30-1600"));
    Tippen(0, Pause, QStringLiteral("15"));
    Tippen(0, Grund, QStringLiteral("Inventur"));
    // Stretches are minutes since midnight: 465 is 7:45, 720 is 12:00, 750 is 12:30 and 960 is
    // 16:00. They last 255 and 210 minutes, together 465; less the typed break of 15 that leaves
    // 450, the 7,5 hours expected below. The gap at noon is not part of the typed break.
    const TZeitTag erwartet { 1, D(2026, 12, 21), TZeitQuelle::Erfasst,
        { { 465, 720 }, { 750, 960 } }, 15, "Inventur" };
    EXPECT_EQ(Gehalten(D(2026, 12, 21), D(2026, 12, 21)), std::vector<TZeitTag> { erwartet });
    EXPECT_EQ(Zelle(0, Gearbeitet), QStringLiteral("7:45–12:00, 12:30–16:00"));
    EXPECT_EQ(Zelle(0, Stunden), QStringLiteral("7,5"));
    EXPECT_EQ(Zelle(0, Quelle), QStringLiteral("erfasst"));
    const auto protokoll
        = TArbeitszeiten(*dok.GetPlanablage()).Protokoll(D(2026, 12, 21), D(2026, 12, 21));
    // One entry for each of the three edits. The size is asserted because the lines below index
    // into the list.
    ASSERT_EQ(protokoll.size(), 3u);
    // The first edit has no earlier state although the day was planned: the log compares held
    // times, and a plan is not one. Each later entry starts from what the edit before it left.
    EXPECT_FALSE(protokoll[0].Vorher);
    EXPECT_EQ(protokoll[1].Vorher->Pause, 0);
    EXPECT_EQ(protokoll[1].Nachher->Pause, 15);
    EXPECT_EQ(protokoll[2].Nachher, erwartet);

    // What does not read is named and changes nothing.
    Tippen(1, Gearbeitet, QStringLiteral("7:60-12"));
    EXPECT_EQ(status,
        QStringLiteral("Die Zeiten \"7:60-12\" sind nicht lesbar (etwa 7:45–12:00, 12:30–16:00)"));
    EXPECT_TRUE(Gehalten(D(2026, 12, 22), D(2026, 12, 22)).empty());
    EXPECT_EQ(Zelle(1, Gearbeitet), QStringLiteral("7:30–12:00, 12:30–14:30"));
}

// The fixture's document has the plans open already, so a second document in the same process
// stands for the other window. It can show the plans but must refuse both ways of writing: typing
// and confirming.
TEST_F(ZeitenSeiteTest, ZweitesFensterAendertKeineZeitenUndSagtWarum)
{
    TPlanDokument zweites;
    zweites.Starten();
    zweites.PlaeneOeffnen();
    TZeitenSeite andere(nullptr);
    andere.SetDokument(zweites);
    QString meldung;
    QObject::connect(
        &andere, &TZeitenSeite::StatusMelden, [&meldung](const QString &text) { meldung = text; });
    andere.Zeigen(TZeitenSeite::TAnsicht::Woche, D(2026, 12, 21), 1);
    auto *gitter = andere.findChild<QTableWidget *>(QStringLiteral("ZeitenGrid"));
    // Tippen works on the fixture's page, so the edit and the wait for the refill are spelled out
    // here for the second one.
    gitter->item(0, Gearbeitet)->setText(QStringLiteral("8:00-14:30"));
    QApplication::processEvents();
    EXPECT_NE(meldung.indexOf(QStringLiteral("in einem anderen Fenster geöffnet")), -1)
        << meldung.toStdString();
    QTest::mouseClick(
        andere.findChild<QPushButton *>(QStringLiteral("ZeitenBestaetigen")), Qt::LeftButton);
    EXPECT_NE(meldung.indexOf(QStringLiteral("in einem anderen Fenster geöffnet")), -1)
        << meldung.toStdString();
    // The range covers the whole month, so it also catches days that the click on confirm might
    // have written beyond the typed Monday.
    EXPECT_TRUE(Gehalten(D(2026, 12, 1), D(2026, 12, 31)).empty());
    // The row shows what the file holds, not what was typed.
    EXPECT_EQ(gitter->item(0, Gearbeitet)->text(), QStringLiteral("7:30–12:00, 12:30–14:30"));
    // TearDown detaches the fixture's page alone; this one has to be released here, before its
    // document goes.
    andere.Loesen();
}

// Follows the warning's count down to nothing: 6 open days, less 2 confirmed for everyone on one
// day, less the rest through one employee's month.
TEST_F(ZeitenSeiteTest, TagAllerUndMonatEinesMitarbeitersInEinemSchrittBestaetigt)
{
    seite.Zeigen(TZeitenSeite::TAnsicht::Woche, D(2026, 12, 21), 1);
    // Eva (1) 21.–24. and 28.12., Eva (2) 21.12.: older than seven days.
    EXPECT_EQ(Warnung(), QStringLiteral("6 Arbeitstage noch nicht bestätigt, ältester 21.12."));

    seite.Zeigen(TZeitenSeite::TAnsicht::Tag, D(2026, 12, 21));
    // Without an employee the day view has a row for each of the three, also for the one who has
    // no shift.
    ASSERT_EQ(Gitter()->rowCount(), 3);
    QTest::mouseClick(
        seite.findChild<QPushButton *>(QStringLiteral("ZeitenBestaetigen")), Qt::LeftButton);
    // Two of the three rows: the third employee has no planned time to confirm. Of the 6 open days
    // 4 remain, and the oldest moves on to the 22nd.
    EXPECT_EQ(status, QStringLiteral("2 Tage bestätigt"));
    EXPECT_EQ(Gehalten(D(2026, 12, 21), D(2026, 12, 21)).size(), 2u);
    EXPECT_EQ(Warnung(), QStringLiteral("4 Arbeitstage noch nicht bestätigt, ältester 22.12."));

    // Eva (1)'s December: 22.–24., 28. and 29.; the 29. is not seven days
    // old yet but past.
    seite.Zeigen(TZeitenSeite::TAnsicht::Monat, D(2026, 12, 1), 1);
    EXPECT_EQ(Gitter()->rowCount(), 31);
    QTest::mouseClick(
        seite.findChild<QPushButton *>(QStringLiteral("ZeitenBestaetigen")), Qt::LeftButton);
    // The 21st is confirmed already and the holidays have no shift, so neither adds to the five.
    // The 29th counts here although the warning did not include it.
    EXPECT_EQ(status, QStringLiteral("5 Tage bestätigt"));
    EXPECT_EQ(Warnung(), QString());
    // Rows of the month start at 0 for the first day, so row 21 is the 22nd.
    EXPECT_EQ(Zelle(21, Quelle), QStringLiteral("bestätigt"));
}

TEST_F(ZeitenSeiteTest, ArbeitszeitnachweisJeMitarbeiterEineSeiteInDenOrdner)
{
    QDir(verzeichnis.Pfad()).mkdir(QStringLiteral("nachweise"));
    const QString ordner = QString::fromStdString(verzeichnis.Datei("nachweise"));
    // Queued before the call, because the export asks for its folder while it runs.
    dialoge.WaehleDatei(ordner);
    // The open week decides the month of the records: KW 52 leads to December 2026.
    dok.WocheOeffnen({ 2026, 52 });
    const std::optional<QString> status = NachweiseAlsPdf(nullptr, dok);
    ASSERT_TRUE(status.has_value());
    EXPECT_EQ(*status,
        QStringLiteral("3 Arbeitszeitnachweise für Dezember 2026 in ") + ordner
            + QStringLiteral(" geschrieben"));
    // Sorted by name, so that the comparison does not depend on the order in which the file system
    // lists them.
    const QStringList dateien = QDir(ordner).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(dateien,
        (QStringList { QStringLiteral("arbeitszeitnachweis-2026-12-1.pdf"),
            QStringLiteral("arbeitszeitnachweis-2026-12-2.pdf"),
            QStringLiteral("arbeitszeitnachweis-2026-12-3.pdf") }));
    for (const QString &datei : dateien)
        EXPECT_EQ(PdfSeitenzahl(DateiLesen(QDir(ordner).filePath(datei).toStdString())), 1)
            << datei.toStdString();
}

TEST_F(ZeitenSeiteTest, ArbeitszeitnachweiseAlsEinAusdruckJeMitarbeiterEineSeite)
{
    // KW 52 keeps Eva (1) a target of 30 less a credit of 6, all six days
    // in December: 24 hours. Eva (2) worked 14:00–20:00 less 30 minutes on
    // the 21st instead of her late shift: 5,5 hours.
    TStundenkonto(*dok.GetPlanablage())
        .SollHalten({ 2026, 52 }, { { { 1, "Albers", "Eva" }, 30.0, 6.0 } });
    TArbeitszeiten(*dok.GetPlanablage())
        .Halten({ { 2, D(2026, 12, 21), TZeitQuelle::Erfasst, { { 14 * 60, 20 * 60 } }, 30, "" } });
    dok.WocheOeffnen({ 2026, 52 });
    const QString gedruckt = QString::fromStdString(verzeichnis.Datei("drucker.pdf"));
    dialoge.DruckeAlsPdf(gedruckt);

    const std::optional<QString> status = NachweiseAusdrucken(nullptr, dok);

    ASSERT_TRUE(status.has_value());
    EXPECT_EQ(*status, QStringLiteral("3 Arbeitszeitnachweise für Dezember 2026 gedruckt"));
    ASSERT_EQ(dialoge.Gezeigt().size(), 1u);
    const Dialoge::Anfrage &anfrage = dialoge.Gezeigt()[0];
    EXPECT_EQ(anfrage.art, Dialoge::Art::Druckvorschau);
    EXPECT_EQ(anfrage.seite.orientation(), QPageLayout::Portrait);
    EXPECT_EQ(anfrage.seite.pageSize().id(), QPageSize::A4);
    EXPECT_EQ(PdfSeitenzahl(DateiLesen(gedruckt.toStdString())), 3);
    // The number of pages is checked without pdftotext; everything from here on needs the text of
    // the pages.
    const std::optional<QStringList> seiten = PdfSeitentexte(gedruckt);
    if (!seiten)
        GTEST_SKIP() << "pdftotext is not installed";
    ASSERT_EQ(seiten->size(), 3);
    // Eva (1): six early shifts of 6,5 hours (21.–24., 28. and 29.12.).
    const QString summen[] = { QStringLiteral("Soll 24 Std. Gearbeitet 39 Std. Differenz +15 Std."),
        QStringLiteral("Soll 0 Std. Gearbeitet 5,5 Std. Differenz +5,5 Std."),
        QStringLiteral("Soll 0 Std. Gearbeitet 0 Std. Differenz 0 Std.") };
    const QString namen[]
        = { QStringLiteral("Albers"), QStringLiteral("Brandt"), QStringLiteral("Conrad") };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // simplified() turns runs of blanks and line breaks into single spaces. The page sets
        // several blanks between the three sums, so they would not match otherwise.
        const QString text = seiten->at(i).simplified();
        EXPECT_TRUE(text.contains(QStringLiteral("Arbeitszeitnachweis Dezember 2026")))
            << text.toStdString();
        // Each page is searched for all three names and may contain its own alone, which shows
        // that no record runs onto another's page.
        for (int anderer = 0; anderer < 3; ++anderer) {
            const QString name = QStringLiteral("%1, Eva (Personalnummer %2)")
                                     .arg(namen[anderer])
                                     .arg(anderer + 1);
            EXPECT_EQ(text.contains(name), anderer == i) << name.toStdString();
        }
        EXPECT_TRUE(text.contains(summen[i])) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Datum, Unterschrift Arbeitnehmer")));
    }
    // The same pages as the file of each employee: the drawing is one.
    EXPECT_TRUE(seiten->at(1).simplified().contains(QStringLiteral("14:00 20:00 30 Min.")))
        << seiten->at(1).toStdString();

    // Closed without printing: nothing printed, nothing reported.
    std::filesystem::remove(gedruckt.toStdString());
    dialoge.SchliesseVorschau();
    EXPECT_FALSE(NachweiseAusdrucken(nullptr, dok).has_value());
    EXPECT_FALSE(std::filesystem::exists(gedruckt.toStdString()));
}

// The log's range goes by the day a change concerns and not by when it was made: both December
// changes are made while today is set to January.
TEST_F(ZeitenSeiteTest, AenderungsprotokollDesMonatsGezeigtNurLesendUndGedruckt)
{
    // Changed twice in December; one change in January belongs elsewhere.
    TArbeitszeiten(*dok.GetPlanablage())
        .Halten({ { 1, D(2027, 1, 4), TZeitQuelle::Erfasst, { { 8 * 60, 12 * 60 } }, 0, "" } });
    // The week shown also picks the month of the log: from the 21st it runs from 01.12. to
    // 31.12.2026.
    seite.Zeigen(TZeitenSeite::TAnsicht::Woche, D(2026, 12, 21), 1);
    Tippen(0, Gearbeitet, QStringLiteral("745-1200"));
    Tippen(0, Pause, QStringLiteral("15"));

    QTest::mouseClick(
        seite.findChild<QPushButton *>(QStringLiteral("ZeitenProtokoll")), Qt::LeftButton);

    // The dialog is still open after the click has returned, so it does not block and can be
    // looked up as a child of the page.
    auto *dialog = seite.findChild<QDialog *>(QStringLiteral("ProtokollDialog"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->findChild<QLabel *>(QStringLiteral("ProtokollTitel"))->text(),
        QStringLiteral("Änderungsprotokoll der Arbeitszeiten 01.12.2026–31.12.2026"));
    auto *liste = dialog->findChild<QTableWidget *>(QStringLiteral("ProtokollListe"));
    ASSERT_EQ(liste->rowCount(), 2);
    // Columns 1 to 4: personnel number, day, state before and state after. The dash stands for
    // nothing held before, and the second row begins with what the first one ended with.
    const QStringList erwartet[] = {
        { QStringLiteral("1"), QStringLiteral("21.12.2026"), QStringLiteral("–"),
            QStringLiteral("erfasst 7:45–12:00") },
        { QStringLiteral("1"), QStringLiteral("21.12.2026"), QStringLiteral("erfasst 7:45–12:00"),
            QStringLiteral("erfasst 7:45–12:00, Pause 15 Min.") },
    };
    for (int z = 0; z < 2; ++z) {
        QStringList zeile;
        for (int s = 1; s < 5; ++s) {
            zeile << liste->item(z, s)->text();
            EXPECT_FALSE(liste->item(z, s)->flags() & Qt::ItemIsEditable) << z << ' ' << s;
        }
        EXPECT_EQ(zeile, erwartet[z]);
        // Column 0 holds the time of the change, which differs from run to run, so its format is
        // checked and not its value.
        EXPECT_TRUE(
            QDateTime::fromString(liste->item(z, 0)->text(), QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                .isValid())
            << liste->item(z, 0)->text().toStdString();
    }
    EXPECT_EQ(liste->editTriggers(), QAbstractItemView::NoEditTriggers);

    const QString gedruckt = QString::fromStdString(verzeichnis.Datei("protokoll.pdf"));
    dialoge.DruckeAlsPdf(gedruckt);
    QTest::mouseClick(
        dialog->findChild<QPushButton *>(QStringLiteral("ProtokollDrucken")), Qt::LeftButton);
    ASSERT_EQ(dialoge.Gezeigt().size(), 1u);
    EXPECT_EQ(dialoge.Gezeigt()[0].art, Dialoge::Art::Druckvorschau);
    EXPECT_EQ(PdfSeitenzahl(DateiLesen(gedruckt.toStdString())), 1);
    // Without pdftotext only this block is left out, and the test still reaches the closing of the
    // dialog.
    if (const std::optional<QStringList> seiten = PdfSeitentexte(gedruckt)) {
        ASSERT_EQ(seiten->size(), 1);
        const QString text = seiten->front().simplified();
        for (const QString &teil :
            { QStringLiteral("Änderungsprotokoll der Arbeitszeiten 01.12.2026–31.12.2026"),
                QStringLiteral("21.12.2026 – erfasst 7:45–12:00"),
                QStringLiteral("21.12.2026 erfasst 7:45–12:00 erfasst 7:45–12:00, Pause 15 Min."),
                QStringLiteral("Seite 1 von 1") })
            EXPECT_TRUE(text.contains(teil)) << teil.toStdString() << "\n" << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("04.01.2027"))) << text.toStdString();
    }
    dialog->close();
}

TEST_F(ZeitenSeiteTest, StundenZeigenGeplantGearbeitetUndDieDifferenzDaraus)
{
    dok.WocheOeffnen({ 2026, 52 });
    TStundenSeite stunden(nullptr);
    stunden.SetDokument(dok);
    // Fills the grid anew on every call, because the times are changed in the store directly and
    // the page is not told.
    auto zeile = [&] {
        stunden.StundenAnzeigen();
        auto *t = stunden.findChild<QTableWidget *>(QStringLiteral("StundenGrid"));
        // Geplant, Differenz, Gearbeitet of Eva (1), the first row.
        return QStringList { t->item(0, 5)->text(), t->item(0, 7)->text(), t->item(0, 9)->text() };
    };
    // 4 x 6,5 planned against 40 less two closed days of six: 26,67.
    EXPECT_EQ(zeile(), (QStringList { "26", "-0,67", "26" }));
    // Monday 7:45–16:00 less 45 minutes: 7,5 instead of 6,5.
    TArbeitszeiten(*dok.GetPlanablage())
        .Halten({ { 1, D(2026, 12, 21), TZeitQuelle::Erfasst, { { 465, 960 } }, 45, "" } });
    // The Monday brings one hour more: 26 - 6,5 + 7,5 = 27, and 27 - 26,67 = +0,33. The plan stays
    // at 26, so the difference must come from the worked hours.
    EXPECT_EQ(zeile(), (QStringList { "26", "+0,33", "27" }));
    stunden.Loesen();
}

// From 23:30 to 7:30 are 8 hours of rest. The day itself has 9,5 hours less 45 minutes, so 8,75
// worked, and the exact comparison below also shows that its length is not reported.
TEST_F(ZeitenSeiteTest, PruefungNenntWasDerGearbeiteteTagBrachUndDerPlanNicht)
{
    // Eva (1) stayed until 23:30 on Monday 21.12. and began at 7:30 the
    // next morning as planned.
    TArbeitszeiten(*dok.GetPlanablage())
        .Halten({ { 1, D(2026, 12, 21), TZeitQuelle::Erfasst, { { 14 * 60, 23 * 60 + 30 } }, 45,
            "" } });
    dok.WocheOeffnen({ 2026, 52 });
    TPruefungSeite pruefung(nullptr);
    pruefung.SetDokument(dok);
    pruefung.Anzeigen(dok.Verstoesse());
    auto *liste = pruefung.findChild<QTreeWidget *>(QStringLiteral("PruefungListe"));
    QStringList zeilen;
    for (int i = 0; i < liste->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *z = liste->topLevelItem(i);
        // Findings about the plan stand in the same list; the prefix picks out those that come
        // from worked times.
        if (z->text(3).startsWith(QStringLiteral("gearbeitet: ")))
            zeilen << z->text(0) + QStringLiteral(" | ") + z->text(1) + QStringLiteral(" | ")
                    + z->text(2) + QStringLiteral(" | ") + z->text(3);
    }
    // The finding is filed under Tuesday, the day on which the rest ended too early.
    EXPECT_EQ(zeilen,
        QStringList {
            QStringLiteral("Dienstag | Albers, Eva (1) | Ruhezeit | gearbeitet: Ruhezeit 8 "
                           "Std. (Mo→Di)") });
    pruefung.Loesen();
}

TEST_F(ZeitenSeiteTest, ADayOfSeveralStretchesReadsOnOneLine)
{
    // Shown first, because the columns and the viewport get their real widths from the laid-out
    // window.
    seite.show();
    seite.Zeigen(TZeitenSeite::TAnsicht::Woche, D(2026, 12, 23), 1);
    // Two-digit hours on both sides of the noon gap.
    Tippen(0, Gearbeitet, QStringLiteral("10:00–12:00, 12:30–14:30"));
    // Asserted, since the widths below would otherwise be measured against the old, shorter text.
    ASSERT_EQ(Zelle(0, Gearbeitet), QStringLiteral("10:00–12:00, 12:30–14:30"));
    QTableWidget *gitter = Gitter();
    // QTableView declares sizeHintForColumn protected while the base class has it public. The call
    // is virtual, so the table's own version still answers.
    const auto *ansicht = static_cast<const QAbstractItemView *>(gitter);
    for (const int spalte : { Geplant, Gearbeitet }) {
        SCOPED_TRACE(spalte);
        EXPECT_LE(ansicht->sizeHintForColumn(spalte), gitter->columnWidth(spalte));
    }
    // The page still shows every column without scrolling sideways.
    EXPECT_LE(gitter->horizontalHeader()->length(), gitter->viewport()->width());
}

} // namespace

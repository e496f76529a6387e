/*
 * Checks the ways the week's plan leaves the window: as PDF, through the print preview and as CSV.
 * A test prepares the staff, and where needed the date and settings, before Starten, plans with
 * BerechnenBtn unless it wants an empty plan, then queues an answer in dialoge and fires the menu
 * action. The answer must be queued first because the dialog comes up while the action runs. The
 * result is read back from the file, the recorded dialogs and the status line, and for CSV is
 * compared with the grid.
 */
#include "AusgabeHilfen.h"
#include "FensterTest.h"
#include "uRegelnDialog.h"

#include <QPageLayout>
#include <QPageSize>
#include <QRegularExpression>
#include <chrono>

#include <filesystem>
#include <set>

namespace
{

const QString AlleBesetzt = QStringLiteral("Alle Schichten erfolgreich besetzt");
const QString NichtAlleBesetzt = QStringLiteral("Es konnten nicht alle Schichten besetzt werden");
// Indexed from 0 like the entries of TageCombo, so Tage[t] names the day that
// WaehleEintrag("TageCombo", t) shows.
const QStringList Tage { QStringLiteral("Montag"), QStringLiteral("Dienstag"),
    QStringLiteral("Mittwoch"), QStringLiteral("Donnerstag"), QStringLiteral("Freitag"),
    QStringLiteral("Samstag") };
const QStringList Arbeitsplaetze { QStringLiteral("Büffet 1"), QStringLiteral("Büffet 2"),
    QStringLiteral("Küche 1"), QStringLiteral("Spüle 1") };
// The UTF-8 byte order mark. CsvZeilen demands it at the start of the file and strips it before
// decoding, so it does not stick to the first heading.
const std::string Bom = "\xEF\xBB\xBF";

// A4 landscape in points, as a PDF's media box holds it.
void PruefeA4Quer(const std::string &pdf, std::size_t seiten)
{
    // A4 is 297 by 210 mm; at 72 points to 25.4 mm that makes 841.9 by 595.3, so the tolerance of
    // 1 only absorbs rounding. Width before height also proves the landscape orientation.
    const std::vector<QSizeF> formate = PdfSeitenformate(pdf);
    ASSERT_EQ(formate.size(), seiten);
    for (const QSizeF &format : formate) {
        EXPECT_NEAR(format.width(), 842, 1);
        EXPECT_NEAR(format.height(), 595, 1);
    }
}

// Returns the rows with the header at index 0, so the first data row is index 1.
QStringList CsvZeilen(const std::string &datei)
{
    std::string inhalt = DateiLesen(datei);
    // EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot stand in
    // a function that returns one.
    EXPECT_EQ(inhalt.substr(0, 3), Bom);
    inhalt.erase(0, Bom.size());
    QStringList zeilen = QString::fromUtf8(inhalt).split(u'\n');
    EXPECT_EQ(zeilen.back(), QString()) << "the last row ends with a line feed";
    // The line feed after the last row makes split add an empty entry. Dropping it lets size()
    // count rows only.
    zeilen.removeLast();
    return zeilen;
}

// The printout adds a page of the breaches the check lists. With the law's
// breaks checked by default, every late shift in one hand (6.5 h without a
// break) is one; the tests of the day pages switch the breaks off.
void OhnePausen()
{
    // Loads the stored settings and changes one flag, so the other settings are saved back as they
    // were.
    TPlanEinstellungen e = PlanEinstellungenLaden();
    e.regeln.PausePruefen = false;
    PlanEinstellungenSichern(e);
}

} // namespace

TEST_F(FensterTest, PlanAlsPdfHatJeOffenenTagEineSeiteA4Quer)
{
    OhnePausen();
    Vielseitige(10);
    Starten();
    Klicke("BerechnenBtn");
    const QString datei = QString::fromStdString(verzeichnis.Datei("woche.pdf"));
    dialoge.WaehleDatei(datei);

    Menue("PlanPdf1");

    // Exactly one dialog: the file choice, with no message after it.
    ASSERT_EQ(dialoge.Gezeigt().size(), 1u);
    const Dialoge::Anfrage &anfrage = dialoge.Gezeigt()[0];
    EXPECT_EQ(anfrage.art, Dialoge::Art::DateiSpeichern);
    EXPECT_EQ(anfrage.titel, QStringLiteral("Plan als PDF speichern"));
    // The proposed name carries year and week of the plan shown, here the test clock's KW 52.
    EXPECT_EQ(anfrage.dateiName, QStringLiteral("einsatzplan-2026-W52.pdf"));
    EXPECT_TRUE(anfrage.filter.contains(QStringLiteral("*.pdf"))) << anfrage.filter.toStdString();
    const std::string pdf = DateiLesen(datei.toStdString());
    ASSERT_GT(pdf.size(), 1000u);
    EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
    // Christmas, Friday and Saturday, is closed: no page of its own.
    EXPECT_EQ(PdfSeitenzahl(pdf), 4);
    PruefeA4Quer(pdf, 4);
    EXPECT_EQ(Status(), QStringLiteral("Plan in ") + datei + QStringLiteral(" gespeichert"));
}

TEST_F(FensterTest, PdfZeigtJedenOffenenTagMitSeinemPlanUndGeschlosseneAlsZeile)
{
    OhnePausen();
    // Seven for eight shifts: Spüle 1 late stays open on every day.
    Vielseitige(7);
    Starten();
    Klicke("BerechnenBtn");
    ASSERT_EQ(Status(), NichtAlleBesetzt);
    const QString datei = QStringLiteral("plan.pdf");
    dialoge.WaehleDatei(datei);
    Menue("PlanPdf1");

    // Without a result the page texts cannot be read, so the test is skipped at this point; the
    // status check above has already run.
    const std::optional<QStringList> seiten = PdfSeitentexte(datei);
    if (!seiten)
        GTEST_SKIP() << "pdftotext is not installed (bash scripts/install-deps)";
    // Christmas closes Friday and Saturday: a line each on the first page.
    ASSERT_EQ(seiten->size(), 4);
    // The date is fixed by the test clock, the time of day is not, so only its shape is matched.
    const QRegularExpression stand(QStringLiteral("Stand: 21\\.12\\.2026, \\d\\d:\\d\\d"));
    for (int t = 0; t < 4; ++t) {
        SCOPED_TRACE(Tage[t].toStdString());
        const QString &text = seiten->at(t);
        // Each page may name its own weekday and none of the other three, which catches a day
        // printed on the wrong page.
        for (int anderer = 0; anderer < 4; ++anderer)
            EXPECT_EQ(text.contains(Tage[anderer]), anderer == t) << Tage[anderer].toStdString();
        EXPECT_EQ(text.contains(QStringLiteral("Freitag, 25.12. – 1. Weihnachtstag (geschlossen)")),
            t == 0);
        EXPECT_EQ(text.contains(QStringLiteral("Samstag, 26.12. – 2. Weihnachtstag (geschlossen)")),
            t == 0);
        // Montag is the 21st, so t = 3 gives "Donnerstag, 24.12.".
        const QString kopf
            = QStringLiteral("Einsatzplan KW 52/2026 – %1, %2.12.").arg(Tage[t]).arg(21 + t);
        EXPECT_TRUE(text.contains(kopf)) << kopf.toStdString();
        for (const QString &kopf : Arbeitsplaetze + QStringList { "Zeit", "Block" })
            EXPECT_TRUE(text.contains(kopf)) << kopf.toStdString();
        for (const char *zeit : { "7:30", "11:30", "12:30", "20:30" })
            EXPECT_TRUE(text.contains(QString::fromLatin1(zeit))) << zeit;
        EXPECT_EQ(text.count(QStringLiteral("??")), 13);
        // The printout is for the staff: no status of the planning run.
        EXPECT_FALSE(text.contains(QStringLiteral("Schichten"))) << text.toStdString();
        EXPECT_TRUE(stand.match(text).hasMatch()) << text.toStdString();
    }
    // Montag as people read it: each of the first seven once, for his
    // stretch of a whole shift; and every page numbered.
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(seiten->at(0).count(VielseitigerEintrag(i)), 1) << i;
    for (int t = 0; t < 4; ++t)
        EXPECT_TRUE(seiten->at(t).contains(QStringLiteral("Seite %1 von 4").arg(t + 1))) << t;
}

TEST_F(FensterTest, DruckenZeigtDieVorschauUndDrucktJedenTagAufA4Quer)
{
    OhnePausen();
    Vielseitige(8);
    Starten();
    Klicke("BerechnenBtn");
    ASSERT_EQ(Status(), AlleBesetzt);
    const QString gedruckt = QString::fromStdString(verzeichnis.Datei("drucker.pdf"));
    // The preview is answered by printing into this file, so the printed pages can be checked like
    // the PDF export.
    dialoge.DruckeAlsPdf(gedruckt);

    Menue("PlanDrucken1");

    ASSERT_EQ(dialoge.Gezeigt().size(), 1u);
    const Dialoge::Anfrage &anfrage = dialoge.Gezeigt()[0];
    EXPECT_EQ(anfrage.art, Dialoge::Art::Druckvorschau);
    EXPECT_EQ(anfrage.titel, QStringLiteral("Einsatzplan"));
    EXPECT_EQ(anfrage.seite.orientation(), QPageLayout::Landscape);
    EXPECT_EQ(anfrage.seite.pageSize().id(), QPageSize::A4);
    const std::string pdf = DateiLesen(gedruckt.toStdString());
    EXPECT_EQ(PdfSeitenzahl(pdf), 4);
    PruefeA4Quer(pdf, 4);
    EXPECT_EQ(Status(), QStringLiteral("Plan gedruckt"));
    // Only these text checks depend on the page texts being readable. The test goes on without
    // them instead of skipping, since the second half needs no text.
    if (const std::optional<QStringList> seiten = PdfSeitentexte(gedruckt)) {
        ASSERT_EQ(seiten->size(), 4);
        EXPECT_TRUE(seiten->at(3).contains(QStringLiteral("Donnerstag")));
        EXPECT_EQ(seiten->at(3).count(QStringLiteral("??")), 0);
    }

    // Closed without printing: nothing printed, nothing reported.
    Klicke("BerechnenBtn");
    // The first printout has to go, or the check for a missing file below would find it.
    std::filesystem::remove(gedruckt.toStdString());
    dialoge.SchliesseVorschau();
    Menue("PlanDrucken1");
    // The list of dialogs keeps growing: the first preview and this one.
    EXPECT_EQ(dialoge.Gezeigt().size(), 2u);
    EXPECT_FALSE(std::filesystem::exists(gedruckt.toStdString()));
    // Planning again replaced "Plan gedruckt" by this text, so a report made on closing the
    // preview would show up here.
    EXPECT_EQ(Status(), AlleBesetzt);
}

TEST_F(FensterTest, CsvEnthaeltJedenBlockWieDasGitterIhnZeigt)
{
    // A week without public holidays: all six days are planned.
    SetzeHeute(std::chrono::year(2026) / 12 / 14);
    // Records hold Windows-1252: Müller Jürgen, Weiß Zoë, Öztürk Aylin.
    Belegschaft b;
    // A hex escape runs on as long as hex digits follow. These end in time because l, r and z are
    // none; a name with a to f after the umlaut would need a split literal.
    b.Neu("M\xFCller", "J\xFCrgen", 31);
    b.Neu("Wei\xDF", "Zo\xEB", 32);
    TMitarbeiter &samstags = b.Neu("\xD6zt\xFCrk", "Aylin", 33);
    // Days count from 1 here, so 6 is Samstag, the entry with index 5 in TageCombo.
    for (int tag = ErsterTag; tag <= LetzterTag; ++tag)
        samstags.SetTag(tag, tag == 6);
    b.Speichern("mit.dat");
    Starten();
    Klicke("BerechnenBtn");
    // An older file under the chosen name has to be replaced completely. Left-over content would
    // break the byte order mark or the row count checked below.
    DateiSchreiben("plan.csv", "alt");
    dialoge.WaehleDatei(QStringLiteral("plan.csv"));

    Menue("PlanCsv1");

    EXPECT_EQ(Status(), QStringLiteral("Plan in plan.csv gespeichert"));
    EXPECT_EQ(dialoge.Gezeigt().at(0).titel, QStringLiteral("Plan als CSV speichern"));
    EXPECT_EQ(dialoge.Gezeigt().at(0).dateiName, QStringLiteral("einsatzplan-2026-W51.csv"));
    const QStringList zeilen = CsvZeilen("plan.csv");
    // The header plus 6 days, 4 workplaces and 26 blocks: 625 rows.
    ASSERT_EQ(zeilen.size(), 1 + 6 * 4 * 26);
    EXPECT_EQ(zeilen[0],
        QStringLiteral("Datum;Tag;Arbeitsplatz;Schicht;Block;Zeit;Nachname;Vorname;Personalnummer;"
                       "Festgehalten"));
    EXPECT_EQ(
        zeilen[1], QStringLiteral("2026-12-14;Montag;Büffet 1;früh;1;7:30;Müller;Jürgen;31;"));
    // With the header at index 0, index 14 is block 14, the first of the late shift.
    EXPECT_EQ(zeilen[14], QStringLiteral("2026-12-14;Montag;Büffet 1;spät;14;14:30;Weiß;Zoë;32;"));

    // Every row against the grid of its day.
    int zeile = 1;
    // Rows are ordered by day, then workplace, then block, and zeile runs through all three loops.
    // Day t = 1, column 3, block 5 is row 1 + 104 + 26 + 4 = 135.
    for (int t = 0; t < 6; ++t) {
        // The grid shows one day at a time, so the day must be switched before its cells are
        // compared.
        WaehleEintrag("TageCombo", t);
        for (int spalte = 2; spalte < 6; ++spalte) {
            for (int block = 1; block <= 26; ++block, ++zeile) {
                SCOPED_TRACE(zeilen[zeile].toStdString());
                const QStringList alle = zeilen[zeile].split(u';');
                ASSERT_EQ(alle.size(), 10);
                // The window shows KW 51 of 2026: Montag is the 14th.
                EXPECT_EQ(alle[0], QStringLiteral("2026-12-%1").arg(14 + t));
                // Without the date each index is one lower than in the header: 5 to 7 are the
                // employee, 8 is "Festgehalten".
                const QStringList felder = alle.mid(1);
                EXPECT_EQ(felder[0], Tage[t]);
                EXPECT_EQ(felder[1], Zelle(spalte, 0));
                EXPECT_EQ(felder[2], block <= 13 ? QStringLiteral("früh") : QStringLiteral("spät"));
                EXPECT_EQ(felder[3], Zelle(1, block));
                EXPECT_EQ(felder[4], Zelle(0, block));
                const QString zelle = Zelle(spalte, block);
                if (zelle == QStringLiteral("??"))
                    EXPECT_EQ(felder.mid(5), QStringList({ "", "", "", "" }));
                else
                    EXPECT_EQ(felder[5] + ", " + felder[6] + " (" + felder[7] + ")", zelle);
                // Nothing is pinned after planning alone.
                EXPECT_EQ(felder[8], QString());
            }
        }
    }
    // Saturday's own employee shows up there and nowhere else.
    EXPECT_EQ(zeilen.filter(QStringLiteral(";Öztürk;")).size(), 13);
    // The same 13 rows, one whole shift, as in the count over all days, so none of them lies on
    // another day.
    EXPECT_EQ(
        zeilen.filter(QRegularExpression(QStringLiteral("^2026-12-19;Samstag;.*;Öztürk;"))).size(),
        13);
}

// One case of the parameterised tests: the object name of the menu action and the file name it is
// asked to write.
struct AusgabeMenue {
    const char *aktion;
    const char *datei;
};

// GoogleTest finds this by argument lookup and uses it to name the parameter in messages; without
// it the struct would appear as raw bytes.
void PrintTo(const AusgabeMenue &menue, std::ostream *aus)
{
    *aus << menue.aktion << " -> " << menue.datei;
}

class AusgabeMenueTest : public FensterTest, public ::testing::WithParamInterface<AusgabeMenue>
{
};

TEST_P(AusgabeMenueTest, AbgebrochenSchreibtNichts)
{
    Vielseitige(8);
    Starten();
    Klicke("BerechnenBtn");
    dialoge.BrichDateiwahlAb();
    // The plan is kept in plaene.db beside the staff file; nothing else.
    auto dateien = [] {
        std::set<std::string> namen;
        for (const auto &eintrag : std::filesystem::directory_iterator("."))
            namen.insert(eintrag.path().filename().string());
        return namen;
    };
    // Taken after planning, so that the files planning itself writes already count as present.
    const std::set<std::string> vorher = dateien();
    EXPECT_EQ(vorher.count("plan.pdf") + vorher.count("plan.csv"), 0u);

    Menue(GetParam().aktion);

    // Only the file choice was shown; cancelling brings up no message.
    EXPECT_EQ(dialoge.Gezeigt().size(), 1u);
    EXPECT_EQ(Status(), AlleBesetzt);
    EXPECT_EQ(dateien(), vorher);
}

// The folder "fehlt" does not exist, so the file cannot be created. The week is not planned here,
// which is why the status line must still be empty at the end.
TEST_P(AusgabeMenueTest, NichtErstellbareDateiWirdGemeldet)
{
    Vielseitige(8);
    Starten();
    const QString datei = QStringLiteral("fehlt/") + QString::fromLatin1(GetParam().datei);
    dialoge.WaehleDatei(datei);

    Menue(GetParam().aktion);

    // The first text is empty because it belongs to the file dialog; the second is the error
    // message.
    EXPECT_EQ(dialoge.Texte(),
        QStringList({ QString(),
            QStringLiteral("Datei ") + datei + QStringLiteral(" kann nicht erstellt werden.") }));
    EXPECT_EQ(dialoge.Gezeigt().back().symbol, QMessageBox::Critical);
    EXPECT_EQ(Status(), QString());
    EXPECT_FALSE(std::filesystem::exists("fehlt"));
}

TEST_P(AusgabeMenueTest, VorDerPlanungSindAlleBloeckeOffen)
{
    // A week without public holidays: all six days are planned.
    SetzeHeute(std::chrono::year(2026) / 12 / 14);
    Vielseitige(8);
    Starten();
    dialoge.WaehleDatei(QString::fromLatin1(GetParam().datei));

    Menue(GetParam().aktion);

    const std::string inhalt = DateiLesen(GetParam().datei);
    ASSERT_FALSE(inhalt.empty());
    if (std::string(GetParam().datei).ends_with(".csv")) {
        const QStringList zeilen = CsvZeilen(GetParam().datei);
        ASSERT_EQ(zeilen.size(), 1 + 6 * 4 * 26);
        // Starts at 1 to pass over the header. Three separators at the end mean that first name,
        // number and pin are empty.
        for (int i = 1; i < zeilen.size(); ++i)
            EXPECT_TRUE(zeilen[i].endsWith(QStringLiteral(";;;"))) << zeilen[i].toStdString();
    } else {
        EXPECT_EQ(PdfSeitenzahl(inhalt), 6);
        // All 4 workplaces with 26 blocks are open, so each page holds 104 marks.
        if (const auto seiten = PdfSeitentexte(QString::fromLatin1(GetParam().datei))) {
            for (const QString &seite : *seiten)
                EXPECT_EQ(seite.count(QStringLiteral("??")), 4 * 26);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Plan, AusgabeMenueTest,
    ::testing::Values(
        AusgabeMenue { "PlanPdf1", "plan.pdf" }, AusgabeMenue { "PlanCsv1", "plan.csv" }),
    [](const ::testing::TestParamInfo<AusgabeMenue> &info) {
        // The action name becomes the suffix of the test name, as in
        // AbgebrochenSchreibtNichts/PlanPdf1. GoogleTest accepts only letters, digits and
        // underscores there.
        return std::string(info.param.aktion);
    });

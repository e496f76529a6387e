#include "AusgabeHilfen.h"
#include "FensterTest.h"
#include "uRegelnDialog.h"
#include "uVerstossMarke.h"

#include <QApplication>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QImage>
#include <QMenu>
#include <QTimer>
#include <chrono>

#include <QTest>
#include <QTreeWidget>
#include <functional>

namespace
{

// Ebert works Monday's early shifts only; Frank works Monday and Tuesday. The
// planner gives Frank Monday's late shift of Büffet 1 and Tuesday's early
// one: 10.5 hours of rest. Graf, with a target of 0.75 hours, is planned an
// hour on Saturday.
void SpaetUndFrueh()
{
    // These weeks are about the rest and the targets. Frank's late shift is
    // 6.5 h without a break, which the checks list by default (their own
    // tests show it); here the breaks are off in the settings.
    TPlanEinstellungen e = PlanEinstellungenLaden();
    e.regeln.PausePruefen = false;
    PlanEinstellungenSichern(e);
    Belegschaft b;
    TMitarbeiter &ebert = b.Neu("Ebert", "Eva", 1);
    ebert.SetSpaet(0);
    ebert.SetSollstunden(6.5);
    for (int tag = 2; tag <= 6; ++tag)
        ebert.SetTag(tag, 0);
    TMitarbeiter &frank = b.Neu("Frank", "Eva", 2);
    frank.SetSollstunden(13);
    for (int tag = 3; tag <= 6; ++tag)
        frank.SetTag(tag, 0);
    TMitarbeiter &graf = b.Neu("Graf", "Eva", 3);
    graf.SetSollstunden(0.75);
    for (int tag = 1; tag <= 5; ++tag)
        graf.SetTag(tag, 0);
    b.Speichern("mit.dat");
}

int SpalteVon(FensterTest &t, const QString &arbeitsplatz)
{
    for (int spalte = 2; spalte < t.Spalten(); ++spalte) {
        if (t.Zelle(spalte, 0) == arbeitsplatz)
            return spalte;
    }
    ADD_FAILURE() << "no column " << arbeitsplatz.toStdString();
    return -1;
}

// Every marked cell of the day shown, as "column/row: rules".
QStringList Markiert(QTableWidget *gitter)
{
    QStringList markiert;
    for (int zeile = 0; zeile < gitter->rowCount(); ++zeile) {
        for (int spalte = 0; spalte < gitter->columnCount(); ++spalte) {
            const QTableWidgetItem *zelle = gitter->item(zeile, spalte);
            if (zelle != nullptr && !VerstossRegeln(*zelle).isEmpty())
                markiert << QStringLiteral("%1/%2: %3")
                                .arg(spalte)
                                .arg(zeile + 1)
                                .arg(VerstossRegeln(*zelle).join(QLatin1Char('|')));
        }
    }
    return markiert;
}

} // namespace

TEST_F(FensterTest, ZellenEinesVerstossesSindOrangeMarkiertMitDerRegelAlsTipp)
{
    // A week without public holidays: all six days are planned.
    SetzeHeute(std::chrono::year(2026) / 12 / 14);
    SpaetUndFrueh();
    Starten();
    auto *gitter = Element<QTableWidget>("StringGrid1");
    ASSERT_NE(gitter, nullptr);
    // Before planning nothing is staffed, so nothing is marked.
    EXPECT_EQ(Markiert(gitter), QStringList());

    Klicke("BerechnenBtn");
    const int bueffet = SpalteVon(*this, QStringLiteral("Büffet 1"));
    ASSERT_GE(bueffet, 2);
    const QString ruhe = QStringLiteral("Ruhezeit 10,5 Std. (Mo→Di)");
    // Monday: Frank's last block, and nothing else.
    EXPECT_EQ(Zelle(bueffet, 26), QStringLiteral("Frank, Eva (2)"));
    EXPECT_EQ(Markiert(gitter), QStringList { QStringLiteral("%1/26: %2").arg(bueffet).arg(ruhe) });
    EXPECT_EQ(gitter->item(25, bueffet)->toolTip(), ruhe);
    EXPECT_EQ(gitter->item(24, bueffet)->toolTip(), QString());

    // As a person sees it: orange at the cell's left edge, not in the next one.
    QApplication::processEvents();
    gitter->scrollToItem(gitter->item(25, bueffet));
    QApplication::processEvents();
    const QImage bild = gitter->viewport()->grab().toImage();
    const QRect feld = gitter->visualItemRect(gitter->item(25, bueffet));
    const QPoint links(feld.left() + 1, feld.center().y());
    EXPECT_EQ(bild.pixelColor(links), VerstossFarbe())
        << bild.pixelColor(links).name().toStdString();
    const QRect darueber = gitter->visualItemRect(gitter->item(24, bueffet));
    EXPECT_NE(bild.pixelColor(darueber.left() + 1, darueber.center().y()), VerstossFarbe());

    // Tuesday: Frank's first block.
    WaehleEintrag("TageCombo", 1);
    EXPECT_EQ(Zelle(bueffet, 1), QStringLiteral("Frank, Eva (2)"));
    EXPECT_EQ(Markiert(gitter), QStringList { QStringLiteral("%1/1: %2").arg(bueffet).arg(ruhe) });

    // Saturday: the block beyond Graf's target.
    WaehleEintrag("TageCombo", 5);
    const QStringList samstag = Markiert(gitter);
    ASSERT_EQ(samstag.size(), 1) << samstag.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(samstag[0].endsWith(QStringLiteral(": 0,25 Std. über Soll")))
        << samstag[0].toStdString();
}

TEST_F(FensterTest, ListePruefungFolgtDemPlanUndZeigtDieZellen)
{
    // A week without public holidays: all six days are planned.
    SetzeHeute(std::chrono::year(2026) / 12 / 14);
    SpaetUndFrueh();
    Starten();
    auto *liste = Element<QTreeWidget>("PruefungListe");
    ASSERT_NE(liste, nullptr);
    auto zeilen = [liste] {
        QStringList texte;
        for (int i = 0; i < liste->topLevelItemCount(); ++i) {
            QStringList zellen;
            for (int spalte = 0; spalte < 4; ++spalte)
                zellen << liste->topLevelItem(i)->text(spalte);
            texte << zellen.join(QLatin1Char('|'));
        }
        return texte;
    };
    EXPECT_EQ(zeilen(), QStringList());

    Klicke("BerechnenBtn");
    const QStringList erwartet {
        QStringLiteral("Dienstag|Frank, Eva (2)|Ruhezeit|Ruhezeit 10,5 Std. (Mo→Di)"),
        QStringLiteral("Samstag|Graf, Eva (3)|Über Soll|0,25 Std. über Soll"),
    };
    EXPECT_EQ(zeilen(), erwartet);

    // Undo takes the plan and its breaches away, redo brings both back.
    Menue("Rueckgaengig1");
    EXPECT_EQ(zeilen(), QStringList());
    Menue("Wiederholen1");
    EXPECT_EQ(zeilen(), erwartet);

    // Double-click: Tuesday in front, Frank's first block selected.
    SeiteZeigen(liste);
    QApplication::processEvents();
    const QRect rechteck = liste->visualItemRect(liste->topLevelItem(0));
    // A double-click as the mouse sends it: a click, then the second press.
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, rechteck.center());
    QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, rechteck.center());
    EXPECT_EQ(AktiveSeite(), 1);
    EXPECT_EQ(Element<QComboBox>("TageCombo")->currentText(), QStringLiteral("Dienstag, 15.12."));
    auto *gitter = Element<QTableWidget>("StringGrid1");
    const int bueffet = SpalteVon(*this, QStringLiteral("Büffet 1"));
    const QList<QTableWidgetItem *> gewaehlt = gitter->selectedItems();
    ASSERT_EQ(gewaehlt.size(), 1);
    EXPECT_EQ(gewaehlt[0]->row(), 0);
    EXPECT_EQ(gewaehlt[0]->column(), bueffet);

    // A change of the staff shows at once: Graf's target raised, his
    // breach goes; with 9 of his 10 hours left, his hour on Saturday is now
    // shorter than the shortest stretch (3 h by default).
    WaehleZeile(2);
    Tippe("SollstundenEdt", QStringLiteral("10"));
    Klicke("AendernBtn");
    EXPECT_EQ(zeilen(),
        (QStringList { erwartet[0],
            QStringLiteral("Samstag|Graf, Eva (3)|Mindesteinsatz|1 Std. Einsatz (7:30–8:30)") }));
}

namespace
{

// Once the dialog "Regeln…" is open: `ausfuellen` sets its controls, then it
// is closed with OK.
void RegelnMit(const std::function<void(QDialog &)> &ausfuellen)
{
    QTimer::singleShot(0, [ausfuellen] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        ASSERT_EQ(dialog->objectName(), QStringLiteral("RegelnDialog"));
        ausfuellen(*dialog);
        dialog->accept();
    });
}

template <typename W> W *Im(QDialog &dialog, const char *name)
{
    W *w = dialog.findChild<W *>(QString::fromLatin1(name));
    if (w == nullptr)
        ADD_FAILURE() << "no control " << name;
    return w;
}

} // namespace

TEST_F(FensterTest, RegelnWerdenAngewandtUndBleibenErhalten)
{
    // A week without public holidays: all six days are planned.
    SetzeHeute(std::chrono::year(2026) / 12 / 14);
    SpaetUndFrueh();
    Starten();
    Klicke("BerechnenBtn");
    auto *liste = Element<QTreeWidget>("PruefungListe");
    ASSERT_EQ(liste->topLevelItemCount(), 2);

    // Ten hours of rest suffice, and the planner keeps them from now on.
    QString hinweis;
    RegelnMit([&hinweis](QDialog &dialog) {
        EXPECT_EQ(Im<QDoubleSpinBox>(dialog, "MindestRuhezeitEdt")->value(), 11.0);
        EXPECT_EQ(Im<QDoubleSpinBox>(dialog, "OptimierSekundenEdt")->value(), 10.0);
        EXPECT_FALSE(Im<QCheckBox>(dialog, "PausePruefenBox")->isChecked());
        EXPECT_FALSE(Im<QCheckBox>(dialog, "RuhezeitEinhaltenBox")->isChecked());
        hinweis = Im<QLabel>(dialog, "PauseHinweis")->text();
        Im<QDoubleSpinBox>(dialog, "MindestRuhezeitEdt")->setValue(10.0);
        Im<QCheckBox>(dialog, "RuhezeitEinhaltenBox")->setChecked(true);
        Im<QDoubleSpinBox>(dialog, "OptimierSekundenEdt")->setValue(3.0);
    });
    Menue("Regeln1");
    EXPECT_TRUE(hinweis.contains(QStringLiteral("Spätschicht"))) << hinweis.toStdString();
    ASSERT_EQ(liste->topLevelItemCount(), 1);
    EXPECT_EQ(liste->topLevelItem(0)->text(2), QStringLiteral("Über Soll"));

    // Kept for the next run: a new window starts with them.
    Zerstoeren();
    Starten();
    RegelnMit([](QDialog &dialog) {
        EXPECT_EQ(Im<QDoubleSpinBox>(dialog, "MindestRuhezeitEdt")->value(), 10.0);
        EXPECT_TRUE(Im<QCheckBox>(dialog, "RuhezeitEinhaltenBox")->isChecked());
        EXPECT_EQ(Im<QDoubleSpinBox>(dialog, "OptimierSekundenEdt")->value(), 3.0);
        // Back to eleven hours: the option now keeps them when planning.
        Im<QDoubleSpinBox>(dialog, "MindestRuhezeitEdt")->setValue(11.0);
    });
    Menue("Regeln1");
    Klicke("BerechnenBtn");
    liste = Element<QTreeWidget>("PruefungListe");
    ASSERT_EQ(liste->topLevelItemCount(), 1);
    EXPECT_EQ(liste->topLevelItem(0)->text(2), QStringLiteral("Über Soll"));
}

namespace
{

// Selects rows von..bis of the column and opens the edit menu with Enter.
QMenu *MenueFuer(QTableWidget *gitter, int spalte, int von, int bis)
{
    gitter->setFocus();
    gitter->clearSelection();
    gitter->setCurrentCell(von - 1, spalte, QItemSelectionModel::NoUpdate);
    gitter->setRangeSelected(QTableWidgetSelectionRange(von - 1, spalte, bis - 1, spalte), true);
    QTest::keyClick(gitter, Qt::Key_Return);
    for (QMenu *m : gitter->findChildren<QMenu *>(QStringLiteral("BearbeitenMenue")))
        if (m->isVisible())
            return m;
    ADD_FAILURE() << "no edit menu open";
    return nullptr;
}

QString Eintrag(QMenu *menue, const QString &anfang)
{
    QMenu *einsetzen = menue->findChild<QMenu *>(QStringLiteral("EinsetzenMenue"));
    if (einsetzen == nullptr)
        return QStringLiteral("no submenu");
    for (QAction *a : einsetzen->actions())
        if (a->text().startsWith(anfang))
            return a->text();
    return QStringLiteral("no item");
}

} // namespace

TEST_F(FensterTest, KandidatenZeigenDieRegelDieSieBraechen)
{
    SpaetUndFrueh();
    Starten();
    Klicke("BerechnenBtn");
    WaehleEintrag("TageCombo", 1);
    auto *gitter = Element<QTableWidget>("StringGrid1");
    const int bueffet = SpalteVon(*this, QStringLiteral("Büffet 1"));
    ASSERT_GE(bueffet, 2);

    // Tuesday's early Büffet freed: Frank from 7:30 would rest 10.5 hours,
    // from 8:00 on eleven.
    QMenu *menue = MenueFuer(gitter, bueffet, 1, 13);
    ASSERT_NE(menue, nullptr);
    QAction *freigeben = menue->findChild<QAction *>(QStringLiteral("FreigebenAktion"));
    ASSERT_NE(freigeben, nullptr);
    freigeben->trigger();
    menue->close();
    ASSERT_EQ(Zelle(bueffet, 1), QStringLiteral("??"));

    menue = MenueFuer(gitter, bueffet, 1, 2);
    ASSERT_NE(menue, nullptr);
    const QString frueh = Eintrag(menue, QStringLiteral("Frank, Eva (2)"));
    EXPECT_TRUE(frueh.endsWith(QStringLiteral(" – Ruhezeit 10,5 Std."))) << frueh.toStdString();
    menue->close();

    menue = MenueFuer(gitter, bueffet, 2, 3);
    ASSERT_NE(menue, nullptr);
    const QString spaeter = Eintrag(menue, QStringLiteral("Frank, Eva (2)"));
    EXPECT_TRUE(spaeter.startsWith(QStringLiteral("Frank, Eva (2) – noch")))
        << spaeter.toStdString();
    EXPECT_FALSE(spaeter.contains(QStringLiteral("Ruhezeit"))) << spaeter.toStdString();
    menue->close();
}

TEST_F(FensterTest, PdfEndetMitDenHinweisenZurArbeitszeit)
{
    // A week without public holidays: all six days are planned.
    SetzeHeute(std::chrono::year(2026) / 12 / 14);
    SpaetUndFrueh();
    Starten();
    Klicke("BerechnenBtn");
    const QString datei = QString::fromStdString(verzeichnis.Datei("woche.pdf"));
    dialoge.WaehleDatei(datei);
    Menue("PlanPdf1");
    EXPECT_EQ(PdfSeitenzahl(DateiLesen(datei.toStdString())), 7);

    const std::optional<QStringList> seiten = PdfSeitentexte(datei);
    if (!seiten)
        GTEST_SKIP() << "pdftotext is not installed (bash scripts/install-deps)";
    ASSERT_EQ(seiten->size(), 7);
    const QString &hinweise = seiten->at(6);
    for (const char *text : { "Hinweise zur Arbeitszeit", "Tag", "Mitarbeiter", "Regel", "Detail",
             "Dienstag", "Frank, Eva (2)", "Ruhezeit 10,5 Std. (Mo→Di)", "Samstag", "Graf, Eva (3)",
             "Über Soll", "0,25 Std. über Soll", "Stand: 14.12.2026, " })
        EXPECT_TRUE(hinweise.contains(QString::fromUtf8(text))) << text;
    for (int seite = 0; seite < 6; ++seite)
        EXPECT_FALSE(seiten->at(seite).contains(QStringLiteral("Hinweise zur Arbeitszeit")));

    // The plan undone: nothing staffed, nothing broken, no page of notes.
    Menue("Rueckgaengig1");
    const QString leer = QString::fromStdString(verzeichnis.Datei("leer.pdf"));
    dialoge.WaehleDatei(leer);
    Menue("PlanPdf1");
    EXPECT_EQ(PdfSeitenzahl(DateiLesen(leer.toStdString())), 6);
}

// The planner's rest-time option, kept in the settings, holds for both
// planners: Woche besetzen and Woche optimieren leave Frank his rest.
TEST_F(FensterTest, RuhezeitOptionGiltFuerBesetzenUndOptimieren)
{
    // A week without public holidays: all six days are planned.
    SetzeHeute(std::chrono::year(2026) / 12 / 14);
    TPlanEinstellungen gesetzt;
    gesetzt.ruhezeitEinhalten = true;
    gesetzt.optimierSekunden = 5.0;
    PlanEinstellungenSichern(gesetzt);
    EXPECT_EQ(PlanEinstellungenLaden(), gesetzt);
    SpaetUndFrueh();
    Starten();
    auto *liste = Element<QTreeWidget>("PruefungListe");
    ASSERT_NE(liste, nullptr);
    auto regeln = [liste] {
        QStringList texte;
        for (int i = 0; i < liste->topLevelItemCount(); ++i)
            texte << liste->topLevelItem(i)->text(2);
        return texte;
    };

    Klicke("BerechnenBtn");
    EXPECT_EQ(regeln(), QStringList { QStringLiteral("Über Soll") });
    Klicke("OptimierenBtn");
    EXPECT_FALSE(regeln().contains(QStringLiteral("Ruhezeit")))
        << regeln().join(u' ').toStdString();
    EXPECT_TRUE(Status().startsWith(QStringLiteral("Optimiert: "))) << Status().toStdString();
}

// Below the breaches the page lists what breaks no rule: here Monday's and
// Tuesday's open workplaces, grouped by run. A double-click shows the day
// and selects the open cells.
TEST_F(FensterTest, HinweiseNennenOffeneBloeckeUndZeigenSie)
{
    // A week without public holidays: all six days are planned.
    SetzeHeute(std::chrono::year(2026) / 12 / 14);
    SpaetUndFrueh();
    Starten();
    auto *hinweise = Element<QTreeWidget>("BefundeListe");
    ASSERT_NE(hinweise, nullptr);
    auto zeilen = [hinweise] {
        QStringList texte;
        for (int i = 0; i < hinweise->topLevelItemCount(); ++i) {
            QStringList zellen;
            for (int spalte = 0; spalte < 4; ++spalte)
                zellen << hinweise->topLevelItem(i)->text(spalte);
            texte << zellen.join(QLatin1Char('|'));
        }
        return texte;
    };

    Klicke("BerechnenBtn");
    // Three people for four workplaces: on Monday Büffet 2 is open all day,
    // as the grid shows it.
    const int bueffet2 = SpalteVon(*this, QStringLiteral("Büffet 2"));
    ASSERT_GE(bueffet2, 2);
    for (int zeile = 1; zeile <= 26; ++zeile)
        ASSERT_EQ(Zelle(bueffet2, zeile), QStringLiteral("??")) << zeile;
    const QString montag = QStringLiteral("Montag||Unbesetzt|Mo 7:30–21:00 Büffet 2 unbesetzt");
    const QStringList gesehen = zeilen();
    ASSERT_TRUE(gesehen.contains(montag)) << gesehen.join(u'\n').toStdString();
    for (const QString &zeile : gesehen)
        EXPECT_TRUE(zeile.contains(QStringLiteral("|Unbesetzt|"))) << zeile.toStdString();

    SeiteZeigen(hinweise);
    emit hinweise->itemDoubleClicked(
        hinweise->topLevelItem(static_cast<int>(gesehen.indexOf(montag))), 0);
    EXPECT_EQ(AktiveSeite(), 1);
    auto *gitter = Element<QTableWidget>("StringGrid1");
    const QList<QTableWidgetItem *> gewaehlt = gitter->selectedItems();
    ASSERT_EQ(gewaehlt.size(), 26);
    for (const QTableWidgetItem *zelle : gewaehlt)
        EXPECT_EQ(zelle->column(), bueffet2);

    // Undo takes the plan away: every block is open again, each day's
    // workplaces one line each, and everyone is below his target.
    Menue("Rueckgaengig1");
    const QStringList leer = zeilen();
    ASSERT_EQ(leer.size(), 6 * 4 + 3) << leer.join(u'\n').toStdString();
    EXPECT_EQ(leer.mid(6 * 4),
        (QStringList { QStringLiteral("Woche|Ebert, Eva (1)|Unter Soll|6,5 Std. unter Soll"),
            QStringLiteral("Woche|Frank, Eva (2)|Unter Soll|13 Std. unter Soll"),
            QStringLiteral("Woche|Graf, Eva (3)|Unter Soll|0,75 Std. unter Soll") }));
}

// The young-worker and minijob rules are switched one by one in "Regeln…";
// all are on but the restaurant's 22 Uhr, and a choice is kept.
TEST_F(FensterTest, JugendUndMinijobRegelnImDialog)
{
    SetzeHeute(std::chrono::year(2026) / 12 / 14);
    SpaetUndFrueh();
    Starten();
    RegelnMit([](QDialog &dialog) {
        for (const char *name : { "JugendTagBox", "JugendWocheBox", "JugendPausenBox",
                 "JugendAmStueckBox", "JugendRuhezeitBox", "JugendArbeitstageBox", "JugendAbBox",
                 "JugendBisBox", "MinijobGrenzeBox" })
            EXPECT_TRUE(Im<QCheckBox>(dialog, name)->isChecked()) << name;
        EXPECT_FALSE(Im<QCheckBox>(dialog, "JugendGaststaetteBox")->isChecked());
        EXPECT_EQ(Im<QCheckBox>(dialog, "JugendBisBox")->text(),
            QStringLiteral("Jugendliche: nicht nach 20 Uhr"));
        Im<QCheckBox>(dialog, "JugendGaststaetteBox")->setChecked(true);
        Im<QCheckBox>(dialog, "MinijobGrenzeBox")->setChecked(false);
    });
    Menue("Regeln1");

    Zerstoeren();
    Starten();
    RegelnMit([](QDialog &dialog) {
        EXPECT_TRUE(Im<QCheckBox>(dialog, "JugendGaststaetteBox")->isChecked());
        EXPECT_FALSE(Im<QCheckBox>(dialog, "MinijobGrenzeBox")->isChecked());
    });
    Menue("Regeln1");
}

TEST_F(FensterTest, StatuszeileNenntDieVerstoesseDerPruefung)
{
    // The same week as above: "Woche besetzen" leaves Frank's 10.5 hours of
    // rest and Graf's quarter hour over his target, two lines in "Prüfung".
    SetzeHeute(std::chrono::year(2026) / 12 / 14);
    SpaetUndFrueh();
    Starten();
    auto *hinweis = Element<QLabel>("PruefungHinweis");
    ASSERT_NE(hinweis, nullptr);

    Klicke("BerechnenBtn");
    const QString status = Status();
    EXPECT_FALSE(status.contains(QStringLiteral("Prüfung"))) << status.toStdString();
    EXPECT_TRUE(hinweis->isVisibleTo(Element<QWidget>("StatusBar")));
    EXPECT_EQ(hinweis->text(), QStringLiteral("Prüfung: 2 Verstöße"));

    // It follows the plan: undo leaves nothing planned, nothing broken.
    Menue("Rueckgaengig1");
    EXPECT_EQ(hinweis->text(), QStringLiteral("Prüfung: keine Verstöße"));
    Menue("Wiederholen1");
    EXPECT_EQ(hinweis->text(), QStringLiteral("Prüfung: 2 Verstöße"));

    // Graf's target raised to his one planned hour: over it no longer, and
    // with no more of his week left his short stretch is lawful. Frank's
    // rest is the one line left.
    WaehleZeile(2);
    Tippe("SollstundenEdt", QStringLiteral("1"));
    Klicke("AendernBtn");
    EXPECT_EQ(hinweis->text(), QStringLiteral("Prüfung: 1 Verstoß"));
}

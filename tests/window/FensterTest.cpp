/*
 * Works the main window as a user does, finding controls by name, sending mouse and key events to
 * them and reading back what they show. Starten has to come before the other fixture methods,
 * because Element looks inside the window that Starten creates. Actions on a control first bring
 * its tab page to the front. A failed ASSERT leaves only the helper it stands in, so the calling
 * test runs on. The free functions deal with staff files and texts and need no window.
 */
#include "FensterTest.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>

// GoogleTest finds these overloads by argument-dependent lookup, so they have to stay in the
// namespace of the Qt types.
void PrintTo(const QString &text, std::ostream *aus)
{
    *aus << '"' << text.toStdString() << '"';
}

void PrintTo(const QSize &groesse, std::ostream *aus)
{
    *aus << groesse.width() << " x " << groesse.height();
}

void PrintTo(const QRect &rechteck, std::ostream *aus)
{
    *aus << '(' << rechteck.x() << ", " << rechteck.y() << ", ";
    PrintTo(rechteck.size(), aus);
    *aus << ')';
}

// The employee pointers come from the list, so both travel in one heap object and the list lives
// as long as they do.
std::unique_ptr<Gelesen> DateiLesenAls(const std::string &datei)
{
    auto gelesen = std::make_unique<Gelesen>();
    gelesen->liste.LoadFromFile(datei);
    for (gelesen->liste.First(); !gelesen->liste.IsEnd(); gelesen->liste.Next())
        gelesen->mitarbeiter.push_back(gelesen->liste.GetElement());
    return gelesen;
}

void DreiMitarbeiter(const std::string &datei)
{
    // Tests elsewhere refer to these three by exact name and number, so a change here has to be
    // made there too.
    Belegschaft b;
    b.Neu("Meier", "Anna", 7);
    b.Neu("Huber", "Karl", 8);
    b.Neu("Schmitt", "Lena", 9);
    b.Speichern(datei);
}

QStringList NamenInDatei(const std::string &datei)
{
    QStringList namen;
    const auto gelesen = DateiLesenAls(datei);
    for (const TMitarbeiter *m : gelesen->mitarbeiter)
        namen << QString::fromLatin1(m->GetNachname() + ' ' + m->GetVorname());
    return namen;
}

QString ListenZeile(const QString &nachname, const QString &vorname)
{
    // Pads but does not cut: "Meier" and "Anna" give 13 + 1 + 12 = 26 characters, while a longer
    // name pushes the rest to the right.
    return nachname.leftJustified(13) + u' ' + vorname.leftJustified(12);
}

void FensterTest::TearDown()
{
    if (fenster_) {
        // The test is over: whatever it changed is given up without a
        // question, and the file stays as the test left it.
        Dialoge::SetBeantworter([](const Dialoge::Anfrage &) {
            return Dialoge::Antwort { QMessageBox::No, std::nullopt };
        });
        // Closing comes before destroying because deleting a widget sends no close event, and the
        // answers set above must be in place by then.
        fenster_->close();
        fenster_.reset();
    }
}

void FensterTest::Starten()
{
    // The new window is built before the old one is released, so a test that restarts calls
    // Zerstoeren first.
    fenster_ = std::make_unique<TFensterFrm>();
    fenster_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster_.get()));
}

void FensterTest::SeiteZeigen(QWidget *steuerelement)
{
    auto *datenblaetter = Element<QTabWidget>("Datenblaetter");
    // Climbs from the control to the ancestor that is itself a tab page; indexOf gives -1 for the
    // others. A control outside the tabs ends the loop at null and changes nothing.
    for (QWidget *w = steuerelement; w != nullptr; w = w->parentWidget()) {
        const int index = datenblaetter->indexOf(w);
        if (index >= 0) {
            if (datenblaetter->currentIndex() != index) {
                QTabBar *reiter = datenblaetter->tabBar();
                QTest::mouseClick(reiter, Qt::LeftButton, {}, reiter->tabRect(index).center());
            }
            ASSERT_EQ(datenblaetter->currentIndex(), index);
            return;
        }
    }
}

void FensterTest::Klicke(const char *knopf)
{
    auto *k = Element<QPushButton>(knopf);
    ASSERT_NE(k, nullptr);
    SeiteZeigen(k);
    // If the click opens a modal dialog, this returns only after the dialog closes, so its answers
    // must be prepared beforehand.
    QTest::mouseClick(k, Qt::LeftButton);
}

void FensterTest::Tippe(const char *feld, const QString &text)
{
    auto *f = Element<QLineEdit>(feld);
    ASSERT_NE(f, nullptr);
    SeiteZeigen(f);
    // Select what is there and type over it.
    QTest::keyClick(f, Qt::Key_A, Qt::ControlModifier);
    // Needed for an empty text, where the loop below types nothing and the old content would
    // remain.
    QTest::keyClick(f, Qt::Key_Delete);
    for (const QChar zeichen : text) {
        // Umlauts have no key code of their own; they come as text.
        if (zeichen.unicode() < 0x80)
            QTest::keyClick(f, zeichen.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, f, Qt::Key_unknown, QString(zeichen), Qt::NoModifier);
    }
    // Fails if the field dropped or altered a character, for instance through a validator or a
    // length limit.
    ASSERT_EQ(f->text(), text);
}

void FensterTest::Haken(const char *box, bool an)
{
    auto *b = Element<QCheckBox>(box);
    ASSERT_NE(b, nullptr);
    SeiteZeigen(b);
    // A click toggles, so a box already in the wanted state is left alone.
    if (b->isChecked() != an)
        QTest::mouseClick(b, Qt::LeftButton);
    ASSERT_EQ(b->isChecked(), an);
}

void FensterTest::Menue(const char *aktion)
{
    auto *a = Element<QAction>(aktion);
    ASSERT_NE(a, nullptr);
    // Fires the action without opening a menu; a disabled action does nothing here.
    a->trigger();
}

void FensterTest::WaehleZeile(int zeile)
{
    auto *liste = Element<QListWidget>("MitLBox");
    SeiteZeigen(liste);
    QListWidgetItem *eintrag = liste->item(zeile);
    ASSERT_NE(eintrag, nullptr);
    // The item's rectangle is in viewport coordinates, so the click goes to the viewport, and the
    // row has to be scrolled into view.
    QTest::mouseClick(
        liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(eintrag).center());
    ASSERT_TRUE(eintrag->isSelected());
}

void FensterTest::WaehleEintrag(const char *auswahl, int index)
{
    auto *combo = Element<QComboBox>(auswahl);
    ASSERT_NE(combo, nullptr);
    SeiteZeigen(combo);
    // Open the list and click the item, as with the mouse.
    combo->showPopup();
    QAbstractItemView *ansicht = combo->view();
    const QRect rechteck = ansicht->visualRect(combo->model()->index(index, 0));
    QTest::mouseClick(ansicht->viewport(), Qt::LeftButton, {}, rechteck.center());
    ASSERT_EQ(combo->currentIndex(), index);
}

QString FensterTest::Text(const char *feld)
{
    auto *f = Element<QLineEdit>(feld);
    // For a missing field Element has already recorded a failure, so the empty text cannot let a
    // test pass.
    return f != nullptr ? f->text() : QString();
}

bool FensterTest::Angehakt(const char *box)
{
    auto *b = Element<QCheckBox>(box);
    return b != nullptr && b->isChecked();
}

QString FensterTest::Status()
{
    return Element<QLabel>("StatusText")->text();
}

QStringList FensterTest::Zeilen(const char *liste)
{
    QStringList zeilen;
    auto *l = Element<QListWidget>(liste);
    for (int i = 0; l != nullptr && i < l->count(); ++i)
        zeilen << l->item(i)->text();
    return zeilen;
}

int FensterTest::AktiveSeite()
{
    return Element<QTabWidget>("Datenblaetter")->currentIndex();
}

QString FensterTest::Zelle(int spalte, int zeile)
{
    // Zelle(2, 5) reads item(4, 2), as the table does not count its header. A cell without an item
    // reads as empty text.
    auto *gitter = Element<QTableWidget>("StringGrid1");
    const QTableWidgetItem *zelle
        = zeile == 0 ? gitter->horizontalHeaderItem(spalte) : gitter->item(zeile - 1, spalte);
    return zelle != nullptr ? zelle->text() : QString();
}

int FensterTest::Spalten()
{
    return Element<QTableWidget>("StringGrid1")->columnCount();
}

int FensterTest::GitterZeilen()
{
    // The header row counts as the grid's row 0.
    return Element<QTableWidget>("StringGrid1")->rowCount() + 1;
}

QStringList FensterTest::Spalte(int spalte, int von, int bis)
{
    // Both ends are included: rows 1 to 26 give 26 texts, and starting at 0 adds the header.
    QStringList zellen;
    for (int zeile = von; zeile <= bis; ++zeile)
        zellen << Zelle(spalte, zeile);
    return zellen;
}

void FensterTest::MaskeAusfuellen(
    const QString &nachname, const QString &vorname, const QString &persNr)
{
    Tippe("NachnEdt", nachname);
    Tippe("VornEdt", vorname);
    Tippe("PersnrEdt", persNr);
}

#pragma once

#include "Belegschaft.h"
#include "DialogSkript.h"
#include "Einstellungsordner.h"
#include "TempVerzeichnis.h"
#include "uBefehle.h"
#include "uKalenderwoche.h"
#include "uMAListe.h"
#include "ufenster.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

// Failures show texts and geometry as a person reads them.
void PrintTo(const QString &text, std::ostream *aus);
void PrintTo(const QSize &groesse, std::ostream *aus);
void PrintTo(const QRect &rechteck, std::ostream *aus);

// What a staff file holds, read back with the staff library.
struct Gelesen {
    TMaListe liste;
    std::vector<TMitarbeiter *> mitarbeiter;
};
std::unique_ptr<Gelesen> DateiLesenAls(const std::string &datei);

// A window started in its own temporary working directory, with a scripted
// user at its dialogs, and what a person does with it and sees of it.
class FensterTest : public ::testing::Test
{
public:
    void TearDown() override;

    void Starten();
    // Destroys the window, as the end of the program does.
    void Zerstoeren() { fenster_.reset(); }
    TFensterFrm &Fenster() { return *fenster_; }

    template <typename W> W *Element(const char *name)
    {
        W *w = fenster_->findChild<W *>(QString::fromLatin1(name));
        if (w == nullptr)
            ADD_FAILURE() << "no control " << name;
        return w;
    }

    // Brings the control's page to the front by clicking its tab.
    void SeiteZeigen(QWidget *steuerelement);
    void Klicke(const char *knopf);
    void Tippe(const char *feld, const QString &text);
    void Haken(const char *box, bool an);
    void Menue(const char *aktion);
    void WaehleZeile(int zeile);
    void WaehleEintrag(const char *auswahl, int index);

    QString Text(const char *feld);
    bool Angehakt(const char *box);
    QString Status();
    QStringList Zeilen(const char *liste);
    int AktiveSeite();
    // The grid cell as its coordinates count: row 0 is the header row.
    QString Zelle(int spalte, int zeile);
    int Spalten();
    int GitterZeilen();
    QStringList Spalte(int spalte, int von, int bis);

    // One employee filled into the mask as a user types him.
    void MaskeAusfuellen(const QString &nachname, const QString &vorname, const QString &persNr);

    TempVerzeichnis verzeichnis;
    DialogSkript dialoge;
    // Each test starts as a first run: no size or position remembered.
    Einstellungsordner einstellungen;
    // Every test's today is Montag, 21.12.2026, in KW 52 of 2026.
    struct HeuteFest {
        HeuteFest() { SetzeHeute(std::chrono::year(2026) / 12 / 21); }
        ~HeuteFest() { SetzeHeute(std::nullopt); }
    } heute;

private:
    std::unique_ptr<TFensterFrm> fenster_;
};

// Meier Anna 7, Huber Karl 8 and Schmitt Lena 9, as a staff file.
void DreiMitarbeiter(const std::string &datei);
// "Nachname Vorname" of every employee in a staff file, in file order.
QStringList NamenInDatei(const std::string &datei);

// "%-13s %-12s", as the list box shows an employee.
QString ListenZeile(const QString &nachname, const QString &vorname);

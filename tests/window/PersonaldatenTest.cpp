/*
 * Drives the staff page through its own widgets and checks what a user would see: message boxes,
 * list lines, the status line and the mask. A staff file is usually written before Starten(),
 * because the window is expected to show those employees from the start. Edits made with
 * "AendernBtn", "MANeuBtn" or "LoeschenBtn" live in memory until "SpeichernBtn" writes them, so
 * the tests reread the file to see what was really stored. Answers for dialogs are queued in
 * dialoge before the click that opens them. Two parameterised suites at the end cover the commands
 * without a selected line, and with one that other commands have come after.
 */
#include "FensterTest.h"

#include <QTest>
#include <chrono>

#include <filesystem>
#include <ostream>

namespace
{

// Expected in the status line, not in a message box: the tests that use it also require that no
// dialog was shown.
const QString ErstAuswaehlen
    = QStringLiteral("Bitte zuerst einen Mitarbeiter in der Liste auswählen");

} // namespace

// An empty number is treated as not filled in yet, so the box is a plain request without an icon.
// Unreadable text in the same field gets a Critical box instead, as the next test shows. The typed
// surname must survive, so that the user can add the number and click again.
TEST_F(FensterTest, NeuerEintragOhnePersonalnummerBittetDarumUndFuegtNichtsHinzu)
{
    Starten();
    Tippe("NachnEdt", QStringLiteral("Meier"));

    Klicke("MANeuBtn");

    // Must be an ASSERT: the checks after it index the first entry and would read past the end if
    // no dialog had appeared.
    ASSERT_EQ(dialoge.Gezeigt().size(), 1u);
    EXPECT_EQ(dialoge.Gezeigt()[0].text, QStringLiteral("Bitte Personalnummber eingeben"));
    EXPECT_EQ(dialoge.Gezeigt()[0].symbol, QMessageBox::NoIcon);
    EXPECT_EQ(dialoge.Gezeigt()[0].knoepfe, QMessageBox::StandardButtons(QMessageBox::Ok));
    EXPECT_TRUE(Zeilen("MitLBox").isEmpty());
    EXPECT_EQ(Text("NachnEdt"), QStringLiteral("Meier"));
    EXPECT_EQ(Status(), QString());
}

TEST_F(FensterTest, NeuerEintragMitUngueltigerZahlZeigtFehlerUndFuegtNichtsHinzu)
{
    Belegschaft b;
    b.Neu("Meier", "Anna", 7);
    b.Speichern("mit.dat");
    Starten();
    // The blank " " is not the empty field: it counts as a bad integer and is quoted in the
    // message. "1.5" fails because the mask takes a decimal comma; "38,5" is accepted in another
    // test.
    const struct {
        const char *feld;
        QString eingabe;
        QString meldung;
    } faelle[] = {
        { "PersnrEdt", QStringLiteral("12a"),
            QStringLiteral("'12a' ist kein gültiger Integerwert.") },
        { "PersnrEdt", QStringLiteral(" "), QStringLiteral("' ' ist kein gültiger Integerwert.") },
        { "IststundenEdt", QStringLiteral("1.5"),
            QStringLiteral("'1.5' ist kein gültiger Gleitkommawert.") },
        { "SollstundenEdt", QStringLiteral("viel"),
            QStringLiteral("'viel' ist kein gültiger Gleitkommawert.") },
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.feld);
        // The bad text of the previous round is still in its field, so every number is filled with
        // a valid value first. The faulty one is typed last and overwrites its valid value, which
        // leaves exactly one reason to refuse the entry.
        MaskeAusfuellen(QStringLiteral("Neu"), QStringLiteral("Nina"), QStringLiteral("3"));
        Tippe("IststundenEdt", QStringLiteral("0"));
        Tippe("SollstundenEdt", QStringLiteral("40"));
        Tippe(fall.feld, fall.eingabe);
        // Drops the dialogs of earlier rounds, so that the comparison with a one-element list also
        // proves that this click raised one message and no second one.
        dialoge.Vergessen();

        Klicke("MANeuBtn");

        EXPECT_EQ(dialoge.Texte(), QStringList { fall.meldung });
        EXPECT_EQ(dialoge.Gezeigt().at(0).symbol, QMessageBox::Critical);
        EXPECT_EQ(Zeilen("MitLBox"),
            QStringList { ListenZeile(QStringLiteral("Meier"), QStringLiteral("Anna")) });
        EXPECT_EQ(Text("NachnEdt"), QStringLiteral("Neu"));
        EXPECT_EQ(Text(fall.feld), fall.eingabe);
        EXPECT_EQ(Status(), QString());
    }
}

// Follows one entry from the mask through memory into the file. The boxes changed here are the
// exceptions; the others keep the state of a fresh mask, which is why Montag, Samstag, Küche and
// Büffet are expected as 1 without being set.
TEST_F(FensterTest, NeuerEintragUebernimmtDieMaskeMitTelefonUndAbwesenheit)
{
    Starten();
    MaskeAusfuellen(QStringLiteral("Meier"), QStringLiteral("Anna"), QStringLiteral("7"));
    Tippe("StrasseEdt", QStringLiteral("Hauptstraße 1"));
    Tippe("PlzEdt", QStringLiteral("50667"));
    Tippe("OrtEdt", QStringLiteral("Köln"));
    Tippe("TelEdt", QStringLiteral("0221 12345"));
    Tippe("SollstundenEdt", QStringLiteral("38,5"));
    // Absence is stored as a number in the record: this tick comes back from the file as status 1.
    Haken("FreiCbox", true);
    Haken("SpueleCbox", false);
    Haken("SpaetCbox", false);
    Haken("DienstagCbox", false);

    Klicke("MANeuBtn");

    EXPECT_EQ(Status(), QStringLiteral("Mitarbeiter: Meier in die Liste übernommen"));
    // The line is spelled out here, not built with ListenZeile, so that the padding of both
    // columns is itself under test.
    EXPECT_EQ(Zeilen("MitLBox"), QStringList { QStringLiteral("Meier         Anna        ") });
    // The mask is cleared for the next one; the target hours stay.
    EXPECT_EQ(Text("NachnEdt"), QString());
    EXPECT_EQ(Text("TelEdt"), QString());
    EXPECT_EQ(Text("SollstundenEdt"), QStringLiteral("38,5"));
    // Was unticked for Anna. Clearing the mask has to restore the default, or the next employee
    // would silently inherit her restriction.
    EXPECT_TRUE(Angehakt("SpueleCbox"));
    EXPECT_TRUE(dialoge.Gezeigt().empty());

    Klicke("SpeichernBtn");
    const auto gelesen = DateiLesenAls("mit.dat");
    ASSERT_EQ(gelesen->mitarbeiter.size(), 1u);
    // A reference into gelesen, which has to stay alive as long as m is used.
    const TMitarbeiter &m = *gelesen->mitarbeiter[0];
    EXPECT_EQ(m.GetNachname(), "Meier");
    EXPECT_EQ(m.GetVorname(), "Anna");
    EXPECT_EQ(m.GetPersNr(), 7);
    EXPECT_EQ(m.GetStatus(), 1);
    EXPECT_EQ(m.GetSpuele(), 0);
    EXPECT_EQ(m.GetBueffet(), 1);
    EXPECT_EQ(m.GetKueche(), 1);
    EXPECT_EQ(m.GetFrueh(), 1);
    EXPECT_EQ(m.GetSpaet(), 0);
    EXPECT_EQ(m.GetMontag(), 1);
    EXPECT_EQ(m.GetDienstag(), 0);
    EXPECT_EQ(m.GetSamstag(), 1);
    // "38,5" from the mask arrives as 38.5. One half is exact in binary, so comparing doubles with
    // == is sound here.
    EXPECT_EQ(m.GetSollstunden(), 38.5);
    EXPECT_EQ(m.GetIststunden(), 0.0);
    // Record texts are Windows-1252.
    EXPECT_EQ(m.GetAdresse().GetStrasse(),
        "Hauptstra\xDF"
        "e 1");
    EXPECT_EQ(m.GetAdresse().GetPlz(), "50667");
    // An escape like \xF6 runs on as long as hex digits follow. The l ends it, so this literal can
    // stay whole, whereas the e after \xDF would be swallowed and forces the split in the street
    // name.
    EXPECT_EQ(m.GetAdresse().GetOrt(), "K\xF6ln");
    EXPECT_EQ(m.GetAdresse().GetTelefon(), "0221 12345");
}

// Each field and box is first moved away from the state it should have after clearing, so a
// control that the command forgets cannot pass by accident. The target hours are the exception: 12
// must still be there afterwards.
TEST_F(FensterTest, MaskeLeerenLeertAuchTelefonUndMachtVerfuegbar)
{
    Starten();
    MaskeAusfuellen(QStringLiteral("Meier"), QStringLiteral("Anna"), QStringLiteral("7"));
    Tippe("StrasseEdt", QStringLiteral("Weg 1"));
    Tippe("PlzEdt", QStringLiteral("12345"));
    Tippe("OrtEdt", QStringLiteral("Ort"));
    Tippe("TelEdt", QStringLiteral("0301234"));
    Tippe("IststundenEdt", QStringLiteral("5"));
    Tippe("SollstundenEdt", QStringLiteral("12"));
    Haken("VerfuegbarCbox", false);
    Haken("fehltcbox", true);
    Haken("UrlaubCbox", true);
    Haken("MontagCbox", false);
    Haken("KuecheCBox", false);

    Klicke("InitBtn");

    for (const char *feld :
        { "PersnrEdt", "VornEdt", "NachnEdt", "StrasseEdt", "PlzEdt", "OrtEdt", "TelEdt" })
        EXPECT_EQ(Text(feld), QString()) << feld;
    // Hours worked go back to a readable "0", not to an empty text as the other fields do.
    EXPECT_EQ(Text("IststundenEdt"), QStringLiteral("0"));
    EXPECT_EQ(Text("SollstundenEdt"), QStringLiteral("12"));
    EXPECT_TRUE(Angehakt("VerfuegbarCbox"));
    EXPECT_FALSE(Angehakt("fehltcbox"));
    EXPECT_FALSE(Angehakt("UrlaubCbox"));
    EXPECT_TRUE(Angehakt("MontagCbox"));
    EXPECT_TRUE(Angehakt("KuecheCBox"));
}

// Runs through the four status values and varies the other flags with them, so that a box wired to
// the wrong field is noticed. Status 1, for example, gives early shift on, late shift off, kitchen
// off and Wednesday off; status 2 gives the opposite for all four.
TEST_F(FensterTest, AuswahlZeigtDenMitarbeiterSamtTelefonUndStatus)
{
    Belegschaft b;
    for (int status = 0; status <= 3; ++status) {
        TMitarbeiter &m = b.Neu("Name" + std::to_string(status), "Vorname", 20 + status);
        m.SetStatus(status);
        m.GetAdresse().SetTelefon("030-" + std::to_string(status));
        m.GetAdresse().SetStrasse("Gr\xFCner Weg");
        m.GetAdresse().SetPlz("10115");
        m.GetAdresse().SetOrt("Berlin");
        m.SetIststunden(6.5);
        m.SetSollstunden(39.5);
        m.SetFrueh(status % 2);
        m.SetSpaet(1 - status % 2);
        m.SetKueche(status == 2);
        m.SetMittwoch(status != 1);
    }
    b.Speichern("mit.dat");
    Starten();

    for (int status = 0; status <= 3; ++status) {
        SCOPED_TRACE(status);
        // The line number can stand for the status because the list keeps the order in which the
        // employees were written.
        WaehleZeile(status);
        EXPECT_EQ(Text("NachnEdt"), QStringLiteral("Name%1").arg(status));
        EXPECT_EQ(Text("VornEdt"), QStringLiteral("Vorname"));
        EXPECT_EQ(Text("PersnrEdt"), QString::number(20 + status));
        EXPECT_EQ(Text("TelEdt"), QStringLiteral("030-%1").arg(status));
        EXPECT_EQ(Text("StrasseEdt"), QStringLiteral("Grüner Weg"));
        EXPECT_EQ(Text("PlzEdt"), QStringLiteral("10115"));
        EXPECT_EQ(Text("OrtEdt"), QStringLiteral("Berlin"));
        EXPECT_EQ(Text("IststundenEdt"), QStringLiteral("6,5"));
        EXPECT_EQ(Text("SollstundenEdt"), QStringLiteral("39,5"));
        EXPECT_EQ(Angehakt("VerfuegbarCbox"), status == 0);
        // The mask does not tell 1, 2 and 3 apart: each of them ticks FreiCbox, and the boxes for
        // missing and holiday stay empty.
        EXPECT_EQ(Angehakt("FreiCbox"), status != 0);
        EXPECT_FALSE(Angehakt("fehltcbox"));
        EXPECT_FALSE(Angehakt("UrlaubCbox"));
        EXPECT_EQ(Angehakt("FruehCbox"), status % 2 == 1);
        EXPECT_EQ(Angehakt("SpaetCbox"), status % 2 == 0);
        EXPECT_EQ(Angehakt("KuecheCBox"), status == 2);
        EXPECT_EQ(Angehakt("MittwochCbox"), status != 1);
    }
}

TEST_F(FensterTest, AuswahlMitDenPfeiltastenFolgtDerZeile)
{
    DreiMitarbeiter("mit.dat");
    Starten();
    WaehleZeile(0);
    ASSERT_EQ(Text("NachnEdt"), QStringLiteral("Meier"));

    // Sent to the list itself without a mouse click, so the mask must follow the change of line
    // and not the click.
    QTest::keyClick(Element<QListWidget>("MitLBox"), Qt::Key_Down);

    EXPECT_EQ(Text("NachnEdt"), QStringLiteral("Huber"));
    EXPECT_EQ(Text("PersnrEdt"), QStringLiteral("8"));
}

// Neither a click on the empty area nor a Ctrl+click on the selected line may leave the list
// without a selection. The edit at the end shows that the commands still reach the same employee.
TEST_F(FensterTest, KlickNebenDieZeilenBehaeltDieAuswahl)
{
    DreiMitarbeiter("mit.dat");
    Starten();
    WaehleZeile(1);
    auto *liste = Element<QListWidget>("MitLBox");

    // Ten pixels above the lower edge of the viewport, below the three lines as long as the list
    // is taller than they are.
    QTest::mouseClick(
        liste->viewport(), Qt::LeftButton, {}, QPoint(50, liste->viewport()->height() - 10));
    // Ctrl+click is the usual gesture for deselecting a line, so it is aimed at the one already
    // selected.
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, Qt::ControlModifier,
        liste->visualItemRect(liste->item(1)).center());

    ASSERT_EQ(liste->selectedItems().size(), 1);
    EXPECT_EQ(liste->row(liste->selectedItems().front()), 1);
    EXPECT_EQ(Text("NachnEdt"), QStringLiteral("Huber"));
    Tippe("VornEdt", QStringLiteral("Karla"));
    Klicke("AendernBtn");
    // "AendernBtn" changes the employee in memory; the file keeps "Karl" until the save below.
    EXPECT_EQ(NamenInDatei("mit.dat"), QStringList({ "Meier Anna", "Huber Karl", "Schmitt Lena" }));
    Klicke("SpeichernBtn");
    EXPECT_EQ(
        NamenInDatei("mit.dat"), QStringList({ "Meier Anna", "Huber Karla", "Schmitt Lena" }));
}

TEST_F(FensterTest, NamensaenderungBehaeltTelefonUndAbwesenheit)
{
    Belegschaft b;
    TMitarbeiter &m = b.Neu("Meier", "Anna", 7);
    m.GetAdresse().SetTelefon("0301234");
    m.SetStatus(2);
    b.Speichern("mit.dat");
    Starten();

    WaehleZeile(0);
    Tippe("VornEdt", QStringLiteral("Anne"));
    Klicke("AendernBtn");
    Klicke("SpeichernBtn");

    const auto gelesen = DateiLesenAls("mit.dat");
    ASSERT_EQ(gelesen->mitarbeiter.size(), 1u);
    EXPECT_EQ(gelesen->mitarbeiter[0]->GetVorname(), "Anne");
    EXPECT_EQ(gelesen->mitarbeiter[0]->GetAdresse().GetTelefon(), "0301234");
    // Asks just that she is still absent, not that the 2 is kept, since the mask shows every
    // status from 1 to 3 in the same way.
    EXPECT_NE(gelesen->mitarbeiter[0]->GetStatus(), 0);
    EXPECT_EQ(Zeilen("MitLBox"),
        QStringList { ListenZeile(QStringLiteral("Meier"), QStringLiteral("Anne")) });
}

TEST_F(FensterTest, AendernMitUngueltigerZahlAendertNichts)
{
    DreiMitarbeiter("mit.dat");
    Starten();
    const struct {
        const char *feld;
        QString eingabe;
        QString meldung;
    } faelle[] = {
        { "PersnrEdt", QStringLiteral("7x"),
            QStringLiteral("'7x' ist kein gültiger Integerwert.") },
        { "IststundenEdt", QStringLiteral("6.5"),
            QStringLiteral("'6.5' ist kein gültiger Gleitkommawert.") },
        { "SollstundenEdt", QString(), QStringLiteral("'' ist kein gültiger Gleitkommawert.") },
    };
    // Valid edits to the name and two boxes accompany the bad number in each round. If fields were
    // copied one by one until the first failure, some of these edits would reach the employee and
    // show up below.
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.feld);
        WaehleZeile(0);
        Tippe("NachnEdt", QStringLiteral("Neumann"));
        Haken("MontagCbox", false);
        Haken("FreiCbox", true);
        Tippe(fall.feld, fall.eingabe);
        dialoge.Vergessen();

        Klicke("AendernBtn");

        EXPECT_EQ(dialoge.Texte(), QStringList { fall.meldung });
        // Nothing of the mask reached the employee, not even the fields
        // before the one that failed.
        Klicke("LBoxA");
        EXPECT_EQ(
            Zeilen("MitLBox").at(0), ListenZeile(QStringLiteral("Meier"), QStringLiteral("Anna")));
        // Selecting the line again fills the mask from the employee, so the boxes now show what is
        // in memory and not what was typed.
        WaehleZeile(0);
        EXPECT_TRUE(Angehakt("MontagCbox"));
        EXPECT_TRUE(Angehakt("VerfuegbarCbox"));
        EXPECT_EQ(Text("PersnrEdt"), QStringLiteral("7"));
    }
    // The mask matches the employee again after the last round, so saving has no pending edit to
    // ask about.
    Klicke("SpeichernBtn");
    EXPECT_EQ(NamenInDatei("mit.dat"), QStringList({ "Meier Anna", "Huber Karl", "Schmitt Lena" }));
}

// With no employees the two commands differ in what they do to the mask: delete leaves the typed
// text alone and asks nothing, while change replaces it with a blank employee whose number and
// hours read "0". The status text begins with a space, which belongs to the expected value.
TEST_F(FensterTest, AendernUndLoeschenMitLeererListeMeldenKeineEintraege)
{
    Starten();
    MaskeAusfuellen(QStringLiteral("Meier"), QStringLiteral("Anna"), QStringLiteral("7"));

    Klicke("LoeschenBtn");
    EXPECT_EQ(Status(), QStringLiteral(" Keine Einträge vorhanden"));
    EXPECT_TRUE(dialoge.Gezeigt().empty());
    EXPECT_EQ(Text("NachnEdt"), QStringLiteral("Meier"));

    Klicke("AendernBtn");
    EXPECT_EQ(Status(), QStringLiteral(" Keine Einträge vorhanden"));
    // The mask shows the blank employee of the start.
    EXPECT_EQ(Text("NachnEdt"), QString());
    EXPECT_EQ(Text("PersnrEdt"), QStringLiteral("0"));
    EXPECT_EQ(Text("IststundenEdt"), QStringLiteral("0"));
    EXPECT_EQ(Text("SollstundenEdt"), QStringLiteral("0"));
    EXPECT_TRUE(Zeilen("MitLBox").isEmpty());
    EXPECT_TRUE(dialoge.Gezeigt().empty());
}

// Planned hours can be fractions, and the mask must be able to read back the text it wrote itself.
// The target of 6.5 hours is one shift of 13 half-hour blocks, so planning gives Anna exactly that
// much.
TEST_F(FensterTest, StundenAusDerPlanungLassenSichAendernUndSpeichern)
{
    // A week without public holidays: all six days are planned.
    SetzeHeute(std::chrono::year(2026) / 12 / 14);
    Belegschaft b;
    b.Neu("Meier", "Anna", 7).SetSollstunden(6.5);
    b.Speichern("mit.dat");
    Starten();
    Klicke("BerechnenBtn");

    WaehleZeile(0);
    // The test sets target hours only; the hours worked shown here come from the planning.
    EXPECT_EQ(Text("IststundenEdt"), QStringLiteral("6,5"));
    EXPECT_EQ(Text("SollstundenEdt"), QStringLiteral("6,5"));
    // Nothing was edited, so this click just sends the displayed "6,5" back through the number
    // parser, which must accept it.
    Klicke("AendernBtn");
    EXPECT_TRUE(dialoge.Gezeigt().empty());

    WaehleZeile(0);
    Tippe("SollstundenEdt", QStringLiteral("7,5"));
    Klicke("AendernBtn");
    Klicke("SpeichernBtn");

    EXPECT_TRUE(dialoge.Gezeigt().empty());
    const auto gelesen = DateiLesenAls("mit.dat");
    ASSERT_EQ(gelesen->mitarbeiter.size(), 1u);
    // Raising the target to 7.5 does not plan again, so the hours worked stay at 6.5.
    EXPECT_EQ(gelesen->mitarbeiter[0]->GetIststunden(), 6.5);
    EXPECT_EQ(gelesen->mitarbeiter[0]->GetSollstunden(), 7.5);
}

TEST_F(FensterTest, LoeschenFragtNachUndEntferntNurBeiJa)
{
    DreiMitarbeiter("mit.dat");
    Starten();
    WaehleZeile(1);

    // The answer has to be queued before the click, because the question is opened and answered
    // while Klicke is still running.
    dialoge.AntworteNein();
    Klicke("LoeschenBtn");
    ASSERT_EQ(dialoge.Gezeigt().size(), 1u);
    const Dialoge::Anfrage &frage = dialoge.Gezeigt()[0];
    EXPECT_EQ(frage.art, Dialoge::Art::Frage);
    EXPECT_EQ(frage.text, QStringLiteral("Wollen Sie wirklich löschen ?"));
    EXPECT_EQ(frage.titel, QString());
    EXPECT_EQ(frage.symbol, QMessageBox::Warning);
    EXPECT_EQ(frage.knoepfe, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(Zeilen("MitLBox").size(), 3);
    EXPECT_EQ(Text("NachnEdt"), QStringLiteral("Huber"));

    dialoge.AntworteJa();
    Klicke("LoeschenBtn");
    EXPECT_EQ(Zeilen("MitLBox"),
        QStringList({ ListenZeile(QStringLiteral("Meier"), QStringLiteral("Anna")),
            ListenZeile(QStringLiteral("Schmitt"), QStringLiteral("Lena")) }));
    // The mask showed the employee who has just been deleted, so it is emptied together with the
    // line.
    EXPECT_EQ(Text("NachnEdt"), QString());

    // Down to the last one: the list box ends up empty.
    for (int i = 0; i < 2; ++i) {
        // Row 0 is Meier in the first round and Schmitt in the second, as the rest moves up after
        // each deletion.
        WaehleZeile(0);
        dialoge.AntworteJa();
        Klicke("LoeschenBtn");
    }
    EXPECT_TRUE(Zeilen("MitLBox").isEmpty());
    Klicke("SpeichernBtn");
    // Saving an empty staff leaves a file of zero bytes: the three old records are gone and no
    // header remains.
    EXPECT_EQ(std::filesystem::file_size("mit.dat"), 0u);
}

// "Eintrag ändern" and "Eintrag löschen" need a line selected in the list box.
struct OhneAuswahlFall {
    // Also becomes part of the test name, so it must be unique within the suite and made of
    // letters and digits.
    const char *name;
    // Object name of the button under test.
    const char *knopf;
    // What happened since the start; leaves no line selected.
    void (*vorher)(FensterTest &);
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct. Without it a failure would print the raw bytes of the parameter.
void PrintTo(const OhneAuswahlFall &fall, std::ostream *aus)
{
    *aus << fall.name;
}

// FensterTest brings the window and its helpers, and WithParamInterface adds GetParam(). The cases
// receive the fixture as a plain FensterTest from lambdas outside the class, so the helpers they
// call have to be public.
class OhneAuswahlTest : public FensterTest, public ::testing::WithParamInterface<OhneAuswahlFall>
{
};

TEST_P(OhneAuswahlTest, AendertNichtsUndBittetUmAuswahl)
{
    DreiMitarbeiter("mit.dat");
    const std::string datei = DateiLesen("mit.dat");
    Starten();
    GetParam().vorher(*this);
    // Taken after the preparation, since one case adds a fourth employee that must be in the
    // comparison.
    const QStringList vorher = Zeilen("MitLBox");
    // Typed after the preparation as well, because clearing the mask or adding an employee would
    // wipe it.
    Tippe("NachnEdt", QStringLiteral("Geaendert"));

    Klicke(GetParam().knopf);

    EXPECT_EQ(Status(), ErstAuswaehlen);
    EXPECT_EQ(Zeilen("MitLBox"), vorher);
    EXPECT_EQ(Text("NachnEdt"), QStringLiteral("Geaendert"));
    EXPECT_TRUE(dialoge.Gezeigt().empty());
    // Rebuilds the list from the staff in memory. The comparison before it would miss a change
    // that had not yet reached the display.
    Klicke("LBoxA");
    EXPECT_EQ(Zeilen("MitLBox"), vorher);
    EXPECT_EQ(DateiLesen("mit.dat"), datei);
}

// Three ways to have no selected line: none since the start, one lost by refreshing the list, and
// one lost by adding a new employee. In the latter two a line is selected first, so that a
// remembered old selection would be noticed.
INSTANTIATE_TEST_SUITE_P(Personaldaten, OhneAuswahlTest,
    ::testing::ValuesIn(std::vector<OhneAuswahlFall> {
        { "AendernNachDemStart", "AendernBtn", [](FensterTest &) {} },
        { "LoeschenNachDemStart", "LoeschenBtn", [](FensterTest &) {} },
        { "AendernNachAktualisieren", "AendernBtn",
            [](FensterTest &t) {
                t.WaehleZeile(2);
                t.Klicke("LBoxA");
            } },
        { "LoeschenNachAktualisieren", "LoeschenBtn",
            [](FensterTest &t) {
                t.WaehleZeile(2);
                t.Klicke("LBoxA");
            } },
        { "LoeschenNachNeuemEintrag", "LoeschenBtn",
            [](FensterTest &t) {
                // The first line is selected before the new entry, so a delete that still acted on
                // it would remove Meier.
                t.WaehleZeile(0);
                t.Klicke("InitBtn");
                t.MaskeAusfuellen(
                    QStringLiteral("Neu"), QStringLiteral("Nina"), QStringLiteral("3"));
                t.Klicke("MANeuBtn");
            } },
    }),
    [](const ::testing::TestParamInfo<OhneAuswahlFall> &info) {
        return std::string(info.param.name);
    });

// Whatever moved the staff list's cursor since the selection, the commands act
// on the employee whose line is selected.
struct AuswahlFall {
    const char *name;
    // True deletes the selected employee and confirms the question; false changes the first name
    // to "Karla".
    bool loeschen;
    // Runs between the selection and the command. It is a plain function pointer, so the lambdas
    // below cannot capture anything and work through the fixture they are given.
    void (*dazwischen)(FensterTest &);
    // Set when the step loads mehr.dat, whose employee is then expected behind the others: loading
    // appends to the staff and does not replace it.
    bool geladen;
};

void PrintTo(const AuswahlFall &fall, std::ostream *aus)
{
    *aus << fall.name;
}

class AusgewaehlteZeileTest : public FensterTest, public ::testing::WithParamInterface<AuswahlFall>
{
};

TEST_P(AusgewaehlteZeileTest, TrifftNurDenAusgewaehltenMitarbeiter)
{
    DreiMitarbeiter("mit.dat");
    // Written for every case, though it is read just by those that load it.
    Belegschaft mehr;
    mehr.Neu("Zander", "Zoe", 10);
    mehr.Speichern("mehr.dat");
    Starten();
    WaehleZeile(1);
    ASSERT_EQ(Text("NachnEdt"), QStringLiteral("Huber"));

    GetParam().dazwischen(*this);
    if (GetParam().loeschen) {
        dialoge.AntworteJa();
        Klicke("LoeschenBtn");
    } else {
        // The edit comes after the step in between. Typed earlier, it would make the save step ask
        // about a changed mask.
        Tippe("VornEdt", QStringLiteral("Karla"));
        Klicke("AendernBtn");
    }

    // Builds the expected list in staff order. AendernNachLaden gives Meier, Huber Karla, Schmitt
    // and Zander; LoeschenNachSpeichern gives Meier and Schmitt.
    QStringList erwartet { ListenZeile(QStringLiteral("Meier"), QStringLiteral("Anna")) };
    if (!GetParam().loeschen)
        erwartet << ListenZeile(QStringLiteral("Huber"), QStringLiteral("Karla"));
    erwartet << ListenZeile(QStringLiteral("Schmitt"), QStringLiteral("Lena"));
    if (GetParam().geladen)
        erwartet << ListenZeile(QStringLiteral("Zander"), QStringLiteral("Zoe"));
    EXPECT_EQ(Zeilen("MitLBox"), erwartet);
}

// Each step, namely nothing, saving, planning and loading, is paired with both commands, as
// changing and deleting could each lose track of the selected line on its own.
INSTANTIATE_TEST_SUITE_P(Personaldaten, AusgewaehlteZeileTest,
    ::testing::ValuesIn(std::vector<AuswahlFall> {
        { "AendernGleich", false, [](FensterTest &) {}, false },
        { "LoeschenGleich", true, [](FensterTest &) {}, false },
        { "AendernNachSpeichern", false, [](FensterTest &t) { t.Klicke("SpeichernBtn"); }, false },
        { "LoeschenNachSpeichern", true, [](FensterTest &t) { t.Klicke("SpeichernBtn"); }, false },
        { "AendernNachPlanung", false, [](FensterTest &t) { t.Klicke("BerechnenBtn"); }, false },
        { "LoeschenNachPlanung", true, [](FensterTest &t) { t.Klicke("BerechnenBtn"); }, false },
        { "AendernNachLaden", false,
            [](FensterTest &t) {
                // The file name must be queued before the click, which opens the file dialog. The
                // file is intact, so no further question follows.
                t.dialoge.WaehleDatei(QStringLiteral("mehr.dat"));
                t.Klicke("LadenBtn");
            },
            true },
        { "LoeschenNachLaden", true,
            [](FensterTest &t) {
                t.dialoge.WaehleDatei(QStringLiteral("mehr.dat"));
                t.Klicke("LadenBtn");
            },
            true },
    }),
    [](const ::testing::TestParamInfo<AuswahlFall> &info) { return std::string(info.param.name); });

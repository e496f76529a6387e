/*
 * Drives the window's load and save commands and compares the status line, the staff list box and
 * the files on disk afterwards. Loading appends to the staff in memory and sets the file name that
 * later saving uses, so the order of clicks decides which file is written. The list box may lag
 * behind the staff until it is refilled, so box and saved file are checked separately. Answers for
 * file dialogs are given to dialoge before the click that needs them, and what was shown is read
 * back from it.
 */
#include "FensterTest.h"

#include <filesystem>

TEST_F(FensterTest, SpeichernSchreibtLeereListeAlsLeereDatei)
{
    DateiSchreiben("mit.dat", "");
    Starten();

    Klicke("SpeichernBtn");

    EXPECT_EQ(Status(), QStringLiteral("Mitarbeiterliste in mit.dat gespeichert"));
    EXPECT_TRUE(std::filesystem::exists("mit.dat"));
    // An empty list is saved as 0 bytes, without the 4 bytes that a file of three employees has
    // besides its records (4 + 3 * 152 = 460).
    EXPECT_EQ(std::filesystem::file_size("mit.dat"), 0u);
}

TEST_F(FensterTest, SpeichernSchreibtDieGeleseneDateiUnveraendertZurueck)
{
    DreiMitarbeiter("mit.dat");
    const std::string vorher = DateiLesen("mit.dat");
    Starten();
    // The third row puts an employee into the mask. If saving took that mask for a new employee,
    // the file would gain a record and the comparison below would fail.
    WaehleZeile(2);

    Menue("Speichern1");

    EXPECT_EQ(Status(), QStringLiteral("Mitarbeiterliste in mit.dat gespeichert"));
    EXPECT_EQ(DateiLesen("mit.dat"), vorher);
}

TEST_F(FensterTest, SpeichernUebernimmtEineNeueMaskeAberNieDenAngezeigtenMitarbeiter)
{
    Belegschaft b;
    b.Neu("Meier", "Anna", 7);
    b.Speichern("mit.dat");
    Starten();

    // A new employee typed into the mask is added, then saved.
    MaskeAusfuellen(QStringLiteral("Neu"), QStringLiteral("Nina"), QStringLiteral("3"));
    Klicke("SpeichernBtn");
    EXPECT_EQ(Status(), QStringLiteral("Mitarbeiterliste in mit.dat gespeichert"));
    EXPECT_EQ(NamenInDatei("mit.dat"), QStringList({ "Meier Anna", "Neu Nina" }));
    EXPECT_EQ(Zeilen("MitLBox").size(), 2);

    // The mask showing an employee of the list is that employee.
    WaehleZeile(0);
    // The shown employee is unchanged here. If this save added her again, the names checked after
    // the change below would hold a second Meier.
    Klicke("SpeichernBtn");
    Tippe("VornEdt", QStringLiteral("Anne"));
    Klicke("AendernBtn");
    Klicke("SpeichernBtn");
    EXPECT_EQ(NamenInDatei("mit.dat"), QStringList({ "Meier Anne", "Neu Nina" }));

    // A name without a number is no employee yet.
    Klicke("InitBtn");
    Tippe("NachnEdt", QStringLiteral("Ohne"));
    Klicke("SpeichernBtn");
    EXPECT_EQ(NamenInDatei("mit.dat"), QStringList({ "Meier Anne", "Neu Nina" }));

    // After clearing, the mask is a new employee again.
    Klicke("InitBtn");
    MaskeAusfuellen(QStringLiteral("Dritte"), QStringLiteral("Dora"), QStringLiteral("4"));
    Klicke("SpeichernBtn");
    EXPECT_EQ(NamenInDatei("mit.dat"), QStringList({ "Meier Anne", "Neu Nina", "Dritte Dora" }));
    // No message appeared at all, not even when saving passed over the mask with a name but no
    // number.
    EXPECT_TRUE(dialoge.Gezeigt().empty());
}

TEST_F(FensterTest, LadenHaengtAnUndLegtDenNamenFuerSpaeteresSpeichernFest)
{
    Belegschaft b;
    b.Neu("Meier", "Anna", 7);
    b.Speichern("mit.dat");
    const std::string mitDat = DateiLesen("mit.dat");
    Belegschaft mehr;
    mehr.Neu("Zander", "Zoe", 10);
    mehr.Neu("Yilmaz", "Deniz", 11);
    mehr.Speichern("mehr.dat");
    Starten();

    // A cancelled choice leaves the status empty. The dialog was still recorded, with mit.dat as
    // the proposed name.
    dialoge.BrichDateiwahlAb();
    Klicke("LadenBtn");
    EXPECT_EQ(Status(), QString());
    EXPECT_EQ(dialoge.Gezeigt().at(0).dateiName, QStringLiteral("mit.dat"));

    dialoge.WaehleDatei(QStringLiteral("mehr.dat"));
    Klicke("LadenBtn");
    EXPECT_EQ(Status(), QStringLiteral("Mitarbeiterliste aus mehr.dat geladen"));
    // The list box is refilled only on request.
    EXPECT_EQ(Zeilen("MitLBox").size(), 1);
    Klicke("LBoxA");
    EXPECT_EQ(Zeilen("MitLBox"),
        QStringList({ ListenZeile(QStringLiteral("Meier"), QStringLiteral("Anna")),
            ListenZeile(QStringLiteral("Zander"), QStringLiteral("Zoe")),
            ListenZeile(QStringLiteral("Yilmaz"), QStringLiteral("Deniz")) }));

    // Saving writes the whole staff, one employee from mit.dat and two from mehr.dat, under the
    // name loaded last. The bytes of mit.dat must not change.
    Klicke("SpeichernBtn");
    EXPECT_EQ(Status(), QStringLiteral("Mitarbeiterliste in mehr.dat gespeichert"));
    EXPECT_EQ(
        NamenInDatei("mehr.dat"), QStringList({ "Meier Anna", "Zander Zoe", "Yilmaz Deniz" }));
    EXPECT_EQ(DateiLesen("mit.dat"), mitDat);

    // No such file exists yet. Loading creates it with 0 bytes and reports success, and the dialog
    // proposes mehr.dat, the name chosen before.
    dialoge.WaehleDatei(QStringLiteral("neu.dat"));
    Klicke("LadenBtn");
    EXPECT_EQ(dialoge.Gezeigt().back().dateiName, QStringLiteral("mehr.dat"));
    EXPECT_EQ(Status(), QStringLiteral("Mitarbeiterliste aus neu.dat geladen"));
    EXPECT_TRUE(std::filesystem::exists("neu.dat"));
    EXPECT_EQ(std::filesystem::file_size("neu.dat"), 0u);
    EXPECT_EQ(dialoge.Gezeigt().size(), 3u);
}

TEST_F(FensterTest, DateifehlerBeimLadenUndSpeichernWerdenGemeldet)
{
    Starten();

    // The folder is missing, so the empty file that loading makes for an unknown name cannot be
    // created. That is why a load reports a failure to create.
    dialoge.WaehleDatei(QStringLiteral("fehlt/neu.dat"));
    Klicke("LadenBtn");
    EXPECT_EQ(
        dialoge.Texte().back(), QStringLiteral("Datei fehlt/neu.dat kann nicht erstellt werden."));
    EXPECT_EQ(dialoge.Gezeigt().back().symbol, QMessageBox::Critical);
    EXPECT_EQ(Status(), QString());

    // The chosen name is the one saving uses from now on.
    Klicke("SpeichernBtn");
    EXPECT_EQ(
        dialoge.Texte().back(), QStringLiteral("Datei fehlt/neu.dat kann nicht erstellt werden."));
    EXPECT_EQ(Status(), QString());
    EXPECT_FALSE(std::filesystem::exists("fehlt"));
}

TEST_F(FensterTest, AktualisierenUndMenueMitarbeiterlisteZeigenDieListeNeu)
{
    Belegschaft b;
    b.Neu("Meier", "Anna", 7);
    b.Speichern("mit.dat");
    Belegschaft mehr;
    mehr.Neu("Zander", "Zoe", 10);
    mehr.Speichern("mehr.dat");
    Starten();
    dialoge.WaehleDatei(QStringLiteral("mehr.dat"));
    Klicke("LadenBtn");
    // Calculating leaves page 1 in front, so the return to page 0 by the menu command can be seen.
    Klicke("BerechnenBtn");
    ASSERT_EQ(AktiveSeite(), 1);

    Menue("Mitarbeiterliste1");

    EXPECT_EQ(AktiveSeite(), 0);
    EXPECT_EQ(Zeilen("MitLBox"),
        QStringList({ ListenZeile(QStringLiteral("Meier"), QStringLiteral("Anna")),
            ListenZeile(QStringLiteral("Zander"), QStringLiteral("Zoe")) }));
}

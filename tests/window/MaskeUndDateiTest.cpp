// The staff page tells the truth: a damaged or foreign staff file is named
// before it is loaded, and an edit in the mask of a listed employee is
// asked about before "Speichern" or another employee replaces it.

#include "FensterTest.h"

#include <QListWidget>
#include <QTest>

#include <filesystem>

namespace
{

const QString Frage = QStringLiteral("Die Änderungen an Meier, Anna übernehmen?");

class MaskeUndDatei : public FensterTest
{
protected:
    void ZweiMitarbeiter()
    {
        Belegschaft b;
        b.Neu("Meier", "Anna", 7);
        b.Neu("Huber", "Karl", 8);
        b.Speichern("mit.dat");
    }

    // The text of the last message or question; empty when none came, so
    // that a missing question fails the comparison instead of the test run.
    QString Zuletzt() const
    {
        return dialoge.Gezeigt().empty() ? QString() : dialoge.Gezeigt().back().text;
    }

    // A click on a line that may not end selected.
    void KlickeZeile(int zeile)
    {
        auto *liste = Element<QListWidget>("MitLBox");
        QListWidgetItem *eintrag = liste->item(zeile);
        ASSERT_NE(eintrag, nullptr);
        QTest::mouseClick(
            liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(eintrag).center());
    }
};

} // namespace

TEST_F(MaskeUndDatei, BeschaedigteDateiWirdVorDemLadenGenannt)
{
    ZweiMitarbeiter();
    std::string kaputt = DateiLesen("mit.dat");
    // Karl's status byte, and bytes behind the last record.
    kaputt[4 + 152 + 54] = 41;
    DateiSchreiben("fremd.dat", kaputt + std::string(20, 'x'));
    Starten();
    const QStringList vorher = Zeilen("MitLBox");

    // Nein: neither the list nor the file that "Speichern" writes change.
    dialoge.WaehleDatei(QStringLiteral("fremd.dat"));
    dialoge.AntworteNein();
    Klicke("LadenBtn");
    const QString meldung = Zuletzt();
    EXPECT_TRUE(meldung.startsWith(QStringLiteral(
        "Die Datei fremd.dat ist beschädigt oder keine Mitarbeiterdatei: Satz 2 Status 41, "
        "nach Satz 2 folgen 20 weitere Bytes")))
        << meldung.toStdString();
    Klicke("LBoxA");
    EXPECT_EQ(Zeilen("MitLBox"), vorher);
    const std::string fremd = DateiLesen("fremd.dat");
    Klicke("SpeichernBtn");
    EXPECT_EQ(Status(), QStringLiteral("Mitarbeiterliste in mit.dat gespeichert"));
    EXPECT_EQ(DateiLesen("fremd.dat"), fremd);

    // Ja: loaded as before, and the file is the save target; its numbers
    // are the list's, which is asked about next.
    dialoge.WaehleDatei(QStringLiteral("fremd.dat"));
    dialoge.AntworteJa();
    dialoge.AntworteJa();
    Klicke("LadenBtn");
    EXPECT_EQ(Status(), QStringLiteral("Mitarbeiterliste aus fremd.dat geladen"));
    Klicke("LBoxA");
    EXPECT_EQ(Zeilen("MitLBox").size(), 4);
}

TEST_F(MaskeUndDatei, GesundeDateiLaedtOhneFrage)
{
    ZweiMitarbeiter();
    Belegschaft auch;
    auch.Neu("Kern", "Jo", 9);
    auch.Speichern("auch.dat");
    Starten();
    dialoge.WaehleDatei(QStringLiteral("auch.dat"));
    Klicke("LadenBtn");
    EXPECT_EQ(Status(), QStringLiteral("Mitarbeiterliste aus auch.dat geladen"));
    EXPECT_EQ(dialoge.Gezeigt().size(), 1u);
}

TEST_F(MaskeUndDatei, SpeichernFragtNachDerAenderungInDerMaske)
{
    ZweiMitarbeiter();
    Starten();

    // Abbrechen: nothing saved, the mask keeps the edit.
    WaehleZeile(0);
    Tippe("VornEdt", QStringLiteral("Anne"));
    const std::string vorher = DateiLesen("mit.dat");
    dialoge.AntworteAbbrechen();
    Klicke("SpeichernBtn");
    EXPECT_EQ(Zuletzt(), Frage);
    EXPECT_EQ(DateiLesen("mit.dat"), vorher);
    EXPECT_EQ(Text("VornEdt"), QStringLiteral("Anne"));

    // Nein: saved without it; the mask still holds it.
    dialoge.AntworteNein();
    Klicke("SpeichernBtn");
    EXPECT_EQ(Status(), QStringLiteral("Mitarbeiterliste in mit.dat gespeichert"));
    EXPECT_EQ(NamenInDatei("mit.dat"), QStringList({ "Meier Anna", "Huber Karl" }));
    EXPECT_EQ(Text("VornEdt"), QStringLiteral("Anne"));

    // Ja: taken into the employee as "Eintrag ändern" does, then saved.
    dialoge.AntworteJa();
    Klicke("SpeichernBtn");
    EXPECT_EQ(NamenInDatei("mit.dat"), QStringList({ "Meier Anne", "Huber Karl" }));
    EXPECT_EQ(Zeilen("MitLBox").size(), 2);

    // A mask as the employee is asks nothing.
    const std::size_t gefragt = dialoge.Gezeigt().size();
    Klicke("SpeichernBtn");
    EXPECT_EQ(dialoge.Gezeigt().size(), gefragt);
}

TEST_F(MaskeUndDatei, AndererMitarbeiterFragtNachDerAenderungInDerMaske)
{
    ZweiMitarbeiter();
    Starten();
    WaehleZeile(0);
    Tippe("OrtEdt", QStringLiteral("Bonn"));

    // Abbrechen: the mask stays with Anna and her edit.
    dialoge.AntworteAbbrechen();
    KlickeZeile(1);
    EXPECT_EQ(Zuletzt(), Frage);
    EXPECT_EQ(Element<QListWidget>("MitLBox")->currentRow(), 0);
    EXPECT_EQ(Text("NachnEdt"), QStringLiteral("Meier"));
    EXPECT_EQ(Text("OrtEdt"), QStringLiteral("Bonn"));

    // Ja: Anna keeps Bonn, the mask shows Karl.
    dialoge.AntworteJa();
    WaehleZeile(1);
    EXPECT_EQ(Text("NachnEdt"), QStringLiteral("Huber"));
    WaehleZeile(0);
    EXPECT_EQ(Text("OrtEdt"), QStringLiteral("Bonn"));

    // Nein: the edit is dropped.
    Tippe("OrtEdt", QStringLiteral("Köln"));
    dialoge.AntworteNein();
    WaehleZeile(1);
    WaehleZeile(0);
    EXPECT_EQ(Text("OrtEdt"), QStringLiteral("Bonn"));
}

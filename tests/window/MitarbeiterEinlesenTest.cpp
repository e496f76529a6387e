// "Mitarbeiter einlesen…" on the staff page: a spreadsheet's CSV file taken
// whole or not at all, into the list that "Speichern" writes.

#include "FensterTest.h"

#include "uAnsiUtf8.h"

#include <filesystem>

namespace
{

const std::string Kopf = "Personalnummer;Vorname;Nachname;Straße;PLZ;Ort;Telefon;Büffet;Küche;"
                         "Spüle;früh;spät;Mo;Di;Mi;Do;Fr;Sa;Sollstunden;Status\n";

} // namespace

TEST_F(FensterTest, MitarbeiterEinlesenNimmtAlleOderKeinen)
{
    Belegschaft b;
    b.Neu("Meier", "Anna", 7);
    b.Speichern("mit.dat");
    const std::string mitDat = DateiLesen("mit.dat");
    // Windows-1252, as a spreadsheet saves it; the third row is bad, the
    // fourth holds a number the list has.
    DateiSchreiben("schlecht.csv",
        AnsiAusUtf8(Kopf + "8;Jörg;Müller;;;;;1;1;1;1;1;1;1;1;1;1;1;40;verfügbar\n"
            + "9;Eva;Schäfer;;;;;1;1;1;1;1;1;1;1;1;1;1;vierzig;0\n"
            + "7;Tom;Huber;;;;;1;1;1;1;1;1;1;1;1;1;1;40;0\n"));
    Starten();

    dialoge.WaehleDatei(QStringLiteral("schlecht.csv"));
    Klicke("EinlesenBtn");
    // The file dialog, then the message.
    ASSERT_EQ(dialoge.Gezeigt().size(), 2u);
    EXPECT_EQ(dialoge.Gezeigt().back().symbol, QMessageBox::Warning);
    EXPECT_EQ(dialoge.Texte().back(),
        QStringLiteral("Aus schlecht.csv wurde niemand eingelesen:\n"
                       "Zeile 3: Sollstunden \"vierzig\" ist keine Zahl von 0 bis 168\n"
                       "Zeile 4: Die Personalnummer 7 hat schon Meier, Anna"));
    Klicke("LBoxA");
    EXPECT_EQ(Zeilen("MitLBox"), QStringList({ ListenZeile(QStringLiteral("Meier"), QStringLiteral("Anna")) }));
    Klicke("SpeichernBtn");
    EXPECT_EQ(DateiLesen("mit.dat"), mitDat);

    DateiSchreiben("gut.csv",
        Kopf + "8;Jörg;Müller;;;;;1;1;1;1;1;1;1;1;1;1;1;40;verfügbar\n"
            + "9;Eva;Schäfer;;;;;1;0;1;1;1;1;1;1;1;1;1;20;0\n");
    dialoge.WaehleDatei(QStringLiteral("gut.csv"));
    Klicke("EinlesenBtn");
    EXPECT_EQ(Status(), QStringLiteral("2 Mitarbeiter aus gut.csv eingelesen"));
    EXPECT_EQ(Zeilen("MitLBox"),
        QStringList({ ListenZeile(QStringLiteral("Meier"), QStringLiteral("Anna")), ListenZeile(QStringLiteral("Müller"), QStringLiteral("Jörg")),
            ListenZeile(QStringLiteral("Schäfer"), QStringLiteral("Eva")) }));
    Klicke("SpeichernBtn");
    EXPECT_EQ(NamenInDatei("mit.dat"), QStringList({ "Meier Anna", "Müller Jörg", "Schäfer Eva" }));
    EXPECT_EQ(DateiLesen("mit.dat.bak"), mitDat);
    // Chosen from the staff file's folder.
    EXPECT_TRUE(dialoge.Gezeigt().front().dateiName.endsWith(u'/'));
}

/*
 * Exercises the path of staff data from CSV text to employee records and back. The import tests
 * hand a whole file as text to MitarbeiterAuswerten, along with the list of employees already
 * there, and look at its two results: Neue with the employees read, and Fehler with one message
 * per problem, led by its line number. Wherever a refusal is expected, Neue has to be empty. The
 * export test feeds the text from MitarbeiterCsv back into the import and compares records byte by
 * byte; the last test calls the splitting, quoting and decoding functions directly.
 */
#include "uMitarbeiterCsv.h"

#include "Belegschaft.h"
#include "uAnsiUtf8.h"
#include "uCsv.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace
{

const std::string Kopf = "Personalnummer;Vorname;Nachname;Straße;PLZ;Ort;Telefon;Büffet;Küche;"
                         "Spüle;früh;spät;Mo;Di;Mi;Do;Fr;Sa;Sollstunden;Status\n";
// A sound row with the number 7. Tests put it next to bad rows, to show that it is refused with
// them, and use its number to provoke clashes.
const std::string Gut = "7;Anna;Meier;Hauptstr. 1;80331;München;089 123;1;0;1;1;0;1;1;1;1;1;0;"
                        "38,5;verfügbar\n";

// The employee as its complete record, so that one comparison covers every stored field, including
// those no getter is called for here.
std::array<unsigned char, TMitarbeiter::RecordGroesse> Bytes(const TMitarbeiter &m)
{
    std::array<unsigned char, TMitarbeiter::RecordGroesse> b {};
    m.SchreibeIn(b.data());
    return b;
}

} // namespace

// A spreadsheet's own order of columns, its capitals, Windows-1252 bytes, a
// byte order mark elsewhere, yes/no in both forms and the mask's words.
TEST(MitarbeiterCsvTest, ReadsTheSpreadsheetsColumnsInAnyOrderAndEitherEncoding)
{
    // Differs from Kopf in the order of the first columns, in capitals and in the spellings
    // Strasse and Büffett. The quoted street holds a semicolon that must not split the field, and
    // the empty line between the two rows must not count as an employee.
    const std::string utf8 = "Nachname;Personalnummer;VORNAME;Strasse;PLZ;Ort;Telefon;Büffett;Küche;"
                             "Spüle;Früh;Spät;Mo;Di;Mi;Do;Fr;Sa;Sollstunden;Status\r\n"
                             "Müller;12;Jörg;\"Weg; Nr. 3\";01067;Dresden;;ja;nein;JA;1;1;"
                             "0;0;1;1;1;1;20.5;beurlaubt\r\n"
                             "\r\n"
                             "Schäfer;13;Eva;;;;;0;1;0;0;1;1;1;1;1;1;1;40;3\r\n";
    const std::string ansi = AnsiAusUtf8(utf8);
    // Makes sure the text really has characters that the two encodings write differently;
    // otherwise the first pass of the loop would repeat the last.
    ASSERT_NE(ansi, utf8);
    const TMaListe leer;
    for (const std::string &inhalt :
        { ansi, "\xEF\xBB\xBF" + utf8, utf8 }) {
        const TMitarbeiterImport import = MitarbeiterAuswerten(inhalt, leer);
        ASSERT_TRUE(import.Fehler.empty()) << import.Fehler.front();
        ASSERT_EQ(import.Neue.size(), 2u);
        const TMitarbeiter &m = import.Neue[0];
        EXPECT_EQ(m.GetPersNr(), 12);
        // Record bytes are Windows-1252.
        EXPECT_EQ(m.GetNachname(), "M\xFCller");
        EXPECT_EQ(m.GetVorname(), "J\xF6rg");
        EXPECT_EQ(m.GetAdresse().GetStrasse(), "Weg; Nr. 3");
        // The postcode stays text: read as a number, it would lose its leading zero.
        EXPECT_EQ(m.GetAdresse().GetPlz(), "01067");
        EXPECT_EQ(m.GetAdresse().GetOrt(), "Dresden");
        EXPECT_EQ(m.GetAdresse().GetTelefon(), "");
        EXPECT_EQ(m.GetBueffet(), 1);
        EXPECT_EQ(m.GetKueche(), 0);
        EXPECT_EQ(m.GetSpuele(), 1);
        EXPECT_EQ(m.GetFrueh(), 1);
        EXPECT_EQ(m.GetSpaet(), 1);
        EXPECT_EQ(m.GetMontag(), 0);
        EXPECT_EQ(m.GetDienstag(), 0);
        EXPECT_EQ(m.GetMittwoch(), 1);
        EXPECT_EQ(m.GetSamstag(), 1);
        EXPECT_DOUBLE_EQ(m.GetSollstunden(), 20.5);
        EXPECT_DOUBLE_EQ(m.GetIststunden(), 0.0);
        // "beurlaubt" is what the mask makes of it: 1.
        EXPECT_EQ(m.GetStatus(), 1);
        // The literal is split because a hex escape takes in every hex digit that follows, and the
        // f of "fer" is one.
        EXPECT_EQ(import.Neue[1].GetNachname(), "Sch\xE4" "fer");
        EXPECT_EQ(import.Neue[1].GetStatus(), 3);
    }
}

// One bad row spoils the file: nothing is taken, and each bad row is named
// with its line.
TEST(MitarbeiterCsvTest, OneBadRowRefusesTheWholeFileAndNamesItsLine)
{
    // A row and the message expected for it, without the line prefix that the loop adds.
    struct TFall {
        std::string zeile;
        std::string fehler;
    };
    // Each row has one fault only, since the loop expects exactly one message. Limits are tried
    // just outside: 169 hours against 168, status 4 against 3, six characters of postcode against
    // five. The long surname has 22 characters against 20. The row with the open quote must report
    // the quote alone and no wrong field count as well.
    const TFall faelle[] = {
        { "x7;Anna;Meier;;;;;1;1;1;1;1;1;1;1;1;1;1;40;0", "Personalnummer \"x7\" ist keine Zahl" },
        { "-1;Anna;Meier;;;;;1;1;1;1;1;1;1;1;1;1;1;40;0", "Personalnummer \"-1\" ist keine Zahl" },
        { "8;Anna;;;;;;1;1;1;1;1;1;1;1;1;1;1;40;0", "Nachname fehlt" },
        { "8;Anna;Meier;;;;;1;vielleicht;1;1;1;1;1;1;1;1;1;40;0",
            "Küche \"vielleicht\" ist weder 1/0 noch ja/nein" },
        { "8;Anna;Meier;;;;;1;1;1;1;1;1;1;1;1;1;;40;0", "Sa \"\" ist weder 1/0 noch ja/nein" },
        { "8;Anna;Meier;;;;;1;1;1;1;1;1;1;1;1;1;1;169;0",
            "Sollstunden \"169\" ist keine Zahl von 0 bis 168" },
        { "8;Anna;Meier;;;;;1;1;1;1;1;1;1;1;1;1;1;40 h;0",
            "Sollstunden \"40 h\" ist keine Zahl von 0 bis 168" },
        { "8;Anna;Meier;;;;;1;1;1;1;1;1;1;1;1;1;1;40;krank",
            "Status \"krank\" ist keiner von verfügbar, frei, fehlt, beurlaubt, 0 bis 3" },
        { "8;Anna;Meier;;;;;1;1;1;1;1;1;1;1;1;1;1;40;4",
            "Status \"4\" ist keiner von verfügbar, frei, fehlt, beurlaubt, 0 bis 3" },
        { "8;Anna;Yılmaz;;;;;1;1;1;1;1;1;1;1;1;1;1;40;0",
            "Nachname: das Zeichen „ı“ kann nicht gespeichert werden" },
        { "8;Anna;Meier-Lüdenscheidt-Ost;;;;;1;1;1;1;1;1;1;1;1;1;1;40;0",
            "Nachname \"Meier-Lüdenscheidt-Ost\" ist länger als 20 Zeichen" },
        { "8;Anna;Meier;;123456;;;1;1;1;1;1;1;1;1;1;1;1;40;0",
            "PLZ \"123456\" ist länger als 5 Zeichen" },
        { "8;Anna;Meier;;;;;1;1;1;1;1;1;1;1;1;1;1;40", "erwartet 20 Felder, gefunden 19" },
        { "8;\"Anna;Meier;;;;;1;1;1;1;1;1;1;1;1;1;1;40;0", "Anführungszeichen nicht geschlossen" },
        // The number the good row before it has.
        { "7;Berta;Meier;;;;;1;1;1;1;1;1;1;1;1;1;1;40;0",
            "Die Personalnummer 7 steht schon in Zeile 2" },
    };
    const TMaListe leer;
    for (const TFall &fall : faelle) {
        const TMitarbeiterImport import
            = MitarbeiterAuswerten(Kopf + Gut + fall.zeile + "\n", leer);
        EXPECT_TRUE(import.Neue.empty()) << fall.zeile;
        ASSERT_EQ(import.Fehler.size(), 1u) << fall.zeile;
        EXPECT_EQ(import.Fehler[0], "Zeile 3: " + fall.fehler) << fall.zeile;
    }
    // Every bad row is named, not only the first.
    const TMitarbeiterImport zwei = MitarbeiterAuswerten(Kopf + faelle[0].zeile + "\n" + Gut
            + faelle[3].zeile + "\n",
        leer);
    EXPECT_EQ(zwei.Fehler,
        (std::vector<std::string> { "Zeile 2: " + faelle[0].fehler, "Zeile 4: " + faelle[3].fehler }));
}

TEST(MitarbeiterCsvTest, RefusesNumbersTheListHoldsAndHeadersItCannotRead)
{
    Belegschaft belegschaft;
    // Holds the same number as Gut, so the clash is with the existing list and not within the
    // file.
    belegschaft.Neu("Huber", "Hans", 7);
    const TMitarbeiterImport doppelt = MitarbeiterAuswerten(Kopf + Gut, belegschaft.Liste());
    EXPECT_TRUE(doppelt.Neue.empty());
    EXPECT_EQ(doppelt.Fehler,
        std::vector<std::string> { "Zeile 2: Die Personalnummer 7 hat schon Huber, Hans" });

    const TMaListe leer;
    struct TFall {
        std::string kopf;
        std::vector<std::string> fehler;
    };
    // Cutting at the last semicolon drops the Status column along with the line break, which is
    // added again.
    const std::string ohneStatus = Kopf.substr(0, Kopf.rfind(';')) + "\n";
    // No case has a data row, so the messages come from the header alone. The misspelt column
    // yields two messages, first the unknown name and then the missing one, and the comparison
    // fixes that order.
    for (const TFall &fall : {
             TFall { "", { "Die Datei hat keine Kopfzeile mit den Spalten" } },
             TFall { ohneStatus, { "Zeile 1: Spalte \"Status\" fehlt" } },
             TFall { ohneStatus.substr(0, ohneStatus.size() - 1) + ";Stauts\n",
                 { "Zeile 1: Spalte \"Stauts\" ist unbekannt", "Zeile 1: Spalte \"Status\" fehlt" } },
             TFall { "Mo;" + Kopf, { "Zeile 1: Spalte \"Mo\" steht zweimal da" } },
         }) {
        const TMitarbeiterImport import = MitarbeiterAuswerten(fall.kopf, leer);
        EXPECT_TRUE(import.Neue.empty()) << fall.kopf;
        EXPECT_EQ(import.Fehler, fall.fehler) << fall.kopf;
    }
}

// What the export writes reads back as the same records, texts that need
// quotes and every status included.
TEST(MitarbeiterCsvTest, ExportAndImportGiveTheSameEmployees)
{
    Belegschaft belegschaft;
    // Names are set as Windows-1252 bytes, the form the records hold. The quotes in the first name
    // have to be doubled on export.
    TMitarbeiter &a = belegschaft.Neu("M\xFCller", "J\xF6rg \"Jo\"", 3);
    a.GetAdresse().SetStrasse("Stra\xDF" "e 1; Hof");
    a.GetAdresse().SetPlz("80331");
    a.GetAdresse().SetOrt("M\xFCnchen");
    a.GetAdresse().SetTelefon("089 12 34");
    a.SetSollstunden(38.5);
    a.SetKueche(0);
    a.SetSamstag(0);
    // Covers the low end: number 0, no first name, and the euro sign, which is the single byte 80
    // hex in Windows-1252.
    TMitarbeiter &b = belegschaft.Neu("\x80uro", "", 0);
    b.SetStatus(1);
    b.SetSollstunden(0.25);
    belegschaft.Neu("Zwei", "Z", 22).SetStatus(2);
    belegschaft.Neu("Drei", "D", 33).SetStatus(3);

    const std::string csv = MitarbeiterCsv(belegschaft.Liste());
    // Comparing from the very first byte also shows that the export puts no byte order mark in
    // front of the header.
    EXPECT_EQ(csv.substr(0, Kopf.size()), Kopf);
    // The row for a: inner quotes doubled, the street quoted for its semicolon, umlauts turned
    // into UTF-8, a decimal comma, and nein for the two flags set to 0 above.
    EXPECT_NE(csv.find("3;\"J\xC3\xB6rg \"\"Jo\"\"\";M\xC3\xBCller;\"Stra\xC3\x9F" "e 1; Hof\";80331;"
                       "M\xC3\xBCnchen;089 12 34;ja;nein;ja;ja;ja;ja;ja;ja;ja;ja;nein;38,5;verfügbar\n"),
        std::string::npos)
        << csv;
    // Checked against an empty list, because the exported numbers would all clash with the
    // employees they came from.
    const TMitarbeiterImport import = MitarbeiterAuswerten(csv, TMaListe {});
    ASSERT_TRUE(import.Fehler.empty()) << import.Fehler.front();
    ASSERT_EQ(import.Neue.size(), 4u);
    // The list counts from 1 and the vector from 0, hence i - 1.
    for (std::int32_t i = 1; i <= 4; ++i)
        EXPECT_EQ(Bytes(import.Neue[static_cast<std::size_t>(i - 1)]),
            Bytes(*belegschaft.Liste().GetMitarbeiter(i)))
            << i;

    // Appended behind those there, in the list's store.
    TMaListe liste;
    MitarbeiterAnhaengen(liste, import.Neue);
    ASSERT_EQ(liste.Count(), 4);
    // The fourth employee was exported with status 3, so finding it in fourth place shows that the
    // order is kept.
    EXPECT_EQ(liste.GetMitarbeiter(4)->GetStatus(), 3);
}

TEST(MitarbeiterCsvTest, CsvPiecesSplitQuoteAndDecode)
{
    // The semicolon at the end opens one more field, which is empty.
    EXPECT_EQ(CsvFelder("a;\"b;c\";\"d\"\"e\";"),
        (std::optional<std::vector<std::string>>({ "a", "b;c", "d\"e", "" })));
    EXPECT_EQ(CsvFelder("a;\"b"), std::nullopt);
    EXPECT_EQ(CsvFeld("x;y"), "\"x;y\"");
    EXPECT_EQ(CsvFeld("plain"), "plain");
    // Bytes that are no UTF-8 make the whole file Windows-1252.
    EXPECT_EQ(CsvText("\xE4 \xC3\xA4"), "\xC3\xA4 \xC3\x83\xC2\xA4");
    EXPECT_EQ(CsvText("\xEF\xBB\xBF\xC3\xA4"), "\xC3\xA4");
    // The empty line stays as an element, so positions still match line numbers: c is the fourth
    // element and the fourth line.
    EXPECT_EQ(CsvZeilen("a\r\nb\n\nc"), (std::vector<std::string> { "a", "b", "", "c" }));
    // The euro sign can be stored in Windows-1252 and passes; the dotless i cannot, and is
    // returned as the character to name.
    EXPECT_EQ(NichtInAnsi("Müller €"), std::nullopt);
    EXPECT_EQ(NichtInAnsi("Yılmaz"), std::optional<std::string>("ı"));
}

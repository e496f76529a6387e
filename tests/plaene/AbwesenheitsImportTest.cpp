// The absences of a CSV file: taken whole or not at all, in UTF-8 or
// Windows-1252, without control characters, without what is kept already,
// and with messages of a sane length.

#include "uAbwesenheitsImport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

using namespace std::chrono;

namespace
{

// The first field is 0 here and 17 in the kept absence further down; a row of the file has no
// column for it.
TAbwesenheit Ab(
    std::int32_t nr, TDatum von, TDatum bis, TAbwesenheitsArt art, std::string bemerkung = {})
{
    return { 0, nr, von, bis, art, std::move(bemerkung) };
}

// The leading year literal fixes the order as year, month, day, so plain numbers do for the other
// two.
const TDatum Mo21 = 2026y / 12 / 21;
const TDatum Mi23 = 2026y / 12 / 23;

TEST(AbwesenheitsImport, LiestUtf8MitUndOhneBom)
{
    // The header follows the prefix directly, so with the three BOM bytes left in place its first
    // field would no longer read "Personalnummer".
    for (const std::string vorn : { "", "\xEF\xBB\xBF" }) {
        SCOPED_TRACE(vorn.size());
        // The rows differ on purpose: both date forms, both line endings, the kind in capitals and
        // a last row without the remark field. With nullptr there is no list to look the numbers
        // up in.
        const TAbwesenheitsImport gelesen = AbwesenheitenAuswerten(vorn
                + "Personalnummer;von;bis;Art;Bemerkung\r\n"
                  "1;2026-12-21;23.12.2026;Urlaub;Kur in Bad Tölz\r\n"
                  "2;2026-12-21;2026-12-21;KRANK\n",
            nullptr);
        EXPECT_TRUE(gelesen.Fehler.empty());
        EXPECT_EQ(gelesen.Neue,
            (std::vector { Ab(1, Mo21, Mi23, TAbwesenheitsArt::Urlaub, "Kur in Bad Tölz"),
                Ab(2, Mo21, Mo21, TAbwesenheitsArt::Krank) }));
    }
}

// A spreadsheet saves in Windows-1252: "ö" is the one byte 0xF6, "€" 0x80.
TEST(AbwesenheitsImport, EineDateiDieKeinUtf8IstIstWindows1252)
{
    // Neither byte can stand here in UTF-8: 0xF6 begins no character, and 0x80 may only continue
    // one. The row also shows that a file may start without a header.
    const TAbwesenheitsImport gelesen = AbwesenheitenAuswerten(
        "1;2026-12-21;2026-12-23;Urlaub;Kur in Bad T\xF6lz, 20 \x80\n", nullptr);
    // ASSERT rather than EXPECT, as Neue[0] is read below; front() is evaluated only when the list
    // is not empty.
    ASSERT_TRUE(gelesen.Fehler.empty()) << gelesen.Fehler.front();
    ASSERT_EQ(gelesen.Neue.size(), 1u);
    EXPECT_EQ(gelesen.Neue[0].Bemerkung, "Kur in Bad Tölz, 20 €");
}

TEST(AbwesenheitsImport, SteuerzeichenWerdenAbgelehnt)
{
    const struct {
        const char *name;
        // Some literals are split after the escape because a hex escape takes in every hex digit
        // that follows: "\x07dong" would swallow the d, and "\x9B2J" the 2.
        std::string zeile;
        std::string fehler;
    } faelle[] = {
        { "BEL in der Bemerkung",
            "1;2026-12-21;2026-12-23;Urlaub;Ding\x07"
            "dong",
            "Zeile 1: Feld Bemerkung enthält das Steuerzeichen 0x07" },
        { "Escape in der Art", "1;2026-12-21;2026-12-23;Url\x1B[31maub",
            "Zeile 1: Feld Art enthält das Steuerzeichen 0x1B" },
        { "Tabulator in der Nummer", "\t1;2026-12-21;2026-12-23;Urlaub",
            "Zeile 1: Feld Personalnummer enthält das Steuerzeichen 0x09" },
        { "DEL", "1;2026-12-21\x7F;2026-12-23;Urlaub",
            "Zeile 1: Feld von enthält das Steuerzeichen 0x7F" },
        // U+009B, the one-character escape of a terminal, in UTF-8 ...
        { "C1 in UTF-8",
            "1;2026-12-21;2026-12-23;Urlaub;a\xC2\x9B"
            "2J",
            "Zeile 1: Feld Bemerkung enthält das Steuerzeichen 0x9B" },
        // ... and the byte Windows-1252 leaves undefined.
        { "C1 in Windows-1252", "1;2026-12-21;2026-12-23;Urlaub;a\x81",
            "Zeile 1: Feld Bemerkung enthält das Steuerzeichen 0x81" },
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.name);
        const TAbwesenheitsImport gelesen
            = AbwesenheitenAuswerten("2;2026-12-21;2026-12-23;frei\n" + fall.zeile + "\n", nullptr);
        // The good line is not taken on its own either: the caller keeps nothing.
        ASSERT_EQ(gelesen.Fehler.size(), 1u);
        EXPECT_EQ(gelesen.Fehler[0], "Zeile 2" + fall.fehler.substr(7));
    }
}

TEST(AbwesenheitsImport, SchonGehalteneUndDoppelteZeilenWerdenGezaehltNichtEingelesen)
{
    const std::vector<TAbwesenheit> gehalten
        = { { 17, 1, Mo21, Mi23, TAbwesenheitsArt::Urlaub, "Ski" } };
    TAbwesenheitsImport gelesen = AbwesenheitenAuswerten("1;2026-12-21;2026-12-23;Urlaub;Ski\n"
                                                         "1;21.12.2026;23.12.2026;urlaub;Ski\n"
                                                         "1;2026-12-21;2026-12-23;Urlaub;\n"
                                                         "2;2026-12-21;2026-12-23;krank\n"
                                                         "2;2026-12-21;2026-12-23;krank\n",
        nullptr);
    // A repeated row is no error; it only raises Vorhanden.
    EXPECT_TRUE(gelesen.Fehler.empty());
    // Lines 2 and 5 repeat lines 1 and 4.
    EXPECT_EQ(gelesen.Vorhanden, 2);
    // Changes the result in place: of the three rows left, the one with "Ski" goes although the
    // kept absence has the number 17, so that number plays no part in the match.
    GehalteneAuslassen(gelesen, gehalten);
    // The same absence without a remark is another one; line 5 repeats line 4.
    EXPECT_EQ(gelesen.Neue,
        (std::vector { Ab(1, Mo21, Mi23, TAbwesenheitsArt::Urlaub),
            Ab(2, Mo21, Mi23, TAbwesenheitsArt::Krank) }));
    // Two repeats within the file and one kept already make 3; with the two new ones that accounts
    // for all five rows.
    EXPECT_EQ(gelesen.Vorhanden, 3);
}

TEST(AbwesenheitsImport, LangeFelderWerdenInMeldungenGekuerzt)
{
    // The ä takes two bytes in UTF-8, so a cut that counted bytes instead of characters would end
    // one x too early.
    const std::string riesig = "ä" + std::string(5'000'000, 'x');
    const std::string vorn = "äxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx…"; // 40 characters
    const struct {
        // Each row puts the huge text into another field whose content the message quotes.
        std::string zeile;
        std::string fehler;
    } faelle[] = {
        { riesig + ";2026-12-21;2026-12-23;Urlaub",
            "Zeile 1: Personalnummer \"" + vorn + "\" ist keine Zahl" },
        { "1;" + riesig + ";2026-12-23;Urlaub",
            "Zeile 1: Datum \"" + vorn + "\" ist ungültig (JJJJ-MM-TT oder TT.MM.JJJJ)" },
        { "1;2026-12-21;2026-12-23;" + riesig,
            "Zeile 1: Art \"" + vorn + "\" ist keine von Urlaub, krank, frei, sonstiges" },
        // Short fields stay whole.
        { "1;2026-12-21;2026-12-23;Kur",
            "Zeile 1: Art \"Kur\" ist keine von Urlaub, krank, frei, "
            "sonstiges" },
    };
    for (const auto &fall : faelle) {
        const TAbwesenheitsImport gelesen = AbwesenheitenAuswerten(fall.zeile, nullptr);
        // One message a row, even though the first row's fault is in its very first field.
        ASSERT_EQ(gelesen.Fehler.size(), 1u);
        EXPECT_EQ(gelesen.Fehler[0], fall.fehler);
    }
}

TEST(AbwesenheitsImport, NummernDerMitarbeiterdateiUndFehlerJeZeile)
{
    const std::vector<std::int32_t> nummern { 1, 2 };
    const TAbwesenheitsImport gelesen = AbwesenheitenAuswerten("1;2026-12-21;2026-12-23;Urlaub\n"
                                                               "\n"
                                                               "3;2026-12-21;2026-12-23;Urlaub\n"
                                                               "2;2026-12-23;2026-12-21;Urlaub\n"
                                                               "2;\"2026-12-21;2026-12-23;Urlaub\n",
        &nummern);
    EXPECT_EQ(gelesen.Fehler,
        (std::vector<std::string> {
            "Zeile 3: Personalnummer 3 gibt es in der Mitarbeiterdatei nicht",
            "Zeile 4: das Ende liegt vor dem Beginn",
            "Zeile 5: Anführungszeichen nicht geschlossen" }));
}

} // namespace

/*
 * Checks an employee's 152-byte record and the rules around it: text capacity, availability,
 * workplace kinds, and the ranges of status and day. The expected bytes come from a record written
 * out by hand, so reader and writer are each measured against it and not merely against one
 * another. Many cases fill an employee or a stream, run one operation and compare the whole
 * record, which also shows bytes written outside the intended field. Day marks from SetEingesetzt
 * are not in the record and have to be checked through GetEingesetzt.
 */
#include "uMitarbeiter.h"

#include "StaffTestHilfen.h"
#include "uArbeitsplatzArten.h"
#include "uFehler.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>

namespace
{

// The top bit is set, so the number is negative, and its four bytes all differ: a lost sign or a
// wrong byte order would show in the record.
const std::int32_t BeispielPersNr = static_cast<std::int32_t>(0x81020304u);

// The employee the hand-built record below describes. Flags and days hold
// distinct bytes so that a field written at a neighbour's offset shows.
void FuelleBeispiel(TMitarbeiter &m)
{
    m.SetNachname("Mustermann");
    m.SetVorname("Erika");
    m.SetZusatztext("Dr.");
    m.SetZusatzzeichen('*');
    m.SetStatus(2);
    m.SetPersNr(BeispielPersNr);
    m.SetKueche(0x01);
    m.SetBueffet(0x02);
    m.SetSpuele(0x03);
    m.SetFrueh(0x04);
    m.SetSpaet(0x05);
    m.SetMontag(0x11);
    m.SetDienstag(0x12);
    m.SetMittwoch(0x13);
    m.SetDonnerstag(0x14);
    m.SetFreitag(0x15);
    m.SetSamstag(0x16);
    m.SetSollstunden(38.5);
    m.SetIststunden(6.5);
    m.GetAdresse().SetStrasse("Hauptstr. 1");
    m.GetAdresse().SetPlz("48143");
    // The record holds one byte per character, so the UTF-8 literal is converted first: "Münster"
    // becomes 7 bytes with 0xFC for the ü, which is the length the hand-built record states.
    m.GetAdresse().SetOrt(AnsiAusUtf8("Münster"));
    m.GetAdresse().SetTelefon("0251 1234567");
}

// Each text is a length byte followed by a fixed number of character bytes, so the next field
// starts at the same offset however short the text is. Bytes that are not set here stay zero, as
// in an employee whose texts were set only once.
std::string BeispielRecord()
{
    std::string r(RecordBytes, '\0');
    Setze(r, 0,
        "\x0A"
        "Mustermann"sv);
    // The literal is split after the length because a hex escape takes in all hex digits that
    // follow: "\x05Erika" would read the E as part of the number.
    Setze(r, 21,
        "\x05"
        "Erika"sv);
    Setze(r, 42,
        "\x03"
        "Dr."sv);
    Setze(r, 53, "*"sv);
    Setze(r, 54, "\x02"sv);
    // Least significant byte first: 0x81020304 is stored as 04 03 02 81.
    Setze(r, 55, "\x04\x03\x02\x81"sv);
    Setze(r, 59, "\x01\x02\x03\x04\x05"sv); // Kueche Bueffet Spuele Frueh Spaet
    Setze(r, 64, "\x11\x12\x13\x14\x15\x16"sv); // Montag .. Samstag
    // 38.5 is the double 0x4043400000000000, again lowest byte first. The sv suffix keeps the
    // leading zero bytes, which a plain C string would end at. The field starts at 70, directly
    // behind the Saturday byte, without alignment padding.
    Setze(r, 70, "\x00\x00\x00\x00\x00\x40\x43\x40"sv); // 38.5
    Setze(r, 78, "\x00\x00\x00\x00\x00\x00\x1A\x40"sv); // 6.5
    Setze(r, 86,
        "\x0B"
        "Hauptstr. 1"sv);
    Setze(r, 112,
        "\x05"
        "48143"sv);
    Setze(r, 118,
        "\x07"
        "M\xFC"
        "nster"sv);
    Setze(r, 139,
        "\x0C"
        "0251 1234567"sv);
    return r;
}

// The same record after every text was shortened: the characters behind each
// length are stale and must be ignored by the reader.
std::string RecordMitAltenZeichen()
{
    std::string r = BeispielRecord();
    // Only the length bytes change. With 4 instead of 10 the last name reads "Must", while
    // "ermann" stays in the bytes behind it.
    r[0] = 4;
    r[21] = 3;
    r[42] = 2;
    r[86] = 8;
    r[112] = 2;
    r[118] = 2;
    r[139] = 4;
    return r;
}

// Reads into a new employee, so whatever the stream does not deliver keeps its initial value. The
// stream may be shorter than a record.
TMitarbeiter Gelesen(const std::string &bytes)
{
    std::istringstream ein(bytes, std::ios::binary);
    TMitarbeiter m;
    m.LoadFromStream(ein);
    return m;
}

TEST(TMitarbeiterRecord, NewEmployeeIs152ZeroBytes)
{
    EXPECT_TRUE(GleicheBytes(RecordVon(TMitarbeiter()), std::string(RecordBytes, '\0')));
}

TEST(TMitarbeiterRecord, WritesEveryFieldAtItsOffset)
{
    TMitarbeiter m;
    FuelleBeispiel(m);
    m.SetEingesetzt(3); // never stored
    EXPECT_TRUE(GleicheBytes(RecordVon(m), BeispielRecord()));
}

TEST(TMitarbeiterRecord, PersonAndAddressEachWriteOnlyTheirPart)
{
    TMitarbeiter m;
    FuelleBeispiel(m);
    TPerson p;
    p.SetNachname(m.GetNachname());
    p.SetVorname(m.GetVorname());
    p.SetZusatztext(m.GetZusatztext());
    p.SetZusatzzeichen(m.GetZusatzzeichen());

    // The person part is bytes 0 to 53, ending with the Zusatzzeichen; the address is bytes 86 to
    // 151. Status, number, flags, days and hours in between belong to the employee alone.
    EXPECT_TRUE(GleicheBytes(RecordVon(p), BeispielRecord().substr(0, 54)));
    EXPECT_TRUE(GleicheBytes(RecordVon(m.GetAdresse()), BeispielRecord().substr(86)));
}

TEST(TMitarbeiterRecord, ReadsEveryFieldFromItsOffsetAndIgnoresStaleCharacters)
{
    // The extra X marks the position behind the record: it is the next character only if the
    // reader took exactly 152 bytes, neither fewer nor more.
    std::istringstream ein(RecordMitAltenZeichen() + "X", std::ios::binary);
    TMitarbeiter m;
    m.LoadFromStream(ein);

    EXPECT_EQ(ein.get(), 'X') << "a record is exactly 152 bytes";
    EXPECT_EQ(m.GetNachname(), "Must");
    EXPECT_EQ(m.GetVorname(), "Eri");
    EXPECT_EQ(m.GetZusatztext(), "Dr");
    EXPECT_EQ(m.GetZusatzzeichen(), '*');
    EXPECT_EQ(m.GetStatus(), 2);
    EXPECT_EQ(m.GetPersNr(), BeispielPersNr);
    EXPECT_EQ(m.GetKueche(), 0x01);
    EXPECT_EQ(m.GetBueffet(), 0x02);
    EXPECT_EQ(m.GetSpuele(), 0x03);
    EXPECT_EQ(m.GetFrueh(), 0x04);
    EXPECT_EQ(m.GetSpaet(), 0x05);
    EXPECT_EQ(m.GetMontag(), 0x11);
    EXPECT_EQ(m.GetDienstag(), 0x12);
    EXPECT_EQ(m.GetMittwoch(), 0x13);
    EXPECT_EQ(m.GetDonnerstag(), 0x14);
    EXPECT_EQ(m.GetFreitag(), 0x15);
    EXPECT_EQ(m.GetSamstag(), 0x16);
    // GetTag must reach the same bytes as the named getters: day 1 is Monday with 0x11, day 6 is
    // Saturday with 0x16.
    for (int tag = 1; tag <= 6; ++tag)
        EXPECT_EQ(m.GetTag(tag), 0x10 + tag) << "day " << tag;
    EXPECT_EQ(m.GetSollstunden(), 38.5);
    EXPECT_EQ(m.GetIststunden(), 6.5);
    EXPECT_EQ(m.GetAdresse().GetStrasse(), "Hauptstr");
    EXPECT_EQ(m.GetAdresse().GetPlz(), "48");
    EXPECT_EQ(m.GetAdresse().GetOrt(), "M\xFC");
    EXPECT_EQ(m.GetAdresse().GetTelefon(), "0251");
}

TEST(TMitarbeiterRecord, ReadThenWrittenRecordKeepsStaleCharacters)
{
    // The stale bytes must survive in the employee itself, since the second record is written from
    // nothing but what the first read left there.
    EXPECT_TRUE(GleicheBytes(RecordVon(Gelesen(RecordMitAltenZeichen())), RecordMitAltenZeichen()));
}

TEST(TMitarbeiterRecord, ShortenedTextKeepsTheOldCharactersBehindItsLength)
{
    TMitarbeiter m;
    m.SetNachname("Schmidtbauer");
    // "Li" replaces only the first two characters of "Schmidtbauer", so "hmidtbauer" remains
    // behind length 2. The field's last 8 bytes were never written and are zero, which makes 1 +
    // 12 + 8 = 21 bytes.
    m.SetNachname("Li");
    EXPECT_EQ(m.GetNachname(), "Li");
    EXPECT_TRUE(GleicheBytes(RecordVon(m).substr(0, 21),
        "\x02"
        "Lihmidtbauer\0\0\0\0\0\0\0\0"sv));
}

// A stream that ends inside a record leaves everything from there on at its
// initial value, also inside a field that was only partly read; nothing fails.
TEST(TMitarbeiterRecord, StreamEndingEarlyLeavesTheUnreadBytesAtZero)
{
    const std::string voll = BeispielRecord();
    // Covers every cut from the empty stream to the complete record. A cut at 57, for example,
    // falls inside the number at 55: its bytes 04 03 arrive and the other two stay zero.
    for (std::size_t ende = 0; ende <= RecordBytes; ++ende) {
        SCOPED_TRACE("stream ends after " + std::to_string(ende) + " bytes");
        const std::string erwartet = voll.substr(0, ende) + std::string(RecordBytes - ende, '\0');
        EXPECT_TRUE(GleicheBytes(RecordVon(Gelesen(voll.substr(0, ende))), erwartet));
    }
}

// Reading into an employee that already holds data: a stream that ends early
// replaces only the bytes it still had, inside a field too; the rest of the
// record, and what the employee keeps outside the record, stay as they were.
TEST(TMitarbeiterRecord, StreamEndingEarlyKeepsTheEmployeesOwnBytesFromThereOn)
{
    const std::string neu = BeispielRecord();
    TMitarbeiter vorher;
    vorher.SetNachname("Alt");
    vorher.SetPersNr(-7);
    vorher.SetSollstunden(12.25);
    vorher.SetIststunden(3.5);
    vorher.GetAdresse().SetTelefon("0999");
    // The old employee is kept as bytes, so the expected result can be joined from both records at
    // any cut. At 57 the number's bytes are 04 03 from the new record and FF FF from the old -7.
    const std::string alt = RecordVon(vorher);
    for (std::size_t ende = 0; ende <= RecordBytes; ++ende) {
        SCOPED_TRACE("stream ends after " + std::to_string(ende) + " bytes");
        // Each cut needs a freshly loaded employee; otherwise bytes taken over in an earlier round
        // would pass for old ones.
        TMitarbeiter m;
        std::istringstream altEin(alt, std::ios::binary);
        m.LoadFromStream(altEin);
        // Set after the old record is loaded, so that the mark has to outlast the load under test.
        m.SetEingesetzt(3);
        std::istringstream ein(neu.substr(0, ende), std::ios::binary);

        m.LoadFromStream(ein);

        EXPECT_TRUE(GleicheBytes(RecordVon(m), neu.substr(0, ende) + alt.substr(ende)));
        EXPECT_TRUE(m.GetEingesetzt(3)) << "not part of the record";
    }
}

// One text field of the record with its accessors. The offset is that of the length byte and
// kapazitaet counts characters only, so a field takes kapazitaet + 1 bytes.
struct TextFeld {
    const char *name;
    std::size_t offset;
    std::size_t kapazitaet;
    void (*setze)(TMitarbeiter &, std::string_view);
    std::string (*lies)(const TMitarbeiter &);
};

// The entries must match the record layout: Strasse at 86 with 25 characters ends where Plz
// begins, 86 + 26 = 112, and Telefon ends at 139 + 13 = 152, the end of the record.
const TextFeld TextFelder[] = {
    { "Nachname", 0, 20, [](TMitarbeiter &m, std::string_view t) { m.SetNachname(t); },
        [](const TMitarbeiter &m) { return m.GetNachname(); } },
    { "Vorname", 21, 20, [](TMitarbeiter &m, std::string_view t) { m.SetVorname(t); },
        [](const TMitarbeiter &m) { return m.GetVorname(); } },
    { "Zusatztext", 42, 10, [](TMitarbeiter &m, std::string_view t) { m.SetZusatztext(t); },
        [](const TMitarbeiter &m) { return m.GetZusatztext(); } },
    { "Strasse", 86, 25, [](TMitarbeiter &m, std::string_view t) { m.GetAdresse().SetStrasse(t); },
        [](const TMitarbeiter &m) { return m.GetAdresse().GetStrasse(); } },
    { "Plz", 112, 5, [](TMitarbeiter &m, std::string_view t) { m.GetAdresse().SetPlz(t); },
        [](const TMitarbeiter &m) { return m.GetAdresse().GetPlz(); } },
    { "Ort", 118, 20, [](TMitarbeiter &m, std::string_view t) { m.GetAdresse().SetOrt(t); },
        [](const TMitarbeiter &m) { return m.GetAdresse().GetOrt(); } },
    { "Telefon", 139, 12, [](TMitarbeiter &m, std::string_view t) { m.GetAdresse().SetTelefon(t); },
        [](const TMitarbeiter &m) { return m.GetAdresse().GetTelefon(); } },
};

// Must stay longer than the largest capacity, 25, or the longest field would no longer be cut. It
// has 36 characters, all different, so a shifted copy shows too.
const std::string LangerText = "abcdefghijklmnopqrstuvwxyz0123456789";

TEST(TMitarbeiterText, SetterCutsAtCapacityAndStaysInsideItsField)
{
    for (const TextFeld &f : TextFelder) {
        SCOPED_TRACE(f.name);
        TMitarbeiter m;
        f.setze(m, LangerText);
        EXPECT_EQ(f.lies(m), LangerText.substr(0, f.kapazitaet));

        // All other bytes are expected to be zero. For Plz that means length 5 at 112 and "abcde"
        // at 113 to 117; a sixth character would land on the length byte of Ort at 118.
        std::string erwartet(RecordBytes, '\0');
        erwartet[f.offset] = static_cast<char>(f.kapazitaet);
        Setze(erwartet, f.offset + 1, std::string_view(LangerText).substr(0, f.kapazitaet));
        EXPECT_TRUE(GleicheBytes(RecordVon(m), erwartet));
    }
}

TEST(TMitarbeiterText, LengthByteOverCapacityIsReadAsCapacity)
{
    for (const TextFeld &f : TextFelder) {
        // One above capacity is the nearest bad length, 255 the largest a byte can hold. For Plz
        // both 6 and 255 must give five characters.
        for (const std::size_t laenge : { f.kapazitaet + 1, std::size_t { 255 } }) {
            SCOPED_TRACE(std::string(f.name) + " with length byte " + std::to_string(laenge));
            std::string r(RecordBytes, '\0');
            r[f.offset] = static_cast<char>(laenge);
            Setze(r, f.offset + 1, std::string(f.kapazitaet, 'x'));
            std::istringstream ein(r + "X", std::ios::binary);
            TMitarbeiter m;
            m.LoadFromStream(ein);

            EXPECT_EQ(f.lies(m), std::string(f.kapazitaet, 'x'));
            // A bad length must not change how much is read: the field keeps its fixed size, so
            // the reader still stops in front of the X.
            EXPECT_EQ(ein.get(), 'X');
            for (const TextFeld &anderes : TextFelder) {
                if (&anderes == &f)
                    continue;
                // The other fields have length 0 and must stay empty; text here would mean the
                // long length had reached into a neighbour.
                EXPECT_EQ(anderes.lies(m), "") << anderes.name;
            }
        }
    }
}

// The loader builds each employee straight from its record: that must give
// what reading the record into a new employee gives, length bytes over
// capacity included, and an employee not yet planned anywhere.
TEST(TMitarbeiterRecord, EmployeeBuiltFromARecordIsTheEmployeeReadFromIt)
{
    // In the 0xFF record every text length is 255 and both hour fields are NaN. NaN is unequal
    // even to itself, so the two employees are compared through their record bytes and not through
    // the hours.
    const std::pair<const char *, std::string> faelle[] = {
        { "example", BeispielRecord() },
        { "stale characters", RecordMitAltenZeichen() },
        { "every byte 0xFF", std::string(RecordBytes, '\xFF') },
    };
    for (const auto &[name, record] : faelle) {
        SCOPED_TRACE(name);
        const TMitarbeiter gelesen = Gelesen(record);

        // The constructor gets a bare pointer without a length, so the buffer must hold a whole
        // record; each of the three cases has 152 bytes.
        const TMitarbeiter gebaut(reinterpret_cast<const unsigned char *>(record.data()));

        EXPECT_TRUE(GleicheBytes(RecordVon(gebaut), RecordVon(gelesen)));
        for (const TextFeld &f : TextFelder)
            EXPECT_EQ(f.lies(gebaut), f.lies(gelesen)) << f.name;
        for (int tag = ErsterTag; tag <= LetzterTag; ++tag)
            EXPECT_FALSE(gebaut.GetEingesetzt(tag)) << "day " << tag;
    }
}

TEST(TMitarbeiter, InitResetsOwnFieldsButNotTheAddress)
{
    TMitarbeiter m;
    FuelleBeispiel(m);
    m.SetEingesetzt(2);
    // Expected are zeros up to byte 85, the characters of the names included and not just their
    // lengths, and the unchanged address from 86 on. The day mark lies outside the record and is
    // checked separately.
    m.Init();

    EXPECT_FALSE(m.GetEingesetzt(2));
    std::string erwartet(RecordBytes, '\0');
    Setze(erwartet, 86, BeispielRecord().substr(86));
    EXPECT_TRUE(GleicheBytes(RecordVon(m), erwartet));
}

TEST(TMitarbeiter, IstGleichComparesLastNamesByteForByteOnly)
{
    struct Fall {
        std::string a;
        std::string b;
        bool gleich;
    };
    const Fall faelle[] = {
        { "Maier", "Maier", true },
        { "Maier", "maier", false },
        { "Maier", "Maierhofer", false },
        { "Maierhofer", "Maier", false },
        { "", "", true },
        { AnsiAusUtf8("Müller"), "Muller", false },
        { AnsiAusUtf8("Müller"), AnsiAusUtf8("Müller"), true },
    };
    // First name and number differ in every pair, so a result of true shows that neither takes
    // part in the comparison. The Maier and Maierhofer pair is tried both ways round because a
    // comparison over one side's length would accept the shorter name as a prefix.
    for (const Fall &f : faelle) {
        TMitarbeiter a, b;
        a.SetNachname(f.a);
        a.SetVorname("Anna");
        a.SetPersNr(1);
        b.SetNachname(f.b);
        b.SetVorname("Bernd");
        b.SetPersNr(2);
        EXPECT_EQ(a.IstGleich(b), f.gleich) << f.a << " / " << f.b;
    }

    // Stale characters behind the length are no part of the name.
    TMitarbeiter gekuerzt, kurz;
    gekuerzt.SetNachname("Maierhofer");
    gekuerzt.SetNachname("Maier");
    kurz.SetNachname("Maier");
    EXPECT_TRUE(gekuerzt.IstGleich(kurz));
    EXPECT_TRUE(kurz.IstGleich(gekuerzt));
}

TEST(TMitarbeiter, KannArbeitsplatzTakesOnlyTheBareWindows1252KindWithFlagExactly1)
{
    // This order differs from the flag bytes in the record, where Kueche comes before Bueffet. An
    // index into the kinds is therefore no index into the flags.
    EXPECT_EQ(ArbeitsplatzArten[0], AnsiAusUtf8("Büffet"));
    EXPECT_EQ(ArbeitsplatzArten[1], AnsiAusUtf8("Küche"));
    EXPECT_EQ(ArbeitsplatzArten[2], AnsiAusUtf8("Spüle"));

    struct Fall {
        std::uint8_t kueche, bueffet, spuele;
        std::string art;
        bool kann;
    };
    // Cases with a single flag show that each kind asks for its own flag. Where all three are 1,
    // only the spelling of the kind can lead to false.
    const Fall faelle[] = {
        { 1, 0, 0, AnsiAusUtf8("Küche"), true },
        { 1, 0, 0, AnsiAusUtf8("Büffet"), false },
        { 1, 0, 0, AnsiAusUtf8("Spüle"), false },
        { 0, 1, 0, AnsiAusUtf8("Büffet"), true },
        { 0, 1, 0, AnsiAusUtf8("Küche"), false },
        { 0, 0, 1, AnsiAusUtf8("Spüle"), true },
        { 0, 0, 1, AnsiAusUtf8("Büffet"), false },
        { 1, 1, 1, AnsiAusUtf8("Küche 1"), false },
        { 1, 1, 1, "", false },
        { 1, 1, 1, AnsiAusUtf8("küche"), false },
        { 1, 1, 1, AnsiAusUtf8("Küch"), false },
        { 1, 1, 1, "Küche", false }, // UTF-8
        { 1, 1, 1, "Kueche", false },
        { 2, 2, 2, AnsiAusUtf8("Küche"), false }, // flag bytes only a foreign file holds
        { 0xFF, 0xFF, 0xFF, AnsiAusUtf8("Spüle"), false },
    };
    for (const Fall &f : faelle) {
        TMitarbeiter m;
        m.SetKueche(f.kueche);
        m.SetBueffet(f.bueffet);
        m.SetSpuele(f.spuele);
        // The flags are cast to int because a uint8_t would be printed as a character.
        EXPECT_EQ(m.KannArbeitsplatz(f.art), f.kann)
            << "flags " << int(f.kueche) << int(f.bueffet) << int(f.spuele) << ", kind of "
            << f.art.size() << " bytes: " << f.art;
    }
}

// A change to the common starting point, the day asked for and the expected answer. The hours
// decide strictly: 39.5 of 40 leaves room, 40 of 40 does not, and neither does 0 of 0.
struct VerfuegbarFall {
    const char *name;
    void (*aendern)(TMitarbeiter &);
    int tag;
    bool verfuegbar;
};

// Starting point: works Tuesday, status 0, 40 target hours, 39.5 counted.
const VerfuegbarFall VerfuegbarFaelle[] = {
    { "half an hour left", [](TMitarbeiter &) {}, 2, true },
    { "no hours left", [](TMitarbeiter &m) { m.SetIststunden(40); }, 2, false },
    { "more than target", [](TMitarbeiter &m) { m.SetIststunden(40.5); }, 2, false },
    { "no target at all",
        [](TMitarbeiter &m) {
            m.SetSollstunden(0);
            m.SetIststunden(0);
        },
        2, false },
    { "already placed that day", [](TMitarbeiter &m) { m.SetEingesetzt(2); }, 2, false },
    { "placed on another day", [](TMitarbeiter &m) { m.SetEingesetzt(3); }, 2, true },
    { "placed, then reset",
        [](TMitarbeiter &m) {
            m.SetEingesetzt(2);
            m.ResetEingesetzt();
        },
        2, true },
    { "status 1", [](TMitarbeiter &m) { m.SetStatus(1); }, 2, false },
    { "status 2", [](TMitarbeiter &m) { m.SetStatus(2); }, 2, false },
    { "status 3", [](TMitarbeiter &m) { m.SetStatus(3); }, 2, false },
    { "day byte 2", [](TMitarbeiter &m) { m.SetDienstag(2); }, 2, false },
    { "does not work that day", [](TMitarbeiter &) {}, 3, false },
    { "Saturday", [](TMitarbeiter &m) { m.SetSamstag(1); }, 6, true },
    { "Monday", [](TMitarbeiter &m) { m.SetMontag(1); }, 1, true },
};

TEST(TMitarbeiter, IstVerfuegbar)
{
    for (const VerfuegbarFall &f : VerfuegbarFaelle) {
        TMitarbeiter m;
        m.SetDienstag(1);
        m.SetSollstunden(40);
        m.SetIststunden(39.5);
        // Runs after the starting values are set, so a case can overwrite any of them and needs to
        // name only what differs.
        f.aendern(m);
        EXPECT_EQ(m.IstVerfuegbar(f.tag), f.verfuegbar) << f.name;
    }
}

TEST(TMitarbeiterBereich, StatusOnly0To3)
{
    TMitarbeiter m;
    for (int wert = 0; wert <= 3; ++wert) {
        m.SetStatus(wert);
        EXPECT_EQ(m.GetStatus(), wert);
    }
    // 256 and 259 would become the valid values 0 and 3 if cut down to the one byte the record has
    // for the status, so the range must be checked on the full int.
    for (const int falsch : { -1, 4, 255, 256, 259, INT_MIN, INT_MAX }) {
        // Starts each round from a known valid status, so that a rejected value which was stored
        // anyway is noticed.
        m.SetStatus(1);
        EXPECT_EQ(MeldungVon<EBereichsfehler>([&] { m.SetStatus(falsch); }), Bereichsfehler)
            << falsch;
        EXPECT_EQ(m.GetStatus(), 1) << falsch;
    }
}

TEST(TMitarbeiterBereich, SetEingesetztMarksExactlyThatDay)
{
    for (int tag = 1; tag <= 6; ++tag) {
        TMitarbeiter m;
        // Every day is worked and hours are left, so the day mark alone can make the employee
        // unavailable. Each day is then asked, to catch a mark that also hits a neighbour.
        for (int t = 1; t <= 6; ++t)
            m.SetTag(t, 1);
        m.SetSollstunden(40);
        m.SetEingesetzt(tag);
        for (int t = 1; t <= 6; ++t) {
            EXPECT_EQ(m.GetEingesetzt(t), t == tag) << "set " << tag << ", asked " << t;
            EXPECT_EQ(m.IstVerfuegbar(t), t != tag) << "set " << tag << ", asked " << t;
        }
    }
}

TEST(TMitarbeiterBereich, DayOutside1To6IsARangeError)
{
    // Gives the five calls one signature so that they share the loop below; results are dropped
    // because only the error counts.
    struct Aufruf {
        const char *name;
        void (*aufruf)(TMitarbeiter &, int);
    };
    const Aufruf aufrufe[] = {
        { "SetEingesetzt", [](TMitarbeiter &m, int t) { m.SetEingesetzt(t); } },
        { "IstVerfuegbar", [](TMitarbeiter &m, int t) { (void)m.IstVerfuegbar(t); } },
        { "GetEingesetzt", [](TMitarbeiter &m, int t) { (void)m.GetEingesetzt(t); } },
        { "GetTag", [](TMitarbeiter &m, int t) { (void)m.GetTag(t); } },
        { "SetTag", [](TMitarbeiter &m, int t) { m.SetTag(t, 1); } },
    };
    for (const Aufruf &a : aufrufe) {
        for (const int tag : { 0, 7, -1, INT_MIN, INT_MAX }) {
            TMitarbeiter m;
            // The example has status 2, which already rules him out for planning. IstVerfuegbar
            // must still report the bad day, so it may not answer from the status before checking
            // the range.
            FuelleBeispiel(m);
            EXPECT_EQ(MeldungVon<EBereichsfehler>([&] { a.aufruf(m, tag); }), Bereichsfehler)
                << a.name << "(" << tag << ")";
            // A rejected day must leave no trace. The example's day bytes are 0x11 to 0x16, so a 1
            // written by SetTag next to or among them would show.
            EXPECT_TRUE(GleicheBytes(RecordVon(m), BeispielRecord()))
                << a.name << "(" << tag << ")";
            for (int t = 1; t <= 6; ++t)
                EXPECT_FALSE(m.GetEingesetzt(t)) << a.name << "(" << tag << ")";
        }
    }
}

} // namespace

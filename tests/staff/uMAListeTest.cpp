/*
 * Tests the employee list as its callers use it: searching by last name, jumping to a line, saving
 * to a file and growing the store that owns the employees. Most tests fill a list through its own
 * store, run one operation and then check both the result and the cursor, because searching,
 * jumping and saving all move that shared cursor. The save tests compare raw bytes with records of
 * 152 bytes behind a count of four bytes. They also force saves to fail, and expect the old file,
 * the directory and the list to come through unchanged.
 */
#include "uMAListe.h"

#include "KleinePlatte.h"
#include "StaffTestHilfen.h"
#include "TempVerzeichnis.h"
#include "uFehler.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace
{

// One search. A miss leaves the cursor one past the last element, so two names give 3, while an
// empty list keeps it at 0.
struct SuchFall {
    const char *name;
    std::vector<std::string> nachnamen;
    std::string gesucht;
    int treffer; // 1-based position in the list, 0 for none
    int cursorDanach;
};

// The last three rows show that case and length both count: neither "Maierhofer" nor "Mai" matches
// "Maier".
const SuchFall SuchFaelle[] = {
    { "empty list", {}, "Maier", 0, 0 },
    { "first of two equal names", { "Maier", "Schulz", "Maier" }, "Maier", 1, 1 },
    { "in the middle", { "Adam", "Maier", "Schulz" }, "Maier", 2, 2 },
    { "last", { "Adam", "Schulz", "Maier" }, "Maier", 3, 3 },
    { "not there", { "Adam", "Maier" }, "Meier", 0, 3 },
    { "other case", { "maier" }, "Maier", 0, 2 },
    { "only a prefix", { "Maierhofer" }, "Maier", 0, 2 },
    { "longer name", { "Mai" }, "Maier", 0, 2 },
};

TEST(TMaListeSuchen, FindsTheFirstEqualLastNameAndLeavesTheCursorThere)
{
    for (const SuchFall &f : SuchFaelle) {
        SCOPED_TRACE(f.name);
        TMaListe l;
        std::vector<TMitarbeiter *> elemente;
        for (const std::string &n : f.nachnamen)
            elemente.push_back(&NeuerMitarbeiter(l, n));
        // The employee searched for is not in the list itself, so a hit can only come from
        // comparing names, not addresses. Filling leaves the cursor on the last element, so a hit
        // at 1 also shows that the search starts at the front.
        TMitarbeiter gesucht;
        gesucht.SetNachname(f.gesucht);

        TMitarbeiter *gefunden = l.Suchen(gesucht);

        EXPECT_EQ(
            gefunden, f.treffer ? elemente[static_cast<std::size_t>(f.treffer - 1)] : nullptr);
        EXPECT_EQ(l.GetPos(), f.cursorDanach);
        EXPECT_EQ(l.Count(), static_cast<std::int32_t>(f.nachnamen.size()));
    }
}

TEST(TMaListeSuchen, SecondOfTwoEqualNamesFindsTheFirst)
{
    TMaListe l;
    TMitarbeiter &anna = NeuerMitarbeiter(l, "Maier", "Anna");
    NeuerMitarbeiter(l, "Schulz", "Sven");
    TMitarbeiter &bernd = NeuerMitarbeiter(l, "Maier", "Bernd");

    // Passing an employee who is in the list does not promise to find that one: with equal last
    // names the first wins, and the cursor goes there as well.
    EXPECT_EQ(l.Suchen(bernd), &anna);
    EXPECT_EQ(l.GetPos(), 1);
}

TEST(TMaListeGeheZuZeile, PutsTheCursorOnTheLineFromWhereverItStood)
{
    const struct {
        int zeile;
        int position; // 1-based; 4 is past the end
    } faelle[] = { { -1, 1 }, { 0, 1 }, { 1, 2 }, { 2, 3 }, { 3, 4 }, { 50, 4 } };
    TMaListe l;
    std::vector<TMitarbeiter *> elemente;
    for (const char *n : { "Adam", "Maier", "Schulz" })
        elemente.push_back(&NeuerMitarbeiter(l, n));
    for (const int vorher : { 1, 2, 4 }) {
        for (const auto &fall : faelle) {
            SCOPED_TRACE(testing::Message() << "line " << fall.zeile << " from " << vorher);
            // Brings the cursor to the starting position with the function under test, so the next
            // check must stop the test if that did not work.
            l.GeheZuZeile(vorher - 1);
            ASSERT_EQ(l.GetPos(), vorher);

            TMitarbeiter *m = l.GeheZuZeile(fall.zeile);

            EXPECT_EQ(l.GetPos(), fall.position);
            EXPECT_EQ(m,
                fall.position <= 3 ? elemente[static_cast<std::size_t>(fall.position - 1)]
                                   : nullptr);
        }
    }
}

TEST(TMaListeGeheZuZeile, EmptyListHasNoLine)
{
    TMaListe l;
    EXPECT_EQ(l.GeheZuZeile(0), nullptr);
    EXPECT_EQ(l.GeheZuZeile(2), nullptr);
}

// Deleting the only element leaves the cursor at 1, not at 0 as in a new list, and the search must
// not reset it. The deleted employee is still used as the search key, since Delete only takes it
// out of the list.
TEST(TMaListeSuchen, EmptyListAfterDeletingLeavesTheCursor)
{
    TMaListe l;
    TMitarbeiter &m = NeuerMitarbeiter(l, "Maier");
    l.Delete();
    ASSERT_EQ(l.GetPos(), 1);

    EXPECT_EQ(l.Suchen(m), nullptr);
    EXPECT_EQ(l.GetPos(), 1);
}

// Gives nearly every stored field a value that would show if it were lost or swapped: a negative
// number, umlauts as record bytes, and only some of the weekdays. The hours are exact in binary,
// so they can be compared with ==.
void FuelleAlleFelder(TMitarbeiter &m)
{
    m.SetNachname(AnsiAusUtf8("Müller-Lüdenscheid"));
    m.SetVorname(AnsiAusUtf8("Jörg"));
    m.SetZusatztext("jun.");
    m.SetZusatzzeichen('#');
    m.SetStatus(1);
    m.SetPersNr(-4711);
    m.SetKueche(1);
    m.SetSpuele(1);
    m.SetSpaet(1);
    m.SetMontag(1);
    m.SetMittwoch(1);
    m.SetSamstag(1);
    m.SetSollstunden(37.5);
    m.SetIststunden(6.5);
    m.GetAdresse().SetStrasse(AnsiAusUtf8("Straße des 17. Juni 135"));
    m.GetAdresse().SetPlz("10623");
    m.GetAdresse().SetOrt("Berlin");
    m.GetAdresse().SetTelefon("030 12345678");
}

TEST(TMaListeSpeichern, TwoEmployeesGiveCountAndTwoRecordsInListOrder)
{
    TempVerzeichnis verzeichnis;
    TMaListe l;
    TMitarbeiter &a = NeuerMitarbeiter(l, "Adam", "Eva");
    TMitarbeiter &b = NeuerMitarbeiter(l, "Berg", "Udo");
    FuelleAlleFelder(b);
    l.First();

    l.SaveToFile("mit.dat");

    const std::string datei = DateiLesen("mit.dat");
    // 4 bytes of count and 2 records of 152 bytes make 308.
    EXPECT_EQ(datei.size(), 308u);
    EXPECT_TRUE(GleicheBytes(datei.substr(0, 4), "\x02\x00\x00\x00"sv));
    EXPECT_TRUE(GleicheBytes(datei.substr(4, RecordBytes), RecordVon(a)));
    EXPECT_TRUE(GleicheBytes(datei.substr(4 + RecordBytes), RecordVon(b)));
    EXPECT_EQ(l.GetPos(), 3) << "the save walks the list's own cursor past the last";
    EXPECT_TRUE(l.IsEnd());
}

// An empty list is written as no bytes at all, not as a count of zero. The file starts out with a
// whole record, so the test also sees that old contents disappear.
TEST(TMaListeSpeichern, EmptyListGivesAnEmptyFile)
{
    TempVerzeichnis verzeichnis;
    DateiSchreiben("mit.dat", StaffDatei(1, { std::string(RecordBytes, 'x') }));
    TMaListe l;

    l.SaveToFile("mit.dat");

    EXPECT_TRUE(fs::is_regular_file("mit.dat"));
    EXPECT_EQ(fs::file_size("mit.dat"), 0u);
    EXPECT_EQ(l.GetPos(), 0);
}

TEST(TMaListeSpeichern, SavedAndLoadedIntoANewListEveryFieldComesBack)
{
    TempVerzeichnis verzeichnis;
    TMaListe alt;
    TMitarbeiter &m = NeuerMitarbeiter(alt, "");
    FuelleAlleFelder(m);
    // Set only to show that it does not survive: the records still compare equal, and the loaded
    // employee has it cleared.
    m.SetEingesetzt(3);
    NeuerMitarbeiter(alt, "Zweiter");
    alt.SaveToFile("mit.dat");

    TMaListe neu;
    neu.LoadFromFile("mit.dat");

    ASSERT_EQ(neu.Count(), 2);
    TMitarbeiter *geladen = ElementeVon(neu)[0];
    EXPECT_NE(geladen, &m);
    EXPECT_TRUE(GleicheBytes(RecordVon(*geladen), RecordVon(m)));
    EXPECT_EQ(geladen->GetIststunden(), 6.5);
    EXPECT_EQ(geladen->GetAdresse().GetTelefon(), "030 12345678");
    EXPECT_EQ(geladen->GetNachname(), AnsiAusUtf8("Müller-Lüdenscheid"));
    EXPECT_FALSE(geladen->GetEingesetzt(3)) << "Eingesetzt is not stored";
}

// Texts with characters of longer earlier values behind their lengths, and in
// the second record every byte but the lengths 0xEE: none of it may change on
// the way through the list.
std::string DateiMitAltenZeichen()
{
    // Each text is a length byte followed by a fixed number of characters. Length 3 before
    // "Lieberknecht" makes the value "Lie", and "berknecht" is the leftover that must survive. The
    // sv suffix matters because several pieces contain zero bytes, where a plain C string would
    // end.
    std::string r1(RecordBytes, '\0');
    Setze(r1, 0,
        "\x03"
        "Lieberknecht"sv);
    Setze(r1, 21,
        "\x02"
        "Ottokar"sv);
    Setze(r1, 42,
        "\x00"
        "Prof. Dr."sv);
    Setze(r1, 53, "\xA7\x01\xFF\xFF\xFF\xFF"sv); // Zusatzzeichen, Status, PersNr -1
    Setze(r1, 59, "\x01\x00\x01\x01\x00"sv);
    Setze(r1, 64, "\x01\x01\x00\x01\x01\x00"sv);
    Setze(r1, 70, "\x00\x00\x00\x00\x00\x00\x44\x40"sv); // 40.0
    // Compares equal to 0.0 as a number, so only the byte comparison would notice a lost sign.
    Setze(r1, 78, "\x00\x00\x00\x00\x00\x00\x00\x80"sv); // -0.0
    Setze(r1, 86,
        "\x04"
        "Ringstra\xDF"
        "e 12"sv);
    Setze(r1, 112,
        "\x00"
        "99999"sv);
    Setze(r1, 118,
        "\x04"
        "K\xF6"
        "ln-Deutz"sv);
    Setze(r1, 139,
        "\x05"
        "01234567890\xFF"sv);

    std::string r2(RecordBytes, '\xEE');
    // These are the offsets of the length bytes. Left at 0xEE, they would claim 238 characters,
    // more than any of the fields holds; zero makes each text empty with nothing but old
    // characters behind it.
    for (const std::size_t laenge : { 0, 21, 42, 86, 112, 118, 139 })
        r2[laenge] = '\0';
    return StaffDatei(2, { r1, r2 });
}

TEST(TMaListeSpeichern, LoadedFileIsWrittenBackByteForByte)
{
    TempVerzeichnis verzeichnis;
    const std::string original = DateiMitAltenZeichen();
    DateiSchreiben("mit.dat", original);
    TMaListe l;
    l.LoadFromFile("mit.dat");
    ASSERT_EQ(l.Count(), 2);
    EXPECT_EQ(l.GetElement()->GetNachname(), "Lie");

    // The first save leaves the cursor past the last element, so the second also shows that a save
    // starts from the front wherever the cursor stands.
    l.SaveToFile("kopie.dat");
    l.SaveToFile("mit.dat");

    EXPECT_TRUE(GleicheBytes(DateiLesen("kopie.dat"), original));
    EXPECT_TRUE(GleicheBytes(DateiLesen("mit.dat"), original));
}

TEST(TMaListeSpeichern, FileContentIsWhatASaveWritesAndLeavesTheCursor)
{
    TempVerzeichnis verzeichnis;
    DateiSchreiben("mit.dat", DateiMitAltenZeichen());
    TMaListe l;
    EXPECT_EQ(l.Dateiinhalt(), std::string()) << "an empty list is an empty file";
    l.LoadFromFile("mit.dat");
    FuelleAlleFelder(NeuerMitarbeiter(l, "Dritter"));
    l.GeheZuZeile(1);

    const std::string inhalt = l.Dateiinhalt();

    EXPECT_EQ(l.GetPos(), 2);
    l.SaveToFile("kopie.dat");
    EXPECT_TRUE(GleicheBytes(inhalt, DateiLesen("kopie.dat")));
    EXPECT_EQ(inhalt.size(), 4 + 3 * RecordBytes);
}

// Returns the names in the current directory, without descending into subdirectories. A set makes
// two listings comparable, since the iterator promises no order.
std::set<std::string> Eintraege()
{
    std::set<std::string> namen;
    for (const auto &e : fs::directory_iterator("."))
        namen.insert(e.path().filename().string());
    return namen;
}

struct NichtErstellbar {
    const char *name;
    const char *datei;
    void (*anlegen)();
};

const NichtErstellbar NichtErstellbarFaelle[] = {
    { "a directory", "ordner", [] { fs::create_directory("ordner"); } },
    { "in a missing directory", "fehlt/mit.dat", [] {} },
    { "a socket", "sock.dat", [] { LegeSocketAn("sock.dat"); } },
};

TEST(TMaListeSpeichern, FileThatCannotBeCreatedFailsAndChangesNothing)
{
    for (const NichtErstellbar &f : NichtErstellbarFaelle) {
        SCOPED_TRACE(f.name);
        TempVerzeichnis verzeichnis;
        f.anlegen();
        // Taken after the obstacle is set up, so that the directory or socket itself counts as
        // already there.
        const std::set<std::string> vorher = Eintraege();
        // Gives the type "not found" for a missing path instead of throwing, so the same
        // comparison serves all rows. It also shows that a socket was not replaced by a regular
        // file.
        const auto artVorher = fs::symlink_status(f.datei).type();
        TMaListe l;
        TMitarbeiter &a = NeuerMitarbeiter(l, "Adam");
        TMitarbeiter &b = NeuerMitarbeiter(l, "Berg");

        EXPECT_EQ(MeldungVon<EDateiFehler>([&] { l.SaveToFile(f.datei); }),
            "Datei "s + f.datei + " kann nicht erstellt werden");

        EXPECT_EQ(ElementeVon(l), (std::vector<TMitarbeiter *> { &a, &b }));
        EXPECT_EQ(Eintraege(), vorher) << "no file left behind";
        EXPECT_EQ(fs::symlink_status(f.datei).type(), artVorher);
    }
}

// Runs `aktion` with the process's files limited to `grenze` bytes, as when
// the disk fills up during a save; returns the error's message.
template <typename F> std::string MitDateigrenze(unsigned long grenze, F &&aktion)
{
    Dateigrenze begrenzt(grenze);
    // This text matches neither the expected message nor "(no error)", so a limit that could not
    // be set fails the test instead of going unnoticed.
    if (!begrenzt.Aktiv())
        return "setrlimit failed";
    try {
        aktion();
    } catch (const EDateiFehler &e) {
        return e.what();
    }
    return "(no error)";
}

TEST(TMaListeSpeichern, SaveBrokenOffMidwayLeavesTheOldFileWhole)
{
    TempVerzeichnis verzeichnis;
    const std::string alt = DateiMitAltenZeichen();
    // Written before the limit applies, because the old file alone has 308 bytes. The limit of 200
    // then cuts the save off inside the second record, which begins at 156.
    DateiSchreiben("mit.dat", alt);
    TMaListe l;
    TMitarbeiter &a = NeuerMitarbeiter(l, "Adam");
    TMitarbeiter &b = NeuerMitarbeiter(l, "Berg");
    TMitarbeiter &c = NeuerMitarbeiter(l, "Cramer");

    // The new file would be 460 bytes; only 200 fit.
    EXPECT_EQ(MitDateigrenze(200, [&] { l.SaveToFile("mit.dat"); }),
        "Datei mit.dat kann nicht erstellt werden");

    EXPECT_TRUE(GleicheBytes(DateiLesen("mit.dat"), alt));
    // A single entry means that the broken save left no partial file beside the old one.
    EXPECT_EQ(Eintraege(), std::set<std::string> { "mit.dat" });
    EXPECT_EQ(ElementeVon(l), (std::vector<TMitarbeiter *> { &a, &b, &c }));
}

// Saving through a link must change the file behind it: a new file put in place of "mit.dat" would
// turn the link into a regular file. The mode is set explicitly so that a replacement with default
// permissions would be noticed.
TEST(TMaListeSpeichern, ReplacesTheFileALinkPointsToAndKeepsItsMode)
{
    TempVerzeichnis verzeichnis;
    fs::create_directory("daten");
    DateiSchreiben("daten/echt.dat", "alt");
    const auto modus = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    fs::permissions("daten/echt.dat", modus);
    fs::create_symlink("daten/echt.dat", "mit.dat");
    TMaListe l;
    NeuerMitarbeiter(l, "Adam");

    l.SaveToFile("mit.dat");

    EXPECT_TRUE(fs::is_symlink("mit.dat"));
    EXPECT_EQ(DateiLesen("daten/echt.dat").size(), 4 + RecordBytes);
    EXPECT_EQ(fs::status("daten/echt.dat").permissions(), modus);
}

} // namespace

// The window and the plan hold on to employees by address while the user adds
// more, and a load makes room for a whole file at once: no employee may move
// when the store grows, whichever way it grows.
TEST(TMaLager, EmployeesNeverMoveWhileTheStoreGrows)
{
    TMaLager lager;
    std::vector<std::pair<TMitarbeiter *, std::int32_t>> gesehen;
    const auto anlegen = [&](int anzahl) {
        for (int i = 0; i < anzahl; ++i) {
            TMitarbeiter &m = lager.Neu();
            // Taken before the entry is added, so each number equals the employee's index in
            // creation order.
            const auto nr = static_cast<std::int32_t>(gesehen.size());
            m.SetPersNr(nr);
            gesehen.emplace_back(&m, nr);
        }
    };
    // Grows the store one by one, then with reserved room that is not used up (3 reserved, 2
    // created), then past the reserved room (10000 and 10001), and finally after reserving
    // nothing: 15004 employees in all.
    anlegen(5000);
    lager.Reservieren(3);
    anlegen(2);
    lager.Reservieren(10000);
    anlegen(10001);
    lager.Reservieren(0);
    anlegen(1);

    EXPECT_EQ(lager.Anzahl(), gesehen.size());
    // Reading each number back through the old address shows that the employee is still there; the
    // set shows that no address was given out twice.
    std::set<TMitarbeiter *> verschieden;
    for (const auto &[m, nr] : gesehen) {
        ASSERT_EQ(m->GetPersNr(), nr);
        verschieden.insert(m);
    }
    EXPECT_EQ(verschieden.size(), gesehen.size());
}

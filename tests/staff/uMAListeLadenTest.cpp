#include "uMAListe.h"

#include "StaffTestHilfen.h"
#include "TempVerzeichnis.h"
#include "uFehler.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{

std::string Record(std::string_view nachname, std::int32_t persnr, std::string_view telefon)
{
    TMitarbeiter m;
    m.SetNachname(nachname);
    m.SetVorname("Vorname");
    m.SetPersNr(persnr);
    m.SetDienstag(1);
    m.SetSollstunden(20.0 + persnr);
    m.GetAdresse().SetOrt("Ort");
    m.GetAdresse().SetTelefon(telefon);
    return RecordVon(m);
}

const std::string Records[] = {
    Record("Eins", 1, "0111"),
    Record("Zwei", 2, "0222"),
    Record("Drei", 3, "0333"),
};

// Records 0 to `bis`: the three above, then as many more as a large file needs.
std::vector<std::string> RecordsBis(std::size_t bis)
{
    std::vector<std::string> records;
    for (std::size_t i = 0; i <= bis; ++i)
        records.push_back(i < std::size(Records)
                ? Records[i]
                : Record("N" + std::to_string(i), static_cast<std::int32_t>(i), "0"));
    return records;
}

// Every load test starts from a list that already holds one employee (not
// from the list's store) with the cursor past it, to see both that loading
// appends and where it leaves the cursor.
struct GefuellteListe {
    GefuellteListe()
    {
        vorher.SetNachname("Vorher");
        liste.Append(&vorher);
        liste.Next();
    }
    TMitarbeiter vorher;
    TMaListe liste;
};

struct LadeFall {
    const char *name;
    std::int32_t anzahl; // the count stored in the file
    std::size_t ganze; // whole records in the file
    std::size_t rest; // bytes of the next record after those
    std::size_t erwartet; // employees that must be appended
};

void PrintTo(const LadeFall &f, std::ostream *os)
{
    *os << f.name;
}

const LadeFall LadeFaelle[] = {
    { "CountMatches", 2, 2, 0, 2 },
    { "CountSmallerThanRecords", 1, 2, 0, 1 },
    { "CountLargerThanRecords", 5, 2, 0, 2 },
    { "HugeCount", INT32_MAX, 2, 0, 2 },
    { "HugeCountLastRecordPartial", INT32_MAX, 1, 100, 2 },
    { "CountButNoRecords", 3, 0, 0, 0 },
    { "LastRecordPartial", 3, 2, 86, 3 },
    { "LastRecordOneByte", 2, 1, 1, 2 },
    { "LastRecordAllButOneByte", 2, 1, RecordBytes - 1, 2 },
    { "CountZero", 0, 1, 0, 0 },
    { "CountMinusOne", -1, 1, 0, 0 },
    { "CountMostNegative", INT32_MIN, 2, 0, 0 },
    // Large files are read in pieces of some thousand records: every record
    // must arrive whole and in order whatever piece it falls into, and the
    // count must still stop the load inside a piece.
    { "ExactlyOnePiece", 4096, 4096, 0, 4096 },
    { "OneMoreThanAPiece", 4097, 4097, 0, 4097 },
    { "PartialRecordBehindSeveralPieces", INT32_MAX, 9000, 77, 9001 },
    { "CountEndsInsideTheSecondPiece", 5000, 9000, 0, 5000 },
    { "CountLargerThanALargeFile", 20000, 9000, 0, 9000 },
};

class TMaListeLaden : public testing::TestWithParam<LadeFall>
{
};

TEST_P(TMaListeLaden, AppendsTheRecordsTheFileHoldsAndGoesToTheFirst)
{
    const LadeFall &f = GetParam();
    TempVerzeichnis verzeichnis;
    const std::vector<std::string> records = RecordsBis(f.ganze);
    std::string datei = Int32LE(f.anzahl);
    for (std::size_t i = 0; i < f.ganze; ++i)
        datei += records[i];
    datei += records[f.ganze].substr(0, f.rest);
    DateiSchreiben("mit.dat", datei);
    GefuellteListe g;

    g.liste.LoadFromFile("mit.dat");

    EXPECT_EQ(g.liste.GetPos(), 1) << "First is called whatever the count";
    EXPECT_EQ(g.liste.Lager().Anzahl(), f.erwartet) << "employees created";
    const std::vector<TMitarbeiter *> elemente = ElementeVon(g.liste);
    ASSERT_EQ(elemente.size(), 1 + f.erwartet);
    EXPECT_EQ(elemente[0], &g.vorher);
    for (std::size_t i = 0; i < f.erwartet; ++i) {
        // A partial record keeps the unread rest at the initial zeros.
        const std::string erwartet = i < f.ganze
            ? records[i]
            : records[i].substr(0, f.rest) + std::string(RecordBytes - f.rest, '\0');
        ASSERT_TRUE(GleicheBytes(RecordVon(*elemente[1 + i]), erwartet)) << "record " << i;
    }
    EXPECT_TRUE(GleicheBytes(DateiLesen("mit.dat"), datei)) << "loading does not write";
}

INSTANTIATE_TEST_SUITE_P(CountAndRecords, TMaListeLaden, testing::ValuesIn(LadeFaelle),
    [](const testing::TestParamInfo<LadeFall> &info) { return std::string(info.param.name); });

TEST(TMaListeLadenKlein, MissingOrEmptyFileAddsNothingAndLeavesTheCursor)
{
    for (const bool vorhanden : { false, true }) {
        SCOPED_TRACE(vorhanden ? "empty file" : "missing file");
        TempVerzeichnis verzeichnis;
        if (vorhanden)
            DateiSchreiben("mit.dat", "");
        GefuellteListe g;

        g.liste.LoadFromFile("mit.dat");

        EXPECT_EQ(g.liste.GetPos(), 2);
        EXPECT_EQ(g.liste.Count(), 1);
        EXPECT_TRUE(fs::is_regular_file("mit.dat"));
        EXPECT_EQ(fs::file_size("mit.dat"), 0u);
    }
}

TEST(TMaListeLadenKlein, FileOfOneToThreeBytesAddsNothingButGoesToTheFirst)
{
    for (const std::string_view bytes :
        { "\x01"sv, "\x02\x00"sv, "\xFF\xFF\xFF"sv, "\x00\x00\x00"sv }) {
        SCOPED_TRACE(std::to_string(bytes.size()) + " bytes");
        TempVerzeichnis verzeichnis;
        DateiSchreiben("mit.dat", std::string(bytes));
        GefuellteListe g;

        g.liste.LoadFromFile("mit.dat");

        EXPECT_EQ(g.liste.Count(), 1);
        EXPECT_EQ(g.liste.GetPos(), 1);
        EXPECT_EQ(g.liste.Lager().Anzahl(), 0u);
    }
}

TEST(TMaListeLadenKlein, LengthByteOverCapacityIsReadAsCapacityAndTheNextRecordStillFits)
{
    TempVerzeichnis verzeichnis;
    std::string kaputt(RecordBytes, '\0');
    Setze(kaputt, 0,
        "\x05"
        "Kaputt"sv);
    Setze(kaputt, 139,
        "\x30"
        "0123456789AB"sv); // 48 would reach into the next record
    DateiSchreiben("mit.dat", StaffDatei(2, { kaputt, Records[1] }));
    TMaListe l;

    l.LoadFromFile("mit.dat");

    const std::vector<TMitarbeiter *> elemente = ElementeVon(l);
    ASSERT_EQ(elemente.size(), 2u);
    EXPECT_EQ(elemente[0]->GetAdresse().GetTelefon(), "0123456789AB");
    EXPECT_TRUE(GleicheBytes(RecordVon(*elemente[1]), Records[1]));
}

TEST(TMaListeLadenKlein, LoadingTwiceAppendsEveryEmployeeTwiceInFileOrder)
{
    TempVerzeichnis verzeichnis;
    DateiSchreiben("mit.dat", StaffDatei(2, { Records[0], Records[1] }));
    GefuellteListe g;

    g.liste.LoadFromFile("mit.dat");
    g.liste.LoadFromFile("mit.dat");

    EXPECT_EQ(g.liste.GetPos(), 1);
    const std::vector<TMitarbeiter *> elemente = ElementeVon(g.liste);
    ASSERT_EQ(elemente.size(), 5u);
    EXPECT_EQ(elemente[0], &g.vorher);
    for (std::size_t i = 1; i < 5; ++i)
        EXPECT_TRUE(GleicheBytes(RecordVon(*elemente[i]), Records[(i - 1) % 2])) << i;
    EXPECT_NE(elemente[1], elemente[3]) << "each load creates its own employees";
    EXPECT_EQ(g.liste.Lager().Anzahl(), 4u);
}

struct LadeFehler {
    const char *name;
    const char *datei;
    void (*anlegen)();
    const char *meldung; // what follows the file's name
};

// The writing end of the pipe below, kept open so that reading it neither
// blocks nor ends.
int PipeSchreiber = -1;

// A named pipe that holds one whole staff file of one employee.
void LegePipeAn()
{
    ASSERT_EQ(::mkfifo("pipe.dat", 0600), 0) << std::strerror(errno);
    PipeSchreiber = ::open("pipe.dat", O_RDWR | O_NONBLOCK);
    ASSERT_GE(PipeSchreiber, 0) << std::strerror(errno);
    const std::string datei = StaffDatei(1, { Record("Rohr", 1, "") });
    ASSERT_EQ(
        ::write(PipeSchreiber, datei.data(), datei.size()), static_cast<ssize_t>(datei.size()));
}

const LadeFehler LadeFehlerFaelle[] = {
    { "a socket", "sock.dat", [] { LegeSocketAn("sock.dat"); }, "kann nicht geöffnet werden" },
    // Neither would ever end: a pipe whose writer stays, a device that
    // never runs dry.
    { "a named pipe", "pipe.dat", LegePipeAn, "kann nicht geöffnet werden" },
    { "a device", "/dev/zero", [] {}, "kann nicht geöffnet werden" },
    { "a directory", "ordner", [] { fs::create_directory("ordner"); },
        "kann nicht erstellt werden" },
    { "in a missing directory", "fehlt/mit.dat", [] {}, "kann nicht erstellt werden" },
};

TEST(TMaListeLadenKlein, FileThatCannotBeOpenedOrCreatedFailsAndLeavesTheList)
{
    for (const LadeFehler &f : LadeFehlerFaelle) {
        SCOPED_TRACE(f.name);
        TempVerzeichnis verzeichnis;
        f.anlegen();
        const auto artVorher = fs::symlink_status(f.datei).type();
        GefuellteListe g;

        EXPECT_EQ(MeldungVon<EDateiFehler>([&] { g.liste.LoadFromFile(f.datei); }),
            "Datei "s + f.datei + " " + f.meldung);

        EXPECT_EQ(g.liste.Count(), 1);
        EXPECT_EQ(g.liste.GetPos(), 2);
        EXPECT_EQ(fs::symlink_status(f.datei).type(), artVorher);
        EXPECT_FALSE(fs::exists("fehlt"));
        if (PipeSchreiber >= 0) {
            ::close(PipeSchreiber);
            PipeSchreiber = -1;
        }
    }
}

} // namespace

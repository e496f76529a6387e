// A CSV file is read whole or not at all: a read that fails on the way,
// a folder, a pipe or a missing file are errors, never a shorter file.

#include "uCsv.h"
#include "uFehler.h"

#include "TempVerzeichnis.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <istream>
#include <stdexcept>
#include <streambuf>
#include <string>

#include <sys/stat.h>

namespace
{

// A stream that fails after the first `gut` bytes, as a disk that breaks
// while the file is read.
class BrechenderPuffer : public std::streambuf
{
public:
    BrechenderPuffer(std::string inhalt, std::size_t gut)
        : Inhalt(std::move(inhalt))
        , Gut(gut)
    {
    }

protected:
    int_type underflow() override
    {
        if (Stelle >= Inhalt.size())
            return traits_type::eof();
        if (Stelle >= Gut)
            throw std::runtime_error("EIO");
        const std::size_t n = std::min<std::size_t>(16, Gut - Stelle);
        Stueck.assign(Inhalt, Stelle, n);
        Stelle += n;
        setg(Stueck.data(), Stueck.data(), Stueck.data() + Stueck.size());
        return traits_type::to_int_type(Stueck[0]);
    }

private:
    std::string Inhalt;
    std::size_t Gut;
    std::size_t Stelle = 0;
    std::string Stueck;
};

TEST(CsvDateiLesen, EinLesefehlerMittenInDerDateiIstEinFehlerDerGanzenDatei)
{
    std::string inhalt;
    for (int i = 0; i < 2000; ++i)
        inhalt += "1;2026-12-21;2026-12-23;Urlaub\n";
    BrechenderPuffer puffer(inhalt, inhalt.size() / 2);
    std::istream ein(&puffer);
    try {
        CsvDateiLesen(ein, "ab.csv");
        ADD_FAILURE() << "read in part without an error";
    } catch (const EDateiFehler &fehler) {
        EXPECT_STREQ(fehler.what(), "Datei ab.csv kann nicht gelesen werden");
    }
    // Without the fault the whole file comes back.
    BrechenderPuffer ganz(inhalt, inhalt.size());
    std::istream ganzEin(&ganz);
    EXPECT_EQ(CsvDateiLesen(ganzEin, "ab.csv"), inhalt);
}

TEST(CsvDateiLesen, EinOrdnerOderNichtsIstKeineDatei)
{
    TempVerzeichnis verzeichnis;
    std::filesystem::create_directory("ordner.csv");
    EXPECT_THROW(CsvDateiLesen("ordner.csv"), EDateiFehler);
    EXPECT_THROW(CsvDateiLesen("fehlt.csv"), EDateiFehler);
    // A pipe would wait for a writer for ever.
    ASSERT_EQ(::mkfifo("rohr.csv", 0600), 0);
    EXPECT_THROW(CsvDateiLesen("rohr.csv"), EDateiFehler);
    DateiSchreiben("da.csv", "1;2026-12-21;2026-12-23;Urlaub\n");
    EXPECT_EQ(CsvDateiLesen("da.csv"), "1;2026-12-21;2026-12-23;Urlaub\n");
}

} // namespace

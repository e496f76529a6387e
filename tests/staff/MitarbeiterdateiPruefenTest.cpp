// A staff file that no program of ours wrote is named for what it is, by
// record; loading it stays as tolerant as before. A save keeps the file it
// replaces as NAME.bak.

#include "uMAListe.h"

#include "StaffTestHilfen.h"
#include "TempVerzeichnis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <random>

namespace fs = std::filesystem;

namespace
{

// Builds the bytes of one sound record. The buffer gets its full RecordBytes before SchreibeIn
// runs, because that writes through a bare pointer and cannot make the string grow.
std::string Satz(std::int32_t persnr)
{
    TMitarbeiter m;
    m.SetNachname("Nachname");
    m.SetVorname("Vorname");
    m.SetPersNr(persnr);
    m.SetKueche(1);
    m.SetMontag(1);
    m.SetSollstunden(38.5);
    m.SetIststunden(12.0);
    m.GetAdresse().SetOrt("Ort");
    std::string record(RecordBytes, '\0');
    m.SchreibeIn(reinterpret_cast<unsigned char *>(record.data()));
    return record;
}

// The sound file that the damaged cases start from. Its count matches its records, and each call
// builds the same bytes anew, so a test can also use it as the expected content.
std::string DreiSaetze()
{
    return StaffDatei(3, { Satz(1), Satz(2), Satz(3) });
}

// Byte offsets in the file: the count, then 152 bytes per record.
std::size_t In(int satz, std::size_t offset)
{
    // Records count from 1, as in the findings: In(2, 54) is 4 + 152 + 54 = 210. With offset 0 the
    // result is also the length of everything before that record, which is how the cases cut files
    // short.
    return 4 + static_cast<std::size_t>(satz - 1) * RecordBytes + offset;
}

std::string MitDouble(std::string datei, std::size_t stelle, double wert)
{
    // Copied bytewise because the position need not be aligned for a double: In(1, 70) is 74. All
    // eight bytes must lie inside the file, since memcpy does not check.
    std::memcpy(datei.data() + stelle, &wert, sizeof wert);
    return datei;
}

std::string MitByte(std::string datei, std::size_t stelle, unsigned char wert)
{
    // Replaces one byte by one, so the length stays and later offsets remain valid.
    datei.replace(stelle, 1, 1, static_cast<char>(wert));
    return datei;
}

// The name also becomes part of the test's name, so it must be unique and hold only letters,
// digits or underscores.
struct Fall {
    const char *name;
    // A function, so that the content is built only when the test runs.
    std::function<std::string()> inhalt;
    // Empty: the file is sound.
    std::string befund;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Fall.
// Failure messages then show the case's name.
void PrintTo(const Fall &fall, std::ostream *os)
{
    *os << fall.name;
}

std::string Zufallsbytes(std::size_t n)
{
    // The fixed seed gives the same bytes on every run, and a shorter result is the beginning of a
    // longer one.
    std::mt19937 zufall(7);
    std::string bytes(n, '\0');
    for (char &c : bytes)
        c = static_cast<char>(zufall());
    return bytes;
}

const Fall Faelle[] = {
    { "Gesund", DreiSaetze, "" },
    { "Leer", [] { return std::string(); }, "" },
    { "Abgeschnitten", [] { return DreiSaetze().substr(0, In(3, 100)); }, "Satz 3 unvollständig" },
    { "SaetzeFehlen", [] { return DreiSaetze().substr(0, In(2, 0)); }, "Satz 2 bis 3 fehlen" },
    { "Angehaengt", [] { return DreiSaetze() + "xyz"; }, "nach Satz 3 folgen 3 weitere Bytes" },
    { "AnzahlNegativ", [] { return StaffDatei(-2, { Satz(1) }); },
        "Anzahl -2, nach der Anzahl folgen 152 weitere Bytes" },
    { "AnzahlHalb", [] { return std::string("\x03\x00", 2); }, "Anzahl unvollständig" },
    { "Status41", [] { return MitByte(DreiSaetze(), In(2, 54), 41); }, "Satz 2 Status 41" },
    // The statuses a record may hold are 0 to 3: the first one past them.
    { "Status3", [] { return MitByte(DreiSaetze(), In(2, 54), 3); }, "" },
    { "Status4", [] { return MitByte(DreiSaetze(), In(2, 54), 4); }, "Satz 2 Status 4" },
    { "NachnameZuLang", [] { return MitByte(DreiSaetze(), In(1, 0), 200); },
        "Satz 1 Nachname mit 200 Zeichen" },
    { "OrtZuLang", [] { return MitByte(DreiSaetze(), In(3, 118), 21); },
        "Satz 3 Ort mit 21 Zeichen" },
    { "KuecheZwei", [] { return MitByte(DreiSaetze(), In(3, 59), 2); }, "Satz 3 Küche 2" },
    { "SamstagFF", [] { return MitByte(DreiSaetze(), In(1, 69), 0xFF); }, "Satz 1 Samstag 255" },
    { "SollstundenNaN",
        [] { return MitDouble(DreiSaetze(), In(1, 70), std::numeric_limits<double>::quiet_NaN()); },
        "Satz 1 Sollstunden nan" },
    { "IststundenNegativ", [] { return MitDouble(DreiSaetze(), In(2, 78), -1.5); },
        "Satz 2 Iststunden -1,5" },
    // A week has 168 hours: as many may be the target, not one more.
    { "Sollstunden168", [] { return MitDouble(DreiSaetze(), In(3, 70), 168.0); }, "" },
    { "Sollstunden169", [] { return MitDouble(DreiSaetze(), In(3, 70), 169.0); },
        "Satz 3 Sollstunden 169" },
    { "Mehreres",
        [] {
            return MitByte(MitByte(DreiSaetze(), In(1, 54), 41), In(2, 60), 7).substr(0, In(3, 10));
        },
        "Satz 1 Status 41, Satz 2 Büffet 7, Satz 3 unvollständig" },
};

class Mitarbeiterdatei : public ::testing::TestWithParam<Fall>
{
protected:
    TempVerzeichnis verzeichnis;
    // Must stay below verzeichnis: members are initialized in the order of their declaration.
    const std::string datei = verzeichnis.Datei("mit.dat");
};

TEST_P(Mitarbeiterdatei, BefundNenntWasNichtStimmt)
{
    DateiSchreiben(datei, GetParam().inhalt());
    const std::string befund = TMaListe::DateiPruefen(datei);
    if (GetParam().befund.empty())
        EXPECT_EQ(befund, "");
    else
        EXPECT_EQ(befund,
            "Die Datei " + datei
                + " ist beschädigt oder keine Mitarbeiterdatei: " + GetParam().befund);
    // Loading is as tolerant as it was: what is there is loaded.
    TMaListe liste;
    EXPECT_NO_THROW(liste.LoadFromFile(datei));
}

INSTANTIATE_TEST_SUITE_P(Staff, Mitarbeiterdatei, ::testing::ValuesIn(Faelle),
    [](const auto &info) { return std::string(info.param.name); });

// Files of other programs are never taken for a staff file.
TEST(MitarbeiterdateiFremd, TextPdfUndZufallWerdenErkannt)
{
    TempVerzeichnis verzeichnis;
    const std::string datei = verzeichnis.Datei("fremd");
    const std::string anfang
        = "Die Datei " + datei + " ist beschädigt oder keine Mitarbeiterdatei: ";
    std::string text;
    for (int i = 0; i < 40; ++i)
        text += "Liebe Grüße und bis bald.\n";
    std::string pdf = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n1 0 obj\n<< /Type /Catalog >>\nendobj\n";
    pdf += std::string(600, ' ') + "%%EOF\n";
    // The last content is exactly as long as a file with one record.
    for (const std::string &inhalt : { text, pdf, Zufallsbytes(3000), Zufallsbytes(4 + 152) }) {
        DateiSchreiben(datei, inhalt);
        const std::string befund = TMaListe::DateiPruefen(datei);
        EXPECT_EQ(befund.substr(0, anfang.size()), anfang) << befund;
        // A long list of findings is cut short.
        EXPECT_LT(befund.size(), anfang.size() + 400) << befund;
    }
}

class Sicherung : public ::testing::Test
{
protected:
    TempVerzeichnis verzeichnis;
    const std::string datei = verzeichnis.Datei("mit.dat");
    const std::string bak = verzeichnis.Datei("mit.dat.bak");
};

TEST_F(Sicherung, SpeichernBehaeltDieVorigeDatei)
{
    TMaListe liste;
    liste.SaveToFile(datei);
    // A new file has no previous one.
    EXPECT_FALSE(fs::exists(bak));
    DateiSchreiben(datei, DreiSaetze());
    // Read from disk before the list touches the file, so the backup is compared byte for byte
    // with what was there.
    const std::string erste = DateiLesen(datei);

    liste.LoadFromFile(datei);
    liste.Delete();
    liste.SaveToFile(datei);
    EXPECT_EQ(DateiLesen(bak), erste);
    const std::string zweite = DateiLesen(datei);
    // If the two were equal, the checks of the backup below could not tell the generations apart.
    EXPECT_NE(zweite, erste);

    // One generation: the next save keeps the second.
    liste.First();
    liste.Delete();
    liste.SaveToFile(datei);
    EXPECT_EQ(DateiLesen(bak), zweite);
    // Saving what the file holds already keeps the older generation.
    liste.SaveToFile(datei);
    // The file now holds the third content. Backing up on this save too would have put that over
    // the second.
    EXPECT_EQ(DateiLesen(bak), zweite);
    // Nothing but the file and its backup may remain, so a leftover temporary file would fail
    // here.
    for (const auto &eintrag : fs::directory_iterator(verzeichnis.Pfad()))
        EXPECT_TRUE(
            eintrag.path().filename() == "mit.dat" || eintrag.path().filename() == "mit.dat.bak")
            << eintrag.path();
}

TEST_F(Sicherung, UnsicherbareVorigeDateiVerhindertDasSpeichern)
{
    DateiSchreiben(datei, DreiSaetze());
    // A directory where the backup goes: the save is refused, the file stays.
    fs::create_directory(bak);
    // An empty list, so a save that went through would visibly replace the three records.
    TMaListe liste;
    EXPECT_THROW(liste.SaveToFile(datei), EDateiFehler);
    EXPECT_EQ(DateiLesen(datei), DreiSaetze());
}

} // namespace

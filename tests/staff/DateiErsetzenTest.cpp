// The file replacement: the new content is synced before the rename, the
// folder after it, and a failure of either is reported, leaving the old
// file as it was. The system calls are made to fail through the seam; the
// real-disk cases stay beside them.

#include "uDateiErsetzen.h"
#include "uFehler.h"
#include "uMAListe.h"

#include "StaffTestHilfen.h"
#include "TempVerzeichnis.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{

// What the seam saw, and which call is to fail.
struct Aufzeichnung {
    std::vector<bool> syncAufOrdner; // per fsync: whether it was the folder's
    int renames = 0;
    bool dateiSyncScheitert = false;
    bool ordnerSyncScheitert = false;
    bool renameScheitert = false;
};

Aufzeichnung *Aktuell = nullptr;

int FalschesSync(int fd)
{
    struct stat info {
    };
    const bool ordner = ::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode);
    Aktuell->syncAufOrdner.push_back(ordner);
    if ((ordner && Aktuell->ordnerSyncScheitert) || (!ordner && Aktuell->dateiSyncScheitert)) {
        errno = EIO;
        return -1;
    }
    return ::fsync(fd);
}

int FalschesRename(const char *alt, const char *neu)
{
    ++Aktuell->renames;
    if (Aktuell->renameScheitert) {
        errno = EXDEV;
        return -1;
    }
    return ::rename(alt, neu);
}

class Ersetzen : public ::testing::Test
{
protected:
    void SetUp() override
    {
        vorher = ErsetzenAufrufe();
        Aktuell = &aufzeichnung;
        ErsetzenAufrufe() = { FalschesSync, FalschesRename };
        DateiSchreiben(datei, "alt");
    }
    void TearDown() override
    {
        ErsetzenAufrufe() = vorher;
        Aktuell = nullptr;
    }

    // Nothing but the file (and what the test names) is left in the folder.
    std::vector<std::string> Dateien() const
    {
        std::vector<std::string> namen;
        for (const auto &eintrag : fs::directory_iterator(verzeichnis.Pfad()))
            namen.push_back(eintrag.path().filename().string());
        std::sort(namen.begin(), namen.end());
        return namen;
    }

    TempVerzeichnis verzeichnis;
    const std::string datei = verzeichnis.Datei("mit.dat");
    Aufzeichnung aufzeichnung;
    TErsetzenAufrufe vorher {};
};

TEST_F(Ersetzen, SynctDieDateiVorUndDenOrdnerNachDemUmbenennen)
{
    ASSERT_TRUE(DateiErsetzen(datei, "neu"));
    EXPECT_EQ(DateiLesen(datei), "neu");
    EXPECT_EQ(aufzeichnung.renames, 1);
    // First the content, then the folder that got the new name.
    EXPECT_EQ(aufzeichnung.syncAufOrdner, (std::vector<bool> { false, true }));
}

TEST_F(Ersetzen, OhneSyncWirdNichtsGesynct)
{
    ASSERT_TRUE(DateiErsetzen(datei, "neu", false));
    EXPECT_EQ(DateiLesen(datei), "neu");
    EXPECT_TRUE(aufzeichnung.syncAufOrdner.empty());
}

TEST_F(Ersetzen, GescheitertesSyncDerDateiLaesstDieAlteStehen)
{
    aufzeichnung.dateiSyncScheitert = true;
    EXPECT_FALSE(DateiErsetzen(datei, "neu"));
    EXPECT_EQ(DateiLesen(datei), "alt");
    EXPECT_EQ(aufzeichnung.renames, 0);
    EXPECT_EQ(Dateien(), std::vector<std::string> { "mit.dat" });
}

TEST_F(Ersetzen, GescheitertesUmbenennenWirdGemeldetUndRaeumtAuf)
{
    aufzeichnung.renameScheitert = true;
    EXPECT_FALSE(DateiErsetzen(datei, "neu"));
    EXPECT_EQ(DateiLesen(datei), "alt");
    EXPECT_EQ(Dateien(), std::vector<std::string> { "mit.dat" });

    // The two-step form for several files says the same.
    const std::optional<TErsatz> ersatz = ErsatzSchreiben(datei, "neu", true);
    ASSERT_TRUE(ersatz);
    EXPECT_FALSE(ErsatzEinsetzen(*ersatz));
    EXPECT_EQ(DateiLesen(datei), "alt");
    EXPECT_EQ(Dateien(), std::vector<std::string> { "mit.dat" });
}

TEST_F(Ersetzen, GescheitertesSyncDesOrdnersIstKeinGespeichert)
{
    aufzeichnung.ordnerSyncScheitert = true;
    EXPECT_FALSE(DateiErsetzen(datei, "neu"));
}

// The staff list's save reports each of them, for the file and for its
// backup, and leaves the file as it was unless the rename went through.
TEST_F(Ersetzen, SpeichernDerListeMeldetJedenFehler)
{
    DateiSchreiben(datei, StaffDatei(0, {}));
    const std::string alt = DateiLesen(datei);
    TMaListe liste;
    NeuerMitarbeiter(liste, "Meier", "Hans");
    struct Fall {
        const char *name;
        std::function<void(Aufzeichnung &)> einrichten;
        bool dateiUnveraendert;
    };
    const Fall faelle[] = {
        { "Sync der Datei", [](Aufzeichnung &a) { a.dateiSyncScheitert = true; }, true },
        { "Umbenennen", [](Aufzeichnung &a) { a.renameScheitert = true; }, true },
        // The rename went through, but the save is not known to last.
        { "Sync des Ordners", [](Aufzeichnung &a) { a.ordnerSyncScheitert = true; }, false },
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        DateiSchreiben(datei, alt);
        aufzeichnung = {};
        fall.einrichten(aufzeichnung);
        EXPECT_EQ(MeldungVon<EDateiFehler>([&] { liste.SaveToFile(datei); }),
            "Datei " + datei + " kann nicht erstellt werden");
        if (fall.dateiUnveraendert) {
            EXPECT_EQ(DateiLesen(datei), alt);
        }
        for (const std::string &name : Dateien())
            EXPECT_TRUE(name == "mit.dat" || name == "mit.dat.bak") << name;
    }
}

// Several files together, as an export writes them: a file that cannot be
// written, or whose content cannot be made, leaves every file as it was and
// nothing beside them; the fault names the file.
TEST(ErsetzenAufDerPlatte, MehrereDateienAlleOderKeine)
{
    TempVerzeichnis verzeichnis;
    const std::vector<std::string> namen { verzeichnis.Datei("a.ics"), verzeichnis.Datei("b.ics"),
        verzeichnis.Datei("c.ics") };
    for (const std::string &name : namen)
        DateiSchreiben(name, "alt");
    auto alleAlt = [&] {
        for (const std::string &name : namen)
            EXPECT_EQ(DateiLesen(name), "alt") << name;
        EXPECT_EQ(
            std::distance(fs::directory_iterator(verzeichnis.Pfad()), fs::directory_iterator()), 3);
    };

    EXPECT_THROW(DateienErsetzen(namen,
                     [](std::size_t i) -> std::string {
                         if (i == 2)
                             throw std::runtime_error("kein Inhalt");
                         return "neu";
                     }),
        std::runtime_error);
    alleAlt();

    // The second is a folder: no file can take its place.
    fs::remove(namen[1]);
    fs::create_directory(namen[1]);
    try {
        DateienErsetzen(namen, [](std::size_t) { return std::string("neu"); });
        ADD_FAILURE() << "a folder was replaced";
    } catch (const EDateiFehler &fehler) {
        EXPECT_EQ(std::string(fehler.what()), "Datei " + namen[1] + " kann nicht erstellt werden");
    }
    EXPECT_EQ(DateiLesen(namen[0]), "alt");
    EXPECT_EQ(DateiLesen(namen[2]), "alt");
    EXPECT_TRUE(fs::is_directory(namen[1]));
    EXPECT_EQ(
        std::distance(fs::directory_iterator(verzeichnis.Pfad()), fs::directory_iterator()), 3);

    fs::remove(namen[1]);
    DateiSchreiben(namen[1], "alt");
    alleAlt();
    DateienErsetzen(namen, [](std::size_t i) { return "neu " + std::to_string(i); });
    for (std::size_t i = 0; i < namen.size(); ++i)
        EXPECT_EQ(DateiLesen(namen[i]), "neu " + std::to_string(i));
}

// On the real disk, without the seam: the content is replaced whole, with
// the rights of the file it replaces, and nothing is left beside it.
TEST(ErsetzenAufDerPlatte, ErsetztDenInhaltUndBehaeltDieRechte)
{
    TempVerzeichnis verzeichnis;
    const std::string datei = verzeichnis.Datei("mit.dat");
    DateiSchreiben(datei, std::string(100000, 'a'));
    fs::permissions(datei, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_TRUE(DateiErsetzen(datei, "kurz"));
    EXPECT_EQ(DateiLesen(datei), "kurz");
    EXPECT_EQ(fs::status(datei).permissions() & fs::perms::all,
        fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(
        std::distance(fs::directory_iterator(verzeichnis.Pfad()), fs::directory_iterator()), 1);
    // A folder cannot be replaced by a file; the folder stays.
    fs::create_directory(verzeichnis.Datei("ordner"));
    EXPECT_FALSE(DateiErsetzen(verzeichnis.Datei("ordner"), "x"));
    EXPECT_TRUE(fs::is_directory(verzeichnis.Datei("ordner")));
}

} // namespace

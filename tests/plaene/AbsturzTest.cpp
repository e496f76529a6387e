// A writer killed at random moments: the file stays whole and holds exactly
// the edits that were committed, in order, and none half.

#include "PlaeneHilfen.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <thread>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{

const TKalenderwoche KW52 { 2026, 52 };
// Edit i staffs cell i - 1 of the first three workplaces with person i and,
// in the same transaction, sets the counter block to person i as well.
constexpr int Zellen = 3 * PlanTage * PlanBloecke;
constexpr int ZaehlerPlatz = 3;

TPlanPerson PersonNr(int i)
{
    return { i, "Nachname " + std::to_string(i), "Vorname" };
}

TBlockAenderung ZellenAenderung(int i)
{
    const int zelle = i - 1;
    return { zelle % (PlanTage * PlanBloecke) / PlanBloecke + 1, zelle / (PlanTage * PlanBloecke),
        zelle % PlanBloecke + 1, PersonNr(i), i % 2 == 0 };
}

// The number of edits the week holds, after checking that they are edits
// 1..n and nothing else.
int GehalteneAenderungen(const TGehalteneWoche &woche)
{
    const TPlanPerson *zaehler = woche.PersonIn(PlanTage, ZaehlerPlatz, PlanBloecke);
    const int n = zaehler ? zaehler->PersNr : 0;
    for (int i = 1; i <= Zellen; ++i) {
        const TBlockAenderung a = ZellenAenderung(i);
        const TPlanPerson *person = woche.PersonIn(a.Tag, a.Platz, a.Block);
        if (i <= n) {
            EXPECT_TRUE(person && *person == PersonNr(i)) << "edit " << i << " of " << n;
            EXPECT_EQ(woche.Block(a.Tag, a.Platz, a.Block).Festgehalten, a.Festgehalten);
        } else {
            EXPECT_EQ(person, nullptr) << "edit " << i << " beyond " << n;
        }
    }
    return n;
}

struct TLauf {
    int status = -1;
    std::string fehler;
};

// personalplan --woche on the file, as a user runs it.
TLauf WocheAusgeben(const std::string &datei)
{
    const std::string aufruf = std::string("'") + PERSONALPLAN + "' --woche 2026-W52 --plaene '"
        + datei + "' >/dev/null 2>personalplan-fehler.txt";
    const int status = std::system(aufruf.c_str());
    return { WIFEXITED(status) ? WEXITSTATUS(status) : -1, DateiLesen("personalplan-fehler.txt") };
}

[[noreturn]] void Schreiber(const std::string &datei)
{
    try {
        TPlanablage ablage(datei);
        if (ablage.NurLesend())
            ::_exit(3);
        const auto woche = ablage.LadeWoche(KW52);
        const TPlanPerson *zaehler = woche->PersonIn(PlanTage, ZaehlerPlatz, PlanBloecke);
        for (int i = zaehler ? zaehler->PersNr + 1 : 1; i <= Zellen; ++i)
            ablage.SchreibeAenderung(KW52,
                { ZellenAenderung(i), { PlanTage, ZaehlerPlatz, PlanBloecke, PersonNr(i), true } });
    } catch (const std::exception &fehler) {
        std::fprintf(stderr, "writer: %s\n", fehler.what());
        ::_exit(2);
    }
    ::_exit(0);
}

TEST_F(PlaeneTest, GetoeteterSchreiberHinterlaesstEinenAnfangDerAenderungen)
{
    {
        TPlanablage ablage(datei);
        ablage.SpeichereWoche(LeereWoche(KW52));
    }
    const unsigned saat = 20261221;
    std::mt19937 zufall(saat);
    std::uniform_int_distribution<int> wartezeit(1, 150);
    const auto beginn = std::chrono::steady_clock::now();
    int bisher = 0;
    int getoetet = 0;
    for (int runde = 0; runde < 20 && bisher < Zellen
         && std::chrono::steady_clock::now() - beginn < std::chrono::seconds(10);
         ++runde) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0)
            Schreiber(datei);
        const int ms = wartezeit(zufall);
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        ::kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        if (WIFSIGNALED(status))
            ++getoetet;
        else
            ASSERT_EQ(WEXITSTATUS(status), 0) << "the writer failed, round " << runde;

        // No window holds the file: the command line takes back what the
        // writer left half done and prints the week (1: not all staffed).
        const TLauf lauf = WocheAusgeben(datei);
        EXPECT_EQ(lauf.status, 1) << lauf.fehler << "round " << runde;

        TPlanablage ablage(datei);
        ASSERT_FALSE(ablage.NurLesend());
        ASSERT_EQ(ablage.Datenbank().Ausfuehren("PRAGMA integrity_check"), "ok")
            << "seed " << saat << ", round " << runde;
        const auto woche = ablage.LadeWoche(KW52);
        ASSERT_TRUE(woche.has_value());
        const int jetzt = GehalteneAenderungen(*woche);
        EXPECT_GE(jetzt, bisher) << "a committed edit was lost, round " << runde;
        bisher = jetzt;
        if (HasFailure())
            return;
    }
    // Else the test showed nothing.
    EXPECT_GT(getoetet, 0);
    EXPECT_GT(bisher, 0);
    RecordProperty("Aenderungen", bisher);
    RecordProperty("Getoetet", getoetet);
}

} // namespace

namespace
{

// A writer that dies after SQLite wrote changed pages into the file leaves
// the journal hot. While a window holds the file, a reader may not roll it
// back: it says that the window must be closed first and changes nothing.
// Once no window holds it, the command line rolls it back and reads.
TEST_F(PlaeneTest, HalberSchreibvorgangWirdOhneFensterZurueckgenommen)
{
    const TGehalteneWoche alt = LeereWoche(KW52);
    {
        TPlanablage ablage(datei);
        ablage.SpeichereWoche(alt);
    }
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // A cache of a few pages spills into the file long before the
        // commit; dying then leaves a hot journal behind.
        TSqlDatenbank db(datei, false, false);
        db.Ausfuehren("PRAGMA cache_size = 2");
        db.Ausfuehren("BEGIN IMMEDIATE");
        for (int i = 0; i < 3000; ++i)
            db.Ausfuehren("INSERT INTO person (persnr, nachname, vorname) VALUES ("
                + std::to_string(i) + ", 'Nachname mit etwas Text', 'Vorname')");
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(std::filesystem::exists(datei + "-journal"));
    const std::string vorher = DateiLesen(datei);
    const std::string journal = DateiLesen(datei + "-journal");
    {
        // A window's lock on the file, as TPlanablage takes it.
        const int fenster = ::open(datei.c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(fenster, 0);
        ASSERT_EQ(::flock(fenster, LOCK_EX | LOCK_NB), 0);
        const TLauf lauf = WocheAusgeben(datei);
        ::close(fenster);
        EXPECT_EQ(lauf.status, 2);
        EXPECT_EQ(lauf.fehler,
            "personalplan: Die Plandatei " + datei
                + " kann nicht gelesen werden: ein abgebrochener Schreibvorgang ist noch nicht "
                  "zurückgenommen, und ein Fenster hat die Datei geöffnet; bitte das Fenster "
                  "schließen und dann erneut versuchen\n");
    }
    EXPECT_EQ(DateiLesen(datei), vorher);
    EXPECT_EQ(DateiLesen(datei + "-journal"), journal);

    const TLauf lauf = WocheAusgeben(datei);
    EXPECT_EQ(lauf.status, 1) << lauf.fehler;
    EXPECT_FALSE(std::filesystem::exists(datei + "-journal"));
    TPlanablage ablage(datei, TPlanablage::TModus::NurLesen);
    EXPECT_EQ(ablage.Datenbank().Ausfuehren("PRAGMA integrity_check"), "ok");
    EXPECT_EQ(ablage.LadeWoche(KW52), alt);
    EXPECT_EQ(ablage.Datenbank().Ausfuehren("SELECT count(*) FROM person"), "0");
}

} // namespace

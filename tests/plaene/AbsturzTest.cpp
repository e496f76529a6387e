// A writer killed at random moments: the file stays whole and holds exactly
// the edits that were committed, in order, and none half.

#include "PlaeneHilfen.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <thread>

#include <csignal>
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

// A writer killed while its journal is on the disk leaves the journal hot.
// A reader may not roll it back: it says so and changes nothing; the next
// handle that may write rolls it back.
TEST_F(PlaeneTest, LeserLaesstHalbenSchreibvorgangLiegen)
{
    const TGehalteneWoche alt = LeereWoche(KW52);
    {
        TPlanablage ablage(datei);
        ablage.SpeichereWoche(alt);
    }
    std::mt19937 zufall(17);
    bool heiss = false;
    for (int versuch = 0; versuch < 200 && !heiss; ++versuch) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            TPlanablage ablage(datei);
            TGehalteneWoche woche = alt;
            const TPlanArbeitsplatz platz = alt.Arbeitsplaetze[0];
            for (int i = 0;; ++i) {
                for (int p = 0; p < 200; ++p)
                    woche.Arbeitsplaetze.push_back(platz);
                woche.Setze(1, 0, 1, PersonNr(i), false);
                ablage.SpeichereWoche(woche);
                woche = alt;
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(zufall() % 30000));
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        if (!std::filesystem::exists(datei + "-journal"))
            continue;
        heiss = true;
        const std::string vorher = DateiLesen(datei);
        const std::string journal = DateiLesen(datei + "-journal");
        try {
            TPlanablage leser(datei, TPlanablage::TModus::NurLesen);
            // An empty journal, or one whose header was not written yet, is
            // not hot.
            EXPECT_EQ(leser.Datenbank().Ausfuehren("PRAGMA integrity_check"), "ok");
            RecordProperty("Leser", "las");
        } catch (const EPlandateiFehler &fehler) {
            RecordProperty("Leser", "lehnte ab");
            EXPECT_EQ(fehler.what(),
                "Die Plandatei " + datei
                    + " kann nicht gelesen werden: ein abgebrochener Schreibvorgang ist noch "
                      "nicht zurückgenommen; das nächste Öffnen zum Bearbeiten holt das nach");
        }
        EXPECT_EQ(DateiLesen(datei), vorher);
        EXPECT_EQ(DateiLesen(datei + "-journal"), journal);
    }
    if (!heiss)
        GTEST_SKIP() << "no kill landed while the journal was on the disk";
    TPlanablage ablage(datei);
    EXPECT_EQ(ablage.Datenbank().Ausfuehren("PRAGMA integrity_check"), "ok");
    const auto woche = ablage.LadeWoche(KW52);
    ASSERT_TRUE(woche.has_value());
    EXPECT_EQ(woche->Arbeitsplaetze.size() % 200, 4u);
}

} // namespace

// Calendar files on a disk that is full: the export fails with the
// system's reason in German and leaves nothing behind.

#include "uKalenderdatei.h"
#include "uKalenderwoche.h"
#include "uStandardWoche.h"
#include "uWochenabbild.h"

#include "Belegschaft.h"
#include "KleinePlatte.h"
#include "TempVerzeichnis.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace
{

constexpr int Kueche1 = 2;
// A fixed export time keeps the files independent of the clock.
constexpr std::time_t Stempel = 1797336000;

TEST(KalenderPlatte, AFullDiskIsNamedAsTheCause)
{
    TempVerzeichnis verzeichnis;
    std::string grund;
    std::filesystem::create_directory("platte");
    const std::unique_ptr<KleinePlatte> platte = KleinePlatte::Einhaengen("platte", 64, grund);
    // Mounting may not be possible where the tests run; the test is then skipped, not failed.
    if (!platte)
        GTEST_SKIP() << "cannot mount a small disk here: " << grund;
    // Made while there is still room, so that the later failure comes from writing the calendar
    // file and not from creating its folder.
    std::filesystem::create_directory("platte/kalender");

    Belegschaft b;
    TMitarbeiter *anna = &b.Neu("Berger", "Anna", 101);
    auto woche = ErzeugeStandardWoche();
    DatenSetzen(*woche, { 2026, 52 });
    for (int block = 0; block < 12; ++block)
        woche->GetTag(1).GetSchicht(2 * Kueche1).SetBlock(block, anna, false);
    const TWochenuebersicht u = Wochenuebersicht(*woche, b.Liste());

    ASSERT_TRUE(platte->Fuellen());
    try {
        KalenderSchreiben(u, "platte/kalender", Stempel);
        ADD_FAILURE() << "written";
    } catch (const EDateiFehler &fehler) {
        // The message must name the calendar file the user expects to find, along with the reason.
        EXPECT_EQ(std::string(fehler.what()),
            "Datei platte/kalender/Berger_Anna_101.ics kann nicht erstellt werden: kein "
            "Speicherplatz auf dem Datenträger");
    }
    // Neither a partly written calendar nor a helper file may remain in the folder.
    EXPECT_TRUE(std::filesystem::is_empty("platte/kalender"));
}

} // namespace

// personalplan --woche: prints a kept week without planning, and its exit
// status says whether it is fully staffed; a missing week or plan file is
// status 2, and the plan file is never created or changed. Without --woche,
// absences kept beside the staff file keep the absent out of the plan.

#include "CliHilfen.h"
#include "TempVerzeichnis.h"

#include "uAbwesenheiten.h"
#include "uMAListe.h"
#include "uPlanablage.h"
#include "uStandardWoche.h"
#include "uWochenabbild.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace
{

constexpr TKalenderwoche KW52 { 2026, 52 };

std::string Inhalt(const std::string &datei)
{
    std::ifstream ein(datei, std::ios::binary);
    return { std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>() };
}

// Keeps week 52 as the planner staffs it from mit.dat; offen: one block
// of Monday's first workplace left open.
void WocheHalten(const std::string &plaene, bool offen)
{
    TMaListe liste;
    liste.LoadFromFile("mit.dat");
    auto woche = ErzeugeStandardWoche();
    ASSERT_TRUE(woche->Besetzen(liste));
    TGehalteneWoche gehalten = GehalteneAusWoche(*woche, KW52);
    if (offen)
        gehalten.Freigeben(1, 0, 5);
    TPlanablage ablage(plaene);
    ablage.SpeichereWoche(gehalten);
}

TEST(PersonalplanWoche, StatusSaysWhetherTheKeptWeekIsFullyStaffed)
{
    for (const bool offen : { false, true }) {
        TempVerzeichnis verzeichnis;
        Allrounder("mit.dat", 10);
        WocheHalten("plaene.db", offen);
        const std::string vorher = Inhalt("plaene.db");

        const Lauf lauf = Starte({ "--woche", "2026-W52", "mit.dat" });

        EXPECT_EQ(lauf.status, offen ? 1 : 0) << lauf.fehler;
        const Tabelle tabelle = TabelleLesen(lauf.aus);
        ASSERT_EQ(tabelle.tage.size(), 6u) << lauf.aus;
        ASSERT_GE(tabelle.tage[0].zeilen.size(), 5u);
        ASSERT_GE(tabelle.tage[0].zeilen[4].size(), 3u);
        EXPECT_EQ(tabelle.tage[0].zeilen[4][2] == "??", offen);
        EXPECT_EQ(Inhalt("plaene.db"), vorher);
    }
}

// The kept plan names its employees: printed without the staff file, and
// with --plaene from another folder, it shows the same entries.
TEST(PersonalplanWoche, ReadsTheNamedPlanFileWithoutAStaffFile)
{
    TempVerzeichnis verzeichnis;
    Allrounder("mit.dat", 10);
    WocheHalten("plaene.db", false);
    const Lauf mitListe = Starte({ "--woche", "2026-W52" });
    std::filesystem::create_directory("woanders");
    std::filesystem::rename("plaene.db", "woanders/gehalten.db");
    std::filesystem::remove("mit.dat");

    const Lauf ohneListe = Starte({ "--woche", "2026-W52", "--plaene", "woanders/gehalten.db" });

    EXPECT_EQ(ohneListe.status, 0) << ohneListe.fehler;
    EXPECT_EQ(ohneListe.aus, mitListe.aus);
    EXPECT_NE(ohneListe.aus.find(Eintrag(0)), std::string::npos);
}

struct Fehlerfall {
    const char *name;
    // What stands in plaene.db before the run; null: no file.
    const char *inhalt;
    std::vector<std::string> argumente;
    const char *meldung;
};

void PrintTo(const Fehlerfall &fall, std::ostream *os)
{
    *os << fall.name;
}

class PersonalplanWocheFehler : public ::testing::TestWithParam<Fehlerfall>
{
};

TEST_P(PersonalplanWocheFehler, EndsWithStatus2AndLeavesThePlanFileAlone)
{
    const Fehlerfall &fall = GetParam();
    TempVerzeichnis verzeichnis;
    Allrounder("mit.dat", 10);
    if (fall.inhalt != nullptr && std::string(fall.inhalt) == "woche52")
        WocheHalten("plaene.db", false);
    else if (fall.inhalt != nullptr)
        std::ofstream("plaene.db", std::ios::binary) << fall.inhalt;
    const std::vector<std::string> vorher = DateienIn(".");
    const std::string inhalt = Inhalt("plaene.db");

    const Lauf lauf = Starte(fall.argumente);

    EXPECT_EQ(lauf.status, 2);
    EXPECT_EQ(lauf.aus, "");
    EXPECT_NE(lauf.fehler.find(fall.meldung), std::string::npos) << lauf.fehler;
    EXPECT_EQ(DateienIn("."), vorher);
    EXPECT_EQ(Inhalt("plaene.db"), inhalt);
}

INSTANTIATE_TEST_SUITE_P(Faelle, PersonalplanWocheFehler,
    ::testing::Values(Fehlerfall { "KeinePlandatei", nullptr, { "--woche", "2026-W52" },
                          "Die Plandatei plaene.db gibt es nicht" },
        Fehlerfall { "WocheNichtGeplant", "woche52", { "--woche", "2026-W51", "mit.dat" },
            "Die Woche 2026-W51 ist nicht geplant" },
        Fehlerfall { "KeineDatenbank", "kein SQLite", { "--woche", "2026-W52" },
            "kann nicht gelesen werden" },
        Fehlerfall { "FalscheWoche", "woche52", { "--woche", "2026-52" },
            "--woche braucht eine Kalenderwoche wie 2026-W52" }),
    [](const ::testing::TestParamInfo<Fehlerfall> &info) { return std::string(info.param.name); });

// Eva Albers is away for years around today, so she is away on every day of
// the current week: the plan leaves her out and staffs with the others.
TEST(PersonalplanWoche, WithoutTheOptionTheAbsencesBesideTheStaffFileCount)
{
    TempVerzeichnis verzeichnis;
    Allrounder("mit.dat", 10);
    const Lauf vorher = Starte({});
    ASSERT_NE(vorher.aus.find(Eintrag(0)), std::string::npos);
    {
        TPlanablage ablage("plaene.db");
        TAbwesenheiten abwesenheiten(ablage);
        using namespace std::chrono;
        abwesenheiten.Hinzufuegen(
            { 0, 1, 2000y / January / 1, 2199y / December / 31, TAbwesenheitsArt::Urlaub, "" });
    }

    const Lauf lauf = Starte({});

    EXPECT_EQ(lauf.status, 0) << lauf.fehler;
    EXPECT_EQ(lauf.aus.find(Eintrag(0)), std::string::npos);
    EXPECT_NE(lauf.aus.find(Eintrag(1)), std::string::npos);
}

} // namespace

namespace
{

// Eva Albers holds blocks in the kept week 52 and is then entered as away
// from Monday to Wednesday: --pruefen lists her on those days with the
// absence's reason, and the plan stays as it was kept.
TEST(PersonalplanWoche, PruefenListsWhoIsPlannedWhileAway)
{
    TempVerzeichnis verzeichnis;
    Allrounder("mit.dat", 10);
    WocheHalten("plaene.db", false);
    const auto albersAbwesend = [](const std::string &aus) {
        int zeilen = 0;
        for (const std::string &zeile : Zeilen(aus))
            if (zeile.find(Eintrag(0)) != std::string::npos
                && zeile.find("Urlaub bis 23.12.") != std::string::npos)
                ++zeilen;
        return zeilen;
    };
    const Lauf vorher = Starte({ "--woche", "2026-W52", "mit.dat", "--pruefen" });
    ASSERT_EQ(vorher.status, 0) << vorher.fehler;
    EXPECT_EQ(albersAbwesend(vorher.aus), 0) << vorher.aus;
    {
        TPlanablage ablage("plaene.db");
        TAbwesenheiten abwesenheiten(ablage);
        using namespace std::chrono;
        abwesenheiten.Hinzufuegen(
            { 0, 1, 2026y / December / 21, 2026y / December / 23, TAbwesenheitsArt::Urlaub, "" });
    }

    const Lauf lauf = Starte({ "--woche", "2026-W52", "mit.dat", "--pruefen" });

    EXPECT_EQ(lauf.status, 0) << lauf.fehler;
    ASSERT_NE(lauf.aus.find("Hinweise zur Arbeitszeit"), std::string::npos) << lauf.aus;
    // One line for each day she is away and holds blocks.
    int tage = 0;
    for (const char *tag : { "Montag", "Dienstag", "Mittwoch" })
        for (const std::string &zeile : Zeilen(lauf.aus))
            if (zeile.rfind(tag, 0) == 0 && zeile.find(Eintrag(0)) != std::string::npos
                && zeile.find("Urlaub bis 23.12.") != std::string::npos)
                ++tage;
    EXPECT_GE(tage, 1) << lauf.aus;
    EXPECT_EQ(albersAbwesend(lauf.aus), tage) << lauf.aus;
    EXPECT_NE(lauf.aus.find("Nicht verfügbar"), std::string::npos) << lauf.aus;
}

} // namespace

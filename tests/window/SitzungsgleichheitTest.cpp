// One week, one set of rules: for each situation a week can be in, the
// window's document and the command line plan it alike, list the same
// breaches and leave the same rows in the plan file.

#include "Belegschaft.h"
#include "Einstellungsordner.h"
#include "GehalteneWochen.h"
#include "TempVerzeichnis.h"
#include "uAbwesenheiten.h"
#include "uBetriebskalender.h"
#include "uKommandozeile.h"
#include "uMAListe.h"
#include "uOptimierung.h"
#include "uPlanAusgabe.h"
#include "uPlanDokument.h"
#include "uPlanablage.h"
#include "uRegelablage.h"
#include "uSqlite.h"
#include "uWochenSitzung.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{

constexpr TKalenderwoche KW50 { 2026, 50 };
constexpr TKalenderwoche KW51 { 2026, 51 };
constexpr TKalenderwoche KW52 { 2026, 52 };

const TPlanPerson Conrad { 3, "Conrad", "Eva" };
const TPlanPerson Dietz { 4, "Dietz", "Eva" };

// Eight who work everywhere; Dietz has 20 target hours, Haas works no
// Saturdays.
void Staff(const std::string &ordner)
{
    Belegschaft b;
    const char *namen[]
        = { "Albers", "Brandt", "Conrad", "Dietz", "Ebert", "Frank", "Graf", "Haas" };
    for (int i = 0; i < 8; ++i) {
        TMitarbeiter &m = b.Neu(namen[i], "Eva", i + 1);
        if (i == 3)
            m.SetSollstunden(20.0);
        if (i == 7)
            m.SetTag(6, 0);
    }
    b.Speichern((fs::path(ordner) / "mit.dat").string());
}

std::string Plandatei(const std::string &ordner)
{
    return (fs::path(ordner) / "plaene.db").string();
}

// The command line as the user runs it in that folder.
struct TLauf {
    int status = -1;
    std::string aus;
};

TLauf Kommandozeile(const std::string &ordner, std::vector<std::string> argumente)
{
    argumente.push_back((fs::path(ordner) / "mit.dat").string());
    std::ostringstream aus;
    std::ostringstream fehler;
    TLauf lauf;
    lauf.status = Personalplan(argumente, aus, fehler);
    lauf.aus = aus.str();
    EXPECT_TRUE(lauf.status == 0 || lauf.status == 1) << fehler.str();
    return lauf;
}

// Ends the process at its `n`-th write step, as a crash there would.
int Bis = 0;
void Toeten()
{
    if (--Bis == 0)
        ::raise(SIGKILL);
}

// --halten in a process of its own that dies at its n-th write step;
// whether it died before it finished.
bool HaltenAbgebrochen(const std::string &ordner, TKalenderwoche kw, int n)
{
    const pid_t kind = ::fork();
    if (kind == 0) {
        Bis = n;
        SqlSchreibNaht = &Toeten;
        std::ostringstream aus;
        std::ostringstream fehler;
        Personalplan({ "--woche", KalenderwocheText(kw), "--halten",
                         (fs::path(ordner) / "mit.dat").string() },
            aus, fehler);
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(kind, &status, 0);
    return WIFSIGNALED(status);
}

// Every row the plan file keeps, by what it means rather than its ids.
std::vector<std::string> Zeilen(const std::string &ordner)
{
    std::vector<std::string> zeilen;
    if (!fs::exists(Plandatei(ordner)))
        return zeilen;
    TSqlDatenbank db(Plandatei(ordner), true, false);
    TSqlAnweisung alle(db,
        "SELECT 'woche', w.jahr || '-' || w.kw, '' FROM woche w "
        "UNION ALL SELECT 'platz', w.jahr || '-' || w.kw || '/' || a.nr, a.name || '|' || a.art "
        "|| '|' || a.frueh_ende || '|' || a.spaet_ende FROM arbeitsplatz a JOIN woche w ON w.id = "
        "a.woche "
        "UNION ALL SELECT 'block', w.jahr || '-' || w.kw || '/' || b.tag || '/' || b.platz || '/' "
        "|| b.von, b.bis || '|' || coalesce(p.persnr, '') || '|' || b.fest FROM belegung b JOIN "
        "woche w ON w.id = b.woche LEFT JOIN person p ON p.id = b.person "
        "UNION ALL SELECT 'soll', w.jahr || '-' || w.kw || '/' || p.persnr, s.soll || '|' || "
        "s.gutschrift || '|' || s.feiertag_bloecke FROM wochen_soll s JOIN woche w ON w.id = "
        "s.woche JOIN person p ON p.id = s.person "
        "UNION ALL SELECT 'einstellung', schluessel, wert FROM einstellung "
        "UNION ALL SELECT 'tag', datum, geschlossen FROM tag_festlegung "
        "UNION ALL SELECT 'abwesenheit', persnr || '/' || von || '/' || bis, art FROM abwesenheit "
        "ORDER BY 1, 2, 3");
    while (alle.Schritt())
        zeilen.push_back(alle.Text(0) + " " + alle.Text(1) + " " + alle.Text(2));
    return zeilen;
}

enum class TAktion { Besetzen, Optimieren, Zeigen };

struct TLage {
    const char *name;
    TKalenderwoche woche;
    TAktion aktion;
    // Brings a folder with mit.dat into the situation; run for both.
    std::function<void(const std::string &ordner)> vorbereiten;
};

void PrintTo(const TLage &lage, std::ostream *os)
{
    *os << lage.name;
}

const TLage Lagen[] = {
    // Christmas Friday and Saturday are closed and credited: Dietz's target
    // of the week is 20 less two sixths, 13,33 hours, and the 15 pinned for
    // him are over it (not over his 20).
    { "Feiertagswoche", KW52, TAktion::Besetzen,
        [](const std::string &ordner) {
            TPlanablage ablage(Plandatei(ordner));
            TGehalteneWoche woche = LeereWoche(KW52);
            for (int block = 1; block <= 20; ++block)
                woche.Setze(1, 0, block, Dietz, true);
            for (int block = 1; block <= 10; ++block)
                woche.Setze(2, 0, block, Dietz, true);
            ablage.SpeichereWoche(woche);
        } },
    { "Abwesenheit", KW51, TAktion::Besetzen,
        [](const std::string &ordner) {
            TPlanablage ablage(Plandatei(ordner));
            TAbwesenheiten(ablage).Hinzufuegen({ 0, 2, std::chrono::year { 2026 } / 12 / 15,
                std::chrono::year { 2026 } / 12 / 16, TAbwesenheitsArt::Urlaub, "" });
        } },
    { "Festgehalten", KW51, TAktion::Besetzen,
        [](const std::string &ordner) {
            TPlanablage ablage(Plandatei(ordner));
            TGehalteneWoche woche = LeereWoche(KW51);
            for (int block = 1; block <= 8; ++block)
                woche.Setze(2, 2, block, Conrad, true);
            ablage.SpeichereWoche(woche);
        } },
    { "GeschlossenerTag", KW51, TAktion::Besetzen,
        [](const std::string &ordner) {
            TPlanablage ablage(Plandatei(ordner));
            TBetriebskalender(ablage).SetzeFestlegung(std::chrono::year { 2026 } / 12 / 16, true);
        } },
    // A kept week before leaves Saldos that the optimiser evens out.
    { "Ausgeglichen", KW51, TAktion::Optimieren,
        [](const std::string &ordner) {
            Kommandozeile(ordner, { "--woche", "2026-W50", "--halten" });
        } },
    { "GeaenderteRegeln", KW51, TAktion::Besetzen,
        [](const std::string &ordner) {
            TPlanablage ablage(Plandatei(ordner));
            TPlanEinstellungen regeln;
            regeln.regeln.MindestRuhezeit = 14.0;
            regeln.regeln.HoechstTageszeit = 8.0;
            regeln.regeln.PausePruefen = true;
            regeln.ruhezeitEinhalten = true;
            RegelnSchreiben(ablage, regeln, GeaenderteRegeln({}, regeln));
        } },
    // Another process kept the week: both show what it kept.
    { "VonAnderemProzessGehalten", KW51, TAktion::Zeigen,
        [](const std::string &ordner) {
            Kommandozeile(ordner, { "--woche", "2026-W51", "--halten" });
        } },
    // A --halten that died between two writes left nothing of itself.
    { "AbsturzZwischenZweiSchreibvorgaengen", KW51, TAktion::Besetzen,
        [](const std::string &ordner) {
            Kommandozeile(ordner, { "--woche", "2026-W50", "--halten" });
            ASSERT_TRUE(HaltenAbgebrochen(ordner, KW51, 40));
        } },
};

class Sitzungsgleichheit : public ::testing::TestWithParam<TLage>
{
protected:
    TempVerzeichnis verzeichnis;
    Einstellungsordner einstellungen;
    struct HeuteFest {
        HeuteFest() { SetzeHeute(std::chrono::year(2026) / 12 / 21); }
        ~HeuteFest() { SetzeHeute(std::nullopt); }
    } heute;
};

TEST_P(Sitzungsgleichheit, WindowAndCommandLineGiveTheSamePlanBreachesAndRows)
{
    const TLage &lage = GetParam();
    const std::string fenster = verzeichnis.Datei("fenster");
    const std::string zeile = verzeichnis.Datei("zeile");
    for (const std::string &ordner : { fenster, zeile }) {
        fs::create_directory(ordner);
        Staff(ordner);
        lage.vorbereiten(ordner);
    }

    // The window: its document opens the folder's week as at the start,
    // the user picks the week and plans it.
    std::string imFenster;
    {
        fs::current_path(fenster);
        TPlanDokument dok;
        dok.Starten();
        dok.PlaeneOeffnen();
        dok.WocheOeffnen(lage.woche);
        // The check the page shows before, brought up to date by the change.
        dok.Pruefung();
        if (lage.aktion == TAktion::Besetzen)
            dok.PlanAendern(QStringLiteral("Woche besetzen"), [&] { dok.GetSitzung().Besetzen(); });
        if (lage.aktion == TAktion::Optimieren)
            dok.PlanAendern(QStringLiteral("Woche optimieren"), [&] {
                WocheOptimieren(
                    dok.GetWoche(), dok.GetMaListe(), dok.GetSitzung().OptimierEinstellungen(true));
            });
        imFenster
            = PlanCsv(dok.GetSitzung().Tagesplaene()) + '\n' + VerstoesseCsv(dok.Verstoesse());
        fs::current_path(verzeichnis.Pfad());
    }

    std::vector<std::string> argumente { "--woche", KalenderwocheText(lage.woche), "--csv",
        "--pruefen" };
    if (lage.aktion != TAktion::Zeigen)
        argumente.push_back("--halten");
    if (lage.aktion == TAktion::Optimieren) {
        argumente.push_back("--optimieren");
        argumente.push_back("--ausgleichen");
    }
    const TLauf lauf = Kommandozeile(zeile, argumente);

    EXPECT_EQ(lauf.aus, imFenster);
    if (lage.woche == KW52) {
        EXPECT_NE(imFenster.find("Dietz, Eva (4);Über Soll;1,67 Std. über Soll"), std::string::npos)
            << imFenster;
    }
    EXPECT_EQ(Zeilen(zeile), Zeilen(fenster));
    // Something was planned and kept at all, so the comparison says something.
    EXPECT_NE(imFenster.find(";Eva;"), std::string::npos);
    bool sollGehalten = false;
    for (const std::string &z : Zeilen(zeile))
        sollGehalten = sollGehalten || z.rfind("soll " + std::to_string(lage.woche.Jahr), 0) == 0;
    EXPECT_TRUE(sollGehalten);
}

// Plain personalplan plans the current week as the window opens it: here
// KW 52 without a plan file, Christmas Friday and Saturday closed and
// credited.
TEST_F(Sitzungsgleichheit, PlainCommandLinePlansTheCurrentWeekAsTheWindowOpensIt)
{
    const std::string fenster = verzeichnis.Datei("fenster");
    const std::string zeile = verzeichnis.Datei("zeile");
    for (const std::string &ordner : { fenster, zeile }) {
        fs::create_directory(ordner);
        Staff(ordner);
    }
    std::string imFenster;
    {
        fs::current_path(fenster);
        TPlanDokument dok;
        dok.Starten();
        dok.PlaeneOeffnen();
        ASSERT_EQ(dok.GetKalenderwoche(), KW52);
        dok.PlanAendern(QStringLiteral("Woche besetzen"), [&] { dok.GetSitzung().Besetzen(); });
        imFenster
            = PlanCsv(dok.GetSitzung().Tagesplaene()) + '\n' + VerstoesseCsv(dok.Verstoesse());
        fs::current_path(verzeichnis.Pfad());
    }
    const TLauf lauf = Kommandozeile(zeile, { "--csv", "--pruefen" });
    EXPECT_EQ(lauf.aus, imFenster);
    EXPECT_NE(imFenster.find("2026-12-25;Freitag;Büffet 1;früh;1;7:30;;;;"), std::string::npos)
        << imFenster;
    // Planned, not kept.
    EXPECT_FALSE(fs::exists(Plandatei(zeile)));
}

INSTANTIATE_TEST_SUITE_P(Wochen, Sitzungsgleichheit, ::testing::ValuesIn(Lagen),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace

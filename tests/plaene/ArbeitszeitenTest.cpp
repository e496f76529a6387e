// What was worked: days prefilled from the plan, stored days, the change
// log the file keeps itself, and the days still to confirm.

#include "PlaeneHilfen.h"
#include "uAbwesenheiten.h"
#include "uArbeitszeiten.h"
#include "uStundenkonto.h"

#include <chrono>
#include <csignal>
#include <random>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

using namespace std::chrono;

namespace
{

TDatum D(int jahr, unsigned monat, unsigned tag)
{
    return TDatum(year(jahr), month(monat), day(tag));
}

const TKalenderwoche KW52 { 2026, 52 };
const TKalenderwoche KW53 { 2026, 53 };

// Anna has the early shift (blocks 1..13) on each day given, Bernd the late
// one (14..26), in the first workplace.
TGehalteneWoche Woche(
    TKalenderwoche kw, const std::vector<int> &anna, const std::vector<int> &bernd)
{
    TGehalteneWoche woche = LeereWoche(kw);
    for (int tag : anna)
        for (int b = 1; b <= 13; ++b)
            woche.Setze(tag, 0, b, Anna, false);
    for (int tag : bernd)
        for (int b = 14; b <= 26; ++b)
            woche.Setze(tag, 0, b, Bernd, false);
    return woche;
}

TZeitTag Erfasst(std::int32_t nr, TDatum datum, std::vector<TZeitStrecke> strecken, int pause,
    std::string grund = {})
{
    return { nr, datum, TZeitQuelle::Erfasst, std::move(strecken), pause, std::move(grund) };
}

TEST_F(PlaeneTest, GeplanterTagKommtAusDenBloeckenAufDerUhrDesGitters)
{
    // Block 9 ("11:30") ends at 12:00, block 10 starts at 12:30: the half
    // hour without a row splits the early shift; the late one runs through.
    TPlanablage ablage(datei);
    ablage.SpeichereWoche(Woche(KW52, { 1 }, { 1 }));
    const auto tage
        = TagesZeiten(ablage, { Anna.PersNr, Bernd.PersNr }, D(2026, 12, 21), D(2026, 12, 21));
    ASSERT_EQ(tage.size(), 2u);
    EXPECT_EQ(tage[0].PersNr, Anna.PersNr);
    EXPECT_EQ(tage[0].Quelle, TZeitQuelle::Geplant);
    EXPECT_EQ(ZeitStreckenText(tage[0].Strecken), "7:30–12:00, 12:30–14:30");
    EXPECT_EQ(tage[0].Minuten(), 390);
    EXPECT_EQ(ZeitStreckenText(tage[1].Strecken), "14:30–21:00");
    EXPECT_EQ(tage[1].Minuten(), 390);
}

TEST_F(PlaeneTest, GespeicherterTagGehtVorAbwesenheitVorPlanVorGeschlossenemTag)
{
    TPlanablage ablage(datei);
    // Anna planned Monday to Thursday; 25.12. is a nationwide holiday.
    ablage.SpeichereWoche(Woche(KW52, { 1, 2, 3, 4 }, {}));
    TAbwesenheiten(ablage).Hinzufuegen(
        { 0, Anna.PersNr, D(2026, 12, 22), D(2026, 12, 23), TAbwesenheitsArt::Krank, "" });
    TArbeitszeiten zeiten(ablage);
    zeiten.Halten({ Erfasst(Anna.PersNr, D(2026, 12, 23), { { 480, 600 } }, 0, "früher heim") });

    const auto tage = TagesZeiten(ablage, { Anna.PersNr }, D(2026, 12, 20), D(2026, 12, 27));
    struct Erwartet {
        TDatum datum;
        TZeitQuelle quelle;
        int minuten;
        std::string grund;
    };
    const std::vector<Erwartet> erwartet = {
        { D(2026, 12, 21), TZeitQuelle::Geplant, 390, "" },
        { D(2026, 12, 22), TZeitQuelle::Abwesend, 0, "krank" },
        { D(2026, 12, 23), TZeitQuelle::Erfasst, 120, "früher heim" },
        { D(2026, 12, 24), TZeitQuelle::Geplant, 390, "" },
        { D(2026, 12, 25), TZeitQuelle::Abwesend, 0, "1. Weihnachtstag" },
        { D(2026, 12, 26), TZeitQuelle::Abwesend, 0, "2. Weihnachtstag" },
    };
    ASSERT_EQ(tage.size(), erwartet.size());
    for (std::size_t i = 0; i < erwartet.size(); ++i) {
        SCOPED_TRACE(IsoDatum(erwartet[i].datum));
        EXPECT_EQ(tage[i].Datum, erwartet[i].datum);
        EXPECT_EQ(tage[i].Quelle, erwartet[i].quelle);
        EXPECT_EQ(tage[i].Minuten(), erwartet[i].minuten);
        EXPECT_EQ(tage[i].Grund, erwartet[i].grund);
    }
}

TEST_F(PlaeneTest, ZweiAenderungenHinterlassenZweiProtokollzeilenMitVorherUndNachher)
{
    const TZeitTag a = Erfasst(Anna.PersNr, D(2027, 1, 4), { { 465, 960 } }, 30);
    const TZeitTag b = Erfasst(Anna.PersNr, D(2027, 1, 4), { { 480, 960 } }, 30, "Bus");
    const TZeitTag c = Erfasst(Anna.PersNr, D(2027, 1, 4), { { 480, 720 }, { 750, 990 } }, 0);
    {
        TPlanablage ablage(datei);
        TArbeitszeiten zeiten(ablage);
        zeiten.Halten({ a });
        zeiten.Halten({ b });
        // Storing the same again is no change.
        zeiten.Halten({ b });
        zeiten.Halten({ c });
    }
    // Read back through a fresh read-only handle, as the command line does.
    TPlanablage ablage(datei, TPlanablage::TModus::NurLesen);
    TArbeitszeiten zeiten(ablage);
    const auto protokoll = zeiten.Protokoll(D(2027, 1, 1), D(2027, 1, 31));
    ASSERT_EQ(protokoll.size(), 3u);
    EXPECT_FALSE(protokoll[0].Vorher);
    EXPECT_EQ(protokoll[0].Nachher, a);
    EXPECT_EQ(protokoll[1].Vorher, a);
    EXPECT_EQ(protokoll[1].Nachher, b);
    EXPECT_EQ(protokoll[2].Vorher, b);
    EXPECT_EQ(protokoll[2].Nachher, c);
    EXPECT_FALSE(protokoll[2].Zeitpunkt.empty());
    EXPECT_EQ(zeiten.Gehalten(D(2027, 1, 4), D(2027, 1, 4)), std::vector<TZeitTag> { c });
}

TEST_F(PlaeneTest, ProtokollUndJungeArbeitszeitenLassenSichNichtLoeschenNochAendern)
{
    TPlanablage ablage(datei);
    TArbeitszeiten zeiten(ablage);
    zeiten.Halten({ Erfasst(Anna.PersNr, Heute(), { { 465, 960 } }, 30) });
    TSqlDatenbank &db = ablage.Datenbank();
    // Even plain SQL on the file, past every path of the program.
    EXPECT_THROW(db.Ausfuehren("UPDATE zeit_protokoll SET nachher_pause = 0"), EPlandateiFehler);
    EXPECT_THROW(db.Ausfuehren("DELETE FROM zeit_protokoll"), EPlandateiFehler);
    EXPECT_THROW(db.Ausfuehren("DELETE FROM zeit_tag"), EPlandateiFehler);
    EXPECT_EQ(db.Ausfuehren("SELECT count(*) FROM zeit_protokoll"), "1");
    EXPECT_EQ(db.Ausfuehren("SELECT count(*) FROM zeit_tag"), "1");
    // A change by hand in SQL is logged all the same.
    db.Ausfuehren("UPDATE zeit_tag SET pause = 45");
    EXPECT_EQ(db.Ausfuehren("SELECT vorher_pause || '>' || nachher_pause FROM zeit_protokoll "
                            "ORDER BY id DESC LIMIT 1"),
        "30>45");
}

TEST_F(PlaeneTest, DateiOhneArbeitszeitenBekommtSieBeimBearbeitenMitIhremProtokoll)
{
    {
        TPlanablage ablage(datei);
        ablage.SpeichereWoche(LeereWoche(KW52));
        ablage.Datenbank().Ausfuehren("DROP TABLE zeit_protokoll; DROP TABLE zeit_tag; "
                                      "PRAGMA user_version = "
            + std::to_string(TPlanablage::SchemaVersion - 1));
    }
    // Read-only, the older file is refused rather than changed.
    EXPECT_THROW(TPlanablage(datei, TPlanablage::TModus::NurLesen), EPlandateiFehler);
    TPlanablage ablage(datei);
    EXPECT_EQ(ablage.LadeWoche(KW52), LeereWoche(KW52));
    TArbeitszeiten zeiten(ablage);
    zeiten.Halten({ Erfasst(Anna.PersNr, D(2027, 1, 4), { { 465, 960 } }, 30) });
    EXPECT_EQ(zeiten.Protokoll(D(2027, 1, 4), D(2027, 1, 4)).size(), 1u);
    EXPECT_THROW(ablage.Datenbank().Ausfuehren("DELETE FROM zeit_protokoll"), EPlandateiFehler);
}

TEST_F(PlaeneTest, UngueltigerTagVerhindertAlleTageDerSpeicherung)
{
    TPlanablage ablage(datei);
    TArbeitszeiten zeiten(ablage);
    const TZeitTag gut = Erfasst(Anna.PersNr, D(2027, 1, 4), { { 465, 960 } }, 30);
    const std::vector<TZeitTag> schlecht = {
        Erfasst(Bernd.PersNr, D(2027, 1, 4), { { 600, 500 } }, 0),
        Erfasst(Bernd.PersNr, D(2027, 1, 4), { { 400, 600 }, { 500, 700 } }, 0),
        Erfasst(Bernd.PersNr, D(2027, 1, 4), { { 400, 600 } }, 200),
        Erfasst(Bernd.PersNr, D(2027, 1, 4), { { 400, 1441 } }, 0),
        { Bernd.PersNr, D(2027, 1, 4), TZeitQuelle::Geplant, { { 400, 600 } }, 0, "" },
    };
    for (const TZeitTag &tag : schlecht) {
        EXPECT_THROW(zeiten.Halten({ gut, tag }), EFehler);
        EXPECT_TRUE(zeiten.Gehalten(D(2027, 1, 1), D(2027, 1, 31)).empty());
    }
    EXPECT_EQ(ablage.Datenbank().Ausfuehren("SELECT count(*) FROM zeit_protokoll"), "0");
}

TEST_F(PlaeneTest, StundenkontoZaehltGearbeiteteStattGeplanterTage)
{
    // Anna planned Monday to Wednesday of KW 1 and KW 2/2027, 6,5 hours a
    // day, against a target of 20.
    const TKalenderwoche kw1 { 2027, 1 };
    const TKalenderwoche kw2 { 2027, 2 };
    TPlanablage ablage(datei);
    TStundenkonto konto(ablage);
    for (const TKalenderwoche kw : { kw1, kw2 }) {
        ablage.SpeichereWoche(Woche(kw, { 1, 2, 3 }, {}));
        konto.SollHalten(kw, { { Anna, 20.0, 0.0 } });
    }
    const auto vorher = konto.Woche(kw2);
    ASSERT_EQ(vorher.size(), 1u);
    EXPECT_DOUBLE_EQ(vorher[0].Gearbeitet, 19.5);
    EXPECT_DOUBLE_EQ(vorher[0].Saldo, -1.0);

    // Monday 7:45–16:00 less 45 minutes: 7,5; Tuesday confirmed as
    // planned; Sunday 10.1. two hours nobody planned.
    TArbeitszeiten(ablage).Halten({
        Erfasst(Anna.PersNr, D(2027, 1, 4), { { 465, 960 } }, 45),
        { Anna.PersNr, D(2027, 1, 5), TZeitQuelle::Bestaetigt, { { 450, 720 }, { 750, 870 } }, 0,
            "" },
        Erfasst(Anna.PersNr, D(2027, 1, 10), { { 600, 720 } }, 0),
    });
    const auto erste = konto.Woche(kw1);
    ASSERT_EQ(erste.size(), 1u);
    EXPECT_DOUBLE_EQ(erste[0].Geplant, 19.5);
    // 7,5 + 6,5 + 6,5 (Wednesday as planned) + 2.
    EXPECT_DOUBLE_EQ(erste[0].Gearbeitet, 22.5);
    EXPECT_DOUBLE_EQ(erste[0].Differenz, 2.5);
    EXPECT_DOUBLE_EQ(erste[0].Saldo, 2.5);
    const auto zweite = konto.Woche(kw2);
    ASSERT_EQ(zweite.size(), 1u);
    EXPECT_DOUBLE_EQ(zweite[0].Gearbeitet, 19.5);
    EXPECT_DOUBLE_EQ(zweite[0].Differenz, -0.5);
    EXPECT_DOUBLE_EQ(zweite[0].Saldo, 2.0);
    // "Stundenkonto ausgleichen" evens out what was worked.
    TMitarbeiter anna;
    anna.SetPersNr(Anna.PersNr);
    anna.SetNachname(Anna.Nachname);
    anna.SetVorname(Anna.Vorname);
    EXPECT_DOUBLE_EQ(SaldoVorDerWoche(ablage, { 2027, 3 })(anna), 2.0);
}

class OffeneTageTest : public PlaeneTest
{
protected:
    void SetUp() override
    {
        TPlanablage ablage(datei);
        // The planner leaves the holidays 25./26.12. and 1.1. empty.
        ablage.SpeichereWoche(Woche(KW52, { 1, 2, 3, 4 }, {}));
        ablage.SpeichereWoche(Woche(KW53, { 1, 2, 3, 4, 6 }, { 1, 2 }));
        TArbeitszeiten(ablage).Halten({ { Anna.PersNr, D(2026, 12, 21), TZeitQuelle::Bestaetigt,
            { { 450, 720 }, { 750, 870 } }, 0, "" } });
        TAbwesenheiten(ablage).Hinzufuegen(
            { 0, Anna.PersNr, D(2026, 12, 23), D(2026, 12, 23), TAbwesenheitsArt::Urlaub, "" });
    }
};

TEST_F(OffeneTageTest, SiebenTageWarnungNenntDieRichtigenTageUeberWochenUndJahresgrenze)
{
    struct Fall {
        TDatum heute;
        std::string text;
    };
    const std::vector<Fall> faelle = {
        // Nothing is older than seven days yet but 21.12., which is confirmed.
        { D(2026, 12, 29), "" },
        { D(2026, 12, 30), "1 Arbeitstag noch nicht bestätigt, ältester 22.12." },
        // Across the week: Anna 22., 24., 28., Bernd 28.
        { D(2027, 1, 5), "4 Arbeitstage noch nicht bestätigt, ältester 22.12." },
        // Across the year: also Anna 29., 30., 31.12. and 2.1., Bernd 29.12.
        { D(2027, 1, 10), "9 Arbeitstage noch nicht bestätigt, ältester 22.12." },
    };
    TPlanablage ablage(datei);
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(IsoDatum(fall.heute));
        EXPECT_EQ(OffeneTageText(OffeneTage(ablage, fall.heute)), fall.text);
    }
    const TOffeneTage offen = OffeneTage(ablage, D(2027, 1, 10));
    const std::vector<std::pair<TDatum, std::int32_t>> tage = {
        { D(2026, 12, 22), Anna.PersNr },
        { D(2026, 12, 24), Anna.PersNr },
        { D(2026, 12, 28), Bernd.PersNr },
        { D(2026, 12, 28), Anna.PersNr },
        { D(2026, 12, 29), Bernd.PersNr },
        { D(2026, 12, 29), Anna.PersNr },
        { D(2026, 12, 30), Anna.PersNr },
        { D(2026, 12, 31), Anna.PersNr },
        { D(2027, 1, 2), Anna.PersNr },
    };
    EXPECT_EQ(offen.Tage, tage);
}

TEST_F(PlaeneTest, SiebenTageWarnungZaehltEineNummerAmTagEinmal)
{
    // KW 2/2027: Anna twice on Monday (two workplaces) and on Wednesday (a
    // shift with a gap), Bernd and Berta, one number, both on Tuesday;
    // Friday is within the seven days still.
    TGehalteneWoche woche = LeereWoche({ 2027, 2 });
    for (int b = 1; b <= 13; ++b) {
        woche.Setze(1, 0, b, Anna, false);
        woche.Setze(1, 1, b + 13, Anna, false);
        woche.Setze(2, 0, b, Bernd, false);
        woche.Setze(2, 1, b + 13, Berta, false);
        if (b <= 5 || b >= 8)
            woche.Setze(3, 0, b, Anna, false);
        woche.Setze(5, 0, b, Anna, false);
    }
    TPlanablage ablage(datei);
    ablage.SpeichereWoche(woche);
    const TOffeneTage offen = OffeneTage(ablage, D(2027, 1, 22));
    const std::vector<std::pair<TDatum, std::int32_t>> tage = {
        { D(2027, 1, 11), Anna.PersNr },
        { D(2027, 1, 12), Bernd.PersNr },
        { D(2027, 1, 13), Anna.PersNr },
    };
    EXPECT_EQ(offen.Tage, tage);
    EXPECT_EQ(offen.Anzahl, 3);
    EXPECT_EQ(offen.Aeltester, D(2027, 1, 11));
}

// Write i stores day i of number 1 and, in the same transaction, sets the
// counter day's break to i: the file holds days 1..n with the counter at n
// and a log row for each write, or the kill came before the commit.
constexpr std::int32_t ZaehlerNr = 999;

TDatum TagNr(int i)
{
    return TDatum(sys_days(D(2026, 1, 1)) + days(i - 1));
}

[[noreturn]] void Schreiber(const std::string &datei)
{
    try {
        TPlanablage ablage(datei);
        if (ablage.NurLesend())
            ::_exit(3);
        TArbeitszeiten zeiten(ablage);
        const int schon = static_cast<int>(zeiten.Gehalten(TagNr(1), TagNr(729)).size());
        for (int i = schon + 1; i <= 700; ++i)
            zeiten.Halten({ Erfasst(1, TagNr(i), { { 420, 900 } }, 30),
                Erfasst(ZaehlerNr, TagNr(730), { { 0, 1000 } }, i) });
    } catch (const std::exception &fehler) {
        std::fprintf(stderr, "writer: %s\n", fehler.what());
        ::_exit(2);
    }
    ::_exit(0);
}

TEST_F(PlaeneTest, GetoeteterSchreiberDerArbeitszeitenHinterlaesstAltenOderNeuenStand)
{
    {
        TPlanablage ablage(datei);
        TArbeitszeiten(ablage).Halten({ Erfasst(ZaehlerNr, TagNr(730), { { 0, 1000 } }, 0) });
    }
    std::mt19937 zufall(20270104);
    std::uniform_int_distribution<int> wartezeit(1, 80);
    int bisher = 0;
    int getoetet = 0;
    for (int runde = 0; runde < 12 && bisher < 700; ++runde) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0)
            Schreiber(datei);
        std::this_thread::sleep_for(milliseconds(wartezeit(zufall)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        if (WIFSIGNALED(status))
            ++getoetet;
        else
            ASSERT_EQ(WEXITSTATUS(status), 0) << "the writer failed, round " << runde;

        // Opening for editing takes back what the writer left half done.
        TPlanablage ablage(datei);
        ASSERT_EQ(ablage.Datenbank().Ausfuehren("PRAGMA integrity_check"), "ok");
        TArbeitszeiten zeiten(ablage);
        const auto tage = zeiten.Gehalten(TagNr(1), TagNr(729));
        const auto zaehler = zeiten.Gehalten(TagNr(730), TagNr(730));
        ASSERT_EQ(zaehler.size(), 1u);
        const int n = static_cast<int>(tage.size());
        // Days 1..n, each written with the counter at its number.
        EXPECT_EQ(zaehler[0].Pause, n) << "round " << runde;
        for (int i = 1; i <= n; ++i)
            EXPECT_EQ(tage[static_cast<std::size_t>(i - 1)].Datum, TagNr(i)) << "round " << runde;
        // The counter's first row, then per write the day's and the counter's.
        EXPECT_EQ(ablage.Datenbank().Ausfuehren("SELECT count(*) FROM zeit_protokoll"),
            std::to_string(1 + 2 * n))
            << "round " << runde;
        EXPECT_GE(n, bisher) << "a committed write was lost, round " << runde;
        bisher = n;
        if (HasFailure())
            return;
    }
    EXPECT_GT(getoetet, 0);
    EXPECT_GT(bisher, 0);
}

} // namespace

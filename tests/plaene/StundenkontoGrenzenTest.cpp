// The hours account where weeks meet: the hours on a public holiday are
// those of the shown week, not of another kept week on the same weekday;
// and an absence in the last days of December or the first of January
// moves the credit of the week of the other ISO year it falls in.

#include "PlaeneHilfen.h"

#include "Belegschaft.h"
#include "uAbwesenheiten.h"
#include "uBetriebskalender.h"
#include "uSqlite.h"
#include "uStundenkonto.h"

#include <gtest/gtest.h>

#include <chrono>

namespace
{

using namespace std::chrono;

// Anna's blocks on one day, from the first block on.
void AmTag(TGehalteneWoche &woche, int tag, int bloecke)
{
    for (int block = 1; block <= bloecke; ++block)
        woche.Setze(tag, 0, block, Anna, false);
}

// Christmas Day 2026 is a Friday, opened for work; the Friday before it is
// an ordinary day on which Anna worked 5 hours.
TEST_F(PlaeneTest, FeiertagsstundenSindDieDerGezeigtenWoche)
{
    TPlanablage ablage(datei);
    TBetriebskalender(ablage).SetzeFestlegung(2026y / December / 25, false);
    const TKalenderwoche kw51 { 2026, 51 };
    const TKalenderwoche kw52 { 2026, 52 };
    TGehalteneWoche vorher = LeereWoche(kw51);
    AmTag(vorher, 5, 10);
    TGehalteneWoche woche = LeereWoche(kw52);
    AmTag(woche, 5, 6);
    AmTag(woche, 1, 4);
    ablage.SpeichereWoche(vorher);
    ablage.SpeichereWoche(woche);
    TStundenkonto konto(ablage);
    konto.SollHalten(kw51, { { Anna, 40.0, 0.0 } });
    konto.SollHalten(kw52, { { Anna, 40.0, 0.0 } });

    const std::vector<TStundenZeile> zeilen = konto.Woche(kw52);
    ASSERT_EQ(zeilen.size(), 1u);
    // 5 h of the week planned, 3 of them on the 25th.
    EXPECT_DOUBLE_EQ(zeilen[0].Geplant, 5.0);
    EXPECT_DOUBLE_EQ(zeilen[0].Feiertag, 3.0);
    // Both weeks: 5 + 5 h of 80.
    EXPECT_DOUBLE_EQ(zeilen[0].Saldo, -70.0);
    const std::vector<TStundenZeile> davor = konto.Woche(kw51);
    ASSERT_EQ(davor.size(), 1u);
    EXPECT_DOUBLE_EQ(davor[0].Feiertag, 0.0);
}

// Person rows are numbered by SQLite; one far beyond the usual (or below
// zero) counts his blocks all the same.
TEST_F(PlaeneTest, StundenZaehlenAuchBeiFernenZeilennummern)
{
    const TKalenderwoche kw { 2026, 10 };
    {
        TPlanablage ablage(datei);
        ablage.SpeichereWoche(EineKuecheGehalten(kw, { { Anna, 6 }, { Bernd, 4 } }));
        TStundenkonto(ablage).SollHalten(kw, { { Anna, 40.0, 0.0 }, { Bernd, 20.0, 0.0 } });
    }
    {
        TSqlDatenbank db(datei, false, false);
        db.Ausfuehren("PRAGMA foreign_keys = OFF");
        db.Ausfuehren("UPDATE person SET id = 1099511627776 WHERE persnr = 17");
        db.Ausfuehren("UPDATE belegung SET person = 1099511627776 WHERE person IS NOT NULL "
                      "AND person NOT IN (SELECT id FROM person)");
        db.Ausfuehren("UPDATE wochen_soll SET person = 1099511627776 "
                      "WHERE person NOT IN (SELECT id FROM person)");
        db.Ausfuehren("UPDATE person SET id = -5 WHERE persnr = 4");
        db.Ausfuehren("UPDATE belegung SET person = -5 WHERE person IS NOT NULL "
                      "AND person NOT IN (SELECT id FROM person)");
        db.Ausfuehren("UPDATE wochen_soll SET person = -5 "
                      "WHERE person NOT IN (SELECT id FROM person)");
    }
    TPlanablage ablage(datei);
    const std::vector<TStundenZeile> zeilen = TStundenkonto(ablage).Woche(kw);
    ASSERT_EQ(zeilen.size(), 2u);
    EXPECT_EQ(zeilen[0].Person, Bernd);
    EXPECT_DOUBLE_EQ(zeilen[0].Geplant, 2.0);
    EXPECT_EQ(zeilen[1].Person, Anna);
    EXPECT_DOUBLE_EQ(zeilen[1].Geplant, 3.0);
}

struct Jahreswechsel {
    const char *was;
    TKalenderwoche woche;
    TDatum von;
    TDatum bis;
    // Days of 40 / 6 hours credited afterwards: closed ones and those away.
    int tage;
};

// Anna works all six days, 40 hours a week. New Year's Day is closed
// everywhere, so one day is credited before the absence.
TEST_F(PlaeneTest, AbwesenheitUeberDenJahreswechselBewegtDieGutschriftDerAnderenWoche)
{
    const Jahreswechsel faelle[] = {
        // 29.-31.12.2025 lie in week 1 of 2026.
        { "December in next year's week 1", { 2026, 1 }, 2025y / December / 29,
            2025y / December / 31, 4 },
        // 1.-2.1.2027 lie in week 53 of 2026; the 1st is closed anyway.
        { "January in last year's week 53", { 2026, 53 }, 2027y / January / 1, 2027y / January / 2,
            2 },
    };
    for (const Jahreswechsel &fall : faelle) {
        SCOPED_TRACE(fall.was);
        TempVerzeichnis eigenes;
        TPlanablage ablage(eigenes.Datei("plaene.db"));
        Belegschaft b;
        b.Neu(Anna.Nachname, Anna.Vorname, Anna.PersNr);
        ablage.SpeichereWoche(LeereWoche(fall.woche));
        TStundenkonto konto(ablage);
        konto.SollHalten(fall.woche, { { Anna, 40.0, 40.0 / 6.0 } });

        const TAbwesenheit urlaub { 0, Anna.PersNr, fall.von, fall.bis, TAbwesenheitsArt::Urlaub,
            "" };
        TAbwesenheiten(ablage).Hinzufuegen(urlaub);
        konto.GutschriftenNachfuehren({ urlaub }, b.Liste());

        const std::vector<TSollEintrag> soll = konto.GehaltenesSoll(fall.woche);
        ASSERT_EQ(soll.size(), 1u);
        EXPECT_DOUBLE_EQ(soll[0].Soll, 40.0);
        EXPECT_NEAR(soll[0].Gutschrift, fall.tage * 40.0 / 6.0, 1e-9);
    }
}

} // namespace

#include "PlaeneHilfen.h"

#include "Belegschaft.h"
#include "uAbwesenheiten.h"
#include "uBetriebskalender.h"
#include "uPersonalnummer.h"
#include "uStandardWoche.h"
#include "uStundenkonto.h"
#include "uVertraege.h"
#include "uWochenabbild.h"

#include <gtest/gtest.h>

#include <chrono>

namespace
{

using namespace std::chrono;

TDatum Datum(int jahr, unsigned monat, unsigned tag)
{
    return year { jahr } / month { monat } / day { tag };
}

TVertrag Vertrag(
    std::int32_t nr, TDatum ab, double stunden, TVertragsArt art = TVertragsArt::Teilzeit)
{
    TVertrag v;
    v.PersNr = nr;
    v.GueltigAb = ab;
    v.Wochenstunden = stunden;
    v.Art = art;
    return v;
}

// Ute works Montag to Freitag, 40 hours by her record.
class VertraegeTest : public PlaeneTest
{
protected:
    VertraegeTest()
    {
        TMitarbeiter &m = belegschaft.Neu("Urlaub", "Ute", 1);
        for (int tag = 1; tag <= 6; ++tag)
            m.SetTag(tag, tag <= 5 ? 1 : 0);
        ute = &m;
    }

    // Keeps the week as the window keeps it: its plan, then each person's
    // target and credit as the week sets them up.
    void Halten(TKalenderwoche kw)
    {
        ablage.SpeichereWoche(LeereWoche(kw));
        auto woche = ErzeugeStandardWoche();
        KalenderwocheEinrichten(*woche, ablage, kw);
        TStundenkonto(ablage).SollHalten(kw, SollEintraege(*woche, belegschaft.Liste()));
    }
    std::pair<double, double> Gehalten(TKalenderwoche kw)
    {
        const std::vector<TSollEintrag> soll = TStundenkonto(ablage).GehaltenesSoll(kw);
        EXPECT_EQ(soll.size(), 1u);
        return soll.empty() ? std::pair { -1.0, -1.0 }
                            : std::pair { soll.front().Soll, soll.front().Gutschrift };
    }
    double Wochensoll(TKalenderwoche kw)
    {
        auto woche = ErzeugeStandardWoche();
        KalenderwocheEinrichten(*woche, ablage, kw);
        return woche->WochenSoll(*ute).Soll;
    }

    TPlanablage ablage { datei };
    Belegschaft belegschaft;
    TMitarbeiter *ute = nullptr;
};

constexpr TKalenderwoche KW1 { 2027, 1 };
constexpr TKalenderwoche KW2 { 2027, 2 };
constexpr TKalenderwoche KW3 { 2027, 3 };
constexpr TKalenderwoche KW4 { 2027, 4 };
constexpr TKalenderwoche KW5 { 2027, 5 };

} // namespace

TEST(VertragAmTest, DerLetzteDerAmTagOderDavorBegann)
{
    const std::vector<TVertrag> geschichte
        = { Vertrag(1, Datum(2027, 1, 18), 30.0), Vertrag(1, Datum(2027, 3, 1), 20.0) };
    struct Fall {
        TDatum datum;
        std::optional<double> stunden;
    };
    for (const Fall &f : { Fall { Datum(2027, 1, 17), std::nullopt },
             Fall { Datum(2027, 1, 18), 30.0 }, Fall { Datum(2027, 2, 28), 30.0 },
             Fall { Datum(2027, 3, 1), 20.0 }, Fall { Datum(2030, 1, 1), 20.0 } }) {
        const std::optional<TVertrag> v = VertragAm(geschichte, f.datum);
        ASSERT_EQ(v.has_value(), f.stunden.has_value()) << IsoDatum(f.datum);
        if (v) {
            EXPECT_EQ(v->Wochenstunden, *f.stunden) << IsoDatum(f.datum);
        }
    }
}

TEST_F(VertraegeTest, BleibtMitAllenAngabenInDerDatei)
{
    TVertrag v = Vertrag(1, Datum(2027, 1, 18), 19.5, TVertragsArt::Auszubildender);
    v.Stundenlohn = 14.6;
    v.Urlaubstage = 30.0;
    v.Geburtsdatum = Datum(2010, 5, 2);
    v.Eintritt = Datum(2026, 8, 1);
    TVertraege(ablage).Setzen(v, belegschaft.Liste());
    TVertraege(ablage).Setzen(Vertrag(2, Datum(2027, 1, 4), 40.0), belegschaft.Liste());
    TPlanablage leser(datei, TPlanablage::TModus::NurLesen);
    EXPECT_EQ(TVertraege(leser).Geschichte(1), std::vector<TVertrag> { v });
    // Unknown wage, vacation days and dates stay unknown.
    EXPECT_EQ(TVertraege(leser).Alle(),
        (std::vector<TVertrag> { v, Vertrag(2, Datum(2027, 1, 4), 40.0) }));
    // The same date again replaces the contract of that date.
    TVertraege(ablage).Setzen(Vertrag(1, Datum(2027, 1, 18), 20.0), belegschaft.Liste());
    EXPECT_EQ(TVertraege(ablage).Geschichte(1),
        std::vector<TVertrag> { Vertrag(1, Datum(2027, 1, 18), 20.0) });
    EXPECT_THROW(TVertraege(leser).Setzen(v, belegschaft.Liste()), EPlandateiFehler);
}

// Ute's 40 hours by her record; from Monday 18.01.2027 (KW 3) a contract of
// 30, from Wednesday 27.01. (in KW 4) one of 20. A week takes the contract
// in force on its Monday.
TEST_F(VertraegeTest, AenderungAbEinemTagAendertDieseWocheUndKeineFruehere)
{
    // Urlaub on Tuesday 19.01.: one of her five working days in KW 3.
    TAbwesenheiten(ablage).Hinzufuegen(
        { 0, 1, Datum(2027, 1, 19), Datum(2027, 1, 19), TAbwesenheitsArt::Urlaub, "" });
    for (const TKalenderwoche kw : { KW2, KW3, KW4 })
        Halten(kw);
    EXPECT_EQ(Gehalten(KW3), (std::pair { 40.0, 8.0 }));

    TVertraege(ablage).Setzen(Vertrag(1, Datum(2027, 1, 18), 30.0), belegschaft.Liste());
    EXPECT_EQ(Gehalten(KW2), (std::pair { 40.0, 0.0 }));
    // 30 hours over five days: the day of Urlaub is credited with 6.
    EXPECT_EQ(Gehalten(KW3), (std::pair { 30.0, 6.0 }));
    EXPECT_EQ(Gehalten(KW4), (std::pair { 30.0, 0.0 }));
    EXPECT_EQ(Wochensoll(KW1), 40.0);
    EXPECT_EQ(Wochensoll(KW3), 30.0);
    EXPECT_EQ(Wochensoll(KW5), 30.0);

    TVertraege(ablage).Setzen(Vertrag(1, Datum(2027, 1, 27), 20.0), belegschaft.Liste());
    EXPECT_EQ(Gehalten(KW4), (std::pair { 30.0, 0.0 }));
    EXPECT_EQ(Wochensoll(KW4), 30.0);
    EXPECT_EQ(Wochensoll(KW5), 20.0);
    // The record is not touched.
    EXPECT_EQ(ute->GetSollstunden(), 40.0);

    // Without the contract of 18.01. the record holds again until 27.01.
    TVertraege(ablage).Entfernen(1, Datum(2027, 1, 18), belegschaft.Liste());
    EXPECT_EQ(Gehalten(KW3), (std::pair { 40.0, 8.0 }));
    EXPECT_EQ(Gehalten(KW4), (std::pair { 40.0, 0.0 }));
    EXPECT_EQ(Wochensoll(KW5), 20.0);
}

TEST_F(VertraegeTest, WochePlantGegenDieStundenDesVertrags)
{
    TVertraege(ablage).Setzen(Vertrag(1, Datum(2027, 1, 4), 12.0), belegschaft.Liste());
    auto woche = ErzeugeStandardWoche();
    KalenderwocheEinrichten(*woche, ablage, KW2);
    woche->Besetzen(belegschaft.Liste());
    // Alone on the staff she could fill 40 hours; her contract says 12.
    EXPECT_GT(ute->GetIststunden(), 0.0);
    EXPECT_LE(ute->GetIststunden(), 12.0);
    EXPECT_EQ(ute->GetSollstunden(), 40.0);
}

TEST_F(VertraegeTest, OhneVertragBleibtDieWocheWieSieWar)
{
    auto woche = ErzeugeStandardWoche();
    KalenderwocheEinrichten(*woche, ablage, KW2);
    auto ohne = ErzeugeStandardWoche();
    DatenSetzen(*ohne, KW2);
    woche->Besetzen(belegschaft.Liste());
    const double mit = ute->GetIststunden();
    ohne->Besetzen(belegschaft.Liste());
    EXPECT_EQ(mit, ute->GetIststunden());
    EXPECT_EQ(woche->WochenSoll(*ute).Soll, 40.0);
}

TEST_F(VertraegeTest, AlleOderKeiner)
{
    TVertraege vertraege(ablage);
    vertraege.Setzen(Vertrag(2, Datum(2026, 1, 1), 10.0), belegschaft.Liste());
    TVertrag falsch = Vertrag(3, Datum(2027, 1, 1), 200.0);
    EXPECT_THROW(
        vertraege.AlleSetzen({ Vertrag(1, Datum(2027, 1, 4), 30.0), falsch }, belegschaft.Liste()),
        EFehler);
    TVertrag austritt = Vertrag(3, Datum(2027, 1, 1), 20.0);
    austritt.Eintritt = Datum(2027, 2, 1);
    austritt.Austritt = Datum(2027, 1, 31);
    EXPECT_THROW(vertraege.AlleSetzen(
                     { Vertrag(1, Datum(2027, 1, 4), 30.0), austritt }, belegschaft.Liste()),
        EFehler);
    EXPECT_EQ(vertraege.Alle(), std::vector<TVertrag> { Vertrag(2, Datum(2026, 1, 1), 10.0) });
}

TEST_F(VertraegeTest, GeaenderteWochenBisZumNaechstenVertrag)
{
    for (const TKalenderwoche kw : { KW1, KW2, KW3, KW4, KW5 })
        Halten(kw);
    TVertraege vertraege(ablage);
    // The same hours change nothing.
    EXPECT_TRUE(vertraege.GeaenderteWochen(1, KW2, 40.0).empty());
    EXPECT_EQ(vertraege.GeaenderteWochen(1, KW2, 30.0), (std::vector { KW3, KW4, KW5 }));
    // A contract from KW 4's Monday on keeps KW 4 and after as they are.
    vertraege.Setzen(Vertrag(1, DatumVon(KW4, 1), 40.0), belegschaft.Liste());
    EXPECT_EQ(vertraege.GeaenderteWochen(1, KW2, 30.0), (std::vector { KW3 }));
}

// A file of the version before the contracts takes them once opened for
// editing, and keeps its weeks.
TEST_F(PlaeneTest, DateiOhneVertraegeWirdUmgestellt)
{
    {
        TPlanablage ablage(datei);
        ablage.SpeichereWoche(LeereWoche(KW2));
        // The worked times came after the contracts: they go as well.
        ablage.Datenbank().Ausfuehren("DROP TABLE vertrag; DROP TABLE zeit_protokoll; "
                                      "DROP TABLE zeit_tag; PRAGMA user_version = "
            + std::to_string(TPlanablage::SchemaVersion - 2));
    }
    EXPECT_THROW(TPlanablage(datei, TPlanablage::TModus::NurLesen), EPlandateiFehler);
    TPlanablage ablage(datei);
    EXPECT_EQ(ablage.Datenbank().Ausfuehren("PRAGMA user_version"),
        std::to_string(TPlanablage::SchemaVersion));
    EXPECT_EQ(ablage.LadeWoche(KW2), LeereWoche(KW2));
    Belegschaft b;
    TVertraege(ablage).Setzen(Vertrag(1, Datum(2027, 1, 4), 20.0), b.Liste());
    EXPECT_EQ(TVertraege(ablage).Alle().size(), 1u);
}

// A changed personnel number takes his contracts along; a number under
// which someone else's contracts are kept is refused, and nothing moves.
TEST_F(VertraegeTest, NeuePersonalnummerNimmtDieVertraegeMit)
{
    TVertraege(ablage).Setzen(Vertrag(1, Datum(2027, 1, 4), 30.0), belegschaft.Liste());
    TVertraege(ablage).Setzen(Vertrag(5, Datum(2026, 1, 1), 10.0), belegschaft.Liste());
    const TPlanPerson ute { 1, "Urlaub", "Ute" };
    EXPECT_THROW(PersonalnummerAendern(ablage, ute, { 5, "Urlaub", "Ute" }), EFehler);
    EXPECT_EQ(TVertraege(ablage).Geschichte(1).size(), 1u);
    EXPECT_EQ(TVertraege(ablage).Geschichte(5).size(), 1u);
    PersonalnummerAendern(ablage, ute, { 2, "Urlaub", "Ute" });
    EXPECT_TRUE(TVertraege(ablage).Geschichte(1).empty());
    EXPECT_EQ(TVertraege(ablage).Geschichte(2),
        std::vector<TVertrag> { Vertrag(2, Datum(2027, 1, 4), 30.0) });
}

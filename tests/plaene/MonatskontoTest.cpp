#include "PlaeneHilfen.h"

#include "Belegschaft.h"
#include "Januar2027.h"
#include "uAbwesenheiten.h"
#include "uArbeitszeiten.h"
#include "uBetriebskalender.h"
#include "uMonatskonto.h"
#include "uStundenkonto.h"
#include "uVertraege.h"
#include "uWochenSoll.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>

namespace
{

using namespace std::chrono;
using januar2027::Datum;
using januar2027::TTagesStunden;
using januar2027::Teil;
using januar2027::Voll;

// January 2027 as januar2027::Halten keeps it.
class MonatskontoTest : public PlaeneTest
{
protected:
    void Halten(TKalenderwoche kw, const std::vector<std::pair<TPlanPerson, TTagesStunden>> &plan,
        const std::map<TPlanPerson, double> &soll)
    {
        januar2027::Halten(ablage, belegschaft, kw, plan, soll);
    }
    void JanuarHalten() { januar2027::Halten(ablage, belegschaft); }
    // Vera alone, 40 hours Montag..Freitag.
    void NurVera()
    {
        TBetriebskalender(ablage).SetzeLand("BY");
        januar2027::Person(belegschaft, Voll, 40.0, 5);
    }

    TPlanablage ablage { datei };
    Belegschaft belegschaft;
};

struct Erwartet {
    TPlanPerson person;
    double soll, gearbeitet;
    int urlaubTage;
    double urlaubStunden;
    int krankTage;
    double krankStunden;
    int feiertagTage;
    double feiertagStunden, differenz, vortrag, saldo;
};

} // namespace

TEST_F(MonatskontoTest, JanuarGleichtDerHandrechnung)
{
    JanuarHalten();
    // Vera, 8 hours a day: 21 weekdays less 1.1. and 6.1. are 19 open
    // working days, 152 hours; leave on 4., 5., 7., 8.1. (28.–31.12. are
    // December's); worked 38 + 44 + 40. December carried: KW 52 +1 (33
    // against 40 less Friday's holiday), 28.–31.12. leave even.
    // Tom: KW 1 three open days of 5 hours (6.1. closed), KW 2 krank four
    // days of 5, KW 3 and 4 four days of 7,5; worked 15 + 30,5 + 30;
    // December carried: KW 52 19 of 20.
    const Erwartet erwartet[] = {
        { Teil, 95.0, 75.5, 0, 0.0, 4, 20.0, 1, 5.0, 0.5, -1.0, -0.5 },
        { Voll, 152.0, 122.0, 4, 32.0, 0, 0.0, 2, 16.0, 2.0, 1.0, 3.0 },
    };
    const TMonat januar = TMonatskonto(ablage, belegschaft.Liste()).Monat(2027, 1);
    ASSERT_EQ(januar.Zeilen.size(), std::size(erwartet));
    for (std::size_t i = 0; i < std::size(erwartet); ++i) {
        const Erwartet &e = erwartet[i];
        const TMonatsZeile &z = januar.Zeilen[i];
        SCOPED_TRACE(e.person.Vorname);
        EXPECT_EQ(z.Person, e.person);
        EXPECT_DOUBLE_EQ(z.Soll, e.soll);
        EXPECT_DOUBLE_EQ(z.Gearbeitet, e.gearbeitet);
        EXPECT_EQ(z.UrlaubTage, e.urlaubTage);
        EXPECT_DOUBLE_EQ(z.UrlaubStunden, e.urlaubStunden);
        EXPECT_EQ(z.KrankTage, e.krankTage);
        EXPECT_DOUBLE_EQ(z.KrankStunden, e.krankStunden);
        EXPECT_EQ(z.FeiertagTage, e.feiertagTage);
        EXPECT_DOUBLE_EQ(z.FeiertagStunden, e.feiertagStunden);
        EXPECT_DOUBLE_EQ(z.Differenz, e.differenz);
        EXPECT_DOUBLE_EQ(z.Vortrag, e.vortrag);
        EXPECT_DOUBLE_EQ(z.Saldo, e.saldo);
    }
    EXPECT_TRUE(januar.OhnePlan.empty());
    ASSERT_EQ(januar.Krankheiten.size(), 1u);
    EXPECT_EQ(januar.Krankheiten[0].Tage, 5);
    EXPECT_FALSE(januar.Krankheiten[0].UeberSechsWochen());
}

TEST_F(MonatskontoTest, SaldoGleichtDenWochenUeberDenJahreswechsel)
{
    JanuarHalten();
    // The weekly account starts each year at 0; the month carries on. Its
    // days up to 31.01. are those of the six kept weeks.
    TStundenkonto konto(ablage);
    std::map<TPlanPerson, double> wochen;
    for (const TKalenderwoche kw : { TKalenderwoche { 2026, 52 }, TKalenderwoche { 2026, 53 },
             TKalenderwoche { 2027, 1 }, TKalenderwoche { 2027, 2 }, TKalenderwoche { 2027, 3 },
             TKalenderwoche { 2027, 4 } })
        for (const TStundenZeile &z : konto.Woche(kw))
            wochen[z.Person] += z.Differenz;
    const std::vector<TMonat> monate
        = TMonatskonto(ablage, belegschaft.Liste()).Monate(2027, 1, 2);
    ASSERT_EQ(monate[0].Zeilen.size(), 2u);
    for (const TMonatsZeile &z : monate[0].Zeilen)
        EXPECT_NEAR(z.Saldo, wochen[z.Person], 1e-9) << z.Person.Vorname;
    // February keeps no week: nothing in it, and every week of it is named.
    EXPECT_TRUE(monate[1].Zeilen.empty());
    EXPECT_EQ(monate[1].OhnePlan.size(), 4u);
    // December alone: its days of KW 53 count there.
    const TMonat dezember = TMonatskonto(ablage, belegschaft.Liste()).Monat(2026, 12);
    ASSERT_EQ(dezember.Zeilen.size(), 2u);
    EXPECT_DOUBLE_EQ(dezember.Zeilen[1].Saldo, 1.0);
    EXPECT_EQ(dezember.Zeilen[1].UrlaubTage, 4);
    EXPECT_DOUBLE_EQ(dezember.Zeilen[0].Saldo, -1.0);
}

TEST_F(MonatskontoTest, TagesanteileEinerWocheErgebenIhrSoll)
{
    // 38,5 hours on five days do not divide evenly in binary; the week's
    // shares still add up to the target and the month splits the week.
    NurVera();
    Halten({ 2027, 5 }, { { Voll, { 7.5, 7.5, 7.5, 7.5, 7.5, 0 } } }, { { Voll, 38.5 } });
    const std::vector<TMonat> monate
        = TMonatskonto(ablage, belegschaft.Liste()).Monate(2027, 2, 2);
    ASSERT_EQ(monate[0].Zeilen.size(), 1u);
    // KW 5/2027 is 01.02.–06.02.: all in February.
    EXPECT_NEAR(monate[0].Zeilen[0].Soll, 38.5, 1e-9);
    EXPECT_NEAR(monate[0].Zeilen[0].Differenz, -1.0, 1e-9);
    Halten({ 2027, 9 }, { { Voll, { 7.5, 7.5, 7.5, 7.5, 7.5, 0 } } }, { { Voll, 38.5 } });
    // KW 9/2027 is 01.03.–06.03.; KW 13/2027 is 29.03.–03.04.: three days
    // in March, two in April. 29.03.2027 is Easter Monday, closed: her
    // share is paid as Feiertag and no target; she works it all the same.
    Halten({ 2027, 13 }, { { Voll, { 8, 8, 8, 8, 8, 0 } } }, { { Voll, 40.0 } });
    const std::vector<TMonat> fruehjahr
        = TMonatskonto(ablage, belegschaft.Liste()).Monate(2027, 3, 4);
    const TMonatsZeile &maerz = fruehjahr[0].Zeilen[0];
    EXPECT_NEAR(maerz.Soll, 38.5 + 2 * 8.0, 1e-9);
    EXPECT_NEAR(maerz.FeiertagStunden, 8.0, 1e-9);
    EXPECT_EQ(maerz.FeiertagTage, 1);
    EXPECT_NEAR(maerz.FeiertagsArbeit, 8.0, 1e-9);
    // 37,5 + 24 worked against 54,5.
    EXPECT_NEAR(maerz.Differenz, 7.0, 1e-9);
    const TMonatsZeile &april = fruehjahr[1].Zeilen[0];
    EXPECT_NEAR(april.Soll, 16.0, 1e-9);
    EXPECT_NEAR(april.Gearbeitet, 16.0, 1e-9);
    EXPECT_NEAR(april.Vortrag, -1.0 + 7.0, 1e-9);
    EXPECT_NEAR(april.Saldo, 6.0, 1e-9);
}

TEST_F(MonatskontoTest, KrankheitenWerdenVerbundenUndNachSechsWochenGenannt)
{
    NurVera();
    Halten({ 2027, 2 }, { { Voll, {} } }, { { Voll, 40.0 } });
    TAbwesenheiten(ablage).AlleHinzufuegen({
        { 0, Voll.PersNr, Datum(2026, 12, 1), Datum(2026, 12, 31), TAbwesenheitsArt::Krank, "" },
        { 0, Voll.PersNr, Datum(2027, 1, 1), Datum(2027, 1, 20), TAbwesenheitsArt::Krank, "" },
        // Another spell after a day at work.
        { 0, Voll.PersNr, Datum(2027, 1, 22), Datum(2027, 1, 22), TAbwesenheitsArt::Krank, "" },
        // Nobody kept in January.
        { 0, 99, Datum(2027, 1, 4), Datum(2027, 1, 5), TAbwesenheitsArt::Krank, "" },
    });
    const TMonat januar = TMonatskonto(ablage, belegschaft.Liste()).Monat(2027, 1);
    ASSERT_EQ(januar.Krankheiten.size(), 2u);
    // 31 + 20 days; the six weeks end on the 42nd, 11.01.
    EXPECT_EQ(januar.Krankheiten[0].Von, Datum(2026, 12, 1));
    EXPECT_EQ(januar.Krankheiten[0].Bis, Datum(2027, 1, 20));
    EXPECT_EQ(januar.Krankheiten[0].Tage, 51);
    EXPECT_TRUE(januar.Krankheiten[0].UeberSechsWochen());
    EXPECT_EQ(januar.Krankheiten[0].SechsWochenBis, Datum(2027, 1, 11));
    EXPECT_EQ(januar.Krankheiten[1].Tage, 1);
    EXPECT_FALSE(januar.Krankheiten[1].UeberSechsWochen());
    // KW 2 wholly krank: five days, 40 hours, even.
    ASSERT_EQ(januar.Zeilen.size(), 1u);
    EXPECT_EQ(januar.Zeilen[0].KrankTage, 5);
    EXPECT_DOUBLE_EQ(januar.Zeilen[0].KrankStunden, 40.0);
    EXPECT_DOUBLE_EQ(januar.Zeilen[0].Differenz, 0.0);
}

TEST_F(MonatskontoTest, GearbeitetWoZeitenGehaltenSindSonstDerPlan)
{
    JanuarHalten();
    // Vera: Monday 25.01. 07:00–17:00 less 30 minutes' break (planned 8),
    // and two hours on Sunday, 31.01.; Tom confirmed 4 hours on 28.12.
    // (planned 5), which December carries.
    TArbeitszeiten(ablage).Halten({
        { Voll.PersNr, Datum(2027, 1, 25), TZeitQuelle::Erfasst, { { 7 * 60, 17 * 60 } }, 30, "" },
        { Voll.PersNr, Datum(2027, 1, 31), TZeitQuelle::Erfasst, { { 10 * 60, 12 * 60 } }, 0, "" },
        { Teil.PersNr, Datum(2026, 12, 28), TZeitQuelle::Bestaetigt, { { 8 * 60, 12 * 60 } }, 0,
            "" },
    });
    TGeleisteteStunden geleistet(ablage);
    EXPECT_DOUBLE_EQ(geleistet.Am(Voll, Datum(2027, 1, 25)), 9.5);
    EXPECT_DOUBLE_EQ(geleistet.Am(Voll, Datum(2027, 1, 26)), 8.0);
    EXPECT_DOUBLE_EQ(geleistet.Am(Voll, Datum(2027, 1, 31)), 2.0);
    EXPECT_DOUBLE_EQ(geleistet.Am(Teil, Datum(2026, 12, 28)), 4.0);

    const TMonat januar = TMonatskonto(ablage, belegschaft.Liste()).Monat(2027, 1);
    ASSERT_EQ(januar.Zeilen.size(), 2u);
    const TMonatsZeile &tom = januar.Zeilen[0];
    const TMonatsZeile &vera = januar.Zeilen[1];
    // 122 planned, 1,5 more on Monday, 2 on Sunday.
    EXPECT_DOUBLE_EQ(vera.Gearbeitet, 125.5);
    EXPECT_DOUBLE_EQ(vera.Differenz, 5.5);
    EXPECT_DOUBLE_EQ(vera.Saldo, 6.5);
    EXPECT_DOUBLE_EQ(tom.Gearbeitet, 75.5);
    EXPECT_DOUBLE_EQ(tom.Vortrag, -2.0);
    EXPECT_DOUBLE_EQ(tom.Saldo, -1.5);
    // The weekly account counts the same hours.
    TStundenkonto konto(ablage);
    double vierte = 0.0;
    for (const TStundenZeile &z : konto.Woche({ 2027, 4 }))
        if (z.Person == Voll)
            vierte = z.Differenz;
    EXPECT_DOUBLE_EQ(vierte, 3.5);
}

// A minijobber at 14,60 EUR/h (Max, 7) beside Tom (4, part-time): per month
// the worked-or-planned hours of his minijob days x the wage, against the
// year's limit (603 EUR in 2026, 633 EUR in 2027); Tom gets neither.
TEST_F(MonatskontoTest, MinijobVerdienstUndGrenze)
{
    const TPlanPerson mini { 7, "Mini", "Max" };
    januar2027::Person(belegschaft, mini, 10.0, 6);
    januar2027::Person(belegschaft, Teil, 20.0, 4);
    const std::map<TPlanPerson, double> soll { { mini, 10.0 }, { Teil, 20.0 } };
    const TTagesStunden tom { 5, 5, 5, 5, 0, 0 };
    // 2026-W53: Thursday 31.12. counts for December, 1.1. and 2.1. for
    // January.
    Halten({ 2026, 53 }, { { mini, { 0, 0, 0, 4, 3, 3 } }, { Teil, tom } }, soll);
    Halten({ 2027, 1 }, { { mini, { 5, 5, 5, 0, 0, 0 } }, { Teil, tom } }, soll);
    Halten({ 2027, 2 }, { { mini, { 6, 6, 0, 0, 0, 0 } }, { Teil, tom } }, soll);
    Halten({ 2027, 4 }, { { mini, { 0, 0, 0, 0, 0, 6 } }, { Teil, tom } }, soll);
    Halten({ 2027, 5 }, { { mini, { 8, 8, 8, 8, 8, 8 } }, { Teil, tom } }, soll);
    TVertrag vertrag;
    vertrag.PersNr = mini.PersNr;
    vertrag.GueltigAb = Datum(2026, 1, 1);
    vertrag.Wochenstunden = 10.0;
    vertrag.Art = TVertragsArt::Minijob;
    vertrag.Stundenlohn = 14.60;
    TVertraege(ablage).Setzen(vertrag, belegschaft.Liste());
    vertrag.PersNr = Teil.PersNr;
    vertrag.Wochenstunden = 20.0;
    vertrag.Art = TVertragsArt::Teilzeit;
    vertrag.Stundenlohn = 20.00;
    TVertraege(ablage).Setzen(vertrag, belegschaft.Liste());

    struct Fall {
        int jahr;
        unsigned monat;
        std::int64_t verdienst, grenze;
        bool ueber;
        std::string text;
    };
    // 4 h = 58,40; 3 + 3 + 15 + 12 + 6 = 39 h = 569,40; 48 h = 700,80.
    const Fall faelle[] = {
        { 2026, 12, 5840, 60300, false, "Verdienst 58,40 € von 603 €" },
        { 2027, 1, 56940, 63300, false, "Verdienst 569,40 € von 633 €" },
        { 2027, 2, 70080, 63300, true, "Verdienst 700,80 € von 633 €, über der Grenze" },
    };
    for (const Fall &f : faelle) {
        const TMonat monat = TMonatskonto(ablage, belegschaft.Liste()).Monat(f.jahr, f.monat);
        ASSERT_EQ(monat.Zeilen.size(), 2u) << f.text;
        // By number: Tom (4) first.
        const TMonatsZeile &tom = monat.Zeilen[0];
        const TMonatsZeile &max = monat.Zeilen[1];
        ASSERT_EQ(max.Person, mini);
        EXPECT_EQ(max.VerdienstCent, f.verdienst) << f.text;
        EXPECT_EQ(max.GrenzeCent, f.grenze) << f.text;
        EXPECT_EQ(max.UeberGrenze(), f.ueber) << f.text;
        EXPECT_EQ(MinijobText(max), f.text);
        EXPECT_FALSE(tom.VerdienstCent) << f.text;
        EXPECT_FALSE(tom.GrenzeCent) << f.text;
        EXPECT_EQ(MinijobText(tom), "") << f.text;
    }
    const auto verdienst = [&](int jahr, unsigned monat) {
        return TMonatskonto(ablage, belegschaft.Liste()).Monat(jahr, monat).Zeilen.at(1).VerdienstCent;
    };

    // Worked time kept for 4.1. (2 h instead of 5 planned) replaces the
    // plan: 36 h = 525,60.
    TArbeitszeiten(ablage).Halten(
        { { mini.PersNr, Datum(2027, 1, 4), TZeitQuelle::Erfasst, { { 8 * 60, 10 * 60 } }, 0, "" } });
    EXPECT_EQ(verdienst(2027, 1), 52560);

    // From Thursday 4.2. he is part-time: only Monday..Wednesday, 24 h =
    // 350,40, count towards the limit.
    vertrag.PersNr = mini.PersNr;
    vertrag.GueltigAb = Datum(2027, 2, 4);
    vertrag.Wochenstunden = 10.0;
    TVertraege(ablage).Setzen(vertrag, belegschaft.Liste());
    EXPECT_EQ(verdienst(2027, 2), 35040);
}

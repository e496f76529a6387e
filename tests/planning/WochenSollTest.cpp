#include "uStandardWoche.h"

#include "Belegschaft.h"
#include "uArbeitszeit.h"
#include "uTagesplan.h"
#include "uWochenSoll.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <string>
#include <vector>

namespace
{

// Days as letters Mo Di Mi Do Fr Sa, e.g. "MoDiMiDoFr".
bool Hat(const std::string &tage, int tag)
{
    // Day 1 is Monday, so tag must lie in 1 to 6. Names start with a capital, so a match cannot
    // begin in the middle of another name.
    static const char *namen[] = { "Mo", "Di", "Mi", "Do", "Fr", "Sa" };
    return tage.find(namen[tag - 1]) != std::string::npos;
}

TGeschlosseneTage Geschlossen(const std::string &tage)
{
    TGeschlosseneTage g {};
    for (int tag = 1; tag <= 6; ++tag)
        g[static_cast<std::size_t>(tag - 1)] = Hat(tage, tag);
    return g;
}

// An empty day list gives an empty function, so WochenSollVon is also tried with no question to
// ask. Otherwise the lambda holds its own copy of the day string and stays usable after the
// argument is gone.
TGutschriftFrage Gezaehlt(std::int32_t persNr, const std::string &tage)
{
    if (tage.empty())
        return {};
    return [persNr, tage](std::int32_t nr, int tag) { return nr == persNr && Hat(tage, tag); };
}

} // namespace

// The target is spread evenly over the working days, and those that are closed or a credited
// absence give their share back. Three days of leave out of five at 39 hours: 39 / 5 = 7.8, times
// 3 is a credit of 23.4, leaving 15.6. A day both closed and on leave counts once, so 40 hours
// with Do and Fr away give 16, not 24. Without a working day the target stays whole.
TEST(WochenSollTest, AnteilJeArbeitstagWirdGutgeschrieben)
{
    struct TFall {
        const char *name;
        const char *arbeitstage;
        double soll;
        const char *geschlossen;
        // Working days of a credited absence (Urlaub, krank), as the plan
        // file's absences give them.
        const char *abwesend;
        double gutschrift;
        double wochenSoll;
    };
    const std::vector<TFall> faelle {
        { "nichts", "MoDiMiDoFr", 40.0, "", "", 0.0, 40.0 },
        { "Feiertag am Freitag", "MoDiMiDoFr", 40.0, "Fr", "", 8.0, 32.0 },
        { "Urlaub Mo bis Mi", "MoDiMiDoFr", 39.0, "", "MoDiMi", 23.4, 15.6 },
        { "zwei Feiertage, sechs Tage", "MoDiMiDoFrSa", 39.0, "FrSa", "", 13.0, 26.0 },
        { "Feiertag an freiem Tag", "MoDiMiDoFr", 40.0, "Sa", "", 0.0, 40.0 },
        { "Urlaub an freiem Tag", "MoDiMi", 30.0, "", "DoFr", 0.0, 30.0 },
        { "Feiertag im Urlaub einmal", "MoDiMiDoFr", 40.0, "Fr", "DoFr", 16.0, 24.0 },
        { "ganze Woche", "DiDoSa", 10.0, "Di", "DoSa", 10.0, 0.0 },
        { "kein Arbeitstag", "", 20.0, "Fr", "Mo", 0.0, 20.0 },
    };
    for (const TFall &f : faelle) {
        SCOPED_TRACE(f.name);
        Belegschaft b;
        TMitarbeiter &m = b.Neu("Muster", "Erika", 7);
        for (int tag = 1; tag <= 6; ++tag)
            m.SetTag(tag, Hat(f.arbeitstage, tag) ? 1 : 0);
        m.SetSollstunden(f.soll);
        const TWochenSoll soll
            = WochenSollVon(m, Geschlossen(f.geschlossen), Gezaehlt(7, f.abwesend));
        EXPECT_DOUBLE_EQ(soll.Soll, f.soll);
        EXPECT_NEAR(soll.Gutschrift, f.gutschrift, 1e-9);
        EXPECT_NEAR(soll.WochenSoll(), f.wochenSoll, 1e-9);
        // Another number's absence is not his.
        EXPECT_NEAR(
            WochenSollVon(m, Geschlossen(f.geschlossen), Gezaehlt(8, f.abwesend)).Gutschrift,
            WochenSollVon(m, Geschlossen(f.geschlossen), {}).Gutschrift, 1e-9);
    }
}

// Friday is closed, so a finite target would earn a credit. The exact comparison also catches NaN,
// which does not compare equal to 0.0.
TEST(WochenSollTest, UnsinnigesSollBekommtKeineGutschrift)
{
    Belegschaft b;
    TMitarbeiter &m = b.Neu("Fremd", "Fritz", 1);
    for (const double soll :
        { std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN() }) {
        m.SetSollstunden(soll);
        EXPECT_EQ(WochenSollVon(m, Geschlossen("Fr"), {}).Gutschrift, 0.0);
    }
}

TEST(WochenSollTest, GeschlosseneTageBleibenLeerUndZaehlenNichtAlsOffen)
{
    Belegschaft b;
    for (int i = 1; i <= 12; ++i)
        b.Neu("Person" + std::to_string(i), "", i).SetSollstunden(60.0);
    auto woche = ErzeugeStandardWoche();
    woche->SetGeschlossen(5, true);
    woche->SetGeschlossen(6, true);
    EXPECT_TRUE(woche->Besetzen(b.Liste()));
    const std::vector<TTagesplan> plan = Wochenplan(*woche);
    for (const TTagesplan &tag : plan) {
        SCOPED_TRACE(tag.nr);
        EXPECT_EQ(tag.geschlossen, tag.nr >= 5);
        // Both flags are needed: someone planned and no gap means a full day, nobody planned and a
        // gap means a wholly empty one.
        bool irgendwer = false;
        bool offen = false;
        for (const TPlanSpalte &spalte : tag.spalten)
            for (const TMitarbeiter *m : spalte.bloecke) {
                irgendwer |= m != nullptr;
                offen |= m == nullptr;
            }
        EXPECT_EQ(irgendwer, tag.nr < 5);
        EXPECT_EQ(offen, tag.nr >= 5);
    }
    EXPECT_TRUE(Vollstaendig(plan));

    // Opened again, the day is planned; LueckenFuellen fills it too.
    woche->SetGeschlossen(5, false);
    // Opening a day staffs nobody, so its blocks now count as gaps. Saturday is still closed and
    // does not keep LueckenFuellen from returning true.
    EXPECT_FALSE(Vollstaendig(Wochenplan(*woche)));
    EXPECT_TRUE(woche->LueckenFuellen(b.Liste()));
    EXPECT_TRUE(Wochenplan(*woche)[4].Vollstaendig());
    EXPECT_THROW(woche->SetGeschlossen(7, true), EBereichsfehler);
    EXPECT_THROW(static_cast<void>(woche->IstGeschlossen(0)), EBereichsfehler);
}

TEST(WochenSollTest, UrlauberWirdInnerhalbDesWochensollsGeplant)
{
    Belegschaft b;
    // Few people for many blocks: everyone would be planned up to his target.
    TMitarbeiter &urlauber = b.Neu("Urlauber", "Uwe", 1);
    urlauber.SetSollstunden(39.0);
    for (int tag = 1; tag <= 6; ++tag)
        urlauber.SetTag(tag, tag <= 5 ? 1 : 0);
    TMitarbeiter &andere = b.Neu("Andere", "Anna", 2);
    andere.SetSollstunden(39.0);
    auto woche = ErzeugeStandardWoche();
    const auto urlaub = [](std::int32_t persNr, int tag) {
        return persNr == 1 && tag <= 3 ? std::string("Urlaub bis 23.12.") : std::string();
    };
    woche->SetAbwesenheiten(
        urlaub, [](std::int32_t persNr, int tag) { return persNr == 1 && tag <= 3; });
    EXPECT_NEAR(woche->WochenSoll(urlauber).WochenSoll(), 15.6, 1e-9);
    woche->Besetzen(b.Liste());
    // By hand: 39 hours over five working days credit 7,8 for each of the
    // three away, leaving him 15,6. Anna alone takes one whole shift a day
    // on Monday to Wednesday (19,5 hours). On Thursday Uwe, first in the
    // list, takes the first shift (15,6 x 2 >= 13 blocks) and Anna the
    // second; on Friday again (9,1 hours left, 18,2 >= 13). A third shift
    // would need 6,5 more hours than his 2,6, and he has no Saturday: 13
    // hours, within his week's 15,6. Anna's Saturday shift brings her to 39.
    EXPECT_DOUBLE_EQ(urlauber.GetIststunden(), 13.0);
    EXPECT_DOUBLE_EQ(andere.GetIststunden(), 39.0);
    // The record's target is his weekly one again.
    EXPECT_DOUBLE_EQ(urlauber.GetSollstunden(), 39.0);

    // The checks measure "über Soll" against the week's target.
    const std::vector<TTagesplan> plan = Wochenplan(*woche);
    TArbeitszeitRegeln regeln;
    auto ueberSoll = [&](const TSollFrage &soll) {
        int anzahl = 0;
        for (const TVerstoss &v : Pruefen(plan, regeln, woche->GetAbwesenheiten(), soll))
            anzahl += v.regel == TRegel::UeberSoll && v.mitarbeiter == &urlauber;
        return anzahl;
    };
    // His 13 hours are within the 15,6 of this week; against 10 they are over.
    EXPECT_EQ(ueberSoll(woche->SollFrage()), 0);
    EXPECT_EQ(ueberSoll([](const TMitarbeiter &) { return 10.0; }), 1);
    EXPECT_EQ(ueberSoll({}), 0);
}

TEST(WochenSollTest, FeiertagKuerztDasSollImPlan)
{
    Belegschaft b;
    TMitarbeiter &m = b.Neu("Einzeln", "Eva", 1);
    m.SetSollstunden(36.0);
    auto woche = ErzeugeStandardWoche();
    woche->SetGeschlossen(5, true);
    woche->SetGeschlossen(6, true);
    // Six working days share 36 hours, 6 each, so two closed days credit 12 and leave 24 to plan.
    EXPECT_NEAR(woche->WochenSoll(m).Gutschrift, 12.0, 1e-9);
    EXPECT_FALSE(woche->Besetzen(b.Liste()));
    // Four whole shifts (26 hours) without the credit.
    EXPECT_LE(m.GetIststunden(), 24.0);
    EXPECT_GE(m.GetIststunden(), 23.0);
    EXPECT_DOUBLE_EQ(m.GetSollstunden(), 36.0);
}

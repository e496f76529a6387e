// "Woche optimieren" against the working calendar: closed days stay empty
// and do not count, each employee is planned against his week's target,
// and "Stundenkonto ausgleichen" moves that target by his Saldo.

#include "PlanHilfen.h"
#include "uOptimierung.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace
{

TOptimierEinstellungen Einstellungen()
{
    TOptimierEinstellungen e;
    e.zeitSekunden = 20.0;
    // These weeks test the targets and closed days, worked out by hand
    // half hour by half hour, without the rest, the breaks and the
    // stretches' rules, which are on by default and have tests of their own.
    e.ruhezeit = false;
    e.regeln.PausePruefen = false;
    e.regeln.EinsaetzeAmTag = 0;
    e.regeln.Mindesteinsatz = 0.0;
    return e;
}

// One workplace: 26 blocks a day, 13 of them early.
std::unique_ptr<TWoche> EinArbeitsplatz()
{
    return std::make_unique<TWoche>(1, ArtBueffet, 13, 26);
}

// Days as letters Mo Di Mi Do Fr Sa, e.g. "MoDiMi".
bool Hat(const std::string &tage, int tag)
{
    static const char *namen[] = { "Mo", "Di", "Mi", "Do", "Fr", "Sa" };
    return tage.find(namen[tag - 1]) != std::string::npos;
}

// Everyone away on those days for that reason; "Urlaub" and "krank" are
// credited as the plan file's absences are.
void Abwesend(TWoche &woche, const std::string &tage, const std::string &grund)
{
    const bool zaehlt = grund == "Urlaub" || grund == "krank";
    woche.SetAbwesenheiten(
        [tage, grund](std::int32_t, int tag) { return Hat(tage, tag) ? grund : std::string(); },
        [tage, zaehlt](std::int32_t, int tag) { return zaehlt && Hat(tage, tag); });
}

int BloeckeAm(TWoche &woche, int tag)
{
    int anzahl = 0;
    for (std::int32_t s = 0; s < woche.GetTag(tag).GetSchichtAnzahl(); ++s)
        anzahl += static_cast<int>(woche.GetTag(tag).GetSchicht(s).GetBloecke().size());
    return anzahl;
}

// Who holds each block, by name: the same plan in another staff list reads
// the same.
std::string PlanText(TWoche &woche)
{
    std::string text;
    for (int tag = ErsterTag; tag <= LetzterTag; ++tag)
        for (std::int32_t s = 0; s < woche.GetTag(tag).GetSchichtAnzahl(); ++s) {
            TSchicht &schicht = woche.GetTag(tag).GetSchicht(s);
            for (std::int32_t i = 0; i < schicht.GetDauer(); ++i) {
                const TMitarbeiter *m = schicht.GetBlock(i);
                text += m != nullptr ? m->GetNachname() : std::string("-");
                text += ' ';
            }
            text += '\n';
        }
    return text;
}

} // namespace

TEST(WocheOptimierenKalender, PlansEachAgainstHisWeekTarget)
{
    // Alone at one workplace he could work 10 hours on each open day, far
    // more than any target here: what he gets is his target.
    struct Fall {
        const char *name;
        const char *geschlossen;
        const char *abwesend;
        const char *grund;
        double stunden;
    };
    const Fall faelle[] = {
        { "nothing credited", "", "", "", 39.0 },
        { "Urlaub Mo to Mi", "", "MoDiMi", "Urlaub", 19.5 },
        { "krank on Di", "", "Di", "krank", 32.5 },
        { "frei is not credited", "", "Mo", "frei", 39.0 },
        { "Saturday closed", "Sa", "", "", 32.5 },
        { "closed and on holiday", "FrSa", "Mo", "Urlaub", 19.5 },
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        TMaListe staff;
        TMitarbeiter &a = Vielseitig(staff, "Abel", 39);
        auto woche = EinArbeitsplatz();
        for (int tag = ErsterTag; tag <= LetzterTag; ++tag)
            woche->SetGeschlossen(tag, Hat(fall.geschlossen, tag));
        if (*fall.grund != '\0')
            Abwesend(*woche, fall.abwesend, fall.grund);

        const TOptimierErgebnis e = WocheOptimieren(*woche, staff, Einstellungen());
        EXPECT_DOUBLE_EQ(a.GetIststunden(), fall.stunden);
        EXPECT_DOUBLE_EQ(e.groessteLuecke, 0.0);
        EXPECT_TRUE(e.optimal);
        for (int tag = ErsterTag; tag <= LetzterTag; ++tag) {
            if (Hat(fall.geschlossen, tag) || Hat(fall.abwesend, tag)) {
                EXPECT_EQ(BloeckeAm(*woche, tag), 0) << "day " << tag;
            }
        }
    }
}

TEST(WocheOptimierenKalender, LeavesAClosedDayEmptyAndDoesNotCountItsBlocks)
{
    // Enough staff for every block of the week; Friday is a holiday with
    // one block pinned, which stays and counts as staffed.
    TMaListe staff;
    for (const char *name : { "Abel", "Bauer", "Christ", "Dorn", "Ernst", "Fink" })
        Vielseitig(staff, name, 40);
    TMitarbeiter &abel = *staff.GetMitarbeiter(1);
    auto woche = EinArbeitsplatz();
    woche->SetGeschlossen(5, true);
    woche->GetTag(5).GetSchicht(0).SetBlock(0, &abel, true);

    auto einstellungen = Einstellungen();
    TOptimierStand zuletzt;
    einstellungen.fortschritt = [&](const TOptimierStand &stand) { zuletzt = stand; };
    const TOptimierErgebnis e = WocheOptimieren(*woche, staff, einstellungen);

    EXPECT_EQ(BloeckeAm(*woche, 5), 1);
    EXPECT_EQ(woche->GetTag(5).GetSchicht(0).GetBlock(0), &abel);
    EXPECT_EQ(e.bloecke, 5 * 26 + 1);
    EXPECT_EQ(e.besetzt, e.bloecke);
    EXPECT_EQ(e.obergrenze, e.bloecke);
    EXPECT_EQ(zuletzt.bloecke, e.bloecke);
    EXPECT_EQ(zuletzt.obergrenze, e.bloecke);
    EXPECT_EQ(OptimiertText(e).rfind("Optimiert: 131 von 131 Bl\xC3\xB6"
                                     "cken besetzt (",
                  0),
        0u);
}

TEST(WocheOptimierenKalender, ClosedDaysLowerTheBoundOfWhatIsPossible)
{
    // Two with 10 hours each, less the share of the two closed days: 6.67
    // hours, 13 blocks each. The progress names the blocks of the open days
    // only.
    TMaListe staff;
    Vielseitig(staff, "Abel", 10);
    Vielseitig(staff, "Bauer", 10);
    auto woche = EinArbeitsplatz();
    woche->SetGeschlossen(5, true);
    woche->SetGeschlossen(6, true);
    auto einstellungen = Einstellungen();
    int hoechsteGrenze = 0;
    einstellungen.fortschritt = [&](const TOptimierStand &stand) {
        EXPECT_EQ(stand.bloecke, 4 * 26);
        hoechsteGrenze = std::max(hoechsteGrenze, stand.obergrenze);
    };
    const TOptimierErgebnis e = WocheOptimieren(*woche, staff, einstellungen);
    EXPECT_EQ(e.bloecke, 4 * 26);
    EXPECT_EQ(e.besetzt, 26);
    EXPECT_GT(hoechsteGrenze, 0);
    EXPECT_LE(e.obergrenze, 4 * 26);
    EXPECT_EQ(BloeckeAm(*woche, 5) + BloeckeAm(*woche, 6), 0);
}

TEST(WocheOptimierenKalender, StundenkontoAusgleichenMovesTheTargetByOneDayAtMost)
{
    // 39 hours on six days: a day's share is 6.5 hours.
    struct Fall {
        const char *name;
        double saldo;
        const char *urlaub;
        double stunden;
    };
    const Fall faelle[] = {
        { "no Saldo", 0.0, "", 39.0 },
        { "4 hours over", 4.0, "", 35.0 },
        { "20 hours over: one day's share less", 20.0, "", 32.5 },
        { "3 hours short", -3.0, "", 42.0 },
        { "20 hours short: one day's share more", -20.0, "", 45.5 },
        { "short, with Urlaub on Mo", -20.0, "Mo", 39.0 },
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        TMaListe staff;
        TMitarbeiter &a = Vielseitig(staff, "Abel", 39);
        auto woche = EinArbeitsplatz();
        if (*fall.urlaub != '\0')
            Abwesend(*woche, fall.urlaub, "Urlaub");
        auto einstellungen = Einstellungen();
        einstellungen.saldo = [&](const TMitarbeiter &m) { return &m == &a ? fall.saldo : 0.0; };
        WocheOptimieren(*woche, staff, einstellungen);
        EXPECT_DOUBLE_EQ(a.GetIststunden(), fall.stunden);
    }
}

TEST(WocheOptimierenKalender, StundenkontoAusgleichenShiftsHoursFromOvertimeToMissingHours)
{
    // 156 blocks, both 39 hours: without the option each gets his target.
    // Abel is 20 hours over, Bauer 20 short: one day's share moves.
    for (const bool ausgleichen : { false, true }) {
        SCOPED_TRACE(ausgleichen ? "evened out" : "plain");
        TMaListe staff;
        TMitarbeiter &abel = Vielseitig(staff, "Abel", 39);
        TMitarbeiter &bauer = Vielseitig(staff, "Bauer", 39);
        auto woche = EinArbeitsplatz();
        auto einstellungen = Einstellungen();
        if (ausgleichen)
            einstellungen.saldo = [&](const TMitarbeiter &m) { return &m == &abel ? 20.0 : -20.0; };
        const TOptimierErgebnis e = WocheOptimieren(*woche, staff, einstellungen);
        EXPECT_EQ(e.besetzt, 156);
        EXPECT_DOUBLE_EQ(abel.GetIststunden(), ausgleichen ? 32.5 : 39.0);
        EXPECT_DOUBLE_EQ(bauer.GetIststunden(), ausgleichen ? 45.5 : 39.0);
    }
}

TEST(WocheOptimierenKalender, NoSaldoNoClosedDayNoAbsencePlansAsWithout)
{
    // The same week three ways: plain, with absences that name nobody, and
    // evened out against a Saldo of 0 for all. B can only work Montag
    // early, so A goes to Dienstag; the plans are the same.
    std::vector<std::string> plaene;
    for (int art = 0; art < 3; ++art) {
        TMaListe staff;
        TMitarbeiter &a = Vielseitig(staff, "Abel", 6.5);
        TMitarbeiter &b = Vielseitig(staff, "Bauer", 6.5);
        for (int tag = ErsterTag; tag <= LetzterTag; ++tag) {
            a.SetTag(tag, tag <= 2 ? 1 : 0);
            b.SetTag(tag, tag == 1 ? 1 : 0);
        }
        a.SetSpaet(0);
        b.SetSpaet(0);
        auto woche = EinArbeitsplatz();
        auto einstellungen = Einstellungen();
        if (art == 1)
            Abwesend(*woche, "", "Urlaub");
        if (art == 2)
            einstellungen.saldo = [](const TMitarbeiter &) { return 0.0; };
        const TOptimierErgebnis e = WocheOptimieren(*woche, staff, einstellungen);
        EXPECT_TRUE(e.optimal) << art;
        EXPECT_EQ(e.besetzt, 26) << art;
        plaene.push_back(PlanText(*woche));
    }
    EXPECT_EQ(plaene[1], plaene[0]);
    EXPECT_EQ(plaene[2], plaene[0]);
}

// The working-time rules on what was worked: rest, day, week and breaks,
// found where the plan kept them and the day worked did not.

#include "PlaeneHilfen.h"
#include "uArbeitszeiten.h"
#include "uZeitenPruefung.h"

#include <chrono>

using namespace std::chrono;

namespace
{

TDatum D(int jahr, unsigned monat, unsigned tag)
{
    return TDatum(year(jahr), month(monat), day(tag));
}

// Monday 4.1.2027 and on.
TZeitTag Tag(int nr, std::vector<TZeitStrecke> strecken, int pause)
{
    return { 17, TDatum(sys_days(D(2027, 1, 4)) + days(nr)), TZeitQuelle::Erfasst,
        std::move(strecken), pause, "" };
}

int M(int stunde, int minute = 0)
{
    return stunde * 60 + minute;
}

struct Fall {
    const char *name;
    std::vector<TZeitTag> tage;
    std::vector<std::pair<TRegel, std::string>> erwartet;
};

TEST(ZeitenPruefung, RuheTagWocheUndPausenAufGearbeitetenZeiten)
{
    const Fall faelle[] = {
        // The plan's early shift: the half hour at noon is the break.
        { "Frühschicht wie geplant",
            { Tag(0, { { M(7, 30), M(12) }, { M(12, 30), M(14, 30) } }, 0) }, {} },
        // A late shift nobody confirmed yet is the plan's: its grid shows
        // no break.
        { "Spätschicht noch wie geplant",
            { { 17, D(2027, 1, 4), TZeitQuelle::Geplant, { { M(14, 30), M(21) } }, 0, "" } }, {} },
        { "bis 23:30 und am Morgen wieder um 7:30",
            { Tag(0, { { M(14), M(23, 30) } }, 45), Tag(1, { { M(7, 30), M(14) } }, 30) },
            { { TRegel::Ruhezeit, "Ruhezeit 8 Std. (Mo→Di)" } } },
        { "Ruhe über das Wochenende genügt",
            { Tag(5, { { M(14), M(23, 30) } }, 45), Tag(7, { { M(6), M(12) } }, 0) }, {} },
        { "7,5 Stunden ohne Pause", { Tag(0, { { M(7), M(14, 30) } }, 0) },
            { { TRegel::Pause, "7,5 Std. ohne Pause" } } },
        { "eine Viertelstunde ist zu wenig", { Tag(0, { { M(7), M(14, 30) } }, 15) },
            { { TRegel::Pause, "7,25 Std. mit 15 Min. Pause" } } },
        { "über neun Stunden braucht 45 Minuten", { Tag(0, { { M(6), M(16) } }, 30) },
            { { TRegel::Pause, "9,5 Std. mit 30 Min. Pause" } } },
        // 4 + 3,33 hours less 20 minutes: 7 hours, and only the 20 count.
        { "eine Lücke von zehn Minuten zählt nicht",
            { Tag(0, { { M(7), M(11) }, { M(11, 10), M(14, 30) } }, 20) },
            { { TRegel::Pause, "7 Std. mit 20 Min. Pause" } } },
        { "sechseinhalb Stunden am Stück trotz Pause danach",
            { Tag(0, { { M(7), M(13, 30) }, { M(14), M(15) } }, 0) },
            { { TRegel::Pause, "6,5 Std. ohne Pause" } } },
        { "10,75 Stunden am Tag", { Tag(0, { { M(6), M(17, 30) } }, 45) },
            { { TRegel::Tageszeit, "10,75 Std. am Montag" } } },
        { "fünfmal zehn Stunden in der Woche",
            { Tag(0, { { M(6), M(16, 45) } }, 45), Tag(1, { { M(6), M(16, 45) } }, 45),
                Tag(2, { { M(6), M(16, 45) } }, 45), Tag(3, { { M(6), M(16, 45) } }, 45),
                Tag(4, { { M(6), M(16, 45) } }, 45) },
            { { TRegel::Wochenzeit, "50 Std. in der Woche" } } },
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        std::vector<std::pair<TRegel, std::string>> gefunden;
        for (const TZeitVerstoss &v : ZeitenPruefen(fall.tage))
            gefunden.emplace_back(v.Regel, v.Detail);
        EXPECT_EQ(gefunden, fall.erwartet);
    }
    // The breach shows on the later day, the week's on the day it is passed.
    const auto ruhe = ZeitenPruefen(
        { Tag(1, { { M(7, 30), M(14) } }, 30), Tag(0, { { M(14), M(23, 30) } }, 45) });
    ASSERT_EQ(ruhe.size(), 1u);
    EXPECT_EQ(ruhe[0].Datum, D(2027, 1, 5));
}

TEST_F(PlaeneTest, RuheUndPauseVerletztNurWieGearbeitetNichtWieGeplant)
{
    // Anna's early shift on Monday and Tuesday of KW 1/2027.
    TPlanablage ablage(datei);
    TGehalteneWoche woche = LeereWoche({ 2027, 1 });
    for (int tag : { 1, 2 })
        for (int b = 1; b <= 13; ++b)
            woche.Setze(tag, 0, b, Anna, false);
    ablage.SpeichereWoche(woche);
    const TDatum heute = D(2027, 1, 11);
    EXPECT_TRUE(GearbeitetPruefen(ablage, { 2027, 1 }, heute).empty());

    // She stayed until 23:30 on Monday with a quarter of an hour's break.
    TArbeitszeiten(ablage).Halten({ { Anna.PersNr, D(2027, 1, 4), TZeitQuelle::Erfasst,
        { { M(14), M(23, 30) } }, 15, "Feier" } });
    const std::vector<TZeitVerstoss> erwartet = {
        { Anna.PersNr, D(2027, 1, 4), TRegel::Pause, "9,25 Std. mit 15 Min. Pause" },
        { Anna.PersNr, D(2027, 1, 5), TRegel::Ruhezeit, "Ruhezeit 8 Std. (Mo→Di)" },
    };
    EXPECT_EQ(GearbeitetPruefen(ablage, { 2027, 1 }, heute), erwartet);
    // Days not past yet are not checked as worked.
    EXPECT_EQ(GearbeitetPruefen(ablage, { 2027, 1 }, D(2027, 1, 5)),
        std::vector<TZeitVerstoss> { erwartet[0] });
}

} // namespace

// The week as the staff read it: stretches (split where the workplace
// changes or a block is not his, kept whole across the 12:00 gap and the
// early/late boundary), the overview's rows (who has one, absences, hours,
// order) and its text and CSV forms.

#include "uPlanAusgabe.h"
#include "uStandardWoche.h"
#include "uStrecken.h"
#include "uWochenuebersicht.h"

#include "Belegschaft.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

// The standard week's workplaces.
constexpr int Bueffet1 = 0;
constexpr int Kueche1 = 2;
constexpr int Spuele1 = 3;

// Blocks count from 1 through the whole day, von and bis included, while a shift counts its own
// from 0. Every workplace has two neighbouring shifts, early then late. Block 14 of Spuele1 is
// past the 13 early blocks, so it goes to shift 2 * 3 + 1 = 7 at index 14 - 13 - 1 = 0. A later
// call for the same block replaces the earlier holder.
void Geben(TWoche &woche, int tag, int platz, int von, int bis, TMitarbeiter *m)
{
    for (int block = von; block <= bis; ++block) {
        const bool spaet = block > SchichtBloecke;
        woche.GetTag(tag)
            .GetSchicht(2 * platz + (spaet ? 1 : 0))
            .SetBlock(spaet ? block - SchichtBloecke - 1 : block - 1, m, false);
    }
}

// Entries are applied in order, so a later one can take a block out of an earlier range, as
// EinAndererTrennt does with block 3.
struct Vergabe {
    int platz;
    int von;
    int bis;
    // 0 Anna, 1 Ben.
    int wer;
};

// The name becomes part of the test's name, so it must be unique and hold only ASCII letters,
// digits or underscores. Expected stretches are listed by start time.
struct Streckenfall {
    const char *name;
    std::vector<Vergabe> vergaben;
    // Anna's stretches on Monday: text and shift.
    std::vector<std::pair<std::string, std::string>> erwartet;
};

class StreckenTest : public ::testing::TestWithParam<Streckenfall>
{
};

// Reads the same day by two routes, straight from Strecken and through the overview's rows, and
// expects the same stretches from both. Only the overview's order is checked.
TEST_P(StreckenTest, AnnasMondayReadsAsExpected)
{
    Belegschaft b;
    // The positions are what Vergabe::wer refers to.
    TMitarbeiter *leute[] = { &b.Neu("Berger", "Anna", 101), &b.Neu("Abel", "Ben", 102) };
    auto woche = ErzeugeStandardWoche();
    for (const Vergabe &v : GetParam().vergaben)
        Geben(*woche, 1, v.platz, v.von, v.bis, leute[v.wer]);

    std::vector<std::pair<std::string, std::string>> gelesen;
    for (const TStrecke &s : Strecken(Tagesplan(woche->GetTag(1)))) {
        EXPECT_EQ(s.tag, 1);
        if (s.mitarbeiter == leute[0])
            gelesen.emplace_back(StreckenText(s), std::string(SchichtText(s)));
    }
    // Strecken orders by workplace; the overview orders Anna's day by start.
    const TWochenuebersicht u = Wochenuebersicht(*woche, b.Liste());
    std::vector<std::pair<std::string, std::string>> imUeberblick;
    for (const TUebersichtZeile &z : u.zeilen)
        if (z.mitarbeiter == leute[0])
            for (const TStrecke &s : z.Tag(1).strecken)
                imUeberblick.emplace_back(StreckenText(s), std::string(SchichtText(s)));

    EXPECT_EQ(imUeberblick, GetParam().erwartet);
    // Sorted as plain text, "10:00" comes before "7:30". That does no harm, since both sides are
    // sorted alike and only the contents are compared.
    std::sort(gelesen.begin(), gelesen.end());
    auto erwartet = GetParam().erwartet;
    std::sort(erwartet.begin(), erwartet.end());
    EXPECT_EQ(gelesen, erwartet);
}

// Block 1 starts at 7:30 and each block lasts half an hour, but the grid skips 12:00 to 12:30
// between blocks 9 and 10. So blocks 10 to 18 run from 12:30 to 17:00, and the 13 early blocks end
// at 14:30 although they hold only 6.5 hours of work.
INSTANTIATE_TEST_SUITE_P(Faelle, StreckenTest,
    ::testing::Values(Streckenfall { "GanzeFruehschicht", { { Kueche1, 1, 13, 0 } },
                          { { "7:30–14:30 Küche 1", "Frühschicht" } } },
        Streckenfall { "GanzeSpaetschicht", { { Spuele1, 14, 26, 0 } },
            { { "14:30–21:00 Spüle 1", "Spätschicht" } } },
        // 11:30 to 12:00 and 12:30 to 13:00 are rows that follow each other.
        Streckenfall { "UeberDieMittagsluecke", { { Kueche1, 9, 10, 0 } },
            { { "11:30–13:00 Küche 1", "Frühschicht" } } },
        Streckenfall { "UeberDieSchichtgrenzeAmSelbenPlatz", { { Kueche1, 10, 18, 0 } },
            { { "12:30–17:00 Küche 1", "Früh- und Spätschicht" } } },
        Streckenfall { "ArbeitsplatzWechselt", { { Kueche1, 1, 12, 0 }, { Bueffet1, 13, 20, 0 } },
            { { "7:30–14:00 Küche 1", "Frühschicht" },
                { "14:00–18:00 Büffet 1", "Früh- und Spätschicht" } } },
        Streckenfall { "WechselAnDerSchichtgrenze",
            { { Kueche1, 6, 13, 0 }, { Spuele1, 14, 16, 0 } },
            { { "10:00–14:30 Küche 1", "Frühschicht" },
                { "14:30–16:00 Spüle 1", "Spätschicht" } } },
        Streckenfall { "EinOffenerBlockTrennt", { { Kueche1, 1, 4, 0 }, { Kueche1, 6, 8, 0 } },
            { { "7:30–9:30 Küche 1", "Frühschicht" }, { "10:00–11:30 Küche 1", "Frühschicht" } } },
        Streckenfall { "EinAndererTrennt", { { Kueche1, 1, 6, 0 }, { Kueche1, 3, 3, 1 } },
            { { "7:30–8:30 Küche 1", "Frühschicht" }, { "9:00–10:30 Küche 1", "Frühschicht" } } },
        // Held twice: a stretch in each place, ordered by start.
        Streckenfall { "DoppeltEingeplant", { { Spuele1, 1, 4, 0 }, { Bueffet1, 3, 5, 0 } },
            { { "7:30–9:30 Spüle 1", "Frühschicht" }, { "8:30–10:00 Büffet 1", "Frühschicht" } } },
        Streckenfall { "Nichts", { { Kueche1, 1, 26, 1 } }, {} }),
    [](const ::testing::TestParamInfo<Streckenfall> &info) {
        return std::string(info.param.name);
    });

// Both ends belong to the stretch, and a cell is day, workplace, block. Blocks 12 to 14 cross into
// the late shift without being renumbered. No person is needed to list the cells.
TEST(Strecke, ItsCellsAreItsBlocksAtItsWorkplace)
{
    const TStrecke s { nullptr, 3, 2, 12, 14, "Küche 1" };
    EXPECT_EQ(s.Zellen(), (std::vector<TZelle> { { 3, 2, 12 }, { 3, 2, 13 }, { 3, 2, 14 } }));
}

// A small week: who gets a row, what it says, in which order.
class WochenuebersichtTest : public ::testing::Test
{
protected:
    WochenuebersichtTest()
        : woche(ErzeugeStandardWoche())
    {
        for (int tag = ErsterTag; tag <= LetzterTag; ++tag)
            woche->GetTag(tag).SetDatum(std::to_string(20 + tag) + ".12.2026");
    }

    // The target is always set, because a target above 0 is enough to earn a row; tests that pass
    // 0.0 rule that reason out.
    TMitarbeiter &Neu(const std::string &nachname, const std::string &vorname, int nr, double soll)
    {
        TMitarbeiter &m = b.Neu(nachname, vorname, nr);
        m.SetSollstunden(soll);
        return m;
    }

    std::vector<std::string> Namen(const TWochenuebersicht &u)
    {
        std::vector<std::string> namen;
        for (const TUebersichtZeile &z : u.zeilen)
            namen.push_back(PlanEintrag(*z.mitarbeiter));
        return namen;
    }

    // Declared before the week so that it is destroyed after it: the week's blocks point to these
    // records.
    Belegschaft b;
    std::unique_ptr<TWoche> woche;
};

// Each person has just one reason for a row: Gina blocks, Willi an absence, Sarah a target. Nora
// has none and must be missing.
TEST_F(WochenuebersichtTest, ARowForThePlannedTheAwayAndThoseWithATarget)
{
    TMitarbeiter &geplant = Neu("Geplant", "Gina", 1, 0.0);
    Neu("Weg", "Willi", 2, 0.0);
    Neu("Soll", "Sarah", 3, 20.0);
    Neu("Nichts", "Nora", 4, 0.0);
    Geben(*woche, 4, Kueche1, 1, 2, &geplant);
    // Planned, but no longer in the staff list (a kept week's stand-in).
    TMaListe ehemalige;
    TMitarbeiter &frueher = ehemalige.Lager().Neu();
    frueher.SetNachname("Alt");
    frueher.SetPersNr(9);
    ehemalige.Append(&frueher);
    // The last block of the last day, so a search of the plan that stops early would miss him.
    Geben(*woche, 6, Spuele1, 26, 26, &frueher);
    woche->SetAbwesenheiten([](std::int32_t nr, int tag) {
        return nr == 2 && tag == 3 ? std::string("krank") : std::string();
    });

    const TWochenuebersicht u = Wochenuebersicht(*woche, b.Liste());

    EXPECT_EQ(Namen(u),
        (std::vector<std::string> {
            "Alt,  (9)", "Geplant, Gina (1)", "Soll, Sarah (3)", "Weg, Willi (2)" }));
    // Stops the test here on a wrong count, since the checks below index the rows.
    ASSERT_EQ(u.zeilen.size(), 4u);
    EXPECT_EQ(u.zeilen[0].Tag(6).strecken.size(), 1u);
    EXPECT_EQ(u.zeilen[1].Tag(4).strecken.size(), 1u);
    EXPECT_FALSE(u.zeilen[2].HatStrecken());
    EXPECT_EQ(u.zeilen[3].Tag(3).abwesenheit, "krank");
    for (int tag : { 1, 2, 4, 5, 6 })
        EXPECT_EQ(u.zeilen[3].Tag(tag).abwesenheit, "") << tag;
    EXPECT_EQ(u.daten[0], "21.12.2026");
    EXPECT_EQ(u.daten[5], "26.12.2026");
}

// 12 + 7 + 7 = 26 blocks make 13 hours. The absence on day 5 takes nothing off them.
TEST_F(WochenuebersichtTest, HoursAreHalfAnHourPerBlockAgainstTheTarget)
{
    TMitarbeiter &anna = Neu("Berger", "Anna", 101, 38.5);
    Geben(*woche, 1, Kueche1, 1, 12, &anna);
    Geben(*woche, 1, Bueffet1, 14, 20, &anna);
    Geben(*woche, 5, Spuele1, 20, 26, &anna);
    // Planned while away: both show.
    woche->SetAbwesenheiten([](std::int32_t, int tag) {
        return tag == 5 ? std::string("Urlaub bis 26.12.") : std::string();
    });

    const TWochenuebersicht u = Wochenuebersicht(*woche, b.Liste());

    ASSERT_EQ(u.zeilen.size(), 1u);
    EXPECT_DOUBLE_EQ(u.zeilen[0].geplant, 13.0);
    EXPECT_DOUBLE_EQ(u.zeilen[0].soll, 38.5);
    EXPECT_EQ(u.zeilen[0].Tag(5).strecken.size(), 1u);
    EXPECT_EQ(u.zeilen[0].Tag(5).abwesenheit, "Urlaub bis 26.12.");
    // What the plan credits as Iststunden.
    woche->StundenGutschreiben(b.Liste());
    // The overview was built before the hours were credited, so it has to reach the same 13 hours
    // from the blocks alone.
    EXPECT_DOUBLE_EQ(anna.GetIststunden(), u.zeilen[0].geplant);
}

// Umlauts sort as their base letter and case does not count, as in a
// German list; byte order would put "Ötker" after "Zander" and "adler"
// last. Namesakes go by first name, then number.
TEST_F(WochenuebersichtTest, SortedByLastNameThenFirstNameAsGermanListsAre)
{
    // Names are stored as Windows-1252 bytes but expected below in UTF-8. A hex escape swallows
    // any hex digits after it, so a name with a letter from a to f there needs a split literal.
    for (const auto &[nachname, vorname, nr] :
        std::vector<std::tuple<std::string, std::string, int>> { { "Zander", "Zoe", 1 },
            { "\xD6tker", "Olaf", 2 }, { "Ott", "Otto", 3 }, { "adler", "Ada", 4 },
            { "Berger", "Anna", 7 }, { "Berger", "Anna", 5 }, { "Berger", "Aaron", 6 },
            { "M\xFCller", "Max", 8 }, { "Muller", "Moritz", 9 }, { "Ma\xDF", "Mia", 10 },
            { "Mass", "Mats", 11 } })
        Neu(nachname, vorname, nr, 10.0);

    const TWochenuebersicht u = Wochenuebersicht(*woche, b.Liste());

    // "Maß" counts as "Mass" and "Müller" as "Muller", so the first names decide: Mats before Mia,
    // Max before Moritz. "Ötker" precedes "Ott" because k comes before t. The two Anna Bergers
    // were entered as 7, then 5, and must come out by number.
    EXPECT_EQ(Namen(u),
        (std::vector<std::string> { "adler, Ada (4)", "Berger, Aaron (6)", "Berger, Anna (5)",
            "Berger, Anna (7)", "Mass, Mats (11)", "Maß, Mia (10)", "Müller, Max (8)",
            "Muller, Moritz (9)", "Ötker, Olaf (2)", "Ott, Otto (3)", "Zander, Zoe (1)" }));
}

TEST_F(WochenuebersichtTest, TextAndCsvNameEveryStretch)
{
    TMitarbeiter &anna = Neu("Berger", "Anna", 101, 38.5);
    TMitarbeiter &jan = Neu("Semi;kolon", "Jan", 5, 0.0);
    Geben(*woche, 1, Kueche1, 1, 12, &anna);
    Geben(*woche, 1, Bueffet1, 14, 20, &anna);
    Geben(*woche, 6, Spuele1, 26, 26, &jan);
    woche->SetAbwesenheiten([](std::int32_t nr, int tag) {
        return nr == 101 && tag == 2 ? std::string("frei") : std::string();
    });

    const TWochenuebersicht u = Wochenuebersicht(*woche, b.Liste());

    // The CSV has a line per stretch and none for an absence. A field containing the separator is
    // quoted, and hours are padded to two digits, unlike in the table.
    EXPECT_EQ(UebersichtCsv(u),
        "Personalnummer;Nachname;Vorname;Datum;von;bis;Arbeitsplatz\n"
        "101;Berger;Anna;2026-12-21;07:30;14:00;Küche 1\n"
        "101;Berger;Anna;2026-12-21;14:30;18:00;Büffet 1\n"
        "5;\"Semi;kolon\";Jan;2026-12-26;20:30;21:00;Spüle 1\n");
    // Name and hours stand only on a person's first line; 19 blocks give 9,5. Columns are padded
    // by characters, not bytes, or "Küche 1" and the dash between times, which take more bytes in
    // UTF-8, would shift what follows.
    EXPECT_EQ(UebersichtTabelle(u),
        "Mitarbeiter          Tag            Zeit         Arbeitsplatz  Stunden\n"
        "-------------------  -------------  -----------  ------------  ----------\n"
        "Berger, Anna (101)   Mo 21.12.2026  7:30–14:00   Küche 1       9,5 / 38,5\n"
        "                     Mo 21.12.2026  14:30–18:00  Büffet 1\n"
        "                     Di 22.12.2026  frei\n"
        "Semi;kolon, Jan (5)  Sa 26.12.2026  20:30–21:00  Spüle 1       0,5 / 0\n");
}

// Minutes are padded to two digits, hours are not: 1265 minutes are 21 hours and 5 minutes,
// "21:05".
TEST(Uhrzeit, MinutesFromMidnightAsTheGridWritesThem)
{
    EXPECT_EQ(UhrzeitText(7 * 60 + 30), "7:30");
    EXPECT_EQ(UhrzeitText(12 * 60), "12:00");
    EXPECT_EQ(UhrzeitText(21 * 60 + 5), "21:05");
    EXPECT_EQ(UhrzeitText(0), "0:00");
}

} // namespace

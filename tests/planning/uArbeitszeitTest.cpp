/*
 * Checks the working time rules against week plans built by hand and against random ones. Plans
 * are filled by writing staff pointers into half-hour blocks, then handed to the full check or to
 * a prepared check that says what one more assignment would break. Breaches are mostly compared as
 * day, rule and text, in the order they come, with separate cases for the cells they mark. The
 * plans and breaches point to entries of a staff list, so that list has to live as long as they
 * are used. The last tests read and set the rules by name.
 */
#include "uArbeitszeit.h"

#include "Zufallsbelegschaft.h"
#include "uFehler.h"
#include "uMAListe.h"
#include "uStandardWoche.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace
{

// Suits everything on every day. (The planner tests' helpers name a type
// as the day plan's function is named, so they stay out of here.)
TMitarbeiter &Vielseitig(TMaListe &staff, std::string_view nachname, double soll)
{
    // The entry comes from the list's own store and not from this function, so the reference
    // handed back can go into plans and comparisons afterwards.
    TMitarbeiter &m = staff.Lager().Neu();
    m.SetNachname(nachname);
    // Counted before the entry is appended, so the first one gets number 1. The test of the order
    // relies on these running numbers to tell two people of the same name apart.
    m.SetPersNr(staff.Count() + 1);
    m.SetKueche(1);
    m.SetBueffet(1);
    m.SetSpuele(1);
    m.SetFrueh(1);
    m.SetSpaet(1);
    // The value 1 marks a working day. Cases that need a day off set 0 or 2 afterwards, and both
    // count as not working.
    for (int tag = ErsterTag; tag <= LetzterTag; ++tag)
        m.SetTag(tag, 1);
    m.SetSollstunden(soll);
    staff.Append(&m);
    return m;
}

// The rules these hand-built weeks were worked out with: the breaks, the
// stretches a day and the shortest stretch, checked by default now, were
// not then; they have cases of their own (NeueRegelnAnIhrenGrenzen).
TArbeitszeitRegeln Bisherige()
{
    TArbeitszeitRegeln regeln;
    regeln.PausePruefen = false;
    // Zero switches a limit off here. It does not mean that nothing is allowed: a day with one
    // stretch gives no breach under these rules.
    regeln.EinsaetzeAmTag = 0;
    regeln.Mindesteinsatz = 0.0;
    return regeln;
}

// Büffet 1 and Küche 1 on every day, all blocks open.
std::vector<TTagesplan> LeereWoche()
{
    std::vector<TTagesplan> tage;
    for (int tag = ErsterTag; tag <= LetzterTag; ++tag) {
        TTagesplan plan;
        plan.nr = tag;
        plan.spalten.resize(2);
        // The literal is cut after the escape because a hex escape takes in all hex digits that
        // follow. Uncut, the two f of the first name and the c of the second would become part of
        // the number. FC is ü in Latin-1.
        plan.spalten[0].name = "B\xFC"
                               "ffet 1";
        plan.spalten[1].name = "K\xFC"
                               "che 1";
        tage.push_back(plan);
    }
    return tage;
}

// Days and blocks count from 1 and columns from 0, which is why two of the three indexes are
// shifted. Both ends are included, so 14 to 26 fills 13 blocks or 6.5 hours. A later call replaces
// whoever held a block before, and the same person may be put into both columns at once.
void Setze(
    std::vector<TTagesplan> &tage, int tag, int spalte, int von, int bis, const TMitarbeiter *m)
{
    for (int block = von; block <= bis; ++block)
        tage[static_cast<std::size_t>(tag - 1)]
            .spalten[static_cast<std::size_t>(spalte)]
            .bloecke[static_cast<std::size_t>(block - 1)]
            = m;
}

// What the list shows of a breach, and where.
using Zeile = std::tuple<int, TRegel, std::string>;

// Keeps the order of the breaches, so comparing the result also checks how they are sorted. The
// employee and the cells are dropped and need a check of their own.
std::vector<Zeile> Zeilen(const std::vector<TVerstoss> &verstoesse)
{
    std::vector<Zeile> zeilen;
    for (const TVerstoss &v : verstoesse)
        zeilen.emplace_back(v.tag, v.regel, v.detail);
    return zeilen;
}

// Builds the expected cells of one column in rising block order, both ends included, with the same
// numbering as Setze.
std::vector<TZelle> Zellen(int tag, int spalte, int von, int bis)
{
    std::vector<TZelle> zellen;
    for (int block = von; block <= bis; ++block)
        zellen.push_back(TZelle { tag, spalte, block });
    return zellen;
}

class ArbeitszeitTest : public ::testing::Test
{
protected:
    TMaListe staff;
    // Members are built in the order they stand, so the list must come before the reference that
    // adds to it. Each test gets a fresh fixture, in which this entry is the first with number 1
    // and a target of 40 hours.
    TMitarbeiter &anna = Vielseitig(staff, "Meier", 40);
    std::vector<TTagesplan> tage = LeereWoche();
};

} // namespace

// Pins down the clock times on which the worked numbers of the other tests rest. Block 9 ends at
// 12:00 and block 10 starts at 12:30, so from there on a block starts half an hour later than
// plain counting from 7:30 would give.
TEST(Arbeitszeit, BlockzeitenFolgenDenZeilenDesRasters)
{
    EXPECT_EQ(BlockBeginn(1), 7 * 60 + 30);
    EXPECT_EQ(BlockEnde(9), 12 * 60);
    EXPECT_EQ(BlockBeginn(10), 12 * 60 + 30);
    EXPECT_EQ(BlockEnde(13), 14 * 60 + 30);
    EXPECT_EQ(BlockBeginn(14), 14 * 60 + 30);
    EXPECT_EQ(BlockEnde(26), 21 * 60);
    // Blocks run from 1 to 26. A number on either side throws instead of giving a time outside the
    // grid.
    EXPECT_THROW(BlockBeginn(0), EBereichsfehler);
    EXPECT_THROW(BlockBeginn(27), EBereichsfehler);
    // The free half hour at 12:00 is the only gap between blocks.
    for (int block = 2; block <= TagesBloecke; ++block)
        EXPECT_EQ(LueckeVor(block), block == 10 ? 30 : 0) << block;
    // No block comes before the first, so there is no gap to tell.
    EXPECT_THROW(LueckeVor(1), EBereichsfehler);
    EXPECT_EQ(UhrzeitZweistellig(BlockBeginn(1)), "07:30");
    EXPECT_EQ(UhrzeitZweistellig(BlockEnde(26)), "21:00");

    // From 21:00 to midnight are 3 hours and from there to 7:30 another 7.5, together 10.5 hours
    // or 630 minutes. Ending one block earlier or starting one later gives the 11 hours.
    EXPECT_EQ(RuhezeitMinuten(26, 1), 10 * 60 + 30);
    EXPECT_EQ(RuhezeitMinuten(25, 1), 11 * 60);
    EXPECT_EQ(RuhezeitMinuten(26, 2), 11 * 60);
    const TArbeitszeitRegeln regeln;
    // The default asks for 11 hours, and a rest of exactly that length is enough: 10.5 hours fail,
    // 11 pass.
    EXPECT_FALSE(RuhezeitGenuegt(regeln, 26, 1));
    EXPECT_TRUE(RuhezeitGenuegt(regeln, 25, 1));
    EXPECT_TRUE(RuhezeitGenuegt(regeln, 26, 2));
    TArbeitszeitRegeln zehn;
    zehn.MindestRuhezeit = 10.5;
    EXPECT_TRUE(RuhezeitGenuegt(zehn, 26, 1));

    // Bit 0 stands for block 1, so blocks 2 to 4 set bits 1 to 3, written 0b1110.
    EXPECT_EQ(BlockBereich(2, 4), TBloecke(0b1110));
    EXPECT_EQ(BlockBereich(1, 26).count(), 26u);
}

// Each rule at its limit, just below and just above, on small hand-built
// weeks of Büffet 1 (column 0) and Küche 1 (column 1).
TEST_F(ArbeitszeitTest, RegelnAnIhrenGrenzen)
{
    using Plan = std::function<void(std::vector<TTagesplan> &, TMitarbeiter &)>;
    // Added on top of Bisherige, which switches the break rule off, for the cases that are about
    // breaks.
    const auto mitPause = [](TArbeitszeitRegeln &r) { r.PausePruefen = true; };
    // A day with all 26 blocks has 13 hours. With this limit it passes, so the case using it shows
    // the rest and the double booking alone.
    const auto lockerAmTag = [](TArbeitszeitRegeln &r) { r.HoechstTageszeit = 13; };
    // An empty function in regeln leaves the rules of Bisherige as they are. An empty erwartet
    // means the plan must give no breach at all.
    const struct Fall {
        const char *name;
        Plan plan;
        std::function<void(TArbeitszeitRegeln &)> regeln;
        std::vector<Zeile> erwartet;
    } faelle[] = {
        { "Ruhezeit genau 11 Std. ist erlaubt",
            [](auto &t, auto &m) {
                // Monday ends with block 25 at 20:30 and Tuesday starts at 7:30, exactly 11 hours
                // later.
                Setze(t, 1, 0, 14, 25, &m);
                Setze(t, 2, 0, 1, 13, &m);
            },
            {}, {} },
        { "Ruhezeit 10,5 Std. nach der Spätschicht bis 21:00",
            [](auto &t, auto &m) {
                Setze(t, 1, 0, 14, 26, &m);
                // The early shift is in the other column on purpose: rest is measured for the
                // person, whatever the workplace. The breach is booked on the second day, the one
                // that starts too early.
                Setze(t, 2, 1, 1, 13, &m);
            },
            {}, { { 2, TRegel::Ruhezeit, "Ruhezeit 10,5 Std. (Mo→Di)" } } },
        { "Spätschicht, dann ab 8:00: 11 Std.",
            [](auto &t, auto &m) {
                Setze(t, 1, 0, 14, 26, &m);
                Setze(t, 2, 0, 2, 13, &m);
            },
            {}, {} },
        { "Ruhezeit nur zwischen Tagen, die aufeinander folgen",
            [](auto &t, auto &m) {
                // Tuesday is free between the two shifts, so the late end on Monday has no early
                // start right after it.
                Setze(t, 1, 0, 14, 26, &m);
                Setze(t, 3, 0, 1, 13, &m);
            },
            {}, {} },
        { "Ruhezeit mit eigenem Wert",
            [](auto &t, auto &m) {
                // From 21:00 to 8:00 are 11 hours. That would pass by default and falls short only
                // because this case asks for 12.
                Setze(t, 4, 0, 14, 26, &m);
                Setze(t, 5, 0, 2, 13, &m);
            },
            [](TArbeitszeitRegeln &r) { r.MindestRuhezeit = 12; },
            { { 5, TRegel::Ruhezeit, "Ruhezeit 11 Std. (Do→Fr)" } } },
        { "10 Std. am Tag sind erlaubt", [](auto &t, auto &m) { Setze(t, 1, 0, 1, 20, &m); }, {},
            {} },
        { "10,5 Std. am Tag", [](auto &t, auto &m) { Setze(t, 1, 0, 1, 21, &m); }, {},
            { { 1, TRegel::Tageszeit, "10,5 Std. am Montag" } } },
        { "12 Std. am Dienstag",
            [](auto &t, auto &m) {
                // The hours of both columns are added up: 13 blocks and 11 blocks make 24 half
                // hours, or 12 hours.
                Setze(t, 2, 0, 1, 13, &m);
                Setze(t, 2, 1, 14, 24, &m);
            },
            {}, { { 2, TRegel::Tageszeit, "12 Std. am Dienstag" } } },
        { "Pausenregel aus: die ganze Spätschicht ist erlaubt",
            [](auto &t, auto &m) { Setze(t, 1, 0, 14, 26, &m); }, {}, {} },
        { "Die Lücke um 12:00 ist eine Pause von 30 Minuten",
            [](auto &t, auto &m) { Setze(t, 1, 0, 1, 13, &m); }, mitPause, {} },
        { "6 Std. ohne Pause sind erlaubt", [](auto &t, auto &m) { Setze(t, 1, 0, 10, 21, &m); },
            mitPause, {} },
        { "6,5 Std. ohne Pause in der Spätschicht",
            [](auto &t, auto &m) { Setze(t, 3, 1, 14, 26, &m); }, mitPause,
            { { 3, TRegel::Pause, "6,5 Std. ohne Pause" } } },
        { "Eine Lücke von Hand teilt die Spätschicht",
            [](auto &t, auto &m) {
                // Block 19, from 17:00 to 17:30, stays free. That leaves runs of 2.5 and 3.5
                // hours, neither of them over 6.
                Setze(t, 1, 0, 14, 18, &m);
                Setze(t, 1, 0, 20, 26, &m);
            },
            mitPause, {} },
        { "Verlangt die Pause eine Stunde, zählt die Lücke um 12:00 nicht",
            [](auto &t, auto &m) { Setze(t, 1, 0, 1, 13, &m); },
            [](TArbeitszeitRegeln &r) {
                // The half hour at 12:00 is now shorter than the break asked for, so it no longer
                // ends a run. Blocks 1 to 13 then count as one run of 6.5 hours.
                r.PausePruefen = true;
                r.MindestPause = 1;
            },
            { { 1, TRegel::Pause, "6,5 Std. ohne Pause" } } },
        { "48 Std. in der Woche sind erlaubt",
            [](auto &t, auto &m) {
                // A target of 60 hours keeps the rule about hours over target quiet, so the weekly
                // limit is tested alone. Six days of 16 blocks are 96 half hours, exactly 48
                // hours.
                m.SetSollstunden(60);
                for (int tag = 1; tag <= 6; ++tag)
                    Setze(t, tag, 0, 1, 16, &m);
            },
            {}, {} },
        { "48,5 Std. in der Woche",
            [](auto &t, auto &m) {
                m.SetSollstunden(60);
                for (int tag = 1; tag <= 6; ++tag)
                    Setze(t, tag, 0, 1, 16, &m);
                // One more half hour, in the other column, brings the week to 97 blocks or 48.5
                // hours.
                Setze(t, 6, 1, 17, 17, &m);
            },
            {}, { { 6, TRegel::Wochenzeit, "48,5 Std. in der Woche" } } },
        { "50 Std. in der Woche zeigen sich am Tag, an dem die Grenze fällt",
            [](auto &t, auto &m) {
                // By Thursday evening 40 hours are planned. Friday's 10 cross the 48, so the
                // breach is booked on day 5 but names the whole week's 50 hours.
                m.SetSollstunden(60);
                for (int tag = 1; tag <= 5; ++tag)
                    Setze(t, tag, 0, 1, 20, &m);
            },
            {}, { { 5, TRegel::Wochenzeit, "50 Std. in der Woche" } } },
        { "Genau das Soll ist erlaubt",
            [](auto &t, auto &m) {
                for (int tag = 1; tag <= 5; ++tag)
                    Setze(t, tag, 0, 1, 16, &m);
            },
            {}, {} },
        { "0,5 Std. über Soll",
            [](auto &t, auto &m) {
                // Friday ends at exactly 40 hours, the target. The single block on Saturday
                // crosses it, so the breach belongs to day 6.
                for (int tag = 1; tag <= 5; ++tag)
                    Setze(t, tag, 0, 1, 16, &m);
                Setze(t, 6, 0, 1, 1, &m);
            },
            {}, { { 6, TRegel::UeberSoll, "0,5 Std. über Soll" } } },
        { "2 Std. über Soll",
            [](auto &t, auto &m) {
                // After four days 32 hours are planned and after five 40, so the target of 38 is
                // crossed on Friday.
                m.SetSollstunden(38);
                for (int tag = 1; tag <= 5; ++tag)
                    Setze(t, tag, 0, 1, 16, &m);
            },
            {}, { { 5, TRegel::UeberSoll, "2 Std. über Soll" } } },
        { "Ein Soll von 0,75 Std. und eine Stunde im Plan",
            [](auto &t, auto &m) {
                // A target need not be a multiple of half an hour. Two blocks are 1 hour, and 1 -
                // 0.75 leaves 0.25, which the text must show with both decimals.
                m.SetSollstunden(0.75);
                Setze(t, 1, 0, 3, 4, &m);
            },
            {}, { { 1, TRegel::UeberSoll, "0,25 Std. über Soll" } } },
        { "Erlaubte Stunden über Soll",
            [](auto &t, auto &m) {
                // The same plan and target as in the case with 2 hours over, but now 2 are
                // allowed, and an excess of exactly that much passes.
                m.SetSollstunden(38);
                for (int tag = 1; tag <= 5; ++tag)
                    Setze(t, tag, 0, 1, 16, &m);
            },
            [](TArbeitszeitRegeln &r) { r.ErlaubtUeberSoll = 2; }, {} },
        { "Zwei Orte zur selben Zeit",
            [](auto &t, auto &m) {
                // Blocks 2 to 4 overlap. They follow on each other and give one breach, which
                // names the start of the first, 8:00, and the second of the two columns.
                Setze(t, 1, 0, 1, 13, &m);
                Setze(t, 1, 1, 2, 4, &m);
            },
            {}, { { 1, TRegel::Doppelbelegung, "um 8:00 auch in Küche 1" } } },
        { "Doppelt gehaltene halbe Stunden zählen als Arbeitszeit einmal",
            [](auto &t, auto &m) {
                // 40 cells are filled but only 20 different half hours, so the day has 10 hours
                // and keeps its limit. Counted by cell it would have 20 and break it.
                Setze(t, 2, 0, 1, 20, &m);
                Setze(t, 2, 1, 1, 20, &m);
            },
            {}, { { 2, TRegel::Doppelbelegung, "um 7:30 auch in Küche 1" } } },
        { "Getrennte Blöcke in beiden Spalten: zwei Verstöße",
            [](auto &t, auto &m) {
                // The overlaps are at block 1 and block 4, with blocks 2 and 3 held in one column
                // only. Each separate overlap gives its own breach, at 7:30 and at 9:00.
                Setze(t, 1, 0, 1, 5, &m);
                Setze(t, 1, 1, 1, 1, &m);
                Setze(t, 1, 1, 4, 4, &m);
            },
            {},
            { { 1, TRegel::Doppelbelegung, "um 7:30 auch in Küche 1" },
                { 1, TRegel::Doppelbelegung, "um 9:00 auch in Küche 1" } } },
        { "Am Tag, an dem er nicht arbeitet",
            [](auto &t, auto &m) {
                m.SetTag(2, 0);
                Setze(t, 2, 0, 1, 13, &m);
            },
            {}, { { 2, TRegel::NichtVerfuegbar, "Dienstag ist kein Arbeitstag" } } },
        { "Nicht verfügbar",
            [](auto &t, auto &m) {
                // The status goes for the whole week, so each planned day gives a breach, though
                // both days are marked as working days.
                m.SetStatus(1);
                Setze(t, 1, 0, 1, 13, &m);
                Setze(t, 2, 0, 1, 13, &m);
            },
            {},
            { { 1, TRegel::NichtVerfuegbar, "nicht verfügbar" },
                { 2, TRegel::NichtVerfuegbar, "nicht verfügbar" } } },
        { "Ein Wert 2 ist kein Arbeitstag",
            [](auto &t, auto &m) {
                m.SetTag(6, 2);
                Setze(t, 6, 0, 1, 1, &m);
            },
            {}, { { 6, TRegel::NichtVerfuegbar, "Samstag ist kein Arbeitstag" } } },
        { "Mehrere Regeln: nach Tag, dann Regel",
            [](auto &t, auto &m) {
                // Monday ends at 21:00 and Tuesday starts at 7:30, and on Tuesday block 5 is held
                // twice, from 9:30. Both breaches fall on the same day, so the rule decides which
                // comes first.
                Setze(t, 1, 0, 14, 26, &m);
                Setze(t, 2, 0, 1, 26, &m);
                Setze(t, 2, 1, 5, 5, &m);
            },
            lockerAmTag,
            { { 2, TRegel::Ruhezeit, "Ruhezeit 10,5 Std. (Mo→Di)" },
                { 2, TRegel::Doppelbelegung, "um 9:30 auch in Küche 1" } } },
    };

    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        // A list and a week of their own for each case, because the plans also change the target,
        // the status and the working days of the employee.
        TMaListe liste;
        TMitarbeiter &m = Vielseitig(liste, "Meier", 40);
        std::vector<TTagesplan> woche = LeereWoche();
        fall.plan(woche, m);
        TArbeitszeitRegeln regeln = Bisherige();
        if (fall.regeln)
            fall.regeln(regeln);

        const std::vector<TVerstoss> verstoesse = Pruefen(woche, regeln);

        EXPECT_EQ(Zeilen(verstoesse), fall.erwartet);
        // Compares addresses: the breach must point to the very entry that was put into the plan.
        for (const TVerstoss &v : verstoesse)
            EXPECT_EQ(v.mitarbeiter, &m);
    }
}

TEST_F(ArbeitszeitTest, AbwesenheitenKommenUeberDieFrage)
{
    // Absences are asked for by personnel number, so the test sets numbers it can name in the
    // answer.
    anna.SetPersNr(7);
    TMitarbeiter &bert = Vielseitig(staff, "Brandt", 40);
    bert.SetPersNr(8);
    Setze(tage, 3, 0, 1, 13, &anna);
    Setze(tage, 4, 0, 1, 13, &anna);
    Setze(tage, 3, 1, 1, 13, &bert);
    // Logs each question with its repeats, so the comparison at the end also shows that a person
    // is asked about once for a day, not once for each block.
    std::vector<std::pair<std::int32_t, int>> gefragt;
    // An empty answer means present. Any other text means absent and becomes the detail of the
    // breach word for word.
    const TAbwesenheitsFrage urlaub = [&](std::int32_t persNr, int tag) -> std::string {
        gefragt.emplace_back(persNr, tag);
        return persNr == 7 && tag == 3 ? "Urlaub bis 16.12." : "";
    };

    // The empty braces stand for the default rules. The shifts of blocks 1 to 13 keep them, as the
    // half hour at 12:00 is break enough.
    const std::vector<TVerstoss> verstoesse = Pruefen(tage, {}, urlaub);

    EXPECT_EQ(Zeilen(verstoesse),
        (std::vector<Zeile> { { 3, TRegel::NichtVerfuegbar, "Urlaub bis 16.12." } }));
    EXPECT_EQ(verstoesse.at(0).zellen, Zellen(3, 0, 1, 13));
    // Asked only for the days someone is planned.
    std::sort(gefragt.begin(), gefragt.end());
    EXPECT_EQ(
        gefragt, (std::vector<std::pair<std::int32_t, int>> { { 7, 3 }, { 7, 4 }, { 8, 3 } }));
}

TEST_F(ArbeitszeitTest, ZellenZeigenWoDerVerstossLiegt)
{
    TArbeitszeitRegeln regeln = Bisherige();
    regeln.PausePruefen = true;

    {
        SCOPED_TRACE("rest: the last block of the day before and the first of the day");
        std::vector<TTagesplan> t = LeereWoche();
        Setze(t, 1, 0, 14, 26, &anna);
        // Monday's last block is held in both columns. That adds a double booking, which comes
        // first as it lies on Monday, and the rest breach must then mark both cells of block 26.
        Setze(t, 1, 1, 26, 26, &anna);
        Setze(t, 2, 1, 1, 5, &anna);
        const auto v = Pruefen(t, Bisherige());
        ASSERT_EQ(v.size(), 2u);
        EXPECT_EQ(v[1].regel, TRegel::Ruhezeit);
        EXPECT_EQ(v[1].zellen, (std::vector<TZelle> { { 1, 0, 26 }, { 1, 1, 26 }, { 2, 1, 1 } }));
        EXPECT_EQ(Kurztext(v[1]), "Ruhezeit 10,5 Std.");
    }
    {
        SCOPED_TRACE("break: the run without a break, not the blocks before the gap");
        std::vector<TTagesplan> t = LeereWoche();
        // Blocks 8 and 9 lie before the free half hour at 12:00. The run too long is 10 to 22, 13
        // blocks or 6.5 hours, and only those cells are marked.
        Setze(t, 2, 0, 8, 22, &anna);
        const auto v = Pruefen(t, regeln);
        ASSERT_EQ(Zeilen(v), (std::vector<Zeile> { { 2, TRegel::Pause, "6,5 Std. ohne Pause" } }));
        EXPECT_EQ(v[0].zellen, Zellen(2, 0, 10, 22));
        EXPECT_EQ(Kurztext(v[0]), "6,5 Std. ohne Pause");
    }
    {
        SCOPED_TRACE("week: the blocks beyond 48 hours");
        anna.SetSollstunden(60);
        std::vector<TTagesplan> t = LeereWoche();
        for (int tag = 1; tag <= 5; ++tag)
            Setze(t, tag, 0, 1, 20, &anna);
        const auto v = Pruefen(t, Bisherige());
        ASSERT_EQ(v.size(), 1u);
        // 4 days of 10 hours, then 8 hours on Friday: block 17 is the first beyond.
        EXPECT_EQ(v[0].zellen, Zellen(5, 0, 17, 20));
        // Back to the usual target, as the sections below use the same employee.
        anna.SetSollstunden(40);
    }
    {
        SCOPED_TRACE("double booking: both places of every block");
        std::vector<TTagesplan> t = LeereWoche();
        // The second column is filled first, yet the text names it as the other place: the order
        // of the columns counts, not the order of filling. The cells go block by block, both
        // columns for each.
        Setze(t, 1, 1, 1, 13, &anna);
        Setze(t, 1, 0, 2, 3, &anna);
        const auto v = Pruefen(t, Bisherige());
        ASSERT_EQ(v.size(), 1u);
        EXPECT_EQ(v[0].detail, "um 8:00 auch in Küche 1");
        EXPECT_EQ(v[0].zellen,
            (std::vector<TZelle> { { 1, 0, 2 }, { 1, 1, 2 }, { 1, 0, 3 }, { 1, 1, 3 } }));
    }
    {
        SCOPED_TRACE("day: every block of the day");
        std::vector<TTagesplan> t = LeereWoche();
        // 11 blocks in one column and 10 in the other make 21, or 10.5 hours. The marked cells
        // follow the time of day across the columns.
        Setze(t, 4, 0, 1, 11, &anna);
        Setze(t, 4, 1, 12, 21, &anna);
        const auto v = Pruefen(t, Bisherige());
        ASSERT_EQ(v.size(), 1u);
        std::vector<TZelle> erwartet = Zellen(4, 0, 1, 11);
        const std::vector<TZelle> spaeter = Zellen(4, 1, 12, 21);
        erwartet.insert(erwartet.end(), spaeter.begin(), spaeter.end());
        EXPECT_EQ(v[0].zellen, erwartet);
    }
}

TEST_F(ArbeitszeitTest, ReihenfolgeTagMitarbeiterRegel)
{
    // With a target of 2 hours each of the three is over it on the first planned day, which puts
    // three breaches of one rule on Monday and leaves the order to name and number.
    TMitarbeiter &zander = Vielseitig(staff, "Zander", 2);
    TMitarbeiter &abel = Vielseitig(staff, "Abel", 2);
    TMitarbeiter &abel2 = Vielseitig(staff, "Abel", 2);
    // Zander shows first in the plan; the list goes by name.
    Setze(tage, 1, 0, 14, 26, &zander);
    Setze(tage, 2, 0, 1, 13, &zander);
    Setze(tage, 1, 1, 14, 26, &abel2);
    Setze(tage, 2, 1, 1, 13, &abel);
    Setze(tage, 1, 1, 1, 13, &abel);

    const std::vector<TVerstoss> v = Pruefen(tage, Bisherige());

    std::vector<std::tuple<int, const TMitarbeiter *, TRegel>> reihe;
    for (const TVerstoss &x : v)
        reihe.emplace_back(x.tag, x.mitarbeiter, x.regel);
    // abel (number 3) before abel2 (number 4); Zander last of each day.
    EXPECT_EQ(reihe,
        (std::vector<std::tuple<int, const TMitarbeiter *, TRegel>> {
            { 1, &abel, TRegel::UeberSoll },
            { 1, &abel2, TRegel::UeberSoll },
            { 1, &zander, TRegel::UeberSoll },
            { 2, &zander, TRegel::Ruhezeit },
        }));
    // Abel has 6.5 hours on each of two days, 13 in all and 11 over the target. The breach stands
    // on Monday, where the target is crossed, but gives the excess of the whole week.
    EXPECT_EQ(Zeilen(v).front(), Zeile(1, TRegel::UeberSoll, "11 Std. über Soll"));
}

TEST_F(ArbeitszeitTest, KandidatNenntWasDieZuweisungBraeche)
{
    TMitarbeiter &bert = Vielseitig(staff, "Brandt", 40);
    Setze(tage, 1, 0, 14, 26, &anna);
    Setze(tage, 2, 0, 1, 13, &bert);
    const TArbeitszeitPruefung pruefung(tage, Bisherige());
    // The week must start without a breach, so that what the candidate check names below comes
    // from the assignment alone.
    EXPECT_TRUE(pruefung.Verstoesse().empty());

    // Tuesday's early shift after Monday's late one.
    const auto ruhe = pruefung.Kandidat(anna, 2, 0, BlockBereich(1, 13));
    ASSERT_EQ(Zeilen(ruhe),
        (std::vector<Zeile> { { 2, TRegel::Ruhezeit, "Ruhezeit 10,5 Std. (Mo→Di)" } }));
    EXPECT_EQ(Kurztext(ruhe[0]), "Ruhezeit 10,5 Std.");
    EXPECT_EQ(ruhe[0].mitarbeiter, &anna);
    // Starting at 8:00 instead of 7:30 makes the rest 11 hours, which is enough.
    EXPECT_TRUE(pruefung.Kandidat(anna, 2, 0, BlockBereich(2, 13)).empty());
    // Bert already holds Tuesday's early shift in Büffet 1.
    EXPECT_EQ(Zeilen(pruefung.Kandidat(bert, 2, 1, BlockBereich(5, 6))),
        (std::vector<Zeile> { { 2, TRegel::Doppelbelegung, "um 9:30 auch in Küche 1" } }));
    // His own cells again change nothing.
    EXPECT_TRUE(pruefung.Kandidat(bert, 2, 0, BlockBereich(5, 6)).empty());
    // Someone not in the plan, on a day he does not work.
    TMitarbeiter &carl = Vielseitig(staff, "Conrad", 40);
    // He joins the list after the check was built and holds no block in its week. A candidate is
    // judged without that.
    carl.SetTag(6, 0);
    EXPECT_EQ(Zeilen(pruefung.Kandidat(carl, 6, 1, BlockBereich(1, 1))),
        (std::vector<Zeile> { { 6, TRegel::NichtVerfuegbar, "Samstag ist kein Arbeitstag" } }));
    // The week has columns 0 and 1 and days 1 to 6. A place outside it throws, so it cannot be
    // taken for an assignment without breaches.
    EXPECT_THROW(pruefung.Kandidat(carl, 6, 2, BlockBereich(1, 1)), EBereichsfehler);
    EXPECT_THROW(pruefung.Kandidat(carl, 7, 0, BlockBereich(1, 1)), EBereichsfehler);
}

// Hours over target were there before, 40 against 38. One block more makes 40.5, so the known
// breach is named again with its new number, 2.5, and still on Friday, where the target is
// crossed.
TEST_F(ArbeitszeitTest, KandidatNenntEineUeberschritteneGrenzeMitNeuerZahl)
{
    anna.SetSollstunden(38);
    for (int tag = 1; tag <= 5; ++tag)
        Setze(tage, tag, 0, 1, 16, &anna);
    const TArbeitszeitPruefung pruefung(tage, Bisherige());
    ASSERT_EQ(Zeilen(pruefung.Verstoesse()),
        (std::vector<Zeile> { { 5, TRegel::UeberSoll, "2 Std. über Soll" } }));

    EXPECT_EQ(Zeilen(pruefung.Kandidat(anna, 6, 1, BlockBereich(1, 1))),
        (std::vector<Zeile> { { 5, TRegel::UeberSoll, "2,5 Std. über Soll" } }));
}

TEST_F(ArbeitszeitTest, RuhezeitAllein)
{
    TMitarbeiter &bert = Vielseitig(staff, "Brandt", 40);
    Setze(tage, 1, 0, 14, 26, &anna);
    Setze(tage, 1, 1, 14, 25, &bert);
    // Only Monday: a planner asks before it plans Tuesday.
    const std::vector<TTagesplan> montag(tage.begin(), tage.begin() + 1);
    // Built with the default rules, under which both late shifts also lack a break. The question
    // about rest alone must not bring that up.
    const TArbeitszeitPruefung pruefung(montag);

    // Tuesday is not part of this week. The answer needs only the day before and the blocks in
    // question.
    const auto verstoss = pruefung.Ruhezeit(anna, 2, BlockBereich(1, 3));
    ASSERT_TRUE(verstoss.has_value());
    EXPECT_EQ(verstoss->tag, 2);
    EXPECT_EQ(verstoss->detail, "Ruhezeit 10,5 Std. (Mo→Di)");
    // The blocks asked about have no column yet, so only the cell already planned on Monday is
    // marked.
    EXPECT_EQ(verstoss->zellen, (std::vector<TZelle> { { 1, 0, 26 } }));
    EXPECT_FALSE(pruefung.Ruhezeit(anna, 2, BlockBereich(2, 3)));
    // Bert stops at 20:30, one block before Anna, and has his 11 hours even with a start at 7:30.
    EXPECT_FALSE(pruefung.Ruhezeit(bert, 2, BlockBereich(1, 3)));
    // For Wednesday the day before is Tuesday, for which nothing is planned, so there is no end to
    // measure from.
    EXPECT_FALSE(pruefung.Ruhezeit(anna, 3, BlockBereich(1, 3)));
    // Without any block there is no start and so nothing to break.
    EXPECT_FALSE(pruefung.Ruhezeit(anna, 2, TBloecke()));

    // Gives the highest block of each person planned that day, whatever the column.
    const auto letzte = LetzteBloecke(tage[0]);
    EXPECT_EQ(letzte.at(&anna), 26);
    EXPECT_EQ(letzte.at(&bert), 25);
    EXPECT_EQ(letzte.size(), 2u);
}

// The candidate check must say what checking the changed week would add, for
// any week: planned ones from seeded random staff, with hand edits on top.
TEST(ArbeitszeitZufall, KandidatStimmtMitDerPruefungDerGeaendertenWocheUeberein)
{
    TArbeitszeitRegeln regeln;
    regeln.PausePruefen = true;
    // Makes up absences that depend only on number and day, so that each check of the same week
    // gets the same answers. Number 5 on day 2 is away, as 5 + 2 = 7.
    const TAbwesenheitsFrage abwesend
        = [](std::int32_t persNr, int tag) { return (persNr + tag) % 7 == 0 ? "krank" : ""; };
    for (unsigned seed = 1; seed <= 150; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // A generator of its own for each seed, so a failing week can be built again from the seed
        // in the trace without running the ones before it.
        std::mt19937 zufall(seed);
        TMaListe staff;
        ZufallsBelegschaft(zufall, staff, Zufall(zufall, 1, 16), 20);
        const std::unique_ptr<TWoche> woche = ErzeugeStandardWoche();
        woche->Besetzen(staff);
        std::vector<TTagesplan> tage = Wochenplan(*woche);
        // The list is walked with its own cursor. Copying the pointers out once lets the draws
        // below pick a person by index.
        std::vector<const TMitarbeiter *> alle;
        for (staff.First(); !staff.IsEnd(); staff.Next())
            alle.push_back(staff.GetElement());
        auto irgendwer = [&] {
            return alle[static_cast<std::size_t>(
                Zufall(zufall, 0, static_cast<int>(alle.size()) - 1))];
        };
        for (int edit = Zufall(zufall, 0, 6); edit > 0; --edit) {
            // Drawn on its own because the end depends on it. The end is cut at 26: from 20 with
            // 12 more it would be 32.
            const int von = Zufall(zufall, 1, 26);
            Setze(tage, Zufall(zufall, 1, 6), Zufall(zufall, 0, 3), von,
                std::min(26, von + Zufall(zufall, 0, 12)), irgendwer());
        }

        const TArbeitszeitPruefung pruefung(tage, regeln, abwesend);
        // The prepared check and the plain function must agree on the unchanged week, or the
        // comparison below would start from two different states. ASSERT ends the test there.
        ASSERT_EQ(Zeilen(pruefung.Verstoesse()), Zeilen(Pruefen(tage, regeln, abwesend)));

        const TMitarbeiter *m = irgendwer();
        const int tag = Zufall(zufall, 1, 6);
        const int spalte = Zufall(zufall, 0, 3);
        const int von = Zufall(zufall, 1, 26);
        const int bis = std::min(26, von + Zufall(zufall, 0, 12));
        const std::vector<TVerstoss> kandidat
            = pruefung.Kandidat(*m, tag, spalte, BlockBereich(von, bis));

        // Works on a copy, as the week before the change is still needed. Setze replaces whoever
        // held the cells, just as a real assignment would.
        std::vector<TTagesplan> danach = tage;
        Setze(danach, tag, spalte, von, bis, m);
        // Keeps the breaches of the chosen person. The assignment may take blocks from others and
        // change their breaches too, which the candidate check does not tell.
        auto von_m = [&](const std::vector<TVerstoss> &v) {
            std::vector<Zeile> z;
            for (const TVerstoss &x : v)
                if (x.mitarbeiter == m)
                    z.emplace_back(x.tag, x.regel, x.detail);
            return z;
        };
        const std::vector<Zeile> vorher = von_m(pruefung.Verstoesse());
        // A line counts as new if day, rule and text together were not there before. An excess
        // that grows from 2 to 2.5 hours is therefore new, while a breach that stays the same is
        // not.
        std::vector<Zeile> neu;
        // The candidate leaves the shortest stretch to the finished plan.
        for (const Zeile &z : von_m(Pruefen(danach, regeln, abwesend)))
            if (std::find(vorher.begin(), vorher.end(), z) == vorher.end()
                && std::get<1>(z) != TRegel::Mindesteinsatz)
                neu.push_back(z);
        EXPECT_EQ(Zeilen(kandidat), neu);

        // And its rest time part agrees with the full check.
        const bool ruheNeu = std::any_of(neu.begin(), neu.end(), [&](const Zeile &z) {
            return std::get<0>(z) == tag && std::get<1>(z) == TRegel::Ruhezeit;
        });
        const auto ruhe = pruefung.Ruhezeit(*m, tag, BlockBereich(von, bis));
        // If he already holds a block at or before the start, the assignment does not make his day
        // begin any earlier. A rest too short was then there before and is missing from the new
        // breaches, so the two answers need not match.
        bool vorherFrueher = false;
        for (const TPlanSpalte &s : tage[static_cast<std::size_t>(tag - 1)].spalten)
            for (int b = 1; b <= von; ++b)
                vorherFrueher |= s.bloecke[static_cast<std::size_t>(b - 1)] == m;
        // Blocks he holds already from that time or earlier decide the rest.
        if (!vorherFrueher) {
            EXPECT_EQ(ruhe.has_value(), ruheNeu);
        }
    }
}

// The breaks the law asks, the stretches a day and the shortest stretch,
// each with its default, on a day of Büffet 1. By the clock: block 14
// starts at 14:30, block 26 ends at 21:00, blocks 1..9 run 7:30–12:00 and
// block 10 starts at 12:30 after the free half hour.
TEST_F(ArbeitszeitTest, NeueRegelnAnIhrenGrenzen)
{
    using Plan = std::function<void(std::vector<TTagesplan> &, TMitarbeiter &)>;
    const struct Fall {
        const char *name;
        // The target matters for the shortest stretch: a short one is allowed if it uses up all
        // that is left of the week's hours.
        double soll;
        Plan plan;
        std::function<void(TArbeitszeitRegeln &)> regeln;
        std::vector<Zeile> erwartet;
    } faelle[] = {
        { "a full late shift has no break", 40,
            [](auto &t, auto &m) { Setze(t, 1, 0, 14, 26, &m); }, {},
            { { 1, TRegel::Pause, "6,5 Std. ohne Pause" } } },
        { "a free half hour at 17:30 is the late shift's break", 40,
            [](auto &t, auto &m) {
                // Block 20 stays free, which leaves two runs of 3 hours.
                Setze(t, 1, 0, 14, 19, &m);
                Setze(t, 1, 0, 21, 26, &m);
            },
            {}, {} },
        { "the early shift holds the free half hour at 12:00", 40,
            [](auto &t, auto &m) { Setze(t, 1, 0, 1, 13, &m); }, {}, {} },
        { "9,5 h with only the half hour at 12:00", 40,
            [](auto &t, auto &m) { Setze(t, 1, 0, 1, 19, &m); }, {},
            { { 1, TRegel::Pause, "9,5 Std. Arbeit, 0,5 Std. Pause" } } },
        { "9 h need half an hour: 12:00 and 15:00 give an hour", 40,
            [](auto &t, auto &m) {
                Setze(t, 1, 0, 1, 14, &m);
                Setze(t, 1, 0, 16, 20, &m);
            },
            {}, {} },
        { "9,5 h with an hour free are lawful", 40,
            [](auto &t, auto &m) {
                Setze(t, 1, 0, 1, 14, &m);
                Setze(t, 1, 0, 16, 21, &m);
            },
            {}, {} },
        { "the breaks switched off", 40, [](auto &t, auto &m) { Setze(t, 1, 0, 14, 26, &m); },
            [](TArbeitszeitRegeln &r) { r.PausePruefen = false; }, {} },
        { "an hour free does not split the day", 40,
            [](auto &t, auto &m) {
                // Blocks 19 and 20 are free, from 17:00 to 18:00. The day still counts as one
                // stretch, so the 2.5 hours before the gap are not too short on their own.
                Setze(t, 1, 0, 14, 18, &m);
                Setze(t, 1, 0, 21, 26, &m);
            },
            [](TArbeitszeitRegeln &r) { r.EinsaetzeAmTag = 1; }, {} },
        { "an hour and a half free does", 40,
            [](auto &t, auto &m) {
                Setze(t, 1, 0, 1, 6, &m);
                Setze(t, 1, 0, 20, 26, &m);
            },
            [](TArbeitszeitRegeln &r) { r.EinsaetzeAmTag = 1; },
            { { 1, TRegel::Einsaetze, "2 Einsätze am Montag" } } },
        { "two stretches are allowed by default, three are not", 40,
            [](auto &t, auto &m) {
                // The gaps run from 10:30 to 14:00 and from 17:00 to 18:30, and both split the
                // day. The last stretch has only 2.5 hours, so the shortest stretch is switched
                // off to leave the count alone.
                Setze(t, 1, 0, 1, 6, &m);
                Setze(t, 1, 0, 13, 18, &m);
                Setze(t, 1, 1, 22, 26, &m);
            },
            [](TArbeitszeitRegeln &r) { r.Mindesteinsatz = 0; },
            { { 1, TRegel::Einsaetze, "3 Einsätze am Montag" } } },
        { "a change of workplace is no new stretch", 40,
            [](auto &t, auto &m) {
                // The half hour between the two parts joins them into one stretch although the
                // column changes.
                Setze(t, 1, 0, 14, 19, &m);
                Setze(t, 1, 1, 21, 26, &m);
            },
            [](TArbeitszeitRegeln &r) { r.EinsaetzeAmTag = 1; }, {} },
        { "3 h are the shortest stretch", 40, [](auto &t, auto &m) { Setze(t, 1, 0, 14, 19, &m); },
            {}, {} },
        { "2,5 h are too short", 40, [](auto &t, auto &m) { Setze(t, 1, 0, 14, 18, &m); }, {},
            { { 1, TRegel::Mindesteinsatz, "2,5 Std. Einsatz (14:30–17:00)" } } },
        { "unless that is all he has left of his week", 2.5,
            [](auto &t, auto &m) { Setze(t, 1, 0, 14, 18, &m); }, {}, {} },
        { "or all that is left besides his other days", 9,
            [](auto &t, auto &m) {
                // The first day takes 6.5 of the 9 hours. The 2.5 of the second are exactly the
                // rest, so no longer stretch was possible.
                Setze(t, 1, 0, 1, 13, &m);
                Setze(t, 2, 0, 14, 18, &m);
            },
            {}, {} },
        { "with more left it is too short on that day", 12,
            [](auto &t, auto &m) {
                // With a target of 12 hours, 5.5 are left after the first day. The stretch of 2.5
                // could have been longer and is a breach on day 2.
                Setze(t, 1, 0, 1, 13, &m);
                Setze(t, 2, 0, 14, 18, &m);
            },
            {}, { { 2, TRegel::Mindesteinsatz, "2,5 Std. Einsatz (14:30–17:00)" } } },
    };

    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        TMaListe liste;
        TMitarbeiter &m = Vielseitig(liste, "Meier", fall.soll);
        std::vector<TTagesplan> woche = LeereWoche();
        fall.plan(woche, m);
        // Starts from the defaults and not from Bisherige, since the defaults are what is tested
        // here.
        TArbeitszeitRegeln regeln;
        if (fall.regeln)
            fall.regeln(regeln);
        EXPECT_EQ(Zeilen(Pruefen(woche, regeln)), fall.erwartet);
    }
}

// Each value of the rules by its name, one table for all who read or set
// them by name.
TEST(Regelwerte, NamenWerteUndGrenzen)
{
    const TArbeitszeitRegeln vorgabe;
    // The default as text, a text to set and the text read back. Input takes a comma or a point,
    // output has a comma: "40.5" comes back as "40,5".
    const struct Fall {
        const char *name;
        const char *vorgabe;
        const char *neu;
        const char *gelesen;
    } faelle[] = {
        { "ruhezeit", "11", "12,5", "12,5" },
        { "tageszeit", "10", "8", "8" },
        { "wochenzeit", "48", "40.5", "40,5" },
        { "ueber_soll", "0", "2", "2" },
        { "pausen", "an", "aus", "aus" },
        { "einsaetze_am_tag", "2", "1", "1" },
        { "mindesteinsatz", "3", "4", "4" },
        { "jugend_gaststaette", "aus", "an", "an" },
        { "jugend_bis_uhr", "20", "19,5", "19,5" },
        { "jugend_tag_hoechstens", "8", "8.5", "8,5" },
        { "jugend_pause_kurz_ab", "4,5", "5", "5" },
        { "jugend_arbeitstage_hoechstens", "5", "4", "4" },
        { "jugend_ruhezeit_mindestens", "12", "13", "13" },
        { "minijob_grenze", "an", "aus", "aus" },
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        const TRegelWert *wert = RegelWertNamens(fall.name);
        // ASSERT and not EXPECT, because the pointer is used right below.
        ASSERT_NE(wert, nullptr);
        EXPECT_EQ(RegelWertText(vorgabe, *wert), fall.vorgabe);
        TArbeitszeitRegeln regeln;
        ASSERT_TRUE(RegelWertSetzen(regeln, *wert, fall.neu));
        EXPECT_EQ(RegelWertText(regeln, *wert), fall.gelesen);
        EXPECT_NE(regeln, vorgabe) << "the value should land in the rules";
        // Every other value stays as it was.
        for (const TRegelWert &anderer : RegelWerte()) {
            // A name tied to the wrong field would show here, as some other value would have
            // changed.
            if (anderer.name != wert->name) {
                EXPECT_EQ(RegelWertText(regeln, anderer), RegelWertText(vorgabe, anderer))
                    << anderer.name;
            }
        }
    }
    // One set of rules for all the refused texts. It must still equal the defaults at the end, so
    // a refusal may not leave half a change behind.
    TArbeitszeitRegeln regeln;
    for (const char *falsch : { "", "x", "-1", "169", "1,2,3", "ja" })
        EXPECT_FALSE(RegelWertSetzen(regeln, *RegelWertNamens("ruhezeit"), falsch)) << falsch;
    EXPECT_FALSE(RegelWertSetzen(regeln, *RegelWertNamens("pausen"), "ja"));
    // A count takes whole numbers only, unlike the hours, and 27 is beyond its range.
    EXPECT_FALSE(RegelWertSetzen(regeln, *RegelWertNamens("einsaetze_am_tag"), "1,5"));
    EXPECT_FALSE(RegelWertSetzen(regeln, *RegelWertNamens("einsaetze_am_tag"), "27"));
    EXPECT_EQ(regeln, vorgabe);
    // An unknown name gives a null pointer, which callers have to check before they use it.
    EXPECT_EQ(RegelWertNamens("ruhezeit_in_stunden"), nullptr);
    // The names are one entry each.
    for (const TRegelWert &a : RegelWerte()) {
        for (const TRegelWert &b : RegelWerte()) {
            // Compares addresses to skip an entry against itself. That works because each call of
            // RegelWerte gives the same table and not a new copy.
            if (&a != &b) {
                EXPECT_NE(a.name, b.name);
            }
        }
    }
}

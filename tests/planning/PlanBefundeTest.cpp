/*
 * Runs Befunde over hand-built weeks of day plans and compares the findings it returns with
 * expected ones. VolleWoche supplies a week that yields no findings, Setze changes single cells of
 * it, and Person creates the employees the cells point to. The first test is a table of such
 * changes with the expected day, employee, kind and text; the second looks at the cells a finding
 * carries and at the labels of two kinds.
 */
#include "uPlanBefunde.h"

#include "uMAListe.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

namespace
{

TMitarbeiter &Person(TMaListe &staff, std::string_view nachname, double soll)
{
    TMitarbeiter &m = staff.Lager().Neu();
    m.SetNachname(nachname);
    // The count is read before Append, so the employees of a list are numbered 1, 2, 3 in the
    // order of the calls.
    m.SetPersNr(staff.Count() + 1);
    m.SetSollstunden(soll);
    staff.Append(&m);
    return m;
}

// Küche 1 (column 0) and Spüle 1 (column 1) on every day, all blocks of
// each held by one person without a target: only what a case changes shows.
std::vector<TTagesplan> VolleWoche(const TMitarbeiter *kueche, const TMitarbeiter *spuele)
{
    std::vector<TTagesplan> tage;
    for (int tag = ErsterTag; tag <= LetzterTag; ++tag) {
        TTagesplan plan;
        plan.nr = tag;
        plan.spalten.resize(2);
        // The literal is split because a hex escape takes in every hex digit that follows, and the
        // c of "che" is one.
        plan.spalten[0].name = "K\xFC"
                               "che 1";
        plan.spalten[1].name = "Sp\xFC"
                               "le 1";
        plan.spalten[0].bloecke.fill(kueche);
        plan.spalten[1].bloecke.fill(spuele);
        // Days are pushed in ascending order, so day n lies at index n - 1; Setze relies on this.
        tage.push_back(plan);
    }
    return tage;
}

// Days and blocks count from 1, columns from 0, and both von and bis are included. A null employee
// opens the blocks. The indexes are unchecked, so the day and column must exist in the week.
void Setze(
    std::vector<TTagesplan> &tage, int tag, int spalte, int von, int bis, const TMitarbeiter *m)
{
    for (int block = von; block <= bis; ++block)
        tage[static_cast<std::size_t>(tag - 1)]
            .spalten[static_cast<std::size_t>(spalte)]
            .bloecke[static_cast<std::size_t>(block - 1)]
            = m;
}

using Zeile = std::tuple<int, std::string, TBefundArt, std::string>;

} // namespace

// Each finding on a small week, with the texts "Prüfung" shows. By the
// clock: block 21 starts at 18:00, block 26 ends at 21:00, block 9 ends at
// 12:00 and block 10 starts at 12:30.
TEST(PlanBefunde, SagenWasKeineRegelBrichtAberAuffaellt)
{
    // soll is Abel's target alone, in hours. Thirteen half-hour blocks make 6.5 hours, so a target
    // of 10 leaves 3.5 missing and one of 6.5 leaves nothing. Findings about the whole week carry
    // day 0, those without an employee an empty name.
    const struct Fall {
        const char *name;
        std::function<void(std::vector<TTagesplan> &, const TMitarbeiter &)> plan;
        double soll;
        std::vector<Zeile> erwartet;
    } faelle[] = {
        { "a full week shows nothing", [](auto &, auto &) {}, 0, {} },
        { "open blocks, grouped by workplace and run",
            [](auto &t, auto &) {
                // Spüle is opened first but expected last: findings follow the columns, not the
                // order of the edits.
                Setze(t, 2, 1, 21, 26, nullptr);
                // Blocks 9 and 10 count as one run although the clock jumps from 12:00 to 12:30
                // between them.
                Setze(t, 2, 0, 9, 10, nullptr);
                Setze(t, 2, 0, 12, 12, nullptr);
            },
            0,
            { { 2, "", TBefundArt::Unbesetzt, "Di 11:30–13:00 Küche 1 unbesetzt" },
                { 2, "", TBefundArt::Unbesetzt, "Di 13:30–14:00 Küche 1 unbesetzt" },
                { 2, "", TBefundArt::Unbesetzt, "Di 18:00–21:00 Spüle 1 unbesetzt" },
                // Koch keeps 7:30–11:30 and 13:00–21:00: more than an hour
                // free between.
                { 2, "Koch", TBefundArt::GeteilterDienst, "7:30–11:30, 13:00–21:00" } } },
        { "a closed day's blocks are not open",
            [](auto &t, auto &) {
                Setze(t, 6, 0, 1, 26, nullptr);
                t[5].geschlossen = true;
            },
            0, {} },
        { "below the week's target", [](auto &t, auto &a) { Setze(t, 1, 0, 1, 13, &a); }, 10,
            { { 0, "Abel", TBefundArt::UnterSoll, "3,5 Std. unter Soll" } } },
        { "at the target nothing shows", [](auto &t, auto &a) { Setze(t, 1, 0, 1, 13, &a); }, 6.5,
            {} },
        { "a day in two stretches",
            [](auto &t, auto &a) {
                Setze(t, 3, 0, 1, 6, &a);
                Setze(t, 3, 0, 20, 26, &a);
            },
            0, { { 3, "Abel", TBefundArt::GeteilterDienst, "7:30–10:30, 17:30–21:00" } } },
        { "an hour free is a break, not a split",
            [](auto &t, auto &a) {
                Setze(t, 3, 0, 14, 18, &a);
                Setze(t, 3, 0, 21, 26, &a);
            },
            0,
            // What Abel leaves to Koch is split: 14:30 to 17:00 free.
            { { 3, "Koch", TBefundArt::GeteilterDienst, "7:30–14:30, 17:00–18:00" } } },
        { "changes of workplace within a stretch",
            [](auto &t, auto &a) {
                // Abel works without a gap from 16:30 to 21:00 and changes three times; the text
                // lists each change with its new workplace, not the starting one. Koch loses only
                // 17:00–17:30 here, too short a gap to split the day.
                Setze(t, 2, 1, 18, 18, &a);
                Setze(t, 2, 0, 19, 19, &a);
                Setze(t, 2, 1, 20, 22, &a);
                Setze(t, 2, 0, 23, 26, &a);
            },
            0,
            // Spueler keeps 17:00–17:30 and, after 1,5 h free, 19:00–21:00.
            { { 2, "Spueler", TBefundArt::GeteilterDienst, "7:30–17:30, 19:00–21:00" },
                { 2, "Abel", TBefundArt::Platzwechsel,
                    "17:00 Küche 1, 17:30 Spüle 1, 19:00 Küche 1" } } },
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        TMaListe staff;
        const TMitarbeiter &koch = Person(staff, "Koch", 0);
        const TMitarbeiter &spueler = Person(staff, "Spueler", 0);
        const TMitarbeiter &abel = Person(staff, "Abel", fall.soll);
        std::vector<TTagesplan> tage = VolleWoche(&koch, &spueler);
        fall.plan(tage, abel);
        std::vector<Zeile> gesehen;
        // Open blocks belong to nobody, so their null employee is turned into the empty name the
        // table uses.
        for (const TBefund &b : Befunde(tage, { &koch, &spueler, &abel }))
            gesehen.emplace_back(b.tag,
                b.mitarbeiter != nullptr ? b.mitarbeiter->GetNachname() : "", b.art, b.detail);
        // The vectors are compared whole, so the order of the findings counts too, and an extra
        // finding fails the case.
        EXPECT_EQ(gesehen, fall.erwartet);
    }
}

TEST(PlanBefunde, ZellenZeigenWoEsLiegt)
{
    TMaListe staff;
    const TMitarbeiter &koch = Person(staff, "Koch", 0);
    const TMitarbeiter &spueler = Person(staff, "Spueler", 0);
    std::vector<TTagesplan> tage = VolleWoche(&koch, &spueler);
    // Opening the last two blocks only ends Spueler's day earlier, at 20:00, so no split shift
    // joins the one finding expected.
    Setze(tage, 4, 1, 25, 26, nullptr);
    const std::vector<TBefund> befunde = Befunde(tage, { &koch, &spueler });
    // Must stop the test on failure, since the next line reads the first element.
    ASSERT_EQ(befunde.size(), 1u);
    EXPECT_EQ(befunde[0].zellen, (std::vector<TZelle> { { 4, 1, 25 }, { 4, 1, 26 } }));
    EXPECT_EQ(BefundText(TBefundArt::Unbesetzt), "Unbesetzt");
    EXPECT_EQ(BefundText(TBefundArt::Platzwechsel), "Arbeitsplatzwechsel");
}

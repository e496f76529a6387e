// Changing the plan by hand: assigning, clearing and pinning blocks, the
// candidates and their reasons, re-planning around pins, filling the gaps,
// and putting a state of the plan back.

#include "PlanHilfen.h"
#include "Zufallsbelegschaft.h"

#include "uFehler.h"
#include "uPlanBearbeiten.h"
#include "uPlanStand.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace
{

// Days count from 1 for Monday to 6 for Saturday; 7 is already out of range.
constexpr int Dienstag = 2;
// Workplace columns of the standard week.
constexpr int Bueffet1 = 0;
constexpr int Bueffet2 = 1;
// A column c owns two shifts of the day, the early one at index 2 * c and the late one at 2 * c +
// 1, so Küche 1 has shifts 4 and 5. A selection is day, column, first and last block. Its blocks
// count from 1 across both shifts: 1 to 13 are early, 14 to 26 late, and block 2 starts at 8:00.
constexpr int Kueche1 = 2;

// Adds an employee and returns a reference into the staff list. The tests keep such references
// while they add more people, so the list must not move existing entries.
TMitarbeiter &Person(
    TMaListe &staff, std::string_view nachname, std::string_view vorname, double soll)
{
    TMitarbeiter &m = Vielseitig(staff, nachname, soll);
    m.SetVorname(vorname);
    return m;
}

// Every block of the week: (day, shift index, block index) -> holder and pin.
using Belegung = std::map<std::tuple<int, int, int>, std::pair<const TMitarbeiter *, bool>>;

// Takes a snapshot that can be compared after the week has changed. Open blocks have no key, so
// the size of the map is the number of staffed blocks. The block index counts from 0 within its
// shift, unlike the blocks of a selection.
Belegung BelegungVon(TWoche &woche)
{
    Belegung belegung;
    for (int tag = ErsterTag; tag <= LetzterTag; ++tag) {
        TTag &t = woche.GetTag(tag);
        for (int k = 0; k < t.GetSchichtAnzahl(); ++k)
            for (const TBlockEintrag &e : t.GetSchicht(k).GetBloecke())
                belegung[{ tag, k, e.index }] = { e.m, e.fest };
    }
    return belegung;
}

// What must hold after any change: nobody holds one half hour of a day
// twice, no shift has more entries than blocks or two in one block, and
// everyone's hours are half an hour per block he holds.
void PruefeRegeln(TWoche &woche, TMaListe &staff)
{
    // Collected over the whole week, while the two sets below start afresh for each day and each
    // shift.
    std::map<const TMitarbeiter *, int> bloecke;
    for (int tag = ErsterTag; tag <= LetzterTag; ++tag) {
        TTag &t = woche.GetTag(tag);
        // Keyed by the half hour of the day, not by the index in the shift, so that overlaps
        // between different workplaces are noticed too.
        std::set<std::pair<const TMitarbeiter *, std::int64_t>> imEinsatz;
        for (int k = 0; k < t.GetSchichtAnzahl(); ++k) {
            TSchicht &schicht = t.GetSchicht(k);
            std::set<std::int32_t> indexe;
            const std::vector<TBlockEintrag> eintraege = schicht.GetBloecke();
            // A failed ASSERT returns from this helper alone; the calling test carries on with its
            // next statement.
            ASSERT_EQ(static_cast<std::int32_t>(eintraege.size()), schicht.GetBesetzung().Count());
            for (const TBlockEintrag &e : eintraege) {
                EXPECT_TRUE(e.index >= 0 && e.index < schicht.GetDauer())
                    << "day " << tag << " shift " << k;
                // insert reports false in second if the index was already there, which is how a
                // duplicate is recognised.
                EXPECT_TRUE(indexe.insert(e.index).second) << "block held twice in a shift";
                EXPECT_TRUE(imEinsatz.emplace(e.m, schicht.GetBeginn() + e.index).second)
                    << e.m->GetNachname() << " twice at block " << schicht.GetBeginn() + e.index
                    << " on day " << tag;
                ++bloecke[e.m];
            }
        }
    }
    // Staff numbers start at 1. Going through the staff rather than the map also checks people
    // without any block.
    for (std::int32_t i = 1; i <= staff.Count(); ++i) {
        const TMitarbeiter *m = staff.GetMitarbeiter(i);
        // The map yields 0 for someone without a block, so he must have 0 hours. 13 blocks give
        // 6.5; halves are exact in a double, so comparing for equality works.
        EXPECT_EQ(m->GetIststunden(), 0.5 * bloecke[m]) << m->GetNachname() << m->GetVorname();
    }
}

// Gives each test an empty staff list and a fresh standard week. The week refers to employees by
// pointer; as staff is declared first, it is destroyed last and outlives those pointers.
class PlanVonHand : public ::testing::Test
{
protected:
    TMaListe staff;
    std::unique_ptr<TWoche> woche = StandardWoche();
};

TEST_F(PlanVonHand, FestgehalteneBloeckeUeberstehenWocheBesetzen)
{
    // Ten people at 40 hours exceed the 312 hours of the week (624 half-hour blocks). Anna is
    // added after them and gets nothing from the first planning, which the exact 7.5 hours below
    // depend on.
    for (int i = 0; i < 10; ++i)
        Person(staff, "P" + std::to_string(i), "V", 40);
    TMitarbeiter &anna = Person(staff, "Meier", "Anna", 39);
    woche->Besetzen(staff);
    // Anna at Küche 1 on Dienstag 8:00 to 9:00, and the whole early shift
    // of Büffet 2 on Samstag.
    Einsetzen(*woche, { Dienstag, Kueche1, 2, 3 }, anna);
    // Assigning by hand replaces whoever the planner had put there and pins the blocks at the same
    // time.
    Einsetzen(*woche, { 6, Bueffet2, 1, 13 }, anna);
    // 2 blocks on Dienstag and 13 on Samstag make 15 half hours.
    EXPECT_EQ(anna.GetIststunden(), 7.5);
    const Belegung vorher = BelegungVon(*woche);

    woche->Besetzen(staff);

    const Belegung nachher = BelegungVon(*woche);
    int feste = 0;
    for (const auto &[wo, eintrag] : vorher) {
        // The planner's own blocks are not pinned and may go to someone else in the second run.
        if (!eintrag.second)
            continue;
        ++feste;
        // Stops before at() would throw on a missing key.
        ASSERT_TRUE(nachher.count(wo)) << std::get<0>(wo) << "/" << std::get<1>(wo);
        EXPECT_EQ(nachher.at(wo), eintrag);
    }
    // Guards the loop against passing with nothing to compare, and shows that exactly the 2 + 13
    // blocks set by hand carry a pin.
    EXPECT_EQ(feste, 15);
    // The pinned whole shift marks her for Samstag, so nothing else there.
    EXPECT_TRUE(anna.GetEingesetzt(6));
    int annaSamstag = 0;
    for (const auto &[wo, eintrag] : nachher)
        if (std::get<0>(wo) == 6 && eintrag.first == &anna)
            ++annaSamstag;
    // Exactly the 13 pinned blocks: a higher number would mean that the planner gave her a second
    // shift that day.
    EXPECT_EQ(annaSamstag, 13);
    PruefeRegeln(*woche, staff);
    EXPECT_LE(anna.GetIststunden(), 39.0);
}

// Anna comes first in the pool and could take Büffet 1 early whole, but her
// pinned half hours at Küche 1 fall in it: Bert gets it, and Anna the first
// shift that does not overlap.
TEST_F(PlanVonHand, NiemandWirdZurZeitSeinesFestenBlocksEingeplant)
{
    TMitarbeiter &anna = Person(staff, "Meier", "Anna", 39);
    TMitarbeiter &bert = Person(staff, "Kurz", "Bert", 39);
    // Blocks 1 and 2 run from 7:30 to 8:30 and lie inside the early shift of every workplace.
    Einsetzen(*woche, { 1, Kueche1, 1, 2 }, anna);
    woche->Besetzen(staff);
    TTag &montag = woche->GetTag(1);
    // Shift 0 is Büffet 1 early and shift 1 the late one; each pair gives a holder and his number
    // of blocks.
    EXPECT_EQ(BesetzungVon(montag.GetSchicht(0)), Folge({ { &bert, 13 } }));
    EXPECT_EQ(BesetzungVon(montag.GetSchicht(1)), Folge({ { &anna, 13 } }));
    // The two pinned half hours stay, and the other eleven of this shift remain open.
    EXPECT_EQ(BesetzungVon(montag.GetSchicht(4)), Folge({ { &anna, 2 } }));
    EXPECT_TRUE(montag.GetSchicht(4).IstFest(0));
    PruefeRegeln(*woche, staff);
}

// A shift pinned in full is left alone: nobody else is marked for its day
// as if he had taken it, and the week still counts as fully staffed.
TEST_F(PlanVonHand, GanzFestgehalteneSchichtBleibtUnberuehrt)
{
    for (int i = 0; i < 8; ++i)
        Person(staff, "P" + std::to_string(i), "V", 40);
    // Eight people at 40 hours can take six shifts of 6.5 hours each, 48 in all, which is exactly
    // what 6 days with 8 shifts need. With no slack, one person wrongly counted as busy would
    // leave a gap and turn the result false.
    ASSERT_TRUE(woche->Besetzen(staff));
    const Wochenplan geplant = PlanVon(*woche);
    // Covers an early shift (blocks 1 to 13) and a late one (14 to 26), pinned with the holders
    // the planner chose.
    Festhalten(*woche, { 1, Bueffet1, 1, 13 }, true);
    Festhalten(*woche, { 4, Kueche1, 14, 26 }, true);

    EXPECT_TRUE(woche->Besetzen(staff));
    EXPECT_EQ(PlanVon(*woche), geplant);
    // With nothing left to fill the result is still true, meaning fully staffed.
    EXPECT_TRUE(woche->LueckenFuellen(staff));
    EXPECT_EQ(PlanVon(*woche), geplant);
    PruefeRegeln(*woche, staff);
}

// Compares the plan before and after manual changes without pins. It holds because planning gives
// the same result for the same staff and drops every unpinned block first.
TEST_F(PlanVonHand, OhneFesteBloeckeVerwirftWocheBesetzenHandarbeit)
{
    for (int i = 0; i < 10; ++i)
        Person(staff, "P" + std::to_string(i), "V", 40);
    woche->Besetzen(staff);
    const Wochenplan geplant = PlanVon(*woche);
    TMitarbeiter &letzter = *staff.GetMitarbeiter(10);
    Einsetzen(*woche, { 1, Bueffet1, 1, 4 }, letzter);
    // Einsetzen has pinned these blocks; without removing the pin they would survive the next
    // planning and the plans would differ.
    Festhalten(*woche, { 1, Bueffet1, 1, 4 }, false);
    Freigeben(*woche, { 3, Kueche1, 5, 20 });
    woche->Besetzen(staff);
    EXPECT_EQ(PlanVon(*woche), geplant);
    PruefeRegeln(*woche, staff);
}

TEST_F(PlanVonHand, LueckenFuellenBehaeltJedenBesetztenBlock)
{
    // Nine people at 30 hours offer 270 of the 312 hours needed, so the planner has to leave gaps.
    for (int i = 0; i < 9; ++i)
        Person(staff, "P" + std::to_string(i), "V", 30);
    woche->Besetzen(staff);
    Freigeben(*woche, { 1, Bueffet1, 3, 5 });
    Freigeben(*woche, { 4, Kueche1, 10, 16 });
    // Blocks 20 and 21 belong to the late shift, so pinned blocks are present beside the planner's
    // unpinned ones.
    Einsetzen(*woche, { 2, Bueffet2, 20, 21 }, *staff.GetMitarbeiter(9));
    const Belegung vorher = BelegungVon(*woche);
    // 6 days, 8 shifts of 13 blocks.
    const auto offenVorher
        = [&] { return 6 * 8 * 13 - static_cast<int>(BelegungVon(*woche).size()); };
    // The lambda counts again at each call, so calling it after the filling gives the new number
    // of open blocks.
    const int offen = offenVorher();
    // The two releases cover 3 + 7 blocks; more than ten open ones means that the planning itself
    // left gaps too.
    ASSERT_GT(offen, 10);

    woche->LueckenFuellen(staff);

    const Belegung nachher = BelegungVon(*woche);
    // Pinned or not, each block must keep holder and pin. A missing key makes at() throw, which
    // also fails the test.
    for (const auto &[wo, eintrag] : vorher)
        EXPECT_EQ(nachher.at(wo), eintrag);
    EXPECT_GT(nachher.size(), vorher.size());
    EXPECT_LT(offenVorher(), offen);
    PruefeRegeln(*woche, staff);
}

// A small staff in which each employee misses one condition for Küche 1 on
// Dienstag 8:00 to 8:30.
TEST_F(PlanVonHand, KandidatenUndGruende)
{
    // Albers is to work 6.5 hours and gets one half hour at 7:30 below, so 6 remain. That block
    // ends before the selection starts and is no obstacle.
    TMitarbeiter &albers = Person(staff, "Albers", "Eva", 6.5);
    TMitarbeiter &berg = Person(staff, "Berg", "Bea", 20);
    Person(staff, "Clausen", "Carl", 30).SetTag(Dienstag, 0);
    Person(staff, "Dorn", "Dora", 30).SetFrueh(0);
    Person(staff, "Ebert", "Emil", 30).SetKueche(0);
    Person(staff, "Falk", "Fred", 30).SetStatus(1);
    TMitarbeiter &graf = Person(staff, "Graf", "Gina", 30);
    // Hahn misses two conditions, the day and the status. Just "nicht verfügbar" is expected, so
    // the status must be checked before the day.
    TMitarbeiter &hahn = Person(staff, "Hahn", "Hans", 30);
    hahn.SetTag(Dienstag, 0);
    hahn.SetStatus(2);
    TMitarbeiter &iser = Person(staff, "Iser", "Ida", 30);
    iser.SetFrueh(0);
    iser.SetSpaet(0);
    Person(staff, "Jung", "Jan", 6.5);
    // Block 2 is the first half hour of the selection, which gives the "um 8:00" in Graf's reason.
    Einsetzen(*woche, { Dienstag, Bueffet1, 2, 2 }, graf);
    Einsetzen(*woche, { Dienstag, Bueffet2, 1, 1 }, albers);

    std::vector<std::string> texte;
    for (const TKandidat &k : Kandidaten(*woche, staff, { Dienstag, Kueche1, 2, 3 }))
        texte.push_back(k.text);
    // Suitable people come first, by remaining hours in descending order (20, 6.5, 6), followed by
    // those with an obstacle in staff order. The number in brackets is the position in the staff
    // list.
    EXPECT_EQ(texte,
        std::vector<std::string>({
            "Berg, Bea (2) – noch 20 Std.",
            "Jung, Jan (10) – noch 6,5 Std.",
            "Albers, Eva (1) – noch 6 Std.",
            "Clausen, Carl (3) – arbeitet dienstags nicht",
            "Dorn, Dora (4) – nur Spätschicht",
            "Ebert, Emil (5) – nicht für Küche",
            "Falk, Fred (6) – nicht verfügbar",
            "Graf, Gina (7) – um 8:00 schon in Büffet 1",
            "Hahn, Hans (8) – nicht verfügbar",
            "Iser, Ida (9) – weder Früh- noch Spätschicht",
        }));

    // Late blocks: the early-only employee is named the other way round.
    TMitarbeiter &dorn = *staff.GetMitarbeiter(4);
    dorn.SetFrueh(1);
    dorn.SetSpaet(0);
    // Blocks 13 and 14 straddle the change of shift, so a person must be willing to work both
    // early and late; the one late block is enough to hinder Dorn, while Berg has no obstacle.
    EXPECT_EQ(Hindernis(*woche, { Dienstag, Kueche1, 13, 14 }, dorn).text, "nur Frühschicht");
    EXPECT_TRUE(Hindernis(*woche, { Dienstag, Kueche1, 13, 14 }, berg).Keiner());
    // A wish about shifts leads to a question that the user may confirm, unlike a double booking,
    // which is refused.
    EXPECT_EQ(TrotzdemFrage(dorn, Hindernis(*woche, { Dienstag, Kueche1, 20, 20 }, dorn)),
        "Dorn, Dora (4): nur Frühschicht. Trotzdem einsetzen?");
}

TEST_F(PlanVonHand, DoppelbelegungWirdMitGrundAbgelehnt)
{
    TMitarbeiter &anna = Person(staff, "Meier", "Anna", 39);
    Einsetzen(*woche, { Dienstag, Kueche1, 2, 4 }, anna);
    // Taken before the attempt, to show that a refused assignment changes nothing, not even block
    // 1, which was free for her.
    const TPlanStand vorher = PlanStand(*woche, staff);
    try {
        Einsetzen(*woche, { Dienstag, Bueffet2, 1, 3 }, anna);
        FAIL() << "double booking accepted";
    } catch (const EFehler &fehler) {
        // The selections share blocks 2 and 3; the message names the first one, 8:00, and the
        // workplace already held.
        EXPECT_STREQ(fehler.what(), "um 8:00 schon in Küche 1");
    }
    EXPECT_EQ(PlanStand(*woche, staff), vorher);
    // The same half hours on another day are fine.
    EXPECT_NO_THROW(Einsetzen(*woche, { 3, Bueffet2, 1, 3 }, anna));
    // With this status even a free half hour cannot be assigned by hand.
    anna.SetStatus(1);
    EXPECT_THROW(Einsetzen(*woche, { 4, Bueffet2, 1, 3 }, anna), EFehler);
}

TEST_F(PlanVonHand, StundenFolgenJederAenderung)
{
    TMitarbeiter &anna = Person(staff, "Meier", "Anna", 39);
    TMitarbeiter &bert = Person(staff, "Kurz", "Bert", 20);
    // Each step builds on the state left by the one before, so their order matters. The hours are
    // totals after the step, and the text line is Anna's.
    struct Schritt {
        std::function<void()> tun;
        double anna;
        double bert;
        std::string zeile;
    };
    const std::vector<Schritt> schritte = {
        { [&] {
             Einsetzen(*woche, { 1, Bueffet1, 1, 13 }, anna);
         },
            6.5, 0, "Meier, Anna: 6,5 von 39 Stunden" },
        { [&] {
             // Blocks 12 and 13 are taken from Anna (6.5 - 1 = 5.5), 14 and 15 were free. Bert's 4
             // blocks span both shifts and give 2 hours.
             Einsetzen(*woche, { 1, Bueffet1, 12, 15 }, bert);
         },
            5.5, 2, "Meier, Anna: 5,5 von 39 Stunden" },
        { [&] {
             // Assigning a block to its present holder must not count it twice.
             Einsetzen(*woche, { 1, Bueffet1, 12, 12 }, bert);
         },
            5.5, 2, "Meier, Anna: 5,5 von 39 Stunden" },
        { [&] {
             // Anna still held blocks 1 to 11; without the first three, 8 blocks or 4 hours
             // remain.
             Freigeben(*woche, { 1, Bueffet1, 1, 3 });
         },
            4, 2, "Meier, Anna: 4 von 39 Stunden" },
        { [&] {
             // Removing pins over the whole day leaves the hours alone.
             Festhalten(*woche, { 1, Bueffet1, 1, 26 }, false);
         },
            4, 2, "Meier, Anna: 4 von 39 Stunden" },
        { [&] {
             // Releasing the whole day takes the hours from both holders, in both shifts.
             Freigeben(*woche, { 1, Bueffet1, 1, 26 });
         },
            0, 0, "Meier, Anna: 0 von 39 Stunden" },
    };
    for (std::size_t i = 0; i < schritte.size(); ++i) {
        schritte[i].tun();
        EXPECT_EQ(anna.GetIststunden(), schritte[i].anna) << "step " << i;
        EXPECT_EQ(bert.GetIststunden(), schritte[i].bert) << "step " << i;
        EXPECT_EQ(StundenZeile(anna), schritte[i].zeile) << "step " << i;
        PruefeRegeln(*woche, staff);
    }
}

TEST_F(PlanVonHand, FesthaltenUndLoesenNurBesetzteBloecke)
{
    TMitarbeiter &anna = Person(staff, "Meier", "Anna", 39);
    Einsetzen(*woche, { 1, Kueche1, 3, 4 }, anna);
    // Open blocks are ignored: of 1 to 6, just 3 and 4 are staffed, and both are pinned.
    EXPECT_TRUE(AlleFest(*woche, { 1, Kueche1, 1, 6 }));
    EXPECT_EQ(Festhalten(*woche, { 1, Kueche1, 1, 6 }, false), &anna);
    EXPECT_FALSE(AlleFest(*woche, { 1, Kueche1, 1, 6 }));
    EXPECT_TRUE(HatBesetzte(*woche, { 1, Kueche1, 1, 6 }));
    EXPECT_FALSE(HatBesetzte(*woche, { 1, Kueche1, 5, 6 }));
    // Block 4 gets its pin back, while 5 and 6 are open and must stay unpinned, as the checks
    // below show.
    Festhalten(*woche, { 1, Kueche1, 4, 6 }, true);
    // Reads the shift directly, where indexes start at 0: block 3 of the selection is index 2
    // here.
    const TSchicht &frueh = woche->GetTag(1).GetSchicht(2 * Kueche1);
    EXPECT_EQ(frueh.GetBlock(2), &anna);
    EXPECT_FALSE(frueh.IstFest(2));
    EXPECT_TRUE(frueh.IstFest(3));
    EXPECT_EQ(frueh.GetBlock(4), nullptr);
    EXPECT_FALSE(frueh.IstFest(4));
    // The standard week has four columns, 0 to 3, so column 4 is the first invalid one. The next
    // two lines do the same for block 0 and day 7.
    EXPECT_THROW(Festhalten(*woche, { 1, 4, 1, 1 }, true), EBereichsfehler);
    EXPECT_THROW(Freigeben(*woche, { 1, Kueche1, 0, 1 }), EBereichsfehler);
    EXPECT_THROW(Freigeben(*woche, { 7, Kueche1, 1, 1 }), EBereichsfehler);
}

TEST(StundenText, DezimalkommaOhneNullen)
{
    // Whole numbers lose the comma altogether. 12.1 has no exact binary form, so the text must be
    // rounded rather than show further digits.
    const std::vector<std::pair<double, std::string>> faelle = { { 6.5, "6,5" }, { 39, "39" },
        { 0, "0" }, { -1.5, "-1,5" }, { 7.25, "7,25" }, { 0.75, "0,75" }, { 12.1, "12,1" } };
    for (const auto &[stunden, text] : faelle)
        EXPECT_EQ(StundenText(stunden), text) << stunden;
}

// Sequences of changes, each undone step by step and redone: every state
// comes back exactly, staffing, pins, hours, marks and workplaces.
TEST_F(PlanVonHand, RueckgaengigUndWiederholenStellenGenauHer)
{
    for (int i = 0; i < 9; ++i)
        Person(staff, "P" + std::to_string(i), "V", 20 + i);
    TMitarbeiter &anna = Person(staff, "Meier", "Anna", 39);
    using Aenderung = std::function<void()>;
    // The lambdas capture the fixture's pointer by reference, so they act on whatever week it
    // holds when called. This matters because each sequence below replaces the week.
    const Aenderung besetzen = [&] { woche->Besetzen(staff); };
    const Aenderung luecken = [&] { woche->LueckenFuellen(staff); };
    const Aenderung einsetzen = [&] { Einsetzen(*woche, { 2, Kueche1, 1, 13 }, anna); };
    const Aenderung freigeben = [&] { Freigeben(*woche, { 2, Bueffet1, 5, 18 }); };
    const Aenderung loesen = [&] { Festhalten(*woche, { 2, Kueche1, 1, 6 }, false); };
    const Aenderung neuerPlatz = [&] { woche->AddArbeitsplatz(ArtKueche, 13, 26); };
    const std::vector<std::pair<std::string, std::vector<Aenderung>>> folgen = {
        { "plan, edit, re-plan", { besetzen, einsetzen, freigeben, besetzen } },
        { "gaps", { besetzen, freigeben, luecken, loesen, luecken } },
        { "workplace", { besetzen, neuerPlatz, einsetzen, besetzen, neuerPlatz, luecken } },
        { "edits only", { einsetzen, loesen, freigeben, einsetzen } },
    };
    for (const auto &[name, aenderungen] : folgen) {
        SCOPED_TRACE(name);
        // The staff is kept from one sequence to the next; restoring the first state at the end of
        // each pass has set the hours back as well.
        woche = StandardWoche();
        // Entry 0 is the state before any change and entry i the one after i changes, so four
        // changes give five states.
        std::vector<TPlanStand> staende { PlanStand(*woche, staff) };
        for (const Aenderung &aenderung : aenderungen) {
            aenderung();
            PruefeRegeln(*woche, staff);
            staende.push_back(PlanStand(*woche, staff));
        }
        // Counts down to 1 and uses i - 1, because an unsigned index tested against zero from
        // below would wrap around.
        for (std::size_t i = staende.size() - 1; i > 0; --i) {
            Wiederherstellen(*woche, staende[i - 1]);
            EXPECT_EQ(PlanStand(*woche, staff), staende[i - 1]) << "undo to " << i - 1;
            PruefeRegeln(*woche, staff);
        }
        // Back to four workplaces with two shifts each, even after the sequence that added two.
        EXPECT_EQ(woche->GetTag(3).GetSchichtAnzahl(), 8);
        for (std::size_t i = 1; i < staende.size(); ++i) {
            Wiederherstellen(*woche, staende[i]);
            EXPECT_EQ(PlanStand(*woche, staff), staende[i]) << "redo to " << i;
        }
        // After undoing a workplace the next one gets its number again.
        Wiederherstellen(*woche, staende[0]);
        // The new workplace follows the standard eight shifts, so its early shift has index 8. A
        // counter that was not wound back would have moved on after the "workplace" sequence.
        woche->AddArbeitsplatz(ArtKueche, 13, 26);
        EXPECT_EQ(woche->GetTag(1).GetSchicht(8).GetName(), Arbeitsplatz(ArtKueche, 2));
        EXPECT_EQ(woche->GetTag(1).GetArbeitsplatzNr(), 6);
    }
}

// Random weeks with random pins: every re-plan keeps the pinned blocks as
// they were, "Lücken füllen" every staffed one, and the rules hold.
TEST(ZufallsplanMitFesten, FesteBleibenUndRegelnGelten)
{
    // A fixed seed repeats the same generator sequence on every run, so the pass number in the
    // trace is enough to find a failing case again.
    std::mt19937 zufall(16);
    for (int lauf = 0; lauf < 150; ++lauf) {
        SCOPED_TRACE(lauf);
        TMaListe staff;
        const int anzahl = Zufall(zufall, 1, 30);
        ZufallsBelegschaft(zufall, staff, anzahl, anzahl + 1);
        auto woche = StandardWoche();
        // The count is drawn once in the initialiser; drawing it in the condition would change the
        // limit on each pass.
        for (int i = Zufall(zufall, 0, 4); i > 0; --i)
            woche->AddArbeitsplatz(Zufall(zufall, 0, 1) ? ArtKueche : ArtSpuele, 13, 26);
        woche->Besetzen(staff);
        // Pins by hand where the rules allow, and the planner's own blocks pinned.
        for (int i = Zufall(zufall, 0, 40); i > 0; --i) {
            const int tag = Zufall(zufall, 1, 6);
            // Two shifts per workplace, so this includes the ones just added.
            const int plaetze = woche->GetTag(tag).GetSchichtAnzahl() / 2;
            // The end is cut at 26, the last block of the day: a start of 24 with 5 more gives 24
            // to 26.
            const int von = Zufall(zufall, 1, 26);
            const TAuswahl auswahl { tag, Zufall(zufall, 0, plaetze - 1), von,
                std::min(26, von + Zufall(zufall, 0, 5)) };
            switch (Zufall(zufall, 0, 2)) {
            case 0: {
                TMitarbeiter &m = *staff.GetMitarbeiter(Zufall(zufall, 1, staff.Count()));
                // Only blocking obstacles are skipped; mere wishes are overridden, so the plan
                // also contains pins the planner itself would not have chosen.
                if (!Hindernis(*woche, auswahl, m).sperrt)
                    Einsetzen(*woche, auswahl, m);
                break;
            }
            case 1:
                Festhalten(*woche, auswahl, true);
                break;
            default:
                Freigeben(*woche, auswahl);
                break;
            }
        }
        PruefeRegeln(*woche, staff);
        const Belegung vorher = BelegungVon(*woche);
        const bool luecken = Zufall(zufall, 0, 1) == 1;
        if (luecken)
            woche->LueckenFuellen(staff);
        else
            woche->Besetzen(staff);
        const Belegung nachher = BelegungVon(*woche);
        for (const auto &[wo, eintrag] : vorher) {
            // Planning afresh may move unpinned blocks, so they are left out there. Filling gaps
            // has to keep them all.
            if (!luecken && !eintrag.second)
                continue;
            // Ends the whole test at the first lost block, before at() would throw.
            ASSERT_TRUE(nachher.count(wo));
            EXPECT_EQ(nachher.at(wo), eintrag);
        }
        PruefeRegeln(*woche, staff);
    }
}

} // namespace

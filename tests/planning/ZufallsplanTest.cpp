// Plans for a few hundred seeded random staff lists: every plan must keep the
// rules that hold whatever the staff, and must match a plain model of the
// planning steps written on vectors.

#include "PlanHilfen.h"
#include "Zufallsbelegschaft.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace
{

// As many employees as a small canteen has, or none at all.
void ZufallsBelegschaft(std::mt19937 &zufall, TMaListe &staff)
{
    // Drawn once, so both arguments below rest on the same number; 0 gives an empty list. The call
    // needs its leading ::, since the two-parameter function here hides the global one.
    const int anzahl = Zufall(zufall, 0, 14);
    ::ZufallsBelegschaft(zufall, staff, anzahl, anzahl + 1);
}

std::unique_ptr<TWoche> ZufallsWoche(std::mt19937 &zufall)
{
    auto woche = StandardWoche();
    if (Zufall(zufall, 0, 2) == 0) {
        static const std::array<std::string, 4> arten
            = { std::string(ArtBueffet), std::string(ArtKueche), std::string(ArtSpuele), "Kasse" };
        for (int i = Zufall(zufall, 1, 3); i > 0; --i) {
            // The first end lies in 1 to 13 and the second 1 to 13 blocks later, so the second is
            // always the larger and at most 26.
            const int fruehEnde = Zufall(zufall, 1, 13);
            woche->AddArbeitsplatz(arten[static_cast<std::size_t>(Zufall(zufall, 0, 3))], fruehEnde,
                fruehEnde + Zufall(zufall, 1, 13));
        }
    }
    return woche;
}

// Staffs of a larger canteen and up to eight more workplaces a day: more
// employees give part of a shift, so that the same half hours of a day come
// up for them in several shifts.
void GrosseBelegschaft(std::mt19937 &zufall, TMaListe &staff)
{
    const int anzahl = Zufall(zufall, 10, 60);
    ::ZufallsBelegschaft(zufall, staff, anzahl, anzahl + 1);
}

std::unique_ptr<TWoche> GrosseWoche(std::mt19937 &zufall)
{
    auto woche = StandardWoche();
    static const std::array<std::string, 4> arten
        = { std::string(ArtBueffet), std::string(ArtKueche), std::string(ArtSpuele), "Kasse" };
    for (int i = Zufall(zufall, 2, 8); i > 0; --i) {
        const std::string &art = arten[static_cast<std::size_t>(Zufall(zufall, 0, 3))];
        // One in three gets random limits. The others share 13 and 26, so that several shifts of a
        // day cover the same blocks and a double booking has a chance to show.
        if (Zufall(zufall, 0, 2) == 0) {
            const int fruehEnde = Zufall(zufall, 1, 13);
            woche->AddArbeitsplatz(art, fruehEnde, fruehEnde + Zufall(zufall, 1, 13));
        } else {
            woche->AddArbeitsplatz(art, 13, 26);
        }
    }
    return woche;
}

// Keeps the order of the list, because the model walks the staff in that order and results are
// compared by index. The walk moves the list's own cursor and leaves it behind the last entry.
std::vector<TMitarbeiter *> ListeVon(TMaListe &staff)
{
    std::vector<TMitarbeiter *> alle;
    for (staff.First(); !staff.IsEnd(); staff.Next())
        alle.push_back(staff.GetElement());
    return alle;
}

// Cuts a shift name at its first blank: "Kasse 2" gives "Kasse". A name without a blank gives an
// empty string, not the whole name.
std::string ArtVon(const std::string &name)
{
    const std::size_t blank = name.find(' ');
    return blank == std::string::npos ? std::string() : name.substr(0, blank);
}

// A copy of what the model needs from a shift. Both limits belong to the shift: 14 to 26 are 26 -
// 14 + 1 = 13 blocks. An art of 0 asks for GetFrueh, other values for GetSpaet.
struct Schichtdaten {
    std::string name;
    int beginn;
    int ende;
    int art;
};

// The planning steps on plain vectors, with the cursor rules of the list
// (Delete goes back to the first entry, SetPos refuses the last position).
class Modell
{
public:
    Modell(const std::vector<TMitarbeiter *> &staff,
        const std::vector<std::vector<Schichtdaten>> &tage)
        : staff_(staff)
        , tage_(tage)
        , ist_(staff.size())
        , eingesetzt_(staff.size())
    {
    }

    // Days run in order because the hours given on one day shorten what is left for the next. Each
    // shift sees those staffed before it through tagesplan, which grows only after Besetzen has
    // returned. The reset lets a second call start from zero.
    Wochenplan Planen()
    {
        for (std::size_t i = 0; i < staff_.size(); ++i) {
            ist_[i] = 0.0;
            eingesetzt_[i].fill(false);
        }
        Wochenplan plan;
        for (int tag = ErsterTag; tag <= LetzterTag; ++tag) {
            const std::vector<Schichtdaten> &schichten = tage_[static_cast<std::size_t>(tag - 1)];
            std::int64_t bloecke = 0;
            for (const Schichtdaten &s : schichten)
                bloecke += s.ende - s.beginn + 1;
            Fuellen(tag, bloecke);
            Tagesplan tagesplan;
            for (const Schichtdaten &s : schichten)
                tagesplan.push_back(Besetzen(s, tag, schichten, tagesplan));
            plan.push_back(tagesplan);
        }
        return plan;
    }

    double Ist(std::size_t i) const { return ist_[i]; }
    // True for a day on which an employee with hours enough for a whole shift filled one up.
    // Someone who gives part of a shift is not marked, even if his blocks complete it.
    bool Eingesetzt(std::size_t i, int tag) const { return eingesetzt_[i][tag - 1]; }

private:
    // Positions count from 1 as in the list; 0 and Anzahl+1 are empty slots.
    int Anzahl() const { return static_cast<int>(pool_.size()); }
    bool IsEnd() const { return pos_ < 1 || pos_ > Anzahl(); }
    int Element() const { return IsEnd() ? -1 : pool_[static_cast<std::size_t>(pos_ - 1)]; }
    // Leaves the cursor alone when the pool is empty. It then stands at 0 after Fuellen, or at 1
    // after the last entry was deleted, and IsEnd holds for both.
    void First()
    {
        if (!pool_.empty())
            pos_ = 1;
    }
    void Next()
    {
        if (!IsEnd())
            ++pos_;
    }
    void Delete()
    {
        pool_.erase(pool_.begin() + (pos_ - 1));
        First();
    }
    // With five entries, deleting the third and calling SetPos(3) lands on the entry that followed
    // it. Deleting the fourth leaves four entries, so SetPos(4) does nothing and the cursor stays
    // on the first.
    void SetPos(int p)
    {
        if (p < Anzahl())
            pos_ = p;
    }
    // Moves to the next entry with another personnel number and says whether there is one. An
    // employee has many entries in a row, so a single step could meet him again. On false the
    // cursor is off the pool.
    bool NaechsterAnderer()
    {
        if (Element() < 0)
            return false;
        const std::int32_t r = staff_[static_cast<std::size_t>(Element())]->GetPersNr();
        Next();
        for (;;) {
            const int q = Element();
            if (q < 0)
                return false;
            if (staff_[static_cast<std::size_t>(q)]->GetPersNr() != r)
                return true;
            Next();
        }
    }

    // Hours still to give. They can fall below zero by up to a quarter hour when a rounded block
    // overshoots.
    double Rest(int i) const
    {
        return staff_[static_cast<std::size_t>(i)]->GetSollstunden()
            - ist_[static_cast<std::size_t>(i)];
    }
    // The day's value has to be exactly 1. The mark is checked besides the hours: whoever filled
    // up a shift gets no second one that day, while a part giver with hours left can be asked
    // again.
    bool Verfuegbar(int i, int tag) const
    {
        const TMitarbeiter &m = *staff_[static_cast<std::size_t>(i)];
        return m.GetTag(tag) == 1 && m.GetStatus() == 0 && Rest(i) > 0.0
            && !eingesetzt_[static_cast<std::size_t>(i)][tag - 1];
    }
    bool Geeignet(int i, const Schichtdaten &s, int tag) const
    {
        const TMitarbeiter &m = *staff_[static_cast<std::size_t>(i)];
        return m.KannArbeitsplatz(ArtVon(s.name)) && Verfuegbar(i, tag)
            && (s.art == 0 ? m.GetFrueh() != 0 : m.GetSpaet() != 0);
    }

    // Builds the day's pool, one entry per half hour, the entries of an employee side by side.
    // Hours are rounded before doubling, ties to even in the default mode: 6.5 hours give 12
    // entries, 7.5 give 16, and half an hour or less gives none. The cap keeps the pool small for
    // large targets.
    void Fuellen(int tag, std::int64_t bloecke)
    {
        pool_.clear();
        pos_ = 0;
        for (std::size_t i = 0; i < staff_.size(); ++i) {
            if (!Verfuegbar(static_cast<int>(i), tag))
                continue;
            const double n = std::min(
                2.0 * std::nearbyint(Rest(static_cast<int>(i))), static_cast<double>(bloecke + 2));
            pool_.insert(pool_.end(), static_cast<std::size_t>(n), static_cast<int>(i));
        }
    }

    // Gives the next open block to i and books half an hour. An entry is used up only while the
    // cursor stands on one of his. The position is saved first because Delete jumps back to the
    // start.
    void Block(int i, Eintraege &besetzung)
    {
        besetzung.push_back(staff_[static_cast<std::size_t>(i)]);
        ist_[static_cast<std::size_t>(i)] += 0.5;
        if (Element() == i) {
            const int p = pos_;
            Delete();
            SetPos(p);
        }
    }

    // Whether m holds one of the anzahl blocks from the shift's next open one
    // in a shift staffed before it that day.
    bool SchonVergeben(int m, const Schichtdaten &s, const Eintraege &besetzung, int anzahl,
        const std::vector<Schichtdaten> &schichten, const Tagesplan &davor) const
    {
        // The place in besetzung tells the half hour: a shift from 14 with four blocks filled goes
        // on at 18, and nine blocks from there end at 26.
        const std::int64_t von = std::int64_t { s.beginn } + static_cast<int>(besetzung.size());
        const std::int64_t bis = von + anzahl - 1;
        for (std::size_t j = 0; j < davor.size(); ++j)
            for (std::size_t k = 0; k < davor[j].size(); ++k) {
                const std::int64_t block = schichten[j].beginn + static_cast<std::int64_t>(k);
                if (davor[j][k] == staff_[static_cast<std::size_t>(m)] && block >= von
                    && block <= bis)
                    return true;
            }
        return false;
    }

    // Staffs one shift in up to two walks through the pool. The first looks for one employee with
    // hours for the whole shift, the second also lets employees give parts. The second starts only
    // when the first runs out on a suitable employee with too few hours; running out on an
    // unsuitable one, or on one already holding those blocks, ends the shift as it is.
    Eintraege Besetzen(const Schichtdaten &s, int tag, const std::vector<Schichtdaten> &schichten,
        const Tagesplan &davor)
    {
        Eintraege besetzung;
        const int dauer = s.ende - s.beginn + 1;
        bool fertig = false;
        bool abbruch = false;
        bool zweiter = false;
        First();
        if (IsEnd())
            return besetzung;
        while (!fertig && !abbruch) {
            const int m = Element();
            if (!Geeignet(m, s, tag)) {
                abbruch = !NaechsterAnderer();
            } else if (Rest(m) * 2.0 >= dauer) {
                // The whole shift in the first walk; in the second, part givers may have filled
                // its start already. The hours are still measured against the full length.
                const int offen = dauer - static_cast<int>(besetzung.size());
                if (SchonVergeben(m, s, besetzung, offen, schichten, davor)) {
                    abbruch = !NaechsterAnderer();
                    continue;
                }
                while (static_cast<int>(besetzung.size()) < dauer)
                    Block(m, besetzung);
                eingesetzt_[static_cast<std::size_t>(m)][tag - 1] = true;
                fertig = true;
            } else if (zweiter) {
                // Half hours left, rounded: 0.75 hours are 1.5 blocks and become 2, a quarter hour
                // too many, while 0.25 hours become 0.
                const int n = static_cast<int>(std::nearbyint(Rest(m) * 2.0));
                const int offen = dauer - static_cast<int>(besetzung.size());
                // Someone who rounds to no block must be passed over here: the loop below would do
                // nothing for him, the cursor would stay, and the walk would never end. The
                // overlap check covers just the blocks he would get, at most the open ones.
                if (n == 0
                    || SchonVergeben(m, s, besetzung, std::min(n, offen), schichten, davor)) {
                    abbruch = !NaechsterAnderer();
                    continue;
                }
                for (int k = 0; k < n; ++k) {
                    Block(m, besetzung);
                    if (static_cast<int>(besetzung.size()) >= dauer) {
                        fertig = true;
                        break;
                    }
                    // The pool is used up, so nobody is left for the open blocks and the shift
                    // stays short.
                    if (IsEnd()) {
                        abbruch = true;
                        break;
                    }
                }
            } else if (!NaechsterAnderer()) {
                zweiter = true;
                First();
            }
        }
        return besetzung;
    }

    const std::vector<TMitarbeiter *> &staff_;
    const std::vector<std::vector<Schichtdaten>> &tage_;
    std::vector<double> ist_;
    std::vector<std::array<bool, 6>> eingesetzt_;
    std::vector<int> pool_;
    int pos_ = 0;
};

std::vector<std::vector<Schichtdaten>> SchichtdatenVon(TWoche &woche)
{
    std::vector<std::vector<Schichtdaten>> tage;
    for (int tag = ErsterTag; tag <= LetzterTag; ++tag) {
        std::vector<Schichtdaten> schichten;
        for (TSchicht *s : SchichtenVon(woche.GetTag(tag)))
            schichten.push_back({ s->GetName(), s->GetBeginn(), s->GetEnde(), s->GetArt() });
        tage.push_back(schichten);
    }
    return tage;
}

// A copy of one planning run, so that a second run on the same week can be compared with it. ist
// and eingesetzt follow the order of the staff vector.
struct Ergebnis {
    bool besetzt;
    Wochenplan plan;
    std::vector<double> ist;
    std::vector<std::array<bool, 6>> eingesetzt;
};

Ergebnis Planen(TWoche &woche, TMaListe &staff, const std::vector<TMitarbeiter *> &alle)
{
    Ergebnis e;
    e.besetzt = woche.Besetzen(staff);
    e.plan = PlanVon(woche);
    for (const TMitarbeiter *m : alle) {
        e.ist.push_back(m->GetIststunden());
        std::array<bool, 6> tage {};
        for (int tag = ErsterTag; tag <= LetzterTag; ++tag)
            tage[static_cast<std::size_t>(tag - 1)] = m->GetEingesetzt(tag);
        e.eingesetzt.push_back(tage);
    }
    return e;
}

// Nobody is in two places at once: the blocks of a shift are numbered from
// its Beginn, and no employee holds the same number in two shifts of a day.
::testing::AssertionResult KeinerDoppeltImSelbenBlock(TWoche &woche, const Wochenplan &plan)
{
    for (int tag = ErsterTag; tag <= LetzterTag; ++tag) {
        const std::vector<TSchicht *> schichten = SchichtenVon(woche.GetTag(tag));
        const Tagesplan &tagesplan = plan[static_cast<std::size_t>(tag - 1)];
        std::map<std::pair<const TMitarbeiter *, std::int64_t>, std::size_t> gehalten;
        for (std::size_t i = 0; i < schichten.size() && i < tagesplan.size(); ++i) {
            const Eintraege &besetzung = tagesplan[i];
            for (std::size_t k = 0; k < besetzung.size(); ++k) {
                const std::int64_t block
                    = std::int64_t { schichten[i]->GetBeginn() } + static_cast<std::int64_t>(k);
                // The first holder stays in the map, so the message can name both shifts.
                const auto [it, neu] = gehalten.try_emplace({ besetzung[k], block }, i);
                if (!neu)
                    return ::testing::AssertionFailure()
                        << "day " << tag << ": " << ::testing::PrintToString(besetzung[k])
                        << " holds block " << block << " in shift " << it->second + 1
                        << " and in shift " << i + 1;
            }
        }
    }
    return ::testing::AssertionSuccess();
}

// The rules every plan keeps, whatever the staff.
void PruefeRegeln(TWoche &woche, const std::vector<TMitarbeiter *> &alle, const Ergebnis &e)
{
    // Each employee starts at 0, so a missing key below means a stranger to the list, and someone
    // without work still compares with 0 hours.
    std::map<const TMitarbeiter *, int> bloecke;
    for (const TMitarbeiter *m : alle)
        bloecke[m] = 0;
    bool alleVoll = true;
    for (int tag = ErsterTag; tag <= LetzterTag; ++tag) {
        const std::vector<TSchicht *> schichten = SchichtenVon(woche.GetTag(tag));
        ASSERT_EQ(schichten.size(), e.plan[static_cast<std::size_t>(tag - 1)].size());
        for (std::size_t i = 0; i < schichten.size(); ++i) {
            const TSchicht &s = *schichten[i];
            const Eintraege &besetzung = e.plan[static_cast<std::size_t>(tag - 1)][i];
            SCOPED_TRACE("day " + std::to_string(tag) + ", shift " + std::to_string(i + 1));
            EXPECT_LE(static_cast<std::int64_t>(besetzung.size()), s.GetDauer());
            if (static_cast<std::int64_t>(besetzung.size()) != s.GetDauer())
                alleVoll = false;
            const std::string art = ArtVon(s.GetName());
            for (const TMitarbeiter *m : besetzung) {
                ASSERT_TRUE(bloecke.count(m)) << "an employee who is not on the staff list";
                ++bloecke[m];
                EXPECT_EQ(m->GetTag(tag), 1) << ::testing::PrintToString(m);
                EXPECT_TRUE(m->KannArbeitsplatz(art)) << ::testing::PrintToString(m);
                EXPECT_NE(s.GetArt() == 0 ? m->GetFrueh() : m->GetSpaet(), 0)
                    << ::testing::PrintToString(m);
                EXPECT_EQ(m->GetStatus(), 0) << ::testing::PrintToString(m);
            }
        }
    }
    EXPECT_EQ(e.besetzt, alleVoll);
    EXPECT_TRUE(KeinerDoppeltImSelbenBlock(woche, e.plan));
    for (std::size_t i = 0; i < alle.size(); ++i) {
        SCOPED_TRACE(::testing::PrintToString(static_cast<const TMitarbeiter *>(alle[i])));
        // Multiples of a half are exact in a double, so plain equality works here.
        EXPECT_EQ(e.ist[i], 0.5 * bloecke[alle[i]]);
        // Nobody gets more than his hours, but for the quarter hour that a
        // half-hour block can overshoot.
        EXPECT_LE(e.ist[i], alle[i]->GetSollstunden() + 0.25);
    }
}

// Names the first shift in which two plans differ.
::testing::AssertionResult GleichePlaene(const Wochenplan &ist, const Wochenplan &soll)
{
    // Compares the common part before the counts, so that the first differing shift is named even
    // when a later one is missing.
    for (std::size_t d = 0; d < std::min(ist.size(), soll.size()); ++d) {
        for (std::size_t s = 0; s < std::min(ist[d].size(), soll[d].size()); ++s) {
            if (ist[d][s] != soll[d][s])
                return ::testing::AssertionFailure()
                    << "day " << d + 1 << ", shift " << s + 1 << ": got "
                    << ::testing::PrintToString(ist[d][s]) << ", expected "
                    << ::testing::PrintToString(soll[d][s]);
        }
        if (ist[d].size() != soll[d].size())
            return ::testing::AssertionFailure() << "day " << d + 1 << ": shift counts differ";
    }
    if (ist.size() != soll.size())
        return ::testing::AssertionFailure() << "day counts differ";
    return ::testing::AssertionSuccess();
}

void PruefeGegenModell(const Ergebnis &ergebnis, const std::vector<TMitarbeiter *> &alle,
    const std::vector<std::vector<Schichtdaten>> &tage)
{
    // The model reads no booked hours or marks from the employees, so it can run after the planner
    // has changed them.
    Modell modell(alle, tage);
    const Wochenplan erwartet = modell.Planen();

    EXPECT_TRUE(GleichePlaene(ergebnis.plan, erwartet));
    for (std::size_t i = 0; i < alle.size(); ++i) {
        SCOPED_TRACE(::testing::PrintToString(static_cast<const TMitarbeiter *>(alle[i])));
        EXPECT_EQ(ergebnis.ist[i], modell.Ist(i));
        for (int tag = ErsterTag; tag <= LetzterTag; ++tag)
            EXPECT_EQ(ergebnis.eingesetzt[i][static_cast<std::size_t>(tag - 1)],
                modell.Eingesetzt(i, tag))
                << "day " << tag;
    }
}

TEST(Zufallsplan, RegelnGeltenUndZweimalPlanenGibtDenselbenPlan)
{
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 zufall(seed);
        TMaListe staff;
        ZufallsBelegschaft(zufall, staff);
        auto woche = ZufallsWoche(zufall);
        const std::vector<TMitarbeiter *> alle = ListeVon(staff);

        const Ergebnis erstes = Planen(*woche, staff, alle);
        PruefeRegeln(*woche, alle, erstes);

        // The same week and staff again: hours and marks of the first run must not leak into the
        // second.
        const Ergebnis zweites = Planen(*woche, staff, alle);
        EXPECT_EQ(zweites.besetzt, erstes.besetzt);
        EXPECT_TRUE(GleichePlaene(zweites.plan, erstes.plan));
        EXPECT_EQ(zweites.ist, erstes.ist);
        EXPECT_EQ(zweites.eingesetzt, erstes.eingesetzt);

        // Stops at the first bad seed, also after a failed ASSERT in a helper, which leaves only
        // that helper.
        if (::testing::Test::HasFailure())
            break;
    }
}

TEST(Zufallsplan, PlanFolgtDenSchrittenDesModells)
{
    // Seeds apart from those of the first test, so that other staffs are drawn.
    for (std::uint32_t seed = 1001; seed <= 1300; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 zufall(seed);
        TMaListe staff;
        ZufallsBelegschaft(zufall, staff);
        auto woche = ZufallsWoche(zufall);
        const std::vector<TMitarbeiter *> alle = ListeVon(staff);
        // Taken before planning, so the model works from the week as the planner gets it.
        const auto tage = SchichtdatenVon(*woche);

        const Ergebnis ergebnis = Planen(*woche, staff, alle);
        PruefeGegenModell(ergebnis, alle, tage);

        if (::testing::Test::HasFailure())
            break;
    }
}

// Larger staffs on more workplaces: every employee who gives part of a shift
// may be found again for another shift of the same half hours that day.
TEST(Zufallsplan, GrosseWochenHaltenDieRegelnUndFolgenDemModell)
{
    for (std::uint32_t seed = 2001; seed <= 2400; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 zufall(seed);
        TMaListe staff;
        GrosseBelegschaft(zufall, staff);
        auto woche = GrosseWoche(zufall);
        const std::vector<TMitarbeiter *> alle = ListeVon(staff);
        const auto tage = SchichtdatenVon(*woche);

        const Ergebnis ergebnis = Planen(*woche, staff, alle);
        PruefeRegeln(*woche, alle, ergebnis);
        PruefeGegenModell(ergebnis, alle, tage);

        if (::testing::Test::HasFailure())
            break;
    }
}

} // namespace

// The planner against the plain one over the cursor list (Referenzplaner):
// for seeded random staffs and weeks both must give the same staffing for
// every shift, the same hours and day marks for every employee, the same
// result, and leave the day pools and the staff list with the same entries
// and cursors.

#include "PlanHilfen.h"
#include "Referenzplaner.h"
#include "Zufallsbelegschaft.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <deque>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace
{

struct Arbeitsplatzdaten {
    std::string art;
    std::int32_t fruehEnde;
    std::int32_t spaetEnde;
};

// The standard four, then up to a dozen more: the three kinds, a kind nobody
// can work, and now and then shifts of odd length, down to none at all.
std::vector<Arbeitsplatzdaten> ZufallsArbeitsplaetze(std::mt19937 &zufall)
{
    std::vector<Arbeitsplatzdaten> plaetze
        = { { std::string(ArtBueffet), 13, 26 }, { std::string(ArtBueffet), 13, 26 },
              { std::string(ArtKueche), 13, 26 }, { std::string(ArtSpuele), 13, 26 } };
    static const std::array<std::string, 4> arten
        = { std::string(ArtBueffet), std::string(ArtKueche), std::string(ArtSpuele), "Kasse" };
    for (int i = Zufall(zufall, 0, 12); i > 0; --i) {
        const std::string &art = arten[static_cast<std::size_t>(Zufall(zufall, 0, 3))];
        if (Zufall(zufall, 0, 2) == 0) {
            const int fruehEnde = Zufall(zufall, 0, 14);
            plaetze.push_back({ art, fruehEnde, fruehEnde + Zufall(zufall, -1, 14) });
        } else {
            plaetze.push_back({ art, 13, 26 });
        }
    }
    return plaetze;
}

// Small staffs, and staffs large enough that many shifts of a day look for
// the same kind of employee. Personnel numbers often repeat, so that runs
// with the same number meet in the pool.
void ZufallsStaff(std::mt19937 &zufall, TMaListe &staff)
{
    const int anzahl = Zufall(zufall, 0, 3) == 0 ? Zufall(zufall, 40, 120) : Zufall(zufall, 0, 30);
    const int persNrBis = Zufall(zufall, 0, 1) == 0 ? anzahl + 1 : anzahl / 4 + 1;
    ZufallsBelegschaft(zufall, staff, anzahl, persNrBis);
}

std::vector<TMitarbeiter *> ListeVon(TMaListe &staff)
{
    std::vector<TMitarbeiter *> alle;
    for (staff.First(); !staff.IsEnd(); staff.Next())
        alle.push_back(staff.GetElement());
    return alle;
}

// A pool's entries and cursor. The walk puts the cursor back with the list's
// own operations, as far as they reach (an empty pool keeps it at 0).
struct Poolstand {
    Eintraege eintraege;
    std::int32_t pos;
};

template <typename Pool> Poolstand StandVon(Pool &pool)
{
    Poolstand stand { {}, pool.GetPos() };
    for (pool.First(); !pool.IsEnd(); pool.Next())
        stand.eintraege.push_back(pool.GetElement());
    if (stand.pos < pool.Count()) {
        pool.SetPos(stand.pos);
    } else {
        pool.Last();
        if (stand.pos > pool.Count())
            pool.Next();
    }
    return stand;
}

// What a planning run leaves behind that anyone can look at.
struct Stand {
    bool ergebnis = false;
    Wochenplan plan;
    std::vector<Poolstand> pools;
    std::vector<double> ist;
    std::vector<std::array<bool, 6>> eingesetzt;
    std::int32_t staffPos = 0;
};

template <typename Tag> Tagesplan TagesplanVon(Tag &tag)
{
    Tagesplan plan;
    for (std::int32_t i = 0; i < tag.GetSchichtAnzahl(); ++i)
        plan.push_back(StandVon(tag.GetSchicht(i).GetBesetzung()).eintraege);
    return plan;
}

void MitarbeiterStand(const std::vector<TMitarbeiter *> &alle, Stand &stand)
{
    for (const TMitarbeiter *m : alle) {
        stand.ist.push_back(m->GetIststunden());
        std::array<bool, 6> tage {};
        for (int tag = ErsterTag; tag <= LetzterTag; ++tag)
            tage[static_cast<std::size_t>(tag - 1)] = m->GetEingesetzt(tag);
        stand.eingesetzt.push_back(tage);
    }
}

template <typename Woche>
Stand WochePlanen(Woche &woche, TMaListe &staff, const std::vector<TMitarbeiter *> &alle)
{
    Stand stand;
    stand.ergebnis = woche.Besetzen(staff);
    stand.staffPos = staff.GetPos();
    for (int tag = ErsterTag; tag <= LetzterTag; ++tag) {
        stand.plan.push_back(TagesplanVon(woche.GetTag(tag)));
        stand.pools.push_back(StandVon(woche.GetTag(tag).GetPool()));
    }
    MitarbeiterStand(alle, stand);
    return stand;
}

// Names the first shift in which two plans differ.
::testing::AssertionResult GleichePlaene(const Wochenplan &ist, const Wochenplan &soll)
{
    if (ist.size() != soll.size())
        return ::testing::AssertionFailure() << "day counts differ";
    for (std::size_t d = 0; d < soll.size(); ++d) {
        if (ist[d].size() != soll[d].size())
            return ::testing::AssertionFailure() << "day " << d + 1 << ": shift counts differ";
        for (std::size_t s = 0; s < soll[d].size(); ++s) {
            if (ist[d][s] != soll[d][s])
                return ::testing::AssertionFailure()
                    << "day " << d + 1 << ", shift " << s + 1 << ": got "
                    << ::testing::PrintToString(LaeufeVon(ist[d][s])) << ", expected "
                    << ::testing::PrintToString(LaeufeVon(soll[d][s]));
        }
    }
    return ::testing::AssertionSuccess();
}

void VergleicheStand(const Stand &ist, const Stand &soll, const std::vector<TMitarbeiter *> &alle)
{
    EXPECT_EQ(ist.ergebnis, soll.ergebnis);
    EXPECT_TRUE(GleichePlaene(ist.plan, soll.plan));
    ASSERT_EQ(ist.pools.size(), soll.pools.size());
    for (std::size_t d = 0; d < soll.pools.size(); ++d) {
        EXPECT_EQ(ist.pools[d].pos, soll.pools[d].pos) << "pool cursor of day " << d + 1;
        EXPECT_EQ(LaeufeVon(ist.pools[d].eintraege), LaeufeVon(soll.pools[d].eintraege))
            << "pool of day " << d + 1;
    }
    EXPECT_EQ(ist.staffPos, soll.staffPos) << "staff list cursor";
    for (std::size_t i = 0; i < alle.size(); ++i) {
        SCOPED_TRACE(::testing::PrintToString(static_cast<const TMitarbeiter *>(alle[i])));
        EXPECT_EQ(ist.ist[i], soll.ist[i]);
        EXPECT_EQ(ist.eingesetzt[i], soll.eingesetzt[i]);
    }
}

// Whether two neighbouring runs of a pool belong to different employees with
// the same personnel number: the case in which NaechsterAnderer skips both.
bool NachbarnMitGleicherNummer(const Eintraege &eintraege)
{
    for (std::size_t i = 1; i < eintraege.size(); ++i)
        if (eintraege[i] != eintraege[i - 1]
            && eintraege[i]->GetPersNr() == eintraege[i - 1]->GetPersNr())
            return true;
    return false;
}

TEST(ReferenzVergleich, WochenplanGleichtDemPlanUeberDerListe)
{
    int geteilteSchichten = 0;
    int gleicheNummernImPool = 0;
    for (std::uint32_t seed = 1; seed <= 400; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 zufall(seed);
        TMaListe staff;
        ZufallsStaff(zufall, staff);
        const std::vector<Arbeitsplatzdaten> plaetze = ZufallsArbeitsplaetze(zufall);
        const std::vector<TMitarbeiter *> alle = ListeVon(staff);

        referenz::TWoche alt(plaetze[0].art, plaetze[0].fruehEnde, plaetze[0].spaetEnde);
        TWoche neu(1, plaetze[0].art, plaetze[0].fruehEnde, plaetze[0].spaetEnde);
        for (std::size_t i = 1; i < plaetze.size(); ++i) {
            alt.AddArbeitsplatz(plaetze[i].art, plaetze[i].fruehEnde, plaetze[i].spaetEnde);
            neu.AddArbeitsplatz(plaetze[i].art, plaetze[i].fruehEnde, plaetze[i].spaetEnde);
        }

        // Both runs start from the same hours and marks: planning resets them.
        const Stand soll = WochePlanen(alt, staff, alle);
        const Stand ist = WochePlanen(neu, staff, alle);
        VergleicheStand(ist, soll, alle);

        for (const Tagesplan &tag : soll.plan)
            for (const Eintraege &besetzung : tag)
                geteilteSchichten += LaeufeVon(besetzung).size() > 1;
        for (const Poolstand &pool : soll.pools)
            gleicheNummernImPool += NachbarnMitGleicherNummer(pool.eintraege);
        if (::testing::Test::HasFailure())
            break;
    }
    // The seeds reach the cases that matter: shifts split among several, and
    // runs of the same personnel number meeting in a pool.
    EXPECT_GT(geteilteSchichten, 0);
    EXPECT_GT(gleicheNummernImPool, 0);
}

// A week whose person queries name nobody under 18 and no minijobber (the
// adults have dates of birth, the days have dates) plans as the plain
// planner does, shift by shift.
TEST(ReferenzVergleich, OhneJugendlicheUndMinijobberWieZuvor)
{
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 zufall(seed);
        TMaListe staff;
        ZufallsStaff(zufall, staff);
        const std::vector<Arbeitsplatzdaten> plaetze = ZufallsArbeitsplaetze(zufall);
        const std::vector<TMitarbeiter *> alle = ListeVon(staff);

        referenz::TWoche alt(plaetze[0].art, plaetze[0].fruehEnde, plaetze[0].spaetEnde);
        TWoche neu(1, plaetze[0].art, plaetze[0].fruehEnde, plaetze[0].spaetEnde);
        for (std::size_t i = 1; i < plaetze.size(); ++i) {
            alt.AddArbeitsplatz(plaetze[i].art, plaetze[i].fruehEnde, plaetze[i].spaetEnde);
            neu.AddArbeitsplatz(plaetze[i].art, plaetze[i].fruehEnde, plaetze[i].spaetEnde);
        }
        // 28.12.2026 - 2.1.2027: a week across two months and two years.
        static const std::array<std::string, 6> daten
            = { "28.12.2026", "29.12.2026", "30.12.2026", "31.12.2026", "01.01.2027", "02.01.2027" };
        for (int tag = ErsterTag; tag <= LetzterTag; ++tag)
            neu.GetTag(tag).SetDatum(daten[static_cast<std::size_t>(tag - 1)]);
        int gefragt = 0;
        TPersonenFragen fragen;
        fragen.Geburtsdatum = [&](std::int32_t nr) -> std::optional<std::chrono::year_month_day> {
            ++gefragt;
            // Some are 18 on the week's first day, the others older.
            if (nr % 2 == 0)
                return std::chrono::year_month_day { std::chrono::year { 2008 },
                    std::chrono::December, std::chrono::day { 28 } };
            return std::chrono::year_month_day { std::chrono::year { 1980 + nr % 20 },
                std::chrono::March, std::chrono::day { 1 } };
        };
        fragen.Minijob = [&](std::int32_t, std::chrono::year_month) -> std::optional<TMinijobMonat> {
            ++gefragt;
            return std::nullopt;
        };
        neu.SetPersonenFragen(fragen);

        const Stand soll = WochePlanen(alt, staff, alle);
        const Stand ist = WochePlanen(neu, staff, alle);
        VergleicheStand(ist, soll, alle);
        if (!alle.empty() && !soll.plan.empty()) {
            // The queries were asked: the guard was in the planning.
            bool besetzt = false;
            for (const Tagesplan &tag : soll.plan)
                for (const Eintraege &e : tag)
                    besetzt = besetzt || !e.empty();
            if (besetzt) {
                EXPECT_GT(gefragt, 0);
            }
        }
        if (::testing::Test::HasFailure())
            break;
    }
}

// The employees' hours and marks, to run the same shifts twice.
struct Sicherung {
    explicit Sicherung(const std::vector<TMitarbeiter *> &alle)
        : alle_(alle)
    {
        for (const TMitarbeiter *m : alle) {
            ist_.push_back(m->GetIststunden());
            std::array<bool, 6> tage {};
            for (int tag = ErsterTag; tag <= LetzterTag; ++tag)
                tage[static_cast<std::size_t>(tag - 1)] = m->GetEingesetzt(tag);
            eingesetzt_.push_back(tage);
        }
    }

    void Zurueck() const
    {
        for (std::size_t i = 0; i < alle_.size(); ++i) {
            alle_[i]->SetIststunden(ist_[i]);
            alle_[i]->ResetEingesetzt();
            for (int tag = ErsterTag; tag <= LetzterTag; ++tag)
                if (eingesetzt_[i][static_cast<std::size_t>(tag - 1)])
                    alle_[i]->SetEingesetzt(tag);
        }
    }

private:
    std::vector<TMitarbeiter *> alle_;
    std::vector<double> ist_;
    std::vector<std::array<bool, 6>> eingesetzt_;
};

// Pools that no day fills this way: runs of any length in any order, one
// employee in several runs, entries of employees who are not available, and
// the cursor anywhere. Several shifts run one after another on the same pool,
// as a day runs them, but with the hours the employees happen to have.
TEST(ReferenzVergleich, SchichtenAufBeliebigemPoolGleichenDerListe)
{
    static const std::array<std::string, 4> arten
        = { std::string(ArtBueffet), std::string(ArtKueche), std::string(ArtSpuele), "Kasse" };
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 zufall(seed);
        TMaListe staff;
        const int anzahl = Zufall(zufall, 1, 12);
        ZufallsBelegschaft(zufall, staff, anzahl, Zufall(zufall, 1, anzahl + 1));
        const std::vector<TMitarbeiter *> alle = ListeVon(staff);
        const int tag = Zufall(zufall, ErsterTag, LetzterTag);

        Eintraege eintraege;
        for (int lauf = Zufall(zufall, 0, 10); lauf > 0; --lauf) {
            TMitarbeiter *m = alle[static_cast<std::size_t>(Zufall(zufall, 0, anzahl - 1))];
            eintraege.insert(eintraege.end(), static_cast<std::size_t>(Zufall(zufall, 1, 30)), m);
        }
        TPool neu;
        referenz::TPool alt;
        for (const TMitarbeiter *m : eintraege) {
            neu.Append(const_cast<TMitarbeiter *>(m));
            alt.Append(const_cast<TMitarbeiter *>(m));
        }
        for (int schritte = Zufall(zufall, 0, 3); schritte > 0; --schritte) {
            neu.Prev();
            alt.Prev();
        }

        std::deque<TSchicht> schichtenNeu;
        std::deque<referenz::TSchicht> schichtenAlt;
        for (int i = Zufall(zufall, 1, 6); i > 0; --i) {
            const std::string name
                = arten[static_cast<std::size_t>(Zufall(zufall, 0, 3))] + " " + std::to_string(i);
            const int beginn = Zufall(zufall, 1, 14);
            const int ende = beginn + Zufall(zufall, -1, 14);
            const int art = Zufall(zufall, 0, 2);
            schichtenNeu.emplace_back(name, beginn, ende, art);
            schichtenAlt.emplace_back(name, beginn, ende, art);
        }

        const Sicherung vorher(alle);
        std::vector<bool> ergebnisAlt;
        std::vector<std::int32_t> posAlt;
        for (referenz::TSchicht &s : schichtenAlt) {
            ergebnisAlt.push_back(s.Besetzen(tag, alt, staff));
            posAlt.push_back(alt.GetPos());
        }
        Stand soll;
        MitarbeiterStand(alle, soll);
        const Poolstand poolAlt = StandVon(alt);

        vorher.Zurueck();
        std::vector<bool> ergebnisNeu;
        std::vector<std::int32_t> posNeu;
        for (TSchicht &s : schichtenNeu) {
            ergebnisNeu.push_back(s.Besetzen(tag, neu, staff));
            posNeu.push_back(neu.GetPos());
        }
        Stand ist;
        MitarbeiterStand(alle, ist);
        const Poolstand poolNeu = StandVon(neu);

        EXPECT_EQ(ergebnisNeu, ergebnisAlt);
        EXPECT_EQ(posNeu, posAlt) << "pool cursor after each shift";
        for (std::size_t i = 0; i < schichtenAlt.size(); ++i) {
            SCOPED_TRACE("shift " + std::to_string(i + 1));
            EXPECT_EQ(LaeufeVon(BesetzungVon(schichtenNeu[i])),
                LaeufeVon(StandVon(schichtenAlt[i].GetBesetzung()).eintraege));
        }
        EXPECT_EQ(LaeufeVon(poolNeu.eintraege), LaeufeVon(poolAlt.eintraege));
        EXPECT_EQ(poolNeu.pos, poolAlt.pos);
        EXPECT_EQ(ist.ist, soll.ist);
        EXPECT_EQ(ist.eingesetzt, soll.eingesetzt);
        if (::testing::Test::HasFailure())
            break;
    }
}

} // namespace

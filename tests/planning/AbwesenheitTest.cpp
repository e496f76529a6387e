// Absences given to the week: the planner leaves an absent employee out on
// exactly those days, as if his weekday were not ticked, and the edit menu
// refuses him with the reason.

#include "PlanHilfen.h"
#include "Referenzplaner.h"

#include "uArbeitsplatzArten.h"
#include "uFehler.h"
#include "uPlanBearbeiten.h"
#include "uStandardWoche.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace
{

// Half-hour blocks employee m holds on each day 1..6.
std::vector<int> BloeckeProTag(TWoche &woche, const TMitarbeiter &m)
{
    std::vector<int> anzahl(LetzterTag + 1, 0);
    for (int tag = ErsterTag; tag <= LetzterTag; ++tag) {
        TTag &t = woche.GetTag(tag);
        for (int k = 0; k < t.GetSchichtAnzahl(); ++k)
            for (const TBlockEintrag &e : t.GetSchicht(k).GetBloecke())
                if (e.m == &m)
                    ++anzahl[static_cast<std::size_t>(tag)];
    }
    return anzahl;
}

TAbwesenheitsFrage Abwesend(std::int32_t persNr, std::set<int> tage, std::string grund)
{
    return [=](std::int32_t nr, int tag) {
        return nr == persNr && tage.count(tag) > 0 ? grund : std::string();
    };
}

struct Fall {
    const char *name;
    std::set<int> tage;
    bool lueckenFuellen;
};

void PrintTo(const Fall &fall, std::ostream *os)
{
    *os << fall.name;
}

class AbwesenheitPlanen : public ::testing::TestWithParam<Fall>
{
};

// Anna alone could work every day; away on some days she gets nothing on
// exactly those and her share on the others, and her record is not changed.
TEST_P(AbwesenheitPlanen, KeepsTheEmployeeAwayOnExactlyThoseDays)
{
    const Fall &fall = GetParam();
    TMaListe staff;
    TMitarbeiter &anna = Vielseitig(staff, "Meier", 39);
    TMitarbeiter &bert = Vielseitig(staff, "Bauer", 39);
    auto woche = ErzeugeStandardWoche();
    woche->SetAbwesenheiten(Abwesend(anna.GetPersNr(), fall.tage, "Urlaub bis 26.12."));
    if (fall.lueckenFuellen)
        woche->LueckenFuellen(staff);
    else
        woche->Besetzen(staff);

    const std::vector<int> anna_ = BloeckeProTag(*woche, anna);
    const std::vector<int> bert_ = BloeckeProTag(*woche, bert);
    for (int tag = ErsterTag; tag <= LetzterTag; ++tag) {
        const auto t = static_cast<std::size_t>(tag);
        if (fall.tage.count(tag) > 0)
            EXPECT_EQ(anna_[t], 0) << "day " << tag;
        else
            EXPECT_GT(anna_[t], 0) << "day " << tag;
        // Nobody else is kept away.
        EXPECT_GT(bert_[t], 0) << "day " << tag;
        EXPECT_EQ(anna.GetTag(tag), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Tage, AbwesenheitPlanen,
    ::testing::Values(Fall { "Keine", {}, false }, Fall { "Dienstag", { 2 }, false },
        Fall { "DienstagUndFreitag", { 2, 5 }, false }, Fall { "Montag", { 1 }, false },
        Fall { "GanzeWoche", { 1, 2, 3, 4, 5, 6 }, false }, Fall { "LueckenMontag", { 1 }, true },
        Fall { "LueckenDienstagUndFreitag", { 2, 5 }, true },
        Fall { "LueckenSamstag", { 6 }, true }),
    [](const ::testing::TestParamInfo<Fall> &info) { return std::string(info.param.name); });

// Without absences the week plans as it did before: the holders of every
// shift, in order, and the hours are those the planning rule gives, as the
// reference planner (which knows no absences) works them out, with no
// question as with one that keeps nobody away.
TEST(Abwesenheit, AnEmptyQuestionPlansAsBefore)
{
    TMaListe staff;
    for (int i = 0; i < 6; ++i)
        Vielseitig(staff, "P" + std::to_string(i), 20 + 3 * i);
    auto schichten = [](auto &woche) {
        std::vector<Tagesplan> plan;
        for (int tag = ErsterTag; tag <= LetzterTag; ++tag) {
            auto &t = woche.GetTag(tag);
            Tagesplan tagesplan;
            for (std::int32_t k = 0; k < t.GetSchichtAnzahl(); ++k) {
                auto &besetzung = t.GetSchicht(k).GetBesetzung();
                Eintraege eintraege;
                for (besetzung.First(); !besetzung.IsEnd(); besetzung.Next())
                    eintraege.push_back(besetzung.GetElement());
                tagesplan.push_back(std::move(eintraege));
            }
            plan.push_back(std::move(tagesplan));
        }
        return plan;
    };
    auto stunden = [&staff] {
        std::vector<double> ist;
        for (std::int32_t i = 1; i <= staff.Count(); ++i)
            ist.push_back(staff.GetMitarbeiter(i)->GetIststunden());
        return ist;
    };

    referenz::TWoche regel(ArtBueffet, 13, 26);
    regel.AddArbeitsplatz(ArtBueffet, 13, 26);
    regel.AddArbeitsplatz(ArtKueche, 13, 26);
    regel.AddArbeitsplatz(ArtSpuele, 13, 26);
    regel.Besetzen(staff);
    const std::vector<Tagesplan> soll = schichten(regel);
    const std::vector<double> sollStunden = stunden();
    // The staff's 165 hours fill about half of the week's 312.
    double summe = 0.0;
    for (const double h : sollStunden)
        summe += h;
    ASSERT_GT(summe, 150.0);

    for (const bool frage : { false, true }) {
        SCOPED_TRACE(frage ? "empty question" : "no question");
        auto woche = ErzeugeStandardWoche();
        if (frage)
            woche->SetAbwesenheiten([](std::int32_t, int) { return std::string(); });
        woche->Besetzen(staff);
        EXPECT_EQ(schichten(*woche), soll);
        EXPECT_EQ(stunden(), sollStunden);
    }
}

// The edit menu names the absence and refuses it on that day only.
TEST(Abwesenheit, EditMenuRefusesWithTheReasonOnThatDay)
{
    TMaListe staff;
    TMitarbeiter &anna = Vielseitig(staff, "Meier", 39);
    anna.SetVorname("Anna");
    auto woche = ErzeugeStandardWoche();
    woche->SetAbwesenheiten(Abwesend(anna.GetPersNr(), { 2 }, "Urlaub bis 26.12."));

    const TAuswahl dienstag { 2, 0, 1, 4 };
    const TGrund grund = Hindernis(*woche, dienstag, anna);
    EXPECT_EQ(grund.text, "Urlaub bis 26.12.");
    EXPECT_TRUE(grund.sperrt);
    EXPECT_THROW(Einsetzen(*woche, dienstag, anna), EFehler);
    EXPECT_TRUE(woche->GetTag(2).GetSchicht(0).GetBloecke().empty());

    const std::vector<TKandidat> kandidaten = Kandidaten(*woche, staff, dienstag);
    ASSERT_EQ(kandidaten.size(), 1u);
    EXPECT_EQ(kandidaten[0].text, "Meier, Anna (1) – Urlaub bis 26.12.");

    const TAuswahl mittwoch { 3, 0, 1, 4 };
    EXPECT_TRUE(Hindernis(*woche, mittwoch, anna).Keiner());
    Einsetzen(*woche, mittwoch, anna);
    EXPECT_EQ(woche->GetTag(3).GetSchicht(0).GetBlock(0), &anna);
}

} // namespace

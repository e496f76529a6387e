// The one rule who may take blocks: what each part forbids, the reason the
// edit menu names first, that the planner and the edit menu agree, and that
// the check reads the week's absences.

#include "Zufallsbelegschaft.h"

#include "uArbeitsplatzArten.h"
#include "uArbeitszeit.h"
#include "uEinsatzRegel.h"
#include "uFehler.h"
#include "uMAListe.h"
#include "uPlanBearbeiten.h"
#include "uStandardWoche.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace
{

// An employee who may work everywhere, early and late, on every day.
TMitarbeiter &Vielseitig(TMaListe &staff, std::string_view nachname, double soll)
{
    TMitarbeiter &m = staff.Lager().Neu();
    m.SetNachname(nachname);
    m.SetPersNr(staff.Count() + 1);
    m.SetKueche(1);
    m.SetBueffet(1);
    m.SetSpuele(1);
    m.SetFrueh(1);
    m.SetSpaet(1);
    for (int tag = ErsterTag; tag <= LetzterTag; ++tag)
        m.SetTag(tag, 1);
    m.SetSollstunden(soll);
    staff.Append(&m);
    return m;
}

// A week that knows one absence, one block held elsewhere and one short
// rest, and counts how often it is asked.
class TTestLage : public TEinsatzLage
{
public:
    std::string abwesend;
    std::string belegt;
    int ruhe = -1;
    mutable int fragen = 0;

    std::string Abwesenheit(const TMitarbeiter &, int) const override
    {
        ++fragen;
        return abwesend;
    }
    std::string Belegung(const TMitarbeiter &) const override
    {
        ++fragen;
        return belegt;
    }
    int ZuKurzeRuhe(const TMitarbeiter &) const override
    {
        ++fragen;
        return ruhe;
    }
};

struct RegelFall {
    const char *name;
    void (*aendern)(TMitarbeiter &, TTestLage &, TEinsatzAnfrage &);
    THindernisse erwartet;
    const char *text;
    bool sperrt;
};

void PrintTo(const RegelFall &fall, std::ostream *os)
{
    *os << fall.name;
}

using H = THindernis;

const RegelFall RegelFaelle[] = {
    { "Keiner", [](TMitarbeiter &, TTestLage &, TEinsatzAnfrage &) {}, {}, "", false },
    { "Status", [](TMitarbeiter &m, TTestLage &, TEinsatzAnfrage &) { m.SetStatus(2); }, H::Status,
        "nicht verfügbar", true },
    { "Abwesend",
        [](TMitarbeiter &, TTestLage &l, TEinsatzAnfrage &) { l.abwesend = "Urlaub bis 23.12."; },
        H::Abwesend, "Urlaub bis 23.12.", true },
    { "Belegt",
        [](TMitarbeiter &, TTestLage &l, TEinsatzAnfrage &) {
            l.belegt = "um 8:00 schon in Küche 1";
        },
        H::Belegt, "um 8:00 schon in Küche 1", true },
    { "Wochentag", [](TMitarbeiter &m, TTestLage &, TEinsatzAnfrage &) { m.SetTag(2, 0); },
        H::Wochentag, "arbeitet dienstags nicht", false },
    { "KeinFrueh", [](TMitarbeiter &m, TTestLage &, TEinsatzAnfrage &) { m.SetFrueh(0); }, H::Frueh,
        "nur Spätschicht", false },
    { "KeinSpaet",
        [](TMitarbeiter &m, TTestLage &, TEinsatzAnfrage &a) {
            m.SetSpaet(0);
            a.frueh = false;
            a.spaet = true;
        },
        H::Spaet, "nur Frühschicht", false },
    { "SpaetGefragtNurFrueh",
        [](TMitarbeiter &m, TTestLage &, TEinsatzAnfrage &a) {
            m.SetFrueh(0);
            a.frueh = false;
            a.spaet = true;
        },
        {}, "", false },
    { "WederNoch",
        [](TMitarbeiter &m, TTestLage &, TEinsatzAnfrage &a) {
            m.SetFrueh(0);
            m.SetSpaet(0);
            a.spaet = true;
        },
        H::Frueh | H::Spaet, "weder Früh- noch Spätschicht", false },
    { "BeideSchichtenNurSpaet",
        [](TMitarbeiter &m, TTestLage &, TEinsatzAnfrage &a) {
            m.SetFrueh(0);
            a.spaet = true;
        },
        H::Frueh, "nur Spätschicht", false },
    { "Art", [](TMitarbeiter &m, TTestLage &, TEinsatzAnfrage &) { m.SetKueche(0); }, H::Art,
        "nicht für Küche", false },
    { "OhneArt", [](TMitarbeiter &, TTestLage &, TEinsatzAnfrage &a) { a.art = "Kasse"; }, H::Art,
        "nicht für Kasse", false },
    { "LeereArt", [](TMitarbeiter &, TTestLage &, TEinsatzAnfrage &a) { a.art = ""; }, H::Art,
        "nicht für diesen Arbeitsplatz", false },
    { "Ruhezeit", [](TMitarbeiter &, TTestLage &l, TEinsatzAnfrage &) { l.ruhe = 630; },
        H::Ruhezeit, "Ruhezeit 10,5 Std.", false },
    // Every reason at once: the edit menu names the status.
    { "AllesZugleich",
        [](TMitarbeiter &m, TTestLage &l, TEinsatzAnfrage &) {
            m.SetStatus(1);
            m.SetTag(2, 0);
            m.SetKueche(0);
            l.abwesend = "Krank";
            l.ruhe = 0;
        },
        H::Status | H::Abwesend | H::Wochentag | H::Art | H::Ruhezeit, "nicht verfügbar", true },
    // Away on a day he does not work: the absence refuses first.
    { "AbwesendVorWochentag",
        [](TMitarbeiter &m, TTestLage &l, TEinsatzAnfrage &) {
            m.SetTag(2, 0);
            l.abwesend = "Urlaub bis 23.12.";
        },
        H::Abwesend | H::Wochentag, "Urlaub bis 23.12.", true },
    { "BelegtVorSchicht",
        [](TMitarbeiter &m, TTestLage &l, TEinsatzAnfrage &) {
            m.SetFrueh(0);
            l.belegt = "um 7:30 schon in Spüle 1";
        },
        H::Belegt | H::Frueh, "um 7:30 schon in Spüle 1", true },
};

class EinsatzRegel : public ::testing::TestWithParam<RegelFall>
{
};

TEST_P(EinsatzRegel, NamesEveryBrokenRuleAndTheFirstReason)
{
    const RegelFall &fall = GetParam();
    TMaListe staff;
    TMitarbeiter &m = Vielseitig(staff, "Meier", 39.0);
    TTestLage lage;
    TEinsatzAnfrage anfrage { 2, ArtKueche, true, false };
    fall.aendern(m, lage, anfrage);

    EXPECT_EQ(Einsatzhindernisse(m, anfrage, lage), fall.erwartet);
    const TGrund grund = Einsatzgrund(m, anfrage, lage);
    EXPECT_EQ(grund.text, fall.text);
    EXPECT_EQ(grund.sperrt, fall.sperrt);
}

// The rules of the employee alone ask the week nothing, so the planner may
// ask them for every employee and shift at the cost of his fields.
TEST_P(EinsatzRegel, AsksTheWeekOnlyAboutTheRulesAsked)
{
    const RegelFall &fall = GetParam();
    TMaListe staff;
    TMitarbeiter &m = Vielseitig(staff, "Meier", 39.0);
    TTestLage lage;
    TEinsatzAnfrage anfrage { 2, ArtKueche, true, false };
    fall.aendern(m, lage, anfrage);

    EXPECT_EQ(Einsatzhindernisse(m, anfrage, lage, THindernisse::Dauerhaft()),
        fall.erwartet & THindernisse::Dauerhaft());
    EXPECT_EQ(lage.fragen, 0);
    EXPECT_EQ(Einsatzhindernisse(m, anfrage, lage, H::Abwesend), fall.erwartet & H::Abwesend);
    EXPECT_EQ(lage.fragen, 1);
}

INSTANTIATE_TEST_SUITE_P(Faelle, EinsatzRegel, ::testing::ValuesIn(RegelFaelle),
    [](const auto &info) { return std::string(info.param.name); });

TEST(EinsatzRegel, ADayOutsideTheWeekIsARangeError)
{
    TMaListe staff;
    TMitarbeiter &m = Vielseitig(staff, "Meier", 39.0);
    const TEinsatzLage lage;
    EXPECT_THROW(Einsatzhindernisse(m, { 7, ArtKueche, true, false }, lage), EBereichsfehler);
    EXPECT_THROW(Einsatzgrund(m, { 0, ArtKueche, true, false }, lage), EBereichsfehler);
}

// For seeded random employees on an empty week, the planner finds a shift
// suitable exactly when the edit menu has no reason against the whole
// shift, given hours left and no day mark: both ask the one rule.
TEST(EinsatzRegel, PlannerAndEditMenuAgree)
{
    for (unsigned seed = 1; seed <= 40; ++seed) {
        std::mt19937 zufall(seed);
        TMaListe staff;
        ZufallsBelegschaft(zufall, staff, 30, 31);
        auto woche = ErzeugeStandardWoche();
        woche->AddArbeitsplatz("Kasse", 10, 20);
        for (int tag = ErsterTag; tag <= LetzterTag; ++tag) {
            TTag &t = woche->GetTag(tag);
            for (int k = 0; k < t.GetSchichtAnzahl(); ++k) {
                const TSchicht &schicht = t.GetSchicht(k);
                const bool spaet = k % 2 == 1;
                const int von = spaet ? SchichtBloecke + 1 : 1;
                const TAuswahl auswahl { tag, k / 2, von, von + schicht.GetDauer() - 1 };
                for (std::int32_t i = 1; i <= staff.Count(); ++i) {
                    TMitarbeiter &m = *staff.GetMitarbeiter(i);
                    m.SetIststunden(0.0);
                    m.ResetEingesetzt();
                    const bool planbar = m.GetSollstunden() > 0.0;
                    EXPECT_EQ(
                        schicht.Geeignet(m, tag), planbar && Hindernis(*woche, auswahl, m).Keiner())
                        << "seed " << seed << ", day " << tag << ", shift " << k << ", "
                        << m.GetVorname();
                }
            }
        }
    }
}

TAbwesenheitsFrage Urlaub(std::int32_t persNr, int tag)
{
    return [=](std::int32_t nr, int t) {
        return nr == persNr && t == tag ? std::string("Urlaub bis 23.12.") : std::string();
    };
}

struct AbwesendFall {
    const char *name;
    // Puts Anna into blocks 1..4 of Büffet 1 on Tuesday before she is away.
    void (*einplanen)(TWoche &, TMitarbeiter &);
};

void PrintTo(const AbwesendFall &fall, std::ostream *os)
{
    *os << fall.name;
}

const AbwesendFall AbwesendFaelle[] = {
    { "Festgehalten",
        [](TWoche &woche, TMitarbeiter &anna) {
            for (int i = 0; i < 4; ++i)
                woche.GetTag(2).GetSchicht(0).SetBlock(i, &anna, true);
        } },
    // Put in by hand and let go again: kept as any staffed block is.
    { "VonHand",
        [](TWoche &woche, TMitarbeiter &anna) {
            Einsetzen(woche, { 2, 0, 1, 4 }, anna);
            Festhalten(woche, { 2, 0, 1, 4 }, false);
        } },
};

class AbwesendEingeplant : public ::testing::TestWithParam<AbwesendFall>
{
};

// Planned on a day she is then away, kept through planning the week again:
// the check takes the absence from the week and names its reason.
TEST_P(AbwesendEingeplant, IsABreachWithTheAbsencesReason)
{
    TMaListe staff;
    TMitarbeiter &anna = Vielseitig(staff, "Anna", 39.0);
    Vielseitig(staff, "Bert", 39.0);
    auto woche = ErzeugeStandardWoche();
    GetParam().einplanen(*woche, anna);
    const std::vector<TVerstoss> vorher = Pruefen(*woche);
    EXPECT_TRUE(std::none_of(vorher.begin(), vorher.end(),
        [](const TVerstoss &v) { return v.regel == TRegel::NichtVerfuegbar; }));

    woche->SetAbwesenheiten(Urlaub(anna.GetPersNr(), 2));
    woche->LueckenFuellen(staff);

    std::vector<TVerstoss> abwesend;
    for (const TVerstoss &v : Pruefen(*woche))
        if (v.regel == TRegel::NichtVerfuegbar)
            abwesend.push_back(v);
    ASSERT_EQ(abwesend.size(), 1u);
    EXPECT_EQ(abwesend[0].tag, 2);
    EXPECT_EQ(abwesend[0].mitarbeiter, &anna);
    EXPECT_EQ(abwesend[0].detail, "Urlaub bis 23.12.");
    const std::vector<TZelle> zellen = { { 2, 0, 1 }, { 2, 0, 2 }, { 2, 0, 3 }, { 2, 0, 4 } };
    EXPECT_EQ(abwesend[0].zellen, zellen);
    // The kept check of the week says the same.
    const TArbeitszeitPruefung pruefung(*woche);
    EXPECT_EQ(std::count_if(pruefung.Verstoesse().begin(), pruefung.Verstoesse().end(),
                  [](const TVerstoss &v) { return v.detail == "Urlaub bis 23.12."; }),
        1);
    // And the edit menu refuses her for more on that day.
    EXPECT_EQ(Hindernis(*woche, { 2, 1, 1, 1 }, anna).text, "Urlaub bis 23.12.");
}

INSTANTIATE_TEST_SUITE_P(Faelle, AbwesendEingeplant, ::testing::ValuesIn(AbwesendFaelle),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace

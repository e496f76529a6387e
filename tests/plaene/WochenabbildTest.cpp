// A kept week rebuilt as the planner's week and taken apart again: the same
// workplaces, entries and pins, employees found by number and name, and a
// stand-in for one who left the staff list.

#include "PlaeneHilfen.h"

#include "uWochenabbild.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace
{

TMitarbeiter &Angestellt(TMaListe &staff, const TPlanPerson &person)
{
    TMitarbeiter &m = staff.Lager().Neu();
    m.SetPersNr(person.PersNr);
    m.SetNachname(person.Nachname);
    m.SetVorname(person.Vorname);
    staff.Append(&m);
    return m;
}

constexpr TKalenderwoche KW52 { 2026, 52 };

// Two shifts of a workplace with other bounds, a later Büffet, and blocks
// of three people, pinned and not.
TGehalteneWoche Beispiel()
{
    TGehalteneWoche gehalten = LeereWoche(KW52);
    TPlanArbeitsplatz extra;
    extra.Art = "K\xFC"
                "che";
    extra.Name = "K\xFC"
                 "che 2";
    extra.FruehEnde = 10;
    extra.SpaetEnde = 20;
    gehalten.Arbeitsplaetze.push_back(extra);
    gehalten.Setze(1, 0, 1, Anna, true);
    gehalten.Setze(1, 0, 14, Bernd, false);
    gehalten.Setze(3, 4, 11, Berta, false);
    gehalten.Setze(6, 4, 20, Anna, false);
    gehalten.Setze(6, 2, 13, Bernd, true);
    return gehalten;
}

TEST(Wochenabbild, RoundTripKeepsWorkplacesEntriesPinsAndDates)
{
    TMaListe staff;
    TMitarbeiter &anna = Angestellt(staff, Anna);
    TMitarbeiter &bernd = Angestellt(staff, Bernd);
    TMitarbeiter &berta = Angestellt(staff, Berta);
    const TGehalteneWoche gehalten = Beispiel();

    TGeladeneWoche geladen = WocheAusGehaltener(gehalten, staff);
    TWoche &woche = *geladen.Woche;
    EXPECT_EQ(geladen.Ehemalige->Count(), 0);
    EXPECT_EQ(woche.GetTag(1).GetDatum(), "21.12.2026");
    EXPECT_EQ(woche.GetTag(6).GetDatum(), "26.12.2026");
    ASSERT_EQ(woche.GetTag(4).GetSchichtAnzahl(), 10);
    // Shift bounds of the extra workplace: early 1..10, late 11..20.
    const TSchicht &spaet = woche.GetTag(3).GetSchicht(9);
    EXPECT_EQ(spaet.GetName(),
        "K\xFC"
        "che 2");
    EXPECT_EQ(spaet.GetBeginn(), 11);
    EXPECT_EQ(spaet.GetEnde(), 20);
    EXPECT_EQ(spaet.GetBlock(0), &berta);
    EXPECT_FALSE(spaet.IstFest(0));
    EXPECT_EQ(woche.GetTag(1).GetSchicht(0).GetBlock(0), &anna);
    EXPECT_TRUE(woche.GetTag(1).GetSchicht(0).IstFest(0));
    EXPECT_EQ(woche.GetTag(1).GetSchicht(1).GetBlock(0), &bernd);
    EXPECT_EQ(woche.GetTag(6).GetSchicht(9).GetBlock(9), &anna);
    EXPECT_EQ(woche.GetTag(6).GetSchicht(4).GetBlock(12), &bernd);

    EXPECT_TRUE(GehalteneAusWoche(woche, KW52) == gehalten);
}

// Bernd left the staff list: a stand-in with his number and name holds his
// blocks, pinned, and the planner never gives the stand-in anything new.
TEST(Wochenabbild, AnEmployeeNoLongerInTheListGetsAPinnedStandIn)
{
    TMaListe staff;
    TMitarbeiter &anna = Angestellt(staff, Anna);
    Angestellt(staff, Berta);
    // Same number and first letters, other name: not Bernd.
    Angestellt(staff, TPlanPerson { 4, "Meier", "Bern" });
    const TGehalteneWoche gehalten = Beispiel();

    TGeladeneWoche geladen = WocheAusGehaltener(gehalten, staff);
    TWoche &woche = *geladen.Woche;
    ASSERT_EQ(geladen.Ehemalige->Count(), 1);
    const TMitarbeiter *ehemalig = woche.GetTag(1).GetSchicht(1).GetBlock(0);
    ASSERT_NE(ehemalig, nullptr);
    EXPECT_TRUE(geladen.IstEhemalig(ehemalig));
    EXPECT_FALSE(geladen.IstEhemalig(&anna));
    EXPECT_EQ(ehemalig->GetPersNr(), 4);
    EXPECT_EQ(ehemalig->GetVorname(), "Bernd");
    EXPECT_NE(ehemalig->GetStatus(), 0);
    EXPECT_TRUE(woche.GetTag(1).GetSchicht(1).IstFest(0));
    EXPECT_EQ(woche.GetTag(6).GetSchicht(4).GetBlock(12), ehemalig);

    // Planning again keeps his blocks and gives him no others.
    for (std::int32_t i = 1; i <= staff.Count(); ++i) {
        TMitarbeiter *m = staff.GetMitarbeiter(i);
        m->SetSollstunden(39);
        m->SetFrueh(1);
        m->SetSpaet(1);
        m->SetKueche(1);
        m->SetBueffet(1);
        m->SetSpuele(1);
        for (int tag = ErsterTag; tag <= LetzterTag; ++tag)
            m->SetTag(tag, 1);
    }
    woche.Besetzen(staff);
    int bloeckeDesEhemaligen = 0;
    for (int tag = ErsterTag; tag <= LetzterTag; ++tag)
        for (int s = 0; s < woche.GetTag(tag).GetSchichtAnzahl(); ++s)
            for (const TBlockEintrag &e : woche.GetTag(tag).GetSchicht(s).GetBloecke())
                bloeckeDesEhemaligen += e.m == ehemalig ? 1 : 0;
    EXPECT_EQ(bloeckeDesEhemaligen, 2);
    EXPECT_EQ(woche.GetTag(1).GetSchicht(1).GetBlock(0), ehemalig);

    // Kept again, the entry still names Bernd.
    const TGehalteneWoche wieder = GehalteneAusWoche(woche, KW52);
    ASSERT_NE(wieder.PersonIn(1, 0, 14), nullptr);
    EXPECT_EQ(*wieder.PersonIn(1, 0, 14), Bernd);
}

TEST(Wochenabbild, AWeekWithoutWorkplacesGetsTheStandardOnes)
{
    TMaListe staff;
    TGehalteneWoche leer;
    leer.Woche = { 2027, 1 };
    TGeladeneWoche geladen = WocheAusGehaltener(leer, staff);
    EXPECT_EQ(geladen.Woche->GetTag(1).GetSchichtAnzahl(), 8);
    EXPECT_EQ(geladen.Woche->GetTag(1).GetDatum(), "04.01.2027");
}

} // namespace

namespace
{

class AbwesenheitsFrageTest : public PlaeneTest
{
};

// Anna is away Tuesday to Thursday of week 52, someone else all of week
// 51: the question names Anna on exactly those days and nobody else.
TEST_F(AbwesenheitsFrageTest, NamesTheAbsentOnExactlyThoseDaysOfTheWeek)
{
    TPlanablage ablage(datei);
    TAbwesenheiten abwesenheiten(ablage);
    using namespace std::chrono;
    abwesenheiten.Hinzufuegen({ 0, Anna.PersNr, 2026y / December / 22, 2026y / December / 24,
        TAbwesenheitsArt::Urlaub, "" });
    abwesenheiten.Hinzufuegen({ 0, Bernd.PersNr, 2026y / December / 14, 2026y / December / 19,
        TAbwesenheitsArt::Krank, "" });
    const TAbwesenheitsFrage frage = AbwesenheitsFrage(abwesenheiten, { 2026, 52 });
    ASSERT_TRUE(frage);
    for (int tag = ErsterTag; tag <= LetzterTag; ++tag) {
        EXPECT_EQ(frage(Anna.PersNr, tag), tag >= 2 && tag <= 4 ? "Urlaub bis 24.12." : "")
            << "day " << tag;
        EXPECT_EQ(frage(Bernd.PersNr, tag), "") << "day " << tag;
    }
    EXPECT_FALSE(AbwesenheitsFrage(abwesenheiten, { 2027, 2 }));
}

} // namespace

namespace
{

// The first day of the week is a day like the others: an absence of that
// Monday alone, one that ends on it and one that begins on it are asked
// about on Monday, and credited there when the reason counts.
TEST_F(AbwesenheitsFrageTest, AnAbsenceOnMondayIsNamedAndCreditedOnMonday)
{
    TPlanablage ablage(datei);
    TAbwesenheiten abwesenheiten(ablage);
    using namespace std::chrono;
    // Montag, 21.12.2026.
    abwesenheiten.Hinzufuegen(
        { 0, 1, 2026y / December / 21, 2026y / December / 21, TAbwesenheitsArt::Krank, "" });
    abwesenheiten.Hinzufuegen(
        { 0, 2, 2026y / December / 17, 2026y / December / 21, TAbwesenheitsArt::Urlaub, "" });
    abwesenheiten.Hinzufuegen(
        { 0, 3, 2026y / December / 21, 2026y / December / 22, TAbwesenheitsArt::Frei, "" });
    const struct {
        std::int32_t nr;
        std::string grund;
        // Days away, and whether they are credited.
        std::set<int> tage;
        bool gutschrift;
    } faelle[] = {
        { 1, "krank bis 21.12.", { 1 }, true },
        { 2, "Urlaub bis 21.12.", { 1 }, true },
        { 3, "frei bis 22.12.", { 1, 2 }, false },
    };
    const TAbwesenheitsFrage frage = AbwesenheitsFrage(abwesenheiten, { 2026, 52 });
    const TGutschriftFrage zaehlt = GutschriftFrage(abwesenheiten, { 2026, 52 });
    ASSERT_TRUE(frage);
    ASSERT_TRUE(zaehlt);
    for (const auto &fall : faelle) {
        for (int tag = ErsterTag; tag <= LetzterTag; ++tag) {
            const bool weg = fall.tage.contains(tag);
            EXPECT_EQ(frage(fall.nr, tag), weg ? fall.grund : "") << fall.nr << ", day " << tag;
            EXPECT_EQ(zaehlt(fall.nr, tag), weg && fall.gutschrift) << fall.nr << ", day " << tag;
        }
    }
}

} // namespace

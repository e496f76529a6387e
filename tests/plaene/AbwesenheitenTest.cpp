// Absences by date: kept, changed and removed; who is away on which day,
// first and last day included; and the reason text of the plan's menu.

#include "PlaeneHilfen.h"

#include "uAbwesenheiten.h"
#include "uFehler.h"

using namespace std::chrono;

namespace
{

// Googletest builds a new fixture object for each test, so no test sees the handles of another;
// datei is inherited from PlaeneTest.
class Abwesenheiten : public PlaeneTest
{
protected:
    // Must stay declared before abwesenheiten, which is constructed from it. Members are built in
    // this order and destroyed in reverse.
    TPlanablage ablage { datei };
    TAbwesenheiten abwesenheiten { ablage };
};

// Builds an absence with Id 0, because the Id is only known from what Hinzufuegen returns. The
// dates go in unchecked, which the tests for rejected input rely on.
TAbwesenheit Urlaub(std::int32_t nr, TDatum von, TDatum bis, std::string bemerkung = {})
{
    return { 0, nr, von, bis, TAbwesenheitsArt::Urlaub, std::move(bemerkung) };
}

TEST_F(Abwesenheiten, HinzufuegenAendernEntfernen)
{
    TAbwesenheit weihnachten = Urlaub(17, 2026y / December / 21, 2026y / December / 26, "Familie");
    // The returned Id is copied back into the local object; without it the comparisons of whole
    // absences below would fail.
    weihnachten.Id = abwesenheiten.Hinzufuegen(weihnachten);
    TAbwesenheit krank { 0, 17, 2026y / March / 2, 2026y / March / 2, TAbwesenheitsArt::Krank, "" };
    krank.Id = abwesenheiten.Hinzufuegen(krank);
    // This one keeps Id 0, so further down its Von is compared and not the whole object.
    const TAbwesenheit andere = Urlaub(4, 2026y / December / 21, 2026y / December / 21);
    abwesenheiten.Hinzufuegen(andere);
    EXPECT_NE(weihnachten.Id, krank.Id);
    // Ordered by date, not by when they were added.
    EXPECT_EQ(abwesenheiten.Liste(17), (std::vector<TAbwesenheit> { krank, weihnachten }));

    // The new end lies in the following year, and the remark holds characters outside ASCII, so
    // both must survive storing. Aendern has the Id to tell it which row is meant; the person and
    // the first day stay as they were.
    weihnachten.Bis = 2027y / January / 2;
    weihnachten.Art = TAbwesenheitsArt::Frei;
    weihnachten.Bemerkung = "Brückentage → länger";
    abwesenheiten.Aendern(weihnachten);
    abwesenheiten.Entfernen(krank.Id);
    EXPECT_EQ(abwesenheiten.Liste(17), (std::vector<TAbwesenheit> { weihnachten }));
    ASSERT_EQ(abwesenheiten.Liste(4).size(), 1u);
    EXPECT_EQ(abwesenheiten.Liste(4)[0].Von, andere.Von);

    // Kept across a restart.
    TPlanablage wieder(datei, TPlanablage::TModus::NurLesen);
    // The fixture's own handle is still open on the same file here, and the second one reads
    // beside it. Equality covers the Id and the changed fields.
    EXPECT_EQ(TAbwesenheiten(wieder).Liste(17), (std::vector<TAbwesenheit> { weihnachten }));
}

TEST_F(Abwesenheiten, AbwesendGenauVonBisEinschliesslich)
{
    // Person 17 gets two absences with a gap from 27 to 30 December, the second one running over
    // New Year. Person 4 is away until the 20th, the day before person 17 leaves, so a mix-up of
    // persons would show.
    abwesenheiten.Hinzufuegen(Urlaub(17, 2026y / December / 21, 2026y / December / 26));
    abwesenheiten.Hinzufuegen(
        { 0, 17, 2026y / December / 31, 2027y / January / 4, TAbwesenheitsArt::Sonstiges, "" });
    abwesenheiten.Hinzufuegen(Urlaub(4, 2026y / December / 14, 2026y / December / 20));
    // An empty art means that the person is not away on that date.
    struct Fall {
        TDatum datum;
        std::optional<TAbwesenheitsArt> art;
    };
    for (const Fall &fall : std::initializer_list<Fall> {
             { 2026y / December / 20, std::nullopt },
             { 2026y / December / 21, TAbwesenheitsArt::Urlaub },
             { 2026y / December / 24, TAbwesenheitsArt::Urlaub },
             { 2026y / December / 26, TAbwesenheitsArt::Urlaub },
             { 2026y / December / 27, std::nullopt },
             { 2026y / December / 30, std::nullopt },
             { 2026y / December / 31, TAbwesenheitsArt::Sonstiges },
             { 2027y / January / 1, TAbwesenheitsArt::Sonstiges },
             { 2027y / January / 4, TAbwesenheitsArt::Sonstiges },
             { 2027y / January / 5, std::nullopt },
             // Another year's 21 December.
             { 2025y / December / 21, std::nullopt },
         }) {
        // Presence is compared first, and the kind only if both sides have one, so a failing case
        // is reported with its date instead of dereferencing an empty optional.
        const auto gefunden = abwesenheiten.AbwesendAm(17, fall.datum);
        EXPECT_EQ(gefunden.has_value(), fall.art.has_value()) << IsoDatum(fall.datum);
        if (gefunden && fall.art) {
            EXPECT_EQ(gefunden->Art, *fall.art) << IsoDatum(fall.datum);
        }
    }
    // Other numbers are not affected.
    EXPECT_FALSE(abwesenheiten.AbwesendAm(4, 2026y / December / 21).has_value());
    // The 20th is the last day of person 4 and still counts, while the 21st above does not.
    EXPECT_TRUE(abwesenheiten.AbwesendAm(4, 2026y / December / 20).has_value());
    EXPECT_FALSE(abwesenheiten.AbwesendAm(5, 2026y / December / 24).has_value());
}

TEST_F(Abwesenheiten, UeberlappendeNennenDieFruehere)
{
    // Both absences cover 22 December. The long one begins earlier and was also added first, and
    // its Id is the one expected.
    const std::int64_t lang
        = abwesenheiten.Hinzufuegen(Urlaub(17, 2026y / December / 1, 2026y / December / 31));
    abwesenheiten.Hinzufuegen(
        { 0, 17, 2026y / December / 22, 2026y / December / 23, TAbwesenheitsArt::Krank, "" });
    EXPECT_EQ(abwesenheiten.AbwesendAm(17, 2026y / December / 22)->Id, lang);
}

TEST_F(Abwesenheiten, ImZeitraumEinerWoche)
{
    // Week 52 runs from Monday 21 December; day 6 is Saturday the 26th and day 7 Sunday the 27th.
    const TKalenderwoche kw { 2026, 52 };
    // Ends on Sunday the 20th, one day before the range asked for. The next two touch the range
    // with just their last or first day.
    const TAbwesenheit davor = Urlaub(1, 2026y / December / 1, 2026y / December / 20);
    const TAbwesenheit endetMontags = Urlaub(2, 2026y / December / 1, DatumVon(kw, 1));
    const TAbwesenheit beginntSamstags = Urlaub(3, DatumVon(kw, 6), 2027y / January / 9);
    // Lies on the 27th alone, and the question below ends on Saturday, so it must not be found.
    const TAbwesenheit sonntags = Urlaub(4, DatumVon(kw, 7), DatumVon(kw, 7));
    // Neither of its ends lies inside the week, so a check that looked just for a begin or an end
    // within the range would miss it.
    const TAbwesenheit umfasst = Urlaub(5, 2026y / November / 1, 2027y / February / 1);
    std::vector<TAbwesenheit> erwartet;
    // Taken by value because the Id is filled in on the copy. The expected order is persons 2, 3,
    // 5, although 5 has the earliest begin, so the result is not sorted by date.
    for (TAbwesenheit a : { davor, endetMontags, beginntSamstags, sonntags, umfasst }) {
        a.Id = abwesenheiten.Hinzufuegen(a);
        if (a.PersNr == 2 || a.PersNr == 3 || a.PersNr == 5)
            erwartet.push_back(a);
    }
    EXPECT_EQ(abwesenheiten.ImZeitraum(DatumVon(kw, 1), DatumVon(kw, 6)), erwartet);
}

TEST_F(Abwesenheiten, GrundFuerDasMenue)
{
    // The text names the kind and the last day without its year; the first day does not appear.
    EXPECT_EQ(
        Grundtext(Urlaub(17, 2026y / December / 21, 2026y / December / 26)), "Urlaub bis 26.12.");
    EXPECT_EQ(
        Grundtext({ 0, 1, 2026y / March / 2, 2026y / March / 3, TAbwesenheitsArt::Krank, "" }),
        "krank bis 03.03.");
    // ArtText gives the kind alone, without a date.
    EXPECT_EQ(ArtText(TAbwesenheitsArt::Frei), "frei");
    EXPECT_EQ(ArtText(TAbwesenheitsArt::Sonstiges), "sonstiges");
}

TEST_F(Abwesenheiten, FalscheEingabenWerdenAbgelehnt)
{
    // Caught by hand because the wording of the message is checked as well. ADD_FAILURE is reached
    // if nothing was thrown.
    try {
        abwesenheiten.Hinzufuegen(Urlaub(17, 2026y / December / 26, 2026y / December / 21));
        ADD_FAILURE() << "an absence that ends before it begins was kept";
    } catch (const EFehler &fehler) {
        EXPECT_STREQ(fehler.what(), "Das Ende der Abwesenheit liegt vor ihrem Beginn");
    }
    // A chrono date can hold 30 February without complaint. It still compares as earlier than 2
    // March, so the check of begin against end would let it pass, and the date itself has to be
    // tested.
    EXPECT_THROW(abwesenheiten.Hinzufuegen(Urlaub(17, 2026y / February / 30, 2026y / March / 2)),
        EBereichsfehler);
    TAbwesenheit fremdeArt = Urlaub(17, 2026y / March / 2, 2026y / March / 2);
    // The cast yields a value that is none of the four kinds used in these tests.
    fremdeArt.Art = static_cast<TAbwesenheitsArt>(7);
    EXPECT_THROW(abwesenheiten.Hinzufuegen(fremdeArt), EBereichsfehler);
    TAbwesenheit weg = Urlaub(17, 2026y / March / 2, 2026y / March / 2);
    weg.Id = abwesenheiten.Hinzufuegen(weg);
    abwesenheiten.Entfernen(weg.Id);
    // Changing an absence that was removed must fail and not add it anew; the empty list below
    // shows that, and that the rejected entries left nothing behind.
    EXPECT_THROW(abwesenheiten.Aendern(weg), EFehler);
    EXPECT_TRUE(abwesenheiten.Liste(17).empty());
}

// Rows whose dates no program reading could make sense of: skipped where
// weeks are opened, listed apart with their raw text, and removable.
TEST_F(Abwesenheiten, UnlesbaresDatumSperrtKeineWoche)
{
    // Week 9 runs from Monday 23 February 2026, so the readable absence covers the 23rd and 24th.
    const TKalenderwoche kw { 2026, 9 };
    const TAbwesenheit gut = Urlaub(17, DatumVon(kw, 1), DatumVon(kw, 2));
    const std::int64_t gutId = abwesenheiten.Hinzufuegen(gut);
    {
        // Plain SQL goes past the checks of Hinzufuegen, which would refuse these dates. The block
        // closes this connection before the store is opened anew.
        TSqlDatenbank db(datei, false, false);
        db.Ausfuehren("INSERT INTO abwesenheit (persnr, von, bis, art, bemerkung) "
                      "VALUES (17, '2026-02-26', '2026-02-30', 1, 'Tippfehler')");
        // Compared as plain text, these bounds would enclose the whole week, so the row must be
        // left out for its dates being unreadable.
        db.Ausfuehren("INSERT INTO abwesenheit (persnr, von, bis, art) "
                      "VALUES (4, '-9999-01-01', '99999-12-31', 0)");
    }
    // Written behind the handle's back: it writes again once opened anew.
    ablage.Neuoeffnen();
    const std::vector<TAbwesenheit> woche
        = abwesenheiten.ImZeitraum(DatumVon(kw, 1), DatumVon(kw, 7));
    // Stops the test here if the size is wrong, since the next line reads the first element.
    ASSERT_EQ(woche.size(), 1u);
    EXPECT_EQ(woche[0].Id, gutId);
    // Day 4 is 26 February, the begin of the first bad row. That date is readable, but with an end
    // of 30 February the row still counts as no absence.
    EXPECT_EQ(abwesenheiten.AbwesendAm(17, DatumVon(kw, 4)), std::nullopt);
    EXPECT_EQ(abwesenheiten.AbwesendAm(4, DatumVon(kw, 4)), std::nullopt);
    ASSERT_EQ(abwesenheiten.Liste(17).size(), 1u);
    EXPECT_TRUE(abwesenheiten.Liste(4).empty());

    // Von and Bis are compared as strings here, since no date could hold them. The result also
    // carries the Id used for removing the row below.
    const std::vector<TUnlesbareAbwesenheit> unlesbar = abwesenheiten.Unlesbare(17);
    ASSERT_EQ(unlesbar.size(), 1u);
    EXPECT_EQ(unlesbar[0].Von, "2026-02-26");
    EXPECT_EQ(unlesbar[0].Bis, "2026-02-30");
    EXPECT_EQ(unlesbar[0].Bemerkung, "Tippfehler");
    EXPECT_TRUE(abwesenheiten.Unlesbare(5).empty());
    ASSERT_EQ(abwesenheiten.Unlesbare(4).size(), 1u);
    EXPECT_EQ(abwesenheiten.Unlesbare(4)[0].Bis, "99999-12-31");

    // The read-only path sees the same.
    {
        TPlanablage leser(datei, TPlanablage::TModus::NurLesen);
        TAbwesenheiten lesend(leser);
        EXPECT_EQ(lesend.ImZeitraum(DatumVon(kw, 1), DatumVon(kw, 7)).size(), 1u);
        EXPECT_EQ(lesend.Unlesbare(4).size(), 1u);
    }
    // Removal goes by Id and needs no readable date. The good absence of the same person stays.
    abwesenheiten.Entfernen(unlesbar[0].Id);
    EXPECT_TRUE(abwesenheiten.Unlesbare(17).empty());
    EXPECT_EQ(abwesenheiten.Liste(17).size(), 1u);
}

TEST_F(Abwesenheiten, NurLesendeAblageLehntAenderungenAb)
{
    const TAbwesenheit urlaub = Urlaub(17, 2026y / December / 21, 2026y / December / 26);
    abwesenheiten.Hinzufuegen(urlaub);
    // Opened without a mode while the fixture's handle is still open on the file, so this second
    // handle ends up read-only.
    TPlanablage zweite(datei);
    // The refusals below mean nothing on a writable handle, hence ASSERT.
    ASSERT_TRUE(zweite.NurLesend());
    TAbwesenheiten lesend(zweite);
    EXPECT_TRUE(lesend.AbwesendAm(17, 2026y / December / 21).has_value());
    EXPECT_THROW(lesend.Hinzufuegen(urlaub), EPlandateiFehler);
    EXPECT_THROW(lesend.Entfernen(1), EPlandateiFehler);
    // Asked through the first handle, to see that the refused calls changed nothing in the file.
    EXPECT_EQ(abwesenheiten.Liste(17).size(), 1u);
}

} // namespace

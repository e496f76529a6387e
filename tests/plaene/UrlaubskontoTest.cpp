#include "PlaeneHilfen.h"

#include "Belegschaft.h"
#include "uAbwesenheiten.h"
#include "uBetriebskalender.h"
#include "uUrlaubskonto.h"
#include "uVertraege.h"

#include <gtest/gtest.h>

#include <chrono>

namespace
{

using namespace std::chrono;

TDatum Datum(int jahr, unsigned monat, unsigned tag)
{
    return year { jahr } / month { monat } / day { tag };
}

struct AnspruchFall {
    const char *name;
    double urlaubstage;
    int arbeitstage;
    std::optional<TDatum> eintritt;
    std::optional<TDatum> austritt;
    double anspruch;
};

class UrlaubskontoTest : public PlaeneTest
{
protected:
    ~UrlaubskontoTest() override { SetzeHeute(std::nullopt); }

    // Works on the first `tage` weekdays from Monday on.
    TMitarbeiter &Person(int nr, int tage)
    {
        TMitarbeiter &m = belegschaft.Neu("Urlaub", "Ute", nr);
        for (int tag = 1; tag <= 6; ++tag)
            m.SetTag(tag, tag <= tage ? 1 : 0);
        return m;
    }
    void Vertrag(int nr, TDatum ab, double urlaubstage, std::optional<TDatum> eintritt = {})
    {
        TVertrag v;
        v.PersNr = nr;
        v.GueltigAb = ab;
        v.Wochenstunden = 40.0;
        v.Urlaubstage = urlaubstage;
        v.Eintritt = eintritt;
        TVertraege(ablage).Setzen(v, belegschaft.Liste());
    }
    void Urlaub(int nr, TDatum von, TDatum bis)
    {
        TAbwesenheiten(ablage).Hinzufuegen({ 0, nr, von, bis, TAbwesenheitsArt::Urlaub, "" });
    }

    TPlanablage ablage { datei };
    Belegschaft belegschaft;
};

} // namespace

TEST(UrlaubsAnspruchTest, SechsTageBasisUndZwoelftelJeVollemMonat)
{
    const AnspruchFall faelle[] = {
        { "sechs Tage, ganzes Jahr", 24, 6, {}, {}, 24 },
        { "vier Tage", 24, 4, {}, {}, 16 },
        { "fuenf Tage", 24, 5, {}, {}, 20 },
        { "Eintritt 1. April", 24, 6, Datum(2027, 4, 1), {}, 18 },
        { "Eintritt 1. April, vier Tage", 24, 4, Datum(2027, 4, 1), {}, 12 },
        // April is no full month.
        { "Eintritt 2. April", 24, 6, Datum(2027, 4, 2), {}, 16 },
        { "Austritt 30. September", 24, 6, {}, Datum(2027, 9, 30), 18 },
        { "Austritt 29. September", 24, 6, {}, Datum(2027, 9, 29), 16 },
        // 20 x 5/6 x 9/12 = 12,5: half a day is a whole one.
        { "halber Tag aufgerundet", 20, 5, Datum(2027, 4, 1), {}, 13 },
        // 26 x 7/12 = 15,17: less than half a day stays a fraction.
        { "Bruchteil bleibt", 26, 6, Datum(2027, 6, 1), {}, 26.0 * 7 / 12 },
        { "Eintritt im Vorjahr", 24, 6, Datum(2026, 7, 15), {}, 24 },
        { "Eintritt im Folgejahr", 24, 6, Datum(2028, 1, 1), {}, 0 },
        { "Austritt im Vorjahr", 24, 6, {}, Datum(2026, 12, 31), 0 },
        { "Ein- und Austritt", 24, 6, Datum(2027, 3, 1), Datum(2027, 5, 31), 6 },
    };
    for (const AnspruchFall &f : faelle)
        EXPECT_NEAR(UrlaubsAnspruch(f.urlaubstage, f.arbeitstage, f.eintritt, f.austritt, 2027),
            f.anspruch, 1e-9)
            << f.name;
}

TEST_F(UrlaubskontoTest, EintrittAmErstenAprilBeiVierTagen)
{
    const TMitarbeiter &ute = Person(1, 4);
    Vertrag(1, Datum(2027, 4, 1), 24, Datum(2027, 4, 1));
    const TUrlaubsZeile z = TUrlaubskonto(ablage).Konto(ute, 2027);
    EXPECT_TRUE(z.MitVertrag);
    EXPECT_DOUBLE_EQ(z.Anspruch, 12.0);
    EXPECT_DOUBLE_EQ(z.Uebertrag, 0.0);
    EXPECT_DOUBLE_EQ(z.Rest, 12.0);
    // Without a contract nobody knows his days.
    const TMitarbeiter &ohne = Person(2, 5);
    EXPECT_FALSE(TUrlaubskonto(ablage).Konto(ohne, 2027).MitVertrag);
    EXPECT_DOUBLE_EQ(TUrlaubskonto(ablage).Konto(ohne, 2027).Anspruch, 0.0);
}

// Montag 21.12. to Donnerstag 31.12.2026 for a five-day week: nine working
// weekdays, of them Freitag 25.12. a holiday; eight days of Urlaub.
TEST_F(UrlaubskontoTest, FeiertageImUrlaubZaehlenNicht)
{
    const TMitarbeiter &ute = Person(1, 5);
    Vertrag(1, Datum(2026, 1, 1), 30);
    Urlaub(1, Datum(2026, 12, 21), Datum(2027, 1, 2));
    SetzeHeute(Datum(2026, 12, 28));
    TUrlaubsZeile z = TUrlaubskonto(ablage).Konto(ute, 2026);
    // 30 on six days: 25 on five.
    EXPECT_DOUBLE_EQ(z.Anspruch, 25.0);
    EXPECT_DOUBLE_EQ(z.Genommen, 4.0);
    EXPECT_DOUBLE_EQ(z.Geplant, 4.0);
    EXPECT_DOUBLE_EQ(z.Rest, 17.0);
    // Its part in 2027: Neujahr, then Saturday, which is not her day.
    z = TUrlaubskonto(ablage).Konto(ute, 2027);
    EXPECT_DOUBLE_EQ(z.Genommen + z.Geplant, 0.0);
    EXPECT_DOUBLE_EQ(z.Uebertrag, 17.0);

    // Heilige Drei Könige (Mittwoch 06.01.2027) is a holiday in Bayern only.
    Urlaub(1, Datum(2027, 1, 4), Datum(2027, 1, 8));
    EXPECT_DOUBLE_EQ(TUrlaubskonto(ablage).Konto(ute, 2027).Geplant, 5.0);
    TBetriebskalender(ablage).SetzeLand("BY");
    EXPECT_DOUBLE_EQ(TUrlaubskonto(ablage).Konto(ute, 2027).Geplant, 4.0);
    // The operation's own closed day is credited as a holiday, not taken
    // from her vacation: Heiligabend, Donnerstag 24.12.2026.
    TEigenerFeiertag heiligabend;
    heiligabend.Tag = 24;
    heiligabend.Monat = 12;
    heiligabend.Name = "Heiligabend";
    TBetriebskalender(ablage).EigenenTagSetzen(heiligabend);
    EXPECT_DOUBLE_EQ(TUrlaubskonto(ablage).Konto(ute, 2026).Genommen, 3.0);
}

// 24 days on six: 18 taken in November 2026 leave 6 for 2027. From
// Ostermontag 29.03.2027 (a holiday) to Samstag 03.04.: two days by 31 March
// use up two of them, the other four lapse; the three in April are 2027's.
TEST_F(UrlaubskontoTest, UebertragVerfaelltAmEinunddreissigstenMaerz)
{
    const TMitarbeiter &ute = Person(1, 6);
    Vertrag(1, Datum(2026, 1, 1), 24);
    Urlaub(1, Datum(2026, 11, 2), Datum(2026, 11, 21));
    Urlaub(1, Datum(2027, 3, 29), Datum(2027, 4, 3));
    SetzeHeute(Datum(2027, 1, 10));
    TUrlaubskonto konto(ablage);
    const TUrlaubsZeile vorjahr = konto.Konto(ute, 2026);
    EXPECT_DOUBLE_EQ(vorjahr.Anspruch, 24.0);
    EXPECT_DOUBLE_EQ(vorjahr.Genommen, 18.0);
    EXPECT_DOUBLE_EQ(vorjahr.Uebertrag, 0.0);
    EXPECT_DOUBLE_EQ(vorjahr.Rest, 6.0);

    const TUrlaubsZeile z = konto.Konto(ute, 2027);
    EXPECT_DOUBLE_EQ(z.Uebertrag, 6.0);
    EXPECT_DOUBLE_EQ(z.Verfall, 4.0);
    EXPECT_DOUBLE_EQ(z.Genommen, 0.0);
    EXPECT_DOUBLE_EQ(z.Geplant, 5.0);
    EXPECT_DOUBLE_EQ(z.Rest, 24.0 + 6.0 - 4.0 - 5.0);
    EXPECT_EQ(UrlaubsFrist(2026), Datum(2027, 3, 31));

    // A week more by 31 March (22.03.-27.03., Karfreitag 26.03. not
    // counted: five days) takes all six: nothing lapses.
    Urlaub(1, Datum(2027, 3, 22), Datum(2027, 3, 27));
    TUrlaubskonto danach(ablage);
    EXPECT_DOUBLE_EQ(danach.Konto(ute, 2027).Verfall, 0.0);
    EXPECT_DOUBLE_EQ(danach.Konto(ute, 2027).Rest, 24.0 + 6.0 - 10.0);
}

// The window and a plan file that is damaged in a way only reading shows
// (the kept week's rows, the operation's state): it says so, and "Woche
// besetzen" then neither reports success nor writes anything, not even a
// week it could not name. And a personnel number changed in the mask takes
// what the plan file keeps under it along, or is refused with the reason.

#include "AusgabeHilfen.h"
#include "Belegschaft.h"
#include "FensterTest.h"
#include "GehalteneWochen.h"
#include "TempVerzeichnis.h"

#include "uAbwesenheiten.h"
#include "uPlanDokument.h"
#include "uPlanablage.h"
#include "uSqlite.h"
#include "uStundenSeite.h"
#include "uStundenkonto.h"

#include <QLabel>

#include <chrono>

using namespace std::chrono;

namespace
{

constexpr TKalenderwoche KW52 { 2026, 52 };

class PlandateiSchaden : public FensterTest, public ::testing::WithParamInterface<const char *>
{
protected:
    std::string Plandatei() const { return verzeichnis.Datei("plaene.db"); }
};

TEST_P(PlandateiSchaden, SaysDamagedAndKeepsNothing)
{
    Vielseitige(10);
    Starten();
    Klicke("BerechnenBtn");
    Zerstoeren();
    TSqlDatenbank(Plandatei(), false, false).Ausfuehren(GetParam());
    const std::string vorher = DateiLesen(Plandatei());

    dialoge.Vergessen();
    Starten();
    ASSERT_FALSE(dialoge.Texte().isEmpty());
    EXPECT_TRUE(dialoge.Texte().front().contains(QStringLiteral("beschädigt")))
        << dialoge.Texte().front().toStdString();

    dialoge.Vergessen();
    Klicke("BerechnenBtn");
    EXPECT_NE(Status(), QStringLiteral("Alle Schichten erfolgreich besetzt"));
    ASSERT_FALSE(dialoge.Texte().isEmpty());
    EXPECT_TRUE(dialoge.Texte().back().contains(QStringLiteral(
        " kann nicht geschrieben werden: die Datei ist beschädigt oder unvollständig")))
        << dialoge.Texte().back().toStdString();
    Zerstoeren();
    EXPECT_EQ(DateiLesen(Plandatei()), vorher);
    TPlanablage ablage(Plandatei(), TPlanablage::TModus::NurLesen);
    EXPECT_TRUE(ablage.GehalteneWochen(1970).empty());
}

class KeineWocheNull : public FensterTest
{
protected:
    std::string Plandatei() const { return verzeichnis.Datei("plaene.db"); }
};

INSTANTIATE_TEST_SUITE_P(Faelle, PlandateiSchaden,
    ::testing::Values(
        // A gap in the workplace numbers of the shown week.
        "UPDATE arbeitsplatz SET nr = 9 WHERE nr = 3 AND woche = (SELECT max(id) FROM woche)",
        "INSERT INTO einstellung VALUES ('land', 'XX')", "UPDATE belegung SET fest = 5"),
    [](const auto &info) {
        return std::string(info.index == 0 ? "Luecke" : info.index == 1 ? "Land" : "Fest");
    });

// A row of week 0 is no week: the shown week, never planned, is planned
// and kept with the workplaces of the last real week before it, a week of
// the year before.
TEST_F(KeineWocheNull, BlocksNoLaterWeek)
{
    Vielseitige(10);
    {
        TPlanablage ablage(Plandatei());
        TGehalteneWoche vorjahr = LeereWoche({ 2025, 50 });
        vorjahr.Arbeitsplaetze.pop_back();
        ablage.SpeichereWoche(vorjahr);
    }
    TSqlDatenbank(Plandatei(), false, false)
        .Ausfuehren("INSERT INTO woche (jahr, kw) VALUES (2026, 0)");
    Starten();
    Klicke("BerechnenBtn");
    EXPECT_EQ(Status(), QStringLiteral("Alle Schichten erfolgreich besetzt"));
    Zerstoeren();
    TPlanablage ablage(Plandatei(), TPlanablage::TModus::NurLesen);
    const std::optional<TGehalteneWoche> woche = ablage.LadeWoche(KW52);
    ASSERT_TRUE(woche);
    EXPECT_EQ(woche->Arbeitsplaetze.size(), 3u);
    EXPECT_EQ(ablage.GehalteneWochen(2026), (std::vector<TKalenderwoche> { KW52 }));
}

class Personalnummer : public FensterTest
{
protected:
    std::string Plandatei() const { return verzeichnis.Datei("plaene.db"); }

    void NummerAendern(int zeile, const QString &nummer)
    {
        SeiteZeigen(Element<QWidget>("MitLBox"));
        WaehleZeile(zeile);
        Tippe("PersnrEdt", nummer);
        Klicke("AendernBtn");
    }
};

// Eva Abel (1) is away on Monday of the kept week: after her number became
// 50, the absence, her blocks and her target are under 50 and nothing is
// left under 1.
TEST_F(Personalnummer, AChangedNumberTakesAbsencesBlocksAndTargetsAlong)
{
    Vielseitige(10);
    {
        TPlanablage ablage(Plandatei());
        TAbwesenheiten(ablage).Hinzufuegen(
            { 0, 1, 2026y / December / 21, 2026y / December / 21, TAbwesenheitsArt::Frei, "" });
    }
    Starten();
    Klicke("BerechnenBtn");
    NummerAendern(0, QStringLiteral("50"));
    Zerstoeren();

    TPlanablage ablage(Plandatei(), TPlanablage::TModus::NurLesen);
    TAbwesenheiten abwesenheiten(ablage);
    EXPECT_TRUE(abwesenheiten.Liste(1).empty());
    ASSERT_EQ(abwesenheiten.Liste(50).size(), 1u);
    const std::optional<TGehalteneWoche> woche = ablage.LadeWoche(KW52);
    ASSERT_TRUE(woche);
    bool geplant = false;
    for (const TPlanPerson &person : woche->Personen) {
        EXPECT_NE(person.PersNr, 1);
        geplant = geplant || person.PersNr == 50;
    }
    EXPECT_TRUE(geplant);
    bool soll = false;
    for (const TSollEintrag &e : TStundenkonto(ablage).GehaltenesSoll(KW52)) {
        EXPECT_NE(e.Person.PersNr, 1);
        soll = soll || e.Person.PersNr == 50;
    }
    EXPECT_TRUE(soll);
}

// 2 keeps Eva's absence of someone who left: the number is refused with
// the reason, and the list and the file keep 1.
TEST_F(Personalnummer, ANumberThePlanFileKeepsForAnotherIsRefused)
{
    Vielseitige(3);
    {
        TPlanablage ablage(Plandatei());
        TAbwesenheiten(ablage).Hinzufuegen(
            { 0, 77, 2026y / December / 22, 2026y / December / 22, TAbwesenheitsArt::Urlaub, "" });
        TAbwesenheiten(ablage).Hinzufuegen(
            { 0, 1, 2026y / December / 21, 2026y / December / 21, TAbwesenheitsArt::Frei, "" });
    }
    Starten();
    Klicke("BerechnenBtn");
    dialoge.Vergessen();
    NummerAendern(0, QStringLiteral("77"));
    ASSERT_FALSE(dialoge.Texte().isEmpty());
    EXPECT_TRUE(dialoge.Texte().back().contains(QStringLiteral(
        "Die Personalnummer 77 kann nicht vergeben werden: die Plandatei führt unter ihr schon "
        "Abwesenheiten")))
        << dialoge.Texte().back().toStdString();
    EXPECT_EQ(Text("PersnrEdt"), QStringLiteral("77"));
    Zerstoeren();
    TPlanablage ablage(Plandatei(), TPlanablage::TModus::NurLesen);
    EXPECT_EQ(TAbwesenheiten(ablage).Liste(1).size(), 1u);
    EXPECT_EQ(TAbwesenheiten(ablage).Liste(77).size(), 1u);
    const std::optional<TGehalteneWoche> woche = ablage.LadeWoche(KW52);
    ASSERT_TRUE(woche);
    bool eins = false;
    for (const TPlanPerson &person : woche->Personen)
        eins = eins || person.PersNr == 1;
    EXPECT_TRUE(eins);
}

// A target of -1e308 hours: the hours page used to negate the lowest
// integer from it; now the page names the damage and shows the hours of
// the staff file.
TEST(StundenseiteSchaden, AnImpossibleTargetIsNamedNotComputed)
{
    TempVerzeichnis verzeichnis;
    DialogSkript dialoge;
    Belegschaft b;
    b.Neu("Abel", "Eva", 1).SetSollstunden(40);
    b.Speichern("mit.dat");
    const TPlanPerson eva { 1, "Abel", "Eva" };
    {
        TPlanablage ablage(verzeichnis.Datei("plaene.db"));
        ablage.SpeichereWoche(EineKuecheGehalten(KW52, { { eva, 8 } }));
        TStundenkonto(ablage).SollHalten(KW52, { { eva, 40.0, 0.0 } });
    }
    TSqlDatenbank(verzeichnis.Datei("plaene.db"), false, false)
        .Ausfuehren("UPDATE wochen_soll SET soll = -1e308");
    TPlanDokument dok;
    dok.Starten();
    dok.PlaeneOeffnen();
    TStundenSeite seite(nullptr);
    QStringList meldungen;
    QObject::connect(&seite, &TStundenSeite::StatusMelden,
        [&meldungen](const QString &text) { meldungen << text; });
    seite.SetDokument(dok);
    seite.StundenAnzeigen();
    ASSERT_FALSE(meldungen.isEmpty());
    EXPECT_TRUE(meldungen.back().contains(QStringLiteral("beschädigt")))
        << meldungen.back().toStdString();
    auto *gitter = seite.findChild<QTableWidget *>(QStringLiteral("StundenGrid"));
    ASSERT_NE(gitter, nullptr);
    EXPECT_EQ(gitter->rowCount(), 1);
}

// 2 is another's in the staff list, though the plan file, without a kept
// week, keeps nothing under it: the list refuses it, and the plan file has
// moved nothing when it does.
TEST_F(Personalnummer, ANumberTheStaffListRefusesMovesNothing)
{
    Vielseitige(3);
    {
        TPlanablage ablage(Plandatei());
        TAbwesenheiten(ablage).Hinzufuegen(
            { 0, 1, 2026y / December / 21, 2026y / December / 21, TAbwesenheitsArt::Frei, "" });
    }
    Starten();
    const std::string vorher = DateiLesen(Plandatei());
    dialoge.Vergessen();
    NummerAendern(0, QStringLiteral("2"));
    EXPECT_FALSE(dialoge.Texte().isEmpty());
    Zerstoeren();
    EXPECT_EQ(DateiLesen(Plandatei()), vorher);
    TPlanablage ablage(Plandatei(), TPlanablage::TModus::NurLesen);
    EXPECT_EQ(TAbwesenheiten(ablage).Liste(1).size(), 1u);
}

// Two employees share number 1 (a file from before numbers were checked):
// the absences under it are not one person's to take along.
TEST_F(Personalnummer, ASharedNumberIsNotTakenAlong)
{
    Belegschaft b;
    b.Neu("Abel", "Eva", 1);
    b.Neu("Abel", "Ida", 1);
    b.Speichern("mit.dat");
    {
        TPlanablage ablage(Plandatei());
        TAbwesenheiten(ablage).Hinzufuegen(
            { 0, 1, 2026y / December / 21, 2026y / December / 21, TAbwesenheitsArt::Frei, "" });
    }
    Starten();
    dialoge.Vergessen();
    NummerAendern(0, QStringLiteral("50"));
    ASSERT_FALSE(dialoge.Texte().isEmpty());
    EXPECT_TRUE(dialoge.Texte().back().contains(QStringLiteral("Die Nummer 1 hat auch Abel, ")))
        << dialoge.Texte().back().toStdString();
    Zerstoeren();
    TPlanablage ablage(Plandatei(), TPlanablage::TModus::NurLesen);
    EXPECT_EQ(TAbwesenheiten(ablage).Liste(1).size(), 1u);
    EXPECT_TRUE(TAbwesenheiten(ablage).Liste(50).empty());
}

} // namespace

#include "CliHilfen.h"
#include "TempVerzeichnis.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{

// Compares whole cells in all columns, so the result is the number of table cells showing exactly
// this text.
int Zellen(const Tabelle &tabelle, const std::string &text)
{
    int anzahl = 0;
    for (const TabellenTag &tag : tabelle.tage)
        for (const auto &zeile : tag.zeilen)
            anzahl += static_cast<int>(std::count(zeile.begin(), zeile.end(), text));
    return anzahl;
}

// Albers has 5 hours; the last run of every day pool is Zander, who fits no
// workplace, so the greedy planner gives every shift up.
void UnpassenderLetzter(const std::string &datei)
{
    Belegschaft b;
    b.Neu("Albers", "Eva", 1).SetSollstunden(5);
    TMitarbeiter &z = b.Neu("Zander", "Udo", 2);
    z.SetBueffet(0);
    z.SetKueche(0);
    z.SetSpuele(0);
    b.Speichern(datei);
}

} // namespace

TEST(PersonalplanOptimieren, StaffsWhatThePlannerLeavesOpen)
{
    TempVerzeichnis verzeichnis;
    UnpassenderLetzter("mit.dat");

    const Lauf gierig = Starte({});
    EXPECT_EQ(gierig.status, 1);
    EXPECT_EQ(Zellen(TabelleLesen(gierig.aus), "Albers, Eva (1)"), 0);

    const Lauf lauf = Starte({ "--optimieren", "--zeit", "20" });
    EXPECT_EQ(lauf.status, 1);
    // What the search reached is on stderr: Albers' 10 half hours are all
    // that can be staffed, and all he could work (Zander fits nowhere, so
    // his share does not count); one person hands nothing over.
    const std::string erreicht = "Erreicht: 10 von höchstens 10 Blöcken, kleinster Anteil 100 % "
                                 "von höchstens 100 %, ";
    EXPECT_EQ(lauf.fehler.rfind(erreicht, 0), 0u) << lauf.fehler;
    EXPECT_NE(lauf.fehler.find(" Strecken, 0 Übergaben – bewiesen\n"), std::string::npos)
        << lauf.fehler;
    EXPECT_EQ(lauf.fehler.find('\n'), lauf.fehler.size() - 1) << "one line";
    const Tabelle tabelle = TabelleLesen(lauf.aus);
    ASSERT_EQ(tabelle.tage.size(), 6u);
    EXPECT_EQ(Zellen(tabelle, "Albers, Eva (1)"), 10);
    EXPECT_EQ(tabelle.schluss, "Optimiert: 10 von 624 Blöcken besetzt (optimal)");
}

TEST(PersonalplanOptimieren, FullWeekEndsWithStatus0AndCsvHasEveryBlock)
{
    TempVerzeichnis verzeichnis;
    Allrounder("mit.dat", 10);

    // The time is a limit, not a wait: the full week is proven long before
    // it, but a sanitizer build on a busy machine needs far more than 1 s.
    const Lauf lauf = Starte({ "--optimieren", "--zeit", "20,5" });
    EXPECT_EQ(lauf.status, 0);
    const Tabelle tabelle = TabelleLesen(lauf.aus);
    EXPECT_EQ(tabelle.schluss.rfind("Optimiert: 624 von 624 Blöcken besetzt (", 0), 0u)
        << tabelle.schluss;
    EXPECT_EQ(Zellen(tabelle, "??"), 0) << lauf.aus;

    const Lauf csv = Starte({ "--csv", "--optimieren", "--zeit", "20" });
    EXPECT_EQ(csv.status, 0);
    const std::vector<std::string> zeilen = Zeilen(csv.aus);
    ASSERT_EQ(zeilen.size(), 1u + 6 * 4 * 26);
    for (std::size_t i = 1; i < zeilen.size(); ++i)
        EXPECT_EQ(zeilen[i].find(";;;;"), std::string::npos) << zeilen[i];
}

TEST(PersonalplanOptimieren, BadTimeIsError2)
{
    TempVerzeichnis verzeichnis;
    Allrounder("mit.dat", 10);
    const std::string keineZahl = "personalplan: --zeit braucht eine Zahl von Sekunden über 0\n";
    const struct {
        std::vector<std::string> argumente;
        std::string meldung;
    } faelle[] = {
        { { "--optimieren", "--zeit" }, keineZahl },
        { { "--optimieren", "--zeit", "0" }, keineZahl },
        { { "--optimieren", "--zeit", "-3" }, keineZahl },
        { { "--optimieren", "--zeit", "2s" }, keineZahl },
        { { "--optimieren", "--zeit", "nan" }, keineZahl },
        { { "--zeit", "2" }, "personalplan: --zeit gilt nur mit --optimieren\n" },
        { { "--woche", "2026-W52", "--halten", "--ausgleichen" },
            "personalplan: --ausgleichen gilt nur mit --optimieren\n" },
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.argumente.back());
        const Lauf lauf = Starte(fall.argumente);
        EXPECT_EQ(lauf.status, 2);
        EXPECT_EQ(lauf.fehler, fall.meldung + Aufruf);
        EXPECT_EQ(lauf.aus, "");
    }
}

TEST(PersonalplanOptimieren, HelpNamesTheOptions)
{
    TempVerzeichnis verzeichnis;
    const Lauf lauf = Starte({ "--help" });
    EXPECT_EQ(lauf.status, 0);
    EXPECT_NE(lauf.aus.find("  --optimieren "), std::string::npos) << lauf.aus;
    EXPECT_NE(lauf.aus.find("  --zeit SEKUNDEN "), std::string::npos) << lauf.aus;
    EXPECT_NE(lauf.aus.find("  --ausgleichen "), std::string::npos) << lauf.aus;
}

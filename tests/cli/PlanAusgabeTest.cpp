/*
 * Checks the path from a staffed week to its printed plan: Tagesplan or Wochenplan turns the
 * shifts into columns of blocks, and PlanCsv and PlanTabelle make text from those. Tests staff a
 * standard week by shift number, where workplace p has its early shift at 2p and its late one at
 * 2p + 1, each with 13 blocks; the plan puts them below each other as blocks 1 to 26. The CSV
 * tests find rows by arithmetic, days first, then workplaces, then blocks, so a changed workplace
 * or block count moves the expected indexes.
 */
#include "CliHilfen.h"
#include "uArbeitsplatzArten.h"
#include "uFehler.h"
#include "uPlanAusgabe.h"
#include "uStandardWoche.h"
#include "uTagesplan.h"

#include <gtest/gtest.h>

namespace
{

// Names as record bytes (Windows-1252).
TMitarbeiter &Person(TMaListe &liste, std::string_view nachname, std::string_view vorname, int nr)
{
    // Callers keep several of these references and compare their addresses with the blocks of the
    // plan, so a reference must stay valid when further employees are added.
    TMitarbeiter &m = liste.Lager().Neu();
    m.SetNachname(nachname);
    m.SetVorname(vorname);
    m.SetPersNr(nr);
    return m;
}

void Besetze(TSchicht &schicht, TMitarbeiter &m, int bloecke)
{
    for (int i = 0; i < bloecke; ++i)
        schicht.GetBesetzung().Append(&m);
}

} // namespace

TEST(Tagesplan, LegtFrueheUndSpaeteSchichtUntereinanderWieDasGitter)
{
    TMaListe liste;
    TMitarbeiter &a = Person(liste, "A", "a", 1);
    TMitarbeiter &b = Person(liste, "B", "b", 2);
    TMitarbeiter &c = Person(liste, "C", "c", 3);
    auto woche = ErzeugeStandardWoche();
    TTag &tag = woche->GetTag(2);
    // Büffet 1 early only in part, late in full; Büffet 2 early with more
    // entries than blocks; Küche 1 late in part; Spüle 1 empty.
    Besetze(tag.GetSchicht(0), a, 4);
    Besetze(tag.GetSchicht(1), b, 13);
    // 15 entries for 13 blocks: the two extra ones must not run over into the late shift below, so
    // 13 blocks of c and 13 open ones are expected.
    Besetze(tag.GetSchicht(2), c, 15);
    Besetze(tag.GetSchicht(5), a, 1);

    const TTagesplan plan = Tagesplan(tag);

    EXPECT_EQ(plan.nr, 2);
    ASSERT_EQ(plan.spalten.size(), 4u);
    const std::vector<std::string> namen { plan.spalten[0].name, plan.spalten[1].name,
        plan.spalten[2].name, plan.spalten[3].name };
    EXPECT_EQ(namen,
        (std::vector<std::string> { std::string(ArtBueffet) + " 1", std::string(ArtBueffet) + " 2",
            std::string(ArtKueche) + " 1", std::string(ArtSpuele) + " 1" }));
    auto bloecke = [&](std::size_t spalte) {
        return std::vector<const TMitarbeiter *>(
            plan.spalten[spalte].bloecke.begin(), plan.spalten[spalte].bloecke.end());
    };
    using Folge = std::vector<const TMitarbeiter *>;
    auto mal = [](int n, const TMitarbeiter *m) { return Folge(static_cast<std::size_t>(n), m); };
    auto verbunden = [](Folge a, const Folge &b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // 4 of a, 9 open and 13 of b make 26 blocks: the late shift starts at block 14 even though the
    // early one has only 4 entries.
    EXPECT_EQ(bloecke(0), verbunden(verbunden(mal(4, &a), mal(9, nullptr)), mal(13, &b)));
    EXPECT_EQ(bloecke(1), verbunden(mal(13, &c), mal(13, nullptr)));
    EXPECT_EQ(bloecke(2), verbunden(mal(13, nullptr), verbunden(mal(1, &a), mal(12, nullptr))));
    EXPECT_EQ(bloecke(3), mal(26, nullptr));
    EXPECT_FALSE(plan.Vollstaendig());
}

TEST(Tagesplan, VollstaendigNurOhneOffenenBlock)
{
    TMaListe liste;
    TMitarbeiter &a = Person(liste, "A", "a", 1);
    auto woche = ErzeugeStandardWoche();
    for (int t = ErsterTag; t <= LetzterTag; ++t) {
        for (int s = 0; s < 8; ++s)
            Besetze(woche->GetTag(t).GetSchicht(s), a, 13);
    }
    EXPECT_TRUE(Vollstaendig(Wochenplan(*woche)));

    // One block missing on Samstag's last shift is enough.
    woche->GetTag(6).GetSchicht(7).GetBesetzung().Last();
    // Delete() removes the entry Last() went to. That leaves 12 entries in shift 7, so block 26 of
    // Spüle 1 is the only open one in the week.
    woche->GetTag(6).GetSchicht(7).GetBesetzung().Delete();
    const std::vector<TTagesplan> tage = Wochenplan(*woche);
    EXPECT_TRUE(tage[4].Vollstaendig());
    EXPECT_FALSE(tage[5].Vollstaendig());
    EXPECT_FALSE(Vollstaendig(tage));
}

TEST(Tagesplan, NamenUndZeitenDerTageUndBloecke)
{
    const struct {
        int tag;
        std::string_view name;
    } tage[] = { { 1, "Montag" }, { 4, "Donnerstag" }, { 6, "Samstag" } };
    for (const auto &t : tage)
        EXPECT_EQ(TagName(t.tag), t.name);
    // Blocks start every half hour from 7:30 with one jump: block 9 starts at 11:30, block 10 at
    // 12:30. From 14:30 for block 14, twelve half hours lead to 20:30 for block 26.
    const struct {
        int block;
        std::string_view zeit;
    } bloecke[] = { { 1, "7:30" }, { 9, "11:30" }, { 10, "12:30" }, { 13, "14:00" },
        { 14, "14:30" }, { 26, "20:30" } };
    for (const auto &b : bloecke)
        EXPECT_EQ(BlockZeit(b.block), b.zeit) << b.block;
    for (const int falsch : { 0, 7 })
        EXPECT_THROW(TagName(falsch), EBereichsfehler) << falsch;
    for (const int falsch : { 0, 27 })
        EXPECT_THROW(BlockZeit(falsch), EBereichsfehler) << falsch;
}

TEST(PlanCsv, SetztFelderMitTrennzeichenOderAnfuehrungszeichenInAnfuehrungszeichen)
{
    // A field with a separator or a quotation mark is expected in quotation marks, with marks
    // inside it doubled. Apostrophes and blanks need none, and empty names still leave their two
    // fields in the row.
    const struct {
        std::string_view nachname;
        std::string_view vorname;
        std::string_view felder;
    } faelle[] = {
        { "Meier", "Anna", "Meier;Anna" },
        { "Meier;Huber", "Anna", "\"Meier;Huber\";Anna" },
        { "Meier", "\"Anni\"", "Meier;\"\"\"Anni\"\"\"" },
        { "O'Neil", "Ann Kathrin", "O'Neil;Ann Kathrin" },
        { "", "", ";" },
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.felder);
        TMaListe liste;
        TMitarbeiter &m = Person(liste, fall.nachname, fall.vorname, 5);
        auto woche = ErzeugeStandardWoche();
        Besetze(woche->GetTag(1).GetSchicht(0), m, 13);

        const std::vector<std::string> zeilen = Zeilen(PlanCsv(Wochenplan(*woche)));

        // The header plus 6 days of 4 workplaces with 26 blocks gives 625 lines, as open blocks
        // get a row too.
        ASSERT_EQ(zeilen.size(), 1u + 6 * 4 * 26);
        EXPECT_EQ(zeilen[1], ";Montag;Büffet 1;früh;1;7:30;" + std::string(fall.felder) + ";5;");
    }
}

TEST(PlanCsv, ArbeitsplatzOhneNamenUndWeitereArbeitsplaetzeFolgenDerReiheDesTages)
{
    TMaListe liste;
    TMitarbeiter &m = Person(liste, "Kurz", "Kai", 9);
    auto woche = ErzeugeStandardWoche();
    // New workplaces go behind the four standard ones: Küche 2 gets shifts 8 and 9, the next one
    // 10 and 11. Shift 9, staffed below, is therefore the late shift of Küche 2.
    woche->AddArbeitsplatz(ArtKueche, 13, 26);
    woche->AddArbeitsplatz("Bar", 13, 26);
    Besetze(woche->GetTag(3).GetSchicht(9), m, 2);

    const std::vector<std::string> zeilen = Zeilen(PlanCsv(Wochenplan(*woche)));

    ASSERT_EQ(zeilen.size(), 1u + 6 * 6 * 26);
    // Mittwoch is the third day, Küche 2 its fifth workplace.
    const std::size_t kueche2 = 1 + 2 * 6 * 26 + 4 * 26;
    // kueche2 is 1 + 312 + 104 = 417, the row of block 1. Block b stands at kueche2 + b - 1, so +
    // 13 is block 14, the first late one.
    EXPECT_EQ(zeilen[kueche2 + 13], ";Mittwoch;Küche 2;spät;14;14:30;Kurz;Kai;9;");
    EXPECT_EQ(zeilen[kueche2 + 14], ";Mittwoch;Küche 2;spät;15;15:00;Kurz;Kai;9;");
    EXPECT_EQ(zeilen[kueche2 + 15], ";Mittwoch;Küche 2;spät;16;15:30;;;;");
    EXPECT_EQ(zeilen[kueche2 + 26], ";Mittwoch;;früh;1;7:30;;;;");
}

// A block opened between staffed ones stays open in its row, and pinned
// blocks say so in the last column.
TEST(PlanCsv, FestgehalteneBloeckeUndLueckenStehenInIhrerZeile)
{
    TMaListe liste;
    TMitarbeiter &m = Person(liste, "Kurz", "Kai", 9);
    auto woche = ErzeugeStandardWoche();
    TSchicht &frueh = woche->GetTag(1).GetSchicht(0);
    Besetze(frueh, m, 4);
    // SetBlock counts from 0 and the rows from 1: index 1 is block 2, index 3 is block 4. Emptying
    // block 2 must not let the entries behind it move up.
    frueh.SetBlock(1, nullptr, false);
    frueh.SetBlock(3, &m, true);

    const std::vector<std::string> zeilen = Zeilen(PlanCsv(Wochenplan(*woche)));

    EXPECT_EQ(zeilen[1], ";Montag;Büffet 1;früh;1;7:30;Kurz;Kai;9;");
    EXPECT_EQ(zeilen[2], ";Montag;Büffet 1;früh;2;8:00;;;;");
    EXPECT_EQ(zeilen[3], ";Montag;Büffet 1;früh;3;8:30;Kurz;Kai;9;");
    EXPECT_EQ(zeilen[4], ";Montag;Büffet 1;früh;4;9:00;Kurz;Kai;9;ja");
    EXPECT_EQ(zeilen[5], ";Montag;Büffet 1;früh;5;9:30;;;;");
    const std::string tabelle = PlanTabelle(Wochenplan(*woche));
    EXPECT_NE(tabelle.find("8:00   2      ??"), std::string::npos) << tabelle.substr(0, 400);
}

// Dated days lead their rows with the ISO date; anything that is no date
// of the day's form leaves the field empty.
TEST(PlanCsv, DatumStehtAlsIsoDatumVorn)
{
    TMaListe liste;
    TMitarbeiter &m = Person(liste, "Kurz", "Kai", 9);
    auto woche = ErzeugeStandardWoche();
    woche->GetTag(1).SetDatum("21.12.2026");
    woche->GetTag(6).SetDatum("02.01.2027");
    Besetze(woche->GetTag(1).GetSchicht(0), m, 1);

    const std::vector<std::string> zeilen = Zeilen(PlanCsv(Wochenplan(*woche)));

    EXPECT_EQ(zeilen[1], "2026-12-21;Montag;Büffet 1;früh;1;7:30;Kurz;Kai;9;");
    EXPECT_EQ(zeilen.back(), "2027-01-02;Samstag;Spüle 1;spät;26;20:30;;;;");
    EXPECT_EQ(zeilen[1 + 4 * 26], ";Dienstag;Büffet 1;früh;1;7:30;;;;");
    // The form is strict: one-digit parts, a letter, hyphens or a fifth digit in the year each
    // give an empty text rather than an error.
    const struct {
        std::string_view datum;
        std::string_view iso;
    } faelle[] = { { "21.12.2026", "2026-12-21" }, { "1.1.00", "" }, { "", "" },
        { "21.12.202a", "" }, { "21-12-2026", "" }, { "21.12.20266", "" } };
    for (const auto &fall : faelle)
        EXPECT_EQ(IsoAusDatum(fall.datum), fall.iso) << fall.datum;
}

TEST(PlanTabelle, SpaltenStehenBuendigAuchMitUmlauten)
{
    TMaListe liste;
    // Öz Ülkü
    TMitarbeiter &m = Person(liste, "\xD6z", "\xDClk\xFC", 7);
    auto woche = ErzeugeStandardWoche();
    Besetze(woche->GetTag(1).GetSchicht(4), m, 13);

    const std::vector<std::string> zeilen = Zeilen(PlanTabelle(Wochenplan(*woche)));

    // Montag, header, rule, 26 rows.
    ASSERT_GE(zeilen.size(), 29u);
    EXPECT_EQ(zeilen[0], "Montag");
    // The column of Küche 1 starts at the same character in every line, and
    // so does the one of Spüle 1 after it.
    auto zeichenBis = [](const std::string &zeile, const std::string &text, std::size_t ab = 0) {
        // find gives a byte position, but columns line up by character. The count therefore leaves
        // out UTF-8 continuation bytes (10xxxxxx): "Öz, Ülkü (7)" has 12 characters in 15 bytes.
        const std::size_t byte = zeile.find(text, ab);
        if (byte == std::string::npos)
            return std::string::npos;
        return static_cast<std::size_t>(
            std::count_if(zeile.begin(), zeile.begin() + static_cast<std::ptrdiff_t>(byte),
                [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
    };
    const std::size_t kueche = zeichenBis(zeilen[1], "Küche 1");
    const std::size_t spuele = zeichenBis(zeilen[1], "Spüle 1");
    ASSERT_NE(kueche, std::string::npos);
    ASSERT_NE(spuele, std::string::npos);
    const std::string name = "Öz, Ülkü (7)";
    for (std::size_t z = 3; z < 3 + 13; ++z) {
        EXPECT_EQ(zeichenBis(zeilen[z], name), kueche) << zeilen[z];
        EXPECT_EQ(zeichenBis(zeilen[z], "??", zeilen[z].find(name) + name.size()), spuele)
            << zeilen[z];
    }
    EXPECT_EQ(zeilen[2].find_first_not_of("- "), std::string::npos);
    // No line ends in blanks.
    for (const std::string &zeile : zeilen)
        EXPECT_TRUE(zeile.empty() || zeile.back() != ' ') << zeile;
}

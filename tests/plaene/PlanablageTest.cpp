// Weeks kept and read back: pins, open blocks between staffed ones, whole
// weeks replaced, single edits all or nothing, and the sums for the hours
// page.

#include "PlaeneHilfen.h"

#include "uFehler.h"

#include <filesystem>

#include <sys/wait.h>
#include <unistd.h>

namespace
{

// Drives TPlanablage through weeks built in memory: a week is saved or edited, loaded again, and
// compared with an expected TGehalteneWoche that received the same changes by hand. Where equality
// of weeks is not enough, the tests also count rows with SQL or compare the bytes of the file
// before and after. The first handle opened on a file for editing holds the right to write until
// it is destroyed, which is why inner scopes close one handle before the next is opened.
// Workplaces are counted from 0, days and blocks from 1.
const TKalenderwoche KW52 { 2026, 52 };

// Monday at Büffet 1: Anna 1..10 (pinned 3..5), open 11..12, Bernd 13..20;
// Saturday at Spüle 1: Berta on 26 alone, an open pinned block at 1; and a
// fifth workplace of no known kind.
TGehalteneWoche BeispielWoche()
{
    // LeereWoche supplies workplaces 0 to 3, so the one added below gets index 4, and 5 is the
    // first index that does not exist.
    TGehalteneWoche woche = LeereWoche(KW52);
    TPlanArbeitsplatz fremd;
    fremd.Name = "";
    fremd.Art = "Bar";
    fremd.FruehEnde = 10;
    fremd.SpaetEnde = 20;
    woche.Arbeitsplaetze.push_back(fremd);
    for (int b = 1; b <= 10; ++b)
        woche.Setze(1, 0, b, Anna, b >= 3 && b <= 5);
    for (int b = 13; b <= 20; ++b)
        woche.Setze(1, 0, b, Bernd, false);
    woche.Setze(6, 3, 26, Berta, true);
    // A pin without a person: PersonIn gives nullptr for this block, yet it is not the same as an
    // untouched one, so storage has to keep it too.
    woche.Block(6, 3, 1).Festgehalten = true;
    woche.Setze(3, 4, 7, Anna, false);
    return woche;
}

TEST_F(PlaeneTest, NieGeplanteWocheIstLeer)
{
    TPlanablage ablage(datei);
    EXPECT_FALSE(ablage.NurLesend());
    EXPECT_FALSE(ablage.LadeWoche(KW52).has_value());
    EXPECT_TRUE(ablage.GehalteneWochen(2026).empty());
}

TEST_F(PlaeneTest, WocheMitPinsUndLueckenKommtGleichZurueck)
{
    const TGehalteneWoche woche = BeispielWoche();
    {
        TPlanablage ablage(datei);
        ablage.SpeichereWoche(woche);
    }
    TPlanablage ablage(datei);
    const auto geladen = ablage.LadeWoche(KW52);
    ASSERT_TRUE(geladen.has_value());
    EXPECT_EQ(*geladen, woche);
    // Spelled out what the comparison covers.
    ASSERT_EQ(geladen->Arbeitsplaetze.size(), 5u);
    // The literal is split because a hex escape takes in every hex digit that follows: unsplit,
    // the c of che would become part of \xFC.
    EXPECT_EQ(geladen->Arbeitsplaetze[2].Name,
        "K\xFC"
        "che 1");
    EXPECT_EQ(geladen->Arbeitsplaetze[4].Art, "Bar");
    EXPECT_EQ(geladen->Arbeitsplaetze[4].FruehEnde, 10);
    EXPECT_EQ(geladen->Arbeitsplaetze[4].SpaetEnde, 20);
    ASSERT_NE(geladen->PersonIn(1, 0, 1), nullptr);
    EXPECT_EQ(*geladen->PersonIn(1, 0, 1), Anna);
    EXPECT_FALSE(geladen->Block(1, 0, 2).Festgehalten);
    EXPECT_TRUE(geladen->Block(1, 0, 3).Festgehalten);
    EXPECT_TRUE(geladen->Block(1, 0, 5).Festgehalten);
    EXPECT_FALSE(geladen->Block(1, 0, 6).Festgehalten);
    EXPECT_EQ(geladen->PersonIn(1, 0, 11), nullptr);
    EXPECT_EQ(geladen->PersonIn(1, 0, 12), nullptr);
    EXPECT_EQ(*geladen->PersonIn(1, 0, 13), Bernd);
    EXPECT_EQ(*geladen->PersonIn(6, 3, 26), Berta);
    EXPECT_EQ(geladen->PersonIn(6, 3, 1), nullptr);
    EXPECT_TRUE(geladen->Block(6, 3, 1).Festgehalten);
    EXPECT_EQ(geladen->PersonIn(2, 0, 1), nullptr);
    // Only the other weeks stay unplanned.
    EXPECT_FALSE(ablage.LadeWoche({ 2026, 51 }).has_value());
    EXPECT_FALSE(ablage.LadeWoche({ 2025, 52 }).has_value());
}

TEST_F(PlaeneTest, NamenBleibenBytegenau)
{
    TGehalteneWoche woche = LeereWoche(KW52);
    // Every byte Windows-1252 has, including the five it leaves undefined.
    std::string alle;
    // Starts at 1, leaving out NUL, so byte n stands at index n - 1 and alle has 255 characters.
    for (int byte = 1; byte < 256; ++byte)
        alle += static_cast<char>(byte);
    // The surname gets bytes 1 to 128 and the first name bytes 128 to 255, so byte 128 occurs in
    // both. The negative number has to come back unchanged as well.
    const TPlanPerson seltsam { -5, alle.substr(0, 128), alle.substr(127) };
    woche.Setze(2, 1, 14, seltsam, false);
    TPlanablage ablage(datei);
    ablage.SpeichereWoche(woche);
    const auto geladen = ablage.LadeWoche(KW52);
    ASSERT_TRUE(geladen.has_value());
    ASSERT_NE(geladen->PersonIn(2, 1, 14), nullptr);
    EXPECT_EQ(*geladen->PersonIn(2, 1, 14), seltsam);
    // In the file itself the names are UTF-8.
    EXPECT_EQ(ablage.Datenbank().Ausfuehren("SELECT nachname FROM person WHERE persnr = 17"),
        std::nullopt);
    woche.Setze(2, 1, 15, Anna, false);
    ablage.SpeichereWoche(woche);
    EXPECT_EQ(
        ablage.Datenbank().Ausfuehren("SELECT nachname FROM person WHERE persnr = 17"), "Müller");
}

TEST_F(PlaeneTest, SpeichernErsetztDieGanzeWoche)
{
    TPlanablage ablage(datei);
    ablage.SpeichereWoche(BeispielWoche());
    TGehalteneWoche andere = LeereWoche(KW52);
    andere.Arbeitsplaetze.pop_back();
    andere.Setze(4, 2, 20, Bernd, true);
    ablage.SpeichereWoche(andere);
    const auto geladen = ablage.LadeWoche(KW52);
    ASSERT_TRUE(geladen.has_value());
    EXPECT_EQ(*geladen, andere);
    EXPECT_EQ(geladen->Arbeitsplaetze.size(), 3u);
    EXPECT_EQ(geladen->PersonIn(1, 0, 1), nullptr);
    // Counts over the whole tables reveal leftovers that loading might pass over: Bernd's single
    // block makes one row, the three workplaces three.
    EXPECT_EQ(ablage.Datenbank().Ausfuehren("SELECT count(*) FROM belegung"), "1");
    EXPECT_EQ(ablage.Datenbank().Ausfuehren("SELECT count(*) FROM arbeitsplatz"), "3");
}

TEST_F(PlaeneTest, FehlerhafteWocheSchreibtNichts)
{
    TPlanablage ablage(datei);
    ablage.SpeichereWoche(BeispielWoche());
    TGehalteneWoche kaputt = LeereWoche(KW52);
    // No person was put into this week, so the 3 refers to nobody.
    kaputt.Block(1, 0, 1).Person = 3;
    EXPECT_THROW(ablage.SpeichereWoche(kaputt), EBereichsfehler);
    // By ISO 8601 the year 2025 ends with week 52, while 2026 does have a week 53.
    TGehalteneWoche ohneWoche = LeereWoche({ 2025, 53 });
    EXPECT_THROW(ablage.SpeichereWoche(ohneWoche), EBereichsfehler);
    // kaputt bears the same week number as the stored week, so a replacement that deleted first
    // and failed later would show here.
    EXPECT_EQ(ablage.LadeWoche(KW52), BeispielWoche());
    EXPECT_EQ(ablage.GehalteneWochen(2025).size(), 0u);
}

TEST_F(PlaeneTest, AenderungenTreffenNurIhreBloecke)
{
    TPlanablage ablage(datei);
    TGehalteneWoche erwartet = BeispielWoche();
    ablage.SpeichereWoche(erwartet);

    // Into the middle of Anna's stretch, freeing a pinned block, filling a
    // gap, a new person, and a second column in the same edit.
    const std::vector<TBlockAenderung> aenderung {
        { 1, 0, 4, std::nullopt, false },
        { 1, 0, 7, Bernd, true },
        { 1, 0, 11, Berta, true },
        { 1, 0, 12, std::nullopt, true },
        { 5, 2, 1, TPlanPerson { 99, "Neu", "Nina" }, true },
    };
    ablage.SchreibeAenderung(KW52, aenderung);
    // The expected week takes the same five edits through its own methods. Block 4 lies inside the
    // pinned stretch 3..5, so 3 and 5 must stay Anna's and pinned.
    erwartet.Freigeben(1, 0, 4);
    erwartet.Setze(1, 0, 7, Bernd, true);
    erwartet.Setze(1, 0, 11, Berta, true);
    erwartet.Block(1, 0, 12).Festgehalten = true;
    erwartet.Setze(5, 2, 1, { 99, "Neu", "Nina" }, true);
    EXPECT_EQ(ablage.LadeWoche(KW52), erwartet);

    // Pinning what is staffed keeps the person.
    ablage.SchreibeAenderung(KW52, { { 1, 0, 13, Bernd, true } });
    erwartet.Block(1, 0, 13).Festgehalten = true;
    EXPECT_EQ(ablage.LadeWoche(KW52), erwartet);
    // Emptying a column leaves no rows behind.
    std::vector<TBlockAenderung> leeren;
    // Runs over staffed, open and pinned blocks alike: freeing one that is already open has to
    // pass without error, and the pin on the open block 12 must go too.
    for (int b = 1; b <= PlanBloecke; ++b) {
        leeren.push_back({ 1, 0, b, std::nullopt, false });
        erwartet.Freigeben(1, 0, b);
    }
    ablage.SchreibeAenderung(KW52, leeren);
    EXPECT_EQ(ablage.LadeWoche(KW52), erwartet);
    EXPECT_EQ(
        ablage.Datenbank().Ausfuehren("SELECT count(*) FROM belegung WHERE tag = 1 AND platz = 0"),
        "0");
}

// SQLite numbers rows with any integer: a person whose row has the number
// 0 (put there by another program, or the next one after a row -1) stays
// in her blocks like anyone else, kept as a whole week and by single edits.
TEST_F(PlaeneTest, PersonMitZeilennummerNullBleibtEingeplant)
{
    const struct {
        const char *name;
        const char *zeile;
    } faelle[] = {
        { "Annas Zeile hat die Nummer 0", "INSERT INTO person VALUES (0, 17, 'Müller', 'Anna')" },
        { "die Nummer nach -1 ist 0", "INSERT INTO person VALUES (-1, 1, 'Alt', 'Otto')" },
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.name);
        std::filesystem::remove(datei);
        {
            TPlanablage neu(datei);
        }
        TSqlDatenbank(datei, false, false).Ausfuehren(fall.zeile);
        TPlanablage ablage(datei);

        TGehalteneWoche woche = LeereWoche(KW52);
        woche.Setze(1, 0, 1, Anna, false);
        woche.Setze(1, 0, 2, Anna, true);
        ablage.SpeichereWoche(woche);
        EXPECT_EQ(ablage.LadeWoche(KW52), woche);

        // An edit in the same column writes Anna's blocks anew.
        ablage.SchreibeAenderung(KW52, { { 1, 0, 5, Bernd, false } });
        woche.Setze(1, 0, 5, Bernd, false);
        EXPECT_EQ(ablage.LadeWoche(KW52), woche);
        ablage.SchreibeAenderung(KW52, { { 1, 0, 6, Anna, false } });
        woche.Setze(1, 0, 6, Anna, false);
        EXPECT_EQ(ablage.LadeWoche(KW52), woche);
    }
}

// A workplace whose shift bounds make no day (from another program, or
// damaged) refuses the week as unreadable instead of failing half-way
// while the day is built.
TEST_F(PlaeneTest, SchichtgrenzenOhneTagMachenDieWocheUnlesbar)
{
    const struct {
        const char *name;
        const char *grenzen;
    } faelle[] = {
        { "Frühschicht bis zur größten Zahl", "frueh_ende = 2147483647" },
        { "Frühschicht leer", "frueh_ende = 0" },
        { "Spätschicht vor der Frühschicht", "frueh_ende = 20, spaet_ende = 14" },
        { "Spätschicht über den Tag hinaus", "spaet_ende = 27" },
        { "jenseits von 32 Bit", "spaet_ende = 4294967322" },
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.name);
        std::filesystem::remove(datei);
        {
            TPlanablage ablage(datei);
            ablage.SpeichereWoche(BeispielWoche());
        }
        TSqlDatenbank(datei, false, false)
            .Ausfuehren(std::string("UPDATE arbeitsplatz SET ") + fall.grenzen + " WHERE nr = 1");
        TPlanablage ablage(datei);
        try {
            ablage.LadeWoche(KW52);
            ADD_FAILURE() << "the week was read";
        } catch (const EPlandateiFehler &fehler) {
            EXPECT_EQ(fehler.Art(), EPlandateiFehler::TArt::NichtLesbar) << fehler.what();
        }
    }
    // The bounds this program keeps read as they are.
    std::filesystem::remove(datei);
    TPlanablage ablage(datei);
    ablage.SpeichereWoche(BeispielWoche());
    EXPECT_EQ(ablage.LadeWoche(KW52), BeispielWoche());
}

TEST_F(PlaeneTest, FehlerhafteAenderungSchreibtNichtsDavon)
{
    TPlanablage ablage(datei);
    ablage.SpeichereWoche(BeispielWoche());
    const std::string vorher = DateiLesen(datei);
    // The first change is fine; the workplace of the second is not there.
    EXPECT_THROW(
        ablage.SchreibeAenderung(KW52, { { 1, 0, 1, Bernd, true }, { 2, 5, 1, Bernd, true } }),
        EBereichsfehler);
    // Days run from 1 to 6 and blocks from 1 to 26, so 7 and 27 are the first values past the end.
    EXPECT_THROW(ablage.SchreibeAenderung(KW52, { { 7, 0, 1, Bernd, true } }), EBereichsfehler);
    EXPECT_THROW(ablage.SchreibeAenderung(KW52, { { 1, 0, 27, Bernd, true } }), EBereichsfehler);
    try {
        // An edit needs a saved week to apply to; it does not create one.
        ablage.SchreibeAenderung({ 2026, 51 }, { { 1, 0, 1, Bernd, true } });
        ADD_FAILURE() << "a week not kept took an edit";
    } catch (const EFehler &fehler) {
        EXPECT_STREQ(fehler.what(), "Die Woche KW 51/2026 ist noch nicht gespeichert");
    }
    EXPECT_EQ(ablage.LadeWoche(KW52), BeispielWoche());
    EXPECT_FALSE(ablage.LadeWoche({ 2026, 51 }).has_value());
    EXPECT_EQ(DateiLesen(datei), vorher);
}

TEST_F(PlaeneTest, GehalteneWochenUndGeplanteBloecke)
{
    TPlanablage ablage(datei);
    // 2026-W01 (begins 29.12.2025), W02, W52, W53 and 2027-W01.
    for (const TKalenderwoche kw :
        { TKalenderwoche { 2026, 53 }, { 2026, 1 }, { 2026, 52 }, { 2027, 1 }, { 2026, 2 } }) {
        // The weeks are saved out of order, so the ascending lists below cannot stem from the
        // order of saving. Anna's blocks stop at the 26 a day has, so weeks 52 and 53 both give
        // her 26.
        TGehalteneWoche woche = LeereWoche(kw);
        // Anna: kw.Nr blocks on Monday; Bernd 13 on Tuesday; Berta 1.
        for (int b = 1; b <= std::min(kw.Nr, 26); ++b)
            woche.Setze(1, 0, b, Anna, b % 2 == 0);
        for (int b = 14; b <= 26; ++b)
            woche.Setze(2, 1, b, Bernd, false);
        woche.Setze(3, 3, 5, Berta, false);
        ablage.SpeichereWoche(woche);
    }
    // Weeks belong to their ISO year, not to the date they begin: week 1 counts for 2026 although
    // its Monday lies in 2025, and 2025 stays empty.
    EXPECT_EQ(ablage.GehalteneWochen(2026),
        (std::vector<TKalenderwoche> { { 2026, 1 }, { 2026, 2 }, { 2026, 52 }, { 2026, 53 } }));
    EXPECT_EQ(ablage.GehalteneWochen(2027), (std::vector<TKalenderwoche> { { 2027, 1 } }));
    EXPECT_TRUE(ablage.GehalteneWochen(2025).empty());

    using G = TPlanablage::TGeplant;
    // Up to week 52: Anna 1 + 2 + 26 blocks; Bernd and Berta, sharing number
    // 4, apart.
    EXPECT_EQ(ablage.GeplanteBloecke(2026, 52),
        (std::vector<G> { { Bernd, 39 }, { Berta, 3 }, { Anna, 29 } }));
    EXPECT_EQ(ablage.GeplanteBloecke(2026, 1),
        (std::vector<G> { { Bernd, 13 }, { Berta, 1 }, { Anna, 1 } }));
    // The last week counts too: week 53 adds 13, 1 and 26 to the sums up to week 52, so 39 + 13 =
    // 52, 3 + 1 = 4 and 29 + 26 = 55. Pinned and unpinned blocks count alike.
    EXPECT_EQ(ablage.GeplanteBloecke(2026, 53),
        (std::vector<G> { { Bernd, 52 }, { Berta, 4 }, { Anna, 55 } }));
    EXPECT_EQ(ablage.GeplanteBloecke(2027, 1),
        (std::vector<G> { { Bernd, 13 }, { Berta, 1 }, { Anna, 1 } }));
    EXPECT_TRUE(ablage.GeplanteBloecke(2025, 53).empty());
}

TEST_F(PlaeneTest, ZweiterGriffLiestNurUndSagtWarum)
{
    TPlanablage erster(datei);
    ASSERT_FALSE(erster.NurLesend());
    TPlanablage zweiter(datei);
    ASSERT_TRUE(zweiter.NurLesend());
    const std::string meldung = "Die Plandatei " + datei
        + " ist in einem anderen Fenster geöffnet; Pläne werden hier nur gelesen, Änderungen "
          "nicht gespeichert";
    EXPECT_EQ(zweiter.NurLesendGrund(), meldung);

    // zweiter was opened while the file held no week, so what it loads next must be read from the
    // file at that moment.
    erster.SpeichereWoche(BeispielWoche());
    // The reader sees what the writer kept.
    EXPECT_EQ(zweiter.LadeWoche(KW52), BeispielWoche());
    try {
        zweiter.SpeichereWoche(LeereWoche(KW52));
        ADD_FAILURE() << "the read-only handle wrote";
    } catch (const EPlandateiFehler &fehler) {
        EXPECT_EQ(fehler.Art(), EPlandateiFehler::TArt::NurLesend);
        EXPECT_EQ(fehler.what(), meldung);
    }
    EXPECT_THROW(zweiter.SchreibeAenderung(KW52, { { 1, 0, 1, Bernd, true } }), EPlandateiFehler);
    EXPECT_EQ(erster.LadeWoche(KW52), BeispielWoche());
}

TEST_F(PlaeneTest, AndererProzessLiestNurBisDerErsteSchliesst)
{
    // What a child process makes of the file: 0 writable, 1 read-only and
    // sees the week, 2 anything else.
    const auto kind = [&] {
        // The child inherits a copy of the parent's memory, open handles included, and so must
        // leave through _exit, which runs neither destructors nor exit handlers of the test
        // program.
        const pid_t pid = ::fork();
        if (pid == 0) {
            // Stays 2 when opening or loading throws; the catch-all also keeps an exception from
            // reaching the test framework inside the child.
            int ergebnis = 2;
            try {
                TPlanablage ablage(datei);
                if (!ablage.NurLesend())
                    ergebnis = 0;
                else if (ablage.LadeWoche(KW52) == BeispielWoche())
                    ergebnis = 1;
            } catch (...) {
            }
            ::_exit(ergebnis);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    {
        TPlanablage erster(datei);
        erster.SpeichereWoche(BeispielWoche());
        EXPECT_EQ(kind(), 1);
    }
    // erster is closed by now and the file still holds the week, so 0 shows that the lock was
    // released, not that the file is new.
    EXPECT_EQ(kind(), 0);
    // Nor does the lock outlive a handle in this process.
    TPlanablage wieder(datei);
    EXPECT_FALSE(wieder.NurLesend());
}

TEST_F(PlaeneTest, NurLesenLegtNichtsAnUndAendertNichts)
{
    try {
        TPlanablage ablage(datei, TPlanablage::TModus::NurLesen);
        ADD_FAILURE() << "a missing file opened";
    } catch (const EPlandateiFehler &fehler) {
        // Reading mode does not create the file, so a missing one is an error of the kind
        // NichtLesbar rather than an empty plan.
        EXPECT_EQ(fehler.Art(), EPlandateiFehler::TArt::NichtLesbar);
        EXPECT_EQ(fehler.what(),
            "Die Plandatei " + datei + " kann nicht gelesen werden: die Datei ist nicht vorhanden");
    }
    EXPECT_FALSE(std::filesystem::exists(datei));
    {
        TPlanablage ablage(datei);
        ablage.SpeichereWoche(BeispielWoche());
    }
    const std::string vorher = DateiLesen(datei);
    TPlanablage leser(datei, TPlanablage::TModus::NurLesen);
    EXPECT_TRUE(leser.NurLesend());
    EXPECT_EQ(leser.LadeWoche(KW52), BeispielWoche());
    EXPECT_THROW(leser.SpeichereWoche(BeispielWoche()), EPlandateiFehler);
    // A reader does not keep a writer from the file.
    TPlanablage schreiber(datei);
    EXPECT_FALSE(schreiber.NurLesend());
    EXPECT_EQ(DateiLesen(datei), vorher);
}

} // namespace

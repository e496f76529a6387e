// Files this program must not touch: not a database, cut short, damaged,
// someone else's database, or one from a newer version. Each is refused with
// the message that names it, in both modes, and stays byte for byte as it
// was. Then writes that fail half-way (full disk, a file size limit, a
// read-only folder): the message, and the file still holds what it held.

#include "KleinePlatte.h"
#include "PlaeneHilfen.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <set>

namespace fs = std::filesystem;

namespace
{

// Week 52 of 2026 runs from 21 to 27 December, so the absences inserted by the damage cases below
// fall inside it.
const TKalenderwoche KW52 { 2026, 52 };

// A week big enough to span many pages of the file.
TGehalteneWoche GrosseWoche(TKalenderwoche kw, int plaetze, int versatz)
{
    TGehalteneWoche woche;
    woche.Woche = kw;
    for (int p = 0; p < plaetze; ++p) {
        TPlanArbeitsplatz platz;
        platz.Art = std::string(ArtKueche);
        platz.Name = platz.Art + " " + std::to_string(p + 1);
        woche.Arbeitsplaetze.push_back(platz);
        for (int tag = 1; tag <= PlanTage; ++tag)
            for (int b = 1; b <= PlanBloecke; ++b) {
                // b / 5 is a whole-number division, so the person changes within a day in runs:
                // with p = 0, tag = 1 and versatz = 0, blocks 1 to 4 give 3 and blocks 5 to 9 give
                // 4. Another versatz shifts each number, so two weeks of different versatz differ
                // in every block.
                const int nr = (p * 7 + tag * 3 + b / 5 + versatz) % 300;
                // Name and number both follow from nr and versatz, so a number has one name
                // throughout a week. Every third block carries true, so both values of the flag
                // are stored and compared on reading back.
                woche.Setze(tag, p, b,
                    { nr, "Nachname" + std::to_string(nr), "Vorname" + std::to_string(versatz) },
                    b % 3 == 0);
            }
    }
    return woche;
}

// The handle closes when the function returns, which lets the cases below cut or overwrite the
// bytes of a finished file. The 40 workplaces make it large enough for the case that needs more
// than five pages.
void GutePlandatei(const std::string &datei)
{
    TPlanablage ablage(datei);
    ablage.SpeichereWoche(GrosseWoche(KW52, 40, 0));
}

std::set<std::string> Inhalt(const fs::path &verzeichnis)
{
    std::set<std::string> namen;
    for (const auto &eintrag : fs::directory_iterator(verzeichnis))
        namen.insert(eintrag.path().filename().string());
    return namen;
}

// machen is a plain function pointer, so the lambdas below cannot capture anything. grund is not
// copied either: the text it points to must live until the tests have run, which is why the
// composed messages are constants at namespace scope.
struct Fall {
    const char *name;
    void (*machen)(const std::string &datei);
    const char *grund;
};

// GoogleTest finds this by argument lookup and shows the name in its output instead of the raw
// bytes of the struct.
void PrintTo(const Fall &fall, std::ostream *os)
{
    *os << fall.name;
}

class UnlesbarePlandatei : public PlaeneTest, public ::testing::WithParamInterface<Fall>
{
};

TEST_P(UnlesbarePlandatei, WirdAbgelehntUndBleibtUnberuehrt)
{
    GetParam().machen(datei);
    const std::string vorher = DateiLesen(datei);
    // An empty file counts as a new one and would be opened, so a case that produced nothing must
    // stop here.
    ASSERT_FALSE(vorher.empty());
    // Both modes work on the same file one after the other, so the second also meets whatever the
    // first attempt left behind.
    for (const auto modus : { TPlanablage::TModus::Bearbeiten, TPlanablage::TModus::NurLesen }) {
        try {
            TPlanablage ablage(datei, modus);
            ADD_FAILURE() << "opened";
        } catch (const EPlandateiFehler &fehler) {
            EXPECT_EQ(fehler.Art(), EPlandateiFehler::TArt::NichtLesbar);
            EXPECT_EQ(fehler.what(),
                "Die Plandatei " + datei + " kann nicht gelesen werden: " + GetParam().grund);
        }
        EXPECT_EQ(DateiLesen(datei), vorher);
        // The lock file may stay behind. Anything else, such as a journal next to the database,
        // would mean that the refused opening had started to write.
        std::set<std::string> erlaubt { "plaene.db", "plaene.db-sperre" };
        for (const std::string &name : Inhalt(verzeichnis.Pfad()))
            EXPECT_TRUE(erlaubt.count(name)) << name;
    }
}

const char *const Beschaedigt = "die Datei ist beschädigt oder unvollständig";

// The version this program writes, and the messages that name it.
const std::string Version = std::to_string(TPlanablage::SchemaVersion);
// Version has to be defined above this string, as constants in one file are initialised in the
// order they are written. The number named is one above SchemaVersion, the same sum the case
// writes into the file.
const std::string NeuereVersion = "sie stammt von einer neueren Programmversion (Version "
    + std::to_string(TPlanablage::SchemaVersion + 1) + ", dieses Programm kennt " + Version + ")";
const std::string MinusEins
    = "sie hat eine Version, die dieses Programm nicht kennt (Version -1, dieses Programm kennt "
    + Version + ")";
// The lowest value a signed 32-bit number can hold, and user_version is such a number. It has no
// positive counterpart in 32 bits, so code that negates it would go wrong here and not at -1.
const std::string Kleinste = "sie hat eine Version, die dieses Programm nicht kennt (Version "
                             "-2147483648, dieses Programm kennt "
    + Version + ")";

INSTANTIATE_TEST_SUITE_P(Plandatei, UnlesbarePlandatei,
    ::testing::Values(Fall { "Text",
                          [](const std::string &datei) {
                              // 100 lines of 44 bytes make 4400 bytes, longer than one page of
                              // 4096. The file is refused for how it begins, not for being too
                              // short.
                              std::string text;
                              for (int i = 0; i < 100; ++i)
                                  text += "Das ist keine Datenbank, sondern ein Brief.\n";
                              DateiSchreiben(datei, text);
                          },
                          "keine Plandatei (keine SQLite-Datenbank)" },
        Fall { "Kopf halb",
            [](const std::string &datei) {
                GutePlandatei(datei);
                // The header of an SQLite file is 100 bytes long and opens with a 16-byte
                // signature. At 50 bytes the signature is whole and the rest of the header is cut,
                // so the file counts as damaged and not as something other than a database.
                DateiSchreiben(datei, DateiLesen(datei).substr(0, 50));
            },
            Beschaedigt },
        Fall { "Halbe Datei",
            [](const std::string &datei) {
                GutePlandatei(datei);
                const std::string alles = DateiLesen(datei);
                DateiSchreiben(datei, alles.substr(0, alles.size() / 2));
            },
            Beschaedigt },
        Fall { "Erste Seite",
            [](const std::string &datei) {
                GutePlandatei(datei);
                // Exactly the first page: the header is complete, but the pages it counts on are
                // gone.
                DateiSchreiben(datei, DateiLesen(datei).substr(0, 4096));
            },
            Beschaedigt },
        Fall { "Zerstoerte Seite",
            [](const std::string &datei) {
                GutePlandatei(datei);
                std::string alles = DateiLesen(datei);
                // The loop below overwrites the fourth page, which must exist and must not be the
                // last. A failed ASSERT leaves only this lambda, not the test that called it.
                ASSERT_GT(alles.size(), 5u * 4096);
                // Bytes 12288 to 16383 get a pattern that starts 0, 37, 74. Length and header stay
                // right, so neither gives the damage away.
                for (std::size_t i = 3 * 4096; i < 4 * 4096; ++i)
                    alles[i] = static_cast<char>(i * 37);
                DateiSchreiben(datei, alles);
            },
            Beschaedigt },
        Fall { "Neuere Version",
            [](const std::string &datei) {
                GutePlandatei(datei);
                // The temporary is destroyed at the end of the statement, so the file is closed
                // again before the test reads its bytes.
                TSqlDatenbank(datei, false, false)
                    .Ausfuehren(
                        "PRAGMA user_version = " + std::to_string(TPlanablage::SchemaVersion + 1));
            },
            NeuereVersion.c_str() },
        Fall { "Negative Version",
            [](const std::string &datei) {
                GutePlandatei(datei);
                TSqlDatenbank(datei, false, false).Ausfuehren("PRAGMA user_version = -1");
            },
            MinusEins.c_str() },
        Fall { "Kleinste Version",
            [](const std::string &datei) {
                GutePlandatei(datei);
                TSqlDatenbank(datei, false, false).Ausfuehren("PRAGMA user_version = -2147483648");
            },
            Kleinste.c_str() },
        // A row that breaks a CHECK: the reading and the editing path agree.
        Fall { "Abwesenheit der Art 7",
            [](const std::string &datei) {
                GutePlandatei(datei);
                TSqlDatenbank db(datei, false, false);
                // Without this SQLite itself would refuse the row with art 7.
                db.Ausfuehren("PRAGMA ignore_check_constraints = ON");
                db.Ausfuehren("INSERT INTO abwesenheit (persnr, von, bis, art) "
                              "VALUES (17, '2026-12-21', '2026-12-22', 7)");
            },
            Beschaedigt },
        // An index that no longer matches its table.
        Fall { "Index passt nicht zur Tabelle",
            [](const std::string &datei) {
                GutePlandatei(datei);
                TSqlDatenbank db(datei, false, false);
                // The row has to be there before the definition changes, since an index over an
                // empty table would fit any definition. von and bis differ, so ordering by one is
                // not the same as ordering by the other.
                db.Ausfuehren("INSERT INTO abwesenheit (persnr, von, bis, art) "
                              "VALUES (17, '2026-12-21', '2026-12-23', 0)");
                // SQLite refuses an UPDATE of its schema table unless this is switched on.
                db.Ausfuehren("PRAGMA writable_schema = ON");
                // This replaces only the text of the definition. The entries already stored in the
                // index stay as they were built.
                db.Ausfuehren("UPDATE sqlite_schema SET sql = 'CREATE INDEX abwesenheit_bis "
                              "ON abwesenheit (von)' WHERE name = 'abwesenheit_bis'");
            },
            Beschaedigt },
        Fall { "Fremde Datenbank",
            [](const std::string &datei) {
                // The third argument is true only here, where no file exists yet. The result is a
                // sound database whose user_version is 0, as in a new one, so its contents have to
                // tell it apart.
                TSqlDatenbank(datei, false, true)
                    .Ausfuehren("CREATE TABLE kunden (name TEXT); "
                                "INSERT INTO kunden VALUES ('Anna')");
            },
            "sie enthält fremde Daten und keine Pläne dieses Programms" }),
    [](const auto &info) {
        // GoogleTest allows only letters, digits and underscores in these names, so "Kopf halb"
        // becomes "Kopfhalb". Names must still differ once the blanks are gone. The cast matters
        // because isalnum is undefined for negative char values.
        std::string name;
        for (const char c : std::string(info.param.name))
            if (std::isalnum(static_cast<unsigned char>(c)))
                name += c;
        return name;
    });

TEST_F(PlaeneTest, NeueDateiBekommtSchemaUndVersion)
{
    {
        TPlanablage ablage(datei);
        EXPECT_EQ(ablage.Datenbank().Ausfuehren("PRAGMA user_version"), Version);
        EXPECT_EQ(ablage.Datenbank().Ausfuehren("PRAGMA journal_mode"), "delete");
        // 2 = FULL.
        EXPECT_EQ(ablage.Datenbank().Ausfuehren("PRAGMA synchronous"), "2");
    }
    // An empty file (a crash before the schema was written) is a new one.
    DateiSchreiben(datei, "");
    {
        // Reading only, the handle must not write the schema: it answers as if no week were kept,
        // and the file is still empty afterwards.
        TPlanablage leser(datei, TPlanablage::TModus::NurLesen);
        EXPECT_TRUE(leser.Leer());
        EXPECT_FALSE(leser.LadeWoche(KW52).has_value());
        EXPECT_TRUE(leser.GeplanteBloecke(2026, 53).empty());
    }
    EXPECT_EQ(DateiLesen(datei), "");
    // The same empty file, opened for editing, now gets its schema and takes a week.
    TPlanablage ablage(datei);
    ablage.SpeichereWoche(LeereWoche(KW52));
    EXPECT_EQ(ablage.Datenbank().Ausfuehren("PRAGMA user_version"), Version);
    EXPECT_EQ(ablage.GehalteneWochen(2026).size(), 1u);
}

// The week kept before the fault, read back through a fresh handle.
void PruefeUnversehrt(const std::string &datei, const TGehalteneWoche &erwartet)
{
    TPlanablage ablage(datei);
    EXPECT_EQ(ablage.Datenbank().Ausfuehren("PRAGMA integrity_check"), "ok");
    // LadeWoche returns an optional, so a lost week compares unequal and fails here without being
    // dereferenced.
    EXPECT_EQ(ablage.LadeWoche(erwartet.Woche), erwartet);
    // The list must hold this one week only, which would reveal a row left over from a week whose
    // saving failed.
    EXPECT_EQ(ablage.GehalteneWochen(2026), (std::vector<TKalenderwoche> { erwartet.Woche }));
}

// Compares the message only up to the colon, because the reason after it depends on what stopped
// the write.
void PruefeSchreibfehler(const EPlandateiFehler &fehler, const std::string &datei)
{
    EXPECT_EQ(fehler.Art(), EPlandateiFehler::TArt::NichtGeschrieben);
    const std::string anfang = "Die Plandatei " + datei + " kann nicht geschrieben werden: ";
    EXPECT_EQ(std::string(fehler.what()).substr(0, anfang.size()), anfang) << fehler.what();
}

TEST_F(PlaeneTest, AbgebrochenesSchreibenHinterlaesstNichts)
{
    const TGehalteneWoche alt = GrosseWoche(KW52, 10, 0);
    {
        TPlanablage ablage(datei);
        ablage.SpeichereWoche(alt);
        const auto groesse = fs::file_size(datei);
        {
            // The new week needs more room than the file has; past its size
            // every write stops short, as on a disk that fills up.
            Dateigrenze grenze(groesse);
            // Without a working limit both saves below would succeed and the test would show
            // nothing about failure.
            ASSERT_TRUE(grenze.Aktiv());
            try {
                // This replaces a kept week, eight times as many workplaces over the old ten, so
                // the failure must also bring back the rows already replaced.
                ablage.SpeichereWoche(GrosseWoche(KW52, 80, 1));
                ADD_FAILURE() << "the week was saved beyond the limit";
            } catch (const EPlandateiFehler &fehler) {
                PruefeSchreibfehler(fehler, datei);
            }
            try {
                // A week not yet kept, saved through the handle that has just failed once.
                TGehalteneWoche neu = GrosseWoche({ 2026, 3 }, 80, 2);
                ablage.SpeichereWoche(neu);
                ADD_FAILURE() << "a new week was saved beyond the limit";
            } catch (const EPlandateiFehler &fehler) {
                PruefeSchreibfehler(fehler, datei);
            }
        }
        // The same handle goes on where it stood.
        EXPECT_EQ(ablage.LadeWoche(KW52), alt);
        EXPECT_FALSE(ablage.LadeWoche({ 2026, 3 }).has_value());
    }
    // Checked before PruefeUnversehrt opens the file, because SQLite would roll back a leftover
    // journal on opening and remove it, hiding that it was there.
    EXPECT_FALSE(fs::exists(datei + "-journal"));
    PruefeUnversehrt(datei, alt);
}

// A disk of its own under the test directory (root only).
class PlaeneAufPlatte : public PlaeneTest
{
protected:
    void SetUp() override
    {
        std::string grund;
        // Skipping in SetUp keeps the test body from running, so the tests use platte without
        // checking it for null.
        platte = KleinePlatte::Einhaengen(verzeichnis.Datei("platte"), 512, grund);
        if (!platte)
            GTEST_SKIP() << "cannot mount a small disk here: " << grund;
    }

    // Members of the derived class are destroyed before those of the base, so the disk goes before
    // the directory it is mounted in.
    std::unique_ptr<KleinePlatte> platte;
    // Hides the datei of PlaeneTest, so the tests of this class work on the small disk. It is only
    // a path and may be set before SetUp has mounted anything.
    const std::string datei = verzeichnis.Datei("platte/plaene.db");
};

TEST_F(PlaeneAufPlatte, VollePlatteSchreibtNichtsHalb)
{
    const TGehalteneWoche alt = GrosseWoche(KW52, 10, 0);
    {
        TPlanablage ablage(datei);
        ablage.SpeichereWoche(alt);
        // Filled only after the first save, so there is a kept week to lose.
        ASSERT_TRUE(platte->Fuellen());
        // The second round shows that a failed save leaves the handle able to try again and to
        // report the same kind of error.
        for (int versuch = 0; versuch < 2; ++versuch) {
            try {
                ablage.SpeichereWoche(GrosseWoche(KW52, 80, 1));
                ADD_FAILURE() << "saved on a full disk";
            } catch (const EPlandateiFehler &fehler) {
                PruefeSchreibfehler(fehler, datei);
            }
        }
        EXPECT_EQ(ablage.LadeWoche(KW52), alt);
        // This file is what takes up the room; removing it frees the disk.
        fs::remove(verzeichnis.Datei("platte/.fuellung"));
        // With room again the same handle writes.
        ablage.SchreibeAenderung(KW52, { { 1, 0, 1, Anna, true } });
    }
    TGehalteneWoche erwartet = alt;
    // The same change made in memory. Block 1 of Monday held number 3 with the flag false, so both
    // the person and the flag must have reached the file.
    erwartet.Setze(1, 0, 1, Anna, true);
    PruefeUnversehrt(datei, erwartet);
}

TEST_F(PlaeneAufPlatte, VollePlatteLegtKeineDateiAn)
{
    ASSERT_TRUE(platte->Fuellen());
    try {
        TPlanablage ablage(datei);
        // The lock file took no room; the schema needs some.
        ADD_FAILURE() << "opened on a full disk";
    } catch (const EPlandateiFehler &fehler) {
        // The opening may fail at different steps, so the kind is left open except for NurLesend:
        // there is no file yet that could be read.
        EXPECT_NE(fehler.Art(), EPlandateiFehler::TArt::NurLesend);
        EXPECT_NE(std::string(fehler.what()).find("Die Plandatei " + datei), std::string::npos)
            << fehler.what();
    }
    fs::remove(verzeichnis.Datei("platte/.fuellung"));
    // Whatever the failed opening left on the disk must not keep the next one from creating the
    // schema.
    TPlanablage ablage(datei);
    ablage.SpeichereWoche(LeereWoche(KW52));
    EXPECT_EQ(ablage.Datenbank().Ausfuehren("PRAGMA integrity_check"), "ok");
}

TEST_F(PlaeneAufPlatte, SchreibgeschuetzterOrdnerLiestNur)
{
    const TGehalteneWoche alt = GrosseWoche(KW52, 10, 0);
    {
        TPlanablage ablage(datei);
        ablage.SpeichereWoche(alt);
    }
    const std::string vorher = DateiLesen(datei);
    ASSERT_TRUE(platte->NurLesen());
    {
        // Opened for editing, but an existing file in a read-only folder is not refused: the
        // handle falls back to reading and keeps the reason for later.
        TPlanablage ablage(datei);
        EXPECT_TRUE(ablage.NurLesend());
        EXPECT_EQ(ablage.NurLesendGrund(),
            "Die Plandatei " + datei
                + " kann nicht geschrieben werden: der Ordner ist schreibgeschützt");
        EXPECT_EQ(ablage.LadeWoche(KW52), alt);
        try {
            ablage.SchreibeAenderung(KW52, { { 1, 0, 1, Anna, true } });
            ADD_FAILURE() << "wrote into a read-only folder";
        } catch (const EPlandateiFehler &fehler) {
            PruefeSchreibfehler(fehler, datei);
        }
    }
    EXPECT_EQ(DateiLesen(datei), vorher);
    // A file that is not there cannot be made there either.
    const std::string neu = verzeichnis.Datei("platte/neu.db");
    // Here there is nothing to fall back to, so the constructor throws with the reason the handle
    // above only reported.
    try {
        TPlanablage ablage(neu);
        ADD_FAILURE() << "made a file in a read-only folder";
    } catch (const EPlandateiFehler &fehler) {
        EXPECT_EQ(fehler.what(),
            "Die Plandatei " + neu
                + " kann nicht geschrieben werden: der Ordner ist schreibgeschützt");
    }
    EXPECT_FALSE(fs::exists(neu));
}

} // namespace

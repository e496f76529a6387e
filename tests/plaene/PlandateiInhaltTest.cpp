// What a plan file may hold besides the program's own rows: schema objects
// someone else added or changed are refused at opening, by name; a row no
// program of this kind writes is damage found on reading, after which the
// handle writes nothing more; numbers out of every range a week can hold
// are damage too; a row that names no calendar week blocks no other week;
// and the lock file says who holds the file.

#include "PlaeneHilfen.h"

#include "uAbwesenheiten.h"
#include "uBetriebskalender.h"
#include "uPersonalnummer.h"
#include "uStundenkonto.h"
#include "uVeroeffentlichung.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <ostream>

namespace fs = std::filesystem;
using namespace std::chrono;

namespace
{

const TKalenderwoche KW10 { 2026, 10 };
const TKalenderwoche KW12 { 2026, 12 };

const char *const Beschaedigt = "die Datei ist beschädigt oder unvollständig";

// A file with a kept week (Anna and Bernd staffed, their targets) and an
// absence of Anna's.
void Gefuellt(const std::string &datei)
{
    TPlanablage ablage(datei);
    ablage.SpeichereWoche(EineKuecheGehalten(KW10, { { Anna, 6 }, { Bernd, 4 } }));
    TStundenkonto(ablage).SollHalten(KW10, { { Anna, 40.0, 8.0 }, { Bernd, 20.0, 0.0 } });
    TAbwesenheiten(ablage).Hinzufuegen(
        { 0, Anna.PersNr, 2026y / March / 2, 2026y / March / 2, TAbwesenheitsArt::Urlaub, "" });
}

void Aendern(const std::string &datei, const char *sql)
{
    TSqlDatenbank(datei, false, false).Ausfuehren(sql);
}

struct Fremd {
    const char *name;
    const char *sql;
    const char *grund;
};

void PrintTo(const Fremd &fall, std::ostream *os)
{
    *os << fall.name;
}

class FremdesSchema : public PlaeneTest, public ::testing::WithParamInterface<Fremd>
{
};

// Refused in both modes, by name, and the file stays as it was: a trigger
// would otherwise run with the program's own writes.
TEST_P(FremdesSchema, WirdMitNamenAbgelehnt)
{
    Gefuellt(datei);
    Aendern(datei, GetParam().sql);
    const std::string vorher = DateiLesen(datei);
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
    }
}

INSTANTIATE_TEST_SUITE_P(Plandatei, FremdesSchema,
    ::testing::Values(
        Fremd { "Trigger",
            "CREATE TRIGGER leeren AFTER INSERT ON belegung BEGIN DELETE FROM abwesenheit; END",
            "sie enthält den Trigger „leeren“, den dieses Programm nicht angelegt hat" },
        Fremd { "Tabelle", "CREATE TABLE notizen (text TEXT)",
            "sie enthält die Tabelle „notizen“, die dieses Programm nicht angelegt hat" },
        Fremd { "Sicht", "CREATE VIEW alle AS SELECT * FROM person",
            "sie enthält die Sicht „alle“, die dieses Programm nicht angelegt hat" },
        Fremd { "Index", "CREATE INDEX person_name ON person (nachname)",
            "sie enthält den Index „person_name“, den dieses Programm nicht angelegt hat" },
        Fremd {
            "Fehlender Index", "DROP INDEX abwesenheit_bis", "der Index „abwesenheit_bis“ fehlt" },
        // SQLite would say "SQL logic error" at the first statement.
        Fremd { "Umbenannte Spalte", "ALTER TABLE woche RENAME COLUMN kw TO nummer",
            "die Tabelle „woche“ ist verändert (nicht so aufgebaut, wie dieses Programm sie "
            "anlegt)" },
        Fremd { "Neue Spalte", "ALTER TABLE person ADD COLUMN geburtstag TEXT",
            "die Tabelle „person“ ist verändert (nicht so aufgebaut, wie dieses Programm sie "
            "anlegt)" }),
    [](const auto &info) {
        std::string name;
        for (const char c : std::string(info.param.name))
            if (std::isalnum(static_cast<unsigned char>(c)))
                name += c;
        return name;
    });

// A column renamed while the file is open: the statement that no longer
// fits says so in German.
TEST_F(PlaeneTest, SpalteUmbenanntWaehrendOffenMeldetDeutsch)
{
    Gefuellt(datei);
    TPlanablage ablage(datei, TPlanablage::TModus::NurLesen);
    Aendern(datei, "ALTER TABLE arbeitsplatz RENAME COLUMN frueh_ende TO ende");
    try {
        ablage.LadeWoche(KW10);
        ADD_FAILURE() << "read";
    } catch (const EPlandateiFehler &fehler) {
        EXPECT_EQ(fehler.what(),
            "Die Plandatei " + datei
                + " kann nicht gelesen werden: ihr Aufbau wurde verändert (eine Tabelle oder "
                  "Spalte fehlt oder heißt anders)");
    }
}

struct Schaden {
    const char *name;
    const char *sql;
    // What reads the damage.
    std::function<void(TPlanablage &)> lesen;
};

void PrintTo(const Schaden &fall, std::ostream *os)
{
    *os << fall.name;
}

class SchadenBeimLesen : public PlaeneTest, public ::testing::WithParamInterface<Schaden>
{
};

// The opening cannot see these (the rows fit the schema); the read that
// meets one says "beschädigt", and from then on the handle refuses every
// write with that reason, so nothing lands in the file.
TEST_P(SchadenBeimLesen, DanachWirdNichtsGeschrieben)
{
    Gefuellt(datei);
    Aendern(datei, GetParam().sql);
    const std::string vorher = DateiLesen(datei);
    TPlanablage ablage(datei);
    ASSERT_FALSE(ablage.NurLesend());
    try {
        GetParam().lesen(ablage);
        ADD_FAILURE() << "read";
    } catch (const EPlandateiFehler &fehler) {
        EXPECT_EQ(fehler.Art(), EPlandateiFehler::TArt::NichtLesbar);
        EXPECT_EQ(
            fehler.what(), "Die Plandatei " + datei + " kann nicht gelesen werden: " + Beschaedigt);
    }
    EXPECT_TRUE(ablage.Beschaedigt());
    EXPECT_TRUE(ablage.NurLesend());
    const std::string grund
        = "Die Plandatei " + datei + " kann nicht geschrieben werden: " + Beschaedigt;
    EXPECT_EQ(ablage.NurLesendGrund(), grund);
    auto abgelehnt = [&](const std::function<void()> &schreiben) {
        try {
            schreiben();
            ADD_FAILURE() << "written";
        } catch (const EPlandateiFehler &fehler) {
            EXPECT_EQ(fehler.Art(), EPlandateiFehler::TArt::NichtGeschrieben);
            EXPECT_EQ(fehler.what(), grund);
        }
    };
    // 1970-W01 is what a window shows when its week could not be read.
    abgelehnt([&] { ablage.SpeichereWoche(LeereWoche({ 1970, 1 })); });
    abgelehnt([&] { ablage.SpeichereWoche(LeereWoche(KW12)); });
    abgelehnt([&] {
        TAbwesenheiten(ablage).Hinzufuegen(
            { 0, 4, 2026y / March / 3, 2026y / March / 3, TAbwesenheitsArt::Krank, "" });
    });
    abgelehnt([&] { TBetriebskalender(ablage).SetzeLand("BY"); });
    EXPECT_EQ(DateiLesen(datei), vorher);
}

const auto WocheLesen = [](TPlanablage &ablage) { ablage.LadeWoche(KW10); };
const auto StundenLesen = [](TPlanablage &ablage) { TStundenkonto(ablage).Woche(KW10); };
const auto SollLesen = [](TPlanablage &ablage) { TStundenkonto(ablage).GehaltenesSoll(KW10); };
const auto KalenderLesen
    = [](TPlanablage &ablage) { TVeroeffentlichung(ablage).KalenderStand(KW10); };
const auto AushangLesen = [](TPlanablage &ablage) { TVeroeffentlichung(ablage).Aushang(KW10); };
// A calendar event as the export keeps it, and a posted stretch; their
// times are minutes from midnight.
#define EREIGNIS(beginn, ende, stempel)                                                            \
    "INSERT INTO kalender_ereignis VALUES (2026, 10, 'u', 'd.ics', 4, 'A', 'B', 1, 1, " beginn     \
    ", " ende ", 'Küche 1', 'Küche 1', 0, " stempel ", 0)"
#define AUSHANG(beginn, ende)                                                                      \
    "INSERT INTO aushang VALUES (2026, 10, '2026-03-01T10:00'); "                                  \
    "INSERT INTO aushang_strecke VALUES (2026, 10, 4, 'A', 'B', 1, " beginn ", " ende              \
    ", 'Küche 1')"

INSTANTIATE_TEST_SUITE_P(Plandatei, SchadenBeimLesen,
    ::testing::Values(
        Schaden { "Luecke in den Arbeitsplaetzen",
            "INSERT INTO arbeitsplatz SELECT woche, 5, 'Küche 6', art, frueh_ende, spaet_ende "
            "FROM arbeitsplatz",
            WocheLesen },
        Schaden { "Schichtende ausserhalb des Tages", "UPDATE arbeitsplatz SET spaet_ende = 27",
            WocheLesen },
        Schaden { "Fruehschicht endet nach der Spaetschicht",
            "UPDATE arbeitsplatz SET frueh_ende = 20, spaet_ende = 12", WocheLesen },
        Schaden { "Festgehalten 7", "UPDATE belegung SET fest = 7", WocheLesen },
        Schaden { "Block einer fehlenden Person", "UPDATE belegung SET person = 999", WocheLesen },
        Schaden {
            "Personalnummer ausserhalb", "UPDATE person SET persnr = 4294967296", WocheLesen },
        Schaden { "Text als Tag", "UPDATE arbeitsplatz SET frueh_ende = 'zehn'", WocheLesen },
        Schaden { "Unbekanntes Land", "INSERT INTO einstellung VALUES ('land', 'XX')",
            [](TPlanablage &ablage) { TBetriebskalender(ablage).Land(); } },
        // The hours page negated the lowest integer from this one.
        Schaden { "Soll minus 1e308", "UPDATE wochen_soll SET soll = -1e308", StundenLesen },
        Schaden { "Soll plus 1e308", "UPDATE wochen_soll SET soll = 1e308", SollLesen },
        Schaden { "Soll unendlich", "UPDATE wochen_soll SET soll = 1e999", StundenLesen },
        Schaden { "Soll ueber einer Billion", "UPDATE wochen_soll SET soll = 1000000000000.5",
            StundenLesen },
        Schaden { "Gutschrift unter minus einer Billion",
            "UPDATE wochen_soll SET gutschrift = -2e12", SollLesen },
        Schaden { "Soll als Text", "UPDATE wochen_soll SET soll = 'viel'", StundenLesen },
        Schaden {
            "Gutschrift als Blob", "UPDATE wochen_soll SET gutschrift = x'00'", StundenLesen },
        // Times of a stretch are minutes of one day, the stamp a time iCalendar can write.
        Schaden { "Kalenderbeginn vor Mitternacht", EREIGNIS("-30", "480", "0"), KalenderLesen },
        Schaden { "Kalenderende nach dem Tag", EREIGNIS("450", "1441", "0"), KalenderLesen },
        Schaden { "Kalenderstempel negativ", EREIGNIS("450", "480", "-1"), KalenderLesen },
        Schaden { "Aushangende nach dem Tag", AUSHANG("450", "99999"), AushangLesen },
        Schaden { "Aushangbeginn als Text", AUSHANG("'frueh'", "480"), AushangLesen }),
    [](const auto &info) {
        std::string name;
        for (const char c : std::string(info.param.name))
            if (std::isalnum(static_cast<unsigned char>(c)))
                name += c;
        return name;
    });

// An absence under a number no employee can have belongs to nobody: it is
// left out like one whose dates do not read, and blocks no week.
TEST_F(PlaeneTest, AbwesenheitOhneMoeglicheNummerBleibtAussenVor)
{
    Gefuellt(datei);
    Aendern(datei,
        "INSERT INTO abwesenheit (persnr, von, bis, art) VALUES "
        "(9000000000, '2026-03-03', '2026-03-03', 1), (2.5, '2026-03-04', '2026-03-04', 1)");
    TPlanablage ablage(datei);
    const std::vector<TAbwesenheit> alle
        = TAbwesenheiten(ablage).ImZeitraum(2026y / March / 1, 2026y / March / 31);
    ASSERT_EQ(alle.size(), 1u);
    EXPECT_EQ(alle[0].PersNr, Anna.PersNr);
    EXPECT_FALSE(ablage.Beschaedigt());
    EXPECT_NO_THROW(ablage.SpeichereWoche(LeereWoche(KW12)));
}

// The most any week keeps is still read: the range checks do not cut off
// what the program writes.
TEST_F(PlaeneTest, GrenzwerteWerdenGelesen)
{
    const TPlanPerson gross { INT32_MAX, "Groß", "Gustav" };
    const TPlanPerson klein { INT32_MIN, "Klein", "Karla" };
    {
        TPlanablage ablage(datei);
        ablage.SpeichereWoche(EineKuecheGehalten(KW10, { { gross, 1 }, { klein, 1 } }));
        // The mask takes any target; what it takes is kept and read back.
        TStundenkonto(ablage).SollHalten(KW10, { { gross, 1e12, 1e12 }, { klein, -1e12, -1e12 } });
        // Beyond that nothing is written: it would read as damage.
        EXPECT_THROW(
            TStundenkonto(ablage).SollHalten(KW10, { { gross, 1e13, 0.0 } }), EBereichsfehler);
        EXPECT_THROW(
            TStundenkonto(ablage).SollHalten(KW10, { { gross, 0.0, -1e300 } }), EBereichsfehler);
    }
    TPlanablage ablage(datei, TPlanablage::TModus::NurLesen);
    EXPECT_EQ(ablage.LadeWoche(KW10), EineKuecheGehalten(KW10, { { gross, 1 }, { klein, 1 } }));
    EXPECT_EQ(TStundenkonto(ablage).GehaltenesSoll(KW10),
        (std::vector<TSollEintrag> { { klein, -1e12, -1e12 }, { gross, 1e12, 1e12 } }));
    EXPECT_EQ(TStundenkonto(ablage).Woche(KW10).size(), 2u);
    EXPECT_FALSE(ablage.Beschaedigt());
}

// A `woche` row of week 0 is none of the year's weeks: the weeks after it
// start with the workplaces of the last real week, are planned and kept,
// and the row itself is left alone.
TEST_F(PlaeneTest, WocheNullSperrtKeineSpaetereWoche)
{
    {
        TPlanablage ablage(datei);
        TGehalteneWoche kw10 = LeereWoche(KW10);
        kw10.Arbeitsplaetze[0].Name = "Küche Nord";
        ablage.SpeichereWoche(kw10);
    }
    Aendern(datei,
        "INSERT INTO woche (id, jahr, kw) VALUES (900, 2026, 0); "
        "INSERT INTO arbeitsplatz VALUES (900, 0, 'Alt', 'Küche', 10, 26)");
    TPlanablage ablage(datei);
    EXPECT_EQ(ablage.GehalteneWochen(2026), (std::vector<TKalenderwoche> { KW10 }));
    const std::vector<TPlanArbeitsplatz> plaetze = ArbeitsplaetzeFuerNeueWoche(ablage, KW12);
    ASSERT_EQ(plaetze.size(), 4u);
    EXPECT_EQ(plaetze[0].Name, "Küche Nord");
    // A week before every real one starts with the standard workplaces.
    EXPECT_TRUE(ArbeitsplaetzeFuerNeueWoche(ablage, { 2026, 2 }).empty());

    TGehalteneWoche kw12 = EineKuecheGehalten(KW12, { { Anna, 3 } });
    ablage.SpeichereWoche(kw12);
    TStundenkonto(ablage).SollHalten(KW12, { { Anna, 10.0, 0.0 } });
    EXPECT_EQ(ablage.LadeWoche(KW12), kw12);
    EXPECT_EQ(ablage.GehalteneWochen(2026), (std::vector<TKalenderwoche> { KW10, KW12 }));
    // Week 0's blocks count for nobody.
    EXPECT_EQ(TStundenkonto(ablage).Salden(KW12).size(), 1u);
    EXPECT_FALSE(ablage.Beschaedigt());
    EXPECT_EQ(ablage.Datenbank().Ausfuehren("SELECT count(*) FROM woche WHERE kw = 0"), "1");
}

// The hours of the year are kept between calls: a change of a week, by
// this handle or by another program's, is counted all the same.
TEST_F(PlaeneTest, StundenFolgenJederAenderung)
{
    Gefuellt(datei);
    TPlanablage schreiber(datei);
    TPlanablage leser(datei);
    ASSERT_TRUE(leser.NurLesend());
    auto geplant = [](TPlanablage &ablage) {
        std::vector<double> stunden;
        for (const TStundenZeile &z : TStundenkonto(ablage).Woche(KW10))
            stunden.push_back(z.Geplant);
        return stunden;
    };
    // Bernd (4) has 4 blocks, Anna (17) 6.
    EXPECT_EQ(geplant(schreiber), (std::vector<double> { 2.0, 3.0 }));
    EXPECT_EQ(geplant(leser), (std::vector<double> { 2.0, 3.0 }));
    // Block 20 of Monday goes from nobody to Bernd.
    schreiber.SchreibeAenderung(KW10, { { 1, 0, 20, Bernd, false } });
    EXPECT_EQ(geplant(schreiber), (std::vector<double> { 2.5, 3.0 }));
    EXPECT_EQ(geplant(leser), (std::vector<double> { 2.5, 3.0 }));
    schreiber.SpeichereWoche(EineKuecheGehalten(KW10, { { Anna, 1 } }));
    EXPECT_EQ(geplant(schreiber), (std::vector<double> { 0.0, 0.5 }));
    EXPECT_EQ(geplant(leser), (std::vector<double> { 0.0, 0.5 }));
}

// Whoever holds the file for editing is named to the handle refused.
TEST_F(PlaeneTest, SperreNenntDenHalter)
{
    {
        TPlanablage befehl(
            datei, TPlanablage::TModus::Bearbeiten, TPlanablage::THalter::Kommandozeile);
        TPlanablage fenster(datei);
        EXPECT_EQ(fenster.NurLesendGrund(),
            "Die Plandatei " + datei
                + " wird gerade von einem Aufruf von personalplan (Kommandozeile) bearbeitet; "
                  "Pläne werden hier nur gelesen, Änderungen nicht gespeichert");
    }
    TPlanablage fenster(datei);
    TPlanablage zweites(datei);
    EXPECT_EQ(zweites.NurLesendGrund(), EPlandateiFehler::NurLesend(datei).what());
}

// The full check is spared only for a file exactly as a clean end left
// it: after a crash (the note stays open), and after any change by
// another program, it runs again.
TEST_F(PlaeneTest, IntegritaetNachUnsauberemEndeUndFremderAenderung)
{
    Gefuellt(datei);
    {
        TPlanablage ablage(datei);
        EXPECT_FALSE(ablage.VollGeprueft());
    }
    {
        TPlanablage ablage(datei, TPlanablage::TModus::NurLesen);
        EXPECT_FALSE(ablage.VollGeprueft());
    }
    // Another program's change: the bytes differ from what was noted.
    Aendern(datei, "UPDATE wochen_soll SET gutschrift = 1");
    {
        TPlanablage ablage(datei);
        EXPECT_TRUE(ablage.VollGeprueft());
    }
    std::string offen;
    {
        TPlanablage ablage(datei);
        EXPECT_FALSE(ablage.VollGeprueft());
        offen = DateiLesen(datei + "-sperre");
        ablage.SpeichereWoche(LeereWoche(KW12));
    }
    // A crash: the handle never closed, so its note stayed open.
    DateiSchreiben(datei + "-sperre", offen);
    {
        TPlanablage ablage(datei);
        EXPECT_TRUE(ablage.VollGeprueft());
    }
    // A file moved over the open one is not the one this handle leaves
    // cleanly: it is checked when it is opened.
    const std::string andere = verzeichnis.Datei("andere.db");
    Gefuellt(andere);
    {
        TPlanablage ablage(datei);
        EXPECT_FALSE(ablage.VollGeprueft());
        fs::rename(andere, datei);
    }
    {
        TPlanablage ablage(datei);
        EXPECT_TRUE(ablage.VollGeprueft());
    }
    // Without the lock file nothing is known.
    fs::remove(datei + "-sperre");
    TPlanablage ablage(datei, TPlanablage::TModus::NurLesen);
    EXPECT_TRUE(ablage.VollGeprueft());
}

// A number changed in the staff list takes his absences, his kept blocks
// and his targets along, in one transaction; another's rows under the new
// number refuse it and leave everything as it was.
TEST_F(PlaeneTest, PersonalnummerNimmtAllesMit)
{
    Gefuellt(datei);
    TPlanablage ablage(datei);
    const TPlanPerson anna2 { 18, Anna.Nachname, Anna.Vorname };
    PersonalnummerAendern(ablage, Anna, anna2);

    EXPECT_EQ(ablage.LadeWoche(KW10), EineKuecheGehalten(KW10, { { anna2, 6 }, { Bernd, 4 } }));
    EXPECT_EQ(TStundenkonto(ablage).GehaltenesSoll(KW10),
        (std::vector<TSollEintrag> { { Bernd, 20.0, 0.0 }, { anna2, 40.0, 8.0 } }));
    TAbwesenheiten abwesenheiten(ablage);
    EXPECT_TRUE(abwesenheiten.Liste(Anna.PersNr).empty());
    ASSERT_EQ(abwesenheiten.Liste(anna2.PersNr).size(), 1u);
    EXPECT_EQ(abwesenheiten.Liste(anna2.PersNr)[0].Von, 2026y / March / 2);
    // Her Saldo goes with her: 3 h planned + 8 h credit - 40 h.
    const auto salden = TStundenkonto(ablage).Salden(KW10);
    ASSERT_EQ(salden.size(), 2u);
    EXPECT_EQ(salden[1], std::make_pair(anna2, 3.0 + 8.0 - 40.0));

    // Bernd's 4 is taken by his blocks and targets; an absence takes a
    // number too, even of someone in no kept week.
    const std::string vorher = DateiLesen(datei);
    for (const std::int32_t belegt : { Bernd.PersNr, anna2.PersNr }) {
        const TPlanPerson anderer = belegt == Bernd.PersNr ? anna2 : Bernd;
        try {
            PersonalnummerAendern(ablage, anderer, { belegt, anderer.Nachname, anderer.Vorname });
            ADD_FAILURE() << "changed to " << belegt;
        } catch (const EPlandateiFehler &) {
            ADD_FAILURE() << "the file's error";
        } catch (const EFehler &fehler) {
            EXPECT_EQ(fehler.what(),
                "Die Personalnummer " + std::to_string(belegt)
                    + " kann nicht vergeben werden: die Plandatei führt unter ihr schon "
                      "Abwesenheiten oder gehaltene Wochen eines anderen Mitarbeiters; die "
                      "Nummer bleibt "
                    + std::to_string(anderer.PersNr));
        }
        EXPECT_EQ(DateiLesen(datei), vorher);
    }
    // A read-only handle refuses with its reason.
    TPlanablage zweites(datei);
    EXPECT_THROW(PersonalnummerAendern(zweites, anna2, Anna), EPlandateiFehler);
    EXPECT_EQ(DateiLesen(datei), vorher);
}

} // namespace

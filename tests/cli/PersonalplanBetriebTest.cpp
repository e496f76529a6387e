// personalplan and what the operation adds to the calendar and the staff
// list: --feiertag-hinzu and --feiertag-entfernen keep its own closed days,
// --feiertage lists them with the state's and the local ones, and
// --mitarbeiter-einlesen / --mitarbeiter-ausgeben move the staff file to and
// from a spreadsheet's CSV.

#include "CliHilfen.h"
#include "TempVerzeichnis.h"

#include "uAnsiUtf8.h"
#include "uBetriebskalender.h"
#include "uMAListe.h"
#include "uPlanablage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace
{

// 20 columns, and the rows below fill or leave empty each of them. After seven fields for the
// person come 1 or 0 for three places, two shifts and six weekdays, then the target hours and the
// status.
const std::string Kopf = "Personalnummer;Vorname;Nachname;Straße;PLZ;Ort;Telefon;Büffet;Küche;"
                         "Spüle;früh;spät;Mo;Di;Mi;Do;Fr;Sa;Sollstunden;Status\n";

bool Enthaelt(const std::string &text, const std::string &teil)
{
    return text.find(teil) != std::string::npos;
}

} // namespace

TEST(PersonalplanBetrieb, EigeneSchliesstageWerdenGehaltenUndMitDenFeiertagenGelistet)
{
    TempVerzeichnis verzeichnis;
    {
        // Sets the state and a local holiday directly in the plan file; the block ends here so
        // that the file is free before the program starts.
        TPlanablage ablage("plaene.db");
        TBetriebskalender(ablage).SetzeBetrieb({ "BY", { "BY-MH" }, {} });
    }
    const Lauf hinzu = Starte({ "--feiertag-hinzu", "24.12.", "Heiligabend", "--feiertag-hinzu",
        "03.08.2027-05.08.2027", "Betriebsferien" });
    EXPECT_EQ(hinzu.status, 0) << hinzu.fehler;

    // 2027 and a later year: the local holiday and the yearly day in both,
    // the dated stretch only in its year; each date once, in order.
    const Lauf jahr2027 = Starte({ "--feiertage", "2027", "--csv" });
    EXPECT_EQ(jahr2027.status, 0) << jahr2027.fehler;
    // The stretch becomes three rows, one per day, sorted in between the holidays. 15 August comes
    // from the local entry BY-MH and is therefore missing for Hessen below.
    EXPECT_EQ(Zeilen(jahr2027.aus),
        (std::vector<std::string> { "2027-01-01;Neujahr", "2027-01-06;Heilige Drei Könige",
            "2027-03-26;Karfreitag", "2027-03-29;Ostermontag", "2027-05-01;Tag der Arbeit",
            "2027-05-06;Christi Himmelfahrt", "2027-05-17;Pfingstmontag", "2027-05-27;Fronleichnam",
            "2027-08-03;Betriebsferien", "2027-08-04;Betriebsferien", "2027-08-05;Betriebsferien",
            "2027-08-15;Mariä Himmelfahrt", "2027-10-03;Tag der Deutschen Einheit",
            "2027-11-01;Allerheiligen", "2027-12-24;Heiligabend", "2027-12-25;1. Weihnachtstag",
            "2027-12-26;2. Weihnachtstag" }));
    const Lauf jahr2031 = Starte({ "--feiertage", "2031", "--csv" });
    EXPECT_TRUE(Enthaelt(jahr2031.aus, "2031-08-15;Mariä Himmelfahrt\n")) << jahr2031.aus;
    EXPECT_TRUE(Enthaelt(jahr2031.aus, "2031-12-24;Heiligabend\n")) << jahr2031.aus;
    EXPECT_FALSE(Enthaelt(jahr2031.aus, "Betriebsferien")) << jahr2031.aus;
    // Another state for the list: Bayern's local holiday is not its own.
    const Lauf hessen = Starte({ "--feiertage", "2031", "--land", "HE", "--csv" });
    EXPECT_FALSE(Enthaelt(hessen.aus, "Mariä Himmelfahrt")) << hessen.aus;
    EXPECT_TRUE(Enthaelt(hessen.aus, "2031-12-24;Heiligabend\n")) << hessen.aus;

    // The first day names the whole stretch: 4 and 5 August go with it.
    const Lauf entfernen = Starte({ "--feiertag-entfernen", "03.08.2027" });
    EXPECT_EQ(entfernen.status, 0) << entfernen.fehler;
    EXPECT_FALSE(Enthaelt(Starte({ "--feiertage", "2027" }).aus, "Betriebsferien"));
    // The yearly one is not the dated one.
    const Lauf nichtDa = Starte({ "--feiertag-entfernen", "24.12.2027" });
    EXPECT_EQ(nichtDa.status, 2);
    EXPECT_EQ(nichtDa.fehler, "personalplan: Einen eigenen Schließtag am 24.12.2027 gibt es nicht\n");

    // Opened after the last run to see what was really kept: one entry, since the stretch is gone
    // and the refused removal left the yearly day in place.
    TPlanablage ablage("plaene.db", TPlanablage::TModus::NurLesen);
    const TBetrieb betrieb = TBetriebskalender(ablage).Betrieb();
    ASSERT_EQ(betrieb.Eigene.size(), 1u);
    EXPECT_EQ(betrieb.Eigene[0].Kennung(), "24.12.");
    EXPECT_EQ(betrieb.Eigene[0].Name, "Heiligabend");
}

TEST(PersonalplanBetrieb, FalscheSchliesstageAendernNichts)
{
    TempVerzeichnis verzeichnis;
    {
        // Creates an empty plan file, so that the read-only open at the end has one to read even
        // when no call writes anything.
        TPlanablage ablage("plaene.db");
    }
    struct TFall {
        std::vector<std::string> argumente;
        std::string meldung;
    };
    // The first case pairs a good day with 31.02., which no year has; the second lacks the name;
    // the third gives a stretch where removing takes a single date; the fourth adds an option that
    // the command does not take.
    for (const TFall &fall : {
             // One good, one bad: neither is kept.
             TFall { { "--feiertag-hinzu", "24.12.", "Heiligabend", "--feiertag-hinzu", "31.02.",
                         "Fehler" },
                 "personalplan: --feiertag-hinzu: Datum \"31.02.\" gibt es nicht\n" },
             TFall { { "--feiertag-hinzu", "24.12." },
                 "personalplan: --feiertag-hinzu braucht ein Datum und einen Namen\n" },
             TFall { { "--feiertag-entfernen", "03.08.2027-14.08.2027" },
                 "personalplan: --feiertag-entfernen: Datum \"03.08.2027-14.08.2027\" ist "
                 "ungültig (TT.MM. oder TT.MM.JJJJ)\n" },
             TFall { { "--feiertag-hinzu", "24.12.", "Heiligabend", "--land", "BY" },
                 "personalplan: --feiertag-hinzu geht nur mit --plaene\n" },
         }) {
        const Lauf lauf = Starte(fall.argumente);
        EXPECT_EQ(lauf.status, 2) << fall.argumente[0];
        EXPECT_TRUE(lauf.fehler.starts_with(fall.meldung)) << lauf.fehler;
    }
    TPlanablage ablage("plaene.db", TPlanablage::TModus::NurLesen);
    // One check after all cases: each must have left the calendar as a new file has it, without
    // Heiligabend from the first case, which was valid by itself.
    EXPECT_EQ(TBetriebskalender(ablage).Betrieb(), TBetrieb {});
}

// A file with one bad row changes nothing: not the staff file, not its
// backup; every bad row is named with its line.
TEST(PersonalplanBetrieb, MitarbeiterEinlesenNimmtAlleOderKeinen)
{
    TempVerzeichnis verzeichnis;
    Allrounder("mit.dat", 2);
    const std::string vorher = DateiLesen("mit.dat");
    DateiSchreiben("neu.csv",
        AnsiAusUtf8(Kopf + "20;Jörg;Müller;;;;;1;1;1;1;1;1;1;1;1;1;1;40;verfügbar\n"
            + "21;Eva;Schäfer;;;;;1;1;1;1;1;1;1;1;1;1;1;40;krank\n"
            + "1;Tom;Huber;;;;;1;1;1;1;1;1;1;1;1;1;1;40;0\n"));
    const Lauf schlecht = Starte({ "--mitarbeiter-einlesen", "neu.csv" });
    EXPECT_EQ(schlecht.status, 2);
    EXPECT_EQ(schlecht.fehler,
        "personalplan: neu.csv, Zeile 3: Status \"krank\" ist keiner von verfügbar, frei, fehlt, "
        "beurlaubt, 0 bis 3\n"
        "personalplan: neu.csv, Zeile 4: Die Personalnummer 1 hat schon Albers, Eva\n"
        "personalplan: Nichts eingelesen, 2 Zeilen sind fehlerhaft\n");
    EXPECT_EQ(DateiLesen("mit.dat"), vorher);
    EXPECT_FALSE(std::filesystem::exists("mit.dat.bak"));

    DateiSchreiben("neu.csv",
        AnsiAusUtf8(Kopf + "20;Jörg;Müller;;;;;1;1;1;1;1;1;1;1;1;1;1;40;verfügbar\n"));
    // With no staff file named, mit.dat in the working directory is taken: two people from
    // Allrounder and the new one make three.
    const Lauf gut = Starte({ "--mitarbeiter-einlesen", "neu.csv" });
    EXPECT_EQ(gut.status, 0) << gut.fehler;
    EXPECT_EQ(gut.aus, "1 Mitarbeiter eingelesen, 3 in mit.dat\n");
    EXPECT_EQ(DateiLesen("mit.dat.bak"), vorher);
    TMaListe liste;
    liste.LoadFromFile("mit.dat");
    ASSERT_EQ(liste.Count(), 3);
    EXPECT_EQ(liste.GetMitarbeiter(3)->GetNachname(), "M\xFCller");
}

TEST(PersonalplanBetrieb, MitarbeiterEinlesenWirdAbgelehntSolangeEinFensterDenOrdnerHaelt)
{
    TempVerzeichnis verzeichnis;
    Allrounder("mit.dat", 2);
    const std::string vorher = DateiLesen("mit.dat");
    DateiSchreiben("neu.csv", Kopf + "20;Jörg;Müller;;;;;1;1;1;1;1;1;1;1;1;1;1;40;0\n");
    // Stays open while the program runs and so plays the window. The import is refused altogether,
    // whereas --ics still writes its files in the same situation.
    TPlanablage fenster("plaene.db");
    const Lauf lauf = Starte({ "--mitarbeiter-einlesen", "neu.csv" });
    EXPECT_EQ(lauf.status, 2);
    EXPECT_TRUE(Enthaelt(lauf.fehler, "ein Fenster hat die Plandatei")) << lauf.fehler;
    EXPECT_EQ(DateiLesen("mit.dat"), vorher);
}

// What --mitarbeiter-ausgeben --csv writes, read in by a new folder, makes
// the same staff file (but for the Iststunden, which are not among the
// columns).
TEST(PersonalplanBetrieb, AusgabeUndEinlesenErgebenDieselbeMitarbeiterdatei)
{
    TempVerzeichnis verzeichnis;
    Belegschaft b;
    // The semicolon and the quotes would break the row unless the output quotes the field and the
    // import undoes it.
    TMitarbeiter &a = b.Neu("M\xFCller", "J\xF6rg; \"Jo\"", 4);
    // The literal is split because an e right after \xDF would be read as another hex digit.
    a.GetAdresse().SetStrasse("Hauptstra\xDF" "e 1");
    a.GetAdresse().SetOrt("N\xFCrnberg");
    a.SetSollstunden(19.25);
    // Zeros among the ones, so that a mix-up of columns on the way out or in can show.
    a.SetSpuele(0);
    a.SetDienstag(0);
    a.SetStatus(1);
    // Status 3 is written as the digit and status 1 as "frei"; the import has to read back both
    // forms.
    b.Neu("Gr\xFCn", "Eva", 9).SetStatus(3);
    // Two folders, so the import starts without a staff file and takes over nothing from the old
    // one.
    std::filesystem::create_directory("alt");
    std::filesystem::create_directory("neu");
    b.Speichern("alt/mit.dat");

    const Lauf aus = Starte({ "--mitarbeiter-ausgeben", "--csv", "alt/mit.dat" });
    ASSERT_EQ(aus.status, 0) << aus.fehler;
    EXPECT_EQ(Zeilen(aus.aus).front() + "\n", Kopf);
    DateiSchreiben("staff.csv", aus.aus);
    const Lauf ein = Starte({ "--mitarbeiter-einlesen", "staff.csv", "neu/mit.dat" });
    ASSERT_EQ(ein.status, 0) << ein.fehler;
    // Compared byte for byte, so the umlauts must come back from UTF-8 as single bytes.
    EXPECT_EQ(DateiLesen("neu/mit.dat"), DateiLesen("alt/mit.dat"));

    // The table shows the same cells.
    const Lauf tabelle = Starte({ "--mitarbeiter-ausgeben", "neu/mit.dat" });
    ASSERT_EQ(tabelle.status, 0) << tabelle.fehler;
    const std::vector<std::string> zeilen = Zeilen(tabelle.aus);
    ASSERT_EQ(zeilen.size(), 3u);
    // The number is set right in the 14 characters of its heading, and widths count characters,
    // not bytes, or the umlauts would shift the columns.
    EXPECT_TRUE(zeilen[1].starts_with("             4  Jörg; \"Jo\"  Müller    Hauptstraße 1  "))
        << zeilen[1];
    EXPECT_TRUE(zeilen[1].ends_with("19,25  frei")) << zeilen[1];
    EXPECT_TRUE(zeilen[2].ends_with("40  3")) << zeilen[2];
}

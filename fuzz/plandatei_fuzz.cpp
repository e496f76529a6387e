// Any rows in a plan file of the program's schema: NULL, negative and huge
// numbers, long texts, duplicate keys, dates out of range, broken CHECKs,
// any user_version. The file is opened as the command line opens it (read
// only) and as the window does (for editing); the week is loaded, mapped to
// the planner's week, one block is changed and kept. Refusing the file is
// fine; any other exception, a crash, or a kept change that does not read
// back is a finding.

#include "FuzzHilfen.h"

#include "uAbwesenheiten.h"
#include "uFehler.h"
#include "uMAListe.h"
#include "uPlanBearbeiten.h"
#include "uPlanablage.h"
#include "uTagesplan.h"
#include "uWochenSpeicher.h"
#include "uWochenabbild.h"

#include <fuzzer/FuzzedDataProvider.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

// The year whose weeks are opened. A week row's year must hit it often:
// SQLite is not instrumented, so no comparison inside it leads the fuzzer
// there, and without it no week ever loads.
constexpr std::int32_t Jahr = 2026;

// Values that make trouble, column by column; jahr: the column holds a
// week's year.
void BindeWert(TSqlAnweisung &anweisung, int nr, FuzzedDataProvider &daten, bool jahr)
{
    switch (daten.ConsumeIntegralInRange(0, 9)) {
    case 0:
        anweisung.BindeNull(nr);
        break;
    case 1:
        anweisung.Binde(nr, daten.ConsumeIntegral<std::int64_t>());
        break;
    case 2:
        anweisung.Binde(nr,
            daten.PickValueInArray<std::int64_t>({ std::numeric_limits<std::int64_t>::min(),
                std::numeric_limits<std::int64_t>::max(), -1, 0, 27, 4294967296LL, Jahr,
                std::numeric_limits<std::int32_t>::min(),
                std::numeric_limits<std::int32_t>::max() }));
        break;
    case 3:
        anweisung.Binde(nr, daten.ConsumeRandomLengthString(64));
        break;
    case 4:
        anweisung.Binde(nr, std::string(daten.ConsumeIntegralInRange(0, 3000), 'x'));
        break;
    case 5:
        anweisung.Binde(nr,
            std::string(daten.PickValueInArray<const char *>(
                { "2026-12-21", "2026-02-30", "-9999-01-01", "99999-12-31", "2026-W52", "",
                    "21.12.2026", "2026-13-01", "0000-00-00", "2026-12-21T10:00", "2026-01-05" })));
        break;
    default:
        // Most values are plausible, so that the rows get past the checks.
        anweisung.Binde(nr,
            jahr ? Jahr + daten.ConsumeIntegralInRange(-1, 1)
                 : daten.ConsumeIntegralInRange<std::int64_t>(-1, 30));
        break;
    }
}

// The file's bytes, read with plain system calls.
std::string Einlesen(const std::string &pfad)
{
    std::string bytes;
    const int fd = ::open(pfad.c_str(), O_RDONLY);
    struct stat info {
    };
    if (fd < 0 || ::fstat(fd, &info) != 0)
        Verletzt("Fuelldatei nicht lesbar");
    bytes.resize(static_cast<std::size_t>(info.st_size));
    if (::pread(fd, bytes.data(), bytes.size(), 0) != static_cast<ssize_t>(bytes.size()))
        Verletzt("Fuelldatei nicht gelesen");
    ::close(fd);
    return bytes;
}

// Writes the bytes over the file in place: its pages stay where they are.
void Ueberschreiben(const std::string &pfad, const std::string &bytes)
{
    const int fd = ::open(pfad.c_str(), O_WRONLY | O_CREAT, 0600);
    if (fd < 0 || ::pwrite(fd, bytes.data(), bytes.size(), 0) != static_cast<ssize_t>(bytes.size())
        || ::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0)
        Verletzt("Fuelldatei nicht geschrieben");
    ::close(fd);
}

// A new plan file as the program makes it.
std::string NeueDatei()
{
    const std::string datei = FuzzVerzeichnis() + "/vorlage.db";
    {
        TPlanablage neu(datei);
    }
    return Einlesen(datei);
}

// Turns inputs into plan files. The rows go into a scratch file that the
// program never opens, through one connection kept for the whole run: the
// schema is parsed and the statements prepared once, not per input (that
// was nearly half of the time). Each input starts from the bytes of a new plan
// file written over the scratch file between transactions; SQLite sees the
// changed header as another process's commit and drops its cache. CHECKs
// on and off have a connection each, as switching the pragma makes SQLite
// prepare every statement anew.
class TFueller
{
public:
    TFueller(const std::string &vorlage, bool ohnePruefungen)
        : Datei(FuzzVerzeichnis() + (ohnePruefungen ? "/ohne-checks.db" : "/mit-checks.db"))
        , Vorlage(vorlage)
    {
        Ueberschreiben(Datei, Vorlage);
        Db.emplace(Datei, false, false);
        // One transaction and no syncs: the scratch file only has to exist.
        Db->Ausfuehren("PRAGMA synchronous = OFF");
        if (ohnePruefungen)
            Db->Ausfuehren("PRAGMA ignore_check_constraints = ON");
        for (int tabelle = 0; tabelle < 5; ++tabelle)
            Anweisungen[tabelle].emplace(*Db, Einfuegen[tabelle], true);
    }

    // The bytes of a plan file with rows made of the input.
    std::string Fuellen(FuzzedDataProvider &daten)
    {
        // Frees what this input made SQLite hold (the pages read, the texts
        // bound): libFuzzer takes more mallocs than frees in one run for a
        // leak and runs the input once more.
        const struct TFreigabe {
            TFueller &fueller;
            ~TFreigabe() { fueller.Freigeben(); }
        } freigabe { *this };
        Ueberschreiben(Datei, Vorlage);
        TSqlTransaktion transaktion(*Db);
        const int zeilen = daten.ConsumeIntegralInRange(0, 60);
        for (int z = 0; z < zeilen && daten.remaining_bytes() > 0; ++z) {
            const int tabelle = daten.ConsumeIntegralInRange(0, 4);
            TSqlAnweisung &anweisung = *Anweisungen[tabelle];
            for (int spalte = 1; spalte <= Spalten[tabelle]; ++spalte)
                BindeWert(anweisung, spalte, daten, tabelle == 0 && spalte == 2);
            try {
                anweisung.Ausfuehren();
            } catch (const EPlandateiFehler &) {
                // NOT NULL, or a CHECK while they are on: the row is not there.
            }
        }
        if (daten.ConsumeIntegralInRange(0, 15) == 0)
            Db->Ausfuehren(
                "PRAGMA user_version = " + std::to_string(daten.ConsumeIntegral<std::int32_t>()));
        transaktion.Festschreiben();
        return Einlesen(Datei);
    }

private:
    void Freigeben()
    {
        for (int tabelle = 0; tabelle < 5; ++tabelle)
            for (int spalte = 1; spalte <= Spalten[tabelle]; ++spalte)
                Anweisungen[tabelle]->BindeNull(spalte);
        sqlite3_db_release_memory(Db->Handle());
    }

    static constexpr const char *Einfuegen[] = {
        "INSERT OR REPLACE INTO woche VALUES (?, ?, ?)",
        "INSERT OR REPLACE INTO arbeitsplatz VALUES (?, ?, ?, ?, ?, ?)",
        "INSERT OR REPLACE INTO person VALUES (?, ?, ?, ?)",
        "INSERT OR REPLACE INTO belegung VALUES (?, ?, ?, ?, ?, ?, ?)",
        "INSERT OR REPLACE INTO abwesenheit VALUES (?, ?, ?, ?, ?, ?)",
    };
    static constexpr int Spalten[] = { 3, 6, 4, 7, 6 };

    const std::string Datei;
    const std::string &Vorlage;
    std::optional<TSqlDatenbank> Db;
    // Declared after Db: finalised before the connection closes.
    std::optional<TSqlAnweisung> Anweisungen[5];
};

// A small staff list that shares numbers with the rows above.
void Belegschaft(TMaListe &staff)
{
    for (std::int32_t nr = 0; nr < 4; ++nr) {
        TMitarbeiter &m = staff.Lager().Neu();
        m.SetPersNr(nr);
        m.SetNachname(std::to_string(nr));
        m.SetVorname("x");
        for (int tag = ErsterTag; tag <= LetzterTag; ++tag)
            m.SetTag(tag, 1);
        m.SetKueche(1);
        m.SetBueffet(1);
        m.SetSpuele(1);
        m.SetFrueh(1);
        m.SetSpaet(1);
        m.SetSollstunden(40.0);
        staff.Append(&m);
    }
}

// As the command line prints a kept week.
void AlsKommandozeile(const std::string &datei, TKalenderwoche kw, TMaListe &staff)
{
    TPlanablage ablage(datei, TPlanablage::TModus::NurLesen);
    const std::optional<TGehalteneWoche> gehalten = ablage.LadeWoche(kw);
    TAbwesenheiten abwesenheiten(ablage);
    const TAbwesenheitsFrage frage = AbwesenheitsFrage(abwesenheiten, kw);
    if (!gehalten)
        return;
    TGeladeneWoche geladen = WocheAusGehaltener(*gehalten, staff);
    geladen.Woche->SetAbwesenheiten(frage);
    const std::vector<TTagesplan> tage = Wochenplan(*geladen.Woche);
    static_cast<void>(Vollstaendig(tage));
}

// As the window opens the week, changes one block and keeps it.
void AlsFenster(
    const std::string &datei, TKalenderwoche kw, TMaListe &staff, FuzzedDataProvider &daten)
{
    TPlanablage ablage(datei);
    if (ablage.NurLesend())
        Verletzt("die einzige Ablage darf schreiben");
    std::optional<TGehalteneWoche> gehalten = ablage.LadeWoche(kw);
    TAbwesenheiten abwesenheiten(ablage);
    for (std::int32_t nr = 0; nr < 4; ++nr) {
        static_cast<void>(abwesenheiten.Liste(nr));
        static_cast<void>(abwesenheiten.Unlesbare(nr));
    }
    TGeladeneWoche geladen;
    if (gehalten) {
        geladen = WocheAusGehaltener(*gehalten, staff);
    } else {
        return;
    }
    geladen.Woche->SetAbwesenheiten(AbwesenheitsFrage(abwesenheiten, kw));
    TWochenSpeicher speicher(ablage, kw, gehalten);

    TWoche &woche = *geladen.Woche;
    const int tag = daten.ConsumeIntegralInRange(ErsterTag, LetzterTag);
    const int spalten = woche.GetTag(tag).GetSchichtAnzahl() / 2;
    if (spalten == 0)
        return;
    const int spalte = daten.ConsumeIntegralInRange(0, spalten - 1);
    // A row the grid shows as a block: a shift of the file may be shorter
    // than its rows, or longer (the rows show its first blocks); one whose
    // bounds overflow has none.
    const auto zeilen = [&](int nr) {
        try {
            return std::clamp(woche.GetTag(tag).GetSchicht(nr).GetDauer(), 0, SchichtBloecke);
        } catch (const EUeberlauf &) {
            return 0;
        }
    };
    const int frueh = zeilen(2 * spalte);
    const int spaet = zeilen(2 * spalte + 1);
    if (frueh + spaet <= 0)
        return;
    const int block = daten.ConsumeIntegralInRange(0, frueh + spaet - 1);
    const int zeile = block < frueh ? block + 1 : SchichtBloecke + 1 + (block - frueh);
    const TAuswahl auswahl { tag, spalte, zeile, zeile };
    TMitarbeiter *m = staff.GetMitarbeiter(daten.ConsumeIntegralInRange(1, staff.Count()));
    if (daten.ConsumeBool() && !Hindernis(woche, auswahl, *m).sperrt)
        Einsetzen(woche, auswahl, *m);
    else
        Festhalten(woche, auswahl, daten.ConsumeBool());
    speicher.Sichern(woche);

    // What was kept reads back as the window holds it.
    const TGehalteneWoche erwartet = GehalteneAusWoche(woche, kw);
    TPlanablage leser(datei, TPlanablage::TModus::NurLesen);
    if (leser.LadeWoche(kw) != erwartet)
        Verletzt("die gespeicherte Woche liest sich anders");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *bytes, std::size_t groesse)
{
    static const std::string vorlage = NeueDatei();
    static TFueller mitPruefungen(vorlage, false);
    static TFueller ohnePruefungen(vorlage, true);
    FuzzedDataProvider daten(bytes, groesse);
    const std::string datei = FuzzVerzeichnis() + "/plaene.db";
    std::filesystem::remove(datei);
    std::filesystem::remove(datei + "-journal");
    const TKalenderwoche kw { Jahr, daten.ConsumeIntegralInRange(1, 3) };
    std::string inhalt;
    try {
        inhalt = (daten.ConsumeBool() ? ohnePruefungen : mitPruefungen).Fuellen(daten);
    } catch (const EPlandateiFehler &) {
        return 0;
    }
    SchreibeDatei(
        "plaene.db", reinterpret_cast<const std::uint8_t *>(inhalt.data()), inhalt.size());

    TMaListe staff;
    Belegschaft(staff);
    bool lesbar = true;
    try {
        AlsKommandozeile(datei, kw, staff);
    } catch (const EPlandateiFehler &) {
        lesbar = false;
    }
    try {
        AlsFenster(datei, kw, staff, daten);
        if (!lesbar)
            Verletzt("das Fenster öffnet, was die Kommandozeile ablehnt");
    } catch (const EPlandateiFehler &fehler) {
        if (lesbar && fehler.Art() == EPlandateiFehler::TArt::NichtLesbar)
            Verletzt("die Kommandozeile liest, was das Fenster ablehnt");
    }
    return 0;
}

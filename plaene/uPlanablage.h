#pragma once

#include "uGehalteneWoche.h"
#include "uKalenderwoche.h"
#include "uSqlite.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

// The kept plans and absences: one SQLite file, plaene.db beside the staff
// file. Every change is one transaction, written through to the disk
// (rollback journal, synchronous=FULL) before the call returns, so a crash
// loses at most the change being written. A file this program cannot read
// (not a database, damaged, from a newer version, someone else's database)
// is refused and never written to.
//
// Only one handle at a time may change the file: the first to open it for
// editing holds advisory locks (flock on "<datei>-sperre" and on the plan
// file itself, released by the system even when the process dies); every
// further handle, in this or another process, opens read-only and refuses
// writes with EPlandateiFehler::NurLesend. The lock on the file itself is
// the one that counts: deleting the lock file lets no second writer in.
//
// Before each write the handle checks that the file at the path is still
// the one it opened and that nobody else changed it (SQLite's change
// counter); otherwise the write is refused with EPlandateiFehler::Ersetzt
// or ::Geloescht, and Neuoeffnen opens what is there now.
class TPlanablage
{
public:
    // The version this program writes; older files are migrated forward on
    // opening for editing, newer ones refused.
    static constexpr int SchemaVersion = 6;

    enum class TModus {
        // Creates the file with its schema when it is missing.
        Bearbeiten,
        // Never creates anything nor changes a plan (the command line); a
        // missing file is an error. What a crashed writer left half done is
        // taken back first when no window holds the file.
        NurLesen
    };

    // Who holds the file for editing, so that a refused second handle can
    // say where it is open.
    enum class THalter { Fenster, Kommandozeile };

    // Throws EPlandateiFehler: NichtLesbar for a file that is missing (only
    // NurLesen), damaged, foreign or newer, or holding schema objects this
    // program did not make; NichtGeschrieben when it cannot be created.
    //
    // The full integrity check reads every page, which costs more than all
    // else at opening a file of years of plans. It runs unless the file is
    // byte for byte as an editing handle of this program left it at a clean
    // end (kept in the lock file) and was fully checked within the last
    // week; an unclean end, another program's change or a copied file is
    // always checked.
    explicit TPlanablage(const std::string &datei, TModus modus = TModus::Bearbeiten,
        THalter halter = THalter::Fenster);
    ~TPlanablage();

    TPlanablage(const TPlanablage &) = delete;
    TPlanablage &operator=(const TPlanablage &) = delete;

    const std::string &Datei() const { return DateiName; }
    // Writes are refused: opened NurLesen, held by another handle, or the
    // file or its folder cannot be written. The reason is the message the
    // refused write would throw.
    bool NurLesend() const { return Schreibsperre.has_value() || Beschaedigt(); }
    std::optional<std::string> NurLesendGrund() const;
    // A read met damage the opening could not see (a row no program of
    // this kind writes): from then on every write is refused, so nothing is
    // written into a file this program called damaged.
    bool Beschaedigt() const { return Db && Db->Beschaedigt(); }
    // Whether the last opening ran the full integrity check.
    bool VollGeprueft() const { return Geprueft; }

    // std::nullopt: the week was never planned.
    std::optional<TGehalteneWoche> LadeWoche(TKalenderwoche woche);
    // Replaces everything kept of the week (workplaces, blocks, pins).
    void SpeichereWoche(const TGehalteneWoche &woche);
    // Changes single blocks of a kept week in one transaction: all of them or
    // none. A week not kept yet, or a workplace it does not have, is an
    // error; save the whole week first.
    void SchreibeAenderung(TKalenderwoche woche, const std::vector<TBlockAenderung> &aenderungen);

    // The kept weeks of an ISO year, in order.
    std::vector<TKalenderwoche> GehalteneWochen(int jahr);
    struct TGeplant {
        TPlanPerson Person;
        // Half hours, that is blocks.
        std::int64_t Bloecke = 0;
        bool operator==(const TGeplant &) const = default;
    };
    // The staffed blocks per person over the kept weeks 1..bisNr of the ISO
    // year (the hours page's "Saldo"), sorted by number and name.
    std::vector<TGeplant> GeplanteBloecke(int jahr, int bisNr);

    // The staffed blocks per person row id of one kept week (by its row id),
    // for the hours account. Kept from one call to the next: a week this
    // handle writes is read anew, and so is every week once another
    // connection committed (PRAGMA data_version), so that the hours of a
    // year are not summed from every block of it each time they are shown.
    class TWochenSummen
    {
    public:
        void Dazu(std::int64_t person, std::int64_t bloecke);
        std::int64_t Von(std::int64_t person) const;

    private:
        // Row ids are small and dense as this program makes them: by index;
        // any other id, as a foreign row may have, by key.
        std::vector<std::int64_t> Dicht;
        std::unordered_map<std::int64_t, std::int64_t> Sonst;
    };
    const TWochenSummen &BloeckeDerWoche(std::int64_t wocheId);

    // Opens the file at the same path anew in the same mode, after a write
    // was refused as Ersetzt or Geloescht: the file that is there now, or a
    // new one where it was deleted. The old file and its locks are let go
    // first, so the result may be read-only (another window took the new
    // file). On failure it throws as the constructor does and the handle
    // stays closed: it reads as empty and refuses writes with that error.
    // References from Datenbank() do not survive it.
    void Neuoeffnen();

    // For the absences kept in the same file. Not on a Leer() handle.
    TSqlDatenbank &Datenbank() { return *Db; }
    // Throws the reason when writes are refused.
    void PruefeSchreibbar() const;
    // A read-only handle on a file that has no schema yet: nothing is kept.
    bool Leer() const { return OhneSchema; }

    // Every write goes through one: BEGIN IMMEDIATE after checking that
    // writes are allowed and that the file at the path is the one opened
    // and unchanged by others; Festschreiben commits and throws Geloescht
    // or Ersetzt when the commit did not land in the file at the path.
    // One opened while another is open on the same handle joins it: a user
    // action that writes a week, its targets and a setting is one
    // transaction, and only the outermost commits (or rolls all back).
    class TSchreibvorgang
    {
    public:
        explicit TSchreibvorgang(TPlanablage &ablage);
        ~TSchreibvorgang();
        TSchreibvorgang(const TSchreibvorgang &) = delete;
        TSchreibvorgang &operator=(const TSchreibvorgang &) = delete;
        void Festschreiben();

    private:
        TPlanablage &Ablage;
        std::optional<TSqlTransaktion> Transaktion;
        bool Gezaehlt = false;
        bool Festgeschrieben = false;
    };

private:
    void Oeffnen();
    void Schliessen();
    void Vorbereiten(bool schreibbar);
    void Migrieren(int von);
    // A hot journal beside the file is rolled back by a short-lived writer
    // when nobody holds the file.
    void AbgebrochenesZuruecknehmen();
    // Throws Geloescht or Ersetzt when the path no longer names the opened
    // file, or (mitZaehler) someone else committed to it.
    void PruefeDatei(bool mitZaehler) const;
    std::uint32_t Aenderungszaehler() const;
    std::int64_t PersonId(const TPlanPerson &person);
    // The lock file's note, see the constructor.
    void VermerkSchreiben(bool sauber);
    EPlandateiFehler Gesperrt() const;

    std::string DateiName;
    TModus Modus;
    int Sperre = -1;
    // The plan file itself: its lock, identity and header.
    int DateiFd = -1;
    std::uint64_t Geraet = 0;
    std::uint64_t Knoten = 0;
    std::uint32_t Zaehler = 0;
    std::optional<EPlandateiFehler> Schreibsperre;
    std::unique_ptr<TSqlDatenbank> Db;
    bool OhneSchema = false;
    // Write transactions open on this handle, the outermost included.
    int OffeneVorgaenge = 0;
    THalter Halter;
    bool VollPruefen = true;
    bool Geprueft = false;
    // Seconds since the epoch of the last full check, as the note says.
    std::int64_t GeprueftUm = 0;
    std::unordered_map<std::int64_t, TWochenSummen> Summen;
    std::string SummenStand;
};

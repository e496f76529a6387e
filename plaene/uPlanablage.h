#pragma once

#include "uGehalteneWoche.h"
#include "uKalenderwoche.h"
#include "uSqlite.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The kept plans and absences: one SQLite file, plaene.db beside the staff
// file. Every change is one transaction, written through to the disk
// (rollback journal, synchronous=FULL) before the call returns, so a crash
// loses at most the change being written. A file this program cannot read
// (not a database, damaged, from a newer version, someone else's database)
// is refused and never written to.
//
// Only one handle at a time may change the file: the first to open it for
// editing holds an advisory lock (flock on "<datei>-sperre", released by the
// system even when the process dies); every further handle, in this or
// another process, opens read-only and refuses writes with
// EPlandateiFehler::NurLesend.
class TPlanablage
{
public:
    // The version this program writes; older files are migrated forward on
    // opening for editing, newer ones refused.
    static constexpr int SchemaVersion = 2;

    enum class TModus {
        // Creates the file with its schema when it is missing.
        Bearbeiten,
        // Never creates or changes anything (the command line); a missing
        // file is an error.
        NurLesen
    };

    // Throws EPlandateiFehler: NichtLesbar for a file that is missing (only
    // NurLesen), damaged, foreign or newer; NichtGeschrieben when it cannot
    // be created.
    explicit TPlanablage(const std::string &datei, TModus modus = TModus::Bearbeiten);
    ~TPlanablage();

    TPlanablage(const TPlanablage &) = delete;
    TPlanablage &operator=(const TPlanablage &) = delete;

    const std::string &Datei() const { return datei_; }
    // Writes are refused: opened NurLesen, held by another handle, or the
    // file or its folder cannot be written. The reason is the message the
    // refused write would throw.
    bool NurLesend() const { return schreibsperre_.has_value(); }
    std::optional<std::string> NurLesendGrund() const;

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

    // For the absences kept in the same file.
    TSqlDatenbank &Datenbank() { return *db_; }
    // Throws the reason when writes are refused.
    void PruefeSchreibbar() const;
    // A read-only handle on a file that has no schema yet: nothing is kept.
    bool Leer() const { return leer_; }

private:
    void Vorbereiten(bool schreibbar);
    void Migrieren(int von);
    std::int64_t PersonId(const TPlanPerson &person);

    std::string datei_;
    int sperre_ = -1;
    std::optional<EPlandateiFehler> schreibsperre_;
    std::unique_ptr<TSqlDatenbank> db_;
    bool leer_ = false;
};

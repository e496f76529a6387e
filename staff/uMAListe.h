#pragma once

#include "uDListe.h"
#include "uMaLager.h"
#include "uMitarbeiter.h"

#include <cstddef>
#include <cstdint>
#include <istream>
#include <memory>
#include <string>

// The staff list: a TListe of TMitarbeiter references, with a search by last
// name and the staff file.
//
// Staff file: a 4-byte signed little-endian count n, then n records of 152
// bytes (TMitarbeiter's layout). An empty list is an empty file of 0 bytes.
//
// Employees that LoadFromFile creates, and those the window creates, live in
// the list's store (Lager()); the list itself frees nothing. Pools derive from
// this class but never create employees, so their store stays unallocated.
class TMaListe : public TListe
{
public:
    TMaListe();

    TMitarbeiter *GetElement() const override;

    // Appends the file's employees behind those already in the list. A
    // missing file is created empty. Records are read until the count is
    // reached or the file ends, whichever comes first.
    void LoadFromFile(const std::string &name) override;
    // Replaces the file atomically: on failure the old file stays as it was.
    // The file replaced is kept as NAME.bak first (one generation, written as
    // safely), so that a wrong save can be undone by hand; a save that would
    // not change the file keeps the older backup.
    void SaveToFile(const std::string &name) override;
    // What in the file at `name` no save of this program writes: a size that
    // does not match the count, a text longer than its field, a yes/no byte
    // other than 0 and 1, a status above 3, hours that are no number from 0
    // to 168. Empty for a sound (or empty, or missing) file; else the message
    // "Die Datei NAME ist beschädigt oder keine Mitarbeiterdatei: Satz 7
    // unvollständig, Satz 9 Status 41". LoadFromFile loads such a file all
    // the same: callers ask first.
    static std::string DateiPruefen(const std::string &name);
    // The bytes SaveToFile writes, without a file and without moving the
    // cursor: what the list would leave on disk now.
    std::string Dateiinhalt() const;

    // The first employee with the same last name, or null; leaves the cursor
    // on it (or past the end).
    TMitarbeiter *Suchen(const TMitarbeiter &m);

    // Puts the cursor on the employee of list line `zeile`, counted from 0 as
    // the list box shows the list (a negative line counts as line 0), and
    // returns him; null when the list has no such line.
    TMitarbeiter *GeheZuZeile(std::int32_t zeile);

    TMaLager &Lager();

    // The employee at position i (1..Count()) without moving the cursor,
    // which others keep on the employee they work on.
    TMitarbeiter *GetMitarbeiter(std::int32_t i) const;

private:
    // Appends up to `anzahl` records from the stream, stopping where it ends;
    // `erwartet` is how many the file can hold.
    void RecordsAnhaengen(std::istream &ein, std::int32_t anzahl, std::size_t erwartet);

    std::unique_ptr<TMaLager> EigenesLager;
};

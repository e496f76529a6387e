#pragma once

#include "uFehler.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

// Everything that goes wrong with the plan database. The window tells the
// cases apart: a file it cannot read is left alone for the whole run, a
// failed write leaves the plan in memory, a read-only handle is the normal
// state of a second window, and a file replaced or deleted behind the
// handle's back is opened anew (TPlanablage::Neuoeffnen).
class EPlandateiFehler : public EFehler
{
public:
    enum class TArt { NichtLesbar, NichtGeschrieben, NurLesend, Ersetzt, Geloescht };

    EPlandateiFehler(TArt art, const std::string &meldung)
        : EFehler(meldung)
        , Fehlerart(art)
    {
    }

    TArt Art() const { return Fehlerart; }

    static EPlandateiFehler NichtLesbar(const std::string &datei, const std::string &grund)
    {
        return { TArt::NichtLesbar,
            "Die Plandatei " + datei + " kann nicht gelesen werden: " + grund };
    }
    static EPlandateiFehler NichtGeschrieben(const std::string &datei, const std::string &grund)
    {
        return { TArt::NichtGeschrieben,
            "Die Plandatei " + datei + " kann nicht geschrieben werden: " + grund };
    }
    // Held for editing by a run of the command line.
    static EPlandateiFehler NurLesendKommandozeile(const std::string &datei)
    {
        return { TArt::NurLesend,
            "Die Plandatei " + datei
                + " wird gerade von einem Aufruf von personalplan (Kommandozeile) bearbeitet; "
                  "Pläne werden hier nur gelesen, Änderungen nicht gespeichert" };
    }
    static EPlandateiFehler NurLesend(const std::string &datei)
    {
        return { TArt::NurLesend,
            "Die Plandatei " + datei
                + " ist in einem anderen Fenster geöffnet; Pläne werden hier nur gelesen, "
                  "Änderungen nicht gespeichert" };
    }

    // The file at the path is not the one opened any more (another moved or
    // copied over it), or someone else changed it.
    static EPlandateiFehler Ersetzt(const std::string &datei)
    {
        return { TArt::Ersetzt,
            "Die Plandatei wurde ersetzt: " + datei
                + " ist nicht mehr die Datei, die geöffnet wurde; die Änderung ist nicht "
                  "gespeichert" };
    }
    // Nothing is at the path any more (deleted or renamed).
    static EPlandateiFehler Geloescht(const std::string &datei)
    {
        return { TArt::Geloescht,
            "Die Plandatei wurde gelöscht: " + datei
                + " ist nicht mehr vorhanden; die Änderung ist nicht gespeichert" };
    }

private:
    TArt Fehlerart;
};

// SQLite's result code in German words, for the reason after the colon.
std::string SqliteGrund(int code);

// Called after every step of a writing statement (BEGIN and COMMIT
// included) when set: the seam through which tests end the process between
// two writes, as a crash or a kill would.
extern void (*SqlSchreibNaht)();

// One open database connection. Prepared statements are the only way in:
// no SQL text is ever built from values.
class TSqlDatenbank
{
public:
    // Opens (nurLesen: never creates) the file. Failures throw
    // EPlandateiFehler::NichtLesbar with the file name as given.
    TSqlDatenbank(const std::string &datei, bool nurLesen, bool anlegen);
    ~TSqlDatenbank();

    TSqlDatenbank(const TSqlDatenbank &) = delete;
    TSqlDatenbank &operator=(const TSqlDatenbank &) = delete;

    // Runs statements without parameters (schema, pragmas); the first
    // column of the last row is returned, if any.
    std::optional<std::string> Ausfuehren(std::string_view sql);
    std::int64_t LetzteId() const;
    // Rows changed by the last INSERT, UPDATE or DELETE.
    int Geaendert() const;

    const std::string &Datei() const { return DateiName; }
    sqlite3 *Handle() const { return Db; }
    // A read or write of this connection met damage (or a value no kept
    // row can hold): the file is not written to any more.
    bool Beschaedigt() const { return BeschaedigtGefunden; }

    // The message a failed call of this connection deserves: reading
    // failures and writing failures are reported differently.
    [[noreturn]] void Werfen(int code, bool schreibend) const;

private:
    sqlite3 *Db = nullptr;
    std::string DateiName;
    mutable bool BeschaedigtGefunden = false;
};

// A prepared statement; parameters are numbered from 1, columns from 0.
class TSqlAnweisung
{
public:
    // schreibend: errors while stepping are write errors.
    TSqlAnweisung(TSqlDatenbank &db, std::string_view sql, bool schreibend = false);
    ~TSqlAnweisung();

    TSqlAnweisung(const TSqlAnweisung &) = delete;
    TSqlAnweisung &operator=(const TSqlAnweisung &) = delete;

    TSqlAnweisung &Binde(int nr, std::int64_t wert);
    TSqlAnweisung &Binde(int nr, std::string_view text);
    TSqlAnweisung &BindeNull(int nr);
    // Hours and other real numbers; a name of its own, as an int argument
    // would fit both Binde overloads.
    TSqlAnweisung &BindeKomma(int nr, double wert);

    // Next row: true while there is one. Done statements reset themselves on
    // the next Binde, so one statement serves a whole loop.
    bool Schritt();
    // Runs a statement that returns no rows.
    void Ausfuehren();
    void Zuruecksetzen();

    std::int64_t Zahl(int spalte) const;
    std::string Text(int spalte) const;
    double Kommazahl(int spalte) const;
    bool IstNull(int spalte) const;
    // The value is an integer (not NULL, text or a real number).
    bool IstGanzzahl(int spalte) const;
    // A kept number as this program writes it: an integer (or, for
    // Kommazahl, any finite number) within [min, max]; anything else (NULL,
    // text, out of range) is damage and throws NichtLesbar.
    std::int64_t Zahl(int spalte, std::int64_t min, std::int64_t max) const;
    double Kommazahl(int spalte, double min, double max) const;

private:
    TSqlDatenbank &Db;
    sqlite3_stmt *Anweisung = nullptr;
    bool Schreibend;
    bool Gelaufen = false;
};

// BEGIN on construction, ROLLBACK on destruction unless Festschreiben ran:
// a command that throws half-way leaves nothing behind. A writing
// transaction takes the write lock at once (BEGIN IMMEDIATE), so a busy
// database fails before the first change and not half-way through.
class TSqlTransaktion
{
public:
    explicit TSqlTransaktion(TSqlDatenbank &db, bool schreibend = true);
    ~TSqlTransaktion();

    TSqlTransaktion(const TSqlTransaktion &) = delete;
    TSqlTransaktion &operator=(const TSqlTransaktion &) = delete;

    void Festschreiben();

private:
    TSqlDatenbank &Db;
    bool Offen = true;
};

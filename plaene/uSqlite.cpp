/*
 * Wraps one SQLite connection, its prepared statements and its transactions, and turns result
 * codes into exceptions with German reasons. A statement is prepared, bound, stepped and read by
 * column; once the connection is open, failing codes go to Werfen, which words the reason, marks
 * the connection on damage and throws a read or a write error. The column readers with limits
 * report an unfit stored value as corruption by the same path. A transaction begins on
 * construction and rolls back on destruction unless committed; one made inside an open transaction
 * leaves both to the outer one.
 */
#include "uSqlite.h"

#include <sqlite3.h>

#include <cerrno>

// Takes primary and extended codes. The extended one is compared whole, before the masking below
// would turn it into SQLITE_READONLY and its text about write protection.
std::string SqliteGrund(int code)
{
    // A reader may not take back what a crashed writer left half done; it
    // meets this only while a window holds the file (else it takes it back).
    if (code == SQLITE_READONLY_ROLLBACK)
        return "ein abgebrochener Schreibvorgang ist noch nicht zurückgenommen, und ein Fenster "
               "hat die Datei geöffnet; bitte das Fenster schließen und dann erneut versuchen";
    // The low byte of an extended code is its primary code: SQLITE_IOERR_WRITE is 778, and 778 &
    // 0xFF is 10, SQLITE_IOERR.
    switch (code & 0xFF) {
    case SQLITE_NOTADB:
        return "keine Plandatei (keine SQLite-Datenbank)";
    case SQLITE_CORRUPT:
        return "die Datei ist beschädigt oder unvollständig";
    case SQLITE_FULL:
        return "der Datenträger ist voll";
    case SQLITE_READONLY:
        return "die Datei oder ihr Ordner ist schreibgeschützt";
    case SQLITE_CANTOPEN:
        return "die Datei lässt sich nicht öffnen oder anlegen";
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return "keine Berechtigung";
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return "die Datei ist von einem anderen Programm gesperrt";
    case SQLITE_IOERR:
        return "Ein-/Ausgabefehler";
    case SQLITE_NOMEM:
        return "nicht genug Speicher";
    // A statement of this program that does not fit the file: a table or
    // column renamed or dropped by another program.
    case SQLITE_CONSTRAINT:
        return "ein Wert verletzt eine Regel der Plandatei";
    case SQLITE_ERROR:
        return "ihr Aufbau wurde verändert (eine Tabelle oder Spalte fehlt oder heißt anders)";
    default:
        return sqlite3_errstr(code);
    }
}

TSqlDatenbank::TSqlDatenbank(const std::string &datei, bool nurLesen, bool anlegen)
    : DateiName(datei)
{
    int flags = nurLesen ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
    // SQLite accepts the create flag only together with write access, so anlegen has no effect on
    // a read-only connection.
    if (anlegen && !nurLesen)
        flags |= SQLITE_OPEN_CREATE;
    // One connection per handle, used by one thread.
    flags |= SQLITE_OPEN_NOMUTEX;
    const int code = sqlite3_open_v2(datei.c_str(), &Db, flags, nullptr);
    if (code != SQLITE_OK) {
        // A failed open usually still yields a handle, which holds the extended code and must be
        // closed. It is done here because the destructor does not run when the constructor throws.
        const int erweitert = Db ? sqlite3_extended_errcode(Db) : code;
        sqlite3_close_v2(Db);
        Db = nullptr;
        throw EPlandateiFehler::NichtLesbar(DateiName, SqliteGrund(erweitert));
    }
    // From here on calls return extended codes, which SqliteGrund needs to recognise
    // SQLITE_READONLY_ROLLBACK.
    sqlite3_extended_result_codes(Db, 1);
    // A second program reading while we commit waits a moment instead of
    // failing at once.
    sqlite3_busy_timeout(Db, 2000);
}

TSqlDatenbank::~TSqlDatenbank()
{
    sqlite3_close_v2(Db);
}

void TSqlDatenbank::Werfen(int code, bool schreibend) const
{
    std::string grund = SqliteGrund(code);
    // The flag is mutable so that const readers can set it, and it is not cleared again on this
    // connection. TPlanablage::NurLesend asks for it, so one damaged value read is enough to end
    // writing.
    if ((code & 0xFF) == SQLITE_CORRUPT || (code & 0xFF) == SQLITE_NOTADB)
        BeschaedigtGefunden = true;
    // What the system said is more telling than SQLite's "disk I/O error".
    if ((code & 0xFF) == SQLITE_IOERR || (code & 0xFF) == SQLITE_CANTOPEN) {
        switch (sqlite3_system_errno(Db)) {
        case ENOSPC:
        case EDQUOT:
            grund = SqliteGrund(SQLITE_FULL);
            break;
        case EFBIG:
            grund = "die Datei darf nicht weiter wachsen";
            break;
        case EROFS:
            grund = SqliteGrund(SQLITE_READONLY);
            break;
        case EACCES:
        case EPERM:
            grund = SqliteGrund(SQLITE_PERM);
            break;
        default:
            break;
        }
    }
    if (schreibend)
        throw EPlandateiFehler::NichtGeschrieben(DateiName, grund);
    throw EPlandateiFehler::NichtLesbar(DateiName, grund);
}

// Compiles and runs one statement at a time, with `naechste` pointing behind the one just
// compiled. The result is carried across statements: a later one that yields no row, or NULL,
// leaves the earlier value standing.
std::optional<std::string> TSqlDatenbank::Ausfuehren(std::string_view sql)
{
    std::optional<std::string> ergebnis;
    const char *rest = sql.data();
    const char *ende = sql.data() + sql.size();
    while (rest < ende) {
        sqlite3_stmt *anweisung = nullptr;
        const char *naechste = nullptr;
        int code
            = sqlite3_prepare_v2(Db, rest, static_cast<int>(ende - rest), &anweisung, &naechste);
        if (code != SQLITE_OK)
            Werfen(code, false);
        rest = naechste;
        // Trailing blanks or a comment compile to no statement, so there is nothing to step or
        // finalize.
        if (!anweisung)
            continue;
        // Asked now because the statement is finalized before a possible throw; nothing else would
        // release the raw pointer.
        const bool liest = sqlite3_stmt_readonly(anweisung);
        while ((code = sqlite3_step(anweisung)) == SQLITE_ROW) {
            if (sqlite3_column_count(anweisung) > 0
                && sqlite3_column_type(anweisung, 0) != SQLITE_NULL)
                ergebnis = reinterpret_cast<const char *>(sqlite3_column_text(anweisung, 0));
        }
        sqlite3_finalize(anweisung);
        if (code != SQLITE_DONE)
            Werfen(code, !liest);
    }
    return ergebnis;
}

std::int64_t TSqlDatenbank::LetzteId() const
{
    return sqlite3_last_insert_rowid(Db);
}

int TSqlDatenbank::Geaendert() const
{
    return sqlite3_changes(Db);
}

TSqlAnweisung::TSqlAnweisung(TSqlDatenbank &db, std::string_view sql, bool schreibend)
    : Db(db)
    , Schreibend(schreibend)
{
    // A statement that does not compile is reported as a read error even when it is a writing one,
    // since nothing was written yet.
    const int code = sqlite3_prepare_v3(db.Handle(), sql.data(), static_cast<int>(sql.size()),
        SQLITE_PREPARE_PERSISTENT, &Anweisung, nullptr);
    if (code != SQLITE_OK)
        db.Werfen(code, false);
}

TSqlAnweisung::~TSqlAnweisung()
{
    sqlite3_finalize(Anweisung);
}

// Bound values survive the reset. The return code is ignored because it only repeats the error of
// the last step.
void TSqlAnweisung::Zuruecksetzen()
{
    sqlite3_reset(Anweisung);
    Gelaufen = false;
}

// SQLite refuses to bind to a stepped statement that was not reset. The first Binde of a chain
// therefore resets it, and the following ones find Gelaufen false.
TSqlAnweisung &TSqlAnweisung::Binde(int nr, std::int64_t wert)
{
    if (Gelaufen)
        Zuruecksetzen();
    const int code = sqlite3_bind_int64(Anweisung, nr, wert);
    if (code != SQLITE_OK)
        Db.Werfen(code, Schreibend);
    return *this;
}

TSqlAnweisung &TSqlAnweisung::Binde(int nr, std::string_view text)
{
    if (Gelaufen)
        Zuruecksetzen();
    // SQLITE_TRANSIENT makes SQLite copy the text, so a temporary string may be gone before the
    // statement is stepped.
    const int code = sqlite3_bind_text64(
        Anweisung, nr, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    if (code != SQLITE_OK)
        Db.Werfen(code, Schreibend);
    return *this;
}

TSqlAnweisung &TSqlAnweisung::BindeNull(int nr)
{
    if (Gelaufen)
        Zuruecksetzen();
    const int code = sqlite3_bind_null(Anweisung, nr);
    if (code != SQLITE_OK)
        Db.Werfen(code, Schreibend);
    return *this;
}

TSqlAnweisung &TSqlAnweisung::BindeKomma(int nr, double wert)
{
    if (Gelaufen)
        Zuruecksetzen();
    const int code = sqlite3_bind_double(Anweisung, nr, wert);
    if (code != SQLITE_OK)
        Db.Werfen(code, Schreibend);
    return *this;
}

void (*SqlSchreibNaht)() = nullptr;

bool TSqlAnweisung::Schritt()
{
    Gelaufen = true;
    const int code = sqlite3_step(Anweisung);
    if (Schreibend && SqlSchreibNaht != nullptr && (code == SQLITE_ROW || code == SQLITE_DONE))
        SqlSchreibNaht();
    if (code == SQLITE_ROW)
        return true;
    if (code == SQLITE_DONE)
        return false;
    // Reset before the throw, so that the failed statement does not stay active. Werfen does not
    // return, hence no return value here.
    sqlite3_reset(Anweisung);
    Db.Werfen(code, Schreibend);
}

void TSqlAnweisung::Ausfuehren()
{
    while (Schritt()) { }
    Zuruecksetzen();
}

std::int64_t TSqlAnweisung::Zahl(int spalte) const
{
    return sqlite3_column_int64(Anweisung, spalte);
}

std::string TSqlAnweisung::Text(int spalte) const
{
    // The text is fetched before its length, as fetching may convert the value to UTF-8 and change
    // the byte count. NULL becomes an empty string; use IstNull to tell them apart.
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(Anweisung, spalte));
    return text
        ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(Anweisung, spalte)))
        : std::string();
}

double TSqlAnweisung::Kommazahl(int spalte) const
{
    return sqlite3_column_double(Anweisung, spalte);
}

// The type is checked first because SQLite converts silently: the text '12' would read as 12 and
// NULL as 0.
std::int64_t TSqlAnweisung::Zahl(int spalte, std::int64_t min, std::int64_t max) const
{
    if (sqlite3_column_type(Anweisung, spalte) != SQLITE_INTEGER)
        Db.Werfen(SQLITE_CORRUPT, false);
    const std::int64_t wert = sqlite3_column_int64(Anweisung, spalte);
    if (wert < min || wert > max)
        Db.Werfen(SQLITE_CORRUPT, false);
    return wert;
}

double TSqlAnweisung::Kommazahl(int spalte, double min, double max) const
{
    // SQLite types values, not columns, so a whole number such as 38 may be stored as an integer
    // and is accepted too.
    const int typ = sqlite3_column_type(Anweisung, spalte);
    if (typ != SQLITE_INTEGER && typ != SQLITE_FLOAT)
        Db.Werfen(SQLITE_CORRUPT, false);
    const double wert = sqlite3_column_double(Anweisung, spalte);
    // NaN fails both comparisons: the negated form refuses it too.
    if (!(wert >= min && wert <= max))
        Db.Werfen(SQLITE_CORRUPT, false);
    return wert;
}

bool TSqlAnweisung::IstGanzzahl(int spalte) const
{
    return sqlite3_column_type(Anweisung, spalte) == SQLITE_INTEGER;
}

bool TSqlAnweisung::IstNull(int spalte) const
{
    return sqlite3_column_type(Anweisung, spalte) == SQLITE_NULL;
}

TSqlTransaktion::TSqlTransaktion(TSqlDatenbank &db, bool schreibend)
    : Db(db)
{
    // Within a transaction already (a read inside a user action's write):
    // that one decides, and SQLite has no BEGIN within BEGIN.
    if (!sqlite3_get_autocommit(db.Handle())) {
        // Turns Festschreiben and the destructor into no-ops, so an inner transaction can neither
        // commit nor roll back the outer one.
        Offen = false;
        return;
    }
    TSqlAnweisung(db, schreibend ? "BEGIN IMMEDIATE" : "BEGIN", schreibend).Ausfuehren();
}

TSqlTransaktion::~TSqlTransaktion()
{
    // SQLite rolls back by itself on some errors, a full disk for one; autocommit is then on again
    // and there is nothing left to undo. The result is ignored, as a destructor must not throw.
    if (Offen && !sqlite3_get_autocommit(Db.Handle()))
        sqlite3_exec(Db.Handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void TSqlTransaktion::Festschreiben()
{
    if (!Offen)
        return;
    // Offen is cleared only after COMMIT went through; if it throws, the destructor still rolls
    // back.
    TSqlAnweisung(Db, "COMMIT", true).Ausfuehren();
    Offen = false;
}

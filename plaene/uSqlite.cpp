#include "uSqlite.h"

#include <sqlite3.h>

#include <cerrno>

std::string SqliteGrund(int code)
{
    // A reader may not take back what a crashed writer left half done; it
    // meets this only while a window holds the file (else it takes it back).
    if (code == SQLITE_READONLY_ROLLBACK)
        return "ein abgebrochener Schreibvorgang ist noch nicht zurückgenommen, und ein Fenster "
               "hat die Datei geöffnet; bitte das Fenster schließen und dann erneut versuchen";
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
    default:
        return sqlite3_errstr(code);
    }
}

TSqlDatenbank::TSqlDatenbank(const std::string &datei, bool nurLesen, bool anlegen)
    : datei_(datei)
{
    int flags = nurLesen ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
    if (anlegen && !nurLesen)
        flags |= SQLITE_OPEN_CREATE;
    // One connection per handle, used by one thread.
    flags |= SQLITE_OPEN_NOMUTEX;
    const int code = sqlite3_open_v2(datei.c_str(), &db_, flags, nullptr);
    if (code != SQLITE_OK) {
        const int erweitert = db_ ? sqlite3_extended_errcode(db_) : code;
        sqlite3_close_v2(db_);
        db_ = nullptr;
        throw EPlandateiFehler::NichtLesbar(datei_, SqliteGrund(erweitert));
    }
    sqlite3_extended_result_codes(db_, 1);
    // A second program reading while we commit waits a moment instead of
    // failing at once.
    sqlite3_busy_timeout(db_, 2000);
}

TSqlDatenbank::~TSqlDatenbank()
{
    sqlite3_close_v2(db_);
}

void TSqlDatenbank::Werfen(int code, bool schreibend) const
{
    std::string grund = SqliteGrund(code);
    // What the system said is more telling than SQLite's "disk I/O error".
    if ((code & 0xFF) == SQLITE_IOERR || (code & 0xFF) == SQLITE_CANTOPEN) {
        switch (sqlite3_system_errno(db_)) {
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
        throw EPlandateiFehler::NichtGeschrieben(datei_, grund);
    throw EPlandateiFehler::NichtLesbar(datei_, grund);
}

std::optional<std::string> TSqlDatenbank::Ausfuehren(std::string_view sql)
{
    std::optional<std::string> ergebnis;
    const char *rest = sql.data();
    const char *ende = sql.data() + sql.size();
    while (rest < ende) {
        sqlite3_stmt *anweisung = nullptr;
        const char *naechste = nullptr;
        int code
            = sqlite3_prepare_v2(db_, rest, static_cast<int>(ende - rest), &anweisung, &naechste);
        if (code != SQLITE_OK)
            Werfen(code, false);
        rest = naechste;
        if (!anweisung)
            continue;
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
    return sqlite3_last_insert_rowid(db_);
}

int TSqlDatenbank::Geaendert() const
{
    return sqlite3_changes(db_);
}

TSqlAnweisung::TSqlAnweisung(TSqlDatenbank &db, std::string_view sql, bool schreibend)
    : db_(db)
    , schreibend_(schreibend)
{
    const int code = sqlite3_prepare_v3(db.Handle(), sql.data(), static_cast<int>(sql.size()),
        SQLITE_PREPARE_PERSISTENT, &anweisung_, nullptr);
    if (code != SQLITE_OK)
        db.Werfen(code, false);
}

TSqlAnweisung::~TSqlAnweisung()
{
    sqlite3_finalize(anweisung_);
}

void TSqlAnweisung::Zuruecksetzen()
{
    sqlite3_reset(anweisung_);
    gelaufen_ = false;
}

TSqlAnweisung &TSqlAnweisung::Binde(int nr, std::int64_t wert)
{
    if (gelaufen_)
        Zuruecksetzen();
    const int code = sqlite3_bind_int64(anweisung_, nr, wert);
    if (code != SQLITE_OK)
        db_.Werfen(code, schreibend_);
    return *this;
}

TSqlAnweisung &TSqlAnweisung::Binde(int nr, std::string_view text)
{
    if (gelaufen_)
        Zuruecksetzen();
    const int code = sqlite3_bind_text64(
        anweisung_, nr, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    if (code != SQLITE_OK)
        db_.Werfen(code, schreibend_);
    return *this;
}

TSqlAnweisung &TSqlAnweisung::BindeNull(int nr)
{
    if (gelaufen_)
        Zuruecksetzen();
    const int code = sqlite3_bind_null(anweisung_, nr);
    if (code != SQLITE_OK)
        db_.Werfen(code, schreibend_);
    return *this;
}

TSqlAnweisung &TSqlAnweisung::BindeKomma(int nr, double wert)
{
    if (gelaufen_)
        Zuruecksetzen();
    const int code = sqlite3_bind_double(anweisung_, nr, wert);
    if (code != SQLITE_OK)
        db_.Werfen(code, schreibend_);
    return *this;
}

bool TSqlAnweisung::Schritt()
{
    gelaufen_ = true;
    const int code = sqlite3_step(anweisung_);
    if (code == SQLITE_ROW)
        return true;
    if (code == SQLITE_DONE)
        return false;
    sqlite3_reset(anweisung_);
    db_.Werfen(code, schreibend_);
}

void TSqlAnweisung::Ausfuehren()
{
    while (Schritt()) { }
    Zuruecksetzen();
}

std::int64_t TSqlAnweisung::Zahl(int spalte) const
{
    return sqlite3_column_int64(anweisung_, spalte);
}

std::string TSqlAnweisung::Text(int spalte) const
{
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(anweisung_, spalte));
    return text
        ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(anweisung_, spalte)))
        : std::string();
}

double TSqlAnweisung::Kommazahl(int spalte) const
{
    return sqlite3_column_double(anweisung_, spalte);
}

bool TSqlAnweisung::IstNull(int spalte) const
{
    return sqlite3_column_type(anweisung_, spalte) == SQLITE_NULL;
}

TSqlTransaktion::TSqlTransaktion(TSqlDatenbank &db, bool schreibend)
    : db_(db)
{
    TSqlAnweisung(db, schreibend ? "BEGIN IMMEDIATE" : "BEGIN", schreibend).Ausfuehren();
}

TSqlTransaktion::~TSqlTransaktion()
{
    if (offen_ && !sqlite3_get_autocommit(db_.Handle()))
        sqlite3_exec(db_.Handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void TSqlTransaktion::Festschreiben()
{
    TSqlAnweisung(db_, "COMMIT", true).Ausfuehren();
    offen_ = false;
}

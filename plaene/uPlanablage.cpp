#include "uPlanablage.h"

#include "uAnsiUtf8.h"
#include "uDeutsch.h"

#include <sqlite3.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <sstream>
#include <string_view>
#include <unordered_map>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

// Version 1. Texts are UTF-8, so that any SQLite tool reads the file; dates
// are ISO text. A staffed stretch of blocks is one row (von..bis), which
// keeps a week of 400 workplaces at a few thousand rows.
constexpr const char *SchemaV1 = R"(
CREATE TABLE woche (
  id INTEGER PRIMARY KEY,
  jahr INTEGER NOT NULL,
  kw INTEGER NOT NULL,
  UNIQUE (jahr, kw)
);
CREATE TABLE arbeitsplatz (
  woche INTEGER NOT NULL,
  nr INTEGER NOT NULL,
  name TEXT NOT NULL,
  art TEXT NOT NULL,
  frueh_ende INTEGER NOT NULL,
  spaet_ende INTEGER NOT NULL,
  PRIMARY KEY (woche, nr)
) WITHOUT ROWID;
CREATE TABLE person (
  id INTEGER PRIMARY KEY,
  persnr INTEGER NOT NULL,
  nachname TEXT NOT NULL,
  vorname TEXT NOT NULL,
  UNIQUE (persnr, nachname, vorname)
);
CREATE TABLE belegung (
  woche INTEGER NOT NULL,
  tag INTEGER NOT NULL CHECK (tag BETWEEN 1 AND 6),
  platz INTEGER NOT NULL,
  von INTEGER NOT NULL,
  bis INTEGER NOT NULL CHECK (von <= bis AND von >= 1 AND bis <= 26),
  person INTEGER,
  fest INTEGER NOT NULL,
  PRIMARY KEY (woche, tag, platz, von)
) WITHOUT ROWID;
CREATE TABLE abwesenheit (
  id INTEGER PRIMARY KEY,
  persnr INTEGER NOT NULL,
  von TEXT NOT NULL,
  bis TEXT NOT NULL CHECK (von <= bis),
  art INTEGER NOT NULL CHECK (art BETWEEN 0 AND 3),
  bemerkung TEXT NOT NULL DEFAULT ''
);
CREATE INDEX abwesenheit_persnr ON abwesenheit (persnr, von);
CREATE INDEX abwesenheit_bis ON abwesenheit (bis);
)";

// Version 2: the working calendar and the hours account. The operation's
// settings (its state) by key; a date the user closed (1) or opened (0)
// against the holidays; and per kept week and person the weekly target in
// force and the hours credited, so that a later change of the target does
// not rewrite the past.
constexpr const char *SchemaV2 = R"(
CREATE TABLE einstellung (
  schluessel TEXT PRIMARY KEY,
  wert TEXT NOT NULL
) WITHOUT ROWID;
CREATE TABLE tag_festlegung (
  datum TEXT PRIMARY KEY,
  geschlossen INTEGER NOT NULL CHECK (geschlossen IN (0, 1))
) WITHOUT ROWID;
CREATE TABLE wochen_soll (
  woche INTEGER NOT NULL,
  person INTEGER NOT NULL,
  soll REAL NOT NULL,
  gutschrift REAL NOT NULL,
  feiertag_bloecke INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (woche, person)
) WITHOUT ROWID;
)";

// Version 3: the operation's own closed days and the local holidays it
// keeps. An own day is one date every year (jahr 0) or a dated day or
// stretch (bis its last day); the local holidays by this program's keys.
constexpr const char *SchemaV3 = R"(
CREATE TABLE eigener_feiertag (
  jahr INTEGER NOT NULL CHECK (jahr = 0 OR jahr BETWEEN 1990 AND 2100),
  monat INTEGER NOT NULL CHECK (monat BETWEEN 1 AND 12),
  tag INTEGER NOT NULL CHECK (tag BETWEEN 1 AND 31),
  bis TEXT CHECK (bis IS NULL OR jahr <> 0),
  name TEXT NOT NULL,
  PRIMARY KEY (jahr, monat, tag)
) WITHOUT ROWID;
CREATE TABLE oertlicher_feiertag (
  schluessel TEXT PRIMARY KEY
) WITHOUT ROWID;
)";

// Version 4: what left the house of a week. Per week the events the last
// calendar export wrote (so that the next one updates them in place and
// cancels those that are gone), and when the week's plan was posted with
// the stretches it showed then (so that later changes can be listed).
constexpr const char *SchemaV4 = R"(
CREATE TABLE kalender_ereignis (
  jahr INTEGER NOT NULL,
  kw INTEGER NOT NULL,
  uid TEXT NOT NULL,
  datei TEXT NOT NULL,
  persnr INTEGER NOT NULL,
  nachname TEXT NOT NULL,
  vorname TEXT NOT NULL,
  tag INTEGER NOT NULL CHECK (tag BETWEEN 1 AND 6),
  nummer INTEGER NOT NULL,
  beginn INTEGER NOT NULL,
  ende INTEGER NOT NULL,
  arbeitsplatz TEXT NOT NULL,
  titel TEXT NOT NULL,
  sequenz INTEGER NOT NULL CHECK (sequenz >= 0),
  stempel INTEGER NOT NULL,
  abgesagt INTEGER NOT NULL CHECK (abgesagt IN (0, 1)),
  PRIMARY KEY (jahr, kw, uid)
) WITHOUT ROWID;
CREATE TABLE aushang (
  jahr INTEGER NOT NULL,
  kw INTEGER NOT NULL,
  zeit TEXT NOT NULL,
  PRIMARY KEY (jahr, kw)
) WITHOUT ROWID;
CREATE TABLE aushang_strecke (
  jahr INTEGER NOT NULL,
  kw INTEGER NOT NULL,
  persnr INTEGER NOT NULL,
  nachname TEXT NOT NULL,
  vorname TEXT NOT NULL,
  tag INTEGER NOT NULL CHECK (tag BETWEEN 1 AND 6),
  beginn INTEGER NOT NULL,
  ende INTEGER NOT NULL,
  arbeitsplatz TEXT NOT NULL
);
CREATE INDEX aushang_strecke_woche ON aushang_strecke (jahr, kw);
)";

// Version 5: the contracts. Per personnel number one row per date from
// which a contract holds; the one in force on a date is the last that
// began on or before it. Dates are ISO text, NULL where unknown; the kind
// is TVertragsArt's number.
constexpr const char *SchemaV5 = R"(
CREATE TABLE vertrag (
  persnr INTEGER NOT NULL,
  gueltig_ab TEXT NOT NULL,
  wochenstunden REAL NOT NULL CHECK (wochenstunden BETWEEN 0 AND 168),
  art INTEGER NOT NULL CHECK (art BETWEEN 0 AND 4),
  stundenlohn REAL CHECK (stundenlohn >= 0),
  urlaubstage REAL CHECK (urlaubstage BETWEEN 0 AND 366),
  geburtsdatum TEXT,
  eintritt TEXT,
  austritt TEXT,
  PRIMARY KEY (persnr, gueltig_ab)
) WITHOUT ROWID;
)";

// Version 6: what was worked. A stored day (confirmed or entered) is one
// row; its stretches are "beginn-ende" in minutes, comma-separated
// ("465-720,750-960"), so that a day and its log row are one value each.
// The log is written by the file's own triggers, so no write path can
// leave it out, and refuses to be changed; days of the last two years
// cannot be deleted.
constexpr const char *SchemaV6 = R"(
CREATE TABLE zeit_tag (
  persnr INTEGER NOT NULL,
  datum TEXT NOT NULL,
  quelle INTEGER NOT NULL CHECK (quelle IN (1, 2)),
  strecken TEXT NOT NULL,
  pause INTEGER NOT NULL CHECK (pause BETWEEN 0 AND 1440),
  grund TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (persnr, datum)
) WITHOUT ROWID;
CREATE INDEX zeit_tag_datum ON zeit_tag (datum);
CREATE TABLE zeit_protokoll (
  id INTEGER PRIMARY KEY,
  zeitpunkt TEXT NOT NULL DEFAULT (strftime('%Y-%m-%d %H:%M:%S', 'now', 'localtime')),
  persnr INTEGER NOT NULL,
  datum TEXT NOT NULL,
  vorher_quelle INTEGER,
  vorher_strecken TEXT,
  vorher_pause INTEGER,
  vorher_grund TEXT,
  nachher_quelle INTEGER,
  nachher_strecken TEXT,
  nachher_pause INTEGER,
  nachher_grund TEXT
);
CREATE INDEX zeit_protokoll_datum ON zeit_protokoll (datum);
CREATE TRIGGER zeit_tag_neu AFTER INSERT ON zeit_tag BEGIN
  INSERT INTO zeit_protokoll (persnr, datum, nachher_quelle, nachher_strecken, nachher_pause,
                              nachher_grund)
  VALUES (new.persnr, new.datum, new.quelle, new.strecken, new.pause, new.grund);
END;
CREATE TRIGGER zeit_tag_geaendert AFTER UPDATE ON zeit_tag
WHEN old.persnr IS NOT new.persnr OR old.datum IS NOT new.datum OR old.quelle IS NOT new.quelle
  OR old.strecken IS NOT new.strecken OR old.pause IS NOT new.pause OR old.grund IS NOT new.grund
BEGIN
  INSERT INTO zeit_protokoll (persnr, datum, vorher_quelle, vorher_strecken, vorher_pause,
                              vorher_grund, nachher_quelle, nachher_strecken, nachher_pause,
                              nachher_grund)
  VALUES (new.persnr, new.datum, old.quelle, old.strecken, old.pause, old.grund, new.quelle,
          new.strecken, new.pause, new.grund);
END;
CREATE TRIGGER zeit_tag_bleibt BEFORE DELETE ON zeit_tag
WHEN old.datum >= date('now', 'localtime', '-2 years') BEGIN
  SELECT RAISE(ABORT, 'Arbeitszeiten der letzten zwei Jahre werden nicht gelöscht');
END;
CREATE TRIGGER zeit_tag_geloescht AFTER DELETE ON zeit_tag BEGIN
  INSERT INTO zeit_protokoll (persnr, datum, vorher_quelle, vorher_strecken, vorher_pause,
                              vorher_grund)
  VALUES (old.persnr, old.datum, old.quelle, old.strecken, old.pause, old.grund);
END;
CREATE TRIGGER zeit_protokoll_fest BEFORE UPDATE ON zeit_protokoll BEGIN
  SELECT RAISE(ABORT, 'Das Änderungsprotokoll der Arbeitszeiten wird nicht geändert');
END;
CREATE TRIGGER zeit_protokoll_bleibt BEFORE DELETE ON zeit_protokoll BEGIN
  SELECT RAISE(ABORT, 'Das Änderungsprotokoll der Arbeitszeiten wird nicht gelöscht');
END;
)";

// The schema's CHECK constraints as a query: SQLite's integrity check skips
// them on a read-only connection, and the reading and the editing path must
// agree. A row counts where the CHECK is false (NULL passes, as in SQLite).
// Kept beside the schema: a new constraint goes into both.
// Entry n - 1 holds the constraints version n added.
constexpr const char *VerletzteChecks[] = {
    R"(
SELECT (SELECT count(*) FROM belegung
        WHERE NOT (tag BETWEEN 1 AND 6) OR NOT (von <= bis AND von >= 1 AND bis <= 26))
     + (SELECT count(*) FROM abwesenheit WHERE NOT (von <= bis) OR NOT (art BETWEEN 0 AND 3))
)",
    "SELECT count(*) FROM tag_festlegung WHERE NOT (geschlossen IN (0, 1))",
    R"(
SELECT count(*) FROM eigener_feiertag
WHERE NOT (jahr = 0 OR jahr BETWEEN 1990 AND 2100) OR NOT (monat BETWEEN 1 AND 12)
   OR NOT (tag BETWEEN 1 AND 31) OR NOT (bis IS NULL OR jahr <> 0)
)",
    R"(
SELECT (SELECT count(*) FROM kalender_ereignis WHERE NOT (tag BETWEEN 1 AND 6) OR NOT (sequenz >= 0)
                                             OR NOT (abgesagt IN (0, 1)))
     + (SELECT count(*) FROM aushang_strecke WHERE NOT (tag BETWEEN 1 AND 6))
)",
    R"(
SELECT count(*) FROM vertrag
 WHERE NOT (wochenstunden BETWEEN 0 AND 168) OR NOT (art BETWEEN 0 AND 4)
    OR NOT (stundenlohn >= 0) OR NOT (urlaubstage BETWEEN 0 AND 366)
)",
    "SELECT count(*) FROM zeit_tag WHERE NOT (quelle IN (1, 2)) OR NOT (pause BETWEEN 0 AND 1440)",
};

// Step n brings a file from version n - 1 to n.
constexpr const char *Migrationen[] = { SchemaV1, SchemaV2, SchemaV3, SchemaV4, SchemaV5, SchemaV6 };
static_assert(std::size(Migrationen) == TPlanablage::SchemaVersion);
static_assert(std::size(VerletzteChecks) == TPlanablage::SchemaVersion);

// One column of one day: what each block holds, by person id (none: open).
// Any integer is a row's id, 0 and negative ones too, so none marks open.
struct TZelle {
    std::optional<std::int64_t> person;
    bool fest = false;
    bool operator==(const TZelle &) const = default;
    bool Leer() const { return !person && !fest; }
};
using TSpalte = std::array<TZelle, PlanBloecke>;

// Consecutive equal blocks become one row.
void SpalteSchreiben(
    TSqlAnweisung &einfuegen, std::int64_t woche, int tag, int platz, const TSpalte &spalte)
{
    int von = 0;
    while (von < PlanBloecke) {
        int bis = von;
        while (bis + 1 < PlanBloecke && spalte[bis + 1] == spalte[von])
            ++bis;
        const TZelle &zelle = spalte[von];
        if (!zelle.Leer()) {
            einfuegen.Binde(1, woche)
                .Binde(2, tag)
                .Binde(3, platz)
                .Binde(4, von + 1)
                .Binde(5, bis + 1);
            if (zelle.person)
                einfuegen.Binde(6, *zelle.person);
            else
                einfuegen.BindeNull(6);
            einfuegen.Binde(7, zelle.fest ? 1 : 0).Ausfuehren();
        }
        von = bis + 1;
    }
}

std::string WochenName(TKalenderwoche woche)
{
    return KwText(woche.Nr, woche.Jahr);
}

void PruefeWoche(TKalenderwoche woche)
{
    if (woche.Jahr < 1 || woche.Jahr > 9999 || woche.Nr < 1 || woche.Nr > WochenImJahr(woche.Jahr))
        throw EBereichsfehler();
}

// A row of `woche` that names no calendar week (kw 0, 54, a real number)
// was never written by this program: no week of it is read, counted or
// taken as the one before another, so it blocks nothing.
constexpr const char *GueltigeWoche
    = "typeof(jahr) = 'integer' AND typeof(kw) = 'integer' AND jahr BETWEEN 1 AND 9999 "
      "AND kw BETWEEN 1 AND 53";

// The schema objects a file of a version holds, built from the migrations
// themselves in a database in memory: what a later version adds is known
// without a list of names kept by hand. Type, table and SQL by name.
struct TSchemaObjekt {
    std::string typ;
    std::string tabelle;
    std::string sql;
    bool operator==(const TSchemaObjekt &) const = default;
};
using TSchema = std::map<std::string, TSchemaObjekt>;

TSchema SchemaLesen(TSqlDatenbank &db)
{
    TSchema schema;
    TSqlAnweisung anweisung(db, "SELECT type, name, tbl_name, sql FROM sqlite_schema");
    while (anweisung.Schritt())
        schema[anweisung.Text(1)] = { anweisung.Text(0), anweisung.Text(2),
            anweisung.IstNull(3) ? "" : anweisung.Text(3) };
    return schema;
}

const TSchema &ErwartetesSchema(int version)
{
    static std::mutex sperre;
    static std::map<int, TSchema> bekannt;
    const std::lock_guard<std::mutex> halten(sperre);
    auto gefunden = bekannt.find(version);
    if (gefunden == bekannt.end()) {
        TSqlDatenbank speicher(":memory:", false, true);
        for (int v = 1; v <= version; ++v)
            speicher.Ausfuehren(Migrationen[v - 1]);
        gefunden = bekannt.emplace(version, SchemaLesen(speicher)).first;
    }
    return gefunden->second;
}

struct TObjektWorte {
    const char *nominativ;
    const char *akkusativ;
    const char *pronomen;
};

TObjektWorte ObjektWorte(const std::string &typ)
{
    if (typ == "table")
        return { "die Tabelle", "die Tabelle", "die" };
    if (typ == "index")
        return { "der Index", "den Index", "den" };
    if (typ == "view")
        return { "die Sicht", "die Sicht", "die" };
    if (typ == "trigger")
        return { "der Trigger", "den Trigger", "den" };
    return { "das Objekt", "das Objekt", "das" };
}

std::string Genannt(const std::string &name)
{
    return "\xE2\x80\x9E" + name + "\xE2\x80\x9C";
}

// Why the file's schema is not the program's, or nothing. A trigger, view
// or table of someone else would run or be read with every change this
// program makes, so it is refused like damage.
std::optional<std::string> SchemaAbweichung(TSqlDatenbank &db, int version)
{
    const TSchema &erwartet = ErwartetesSchema(version);
    const TSchema vorhanden = SchemaLesen(db);
    for (const auto &[name, objekt] : vorhanden)
        if (!erwartet.contains(name)) {
            const TObjektWorte worte = ObjektWorte(objekt.typ);
            return std::string("sie enthält ") + worte.akkusativ + " " + Genannt(name) + ", "
                + worte.pronomen + " dieses Programm nicht angelegt hat";
        }
    for (const auto &[name, objekt] : erwartet) {
        const TObjektWorte worte = ObjektWorte(objekt.typ);
        const auto gefunden = vorhanden.find(name);
        if (gefunden == vorhanden.end())
            return std::string(worte.nominativ) + " " + Genannt(name) + " fehlt";
        if (gefunden->second != objekt)
            return std::string(worte.nominativ) + " " + Genannt(name)
                + " ist verändert (nicht so aufgebaut, wie dieses Programm sie anlegt)";
    }
    return std::nullopt;
}

// The note in the lock file: who holds the file, whether the last editing
// handle ended cleanly, the file as it left it, and when the file was last
// checked in full. Lines of "key=value"; a note that does not read is none.
struct TVermerk {
    std::string halter;
    std::string zustand;
    std::int64_t geprueft = 0;
    std::string datei;
};

TVermerk VermerkAus(const std::string &text)
{
    TVermerk vermerk;
    std::istringstream zeilen(text);
    std::string zeile;
    while (std::getline(zeilen, zeile)) {
        const std::size_t gleich = zeile.find('=');
        if (gleich == std::string::npos)
            continue;
        const std::string schluessel = zeile.substr(0, gleich);
        const std::string wert = zeile.substr(gleich + 1);
        if (schluessel == "halter")
            vermerk.halter = wert;
        else if (schluessel == "zustand")
            vermerk.zustand = wert;
        else if (schluessel == "datei")
            vermerk.datei = wert;
        else if (schluessel == "geprueft") {
            try {
                vermerk.geprueft = std::stoll(wert);
            } catch (const std::exception &) {
                vermerk.geprueft = 0;
            }
        }
    }
    return vermerk;
}

std::string VermerkLesen(int fd)
{
    std::string text;
    std::array<char, 512> puffer {};
    off_t stelle = 0;
    for (;;) {
        const ssize_t n = ::pread(fd, puffer.data(), puffer.size(), stelle);
        if (n <= 0 || text.size() > 4096)
            break;
        text.append(puffer.data(), static_cast<std::size_t>(n));
        stelle += n;
    }
    return text;
}

TVermerk VermerkLesen(const std::string &sperrdatei)
{
    const int fd = ::open(sperrdatei.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {};
    const std::string text = VermerkLesen(fd);
    ::close(fd);
    return VermerkAus(text);
}

// The file's identity, size and a hash of every byte: a file that matches
// what the last clean end noted is the one that was checked then. Empty
// when the file cannot be read.
std::string Fingerabdruck(int fd)
{
    struct stat info {
    };
    std::string ergebnis;
    if (::fstat(fd, &info) == 0 && info.st_size > 0) {
        const auto groesse = static_cast<std::size_t>(info.st_size);
        void *inhalt = ::mmap(nullptr, groesse, PROT_READ, MAP_PRIVATE, fd, 0);
        if (inhalt != MAP_FAILED) {
            const std::size_t hash = std::hash<std::string_view> {}(
                std::string_view(static_cast<const char *>(inhalt), groesse));
            ::munmap(inhalt, groesse);
            ergebnis = std::to_string(info.st_dev) + " " + std::to_string(info.st_ino) + " "
                + std::to_string(groesse) + " " + std::to_string(hash);
        }
    }
    return ergebnis;
}

std::string Fingerabdruck(const std::string &datei)
{
    const int fd = ::open(datei.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {};
    std::string ergebnis = Fingerabdruck(fd);
    ::close(fd);
    return ergebnis;
}

std::int64_t Jetzt()
{
    return std::chrono::duration_cast<std::chrono::seconds>(
        std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// How long a file left cleanly goes without the full check.
constexpr std::int64_t PruefAbstand = 7 * 24 * 60 * 60;

bool OhnePruefung(const TVermerk &vermerk, const std::string &datei)
{
    const std::int64_t jetzt = Jetzt();
    // A clock set back counts as due, too.
    if (vermerk.zustand != "sauber" || vermerk.datei.empty() || vermerk.geprueft > jetzt
        || jetzt - vermerk.geprueft >= PruefAbstand)
        return false;
    return Fingerabdruck(datei) == vermerk.datei;
}

const char *HalterName(TPlanablage::THalter halter)
{
    return halter == TPlanablage::THalter::Kommandozeile ? "kommandozeile" : "fenster";
}

} // namespace

TPlanablage::TPlanablage(const std::string &datei, TModus modus, THalter halter)
    : DateiName(datei)
    , Modus(modus)
    , Halter(halter)
{
    Oeffnen();
}

TPlanablage::~TPlanablage()
{
    Schliessen();
}

void TPlanablage::Schliessen()
{
    // A clean end notes the file as left, unless someone else committed to
    // it meanwhile or a read found it damaged: then the next opening checks.
    const bool sauber
        = Db && DateiFd >= 0 && Sperre >= 0 && !Db->Beschaedigt() && Aenderungszaehler() == Zaehler;
    // SQLite's own locks are POSIX locks of the process: the descriptor of
    // the plan file is closed only after SQLite let go of the file.
    Db.reset();
    if (DateiFd >= 0 && Sperre >= 0)
        VermerkSchreiben(sauber);
    if (DateiFd >= 0)
        ::close(DateiFd);
    DateiFd = -1;
    if (Sperre >= 0)
        ::close(Sperre);
    Sperre = -1;
    Schreibsperre.reset();
    OhneSchema = false;
    Summen.clear();
    SummenStand.clear();
}

void TPlanablage::Neuoeffnen()
{
    Schliessen();
    try {
        Oeffnen();
    } catch (const EPlandateiFehler &fehler) {
        OhneSchema = true;
        Schreibsperre = fehler;
        throw;
    }
}

void TPlanablage::Oeffnen()
{
    namespace fs = std::filesystem;
    std::error_code fehler;
    const bool vorhanden = fs::exists(DateiName, fehler);
    if (Modus == TModus::NurLesen) {
        if (!vorhanden)
            throw EPlandateiFehler::NichtLesbar(DateiName, "die Datei ist nicht vorhanden");
        Schreibsperre = EPlandateiFehler::NichtGeschrieben(DateiName, "nur zum Lesen geöffnet");
        AbgebrochenesZuruecknehmen();
    } else {
        const std::string sperrdatei = DateiName + "-sperre";
        Sperre = ::open(sperrdatei.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (Sperre < 0 && !vorhanden)
            throw EPlandateiFehler::NichtGeschrieben(DateiName,
                errno == ENOSPC ? SqliteGrund(SQLITE_FULL) : "der Ordner ist schreibgeschützt");
        if (Sperre < 0) {
            Schreibsperre
                = EPlandateiFehler::NichtGeschrieben(DateiName, "der Ordner ist schreibgeschützt");
        } else if (::flock(Sperre, LOCK_EX | LOCK_NB) != 0) {
            ::close(Sperre);
            Sperre = -1;
            Schreibsperre = Gesperrt();
        }
    }
    try {
        if (Schreibsperre && !vorhanden)
            throw EPlandateiFehler::NichtLesbar(DateiName, "die Datei ist nicht vorhanden");
        Db = std::make_unique<TSqlDatenbank>(DateiName, Schreibsperre.has_value(), true);
        if (!Schreibsperre) {
            // SQLite has made the file by now; before anything is read or
            // written it is locked itself, so that a deleted lock file lets
            // no second writer in.
            DateiFd = ::open(DateiName.c_str(), O_RDONLY | O_CLOEXEC);
            if (DateiFd < 0)
                throw EPlandateiFehler::NichtLesbar(DateiName, SqliteGrund(SQLITE_CANTOPEN));
            if (::flock(DateiFd, LOCK_EX | LOCK_NB) != 0) {
                Db.reset();
                ::close(DateiFd);
                DateiFd = -1;
                ::close(Sperre);
                Sperre = -1;
                Schreibsperre = Gesperrt();
                Db = std::make_unique<TSqlDatenbank>(DateiName, true, false);
            } else {
                struct stat info {
                };
                if (::fstat(DateiFd, &info) != 0)
                    throw EPlandateiFehler::NichtLesbar(DateiName, SqliteGrund(SQLITE_IOERR));
                Geraet = info.st_dev;
                Knoten = info.st_ino;
            }
        }
        const TVermerk vermerk
            = Sperre >= 0 ? VermerkAus(VermerkLesen(Sperre)) : VermerkLesen(DateiName + "-sperre");
        VollPruefen = !OhnePruefung(vermerk, DateiName);
        GeprueftUm = vermerk.geprueft;
        // Held from here on: a crash leaves the note open.
        if (DateiFd >= 0 && Sperre >= 0)
            VermerkSchreiben(false);
        Vorbereiten(!Schreibsperre);
        if (Geprueft && DateiFd >= 0 && Sperre >= 0) {
            GeprueftUm = Jetzt();
            VermerkSchreiben(false);
        }
        if (DateiFd >= 0)
            Zaehler = Aenderungszaehler();
    } catch (...) {
        Db.reset();
        if (DateiFd >= 0)
            ::close(DateiFd);
        DateiFd = -1;
        if (Sperre >= 0)
            ::close(Sperre);
        Sperre = -1;
        throw;
    }
}

void TPlanablage::AbgebrochenesZuruecknehmen()
{
    std::error_code fehler;
    if (!std::filesystem::exists(DateiName + "-journal", fehler))
        return;
    // A window holds the lock while it has the file open; then SQLite's
    // read-only connection says what is left to do.
    const int fd = ::open(DateiName.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return;
    }
    try {
        // A connection that may write takes back what the journal holds
        // as soon as it reads; it writes nothing else.
        TSqlDatenbank schreiber(DateiName, false, false);
        if (sqlite3_db_readonly(schreiber.Handle(), "main") == 1)
            throw EPlandateiFehler::NichtLesbar(DateiName,
                "ein abgebrochener Schreibvorgang ist noch nicht zurückgenommen, und die Datei "
                "ist schreibgeschützt");
        schreiber.Ausfuehren("SELECT count(*) FROM sqlite_schema");
    } catch (const EPlandateiFehler &f) {
        ::close(fd);
        // A file that is no database, or a damaged one: the read-only
        // opening says so in its words.
        const std::string text = f.what();
        if (text.find(SqliteGrund(SQLITE_NOTADB)) != std::string::npos
            || text.find(SqliteGrund(SQLITE_CORRUPT)) != std::string::npos)
            return;
        throw;
    }
    ::close(fd);
}

std::uint32_t TPlanablage::Aenderungszaehler() const
{
    // Bytes 24..27 of the header, big-endian: SQLite counts every commit.
    std::array<unsigned char, 4> bytes {};
    if (::pread(DateiFd, bytes.data(), bytes.size(), 24) != static_cast<ssize_t>(bytes.size()))
        return 0;
    return (std::uint32_t { bytes[0] } << 24) | (std::uint32_t { bytes[1] } << 16)
        | (std::uint32_t { bytes[2] } << 8) | std::uint32_t { bytes[3] };
}

void TPlanablage::PruefeDatei(bool mitZaehler) const
{
    struct stat info {
    };
    if (::stat(DateiName.c_str(), &info) != 0)
        throw EPlandateiFehler::Geloescht(DateiName);
    if (info.st_dev != Geraet || info.st_ino != Knoten)
        throw EPlandateiFehler::Ersetzt(DateiName);
    if (mitZaehler && Aenderungszaehler() != Zaehler)
        throw EPlandateiFehler::Ersetzt(DateiName);
}

TPlanablage::TSchreibvorgang::TSchreibvorgang(TPlanablage &ablage)
    : Ablage(ablage)
{
    ablage.PruefeSchreibbar();
    if (ablage.OffeneVorgaenge > 0) {
        // Within the outer one: its checks hold, its commit takes this too.
        ++ablage.OffeneVorgaenge;
        Gezaehlt = true;
        return;
    }
    ablage.PruefeDatei(false);
    try {
        Transaktion.emplace(*ablage.Db);
    } catch (const EPlandateiFehler &) {
        // SQLite refuses a moved file in words of its own.
        ablage.PruefeDatei(false);
        throw;
    }
    // Under the write lock nobody commits any more: a counter that moved
    // since our last commit was moved by a copy over the file.
    ablage.PruefeDatei(true);
    // Counted once constructed: a refusal above leaves no count behind.
    ++ablage.OffeneVorgaenge;
    Gezaehlt = true;
}

TPlanablage::TSchreibvorgang::~TSchreibvorgang()
{
    if (Gezaehlt)
        --Ablage.OffeneVorgaenge;
    // Rolled back: sums read within it may count what never landed.
    if (Transaktion && !Festgeschrieben)
        Ablage.Summen.clear();
}

void TPlanablage::TSchreibvorgang::Festschreiben()
{
    if (!Transaktion)
        return;
    try {
        Transaktion->Festschreiben();
    } catch (const EPlandateiFehler &) {
        Ablage.PruefeDatei(false);
        throw;
    }
    // Deleted or replaced in the meantime: the commit went into a file
    // nobody will find.
    Festgeschrieben = true;
    Ablage.PruefeDatei(false);
    Ablage.Zaehler = Ablage.Aenderungszaehler();
}

void TPlanablage::Vorbereiten(bool schreibbar)
{
    TSqlDatenbank &db = *Db;
    // Reading the version reads the file's header: a file that is no
    // database fails here.
    const int version = std::stoi(db.Ausfuehren("PRAGMA user_version").value_or("0"));
    if (version > SchemaVersion)
        throw EPlandateiFehler::NichtLesbar(DateiName,
            "sie stammt von einer neueren Programmversion (Version " + std::to_string(version)
                + ", dieses Programm kennt " + std::to_string(SchemaVersion) + ")");
    if (version < 0)
        throw EPlandateiFehler::NichtLesbar(DateiName,
            "sie hat eine Version, die dieses Programm nicht kennt (Version "
                + std::to_string(version) + ", dieses Programm kennt "
                + std::to_string(SchemaVersion) + ")");
    // The full check in both modes: it also sees rows that break a CHECK
    // and indexes that do not match their table, which quick_check misses.
    Geprueft = false;
    if (VollPruefen) {
        const std::string pruefung = db.Ausfuehren("PRAGMA integrity_check(1)").value_or("");
        if (pruefung != "ok")
            throw EPlandateiFehler::NichtLesbar(DateiName, SqliteGrund(SQLITE_CORRUPT));
    }
    const std::string tabellen = db.Ausfuehren("SELECT count(*) FROM sqlite_schema").value_or("0");
    if (version == 0 && tabellen != "0")
        throw EPlandateiFehler::NichtLesbar(
            DateiName, "sie enthält fremde Daten und keine Pläne dieses Programms");
    if (VollPruefen)
        for (int v = 1; v <= version; ++v)
            if (db.Ausfuehren(VerletzteChecks[v - 1]).value_or("0") != "0")
                throw EPlandateiFehler::NichtLesbar(DateiName, SqliteGrund(SQLITE_CORRUPT));
    // After the damage check: an index rewritten behind SQLite's back is
    // damage first.
    if (version > 0)
        if (const std::optional<std::string> abweichung = SchemaAbweichung(db, version))
            throw EPlandateiFehler::NichtLesbar(DateiName, *abweichung);
    Geprueft = VollPruefen;

    if (schreibbar && sqlite3_db_readonly(db.Handle(), "main") == 1)
        Schreibsperre
            = EPlandateiFehler::NichtGeschrieben(DateiName, "die Datei ist schreibgeschützt");
    if (version < SchemaVersion) {
        if (version == 0 && Schreibsperre) {
            OhneSchema = true;
            return;
        }
        if (Schreibsperre)
            throw EPlandateiFehler::NichtLesbar(DateiName,
                "sie hat die ältere Version " + std::to_string(version)
                    + ", die nur beim Bearbeiten umgestellt wird");
        Migrieren(version);
    }
    if (!Schreibsperre) {
        // Each commit reaches the disk before it returns; the journal is
        // deleted afterwards, so no stray file stays beside the plans.
        db.Ausfuehren("PRAGMA journal_mode = DELETE");
        db.Ausfuehren("PRAGMA synchronous = FULL");
    }
}

void TPlanablage::Migrieren(int von)
{
    TSqlTransaktion transaktion(*Db);
    for (int version = von + 1; version <= SchemaVersion; ++version)
        Db->Ausfuehren(Migrationen[version - 1]);
    // PRAGMA takes no parameters; the version is this program's constant.
    Db->Ausfuehren("PRAGMA user_version = " + std::to_string(SchemaVersion));
    transaktion.Festschreiben();
}

std::optional<std::string> TPlanablage::NurLesendGrund() const
{
    if (Beschaedigt())
        return std::string(
            EPlandateiFehler::NichtGeschrieben(DateiName, SqliteGrund(SQLITE_CORRUPT)).what());
    if (!Schreibsperre)
        return std::nullopt;
    return std::string(Schreibsperre->what());
}

void TPlanablage::PruefeSchreibbar() const
{
    if (Beschaedigt())
        throw EPlandateiFehler::NichtGeschrieben(DateiName, SqliteGrund(SQLITE_CORRUPT));
    if (Schreibsperre)
        throw *Schreibsperre;
}

EPlandateiFehler TPlanablage::Gesperrt() const
{
    if (VermerkLesen(DateiName + "-sperre").halter == HalterName(THalter::Kommandozeile))
        return EPlandateiFehler::NurLesendKommandozeile(DateiName);
    return EPlandateiFehler::NurLesend(DateiName);
}

void TPlanablage::VermerkSchreiben(bool sauber)
{
    std::string text = std::string("halter=") + HalterName(Halter) + "\nzustand="
        + (sauber ? "sauber" : "offen") + "\ngeprueft=" + std::to_string(GeprueftUm) + "\n";
    // The file this handle has open, which need not be the one at the path
    // any more (replaced): that one is checked when it is opened.
    if (sauber)
        text += "datei=" + Fingerabdruck(DateiFd) + "\n";
    // Only a hint for the next opening: a note that is not written just
    // costs that opening the full check.
    if (::pwrite(Sperre, text.data(), text.size(), 0) == static_cast<ssize_t>(text.size()))
        (void)::ftruncate(Sperre, static_cast<off_t>(text.size()));
    else
        (void)::ftruncate(Sperre, 0);
}

std::int64_t TPlanablage::PersonId(const TPlanPerson &person)
{
    TSqlAnweisung anweisung(*Db,
        "INSERT INTO person (persnr, nachname, vorname) VALUES (?, ?, ?) "
        "ON CONFLICT (persnr, nachname, vorname) DO UPDATE SET persnr = excluded.persnr "
        "RETURNING id",
        true);
    anweisung.Binde(1, person.PersNr)
        .Binde(2, Utf8AusAnsi(person.Nachname))
        .Binde(3, Utf8AusAnsi(person.Vorname));
    if (!anweisung.Schritt())
        Db->Werfen(SQLITE_INTERNAL, true);
    const std::int64_t id = anweisung.Zahl(0);
    anweisung.Zuruecksetzen();
    return id;
}

std::optional<TGehalteneWoche> TPlanablage::LadeWoche(TKalenderwoche woche)
{
    PruefeWoche(woche);
    if (OhneSchema)
        return std::nullopt;
    TSqlDatenbank &db = *Db;
    // One read transaction: the three queries see the same state.
    TSqlTransaktion lesen(db, false);
    TSqlAnweisung wocheId(db, "SELECT id FROM woche WHERE jahr = ? AND kw = ?");
    wocheId.Binde(1, woche.Jahr).Binde(2, woche.Nr);
    if (!wocheId.Schritt())
        return std::nullopt;
    const std::int64_t id = wocheId.Zahl(0);

    TGehalteneWoche ergebnis;
    ergebnis.Woche = woche;
    TSqlAnweisung plaetze(db,
        "SELECT nr, name, art, frueh_ende, spaet_ende FROM arbeitsplatz WHERE woche = ? "
        "ORDER BY nr");
    plaetze.Binde(1, id);
    while (plaetze.Schritt()) {
        // Numbered from 0 without a gap, as they were written.
        const auto naechster = static_cast<std::int64_t>(ergebnis.Arbeitsplaetze.size());
        plaetze.Zahl(0, naechster, naechster);
        // Both shifts of a day within its 26 blocks: nothing else was ever
        // kept, and no day can be built from other bounds.
        const std::int64_t fruehEnde = plaetze.Zahl(3, 1, PlanBloecke - 1);
        const std::int64_t spaetEnde = plaetze.Zahl(4, fruehEnde + 1, PlanBloecke);
        TPlanArbeitsplatz platz;
        platz.Name = AnsiAusUtf8(plaetze.Text(1));
        platz.Art = AnsiAusUtf8(plaetze.Text(2));
        platz.FruehEnde = static_cast<std::int32_t>(fruehEnde);
        platz.SpaetEnde = static_cast<std::int32_t>(spaetEnde);
        ergebnis.Arbeitsplaetze.push_back(std::move(platz));
    }

    TSqlAnweisung bloecke(db,
        "SELECT b.tag, b.platz, b.von, b.bis, b.fest, p.id, p.persnr, p.nachname, p.vorname, "
        "b.person FROM belegung b LEFT JOIN person p ON p.id = b.person WHERE b.woche = ?");
    bloecke.Binde(1, id);
    std::unordered_map<std::int64_t, std::int32_t> personen;
    const auto anzahl = static_cast<std::int64_t>(ergebnis.Arbeitsplaetze.size());
    while (bloecke.Schritt()) {
        const std::int64_t tag = bloecke.Zahl(0, 1, PlanTage);
        const std::int64_t platz = bloecke.Zahl(1, 0, anzahl - 1);
        const std::int64_t von = bloecke.Zahl(2, 1, PlanBloecke);
        const std::int64_t bis = bloecke.Zahl(3, von, PlanBloecke);
        TPlanBlock block;
        block.Festgehalten = bloecke.Zahl(4, 0, 1) != 0;
        // A block of a person the file does not hold would read as open.
        if (!bloecke.IstNull(9) && bloecke.IstNull(5))
            db.Werfen(SQLITE_CORRUPT, false);
        if (!bloecke.IstNull(5)) {
            const auto [it, neu] = personen.try_emplace(
                bloecke.Zahl(5), static_cast<std::int32_t>(ergebnis.Personen.size()));
            if (neu)
                ergebnis.Personen.push_back(
                    { static_cast<std::int32_t>(bloecke.Zahl(6, INT32_MIN, INT32_MAX)),
                        AnsiAusUtf8(bloecke.Text(7)), AnsiAusUtf8(bloecke.Text(8)) });
            block.Person = it->second;
        }
        auto &tagesBloecke = ergebnis.Arbeitsplaetze[static_cast<std::size_t>(platz)]
                                 .Bloecke[static_cast<std::size_t>(tag - 1)];
        for (std::int64_t b = von; b <= bis; ++b)
            tagesBloecke[static_cast<std::size_t>(b - 1)] = block;
    }
    return ergebnis;
}

void TPlanablage::SpeichereWoche(const TGehalteneWoche &woche)
{
    PruefeWoche(woche.Woche);
    PruefeSchreibbar();
    for (const TPlanArbeitsplatz &platz : woche.Arbeitsplaetze)
        for (const auto &tag : platz.Bloecke)
            for (const TPlanBlock &block : tag)
                if (block.Person >= static_cast<std::int32_t>(woche.Personen.size()))
                    throw EBereichsfehler();

    TSchreibvorgang transaktion(*this);
    TSqlDatenbank &db = *Db;
    TSqlAnweisung wocheId(db,
        "INSERT INTO woche (jahr, kw) VALUES (?, ?) "
        "ON CONFLICT (jahr, kw) DO UPDATE SET kw = excluded.kw RETURNING id",
        true);
    wocheId.Binde(1, woche.Woche.Jahr).Binde(2, woche.Woche.Nr);
    if (!wocheId.Schritt())
        db.Werfen(SQLITE_INTERNAL, true);
    const std::int64_t id = wocheId.Zahl(0);
    wocheId.Zuruecksetzen();
    Summen.erase(id);

    TSqlAnweisung(db, "DELETE FROM belegung WHERE woche = ?", true).Binde(1, id).Ausfuehren();
    TSqlAnweisung(db, "DELETE FROM arbeitsplatz WHERE woche = ?", true).Binde(1, id).Ausfuehren();

    TSqlAnweisung platzEinfuegen(db, "INSERT INTO arbeitsplatz VALUES (?, ?, ?, ?, ?, ?)", true);
    TSqlAnweisung blockEinfuegen(db, "INSERT INTO belegung VALUES (?, ?, ?, ?, ?, ?, ?)", true);
    std::vector<std::optional<std::int64_t>> personIds(woche.Personen.size());
    for (std::size_t p = 0; p < woche.Arbeitsplaetze.size(); ++p) {
        const TPlanArbeitsplatz &platz = woche.Arbeitsplaetze[p];
        platzEinfuegen.Binde(1, id)
            .Binde(2, static_cast<std::int64_t>(p))
            .Binde(3, Utf8AusAnsi(platz.Name))
            .Binde(4, Utf8AusAnsi(platz.Art))
            .Binde(5, platz.FruehEnde)
            .Binde(6, platz.SpaetEnde)
            .Ausfuehren();
        for (int tag = 1; tag <= PlanTage; ++tag) {
            TSpalte spalte {};
            for (int b = 0; b < PlanBloecke; ++b) {
                const TPlanBlock &block
                    = platz.Bloecke[static_cast<std::size_t>(tag - 1)][static_cast<std::size_t>(b)];
                TZelle &zelle = spalte[static_cast<std::size_t>(b)];
                zelle.fest = block.Festgehalten;
                if (!block.Offen()) {
                    std::optional<std::int64_t> &personId
                        = personIds[static_cast<std::size_t>(block.Person)];
                    if (!personId)
                        personId = PersonId(woche.Personen[static_cast<std::size_t>(block.Person)]);
                    zelle.person = personId;
                }
            }
            SpalteSchreiben(blockEinfuegen, id, tag, static_cast<int>(p), spalte);
        }
    }
    transaktion.Festschreiben();
}

void TPlanablage::SchreibeAenderung(
    TKalenderwoche woche, const std::vector<TBlockAenderung> &aenderungen)
{
    PruefeWoche(woche);
    PruefeSchreibbar();
    // Sorted by column, so that each column is read and written once.
    std::map<std::pair<int, int>, std::vector<const TBlockAenderung *>> spalten;
    for (const TBlockAenderung &aenderung : aenderungen) {
        if (aenderung.Tag < 1 || aenderung.Tag > PlanTage || aenderung.Platz < 0
            || aenderung.Block < 1 || aenderung.Block > PlanBloecke)
            throw EBereichsfehler();
        spalten[{ aenderung.Tag, aenderung.Platz }].push_back(&aenderung);
    }

    TSchreibvorgang transaktion(*this);
    TSqlDatenbank &db = *Db;
    TSqlAnweisung wocheId(db,
        "SELECT w.id, (SELECT count(*) FROM arbeitsplatz a WHERE a.woche = w.id) FROM woche w "
        "WHERE w.jahr = ? AND w.kw = ?");
    wocheId.Binde(1, woche.Jahr).Binde(2, woche.Nr);
    if (!wocheId.Schritt())
        throw EFehler("Die Woche " + WochenName(woche) + " ist noch nicht gespeichert");
    const std::int64_t id = wocheId.Zahl(0);
    const std::int64_t plaetze = wocheId.Zahl(1);
    wocheId.Zuruecksetzen();
    Summen.erase(id);

    TSqlAnweisung lesen(db,
        "SELECT von, bis, person, fest FROM belegung WHERE woche = ? AND tag = ? AND platz = ?");
    TSqlAnweisung loeschen(
        db, "DELETE FROM belegung WHERE woche = ? AND tag = ? AND platz = ?", true);
    TSqlAnweisung einfuegen(db, "INSERT INTO belegung VALUES (?, ?, ?, ?, ?, ?, ?)", true);
    std::map<TPlanPerson, std::int64_t> personIds;
    for (const auto &[spalteNr, aenderungenDerSpalte] : spalten) {
        const auto [tag, platz] = spalteNr;
        if (platz >= plaetze)
            throw EBereichsfehler();
        TSpalte spalte {};
        lesen.Binde(1, id).Binde(2, tag).Binde(3, platz);
        while (lesen.Schritt()) {
            TZelle zelle;
            if (!lesen.IstNull(2))
                zelle.person = lesen.Zahl(2);
            zelle.fest = lesen.Zahl(3) != 0;
            for (std::int64_t b = lesen.Zahl(0); b <= lesen.Zahl(1); ++b)
                spalte.at(static_cast<std::size_t>(b - 1)) = zelle;
        }
        for (const TBlockAenderung *aenderung : aenderungenDerSpalte) {
            TZelle &zelle = spalte[static_cast<std::size_t>(aenderung->Block - 1)];
            zelle.fest = aenderung->Festgehalten;
            zelle.person.reset();
            if (aenderung->Person) {
                auto [it, neu] = personIds.try_emplace(*aenderung->Person, 0);
                if (neu)
                    it->second = PersonId(*aenderung->Person);
                zelle.person = it->second;
            }
        }
        loeschen.Binde(1, id).Binde(2, tag).Binde(3, platz).Ausfuehren();
        SpalteSchreiben(einfuegen, id, tag, platz, spalte);
    }
    transaktion.Festschreiben();
}

std::vector<TKalenderwoche> TPlanablage::GehalteneWochen(int jahr)
{
    std::vector<TKalenderwoche> wochen;
    if (OhneSchema)
        return wochen;
    TSqlAnweisung anweisung(*Db,
        std::string("SELECT kw FROM woche WHERE jahr = ? AND kw <= ? AND ") + GueltigeWoche
            + " ORDER BY kw");
    anweisung.Binde(1, jahr).Binde(2, jahr >= 1 && jahr <= 9999 ? WochenImJahr(jahr) : 0);
    while (anweisung.Schritt())
        wochen.push_back({ jahr, static_cast<int>(anweisung.Zahl(0)) });
    return wochen;
}

std::vector<TPlanablage::TGeplant> TPlanablage::GeplanteBloecke(int jahr, int bisNr)
{
    std::vector<TGeplant> ergebnis;
    if (OhneSchema)
        return ergebnis;
    TSqlAnweisung anweisung(*Db,
        "SELECT p.persnr, p.nachname, p.vorname, sum(b.bis - b.von + 1) "
        "FROM belegung b JOIN woche w ON w.id = b.woche JOIN person p ON p.id = b.person "
        "WHERE w.jahr = ? AND w.kw BETWEEN 1 AND ? "
        "GROUP BY p.id ORDER BY p.persnr, p.nachname, p.vorname");
    anweisung.Binde(1, jahr).Binde(2, bisNr);
    while (anweisung.Schritt())
        ergebnis.push_back({ { static_cast<std::int32_t>(anweisung.Zahl(0, INT32_MIN, INT32_MAX)),
                                 AnsiAusUtf8(anweisung.Text(1)), AnsiAusUtf8(anweisung.Text(2)) },
            anweisung.Zahl(3, 0, INT64_MAX) });
    return ergebnis;
}

namespace
{

constexpr std::int64_t DichteIds = 1 << 20;

} // namespace

void TPlanablage::TWochenSummen::Dazu(std::int64_t person, std::int64_t bloecke)
{
    if (person < 0 || person >= DichteIds) {
        Sonst[person] += bloecke;
        return;
    }
    const auto index = static_cast<std::size_t>(person);
    if (index >= Dicht.size())
        Dicht.resize(index + 1, 0);
    Dicht[index] += bloecke;
}

std::int64_t TPlanablage::TWochenSummen::Von(std::int64_t person) const
{
    if (person < 0 || person >= DichteIds) {
        const auto gefunden = Sonst.find(person);
        return gefunden != Sonst.end() ? gefunden->second : 0;
    }
    const auto index = static_cast<std::size_t>(person);
    return index < Dicht.size() ? Dicht[index] : 0;
}

const TPlanablage::TWochenSummen &TPlanablage::BloeckeDerWoche(std::int64_t wocheId)
{
    const std::string stand = Db->Ausfuehren("PRAGMA data_version").value_or("");
    if (stand != SummenStand) {
        Summen.clear();
        SummenStand = stand;
    }
    auto gefunden = Summen.find(wocheId);
    if (gefunden == Summen.end()) {
        TSqlAnweisung anweisung(*Db,
            "SELECT person, bis - von + 1 FROM belegung WHERE woche = ? AND person IS NOT NULL");
        anweisung.Binde(1, wocheId);
        TWochenSummen summen;
        while (anweisung.Schritt())
            summen.Dazu(anweisung.Zahl(0), anweisung.Zahl(1, 1, PlanBloecke));
        gefunden = Summen.emplace(wocheId, std::move(summen)).first;
    }
    return gefunden->second;
}

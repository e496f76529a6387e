/*
 * Keeps absences as rows of the table abwesenheit and answers who is away when. Every change but a
 * removal passes Pruefen before its transaction opens, and Binden then fills the columns that the
 * INSERTs and the UPDATE share. The reads share the column list Spalten and the row reader Lesen,
 * which alone decides whether a row is readable. Dates are bound as ISO text, so SQL compares and
 * sorts them as strings, which agrees with the calendar for well-formed dates.
 */
#include "uAbwesenheiten.h"

#include "uPlanablage.h"

#include <array>
#include <climits>

#include <sqlite3.h>

namespace
{

// Lesen and Unlesbare fetch these columns by position, 0 to 5, so the order is fixed. The trailing
// blank lets each query append its WHERE.
constexpr const char *Spalten = "SELECT id, persnr, von, bis, art, bemerkung FROM abwesenheit ";

// Nothing for a row whose dates do not read.
std::optional<TAbwesenheit> Lesen(const TSqlAnweisung &zeile)
{
    TAbwesenheit abwesenheit;
    abwesenheit.Id = zeile.Zahl(0);
    // A number no employee can have is left out like a date that does not
    // read: it belongs to nobody and blocks no week.
    if (!zeile.IstGanzzahl(1) || zeile.Zahl(1) < INT32_MIN || zeile.Zahl(1) > INT32_MAX)
        return std::nullopt;
    // The range check above makes this cast lossless.
    abwesenheit.PersNr = static_cast<std::int32_t>(zeile.Zahl(1));
    const auto von = DatumAusIso(zeile.Text(2));
    const auto bis = DatumAusIso(zeile.Text(3));
    // The CHECK keeps the kind in range; the integrity check at opening
    // refuses a file where it is not.
    const std::int64_t art = zeile.Zahl(4, 0, 3);
    // A row that ends before it begins counts as unreadable too: von 2026-02-10 with bis
    // 2026-02-09 turns up in Unlesbare. The two empty tests must stand before the dereference.
    if (!von || !bis || *bis < *von)
        return std::nullopt;
    abwesenheit.Von = *von;
    abwesenheit.Bis = *bis;
    abwesenheit.Art = static_cast<TAbwesenheitsArt>(art);
    abwesenheit.Bemerkung = zeile.Text(5);
    return abwesenheit;
}

// Runs a bound statement to its end and keeps the order of its query; rows that Lesen refuses are
// skipped without a message.
std::vector<TAbwesenheit> AlleLesen(TSqlAnweisung &anweisung)
{
    std::vector<TAbwesenheit> ergebnis;
    while (anweisung.Schritt())
        if (std::optional<TAbwesenheit> abwesenheit = Lesen(anweisung))
            ergebnis.push_back(std::move(*abwesenheit));
    return ergebnis;
}

// Parameters 1 to 5 follow the column order of both INSERTs and of the UPDATE. The Id is not among
// them: Aendern binds it as 6.
void Binden(TSqlAnweisung &anweisung, const TAbwesenheit &abwesenheit)
{
    anweisung.Binde(1, abwesenheit.PersNr)
        .Binde(2, IsoDatum(abwesenheit.Von))
        .Binde(3, IsoDatum(abwesenheit.Bis))
        .Binde(4, static_cast<std::int64_t>(abwesenheit.Art))
        .Binde(5, abwesenheit.Bemerkung);
}

} // namespace

// A kind added to the enum counts as not credited until it is named here.
bool ZaehltFuerSoll(TAbwesenheitsArt art)
{
    return art == TAbwesenheitsArt::Urlaub || art == TAbwesenheitsArt::Krank;
}

// The stored number is the index into the texts. A negative number turns into a huge index in the
// cast, so the one comparison catches both ends of the range.
std::string_view ArtText(TAbwesenheitsArt art)
{
    static constexpr std::array<std::string_view, 4> texte
        = { "Urlaub", "krank", "frei", "sonstiges" };
    const auto index = static_cast<std::size_t>(art);
    if (index >= texte.size())
        throw EBereichsfehler();
    return texte[index];
}

std::string Grundtext(const TAbwesenheit &abwesenheit)
{
    return std::string(ArtText(abwesenheit.Art)) + " bis " + TagMonatText(abwesenheit.Bis);
}

TAbwesenheiten::TAbwesenheiten(TPlanablage &ablage)
    : Ablage(ablage)
{
}

// Throws on the first rule broken, before the caller opens a transaction.
void TAbwesenheiten::Pruefen(const TAbwesenheit &abwesenheit) const
{
    Ablage.PruefeSchreibbar();
    // The text is not wanted here: the call throws for a kind outside the four.
    ArtText(abwesenheit.Art);
    // Must come before the comparison, which goes by year, month and day and would let a 30
    // February through.
    if (!abwesenheit.Von.ok() || !abwesenheit.Bis.ok())
        throw EBereichsfehler();
    if (abwesenheit.Bis < abwesenheit.Von)
        throw EFehler("Das Ende der Abwesenheit liegt vor ihrem Beginn");
}

// The Id inside the given absence is ignored; the database assigns one.
std::int64_t TAbwesenheiten::Hinzufuegen(const TAbwesenheit &abwesenheit)
{
    Pruefen(abwesenheit);
    TPlanablage::TSchreibvorgang transaktion(Ablage);
    TSqlDatenbank &db = Ablage.Datenbank();
    TSqlAnweisung anweisung(db,
        "INSERT INTO abwesenheit (persnr, von, bis, art, bemerkung) VALUES (?, ?, ?, ?, ?)", true);
    Binden(anweisung, abwesenheit);
    anweisung.Ausfuehren();
    // Read directly after the INSERT, before another insert on this connection can replace it.
    const std::int64_t id = db.LetzteId();
    transaktion.Festschreiben();
    return id;
}

void TAbwesenheiten::AlleHinzufuegen(const std::vector<TAbwesenheit> &abwesenheiten,
    const std::function<void(TPlanablage::TSchreibvorgang &)> &dazu)
{
    // All are checked before the transaction opens, so a fault in the last one is found before the
    // first is written.
    for (const TAbwesenheit &abwesenheit : abwesenheiten)
        Pruefen(abwesenheit);
    TPlanablage::TSchreibvorgang transaktion(Ablage);
    TSqlDatenbank &db = Ablage.Datenbank();
    // Prepared once and run for each absence; Binden sets all five parameters anew, so no value of
    // the row before remains.
    TSqlAnweisung anweisung(db,
        "INSERT INTO abwesenheit (persnr, von, bis, art, bemerkung) VALUES (?, ?, ?, ?, ?)", true);
    for (const TAbwesenheit &abwesenheit : abwesenheiten) {
        Binden(anweisung, abwesenheit);
        anweisung.Ausfuehren();
    }
    // Gets the open transaction so that its own writes are committed together with the absences;
    // if it throws, Festschreiben is not reached. An empty function must be skipped, as calling
    // one throws.
    if (dazu)
        dazu(transaktion);
    transaktion.Festschreiben();
}

void TAbwesenheiten::Aendern(const TAbwesenheit &abwesenheit)
{
    Pruefen(abwesenheit);
    TPlanablage::TSchreibvorgang transaktion(Ablage);
    TSqlDatenbank &db = Ablage.Datenbank();
    TSqlAnweisung anweisung(db,
        "UPDATE abwesenheit SET persnr = ?, von = ?, bis = ?, art = ?, bemerkung = ? "
        "WHERE id = ?",
        true);
    Binden(anweisung, abwesenheit);
    anweisung.Binde(6, abwesenheit.Id).Ausfuehren();
    // SQLite counts a matched row as changed even when its values stay the same, so saving an
    // unedited absence is no error; 0 means that the Id is gone.
    if (db.Geaendert() != 1)
        throw EFehler("Die Abwesenheit ist nicht mehr vorhanden");
    transaktion.Festschreiben();
}

// An Id that is gone is no error here, unlike in Aendern. As only the Id matters, rows listed by
// Unlesbare can be removed the same way.
void TAbwesenheiten::Entfernen(std::int64_t id)
{
    Ablage.PruefeSchreibbar();
    TPlanablage::TSchreibvorgang transaktion(Ablage);
    TSqlDatenbank &db = Ablage.Datenbank();
    TSqlAnweisung(db, "DELETE FROM abwesenheit WHERE id = ?", true).Binde(1, id).Ausfuehren();
    transaktion.Festschreiben();
}

std::vector<TAbwesenheit> TAbwesenheiten::Liste(std::int32_t persNr)
{
    // An empty store is answered before its database is asked for; the other reads do the same.
    if (Ablage.Leer())
        return {};
    TSqlDatenbank &db = Ablage.Datenbank();
    TSqlAnweisung anweisung(db, std::string(Spalten) + "WHERE persnr = ? ORDER BY von, bis, id");
    anweisung.Binde(1, persNr);
    return AlleLesen(anweisung);
}

// Uses the same reader as Liste with the test turned round, so a row of this number is in one list
// or the other.
std::vector<TUnlesbareAbwesenheit> TAbwesenheiten::Unlesbare(std::int32_t persNr)
{
    std::vector<TUnlesbareAbwesenheit> ergebnis;
    if (Ablage.Leer())
        return ergebnis;
    TSqlDatenbank &db = Ablage.Datenbank();
    TSqlAnweisung anweisung(db, std::string(Spalten) + "WHERE persnr = ? ORDER BY id");
    anweisung.Binde(1, persNr);
    while (anweisung.Schritt())
        if (!Lesen(anweisung))
            ergebnis.push_back({ anweisung.Zahl(0), persNr, anweisung.Text(2), anweisung.Text(3),
                anweisung.Zahl(4), anweisung.Text(5) });
    return ergebnis;
}

std::optional<TAbwesenheit> TAbwesenheiten::AbwesendAm(std::int32_t persNr, TDatum datum)
{
    if (Ablage.Leer())
        return std::nullopt;
    TSqlDatenbank &db = Ablage.Datenbank();
    // ?2 stands twice, so the one bound date serves both comparisons.
    TSqlAnweisung anweisung(
        db, std::string(Spalten) + "WHERE persnr = ? AND von <= ?2 AND bis >= ?2 ORDER BY von, id");
    anweisung.Binde(1, persNr).Binde(2, IsoDatum(datum));
    // The texts compare as dates only where they read: the first that
    // does is the answer.
    while (anweisung.Schritt())
        if (std::optional<TAbwesenheit> abwesenheit = Lesen(anweisung))
            if (abwesenheit->Von <= datum && datum <= abwesenheit->Bis)
                return abwesenheit;
    return std::nullopt;
}

std::vector<TAbwesenheit> TAbwesenheiten::ImZeitraum(TDatum von, TDatum bis)
{
    if (Ablage.Leer())
        return {};
    TSqlDatenbank &db = Ablage.Datenbank();
    // Two spans touch when each begins no later than the other ends, so the first parameter,
    // compared with the column bis, takes von. For 2026-03-02 to 2026-03-08, an absence from
    // 2026-02-27 to 2026-03-02 is found by its last day. OffeneTage searches the result by halves
    // and needs this order.
    TSqlAnweisung anweisung(
        db, std::string(Spalten) + "WHERE bis >= ? AND von <= ? ORDER BY persnr, von, id");
    anweisung.Binde(1, IsoDatum(von)).Binde(2, IsoDatum(bis));
    return AlleLesen(anweisung);
}

/*
 * Keeps the working calendar in four SQLite tables: the state as one row of einstellung, the
 * chosen local holidays, the own closed days and the dates set by hand. The public setters each
 * open one write transaction and commit it last; the helpers that write rows rely on the
 * transaction of their caller. For planning, the stored settings go through BetriebsFeiertag() and
 * IstGeschlossen() into six day records, which are then put into a TWoche together with absences,
 * contracts and the questions about persons. Readers answer an empty store with empty values,
 * which leads to the same week as having no plan file.
 */
#include "uBetriebskalender.h"

#include "uDeutsch.h"
#include "uFeiertage.h"
#include "uPlanablage.h"
#include "uVertraege.h"
#include "uVertragsRecht.h"
#include "uWoche.h"
#include "uWochenabbild.h"

#include <sqlite3.h>

#include <functional>

namespace
{

constexpr std::string_view LandSchluessel = "land";

// Within the caller's transaction; no state: the row goes.
void LandSchreiben(TSqlDatenbank &db, std::string_view land)
{
    if (land.empty()) {
        TSqlAnweisung(db, "DELETE FROM einstellung WHERE schluessel = ?", true)
            .Binde(1, LandSchluessel)
            .Ausfuehren();
    } else {
        TSqlAnweisung(db,
            "INSERT INTO einstellung (schluessel, wert) VALUES (?, ?) "
            "ON CONFLICT (schluessel) DO UPDATE SET wert = excluded.wert",
            true)
            .Binde(1, LandSchluessel)
            .Binde(2, land)
            .Ausfuehren();
    }
}

} // namespace

// The user's decision wins in both directions, and only without one does the holiday name count.
// With "1. Weihnachtstag" and false the day is open, with an empty name and true it is closed, and
// with an empty name and nothing set it is open.
bool IstGeschlossen(const std::string &feiertag, std::optional<bool> festlegung)
{
    return festlegung.value_or(!feiertag.empty());
}

TBetriebskalender::TBetriebskalender(TPlanablage &ablage)
    : Ablage(ablage)
{
}

std::string TBetriebskalender::Land()
{
    if (Ablage.Leer())
        return {};
    TSqlAnweisung anweisung(
        Ablage.Datenbank(), "SELECT wert FROM einstellung WHERE schluessel = ?");
    anweisung.Binde(1, LandSchluessel);
    // No row is the normal case of no state chosen, since an empty state is stored by deleting the
    // row.
    if (!anweisung.Schritt())
        return {};
    std::string land = anweisung.Text(0);
    // A code this program does not know would fail every holiday question.
    if (!IstBundesland(land))
        Ablage.Datenbank().Werfen(SQLITE_CORRUPT, false);
    return land;
}

void TBetriebskalender::SetzeLand(std::string_view land)
{
    // Checked before the transaction begins, so an unknown code never starts a write.
    if (!land.empty() && !IstBundesland(land))
        throw EBereichsfehler();
    TPlanablage::TSchreibvorgang transaktion(Ablage);
    LandSchreiben(Ablage.Datenbank(), land);
    transaktion.Festschreiben();
}

// Rebuilds the settings from three tables. An unknown key or an unreadable own day ends the whole
// read as a corrupt file instead of being skipped, because a skipped holiday would silently turn a
// closed day into a working day.
TBetrieb TBetriebskalender::Betrieb()
{
    TBetrieb betrieb;
    betrieb.Land = Land();
    if (Ablage.Leer())
        return betrieb;
    TSqlDatenbank &db = Ablage.Datenbank();
    TSqlAnweisung oertliche(db, "SELECT schluessel FROM oertlicher_feiertag ORDER BY schluessel");
    while (oertliche.Schritt()) {
        std::string schluessel = oertliche.Text(0);
        // A key this program does not know is no file of its own.
        if (OertlicherFeiertag(schluessel) == nullptr)
            db.Werfen(SQLITE_CORRUPT, false);
        betrieb.Oertliche.push_back(std::move(schluessel));
    }
    TSqlAnweisung eigene(
        db, "SELECT jahr, monat, tag, bis, name FROM eigener_feiertag ORDER BY jahr, monat, tag");
    while (eigene.Schritt()) {
        TEigenerFeiertag tag;
        // Year 0 in the table means a day without a year; Jahr then stays unset. EigeneSchreiben()
        // stores it the same way.
        const std::int64_t jahr = eigene.Zahl(0, 0, 2100);
        tag.Monat = static_cast<unsigned>(eigene.Zahl(1, 1, 12));
        tag.Tag = static_cast<unsigned>(eigene.Zahl(2, 1, 31));
        if (jahr != 0)
            tag.Jahr = static_cast<int>(jahr);
        tag.Name = eigene.Text(4);
        // The rows go back through the one reader of such dates: what it
        // would refuse, no save of this program wrote.
        std::string text = tag.Kennung();
        // The end is stored as an ISO date but appended in the form Datumstext() gives, the same
        // text EigeneSchreiben() checks before it writes.
        if (!eigene.IstNull(3)) {
            const std::optional<TDatum> bis = DatumAusIso(eigene.Text(3));
            if (!bis)
                db.Werfen(SQLITE_CORRUPT, false);
            text += "-" + Datumstext(*bis);
        }
        // An end present in the row but absent from the result also counts as damage; otherwise a
        // closed period would shrink to its first day.
        const TEigenerTag gelesen = EigenenTagLesen(text, tag.Name);
        if (!gelesen.Tag || (!eigene.IstNull(3) && !gelesen.Tag->Bis))
            db.Werfen(SQLITE_CORRUPT, false);
        // The day as read back is kept, not tag, whose Bis was never filled in above.
        betrieb.Eigene.push_back(*gelesen.Tag);
    }
    return betrieb;
}

// Needs an open write transaction and throws before its own INSERT. The comparison with tag also
// refuses a day that can be read but comes back with a different date, end or name.
void TBetriebskalender::EigeneSchreiben(TSqlDatenbank &db, const TEigenerFeiertag &tag)
{
    // Only what the reader of such dates gives back is kept: what Betrieb()
    // would refuse as damaged is never written.
    std::string text = tag.Kennung();
    if (tag.Bis)
        text += "-" + Datumstext(*tag.Bis);
    const TEigenerTag gelesen = EigenenTagLesen(text, tag.Name);
    if (!gelesen.Tag || !(*gelesen.Tag == tag))
        throw EBereichsfehler();
    // The start date is the key, so a second day with the same start replaces the end and name of
    // the first. In a list given to SetzeBetrieb() the last such entry wins.
    TSqlAnweisung anweisung(db,
        "INSERT INTO eigener_feiertag (jahr, monat, tag, bis, name) VALUES (?, ?, ?, ?, ?) "
        "ON CONFLICT (jahr, monat, tag) DO UPDATE SET bis = excluded.bis, name = excluded.name",
        true);
    // 0 rather than NULL for a missing year: SQLite treats NULLs as distinct in a unique key, so
    // the conflict clause would not find the existing row, nor would "jahr = ?" when deleting.
    anweisung.Binde(1, tag.Jahr.value_or(0))
        .Binde(2, static_cast<int>(tag.Monat))
        .Binde(3, static_cast<int>(tag.Tag));
    if (tag.Bis)
        anweisung.Binde(4, IsoDatum(*tag.Bis));
    else
        anweisung.BindeNull(4);
    anweisung.Binde(5, tag.Name).Ausfuehren();
}

// State and local keys are checked before anything is written, the own days only as each is
// inserted. An own day that is refused therefore throws after the deletions, but before the
// commit.
void TBetriebskalender::SetzeBetrieb(const TBetrieb &betrieb)
{
    if (!betrieb.Land.empty() && !IstBundesland(betrieb.Land))
        throw EBereichsfehler();
    for (const std::string &schluessel : betrieb.Oertliche)
        if (OertlicherFeiertag(schluessel) == nullptr)
            throw EBereichsfehler();
    TPlanablage::TSchreibvorgang transaktion(Ablage);
    TSqlDatenbank &db = Ablage.Datenbank();
    LandSchreiben(db, betrieb.Land);
    // Both lists are replaced as a whole, so whatever betrieb no longer names disappears. OR
    // IGNORE lets a key that occurs twice in the list pass.
    TSqlAnweisung(db, "DELETE FROM oertlicher_feiertag", true).Ausfuehren();
    for (const std::string &schluessel : betrieb.Oertliche)
        TSqlAnweisung(db, "INSERT OR IGNORE INTO oertlicher_feiertag (schluessel) VALUES (?)", true)
            .Binde(1, schluessel)
            .Ausfuehren();
    TSqlAnweisung(db, "DELETE FROM eigener_feiertag", true).Ausfuehren();
    for (const TEigenerFeiertag &tag : betrieb.Eigene)
        EigeneSchreiben(db, tag);
    transaktion.Festschreiben();
}

void TBetriebskalender::EigenenTagSetzen(const TEigenerFeiertag &tag)
{
    TPlanablage::TSchreibvorgang transaktion(Ablage);
    EigeneSchreiben(Ablage.Datenbank(), tag);
    transaktion.Festschreiben();
}

// Name and end of kennung are ignored. A day with a year and one without are different rows:
// removing 24.12. without a year leaves 24.12.2026 in place.
bool TBetriebskalender::EigenenTagEntfernen(const TEigenerFeiertag &kennung)
{
    TPlanablage::TSchreibvorgang transaktion(Ablage);
    TSqlDatenbank &db = Ablage.Datenbank();
    TSqlAnweisung(db, "DELETE FROM eigener_feiertag WHERE jahr = ? AND monat = ? AND tag = ?", true)
        .Binde(1, kennung.Jahr.value_or(0))
        .Binde(2, static_cast<int>(kennung.Monat))
        .Binde(3, static_cast<int>(kennung.Tag))
        .Ausfuehren();
    // sqlite3_changes() reports on the latest completed INSERT, UPDATE or DELETE of the
    // connection, so it is read before anything else runs on it.
    const bool entfernt = sqlite3_changes(db.Handle()) > 0;
    transaktion.Festschreiben();
    return entfernt;
}

// Three answers: true and false come from a row, nothing means no row, and then the holiday
// decides.
std::optional<bool> TBetriebskalender::Festlegung(TDatum datum)
{
    if (Ablage.Leer())
        return std::nullopt;
    TSqlAnweisung anweisung(
        Ablage.Datenbank(), "SELECT geschlossen FROM tag_festlegung WHERE datum = ?");
    anweisung.Binde(1, IsoDatum(datum));
    if (!anweisung.Schritt())
        return std::nullopt;
    return anweisung.Zahl(0, 0, 1) != 0;
}

void TBetriebskalender::SetzeFestlegung(TDatum datum, std::optional<bool> geschlossen)
{
    TPlanablage::TSchreibvorgang transaktion(Ablage);
    TSqlDatenbank &db = Ablage.Datenbank();
    if (geschlossen) {
        TSqlAnweisung(db,
            "INSERT INTO tag_festlegung (datum, geschlossen) VALUES (?, ?) "
            "ON CONFLICT (datum) DO UPDATE SET geschlossen = excluded.geschlossen",
            true)
            .Binde(1, IsoDatum(datum))
            .Binde(2, *geschlossen ? 1 : 0)
            .Ausfuehren();
    } else {
        // Deleting differs from storing 0: a stored 0 would keep a holiday open, while without a
        // row it closes again.
        TSqlAnweisung(db, "DELETE FROM tag_festlegung WHERE datum = ?", true)
            .Binde(1, IsoDatum(datum))
            .Ausfuehren();
    }
    transaktion.Festschreiben();
}

namespace
{

// The lookup of what the user set is passed in, so a week with a plan file and one without follow
// the same rules.
TWochenLage WochenLage(TKalenderwoche woche, const TBetrieb &betrieb,
    const std::function<std::optional<bool>(TDatum)> &festlegung)
{
    TWochenLage lage;
    for (int tag = 1; tag <= 6; ++tag) {
        TTagesLage &t = lage[static_cast<std::size_t>(tag - 1)];
        t.Datum = DatumVon(woche, tag);
        if (const std::optional<TBetriebsFeiertag> f = BetriebsFeiertag(t.Datum, betrieb)) {
            t.Feiertag = f->Name;
            t.Betrieblich = f->Herkunft == TFeiertagsHerkunft::Betrieb;
        }
        t.Festlegung = festlegung(t.Datum);
        // Has to come after the holiday and the user's setting, as it is derived from both.
        t.Geschlossen = IstGeschlossen(t.Feiertag, t.Festlegung);
    }
    return lage;
}

} // namespace

TWochenLage TBetriebskalender::Woche(TKalenderwoche woche)
{
    // The settings are read once for the week, what the user set once per day.
    return WochenLage(woche, Betrieb(), [this](TDatum datum) { return Festlegung(datum); });
}

TWochenLage BundesweiteWoche(TKalenderwoche woche)
{
    return WochenLage(woche, TBetrieb {}, [](TDatum) { return std::optional<bool>(); });
}

std::string TagesLageText(const TTagesLage &lage)
{
    std::string text = Tagestext(lage.Datum);
    if (!lage.Feiertag.empty())
        text += " – " + lage.Feiertag;
    if (lage.Geschlossen)
        text += " (geschlossen)";
    return text;
}

void GeschlosseneTageSetzen(TWoche &woche, const TWochenLage &lage)
{
    // Open days are set too, so a day closed by an earlier call opens again.
    for (int tag = 1; tag <= 6; ++tag)
        woche.SetGeschlossen(tag, lage[static_cast<std::size_t>(tag - 1)].Geschlossen);
}

TWochenLage KalenderwocheEinrichten(
    TWoche &woche, TPlanablage &ablage, TKalenderwoche kalenderwoche)
{
    DatenSetzen(woche, kalenderwoche);
    TAbwesenheiten abwesenheiten(ablage);
    woche.SetAbwesenheiten(AbwesenheitsFrage(abwesenheiten, kalenderwoche),
        GutschriftFrage(abwesenheiten, kalenderwoche));
    // Read once, for the planner and for the caller, so the days shown are those the week was
    // planned with.
    TWochenLage lage = TBetriebskalender(ablage).Woche(kalenderwoche);
    GeschlosseneTageSetzen(woche, lage);
    woche.SetVertraege(TVertraege(ablage).Wochenstunden(kalenderwoche));
    woche.SetPersonenFragen(PersonenFragen(ablage, kalenderwoche));
    return lage;
}

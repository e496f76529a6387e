/*
 * Keeps contracts as rows of the table vertrag and brings the targets of the kept weeks into line
 * with them. A change checks its input, opens one transaction, alters the rows, lets
 * WochenNachfuehren read the histories back and rewrite the weeks whose hours differ, and commits
 * last. Readers turn rows into TVertrag through Lesen, and VertragAm picks the contract for a
 * date, a week being judged by its Monday. The class holds no copy of the rows; it reaches the
 * plan file through Ablage.
 */
#include "uVertraege.h"

#include "uAbwesenheiten.h"
#include "uBetriebskalender.h"
#include "uMAListe.h"
#include "uStundenkonto.h"
#include "uWochenabbild.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace
{

// The position of a text is the number of its TVertragsArt value, which is also what the column
// art stores, so a new kind has to be added to both, at the end.
constexpr std::array<std::string_view, 5> ArtTexte
    = { "Vollzeit", "Teilzeit", "Minijob", "Aushilfe", "Auszubildender" };

// Lesen fetches these columns by position, 0 for persnr up to 8 for austritt, so a column put in
// the middle shifts those after it. The trailing space lets callers append WHERE or ORDER BY.
constexpr const char *Spalten = "SELECT persnr, gueltig_ab, wochenstunden, art, stundenlohn, "
                                "urlaubstage, geburtsdatum, eintritt, austritt FROM vertrag ";

std::optional<TDatum> DatumSpalte(const TSqlAnweisung &zeile, int spalte)
{
    if (zeile.IstNull(spalte))
        return std::nullopt;
    return DatumAusIso(zeile.Text(spalte));
}

// Nothing for a row whose date of validity does not read.
std::optional<TVertrag> Lesen(const TSqlAnweisung &zeile, TSqlDatenbank &db)
{
    TVertrag v;
    v.PersNr = static_cast<std::int32_t>(zeile.Zahl(0));
    const std::optional<TDatum> ab = DatumAusIso(zeile.Text(1));
    if (!ab)
        return std::nullopt;
    v.GueltigAb = *ab;
    v.Wochenstunden = zeile.Kommazahl(2);
    // Held in 64 bits until the range is checked, so that a large stored number cannot be cut down
    // into a valid kind.
    const std::int64_t art = zeile.Zahl(3);
    // The CHECK keeps the kind in range; the integrity check at opening
    // refuses a file where it is not.
    if (art < 0 || art >= static_cast<std::int64_t>(ArtTexte.size()))
        db.Werfen(SQLITE_CORRUPT, false);
    v.Art = static_cast<TVertragsArt>(art);
    // A null stays an empty optional, which keeps an unknown wage apart from a wage of 0.
    if (!zeile.IstNull(4))
        v.Stundenlohn = zeile.Kommazahl(4);
    if (!zeile.IstNull(5))
        v.Urlaubstage = zeile.Kommazahl(5);
    v.Geburtsdatum = DatumSpalte(zeile, 6);
    v.Eintritt = DatumSpalte(zeile, 7);
    v.Austritt = DatumSpalte(zeile, 8);
    return v;
}

// Runs the statement, its parameters already bound, to the end and keeps its row order. Rows that
// Lesen gives nothing for are dropped silently, so the result can be shorter than the table.
std::vector<TVertrag> AlleLesen(TSqlAnweisung &anweisung, TSqlDatenbank &db)
{
    std::vector<TVertrag> ergebnis;
    while (anweisung.Schritt())
        if (std::optional<TVertrag> v = Lesen(anweisung, db))
            ergebnis.push_back(std::move(*v));
    return ergebnis;
}

void BindeDatum(TSqlAnweisung &anweisung, int nr, const std::optional<TDatum> &datum)
{
    if (datum)
        anweisung.Binde(nr, IsoDatum(*datum));
    else
        anweisung.BindeNull(nr);
}

void BindeZahl(TSqlAnweisung &anweisung, int nr, const std::optional<double> &zahl)
{
    if (zahl)
        anweisung.BindeKomma(nr, *zahl);
    else
        anweisung.BindeNull(nr);
}

// Ascending order matters: GeaenderteWochen stops at the first week past its limit. The list is
// complete before a caller starts writing weeks, so the query is finished by then.
std::vector<TKalenderwoche> AlleGehaltenenWochen(TSqlDatenbank &db)
{
    std::vector<TKalenderwoche> wochen;
    TSqlAnweisung anweisung(db, "SELECT jahr, kw FROM woche ORDER BY jahr, kw");
    while (anweisung.Schritt()) {
        const TKalenderwoche kw { static_cast<int>(anweisung.Zahl(0)),
            static_cast<int>(anweisung.Zahl(1)) };
        // A week the calendar does not have names no Monday.
        if (kw.Jahr >= 1 && kw.Jahr <= 9999 && kw.Nr >= 1 && kw.Nr <= WochenImJahr(kw.Jahr))
            wochen.push_back(kw);
    }
    return wochen;
}

} // namespace

// Throws for a number outside the table, which Pruefen uses as its check of the kind.
std::string_view VertragsArtText(TVertragsArt art)
{
    const auto index = static_cast<std::size_t>(art);
    if (index >= ArtTexte.size())
        throw EBereichsfehler();
    return ArtTexte[index];
}

// Matches the whole text exactly, upper and lower case included; anything else gives nothing.
std::optional<TVertragsArt> VertragsArtAusText(std::string_view text)
{
    for (std::size_t i = 0; i < ArtTexte.size(); ++i)
        if (ArtTexte[i] == text)
            return static_cast<TVertragsArt>(i);
    return std::nullopt;
}

// Scans the whole list instead of stopping early, so it also copes with an unordered one. With
// contracts from 1 January and 1 April, 31 March gives the first and 1 April the second. GueltigAb
// alone decides; Eintritt and Austritt are not looked at.
std::optional<TVertrag> VertragAm(const std::vector<TVertrag> &geschichte, TDatum datum)
{
    std::optional<TVertrag> ergebnis;
    for (const TVertrag &v : geschichte)
        if (v.GueltigAb <= datum && (!ergebnis || ergebnis->GueltigAb <= v.GueltigAb))
            ergebnis = v;
    return ergebnis;
}

TVertraege::TVertraege(TPlanablage &ablage)
    : Ablage(ablage)
{
}

// Throws on the first rule broken and changes nothing.
void TVertraege::Pruefen(const TVertrag &v) const
{
    Ablage.PruefeSchreibbar();
    // Called for its exception; the text is not needed.
    VertragsArtText(v.Art);
    if (!v.GueltigAb.ok() || (v.Geburtsdatum && !v.Geburtsdatum->ok())
        || (v.Eintritt && !v.Eintritt->ok()) || (v.Austritt && !v.Austritt->ok()))
        throw EBereichsfehler();
    // The test for a finite number comes first because comparisons with NaN are false and would
    // let it through. 168 is 7 days of 24 hours.
    if (!std::isfinite(v.Wochenstunden) || v.Wochenstunden < 0.0 || v.Wochenstunden > 168.0)
        throw EFehler("Die Wochenstunden müssen zwischen 0 und 168 liegen");
    if (v.Stundenlohn && (!std::isfinite(*v.Stundenlohn) || *v.Stundenlohn < 0.0))
        throw EFehler("Der Stundenlohn darf nicht negativ sein");
    if (v.Urlaubstage
        && (!std::isfinite(*v.Urlaubstage) || *v.Urlaubstage < 0.0 || *v.Urlaubstage > 366.0))
        throw EFehler("Die Urlaubstage müssen zwischen 0 und 366 liegen");
    // Joining and leaving on the same day is allowed.
    if (v.Eintritt && v.Austritt && *v.Austritt < *v.Eintritt)
        throw EFehler("Der Austritt liegt vor dem Eintritt");
}

// Replaces the whole row, so a field left empty in the new contract also clears what the old row
// held. The caller has checked the contract and opened the transaction.
void TVertraege::Schreiben(const TVertrag &v)
{
    TSqlAnweisung anweisung(Ablage.Datenbank(),
        "INSERT OR REPLACE INTO vertrag (persnr, gueltig_ab, wochenstunden, art, stundenlohn, "
        "urlaubstage, geburtsdatum, eintritt, austritt) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
        true);
    anweisung.Binde(1, v.PersNr)
        .Binde(2, IsoDatum(v.GueltigAb))
        .BindeKomma(3, v.Wochenstunden)
        .Binde(4, static_cast<std::int64_t>(v.Art));
    BindeZahl(anweisung, 5, v.Stundenlohn);
    BindeZahl(anweisung, 6, v.Urlaubstage);
    BindeDatum(anweisung, 7, v.Geburtsdatum);
    BindeDatum(anweisung, 8, v.Eintritt);
    BindeDatum(anweisung, 9, v.Austritt);
    anweisung.Ausfuehren();
}

void TVertraege::Setzen(const TVertrag &vertrag, const TMaListe &staff)
{
    AlleSetzen({ vertrag }, staff);
}

void TVertraege::AlleSetzen(const std::vector<TVertrag> &vertraege, const TMaListe &staff)
{
    if (vertraege.empty())
        return;
    // All are checked before the transaction opens, so one bad contract stops the list before a
    // row is written.
    for (const TVertrag &v : vertraege)
        Pruefen(v);
    TPlanablage::TSchreibvorgang transaktion(Ablage);
    std::vector<std::int32_t> nummern;
    // The earliest date serves everybody in the list. A person whose contract begins later has the
    // weeks in between compared too, with the contract in force then.
    TDatum ab = vertraege.front().GueltigAb;
    for (const TVertrag &v : vertraege) {
        Schreiben(v);
        nummern.push_back(v.PersNr);
        ab = std::min(ab, v.GueltigAb);
    }
    // Has to follow the last row, because it reads the histories back from the table.
    WochenNachfuehren(transaktion, nummern, ab, staff);
    transaktion.Festschreiben();
}

// From gueltigAb on, the previous contract applies again, or the staff record where there is none,
// and the kept weeks are recalculated to match. Removing a contract that does not exist deletes no
// row but still runs that comparison.
void TVertraege::Entfernen(std::int32_t persNr, TDatum gueltigAb, const TMaListe &staff)
{
    Ablage.PruefeSchreibbar();
    TPlanablage::TSchreibvorgang transaktion(Ablage);
    TSqlAnweisung(
        Ablage.Datenbank(), "DELETE FROM vertrag WHERE persnr = ? AND gueltig_ab = ?", true)
        .Binde(1, persNr)
        .Binde(2, IsoDatum(gueltigAb))
        .Ausfuehren();
    WochenNachfuehren(transaktion, { persNr }, gueltigAb, staff);
    transaktion.Festschreiben();
}

// Compares each kept week's targets with the hours now in force and writes back the weeks that
// differ, inside the caller's transaction. Entries of numbers outside `nummern` stay as they are.
void TVertraege::WochenNachfuehren(TPlanablage::TSchreibvorgang &vorgang,
    const std::vector<std::int32_t> &nummern, TDatum ab, const TMaListe &staff)
{
    std::map<TPlanPerson, const TMitarbeiter *> personal;
    for (std::int32_t i = 1; i <= staff.Count(); ++i)
        if (const TMitarbeiter *m = staff.GetMitarbeiter(i))
            personal.try_emplace(PlanPersonVon(*m), m);
    std::map<std::int32_t, std::vector<TVertrag>> geschichten;
    // A number named twice is entered once.
    for (const std::int32_t nr : nummern)
        geschichten.try_emplace(nr, Geschichte(nr));

    TStundenkonto konto(Ablage);
    TAbwesenheiten abwesenheiten(Ablage);
    for (const TKalenderwoche &kw : AlleGehaltenenWochen(Ablage.Datenbank())) {
        const TDatum montag = DatumVon(kw, ErsterTag);
        // A contract from a Wednesday first counts in the following week, as that week's Monday is
        // the first it covers.
        if (montag < ab)
            continue;
        std::vector<TSollEintrag> eintraege = konto.GehaltenesSoll(kw);
        std::optional<TGeschlosseneTage> geschlossen;
        TGutschriftFrage zaehlt;
        bool anders = false;
        for (TSollEintrag &e : eintraege) {
            const auto geschichte = geschichten.find(e.Person.PersNr);
            if (geschichte == geschichten.end())
                continue;
            const auto m = personal.find(e.Person);
            const std::optional<TVertrag> vertrag = VertragAm(geschichte->second, montag);
            // Without a contract the week is measured against the record.
            std::optional<double> stunden;
            if (vertrag)
                stunden = vertrag->Wochenstunden;
            else if (m != personal.end())
                stunden = m->second->GetSollstunden();
            // Without a contract or a staff record there is nothing to measure by, so the entry
            // keeps its target. Equal hours need no write.
            if (!stunden || *stunden == e.Soll)
                continue;
            if (m != personal.end()) {
                // The calendar and the absences are read at the first changed entry of a week and
                // reused for its others; weeks without a change skip that work. `geschlossen` also
                // tells whether `zaehlt` is set.
                if (!geschlossen) {
                    const TWochenLage lage = TBetriebskalender(Ablage).Woche(kw);
                    geschlossen.emplace();
                    for (std::size_t i = 0; i < geschlossen->size(); ++i)
                        (*geschlossen)[i] = lage[i].Geschlossen;
                    zaehlt = GutschriftFrage(abwesenheiten, kw);
                }
                e.Gutschrift = WochenSollVon(*m->second, *stunden, *geschlossen, zaehlt).Gutschrift;
            } else {
                // His working days are unknown: the same share of the week.
                e.Gutschrift = e.Soll > 0.0 ? e.Gutschrift / e.Soll * *stunden : 0.0;
            }
            // Set last, since the share above needs the old target: 8 hours credited of 40 become
            // 8 / 40 * 30 = 6 when the week drops to 30.
            e.Soll = *stunden;
            anders = true;
        }
        // Hands over the week's full list, unchanged entries included.
        if (anders)
            konto.SollHalten(vorgang, kw, eintraege);
    }
}

std::vector<TVertrag> TVertraege::Geschichte(std::int32_t persNr)
{
    if (Ablage.Leer())
        return {};
    TSqlDatenbank &db = Ablage.Datenbank();
    TSqlAnweisung anweisung(db, std::string(Spalten) + "WHERE persnr = ? ORDER BY gueltig_ab");
    anweisung.Binde(1, persNr);
    return AlleLesen(anweisung, db);
}

std::vector<TVertrag> TVertraege::Alle()
{
    if (Ablage.Leer())
        return {};
    TSqlDatenbank &db = Ablage.Datenbank();
    TSqlAnweisung anweisung(db, std::string(Spalten) + "ORDER BY persnr, gueltig_ab");
    return AlleLesen(anweisung, db);
}

// Reads the person's whole history on each call; for many people in one week, Wochenstunden reads
// the table once.
std::optional<TVertrag> TVertraege::Am(std::int32_t persNr, TDatum datum)
{
    return VertragAm(Geschichte(persNr), datum);
}

// The returned query owns its numbers, so it needs neither this object nor the file, and contracts
// changed later do not show in it. A number whose first contract begins after the Monday gets no
// answer. If that holds for everybody, the query itself is empty.
TVertragsFrage TVertraege::Wochenstunden(TKalenderwoche woche)
{
    const TDatum montag = DatumVon(woche, ErsterTag);
    std::map<std::int32_t, double> stunden;
    std::map<std::int32_t, std::vector<TVertrag>> geschichten;
    for (TVertrag &v : Alle())
        geschichten[v.PersNr].push_back(std::move(v));
    for (const auto &[nr, geschichte] : geschichten)
        if (const std::optional<TVertrag> v = VertragAm(geschichte, montag))
            stunden.emplace(nr, v->Wochenstunden);
    if (stunden.empty())
        return {};
    return [stunden = std::move(stunden)](std::int32_t persNr) -> std::optional<double> {
        const auto it = stunden.find(persNr);
        if (it == stunden.end())
            return std::nullopt;
        return it->second;
    };
}

// A preview that writes nothing. With a change in week 10 and the next contract from the Monday of
// week 20, weeks 11 to 19 are examined.
std::vector<TKalenderwoche> TVertraege::GeaenderteWochen(
    std::int32_t persNr, TKalenderwoche woche, double stunden)
{
    std::vector<TKalenderwoche> geaendert;
    if (Ablage.Leer())
        return geaendert;
    const std::vector<TVertrag> geschichte = Geschichte(persNr);
    const TDatum montag = DatumVon(woche, ErsterTag);
    // The next contract after the Monday ends what the new one changes.
    std::optional<TDatum> naechster;
    // A contract from the Monday itself does not count as the next one, for the new one would
    // replace it.
    for (const TVertrag &v : geschichte)
        if (montag < v.GueltigAb && (!naechster || v.GueltigAb < *naechster))
            naechster = v.GueltigAb;
    TStundenkonto konto(Ablage);
    for (const TKalenderwoche &kw : AlleGehaltenenWochen(Ablage.Datenbank())) {
        if (kw <= woche)
            continue;
        // The weeks come in ascending order, so the later ones lie past the limit too. A week
        // whose Monday is before a start in midweek is still examined.
        if (naechster && *naechster <= DatumVon(kw, ErsterTag))
            break;
        for (const TSollEintrag &e : konto.GehaltenesSoll(kw))
            if (e.Person.PersNr == persNr && e.Soll != stunden) {
                // Leaving the loop here names the week once, even if two entries carry the number.
                geaendert.push_back(kw);
                break;
            }
    }
    return geaendert;
}

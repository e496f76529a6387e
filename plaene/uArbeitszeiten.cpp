/*
 * Works out what holds for a personnel number on a day (stored, absent, planned or closed) and
 * stores confirmed and recorded days. TArbeitszeiten reads and writes the tables; TZeitraum loads
 * everything about a span once and settles in Tag which source wins. The listing functions and
 * ZeitenBestaetigen build on TZeitraum, while OffeneTage has leaner queries of its own that must
 * keep to the same rules. Times are minutes since midnight, and stored values outside their ranges
 * are reported as SQLITE_CORRUPT.
 */
#include "uArbeitszeiten.h"

#include "uAbwesenheiten.h"
#include "uBetriebskalender.h"
#include "uUhr.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <set>

using namespace std::chrono;

namespace
{

// Also the largest end allowed: a stretch may end at 24:00 but not run past midnight.
constexpr int TagMinutenGesamt = 24 * 60;

// "465-720,750-960" as the file keeps it.
std::string StreckenSpalte(const std::vector<TZeitStrecke> &strecken)
{
    // StreckenLesen reads this back, so no blanks may be added. No stretches give an empty text,
    // which reads back as none.
    std::string text;
    for (const TZeitStrecke &s : strecken) {
        if (!text.empty())
            text += ',';
        text += std::to_string(s.Beginn) + '-' + std::to_string(s.Ende);
    }
    return text;
}

// The whole text must be the number: from_chars skips no blanks, takes no plus sign and reports
// overflow, and the comparison of the end refuses "12x".
bool Zahl(std::string_view text, int &wert)
{
    if (text.empty())
        return false;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    return fehler == std::errc() && ende == text.data() + text.size();
}

// Stretches must be in order, without overlap, at least a minute long and within 0 to 1440.
// Starting from 0 refuses a negative beginning; stretches that touch, as 465-720 and 720-960,
// pass.
bool StreckenGueltig(const std::vector<TZeitStrecke> &strecken)
{
    int bisher = 0;
    for (const TZeitStrecke &s : strecken) {
        if (s.Beginn < bisher || s.Ende <= s.Beginn || s.Ende > TagMinutenGesamt)
            return false;
        bisher = s.Ende;
    }
    return true;
}

// "465-720,750-960" is cut at the comma into two parts, each split at its first '-'. A minus sign
// gets nowhere: "-5-10" has an empty first number, and "5--10" ends at -10, which StreckenGueltig
// refuses.
std::optional<std::vector<TZeitStrecke>> StreckenLesen(std::string_view text)
{
    std::vector<TZeitStrecke> strecken;
    while (!text.empty()) {
        const std::size_t komma = text.find(',');
        // Without a comma the count is npos and substr takes all that is left.
        const std::string_view teil = text.substr(0, komma);
        const std::size_t strich = teil.find('-');
        TZeitStrecke s;
        if (strich == std::string_view::npos || !Zahl(teil.substr(0, strich), s.Beginn)
            || !Zahl(teil.substr(strich + 1), s.Ende))
            return std::nullopt;
        strecken.push_back(s);
        if (komma == std::string_view::npos)
            break;
        // A comma must be followed by another stretch, so "465-720," is refused.
        text.remove_prefix(komma + 1);
        if (text.empty())
            return std::nullopt;
    }
    if (!StreckenGueltig(strecken))
        return std::nullopt;
    return strecken;
}

// Gaps between stretches are not counted, and Pause is not taken off: 465-720 and 750-960 give 255
// + 210 = 465.
int Summe(const std::vector<TZeitStrecke> &strecken)
{
    int minuten = 0;
    for (const TZeitStrecke &s : strecken)
        minuten += s.Ende - s.Beginn;
    return minuten;
}

// Columns from `erste` on: quelle, strecken, pause, grund. A row the file
// should never hold is damage.
TZeitTag TagLesen(
    const TSqlAnweisung &zeile, TSqlDatenbank &db, std::int32_t persNr, TDatum datum, int erste)
{
    TZeitTag tag;
    tag.PersNr = persNr;
    tag.Datum = datum;
    // The same four columns start at 2 in Gehalten and at 4 and 8 in Protokoll.
    const std::int64_t quelle = zeile.Zahl(erste);
    const auto strecken = StreckenLesen(zeile.Text(erste + 1));
    const std::int64_t pause = zeile.Zahl(erste + 2);
    // Halten stores confirmed and recorded days alone, so 1 and 2 are the sources a row can have;
    // planned and absent days are worked out when read. The lines below dereference and cast
    // without a test and so rely on Werfen to throw.
    if ((quelle != 1 && quelle != 2) || !strecken || pause < 0 || pause > TagMinutenGesamt)
        db.Werfen(SQLITE_CORRUPT, false);
    tag.Quelle = static_cast<TZeitQuelle>(quelle);
    tag.Strecken = *strecken;
    tag.Pause = static_cast<int>(pause);
    tag.Grund = zeile.Text(erste + 3);
    return tag;
}

// Unlike an absence, which is left out when its date does not read, a stored day or log entry with
// such a date ends the whole query.
TDatum DatumLesen(const std::string &text, TSqlDatenbank &db)
{
    const auto datum = DatumAusIso(text);
    if (!datum)
        db.Werfen(SQLITE_CORRUPT, false);
    return *datum;
}

std::string Tagesname(const TZeitTag &tag)
{
    return "Personalnummer " + std::to_string(tag.PersNr) + " am " + Datumstext(tag.Datum);
}

} // namespace

// The number of the source is the index, so the texts must keep the order of the enum.
std::string_view QuellenText(TZeitQuelle quelle)
{
    static constexpr std::array<std::string_view, 4> texte
        = { "geplant", "bestätigt", "erfasst", "abwesend" };
    const auto index = static_cast<std::size_t>(quelle);
    if (index >= texte.size())
        throw EBereichsfehler();
    return texte[index];
}

// Pause is a break taken within the stretches, apart from the gaps between them. 465-720 and
// 750-960 with Pause 15 give 465 - 15 = 450.
int TZeitTag::Minuten() const
{
    return Summe(Strecken) - Pause;
}

// The first stretch is the earliest because StreckenGueltig demands their order; Ende relies on
// the same. A day without stretches has neither.
std::optional<int> TZeitTag::Beginn() const
{
    if (Strecken.empty())
        return std::nullopt;
    return Strecken.front().Beginn;
}

std::optional<int> TZeitTag::Ende() const
{
    if (Strecken.empty())
        return std::nullopt;
    return Strecken.back().Ende;
}

// From first beginning to last end, less the minutes worked, so gaps and Pause both count: 465-720
// and 750-960 with Pause 15 give 495 - 450 = 45, of which 30 are the gap.
int TZeitTag::PauseGesamt() const
{
    if (Strecken.empty())
        return 0;
    return Strecken.back().Ende - Strecken.front().Beginn - Minuten();
}

// For display; the stored form comes from StreckenSpalte, and this one cannot be read back by
// StreckenLesen.
std::string ZeitStreckenText(const std::vector<TZeitStrecke> &strecken)
{
    std::string text;
    for (const TZeitStrecke &s : strecken) {
        if (!text.empty())
            text += ", ";
        text += UhrzeitText(s.Beginn) + "–" + UhrzeitText(s.Ende);
    }
    return text;
}

// No day at all gives a dash, while a day without stretches still shows its source. Pause and
// reason appear only when there is something to show.
std::string ZeitTagText(const std::optional<TZeitTag> &tag)
{
    if (!tag)
        return "–";
    std::string text(QuellenText(tag->Quelle));
    if (!tag->Strecken.empty())
        text += ' ' + ZeitStreckenText(tag->Strecken);
    if (tag->Pause > 0)
        text += ", Pause " + std::to_string(tag->Pause) + " Min.";
    if (!tag->Grund.empty())
        text += " (" + tag->Grund + ')';
    return text;
}

std::vector<TZeitStrecke> StreckenAusBloecken(const TBloecke &bloecke)
{
    std::vector<TZeitStrecke> strecken;
    for (int block = 1; block <= TagesBloecke; ++block) {
        // Blocks count from 1, bits from 0.
        if (!bloecke.test(static_cast<std::size_t>(block - 1)))
            continue;
        const int beginn = BlockBeginn(block);
        const int ende = BlockEnde(block);
        // Blocks join when one ends at the minute the next begins. Where the clock leaves a gap
        // between two neighbouring blocks, a new stretch starts although both bits are set.
        if (!strecken.empty() && strecken.back().Ende == beginn)
            strecken.back().Ende = ende;
        else
            strecken.push_back({ beginn, ende });
    }
    return strecken;
}

TArbeitszeiten::TArbeitszeiten(TPlanablage &ablage)
    : Ablage(ablage)
{
}

// Both ends are included, as BETWEEN compares the ISO texts. One damaged row ends the query with
// an error instead of being left out.
std::vector<TZeitTag> TArbeitszeiten::Gehalten(TDatum von, TDatum bis)
{
    std::vector<TZeitTag> tage;
    if (Ablage.Leer())
        return tage;
    TSqlDatenbank &db = Ablage.Datenbank();
    TSqlAnweisung anweisung(db,
        "SELECT persnr, datum, quelle, strecken, pause, grund FROM zeit_tag "
        "WHERE datum BETWEEN ? AND ? ORDER BY persnr, datum");
    anweisung.Binde(1, IsoDatum(von)).Binde(2, IsoDatum(bis));
    while (anweisung.Schritt())
        tage.push_back(TagLesen(anweisung, db, static_cast<std::int32_t>(anweisung.Zahl(0)),
            DatumLesen(anweisung.Text(1), db), 2));
    return tage;
}

// Opens its own transaction; a caller that already has one uses the overload below.
void TArbeitszeiten::Halten(const std::vector<TZeitTag> &tage)
{
    Ablage.PruefeSchreibbar();
    TPlanablage::TSchreibvorgang vorgang(Ablage);
    Halten(vorgang, tage);
    vorgang.Festschreiben();
}

// The unnamed parameter shows that the caller holds an open transaction; committing is left to the
// caller.
void TArbeitszeiten::Halten(TPlanablage::TSchreibvorgang &, const std::vector<TZeitTag> &tage)
{
    // All days are checked before the first is written, so a refused one leaves nothing of the
    // list behind.
    for (const TZeitTag &tag : tage) {
        if (!tag.Datum.ok())
            throw EBereichsfehler();
        if (tag.Quelle != TZeitQuelle::Bestaetigt && tag.Quelle != TZeitQuelle::Erfasst)
            throw EFehler("Für " + Tagesname(tag)
                + " werden nur bestätigte oder erfasste Zeiten "
                  "gespeichert");
        if (!StreckenGueltig(tag.Strecken))
            throw EFehler("Die Zeiten für " + Tagesname(tag)
                + " überschneiden sich oder enden vor ihrem Beginn");
        // A Pause of 0 goes with any day, even one without stretches. Otherwise some working time
        // must remain: with 465 minutes, 464 passes and 465 is refused.
        if (tag.Pause < 0 || (tag.Pause > 0 && tag.Pause >= Summe(tag.Strecken)))
            throw EFehler("Die Pause für " + Tagesname(tag) + " ist länger als die Arbeitszeit");
    }
    // One row for each number and date: storing a day again replaces its source, times, pause and
    // reason. If the list holds a day twice, the later entry stays.
    TSqlAnweisung anweisung(Ablage.Datenbank(),
        "INSERT INTO zeit_tag (persnr, datum, quelle, strecken, pause, grund) "
        "VALUES (?, ?, ?, ?, ?, ?) ON CONFLICT (persnr, datum) DO UPDATE SET "
        "quelle = excluded.quelle, strecken = excluded.strecken, pause = excluded.pause, "
        "grund = excluded.grund",
        true);
    for (const TZeitTag &tag : tage)
        anweisung.Binde(1, tag.PersNr)
            .Binde(2, IsoDatum(tag.Datum))
            .Binde(3, static_cast<std::int64_t>(tag.Quelle))
            .Binde(4, StreckenSpalte(tag.Strecken))
            .Binde(5, tag.Pause)
            .Binde(6, tag.Grund)
            .Ausfuehren();
}

// The span selects by the day changed, not by the time of the change; the order is that of the
// log.
std::vector<TZeitAenderung> TArbeitszeiten::Protokoll(TDatum von, TDatum bis)
{
    std::vector<TZeitAenderung> zeilen;
    if (Ablage.Leer())
        return zeilen;
    TSqlDatenbank &db = Ablage.Datenbank();
    TSqlAnweisung anweisung(db,
        "SELECT id, zeitpunkt, persnr, datum, vorher_quelle, vorher_strecken, vorher_pause, "
        "vorher_grund, nachher_quelle, nachher_strecken, nachher_pause, nachher_grund "
        "FROM zeit_protokoll WHERE datum BETWEEN ? AND ? ORDER BY id");
    anweisung.Binde(1, IsoDatum(von)).Binde(2, IsoDatum(bis));
    while (anweisung.Schritt()) {
        TZeitAenderung zeile;
        zeile.Id = anweisung.Zahl(0);
        zeile.Zeitpunkt = anweisung.Text(1);
        zeile.PersNr = static_cast<std::int32_t>(anweisung.Zahl(2));
        zeile.Datum = DatumLesen(anweisung.Text(3), db);
        // An empty source means that no day was stored on this side of the change. It has to be
        // tested first, since TagLesen takes nothing but sources 1 and 2.
        if (!anweisung.IstNull(4))
            zeile.Vorher = TagLesen(anweisung, db, zeile.PersNr, zeile.Datum, 4);
        if (!anweisung.IstNull(8))
            zeile.Nachher = TagLesen(anweisung, db, zeile.PersNr, zeile.Datum, 8);
        zeilen.push_back(std::move(zeile));
    }
    return zeilen;
}

std::map<std::pair<std::int32_t, TDatum>, TBloecke> TArbeitszeiten::GeplanteBloecke(
    TDatum von, TDatum bis)
{
    std::map<std::pair<std::int32_t, TDatum>, TBloecke> bloecke;
    if (Ablage.Leer() || bis < von)
        return bloecke;
    // Rows are kept by week and weekday, so whole weeks are fetched and the days outside von..bis
    // dropped further down.
    const TKalenderwoche erste = KalenderwocheVon(von);
    const TKalenderwoche letzte = KalenderwocheVon(bis);
    // Pairs compare by year first and then by week, so a span over New Year works: 2025/52 to
    // 2026/2 includes 2026/1. The joins drop rows without a known person.
    TSqlAnweisung anweisung(Ablage.Datenbank(),
        "SELECT w.jahr, w.kw, b.tag, b.von, b.bis, p.persnr "
        "FROM belegung b JOIN woche w ON w.id = b.woche JOIN person p ON p.id = b.person "
        "WHERE (w.jahr, w.kw) >= (?1, ?2) AND (w.jahr, w.kw) <= (?3, ?4)");
    anweisung.Binde(1, erste.Jahr).Binde(2, erste.Nr).Binde(3, letzte.Jahr).Binde(4, letzte.Nr);
    while (anweisung.Schritt()) {
        const std::int64_t tag = anweisung.Zahl(2);
        const std::int64_t b1 = anweisung.Zahl(3);
        const std::int64_t b2 = anweisung.Zahl(4);
        // Tested before the casts to int and before BlockBereich, and for all fetched rows,
        // including those of days that are cut off later.
        if (tag < 1 || tag > PlanTage || b1 < 1 || b2 < b1 || b2 > PlanBloecke)
            Ablage.Datenbank().Werfen(SQLITE_CORRUPT, false);
        const TKalenderwoche woche { static_cast<int>(anweisung.Zahl(0)),
            static_cast<int>(anweisung.Zahl(1)) };
        // A week the calendar does not have, such as 53 in a year of 52, has no dates; it is
        // passed over, not reported as damage. OffeneTage does the same.
        if (woche.Jahr < 1 || woche.Jahr > 9999 || woche.Nr < 1
            || woche.Nr > WochenImJahr(woche.Jahr))
            continue;
        const TDatum datum = DatumVon(woche, static_cast<int>(tag));
        if (datum < von || bis < datum)
            continue;
        // Joined by OR: several rows of a day, also those of different person rows with one
        // number, make one set, and an overlap counts once.
        bloecke[{ static_cast<std::int32_t>(anweisung.Zahl(5)), datum }]
            |= BlockBereich(static_cast<int>(b1), static_cast<int>(b2));
    }
    return bloecke;
}

namespace
{

// What the file says of von..bis beyond the stored days: planned blocks,
// absences, closed days.
struct TZeitraum {
    std::map<std::pair<std::int32_t, TDatum>, TBloecke> Geplant;
    // Points into GehalteneTage, so that vector must not change after the constructor, and a
    // copied TZeitraum would still point into the original.
    std::map<std::pair<std::int32_t, TDatum>, const TZeitTag *> Gehalten;
    std::vector<TZeitTag> GehalteneTage;
    std::vector<TAbwesenheit> Abwesenheiten;
    // The closed days with their holiday's name (or empty).
    std::map<TDatum, std::string> Geschlossen;

    // Expects von not after bis, which the callers make sure of before they build one.
    TZeitraum(TPlanablage &ablage, TDatum von, TDatum bis)
    {
        TArbeitszeiten zeiten(ablage);
        Geplant = zeiten.GeplanteBloecke(von, bis);
        GehalteneTage = zeiten.Gehalten(von, bis);
        // Pointers are taken once the vector is complete, as growth would move its elements.
        for (const TZeitTag &tag : GehalteneTage)
            Gehalten[{ tag.PersNr, tag.Datum }] = &tag;
        Abwesenheiten = TAbwesenheiten(ablage).ImZeitraum(von, bis);
        if (ablage.Leer())
            return;
        // The calendar answers by whole weeks, so the days before von and after bis in the edge
        // weeks are filtered out.
        TBetriebskalender kalender(ablage);
        for (TKalenderwoche woche = KalenderwocheVon(von); woche <= KalenderwocheVon(bis);
             woche = Folgewoche(woche))
            for (const TTagesLage &lage : kalender.Woche(woche))
                if (lage.Geschlossen && !(lage.Datum < von) && !(bis < lage.Datum))
                    Geschlossen[lage.Datum] = lage.Feiertag;
    }

    // ImZeitraum orders by number, Von and Id, so the first match is the absence that began first,
    // as in AbwesendAm. The pointer is into Abwesenheiten.
    const TAbwesenheit *Abwesend(std::int32_t persNr, TDatum datum) const
    {
        for (const TAbwesenheit &a : Abwesenheiten)
            if (a.PersNr == persNr && a.Von <= datum && datum <= a.Bis)
                return &a;
        return nullptr;
    }

    // The first source that has something wins: the stored day, then an absence, then planned
    // blocks, then a closed day. Without any of them there is no entry. OffeneTage relies on this
    // order, so a change here concerns it too.
    std::optional<TZeitTag> Tag(std::int32_t persNr, TDatum datum) const
    {
        // A stored day stands even against an absence that covers the same date.
        if (const auto it = Gehalten.find({ persNr, datum }); it != Gehalten.end())
            return *it->second;
        TZeitTag tag;
        tag.PersNr = persNr;
        tag.Datum = datum;
        // Comes before the plan: blocks left standing in a holiday or sick leave do not show as
        // planned, and so ZeitenBestaetigen does not confirm them as worked.
        if (const TAbwesenheit *a = Abwesend(persNr, datum)) {
            tag.Quelle = TZeitQuelle::Abwesend;
            tag.Grund = std::string(ArtText(a->Art));
            return tag;
        }
        const auto geplant = Geplant.find({ persNr, datum });
        if (geplant != Geplant.end() && geplant->second.any()) {
            tag.Quelle = TZeitQuelle::Geplant;
            tag.Strecken = StreckenAusBloecken(geplant->second);
            return tag;
        }
        // Asked last, so that work planned on a closed day stays "geplant". It applies to any
        // number asked for, as a closed day belongs to no one person.
        if (const auto zu = Geschlossen.find(datum); zu != Geschlossen.end()) {
            tag.Quelle = TZeitQuelle::Abwesend;
            tag.Grund = zu->second.empty() ? "geschlossen" : zu->second;
            return tag;
        }
        return std::nullopt;
    }
};

} // namespace

namespace
{

// Ordered by the given numbers and then by date; a number given twice gets its days twice. The
// loop runs over sys_days because a calendar date has no addition of days and must cross month
// ends.
std::vector<TZeitTag> TageVon(const TZeitraum &zeitraum, const std::vector<std::int32_t> &persNr,
    TDatum von, TDatum bis)
{
    std::vector<TZeitTag> tage;
    for (const std::int32_t nr : persNr)
        for (sys_days d = sys_days(von); d <= sys_days(bis); d += days(1))
            if (std::optional<TZeitTag> tag = zeitraum.Tag(nr, TDatum(d)))
                tage.push_back(std::move(*tag));
    return tage;
}

// The set makes the numbers distinct and ascending. Closed days name nobody, so someone with
// nothing else in the span is not listed.
std::vector<std::int32_t> NummernVon(const TZeitraum &zeitraum)
{
    std::set<std::int32_t> nummern;
    for (const auto &[schluessel, bloecke] : zeitraum.Geplant)
        if (bloecke.any())
            nummern.insert(schluessel.first);
    for (const TZeitTag &tag : zeitraum.GehalteneTage)
        nummern.insert(tag.PersNr);
    for (const TAbwesenheit &a : zeitraum.Abwesenheiten)
        nummern.insert(a.PersNr);
    return { nummern.begin(), nummern.end() };
}

} // namespace

// The temporary TZeitraum lives until TageVon has returned, and the days returned are copies.
std::vector<TZeitTag> TagesZeiten(
    TPlanablage &ablage, const std::vector<std::int32_t> &persNr, TDatum von, TDatum bis)
{
    if (bis < von)
        return {};
    return TageVon(TZeitraum(ablage, von, bis), persNr, von, bis);
}

std::vector<TZeitTag> TagesZeitenAller(TPlanablage &ablage, TDatum von, TDatum bis)
{
    if (bis < von)
        return {};
    // The file read once for both.
    const TZeitraum zeitraum(ablage, von, bis);
    return TageVon(zeitraum, NummernVon(zeitraum), von, bis);
}

// Like TagesZeiten, with the plan beside each day so that the two can be compared.
std::vector<TZeitZeile> ZeitZeilen(
    TPlanablage &ablage, const std::vector<std::int32_t> &persNr, TDatum von, TDatum bis)
{
    std::vector<TZeitZeile> zeilen;
    if (bis < von)
        return zeilen;
    const TZeitraum zeitraum(ablage, von, bis);
    for (const std::int32_t nr : persNr)
        for (sys_days d = sys_days(von); d <= sys_days(bis); d += days(1))
            if (std::optional<TZeitTag> tag = zeitraum.Tag(nr, TDatum(d))) {
                TZeitZeile zeile { std::move(*tag), {} };
                // Looked up apart from Tag, which does not show the plan when a stored day or an
                // absence wins. Without blocks the list stays empty.
                if (const auto it = zeitraum.Geplant.find({ nr, TDatum(d) });
                    it != zeitraum.Geplant.end())
                    zeile.Geplant = StreckenAusBloecken(it->second);
                zeilen.push_back(std::move(zeile));
            }
    return zeilen;
}

std::vector<std::int32_t> NummernImZeitraum(TPlanablage &ablage, TDatum von, TDatum bis)
{
    if (bis < von)
        return {};
    return NummernVon(TZeitraum(ablage, von, bis));
}

// Returns the number of days confirmed, a day of two people counting twice. Running it again over
// the same span gives 0, since the days are then stored and no longer planned.
int ZeitenBestaetigen(TPlanablage &ablage, TDatum von, TDatum bis, TDatum heute,
    const std::vector<std::int32_t> &persNr)
{
    // Days to come cannot have been worked: asked on a Wednesday for the whole week, it stops at
    // that Wednesday, which is included.
    if (heute < bis)
        bis = heute;
    if (bis < von)
        return 0;
    // Asked before the span is loaded, but after the empty span has returned, so having no days to
    // confirm is no error in a read-only file.
    ablage.PruefeSchreibbar();
    std::vector<TZeitTag> neu;
    {
        const TZeitraum zeitraum(ablage, von, bis);
        // An empty list means all numbers, not none.
        const std::set<std::int32_t> nur(persNr.begin(), persNr.end());
        for (const auto &[schluessel, bloecke] : zeitraum.Geplant) {
            if (!nur.empty() && !nur.count(schluessel.first))
                continue;
            // Tag decides anew for each planned day, so days already stored and days of absence
            // are left as they are.
            std::optional<TZeitTag> tag = zeitraum.Tag(schluessel.first, schluessel.second);
            if (tag && tag->Quelle == TZeitQuelle::Geplant) {
                tag->Quelle = TZeitQuelle::Bestaetigt;
                neu.push_back(std::move(*tag));
            }
        }
    }
    // Halten writes all days in one transaction; without any, none is opened.
    if (!neu.empty())
        TArbeitszeiten(ablage).Halten(neu);
    return static_cast<int>(neu.size());
}

namespace
{

// The numbers of the person rows by row id, sorted by id.
std::vector<std::pair<std::int64_t, std::int32_t>> PersonenNummern(TPlanablage &ablage)
{
    // OffeneTage finds a row by binary search, which needs the order by id.
    std::vector<std::pair<std::int64_t, std::int32_t>> nummern;
    TSqlAnweisung anweisung(ablage.Datenbank(), "SELECT id, persnr FROM person ORDER BY id");
    while (anweisung.Schritt())
        nummern.emplace_back(anweisung.Zahl(0), static_cast<std::int32_t>(anweisung.Zahl(1)));
    return nummern;
}

// The stored days of von..bis as (date, number), sorted: for the warning it
// only matters that a day is stored.
std::vector<std::pair<TDatum, std::int32_t>> GehalteneTage(
    TPlanablage &ablage, TDatum von, TDatum bis)
{
    std::vector<std::pair<TDatum, std::int32_t>> tage;
    TSqlDatenbank &db = ablage.Datenbank();
    TSqlAnweisung anweisung(db, "SELECT datum, persnr FROM zeit_tag WHERE datum BETWEEN ? AND ?");
    anweisung.Binde(1, IsoDatum(von)).Binde(2, IsoDatum(bis));
    while (anweisung.Schritt())
        tage.emplace_back(
            DatumLesen(anweisung.Text(0), db), static_cast<std::int32_t>(anweisung.Zahl(1)));
    // Needed for the binary_search in OffeneTage, which looks for the same pair of date and
    // number; the query itself promises no order.
    std::sort(tage.begin(), tage.end());
    return tage;
}

} // namespace

// What a day of the worked-times page says, cut to what the warning needs:
// a planned day (any blocks of the kept weeks) neither stored nor within an
// absence of its number is open. Closed days do not matter, as a planned
// day is "geplant" on them. The kept weeks are read week by week in order,
// a day's numbers gathered and made distinct, so the days come out by date
// and number without a map over the two years.
TOffeneTage OffeneTage(TPlanablage &ablage, TDatum heute)
{
    TOffeneTage offen;
    // Seven days to record a day, two years to keep it.
    const TDatum bis = TDatum(sys_days(heute) - days(8));
    // Taking off years keeps month and day, so 29 February 2028 gives 29 February 2026, which does
    // not exist; the last day of that month, the 28th, is taken instead.
    TDatum von = heute - years(2);
    if (!von.ok())
        von = von.year() / von.month() / last;
    if (bis < von || ablage.Leer())
        return offen;
    TSqlDatenbank &db = ablage.Datenbank();
    const auto personen = PersonenNummern(ablage);
    const auto gehalten = GehalteneTage(ablage, von, bis);
    // By number, then start.
    const std::vector<TAbwesenheit> abwesenheiten = TAbwesenheiten(ablage).ImZeitraum(von, bis);
    // Jumps to the first absence of the number and stops at the first that begins after the date,
    // as later ones cannot cover it either. One that has already ended does not stop the search:
    // with 1 to 3 March and 5 to 9 March, 6 March is found in the second.
    const auto abwesend = [&](std::int32_t nr, TDatum datum) {
        auto it = std::lower_bound(abwesenheiten.begin(), abwesenheiten.end(), nr,
            [](const TAbwesenheit &a, std::int32_t n) { return a.PersNr < n; });
        for (; it != abwesenheiten.end() && it->PersNr == nr && it->Von <= datum; ++it)
            if (datum <= it->Bis)
                return true;
        return false;
    };

    // The person rows of one day, then their numbers.
    std::vector<std::int64_t> zeilen;
    std::vector<std::int32_t> nummern;
    TDatum datum;
    bool gueltig = false;
    // Closes the day gathered so far. It uses datum and gueltig as they were set for that day, so
    // it must run before either changes.
    const auto tagAbschliessen = [&] {
        // Drops days of the two edge weeks that lie outside von..bis, and those of weeks that do
        // not exist.
        if (gueltig && !zeilen.empty() && !(datum < von) && !(bis < datum)) {
            // A person has a row for each stretch of blocks, and one is enough here.
            std::sort(zeilen.begin(), zeilen.end());
            zeilen.erase(std::unique(zeilen.begin(), zeilen.end()), zeilen.end());
            // The smallest number in the search key makes lower_bound land on the entry with this
            // id, whatever its number is.
            nummern.clear();
            // Several rows of one number are one person.
            for (const std::int64_t id : zeilen)
                if (const auto p = std::lower_bound(personen.begin(), personen.end(),
                        std::pair { id, std::numeric_limits<std::int32_t>::min() });
                    p != personen.end() && p->first == id)
                    nummern.push_back(p->second);
            // The rows were in the order of their ids, so the numbers must be sorted again to come
            // out ascending and to bring equal ones together.
            std::sort(nummern.begin(), nummern.end());
            nummern.erase(std::unique(nummern.begin(), nummern.end()), nummern.end());
            for (const std::int32_t nr : nummern)
                if (!std::binary_search(gehalten.begin(), gehalten.end(), std::pair { datum, nr })
                    && !abwesend(nr, datum))
                    offen.Tage.push_back({ datum, nr });
        }
        // Also when the day was dropped, or its rows would count for the next one.
        zeilen.clear();
    };

    const TKalenderwoche erste = KalenderwocheVon(von);
    const TKalenderwoche letzte = KalenderwocheVon(bis);
    // The order by year and week makes the days come out ascending, on which Aeltester relies.
    TSqlAnweisung wochen(db,
        "SELECT id, jahr, kw FROM woche "
        "WHERE (jahr, kw) >= (?1, ?2) AND (jahr, kw) <= (?3, ?4) ORDER BY jahr, kw");
    wochen.Binde(1, erste.Jahr).Binde(2, erste.Nr).Binde(3, letzte.Jahr).Binde(4, letzte.Nr);
    // A row the file should never hold is damage, as the worked-times page
    // finds it. Only rows of a person the file knows count.
    TSqlAnweisung anweisung(db,
        "SELECT tag, person, von, bis FROM belegung "
        "WHERE woche = ? AND person IS NOT NULL ORDER BY tag");
    while (wochen.Schritt()) {
        // The week may be one that does not exist; its rows are still tested for damage but get no
        // date, as in GeplanteBloecke.
        const TKalenderwoche kw { static_cast<int>(wochen.Zahl(1)),
            static_cast<int>(wochen.Zahl(2)) };
        const bool woche = kw.Jahr >= 1 && kw.Jahr <= 9999 && kw.Nr >= 1
            && kw.Nr <= WochenImJahr(kw.Jahr);
        // No valid day is 0, so the first good row of each week starts a new day.
        std::int64_t tag = 0;
        // The statement is prepared once and bound to each week in turn, after the rows of the
        // week before have run out.
        anweisung.Binde(1, wochen.Zahl(0));
        while (anweisung.Schritt()) {
            const std::int64_t t = anweisung.Zahl(0);
            const std::int64_t id = anweisung.Zahl(1);
            const std::int64_t b1 = anweisung.Zahl(2);
            const std::int64_t b2 = anweisung.Zahl(3);
            if (t < 1 || t > PlanTage || b1 < 1 || b2 < b1 || b2 > PlanBloecke) {
                // Damage counts only if the person row exists. GeplanteBloecke joins the person
                // table and would not see the other rows, so both report the same files.
                const auto p = std::lower_bound(personen.begin(), personen.end(),
                    std::pair { id, std::numeric_limits<std::int32_t>::min() });
                if (p != personen.end() && p->first == id)
                    db.Werfen(SQLITE_CORRUPT, false);
                continue;
            }
            // Rows come ordered by day, so a new number means that the day before is complete. At
            // the first row nothing is gathered yet and closing does nothing.
            if (t != tag) {
                tagAbschliessen();
                tag = t;
                // Set after closing, and before DatumVon, which is asked for existing weeks only.
                gueltig = woche;
                if (gueltig)
                    datum = DatumVon(kw, static_cast<int>(t));
            }
            zeilen.push_back(id);
        }
        // The last day of a week has no row after it that would close it; without this call its
        // rows would run into the next week.
        tagAbschliessen();
    }
    // Counts pairs of date and number, so two people open on the same date are two.
    offen.Anzahl = static_cast<int>(offen.Tage.size());
    // The days were added in ascending order, so the first is the oldest.
    if (!offen.Tage.empty())
        offen.Aeltester = offen.Tage.front().first;
    return offen;
}

// An empty text means that there is nothing to warn of. Three open days give "3 Arbeitstage noch
// nicht bestätigt, ältester " and the date of the oldest as day and month.
std::string OffeneTageText(const TOffeneTage &offen)
{
    if (offen.Anzahl == 0 || !offen.Aeltester)
        return {};
    return std::to_string(offen.Anzahl)
        + (offen.Anzahl == 1 ? " Arbeitstag noch nicht bestätigt, ältester "
                             : " Arbeitstage noch nicht bestätigt, ältester ")
        + TagMonatText(*offen.Aeltester);
}

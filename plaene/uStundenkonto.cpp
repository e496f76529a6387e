/*
 * Keeps the target and credit hours of planned weeks per person in the plan file, and computes
 * from them, the staffed blocks and the worked times the hours lines and the running balance of an
 * ISO year. Writing ends in Schreiben, which replaces a week's entries and needs a saved week and
 * an open write transaction. When absences change, the credits of the kept weeks they touch are
 * computed anew, and only weeks where one differs are written. Woche sums the year up to the week
 * asked for, and the other balance functions build on it. A new week can also take over the
 * workplaces of the latest earlier one.
 */
#include "uStundenkonto.h"

#include "uAnsiUtf8.h"
#include "uArbeitszeiten.h"
#include "uDeutsch.h"
#include "uFeiertage.h"
#include "uPlanablage.h"
#include "uWoche.h"
#include "uWochenabbild.h"

#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <unordered_map>

namespace
{

// A block is half an hour: 16 blocks count as 8.0 hours.
constexpr double StundenJeBlock = 0.5;

// A week's target and credit as kept: far beyond any week's 168 hours
// (the mask takes any target, and what was kept must read back), yet far
// from where the sums of a year in hundredths would overflow. A kept value
// outside is damage, not a number to compute with; none is written.
constexpr double HoechstStunden = 1e12;

// Checked before writing with the same limits the readers use, so what is written can be read
// back. NaN fails both comparisons and is refused, as is infinity.
bool Stundenzahl(double stunden)
{
    return stunden >= -HoechstStunden && stunden <= HoechstStunden;
}

bool PersonVor(const TPlanPerson &a, const TPlanPerson &b)
{
    return a < b;
}

// The kept week's row id, or 0.
// None for a week not kept: any integer, 0 too, is a row's id.
std::optional<std::int64_t> WocheId(TSqlDatenbank &db, TKalenderwoche woche)
{
    TSqlAnweisung anweisung(db, "SELECT id FROM woche WHERE jahr = ? AND kw = ?");
    anweisung.Binde(1, woche.Jahr).Binde(2, woche.Nr);
    if (!anweisung.Schritt())
        return std::nullopt;
    return anweisung.Zahl(0);
}

// Per kept week and person (by their row ids) what the worked days of the
// ISO year up to `woche` change in the hours: their worked hours less their
// planned ones. A day of a number several people share counts for the
// first of them the week keeps a target for.
std::map<std::pair<std::int64_t, std::int64_t>, double> GearbeitetStatt(
    TSqlDatenbank &db, TKalenderwoche woche, const std::vector<TZeitTag> &gehalten)
{
    // Holds differences, not totals, which Woche adds to the planned hours. With 16 planned blocks
    // and 450 worked minutes a day yields -8.0 + 7.5 = -0.5, so 8.0 planned hours count as 7.5.
    std::map<std::pair<std::int64_t, std::int64_t>, double> aenderung;
    if (gehalten.empty())
        return aenderung;

    // Per week number: its row id, and per personnel number the person ids
    // that keep a target that week, the first first.
    std::unordered_map<int, std::int64_t> wochen;
    std::map<std::pair<int, std::int32_t>, std::vector<std::int64_t>> personen;
    {
        // The join leaves out weeks without a kept target. The order by s.person makes front()
        // below the lowest person id of a shared number.
        TSqlAnweisung anweisung(db,
            "SELECT w.kw, w.id, s.person, p.persnr FROM woche w JOIN wochen_soll s ON s.woche = "
            "w.id JOIN person p ON p.id = s.person WHERE w.jahr = ? AND w.kw <= ? "
            "ORDER BY w.kw, s.person");
        anweisung.Binde(1, woche.Jahr).Binde(2, woche.Nr);
        while (anweisung.Schritt()) {
            const int kw = static_cast<int>(anweisung.Zahl(0));
            wochen[kw] = anweisung.Zahl(1);
            personen[{ kw, static_cast<std::int32_t>(anweisung.Zahl(3)) }].push_back(
                anweisung.Zahl(2));
        }
    }
    // The planned blocks of the days that have worked times.
    std::map<std::tuple<int, int, std::int32_t>, std::vector<std::pair<std::int64_t, std::int64_t>>>
        bloecke;
    // Filter for the next query: only blocks on a day with worked times are collected. The key has
    // no year; the last loop skips days of another ISO year.
    std::set<std::tuple<int, int, std::int32_t>> tage;
    for (const TZeitTag &tag : gehalten)
        tage.insert({ KalenderwocheVon(tag.Datum).Nr, TagVon(tag.Datum), tag.PersNr });
    {
        // Both ends of a block range count: von 17 to bis 32 is 32 - 17 + 1 = 16 blocks. The join
        // with person drops rows that name nobody.
        TSqlAnweisung anweisung(db,
            "SELECT w.kw, b.tag, p.persnr, b.person, b.bis - b.von + 1 FROM woche w "
            "JOIN belegung b ON b.woche = w.id JOIN person p ON p.id = b.person "
            "WHERE w.jahr = ? AND w.kw <= ?");
        anweisung.Binde(1, woche.Jahr).Binde(2, woche.Nr);
        while (anweisung.Schritt()) {
            const std::tuple<int, int, std::int32_t> tag { static_cast<int>(anweisung.Zahl(0)),
                static_cast<int>(anweisung.Zahl(1)), static_cast<std::int32_t>(anweisung.Zahl(2)) };
            if (tage.contains(tag))
                bloecke[tag].emplace_back(anweisung.Zahl(3), anweisung.Zahl(4));
        }
    }
    for (const TZeitTag &tag : gehalten) {
        // The ISO year decides, not the calendar year: 30 December 2024 lies in week 1 of 2025.
        // Weeks without a kept target have no line to change and are skipped too.
        const TKalenderwoche kw = KalenderwocheVon(tag.Datum);
        const auto id = wochen.find(kw.Nr);
        if (kw.Jahr != woche.Jahr || id == wochen.end())
            continue;
        const std::tuple<int, int, std::int32_t> wo { kw.Nr, TagVon(tag.Datum), tag.PersNr };
        // Each person with this number loses their planned hours of the day, but the worked time
        // is added once, to the first. With 8 blocks planned for the first, 4 for the second and
        // 360 minutes worked, the first changes by -4.0 + 6.0 = +2.0 and the second by -2.0.
        if (const auto geplant = bloecke.find(wo); geplant != bloecke.end())
            for (const auto &[person, anzahl] : geplant->second)
                aenderung[{ id->second, person }] -= static_cast<double>(anzahl) * StundenJeBlock;
        const auto wer = personen.find({ kw.Nr, tag.PersNr });
        if (wer != personen.end())
            aenderung[{ id->second, wer->second.front() }] += tag.Minuten() / 60.0;
    }
    return aenderung;
}

} // namespace

std::vector<TSollEintrag> SollEintraege(const TWoche &woche, TMaListe &staff)
{
    std::vector<TSollEintrag> eintraege;
    // Staff positions run from 1 to Count() inclusive. The list order is kept, which matters when
    // a person appears twice: Schreiben keeps the first entry.
    for (std::int32_t i = 1; i <= staff.Count(); ++i) {
        const TMitarbeiter *m = staff.GetMitarbeiter(i);
        if (m == nullptr)
            continue;
        const TWochenSoll soll = woche.WochenSoll(*m);
        eintraege.push_back({ PlanPersonVon(*m), soll.Soll, soll.Gutschrift });
    }
    return eintraege;
}

TStundenkonto::TStundenkonto(TPlanablage &ablage)
    : Ablage(ablage)
{
}

// If Schreiben throws, Festschreiben is not reached and the rollback leaves the week's former
// targets in place.
void TStundenkonto::SollHalten(TKalenderwoche woche, const std::vector<TSollEintrag> &eintraege)
{
    TPlanablage::TSchreibvorgang transaktion(Ablage);
    Schreiben(woche, eintraege);
    transaktion.Festschreiben();
}

// The unnamed parameter makes the caller show an open transaction; committing stays with the
// caller, so the targets can go in together with other changes.
void TStundenkonto::SollHalten(TPlanablage::TSchreibvorgang &, TKalenderwoche woche,
    const std::vector<TSollEintrag> &eintraege)
{
    Schreiben(woche, eintraege);
}

void TStundenkonto::Schreiben(TKalenderwoche woche, const std::vector<TSollEintrag> &eintraege)
{
    // All values are checked before the DELETE, so a number out of range throws before anything is
    // changed.
    for (const TSollEintrag &e : eintraege)
        if (!Stundenzahl(e.Soll) || !Stundenzahl(e.Gutschrift))
            throw EBereichsfehler();
    TSqlDatenbank &db = Ablage.Datenbank();
    const std::optional<std::int64_t> id = WocheId(db, woche);
    // The entries hang on the week's row id, so the week itself has to be saved first.
    if (!id)
        throw EFehler("Die Woche " + KwText(woche.Nr, woche.Jahr) + " ist noch nicht gespeichert");
    // Deleting first also removes people who are no longer in the list; an empty list leaves the
    // week without targets.
    TSqlAnweisung(db, "DELETE FROM wochen_soll WHERE woche = ?", true).Binde(1, *id).Ausfuehren();
    // The update sets persnr to the value it already has. It is there for RETURNING: with DO
    // NOTHING an existing person would return no row, and so no id.
    TSqlAnweisung person(db,
        "INSERT INTO person (persnr, nachname, vorname) VALUES (?, ?, ?) "
        "ON CONFLICT (persnr, nachname, vorname) DO UPDATE SET persnr = excluded.persnr "
        "RETURNING id",
        true);
    // Two records of the same person keep the first.
    TSqlAnweisung einfuegen(db,
        "INSERT INTO wochen_soll (woche, person, soll, gutschrift) VALUES (?, ?, ?, ?) "
        "ON CONFLICT (woche, person) DO NOTHING",
        true);
    for (const TSollEintrag &e : eintraege) {
        person.Binde(1, e.Person.PersNr)
            .Binde(2, Utf8AusAnsi(e.Person.Nachname))
            .Binde(3, Utf8AusAnsi(e.Person.Vorname));
        // New or known, the person must come back as one row; without it there is no id to store
        // and the write is given up.
        if (!person.Schritt())
            db.Werfen(SQLITE_INTERNAL, true);
        const std::int64_t personId = person.Zahl(0);
        // Ends the RETURNING statement, which still stands on its row, before the next insert
        // runs.
        person.Zuruecksetzen();
        einfuegen.Binde(1, *id)
            .Binde(2, personId)
            .BindeKomma(3, e.Soll)
            .BindeKomma(4, e.Gutschrift)
            .Ausfuehren();
    }
}

void TStundenkonto::GutschriftenNachfuehren(const std::vector<TAbwesenheit> &geaendert,
    TMaListe &staff, std::optional<TKalenderwoche> ausser)
{
    // Read everything first: the write transaction is opened once, at the end.
    const auto neu = NeueGutschriften(geaendert, staff, ausser);
    // Without a changed credit no write transaction is opened, so a read-only handle is not
    // refused for a change that has no effect here.
    if (neu.empty())
        return;
    // One transaction around all weeks: either all of them get their new credits or none does.
    TPlanablage::TSchreibvorgang transaktion(Ablage);
    for (const auto &[kw, eintraege] : neu)
        Schreiben(kw, eintraege);
    transaktion.Festschreiben();
}

// For a caller whose transaction is already open. The reads use the same connection and see what
// it has written so far. All new credits are computed before the first week is written, and the
// caller commits.
void TStundenkonto::GutschriftenNachfuehren(TPlanablage::TSchreibvorgang &,
    const std::vector<TAbwesenheit> &geaendert, TMaListe &staff,
    std::optional<TKalenderwoche> ausser)
{
    for (const auto &[kw, eintraege] : NeueGutschriften(geaendert, staff, ausser))
        Schreiben(kw, eintraege);
}

// Returns whole weeks, not single entries, because Schreiben replaces a week completely. The
// changed absences only tell which numbers and dates to look at; the credit is computed anew
// through GutschriftFrage.
std::vector<std::pair<TKalenderwoche, std::vector<TSollEintrag>>> TStundenkonto::NeueGutschriften(
    const std::vector<TAbwesenheit> &geaendert, TMaListe &staff,
    std::optional<TKalenderwoche> ausser)
{
    std::vector<std::pair<TKalenderwoche, std::vector<TSollEintrag>>> neu;
    if (geaendert.empty() || Ablage.Leer())
        return neu;
    std::set<std::int32_t> nummern;
    // One span covers all changes: 3 to 5 March and 10 to 12 March become 3 to 12 March. Weeks in
    // the gap are computed too, but drop out when their credits do not differ.
    TDatum von = geaendert.front().Von;
    TDatum bis = geaendert.front().Bis;
    for (const TAbwesenheit &a : geaendert) {
        nummern.insert(a.PersNr);
        von = std::min(von, a.Von);
        bis = std::max(bis, a.Bis);
    }
    // The first of two equal records wins, as in Schreiben. The pointers lead into staff, which
    // must not change while this runs.
    std::map<TPlanPerson, const TMitarbeiter *> personal;
    for (std::int32_t i = 1; i <= staff.Count(); ++i)
        if (const TMitarbeiter *m = staff.GetMitarbeiter(i))
            personal.try_emplace(PlanPersonVon(*m), m);

    TAbwesenheiten abwesenheiten(Ablage);
    // Kept weeks lie between the years the program plans.
    const int ersterJahr = std::max(static_cast<int>(von.year()) - 1, 1990);
    const int letzterJahr = std::min(static_cast<int>(bis.year()) + 1, 2100);
    for (int jahr = ersterJahr; jahr <= letzterJahr; ++jahr) {
        for (const TKalenderwoche &kw : Ablage.GehalteneWochen(jahr)) {
            // Skips the excluded week and weeks that end before the span or begin after it. An
            // empty `ausser` equals no week.
            if (kw == ausser || DatumVon(kw, LetzterTag) < von || bis < DatumVon(kw, ErsterTag))
                continue;
            std::vector<TSollEintrag> eintraege = GehaltenesSoll(kw);
            if (eintraege.empty())
                continue;
            const TWochenLage lage = TBetriebskalender(Ablage).Woche(kw);
            TGeschlosseneTage geschlossen {};
            for (std::size_t i = 0; i < geschlossen.size(); ++i)
                geschlossen[i] = lage[i].Geschlossen;
            const TGutschriftFrage zaehlt = GutschriftFrage(abwesenheiten, kw);
            bool anders = false;
            for (TSollEintrag &e : eintraege) {
                const auto m = personal.find(e.Person);
                // People the change does not concern, or who are no longer on the staff, keep
                // their stored credit but stay in the list, since the week is rewritten as a
                // whole.
                if (!nummern.contains(e.Person.PersNr) || m == personal.end())
                    continue;
                // His working days as now, his target as the week keeps it.
                TMitarbeiter damals = *m->second;
                // Set on a copy, so the staff list keeps its own target: a week kept with 38 hours
                // is credited from 38 even if the record now says 30.
                damals.SetSollstunden(e.Soll);
                const double gutschrift = WochenSollVon(damals, geschlossen, zaehlt).Gutschrift;
                // An exact comparison is enough: SQLite returns a double as it was stored, so the
                // same calculation gives an equal value.
                anders = anders || gutschrift != e.Gutschrift;
                e.Gutschrift = gutschrift;
            }
            if (anders)
                neu.emplace_back(kw, std::move(eintraege));
        }
    }
    return neu;
}

std::vector<TSollEintrag> TStundenkonto::GehaltenesSoll(TKalenderwoche woche)
{
    std::vector<TSollEintrag> eintraege;
    if (Ablage.Leer())
        return eintraege;
    // A number outside the limits throws as damage instead of entering a sum. The query sets no
    // order; the sort below does.
    TSqlAnweisung anweisung(Ablage.Datenbank(),
        "SELECT p.persnr, p.nachname, p.vorname, s.soll, s.gutschrift FROM wochen_soll s "
        "JOIN woche w ON w.id = s.woche JOIN person p ON p.id = s.person "
        "WHERE w.jahr = ? AND w.kw = ?");
    anweisung.Binde(1, woche.Jahr).Binde(2, woche.Nr);
    while (anweisung.Schritt())
        eintraege.push_back({ { static_cast<std::int32_t>(anweisung.Zahl(0, INT32_MIN, INT32_MAX)),
                                  AnsiAusUtf8(anweisung.Text(1)), AnsiAusUtf8(anweisung.Text(2)) },
            anweisung.Kommazahl(3, -HoechstStunden, HoechstStunden),
            anweisung.Kommazahl(4, -HoechstStunden, HoechstStunden) });
    std::sort(eintraege.begin(), eintraege.end(),
        [](const TSollEintrag &a, const TSollEintrag &b) { return PersonVor(a.Person, b.Person); });
    return eintraege;
}

// Gives one line per person the week keeps a target for; someone who is only staffed gets none.
// The balance starts at zero with each ISO year and runs over its kept weeks up to this one.
std::vector<TStundenZeile> TStundenkonto::Woche(TKalenderwoche woche)
{
    std::vector<TStundenZeile> zeilen;
    if (Ablage.Leer())
        return zeilen;
    // Reached only past the Leer() check, since such a handle has no database to ask.
    TSqlDatenbank &db = Ablage.Datenbank();
    // Both queries see the same state.
    TSqlTransaktion lesen(db, false);

    // Days of the week that are public holidays of the state set now (the
    // operation's own closed days are none).
    const TWochenLage lage = TBetriebskalender(Ablage).Woche(woche);
    // Indexed by the day number as stored, from 1, so index 0 stays unused; `lage` counts from 0,
    // so day 1 is lage[0].
    std::array<bool, 7> feiertag {};
    for (int tag = 1; tag <= 6; ++tag) {
        const TTagesLage &l = lage[static_cast<std::size_t>(tag - 1)];
        feiertag[static_cast<std::size_t>(tag)] = !l.Feiertag.empty() && !l.Betrieblich;
    }

    // The staffed blocks of the year's kept weeks up to this one, per week
    // and person, as the plan file keeps them between calls; and per
    // person on this week's holidays.
    std::unordered_map<std::int64_t, const TPlanablage::TWochenSummen *> geplant;
    std::optional<std::int64_t> dieseWoche;
    {
        TSqlAnweisung wochen(db, "SELECT id, kw FROM woche WHERE jahr = ? AND kw BETWEEN 1 AND ?");
        wochen.Binde(1, woche.Jahr).Binde(2, woche.Nr);
        while (wochen.Schritt()) {
            geplant.emplace(wochen.Zahl(0), nullptr);
            if (wochen.Zahl(1) == woche.Nr)
                dieseWoche = wochen.Zahl(0);
        }
    }
    // Filled in after the query above has ended. The pointers are used only within this call;
    // inserting into an unordered_map does not move its other entries.
    for (auto &[id, summen] : geplant)
        summen = &Ablage.BloeckeDerWoche(id);
    // Holiday hours come from the planned blocks, even on days where worked times replace them in
    // the balance. If this week is not kept, the map stays empty.
    std::unordered_map<std::int64_t, std::int64_t> feiertagsBloecke;
    if (dieseWoche) {
        TSqlAnweisung bloecke(db,
            "SELECT person, bis - von + 1, tag FROM belegung WHERE woche = ? AND person IS NOT "
            "NULL");
        bloecke.Binde(1, *dieseWoche);
        while (bloecke.Schritt()) {
            // A day outside 1 to PlanTage throws as damage before it can serve as an index.
            const std::int64_t tag = bloecke.Zahl(2, 1, PlanTage);
            if (feiertag[static_cast<std::size_t>(tag)])
                feiertagsBloecke[bloecke.Zahl(0)] += bloecke.Zahl(1, 1, PlanBloecke);
        }
    }

    // Days with worked times replace their planned hours. Only read when
    // the year has any: a year without them is counted as it always was.
    const std::map<std::pair<std::int64_t, std::int64_t>, double> gearbeitet = GearbeitetStatt(db,
        woche, TArbeitszeiten(Ablage).Gehalten(DatumVon({ woche.Jahr, 1 }, 1), DatumVon(woche, 7)));

    // Per person id, the week's line so far, and the Saldo over the weeks.
    std::map<std::int64_t, TStundenZeile> konto;
    std::unordered_map<std::int64_t, double> saldo;
    TSqlAnweisung verlauf(db,
        "SELECT s.woche, s.person, w.kw, s.soll, s.gutschrift FROM woche w "
        "JOIN wochen_soll s ON s.woche = w.id WHERE w.jahr = ? AND w.kw BETWEEN 1 AND ?");
    verlauf.Binde(1, woche.Jahr).Binde(2, woche.Nr);
    // Each row is one person in one week. All rows add to the balance, in whatever order they
    // come; only those of the week asked for also make a line.
    while (verlauf.Schritt()) {
        const std::int64_t person = verlauf.Zahl(1);
        const double soll = verlauf.Kommazahl(3, -HoechstStunden, HoechstStunden);
        const double gutschrift = verlauf.Kommazahl(4, -HoechstStunden, HoechstStunden);
        double stunden = 0.0;
        if (const auto summen = geplant.find(verlauf.Zahl(0)); summen != geplant.end())
            stunden = static_cast<double>(summen->second->Von(person)) * StundenJeBlock;
        // No entry means the plan counts unchanged; otherwise the stored difference corrects the
        // planned hours.
        const auto anders = gearbeitet.find({ verlauf.Zahl(0), person });
        const double gezaehlt = stunden + (anders == gearbeitet.end() ? 0.0 : anders->second);
        // With 64 blocks, that is 32.0 hours, a credit of 8.0 and a target of 38.0, the week adds
        // 32.0 + 8.0 - 38.0 = +2.0.
        saldo[person] += gezaehlt + gutschrift - soll;
        if (verlauf.Zahl(2) != woche.Nr)
            continue;
        TStundenZeile &zeile = konto[person];
        zeile.Soll = soll;
        zeile.Gutschrift = gutschrift;
        // What is left to work after the credit: 38.0 - 8.0 = 30.0.
        zeile.WochenSoll = soll - gutschrift;
        // Stays the plan's figure, while Gearbeitet has the worked days put in; without worked
        // times both are equal.
        zeile.Geplant = stunden;
        zeile.Gearbeitet = gezaehlt;
        zeile.Differenz = gezaehlt + gutschrift - soll;
        const auto feiertage = feiertagsBloecke.find(person);
        if (feiertage != feiertagsBloecke.end())
            zeile.Feiertag = static_cast<double>(feiertage->second) * StundenJeBlock;
    }
    // The names are read apart from the sums, so they are converted once per person and not again
    // for each week of the year.
    TSqlAnweisung namen(db,
        "SELECT s.person, p.persnr, p.nachname, p.vorname FROM woche w "
        "JOIN wochen_soll s ON s.woche = w.id JOIN person p ON p.id = s.person "
        "WHERE w.jahr = ? AND w.kw = ?");
    namen.Binde(1, woche.Jahr).Binde(2, woche.Nr);
    while (namen.Schritt()) {
        const auto gefunden = konto.find(namen.Zahl(0));
        if (gefunden != konto.end())
            gefunden->second.Person
                = { static_cast<std::int32_t>(namen.Zahl(1, INT32_MIN, INT32_MAX)),
                      AnsiAusUtf8(namen.Text(2)), AnsiAusUtf8(namen.Text(3)) };
    }
    for (auto &[person, zeile] : konto) {
        // The entry exists, because the loop above adds to the balance before it creates a line.
        zeile.Saldo = saldo[person];
        zeilen.push_back(std::move(zeile));
    }
    std::sort(zeilen.begin(), zeilen.end(), [](const TStundenZeile &a, const TStundenZeile &b) {
        return PersonVor(a.Person, b.Person);
    });
    return zeilen;
}

// Takes the balances of the latest kept week not after `bis`: with weeks 1 to 10 and 12 kept, week
// 11 gives those of week 10. Someone without a target in that week is missing, even if earlier
// weeks have one.
std::vector<std::pair<TPlanPerson, double>> TStundenkonto::Salden(TKalenderwoche bis)
{
    std::vector<std::pair<TPlanPerson, double>> salden;
    if (Ablage.Leer())
        return salden;
    std::optional<TKalenderwoche> zuletzt;
    for (const TKalenderwoche &gehalten : Ablage.GehalteneWochen(bis.Jahr))
        if (gehalten.Nr <= bis.Nr && (!zuletzt || zuletzt->Nr < gehalten.Nr))
            zuletzt = gehalten;
    if (zuletzt)
        for (const TStundenZeile &z : Woche(*zuletzt))
            salden.emplace_back(z.Person, z.Saldo);
    return salden;
}

// Reads the balances once and returns a function that owns them, so later calls do not touch the
// file and do not see later changes.
std::function<double(const TMitarbeiter &)> SaldoVorDerWoche(
    TPlanablage &ablage, TKalenderwoche woche)
{
    std::map<TPlanPerson, double> salden;
    // Week 1 has no week before it in its ISO year, so everyone starts at 0.0.
    if (woche.Nr > 1)
        for (auto &[person, saldo] : TStundenkonto(ablage).Salden({ woche.Jahr, woche.Nr - 1 }))
            salden.emplace(std::move(person), saldo);
    return [salden = std::move(salden)](const TMitarbeiter &m) {
        const auto gefunden = salden.find(PlanPersonVon(m));
        return gefunden != salden.end() ? gefunden->second : 0.0;
    };
}

std::vector<TPlanArbeitsplatz> ArbeitsplaetzeFuerNeueWoche(
    TPlanablage &ablage, TKalenderwoche woche)
{
    if (ablage.Leer())
        return {};
    std::optional<TKalenderwoche> frueher;
    {
        // A row that names no week of its year is none to start from.
        TSqlAnweisung anweisung(ablage.Datenbank(),
            "SELECT jahr, kw FROM woche WHERE (jahr < ? OR (jahr = ? AND kw < ?)) "
            "AND typeof(jahr) = 'integer' AND typeof(kw) = 'integer' "
            "AND jahr BETWEEN 1 AND 9999 AND kw BETWEEN 1 AND 53 "
            "ORDER BY jahr DESC, kw DESC");
        // The year is bound twice: for an earlier year, and for the same year with a smaller week.
        // For week 2 of 2025 with week 1 not kept, week 52 of 2024 can be found.
        anweisung.Binde(1, woche.Jahr).Binde(2, woche.Jahr).Binde(3, woche.Nr);
        // Rows come latest first, so the first valid one is the week wanted. The query lets week
        // 53 through for any year; the check below passes over it in a year such as 2025, which
        // has 52.
        while (!frueher && anweisung.Schritt()) {
            const TKalenderwoche kw { static_cast<int>(anweisung.Zahl(0)),
                static_cast<int>(anweisung.Zahl(1)) };
            if (kw.Nr <= WochenImJahr(kw.Jahr))
                frueher = kw;
        }
        if (!frueher)
            return {};
    }
    // The query's scope has ended, so its statement is finalized before the week is loaded.
    std::optional<TGehalteneWoche> gehalten = ablage.LadeWoche(*frueher);
    if (!gehalten)
        return {};
    std::vector<TPlanArbeitsplatz> plaetze = std::move(gehalten->Arbeitsplaetze);
    // The workplaces carry over with their other fields; only the staffing is emptied.
    for (TPlanArbeitsplatz &platz : plaetze)
        platz.Bloecke = {};
    return plaetze;
}

/*
 * Computes monthly hours accounts per person from the kept weeks of the plan file: target, worked
 * hours, absences, balance, and earnings for minijobs. Monate does the work. It gathers staff,
 * absences, contracts and kept targets, spreads each weekly target over the person's working
 * weekdays, and adds day by day either to a month of the range or to the balance carried into it.
 * TGeleisteteStunden supplies the hours of each day, taken from the plan unless times were
 * recorded, and caches them by week. People are followed by their row id in the file, while
 * absences and contracts are matched by personnel number.
 */
#include "uMonatskonto.h"

#include "uAnsiUtf8.h"
#include "uArbeitszeiten.h"
#include "uBetriebskalender.h"
#include "uMAListe.h"
#include "uMindestlohnAblage.h"
#include "uPersonenRecht.h"
#include "uVertraege.h"
#include "uVertragsRecht.h"
#include "uWochenabbild.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <set>

namespace
{

using namespace std::chrono;

constexpr double StundenJeBlock = 0.5;

TDatum ErsterDes(int jahr, unsigned monat)
{
    return year { jahr } / month { monat } / day { 1 };
}

TDatum LetzterDes(int jahr, unsigned monat)
{
    return year_month_day { year { jahr } / month { monat } / last };
}

// Month index over the years, to bucket days by month.
int MonatsIndex(TDatum datum)
{
    // December 2025 gives 24311 and January 2026 gives 24312, so subtracting two indexes counts
    // months across a year change.
    return static_cast<int>(datum.year()) * 12 + static_cast<int>(unsigned(datum.month())) - 1;
}

// The kept weeks whose Monday lies on or before `bis`, in order. A row that
// names no week of its year is none.
std::vector<TKalenderwoche> GehalteneBis(TPlanablage &ablage, TDatum bis)
{
    std::vector<TKalenderwoche> wochen;
    if (ablage.Leer())
        return wochen;
    // Weeks are compared by their own year, not the calendar's: for 31.12.2025 the last one is
    // 2026-W01, whose Monday is 29.12.2025.
    const TKalenderwoche letzte = KalenderwocheVon(bis);
    TSqlAnweisung anweisung(ablage.Datenbank(),
        "SELECT jahr, kw FROM woche WHERE typeof(jahr) = 'integer' AND typeof(kw) = 'integer' "
        "AND jahr BETWEEN 1 AND 9999 AND kw BETWEEN 1 AND 53 AND (jahr < ? OR (jahr = ? AND kw "
        "<= ?)) ORDER BY jahr, kw");
    anweisung.Binde(1, letzte.Jahr).Binde(2, letzte.Jahr).Binde(3, letzte.Nr);
    while (anweisung.Schritt()) {
        const TKalenderwoche kw { static_cast<int>(anweisung.Zahl(0)),
            static_cast<int>(anweisung.Zahl(1)) };
        // The query lets week 53 through for any year. In a year with 52 weeks it would fall on
        // the days of the next year's week 1, and those would count twice.
        if (kw.Nr <= WochenImJahr(kw.Jahr))
            wochen.push_back(kw);
    }
    return wochen;
}

// Tag[0] is Montag and Tag[5] Samstag. Anzahl must equal the number of true entries, as the weekly
// target is divided by it.
struct TArbeitstage {
    std::array<bool, 6> Tag {};
    int Anzahl = 0;
};

// Adjoining or overlapping krank absences of a number as one spell.
std::vector<TKrankheit> Krankheiten(const std::vector<TAbwesenheit> &abwesenheiten)
{
    std::vector<TAbwesenheit> krank;
    for (const TAbwesenheit &a : abwesenheiten)
        if (a.Art == TAbwesenheitsArt::Krank)
            krank.push_back(a);
    // With a number's absences side by side and ordered by start, the loop below need only compare
    // each with the last spell.
    std::sort(krank.begin(), krank.end(), [](const TAbwesenheit &a, const TAbwesenheit &b) {
        return std::pair(a.PersNr, sys_days(a.Von)) < std::pair(b.PersNr, sys_days(b.Von));
    });
    std::vector<TKrankheit> spells;
    for (const TAbwesenheit &a : krank) {
        if (!spells.empty() && spells.back().PersNr == a.PersNr
            && sys_days(a.Von) <= sys_days(spells.back().Bis) + days { 1 }) {
            // An absence that lies inside the spell must not shorten it, so the end only moves
            // forward.
            if (sys_days(spells.back().Bis) < sys_days(a.Bis))
                spells.back().Bis = a.Bis;
            continue;
        }
        // The 0 and the last date are placeholders; both depend on the merged span and are set
        // once merging is done.
        spells.push_back({ a.PersNr, a.Von, a.Bis, 0, a.Von });
    }
    for (TKrankheit &k : spells) {
        // First and last day both count, hence the + 1. Likewise six weeks are 42 days including
        // the first, so 41 are added: a spell from 01.03. reaches 11.04.
        k.Tage = static_cast<int>((sys_days(k.Bis) - sys_days(k.Von)).count()) + 1;
        k.SechsWochenBis = sys_days(k.Von) + days { 41 };
    }
    return spells;
}

} // namespace

std::string GrenzeText(std::int64_t cent)
{
    // Whole euros go without decimals, so 60300 becomes "603"; other amounts are left to EuroText.
    return cent % 100 == 0 ? std::to_string(cent / 100) : EuroText(cent);
}

std::string MinijobText(const TMonatsZeile &zeile)
{
    if (!zeile.VerdienstCent)
        return {};
    std::string text = "Verdienst " + EuroText(*zeile.VerdienstCent) + " €";
    if (zeile.GrenzeCent)
        text += " von " + GrenzeText(*zeile.GrenzeCent) + " €";
    if (zeile.UeberGrenze())
        text += ", über der Grenze";
    return text;
}

std::string MonatsName(unsigned monat)
{
    static const char *const namen[] = { "Januar", "Februar", "März", "April", "Mai", "Juni",
        "Juli", "August", "September", "Oktober", "November", "Dezember" };
    return monat >= 1 && monat <= 12 ? namen[monat - 1] : std::string();
}

std::optional<std::pair<int, unsigned>> JahrMonatAusText(std::string_view text)
{
    if (text.size() != 7 || text[4] != '-')
        return std::nullopt;
    // With six digits assured, stoi below can neither throw nor take a sign or a space.
    for (std::size_t i : { 0u, 1u, 2u, 3u, 5u, 6u })
        if (text[i] < '0' || text[i] > '9')
            return std::nullopt;
    const int jahr = std::stoi(std::string(text.substr(0, 4)));
    const unsigned monat = static_cast<unsigned>(std::stoi(std::string(text.substr(5, 2))));
    if (jahr < 1990 || jahr > 2100 || monat < 1 || monat > 12)
        return std::nullopt;
    return std::pair(jahr, monat);
}

TGeleisteteStunden::TGeleisteteStunden(TPlanablage &ablage)
    : Ablage(ablage)
{
}

double TGeleisteteStunden::Am(const TPlanPerson &person, TDatum datum)
{
    if (Ablage.Leer())
        return 0.0;
    TSqlAnweisung anweisung(Ablage.Datenbank(),
        "SELECT id FROM person WHERE persnr = ? AND nachname = ? AND vorname = ?");
    anweisung.Binde(1, person.PersNr)
        .Binde(2, Utf8AusAnsi(person.Nachname))
        .Binde(3, Utf8AusAnsi(person.Vorname));
    // The row must match number and both names, compared in UTF-8 as the file stores them. A
    // person without a row has worked 0 hours.
    return anweisung.Schritt() ? Am(anweisung.Zahl(0), datum) : 0.0;
}

double TGeleisteteStunden::Am(std::int64_t personId, TDatum datum)
{
    const TWochenStunden &woche = Woche(KalenderwocheVon(datum));
    const auto gefunden = woche.find(personId);
    // TagVon counts from 1, the array from 0. A person with no entry in that week has 0 hours.
    return gefunden == woche.end()
        ? 0.0
        : gefunden->second[static_cast<std::size_t>(TagVon(datum) - 1)];
}

void TGeleisteteStunden::Vorladen(TKalenderwoche von, TKalenderwoche bis)
{
    Laden(von, bis);
}

const TGeleisteteStunden::TWochenStunden &TGeleisteteStunden::Woche(TKalenderwoche kw)
{
    // Laden stores an entry even for a week without any hours, so such a week is not read again. A
    // cached week stays as it was read until Vorladen covers it once more.
    if (!Wochen.contains(kw))
        Laden(kw, kw);
    return Wochen[kw];
}

void TGeleisteteStunden::Laden(TKalenderwoche von, TKalenderwoche bis)
{
    // Results are gathered here and moved to Wochen at the end, so a read that throws leaves the
    // cache as it was. Each week of the range starts with an empty entry, which marks it as
    // loaded.
    std::map<TKalenderwoche, TWochenStunden> neu;
    for (TKalenderwoche kw = von; kw <= bis; kw = Folgewoche(kw))
        neu.try_emplace(kw);
    if (!Ablage.Leer()) {
        TSqlDatenbank &db = Ablage.Datenbank();
        // Binds the six placeholders of Zeitraum, with erste as the position of the first. Each
        // year is bound twice, once for the other years and once for the week limit within its own
        // year.
        const auto inWochen = [&](TSqlAnweisung &anweisung, int erste) {
            anweisung.Binde(erste, von.Jahr).Binde(erste + 1, von.Jahr).Binde(erste + 2, von.Nr);
            anweisung.Binde(erste + 3, bis.Jahr).Binde(erste + 4, bis.Jahr).Binde(erste + 5, bis.Nr);
        };
        // A row that names no week is none (GehalteneBis leaves it out too).
        constexpr const char *Zeitraum
            = "typeof(w.jahr) = 'integer' AND typeof(w.kw) = 'integer' AND w.jahr BETWEEN 1 AND "
              "9999 AND w.kw BETWEEN 1 AND 53 AND (w.jahr > ? OR (w.jahr = ? AND w.kw >= ?)) AND "
              "(w.jahr < ? OR (w.jahr = ? AND w.kw <= ?))";
        TSqlAnweisung plan(db,
            std::string("SELECT w.jahr, w.kw, b.person, b.tag, b.bis - b.von + 1 FROM belegung b "
                        "JOIN woche w ON w.id = b.woche WHERE b.person IS NOT NULL AND ")
                + Zeitraum);
        inWochen(plan, 1);
        while (plan.Schritt()) {
            const TKalenderwoche kw { static_cast<int>(plan.Zahl(0, 1, 9999)),
                static_cast<int>(plan.Zahl(1, 1, 53)) };
            const auto tag = static_cast<std::size_t>(plan.Zahl(3, 1, 6) - 1);
            // Both ends of an assignment count, so von 3 to bis 6 is 4 blocks or 2 hours. Hours
            // are added up because a person can have several assignments on a day.
            neu[kw][plan.Zahl(2)][tag]
                += static_cast<double>(plan.Zahl(4, 1, PlanBloecke)) * StundenJeBlock;
        }

        // The range runs to day 7, as hours may be recorded on a Sunday although the plan ends on
        // Samstag.
        const std::vector<TZeitTag> gearbeitet
            = TArbeitszeiten(Ablage).Gehalten(DatumVon(von, 1), DatumVon(bis, 7));
        if (!gearbeitet.empty()) {
            // Per week and number, the person rows that keep a target then,
            // the first first; per row its number.
            std::map<std::pair<TKalenderwoche, std::int32_t>, std::vector<std::int64_t>> ziele;
            TSqlAnweisung wer(db,
                std::string("SELECT w.jahr, w.kw, s.person, p.persnr FROM wochen_soll s "
                            "JOIN woche w ON w.id = s.woche JOIN person p ON p.id = s.person "
                            "WHERE ")
                    + Zeitraum + " ORDER BY s.person");
            inWochen(wer, 1);
            while (wer.Schritt())
                ziele[{ { static_cast<int>(wer.Zahl(0, 1, 9999)),
                            static_cast<int>(wer.Zahl(1, 1, 53)) },
                          static_cast<std::int32_t>(wer.Zahl(3, INT32_MIN, INT32_MAX)) }]
                    .push_back(wer.Zahl(2));
            std::unordered_map<std::int64_t, std::int32_t> nummer;
            TSqlAnweisung personen(db, "SELECT id, persnr FROM person");
            while (personen.Schritt())
                nummer[personen.Zahl(0)]
                    = static_cast<std::int32_t>(personen.Zahl(1, INT32_MIN, INT32_MAX));
            // Recorded times carry only a number, which several person rows may share. So the day
            // is first cleared for each row of that number and then given to one row, the lowest
            // id with a target that week. With 8 planned hours and 450 recorded minutes the day
            // ends at 7.5. If no row has a target that week, the recorded hours are not counted.
            for (const TZeitTag &t : gearbeitet) {
                const TKalenderwoche kw = KalenderwocheVon(t.Datum);
                const auto tag = static_cast<std::size_t>(TagVon(t.Datum) - 1);
                TWochenStunden &woche = neu[kw];
                // The worked day replaces what the plan gave the number.
                for (auto &[id, stunden] : woche)
                    if (nummer[id] == t.PersNr)
                        stunden[tag] = 0.0;
                const auto ziel = ziele.find({ kw, t.PersNr });
                if (ziel != ziele.end())
                    woche[ziel->second.front()][tag] = t.Minuten() / 60.0;
            }
        }
    }
    for (auto &[kw, stunden] : neu)
        Wochen.insert_or_assign(kw, std::move(stunden));
}

TMonatskonto::TMonatskonto(TPlanablage &ablage, const TMaListe &staff)
    : Ablage(ablage)
    , Staff(staff)
{
}

// A range of one month yields exactly one entry or throws, so front() is valid.
TMonat TMonatskonto::Monat(int jahr, unsigned monat)
{
    return Monate(jahr, monat, monat).front();
}

// Days before the range are computed just like those within it, but feed only the carried balance.
// It is built up from the first kept week on each call and not stored, so a change to an old week
// shifts later balances.
std::vector<TMonat> TMonatskonto::Monate(int jahr, unsigned von, unsigned bis)
{
    if (von < 1 || bis > 12 || bis < von)
        throw EBereichsfehler();
    std::vector<TMonat> monate;
    for (unsigned m = von; m <= bis; ++m)
        monate.push_back({ jahr, m, {}, {}, {}, {} });
    const TDatum anfang = ErsterDes(jahr, von);
    const TDatum ende = LetzterDes(jahr, bis);
    const int ersterIndex = MonatsIndex(anfang);

    // Working weekdays per person as the staff list has them now; of two
    // records of one person, the first.
    std::map<TPlanPerson, TArbeitstage> arbeitstage;
    for (std::int32_t i = 1; i <= Staff.Count(); ++i) {
        const TMitarbeiter *m = Staff.GetMitarbeiter(i);
        if (m == nullptr)
            continue;
        TArbeitstage tage;
        for (int tag = 1; tag <= 6; ++tag) {
            tage.Tag[static_cast<std::size_t>(tag - 1)] = m->GetTag(tag) == 1;
            tage.Anzahl += m->GetTag(tag) == 1 ? 1 : 0;
        }
        arbeitstage.try_emplace(PlanPersonVon(*m), tage);
    }
    // Stands in for people who are in the file but no longer in the staff list: their target is
    // spread over Montag to Samstag.
    TArbeitstage sechsTage;
    sechsTage.Tag.fill(true);
    sechsTage.Anzahl = 6;

    const std::vector<TKalenderwoche> gehalten = GehalteneBis(Ablage, ende);
    const std::set<TKalenderwoche> gehaltenMenge(gehalten.begin(), gehalten.end());
    // The walk starts with the week holding the 1st, which may begin in the month before. A week
    // that spans two months is therefore listed in both when it has no plan.
    for (TMonat &m : monate) {
        const TDatum erster = ErsterDes(m.Jahr, m.Nr);
        for (TKalenderwoche kw = KalenderwocheVon(erster);
             sys_days(DatumVon(kw, 1)) <= sys_days(LetzterDes(m.Jahr, m.Nr));
             kw = Folgewoche(kw))
            if (!gehaltenMenge.contains(kw))
                m.OhnePlan.push_back(kw);
    }
    // From here on gehalten.front() and back() are used, which need at least one week. The months
    // returned still carry their OhnePlan lists.
    if (gehalten.empty())
        return monate;

    // All absences from the first kept week on, read once.
    TAbwesenheiten abwesenheitenKartei(Ablage);
    // The balance is carried from the first kept week, so absences are needed from there and not
    // just from the range on.
    const std::vector<TAbwesenheit> abwesenheiten
        = abwesenheitenKartei.ImZeitraum(DatumVon(gehalten.front(), 1), ende);
    // The pointers refer to elements of abwesenheiten, which must stay unchanged until the days
    // have been computed.
    std::map<std::int32_t, std::vector<const TAbwesenheit *>> jeNummer;
    for (const TAbwesenheit &a : abwesenheiten)
        if (ZaehltFuerSoll(a.Art))
            jeNummer[a.PersNr].push_back(&a);

    // Each person row of the file once: who, his working days, his
    // credited absences.
    struct TPerson {
        TPlanPerson Person;
        const TArbeitstage *Tage = nullptr;
        const std::vector<const TAbwesenheit *> *Abwesend = nullptr;
    };
    const std::vector<const TAbwesenheit *> keine;
    // Keyed by row id. Tage and Abwesend point into arbeitstage and jeNummer, or to the two
    // defaults, so these have to outlive this map.
    std::unordered_map<std::int64_t, TPerson> personen;
    {
        TSqlAnweisung anweisung(
            Ablage.Datenbank(), "SELECT id, persnr, nachname, vorname FROM person");
        while (anweisung.Schritt()) {
            // Names are converted back to ANSI so that the lookup in arbeitstage compares them in
            // the staff list's encoding.
            TPerson p { { static_cast<std::int32_t>(anweisung.Zahl(1, INT32_MIN, INT32_MAX)),
                            AnsiAusUtf8(anweisung.Text(2)), AnsiAusUtf8(anweisung.Text(3)) },
                &sechsTage, &keine };
            if (const auto t = arbeitstage.find(p.Person); t != arbeitstage.end())
                p.Tage = &t->second;
            if (const auto n = jeNummer.find(p.Person.PersNr); n != jeNummer.end())
                p.Abwesend = &n->second;
            personen.emplace(anweisung.Zahl(0), std::move(p));
        }
    }

    // The contracts per number, only where some contract is a minijob: a
    // file without one reads no more than before.
    std::map<std::int32_t, std::vector<TVertrag>> vertraege;
    bool minijobs = false;
    for (TVertrag &v : TVertraege(Ablage).Alle()) {
        minijobs = minijobs || MinijobLohnCent(v).has_value();
        vertraege[v.PersNr].push_back(std::move(v));
    }
    // With the map empty, the lookup for each day finds no contract, and VerdienstCent and
    // GrenzeCent stay unset for everyone.
    if (!minijobs)
        vertraege.clear();
    // Per month of the range and person row, the minijob days' minutes x
    // cents per hour.
    std::vector<std::unordered_map<std::int64_t, std::int64_t>> verdient(monate.size());

    TBetriebskalender kalender(Ablage);
    TGeleisteteStunden geleistet(Ablage);
    // Reads the whole span in one go; otherwise the first request for each week would start its
    // own queries.
    geleistet.Vorladen(gehalten.front(), gehalten.back());
    // Per month of the range and person row, the line; before the range,
    // the carried Differenz.
    std::vector<std::unordered_map<std::int64_t, TMonatsZeile>> zeilen(monate.size());
    // In hours, by row id. It first gathers the days before the range and later passes each
    // month's Saldo on to the next.
    std::unordered_map<std::int64_t, double> vortrag;

    // The kept targets of all those weeks, week by week.
    TSqlAnweisung ziele(Ablage.Datenbank(),
        "SELECT w.jahr, w.kw, s.person, s.soll FROM wochen_soll s JOIN woche w ON w.id = s.woche "
        "WHERE typeof(w.jahr) = 'integer' AND typeof(w.kw) = 'integer' AND w.kw BETWEEN 1 AND 53 "
        "AND w.jahr BETWEEN ? AND ? ORDER BY w.jahr, w.kw");
    // The query limits only the years; weeks that are not kept, such as those starting after the
    // range, are dropped in the loop. Its order by week lets lage be fetched once per week.
    ziele.Binde(1, gehalten.front().Jahr).Binde(2, gehalten.back().Jahr);
    std::optional<TKalenderwoche> woche;
    TWochenLage lage {};
    while (ziele.Schritt()) {
        const TKalenderwoche kw { static_cast<int>(ziele.Zahl(0, 1, 9999)),
            static_cast<int>(ziele.Zahl(1, 1, 53)) };
        if (!gehaltenMenge.contains(kw))
            continue;
        // On the first row woche is empty and so differs from any week, which loads lage before it
        // is used.
        if (kw != woche) {
            woche = kw;
            lage = kalender.Woche(kw);
        }
        const std::int64_t id = ziele.Zahl(2);
        const auto person = personen.find(id);
        if (person == personen.end())
            continue;
        const double wochenSoll = ziele.Kommazahl(3, -1e12, 1e12);
        const TArbeitstage &tage = *person->second.Tage;
        // A target of 38 hours over five working days gives 7.6 a day. Without any working weekday
        // the share is 0, which also avoids dividing by zero.
        const double anteil = tage.Anzahl == 0 ? 0.0 : wochenSoll / tage.Anzahl;
        {
            // Sunday is no working weekday, but its worked hours count.
            static const TTagesLage sonntag {};
            for (int tag = 1; tag <= 7; ++tag) {
                const TDatum datum = DatumVon(kw, tag);
                // The last week may run past the range. Stopping here also keeps index below the
                // number of months.
                if (sys_days(ende) < sys_days(datum))
                    break;
                const TTagesLage &l = tag <= 6 ? lage[static_cast<std::size_t>(tag - 1)] : sonntag;
                const bool arbeitstag = tag <= 6 && tage.Tag[static_cast<std::size_t>(tag - 1)];
                // A closing marked Betrieblich is no public holiday, so hours worked then are not
                // holiday work. Person stays empty until the day turns out to be kept.
                TMonatsTag t { {}, datum, geleistet.Am(id, datum),
                    !l.Feiertag.empty() && !l.Betrieblich, 0.0, 0.0, 0.0 };
                double soll = 0.0;
                bool krank = false;
                bool urlaub = false;
                if (arbeitstag) {
                    // On a closed day the target drops to 0 and the share is noted as Feiertag
                    // instead; absences are not looked at, so a holiday uses up no leave.
                    if (l.Geschlossen) {
                        t.Feiertag = anteil;
                    } else {
                        soll = anteil;
                        // Absences may overlap, so all are looked at before deciding; krank then
                        // wins over Urlaub.
                        for (const TAbwesenheit *a : *person->second.Abwesend)
                            if (sys_days(a->Von) <= sys_days(datum)
                                && sys_days(datum) <= sys_days(a->Bis)) {
                                krank = krank || a->Art == TAbwesenheitsArt::Krank;
                                urlaub = urlaub || a->Art == TAbwesenheitsArt::Urlaub;
                            }
                        if (krank)
                            t.Krank = anteil;
                        else if (urlaub)
                            t.Urlaub = anteil;
                    }
                }
                // With a share of 8, six worked hours give -2 and a sick day 0 + 8 - 8 = 0. Four
                // hours on a closed day give +4. Feiertag is left out because soll is already 0
                // there.
                const double differenz = t.Gearbeitet + t.Urlaub + t.Krank - soll;
                const int index = MonatsIndex(datum) - ersterIndex;
                // For a range starting in March, a February day has index -1: it adds to the
                // carried balance and gets no line.
                if (index < 0) {
                    vortrag[id] += differenz;
                    continue;
                }
                // Creates the line on first use, so a person appears in a month once a kept week
                // with a target for him has a day in it, even if he worked no hours.
                TMonatsZeile &z = zeilen[static_cast<std::size_t>(index)][id];
                z.Soll += soll;
                z.Gearbeitet += t.Gearbeitet;
                if (t.AnFeiertag)
                    z.FeiertagsArbeit += t.Gearbeitet;
                // Follows the ranking used above, so a working day counts in one of the three at
                // most. The counters hold days even where the share is 0 hours.
                if (arbeitstag) {
                    if (l.Geschlossen) {
                        ++z.FeiertagTage;
                        z.FeiertagStunden += t.Feiertag;
                    } else if (krank) {
                        ++z.KrankTage;
                        z.KrankStunden += t.Krank;
                    } else if (urlaub) {
                        ++z.UrlaubTage;
                        z.UrlaubStunden += t.Urlaub;
                    }
                }
                z.Differenz += differenz;
                // The contract is looked up for each day, so a wage that changes within the month
                // applies from its own date. Minutes times cents stay undivided to avoid rounding
                // per day: 7.5 hours at 1300 cents add 450 x 1300 = 585000, and MinutenCent is
                // applied to the month's sum.
                if (const auto v = vertraege.find(person->second.Person.PersNr);
                    v != vertraege.end())
                    if (const std::optional<TVertrag> vertrag = VertragAm(v->second, datum))
                        if (const std::optional<std::int64_t> lohn = MinijobLohnCent(*vertrag))
                            verdient[static_cast<std::size_t>(index)][id]
                                += std::llround(t.Gearbeitet * 60.0) * *lohn;
                // Tage takes just the days with some hours. The balance above has already counted
                // the others, such as a missed working day.
                if (t.Gearbeitet != 0.0 || t.Urlaub != 0.0 || t.Krank != 0.0 || t.Feiertag != 0.0) {
                    t.Person = person->second.Person;
                    monate[static_cast<std::size_t>(index)].Tage.push_back(std::move(t));
                }
            }
        }
    }

    // A spell may begin long before the month and end after it.
    const std::vector<TKrankheit> spells = Krankheiten(abwesenheitenKartei.ImZeitraum(
        sys_days(anfang) - days { 400 }, sys_days(ende) + days { 400 }));
    const TMindestloehne mindestloehne = Mindestloehne(Ablage);
    // The months must run in order, as each takes its Vortrag from the one before: 3 hours carried
    // and a Differenz of -1 give a Saldo of 2, the next Vortrag. A month without a line for
    // someone leaves his balance untouched for the following one.
    for (std::size_t i = 0; i < monate.size(); ++i) {
        TMonat &m = monate[i];
        std::set<std::int32_t> nummern;
        for (auto &[id, z] : zeilen[i]) {
            z.Person = personen.at(id).Person;
            // Looked up with find so that people without a minijob day keep both values unset,
            // which MinijobText takes as nothing to show.
            if (const auto v = verdient[i].find(id); v != verdient[i].end()) {
                z.VerdienstCent = MinutenCent(v->second);
                z.GrenzeCent = mindestloehne.GrenzeCent(m.Jahr);
            }
            z.Vortrag = vortrag[id];
            z.Saldo = z.Vortrag + z.Differenz;
            // The next month carries this one's.
            vortrag[id] = z.Saldo;
            nummern.insert(z.Person.PersNr);
            m.Zeilen.push_back(z);
        }
        // The lines come out of an unordered map, so without sorting their order would be
        // arbitrary.
        std::sort(m.Zeilen.begin(), m.Zeilen.end(),
            [](const TMonatsZeile &a, const TMonatsZeile &b) { return a.Person < b.Person; });
        // Days were collected week by week across people. Sorting by person and then date puts
        // each person's days together in the order in which LohnTageCsv carries its rounding.
        std::sort(m.Tage.begin(), m.Tage.end(), [](const TMonatsTag &a, const TMonatsTag &b) {
            if (a.Person != b.Person)
                return a.Person < b.Person;
            return a.Datum < b.Datum;
        });
        const TDatum erster = ErsterDes(m.Jahr, m.Nr);
        const TDatum letzter = LetzterDes(m.Jahr, m.Nr);
        // A spell is listed in each month it touches, with its full dates and length, but only if
        // its number has a line there.
        for (const TKrankheit &k : spells)
            if (nummern.contains(k.PersNr) && sys_days(k.Von) <= sys_days(letzter)
                && sys_days(erster) <= sys_days(k.Bis))
                m.Krankheiten.push_back(k);
    }
    return monate;
}

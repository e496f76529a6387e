#include "uStundenkonto.h"

#include "uAnsiUtf8.h"
#include "uFeiertage.h"
#include "uPlanablage.h"
#include "uWoche.h"
#include "uWochenabbild.h"

#include <sqlite3.h>

#include <algorithm>
#include <map>

namespace
{

constexpr double StundenJeBlock = 0.5;

bool PersonVor(const TPlanPerson &a, const TPlanPerson &b)
{
    return a < b;
}

// The kept week's row id, or 0.
std::int64_t WocheId(TSqlDatenbank &db, TKalenderwoche woche)
{
    TSqlAnweisung anweisung(db, "SELECT id FROM woche WHERE jahr = ? AND kw = ?");
    anweisung.Binde(1, woche.Jahr).Binde(2, woche.Nr);
    return anweisung.Schritt() ? anweisung.Zahl(0) : 0;
}

} // namespace

std::vector<TSollEintrag> SollEintraege(const TWoche &woche, TMaListe &staff)
{
    std::vector<TSollEintrag> eintraege;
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
    : ablage_(ablage)
{
}

void TStundenkonto::SollHalten(TKalenderwoche woche, const std::vector<TSollEintrag> &eintraege)
{
    ablage_.PruefeSchreibbar();
    TSqlDatenbank &db = ablage_.Datenbank();
    TSqlTransaktion transaktion(db);
    const std::int64_t id = WocheId(db, woche);
    if (id == 0)
        throw EFehler("Die Woche KW " + std::to_string(woche.Nr) + "/" + std::to_string(woche.Jahr)
            + " ist noch nicht gespeichert");
    TSqlAnweisung(db, "DELETE FROM wochen_soll WHERE woche = ?", true).Binde(1, id).Ausfuehren();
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
        if (!person.Schritt())
            db.Werfen(SQLITE_INTERNAL, true);
        const std::int64_t personId = person.Zahl(0);
        person.Zuruecksetzen();
        einfuegen.Binde(1, id)
            .Binde(2, personId)
            .BindeKomma(3, e.Soll)
            .BindeKomma(4, e.Gutschrift)
            .Ausfuehren();
    }
    transaktion.Festschreiben();
}

std::vector<TSollEintrag> TStundenkonto::GehaltenesSoll(TKalenderwoche woche)
{
    std::vector<TSollEintrag> eintraege;
    if (ablage_.Leer())
        return eintraege;
    TSqlAnweisung anweisung(ablage_.Datenbank(),
        "SELECT p.persnr, p.nachname, p.vorname, s.soll, s.gutschrift FROM wochen_soll s "
        "JOIN woche w ON w.id = s.woche JOIN person p ON p.id = s.person "
        "WHERE w.jahr = ? AND w.kw = ?");
    anweisung.Binde(1, woche.Jahr).Binde(2, woche.Nr);
    while (anweisung.Schritt())
        eintraege.push_back({ { static_cast<std::int32_t>(anweisung.Zahl(0)),
                                  AnsiAusUtf8(anweisung.Text(1)), AnsiAusUtf8(anweisung.Text(2)) },
            anweisung.Kommazahl(3), anweisung.Kommazahl(4) });
    std::sort(eintraege.begin(), eintraege.end(),
        [](const TSollEintrag &a, const TSollEintrag &b) { return PersonVor(a.Person, b.Person); });
    return eintraege;
}

std::vector<TStundenZeile> TStundenkonto::Woche(TKalenderwoche woche)
{
    std::vector<TStundenZeile> zeilen;
    if (ablage_.Leer())
        return zeilen;
    TSqlDatenbank &db = ablage_.Datenbank();
    // Both queries see the same state.
    TSqlTransaktion lesen(db, false);

    // Days of the week that are public holidays of the state set now.
    const TWochenLage lage = TBetriebskalender(ablage_).Woche(woche);
    std::array<bool, 7> feiertag {};
    for (int tag = 1; tag <= 6; ++tag)
        feiertag[static_cast<std::size_t>(tag)]
            = !lage[static_cast<std::size_t>(tag - 1)].Feiertag.empty();

    // Per person id, the week's line so far.
    std::map<std::int64_t, TStundenZeile> konto;
    TSqlAnweisung verlauf(db,
        "WITH geplant AS ("
        "  SELECT b.woche, b.person, sum(b.bis - b.von + 1) AS bloecke FROM belegung b "
        "  JOIN woche w ON w.id = b.woche "
        "  WHERE w.jahr = ? AND w.kw <= ? AND b.person IS NOT NULL GROUP BY b.woche, b.person) "
        "SELECT s.person, w.kw, s.soll, s.gutschrift, coalesce(g.bloecke, 0), "
        "  p.persnr, p.nachname, p.vorname "
        "FROM wochen_soll s JOIN woche w ON w.id = s.woche JOIN person p ON p.id = s.person "
        "LEFT JOIN geplant g ON g.woche = s.woche AND g.person = s.person "
        "WHERE w.jahr = ? AND w.kw <= ?");
    verlauf.Binde(1, woche.Jahr).Binde(2, woche.Nr).Binde(3, woche.Jahr).Binde(4, woche.Nr);
    std::map<std::int64_t, double> saldo;
    while (verlauf.Schritt()) {
        const std::int64_t person = verlauf.Zahl(0);
        const double soll = verlauf.Kommazahl(2);
        const double gutschrift = verlauf.Kommazahl(3);
        const double geplant = static_cast<double>(verlauf.Zahl(4)) * StundenJeBlock;
        saldo[person] += geplant + gutschrift - soll;
        if (verlauf.Zahl(1) != woche.Nr)
            continue;
        TStundenZeile &zeile = konto[person];
        zeile.Person = { static_cast<std::int32_t>(verlauf.Zahl(5)), AnsiAusUtf8(verlauf.Text(6)),
            AnsiAusUtf8(verlauf.Text(7)) };
        zeile.Soll = soll;
        zeile.Gutschrift = gutschrift;
        zeile.WochenSoll = soll - gutschrift;
        zeile.Geplant = geplant;
        zeile.Differenz = geplant + gutschrift - soll;
    }
    if (std::any_of(feiertag.begin(), feiertag.end(), [](bool f) { return f; })) {
        TSqlAnweisung tage(db,
            "SELECT b.person, b.tag, sum(b.bis - b.von + 1) FROM belegung b "
            "JOIN woche w ON w.id = b.woche "
            "WHERE w.jahr = ? AND w.kw = ? AND b.person IS NOT NULL GROUP BY b.person, b.tag");
        tage.Binde(1, woche.Jahr).Binde(2, woche.Nr);
        while (tage.Schritt()) {
            const auto gefunden = konto.find(tage.Zahl(0));
            const std::int64_t tag = tage.Zahl(1);
            if (gefunden != konto.end() && tag >= 1 && tag <= 6
                && feiertag[static_cast<std::size_t>(tag)])
                gefunden->second.Feiertag += static_cast<double>(tage.Zahl(2)) * StundenJeBlock;
        }
    }
    for (auto &[person, zeile] : konto) {
        zeile.Saldo = saldo[person];
        zeilen.push_back(std::move(zeile));
    }
    std::sort(zeilen.begin(), zeilen.end(), [](const TStundenZeile &a, const TStundenZeile &b) {
        return PersonVor(a.Person, b.Person);
    });
    return zeilen;
}

std::vector<TPlanArbeitsplatz> ArbeitsplaetzeFuerNeueWoche(
    TPlanablage &ablage, TKalenderwoche woche)
{
    if (ablage.Leer())
        return {};
    TKalenderwoche frueher;
    {
        TSqlAnweisung anweisung(ablage.Datenbank(),
            "SELECT jahr, kw FROM woche WHERE jahr < ? OR (jahr = ? AND kw < ?) "
            "ORDER BY jahr DESC, kw DESC LIMIT 1");
        anweisung.Binde(1, woche.Jahr).Binde(2, woche.Jahr).Binde(3, woche.Nr);
        if (!anweisung.Schritt())
            return {};
        frueher = { static_cast<int>(anweisung.Zahl(0)), static_cast<int>(anweisung.Zahl(1)) };
    }
    std::optional<TGehalteneWoche> gehalten = ablage.LadeWoche(frueher);
    if (!gehalten)
        return {};
    std::vector<TPlanArbeitsplatz> plaetze = std::move(gehalten->Arbeitsplaetze);
    for (TPlanArbeitsplatz &platz : plaetze)
        platz.Bloecke = {};
    return plaetze;
}

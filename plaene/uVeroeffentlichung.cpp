/*
 * Stores and reloads two things per calendar week in the plan file: the events of the last
 * calendar export and the posted plan with its stretches. Both writers replace the whole week
 * inside one write transaction, and the readers rebuild the same structures from the rows. Person
 * names are converted between ANSI in memory and UTF-8 in the database on each way; the other
 * texts pass unchanged.
 */
#include "uVeroeffentlichung.h"

#include "uAnsiUtf8.h"
#include "uPlanablage.h"

#include <cstdint>

namespace
{

// Times of a stretch are minutes from midnight.
constexpr std::int64_t MinutenAmTag = 24 * 60;

} // namespace

TVeroeffentlichung::TVeroeffentlichung(TPlanablage &ablage)
    : Ablage(ablage)
{
}

std::vector<TKalenderEintrag> TVeroeffentlichung::KalenderStand(TKalenderwoche woche)
{
    std::vector<TKalenderEintrag> eintraege;
    // An empty plan file answers like a week never exported, before any statement is prepared.
    if (Ablage.Leer())
        return eintraege;
    TSqlAnweisung lesen(Ablage.Datenbank(),
        "SELECT uid, datei, persnr, nachname, vorname, tag, nummer, beginn, ende, arbeitsplatz, "
        "titel, sequenz, stempel, abgesagt FROM kalender_ereignis WHERE jahr = ? AND kw = ? ORDER "
        "BY uid");
    // Parameters are bound counting from 1, while result columns are read counting from 0 in the
    // order of the SELECT list. A column added in the middle shifts the indexes after it.
    lesen.Binde(1, woche.Jahr).Binde(2, woche.Nr);
    while (lesen.Schritt()) {
        TKalenderEintrag e;
        e.Uid = lesen.Text(0);
        e.Datei = lesen.Text(1);
        e.Strecke.PersNr = static_cast<std::int32_t>(lesen.Zahl(2, INT32_MIN, INT32_MAX));
        e.Strecke.Nachname = AnsiAusUtf8(lesen.Text(3));
        e.Strecke.Vorname = AnsiAusUtf8(lesen.Text(4));
        e.Strecke.Tag = static_cast<int>(lesen.Zahl(5, 1, 6));
        e.Nummer = static_cast<int>(lesen.Zahl(6, 0, INT32_MAX));
        // The upper bound of 1440 is included, so a stretch may end exactly at midnight.
        e.Strecke.Beginn = static_cast<int>(lesen.Zahl(7, 0, MinutenAmTag));
        e.Strecke.Ende = static_cast<int>(lesen.Zahl(8, 0, MinutenAmTag));
        e.Strecke.Arbeitsplatz = lesen.Text(9);
        e.Titel = lesen.Text(10);
        e.Sequenz = static_cast<int>(lesen.Zahl(11, 0, INT32_MAX));
        // Up to the end of the year 9999, which iCalendar still writes.
        e.Stempel = lesen.Zahl(12, 0, 253402300799);
        e.Abgesagt = lesen.Zahl(13, 0, 1) != 0;
        eintraege.push_back(std::move(e));
    }
    return eintraege;
}

void TVeroeffentlichung::KalenderStandHalten(
    TKalenderwoche woche, const std::vector<TKalenderEintrag> &eintraege)
{
    TPlanablage::TSchreibvorgang transaktion(Ablage);
    TSqlDatenbank &db = Ablage.Datenbank();
    // Deleting first also removes events that are no longer in the new list; an empty list leaves
    // the week with none.
    TSqlAnweisung(db, "DELETE FROM kalender_ereignis WHERE jahr = ? AND kw = ?", true)
        .Binde(1, woche.Jahr)
        .Binde(2, woche.Nr)
        .Ausfuehren();
    TSqlAnweisung einfuegen(db,
        "INSERT INTO kalender_ereignis (jahr, kw, uid, datei, persnr, nachname, vorname, tag, "
        "nummer, beginn, ende, arbeitsplatz, titel, sequenz, stempel, abgesagt) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        true);
    // One prepared statement serves all rows, and each pass binds all sixteen parameters anew.
    for (const TKalenderEintrag &e : eintraege)
        einfuegen.Binde(1, woche.Jahr)
            .Binde(2, woche.Nr)
            .Binde(3, e.Uid)
            .Binde(4, e.Datei)
            .Binde(5, e.Strecke.PersNr)
            .Binde(6, Utf8AusAnsi(e.Strecke.Nachname))
            .Binde(7, Utf8AusAnsi(e.Strecke.Vorname))
            .Binde(8, e.Strecke.Tag)
            .Binde(9, e.Nummer)
            .Binde(10, e.Strecke.Beginn)
            .Binde(11, e.Strecke.Ende)
            .Binde(12, e.Strecke.Arbeitsplatz)
            .Binde(13, e.Titel)
            .Binde(14, e.Sequenz)
            .Binde(15, e.Stempel)
            .Binde(16, e.Abgesagt ? 1 : 0)
            .Ausfuehren();
    // This has to stay the last step, so that the deletion and the new rows take effect together.
    transaktion.Festschreiben();
}

std::optional<TAushang> TVeroeffentlichung::Aushang(TKalenderwoche woche)
{
    if (Ablage.Leer())
        return std::nullopt;
    TSqlDatenbank &db = Ablage.Datenbank();
    TSqlAnweisung zeit(db, "SELECT zeit FROM aushang WHERE jahr = ? AND kw = ?");
    zeit.Binde(1, woche.Jahr).Binde(2, woche.Nr);
    // The row in aushang alone decides whether the week was posted. A plan posted without
    // stretches comes back with its time and an empty list, not as std::nullopt.
    if (!zeit.Schritt())
        return std::nullopt;
    TAushang aushang;
    aushang.Zeit = zeit.Text(0);
    // Ordering by rowid returns the stretches in the order Aushaengen inserted them. That matters
    // because comparing two TAushang values compares their lists position by position.
    TSqlAnweisung lesen(db,
        "SELECT persnr, nachname, vorname, tag, beginn, ende, arbeitsplatz FROM aushang_strecke "
        "WHERE jahr = ? AND kw = ? ORDER BY rowid");
    lesen.Binde(1, woche.Jahr).Binde(2, woche.Nr);
    // The values fill TGemerkteStrecke by position, so the column order must follow the order of
    // its fields.
    while (lesen.Schritt())
        aushang.Strecken.push_back(TGemerkteStrecke {
            static_cast<std::int32_t>(lesen.Zahl(0, INT32_MIN, INT32_MAX)),
            AnsiAusUtf8(lesen.Text(1)), AnsiAusUtf8(lesen.Text(2)),
            static_cast<int>(lesen.Zahl(3, 1, 6)), static_cast<int>(lesen.Zahl(4, 0, MinutenAmTag)),
            static_cast<int>(lesen.Zahl(5, 0, MinutenAmTag)), lesen.Text(6) });
    return aushang;
}

void TVeroeffentlichung::Aushaengen(TKalenderwoche woche, const TAushang &aushang)
{
    TPlanablage::TSchreibvorgang transaktion(Ablage);
    TSqlDatenbank &db = Ablage.Datenbank();
    // Posting a week again overwrites the time in its existing row, so there is one row per year
    // and week. The conflict clause relies on a unique key over jahr and kw.
    TSqlAnweisung(db,
        "INSERT INTO aushang (jahr, kw, zeit) VALUES (?, ?, ?) "
        "ON CONFLICT (jahr, kw) DO UPDATE SET zeit = excluded.zeit",
        true)
        .Binde(1, woche.Jahr)
        .Binde(2, woche.Nr)
        .Binde(3, aushang.Zeit)
        .Ausfuehren();
    // The statement above replaces only the time, so the old stretches have to be deleted
    // separately, or they would mix with the new ones.
    TSqlAnweisung(db, "DELETE FROM aushang_strecke WHERE jahr = ? AND kw = ?", true)
        .Binde(1, woche.Jahr)
        .Binde(2, woche.Nr)
        .Ausfuehren();
    TSqlAnweisung einfuegen(db,
        "INSERT INTO aushang_strecke (jahr, kw, persnr, nachname, vorname, tag, beginn, ende, "
        "arbeitsplatz) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
        true);
    // Inserting in list order is what gives Aushang its reading order.
    for (const TGemerkteStrecke &s : aushang.Strecken)
        einfuegen.Binde(1, woche.Jahr)
            .Binde(2, woche.Nr)
            .Binde(3, s.PersNr)
            .Binde(4, Utf8AusAnsi(s.Nachname))
            .Binde(5, Utf8AusAnsi(s.Vorname))
            .Binde(6, s.Tag)
            .Binde(7, s.Beginn)
            .Binde(8, s.Ende)
            .Binde(9, s.Arbeitsplatz)
            .Ausfuehren();
    transaktion.Festschreiben();
}

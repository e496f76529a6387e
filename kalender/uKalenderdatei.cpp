/*
 * Turns a week's overview into one iCalendar file per person and keeps the events recognisable
 * from one export to the next. KalenderPlanen compares the stretches of the week with the entries
 * remembered from the last export and decides which are kept, changed, cancelled or new;
 * KalenderText renders chosen entries through libical; KalenderExportieren groups them by file,
 * writes all replacements and then puts them in place. The returned stand is the memory: it has to
 * come back as vorher next time, or numbers, sequences and cancellations start from nothing. Dates
 * come from the overview, so entries and overview must belong to the same week.
 */
#include "uKalenderdatei.h"

#include "uAnsiUtf8.h"
#include "uDateiErsetzen.h"
#include "uFehler.h"
#include "uMitarbeiter.h"
#include "uPlanAusgabe.h"

#include <libical/ical.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <system_error>
#include <tuple>

#include <fcntl.h>
#include <unistd.h>

namespace
{

// Frees a whole tree: properties and components added to a libical component belong to it, so only
// the root needs an owner and the helpers below may return raw pointers.
struct TKomponenteFrei {
    void operator()(icalcomponent *k) const { icalcomponent_free(k); }
};
using TKomponente = std::unique_ptr<icalcomponent, TKomponenteFrei>;

constexpr const char *Produkt = "-//Personalplaner//Dienstplan 1.0//DE";

// Since 1996 the European Union changes at 1:00 UTC on the last Sunday of
// March and of October: 2:00 local winter time forward, 3:00 local summer
// time back. Written as rules from 1970, as calendars expect, so that the
// file needs no zone data on either side.
icalcomponent *Uebergang(bool sommer)
{
    icalcomponent *teil = sommer ? icalcomponent_new_xdaylight() : icalcomponent_new_xstandard();
    icalcomponent_add_property(teil, icalproperty_new_tzname(sommer ? "CEST" : "CET"));
    // Offsets are seconds east of UTC: summer goes from 3600 (+01:00) to 7200 (+02:00), winter the
    // other way round.
    icalcomponent_add_property(teil, icalproperty_new_tzoffsetfrom(sommer ? 3600 : 7200));
    icalcomponent_add_property(teil, icalproperty_new_tzoffsetto(sommer ? 7200 : 3600));
    // 29 March and 25 October 1970 were themselves last Sundays, so the start is also the first
    // date the rule yields. Start and rule have to be changed together.
    icaltimetype beginn = icaltime_null_time();
    beginn.year = 1970;
    beginn.month = sommer ? 3 : 10;
    beginn.day = sommer ? 29 : 25;
    beginn.hour = sommer ? 2 : 3;
    beginn.is_date = 0;
    icalcomponent_add_property(teil, icalproperty_new_dtstart(beginn));
    // libical 3.0 has no encoder for "last Sunday": its own reader makes one.
    const icalrecurrencetype regel = icalrecurrencetype_from_string(
        sommer ? "FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU" : "FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU");
    icalcomponent_add_property(teil, icalproperty_new_rrule(regel));
    return teil;
}

// The TZID given here must be the same text as the TZID parameter Ortszeit puts on each start and
// end; that match is what ties an event to these rules.
icalcomponent *Zeitzone()
{
    const std::string name(KalenderZeitzone);
    icalcomponent *zone = icalcomponent_new_vtimezone();
    icalcomponent_add_property(zone, icalproperty_new_tzid(name.c_str()));
    // The constructor of an X property takes the value; its name is set separately.
    icalproperty *ort = icalproperty_new_x(name.c_str());
    icalproperty_set_x_name(ort, "X-LIC-LOCATION");
    icalcomponent_add_property(zone, ort);
    icalcomponent_add_component(zone, Uebergang(false));
    icalcomponent_add_component(zone, Uebergang(true));
    return zone;
}

std::string AlsText(icalcomponent *komponente)
{
    // The _r variant hands over a buffer of the caller's own, which has to be freed here after
    // copying.
    char *text = icalcomponent_as_ical_string_r(komponente);
    std::string ergebnis(text);
    std::free(text);
    return ergebnis;
}

struct TKalendertag {
    int jahr = 0;
    int monat = 0;
    int tag = 0;
};

// Reads the numbers by position: "2026-03-02" gives 2026 from offset 0, 3 from offset 5 and 2 from
// offset 8. Only the length is checked, so an empty text throws, but digits are taken for granted;
// pass what IsoAusDatum returned.
TKalendertag KalenderTag(std::string_view iso)
{
    if (iso.size() != 10)
        throw EFehler("Die Woche hat keine Kalenderdaten");
    const auto zahl = [&](std::size_t von, std::size_t anzahl) {
        int wert = 0;
        for (std::size_t i = von; i < von + anzahl; ++i)
            wert = wert * 10 + (iso[i] - '0');
        return wert;
    };
    return TKalendertag { zahl(0, 4), zahl(5, 2), zahl(8, 2) };
}

// Builds DTSTART or DTEND from minutes since midnight: 810 becomes 13:30. The time is written as
// local wall time, and without the TZID parameter a reader would take it as floating, in whatever
// zone it is in.
icalproperty *Ortszeit(bool beginn, const TKalendertag &tag, int minuten)
{
    icaltimetype zeit = icaltime_null_time();
    zeit.year = tag.jahr;
    zeit.month = tag.monat;
    zeit.day = tag.tag;
    zeit.hour = minuten / 60;
    zeit.minute = minuten % 60;
    zeit.is_date = 0;
    icalproperty *eigenschaft
        = beginn ? icalproperty_new_dtstart(zeit) : icalproperty_new_dtend(zeit);
    icalproperty_add_parameter(
        eigenschaft, icalparameter_new_tzid(std::string(KalenderZeitzone).c_str()));
    return eigenschaft;
}

// FNV-1a, 64 bits: the same on every machine and in every release.
std::uint64_t Streuwert(std::string_view text)
{
    std::uint64_t wert = 14695981039346656037ull;
    for (const char c : text) {
        // Through unsigned char, since a signed char from 0x80 up would be sign-extended and
        // change the upper bits, giving another value on platforms with unsigned char. The
        // multiplication wraps modulo 2^64 as intended by the hash.
        wert ^= static_cast<unsigned char>(c);
        wert *= 1099511628211ull;
    }
    return wert;
}

// Makes a name fit for a file name: path separators, characters Windows reserves, spaces and
// control characters become '_'. Other bytes from 0x80 up pass unchanged, so umlauts stay whole in
// UTF-8.
std::string Dateiteil(std::string_view utf8)
{
    std::string teil;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        // The C1 controls, which the conversion gives the bytes Windows-1252
        // leaves undefined.
        if (c == 0xC2 && i + 1 < utf8.size() && static_cast<unsigned char>(utf8[i + 1]) < 0xA0) {
            // One '_' stands for both bytes of the character, hence the extra step over the
            // second.
            teil += '_';
            ++i;
        } else if (c < 0x20 || c == 0x7F
            || std::string_view("/\\:*?\"<>| ").find(static_cast<char>(c))
                != std::string_view::npos) {
            teil += '_';
        } else {
            teil += static_cast<char>(c);
        }
    }
    return teil;
}

} // namespace

// Joins last name, first name and number: "A B", "C" and 7 give "A_B_C_7" plus the ending. The two
// underscores and the number are there even with empty names, so front() below has a character to
// look at. Different names can end up equal, which Dateinamen resolves.
std::string MitarbeiterDateiname(const TMitarbeiter &m, std::string_view endung)
{
    std::string name = Dateiteil(Utf8AusAnsi(m.GetNachname())) + '_'
        + Dateiteil(Utf8AusAnsi(m.GetVorname())) + '_' + std::to_string(m.GetPersNr());
    // Neither hidden nor taken for an option.
    if (name.front() == '.' || name.front() == '-')
        name.front() = '_';
    return name + std::string(endung);
}

std::string KalenderDateiname(const TMitarbeiter &m)
{
    return MitarbeiterDateiname(m, ".ics");
}

// Builds the key by which a calendar recognises an event again: date without hyphens, number of
// the person, running number of the day, hash of the names, as in "20260302-7-1-" followed by 16
// hex digits. Any change to this form makes calendars treat events already imported as different
// ones.
std::string KalenderUid(const TMitarbeiter &m, std::string_view isoDatum, int nummer)
{
    std::string wer = m.GetNachname();
    // The separator keeps "AB" + "C" apart from "A" + "BC". The hash tells apart two people who
    // share a number.
    wer += '\x1F';
    wer += m.GetVorname();
    std::string uid;
    for (const char c : isoDatum)
        if (c != '-')
            uid += c;
    char streu[24];
    std::snprintf(streu, sizeof streu, "-%016llx", static_cast<unsigned long long>(Streuwert(wer)));
    return uid + '-' + std::to_string(m.GetPersNr()) + '-' + std::to_string(nummer) + streu
        + "@personalplaner";
}

namespace
{

std::string Titel(const TStrecke &strecke)
{
    return strecke.arbeitsplatz + " · " + std::string(SchichtText(strecke));
}

// The person of a remembered stretch as the UID names him.
TMitarbeiter Person(const TGemerkteStrecke &s)
{
    TMitarbeiter m;
    m.SetPersNr(s.PersNr);
    m.SetNachname(s.Nachname);
    m.SetVorname(s.Vorname);
    return m;
}

// Null means everybody. Otherwise number and both names must agree, as a number alone may not
// identify a person.
bool Betrifft(const TKalenderEintrag &e, const TMitarbeiter *nur)
{
    return nur == nullptr
        || (e.Strecke.PersNr == nur->GetPersNr() && e.Strecke.Nachname == nur->GetNachname()
            && e.Strecke.Vorname == nur->GetVorname());
}

icalcomponent *Ereignis(const TWochenuebersicht &uebersicht, const TKalenderEintrag &e)
{
    // The date is looked up and parsed before the component is created, so a day outside the week
    // or a missing date throws with nothing left to free.
    const std::string iso
        = IsoAusDatum(uebersicht.daten.at(static_cast<std::size_t>(e.Strecke.Tag - ErsterTag)));
    const TKalendertag tag = KalenderTag(iso);
    icalcomponent *ereignis = icalcomponent_new_vevent();
    icalcomponent_add_property(ereignis, icalproperty_new_uid(e.Uid.c_str()));
    // The entry's remembered stamp, not the present time: an event that did not change is written
    // with the same DTSTAMP again.
    icalcomponent_add_property(ereignis,
        icalproperty_new_dtstamp(icaltime_from_timet_with_zone(
            static_cast<std::time_t>(e.Stempel), 0, icaltimezone_get_utc_timezone())));
    icalcomponent_add_property(ereignis, Ortszeit(true, tag, e.Strecke.Beginn));
    icalcomponent_add_property(ereignis, Ortszeit(false, tag, e.Strecke.Ende));
    icalcomponent_add_property(ereignis, icalproperty_new_summary(e.Titel.c_str()));
    icalcomponent_add_property(ereignis, icalproperty_new_transp(ICAL_TRANSP_OPAQUE));
    // A cancellation goes out under the old UID with a raised sequence, which lets a calendar see
    // it as the newer state of the same event.
    icalcomponent_add_property(ereignis, icalproperty_new_sequence(e.Sequenz));
    if (e.Abgesagt)
        icalcomponent_add_property(ereignis, icalproperty_new_status(ICAL_STATUS_CANCELLED));
    return ereignis;
}

struct TNeueStrecke {
    TGemerkteStrecke strecke;
    std::string titel;
    std::string datei;
};

// The file names of the rows with a stretch, in the overview's order:
// two rows that would share one get "_2", "_3" behind the number.
std::vector<std::string> Dateinamen(const TWochenuebersicht &uebersicht)
{
    // Runs parallel to uebersicht.zeilen: a row without stretches gets an empty name, so that
    // KalenderPlanen can use the row's index here.
    std::vector<std::string> namen;
    std::set<std::string> vergeben;
    for (const TUebersichtZeile &zeile : uebersicht.zeilen) {
        if (!zeile.HatStrecken()) {
            namen.emplace_back();
            continue;
        }
        const std::string name = KalenderDateiname(*zeile.mitarbeiter);
        std::string frei = name;
        // insert fails while a name is taken: a second "A_7.ics" becomes "A_7_2.ics"; the 4 cut
        // off is the length of ".ics". All rows are counted even when one person is exported, so
        // that person gets the same name as in a full export.
        for (int n = 2; !vergeben.insert(frei).second; ++n)
            frei = name.substr(0, name.size() - 4) + '_' + std::to_string(n) + ".ics";
        namen.push_back(frei);
    }
    return namen;
}

} // namespace

// Works out the new state without touching the disk. stand holds everything to remember, including
// cancelled entries and the people not exported now; abgesagt holds just the cancellations to be
// written this time.
TKalenderPlan KalenderPlanen(const TWochenuebersicht &uebersicht,
    const std::vector<TKalenderEintrag> &vorher, std::time_t stempel, const TMitarbeiter *nur)
{
    TKalenderPlan plan;
    const std::vector<std::string> namen = Dateinamen(uebersicht);
    std::vector<TNeueStrecke> neu;
    for (std::size_t z = 0; z < uebersicht.zeilen.size(); ++z) {
        const TUebersichtZeile &zeile = uebersicht.zeilen[z];
        // Rows are matched by address, while Betrifft compares number and names. nur must
        // therefore point to the very object the row refers to; with an equal copy no row would
        // match and the person's live events would all be cancelled.
        if ((nur != nullptr && zeile.mitarbeiter != nur) || !zeile.HatStrecken())
            continue;
        for (const TUebersichtTag &tag : zeile.tage)
            for (const TStrecke &s : tag.strecken)
                neu.push_back({ GemerkteStrecke(s), Titel(s), namen[z] });
    }

    // What the last export wrote of the people exported now, live events
    // and cancelled ones apart: a cancelled event is written once and then
    // only keeps its number from being given again.
    std::vector<TKalenderEintrag> lebend;
    std::vector<TKalenderEintrag> tot;
    for (const TKalenderEintrag &e : vorher) {
        // Entries of people outside this export are carried over untouched.
        if (!Betrifft(e, nur))
            plan.stand.push_back(e);
        else
            (e.Abgesagt ? tot : lebend).push_back(e);
    }
    // alt and jetzt keep the order of lebend and neu, since the indices StreckenZuordnen returns
    // are used on those lists.
    std::vector<TGemerkteStrecke> alt;
    for (const TKalenderEintrag &e : lebend)
        alt.push_back(e.Strecke);
    std::vector<TGemerkteStrecke> jetzt;
    for (const TNeueStrecke &n : neu)
        jetzt.push_back(n.strecke);

    // The numbers a person's day has given: a new stretch takes the next.
    auto naechsteNummer = [&](const TGemerkteStrecke &s) {
        // Cancelled entries count too: with number 1 live and 2 cancelled the next is 3, and a day
        // without entries starts at 1.
        int hoechste = 0;
        for (const auto *liste : { &lebend, &tot, &plan.stand })
            for (const TKalenderEintrag &e : *liste)
                if (e.Strecke.Tag == s.Tag && e.Strecke.GleichePerson(s))
                    hoechste = std::max(hoechste, e.Nummer);
        for (const TKalenderEintrag &e : plan.abgesagt)
            if (e.Strecke.Tag == s.Tag && e.Strecke.GleichePerson(s))
                hoechste = std::max(hoechste, e.Nummer);
        return hoechste + 1;
    };

    std::vector<TKalenderEintrag> neue;
    // Both sides set is a stretch that continues, only a one that has gone, only n a new one.
    for (const auto &[a, n] : StreckenZuordnen(alt, jetzt)) {
        if (a && n) {
            // A copy, because naechsteNummer still reads the names and numbers in lebend later.
            TKalenderEintrag e = lebend[*a];
            const TNeueStrecke &s = neu[*n];
            // Compare before overwriting below. Sequence and stamp move only when stretch or title
            // differ; a changed file name alone leaves them as they are.
            if (e.Strecke != s.strecke || e.Titel != s.titel) {
                ++e.Sequenz;
                e.Stempel = stempel;
            }
            e.Strecke = s.strecke;
            e.Titel = s.titel;
            e.Datei = s.datei;
            plan.stand.push_back(std::move(e));
        } else if (a) {
            TKalenderEintrag e = lebend[*a];
            // Datei stays the old one, so the cancellation is written to the file name under which
            // the event was last exported.
            ++e.Sequenz;
            e.Stempel = stempel;
            e.Abgesagt = true;
            plan.abgesagt.push_back(e);
        } else {
            neue.push_back({});
            TKalenderEintrag &e = neue.back();
            const TNeueStrecke &s = neu[*n];
            e.Strecke = s.strecke;
            e.Titel = s.titel;
            e.Datei = s.datei;
            e.Stempel = stempel;
        }
    }
    // New numbers in order of start, after every number in use.
    std::stable_sort(neue.begin(), neue.end(), [](const auto &x, const auto &y) {
        return std::tie(x.Strecke.Tag, x.Strecke.Beginn)
            < std::tie(y.Strecke.Tag, y.Strecke.Beginn);
    });
    // Each entry goes into plan.stand before the next is numbered; that is how two new stretches
    // of one person on one day get, say, 1 and 2 instead of 1 twice.
    for (TKalenderEintrag &e : neue) {
        e.Nummer = naechsteNummer(e.Strecke);
        e.Uid = KalenderUid(Person(e.Strecke),
            IsoAusDatum(uebersicht.daten.at(static_cast<std::size_t>(e.Strecke.Tag - ErsterTag))),
            e.Nummer);
        plan.stand.push_back(std::move(e));
    }
    // Copied, not moved: the export still writes from plan.abgesagt.
    for (const TKalenderEintrag &e : plan.abgesagt)
        plan.stand.push_back(e);
    // Only after the numbering, which reads tot to keep old numbers from being reused.
    for (TKalenderEintrag &e : tot)
        plan.stand.push_back(std::move(e));
    std::sort(plan.stand.begin(), plan.stand.end(),
        [](const auto &x, const auto &y) { return x.Uid < y.Uid; });
    return plan;
}

// Renders the given entries as one calendar. They are put in order of day, start and number in a
// copy of the pointer list, so the caller's order does not matter.
std::string KalenderText(
    const TWochenuebersicht &uebersicht, const std::vector<const TKalenderEintrag *> &ereignisse)
{
    // Owned from the start: if an event throws, everything added so far is freed with it.
    TKomponente kalender(icalcomponent_new_vcalendar());
    icalcomponent_add_property(kalender.get(), icalproperty_new_version("2.0"));
    icalcomponent_add_property(kalender.get(), icalproperty_new_prodid(Produkt));
    icalcomponent_add_property(kalender.get(), icalproperty_new_calscale("GREGORIAN"));
    icalcomponent_add_property(kalender.get(), icalproperty_new_method(ICAL_METHOD_PUBLISH));
    icalcomponent_add_component(kalender.get(), Zeitzone());
    std::vector<const TKalenderEintrag *> geordnet = ereignisse;
    std::stable_sort(geordnet.begin(), geordnet.end(), [](const auto *x, const auto *y) {
        return std::tie(x->Strecke.Tag, x->Strecke.Beginn, x->Nummer)
            < std::tie(y->Strecke.Tag, y->Strecke.Beginn, y->Nummer);
    });
    for (const TKalenderEintrag *e : geordnet)
        icalcomponent_add_component(kalender.get(), Ereignis(uebersicht, *e));
    return AlsText(kalender.get());
}

namespace
{

// What the system said, in German words, for the message of a file that
// could not be written: a full disk is the common case.
std::string SystemGrund(int nummer)
{
    switch (nummer) {
    case ENOSPC:
    case EDQUOT:
        return "kein Speicherplatz auf dem Datenträger";
    case EACCES:
    case EPERM:
        return "keine Berechtigung";
    case EROFS:
        return "der Datenträger ist schreibgeschützt";
    case EFBIG:
        return "die Datei darf nicht so groß werden";
    case ENAMETOOLONG:
        return "der Name ist zu lang";
    case EIO:
        return "Ein-/Ausgabefehler";
    // errno was not set; strerror would describe 0 as success.
    case 0:
        return "unbekannter Fehler";
    default:
        return std::strerror(nummer);
    }
}

EDateiFehler NichtErstellt(const std::string &pfad, int nummer)
{
    return EDateiFehler(
        std::string(EDateiFehler::NichtErstellt(pfad).what()) + ": " + SystemGrund(nummer));
}

} // namespace

// One row's calendar without any memory of earlier exports: numbers start at 1 and nothing is
// cancelled. A row without stretches gives a calendar without events.
std::string KalenderText(
    const TWochenuebersicht &uebersicht, const TUebersichtZeile &zeile, std::time_t stempel)
{
    for (const std::string &datum : uebersicht.daten)
        if (IsoAusDatum(datum).empty())
            throw EFehler("Die Woche hat keine Kalenderdaten");
    TWochenuebersicht einer;
    einer.daten = uebersicht.daten;
    einer.zeilen.push_back(zeile);
    const TKalenderPlan plan = KalenderPlanen(einer, {}, stempel, nullptr);
    std::vector<const TKalenderEintrag *> ereignisse;
    for (const TKalenderEintrag &e : plan.stand)
        ereignisse.push_back(&e);
    return KalenderText(uebersicht, ereignisse);
}

// Checks that all days have dates before anything is created on disk, then plans, writes and
// replaces. The caller gets paths and new state only if all steps succeed; on an exception the old
// state remains the one to pass next time.
TKalenderExport KalenderExportieren(const TWochenuebersicht &uebersicht, const std::string &ordner,
    std::time_t stempel, const std::vector<TKalenderEintrag> &vorher, const TMitarbeiter *nur)
{
    for (const std::string &datum : uebersicht.daten)
        if (IsoAusDatum(datum).empty())
            throw EFehler("Die Woche hat keine Kalenderdaten");
    std::error_code fehler;
    std::filesystem::create_directories(ordner, fehler);
    if (fehler || !std::filesystem::is_directory(ordner, fehler))
        throw EDateiFehler::NichtErstellt(ordner);

    TKalenderExport ergebnis;
    TKalenderPlan plan = KalenderPlanen(uebersicht, vorher, stempel, nur);
    // Per file its live events and those cancelled now, in the order the
    // files first come: the overview's rows, then people only cancelled.
    std::vector<std::string> reihenfolge;
    // Holds pointers into plan.stand and plan.abgesagt, so neither list may change until the texts
    // are written.
    std::map<std::string, std::vector<const TKalenderEintrag *>> jeDatei;
    auto dazu = [&](const TKalenderEintrag &e) {
        auto [eintrag, neu] = jeDatei.try_emplace(e.Datei);
        if (neu)
            reihenfolge.push_back(e.Datei);
        eintrag->second.push_back(&e);
    };
    for (const std::string &name : Dateinamen(uebersicht))
        if (!name.empty())
            for (const TKalenderEintrag &e : plan.stand)
                if (e.Datei == name && !e.Abgesagt && Betrifft(e, nur))
                    dazu(e);
    // A cancellation joins the live events of its file or opens a file of its own, as for someone
    // who has no stretches left this week.
    for (const TKalenderEintrag &e : plan.abgesagt)
        dazu(e);

    // All files are written beside their old ones first and put in place
    // only then, so that a file that cannot be written leaves the export
    // as it was. An export is written again at will; a sync per file would
    // cost ten times the rest.
    std::vector<TErsatz> ersatz;
    auto verwerfen = [&ersatz](std::size_t ab) {
        for (std::size_t i = ab; i < ersatz.size(); ++i)
            ErsatzVerwerfen(ersatz[i]);
    };
    for (const std::string &name : reihenfolge) {
        const std::string pfad = (std::filesystem::path(ordner) / name).string();
        std::optional<TErsatz> datei;
        try {
            datei = ErsatzSchreiben(pfad, KalenderText(uebersicht, jeDatei[name]), false);
        } catch (...) {
            verwerfen(0);
            throw;
        }
        if (!datei) {
            // Taken before the clean-up, whose own system calls may overwrite errno.
            const int nummer = errno;
            verwerfen(0);
            throw NichtErstellt(pfad, nummer);
        }
        // ersatz and dateien grow in step, so one index below finds both the replacement and its
        // path.
        ersatz.push_back(std::move(*datei));
        ergebnis.dateien.push_back(pfad);
    }
    // From here on old files are replaced one by one. If one fails, those already in place stay
    // and the ones after it are discarded.
    for (std::size_t i = 0; i < ersatz.size(); ++i) {
        if (!ErsatzEinsetzen(ersatz[i])) {
            const int nummer = errno;
            verwerfen(i + 1);
            throw NichtErstellt(ergebnis.dateien[i], nummer);
        }
    }
    // One flush for the whole export: the folder, with the names of all
    // its new files, reaches the disk once and not once per file.
    const int ordnerFd = ::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder that cannot be opened is passed over without an error; only a failed flush is
    // reported.
    if (ordnerFd >= 0) {
        // A file system that cannot sync a folder (EINVAL) has nothing to flush.
        const bool ok = ::fsync(ordnerFd) == 0 || errno == EINVAL;
        const int nummer = errno;
        ::close(ordnerFd);
        if (!ok)
            throw NichtErstellt(ordner, nummer);
    }
    ergebnis.stand = std::move(plan.stand);
    return ergebnis;
}

// Export without memory: with an empty vorher no cancellations are written, and the new state is
// dropped.
std::vector<std::string> KalenderSchreiben(const TWochenuebersicht &uebersicht,
    const std::string &ordner, std::time_t stempel, const TMitarbeiter *nur)
{
    return KalenderExportieren(uebersicht, ordner, stempel, {}, nur).dateien;
}

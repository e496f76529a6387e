#include "uKalenderdatei.h"

#include "uAnsiUtf8.h"
#include "uDateiErsetzen.h"
#include "uFehler.h"
#include "uPlanAusgabe.h"

#include <libical/ical.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace
{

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
    icalcomponent_add_property(teil, icalproperty_new_tzoffsetfrom(sommer ? 3600 : 7200));
    icalcomponent_add_property(teil, icalproperty_new_tzoffsetto(sommer ? 7200 : 3600));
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

icalcomponent *Zeitzone()
{
    const std::string name(KalenderZeitzone);
    icalcomponent *zone = icalcomponent_new_vtimezone();
    icalcomponent_add_property(zone, icalproperty_new_tzid(name.c_str()));
    icalproperty *ort = icalproperty_new_x(name.c_str());
    icalproperty_set_x_name(ort, "X-LIC-LOCATION");
    icalcomponent_add_property(zone, ort);
    icalcomponent_add_component(zone, Uebergang(false));
    icalcomponent_add_component(zone, Uebergang(true));
    return zone;
}

std::string AlsText(icalcomponent *komponente)
{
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
        wert ^= static_cast<unsigned char>(c);
        wert *= 1099511628211ull;
    }
    return wert;
}

std::string Dateiteil(std::string_view utf8)
{
    std::string teil;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        // The C1 controls, which the conversion gives the bytes Windows-1252
        // leaves undefined.
        if (c == 0xC2 && i + 1 < utf8.size() && static_cast<unsigned char>(utf8[i + 1]) < 0xA0) {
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

std::string KalenderDateiname(const TMitarbeiter &m)
{
    std::string name = Dateiteil(Utf8AusAnsi(m.GetNachname())) + '_'
        + Dateiteil(Utf8AusAnsi(m.GetVorname())) + '_' + std::to_string(m.GetPersNr());
    // Neither hidden nor taken for an option.
    if (name.front() == '.' || name.front() == '-')
        name.front() = '_';
    return name + ".ics";
}

std::string KalenderUid(const TStrecke &strecke, std::string_view isoDatum)
{
    const TMitarbeiter &m = *strecke.mitarbeiter;
    std::string wer = m.GetNachname();
    wer += '\x1F';
    wer += m.GetVorname();
    wer += '\x1F';
    wer += strecke.arbeitsplatz;
    std::string uid;
    for (const char c : isoDatum)
        if (c != '-')
            uid += c;
    char zeit[16];
    std::snprintf(zeit, sizeof zeit, "T%02d%02d-", strecke.Beginn() / 60, strecke.Beginn() % 60);
    char streu[24];
    std::snprintf(streu, sizeof streu, "-%016llx", static_cast<unsigned long long>(Streuwert(wer)));
    return uid + zeit + std::to_string(m.GetPersNr()) + streu + "@personalplaner";
}

std::string KalenderText(
    const TWochenuebersicht &uebersicht, const TUebersichtZeile &zeile, std::time_t stempel)
{
    TKomponente kalender(icalcomponent_new_vcalendar());
    icalcomponent_add_property(kalender.get(), icalproperty_new_version("2.0"));
    icalcomponent_add_property(kalender.get(), icalproperty_new_prodid(Produkt));
    icalcomponent_add_property(kalender.get(), icalproperty_new_calscale("GREGORIAN"));
    icalcomponent_add_property(kalender.get(), icalproperty_new_method(ICAL_METHOD_PUBLISH));
    icalcomponent_add_component(kalender.get(), Zeitzone());

    const icaltimetype jetzt
        = icaltime_from_timet_with_zone(stempel, 0, icaltimezone_get_utc_timezone());
    for (int t = ErsterTag; t <= LetzterTag; ++t) {
        const std::vector<TStrecke> &strecken = zeile.Tag(t).strecken;
        if (strecken.empty())
            continue;
        const std::string iso
            = IsoAusDatum(uebersicht.daten[static_cast<std::size_t>(t - ErsterTag)]);
        const TKalendertag tag = KalenderTag(iso);
        for (const TStrecke &strecke : strecken) {
            icalcomponent *ereignis = icalcomponent_new_vevent();
            icalcomponent_add_property(
                ereignis, icalproperty_new_uid(KalenderUid(strecke, iso).c_str()));
            icalcomponent_add_property(ereignis, icalproperty_new_dtstamp(jetzt));
            icalcomponent_add_property(ereignis, Ortszeit(true, tag, strecke.Beginn()));
            icalcomponent_add_property(ereignis, Ortszeit(false, tag, strecke.Ende()));
            const std::string titel
                = strecke.arbeitsplatz + " · " + std::string(SchichtText(strecke));
            icalcomponent_add_property(ereignis, icalproperty_new_summary(titel.c_str()));
            icalcomponent_add_property(ereignis, icalproperty_new_transp(ICAL_TRANSP_OPAQUE));
            icalcomponent_add_component(kalender.get(), ereignis);
        }
    }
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

std::vector<std::string> KalenderSchreiben(const TWochenuebersicht &uebersicht,
    const std::string &ordner, std::time_t stempel, const TMitarbeiter *nur)
{
    std::error_code fehler;
    std::filesystem::create_directories(ordner, fehler);
    if (fehler || !std::filesystem::is_directory(ordner, fehler))
        throw EDateiFehler::NichtErstellt(ordner);

    // All files are written beside their old ones first and put in place
    // only then, so that a file that cannot be written leaves the export
    // as it was. An export is written again at will; a sync per file would
    // cost ten times the rest.
    std::vector<std::string> geschrieben;
    std::vector<TErsatz> ersatz;
    auto verwerfen = [&ersatz](std::size_t ab) {
        for (std::size_t i = ab; i < ersatz.size(); ++i)
            ErsatzVerwerfen(ersatz[i]);
    };
    std::set<std::string> vergeben;
    for (const TUebersichtZeile &zeile : uebersicht.zeilen) {
        if ((nur != nullptr && zeile.mitarbeiter != nur) || !zeile.HatStrecken())
            continue;
        const std::string name = KalenderDateiname(*zeile.mitarbeiter);
        std::string frei = name;
        for (int n = 2; !vergeben.insert(frei).second; ++n)
            frei = name.substr(0, name.size() - 4) + '_' + std::to_string(n) + ".ics";
        const std::string pfad = (std::filesystem::path(ordner) / frei).string();
        std::optional<TErsatz> datei;
        try {
            datei = ErsatzSchreiben(pfad, KalenderText(uebersicht, zeile, stempel), false);
        } catch (...) {
            verwerfen(0);
            throw;
        }
        if (!datei) {
            const int nummer = errno;
            verwerfen(0);
            throw NichtErstellt(pfad, nummer);
        }
        ersatz.push_back(std::move(*datei));
        geschrieben.push_back(pfad);
    }
    for (std::size_t i = 0; i < ersatz.size(); ++i) {
        if (!ErsatzEinsetzen(ersatz[i])) {
            const int nummer = errno;
            verwerfen(i + 1);
            throw NichtErstellt(geschrieben[i], nummer);
        }
    }
    // One flush for the whole export: the folder, with the names of all
    // its new files, reaches the disk once and not once per file.
    const int ordnerFd = ::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (ordnerFd >= 0) {
        // A file system that cannot sync a folder (EINVAL) has nothing to flush.
        const bool ok = ::fsync(ordnerFd) == 0 || errno == EINVAL;
        const int nummer = errno;
        ::close(ordnerFd);
        if (!ok)
            throw NichtErstellt(ordner, nummer);
    }
    return geschrieben;
}

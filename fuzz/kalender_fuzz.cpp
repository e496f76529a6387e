// The calendar files of a planned week: any staff file (names of any
// Windows-1252 bytes), any week of the years the program plans, any stamp.
// Every file must parse with libical without an error property, hold one
// event per stretch of its row with a summary and a start before its end,
// and every event of a file, and of the whole export, a UID of its own;
// file names stay in their folder.

#include "FuzzHilfen.h"

#include "uAnsiUtf8.h"
#include "uFehler.h"
#include "uKalenderdatei.h"
#include "uMAListe.h"
#include "uStandardWoche.h"
#include "uWochenabbild.h"
#include "uWochenuebersicht.h"

#include <libical/ical.h>

#include <cstdint>
#include <ctime>
#include <memory>
#include <set>
#include <string>

namespace
{

struct Freigeben {
    void operator()(icalcomponent *k) const { icalcomponent_free(k); }
};

std::uint32_t Lese(const std::uint8_t *daten, int n)
{
    std::uint32_t wert = 0;
    for (int i = 0; i < n; ++i)
        wert = (wert << 8) | daten[i];
    return wert;
}

} // namespace

// Two bytes for the week (year 1990..2100 and number 1..53), four for the
// stamp, the rest is the staff file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *daten, std::size_t groesse)
{
    if (groesse < 6)
        return 0;
    const TKalenderwoche kw { 1990 + daten[0] % 111, 1 + daten[1] % 53 };
    if (kw.Nr > WochenImJahr(kw.Jahr))
        return 0;
    const auto stempel = static_cast<std::time_t>(Lese(daten + 2, 4));

    TMaListe staff;
    LadeAusBytes(staff, daten + 6, groesse - 6);
    const std::unique_ptr<TWoche> woche = ErzeugeStandardWoche();
    DatenSetzen(*woche, kw);
    woche->Besetzen(staff);
    const TWochenuebersicht uebersicht = Wochenuebersicht(*woche, staff);

    // The export numbers a person's stretches across all his rows (two rows
    // of one number and name are one person to it): every event of the
    // week has a UID of its own.
    std::set<std::string> alle;
    for (const TKalenderEintrag &e : KalenderPlanen(uebersicht, {}, stempel).stand)
        if (!alle.insert(e.Uid).second)
            Verletzt("zwei Ereignisse der Woche mit derselben UID");
    for (const TUebersichtZeile &zeile : uebersicht.zeilen) {
        // A row's own first export, alone: its events apart from each other.
        std::set<std::string> uids;
        const std::string name = KalenderDateiname(*zeile.mitarbeiter);
        if (name.size() < 5 || !name.ends_with(".ics") || name.find('/') != std::string::npos
            || name.find('\0') != std::string::npos || name.starts_with("."))
            Verletzt("Dateiname verlässt den Ordner oder ist keiner");
        if (!IstUtf8(name))
            Verletzt("Dateiname kein UTF-8");
        if (!zeile.HatStrecken())
            continue;
        const std::string text = KalenderText(uebersicht, zeile, stempel);
        if (!IstUtf8(text))
            Verletzt("Kalenderdatei kein UTF-8");
        const std::unique_ptr<icalcomponent, Freigeben> kalender(
            icalparser_parse_string(text.c_str()));
        if (!kalender || icalcomponent_isa(kalender.get()) != ICAL_VCALENDAR_COMPONENT)
            Verletzt("Kalenderdatei nicht lesbar");
        if (icalcomponent_count_errors(kalender.get()) != 0)
            Verletzt("Kalenderdatei mit Fehlern");
        std::size_t strecken = 0;
        for (const TUebersichtTag &tag : zeile.tage)
            strecken += tag.strecken.size();
        std::size_t ereignisse = 0;
        for (icalcomponent *e
             = icalcomponent_get_first_component(kalender.get(), ICAL_VEVENT_COMPONENT);
             e != nullptr;
             e = icalcomponent_get_next_component(kalender.get(), ICAL_VEVENT_COMPONENT)) {
            ++ereignisse;
            const char *titel = icalcomponent_get_summary(e);
            const char *uid = icalcomponent_get_uid(e);
            if (titel == nullptr || *titel == '\0' || uid == nullptr)
                Verletzt("Ereignis ohne Titel oder UID");
            if (!uids.insert(uid).second)
                Verletzt("zwei Ereignisse mit derselben UID");
            if (icaltime_compare(icalcomponent_get_dtstart(e), icalcomponent_get_dtend(e)) >= 0)
                Verletzt("Ereignis endet nicht nach seinem Beginn");
        }
        if (ereignisse != strecken)
            Verletzt("nicht ein Ereignis je Strecke");
    }
    return 0;
}

// The calendar files, read back with libical: the events' local times are
// the plan's stretches in winter and in summer time, their UTC times carry
// the right offset, the zone agrees with the system's zone data, UIDs stay
// the same from one export to the next, an export against the last one
// updates its events in place, and file names are safe.

#include "uKalenderdatei.h"
#include "uKalenderwoche.h"
#include "uPlanablage.h"
#include "uStandardWoche.h"
#include "uVeroeffentlichung.h"
#include "uWochenabbild.h"

#include "Belegschaft.h"
#include "TempVerzeichnis.h"

#include <libical/ical.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace
{

// Indexes of workplaces in the standard week. Geben turns each into a pair of shifts.
constexpr int Bueffet1 = 0;
constexpr int Kueche1 = 2;
constexpr int Spuele1 = 3;

// 2026-12-15 12:00 UTC and a week later.
constexpr std::time_t Stempel = 1797336000;
// A later export time, to tell events written anew from those carried over unchanged.
constexpr std::time_t SpaeterStempel = Stempel + 7 * 24 * 3600;

// Gives blocks von to bis, both included and counted from 1 through the whole day, to one
// employee; nullptr clears them. Each workplace has two shifts, early at 2 * platz and late right
// after it, whose blocks count from 0. With 13 blocks to a shift, block 13 is early block 12 and
// block 14 is late block 0.
void Geben(TWoche &woche, int tag, int platz, int von, int bis, TMitarbeiter *m)
{
    for (int block = von; block <= bis; ++block) {
        const bool spaet = block > SchichtBloecke;
        woche.GetTag(tag)
            .GetSchicht(2 * platz + (spaet ? 1 : 0))
            .SetBlock(spaet ? block - SchichtBloecke - 1 : block - 1, m, false);
    }
}

// Lets a unique_ptr release a parsed calendar through libical, so that tests which return early on
// a failed ASSERT do not leak it.
struct KomponenteFrei {
    void operator()(icalcomponent *k) const { icalcomponent_free(k); }
};
using Komponente = std::unique_ptr<icalcomponent, KomponenteFrei>;

// Text that libical cannot parse gives an empty pointer, which callers have to check before use.
// Components fetched from the result belong to it and end with it.
Komponente Lesen(const std::string &text)
{
    return Komponente(icalparser_parse_string(text.c_str()));
}

// Prints the fields as they are, without converting between zones, and drops the seconds. The
// fixed width makes text order the same as time order and gives 16 characters, which the UID test
// relies on.
std::string Zeit(const icaltimetype &t)
{
    char text[32];
    std::snprintf(
        text, sizeof text, "%04d-%02d-%02d %02d:%02d", t.year, t.month, t.day, t.hour, t.minute);
    return text;
}

// Returns a telling text instead of failing, so that the comparison at the caller shows whether
// the property is absent or merely lacks its TZID.
std::string TzidVon(icalcomponent *ereignis, icalproperty_kind art)
{
    icalproperty *p = icalcomponent_get_first_property(ereignis, art);
    if (p == nullptr)
        return "(fehlt)";
    icalparameter *tzid = icalproperty_get_first_parameter(p, ICAL_TZID_PARAMETER);
    return tzid == nullptr ? "(ohne TZID)" : icalparameter_get_tzid(tzid);
}

// An event as the calendar reads it: local start and end, start in UTC,
// title, UID.
struct Ereignis {
    // Texts rather than libical values, since those point into the calendar, which is freed when
    // Ereignisse returns.
    std::string beginn;
    std::string ende;
    std::string beginnUtc;
    std::string titel;
    std::string uid;
    std::string stempel;
    // Seconds east of UTC at the start.
    int versatz = 0;
};

// Reads each VEVENT of a calendar in file order and checks on the way that its times name the zone
// Europe/Berlin and its stamp is in UTC.
std::vector<Ereignis> Ereignisse(const std::string &text)
{
    const Komponente kalender = Lesen(text);
    // EXPECT and a return by hand, because ASSERT can only be used in functions that return void.
    EXPECT_NE(kalender, nullptr);
    std::vector<Ereignis> ereignisse;
    if (!kalender)
        return ereignisse;
    // libical keeps the position of this walk inside the calendar component, so the loop must not
    // start another walk over the same calendar.
    for (icalcomponent *e
         = icalcomponent_get_first_component(kalender.get(), ICAL_VEVENT_COMPONENT);
         e != nullptr;
         e = icalcomponent_get_next_component(kalender.get(), ICAL_VEVENT_COMPONENT)) {
        EXPECT_EQ(TzidVon(e, ICAL_DTSTART_PROPERTY), "Europe/Berlin");
        EXPECT_EQ(TzidVon(e, ICAL_DTEND_PROPERTY), "Europe/Berlin");
        // The TZID is resolved against the file's own VTIMEZONE.
        icaltimetype beginn = icalcomponent_get_dtstart(e);
        const icaltimetype ende = icalcomponent_get_dtend(e);
        // A zone here means the TZID was found. The conversion to UTC and the offset below both
        // depend on it.
        EXPECT_NE(beginn.zone, nullptr);
        Ereignis ereignis;
        ereignis.beginn = Zeit(beginn);
        ereignis.ende = Zeit(ende);
        ereignis.beginnUtc
            = Zeit(icaltime_convert_to_zone(beginn, icaltimezone_get_utc_timezone()));
        int sommer = 0;
        // The cast is needed because the time holds its zone as const while the function takes it
        // non-const. The daylight flag has to be passed but is not used.
        ereignis.versatz = icaltimezone_get_utc_offset(
            const_cast<icaltimezone *>(beginn.zone), &beginn, &sommer);
        ereignis.titel = icalcomponent_get_summary(e);
        ereignis.uid = icalcomponent_get_uid(e);
        const icaltimetype stempel = icalcomponent_get_dtstamp(e);
        EXPECT_TRUE(icaltime_is_utc(stempel));
        ereignis.stempel = Zeit(stempel);
        ereignisse.push_back(ereignis);
    }
    return ereignisse;
}

// Anna works Monday at two workplaces and Wednesday across the early/late
// boundary; Ben the last half hour of Saturday; Carl only has a target.
struct Woche {
    // Blocks give these times: Anna Monday 7:30–14:00 and 14:30–18:00, Wednesday 12:30–17:00, Ben
    // Saturday 20:30–21:00. Wednesday runs over the change from early to late shift and must still
    // come out as one stretch, which makes three for Anna.
    explicit Woche(TKalenderwoche kw)
        : woche(ErzeugeStandardWoche())
    {
        // The address is taken before further employees are added and used afterwards, so Neu must
        // not move those it already created.
        anna = &b.Neu("Berger", "Anna", 101);
        ben = &b.Neu("M\xFCller", "Ben", 7);
        b.Neu("Conrad", "Carl", 3);
        DatenSetzen(*woche, kw);
        Geben(*woche, 1, Kueche1, 1, 12, anna);
        Geben(*woche, 1, Bueffet1, 14, 20, anna);
        Geben(*woche, 3, Spuele1, 10, 18, anna);
        Geben(*woche, 6, Kueche1, 26, 26, ben);
    }

    // Built afresh on each call, so changes made with Geben show up in the next overview, not in
    // one taken earlier.
    TWochenuebersicht Uebersicht() { return Wochenuebersicht(*woche, b.Liste()); }

    // Declared before the week, and so destroyed after it, because the week is filled with
    // pointers to these employees.
    Belegschaft b;
    std::unique_ptr<TWoche> woche;
    TMitarbeiter *anna = nullptr;
    TMitarbeiter *ben = nullptr;
};

// One week of the year with the offset its events must have; name becomes part of the test's name.
struct Jahreszeit {
    const char *name;
    TKalenderwoche kw;
    // Seconds east of UTC.
    int versatz;
    // Anna's first event's start in UTC.
    const char *ersterBeginnUtc;
};

class KalenderJahreszeit : public ::testing::TestWithParam<Jahreszeit>
{
protected:
    TempVerzeichnis verzeichnis;
};

// Writes the calendars, reads them back and compares them as sets with the overview they were made
// from. The sets leave the order of events in the file open, while missing, extra or shifted
// events still show.
TEST_P(KalenderJahreszeit, EventsAreThePlansStretchesInLocalTimeWithTheRightOffset)
{
    Woche w(GetParam().kw);
    const TWochenuebersicht u = w.Uebersicht();

    const std::vector<std::string> dateien = KalenderSchreiben(u, "kalender", Stempel);

    // Carl has no stretch in the week and so gets no file.
    EXPECT_EQ(dateien,
        (std::vector<std::string> { "kalender/Berger_Anna_101.ics", "kalender/Müller_Ben_7.ics" }));
    // The stretches as the plan gives them, each as local start, end and title.
    std::map<const TMitarbeiter *, std::set<std::tuple<std::string, std::string, std::string>>>
        erwartet;
    for (const TUebersichtZeile &z : u.zeilen)
        for (int tag = ErsterTag; tag <= LetzterTag; ++tag)
            for (const TStrecke &s : z.Tag(tag).strecken) {
                const std::string datum = IsoDatum(DatumVon(GetParam().kw, tag)) + ' ';
                // Minutes since midnight as text: 450 becomes "07:30".
                const auto zeit = [](int minuten) {
                    char text[16];
                    std::snprintf(text, sizeof text, "%02d:%02d", minuten / 60, minuten % 60);
                    return std::string(text);
                };
                erwartet[z.mitarbeiter].emplace(datum + zeit(s.Beginn()), datum + zeit(s.Ende()),
                    s.arbeitsplatz + " · " + std::string(SchichtText(s)));
            }
    // Guards the comparison below, which two empty sets would also pass.
    ASSERT_EQ(erwartet[w.anna].size(), 3u);
    ASSERT_EQ(erwartet[w.ben].size(), 1u);

    for (const auto &[datei, m] :
        { std::pair { dateien[0], w.anna }, std::pair { dateien[1], w.ben } }) {
        const std::string text = DateiLesen(datei);
        // Lines end in CR LF, as the format wants.
        for (std::size_t i = text.find('\n'); i != std::string::npos; i = text.find('\n', i + 1))
            ASSERT_TRUE(i > 0 && text[i - 1] == '\r') << "line feed alone at " << i;
        std::set<std::tuple<std::string, std::string, std::string>> gelesen;
        for (const Ereignis &e : Ereignisse(text)) {
            gelesen.emplace(e.beginn, e.ende, e.titel);
            EXPECT_EQ(e.versatz, GetParam().versatz) << e.beginn;
            EXPECT_EQ(e.stempel, "2026-12-15 12:00");
        }
        EXPECT_EQ(gelesen, erwartet[m]) << text;
    }

    const std::vector<Ereignis> anna = Ereignisse(DateiLesen(dateien[0]));
    ASSERT_FALSE(anna.empty());
    // Finds Anna's earliest event whatever the order in the file; comparing the texts works
    // because the date comes first and has a fixed width.
    const Ereignis &erstes = *std::min_element(anna.begin(), anna.end(),
        [](const Ereignis &a, const Ereignis &b) { return a.beginn < b.beginn; });
    EXPECT_EQ(erstes.titel, "Küche 1 · Frühschicht");
    // 7:30 local time is 05:30 UTC with an offset of 7200 seconds and 06:30 with 3600.
    EXPECT_EQ(erstes.beginnUtc, GetParam().ersterBeginnUtc);
}

// The last argument names the tests after the season. GoogleTest accepts only letters, digits and
// underscores there.
INSTANTIATE_TEST_SUITE_P(Wochen, KalenderJahreszeit,
    ::testing::Values(Jahreszeit { "Sommerzeit", { 2026, 28 }, 7200, "2026-07-06 05:30" },
        Jahreszeit { "Winterzeit", { 2026, 52 }, 3600, "2026-12-21 06:30" },
        // The week the clocks go forward: Monday 30 March is summer time.
        Jahreszeit { "NachDerUmstellung", { 2026, 14 }, 7200, "2026-03-30 05:30" }),
    [](const ::testing::TestParamInfo<Jahreszeit> &info) { return std::string(info.param.name); });

// The zone the file carries gives the offset the system's zone data gives,
// hour by hour over several years, and changes at 1:00 UTC on the last
// Sundays of March and October.
TEST(KalenderZeitzone, AgreesWithTheZoneDataHourByHour)
{
    Woche w({ 2026, 52 });
    const TWochenuebersicht u = w.Uebersicht();
    const Komponente kalender = Lesen(KalenderText(u, u.zeilen[0], Stempel));
    ASSERT_NE(kalender, nullptr);
    icalcomponent *vtimezone
        = icalcomponent_get_first_component(kalender.get(), ICAL_VTIMEZONE_COMPONENT);
    ASSERT_NE(vtimezone, nullptr);
    icaltimezone *eigene = icaltimezone_new();
    // The zone takes ownership of the component it is given, while vtimezone still belongs to
    // kalender. Without the clone it would be freed twice.
    ASSERT_TRUE(icaltimezone_set_component(eigene, icalcomponent_new_clone(vtimezone)));
    EXPECT_STREQ(icaltimezone_get_tzid(eigene), "Europe/Berlin");

    // Offset in seconds east of UTC at a given instant. Starting from UTC avoids the local hour
    // that is skipped in March and the one that occurs twice in October.
    const auto versatz = [](icaltimezone *zone, std::time_t utc) {
        icaltimetype t = icaltime_from_timet_with_zone(utc, 0, icaltimezone_get_utc_timezone());
        int sommer = 0;
        return icaltimezone_get_utc_offset_of_utc_time(zone, &t, &sommer);
    };
    // 2026-03-29 01:00 UTC and 2026-10-25 01:00 UTC.
    constexpr std::time_t vor = 1774746000;
    constexpr std::time_t zurueck = 1792890000;
    // A minute before each change the old offset still holds; at the change itself the new one
    // does.
    EXPECT_EQ(versatz(eigene, vor - 60), 3600);
    EXPECT_EQ(versatz(eigene, vor), 7200);
    EXPECT_EQ(versatz(eigene, zurueck - 60), 7200);
    EXPECT_EQ(versatz(eigene, zurueck), 3600);

    // Belongs to libical and is therefore not freed here, unlike eigene.
    icaltimezone *system = icaltimezone_get_builtin_timezone("Europe/Berlin");
    if (system == nullptr) {
        // GTEST_SKIP returns from the test, so the zone has to be freed first.
        icaltimezone_free(eigene, 1);
        GTEST_SKIP() << "libical finds no zone data for Europe/Berlin";
    }
    // 2024-01-01 to 2031-01-01, UTC.
    int abweichend = 0;
    // Steps through 2557 days, 61368 hours. The counter goes up only on a difference, and no more
    // than the first five are reported one by one; the total is checked after the loop.
    for (std::time_t t = 1704067200; t < 1924992000; t += 3600)
        if (versatz(eigene, t) != versatz(system, t) && ++abweichend <= 5)
            ADD_FAILURE() << "differs at " << t;
    EXPECT_EQ(abweichend, 0);
    icaltimezone_free(eigene, 1);
}

// Parsing the text and having libical write it again must give the same bytes, so line folding,
// escaping and the order of properties already follow libical.
TEST(KalenderText, IsWhatLibicalWritesForTheCalendarItHolds)
{
    Woche w({ 2026, 52 });
    const TWochenuebersicht u = w.Uebersicht();
    for (const TUebersichtZeile &zeile : u.zeilen) {
        const std::string text = KalenderText(u, zeile, Stempel);
        const Komponente kalender = Lesen(text);
        ASSERT_NE(kalender, nullptr);
        // One zone, first, before the events.
        EXPECT_EQ(icalcomponent_count_components(kalender.get(), ICAL_VTIMEZONE_COMPONENT), 1);
        EXPECT_EQ(icalcomponent_isa(
                      icalcomponent_get_first_component(kalender.get(), ICAL_ANY_COMPONENT)),
            ICAL_VTIMEZONE_COMPONENT);
        // The _r variant hands over memory the caller must release, hence the copy into a string
        // and the free after it.
        char *wieder = icalcomponent_as_ical_string_r(kalender.get());
        EXPECT_EQ(text, std::string(wieder));
        std::free(wieder);
    }
}

// Exports the same week twice, a week apart and into separate folders. A calendar program
// recognises an event by its UID, so a changed one would show up as a second event.
TEST(KalenderUid, StaysTheSameAcrossExportsAndDiffersPerEvent)
{
    TempVerzeichnis verzeichnis;
    Woche w({ 2026, 52 });
    const TWochenuebersicht u = w.Uebersicht();

    const std::vector<std::string> erste = KalenderSchreiben(u, "erste", Stempel);
    const std::vector<std::string> zweite = KalenderSchreiben(u, "zweite", SpaeterStempel);

    ASSERT_EQ(erste.size(), 2u);
    ASSERT_EQ(zweite.size(), 2u);
    std::set<std::string> alle;
    std::size_t anzahl = 0;
    for (std::size_t i = 0; i < erste.size(); ++i) {
        std::map<std::string, std::string> vorher;
        std::map<std::string, std::string> nachher;
        // Start and stamp joined: the first 16 characters are the start and must agree between the
        // exports, while the whole text must differ because of the later stamp.
        for (const Ereignis &e : Ereignisse(DateiLesen(erste[i])))
            vorher[e.uid] = e.beginn + ' ' + e.stempel;
        for (const Ereignis &e : Ereignisse(DateiLesen(zweite[i])))
            nachher[e.uid] = e.beginn + ' ' + e.stempel;
        ASSERT_EQ(vorher.size(), nachher.size());
        for (const auto &[uid, was] : vorher) {
            // Checked before the lookups below, since operator[] would quietly add a missing UID.
            ASSERT_TRUE(nachher.contains(uid)) << uid;
            // Same event, a later export.
            EXPECT_EQ(nachher[uid].substr(0, 16), was.substr(0, 16));
            EXPECT_NE(nachher[uid], was);
            alle.insert(uid);
            ++anzahl;
        }
    }
    // A UID used twice, even in two people's files, would make the set smaller than the count.
    EXPECT_EQ(alle.size(), anzahl);
}

// The UID names person, day and the stretch's number on the day: neither
// the times nor the workplace, which may change while the event stays.
TEST(KalenderUid, NamesPersonDayAndNumber)
{
    Belegschaft b;
    const TMitarbeiter &anna = b.Neu("Berger", "Anna", 101);
    // Same surname and same number as Anna: the UID must still tell the two apart, by the part
    // after the prefix checked below.
    const TMitarbeiter &namensvetterin = b.Neu("Berger", "Anke", 101);
    const TMitarbeiter &ben = b.Neu("Abel", "Ben", 102);
    const std::string uid = KalenderUid(anna, "2026-12-21", 1);

    std::set<std::string> uids { uid };
    // insert reports false for a UID already in the set, so each one is compared with uid and with
    // those before it.
    for (const std::string &u :
        { KalenderUid(anna, "2026-12-21", 2), KalenderUid(namensvetterin, "2026-12-21", 1),
            KalenderUid(ben, "2026-12-21", 1), KalenderUid(anna, "2026-12-22", 1) })
        EXPECT_TRUE(uids.insert(u).second) << u;
    // The 15 characters are the date without dashes, the personnel number and the stretch's number
    // on that day, each followed by a dash.
    EXPECT_EQ(uid.substr(0, 15), "20261221-101-1-");
    EXPECT_EQ(KalenderUid(anna, "2026-12-21", 1), uid);
}

// One export after another through the plan file, read back with libical.
class KalenderNeuexport : public ::testing::Test
{
protected:
    // text holds the event's bytes as in the file, which shows whether it was left untouched; the
    // other fields come from libical.
    struct Gelesen {
        std::string text;
        int sequenz = -1;
        bool abgesagt = false;
        std::string beginn;
    };

    // Per UID its VEVENT as written, its SEQUENCE, whether it is cancelled.
    static std::map<std::string, Gelesen> Lies(const std::string &datei)
    {
        // The file is used twice: parsed for the values, then searched as plain text for the
        // bytes, with the UID joining the two.
        const std::string text = DateiLesen(datei);
        std::map<std::string, Gelesen> ereignisse;
        const Komponente kalender = Lesen(text);
        EXPECT_NE(kalender, nullptr);
        for (icalcomponent *e
             = icalcomponent_get_first_component(kalender.get(), ICAL_VEVENT_COMPONENT);
             e != nullptr;
             e = icalcomponent_get_next_component(kalender.get(), ICAL_VEVENT_COMPONENT)) {
            Gelesen g;
            g.sequenz = icalcomponent_get_sequence(e);
            g.abgesagt = icalcomponent_get_status(e) == ICAL_STATUS_CANCELLED;
            g.beginn = Zeit(icalcomponent_get_dtstart(e));
            ereignisse[icalcomponent_get_uid(e)] = g;
        }
        // The bytes of each event as the file holds them.
        for (std::size_t von = text.find("BEGIN:VEVENT"); von != std::string::npos;
             von = text.find("BEGIN:VEVENT", von + 1)) {
            const std::size_t bis = text.find("END:VEVENT", von);
            const std::string teil = text.substr(von, bis - von);
            const std::size_t uid = teil.find("UID:");
            // Takes the UID up to the end of its line. One long enough to be folded would be cut
            // short here and then fail the check below.
            const std::string name = teil.substr(uid + 4, teil.find("\r\n", uid) - uid - 4);
            EXPECT_TRUE(ereignisse.contains(name)) << name;
            ereignisse[name].text = teil;
        }
        return ereignisse;
    }

    // One export as a sequence of three steps: fetch the state kept for the week, export against
    // it, keep the new state. Skipping the last would leave the next export unable to tell what
    // had changed. The TVeroeffentlichung is made anew each time, so the state has to come back
    // from the plan store.
    std::vector<std::string> Exportieren(std::time_t stempel)
    {
        TVeroeffentlichung veroeffentlichung(ablage);
        const TKalenderExport e = KalenderExportieren(
            w.Uebersicht(), "kalender", stempel, veroeffentlichung.KalenderStand(kw));
        veroeffentlichung.KalenderStandHalten(kw, e.stand);
        return e.dateien;
    }

    // The order of these members matters: the folder comes before the store whose file lies in it,
    // and kw before the week built from it.
    TempVerzeichnis verzeichnis;
    const TKalenderwoche kw { 2026, 52 };
    Woche w { kw };
    TPlanablage ablage { "plaene.db" };
};

// Follows Anna's three events through three exports: one is moved, one removed, one left alone.
TEST_F(KalenderNeuexport, AMovedStretchKeepsItsUidARemovedOneIsCancelledTheRestStaysAsItWas)
{
    const std::vector<std::string> erste = Exportieren(Stempel);
    ASSERT_EQ(erste,
        (std::vector<std::string> { "kalender/Berger_Anna_101.ics", "kalender/Müller_Ben_7.ics" }));
    const auto annaVorher = Lies(erste[0]);
    const std::string benVorher = DateiLesen(erste[1]);
    ASSERT_EQ(annaVorher.size(), 3u);
    std::string kueche;
    std::string bueffet;
    std::string spuele;
    // Sorts the UIDs by their start so that each event can be followed later. The last branch
    // takes whatever is left, which is why the start of spuele is checked after the loop.
    for (const auto &[uid, e] : annaVorher) {
        EXPECT_EQ(e.sequenz, 0) << uid;
        EXPECT_FALSE(e.abgesagt) << uid;
        (e.beginn == "2026-12-21 07:30"          ? kueche
                : e.beginn == "2026-12-21 14:30" ? bueffet
                                                 : spuele)
            = uid;
    }
    ASSERT_EQ(annaVorher.at(spuele).beginn, "2026-12-23 12:30");

    // Monday's kitchen shift starts half an hour later; Wednesday's goes.
    Geben(*w.woche, 1, Kueche1, 1, 1, nullptr);
    Geben(*w.woche, 3, Spuele1, 10, 18, nullptr);
    const std::vector<std::string> zweite = Exportieren(SpaeterStempel);

    // Ben's file is still listed although nothing in it changed; the list names the files that
    // belong to the export.
    EXPECT_EQ(zweite, erste);
    const auto anna = Lies(zweite[0]);
    ASSERT_EQ(anna.size(), 3u);
    EXPECT_EQ(anna.at(kueche).beginn, "2026-12-21 08:00");
    EXPECT_EQ(anna.at(kueche).sequenz, 1);
    EXPECT_FALSE(anna.at(kueche).abgesagt);
    EXPECT_EQ(anna.at(spuele).beginn, "2026-12-23 12:30");
    // The removed stretch stays in the file as a cancelled event with its old start and a raised
    // SEQUENCE, so that a calendar holding it learns that it is gone.
    EXPECT_EQ(anna.at(spuele).sequenz, 1);
    EXPECT_TRUE(anna.at(spuele).abgesagt);
    // Byte for byte the same, so even its stamp is still the one of the first export.
    EXPECT_EQ(anna.at(bueffet).text, annaVorher.at(bueffet).text);
    EXPECT_EQ(DateiLesen(zweite[1]), benVorher);

    // Once cancelled is enough; what did not change since stays byte for byte.
    const std::vector<std::string> dritte = Exportieren(SpaeterStempel + 3600);
    const auto annaDanach = Lies(dritte[0]);
    // Cancelled events are written in one export and then dropped, which leaves the kitchen and
    // the buffet.
    EXPECT_EQ(annaDanach.size(), 2u);
    EXPECT_FALSE(annaDanach.contains(spuele));
    EXPECT_EQ(annaDanach.at(kueche).text, anna.at(kueche).text);
    EXPECT_EQ(annaDanach.at(bueffet).text, annaVorher.at(bueffet).text);
}

TEST_F(KalenderNeuexport, AStretchAddedAfterACancellationGetsANewUidAndAllCancelledGetsAFile)
{
    Exportieren(Stempel);
    // Read now because the next export writes to the same file; the UIDs are needed for comparison
    // at the end.
    const auto vorher = Lies("kalender/Berger_Anna_101.ics");
    // Ben's only stretch goes: his file says so once more.
    Geben(*w.woche, 6, Kueche1, 26, 26, nullptr);
    // Anna's Wednesday goes, and a new stretch comes on that day later on.
    Geben(*w.woche, 3, Spuele1, 10, 18, nullptr);
    Exportieren(SpaeterStempel);
    // Blocks 20 to 22 are 17:30–19:00. Like the cancelled stretch, this one is the only one on
    // Wednesday, so simply counting the day's stretches would give it the cancelled one's UID.
    Geben(*w.woche, 3, Kueche1, 20, 22, w.anna);
    const std::vector<std::string> dritte = Exportieren(SpaeterStempel + 60);

    // The third export no longer lists Ben's file, so what is read here is what the second one
    // wrote: his single event, cancelled.
    const auto ben = Lies("kalender/Müller_Ben_7.ics");
    ASSERT_EQ(ben.size(), 1u);
    EXPECT_TRUE(ben.begin()->second.abgesagt);
    EXPECT_EQ(ben.begin()->second.sequenz, 1);
    EXPECT_EQ(dritte, (std::vector<std::string> { "kalender/Berger_Anna_101.ics" }));
    const auto anna = Lies(dritte[0]);
    ASSERT_EQ(anna.size(), 3u);
    for (const auto &[uid, e] : anna) {
        EXPECT_FALSE(e.abgesagt) << uid;
        if (e.beginn == "2026-12-23 17:30") {
            // Not the cancelled event's UID: a calendar would keep it cancelled.
            EXPECT_FALSE(vorher.contains(uid)) << uid;
            EXPECT_EQ(e.sequenz, 0);
        } else {
            EXPECT_TRUE(vorher.contains(uid)) << uid << " " << e.beginn;
        }
    }
}

// The names are Windows-1252 as in the plan, the expected file name is UTF-8.
struct Namensfall {
    const char *nachname;
    const char *vorname;
    int nr;
    const char *datei;
};

class Dateiname : public ::testing::TestWithParam<Namensfall>
{
};

// The file name is built from the employee alone; a number that tells namesakes apart is added
// when a whole week is written, as tested below.
TEST_P(Dateiname, IsNameFirstNameNumberWithUnsafeCharactersReplaced)
{
    TMitarbeiter m;
    m.SetNachname(GetParam().nachname);
    m.SetVorname(GetParam().vorname);
    m.SetPersNr(GetParam().nr);
    EXPECT_EQ(KalenderDateiname(m), GetParam().datei);
}

// Each unsafe character becomes one underscore: five from the second first name plus the two
// separators make the seven before "2.ics". A leading point would hide the file, and a leading
// dash could be taken for an option.
INSTANTIATE_TEST_SUITE_P(Faelle, Dateiname,
    ::testing::Values(Namensfall { "Berger", "Anna", 101, "Berger_Anna_101.ics" },
        Namensfall { "M\xFCller", "J\xF6rg", 7, "Müller_Jörg_7.ics" },
        Namensfall { "van der Berg", "A/B", 3, "van_der_Berg_A_B_3.ics" },
        Namensfall { "a:b*c?d", "\"<>|\\", 2, "a_b_c_d_______2.ics" },
        Namensfall { ".versteckt", "x", 1, "_versteckt_x_1.ics" },
        Namensfall { "-option", "x", 5, "_option_x_5.ics" },
        // A byte Windows-1252 leaves undefined becomes a control character.
        Namensfall { "\x81x", "y\tz", 4, "_x_y_z_4.ics" }),
    [](const ::testing::TestParamInfo<Namensfall> &info) {
        // Numbered, because the names themselves contain characters a test name must not have.
        return "Fall" + std::to_string(info.index);
    });

TEST(KalenderSchreiben, NamesakesGetFilesOfTheirOwnAndOneEmployeeAlone)
{
    TempVerzeichnis verzeichnis;
    Woche w({ 2026, 52 });
    TMitarbeiter &zweite = w.b.Neu("Berger", "Anna", 101);
    // The second Anna gets one stretch on Tuesday, so the number of events tells the two files
    // apart.
    Geben(*w.woche, 2, Kueche1, 14, 26, &zweite);
    const TWochenuebersicht u = w.Uebersicht();

    const std::vector<std::string> alle = KalenderSchreiben(u, ".", Stempel);

    EXPECT_EQ(alle,
        (std::vector<std::string> {
            "./Berger_Anna_101.ics", "./Berger_Anna_101_2.ics", "./Müller_Ben_7.ics" }));
    std::vector<std::size_t> anzahlen;
    for (const std::string &datei : alle)
        anzahlen.push_back(Ereignisse(DateiLesen(datei)).size());
    // Whichever of the two sorts first: three events and one.
    std::sort(anzahlen.begin(), anzahlen.end());
    // Ben's file and the second Anna's hold one event each, the first Anna's three. Had one
    // namesake overwritten the other or the two been merged, the counts would differ.
    EXPECT_EQ(anzahlen, (std::vector<std::size_t> { 1, 1, 3 }));

    std::filesystem::create_directory("einer");
    // Passing an employee limits the export to that person.
    EXPECT_EQ(KalenderSchreiben(u, "einer", Stempel, w.ben),
        (std::vector<std::string> { "einer/Müller_Ben_7.ics" }));
    // Counts the entries of the folder, so a leftover helper file would show as well.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("einer"),
                  std::filesystem::directory_iterator()),
        1);
}

// The export has to take effect as a whole: if one file fails, those before it must keep their old
// content.
TEST(KalenderSchreiben, AFileThatCannotBeWrittenLeavesTheWholeExportAsItWas)
{
    TempVerzeichnis verzeichnis;
    Woche w({ 2026, 52 });
    TMitarbeiter &zweite = w.b.Neu("Berger", "Anna", 101);
    Geben(*w.woche, 2, Kueche1, 14, 26, &zweite);
    const TWochenuebersicht u = w.Uebersicht();
    const std::vector<std::string> alle = KalenderSchreiben(u, ".", Stempel);
    ASSERT_EQ(alle.size(), 3u);
    std::vector<std::string> vorher;
    for (const std::string &datei : alle)
        vorher.push_back(DateiLesen(datei));
    // The last file of the export is in the way: a folder of that name.
    std::filesystem::remove(alle.back());
    // A file cannot take the place of a folder, so writing this one fails. Being the last, it
    // fails at a point where a file-by-file export would already have replaced the other two.
    std::filesystem::create_directory(alle.back());

    // The later stamp gives the files new content; with the same stamp a replaced file would look
    // like an untouched one.
    EXPECT_THROW(KalenderSchreiben(u, ".", SpaeterStempel), EDateiFehler);
    // Leaves out the last name, which is a folder now.
    for (std::size_t i = 0; i + 1 < alle.size(); ++i)
        EXPECT_EQ(DateiLesen(alle[i]), vorher[i]) << alle[i];
    std::set<std::string> namen;
    for (const auto &eintrag : std::filesystem::directory_iterator("."))
        namen.insert(eintrag.path().filename().string());
    // The three names, one of them now the folder, and nothing else: the failed export took its
    // helper files with it.
    EXPECT_EQ(namen,
        (std::set<std::string> {
            "Berger_Anna_101.ics", "Berger_Anna_101_2.ics", "Müller_Ben_7.ics" }));
}

TEST(KalenderSchreiben, AWeekWithoutDatesOrAFileForAFolderIsAnError)
{
    TempVerzeichnis verzeichnis;
    Woche w({ 2026, 52 });
    const TWochenuebersicht mitDaten = w.Uebersicht();
    // A plain file under the name the export is to use as its folder.
    DateiSchreiben("datei", "x");
    EXPECT_THROW(KalenderSchreiben(mitDaten, "datei", Stempel), EDateiFehler);

    Belegschaft b;
    TMitarbeiter &anna = b.Neu("Berger", "Anna", 101);
    // DatenSetzen is not called for this week. Without dates its stretches have no day to be
    // placed on, so the text must be refused.
    auto ohneDaten = ErzeugeStandardWoche();
    Geben(*ohneDaten, 1, Kueche1, 1, 2, &anna);
    const TWochenuebersicht u = Wochenuebersicht(*ohneDaten, b.Liste());
    EXPECT_THROW(KalenderText(u, u.zeilen[0], Stempel), EFehler);
}

} // namespace

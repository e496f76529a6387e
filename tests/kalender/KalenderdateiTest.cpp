// The calendar files, read back with libical: the events' local times are
// the plan's stretches in winter and in summer time, their UTC times carry
// the right offset, the zone agrees with the system's zone data, UIDs stay
// the same from one export to the next, and file names are safe.

#include "uKalenderdatei.h"
#include "uKalenderwoche.h"
#include "uStandardWoche.h"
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

constexpr int Bueffet1 = 0;
constexpr int Kueche1 = 2;
constexpr int Spuele1 = 3;

// 2026-12-15 12:00 UTC and a week later.
constexpr std::time_t Stempel = 1797336000;
constexpr std::time_t SpaeterStempel = Stempel + 7 * 24 * 3600;

void Geben(TWoche &woche, int tag, int platz, int von, int bis, TMitarbeiter *m)
{
    for (int block = von; block <= bis; ++block) {
        const bool spaet = block > SchichtBloecke;
        woche.GetTag(tag)
            .GetSchicht(2 * platz + (spaet ? 1 : 0))
            .SetBlock(spaet ? block - SchichtBloecke - 1 : block - 1, m, false);
    }
}

struct KomponenteFrei {
    void operator()(icalcomponent *k) const { icalcomponent_free(k); }
};
using Komponente = std::unique_ptr<icalcomponent, KomponenteFrei>;

Komponente Lesen(const std::string &text)
{
    return Komponente(icalparser_parse_string(text.c_str()));
}

std::string Zeit(const icaltimetype &t)
{
    char text[32];
    std::snprintf(
        text, sizeof text, "%04d-%02d-%02d %02d:%02d", t.year, t.month, t.day, t.hour, t.minute);
    return text;
}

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
    std::string beginn;
    std::string ende;
    std::string beginnUtc;
    std::string titel;
    std::string uid;
    std::string stempel;
    // Seconds east of UTC at the start.
    int versatz = 0;
};

std::vector<Ereignis> Ereignisse(const std::string &text)
{
    const Komponente kalender = Lesen(text);
    EXPECT_NE(kalender, nullptr);
    std::vector<Ereignis> ereignisse;
    if (!kalender)
        return ereignisse;
    for (icalcomponent *e
         = icalcomponent_get_first_component(kalender.get(), ICAL_VEVENT_COMPONENT);
         e != nullptr;
         e = icalcomponent_get_next_component(kalender.get(), ICAL_VEVENT_COMPONENT)) {
        EXPECT_EQ(TzidVon(e, ICAL_DTSTART_PROPERTY), "Europe/Berlin");
        EXPECT_EQ(TzidVon(e, ICAL_DTEND_PROPERTY), "Europe/Berlin");
        // The TZID is resolved against the file's own VTIMEZONE.
        icaltimetype beginn = icalcomponent_get_dtstart(e);
        const icaltimetype ende = icalcomponent_get_dtend(e);
        EXPECT_NE(beginn.zone, nullptr);
        Ereignis ereignis;
        ereignis.beginn = Zeit(beginn);
        ereignis.ende = Zeit(ende);
        ereignis.beginnUtc
            = Zeit(icaltime_convert_to_zone(beginn, icaltimezone_get_utc_timezone()));
        int sommer = 0;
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
    explicit Woche(TKalenderwoche kw)
        : woche(ErzeugeStandardWoche())
    {
        anna = &b.Neu("Berger", "Anna", 101);
        ben = &b.Neu("M\xFCller", "Ben", 7);
        b.Neu("Conrad", "Carl", 3);
        DatenSetzen(*woche, kw);
        Geben(*woche, 1, Kueche1, 1, 12, anna);
        Geben(*woche, 1, Bueffet1, 14, 20, anna);
        Geben(*woche, 3, Spuele1, 10, 18, anna);
        Geben(*woche, 6, Kueche1, 26, 26, ben);
    }

    TWochenuebersicht Uebersicht() { return Wochenuebersicht(*woche, b.Liste()); }

    Belegschaft b;
    std::unique_ptr<TWoche> woche;
    TMitarbeiter *anna = nullptr;
    TMitarbeiter *ben = nullptr;
};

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

TEST_P(KalenderJahreszeit, EventsAreThePlansStretchesInLocalTimeWithTheRightOffset)
{
    Woche w(GetParam().kw);
    const TWochenuebersicht u = w.Uebersicht();

    const std::vector<std::string> dateien = KalenderSchreiben(u, "kalender", Stempel);

    EXPECT_EQ(dateien,
        (std::vector<std::string> { "kalender/Berger_Anna_101.ics", "kalender/Müller_Ben_7.ics" }));
    // The stretches as the plan gives them, each as local start, end and title.
    std::map<const TMitarbeiter *, std::set<std::tuple<std::string, std::string, std::string>>>
        erwartet;
    for (const TUebersichtZeile &z : u.zeilen)
        for (int tag = ErsterTag; tag <= LetzterTag; ++tag)
            for (const TStrecke &s : z.Tag(tag).strecken) {
                const std::string datum = IsoDatum(DatumVon(GetParam().kw, tag)) + ' ';
                const auto zeit = [](int minuten) {
                    char text[16];
                    std::snprintf(text, sizeof text, "%02d:%02d", minuten / 60, minuten % 60);
                    return std::string(text);
                };
                erwartet[z.mitarbeiter].emplace(datum + zeit(s.Beginn()), datum + zeit(s.Ende()),
                    s.arbeitsplatz + " · " + std::string(SchichtText(s)));
            }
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
    const Ereignis &erstes = *std::min_element(anna.begin(), anna.end(),
        [](const Ereignis &a, const Ereignis &b) { return a.beginn < b.beginn; });
    EXPECT_EQ(erstes.titel, "Küche 1 · Frühschicht");
    EXPECT_EQ(erstes.beginnUtc, GetParam().ersterBeginnUtc);
}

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
    ASSERT_TRUE(icaltimezone_set_component(eigene, icalcomponent_new_clone(vtimezone)));
    EXPECT_STREQ(icaltimezone_get_tzid(eigene), "Europe/Berlin");

    const auto versatz = [](icaltimezone *zone, std::time_t utc) {
        icaltimetype t = icaltime_from_timet_with_zone(utc, 0, icaltimezone_get_utc_timezone());
        int sommer = 0;
        return icaltimezone_get_utc_offset_of_utc_time(zone, &t, &sommer);
    };
    // 2026-03-29 01:00 UTC and 2026-10-25 01:00 UTC.
    constexpr std::time_t vor = 1774746000;
    constexpr std::time_t zurueck = 1792890000;
    EXPECT_EQ(versatz(eigene, vor - 60), 3600);
    EXPECT_EQ(versatz(eigene, vor), 7200);
    EXPECT_EQ(versatz(eigene, zurueck - 60), 7200);
    EXPECT_EQ(versatz(eigene, zurueck), 3600);

    icaltimezone *system = icaltimezone_get_builtin_timezone("Europe/Berlin");
    if (system == nullptr) {
        icaltimezone_free(eigene, 1);
        GTEST_SKIP() << "libical finds no zone data for Europe/Berlin";
    }
    // 2024-01-01 to 2031-01-01, UTC.
    int abweichend = 0;
    for (std::time_t t = 1704067200; t < 1924992000; t += 3600)
        if (versatz(eigene, t) != versatz(system, t) && ++abweichend <= 5)
            ADD_FAILURE() << "differs at " << t;
    EXPECT_EQ(abweichend, 0);
    icaltimezone_free(eigene, 1);
}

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
        char *wieder = icalcomponent_as_ical_string_r(kalender.get());
        EXPECT_EQ(text, std::string(wieder));
        std::free(wieder);
    }
}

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
        for (const Ereignis &e : Ereignisse(DateiLesen(erste[i])))
            vorher[e.uid] = e.beginn + ' ' + e.stempel;
        for (const Ereignis &e : Ereignisse(DateiLesen(zweite[i])))
            nachher[e.uid] = e.beginn + ' ' + e.stempel;
        ASSERT_EQ(vorher.size(), nachher.size());
        for (const auto &[uid, was] : vorher) {
            ASSERT_TRUE(nachher.contains(uid)) << uid;
            // Same event, a later export.
            EXPECT_EQ(nachher[uid].substr(0, 16), was.substr(0, 16));
            EXPECT_NE(nachher[uid], was);
            alle.insert(uid);
            ++anzahl;
        }
    }
    EXPECT_EQ(alle.size(), anzahl);
}

// The UID names person, day, start and workplace: a later end keeps it, so
// the calendar moves the end of the event it has.
TEST(KalenderUid, NamesPersonDayStartAndWorkplace)
{
    Belegschaft b;
    const TMitarbeiter &anna = b.Neu("Berger", "Anna", 101);
    const TMitarbeiter &namensvetterin = b.Neu("Berger", "Anke", 101);
    const TMitarbeiter &ben = b.Neu("Abel", "Ben", 102);
    const TStrecke basis { &anna, 1, Kueche1, 1, 12, "Küche 1" };
    const std::string uid = KalenderUid(basis, "2026-12-21");

    TStrecke laenger = basis;
    laenger.bis = 20;
    EXPECT_EQ(KalenderUid(laenger, "2026-12-21"), uid);

    TStrecke spaeter = basis;
    spaeter.von = 2;
    TStrecke woanders = basis;
    woanders.spalte = Bueffet1;
    woanders.arbeitsplatz = "Büffet 1";
    TStrecke andere = basis;
    andere.mitarbeiter = &namensvetterin;
    TStrecke anderer = basis;
    anderer.mitarbeiter = &ben;
    std::set<std::string> uids { uid };
    for (const std::string &u : { KalenderUid(spaeter, "2026-12-21"),
             KalenderUid(woanders, "2026-12-21"), KalenderUid(andere, "2026-12-21"),
             KalenderUid(anderer, "2026-12-21"), KalenderUid(basis, "2026-12-22") })
        EXPECT_TRUE(uids.insert(u).second) << u;
    EXPECT_EQ(uid.substr(0, 18), "20261221T0730-101-");
}

struct Namensfall {
    const char *nachname;
    const char *vorname;
    int nr;
    const char *datei;
};

class Dateiname : public ::testing::TestWithParam<Namensfall>
{
};

TEST_P(Dateiname, IsNameFirstNameNumberWithUnsafeCharactersReplaced)
{
    TMitarbeiter m;
    m.SetNachname(GetParam().nachname);
    m.SetVorname(GetParam().vorname);
    m.SetPersNr(GetParam().nr);
    EXPECT_EQ(KalenderDateiname(m), GetParam().datei);
}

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
        return "Fall" + std::to_string(info.index);
    });

TEST(KalenderSchreiben, NamesakesGetFilesOfTheirOwnAndOneEmployeeAlone)
{
    TempVerzeichnis verzeichnis;
    Woche w({ 2026, 52 });
    TMitarbeiter &zweite = w.b.Neu("Berger", "Anna", 101);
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
    EXPECT_EQ(anzahlen, (std::vector<std::size_t> { 1, 1, 3 }));

    std::filesystem::create_directory("einer");
    EXPECT_EQ(KalenderSchreiben(u, "einer", Stempel, w.ben),
        (std::vector<std::string> { "einer/Müller_Ben_7.ics" }));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("einer"),
                  std::filesystem::directory_iterator()),
        1);
}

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
    std::filesystem::create_directory(alle.back());

    EXPECT_THROW(KalenderSchreiben(u, ".", SpaeterStempel), EDateiFehler);
    for (std::size_t i = 0; i + 1 < alle.size(); ++i)
        EXPECT_EQ(DateiLesen(alle[i]), vorher[i]) << alle[i];
    std::set<std::string> namen;
    for (const auto &eintrag : std::filesystem::directory_iterator("."))
        namen.insert(eintrag.path().filename().string());
    EXPECT_EQ(namen,
        (std::set<std::string> {
            "Berger_Anna_101.ics", "Berger_Anna_101_2.ics", "Müller_Ben_7.ics" }));
}

TEST(KalenderSchreiben, AWeekWithoutDatesOrAFileForAFolderIsAnError)
{
    TempVerzeichnis verzeichnis;
    Woche w({ 2026, 52 });
    const TWochenuebersicht mitDaten = w.Uebersicht();
    DateiSchreiben("datei", "x");
    EXPECT_THROW(KalenderSchreiben(mitDaten, "datei", Stempel), EDateiFehler);

    Belegschaft b;
    TMitarbeiter &anna = b.Neu("Berger", "Anna", 101);
    auto ohneDaten = ErzeugeStandardWoche();
    Geben(*ohneDaten, 1, Kueche1, 1, 2, &anna);
    const TWochenuebersicht u = Wochenuebersicht(*ohneDaten, b.Liste());
    EXPECT_THROW(KalenderText(u, u.zeilen[0], Stempel), EFehler);
}

} // namespace

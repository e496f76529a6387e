// What of a week left the house, kept in the plan file: the calendar
// export's events and the posted plan, and a file of the version before.

#include "PlaeneHilfen.h"

#include "uPlanablage.h"
#include "uSqlite.h"
#include "uVeroeffentlichung.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

const TKalenderwoche KW52 { 2026, 52 };
const TKalenderwoche KW53 { 2026, 53 };

TKalenderEintrag Ereignis(const char *uid, int sequenz, bool abgesagt)
{
    TKalenderEintrag e;
    e.Strecke = { 7, "M\xFCller", "J\xF6rg", 2, 750, 1020, "Spüle 1" };
    e.Uid = uid;
    e.Datei = "Müller_Jörg_7.ics";
    e.Nummer = 1;
    e.Titel = "Spüle 1 · Früh- und Spätschicht";
    e.Sequenz = sequenz;
    e.Stempel = 1797336000;
    e.Abgesagt = abgesagt;
    return e;
}

TEST_F(PlaeneTest, KalenderstandUndAushangKommenWieGeschriebenZurueck)
{
    const std::vector<TKalenderEintrag> stand
        = { Ereignis("a@personalplaner", 0, false), Ereignis("b@personalplaner", 3, true) };
    const TAushang aushang { "2026-12-18T14:05",
        { stand[0].Strecke, { 101, "Berger", "Anna", 1, 450, 840, "Küche 1" } } };
    {
        TPlanablage ablage(datei);
        TVeroeffentlichung v(ablage);
        v.KalenderStandHalten(KW52, stand);
        v.Aushaengen(KW52, aushang);
        // Posted again: the later one counts.
        v.Aushaengen(KW53, { "2026-12-25T09:00", {} });
        v.Aushaengen(KW53, { "2026-12-26T10:00", { stand[0].Strecke } });
    }
    TPlanablage leser(datei, TPlanablage::TModus::NurLesen);
    TVeroeffentlichung v(leser);
    EXPECT_EQ(v.KalenderStand(KW52), stand);
    EXPECT_TRUE(v.KalenderStand(KW53).empty());
    EXPECT_EQ(v.Aushang(KW52), aushang);
    EXPECT_EQ(v.Aushang(KW53), (TAushang { "2026-12-26T10:00", { stand[0].Strecke } }));
    EXPECT_THROW(v.Aushaengen(KW52, aushang), EPlandateiFehler);
}

TEST_F(PlaeneTest, EineDateiDerVorigenVersionWirdZumBearbeitenUmgestellt)
{
    {
        TPlanablage ablage(datei);
        // The tables of the posting's version and of the ones after it (the
        // contracts, the worked times) gone: the file as the version before
        // left it.
        ablage.Datenbank().Ausfuehren("DROP TABLE kalender_ereignis; DROP TABLE aushang; "
                                      "DROP TABLE aushang_strecke; DROP TABLE vertrag; "
                                      "DROP TABLE zeit_protokoll; DROP TABLE zeit_tag; "
                                      "PRAGMA user_version = "
            + std::to_string(TPlanablage::SchemaVersion - 3));
    }
    TPlanablage ablage(datei);
    EXPECT_EQ(ablage.Datenbank().Ausfuehren("PRAGMA user_version"),
        std::to_string(TPlanablage::SchemaVersion));
    TVeroeffentlichung v(ablage);
    EXPECT_TRUE(v.KalenderStand(KW52).empty());
    EXPECT_FALSE(v.Aushang(KW52).has_value());
    v.Aushaengen(KW52, { "2026-12-18T14:05", {} });
    EXPECT_EQ(v.Aushang(KW52), (TAushang { "2026-12-18T14:05", {} }));
}

} // namespace

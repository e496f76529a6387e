// A working session with a realistic staff, from start-up to closing, that
// goes through every command. In the sanitizer build LeakSanitizer checks the
// process when it ends, after the window is gone: ctest runs each test in a
// process of its own, so a leak anywhere in the session fails this test.
// (A check in the middle of the run is no good: fontconfig hides pointers to
// its caches until Qt shuts it down at exit.)

#include "FensterTest.h"

#include <QComboBox>

#include <cstdio>

namespace
{

constexpr int Anzahl = 200;

// 200 employees, not all of them fit for everything.
void Belegschaft200(const std::string &datei)
{
    Belegschaft b;
    for (int i = 1; i <= Anzahl; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "Name%03d", i);
        TMitarbeiter &m = b.Neu(name, "Vorname", i);
        if (i % 3 == 0)
            m.SetBueffet(0);
        if (i % 4 == 0)
            m.SetSpuele(0);
        if (i % 5 == 0)
            m.SetTag(6, 0);
        if (i % 7 == 0)
            m.SetFrueh(0);
        if (i % 11 == 0)
            m.SetStatus(2);
        m.SetSollstunden(8.0 + i % 33);
    }
    b.Speichern(datei);
}

} // namespace

TEST_F(FensterTest, RundgangDurchAlleBefehleOhneLeck)
{
    Belegschaft200("mit.dat");
    Starten();
    ASSERT_EQ(Zeilen("MitLBox").size(), Anzahl);

    // Staff commands.
    WaehleZeile(17);
    EXPECT_EQ(Text("NachnEdt"), QStringLiteral("Name018"));
    Tippe("VornEdt", QStringLiteral("Jörg"));
    Klicke("AendernBtn");
    Klicke("InitBtn");
    MaskeAusfuellen(QStringLiteral("Neumann"), QStringLiteral("Nina"), QStringLiteral("201"));
    Tippe("SollstundenEdt", QStringLiteral("20,5"));
    Tippe("IststundenEdt", QStringLiteral("0"));
    Haken("MontagCbox", true);
    Haken("KuecheCBox", true);
    Haken("FruehCbox", true);
    Klicke("MANeuBtn");
    Tippe("PersnrEdt", QStringLiteral("12a"));
    Klicke("MANeuBtn");
    EXPECT_EQ(dialoge.Texte().back(), QStringLiteral("'12a' ist kein gültiger Integerwert."));
    WaehleZeile(5);
    dialoge.AntworteNein();
    Klicke("LoeschenBtn");
    WaehleZeile(5);
    dialoge.AntworteJa();
    Klicke("LoeschenBtn");
    Klicke("LBoxA");
    EXPECT_EQ(Zeilen("MitLBox").size(), Anzahl);
    Klicke("SpeichernBtn");
    EXPECT_EQ(Status(), QStringLiteral("Mitarbeiterliste in mit.dat gespeichert"));
    dialoge.WaehleDatei(QStringLiteral("mit.dat"));
    // The same file again: every number twice, which is asked about.
    dialoge.AntworteJa();
    Klicke("LadenBtn");
    dialoge.BrichDateiwahlAb();
    Klicke("LadenBtn");
    Menue("Mitarbeiterliste1");
    EXPECT_EQ(Zeilen("MitLBox").size(), 2 * Anzahl);

    // The plan of every day, before and after more workplaces.
    auto *tage = Element<QComboBox>("TageCombo");
    ASSERT_NE(tage, nullptr);
    for (int runde = 0; runde < 2; ++runde) {
        Klicke("BerechnenBtn");
        EXPECT_FALSE(Status().isEmpty());
        for (int tag = 0; tag < tage->count(); ++tag) {
            WaehleEintrag("TageCombo", tag);
            EXPECT_EQ(Spalten(), 2 + 4 + 3 * runde);
            EXPECT_EQ(GitterZeilen(), 27);
        }
        Klicke("AktualisierenBtn");
        for (int art = 0; art < 3; ++art) {
            WaehleEintrag("APCombo", art);
            Klicke("APNeuBtn");
        }
        Klicke("APListAktualisierenBtn");
        EXPECT_EQ(Zeilen("APList").size(), 4 + 3 * (runde + 1));
    }
    Menue("Besetzungsliste1");
    Menue("Arbeitsplatzliste1");

    // Closing through the menu, then nothing of the session may be left. The
    // staff list was saved and loaded again; the planned hours since are the
    // kept week's, so closing asks nothing.
    const std::size_t gezeigt = dialoge.Gezeigt().size();
    Menue("Beenden1");
    EXPECT_EQ(dialoge.Gezeigt().size(), gezeigt);
    EXPECT_FALSE(Fenster().isVisible());
    Zerstoeren();
}

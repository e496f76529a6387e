// What enters the staff list is checked where it enters: a personnel number
// another employee holds (mask, "Laden", the window's start), a character
// that Windows-1252 cannot hold, and a damaged file at the start. A week is
// not kept while a number is held twice.

#include "FensterTest.h"

#include "uPlanablage.h"

#include <filesystem>
#include <random>

namespace
{

class StaffEingang : public FensterTest
{
protected:
    QString Zuletzt() const
    {
        return dialoge.Gezeigt().empty() ? QString() : dialoge.Gezeigt().back().text;
    }

    std::vector<std::int32_t> NummernInDatei(const std::string &datei)
    {
        std::vector<std::int32_t> nummern;
        const auto gelesen = DateiLesenAls(datei);
        for (const TMitarbeiter *m : gelesen->mitarbeiter)
            nummern.push_back(m->GetPersNr());
        return nummern;
    }

    static void KernMitSieben(const std::string &datei)
    {
        Belegschaft b;
        b.Neu("Kern", "Jo", 7);
        b.Speichern(datei);
    }
};

TEST_F(StaffEingang, NeuerEintragMitVergebenerNummerWirdAbgelehnt)
{
    DreiMitarbeiter("mit.dat");
    Starten();
    MaskeAusfuellen(QStringLiteral("Kern"), QStringLiteral("Jo"), QStringLiteral("7"));
    Klicke("MANeuBtn");
    EXPECT_EQ(Zuletzt(), QStringLiteral("Die Personalnummer 7 hat schon Meier, Anna."));
    EXPECT_EQ(Zeilen("MitLBox").size(), 3);
    // A free number is taken as before.
    Tippe("PersnrEdt", QStringLiteral("10"));
    Klicke("MANeuBtn");
    EXPECT_EQ(Zeilen("MitLBox").size(), 4);
}

TEST_F(StaffEingang, EintragAendernAufDieNummerEinesAnderenWirdAbgelehnt)
{
    DreiMitarbeiter("mit.dat");
    Starten();
    WaehleZeile(1);
    Tippe("PersnrEdt", QStringLiteral("9"));
    Klicke("AendernBtn");
    EXPECT_EQ(Zuletzt(), QStringLiteral("Die Personalnummer 9 hat schon Schmitt, Lena."));
    // Huber keeps his number: with it back in the mask nothing is asked
    // before the save, and the file holds each number once.
    Tippe("PersnrEdt", QStringLiteral("8"));
    const std::size_t gezeigt = dialoge.Gezeigt().size();
    Klicke("SpeichernBtn");
    EXPECT_EQ(dialoge.Gezeigt().size(), gezeigt);
    EXPECT_EQ(NummernInDatei("mit.dat"), (std::vector<std::int32_t> { 7, 8, 9 }));
}

TEST_F(StaffEingang, LadenNenntNummernDieDieListeSchonHat)
{
    DreiMitarbeiter("mit.dat");
    KernMitSieben("kern.dat");
    Starten();
    const QString frage = QStringLiteral(
        "Die Personalnummer 7 ist doppelt vergeben: Meier, Anna und Kern, Jo.\n\nBis jede Nummer "
        "nur einmal vergeben ist, werden keine Pläne gespeichert. Trotzdem laden?");

    // Nein: the list stays as it was.
    dialoge.WaehleDatei(QStringLiteral("kern.dat"));
    dialoge.AntworteNein();
    Klicke("LadenBtn");
    EXPECT_EQ(Zuletzt(), frage);
    Klicke("LBoxA");
    EXPECT_EQ(Zeilen("MitLBox").size(), 3);

    // The same file twice names every number of it.
    dialoge.WaehleDatei(QStringLiteral("mit.dat"));
    dialoge.AntworteNein();
    Klicke("LadenBtn");
    EXPECT_EQ(Zuletzt(),
        QStringLiteral("Die Personalnummern 7 (Meier, Anna und Meier, Anna), 8 (Huber, Karl und "
                       "Huber, Karl), 9 (Schmitt, Lena und Schmitt, Lena) sind doppelt "
                       "vergeben.\n\nBis jede Nummer nur einmal vergeben ist, werden keine Pläne "
                       "gespeichert. Trotzdem laden?"));

    // Ja: loaded, and the week is not kept while 7 is held twice.
    dialoge.WaehleDatei(QStringLiteral("kern.dat"));
    dialoge.AntworteJa();
    Klicke("LadenBtn");
    Klicke("LBoxA");
    EXPECT_EQ(Zeilen("MitLBox").size(), 4);
    Klicke("BerechnenBtn");
    EXPECT_EQ(Zuletzt(),
        QStringLiteral("Der Plan wird nicht gespeichert. Die Personalnummer 7 ist doppelt "
                       "vergeben: Meier, Anna und Kern, Jo."));
    if (std::filesystem::exists("plaene.db")) {
        TPlanablage ablage("plaene.db", TPlanablage::TModus::NurLesen);
        EXPECT_FALSE(ablage.LadeWoche({ 2026, 52 }));
    }
}

TEST_F(StaffEingang, StartMitDoppelterNummerWarnt)
{
    Belegschaft b;
    b.Neu("Meier", "Anna", 7);
    b.Neu("Kern", "Jo", 7);
    b.Speichern("mit.dat");
    Starten();
    EXPECT_EQ(Zuletzt(),
        QStringLiteral("Die Personalnummer 7 ist doppelt vergeben: Meier, Anna und Kern, "
                       "Jo.\n\nBis jede Nummer nur einmal vergeben ist, werden keine Pläne "
                       "gespeichert."));
    EXPECT_EQ(Zeilen("MitLBox").size(), 2);
}

TEST_F(StaffEingang, ZeichenAusserhalbVonWindows1252WirdVorDerUebernahmeGenannt)
{
    DreiMitarbeiter("mit.dat");
    const std::string vorher = DateiLesen("mit.dat");
    Starten();
    MaskeAusfuellen(QStringLiteral("Yılmaz"), QStringLiteral("Ayşe"), QStringLiteral("12"));
    Klicke("MANeuBtn");
    EXPECT_EQ(
        Zuletzt(), QStringLiteral("Das Zeichen „ı“ in „Yılmaz“ kann nicht gespeichert werden."));
    EXPECT_EQ(Zeilen("MitLBox").size(), 3);

    // In "Eintrag ändern" as well; the employee stays as he was.
    WaehleZeile(1);
    Tippe("OrtEdt", QStringLiteral("Łódź"));
    Klicke("AendernBtn");
    EXPECT_EQ(
        Zuletzt(), QStringLiteral("Das Zeichen „Ł“ in „Łódź“ kann nicht gespeichert werden."));
    Tippe("OrtEdt", QString());
    Klicke("SpeichernBtn");
    EXPECT_EQ(DateiLesen("mit.dat"), vorher);
}

struct Schaden {
    const char *name;
    std::function<std::string(const std::string &)> machen;
    // The start of the findings after "beschädigt oder keine Mitarbeiterdatei: ".
    QString befund;
};

void PrintTo(const Schaden &schaden, std::ostream *aus)
{
    *aus << schaden.name;
}

const Schaden Schaeden[] = {
    { "Text", [](const std::string &) { return std::string("Name;Vorname\nMeier;Anna\n"); },
        // "Name" as the count; the ';' as the first record's length byte.
        QStringLiteral("Satz 1 Nachname mit 59 Zeichen") },
    { "Abgeschnitten", [](const std::string &gut) { return gut.substr(0, 4 + 152 + 100); },
        QStringLiteral("Satz 2 unvollständig, Satz 3 fehlt") },
    { "AnzahlZuGross",
        [](const std::string &gut) {
            std::string kaputt = gut;
            kaputt[0] = 50;
            return kaputt;
        },
        QStringLiteral("Satz 4 bis 50 fehlen") },
    { "Zufall",
        [](const std::string &) {
            std::mt19937 zufall(3);
            std::string bytes(4 + 3 * 152, '\0');
            for (char &c : bytes)
                c = static_cast<char>(zufall());
            // A count that fits, so that the records are what is damaged.
            bytes.replace(0, 4, std::string("\x03\0\0\0", 4));
            return bytes;
        },
        QString() },
};

class SchadenBeimStart : public FensterTest, public ::testing::WithParamInterface<Schaden>
{
};

TEST_P(SchadenBeimStart, WirdGenanntUndNurAufWunschGeladen)
{
    DreiMitarbeiter("gut.dat");
    DateiSchreiben("mit.dat", GetParam().machen(DateiLesen("gut.dat")));
    const QString anfang
        = QStringLiteral("Die Datei mit.dat ist beschädigt oder keine Mitarbeiterdatei: ");
    for (const bool laden : { false, true }) {
        SCOPED_TRACE(laden);
        if (laden)
            dialoge.AntworteJa();
        else
            dialoge.AntworteNein();
        Starten();
        ASSERT_FALSE(dialoge.Gezeigt().empty());
        const QString frage = dialoge.Gezeigt().front().text;
        EXPECT_TRUE(frage.startsWith(anfang + GetParam().befund)) << frage.toStdString();
        EXPECT_TRUE(frage.endsWith(QStringLiteral(".\n\nTrotzdem laden?"))) << frage.toStdString();
        // Nein starts with an empty list; Ja with what the file holds.
        EXPECT_EQ(Zeilen("MitLBox").isEmpty(), !laden);
        Zerstoeren();
        dialoge.Vergessen();
    }
}

INSTANTIATE_TEST_SUITE_P(Fenster, SchadenBeimStart, ::testing::ValuesIn(Schaeden),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace

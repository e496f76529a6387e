// The interface is German whatever locale the system runs in: the same
// week shows the same texts in the window, in the overview's PDF and on the
// command line under the C locale and under de_DE.

#include "AusgabeHilfen.h"
#include "FensterTest.h"
#include "TempVerzeichnis.h"

#include <QComboBox>
#include <QLocale>

#include <array>
#include <clocale>
#include <cstdio>
#include <cstdlib>

namespace
{

struct Gebietsschema {
    const char *name;
    QLocale qt;
};

// Switches the process as a system running in that locale would start it:
// the C library's locale, Qt's default locale and the environment children
// inherit. Everything goes back at the end.
class SystemGebietsschema
{
public:
    explicit SystemGebietsschema(const Gebietsschema &g)
        : VorherC(std::setlocale(LC_ALL, nullptr))
        , VorherQt(QLocale())
        , VorherEnv(qgetenv("LC_ALL"))
    {
        Gesetzt = std::setlocale(LC_ALL, g.name) != nullptr;
        QLocale::setDefault(g.qt);
        qputenv("LC_ALL", g.name);
    }
    ~SystemGebietsschema()
    {
        std::setlocale(LC_ALL, VorherC.c_str());
        QLocale::setDefault(VorherQt);
        if (VorherEnv.isNull())
            qunsetenv("LC_ALL");
        else
            qputenv("LC_ALL", VorherEnv);
    }
    bool Gesetzt = false;

private:
    std::string VorherC;
    QLocale VorherQt;
    QByteArray VorherEnv;
};

// What personalplan prints for these arguments, run in the working
// directory with the environment of the test.
std::string Personalplan(const std::string &argumente)
{
    const std::string befehl = std::string(PERSONALPLAN) + " " + argumente + " 2>&1";
    std::FILE *rohr = ::popen(befehl.c_str(), "r");
    if (rohr == nullptr)
        return "popen failed";
    std::string aus;
    std::array<char, 4096> puffer {};
    std::size_t n = 0;
    while ((n = std::fread(puffer.data(), 1, puffer.size(), rohr)) > 0)
        aus.append(puffer.data(), n);
    ::pclose(rohr);
    return aus;
}

std::vector<std::string> TextZeilen(const std::string &text)
{
    std::vector<std::string> zeilen;
    std::size_t von = 0;
    for (std::size_t bis; (bis = text.find('\n', von)) != std::string::npos; von = bis + 1)
        zeilen.push_back(text.substr(von, bis - von));
    return zeilen;
}

class GebietsschemaTest : public FensterTest, public ::testing::WithParamInterface<Gebietsschema>
{
};

TEST_P(GebietsschemaTest, FensterPdfUndKommandozeileSchreibenDeutsch)
{
    const SystemGebietsschema system(GetParam());
    ASSERT_TRUE(system.Gesetzt) << "the locale " << GetParam().name
                                << " is missing on this machine: install the Debian package "
                                   "locales-all (scripts/install-deps)";
    // KW 51 has no holiday. She works Monday to Friday, one early shift of
    // 6,5 hours a day: 32,5 of her 38,5.
    SetzeHeute(std::chrono::year(2026) / 12 / 14);
    Belegschaft b;
    TMitarbeiter &teil = b.Neu("Teil", "Eva", 1);
    teil.SetSollstunden(38.5);
    teil.SetSamstag(0);
    b.Speichern("mit.dat");
    Starten();
    Klicke("BerechnenBtn");

    // The hours page: Soll, Soll der Woche and Geplant.
    auto *stunden = Element<QTableWidget>("StundenGrid");
    SeiteZeigen(stunden);
    ASSERT_EQ(stunden->rowCount(), 1);
    QStringList zeile;
    for (const int spalte : { 2, 4, 5, 7 })
        zeile << stunden->item(0, spalte)->text();
    EXPECT_EQ(zeile, QStringList({ "38,5", "38,5", "32,5", "-6" }));
    // The mask.
    SeiteZeigen(Element<QLineEdit>("IststundenEdt"));
    WaehleZeile(0);
    EXPECT_EQ(Text("SollstundenEdt"), QStringLiteral("38,5"));
    EXPECT_EQ(Text("IststundenEdt"), QStringLiteral("32,5"));
    // The plan page's day and the overview.
    EXPECT_EQ(Element<QComboBox>("TageCombo")->itemText(0), QStringLiteral("Montag, 14.12."));
    Menue("Wochenuebersicht1");
    auto *uebersicht = Element<QTableWidget>("UebersichtGrid");
    ASSERT_EQ(uebersicht->rowCount(), 1);
    EXPECT_EQ(uebersicht->horizontalHeaderItem(1)->text(), QStringLiteral("Mo 14.12."));
    EXPECT_EQ(
        uebersicht->item(0, uebersicht->columnCount() - 1)->text(), QStringLiteral("32,5 / 38,5"));

    // The notice-board printout.
    const QString pdf = QString::fromStdString(verzeichnis.Datei("aushang.pdf"));
    dialoge.WaehleDatei(pdf);
    Menue("UebersichtPdf1");
    const std::optional<QStringList> seiten = PdfSeitentexte(pdf);
    ASSERT_TRUE(seiten.has_value()) << "pdftotext is not installed";
    ASSERT_EQ(seiten->size(), 1);
    EXPECT_TRUE(seiten->at(0).contains(QStringLiteral("32,5 / 38,5")))
        << seiten->at(0).toStdString();
    EXPECT_TRUE(seiten->at(0).contains(QStringLiteral("Dienstplan KW 51/2026 · 14.12.–19.12.2026")))
        << seiten->at(0).toStdString();
    Zerstoeren();

    // The command line, in the same environment, on the week the window kept.
    const std::vector<std::string> konto
        = TextZeilen(Personalplan("--stunden --woche 2026-W51 --csv"));
    ASSERT_EQ(konto.size(), 2u);
    EXPECT_EQ(konto[1], "1;Teil;Eva;38,5;0;38,5;32,5;0;-6;-6");
    const std::string woche = Personalplan("--woche 2026-W51 --uebersicht");
    EXPECT_NE(woche.find("32,5 / 38,5"), std::string::npos) << woche;
    EXPECT_NE(woche.find("Mo 14.12.2026"), std::string::npos) << woche;
    // Files that want ISO dates get them.
    const std::string feiertage = Personalplan("--feiertage 2026 --land BY --csv");
    EXPECT_NE(feiertage.find("\n2026-12-25;1. Weihnachtstag\n"), std::string::npos) << feiertage;
}

INSTANTIATE_TEST_SUITE_P(Systeme, GebietsschemaTest,
    ::testing::Values(Gebietsschema { "C", QLocale::c() },
        Gebietsschema { "de_DE.UTF-8", QLocale(QLocale::German, QLocale::Germany) }),
    [](const ::testing::TestParamInfo<Gebietsschema> &info) {
        return info.index == 0 ? std::string("C") : std::string("de_DE");
    });

} // namespace

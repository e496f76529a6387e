// Saving where it cannot succeed: a read-only directory, a path that is a
// directory, a full disk and a write that stops half-way. Each time the user
// is told which file could not be made, the old file stays byte for byte as
// it was, no stray file is left, and the staff in memory is still whole, as a
// save after the fault is gone shows.

#include "FensterTest.h"
#include "KleinePlatte.h"

#include <QMessageBox>

#include <filesystem>
#include <memory>
#include <ostream>
#include <set>
#include <string>

namespace fs = std::filesystem;

namespace
{

const std::string Ziel = "platte/mit.dat";

enum class Fehler { NurLesen, Verzeichnis, PlatteVoll, Abbruch };

struct Fall {
    const char *name;
    Fehler fehler;
};

void PrintTo(const Fall &fall, std::ostream *os)
{
    *os << fall.name;
}

std::set<std::string> Inhalt(const std::string &verzeichnis)
{
    std::set<std::string> namen;
    for (const auto &eintrag : fs::directory_iterator(verzeichnis))
        namen.insert(eintrag.path().filename().string());
    return namen;
}

class Speicherfehler : public FensterTest, public ::testing::WithParamInterface<Fall>
{
protected:
    // The staff file on a disk of its own where the fault needs one.
    void Vorbereiten()
    {
        if (GetParam().fehler == Fehler::NurLesen || GetParam().fehler == Fehler::PlatteVoll) {
            std::string grund;
            platte = KleinePlatte::Einhaengen("platte", 64, grund);
            if (!platte)
                GTEST_SKIP() << "cannot mount a small disk here: " << grund;
        } else {
            fs::create_directory("platte");
        }
        DreiMitarbeiter(Ziel);
        alt = DateiLesen(Ziel);
        ASSERT_EQ(alt.size(), 4u + 3 * 152);
    }

    void FehlerHerbeifuehren()
    {
        switch (GetParam().fehler) {
        case Fehler::NurLesen:
            ASSERT_TRUE(platte->NurLesen());
            break;
        case Fehler::Verzeichnis:
            fs::rename(Ziel, "platte/beiseite.dat");
            fs::create_directory(Ziel);
            break;
        case Fehler::PlatteVoll:
            ASSERT_TRUE(platte->Fuellen());
            break;
        case Fehler::Abbruch:
            // The new file would be 460 bytes; 200 fit.
            grenze = std::make_unique<Dateigrenze>(200);
            ASSERT_TRUE(grenze->Aktiv());
            break;
        }
    }

    void FehlerBeheben()
    {
        switch (GetParam().fehler) {
        case Fehler::NurLesen:
            platte.reset();
            fs::create_directory("platte");
            break;
        case Fehler::Verzeichnis:
            fs::remove(Ziel);
            break;
        case Fehler::PlatteVoll:
            fs::remove("platte/.fuellung");
            break;
        case Fehler::Abbruch:
            grenze.reset();
            break;
        }
    }

    std::unique_ptr<KleinePlatte> platte;
    std::unique_ptr<Dateigrenze> grenze;
    std::string alt;
};

TEST_P(Speicherfehler, MeldetDenNamenUndVerliertNichts)
{
    DateiSchreiben("mit.dat", "");
    Vorbereiten();
    if (IsSkipped())
        return;
    Starten();
    dialoge.WaehleDatei(QString::fromStdString(Ziel));
    Klicke("LadenBtn");
    Klicke("LBoxA");
    const QStringList zeilen = Zeilen("MitLBox");
    ASSERT_EQ(zeilen.size(), 3);
    const QString status = Status();

    FehlerHerbeifuehren();
    const std::set<std::string> vorher = Inhalt("platte");
    Klicke("SpeichernBtn");
    const bool warDatei = GetParam().fehler != Fehler::Verzeichnis;
    const std::string danach = warDatei ? DateiLesen(Ziel) : std::string();
    const std::set<std::string> inhaltDanach = Inhalt("platte");
    grenze.reset();

    ASSERT_FALSE(dialoge.Gezeigt().empty());
    EXPECT_EQ(
        dialoge.Texte().back(), QStringLiteral("Datei platte/mit.dat kann nicht erstellt werden."));
    EXPECT_EQ(dialoge.Gezeigt().back().symbol, QMessageBox::Critical);
    EXPECT_EQ(Status(), status) << "no success reported";
    if (warDatei)
        EXPECT_EQ(danach, alt) << "the old file must stay as it was";
    else
        EXPECT_TRUE(fs::is_directory(Ziel) && fs::is_empty(Ziel));
    EXPECT_EQ(inhaltDanach, vorher) << "no temporary file left behind";
    Klicke("LBoxA");
    EXPECT_EQ(Zeilen("MitLBox"), zeilen);

    // Nothing of the staff was lost: once the fault is gone, the same file
    // is written.
    FehlerBeheben();
    Klicke("SpeichernBtn");
    EXPECT_EQ(Status(), QStringLiteral("Mitarbeiterliste in platte/mit.dat gespeichert"));
    EXPECT_EQ(DateiLesen(Ziel), alt);
}

INSTANTIATE_TEST_SUITE_P(Faelle, Speicherfehler,
    ::testing::Values(Fall { "SchreibgeschuetztesVerzeichnis", Fehler::NurLesen },
        Fall { "PfadIstEinVerzeichnis", Fehler::Verzeichnis },
        Fall { "VollePlatte", Fehler::PlatteVoll },
        Fall { "SchreibenBrichtMittendrinAb", Fehler::Abbruch }),
    [](const ::testing::TestParamInfo<Fall> &info) { return std::string(info.param.name); });

} // namespace

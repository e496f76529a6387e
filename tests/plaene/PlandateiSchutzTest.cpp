// What the user may do to the files beside an open plan: delete the lock
// file, copy another plan file over the open one, move or delete it. Never
// two writers, never a write reported that is not in the file at its path,
// and the shown week can be kept again.

#include "Belegschaft.h"
#include "PlaeneHilfen.h"

#include "uAbwesenheiten.h"
#include "uPlanBearbeiten.h"
#include "uStandardWoche.h"
#include "uWochenSpeicher.h"
#include "uWochenabbild.h"

#include <filesystem>
#include <functional>

namespace fs = std::filesystem;

namespace
{

const TKalenderwoche KW52 { 2026, 52 };

TEST_F(PlaeneTest, GeloeschteSperrdateiLaesstKeinenZweitenSchreiber)
{
    TPlanablage erste(datei);
    ASSERT_FALSE(erste.NurLesend());
    erste.SpeichereWoche(LeereWoche(KW52));
    ASSERT_TRUE(fs::remove(datei + "-sperre"));

    {
        TPlanablage zweite(datei);
        EXPECT_TRUE(zweite.NurLesend());
        EXPECT_EQ(zweite.NurLesendGrund(), EPlandateiFehler::NurLesend(datei).what());
        EXPECT_THROW(zweite.SpeichereWoche(LeereWoche(KW52)), EPlandateiFehler);
        EXPECT_THROW(TAbwesenheiten(zweite).Entfernen(1), EPlandateiFehler);
    }
    // The first keeps writing; once it is gone the next may write.
    erste.SchreibeAenderung(KW52, { { 1, 0, 1, Anna, true } });
    TGehalteneWoche erwartet = LeereWoche(KW52);
    erwartet.Setze(1, 0, 1, Anna, true);
    EXPECT_EQ(erste.LadeWoche(KW52), erwartet);
}

TEST_F(PlaeneTest, NachDemSchliessenDarfDerNaechsteSchreiben)
{
    {
        TPlanablage erste(datei);
        fs::remove(datei + "-sperre");
    }
    TPlanablage zweite(datei);
    EXPECT_FALSE(zweite.NurLesend());
    zweite.SpeichereWoche(LeereWoche(KW52));
}

struct Eingriff {
    const char *name;
    // Done to the open file at `datei`; `alt` is an older copy of it.
    std::function<void(const std::string &datei, const std::string &alt)> machen;
    EPlandateiFehler::TArt art;
};

void PrintTo(const Eingriff &eingriff, std::ostream *os)
{
    *os << eingriff.name;
}

const Eingriff Eingriffe[] = {
    { "UeberschriebenMitAlterKopie",
        [](const std::string &datei, const std::string &alt) { DateiSchreiben(datei, alt); },
        EPlandateiFehler::TArt::Ersetzt },
    { "AlteKopieDarueberVerschoben",
        [](const std::string &datei, const std::string &alt) {
            DateiSchreiben(datei + ".alt", alt);
            fs::rename(datei + ".alt", datei);
        },
        EPlandateiFehler::TArt::Ersetzt },
    { "Geloescht", [](const std::string &datei, const std::string &) { fs::remove(datei); },
        EPlandateiFehler::TArt::Geloescht },
    { "Umbenannt",
        [](const std::string &datei, const std::string &) {
            fs::rename(datei, datei + ".umbenannt");
        },
        EPlandateiFehler::TArt::Geloescht },
};

class FremderEingriff : public PlaeneTest, public ::testing::WithParamInterface<Eingriff>
{
protected:
    std::string Erwartet() const
    {
        return GetParam().art == EPlandateiFehler::TArt::Ersetzt
            ? EPlandateiFehler::Ersetzt(datei).what()
            : EPlandateiFehler::Geloescht(datei).what();
    }

    // Every kind of write is refused with the same reason, and the file at
    // the path is not changed by it.
    void AlleSchreibenAbgelehnt(TPlanablage &ablage)
    {
        const std::string vorher = DateiLesen(datei);
        const std::vector<std::function<void()>> schreiben {
            [&] {
                ablage.SchreibeAenderung(KW52, { { 2, 1, 5, Bernd, false } });
            },
            [&] {
                ablage.SpeichereWoche(LeereWoche({ 2026, 3 }));
            },
            [&] {
                TAbwesenheiten(ablage).Hinzufuegen({ 0, 4,
                    TDatum { std::chrono::year { 2026 } / 3 / 2 },
                    TDatum { std::chrono::year { 2026 } / 3 / 2 }, TAbwesenheitsArt::Krank, "" });
            },
        };
        for (std::size_t i = 0; i < schreiben.size(); ++i) {
            try {
                schreiben[i]();
                ADD_FAILURE() << "write " << i << " reported done";
            } catch (const EPlandateiFehler &fehler) {
                EXPECT_EQ(fehler.Art(), GetParam().art) << i;
                EXPECT_EQ(fehler.what(), Erwartet()) << i;
            }
        }
        EXPECT_EQ(DateiLesen(datei), vorher);
    }
};

TEST_P(FremderEingriff, WirdVorDemSchreibenErkannt)
{
    TPlanablage ablage(datei);
    ablage.SpeichereWoche(LeereWoche(KW52));
    const std::string alt = DateiLesen(datei);
    ablage.SchreibeAenderung(KW52, { { 1, 0, 1, Anna, true } });

    GetParam().machen(datei, alt);
    AlleSchreibenAbgelehnt(ablage);
    // It stays so: a second try is no more successful.
    AlleSchreibenAbgelehnt(ablage);
}

INSTANTIATE_TEST_SUITE_P(Plandatei, FremderEingriff, ::testing::ValuesIn(Eingriffe),
    [](const auto &info) { return std::string(info.param.name); });

// The window's way back: the file opened anew at its path, then either the
// shown week written into the new file (deleted) or the kept week reloaded
// and the unsaved change offered once more (replaced).
class Wiederherstellen : public PlaeneTest
{
protected:
    Wiederherstellen()
    {
        anna = &leute.Neu("M\xFCller", "Anna", 17);
        bernd = &leute.Neu("Meier", "Bernd", 4);
        DatenSetzen(*woche, KW52);
    }

    void Setzen(int tag, int spalte, int zeile, TMitarbeiter &m)
    {
        Einsetzen(*woche, { tag, spalte, zeile, zeile }, m);
    }

    Belegschaft leute;
    TMitarbeiter *anna = nullptr;
    TMitarbeiter *bernd = nullptr;
    std::unique_ptr<TWoche> woche = ErzeugeStandardWoche();
};

TEST_F(Wiederherstellen, GeloeschteDateiWirdNeuAngelegtMitDerGezeigtenWoche)
{
    TPlanablage ablage(datei);
    TWochenSpeicher speicher(ablage, KW52, std::nullopt);
    Setzen(1, 0, 1, *anna);
    speicher.Sichern(*woche);
    TAbwesenheiten(ablage).Hinzufuegen(
        { 0, 17, DatumVon(KW52, 1), DatumVon(KW52, 1), TAbwesenheitsArt::Urlaub, "" });
    fs::remove(datei);

    Setzen(2, 0, 1, *bernd);
    try {
        speicher.Sichern(*woche);
        FAIL() << "saved into a deleted file";
    } catch (const EPlandateiFehler &fehler) {
        ASSERT_EQ(fehler.Art(), EPlandateiFehler::TArt::Geloescht);
    }
    EXPECT_FALSE(fs::exists(datei));

    ablage.Neuoeffnen();
    ASSERT_FALSE(ablage.NurLesend());
    speicher.Abgleichen(std::nullopt);
    speicher.Sichern(*woche);
    TPlanablage leser(datei, TPlanablage::TModus::NurLesen);
    EXPECT_EQ(leser.LadeWoche(KW52), GehalteneAusWoche(*woche, KW52));
    // The absences went with the deleted file.
    EXPECT_TRUE(TAbwesenheiten(leser).Liste(17).empty());
}

TEST_F(Wiederherstellen, ErsetzteDateiWirdNeuGeladenUndDieAenderungAngeboten)
{
    TPlanablage ablage(datei);
    TWochenSpeicher speicher(ablage, KW52, std::nullopt);
    Setzen(1, 0, 1, *anna);
    speicher.Sichern(*woche);
    const TGehalteneWoche frueher = GehalteneAusWoche(*woche, KW52);
    const std::string alt = DateiLesen(datei);
    Setzen(1, 0, 2, *anna);
    speicher.Sichern(*woche);
    DateiSchreiben(datei, alt);

    // The change that fails: Bernd on Tuesday.
    Setzen(2, 1, 3, *bernd);
    EXPECT_THROW(speicher.Sichern(*woche), EPlandateiFehler);
    const TUngesichert offen = speicher.Ungesichert(*woche);
    ASSERT_EQ(offen.Bloecke.size(), 1u);
    EXPECT_FALSE(offen.Woche.has_value());

    ablage.Neuoeffnen();
    ASSERT_FALSE(ablage.NurLesend());
    const std::optional<TGehalteneWoche> gehalten = ablage.LadeWoche(KW52);
    ASSERT_EQ(gehalten, frueher);

    // Taken again: the old copy with Bernd's block on top.
    TGehalteneWoche neu = Nachgetragen(gehalten, KW52, offen);
    TGehalteneWoche erwartet = frueher;
    const TPlanPerson bernds = PlanPersonVon(*bernd);
    const TBlockAenderung &block = offen.Bloecke[0];
    erwartet.Setze(block.Tag, block.Platz, block.Block, bernds, block.Festgehalten);
    EXPECT_EQ(neu, erwartet);
    ablage.SpeichereWoche(neu);
    TPlanablage leser(datei, TPlanablage::TModus::NurLesen);
    EXPECT_EQ(leser.LadeWoche(KW52), erwartet);
}

TEST_F(Wiederherstellen, NeueArbeitsplaetzeWerdenAlsGanzeWocheAngeboten)
{
    TPlanablage ablage(datei);
    TWochenSpeicher speicher(ablage, KW52, std::nullopt);
    Setzen(1, 0, 1, *anna);
    speicher.Sichern(*woche);
    const std::string alt = DateiLesen(datei);
    DateiSchreiben(datei, alt);
    ablage.Neuoeffnen();
    speicher.Abgleichen(ablage.LadeWoche(KW52));
    EXPECT_TRUE(speicher.Ungesichert(*woche).Leer());

    woche->AddArbeitsplatz(std::string(ArtKueche), 13, 26);
    const TUngesichert offen = speicher.Ungesichert(*woche);
    ASSERT_TRUE(offen.Woche.has_value());
    EXPECT_EQ(Nachgetragen(ablage.LadeWoche(KW52), KW52, offen), GehalteneAusWoche(*woche, KW52));
}

} // namespace

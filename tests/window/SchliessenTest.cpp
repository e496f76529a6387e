// Closing with staff changes that were not saved: the question, and what each
// answer does to the window and the staff file.

#include "FensterTest.h"

#include <QAction>
#include <QWindow>

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>

namespace
{

const QString AenderungenFrage
    = QStringLiteral("Die Mitarbeiterliste wurde geändert. Änderungen speichern?");

enum class Antwort { Keine, Ja, Nein, Abbrechen };

struct SchliessFall {
    const char *name;
    bool aenderung;
    Antwort antwort;
    // The staff file has become a directory: saving fails.
    bool speichernScheitert;
    bool offenDanach;
    // Who is in the file afterwards; nothing when it is not a file.
    std::optional<QStringList> inDatei;
};

const QStringList Drei = { QStringLiteral("Meier Anna"), QStringLiteral("Huber Karl"),
    QStringLiteral("Schmitt Lena") };

const SchliessFall SchliessFaelle[] = {
    { "OhneAenderung", false, Antwort::Keine, false, false, Drei },
    // "Ja" saves as "Speichern" does: the filled mask becomes one more.
    { "Ja", true, Antwort::Ja, false, false,
        Drei + QStringList { QStringLiteral("Neu Nina"), QStringLiteral("Maske Max") } },
    { "Nein", true, Antwort::Nein, false, false, Drei },
    { "Abbrechen", true, Antwort::Abbrechen, false, true, Drei },
    { "JaUndSpeichernScheitert", true, Antwort::Ja, true, true, std::nullopt },
};

enum class Weg { MenueBeenden, Schliessknopf };

void PrintTo(const SchliessFall &fall, std::ostream *aus)
{
    *aus << fall.name;
}

class Schliessen : public FensterTest,
                   public ::testing::WithParamInterface<std::tuple<SchliessFall, Weg>>
{
};

TEST_P(Schliessen, FragtNurBeiAenderungenUndTutWasDieAntwortSagt)
{
    const auto &[fall, weg] = GetParam();
    DreiMitarbeiter("mit.dat");
    const std::string vorher = DateiLesen("mit.dat");
    Starten();
    if (fall.aenderung) {
        MaskeAusfuellen(QStringLiteral("Neu"), QStringLiteral("Nina"), QStringLiteral("3"));
        Klicke("MANeuBtn");
    }
    // A mask filled but not taken over is no change to the list.
    MaskeAusfuellen(QStringLiteral("Maske"), QStringLiteral("Max"), QStringLiteral("4"));
    if (fall.speichernScheitert) {
        std::filesystem::remove("mit.dat");
        std::filesystem::create_directory("mit.dat");
    }
    switch (fall.antwort) {
    case Antwort::Keine:
        break;
    case Antwort::Ja:
        dialoge.AntworteJa();
        break;
    case Antwort::Nein:
        dialoge.AntworteNein();
        break;
    case Antwort::Abbrechen:
        dialoge.AntworteAbbrechen();
        break;
    }

    if (weg == Weg::MenueBeenden)
        Menue("Beenden1");
    else
        Fenster().windowHandle()->close();

    QStringList erwartet;
    if (fall.aenderung)
        erwartet << AenderungenFrage;
    if (fall.speichernScheitert)
        erwartet << QStringLiteral("Datei mit.dat kann nicht erstellt werden.");
    EXPECT_EQ(dialoge.Texte(), erwartet);
    if (fall.aenderung) {
        const Dialoge::Anfrage &frage = dialoge.Gezeigt().front();
        EXPECT_EQ(frage.art, Dialoge::Art::Frage);
        EXPECT_EQ(frage.knoepfe, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    }
    EXPECT_EQ(Fenster().isVisible(), fall.offenDanach);
    if (fall.inDatei) {
        EXPECT_EQ(NamenInDatei("mit.dat"), *fall.inDatei);
        if (*fall.inDatei == Drei) {
            EXPECT_EQ(DateiLesen("mit.dat"), vorher);
        }
    } else {
        EXPECT_TRUE(std::filesystem::is_directory("mit.dat"));
    }
    if (fall.offenDanach) {
        // Nothing of the session was lost: the new employee is still listed.
        EXPECT_EQ(Zeilen("MitLBox").size(), fall.speichernScheitert ? 5 : 4);
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, Schliessen,
    ::testing::Combine(::testing::ValuesIn(SchliessFaelle),
        ::testing::Values(Weg::MenueBeenden, Weg::Schliessknopf)),
    [](const ::testing::TestParamInfo<std::tuple<SchliessFall, Weg>> &info) {
        return std::string(std::get<0>(info.param).name)
            + (std::get<1>(info.param) == Weg::MenueBeenden ? "_Menue" : "_Schliessknopf");
    });

// What the user did before closing, and whether the staff list then differs
// from what was last loaded or saved.
struct Sitzung {
    const char *name;
    std::function<void(FensterTest &)> tun;
    bool frage;
};

void NeuerEintrag(FensterTest &t)
{
    t.MaskeAusfuellen(QStringLiteral("Neu"), QStringLiteral("Nina"), QStringLiteral("3"));
    t.Klicke("MANeuBtn");
}

void ZeileLoeschen(FensterTest &t, int zeile)
{
    t.WaehleZeile(zeile);
    t.dialoge.AntworteJa();
    t.Klicke("LoeschenBtn");
}

const Sitzung Sitzungen[] = {
    { "NurAngesehen",
        [](FensterTest &t) {
            t.WaehleZeile(1);
            t.Klicke("LBoxA");
            t.Klicke("AktualisierenBtn");
        },
        false },
    { "Hinzugefuegt", NeuerEintrag, true },
    { "Geloescht", [](FensterTest &t) { ZeileLoeschen(t, 1); }, true },
    { "Geaendert",
        [](FensterTest &t) {
            t.WaehleZeile(1);
            t.Tippe("VornEdt", QStringLiteral("Karla"));
            t.Klicke("AendernBtn");
        },
        true },
    { "UnveraendertGeaendert",
        [](FensterTest &t) {
            t.WaehleZeile(1);
            t.Klicke("AendernBtn");
        },
        false },
    { "HinzugefuegtUndWiederGeloescht",
        [](FensterTest &t) {
            NeuerEintrag(t);
            ZeileLoeschen(t, 3);
        },
        false },
    { "HinzugefuegtUndGespeichert",
        [](FensterTest &t) {
            NeuerEintrag(t);
            t.Klicke("SpeichernBtn");
        },
        false },
    // Loading appends: a list as on disk stays so, an unsaved one unsaved.
    { "DazugeladenOhneAenderung",
        [](FensterTest &t) {
            DreiMitarbeiter("andere.dat");
            t.dialoge.WaehleDatei(QStringLiteral("andere.dat"));
            // The same three again: their numbers are named, and taken.
            t.dialoge.AntworteJa();
            t.Klicke("LadenBtn");
        },
        false },
    { "DazugeladenNachAenderung",
        [](FensterTest &t) {
            NeuerEintrag(t);
            DreiMitarbeiter("andere.dat");
            t.dialoge.WaehleDatei(QStringLiteral("andere.dat"));
            // The same three again: their numbers are named, and taken.
            t.dialoge.AntworteJa();
            t.Klicke("LadenBtn");
        },
        true },
    // Planning credits the employees' hours, but those are the kept week's:
    // the staff list the user keeps is as it was.
    { "WocheBesetzt", [](FensterTest &t) { t.Klicke("BerechnenBtn"); }, false },
    { "WocheBesetztUndHinzugefuegt",
        [](FensterTest &t) {
            t.Klicke("BerechnenBtn");
            NeuerEintrag(t);
        },
        true },
};

void PrintTo(const Sitzung &sitzung, std::ostream *aus)
{
    *aus << sitzung.name;
}

class Aenderungen : public FensterTest, public ::testing::WithParamInterface<Sitzung>
{
};

TEST_P(Aenderungen, GeaendertIstWasSichGegenuberDemLetztenLadenOderSpeichernUnterscheidet)
{
    DreiMitarbeiter("mit.dat");
    Starten();
    GetParam().tun(*this);
    const std::size_t vorher = dialoge.Gezeigt().size();
    if (GetParam().frage)
        dialoge.AntworteAbbrechen();

    Menue("Beenden1");

    EXPECT_EQ(dialoge.Gezeigt().size(), vorher + (GetParam().frage ? 1 : 0));
    EXPECT_EQ(Fenster().isVisible(), GetParam().frage);
}

INSTANTIATE_TEST_SUITE_P(Faelle, Aenderungen, ::testing::ValuesIn(Sitzungen),
    [](const ::testing::TestParamInfo<Sitzung> &info) { return std::string(info.param.name); });

} // namespace

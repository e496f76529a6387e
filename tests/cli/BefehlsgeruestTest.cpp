/*
 * Checks that a command added to the list takes part in reading arguments, in error messages and
 * in the help, and checks the layout of tables and CSV fields. TProbeBefehl plays the new command
 * and MitProbe puts it into a fresh list, while Befehle() supplies today's texts for comparison.
 * Expected texts are built from those, so a changed wording of today's usage or help does not
 * break the tests.
 */
#include "uArgumente.h"
#include "uBefehle.h"
#include "uTabelle.h"

#include <gtest/gtest.h>

#include <sstream>

namespace
{

// A command as a later one would be added, before the one that plans: options of its own, a line for
// the usage and one for the help, a mix it refuses.
class TProbeBefehl : public TBefehl
{
public:
    std::vector<TOption> Optionen() const override
    {
        // --probe stands alone; --wert takes a value, with the message for a bad one and the test
        // that decides it.
        return { { { "--probe" }, false, {}, {} },
            { { "--wert" }, true, "--wert braucht eine Zahl",
                [](TAuftrag &, const std::string &wert) {
                    // The search finds nothing to object to in an empty text either, so emptiness
                    // needs its own test.
                    return !wert.empty()
                        && wert.find_first_not_of("0123456789") == std::string::npos;
                } } };
    }
    bool Gewaehlt(const TAuftrag &auftrag) const override { return auftrag.Hat("--probe"); }
    std::string Widerspruch(const TAuftrag &auftrag) const override
    {
        // An empty string means no objection.
        return auftrag.Hat("--probe") && auftrag.csv ? "--probe gilt nicht mit --csv" : "";
    }
    std::string Aufruf() const override { return "       personalplan --probe [--wert N]\n"; }
    std::string Hilfe() const override { return "  --probe      nur zur Probe\n"; }
    int Ausfuehren(const TAuftrag &, std::ostream &, std::ostream &) const override
    {
        return AlleBesetzt;
    }
};

TBefehlsliste MitProbe()
{
    TBefehlsliste befehle = NeueBefehlsliste();
    // end() - 1 puts the probe before the last command, which therefore keeps its place at the
    // end.
    befehle.insert(befehle.end() - 1, std::make_unique<TProbeBefehl>());
    return befehle;
}

const std::string HeutigerAufruf = AufrufText(Befehle());
// Must stay below HeutigerAufruf: within one source file such constants are initialised from top
// to bottom.
const std::string ProbeAufruf = HeutigerAufruf + "       personalplan --probe [--wert N]\n";

} // namespace

TEST(Befehlsgeruest, OptionenEinesNeuenBefehlsStehenMitIhrenWertenImAuftrag)
{
    std::ostringstream fehler;
    const auto auftrag = Lesen(
        { "--wert", "1", "--probe", "--wert", "22", "--pruefen", "leute.dat" }, MitProbe(), fehler);
    ASSERT_TRUE(auftrag) << fehler.str();
    // An option without a value is kept as one empty string, while a repeated --wert keeps its
    // values in the order given. The built-in --pruefen sets its own field.
    EXPECT_EQ(auftrag->Werte("--probe"), std::vector<std::string> { "" });
    EXPECT_EQ(auftrag->Werte("--wert"), (std::vector<std::string> { "1", "22" }));
    EXPECT_FALSE(auftrag->Hat("--csv"));
    EXPECT_TRUE(auftrag->pruefen);
    EXPECT_EQ(auftrag->datei, "leute.dat");
    EXPECT_EQ(fehler.str(), "");
}

TEST(Befehlsgeruest, FehlerEinesNeuenBefehlsNennenSeinenAufruf)
{
    const struct {
        std::vector<std::string> argumente;
        std::string meldung;
    } faelle[] = {
        { { "--wert", "x" }, "--wert braucht eine Zahl" },
        { { "--wert" }, "--wert braucht eine Zahl" },
        { { "--probe", "--csv" }, "--probe gilt nicht mit --csv" },
        // The modes of old still come first.
        { { "--probe", "--stunden", "--halten", "--csv" },
            "--feiertage, --abwesenheiten-einlesen, --abwesenheiten, --stunden und --halten gehen "
            "nur einzeln" },
        { { "--proben" }, "Unbekannte Option --proben" },
    };
    for (const auto &fall : faelle) {
        std::ostringstream fehler;
        EXPECT_FALSE(Lesen(fall.argumente, MitProbe(), fehler)) << fall.meldung;
        // The whole output is compared, so a second message or a usage text without the probe's
        // line would fail too. A --wert with nothing after it gets the same message as one with a
        // bad value.
        EXPECT_EQ(fehler.str(), "personalplan: " + fall.meldung + "\n" + ProbeAufruf);
    }
}

TEST(Befehlsgeruest, HilfeEinesNeuenBefehlsFolgtDenOptionenVorDerHilfeZeileUndDemRueckgabewert)
{
    const std::string hilfe = HilfeText(MitProbe());
    const std::string heute = HilfeText(Befehle());
    // The line for -h and the return values stay last.
    const std::size_t ende = heute.find("  -h, --help");
    // Stops here if the line is not found, as substr(npos) below would throw.
    ASSERT_NE(ende, std::string::npos);
    // Today's usage is cut off the front and replaced by the one with the probe. If it were 100
    // characters long and the -h line began at 900, the middle piece would be the 800 characters
    // from 100 on.
    EXPECT_EQ(hilfe,
        ProbeAufruf + heute.substr(HeutigerAufruf.size(), ende - HeutigerAufruf.size())
            + "  --probe      nur zur Probe\n" + heute.substr(ende));
}

TEST(Befehlsgeruest, EinWertIstDasNaechsteArgumentUndNachDoppelstrichKommtDieDatei)
{
    std::ostringstream fehler;
    // --plaene takes the next argument as its value even when that looks like an option, so csv
    // stays unset.
    const auto plaene = Lesen({ "--plaene", "--csv" }, Befehle(), fehler);
    ASSERT_TRUE(plaene) << fehler.str();
    EXPECT_EQ(plaene->plaene, "--csv");
    EXPECT_FALSE(plaene->csv);

    const auto datei = Lesen({ "--", "--csv" }, Befehle(), fehler);
    ASSERT_TRUE(datei) << fehler.str();
    EXPECT_EQ(datei->datei, "--csv");
    EXPECT_TRUE(datei->dateiGenannt);
    EXPECT_FALSE(datei->csv);
}

TEST(Tabelle, SpaltenSoBreitWieIhreBreitesteZelleInZeichen)
{
    // The widths are 3, 6 and 4 with two blanks between columns; false sets a column to the right,
    // true to the left. Counted in bytes, "Krüger" would make its column 7 wide and shift the
    // others.
    EXPECT_EQ(Tabelle({ { "Nr", "Name", "Wert" }, { "7", "Krüger", "1,5" }, { "101", "Li", "12" } },
                  { false, true, false }),
        " Nr  Name    Wert\n"
        "  7  Krüger   1,5\n"
        "101  Li        12\n");
    // A last column to the left leaves no blanks at the line's end.
    EXPECT_EQ(Tabelle({ { "a", "bb" }, { "ccc", "d" } }, { true, true }), "a    bb\nccc  d\n");
    EXPECT_EQ(Tabelle({}, { true }), "");
}

TEST(Tabelle, CsvFelderMitTrennzeichenStehenInAnfuehrungszeichen)
{
    EXPECT_EQ(CsvFeld("Urlaub"), "Urlaub");
    EXPECT_EQ(CsvFeld("a;b"), "\"a;b\"");
    EXPECT_EQ(CsvFeld("sagt \"hallo\""), "\"sagt \"\"hallo\"\"\"");
    EXPECT_EQ(CsvFeld("zwei\nZeilen"), "\"zwei\nZeilen\"");
    // The empty last field still has its separator before it, so three fields give two semicolons
    // outside the quotation marks.
    EXPECT_EQ(CsvZeile({ "101", "a;b", "" }), "101;\"a;b\";\n");
}

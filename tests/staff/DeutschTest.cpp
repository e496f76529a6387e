// The German forms do not depend on the locale the process runs in: the
// command line and the planning floor format in plain C++, where printf and
// the streams would follow it.

#include "uDeutsch.h"
#include "uFehler.h"

#include <gtest/gtest.h>

#include <chrono>
#include <clocale>
#include <cmath>
#include <locale>
#include <string>

namespace
{

using namespace std::chrono;

// The C library's and the C++ library's global locale, for the scope.
class ProzessGebietsschema
{
public:
    // Asking setlocale with a null name changes nothing and returns the current name. That name is
    // copied into a std::string because a later setlocale call may overwrite the buffer it points
    // to.
    explicit ProzessGebietsschema(const char *name)
        : VorherC(std::setlocale(LC_ALL, nullptr))
        , VorherCpp(std::locale())
    {
        Gesetzt = std::setlocale(LC_ALL, name) != nullptr;
        // std::locale throws for a name it does not know, so it is built only once the C library
        // has accepted the same name.
        if (Gesetzt)
            std::locale::global(std::locale(name));
    }
    ~ProzessGebietsschema()
    {
        // The C++ locale goes back first: setting a named global locale also calls setlocale,
        // which would overwrite a C locale restored earlier.
        std::locale::global(VorherCpp);
        std::setlocale(LC_ALL, VorherC.c_str());
    }
    bool Gesetzt = false;

private:
    std::string VorherC;
    std::locale VorherCpp;
};

TEST(Deutsch, GleicheTexteInJedemGebietsschema)
{
    for (const char *name : { "C", "de_DE.UTF-8" }) {
        SCOPED_TRACE(name);
        const ProzessGebietsschema schema(name);
        // A failed assertion leaves the test at once; the destructor of schema still puts the old
        // locales back.
        ASSERT_TRUE(schema.Gesetzt) << "the locale " << name
                                    << " is missing on this machine: install the Debian package "
                                       "locales-all (scripts/install-deps)";
        // Built inside the loop, so that every text is formatted while the locale under test is in
        // force. Hours are rounded to two decimals, so -0.004 becomes a zero that must also lose
        // its sign; ZahlText keeps up to 15 significant digits, hence the fifteen threes for a
        // third.
        const struct {
            std::string text;
            const char *erwartet;
        } faelle[] = {
            { StundenText(32.5), "32,5" },
            { StundenText(-1.25), "-1,25" },
            { StundenText(1.0 / 3.0), "0,33" },
            { StundenText(-0.004), "0" },
            { StundenText(1234567.5), "1234567,5" },
            { ZahlText(6.5), "6,5" },
            { ZahlText(40), "40" },
            { ZahlText(1.0 / 3.0), "0,333333333333333" },
            { ZahlText(1e20), "1E+20" },
            { ZahlText(-2.5e-7), "-2,5E-07" },
            { ZahlText(NAN), "nan" },
            { ZahlText(-0.0), "0" },
            { Tagestext(2026y / December / 21), "Montag, 21.12." },
            { TagKurzText(2027y / January / 3), "So 03.01." },
            { Datumstext(2026y / February / 1), "01.02.2026" },
            { KwText(52, 2026), "KW 52/2026" },
            { std::string(Wochentag(4)), "Donnerstag" },
            { std::string(WochentagKurz(6)), "Sa" },
        };
        for (const auto &fall : faelle)
            EXPECT_EQ(fall.text, fall.erwartet);
    }
}

TEST(Deutsch, WochentageNurVonEinsBisSieben)
{
    // 0 and 8 lie directly outside the range from 1 to 7.
    for (const int tag : { 0, 8, -1 }) {
        EXPECT_THROW(Wochentag(tag), EBereichsfehler) << tag;
        EXPECT_THROW(WochentagKurz(tag), EBereichsfehler) << tag;
    }
}

} // namespace

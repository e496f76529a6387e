// "Ruhezeit beim Planen einhalten": the planner passes over whoever would
// start a day too soon after his last block of the day before.
#include "Belegschaft.h"
#include "Zufallsbelegschaft.h"
#include "uArbeitszeit.h"
#include "uMAListe.h"
#include "uStandardWoche.h"
#include "uTagesplan.h"

#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace
{

// Ebert works Monday's early shifts only; Frank works Monday and Tuesday. The
// planner gives Frank Monday's late shift of Büffet 1 and Tuesday's early
// one: 10.5 hours of rest.
void SpaetUndFrueh(Belegschaft &b)
{
    TMitarbeiter &ebert = b.Neu("Ebert", "Eva", 1);
    ebert.SetSpaet(0);
    ebert.SetSollstunden(6.5);
    for (int tag = 2; tag <= 6; ++tag)
        ebert.SetTag(tag, 0);
    TMitarbeiter &frank = b.Neu("Frank", "Eva", 2);
    frank.SetSollstunden(13);
    for (int tag = 3; tag <= 6; ++tag)
        frank.SetTag(tag, 0);
}

int Besetzt(const std::vector<TTagesplan> &tage)
{
    int besetzt = 0;
    for (const TTagesplan &tag : tage)
        for (const TPlanSpalte &spalte : tag.spalten)
            for (const TMitarbeiter *m : spalte.bloecke)
                besetzt += m != nullptr ? 1 : 0;
    return besetzt;
}

int Anzahl(const std::vector<TVerstoss> &verstoesse, TRegel regel)
{
    int anzahl = 0;
    for (const TVerstoss &v : verstoesse)
        anzahl += v.regel == regel ? 1 : 0;
    return anzahl;
}

// Who holds block `block` of the workplace `name` (Windows-1252) on that day.
const TMitarbeiter *Haelt(
    const std::vector<TTagesplan> &tage, int tag, const std::string &name, int block)
{
    for (const TPlanSpalte &spalte : tage[static_cast<std::size_t>(tag - 1)].spalten)
        if (spalte.name == name)
            return spalte.bloecke[static_cast<std::size_t>(block - 1)];
    ADD_FAILURE() << "no workplace " << name;
    return nullptr;
}

} // namespace

TEST(RuhezeitPlanen, DieOptionVermeidetDieZuKurzeRuheDesWoertlichenPlans)
{
    const std::string bueffet = "B\xFC"
                                "ffet 1";
    for (const bool einhalten : { false, true }) {
        SCOPED_TRACE(einhalten ? "on" : "off");
        Belegschaft b;
        SpaetUndFrueh(b);
        TMaListe &staff = b.Liste();
        const std::unique_ptr<TWoche> woche = ErzeugeStandardWoche();
        EXPECT_FALSE(woche->GetRuhezeitEinhalten());
        woche->SetRuhezeitEinhalten(einhalten);
        woche->Besetzen(staff);
        const std::vector<TTagesplan> tage = Wochenplan(*woche);
        const std::vector<TVerstoss> verstoesse = Pruefen(tage);

        const TMitarbeiter *frank = Haelt(tage, 1, bueffet, 26);
        ASSERT_NE(frank, nullptr);
        EXPECT_EQ(frank->GetNachname(), "Frank");
        if (!einhalten) {
            // The literal plan: Frank again from 7:30 on Tuesday.
            EXPECT_EQ(Haelt(tage, 2, bueffet, 1), frank);
            ASSERT_EQ(Anzahl(verstoesse, TRegel::Ruhezeit), 1);
        } else {
            // Nobody else works on Tuesday: the early blocks within the
            // rest stay open, Frank starts when his rest is over.
            EXPECT_EQ(Anzahl(verstoesse, TRegel::Ruhezeit), 0);
            for (int block = 1; block <= TagesBloecke; ++block)
                for (const TPlanSpalte &spalte : tage[1].spalten)
                    if (spalte.bloecke[static_cast<std::size_t>(block - 1)] == frank) {
                        EXPECT_TRUE(RuhezeitGenuegt({}, 26, block)) << block;
                    }
        }
    }
}

// On seeded random staff lists (those of the check's own tests): with the
// option on no plan breaks the rest time; with it off many do.
TEST(RuhezeitPlanen, ZufallswochenBrechenMitDerOptionKeineRuhezeit)
{
    int verstoesseAus = 0;
    int verstoesseAn = 0;
    int wochenAus = 0;
    int wochenAn = 0;
    int besetztAus = 0;
    int besetztAn = 0;
    constexpr unsigned Wochen = 150;
    for (unsigned seed = 1; seed <= Wochen; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        for (const bool einhalten : { false, true }) {
            std::mt19937 zufall(seed);
            TMaListe staff;
            ZufallsBelegschaft(zufall, staff, Zufall(zufall, 1, 16), 20);
            const std::unique_ptr<TWoche> woche = ErzeugeStandardWoche();
            woche->SetRuhezeitEinhalten(einhalten);
            woche->Besetzen(staff);
            const std::vector<TTagesplan> tage = Wochenplan(*woche);
            const int ruhe = Anzahl(Pruefen(tage), TRegel::Ruhezeit);
            (einhalten ? verstoesseAn : verstoesseAus) += ruhe;
            (einhalten ? wochenAn : wochenAus) += ruhe > 0 ? 1 : 0;
            (einhalten ? besetztAn : besetztAus) += Besetzt(tage);
            if (einhalten) {
                EXPECT_EQ(ruhe, 0);
            }
        }
    }
    // The figures the option is judged by.
    std::cout << "Ruhezeit over " << Wochen << " weeks: off " << verstoesseAus << " breaches in "
              << wochenAus << " weeks, " << besetztAus << " staffed blocks; on " << verstoesseAn
              << " breaches in " << wochenAn << " weeks, " << besetztAn << " staffed blocks\n";
    // The random lists do break the rest time without the option.
    EXPECT_GT(verstoesseAus, 0);
}

// Following a change with the check: after seeded random edits of planned
// weeks, re-checking only the days and employees a change touched gives
// exactly what a new check of the whole week gives.

#include "Zufallsbelegschaft.h"

#include "uArbeitsplatzArten.h"
#include "uArbeitszeit.h"
#include "uMAListe.h"
#include "uPlanStand.h"
#include "uStandardWoche.h"
#include "uTagesplan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace
{

// An employee who may work everywhere, early and late, on every day.
TMitarbeiter &Vielseitig(TMaListe &staff, std::string_view nachname, double soll)
{
    TMitarbeiter &m = staff.Lager().Neu();
    m.SetNachname(nachname);
    m.SetPersNr(staff.Count() + 1);
    m.SetKueche(1);
    m.SetBueffet(1);
    m.SetSpuele(1);
    m.SetFrueh(1);
    m.SetSpaet(1);
    for (int tag = ErsterTag; tag <= LetzterTag; ++tag)
        m.SetTag(tag, 1);
    m.SetSollstunden(soll);
    staff.Append(&m);
    return m;
}

// A breach as one line, with the employee by address, so that two
// namesakes do not pass for each other.
std::vector<std::string> Zeilen(const std::vector<TVerstoss> &verstoesse)
{
    std::vector<std::string> zeilen;
    for (const TVerstoss &v : verstoesse) {
        std::ostringstream zeile;
        zeile << v.tag << ' ' << v.mitarbeiter << ' ' << static_cast<int>(v.regel) << ' '
              << v.detail << ':';
        for (const TZelle &z : v.zellen)
            zeile << ' ' << z.tag << '/' << z.spalte << '/' << z.block;
        zeilen.push_back(zeile.str());
    }
    return zeilen;
}

TArbeitszeitRegeln ZufallsRegeln(std::mt19937 &zufall)
{
    TArbeitszeitRegeln regeln;
    regeln.MindestRuhezeit = Zufall(zufall, 10, 15);
    regeln.HoechstTageszeit = Zufall(zufall, 3, 10);
    regeln.PausePruefen = Zufall(zufall, 0, 1) == 1;
    regeln.PauseNach = Zufall(zufall, 2, 6);
    regeln.HoechstWochenzeit = Zufall(zufall, 10, 48);
    regeln.ErlaubtUeberSoll = Zufall(zufall, 0, 4) / 2.0;
    return regeln;
}

TAbwesenheitsFrage ZufallsAbwesenheiten(std::mt19937 &zufall)
{
    std::set<std::pair<std::int32_t, int>> weg;
    for (int i = Zufall(zufall, 0, 6); i > 0; --i)
        weg.insert({ Zufall(zufall, 1, 20), Zufall(zufall, ErsterTag, LetzterTag) });
    if (weg.empty())
        return {};
    return [weg](std::int32_t nr, int tag) {
        return weg.count({ nr, tag }) != 0 ? "Urlaub bis " + std::to_string(tag) + ".1."
                                           : std::string();
    };
}

TMitarbeiter *Irgendwer(std::mt19937 &zufall, TMaListe &staff)
{
    return staff.GetMitarbeiter(Zufall(zufall, 1, staff.Count()));
}

// One random change of the week or of an employee: which days it touched
// and whose own data it touched, as the caller knows them.
struct TAenderung {
    std::vector<int> tage;
    std::vector<const TMitarbeiter *> mitarbeiter;
};

TAenderung Aendern(std::mt19937 &zufall, TWoche &woche, TMaListe &staff)
{
    TAenderung aenderung;
    const int tag = Zufall(zufall, ErsterTag, LetzterTag);
    TTag &t = woche.GetTag(tag);
    TSchicht &schicht = t.GetSchicht(Zufall(zufall, 0, t.GetSchichtAnzahl() - 1));
    switch (Zufall(zufall, 0, 7)) {
    case 0:
    case 1:
    case 2: {
        // Someone into a run of blocks, perhaps where he already works.
        if (schicht.GetDauer() <= 0)
            break;
        TMitarbeiter *m = Irgendwer(zufall, staff);
        const int von = Zufall(zufall, 0, schicht.GetDauer() - 1);
        const int bis = std::min(schicht.GetDauer() - 1, von + Zufall(zufall, 0, 8));
        for (int i = von; i <= bis; ++i)
            schicht.SetBlock(i, m, Zufall(zufall, 0, 1) == 1);
        aenderung.tage.push_back(tag);
        break;
    }
    case 3: {
        // Blocks opened.
        if (schicht.GetDauer() <= 0)
            break;
        const int von = Zufall(zufall, 0, schicht.GetDauer() - 1);
        for (int i = von; i < std::min(schicht.GetDauer(), von + 5); ++i)
            schicht.SetBlock(i, nullptr, false);
        aenderung.tage.push_back(tag);
        break;
    }
    case 4: {
        // A whole day planned again.
        schicht.Leeren();
        t.GetSchicht(0).Leeren();
        aenderung.tage.push_back(tag);
        break;
    }
    case 5: {
        // A workplace more on one day: every later cell moves on.
        t.AddArbeitsplatz(ArtKueche, Zufall(zufall, 1, 13), 26);
        aenderung.tage.push_back(tag);
        break;
    }
    case 6: {
        // An employee's own data: target, status or a weekday.
        TMitarbeiter *m = Irgendwer(zufall, staff);
        switch (Zufall(zufall, 0, 2)) {
        case 0:
            m->SetSollstunden(Zufall(zufall, 0, 40));
            break;
        case 1:
            m->SetStatus(m->GetStatus() == 0 ? 1 : 0);
            break;
        default:
            m->SetTag(tag, m->GetTag(tag) == 1 ? 0 : 1);
        }
        aenderung.mitarbeiter.push_back(m);
        break;
    }
    default: {
        // Two days at once: a block moved from one day to another.
        const int anderer = Zufall(zufall, ErsterTag, LetzterTag);
        TSchicht &ziel = woche.GetTag(anderer).GetSchicht(0);
        if (schicht.GetDauer() <= 0 || ziel.GetDauer() <= 0)
            break;
        TMitarbeiter *m = schicht.GetBlock(0);
        schicht.SetBlock(0, nullptr, false);
        ziel.SetBlock(Zufall(zufall, 0, ziel.GetDauer() - 1), m, false);
        aenderung.tage = { tag, anderer };
        break;
    }
    }
    return aenderung;
}

void Belegschaft(std::mt19937 &zufall, TMaListe &staff)
{
    const int anzahl = Zufall(zufall, 4, 40);
    ZufallsBelegschaft(zufall, staff, anzahl, 20);
    // Namesakes with one number: ordered by where they first show.
    for (int i = 0; i < 2; ++i) {
        TMitarbeiter &zwilling = Vielseitig(staff, "Abel", 20.0);
        zwilling.SetVorname("Zwilling");
        zwilling.SetPersNr(21);
    }
}

// After each of a series of edits, the kept check brought up to date
// (told the days and employees by the edit, or by comparing plan states)
// lists the same breaches, and weighs candidates the same, as a new one.
TEST(PruefungAktualisieren, MatchesAFullCheckAfterEveryEdit)
{
    for (unsigned seed = 1; seed <= 150; ++seed) {
        std::mt19937 zufall(seed);
        TMaListe staff;
        Belegschaft(zufall, staff);
        auto woche = ErzeugeStandardWoche();
        for (int i = Zufall(zufall, 0, 3); i > 0; --i)
            woche->AddArbeitsplatz(ArtBueffet, Zufall(zufall, 1, 13), Zufall(zufall, 14, 26));
        woche->SetAbwesenheiten(ZufallsAbwesenheiten(zufall));
        woche->Besetzen(staff);
        const TArbeitszeitRegeln regeln = ZufallsRegeln(zufall);
        const bool ausStaenden = seed % 2 == 0;

        TArbeitszeitPruefung pruefung(*woche, regeln);
        for (int schritt = 0; schritt < 25; ++schritt) {
            const TPlanStand vorher = PlanStand(*woche, staff);
            TAenderung aenderung = Aendern(zufall, *woche, staff);
            if (ausStaenden) {
                // The plan states find the days; the employee's own data is
                // no part of them and is named by the edit.
                const TPlanUnterschied unterschied = Unterschied(vorher, PlanStand(*woche, staff));
                aenderung.tage = unterschied.tage;
            }
            const std::vector<TTagesplan> tage = Wochenplan(*woche);
            pruefung.Aktualisieren(tage, aenderung.tage, aenderung.mitarbeiter);
            const TArbeitszeitPruefung neu(*woche, regeln);
            ASSERT_EQ(Zeilen(pruefung.Verstoesse()), Zeilen(neu.Verstoesse()))
                << "seed " << seed << ", edit " << schritt;

            TMitarbeiter *m = Irgendwer(zufall, staff);
            const int tag = Zufall(zufall, ErsterTag, LetzterTag);
            const int spalte = Zufall(zufall, 0,
                static_cast<int>(tage[static_cast<std::size_t>(tag - 1)].spalten.size()) - 1);
            const int von = Zufall(zufall, 1, TagesBloecke);
            const TBloecke bloecke = BlockBereich(von, std::min(TagesBloecke, von + 6));
            ASSERT_EQ(Zeilen(pruefung.Kandidat(*m, tag, spalte, bloecke)),
                Zeilen(neu.Kandidat(*m, tag, spalte, bloecke)))
                << "seed " << seed << ", edit " << schritt;
        }
    }
}

// The plan states' difference names exactly the days whose cells changed
// and the employees whose hours changed.
TEST(PruefungAktualisieren, PlanStatesNameTheDaysAndEmployeesThatDiffer)
{
    TMaListe staff;
    TMitarbeiter &anna = Vielseitig(staff, "Anna", 39.0);
    TMitarbeiter &bert = Vielseitig(staff, "Bert", 39.0);
    Vielseitig(staff, "Carl", 39.0);
    auto woche = ErzeugeStandardWoche();
    woche->Besetzen(staff);
    const TPlanStand vorher = PlanStand(*woche, staff);
    EXPECT_TRUE(Unterschied(vorher, PlanStand(*woche, staff)).Leer());

    // Anna takes over Bert's first block on Thursday; both are credited.
    TSchicht &schicht = woche->GetTag(4).GetSchicht(2);
    TMitarbeiter *vorherDa = schicht.GetBlock(0);
    ASSERT_NE(vorherDa, nullptr);
    TMitarbeiter &neu = vorherDa == &anna ? bert : anna;
    schicht.SetBlock(0, &neu, true);
    vorherDa->AddIststunden(-0.5);
    neu.AddIststunden(0.5);
    const TPlanUnterschied unterschied = Unterschied(vorher, PlanStand(*woche, staff));
    EXPECT_EQ(unterschied.tage, std::vector<int> { 4 });
    EXPECT_EQ(std::set<const TMitarbeiter *>(
                  unterschied.mitarbeiter.begin(), unterschied.mitarbeiter.end()),
        (std::set<const TMitarbeiter *> { vorherDa, &neu }));

    // Pinning alone changes the day, nobody's hours.
    const TPlanStand gepinnt = PlanStand(*woche, staff);
    TSchicht &montag = woche->GetTag(1).GetSchicht(1);
    ASSERT_NE(montag.GetBlock(1), nullptr);
    montag.SetBlock(1, montag.GetBlock(1), true);
    const TPlanUnterschied nurTag = Unterschied(gepinnt, PlanStand(*woche, staff));
    EXPECT_EQ(nurTag.tage, std::vector<int> { 1 });
    EXPECT_TRUE(nurTag.mitarbeiter.empty());
}

} // namespace

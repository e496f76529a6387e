#pragma once

// January 2027 kept in a plan file, for the month's account and the payroll
// file (header only: the tests that use it link the plan file library).

#include "Belegschaft.h"
#include "GehalteneWochen.h"
#include "uAbwesenheiten.h"
#include "uBetriebskalender.h"
#include "uStundenkonto.h"
#include "uVertraege.h"
#include "uWochenSoll.h"

#include <array>
#include <chrono>
#include <map>
#include <utility>
#include <vector>

namespace januar2027
{

inline TDatum Datum(int jahr, unsigned monat, unsigned tag)
{
    return std::chrono::year { jahr } / std::chrono::month { monat } / std::chrono::day { tag };
}

// Hours per day Montag..Samstag.
using TTagesStunden = std::array<double, 6>;

inline const TPlanPerson Voll { 17, "Voll", "Vera" };
inline const TPlanPerson Teil { 4, "Teil", "Tom" };

inline void Person(Belegschaft &belegschaft, const TPlanPerson &p, double soll, int tage)
{
    TMitarbeiter &m = belegschaft.Neu(p.Nachname, p.Vorname, p.PersNr);
    m.SetSollstunden(soll);
    for (int tag = 1; tag <= 6; ++tag)
        m.SetTag(tag, tag <= tage ? 1 : 0);
}

// Keeps the week with each person's hours on a workplace of his own and his
// target; the credits follow from the closed days.
inline void Halten(TPlanablage &ablage, Belegschaft &belegschaft, TKalenderwoche kw,
    const std::vector<std::pair<TPlanPerson, TTagesStunden>> &plan,
    const std::map<TPlanPerson, double> &soll)
{
    TGehalteneWoche woche = LeereWoche(kw);
    woche.Arbeitsplaetze.resize(plan.size());
    for (std::size_t i = 0; i < plan.size(); ++i) {
        woche.Arbeitsplaetze[i].Art = "Küche";
        woche.Arbeitsplaetze[i].Name = "Küche " + std::to_string(i + 1);
        for (int tag = 1; tag <= 6; ++tag) {
            const int bloecke = static_cast<int>(plan[i].second[static_cast<std::size_t>(tag - 1)] * 2);
            for (int b = 1; b <= bloecke; ++b)
                woche.Setze(tag, static_cast<int>(i), b, plan[i].first, false);
        }
    }
    ablage.SpeichereWoche(woche);
    const TWochenLage lage = TBetriebskalender(ablage).Woche(kw);
    TGeschlosseneTage geschlossen {};
    for (std::size_t i = 0; i < geschlossen.size(); ++i)
        geschlossen[i] = lage[i].Geschlossen;
    std::vector<TSollEintrag> eintraege;
    for (const auto &[person, stunden] : soll)
        for (std::int32_t i = 1; i <= belegschaft.Liste().Count(); ++i) {
            const TMitarbeiter *m = belegschaft.Liste().GetMitarbeiter(i);
            if (m->GetPersNr() == person.PersNr)
                eintraege.push_back(
                    { person, stunden, WochenSollVon(*m, stunden, geschlossen, {}).Gutschrift });
        }
    TStundenkonto(ablage).SollHalten(kw, eintraege);
}

// In Bavaria (1.1. and 6.1. closed), kept from KW 52/2026 to KW 4/2027:
// Vera works 40 hours Montag..Freitag and is on leave 28.12.–08.01.; Tom
// works Montag..Donnerstag, 20 hours until his contract gives him 30 from
// 18.01., and is krank 11.01.–15.01.
inline void Halten(TPlanablage &ablage, Belegschaft &belegschaft)
{
    TBetriebskalender(ablage).SetzeLand("BY");
    Person(belegschaft, Voll, 40.0, 5);
    Person(belegschaft, Teil, 20.0, 4);
    const std::map<TPlanPerson, double> soll { { Voll, 40.0 }, { Teil, 20.0 } };
    const auto halten = [&](TKalenderwoche kw, TTagesStunden voll, TTagesStunden teil) {
        Halten(ablage, belegschaft, kw, { { Voll, voll }, { Teil, teil } }, soll);
    };
    halten({ 2026, 52 }, { 9, 8, 8, 8, 0, 0 }, { 5, 5, 5, 4, 0, 0 });
    halten({ 2026, 53 }, {}, { 5, 5, 5, 5, 0, 0 });
    halten({ 2027, 1 }, {}, { 5, 5, 0, 5, 0, 0 });
    halten({ 2027, 2 }, { 8, 8, 8, 8, 6, 0 }, {});
    halten({ 2027, 3 }, { 8, 8, 8, 8, 8, 4 }, { 8, 7.5, 7.5, 7.5, 0, 0 });
    halten({ 2027, 4 }, { 8, 8, 8, 8, 8, 0 }, { 7.5, 7.5, 7.5, 7.5, 0, 0 });
    const std::vector<TAbwesenheit> abwesenheiten {
        { 0, Voll.PersNr, Datum(2026, 12, 28), Datum(2027, 1, 8), TAbwesenheitsArt::Urlaub, "" },
        { 0, Teil.PersNr, Datum(2027, 1, 11), Datum(2027, 1, 15), TAbwesenheitsArt::Krank, "" },
    };
    TAbwesenheiten(ablage).AlleHinzufuegen(abwesenheiten);
    TStundenkonto(ablage).GutschriftenNachfuehren(abwesenheiten, belegschaft.Liste());
    TVertrag vertrag;
    vertrag.PersNr = Teil.PersNr;
    vertrag.GueltigAb = Datum(2026, 1, 1);
    vertrag.Wochenstunden = 20.0;
    vertrag.Art = TVertragsArt::Teilzeit;
    TVertraege(ablage).Setzen(vertrag, belegschaft.Liste());
    vertrag.GueltigAb = Datum(2027, 1, 18);
    vertrag.Wochenstunden = 30.0;
    TVertraege(ablage).Setzen(vertrag, belegschaft.Liste());
}

} // namespace januar2027

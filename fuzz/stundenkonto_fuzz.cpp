// The hours account over a few kept weeks of one year: people planned for
// any number of blocks, with any target and credit, some of them in several
// weeks. Each line must be what its rule says, worked out here by hand from
// what was kept: Geplant half an hour a block, WochenSoll the target less
// the credit, Differenz the planned hours and the credit less the target,
// Saldo the Differenz summed over the year's kept weeks up to this one;
// the lines sorted by number, and the hours page's Salden the last week's
// Saldo.

#include "FuzzHilfen.h"

#include "uFehler.h"
#include "uGehalteneWoche.h"
#include "uPlanablage.h"
#include "uStundenkonto.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace
{

constexpr int Jahr = 2026;

std::string Einlesen(const std::string &pfad)
{
    std::ifstream ein(pfad, std::ios::binary);
    std::ostringstream inhalt;
    inhalt << ein.rdbuf();
    return std::move(inhalt).str();
}

// The bytes of a new plan file as the program makes it.
const std::string &Vorlage()
{
    static const std::string bytes = [] {
        const std::string datei = FuzzVerzeichnis() + "/vorlage-stunden.db";
        {
            TPlanablage neu(datei);
        }
        return Einlesen(datei);
    }();
    return bytes;
}

double Stunden(FuzzedDataProvider &daten)
{
    if (daten.ConsumeBool())
        return daten.PickValueInArray<double>({ 0.0, 0.5, 13.0, 38.5, 40.0, 168.0, -8.0, 1e9 });
    return daten.ConsumeFloatingPointInRange<double>(-1e6, 1e6);
}

bool Nahe(double ist, double soll, double groesse)
{
    return std::fabs(ist - soll) <= 1e-9 * (groesse + 1.0);
}

struct Gehalten {
    TKalenderwoche kw;
    // Per person: blocks staffed, target, credit (the first entry counts).
    std::map<TPlanPerson, std::int64_t> bloecke;
    std::map<TPlanPerson, std::pair<double, double>> soll;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *bytes, std::size_t groesse)
{
    FuzzedDataProvider daten(bytes, groesse);
    const std::string datei = FuzzVerzeichnis() + "/stunden.db";
    std::filesystem::remove(datei + "-journal");
    SchreibeDatei(
        "stunden.db", reinterpret_cast<const std::uint8_t *>(Vorlage().data()), Vorlage().size());
    TPlanablage ablage(datei);

    // Up to five people; the same number may stand for two people (the
    // names differ), and the names take any Windows-1252 byte.
    std::vector<TPlanPerson> personen;
    const int anzahl = daten.ConsumeIntegralInRange(1, 5);
    for (int i = 0; i < anzahl; ++i)
        personen.push_back({ daten.ConsumeIntegralInRange<std::int32_t>(0, 3),
            "N" + std::to_string(i) + daten.ConsumeBytesAsString(2), "V" });

    std::vector<Gehalten> wochen;
    std::set<int> kws;
    const int wochenZahl = daten.ConsumeIntegralInRange(1, 4);
    for (int w = 0; w < wochenZahl; ++w) {
        const int nr = daten.ConsumeIntegralInRange(1, 53);
        if (!kws.insert(nr).second)
            continue;
        Gehalten g;
        g.kw = { Jahr, nr };
        TGehalteneWoche woche;
        woche.Woche = g.kw;
        const int plaetze = daten.ConsumeIntegralInRange(1, 3);
        for (int p = 0; p < plaetze; ++p)
            woche.Arbeitsplaetze.push_back({ "Platz " + std::to_string(p), "Küche" });
        // Runs of blocks for people picked at random, each block once.
        const int laeufe = daten.ConsumeIntegralInRange(0, 12);
        for (int l = 0; l < laeufe; ++l) {
            const TPlanPerson &wer
                = personen[daten.ConsumeIntegralInRange<std::size_t>(0, personen.size() - 1)];
            const int tag = daten.ConsumeIntegralInRange(1, 6);
            const int platz = daten.ConsumeIntegralInRange(0, plaetze - 1);
            const int von = daten.ConsumeIntegralInRange(1, PlanBloecke);
            const int bis = daten.ConsumeIntegralInRange(von, PlanBloecke);
            for (int b = von; b <= bis; ++b)
                woche.Setze(tag, platz, b, wer, daten.ConsumeBool());
        }
        for (int tag = 1; tag <= 6; ++tag)
            for (int platz = 0; platz < plaetze; ++platz)
                for (int b = 1; b <= PlanBloecke; ++b)
                    if (const TPlanPerson *p = woche.PersonIn(tag, platz, b))
                        ++g.bloecke[*p];
        ablage.SpeichereWoche(woche);

        std::vector<TSollEintrag> eintraege;
        for (const TPlanPerson &p : personen) {
            if (!daten.ConsumeBool())
                continue;
            const TSollEintrag e { p, Stunden(daten), Stunden(daten) };
            eintraege.push_back(e);
            g.soll.emplace(p, std::pair(e.Soll, e.Gutschrift));
        }
        TStundenkonto(ablage).SollHalten(g.kw, eintraege);
        wochen.push_back(std::move(g));
    }
    std::sort(wochen.begin(), wochen.end(),
        [](const Gehalten &a, const Gehalten &b) { return a.kw < b.kw; });

    std::map<TPlanPerson, std::pair<double, double>> saldo; // sum, sum of sizes
    for (const Gehalten &g : wochen) {
        for (const auto &[p, werte] : g.soll) {
            const auto gefunden = g.bloecke.find(p);
            const double geplant
                = gefunden == g.bloecke.end() ? 0.0 : 0.5 * static_cast<double>(gefunden->second);
            auto &[summe, umfang] = saldo[p];
            summe += geplant + werte.second - werte.first;
            umfang += std::fabs(geplant) + std::fabs(werte.second) + std::fabs(werte.first);
        }
        const std::vector<TStundenZeile> zeilen = TStundenkonto(ablage).Woche(g.kw);
        if (zeilen.size() != g.soll.size())
            Verletzt("Konto mit anderen Leuten als gehalten");
        for (std::size_t i = 0; i < zeilen.size(); ++i) {
            const TStundenZeile &z = zeilen[i];
            if (i > 0 && zeilen[i - 1].Person.PersNr > z.Person.PersNr)
                Verletzt("Konto nicht nach Nummer sortiert");
            const auto werte = g.soll.find(z.Person);
            if (werte == g.soll.end())
                Verletzt("Person im Konto, die die Woche nicht hält");
            const auto [soll, gutschrift] = werte->second;
            const auto gefunden = g.bloecke.find(z.Person);
            const double geplant
                = gefunden == g.bloecke.end() ? 0.0 : 0.5 * static_cast<double>(gefunden->second);
            if (z.Soll != soll || z.Gutschrift != gutschrift)
                Verletzt("Soll oder Gutschrift anders als gehalten");
            if (z.Geplant != geplant)
                Verletzt("Geplant nicht eine halbe Stunde je Block");
            const double umfang = std::fabs(soll) + std::fabs(gutschrift) + std::fabs(geplant);
            if (!Nahe(z.WochenSoll, soll - gutschrift, umfang))
                Verletzt("Wochensoll nicht Soll weniger Gutschrift");
            if (!Nahe(z.Differenz, geplant + gutschrift - soll, umfang))
                Verletzt("Differenz falsch");
            if (!Nahe(z.Saldo, saldo[z.Person].first, saldo[z.Person].second))
                Verletzt("Saldo nicht die Summe der Differenzen");
            // Of the planned hours, those on the week's holidays.
            if (z.Feiertag < 0.0 || z.Feiertag > geplant)
                Verletzt("Feiertagsstunden nicht Teil der geplanten");
        }
    }
    // The hours page: each person's Saldo as the last kept week says it.
    if (!wochen.empty()) {
        for (const auto &[p, wert] : TStundenkonto(ablage).Salden(wochen.back().kw)) {
            const auto gefunden = saldo.find(p);
            if (gefunden == saldo.end()
                || !Nahe(wert, gefunden->second.first, gefunden->second.second))
                Verletzt("Salden passen nicht zum Konto");
        }
    }
    return 0;
}

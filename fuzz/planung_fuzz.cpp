// A week planned from any staff file with any number of extra workplaces:
// no shift gets more than its blocks, every employee is credited half an
// hour per block he got, nobody is planned where he may not work nor in two
// places at the same time, and the same input plans the same week again.

#include "FuzzHilfen.h"

#include "uArbeitsplatzArten.h"
#include "uMAListe.h"
#include "uSchicht.h"
#include "uTag.h"
#include "uWoche.h"

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace
{

using Wochenplan = std::vector<std::vector<const TMitarbeiter *>>;

// The kind is the workplace's name up to its number.
std::string ArtVon(const std::string &name)
{
    const auto blank = name.rfind(' ');
    return blank == std::string::npos ? std::string() : name.substr(0, blank);
}

bool DarfDort(const TMitarbeiter &m, const std::string &art, int tag, bool frueh)
{
    const std::uint8_t kann = art == ArtBueffet ? m.GetBueffet()
        : art == ArtKueche                      ? m.GetKueche()
        : art == ArtSpuele                      ? m.GetSpuele()
                                                : 0;
    const bool zeit = frueh ? m.GetFrueh() != 0 : m.GetSpaet() != 0;
    return kann == 1 && zeit && m.GetTag(tag) == 1 && m.GetStatus() == 0 && m.GetSollstunden() > 0;
}

Wochenplan PlanePruefend(TWoche &woche, TMaListe &staff)
{
    const bool ergebnis = woche.Besetzen(staff);

    Wochenplan plan;
    bool alleVoll = true;
    std::unordered_map<const TMitarbeiter *, long> bloecke;
    for (int tag = 1; tag <= 6; ++tag) {
        TTag &tagDerWoche = woche.GetTag(tag);
        // Who works which block of the day, by block number (Beginn plus
        // the index in the staffing).
        std::set<std::pair<const TMitarbeiter *, std::int64_t>> imEinsatz;
        for (std::int32_t i = 0; i < tagDerWoche.GetSchichtAnzahl(); ++i) {
            TSchicht &schicht = tagDerWoche.GetSchicht(i);
            const std::string art = ArtVon(schicht.GetName());
            TPool &besetzung = schicht.GetBesetzung();
            if (besetzung.Count() > schicht.GetDauer())
                Verletzt("Schicht mit mehr Einträgen als Blöcken");
            alleVoll = alleVoll && besetzung.Count() == schicht.GetDauer();

            std::vector<const TMitarbeiter *> eintraege;
            std::int64_t block = schicht.GetBeginn();
            for (besetzung.First(); !besetzung.IsEnd(); besetzung.Next(), ++block) {
                const TMitarbeiter *m = besetzung.GetElement();
                if (!DarfDort(*m, art, tag, schicht.GetArt() == 0))
                    Verletzt("Mitarbeiter an einem Platz, an dem er nicht arbeiten darf");
                if (!imEinsatz.emplace(m, block).second)
                    Verletzt("Mitarbeiter zur selben Zeit in zwei Schichten");
                ++bloecke[m];
                eintraege.push_back(m);
            }
            plan.push_back(std::move(eintraege));
        }
    }
    if (ergebnis != alleVoll)
        Verletzt("Ergebnis der Woche passt nicht zu den Schichten");

    std::unordered_set<const TMitarbeiter *> inListe;
    for (staff.First(); !staff.IsEnd(); staff.Next()) {
        const TMitarbeiter *m = staff.GetElement();
        inListe.insert(m);
        const auto gefunden = bloecke.find(m);
        const long anzahl = gefunden == bloecke.end() ? 0 : gefunden->second;
        if (m->GetIststunden() != 0.5 * static_cast<double>(anzahl))
            Verletzt("Iststunden nicht die Hälfte der Blöcke");
    }
    for (const auto &eintrag : bloecke)
        if (inListe.count(eintrag.first) == 0)
            Verletzt("eingeplant, aber nicht in der Mitarbeiterliste");
    return plan;
}

} // namespace

// First byte: the number of extra workplaces (up to 63, more than a day's
// few employees can ever fill); one byte each for their kind; the rest is the
// staff file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *daten, std::size_t groesse)
{
    if (groesse == 0)
        return 0;
    const std::size_t extra = daten[0] % 64;
    if (groesse < 1 + extra)
        return 0;

    TMaListe staff;
    LadeAusBytes(staff, daten + 1 + extra, groesse - 1 - extra);

    // The window's start-up week, then the extra workplaces on all days.
    TWoche woche(1, ArtBueffet, 13, 26);
    woche.AddArbeitsplatz(ArtBueffet, 13, 26);
    woche.AddArbeitsplatz(ArtKueche, 13, 26);
    woche.AddArbeitsplatz(ArtSpuele, 13, 26);
    static constexpr std::string_view arten[] = { ArtBueffet, ArtKueche, ArtSpuele, "Lager" };
    for (std::size_t i = 0; i < extra; ++i)
        woche.AddArbeitsplatz(arten[daten[1 + i] % 4], 13, 26);

    const Wochenplan erster = PlanePruefend(woche, staff);
    if (PlanePruefend(woche, staff) != erster)
        Verletzt("dieselbe Woche zweimal verschieden besetzt");
    return 0;
}

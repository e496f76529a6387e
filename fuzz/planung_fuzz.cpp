// A week planned from any staff file with any number of extra workplaces:
// no shift gets more than its blocks, every employee is credited half an
// hour per block he got, nobody is planned where he may not work nor in two
// places at the same time, and the same input plans the same week again.
// Blocks assigned, cleared and pinned by hand survive the next planning as
// they were ("Lücken füllen": every staffed block), with the same rules.

#include "FuzzHilfen.h"

#include "uArbeitsplatzArten.h"
#include "uFehler.h"
#include "uMAListe.h"
#include "uPlanBearbeiten.h"
#include "uSchicht.h"
#include "uTag.h"
#include "uWoche.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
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

// Every staffed block: (day, shift, index) -> holder and pin.
using Belegung
    = std::map<std::tuple<int, std::int32_t, std::int32_t>, std::pair<const TMitarbeiter *, bool>>;

Belegung BelegungVon(TWoche &woche)
{
    Belegung belegung;
    for (int tag = 1; tag <= 6; ++tag) {
        TTag &t = woche.GetTag(tag);
        for (std::int32_t k = 0; k < t.GetSchichtAnzahl(); ++k)
            for (const TBlockEintrag &e : t.GetSchicht(k).GetBloecke())
                belegung[{ tag, k, e.index }] = { e.m, e.fest };
    }
    return belegung;
}

enum class Planung { Besetzen, LueckenFuellen };

Wochenplan PlanePruefend(TWoche &woche, TMaListe &staff, Planung planung = Planung::Besetzen)
{
    const Belegung vorher = BelegungVon(woche);
    const bool ergebnis
        = planung == Planung::Besetzen ? woche.Besetzen(staff) : woche.LueckenFuellen(staff);
    const Belegung nachher = BelegungVon(woche);
    for (const auto &[wo, eintrag] : vorher) {
        if (planung == Planung::Besetzen && !eintrag.second)
            continue;
        const auto gefunden = nachher.find(wo);
        if (gefunden == nachher.end() || gefunden->second != eintrag)
            Verletzt(planung == Planung::Besetzen ? "festgehaltener Block verändert"
                                                  : "besetzter Block beim Lückenfüllen verändert");
    }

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
            const std::vector<TBlockEintrag> belegt = schicht.GetBloecke();
            const auto anzahl = static_cast<std::int32_t>(belegt.size());
            if (anzahl > schicht.GetDauer())
                Verletzt("Schicht mit mehr Einträgen als Blöcken");
            alleVoll = alleVoll && anzahl == schicht.GetDauer();

            std::vector<const TMitarbeiter *> eintraege;
            std::set<std::int32_t> indexe;
            for (const TBlockEintrag &e : belegt) {
                const TMitarbeiter *m = e.m;
                const std::int64_t block = std::int64_t { schicht.GetBeginn() } + e.index;
                if (e.index < 0 || e.index >= schicht.GetDauer() || !indexe.insert(e.index).second)
                    Verletzt("Block außerhalb der Schicht oder doppelt");
                // By hand anyone may be pinned where the planner would not
                // put him; the planner's own blocks keep its rules.
                if (!e.fest && !DarfDort(*m, art, tag, schicht.GetArt() == 0))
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

// Changes by hand, four bytes each: day, workplace, first row and length,
// and whom to put there (0 pins what is there, 1 clears, others assign the
// staff list's employee, as far as he is not refused).
void VonHand(TWoche &woche, TMaListe &staff, const std::uint8_t *daten, std::size_t anzahl)
{
    for (std::size_t i = 0; i < anzahl; ++i) {
        const std::uint8_t *b = daten + 4 * i;
        const int tag = b[0] % 6 + 1;
        const int plaetze = woche.GetTag(tag).GetSchichtAnzahl() / 2;
        const int von = b[2] % 26 + 1;
        const TAuswahl auswahl { tag, b[1] % plaetze, von, std::min(26, von + b[2] / 26 % 6) };
        if (b[3] == 0) {
            Festhalten(woche, auswahl, true);
        } else if (b[3] == 1 || staff.Count() == 0) {
            Freigeben(woche, auswahl);
        } else {
            TMitarbeiter &m = *staff.GetMitarbeiter((b[3] - 2) % staff.Count() + 1);
            const TGrund grund = Hindernis(woche, auswahl, m);
            try {
                Einsetzen(woche, auswahl, m);
                if (grund.sperrt)
                    Verletzt("abgelehnte Einteilung doch eingesetzt");
            } catch (const EFehler &fehler) {
                if (!grund.sperrt || grund.text != fehler.what())
                    Verletzt("Einteilung ohne Grund abgelehnt");
            }
        }
    }
}

// First byte: the number of extra workplaces in its low six bits (up to 63,
// more than a day's few employees can ever fill); one byte each for their
// kind. When its top bit is set, a count of changes by hand follows, and
// four bytes for each. The rest is the staff file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *daten, std::size_t groesse)
{
    if (groesse == 0)
        return 0;
    const std::size_t extra = daten[0] % 64;
    if (groesse < 1 + extra)
        return 0;
    std::size_t kopf = 1 + extra;
    std::size_t vonHand = 0;
    if ((daten[0] & 0x80) != 0) {
        if (groesse < kopf + 1)
            return 0;
        vonHand = daten[kopf] % 32;
        kopf += 1;
        if (groesse < kopf + 4 * vonHand)
            return 0;
    }
    const std::uint8_t *aenderungen = daten + kopf;
    kopf += 4 * vonHand;

    TMaListe staff;
    LadeAusBytes(staff, daten + kopf, groesse - kopf);

    // The window's start-up week, then the extra workplaces on all days.
    TWoche woche(1, ArtBueffet, 13, 26);
    woche.AddArbeitsplatz(ArtBueffet, 13, 26);
    woche.AddArbeitsplatz(ArtKueche, 13, 26);
    woche.AddArbeitsplatz(ArtSpuele, 13, 26);
    static constexpr std::string_view arten[] = { ArtBueffet, ArtKueche, ArtSpuele, "Lager" };
    for (std::size_t i = 0; i < extra; ++i)
        woche.AddArbeitsplatz(arten[daten[1 + i] % 4], 13, 26);

    if (vonHand > 0) {
        PlanePruefend(woche, staff);
        VonHand(woche, staff, aenderungen, vonHand);
        PlanePruefend(woche, staff, Planung::LueckenFuellen);
        VonHand(woche, staff, aenderungen, vonHand);
    }
    const Wochenplan erster = PlanePruefend(woche, staff);
    if (PlanePruefend(woche, staff) != erster)
        Verletzt("dieselbe Woche zweimal verschieden besetzt");
    return 0;
}

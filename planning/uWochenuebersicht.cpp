/*
 * Builds the weekly overview in three passes. The first gives everyone on the staff list a row,
 * the second spreads the stretches of each day's plan over the rows, and the third adds absences
 * and targets, drops rows with nothing to show and sorts the rest. Rows are found by employee
 * pointer while they are collected, and by index once they are ranked.
 */
#include "uWochenuebersicht.h"

#include "uFehler.h"

#include <algorithm>
#include <string_view>
#include <tuple>
#include <unordered_map>

namespace
{

// German dictionary order: a letter with a diacritic sorts as its base
// letter, ß as "ss", and case does not count. Windows-1252 bytes in.
std::string Sortierschluessel(std::string_view ansi)
{
    // Indexed by the byte minus 0xC0, so it must keep exactly 64 characters: 0xFC reaches entry
    // 60, a 'u'. Bytes that become two letters are handled before the lookup.
    static constexpr std::string_view ab0xC0 = "aaaaaaaceeeeiiii"
                                               "dnooooo*ouuuuyts"
                                               "aaaaaaaceeeeiiii"
                                               "dnooooo/ouuuuyty";
    std::string schluessel;
    schluessel.reserve(ansi.size());
    for (const char zeichen : ansi) {
        // Where char is signed, bytes from 0x80 up would be negative and miss every comparison
        // below.
        const auto c = static_cast<unsigned char>(zeichen);
        if (c >= 'A' && c <= 'Z')
            schluessel += static_cast<char>(c - 'A' + 'a');
        else if (c == 0xDF)
            schluessel += "ss";
        else if (c == 0xC6 || c == 0xE6)
            schluessel += "ae";
        else if (c == 0x8C || c == 0x9C)
            schluessel += "oe";
        else if (c == 0x8A || c == 0x9A)
            schluessel += 's';
        else if (c == 0x8E || c == 0x9E)
            schluessel += 'z';
        else if (c >= 0xC0)
            schluessel += ab0xC0[c - 0xC0];
        else
            schluessel += zeichen;
    }
    return schluessel;
}

// The sort key of one row, built once instead of at every comparison. zeile is the row's index in
// the unsorted list.
struct TRang {
    std::string nachname;
    std::string vorname;
    std::string nachnameRoh;
    std::string vornameRoh;
    std::int32_t persNr;
    std::size_t zeile;
};

} // namespace

bool TUebersichtZeile::HatStrecken() const
{
    return std::any_of(
        tage.begin(), tage.end(), [](const TUebersichtTag &t) { return !t.strecken.empty(); });
}

const TUebersichtTag &TUebersichtZeile::Tag(int tag) const
{
    if (tag < ErsterTag || tag > LetzterTag)
        throw EBereichsfehler();
    return tage[static_cast<std::size_t>(tag - ErsterTag)];
}

double Wochensoll(const TWoche &woche, const TMitarbeiter &m)
{
    return woche.WochenSoll(m).WochenSoll();
}

TWochenuebersicht Wochenuebersicht(TWoche &woche, const TMaListe &staff)
{
    TWochenuebersicht uebersicht;
    std::vector<TUebersichtZeile> alle;
    std::unordered_map<const TMitarbeiter *, std::size_t> zeileVon;
    // The reference holds only until the next call, because a new row may move the vector's
    // storage.
    const auto zeileFuer = [&](const TMitarbeiter *m) -> TUebersichtZeile & {
        // alle.size() is the index the new row is about to get, so the row has to be appended
        // before anything else is.
        const auto [eintrag, neu] = zeileVon.try_emplace(m, alle.size());
        if (neu) {
            alle.emplace_back();
            alle.back().mitarbeiter = m;
        }
        return alle[eintrag->second];
    };

    // By index: the list's cursor belongs to whoever walks the list.
    alle.reserve(static_cast<std::size_t>(staff.Count()));
    // Gives people without blocks a row too; whether it is shown is decided below.
    for (std::int32_t i = 1; i <= staff.Count(); ++i)
        if (const TMitarbeiter *m = staff.GetMitarbeiter(i))
            zeileFuer(m);

    for (int tag = ErsterTag; tag <= LetzterTag; ++tag) {
        const std::size_t index = static_cast<std::size_t>(tag - ErsterTag);
        const TTagesplan plan = Tagesplan(woche.GetTag(tag));
        uebersicht.daten[index] = plan.datum;
        for (TStrecke &strecke : Strecken(plan)) {
            TUebersichtZeile &zeile = zeileFuer(strecke.mitarbeiter);
            // Both ends belong to the stretch: blocks 3 to 6 are four blocks, or 2 hours.
            zeile.geplant += 0.5 * (strecke.bis - strecke.von + 1);
            zeile.tage[index].strecken.push_back(std::move(strecke));
        }
    }

    std::vector<TRang> rang;
    rang.reserve(alle.size());
    for (std::size_t z = 0; z < alle.size(); ++z) {
        TUebersichtZeile &zeile = alle[z];
        const TMitarbeiter &m = *zeile.mitarbeiter;
        bool abwesend = false;
        for (int tag = ErsterTag; tag <= LetzterTag; ++tag) {
            TUebersichtTag &t = zeile.tage[static_cast<std::size_t>(tag - ErsterTag)];
            t.abwesenheit = woche.AbwesenheitsGrund(m.GetPersNr(), tag);
            abwesend = abwesend || !t.abwesenheit.empty();
            std::stable_sort(
                t.strecken.begin(), t.strecken.end(), [](const TStrecke &a, const TStrecke &b) {
                    return std::tie(a.von, a.spalte) < std::tie(b.von, b.spalte);
                });
        }
        zeile.soll = Wochensoll(woche, m);
        // Someone away all week whose target is fully credited has soll 0 and still gets his row
        // through the absence. Without blocks, absence or target the row is dropped.
        if (zeile.geplant > 0.0 || abwesend || zeile.soll > 0.0)
            rang.push_back(
                TRang { Sortierschluessel(m.GetNachname()), Sortierschluessel(m.GetVorname()),
                    m.GetNachname(), m.GetVorname(), m.GetPersNr(), z });
    }
    // The raw names decide only where the folded ones are equal, so two spellings of a name stay
    // in separate groups. The number comes last.
    std::stable_sort(rang.begin(), rang.end(), [](const TRang &a, const TRang &b) {
        return std::tie(a.nachname, a.vorname, a.nachnameRoh, a.vornameRoh, a.persNr)
            < std::tie(b.nachname, b.vorname, b.nachnameRoh, b.vornameRoh, b.persNr);
    });
    uebersicht.zeilen.reserve(rang.size());
    // Each index occurs once in rang, so no row is read after it has been moved out.
    for (const TRang &r : rang)
        uebersicht.zeilen.push_back(std::move(alle[r.zeile]));
    return uebersicht;
}

/*
 * Translates between the planner's TWoche, whose shifts point at employees, and TGehalteneWoche,
 * whose blocks hold an index into a list of persons. WocheAusGehaltener resolves those persons
 * against the staff list, and GehalteneAusWoche goes the opposite way; PlanPersonVon gives both
 * the same key. Shift 2p is the early and 2p + 1 the late shift of workplace p throughout.
 * AbwesenheitsFrage and GutschriftFrage expand a week's absences into single days and return
 * functions that answer from their own copy.
 */
#include "uWochenabbild.h"

#include "uStandardWoche.h"

#include <map>
#include <set>
#include <unordered_map>
#include <utility>

bool TGeladeneWoche::IstEhemalig(const TMitarbeiter *m) const
{
    if (m == nullptr || !Ehemalige)
        return false;
    for (std::int32_t i = 1; i <= Ehemalige->Count(); ++i)
        if (Ehemalige->GetMitarbeiter(i) == m)
            return true;
    return false;
}

void DatenSetzen(TWoche &woche, TKalenderwoche kalenderwoche)
{
    for (int tag = ErsterTag; tag <= LetzterTag; ++tag)
        woche.GetTag(tag).SetDatum(Datumstext(DatumVon(kalenderwoche, tag)));
}

TPlanPerson PlanPersonVon(const TMitarbeiter &m)
{
    return { m.GetPersNr(), m.GetNachname(), m.GetVorname() };
}

TGeladeneWoche WocheAusGehaltener(const TGehalteneWoche &gehalten, TMaListe &staff)
{
    TGeladeneWoche ergebnis;
    ergebnis.Ehemalige = std::make_unique<TMaListe>();
    const auto &plaetze = gehalten.Arbeitsplaetze;
    // front() below needs at least one workplace. For a standard week the loop over the workplaces
    // further down does not run, so it keeps its own names and gets no entries.
    if (plaetze.empty()) {
        ergebnis.Woche = ErzeugeStandardWoche();
    } else {
        ergebnis.Woche = std::make_unique<TWoche>(
            1, plaetze.front().Art, plaetze.front().FruehEnde, plaetze.front().SpaetEnde);
        // Starts at 1, as the constructor has already made the first workplace.
        for (std::size_t p = 1; p < plaetze.size(); ++p)
            ergebnis.Woche->AddArbeitsplatz(
                plaetze[p].Art, plaetze[p].FruehEnde, plaetze[p].SpaetEnde);
    }
    TWoche &woche = *ergebnis.Woche;
    DatenSetzen(woche, gehalten.Woche);

    // The first employee of the staff list with that number and name; the
    // others of the kept week get a stand-in each.
    std::map<TPlanPerson, TMitarbeiter *> personal;
    for (std::int32_t i = 1; i <= staff.Count(); ++i)
        if (TMitarbeiter *m = staff.GetMitarbeiter(i))
            personal.try_emplace(PlanPersonVon(*m), m);
    // `wer` and `ehemalig` run parallel to gehalten.Personen, so the person index in a block can
    // be used on both directly.
    std::vector<TMitarbeiter *> wer(gehalten.Personen.size(), nullptr);
    std::vector<bool> ehemalig(gehalten.Personen.size(), false);
    for (std::size_t i = 0; i < gehalten.Personen.size(); ++i) {
        const TPlanPerson &person = gehalten.Personen[i];
        if (const auto gefunden = personal.find(person); gefunden != personal.end()) {
            wer[i] = gefunden->second;
            continue;
        }
        TMitarbeiter &m = ergebnis.Ehemalige->Lager().Neu();
        m.SetPersNr(person.PersNr);
        m.SetNachname(person.Nachname);
        m.SetVorname(person.Vorname);
        m.SetStatus(1);
        ergebnis.Ehemalige->Append(&m);
        wer[i] = &m;
        ehemalig[i] = true;
    }

    for (int tag = ErsterTag; tag <= LetzterTag; ++tag) {
        TTag &t = woche.GetTag(tag);
        for (std::size_t p = 0; p < plaetze.size(); ++p) {
            for (int teil = 0; teil < 2; ++teil) {
                TSchicht &schicht = t.GetSchicht(static_cast<std::int32_t>(2 * p) + teil);
                // The constructor and AddArbeitsplatz were given only kind and end times, so the
                // kept name is set here, on both shifts of each day.
                schicht.SetName(plaetze[p].Name);
                std::vector<TBlockEintrag> bloecke;
                // The shift times decide which blocks are read; the limits 1..PlanBloecke keep the
                // access within the grid of the kept week.
                for (std::int32_t block = schicht.GetBeginn();
                     block <= schicht.GetEnde() && block >= 1 && block <= PlanBloecke; ++block) {
                    const TPlanBlock &b = gehalten.Block(tag, static_cast<int>(p), block);
                    // A person index past the end of the list is treated like an open block.
                    if (b.Offen() || b.Person >= static_cast<std::int32_t>(wer.size()))
                        continue;
                    const auto i = static_cast<std::size_t>(b.Person);
                    bloecke.push_back(
                        { block - schicht.GetBeginn(), wer[i], b.Festgehalten || ehemalig[i] });
                }
                schicht.SetBloecke(std::move(bloecke));
            }
        }
    }
    return ergebnis;
}

// The reverse of WocheAusGehaltener. Only the end times of the two shifts are kept, not where they
// begin, so the beginnings have to follow from the workplace when the week is rebuilt.
TGehalteneWoche GehalteneAusWoche(TWoche &woche, TKalenderwoche kalenderwoche)
{
    TGehalteneWoche gehalten;
    gehalten.Woche = kalenderwoche;
    TTag &ersterTag = woche.GetTag(ErsterTag);
    const std::int32_t plaetze = ersterTag.GetSchichtAnzahl() / 2;
    for (std::int32_t p = 0; p < plaetze; ++p) {
        const TSchicht &frueh = ersterTag.GetSchicht(2 * p);
        const TSchicht &spaet = ersterTag.GetSchicht(2 * p + 1);
        TPlanArbeitsplatz platz;
        platz.Name = frueh.GetName();
        platz.Art = frueh.ArtVonName();
        platz.FruehEnde = frueh.GetEnde();
        platz.SpaetEnde = spaet.GetEnde();
        gehalten.Arbeitsplaetze.push_back(std::move(platz));
    }
    // Each employee's index in Personen, looked up once: a large week has
    // tens of thousands of blocks and thousands of people.
    std::unordered_map<const TMitarbeiter *, std::int32_t> personIndex;
    for (int tag = ErsterTag; tag <= LetzterTag; ++tag) {
        TTag &t = woche.GetTag(tag);
        // Day 1 sets the number of workplaces; the second condition stops the access on a day that
        // has fewer shifts.
        for (std::int32_t s = 0; s < 2 * plaetze && s < t.GetSchichtAnzahl(); ++s) {
            const TSchicht &schicht = t.GetSchicht(s);
            for (const TBlockEintrag &e : schicht.GetBloecke()) {
                // Turns the index within the shift back into the block number of the day: index 2
                // in a shift beginning at 14 is block 16.
                const std::int32_t block = schicht.GetBeginn() + e.index;
                // Entries without an employee are not copied; their blocks keep the initial state
                // of the kept week.
                if (e.m == nullptr || block < 1 || block > PlanBloecke)
                    continue;
                // The 0 is only a placeholder, replaced at once for an employee met for the first
                // time. Someone with 40 blocks costs one PersonIndex call and 39 hash lookups.
                const auto [eintrag, neu] = personIndex.try_emplace(e.m, 0);
                if (neu)
                    eintrag->second = gehalten.PersonIndex(PlanPersonVon(*e.m));
                TPlanBlock &b = gehalten.Block(tag, static_cast<int>(s / 2), block);
                b.Person = eintrag->second;
                b.Festgehalten = e.fest;
            }
        }
    }
    return gehalten;
}

// Builds a table by personnel number and day. The function returned owns it, so absences changed
// later show only after this is called again and the new function is set.
TAbwesenheitsFrage AbwesenheitsFrage(TAbwesenheiten &abwesenheiten, TKalenderwoche kalenderwoche)
{
    std::map<std::pair<std::int32_t, int>, std::string> gruende;
    const std::vector<TAbwesenheit> liste = abwesenheiten.ImZeitraum(
        DatumVon(kalenderwoche, ErsterTag), DatumVon(kalenderwoche, LetzterTag));
    for (int tag = ErsterTag; tag <= LetzterTag; ++tag) {
        const TDatum datum = DatumVon(kalenderwoche, tag);
        // As sys_days the dates compare as day counts. Both ends belong to the absence: one from
        // day 3 to day 5 gives entries for 3, 4 and 5, and one begun before the week counts from
        // day 1.
        const auto tageszahl = std::chrono::sys_days(datum);
        // Ordered by Von: the one that began first names the reason.
        for (const TAbwesenheit &a : liste)
            if (std::chrono::sys_days(a.Von) <= tageszahl
                && tageszahl <= std::chrono::sys_days(a.Bis))
                gruende.try_emplace({ a.PersNr, tag }, Grundtext(a));
    }
    // An empty std::function, which must be tested before the call, since calling it throws
    // std::bad_function_call. It tells the week that nobody is away.
    if (gruende.empty())
        return {};
    return [gruende = std::move(gruende)](std::int32_t persNr, int tag) {
        const auto gefunden = gruende.find({ persNr, tag });
        return gefunden == gruende.end() ? std::string() : gefunden->second;
    };
}

TGutschriftFrage GutschriftFrage(TAbwesenheiten &abwesenheiten, TKalenderwoche kalenderwoche)
{
    // A set suffices, since only yes or no is asked: two counting absences on one day make one
    // entry, and one that does not count cannot hide another that does.
    std::set<std::pair<std::int32_t, int>> gezaehlt;
    const std::vector<TAbwesenheit> liste = abwesenheiten.ImZeitraum(
        DatumVon(kalenderwoche, ErsterTag), DatumVon(kalenderwoche, LetzterTag));
    for (int tag = ErsterTag; tag <= LetzterTag; ++tag) {
        const auto tageszahl = std::chrono::sys_days(DatumVon(kalenderwoche, tag));
        for (const TAbwesenheit &a : liste)
            if (ZaehltFuerSoll(a.Art) && std::chrono::sys_days(a.Von) <= tageszahl
                && tageszahl <= std::chrono::sys_days(a.Bis))
                gezaehlt.insert({ a.PersNr, tag });
    }
    // Empty here also when there are absences but none of them counts, so this function can be
    // empty while the one from AbwesenheitsFrage is not.
    if (gezaehlt.empty())
        return {};
    return [gezaehlt = std::move(gezaehlt)](std::int32_t persNr, int tag) {
        return gezaehlt.contains({ persNr, tag });
    };
}

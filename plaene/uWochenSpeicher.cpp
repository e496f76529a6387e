/*
 * Carries an edited week into the plan file with as little writing as possible, and fills a week
 * from the one before. TWochenSpeicher remembers the week as the file holds it, and Sichern
 * compares the edited week with that copy to choose between no write, single blocks and the whole
 * week. The copy moves on after a successful write, or through Abgleichen. Ungesichert collects
 * the same differences without writing, and Nachgetragen applies them to another state of the
 * week.
 */
#include "uWochenSpeicher.h"

#include "uFehler.h"
#include "uPlanBearbeiten.h"
#include "uPlanablage.h"
#include "uStandardWoche.h"
#include "uTagesplan.h"
#include "uWochenabbild.h"

#include <algorithm>
#include <map>
#include <set>

namespace
{

// Compares position by position, so two workplaces that changed places count as different. That is
// needed because a TBlockAenderung names its workplace by index.
bool GleichePlaetze(const TGehalteneWoche &a, const TGehalteneWoche &b)
{
    if (a.Arbeitsplaetze.size() != b.Arbeitsplaetze.size())
        return false;
    for (std::size_t p = 0; p < a.Arbeitsplaetze.size(); ++p) {
        const TPlanArbeitsplatz &x = a.Arbeitsplaetze[p];
        const TPlanArbeitsplatz &y = b.Arbeitsplaetze[p];
        if (x.Name != y.Name || x.Art != y.Art || x.FruehEnde != y.FruehEnde
            || x.SpaetEnde != y.SpaetEnde)
            return false;
    }
    return true;
}

// The blocks of `neu` that differ from `alt`; both have the same workplaces.
std::vector<TBlockAenderung> Unterschiede(const TGehalteneWoche &alt, const TGehalteneWoche &neu)
{
    // The people of `alt` by their index in `neu` (-1: not there), so that
    // the blocks of a large week compare as numbers, not as names.
    std::map<TPlanPerson, std::int32_t> neuIndex;
    for (std::size_t i = 0; i < neu.Personen.size(); ++i)
        neuIndex.try_emplace(neu.Personen[i], static_cast<std::int32_t>(i));
    // Translates a person's index in `alt` to that in `neu`: someone at 2 before and at 0 now is
    // the same person, and such a block is no change.
    std::vector<std::int32_t> inNeu;
    inNeu.reserve(alt.Personen.size());
    for (const TPlanPerson &person : alt.Personen) {
        const auto gefunden = neuIndex.find(person);
        inNeu.push_back(gefunden != neuIndex.end() ? gefunden->second : -1);
    }
    // Guards the index before it is used on inNeu or Personen; open blocks name no person and
    // pass.
    auto pruefen = [](const TGehalteneWoche &woche, const TPlanBlock &b) {
        if (!b.Offen() && b.Person >= static_cast<std::int32_t>(woche.Personen.size()))
            throw EBereichsfehler();
    };

    std::vector<TBlockAenderung> aenderungen;
    for (int tag = 1; tag <= PlanTage; ++tag) {
        for (int p = 0; p < static_cast<int>(neu.Arbeitsplaetze.size()); ++p) {
            for (int block = 1; block <= PlanBloecke; ++block) {
                const TPlanBlock &vorher = alt.Block(tag, p, block);
                const TPlanBlock &nachher = neu.Block(tag, p, block);
                pruefen(alt, vorher);
                pruefen(neu, nachher);
                // Two open blocks match, and an open one never matches a staffed one. Two staffed
                // blocks match when the old index translates to the new one.
                bool gleichePerson = nachher.Offen();
                if (!vorher.Offen())
                    gleichePerson = !nachher.Offen()
                        && inNeu[static_cast<std::size_t>(vorher.Person)] == nachher.Person;
                // A changed hold is a change of its own, even with the same person in the block.
                if (gleichePerson && vorher.Festgehalten == nachher.Festgehalten)
                    continue;
                TBlockAenderung aenderung { tag, p, block, std::nullopt, nachher.Festgehalten };
                if (!nachher.Offen())
                    aenderung.Person = neu.Personen[static_cast<std::size_t>(nachher.Person)];
                aenderungen.push_back(std::move(aenderung));
            }
        }
    }
    return aenderungen;
}

// The targets as the file keeps them: the first of two records of one
// person, sorted as TStundenkonto::GehaltenesSoll reads them.
std::vector<TSollEintrag> WieGehalten(const std::vector<TSollEintrag> &eintraege)
{
    // Duplicates are removed before sorting, while the list still has its given order; std::sort
    // need not keep equal entries in theirs.
    std::vector<TSollEintrag> gehalten;
    std::set<TPlanPerson> gesehen;
    for (const TSollEintrag &e : eintraege)
        if (gesehen.insert(e.Person).second)
            gehalten.push_back(e);
    std::sort(gehalten.begin(), gehalten.end(),
        [](const TSollEintrag &a, const TSollEintrag &b) { return a.Person < b.Person; });
    return gehalten;
}

// Where a block number of a kept workplace lies in the week's column: its
// shift, its index there and the grid row (the late shift from row 14).
struct TZeile {
    TSchicht *schicht = nullptr;
    std::int32_t index = 0;
    int zeile = 0;
};

// Column 3 consists of shifts 6 and 7. A block 2 places after the beginning of the late shift has
// index 2 and lies in row 16. If both shifts cover a block the early one wins, and a block in
// neither gives nothing.
std::optional<TZeile> ZeileVon(TTag &tag, int spalte, int block)
{
    for (int teil = 0; teil < 2; ++teil) {
        TSchicht &schicht = tag.GetSchicht(2 * spalte + teil);
        if (block >= schicht.GetBeginn() && block <= schicht.GetEnde()) {
            const std::int32_t index = block - schicht.GetBeginn();
            return TZeile { &schicht, index, teil == 0 ? index + 1 : SchichtBloecke + 1 + index };
        }
    }
    return std::nullopt;
}

} // namespace

// `gehalten` has to be what the file holds for this week, or empty if it holds none, since later
// writes are measured against it.
TWochenSpeicher::TWochenSpeicher(
    TPlanablage &ablage, TKalenderwoche woche, std::optional<TGehalteneWoche> gehalten)
    : Ablage(ablage)
    , Kalenderwoche(woche)
    , GehalteneWoche(std::move(gehalten))
{
}

void TWochenSpeicher::Sichern(TWoche &woche)
{
    TGehalteneWoche neu = GehalteneAusWoche(woche, Kalenderwoche);
    if (!GehalteneWoche) {
        // A week not yet in the file is stored once it differs from the standard week; merely
        // opening one leaves no trace.
        const std::unique_ptr<TWoche> standard = ErzeugeStandardWoche();
        if (neu == GehalteneAusWoche(*standard, Kalenderwoche))
            return;
        Ablage.SpeichereWoche(neu);
    } else if (!GleichePlaetze(*GehalteneWoche, neu)) {
        // With other workplaces the indexes of single changes would not fit the stored week, so it
        // is written whole.
        Ablage.SpeichereWoche(neu);
    } else {
        const std::vector<TBlockAenderung> aenderungen = Unterschiede(*GehalteneWoche, neu);
        if (aenderungen.empty())
            return;
        // Many single rows cost more than the week written anew.
        const std::size_t alle = neu.Arbeitsplaetze.size() * PlanTage * PlanBloecke;
        // The limit is a quarter: of 1000 blocks, 250 changes go out singly, while 251 write the
        // whole week.
        if (aenderungen.size() * 4 > alle)
            Ablage.SpeichereWoche(neu);
        else
            Ablage.SchreibeAenderung(Kalenderwoche, aenderungen);
    }
    // Reached after the write. If that throws, the old copy stays and the next call finds the same
    // differences again.
    GehalteneWoche = std::move(neu);
}

// SollStand holds the list as it was handed in, not as the file sorts it, so a repeated call with
// the same list returns without touching the file.
void TWochenSpeicher::SollHalten(const std::vector<TSollEintrag> &eintraege)
{
    // A week opened again mostly holds these already, and reading them is
    // cheaper than writing them anew.
    if (!SollStand && WieGehalten(eintraege) == TStundenkonto(Ablage).GehaltenesSoll(Kalenderwoche))
        SollStand = eintraege;
    if (SollStand == eintraege)
        return;
    // Unknown until the write went through: a refused one is tried again.
    SollStand.reset();
    TStundenkonto(Ablage).SollHalten(Kalenderwoche, eintraege);
    SollStand = eintraege;
}

// Fills either Woche or Bloecke, by the same test of the workplaces as Sichern. A week not in the
// file is compared with the standard week, and an unchanged one yields an empty Bloecke.
TUngesichert TWochenSpeicher::Ungesichert(TWoche &woche) const
{
    TUngesichert ergebnis;
    TGehalteneWoche neu = GehalteneAusWoche(woche, Kalenderwoche);
    const TGehalteneWoche alt = GehalteneWoche
        ? *GehalteneWoche
        : GehalteneAusWoche(*ErzeugeStandardWoche(), Kalenderwoche);
    if (!GleichePlaetze(alt, neu))
        ergebnis.Woche = std::move(neu);
    else
        ergebnis.Bloecke = Unterschiede(alt, neu);
    return ergebnis;
}

// Writes nothing. Forgetting SollStand makes the next SollHalten compare with the file again.
void TWochenSpeicher::Abgleichen(std::optional<TGehalteneWoche> gehalten)
{
    GehalteneWoche = std::move(gehalten);
    SollStand.reset();
}

// Applies what Ungesichert collected to the week as it is kept now. Blocks the changes do not name
// keep the state of that week.
TGehalteneWoche Nachgetragen(
    std::optional<TGehalteneWoche> gehalten, TKalenderwoche woche, const TUngesichert &aenderung)
{
    if (aenderung.Woche)
        return *aenderung.Woche;
    TGehalteneWoche ergebnis
        = gehalten ? std::move(*gehalten) : GehalteneAusWoche(*ErzeugeStandardWoche(), woche);
    ergebnis.Woche = woche;
    for (const TBlockAenderung &block : aenderung.Bloecke) {
        // The kept week may have fewer workplaces than the one the change came from; a change for
        // a missing one is dropped.
        if (block.Platz < 0 || block.Platz >= static_cast<int>(ergebnis.Arbeitsplaetze.size()))
            continue;
        if (block.Person)
            ergebnis.Setze(block.Tag, block.Platz, block.Block, *block.Person, block.Festgehalten);
        else
            ergebnis.Freigeben(block.Tag, block.Platz, block.Block);
        // Freigeben is given no hold, so the flag is set here, which lets an open block be held as
        // well.
        ergebnis.Block(block.Tag, block.Platz, block.Block).Festgehalten = block.Festgehalten;
    }
    return ergebnis;
}

// Copies the people block by block into `woche` and returns how many staffed blocks could not be
// taken over. Blocks empty in the previous week are not counted.
int VorwocheUebernehmen(const TGehalteneWoche &vorwoche, TWoche &woche, TMaListe &staff)
{
    std::map<TPlanPerson, TMitarbeiter *> personal;
    for (std::int32_t i = 1; i <= staff.Count(); ++i)
        if (TMitarbeiter *m = staff.GetMitarbeiter(i))
            personal.try_emplace(PlanPersonVon(*m), m);

    // The week's column for each of the previous week's workplaces, by name.
    auto spalteVon = [&](const std::string &name) -> int {
        TTag &tag = woche.GetTag(1);
        // Shifts come in pairs, so the step is 2 and half the index is the column. Day 1 stands
        // for the whole week here.
        for (std::int32_t s = 0; s + 1 < tag.GetSchichtAnzahl(); s += 2)
            if (tag.GetSchicht(s).GetName() == name)
                return s / 2;
        return -1;
    };
    std::vector<int> spalten;
    for (const TPlanArbeitsplatz &platz : vorwoche.Arbeitsplaetze) {
        int spalte = spalteVon(platz.Name);
        if (spalte < 0) {
            woche.AddArbeitsplatz(platz.Art, platz.FruehEnde, platz.SpaetEnde);
            // The new workplace is the last column: with 8 shifts after adding, 8 / 2 - 1 = 3.
            spalte = woche.GetTag(1).GetSchichtAnzahl() / 2 - 1;
        }
        spalten.push_back(spalte);
    }

    int ausgelassen = 0;
    for (int tag = 1; tag <= PlanTage; ++tag) {
        for (std::size_t p = 0; p < vorwoche.Arbeitsplaetze.size(); ++p) {
            for (int block = 1; block <= PlanBloecke; ++block) {
                const TPlanPerson *person = vorwoche.PersonIn(tag, static_cast<int>(p), block);
                if (person == nullptr)
                    continue;
                // A closed day stays empty.
                if (woche.IstGeschlossen(tag)) {
                    ++ausgelassen;
                    continue;
                }
                TTag &t = woche.GetTag(tag);
                const std::optional<TZeile> zeile = ZeileVon(t, spalten[p], block);
                const auto gefunden = personal.find(*person);
                TMitarbeiter *m = gefunden != personal.end() ? gefunden->second : nullptr;
                // Left out when the block lies in neither shift, the person is not in the staff
                // list, or GetTag gives something other than 1 for the day.
                if (!zeile || m == nullptr || m->GetTag(tag) != 1) {
                    ++ausgelassen;
                    continue;
                }
                // First and last row are the same, so the selection is a single block.
                const TAuswahl auswahl { tag, spalten[p], zeile->zeile, zeile->zeile };
                // A block the week has staffed already stays as it is.
                const TMitarbeiter *schonDa = zeile->schicht->GetBlock(zeile->index);
                // Already in place: the block is held instead of being filled again, and does not
                // count as left out.
                if (schonDa == m) {
                    Festhalten(woche, auswahl, true);
                    continue;
                }
                // Hindernis is asked for free blocks alone, and block by block, so that it judges
                // the week as filled up to here.
                if (schonDa != nullptr || Hindernis(woche, auswahl, *m).sperrt) {
                    ++ausgelassen;
                    continue;
                }
                Einsetzen(woche, auswahl, *m);
            }
        }
    }
    // Runs once after the loops, when the last block is in place.
    woche.StundenGutschreiben(staff);
    return ausgelassen;
}

/*
 * Carries out what a user does by hand with a selected range of blocks at one workplace on one
 * day: asking who fits, assigning, releasing and pinning. Bloecke first turns the selection into
 * shifts and indices and throws if a part of it does not exist, so nothing has been changed by
 * then. Hindernis, Kandidaten and Einsetzen all judge through Pruefen, which hands the request and
 * the day's occupancy to Einsatzgrund. Einsetzen and Freigeben change blocks and the employees'
 * hours together, half an hour per block, and the two must stay in step.
 */
#include "uPlanBearbeiten.h"

#include "uAnsiUtf8.h"
#include "uFehler.h"
#include "uTagesplan.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace
{

// One selected block: its shift, its index there and its grid row.
struct TBlock {
    // Points to the shift in the week itself, so setting a block through it changes the plan.
    TSchicht *schicht;
    std::int32_t schichtNr;
    std::int32_t index;
    int zeile;
};

std::vector<TBlock> Bloecke(TWoche &woche, const TAuswahl &auswahl)
{
    TTag &tag = woche.GetTag(auswahl.tag);
    // Each workplace has two neighbouring shifts, the early one at 2 * n and the late one at 2 * n
    // + 1; workplace 3 owns shifts 6 and 7.
    const std::int32_t plaetze = tag.GetSchichtAnzahl() / 2;
    // With von <= bis enforced here the returned list is never empty, which Pruefen relies on.
    if (auswahl.arbeitsplatz < 0 || auswahl.arbeitsplatz >= plaetze || auswahl.von < 1
        || auswahl.bis > TagesBloecke || auswahl.von > auswahl.bis)
        throw EBereichsfehler();
    std::vector<TBlock> bloecke;
    for (int zeile = auswahl.von; zeile <= auswahl.bis; ++zeile) {
        const bool spaet = !IstFrueh(zeile);
        const std::int32_t nr = 2 * auswahl.arbeitsplatz + (spaet ? 1 : 0);
        TSchicht &schicht = tag.GetSchicht(nr);
        // Rows count from 1 through the whole day, the index from 0 within its shift: row 1 is
        // index 0 of the early shift, row SchichtBloecke + 1 index 0 of the late one.
        const std::int32_t index = spaet ? zeile - SchichtBloecke - 1 : zeile - 1;
        // Rows below a short shift's last block are no blocks.
        if (index >= schicht.GetDauer())
            throw EBereichsfehler();
        bloecke.push_back({ &schicht, nr, index, zeile });
    }
    return bloecke;
}

// Who holds which block numbers in which shift of the day, built once for
// every question about the day; with `nur`, for the questions about that
// one employee.
class TTagesBelegung
{
public:
    explicit TTagesBelegung(TTag &tag, const TMitarbeiter *nur = nullptr)
        : BearbeiteterTag(tag)
    {
        // Start plus index puts all shifts on one scale: index 2 in a shift starting at 14 and
        // index 1 in one starting at 15 are both block 16 and thus clash. The result is a snapshot
        // and does not follow later changes to the day.
        for (std::int32_t k = 0; k < tag.GetSchichtAnzahl(); ++k) {
            const TSchicht &schicht = tag.GetSchicht(k);
            for (const TBlockEintrag &e : schicht.GetBloecke())
                if (nur == nullptr || e.m == nur)
                    Belegt[e.m].push_back({ std::int64_t { schicht.GetBeginn() } + e.index, k });
        }
    }

    // The shift other than schichtNr in which m holds block number block, or -1.
    std::int32_t Andere(const TMitarbeiter &m, std::int64_t block, std::int32_t schichtNr) const
    {
        // Someone left out by the constructor's filter also ends here with -1, so an occupancy
        // built for one employee must not be asked about another.
        const auto gefunden = Belegt.find(&m);
        if (gefunden == Belegt.end())
            return -1;
        // The shift asked about is skipped, because a block he already holds there is no double
        // booking. With several matches the lowest shift number wins.
        for (const auto &[b, k] : gefunden->second)
            if (b == block && k != schichtNr)
                return k;
        return -1;
    }

    TTag &Tag() const { return BearbeiteterTag; }

private:
    TTag &BearbeiteterTag;
    std::unordered_map<const TMitarbeiter *, std::vector<std::pair<std::int64_t, std::int32_t>>>
        Belegt;
};

// The selected blocks as the rule asks about them: the week's absences and
// where the employee already works at a time of the selection.
class TAuswahlLage : public TAbwesenheitsLage
{
public:
    // Keeps references to the occupancy and the blocks, so both must outlive this object.
    TAuswahlLage(
        const TWoche &woche, const TTagesBelegung &belegung, const std::vector<TBlock> &bloecke)
        : TAbwesenheitsLage(woche.GetAbwesenheiten())
        , Belegung_(belegung)
        , Bloecke(bloecke)
    {
    }

    // The time of the first selected block he holds in another shift.
    std::string Belegung(const TMitarbeiter &m) const override
    {
        // Goes through the selection in row order, so the earliest clash is named; an empty text
        // means that there is none.
        for (const TBlock &block : Bloecke) {
            const std::int32_t andere = Belegung_.Andere(
                m, std::int64_t { block.schicht->GetBeginn() } + block.index, block.schichtNr);
            if (andere >= 0)
                return "um " + std::string(BlockZeit(block.zeile)) + " schon in "
                    + Utf8AusAnsi(Belegung_.Tag().GetSchicht(andere).GetName());
        }
        return {};
    }

private:
    const TTagesBelegung &Belegung_;
    const std::vector<TBlock> &Bloecke;
};

// The one place where a person is judged against a selection, so that the candidate list, the
// question and the assignment reach the same verdict.
TGrund Pruefen(const TWoche &woche, const TTagesBelegung &belegung,
    const std::vector<TBlock> &bloecke, int tag, const TMitarbeiter &m)
{
    TEinsatzAnfrage anfrage { tag, {}, false, false };
    // A selection reaching from the early into the late shift sets both flags, and the person is
    // then judged for both.
    for (const TBlock &block : bloecke) {
        const bool frueh = block.schicht->GetArt() == 0;
        anfrage.frueh |= frueh;
        anfrage.spaet |= !frueh;
    }
    // Taken from the first block alone, even if the selection goes on into the late shift; front()
    // needs the list to be non-empty.
    const std::string art = bloecke.front().schicht->ArtVonName();
    anfrage.art = art;
    return Einsatzgrund(m, anfrage, TAuswahlLage(woche, belegung, bloecke));
}

} // namespace

TGrund Hindernis(TWoche &woche, const TAuswahl &auswahl, const TMitarbeiter &m)
{
    const std::vector<TBlock> bloecke = Bloecke(woche, auswahl);
    // Only m is asked about, so the other employees' blocks need not be collected.
    const TTagesBelegung belegung(woche.GetTag(auswahl.tag), &m);
    return Pruefen(woche, belegung, bloecke, auswahl.tag, m);
}

std::vector<TKandidat> Kandidaten(TWoche &woche, TMaListe &staff, const TAuswahl &auswahl)
{
    const std::vector<TBlock> bloecke = Bloecke(woche, auswahl);
    // Built without a filter and once for the whole loop, since each employee in the list is asked
    // about.
    const TTagesBelegung belegung(woche.GetTag(auswahl.tag));
    std::vector<TKandidat> geeignet;
    std::vector<TKandidat> andere;
    // The staff list counts from 1, and places without an employee are skipped.
    for (std::int32_t i = 1; i <= staff.Count(); ++i) {
        TMitarbeiter *m = staff.GetMitarbeiter(i);
        if (m == nullptr)
            continue;
        TKandidat kandidat { m, Pruefen(woche, belegung, bloecke, auswahl.tag, *m), {} };
        if (kandidat.grund.Keiner()) {
            // The hours left against the week's target: 38.5 with 32 already planned leaves 6.5.
            // The figure turns negative for someone beyond his target.
            kandidat.text = PlanEintrag(*m) + " – noch "
                + StundenText(woche.WochenSoll(*m).WochenSoll() - m->GetIststunden()) + " Std.";
            geeignet.push_back(std::move(kandidat));
        } else {
            kandidat.text = PlanEintrag(*m) + " – " + kandidat.grund.text;
            andere.push_back(std::move(kandidat));
        }
    }
    // Against the week's target, as the planner plans.
    std::stable_sort(
        geeignet.begin(), geeignet.end(), [&woche](const TKandidat &a, const TKandidat &b) {
            // Most hours left first; equal ones keep the order of the staff list because the sort
            // is stable.
            return woche.WochenSoll(*a.m).WochenSoll() - a.m->GetIststunden()
                > woche.WochenSoll(*b.m).WochenSoll() - b.m->GetIststunden();
        });
    // Those with an obstacle follow in staff order, unsorted, each with the reason in the text.
    geeignet.insert(geeignet.end(), std::make_move_iterator(andere.begin()),
        std::make_move_iterator(andere.end()));
    return geeignet;
}

std::string TrotzdemFrage(const TMitarbeiter &m, const TGrund &grund)
{
    return PlanEintrag(m) + ": " + grund.text + ". Trotzdem einsetzen?";
}

void Einsetzen(TWoche &woche, const TAuswahl &auswahl, TMitarbeiter &m)
{
    const std::vector<TBlock> bloecke = Bloecke(woche, auswahl);
    // Checked for the whole selection before the first block is set, so a refusal leaves plan and
    // hours untouched.
    const TGrund grund
        = Pruefen(woche, TTagesBelegung(woche.GetTag(auswahl.tag), &m), bloecke, auswahl.tag, m);
    // Only a blocking reason stops the assignment. Any other reason passes here, so a caller
    // wanting consent has to ask beforehand, with the text from TrotzdemFrage.
    if (grund.sperrt)
        throw EFehler(grund.text);
    for (const TBlock &block : bloecke) {
        // Read before SetBlock overwrites it, since the previous holder has to give back his
        // hours.
        TMitarbeiter *vorher = block.schicht->GetBlock(block.index);
        block.schicht->SetBlock(block.index, &m, true);
        // He held the block already: it is now pinned, but counting it again would inflate his
        // hours.
        if (vorher == &m)
            continue;
        // Taking over four blocks, two of them from a colleague, gives m 2 hours more and the
        // colleague 1 hour less.
        if (vorher != nullptr)
            vorher->AddIststunden(-0.5);
        m.AddIststunden(0.5);
    }
}

// Empties and unpins the held blocks and takes half an hour per block from each holder. Returns
// the first holder in row order, or null if all were open; further holders are not reported.
TMitarbeiter *Freigeben(TWoche &woche, const TAuswahl &auswahl)
{
    TMitarbeiter *erster = nullptr;
    for (const TBlock &block : Bloecke(woche, auswahl)) {
        TMitarbeiter *vorher = block.schicht->GetBlock(block.index);
        if (vorher == nullptr)
            continue;
        if (erster == nullptr)
            erster = vorher;
        block.schicht->SetBlock(block.index, nullptr, false);
        vorher->AddIststunden(-0.5);
    }
    return erster;
}

// Sets or clears the pin while holders and hours stay as they are; returns the first holder like
// Freigeben.
TMitarbeiter *Festhalten(TWoche &woche, const TAuswahl &auswahl, bool fest)
{
    TMitarbeiter *erster = nullptr;
    for (const TBlock &block : Bloecke(woche, auswahl)) {
        TMitarbeiter *m = block.schicht->GetBlock(block.index);
        // An open block is passed over, so it never gets pinned as empty.
        if (m == nullptr)
            continue;
        if (erster == nullptr)
            erster = m;
        block.schicht->SetBlock(block.index, m, fest);
    }
    return erster;
}

bool HatBesetzte(TWoche &woche, const TAuswahl &auswahl)
{
    const std::vector<TBlock> bloecke = Bloecke(woche, auswahl);
    return std::any_of(bloecke.begin(), bloecke.end(),
        [](const TBlock &b) { return b.schicht->GetBlock(b.index) != nullptr; });
}

bool AlleFest(TWoche &woche, const TAuswahl &auswahl)
{
    const std::vector<TBlock> bloecke = Bloecke(woche, auswahl);
    // Open blocks do not count against the answer, so a wholly open selection gives true;
    // HatBesetzte tells that case apart.
    return std::all_of(bloecke.begin(), bloecke.end(), [](const TBlock &b) {
        return b.schicht->GetBlock(b.index) == nullptr || b.schicht->IstFest(b.index);
    });
}

std::string StundenZeile(const TMitarbeiter &m)
{
    // Measures against the employee's own target hours, whereas Kandidaten uses the target of the
    // week.
    return NameVorname(m) + ": " + StundenText(m.GetIststunden()) + " von "
        + StundenText(m.GetSollstunden()) + " Stunden";
}

/*
 * Turns a week's day plans into a list of findings. Befunde first collects the runs of open
 * blocks, then gathers each day's blocks per person, cuts them into stretches at long gaps and
 * reports split days and changes of workplace. The half hours counted on the way are compared with
 * the targets last. Block numbers count from 1 but the vectors from 0, so index block - 1 is the
 * block itself and index block the one after it.
 */
#include "uPlanBefunde.h"

#include "uAnsiUtf8.h"
#include "uDeutsch.h"
#include "uFehler.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace
{

// Blocks open in a row at one workplace; the half hour at 12:00 between
// blocks 9 and 10 does not end the run, as it has no row.
void OffeneBlocke(const TTagesplan &tag, std::vector<TBefund> &befunde)
{
    if (tag.geschlossen)
        return;
    for (std::size_t s = 0; s < tag.spalten.size(); ++s) {
        const TPlanSpalte &spalte = tag.spalten[s];
        int block = 1;
        while (block <= TagesBloecke) {
            if (spalte.bloecke[static_cast<std::size_t>(block - 1)] != nullptr) {
                ++block;
                continue;
            }
            const int von = block;
            // Looks one block ahead, so the loop stops on the last open one: with blocks 3 to 5
            // open, von is 3 and block ends at 5. Testing block < TagesBloecke first keeps the
            // index inside the column.
            while (
                block < TagesBloecke && spalte.bloecke[static_cast<std::size_t>(block)] == nullptr)
                ++block;
            TBefund b { tag.nr, nullptr, TBefundArt::Unbesetzt,
                std::string(WochentagKurz(tag.nr)) + ' ' + UhrzeitText(BlockBeginn(von)) + "–"
                    + UhrzeitText(BlockEnde(block)) + ' ' + Utf8AusAnsi(spalte.name) + " unbesetzt",
                {} };
            for (int z = von; z <= block; ++z)
                b.zellen.push_back(TZelle { tag.nr, static_cast<int>(s), z });
            befunde.push_back(std::move(b));
            ++block;
        }
    }
}

struct TZeit {
    int block;
    int spalte;
};

} // namespace

std::string_view BefundText(TBefundArt art)
{
    switch (art) {
    case TBefundArt::Unbesetzt:
        return "Unbesetzt";
    case TBefundArt::UnterSoll:
        return "Unter Soll";
    case TBefundArt::GeteilterDienst:
        return "Geteilter Dienst";
    case TBefundArt::Platzwechsel:
        return "Arbeitsplatzwechsel";
    }
    throw EBereichsfehler();
}

std::vector<TBefund> Befunde(const std::vector<TTagesplan> &tage,
    const std::vector<const TMitarbeiter *> &personal, const TArbeitszeitRegeln &regeln,
    const TSollFrage &soll)
{
    std::vector<TBefund> befunde;
    for (const TTagesplan &tag : tage)
        OffeneBlocke(tag, befunde);

    // Per person and day his blocks in time order, each with its workplace
    // (the first one where he holds a block twice).
    std::map<const TMitarbeiter *, int> halbstunden;
    const int trennung = StundenMinuten(regeln.PauseLang);
    for (const TTagesplan &tag : tage) {
        std::map<const TMitarbeiter *, std::vector<TZeit>> zeiten;
        // The map is ordered by address, which can differ between runs; this list keeps the order
        // in which people first show, by time and then workplace.
        std::vector<const TMitarbeiter *> reihenfolge;
        for (int block = 1; block <= TagesBloecke; ++block)
            for (std::size_t s = 0; s < tag.spalten.size(); ++s) {
                const TMitarbeiter *m = tag.spalten[s].bloecke[static_cast<std::size_t>(block - 1)];
                if (m == nullptr)
                    continue;
                auto &z = zeiten[m];
                if (z.empty())
                    reihenfolge.push_back(m);
                // Blocks run in the outer loop, so a second hold of the same block can only follow
                // directly, and comparing with the last entry is enough. Skipping it also counts
                // the half hour just once.
                if (!z.empty() && z.back().block == block)
                    continue;
                z.push_back(TZeit { block, static_cast<int>(s) });
                ++halbstunden[m];
            }
        for (const TMitarbeiter *m : reihenfolge) {
            const std::vector<TZeit> &z = zeiten[m];
            std::vector<std::pair<std::size_t, std::size_t>> einsaetze;
            for (std::size_t i = 0; i < z.size(); ++i) {
                // Only a gap longer than trennung starts a new stretch; one of exactly that length
                // continues it. The half hour at 12:00 counts as a gap of 30 minutes between
                // blocks 9 and 10.
                if (i == 0 || BlockBeginn(z[i].block) - BlockEnde(z[i - 1].block) > trennung)
                    einsaetze.emplace_back(i, i);
                else
                    einsaetze.back().second = i;
            }
            auto zellen = [&](std::size_t von, std::size_t bis) {
                std::vector<TZelle> c;
                for (std::size_t i = von; i <= bis; ++i)
                    c.push_back(TZelle { tag.nr, z[i].spalte, z[i].block });
                return c;
            };
            if (einsaetze.size() > 1) {
                std::string text;
                for (const auto &[von, bis] : einsaetze) {
                    if (!text.empty())
                        text += ", ";
                    text += UhrzeitText(BlockBeginn(z[von].block)) + "–"
                        + UhrzeitText(BlockEnde(z[bis].block));
                }
                befunde.push_back(TBefund {
                    tag.nr, m, TBefundArt::GeteilterDienst, text, zellen(0, z.size() - 1) });
            }
            // Within a stretch, each block at another workplace than the one
            // before it.
            std::string wechsel;
            std::vector<TZelle> wo;
            for (const auto &[von, bis] : einsaetze)
                for (std::size_t i = von + 1; i <= bis; ++i) {
                    if (z[i].spalte == z[i - 1].spalte)
                        continue;
                    if (!wechsel.empty())
                        wechsel += ", ";
                    wechsel += UhrzeitText(BlockBeginn(z[i].block)) + ' '
                        + Utf8AusAnsi(tag.spalten[static_cast<std::size_t>(z[i].spalte)].name);
                    // Both sides of a change are marked, so a cell can appear twice: workplaces 0,
                    // 1, 0 in blocks 4, 5, 6 give cells for blocks 4, 5, 5, 6.
                    wo.push_back(TZelle { tag.nr, z[i - 1].spalte, z[i - 1].block });
                    wo.push_back(TZelle { tag.nr, z[i].spalte, z[i].block });
                }
            if (!wechsel.empty())
                befunde.push_back(
                    TBefund { tag.nr, m, TBefundArt::Platzwechsel, wechsel, std::move(wo) });
        }
    }
    // Open blocks first, then by day; within a day the people keep their
    // order of first showing.
    std::stable_sort(befunde.begin(), befunde.end(), [](const TBefund &a, const TBefund &b) {
        // false sorts before true, which puts the open blocks first. The targets are added after
        // this sort, as their day 0 would move them ahead of day 1's split days and changes.
        return std::make_tuple(a.art != TBefundArt::Unbesetzt, a.tag)
            < std::make_tuple(b.art != TBefundArt::Unbesetzt, b.tag);
    });

    // Below the target: the half hours he is planned against it. A thousandth
    // of a minute absorbs the rounding of a target of any real number.
    for (const TMitarbeiter *m : personal) {
        const double ziel = soll ? soll(*m) : m->GetSollstunden();
        // The lookup adds 0 for someone without a block, so he is measured against his full
        // target; 13 half hours make 6.5 hours. The pointers in personal must be the ones the plan
        // holds, or his blocks are not found.
        const double geplant = halbstunden[m] * BlockMinuten / 60.0;
        if (geplant < ziel - 1e-3 / 60.0)
            befunde.push_back(TBefund { 0, m, TBefundArt::UnterSoll,
                StundenText(ziel - geplant) + " Std. unter Soll", {} });
    }
    return befunde;
}

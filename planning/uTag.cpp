/*
 * Keeps one day's shifts, staffs them and takes workplaces in and out. Every way to staff the day
 * ends in Planen, which fills a working pool from the staff, notes the blocks that stay, staffs
 * the shifts one after another and writes the pool back. The shifts stand in two lists in the same
 * order, EigeneSchichten and Schichten, so whatever adds or drops a shift has to change both.
 * Early and late shifts alternate, which is what lets a workplace number be turned into a
 * position.
 */
#include "uTag.h"

#include "uArbeitsplatzArten.h"
#include "uFehler.h"
#include "uStrom.h"

#include <algorithm>
#include <utility>

TTag::TTag(std::int32_t nr, std::string_view datum, std::string_view art, std::int32_t fruehEnde,
    std::int32_t spaetEnde)
    : Nr(nr)
{
    Datum.Set(datum);
    // A new day has one workplace from the start, so ArbeitsplatzNr already stands one past its
    // initial value afterwards. Naming the class fixes which version of the virtual method runs
    // here.
    TTag::AddArbeitsplatz(art, fruehEnde, spaetEnde);
}

std::int64_t TTag::TagesBloecke() const
{
    std::int64_t summe = 0;
    // A shift with a negative length counts as 0, so it cannot eat up the blocks of the others:
    // lengths 13 and -2 give 13, not 11.
    for (const auto &schicht : EigeneSchichten)
        summe += std::max<std::int32_t>(schicht->GetDauer(), 0);
    return summe;
}

bool TTag::Besetzen(TMaListe &staff)
{
    return Planen(staff, false, nullptr);
}

bool TTag::LueckenFuellen(TMaListe &staff)
{
    return Planen(staff, true, nullptr);
}

bool TTag::Planen(TMaListe &staff, bool behalten, const TVortag *vortag, TRechtsWache *recht)
{
    bool ergebnis = true;
    // This has to come before the blocks are read below: whatever is still in a shift then is
    // noted as given and bars its holder from that time in other shifts.
    if (!behalten)
        for (const auto &schicht : EigeneSchichten)
            schicht->LoeseUnfeste();
    Pool.Clear();
    // The pool is filled and all shifts of the day work on it as runs; it is
    // written back once, at the end of the day.
    TTagesPool tagesPool(Pool);
    tagesPool.SetVortag(vortag);
    tagesPool.SetRecht(recht);
    try {
        tagesPool.Fuellen(staff, Nr, TagesBloecke(), Abwesend);
        // The blocks that stay count as given: nobody gets a second block
        // at the same time.
        for (const auto &schicht : EigeneSchichten)
            for (const TBlockEintrag &eintrag : schicht->GetBloecke()) {
                // The index counts within the shift, the noted number within the day: index 3 of a
                // shift that begins at 14 is block 17. Numbers of different shifts can be compared
                // only in this form.
                const std::int64_t block = std::int64_t { schicht->GetBeginn() } + eintrag.index;
                tagesPool.Vergeben(eintrag.m, block, block);
            }
        // The shift list's cursor walks along, as it always has.
        Schichten.First();
        const std::int32_t anzahl = GetSchichtAnzahl();
        for (std::int32_t i = 0; i < anzahl; ++i) {
            // A shift that is not fully staffed only turns the result false; the later ones are
            // still tried. Earlier shifts draw on the pool first, so the order of the shifts
            // affects who is left for the last.
            if (!GetSchicht(i).Besetzen(Nr, tagesPool, behalten))
                ergebnis = false;
            Schichten.Next();
        }
    } catch (...) {
        // Pool was cleared above and gets its entries only here, so without this call an exception
        // would leave it empty. The shifts staffed so far are not undone, and the caller still
        // gets the exception.
        tagesPool.Zurueckschreiben();
        throw;
    }
    tagesPool.Zurueckschreiben();
    return ergebnis;
}

std::int32_t TTag::GetSchichtAnzahl() const
{
    return static_cast<std::int32_t>(EigeneSchichten.size());
}

TSchicht &TTag::GetSchicht(std::int32_t index)
{
    // Forwards to the const version so that the range check exists once. The cast only takes off
    // the const that as_const put on.
    return const_cast<TSchicht &>(std::as_const(*this).GetSchicht(index));
}

const TSchicht &TTag::GetSchicht(std::int32_t index) const
{
    if (index < 0 || index >= GetSchichtAnzahl())
        throw EBereichsfehler();
    return *EigeneSchichten[static_cast<std::size_t>(index)];
}

std::int32_t TTag::GetNr() const
{
    return Nr;
}

std::string TTag::GetDatum() const
{
    return Datum.Get();
}

std::int32_t TTag::GetArbeitsplatzNr() const
{
    return ArbeitsplatzNr;
}

void TTag::AddArbeitsplatz(std::string_view art, std::int32_t fruehEnde, std::int32_t spaetEnde)
{
    std::string name;
    // The name takes the counter before it is raised, so the first workplace of a kind gets number
    // 1 and the counter then stands at 2. Both shifts of the workplace share that name.
    auto benennen = [&](std::int32_t &zaehler) {
        name = std::string(art) + " " + std::to_string(zaehler);
        zaehler = Erhoehe(zaehler);
    };
    if (art == ArtKueche)
        benennen(ZaehlerKueche);
    else if (art == ArtBueffet)
        benennen(ZaehlerBueffet);
    else if (art == ArtSpuele)
        benennen(ZaehlerSpuele);

    auto frueh = std::make_unique<TSchicht>(name, 1, fruehEnde, 0);
    // With fruehEnde 13 and spaetEnde 26 the early shift covers 1..13 and the late one 14..26. The
    // last argument tells them apart, 0 for early and 1 for late.
    auto spaet = std::make_unique<TSchicht>(name, Erhoehe(fruehEnde), spaetEnde, 1);
    // Room is made first so that the push_backs below need no memory. If one failed after its
    // Append, the shift would be destroyed while Schichten still pointed to it. Each get() also
    // has to come before the move, which leaves the pointer null.
    EigeneSchichten.reserve(EigeneSchichten.size() + 2);
    Schichten.Append(frueh.get());
    EigeneSchichten.push_back(std::move(frueh));
    Schichten.Append(spaet.get());
    EigeneSchichten.push_back(std::move(spaet));
    ArbeitsplatzNr = Erhoehe(ArbeitsplatzNr);
}

void TTag::SetNr(std::int32_t wert)
{
    Nr = wert;
}

void TTag::SetDatum(std::string_view wert)
{
    Datum.Set(wert);
}

void TTag::SaveToStream(std::ostream &aus) const
{
    strom::Schreibe(aus, Nr);
    Datum.SaveToStream(aus);
    strom::Schreibe(aus, ArbeitsplatzNr);
}

void TTag::LoadFromStream(std::istream &ein)
{
    // Reads in the order SaveToStream writes. Shifts, kind counters and pool are not in the stream
    // and stay as they are.
    strom::Lese(ein, Nr);
    Datum.LoadFromStream(ein);
    strom::Lese(ein, ArbeitsplatzNr);
}

TTag::TZaehler TTag::GetZaehler() const
{
    return { ArbeitsplatzNr, ZaehlerBueffet, ZaehlerKueche, ZaehlerSpuele };
}

void TTag::SetZaehler(const TZaehler &zaehler)
{
    ArbeitsplatzNr = zaehler.arbeitsplatzNr;
    ZaehlerBueffet = zaehler.bueffet;
    ZaehlerKueche = zaehler.kueche;
    ZaehlerSpuele = zaehler.spuele;
}

void TTag::KuerzeSchichten(std::int32_t anzahl)
{
    if (anzahl < 0)
        throw EBereichsfehler();
    // The reference leaves the cursor list before pop_back destroys the shift. If there are
    // already no more than anzahl shifts, nothing is dropped, but the cursor still goes to the
    // first one.
    while (GetSchichtAnzahl() > anzahl) {
        Schichten.Last();
        Schichten.Delete();
        EigeneSchichten.pop_back();
    }
    Schichten.First();
}

void TTag::AnhaengenSchicht(
    std::string_view name, std::int32_t beginn, std::int32_t ende, std::int32_t art)
{
    // Adds a single shift and leaves all counters alone, so they have to be set separately with
    // SetZaehler.
    auto schicht = std::make_unique<TSchicht>(name, beginn, ende, art);
    Schichten.Append(schicht.get());
    EigeneSchichten.push_back(std::move(schicht));
}

void TTag::EntferneArbeitsplatz(std::int32_t platz)
{
    // Two shifts make a workplace: with 6 shifts platz may be 0 to 2. The division rounds down, so
    // a single shift left over at the end cannot be addressed.
    if (platz < 0 || platz >= GetSchichtAnzahl() / 2)
        throw EBereichsfehler();
    // The cursor list only refers to the shifts: it is laid out anew.
    Schichten.Clear();
    // Workplace 1 sits at positions 2 and 3, and erasing the pair moves the later ones up without
    // breaking the alternation.
    const auto frueh = EigeneSchichten.begin() + 2 * static_cast<std::ptrdiff_t>(platz);
    EigeneSchichten.erase(frueh, frueh + 2);
    for (const auto &schicht : EigeneSchichten)
        Schichten.Append(schicht.get());
    Schichten.First();
    ArbeitsplatzNr = Vermindere(ArbeitsplatzNr);
}

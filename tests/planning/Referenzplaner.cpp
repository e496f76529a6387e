/*
 * Staffs a week with a plain cursor-list algorithm. The week zeroes hours and day marks, then
 * plans its days in order; each day fills a pool from the hours employees still have to work and
 * lets its shifts draw from it in turn. Hours credited by one shift shrink what later shifts and
 * days can use, so the order of days, staff and shifts decides the result. The pool's cursor is
 * shared state: staffing a shift moves it and deletes entries through it.
 */
#include "Referenzplaner.h"

#include "uArbeitsplatzArten.h"
#include "uFehler.h"
#include "uRunden.h"

#include <algorithm>

namespace referenz
{

namespace
{

// One entry stands for half an hour: 20 hours left give 40 entries. Rounding comes before
// doubling, so a count below the cap is even.
std::int64_t EintraegeFuer(const TMitarbeiter &m, std::int64_t obergrenze)
{
    const double rest = m.GetSollstunden() - m.GetIststunden();
    // Written as a negation so that a NaN also yields no entries.
    if (!(rest > 0.0))
        return 0;
    // Returning here keeps the conversion to an integer below within range.
    if (rest >= static_cast<double>(obergrenze))
        return obergrenze;
    const auto eintraege = 2 * static_cast<std::int64_t>(RundeHalbGerade(rest));
    return std::min(eintraege, obergrenze);
}

} // namespace

TPool::TPool()
{
    TPool::Init();
}

// A position at or past the end is ignored and leaves the cursor where the previous operation put
// it.
void TPool::SetPos(std::int32_t p)
{
    if (p < Anzahl)
        Position = p;
}

// Appends one run per available employee in staff order. It does not empty the pool first; the day
// does that.
bool TPool::Fuellen(TMaListe &staff, int tag, std::int64_t tagesBloecke)
{
    // A staffed block removes at most one entry, so a run cut two above the day's blocks cannot
    // run out that day. With 104 blocks the cap is 106.
    const std::int64_t obergrenze = std::max<std::int64_t>(tagesBloecke, 0) + 2;
    staff.First();
    while (!staff.IsEnd()) {
        TMitarbeiter *m = staff.GetElement();
        if (m->IstVerfuegbar(tag)) {
            const std::int64_t anzahl = EintraegeFuer(*m, obergrenze);
            for (std::int64_t i = 0; i < anzahl; ++i)
                Append(m);
        }
        staff.Next();
    }
    staff.First();
    return true;
}

// Compares personnel numbers, not employees: with runs numbered 7, 7, 8 a cursor on the first
// lands on the third. On false from a filled pool the cursor has run past the last entry.
bool TPool::NaechsterAnderer()
{
    if (IsEmpty())
        return false;
    const TMitarbeiter *r = GetElement();
    if (r == nullptr)
        return false;
    Next();
    for (;;) {
        const TMitarbeiter *q = GetElement();
        if (q == nullptr)
            return false;
        if (q->GetPersNr() != r->GetPersNr())
            return true;
        Next();
    }
}

TSchicht::TSchicht(std::string_view name, std::int32_t beginn, std::int32_t ende, std::int32_t art)
    : Beginn(beginn)
    , Ende(ende)
    , Art(art)
{
    Name.Set(name);
}

// Both ends count: 14 to 26 is 13 blocks, and an end one before the beginning gives 0.
std::int32_t TSchicht::GetDauer() const
{
    return Erhoehe(Vermindere(Ende, Beginn));
}

// The kind of workplace is the name up to its first blank; a name without one gives an empty kind.
bool TSchicht::Geeignet(const TMitarbeiter &m, int tag) const
{
    const std::string name = Name.Get();
    const std::size_t blank = name.find(' ');
    const std::string art = blank == std::string::npos ? std::string() : name.substr(0, blank);
    if (!m.KannArbeitsplatz(art) || !m.IstVerfuegbar(tag))
        return false;
    return Art == 0 ? m.GetFrueh() != 0 : m.GetSpaet() != 0;
}

namespace
{

// Whether m stands in a staffing of these shifts at a block numbered von..bis.
// Walks each staffing and leaves its cursor on the first entry again, where
// staffing the shift left it.
bool HaeltEinenVon(const std::vector<TSchicht *> &schichten, const TMitarbeiter *m,
    std::int64_t von, std::int64_t bis)
{
    bool gefunden = false;
    for (TSchicht *schicht : schichten) {
        TPool &besetzung = schicht->GetBesetzung();
        // Staffings are filled without gaps from the shift's beginning, so an entry's position
        // gives its block number.
        std::int64_t block = schicht->GetBeginn();
        for (besetzung.First(); !besetzung.IsEnd(); besetzung.Next()) {
            if (besetzung.GetElement() == m && block >= von && block <= bis)
                gefunden = true;
            ++block;
        }
        besetzung.First();
    }
    return gefunden;
}

} // namespace

// With no earlier shifts to look at, nobody is turned down for standing elsewhere at the same
// time.
bool TSchicht::Besetzen(int tag, TPool &pool, TMaListe &staff)
{
    return Besetzen(tag, pool, staff, {});
}

// The first pass seeks one employee with hours for the whole shift, the second splits it among
// several. With 13 blocks, someone with 5 hours left is passed over at first, then gets 10. True
// means every block was filled; otherwise the blocks already given stay.
bool TSchicht::Besetzen(int tag, TPool &pool, TMaListe &, const std::vector<TSchicht *> &davor)
{
    const std::int32_t dauer = GetDauer();
    std::int32_t besetzt = 0;
    bool fertig = false;
    bool abbruch = false;
    bool zweiter = false;

    auto blockschritt = [&](TMitarbeiter *m) {
        Besetzung.Append(m);
        besetzt = Erhoehe(besetzt);
        m->AddIststunden(0.5);
        // The cursor may have left m's run while m still gets blocks; then no entry is removed, so
        // another employee's stays.
        if (pool.GetElement() == m) {
            const std::int32_t p = pool.GetPos();
            pool.Delete();
            pool.SetPos(p);
        }
    };

    // The next anzahl blocks, from besetzt + 1 on.
    auto schonVergeben = [&](const TMitarbeiter *m, std::int32_t anzahl) {
        // Beginning 14 with 3 blocks filled and 10 to give checks blocks 17 to 26. The 64-bit sum
        // cannot overflow.
        const std::int64_t von = std::int64_t { Beginn } + besetzt;
        return HaeltEinenVon(davor, m, von, von + anzahl - 1);
    };

    pool.First();
    Besetzung.Clear();
    if (!pool.IsEnd()) {
        while (!fertig && !abbruch) {
            TMitarbeiter *m = pool.GetElement();
            if (m == nullptr)
                break;
            // Worked out anew each round, because every block given lowers it.
            const double resthalbe = (m->GetSollstunden() - m->GetIststunden()) * 2.0;
            if (!Geeignet(*m, tag)) {
                if (!pool.NaechsterAnderer())
                    abbruch = true;
            } else if (resthalbe >= dauer) {
                // Only the open blocks are checked and given, since a second pass may already have
                // filled some.
                const std::int32_t offen = Vermindere(dauer, besetzt);
                if (schonVergeben(m, offen)) {
                    if (!pool.NaechsterAnderer())
                        abbruch = true;
                    continue;
                }
                for (std::int32_t i = 0; i < offen; ++i)
                    blockschritt(m);
                m->SetEingesetzt(tag);
                fertig = true;
            } else if (zweiter) {
                const auto geben = static_cast<std::int32_t>(
                    std::clamp(RundeHalbGerade(resthalbe), 0.0, static_cast<double>(dauer)));
                // Someone with nothing to give must be stepped over, or the loop would meet the
                // same entry forever.
                if (geben == 0 || schonVergeben(m, std::min(geben, Vermindere(dauer, besetzt)))) {
                    if (!pool.NaechsterAnderer())
                        abbruch = true;
                    continue;
                }
                for (std::int32_t i = 0; i < geben; ++i) {
                    blockschritt(m);
                    // The share is limited by the whole shift, not by what is open: with 10 of 13
                    // filled, a share of 8 stops after 3.
                    if (besetzt >= dauer) {
                        fertig = true;
                        break;
                    }
                    if (pool.IsEnd()) {
                        abbruch = true;
                        break;
                    }
                }
            } else if (!pool.NaechsterAnderer()) {
                // Reached when the first pass ends on a suitable employee with too few hours; the
                // second starts again from the front.
                zweiter = true;
                pool.First();
            }
        }
    }
    Besetzung.First();
    return fertig;
}

TTag::TTag(std::int32_t nr, std::string_view art, std::int32_t fruehEnde, std::int32_t spaetEnde)
    : Nr(nr)
{
    AddArbeitsplatz(art, fruehEnde, spaetEnde);
}

std::int64_t TTag::TagesBloecke() const
{
    std::int64_t summe = 0;
    // A shift of negative length counts as zero, so it does not lower the pool's cap.
    for (const auto &schicht : EigeneSchichten)
        summe += std::max<std::int32_t>(schicht->GetDauer(), 0);
    return summe;
}

bool TTag::Besetzen(TMaListe &staff)
{
    bool ergebnis = true;
    Pool.Clear();
    Pool.Fuellen(staff, Nr, TagesBloecke());
    Schichten.First();
    const std::int32_t anzahl = Schichten.Count();
    std::vector<TSchicht *> davor;
    for (std::int32_t i = 0; i < anzahl; ++i) {
        TSchicht &schicht = GetSchicht(i);
        // A shift left short does not stop the day; later ones are still staffed.
        if (!schicht.Besetzen(Nr, Pool, staff, davor))
            ergebnis = false;
        // Added only after staffing, so a shift is checked against earlier ones and not itself.
        davor.push_back(&schicht);
        Schichten.Next();
    }
    return ergebnis;
}

// Adds an early and a late shift under one name: ends 13 and 26 give blocks 1 to 13 and 14 to 26.
// A kind other than the three gets an empty name and no number.
void TTag::AddArbeitsplatz(std::string_view art, std::int32_t fruehEnde, std::int32_t spaetEnde)
{
    std::string name;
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
    auto spaet = std::make_unique<TSchicht>(name, Erhoehe(fruehEnde), spaetEnde, 1);
    // The list takes the plain pointer before ownership moves on; the shift's address stays the
    // same when the owning vector grows.
    Schichten.Append(frueh.get());
    EigeneSchichten.push_back(std::move(frueh));
    Schichten.Append(spaet.get());
    EigeneSchichten.push_back(std::move(spaet));
}

TWoche::TWoche(std::string_view art, std::int32_t fruehEnde, std::int32_t spaetEnde)
{
    for (int tag = ErsterTag; tag <= LetzterTag; ++tag)
        Tage[static_cast<std::size_t>(tag - ErsterTag)]
            = std::make_unique<TTag>(tag, art, fruehEnde, spaetEnde);
}

bool TWoche::Besetzen(TMaListe &staff)
{
    staff.First();
    const std::int32_t anzahl = staff.Count();
    for (std::int32_t i = 0; i < anzahl; ++i) {
        if (TMitarbeiter *m = staff.GetElement()) {
            // Must be done before the first day, whose pool is built from these hours. Later days
            // see what earlier ones credited: a target of 20 after 13 blocks leaves 13.5.
            m->ResetEingesetzt();
            m->SetIststunden(0.0);
        }
        staff.Next();
    }

    bool ergebnis = true;
    for (auto &tag : Tage) {
        if (!tag->Besetzen(staff))
            ergebnis = false;
    }
    return ergebnis;
}

void TWoche::AddArbeitsplatz(std::string_view art, std::int32_t fruehEnde, std::int32_t spaetEnde)
{
    for (auto &tag : Tage)
        tag->AddArbeitsplatz(art, fruehEnde, spaetEnde);
}

TTag &TWoche::GetTag(int tag)
{
    if (tag < ErsterTag || tag > LetzterTag)
        throw EBereichsfehler();
    return *Tage[static_cast<std::size_t>(tag - ErsterTag)];
}

} // namespace referenz

#include "uSchicht.h"

#include "uFehler.h"
#include "uRunden.h"
#include "uStrom.h"

#include <algorithm>

TSchicht::TSchicht(std::string_view name, std::int32_t beginn, std::int32_t ende, std::int32_t art)
    : Beginn(beginn)
    , Ende(ende)
    , Art(art)
{
    Name.Set(name);
}

bool TSchicht::ErsetzeEintrag(TMitarbeiter *m, std::int32_t p)
{
    const std::int32_t vorher = Besetzung.GetPos();
    Besetzung.SetPos(p);
    Besetzung.SetElement(m);
    Besetzung.SetPos(vorher);
    return true;
}

void TSchicht::Leeren()
{
    Besetzung.Clear();
}

void TSchicht::EntferneEintrag(std::int32_t p)
{
    if (p == Besetzung.GetPos()) {
        Besetzung.Delete();
        return;
    }
    const std::int32_t vorher = Besetzung.GetPos();
    Besetzung.SetPos(p);
    Besetzung.Delete();
    Besetzung.SetPos(vorher);
}

void TSchicht::SetBeginn(std::int32_t wert)
{
    Beginn = wert;
}

void TSchicht::SetEnde(std::int32_t wert)
{
    Ende = wert;
}

void TSchicht::SetName(std::string_view wert)
{
    Name.Set(wert);
}

std::string TSchicht::ArtVonName() const
{
    const std::string name = Name.Get();
    const std::size_t blank = name.find(' ');
    return blank == std::string::npos ? std::string() : name.substr(0, blank);
}

bool TSchicht::Geeignet(const TMitarbeiter &m, int tag) const
{
    return Geeignet(m, tag, ArtVonName());
}

bool TSchicht::Geeignet(const TMitarbeiter &m, int tag, std::string_view art) const
{
    const bool zurZeit = Art == 0 ? m.GetFrueh() != 0 : m.GetSpaet() != 0;
    // A day outside 1..6 is a range error, but only for an employee who
    // could work here.
    if (tag < ErsterTag || tag > LetzterTag)
        return m.KannArbeitsplatz(art) && m.IstVerfuegbar(tag) && zurZeit;
    // All three are asked, without a branch on the employee's answers.
    const bool kann = m.KannArbeitsplatz(art);
    const bool verfuegbar = m.IstVerfuegbar(tag);
    return kann & verfuegbar & zurZeit;
}

bool TSchicht::Besetzen(int tag, TPool &pool, TMaListe &)
{
    TTagesPool tagesPool(pool);
    bool fertig = false;
    try {
        fertig = Besetzen(tag, tagesPool);
    } catch (...) {
        // A failed command leaves the pool as far as it got.
        tagesPool.Zurueckschreiben();
        throw;
    }
    tagesPool.Zurueckschreiben();
    return fertig;
}

bool TSchicht::Besetzen(int tag, TTagesPool &pool)
{
    const std::int32_t dauer = GetDauer();
    const std::string art = ArtVonName();
    std::int32_t besetzt = 0;
    bool fertig = false;
    bool abbruch = false;
    bool zweiter = false;

    auto resthalbe
        = [](const TMitarbeiter &m) { return (m.GetSollstunden() - m.GetIststunden()) * 2.0; };
    // resthalbe < dauer where it is used, so the count is bounded by dauer.
    auto geben = [dauer](double halbe) {
        return static_cast<std::int32_t>(
            std::clamp(RundeHalbGerade(halbe), 0.0, static_cast<double>(dauer)));
    };
    // Whom each pass leaves with NaechsterAnderer. Both stay true for an
    // employee for the rest of the day once they are: his hours only go
    // down and his day mark, once set, stays.
    auto ersterUebergeht = [&](const TMitarbeiter &m) {
        const bool geeignet = Geeignet(m, tag, art);
        const bool ganzeSchicht = resthalbe(m) >= dauer;
        return !(geeignet & ganzeSchicht);
    };
    auto zweiterUebergeht = [&](const TMitarbeiter &m) {
        if (!Geeignet(m, tag, art))
            return true;
        const double halbe = resthalbe(m);
        // A quarter hour or less left: nothing to give, move on.
        return !(halbe >= dauer) && geben(halbe) == 0;
    };
    // The blocks m would get next: the open ones for the whole shift, else
    // as many as his hours allow. If he already holds one of them in another
    // shift of the day, he is passed over; only this time, as the blocks
    // still open change from shift to shift.
    auto bloeckeFuer = [&](const TMitarbeiter &m) {
        const double halbe = resthalbe(m);
        const std::int32_t offen = Vermindere(dauer, besetzt);
        const std::int32_t anzahl = halbe >= dauer ? offen : std::min(geben(halbe), offen);
        const std::int64_t von = std::int64_t { Beginn } + besetzt;
        return std::pair<std::int64_t, std::int64_t>(von, von + anzahl - 1);
    };
    auto schonVergeben = [&](const TMitarbeiter &m) {
        const auto [von, bis] = bloeckeFuer(m);
        return pool.HaeltEinenVon(&m, von, bis);
    };
    auto entscheiden = [&](bool uebergehen, const TMitarbeiter &m) {
        if (uebergehen)
            return TTagesPool::Entscheid::Uebergehen;
        return schonVergeben(m) ? TTagesPool::Entscheid::DiesmalUebergehen
                                : TTagesPool::Entscheid::Nehmen;
    };

    // One block for m: the half hour is credited to m himself, and one of
    // his entries is consumed when the cursor stands on it.
    auto blockschritt = [&](TMitarbeiter *m) {
        Besetzung.Append(m);
        besetzt = Erhoehe(besetzt);
        m->AddIststunden(0.5);
        pool.Verbrauchen(m);
    };

    pool.First();
    Besetzung.Clear();
    if (!pool.IsEnd()) {
        TTagesPool::Merklisten &merklisten = pool.MerklistenFuer({ art, Art == 0, dauer, tag });
        TTagesPool::Merkliste &erste = merklisten[0];
        TTagesPool::Merkliste &zweite = merklisten[1];
        while (!fertig && !abbruch) {
            if (pool.GetElement() == nullptr)
                break;
            if (!zweiter) {
                if (!pool.Suchen(erste, [&](const TMitarbeiter &m) {
                        return entscheiden(ersterUebergeht(m), m);
                    })) {
                    // Off the end of the pool: a second pass only if the last
                    // one looked at was suitable and just short of hours.
                    const TMitarbeiter *letzter = pool.ZuletztGeprueft();
                    if (letzter != nullptr && Geeignet(*letzter, tag, art)
                        && !(resthalbe(*letzter) >= dauer)) {
                        zweiter = true;
                        pool.First();
                    } else {
                        abbruch = true;
                    }
                    continue;
                }
            } else if (!pool.Suchen(zweite, [&](const TMitarbeiter &m) {
                           return entscheiden(zweiterUebergeht(m), m);
                       })) {
                abbruch = true;
                continue;
            }

            TMitarbeiter *m = pool.GetElement();
            const double halbe = resthalbe(*m);
            if (halbe >= dauer) {
                // Only the blocks still open: an earlier part of the second
                // pass may have staffed some already.
                const std::int32_t offen = Vermindere(dauer, besetzt);
                const std::int64_t von = std::int64_t { Beginn } + besetzt;
                for (std::int32_t i = 0; i < offen; ++i)
                    blockschritt(m);
                pool.Vergeben(m, von, std::int64_t { Beginn } + besetzt - 1);
                m->SetEingesetzt(tag);
                fertig = true;
                continue;
            }
            // Second pass: m gives as much of the shift as his hours allow.
            const std::int32_t anzahl = geben(halbe);
            const std::int64_t von = std::int64_t { Beginn } + besetzt;
            for (std::int32_t i = 0; i < anzahl; ++i) {
                blockschritt(m);
                if (besetzt >= dauer) {
                    fertig = true;
                    break;
                }
                if (pool.IsEnd()) {
                    abbruch = true;
                    break;
                }
            }
            pool.Vergeben(m, von, std::int64_t { Beginn } + besetzt - 1);
        }
    }
    Besetzung.First();
    return fertig;
}

TPool &TSchicht::GetBesetzung()
{
    return Besetzung;
}

const TPool &TSchicht::GetBesetzung() const
{
    return Besetzung;
}

std::int32_t TSchicht::GetBeginn() const
{
    return Beginn;
}

std::int32_t TSchicht::GetEnde() const
{
    return Ende;
}

std::string TSchicht::GetName() const
{
    return Name.Get();
}

std::int32_t TSchicht::GetArt() const
{
    return Art;
}

std::int32_t TSchicht::GetDauer() const
{
    return Erhoehe(Vermindere(Ende, Beginn));
}

void TSchicht::SaveToStream(std::ostream &aus) const
{
    strom::Schreibe(aus, Beginn);
    strom::Schreibe(aus, Ende);
    Name.SaveToStream(aus);
}

void TSchicht::LoadFromStream(std::istream &ein)
{
    strom::Lese(ein, Beginn);
    strom::Lese(ein, Ende);
    Name.LoadFromStream(ein);
}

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

bool TSchicht::Geeignet(const TMitarbeiter &m, int tag) const
{
    const std::string name = Name.Get();
    const std::size_t blank = name.find(' ');
    const std::string art = blank == std::string::npos ? std::string() : name.substr(0, blank);
    if (!m.KannArbeitsplatz(art) || !m.IstVerfuegbar(tag))
        return false;
    return Art == 0 ? m.GetFrueh() != 0 : m.GetSpaet() != 0;
}

bool TSchicht::Besetzen(int tag, TPool &pool, TMaListe &)
{
    const std::int32_t dauer = GetDauer();
    std::int32_t besetzt = 0;
    bool fertig = false;
    bool abbruch = false;
    bool zweiter = false;

    // One block for m: the half hour is credited to m himself, and one of
    // his entries is consumed when the cursor stands on it.
    auto blockschritt = [&](TMitarbeiter *m) {
        Besetzung.Append(m);
        besetzt = Erhoehe(besetzt);
        m->AddIststunden(0.5);
        if (pool.GetElement() == m) {
            const std::int32_t p = pool.GetPos();
            pool.Delete();
            pool.SetPos(p);
        }
    };

    pool.First();
    Besetzung.Clear();
    if (!pool.IsEnd()) {
        while (!fertig && !abbruch) {
            TMitarbeiter *m = pool.GetElement();
            if (m == nullptr)
                break;
            const double resthalbe = (m->GetSollstunden() - m->GetIststunden()) * 2.0;
            if (!Geeignet(*m, tag)) {
                if (!pool.NaechsterAnderer())
                    abbruch = true;
            } else if (resthalbe >= dauer) {
                // Only the blocks still open: an earlier part of the second
                // pass may have staffed some already.
                const std::int32_t offen = Vermindere(dauer, besetzt);
                for (std::int32_t i = 0; i < offen; ++i)
                    blockschritt(m);
                m->SetEingesetzt(tag);
                fertig = true;
            } else if (zweiter) {
                // resthalbe < dauer here, so the count is bounded by dauer.
                const auto geben = static_cast<std::int32_t>(
                    std::clamp(RundeHalbGerade(resthalbe), 0.0, static_cast<double>(dauer)));
                if (geben == 0) {
                    // A quarter hour or less left: nothing to give, move on.
                    if (!pool.NaechsterAnderer())
                        abbruch = true;
                    continue;
                }
                for (std::int32_t i = 0; i < geben; ++i) {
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
            } else if (!pool.NaechsterAnderer()) {
                zweiter = true;
                pool.First();
            }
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

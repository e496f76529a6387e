#pragma once

#include "uAbwesenheitsFrage.h"
#include "uMitarbeiter.h"

#include <cstdint>
#include <string>
#include <string_view>

// Whether an employee may take blocks of a day at a workplace of a kind: the
// one rule the planner, the edit menu, the checks and the optimiser ask.
// Each of them asks the rules it needs and shows the answer its own way.

// The rules, one bit each.
enum class THindernis : std::uint16_t {
    // Status other than 0.
    Status = 1u << 0,
    // Away that day, as the week's absences say.
    Abwesend = 1u << 1,
    // Holds one of the blocks at stake in another shift of the day.
    Belegt = 1u << 2,
    // His weekday is not ticked.
    Wochentag = 1u << 3,
    // An early block, but he works no early shifts.
    Frueh = 1u << 4,
    // A late block, but he works no late shifts.
    Spaet = 1u << 5,
    // Not for this kind of workplace (or the workplace has none).
    Art = 1u << 6,
    // Too little rest after his last block of the day before; only where
    // the rest time is kept.
    Ruhezeit = 1u << 7,
};

class THindernisse;
constexpr THindernisse operator|(THindernis a, THindernis b);

// A set of rules: those asked, or those broken.
class THindernisse
{
public:
    constexpr THindernisse() = default;
    constexpr THindernisse(THindernis h)
        : Bits(static_cast<std::uint16_t>(h))
    {
    }
    static constexpr THindernisse Alle() { return FromBits(0xFF); }
    // What stays the same for an employee for a whole day of planning: all
    // but the absence (the day pool leaves the absent out), the blocks
    // held elsewhere and the rest time.
    static constexpr THindernisse Dauerhaft()
    {
        return THindernis::Status | THindernis::Wochentag | THindernis::Frueh | THindernis::Spaet
            | THindernis::Art;
    }

    constexpr bool Keine() const { return Bits == 0; }
    constexpr bool Hat(THindernis h) const { return (Bits & static_cast<std::uint16_t>(h)) != 0; }
    constexpr THindernisse operator|(THindernisse b) const { return FromBits(Bits | b.Bits); }
    constexpr THindernisse operator&(THindernisse b) const { return FromBits(Bits & b.Bits); }
    constexpr bool operator==(const THindernisse &) const = default;

    // Sets h when wenn, without a branch.
    constexpr void Setzen(THindernis h, bool wenn)
    {
        Bits = static_cast<std::uint16_t>(Bits | (static_cast<std::uint16_t>(h) * wenn));
    }

private:
    static constexpr THindernisse FromBits(unsigned bits)
    {
        THindernisse h;
        h.Bits = static_cast<std::uint16_t>(bits);
        return h;
    }
    std::uint16_t Bits = 0;
};

constexpr THindernisse operator|(THindernis a, THindernis b)
{
    return THindernisse(a) | THindernisse(b);
}

// The blocks asked for: day 1..6, the workplace's kind (the name up to its
// first blank, "" for none) and whether they lie in its early shift, its
// late shift or both.
struct TEinsatzAnfrage {
    int tag = 0;
    std::string_view art;
    bool frueh = false;
    bool spaet = false;
};

// What the rule needs to know of the week besides the employee: his absence,
// where he already works that day at a time of the blocks asked for, and his
// rest before them. Each asker knows these its own way; the defaults know of
// nothing.
class TEinsatzLage
{
public:
    virtual ~TEinsatzLage() = default;
    // The reason m is away on that day ("Urlaub bis 23.12."), empty when not.
    virtual std::string Abwesenheit(const TMitarbeiter &m, int tag) const;
    virtual bool IstAbwesend(const TMitarbeiter &m, int tag) const
    {
        return !Abwesenheit(m, tag).empty();
    }
    // Where m already holds one of the blocks asked for in another shift of
    // the day, as the edit menu says it ("um 8:00 schon in Küche 1"), empty
    // when nowhere.
    virtual std::string Belegung(const TMitarbeiter &m) const;
    virtual bool IstBelegt(const TMitarbeiter &m) const { return !Belegung(m).empty(); }
    // The rest in minutes m would have before the blocks asked for, when the
    // rest time is kept and that is too little; otherwise negative.
    virtual int ZuKurzeRuhe(const TMitarbeiter &m) const;
};

// A week that knows its absences, nothing else.
class TAbwesenheitsLage : public TEinsatzLage
{
public:
    explicit TAbwesenheitsLage(const TAbwesenheitsFrage &abwesend)
        : Abwesend(abwesend)
    {
    }
    std::string Abwesenheit(const TMitarbeiter &m, int tag) const override;

private:
    const TAbwesenheitsFrage &Abwesend;
};

// The rules among `welche` that forbid m the blocks asked for. The lage is
// only asked about the rules in `welche`; the employee's own rules cost no
// branch on his data. A day outside 1..6 is a range error.
inline THindernisse Einsatzhindernisse(const TMitarbeiter &m, const TEinsatzAnfrage &anfrage,
    const TEinsatzLage &lage, THindernisse welche = THindernisse::Alle())
{
    THindernisse h;
    const bool frueh = m.GetFrueh() != 0;
    const bool spaet = m.GetSpaet() != 0;
    h.Setzen(THindernis::Status, m.GetStatus() != 0);
    h.Setzen(THindernis::Wochentag, m.GetTag(anfrage.tag) != 1);
    h.Setzen(THindernis::Frueh, anfrage.frueh & !frueh);
    h.Setzen(THindernis::Spaet, anfrage.spaet & !spaet);
    h.Setzen(THindernis::Art, !m.KannArbeitsplatz(anfrage.art));
    h = h & welche;
    if (welche.Hat(THindernis::Abwesend))
        h.Setzen(THindernis::Abwesend, lage.IstAbwesend(m, anfrage.tag));
    if (welche.Hat(THindernis::Belegt))
        h.Setzen(THindernis::Belegt, lage.IstBelegt(m));
    if (welche.Hat(THindernis::Ruhezeit))
        h.Setzen(THindernis::Ruhezeit, lage.ZuKurzeRuhe(m) >= 0);
    return h;
}

// What the planner asks besides the rule: hours left of his target, and no
// whole shift yet on that day.
inline bool NochPlanbar(const TMitarbeiter &m, int tag)
{
    const bool stundenUebrig = m.GetSollstunden() - m.GetIststunden() > 0.0;
    return stundenUebrig & !m.GetEingesetzt(tag);
}

// Why an employee may not take the blocks, as the edit menu shows it (UTF-8).
// Empty text: he may. sperrt: the change is refused outright.
struct TGrund {
    std::string text;
    bool sperrt = false;

    bool Keiner() const { return text.empty(); }
};

// The first rule m breaks, in this order, with its text: "nicht verfügbar"
// (status not 0), the week's reason he is away ("Urlaub bis 26.12."), "um
// 8:00 schon in Küche 1" (the lage's), "arbeitet dienstags nicht", "nur
// Frühschicht" or "nur Spätschicht" ("weder Früh- noch Spätschicht" without
// either), "nicht für Küche" ("nicht für diesen Arbeitsplatz" where the
// workplace has no kind), "Ruhezeit 10,5 Std.". The first three refuse the
// change; the others may be overridden. Hours beyond his target are no
// reason.
TGrund Einsatzgrund(
    const TMitarbeiter &m, const TEinsatzAnfrage &anfrage, const TEinsatzLage &lage);

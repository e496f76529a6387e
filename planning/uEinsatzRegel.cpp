/*
 * Finds the text that says why an employee cannot take an assignment. Einsatzgrund goes through
 * the possible reasons in a fixed order and returns at the first that applies, asking a
 * TEinsatzLage for what depends on the plan. That class's own answers report nothing in the way,
 * and TAbwesenheitsLage replaces the one about absences.
 */
#include "uEinsatzRegel.h"

#include "uAnsiUtf8.h"
#include "uPlanBearbeiten.h"

#include <array>

namespace
{

constexpr std::array<std::string_view, 6> Wochentage
    = { "montags", "dienstags", "mittwochs", "donnerstags", "freitags", "samstags" };

} // namespace

std::string TEinsatzLage::Abwesenheit(const TMitarbeiter &, int) const
{
    return {};
}

std::string TEinsatzLage::Belegung(const TMitarbeiter &) const
{
    return {};
}

int TEinsatzLage::ZuKurzeRuhe(const TMitarbeiter &) const
{
    // Negative means no conflict, because 0 minutes is a possible rest.
    return -1;
}

std::string TAbwesenheitsLage::Abwesenheit(const TMitarbeiter &m, int tag) const
{
    // An empty function counts as nobody being away.
    return Abwesend ? Abwesend(m.GetPersNr(), tag) : std::string();
}

TGrund Einsatzgrund(const TMitarbeiter &m, const TEinsatzAnfrage &anfrage, const TEinsatzLage &lage)
{
    // In the order the reasons are named; the lage is asked only as far as needed.
    if (Einsatzhindernisse(m, anfrage, lage, THindernis::Status).Hat(THindernis::Status))
        return { "nicht verfügbar", true };
    if (std::string abwesend = lage.Abwesenheit(m, anfrage.tag); !abwesend.empty())
        return { std::move(abwesend), true };
    if (std::string belegt = lage.Belegung(m); !belegt.empty())
        return { std::move(belegt), true };
    const THindernisse h = Einsatzhindernisse(m, anfrage, lage, THindernisse::Dauerhaft());
    if (h.Hat(THindernis::Wochentag))
        return { "arbeitet " + std::string(Wochentage[static_cast<std::size_t>(anfrage.tag - 1)])
                + " nicht",
            false };
    if (h.Hat(THindernis::Frueh) || h.Hat(THindernis::Spaet)) {
        if (m.GetFrueh() == 0 && m.GetSpaet() == 0)
            return { "weder Früh- noch Spätschicht", false };
        // The early blocks come first.
        return { h.Hat(THindernis::Frueh) ? "nur Spätschicht" : "nur Frühschicht", false };
    }
    if (h.Hat(THindernis::Art))
        return { anfrage.art.empty() ? "nicht für diesen Arbeitsplatz"
                                     : "nicht für " + Utf8AusAnsi(anfrage.art),
            false };
    if (const int ruhe = lage.ZuKurzeRuhe(m); ruhe >= 0)
        return { "Ruhezeit " + StundenText(ruhe / 60.0) + " Std.", false };
    // No reason found: the result stays empty.
    return {};
}

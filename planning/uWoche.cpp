#include "uWoche.h"

#include "uFehler.h"

TWoche::TWoche(
    std::int32_t nr, std::string_view art, std::int32_t fruehEnde, std::int32_t spaetEnde)
    : Nr(nr)
{
    for (int tag = ErsterTag; tag <= LetzterTag; ++tag)
        Tage[static_cast<std::size_t>(tag - ErsterTag)]
            = std::make_unique<TTag>(tag, "1.1.00", art, fruehEnde, spaetEnde);
}

bool TWoche::Besetzen(TMaListe &staff)
{
    // Whatever Iststunden held before (typed in or loaded) is replaced by the plan.
    staff.First();
    const std::int32_t anzahl = staff.Count();
    for (std::int32_t i = 0; i < anzahl; ++i) {
        if (TMitarbeiter *m = staff.GetElement()) {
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

// One employee who fits every workplace, early and late, on every day: the
// builder the planning, optimiser and law tests share.
#pragma once

#include "uMAListe.h"
#include "uMitarbeiter.h"

#include <string_view>

// Appended to the staff list; personnel numbers follow the list position, so
// that the runs of a pool stay apart.
inline TMitarbeiter &Vielseitig(TMaListe &staff, std::string_view nachname, double soll)
{
    TMitarbeiter &m = staff.Lager().Neu();
    m.SetNachname(nachname);
    m.SetPersNr(staff.Count() + 1);
    m.SetKueche(1);
    m.SetBueffet(1);
    m.SetSpuele(1);
    m.SetFrueh(1);
    m.SetSpaet(1);
    for (int tag = ErsterTag; tag <= LetzterTag; ++tag)
        m.SetTag(tag, 1);
    m.SetSollstunden(soll);
    staff.Append(&m);
    return m;
}

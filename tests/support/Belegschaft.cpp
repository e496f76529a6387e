/*
 * Takes each new employee from the list's own store, fills him in, then appends his address and
 * returns the reference for the test's own changes.
 */
#include "Belegschaft.h"

TMitarbeiter &Belegschaft::Neu(const std::string &nachname, const std::string &vorname, int persNr)
{
    TMitarbeiter &m = MaListe.Lager().Neu();
    m.SetNachname(nachname);
    m.SetVorname(vorname);
    m.SetPersNr(persNr);
    m.SetBueffet(1);
    m.SetKueche(1);
    m.SetSpuele(1);
    m.SetFrueh(1);
    m.SetSpaet(1);
    for (int tag = ErsterTag; tag <= LetzterTag; ++tag)
        m.SetTag(tag, 1);
    m.SetSollstunden(40.0);
    MaListe.Append(&m);
    return m;
}

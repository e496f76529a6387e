#include "uPersonalnummer.h"

#include "uAnsiUtf8.h"
#include "uFehler.h"

#include <string>

void PersonalnummerAendern(TPlanablage &ablage, const TPlanPerson &alt, const TPlanPerson &neu)
{
    if (alt.PersNr == neu.PersNr || ablage.Leer())
        return;
    TPlanablage::TSchreibvorgang vorgang(ablage);
    TSqlDatenbank &db = ablage.Datenbank();

    // Someone else's rows under the new number: a person row that a kept
    // block or target refers to, or an absence.
    TSqlAnweisung belegt(db,
        "SELECT (SELECT count(*) FROM abwesenheit WHERE persnr = ?1) + "
        "(SELECT count(*) FROM person p WHERE p.persnr = ?1 AND ("
        "EXISTS (SELECT 1 FROM belegung b WHERE b.person = p.id) OR "
        "EXISTS (SELECT 1 FROM wochen_soll s WHERE s.person = p.id)))");
    belegt.Binde(1, neu.PersNr);
    if (belegt.Schritt() && belegt.Zahl(0) > 0)
        throw EFehler("Die Personalnummer " + std::to_string(neu.PersNr)
            + " kann nicht vergeben werden: die Plandatei führt unter ihr schon Abwesenheiten "
              "oder gehaltene Wochen eines anderen Mitarbeiters; die Nummer bleibt "
            + std::to_string(alt.PersNr));
    belegt.Zuruecksetzen();
    // His contracts go with him; someone else's under the new number would
    // become his history.
    TSqlAnweisung vertraege(db, "SELECT count(*) FROM vertrag WHERE persnr = ?");
    vertraege.Binde(1, neu.PersNr);
    if (vertraege.Schritt() && vertraege.Zahl(0) > 0)
        throw EFehler("Die Personalnummer " + std::to_string(neu.PersNr)
            + " kann nicht vergeben werden: die Plandatei führt unter ihr schon Verträge eines "
              "anderen Mitarbeiters; die Nummer bleibt "
            + std::to_string(alt.PersNr));
    vertraege.Zuruecksetzen();
    TSqlAnweisung(db, "UPDATE vertrag SET persnr = ? WHERE persnr = ?", true)
        .Binde(1, neu.PersNr)
        .Binde(2, alt.PersNr)
        .Ausfuehren();

    TSqlAnweisung(db, "UPDATE abwesenheit SET persnr = ? WHERE persnr = ?", true)
        .Binde(1, neu.PersNr)
        .Binde(2, alt.PersNr)
        .Ausfuehren();
    // Person rows nothing refers to any more may stand in the way of the
    // new name and number.
    TSqlAnweisung(db,
        "DELETE FROM person WHERE persnr = ? AND "
        "NOT EXISTS (SELECT 1 FROM belegung b WHERE b.person = person.id) AND "
        "NOT EXISTS (SELECT 1 FROM wochen_soll s WHERE s.person = person.id)",
        true)
        .Binde(1, neu.PersNr)
        .Ausfuehren();
    // His blocks and targets refer to his person row: changed once, they
    // all follow.
    TSqlAnweisung(db,
        "UPDATE person SET persnr = ?, nachname = ?, vorname = ? "
        "WHERE persnr = ? AND nachname = ? AND vorname = ?",
        true)
        .Binde(1, neu.PersNr)
        .Binde(2, Utf8AusAnsi(neu.Nachname))
        .Binde(3, Utf8AusAnsi(neu.Vorname))
        .Binde(4, alt.PersNr)
        .Binde(5, Utf8AusAnsi(alt.Nachname))
        .Binde(6, Utf8AusAnsi(alt.Vorname))
        .Ausfuehren();
    vorgang.Festschreiben();
}

/*
 * Reads and writes the payroll numbers as key and value rows of the einstellung table. The list in
 * LohnartFelder ties each key and caption to a member of TLohnarten, and both directions loop over
 * it instead of naming the members. LohnartFehler is the shared rule: LohnartenSetzen refuses what
 * breaks it, LohnartenLesen leaves such a field empty.
 */
#include "uLohnarten.h"

#include "uFehler.h"
#include "uPlanablage.h"

#include <algorithm>
#include <cctype>

const std::array<TLohnartFeld, 8> &LohnartFelder()
{
    // A new number needs a member in TLohnarten, a row here and the array size raised in both
    // places. The keys are what plan files store, so a renamed key no longer finds the value saved
    // under the old one.
    static const std::array<TLohnartFeld, 8> felder { {
        { "lohnart.arbeit", "Lohnart Arbeitsstunden", &TLohnarten::Arbeit },
        { "lohnart.feiertagsarbeit", "Lohnart Arbeit an Feiertagen", &TLohnarten::Feiertagsarbeit },
        { "lohnart.urlaub", "Lohnart Urlaub", &TLohnarten::Urlaub },
        { "lohnart.krank", "Lohnart Krankheit", &TLohnarten::Krank },
        { "lohnart.feiertag", "Lohnart Feiertag", &TLohnarten::Feiertag },
        { "ausfall.urlaub", "Ausfallschlüssel Urlaub", &TLohnarten::AusfallUrlaub },
        { "ausfall.krank", "Ausfallschlüssel Krankheit", &TLohnarten::AusfallKrank },
        { "ausfall.feiertag", "Ausfallschlüssel Feiertag", &TLohnarten::AusfallFeiertag },
    } };
    return felder;
}

std::string LohnartFehler(std::string_view nummer)
{
    if (nummer.size() > 10)
        return "höchstens zehn Ziffern";
    // The cast matters because isdigit is undefined for negative values, which the bytes of an
    // umlaut are where char is signed.
    if (!std::all_of(nummer.begin(), nummer.end(),
            [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }))
        return "nur Ziffern";
    return {};
}

TLohnarten LohnartenLesen(TPlanablage &ablage)
{
    TLohnarten lohnarten;
    if (ablage.Leer())
        return lohnarten;
    TSqlAnweisung anweisung(
        ablage.Datenbank(), "SELECT wert FROM einstellung WHERE schluessel = ?");
    for (const TLohnartFeld &feld : LohnartFelder()) {
        anweisung.Binde(1, feld.Schluessel);
        // Something else than a number (written by another tool) is not
        // handed to payroll.
        if (anweisung.Schritt() && LohnartFehler(anweisung.Text(0)).empty())
            lohnarten.*feld.Wert = anweisung.Text(0);
        // The one statement serves all keys, so it is set back before the next key is bound. A key
        // without a row leaves its field empty.
        anweisung.Zuruecksetzen();
    }
    return lohnarten;
}

void LohnartenSetzen(TPlanablage &ablage, const TLohnarten &lohnarten)
{
    // This loop finishes before the transaction opens, so one bad field keeps the good ones from
    // being written too.
    for (const TLohnartFeld &feld : LohnartFelder()) {
        const std::string fehler = LohnartFehler(lohnarten.*feld.Wert);
        if (!fehler.empty())
            throw EFehler(
                std::string(feld.Beschriftung) + ": „" + lohnarten.*feld.Wert + "“ – " + fehler);
    }
    TPlanablage::TSchreibvorgang transaktion(ablage);
    TSqlDatenbank &db = ablage.Datenbank();
    TSqlAnweisung setzen(db,
        "INSERT INTO einstellung (schluessel, wert) VALUES (?, ?) "
        "ON CONFLICT (schluessel) DO UPDATE SET wert = excluded.wert",
        true);
    TSqlAnweisung loeschen(db, "DELETE FROM einstellung WHERE schluessel = ?", true);
    for (const TLohnartFeld &feld : LohnartFelder()) {
        const std::string &wert = lohnarten.*feld.Wert;
        // A deleted row reads back as an empty field, so no empty values are stored.
        if (wert.empty()) {
            loeschen.Binde(1, feld.Schluessel).Ausfuehren();
        } else {
            setzen.Binde(1, feld.Schluessel).Binde(2, wert).Ausfuehren();
        }
    }
    transaktion.Festschreiben();
}

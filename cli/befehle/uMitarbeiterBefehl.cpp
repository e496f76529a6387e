/*
 * Moves employees between the staff file and a CSV table. Reading in checks the whole CSV against
 * the present staff before it appends anything, and keeps the plan file locked meanwhile; a single
 * faulty line stops it with the staff file untouched. Giving out only loads the staff file and
 * prints it. Widerspruch tests the import option first, so an order with both is judged as an
 * import.
 */
#include "uMitarbeiterBefehl.h"

#include "uArgumente.h"
#include "uCsv.h"
#include "uFehler.h"
#include "uGemeinsam.h"
#include "uMAListe.h"
#include "uMitarbeiterCsv.h"
#include "uTabelle.h"

namespace
{

const std::string EinlesenOption = "--mitarbeiter-einlesen";
const std::string AusgebenOption = "--mitarbeiter-ausgeben";

// While a window holds the folder's plan file it has the staff list in
// memory; its "Speichern" would write over what is read in here. The lock
// is held until the staff file is written.
std::unique_ptr<TPlanablage> FensterAusschliessen(const TAuftrag &auftrag)
{
    const std::string plandatei = Plandatei(auftrag);
    // No plan file means there is nothing to lock, and the import goes on without a lock.
    if (!Vorhanden(plandatei))
        return nullptr;
    std::unique_ptr<TPlanablage> ablage;
    // Opening for writing and PruefeSchreibbar tell whether another holds the file. Only the error
    // kind NurLesend becomes a refusal; the other plan file errors end in nullptr and do not stop
    // the import.
    try {
        ablage = std::make_unique<TPlanablage>(plandatei);
        ablage->PruefeSchreibbar();
    } catch (const EPlandateiFehler &f) {
        if (f.Art() == EPlandateiFehler::TArt::NurLesend)
            throw EFehler("Die Mitarbeiterdatei " + auftrag.datei
                + " wird nicht geschrieben: ein Fenster hat die Plandatei " + plandatei
                + " geöffnet und würde die eingelesenen Mitarbeiter beim Speichern überschreiben");
        // A plan file no window can hold for editing guards nothing.
        return nullptr;
    }
    return ablage;
}

int EinlesenAusfuehren(const TAuftrag &auftrag, std::ostream &aus, std::ostream &fehler)
{
    // Ausfuehren comes here only when the option was given, so there is a first value; Widerspruch
    // turns down a second.
    const std::string csv = auftrag.Werte(EinlesenOption).front();
    const std::string inhalt = CsvDateiLesen(csv);
    // Never used again by name, yet needed: its lifetime is the lock. It is taken before the staff
    // file is loaded, so that no window can start editing between that reading and SaveToFile.
    const std::unique_ptr<TPlanablage> sperre = FensterAusschliessen(auftrag);
    // A kitchen that starts from its spreadsheet has no staff file yet.
    TMaListe liste;
    if (Vorhanden(auftrag.datei))
        Laden(liste, auftrag.datei);
    // The present list goes in too, so the new rows are judged together with the employees already
    // there.
    const TMitarbeiterImport import = MitarbeiterAuswerten(inhalt, liste);
    if (!import.Fehler.empty()) {
        for (const std::string &f : import.Fehler)
            fehler << "personalplan: " << csv << ", " << f << '\n';
        fehler << "personalplan: Nichts eingelesen, " << import.Fehler.size()
               << (import.Fehler.size() == 1 ? " Zeile ist" : " Zeilen sind") << " fehlerhaft\n";
        return Fehler;
    }
    MitarbeiterAnhaengen(liste, import.Neue);
    liste.SaveToFile(auftrag.datei);
    // Count() is asked after appending, so the total includes the new employees: 3 added to 12 are
    // reported as 3 read in, 15 in the file.
    aus << import.Neue.size() << " Mitarbeiter eingelesen, " << liste.Count() << " in "
        << auftrag.datei << '\n';
    return AlleBesetzt;
}

} // namespace

std::vector<TOption> TMitarbeiterBefehl::Optionen() const
{
    return { { { EinlesenOption }, true, "--mitarbeiter-einlesen braucht eine Datei", {} },
        { { AusgebenOption }, false, {}, {} } };
}

bool TMitarbeiterBefehl::Gewaehlt(const TAuftrag &auftrag) const
{
    return auftrag.Hat(EinlesenOption) || auftrag.Hat(AusgebenOption);
}

std::string TMitarbeiterBefehl::Widerspruch(const TAuftrag &auftrag) const
{
    if (auftrag.Hat(EinlesenOption)) {
        if (auftrag.Werte(EinlesenOption).size() > 1)
            return EinlesenOption + " geht nur einmal";
        return NurMit(auftrag, EinlesenOption, { EinlesenOption }, { "--plaene" });
    }
    if (auftrag.Hat(AusgebenOption))
        return NurMit(auftrag, AusgebenOption, { AusgebenOption }, { "--csv" });
    return {};
}

std::string TMitarbeiterBefehl::Aufruf() const
{
    return "       personalplan --mitarbeiter-einlesen DATEI.csv [--plaene DATEI] | "
           "--mitarbeiter-ausgeben [--csv] [MITARBEITERDATEI]\n";
}

std::string TMitarbeiterBefehl::Hilfe() const
{
    return "  --mitarbeiter-einlesen DATEI.csv  Mitarbeiter aus einer Tabelle einlesen (CSV mit "
           "Semikolon, UTF-8 oder Windows-1252, Kopfzeile mit den Spalten Personalnummer, "
           "Vorname, Nachname, Straße, PLZ, Ort, Telefon, Büffet, Küche, Spüle, früh, spät, Mo, "
           "Di, Mi, Do, Fr, Sa, Sollstunden, Status; ja/nein oder 1/0), alle oder keine, an die "
           "Mitarbeiterdatei anhängen (die alte bleibt als .bak)\n"
           "  --mitarbeiter-ausgeben  die Mitarbeiterdatei in derselben Form ausgeben (mit "
           "--csv als CSV)\n";
}

int TMitarbeiterBefehl::Ausfuehren(
    const TAuftrag &auftrag, std::ostream &aus, std::ostream &fehler) const
{
    if (auftrag.Hat(EinlesenOption))
        return EinlesenAusfuehren(auftrag, aus, fehler);
    TMaListe liste;
    Laden(liste, auftrag.datei);
    if (auftrag.csv) {
        aus << MitarbeiterCsv(liste);
        return AlleBesetzt;
    }
    // Texts to the left, numbers and yes/no to the right.
    std::vector<bool> links(MitarbeiterSpalten.size(), false);
    // Columns 1 to 6 are Vorname to Telefon in the order Hilfe gives; column 0, the number, stays
    // to the right. These positions are fixed, so a column inserted among them means changing the
    // bounds, while the last one, Status, is found by back().
    for (std::size_t s = 1; s <= 6; ++s)
        links[s] = true;
    links.back() = true;
    aus << Tabelle(MitarbeiterZeilen(liste), links);
    return AlleBesetzt;
}

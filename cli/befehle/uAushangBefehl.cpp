/*
 * Puts out a kept week in up to three forms in one run: the notice board PDF, one PDF per
 * employee, and the text of what changed since posting. Widerspruch turns down combinations that
 * do not fit and Gewaehlt claims the order; both look the options up by name, as they have no
 * handler that fills a field of TAuftrag. Ausfuehren loads the week once, builds one sheet from it
 * and feeds that sheet to each output asked for, the changes first.
 */
#include "uAushangBefehl.h"

#include "uArgumente.h"
#include "uDeutsch.h"
#include "uDruckSeite.h"
#include "uGemeinsam.h"
#include "uMAListe.h"
#include "uPdfDateien.h"
#include "uStreckenVergleich.h"
#include "uUebersichtDruck.h"
#include "uVeroeffentlichung.h"
#include "uWochenSitzung.h"

namespace
{

// Any one of these makes the command run; the two further --aushang- switches only alter the
// notice board and so are missing here. Inside the class the member function Optionen hides this
// name, hence ::Optionen below.
const char *const Optionen[] = { "--aushang", "--dienstplaene", "--aenderungen" };

} // namespace

std::vector<TOption> TAushangBefehl::Optionen() const
{
    return { { { "--aushang" }, true, "--aushang braucht eine PDF-Datei", {} },
        { { "--dienstplaene" }, true, "--dienstplaene braucht einen Ordner", {} },
        { { "--aenderungen" }, false, {}, {} },
        // What the notice board shows beyond the plan, as the user chooses.
        { { "--aushang-urlaub" }, false, {}, {} }, { { "--aushang-stunden" }, false, {}, {} } };
}

std::string TAushangBefehl::Widerspruch(const TAuftrag &auftrag) const
{
    for (const char *wahl : { "--aushang-urlaub", "--aushang-stunden" })
        if (auftrag.Hat(wahl) && !auftrag.Hat("--aushang"))
            return std::string(wahl) + " gilt nur mit --aushang";
    for (const char *option : ::Optionen) {
        if (!auftrag.Hat(option))
            continue;
        if (!auftrag.woche)
            return std::string(option) + " gilt nur mit --woche";
        // Only reached for an option that was given, so the message names the first one found, in
        // the order of the array.
        if (auftrag.pruefen || auftrag.halten || auftrag.uebersicht || auftrag.ics)
            return std::string(option)
                + " gilt nicht mit --pruefen, --halten, --uebersicht oder --ics";
    }
    return {};
}

bool TAushangBefehl::Gewaehlt(const TAuftrag &auftrag) const
{
    // Without a week the command stays out, even if an option was given; Widerspruch is what names
    // that mistake.
    if (!auftrag.woche)
        return false;
    for (const char *option : ::Optionen)
        if (auftrag.Hat(option))
            return true;
    return false;
}

std::string TAushangBefehl::Aufruf() const
{
    return "       personalplan --woche JJJJ-Www [--aushang DATEI.pdf [--aushang-urlaub] "
           "[--aushang-stunden]] [--dienstplaene ORDNER] [--aenderungen] "
           "[--plaene DATEI] [MITARBEITERDATEI]\n";
}

std::string TAushangBefehl::Hilfe() const
{
    return "  --aushang DATEI.pdf  mit --woche: den Aushang als PDF schreiben (Wochenübersicht "
           "ohne Stunden, Abwesenheiten als \"abwesend\")\n"
           "  --aushang-urlaub  mit --aushang: Urlaub als \"Urlaub\" zeigen (Krankheit nie)\n"
           "  --aushang-stunden  mit --aushang: die Stunden und das Soll zeigen\n"
           "  --dienstplaene ORDNER  mit --woche: je Mitarbeiter ein PDF mit seinem Dienstplan "
           "in ORDNER\n"
           "  --aenderungen  mit --woche: die geänderten Einsätze seit \"Plan aushängen\" "
           "ausgeben\n";
}

// Reads the kept week as the window shows it; the plan file is opened
// read-only and never created.
int TAushangBefehl::Ausfuehren(
    const TAuftrag &auftrag, std::ostream &aus, std::ostream &fehler) const
{
    // Declared before the session that is built on it, so that it is destroyed after it.
    TMaListe liste;
    TWochenSitzung sitzung(liste);
    // Printing credits no hours.
    const std::unique_ptr<TPlanablage> gelesen
        = GehalteneWocheOeffnen(auftrag, liste, sitzung, false, fehler);
    if (!gelesen)
        return Fehler;
    TPlanablage &ablage = *gelesen;
    const TUebersichtBlatt blatt
        = UebersichtBlatt(sitzung.GetWoche(), liste, *auftrag.woche, &ablage);

    if (auftrag.Hat("--aenderungen")) {
        const std::optional<TAushang> aushang = TVeroeffentlichung(ablage).Aushang(*auftrag.woche);
        // Leaves before any PDF is written, so --aenderungen together with --aushang yields no
        // file for a week that was never posted.
        if (!aushang) {
            fehler << "personalplan: Der Plan der Woche " << KalenderwocheText(*auftrag.woche)
                   << " ist noch nicht ausgehängt\n";
            return Fehler;
        }
        const std::vector<std::string> zeilen = AenderungsZeilen(
            StreckenAenderungen(aushang->Strecken, GemerkteStrecken(blatt.uebersicht)),
            blatt.uebersicht.daten);
        aus << "Änderungen seit dem Aushang vom " << ZeitpunktText(aushang->Zeit) << " – "
            << KwText(auftrag.woche->Nr, auftrag.woche->Jahr) << "\n\n";
        if (zeilen.empty())
            aus << "Keine Änderungen\n";
        for (const std::string &zeile : zeilen)
            aus << zeile << '\n';
    }
    if (auftrag.Hat("--aushang") || auftrag.Hat("--dienstplaene")) {
        // Painting needs fonts: a QGuiApplication, offscreen, for these only.
        const TDruckUmgebung umgebung;
        // Taken once, so the notice board and the employees' PDFs of one run carry the same time.
        const QDateTime stand = DruckZeit();
        if (auftrag.Hat("--aushang")) {
            // An option given twice keeps both values; the last one counts, here and for
            // --dienstplaene.
            const std::string ziel = auftrag.Werte("--aushang").back();
            AushangSchreiben(blatt, ziel, stand, auftrag.Hat("--aushang-urlaub"),
                auftrag.Hat("--aushang-stunden"));
            aus << ziel << '\n';
        }
        if (auftrag.Hat("--dienstplaene"))
            for (const std::string &pdf :
                PersonenPdfsSchreiben(blatt, auftrag.Werte("--dienstplaene").back(), stand))
                aus << pdf << '\n';
    }
    return AlleBesetzt;
}

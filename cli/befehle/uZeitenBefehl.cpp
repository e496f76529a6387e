/*
 * Prints a month of working times, each row setting a day's planned stretches beside the worked
 * ones, as a table or as CSV. The option's setter only checks the month, so Ausfuehren parses the
 * filed text again. The staff numbers come from the staff file and from the plan file, which is
 * opened read-only, and ZeitZeilen turns them into rows. Widerspruch also speaks for the other
 * commands on worked times and for --nachweis.
 */
#include "uZeitenBefehl.h"

#include "uAnsiUtf8.h"
#include "uArbeitszeiten.h"
#include "uArgumente.h"
#include "uGemeinsam.h"
#include "uMAListe.h"
#include "uTabelle.h"
#include "uUhr.h"

#include <algorithm>
#include <map>

namespace
{

// A missing time becomes an empty cell, while midnight is a present 0 and still goes through
// UhrzeitText.
std::string Uhrzeit(std::optional<int> minuten)
{
    return minuten ? UhrzeitText(*minuten) : std::string();
}

// Adds up the stretches alone, so a gap between two does not count: 480 to 720 and 780 to 1020
// give 240 + 240 = 480 minutes.
int GesamtMinuten(const std::vector<TZeitStrecke> &strecken)
{
    int minuten = 0;
    for (const TZeitStrecke &s : strecken)
        minuten += s.Ende - s.Beginn;
    return minuten;
}

} // namespace

std::vector<TOption> TZeitenBefehl::Optionen() const
{
    return { { { "--zeiten" }, true, "--zeiten braucht einen Monat wie 2027-01",
        [](TAuftrag &, const std::string &wert) { return MonatAusText(wert).has_value(); } } };
}

bool TZeitenBefehl::Gewaehlt(const TAuftrag &auftrag) const
{
    return auftrag.Hat("--zeiten");
}

std::string TZeitenBefehl::Widerspruch(const TAuftrag &auftrag) const
{
    // Counts values, not options, so that the same option given twice is refused as well: --zeiten
    // 2027-01 --zeiten 2027-02 makes 2.
    int zeiten = 0;
    for (const char *option :
        { "--zeiten", "--zeiten-einlesen", "--zeiten-bestaetigen", "--zeiten-protokoll" })
        zeiten += static_cast<int>(auftrag.Hat(option) ? auftrag.Werte(option).size() : 0);
    // A month and a folder each time.
    if (auftrag.Hat("--nachweis"))
        zeiten += static_cast<int>(auftrag.Werte("--nachweis").size() / 2);
    // A single command on worked times does not go with any of these either. --csv is not in the
    // list because the output of --zeiten depends on it.
    const bool andere = auftrag.feiertage || auftrag.einlesen || auftrag.abwesenheiten
        || auftrag.stunden || auftrag.halten || auftrag.woche || auftrag.land || auftrag.optimieren
        || auftrag.pruefen || auftrag.uebersicht || auftrag.ics;
    // With a count of 0 this rule stays silent, whatever other modes are given.
    if (zeiten > 1 || (zeiten == 1 && andere))
        return "--zeiten, --zeiten-einlesen, --zeiten-bestaetigen, --zeiten-protokoll und "
               "--nachweis gehen nur einzeln";
    return {};
}

std::string TZeitenBefehl::Aufruf() const
{
    return "       personalplan --zeiten JJJJ-MM [--csv] | --zeiten-einlesen DATEI.csv | "
           "--zeiten-bestaetigen JJJJ-MM-TT|JJJJ-Www|JJJJ-MM | --zeiten-protokoll JJJJ-MM "
           "[--csv] [MITARBEITERDATEI]\n";
}

std::string TZeitenBefehl::Hilfe() const
{
    return "  --zeiten JJJJ-MM  die Arbeitszeiten des Monats je Mitarbeiter und Tag ausgeben: "
           "geplant und gearbeitet (Beginn, Ende, Pause, Stunden) und woher sie stammen\n";
}

int TZeitenBefehl::Ausfuehren(
    const TAuftrag &auftrag, std::ostream &aus, std::ostream &fehler) const
{
    // Checked before anything is loaded or printed, so that this failure leaves aus empty.
    const std::string datei = Plandatei(auftrag);
    if (!PlandateiDa(datei, fehler))
        return Fehler;
    // The optional needs no test: Lesen files a value only after the setter has parsed it with the
    // same function. front() relies on Gewaehlt having been true.
    const auto [von, bis] = *MonatAusText(auftrag.Werte("--zeiten").front());
    TPlanablage ablage(datei, TPlanablage::TModus::NurLesen);
    // The staff list, when there is one, names the employees and adds
    // those the file does not know in that month.
    std::vector<std::int32_t> nummern;
    std::map<std::int32_t, std::pair<std::string, std::string>> namen;
    TMaListe liste;
    // A staff file named on the command line is loaded without asking whether it is there; the
    // default name only counts when the file exists.
    if (auftrag.dateiGenannt || Vorhanden(auftrag.datei)) {
        Laden(liste, auftrag.datei);
        for (std::int32_t i = 1; i <= liste.Count(); ++i)
            if (const TMitarbeiter *m = liste.GetMitarbeiter(i)) {
                // When a number occurs twice, try_emplace keeps the name found first.
                nummern.push_back(m->GetPersNr());
                namen.try_emplace(
                    m->GetPersNr(), Utf8AusAnsi(m->GetNachname()), Utf8AusAnsi(m->GetVorname()));
            }
    }
    for (const std::int32_t nr : NummernImZeitraum(ablage, von, bis))
        nummern.push_back(nr);
    // std::unique drops only neighbours that are equal, so the sort has to come first: 7, 3, 7
    // becomes 3, 7, 7 and then 3, 7.
    std::sort(nummern.begin(), nummern.end());
    nummern.erase(std::unique(nummern.begin(), nummern.end()), nummern.end());

    const bool csv = auftrag.csv;
    // The head row has 14 columns; the rows pushed below and the flags given to Tabelle must keep
    // the same number and order.
    std::vector<TZeile> tabelle { { "Personalnummer", "Nachname", "Vorname", "Datum",
        "Geplant Beginn", "Geplant Ende", "Geplant Pause", "Geplant Stunden", "Beginn", "Ende",
        "Pause", "Stunden", "Quelle", "Bemerkung" } };
    for (const TZeitZeile &z : ZeitZeilen(ablage, nummern, von, bis)) {
        const TZeitTag &t = z.Tag;
        // Wraps the planned stretches in a day of their own, so that Beginn, Ende and PauseGesamt
        // serve both halves of the row.
        const TZeitTag geplant { t.PersNr, t.Datum, TZeitQuelle::Geplant, z.Geplant, 0, {} };
        const auto name = namen.find(t.PersNr);
        // On an absent day the worked break and hours stay empty instead of showing a 0; the
        // planned cells depend only on whether there are planned stretches.
        const bool abwesend = t.Quelle == TZeitQuelle::Abwesend;
        // A number found only in the plan file has no name here and gets two empty cells. Dividing
        // by 60.0 keeps the fraction: 450 minutes are 7.5 hours.
        tabelle.push_back({ std::to_string(t.PersNr),
            name != namen.end() ? name->second.first : std::string(),
            name != namen.end() ? name->second.second : std::string(),
            csv ? IsoDatum(t.Datum) : TagKurzText(t.Datum), Uhrzeit(geplant.Beginn()),
            Uhrzeit(geplant.Ende()), z.Geplant.empty() ? "" : std::to_string(geplant.PauseGesamt()),
            z.Geplant.empty() ? "" : StundenText(GesamtMinuten(z.Geplant) / 60.0),
            Uhrzeit(t.Beginn()), Uhrzeit(t.Ende()), abwesend ? "" : std::to_string(t.PauseGesamt()),
            abwesend ? "" : StundenText(t.Minuten() / 60.0), std::string(QuellenText(t.Quelle)),
            t.Grund });
    }
    // The CSV starts with the head row; the title line belongs to the table alone.
    if (csv) {
        for (const TZeile &z : tabelle)
            aus << CsvZeile(z);
        return AlleBesetzt;
    }
    aus << "Arbeitszeiten " << Datumstext(von) << "–" << Datumstext(bis) << '\n'
        << Tabelle(tabelle,
               { false, true, true, true, false, false, false, false, false, false, false, false,
                   true, true });
    return AlleBesetzt;
}

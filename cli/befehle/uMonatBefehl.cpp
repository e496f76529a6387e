/*
 * Evaluates one month from the staff file and the plan file, either printed as an account per
 * employee (--monat) or written to a payroll file (--lohn). Both commands go through MonatLesen,
 * which loads the two files and returns the TMonat that everything after it is built from. They
 * also share the check for orders that exclude each other and the wording for illnesses. The plan
 * file is opened read-only throughout.
 */
#include "uMonatBefehl.h"

#include "uAnsiUtf8.h"
#include "uArgumente.h"
#include "uDateiErsetzen.h"
#include "uDeutsch.h"
#include "uGemeinsam.h"
#include "uLohndatei.h"
#include "uMAListe.h"
#include "uMonatskonto.h"
#include "uPersonenRecht.h"
#include "uTabelle.h"

#include <map>

namespace
{

// Only checks the month and stores nothing in the order; the text stays among the option's values
// and is parsed again in MonatLesen.
bool MonatGueltig(TAuftrag &, const std::string &wert)
{
    return JahrMonatAusText(wert).has_value();
}

TMonat MonatLesen(const TAuftrag &auftrag, const std::string &text, std::ostream &fehler,
    bool &gefunden)
{
    // Dereferenced without a test: the text must have passed MonatGueltig when the options were
    // read.
    const auto [jahr, monat] = *JahrMonatAusText(text);
    TMaListe liste;
    Laden(liste, auftrag.datei);
    const std::string datei = Plandatei(auftrag);
    // gefunden tells a missing plan file from a month without rows, since both would give an empty
    // TMonat. The caller must look at it before using the result.
    gefunden = PlandateiDa(datei, fehler);
    if (!gefunden)
        return {};
    TPlanablage ablage(datei, TPlanablage::TModus::NurLesen);
    return TMonatskonto(ablage, liste).Monat(jahr, monat);
}

// "Müller, Anna: krank 01.12.2026–20.01.2027, 51 Tage, über 6 Wochen (bis
// 11.01.2027)".
std::string KrankheitText(const TKrankheit &k, const std::map<std::int32_t, std::string> &namen)
{
    // An illness may belong to someone without a row in the month; the bare number then stands in
    // for the name.
    const auto name = namen.find(k.PersNr);
    std::string text = name != namen.end() ? name->second : std::to_string(k.PersNr);
    // In the example above, 31 days of December and 20 of January make the 51, both ends counted;
    // 31 and 11 make the 42 days of six weeks, which end on 11.01.
    text += ": krank " + Datumstext(k.Von) + "–" + Datumstext(k.Bis) + ", "
        + std::to_string(k.Tage) + (k.Tage == 1 ? " Tag" : " Tage");
    if (k.UeberSechsWochen())
        text += ", über 6 Wochen (bis " + Datumstext(k.SechsWochenBis) + ")";
    return text;
}

std::map<std::int32_t, std::string> Namen(const TMonat &monat)
{
    std::map<std::int32_t, std::string> namen;
    // The staff list holds its names in ANSI, the output is UTF-8. The number in brackets keeps
    // two people of the same name apart.
    for (const TMonatsZeile &z : monat.Zeilen)
        namen.try_emplace(z.Person.PersNr,
            Utf8AusAnsi(z.Person.Nachname) + ", " + Utf8AusAnsi(z.Person.Vorname) + " ("
                + std::to_string(z.Person.PersNr) + ")");
    return namen;
}

std::string Widerspruechlich(const TAuftrag &auftrag)
{
    int auftraege = 0;
    // Counts the different options, not how often one was given: --monat with --lohn makes 2 and
    // is refused. --halten and --stunden are fields of their own, and as the callers have already
    // found their own option, either of them is one too many.
    for (const char *o : { "--monat", "--lohn", "--urlaub", "--vertraege", "--vertraege-einlesen" })
        auftraege += auftrag.Hat(o) ? 1 : 0;
    if (auftraege > 1 || auftrag.halten || auftrag.stunden)
        return "--monat, --lohn, --urlaub, --vertraege, --vertraege-einlesen, --stunden und "
               "--halten gehen nur einzeln";
    return {};
}

} // namespace

std::vector<TOption> TMonatBefehl::Optionen() const
{
    return { { { "--monat" }, true, "--monat braucht einen Monat JJJJ-MM von 1990 bis 2100",
        MonatGueltig } };
}

bool TMonatBefehl::Gewaehlt(const TAuftrag &auftrag) const
{
    return auftrag.Hat("--monat");
}

std::string TMonatBefehl::Widerspruch(const TAuftrag &auftrag) const
{
    if (!auftrag.Hat("--monat"))
        return {};
    // Asked before NurMit, so that two competing orders get the message that lists them all.
    if (std::string w = Widerspruechlich(auftrag); !w.empty())
        return w;
    return NurMit(auftrag, "--monat", { "--monat" }, { "--csv", "--plaene" });
}

std::string TMonatBefehl::Aufruf() const
{
    return "       personalplan --monat JJJJ-MM [--csv] [MITARBEITERDATEI]\n";
}

std::string TMonatBefehl::Hilfe() const
{
    return "  --monat JJJJ-MM  das Monatskonto je Mitarbeiter ausgeben: Soll, gearbeitet, Urlaub, "
           "krank, Feiertag, Differenz, Vortrag, Saldo, für Minijobber Verdienst und Grenze; dazu die Krankheiten im Monat\n";
}

int TMonatBefehl::Ausfuehren(
    const TAuftrag &auftrag, std::ostream &aus, std::ostream &fehler) const
{
    // If --monat was given more than once, the last month counts.
    const std::string text = auftrag.Werte("--monat").back();
    bool gefunden = false;
    const TMonat monat = MonatLesen(auftrag, text, fehler, gefunden);
    if (!gefunden)
        return Fehler;
    std::vector<TZeile> tabelle { { "Personalnummer", "Nachname", "Vorname", "Soll", "Gearbeitet",
        "davon Feiertag", "Urlaub Tage", "Urlaub Std.", "Krank Tage", "Krank Std.",
        "Feiertag Tage", "Feiertag Std.", "Differenz", "Vortrag", "Saldo", "Verdienst",
        "Grenze" } };
    for (const TMonatsZeile &z : monat.Zeilen) {
        // Filled for minijobbers only; the table marks a month past the
        // limit, the CSV keeps plain numbers to compare.
        std::string verdienst = z.VerdienstCent ? EuroText(*z.VerdienstCent) : "";
        if (z.UeberGrenze() && !auftrag.csv)
            verdienst += " über der Grenze";
        // The limit appears only beside earnings; without them the cell stays empty, even if a
        // limit is set.
        const std::string grenze = z.VerdienstCent && z.GrenzeCent ? EuroText(*z.GrenzeCent) : "";
        // The cells must keep the order of the heading above, 17 in each row; nothing else ties a
        // figure to its column.
        tabelle.push_back({ std::to_string(z.Person.PersNr), Utf8AusAnsi(z.Person.Nachname),
            Utf8AusAnsi(z.Person.Vorname), StundenText(z.Soll), StundenText(z.Gearbeitet),
            StundenText(z.FeiertagsArbeit), std::to_string(z.UrlaubTage),
            StundenText(z.UrlaubStunden), std::to_string(z.KrankTage), StundenText(z.KrankStunden),
            std::to_string(z.FeiertagTage), StundenText(z.FeiertagStunden),
            StundenText(z.Differenz), StundenText(z.Vortrag), StundenText(z.Saldo), verdienst,
            grenze });
    }
    // The CSV ends here, so the illnesses and the weeks not kept do not mix with its rows.
    if (auftrag.csv) {
        for (const TZeile &z : tabelle)
            aus << CsvZeile(z);
        return AlleBesetzt;
    }
    // The flags cover the first three columns: the number to the right, the two names to the left.
    aus << "Monatskonto " << MonatsName(monat.Nr) << ' ' << monat.Jahr << '\n'
        << Tabelle(tabelle, { false, true, true });
    const auto namen = Namen(monat);
    if (!monat.Krankheiten.empty()) {
        aus << "\nKrankheiten\n";
        for (const TKrankheit &k : monat.Krankheiten)
            aus << KrankheitText(k, namen) << '\n';
    }
    if (!monat.OhnePlan.empty()) {
        aus << "\nNicht gehalten (zählen nicht):";
        for (const TKalenderwoche &kw : monat.OhnePlan)
            aus << ' ' << KalenderwocheText(kw);
        aus << '\n';
    }
    return AlleBesetzt;
}

std::vector<TOption> TLohnBefehl::Optionen() const
{
    TOption lohn { { "--lohn" }, true, "--lohn braucht einen Monat JJJJ-MM und eine Datei",
        [](TAuftrag &a, const std::string &w) { return MonatGueltig(a, w); } };
    // One value beyond the month, the file, so a single --lohn leaves exactly two entries in
    // Werte. The handler above judges the month alone.
    lohn.weitereWerte = 1;
    return { lohn, { { "--tage" }, false, "", {} } };
}

bool TLohnBefehl::Gewaehlt(const TAuftrag &auftrag) const
{
    return auftrag.Hat("--lohn");
}

std::string TLohnBefehl::Widerspruch(const TAuftrag &auftrag) const
{
    if (!auftrag.Hat("--lohn"))
        return auftrag.Hat("--tage") ? "--tage geht nur mit --lohn" : "";
    if (std::string w = Widerspruechlich(auftrag); !w.empty())
        return w;
    const auto &werte = auftrag.Werte("--lohn");
    // Given twice, the option has collected four values.
    if (werte.size() != 2)
        return "--lohn nur einmal";
    // In "--lohn 2026-12 --tage lohn.csv" the switch is taken as the file's name; without this
    // test the payroll would go to a file called --tage.
    if (werte[1].starts_with("--"))
        return "--lohn braucht einen Monat JJJJ-MM und eine Datei (--tage danach)";
    return NurMit(auftrag, "--lohn", { "--lohn", "--tage" }, { "--plaene" });
}

std::string TLohnBefehl::Aufruf() const
{
    return "       personalplan --lohn JJJJ-MM DATEI.csv [--tage] [MITARBEITERDATEI]\n";
}

std::string TLohnBefehl::Hilfe() const
{
    return "  --lohn JJJJ-MM DATEI.csv  die Lohndatei des Monats schreiben (je Mitarbeiter eine "
           "Zeile; mit --tage je Tag und Lohnart, mit den Nummern aus \"Lohnarten…\")\n";
}

int TLohnBefehl::Ausfuehren(
    const TAuftrag &auftrag, std::ostream &, std::ostream &fehler) const
{
    const auto &werte = auftrag.Werte("--lohn");
    bool gefunden = false;
    const TMonat monat = MonatLesen(auftrag, werte[0], fehler, gefunden);
    if (!gefunden)
        return Fehler;
    std::string inhalt;
    if (auftrag.Hat("--tage")) {
        // MonatLesen has closed its own plan file by now, so it is opened again for the wage type
        // numbers, which only the file by days needs.
        TPlanablage ablage(Plandatei(auftrag), TPlanablage::TModus::NurLesen);
        inhalt = LohnTageCsv(monat, LohnartenLesen(ablage));
    } else {
        inhalt = LohnCsv(monat);
    }
    // The contents are complete before the target is touched, so a failure while reading leaves an
    // existing payroll file alone.
    if (!DateiErsetzen(werte[1], inhalt)) {
        fehler << "personalplan: " << werte[1] << " kann nicht geschrieben werden\n";
        return Fehler;
    }
    // Payroll must hear of the spells past the six weeks of continued pay.
    const auto namen = Namen(monat);
    // These notices and the weeks below go to the error stream but do not change the result: the
    // file is written and the command still returns AlleBesetzt.
    for (const TKrankheit &k : monat.Krankheiten)
        if (k.UeberSechsWochen())
            fehler << "personalplan: " << KrankheitText(k, namen) << '\n';
    if (!monat.OhnePlan.empty()) {
        fehler << "personalplan: nicht gehalten, zählen nicht:";
        for (const TKalenderwoche &kw : monat.OhnePlan)
            fehler << ' ' << KalenderwocheText(kw);
        fehler << '\n';
    }
    return AlleBesetzt;
}

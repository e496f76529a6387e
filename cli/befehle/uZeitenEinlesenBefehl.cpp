/*
 * Imports worked times from a CSV file, all rows or none. ZeitenLesen first checks each row by
 * itself and groups the good ones by staff number and date, then checks each day as a whole for
 * overlaps and for too long a break. Faults from both passes are counted together, and a single
 * one discards the result. Only a faultless result makes Ausfuehren open the plan file for writing
 * and hand the days to TArbeitszeiten.
 */
#include "uZeitenEinlesenBefehl.h"

#include "uArbeitszeiten.h"
#include "uArgumente.h"
#include "uCsv.h"
#include "uFehler.h"
#include "uGemeinsam.h"
#include "uMAListe.h"
#include "uUhr.h"
#include "uTabelle.h"

#include <algorithm>
#include <map>
#include <sstream>

namespace
{

// The head line a time clock's export may begin with; skipped.
constexpr const char *ZeitenKopf = "Personalnummer;Datum;Beginn;Ende;Pause in Minuten";

// Reads the rows, several per day allowed: one day "erfasst" per number
// and date with its stretches, the breaks added up and the remarks joined.
// Nothing when any row is faulty; each is named on fehler.
std::optional<std::vector<TZeitTag>> ZeitenLesen(const std::string &text, const std::string &name,
    const std::vector<std::int32_t> *nummern, std::ostream &fehler)
{
    // The line number stays with the row, so that a fault found after grouping and sorting can
    // still name its line.
    struct TZeile {
        int nr;
        TZeitStrecke strecke;
        int pause;
        std::string bemerkung;
    };
    // Grouping by key lets the rows of one day stand anywhere in the file; the days come out
    // ordered by number, then date.
    std::map<std::pair<std::int32_t, TDatum>, std::vector<TZeile>> tage;
    int fehlerhaft = 0;
    // Reporting and counting belong together: a fault written without raising the count would not
    // stop the import.
    auto melden = [&](int nr, const std::string &grund) {
        fehler << "personalplan: " << name << ", Zeile " << nr << ": " << grund << '\n';
        ++fehlerhaft;
    };
    const std::vector<std::string> zeilen = CsvZeilen(text);
    // Counts from 1, as the messages do, hence the index less one.
    for (int nr = 1; nr <= static_cast<int>(zeilen.size()); ++nr) {
        const std::string &zeile = zeilen[static_cast<std::size_t>(nr - 1)];
        if (zeile.empty() || (nr == 1 && zeile.rfind(ZeitenKopf, 0) == 0))
            continue;
        const auto felder = CsvFelder(zeile);
        if (!felder) {
            melden(nr, "Anführungszeichen nicht geschlossen");
            continue;
        }
        const std::vector<std::string> &f = *felder;
        if (f.size() < 5 || f.size() > 6) {
            melden(nr,
                "erwartet 5 oder 6 Felder (Personalnummer;Datum;Beginn;Ende;Pause in "
                "Minuten;Bemerkung), gefunden "
                    + std::to_string(f.size()));
            continue;
        }
        std::int32_t persNr = 0;
        {
            // The stream must be read to its end: "12a" gives 12 but stops before the letter and
            // is refused. Empty text and numbers too large fail in the read itself.
            std::istringstream zahl(f[0]);
            if (!(zahl >> persNr) || !zahl.eof() || persNr < 0) {
                melden(nr, "Personalnummer \"" + f[0] + "\" ist keine Zahl");
                continue;
            }
        }
        // Without a staff list nummern is null and any number from 0 up is taken.
        if (nummern && std::find(nummern->begin(), nummern->end(), persNr) == nummern->end()) {
            melden(nr, "Personalnummer " + f[0] + " gibt es in der Mitarbeiterdatei nicht");
            continue;
        }
        const auto datum = DatumAusEinemText(f[1]);
        if (!datum) {
            melden(nr, "Datum \"" + f[1] + "\" ist ungültig (JJJJ-MM-TT oder TT.MM.JJJJ)");
            continue;
        }
        const auto beginn = MinutenAusText(f[2]);
        const auto ende = MinutenAusText(f[3]);
        // A day's beginning must lie before 24:00, that is below 1440 minutes; this bound is not
        // applied to the end.
        if (!beginn || *beginn >= 24 * 60) {
            melden(nr, "Beginn \"" + f[2] + "\" ist keine Uhrzeit (7:45, 7.45 oder 745)");
            continue;
        }
        if (!ende) {
            melden(nr, "Ende \"" + f[3] + "\" ist keine Uhrzeit (7:45, 7.45 oder 745)");
            continue;
        }
        // Refuses empty stretches and shifts over midnight: 22:00 to 6:00 is 1320 to 360. Each
        // stretch that gets through is therefore longer than 0 minutes.
        if (*ende <= *beginn) {
            melden(nr, "das Ende liegt nicht nach dem Beginn");
            continue;
        }
        int pause = 0;
        {
            std::istringstream zahl(f[4]);
            // An empty field is a break of 0 minutes; the field itself must still be there.
            if (!f[4].empty() && (!(zahl >> pause) || !zahl.eof() || pause < 0)) {
                melden(nr, "Pause \"" + f[4] + "\" ist keine Zahl von Minuten");
                continue;
            }
        }
        tage[{ persNr, *datum }].push_back(
            { nr, { *beginn, *ende }, pause, f.size() == 6 ? f[5] : std::string() });
    }
    std::vector<TZeitTag> ergebnis;
    // Inside this loop zeilen means the rows of one day and hides the text lines of the same name.
    for (auto &[schluessel, zeilen] : tage) {
        // The overlap check compares a row only with the one before it, so the rows have to be in
        // order of time.
        std::sort(zeilen.begin(), zeilen.end(),
            [](const TZeile &a, const TZeile &b) { return a.strecke < b.strecke; });
        TZeitTag tag { schluessel.first, schluessel.second, TZeitQuelle::Erfasst, {}, 0, {} };
        bool gut = true;
        int gearbeitet = 0;
        for (const TZeile &z : zeilen) {
            // Stretches that touch are allowed: after 8:00 to 12:00 a row from 12:00 passes (720 <
            // 720 is false), one from 11:30 does not (690 < 720).
            if (!tag.Strecken.empty() && z.strecke.Beginn < tag.Strecken.back().Ende) {
                melden(z.nr, "überschneidet sich mit einer anderen Zeile desselben Tages");
                gut = false;
            }
            tag.Strecken.push_back(z.strecke);
            gearbeitet += z.strecke.Ende - z.strecke.Beginn;
            tag.Pause += z.pause;
            if (!z.bemerkung.empty())
                tag.Grund += (tag.Grund.empty() ? "" : "; ") + z.bemerkung;
        }
        // Judged over the whole day, since the breaks of its rows are added up: with 480 minutes
        // worked, 479 of break pass and 480 do not. The message names the day's earliest row.
        if (gut && tag.Pause > 0 && tag.Pause >= gearbeitet) {
            melden(zeilen.front().nr, "die Pause ist so lang wie die Arbeitszeit oder länger");
            gut = false;
        }
        if (gut)
            ergebnis.push_back(std::move(tag));
    }
    // Decided only after both passes, so that one run names the faults of all rows and days.
    if (fehlerhaft > 0) {
        fehler << "personalplan: Nichts eingelesen, " << fehlerhaft
               << (fehlerhaft == 1 ? " Zeile ist" : " Zeilen sind") << " fehlerhaft\n";
        return std::nullopt;
    }
    return ergebnis;
}

} // namespace

std::vector<TOption> TZeitenEinlesenBefehl::Optionen() const
{
    // Without a setter the file name is only filed in TAuftrag::gegeben; whether the file can be
    // read shows in Ausfuehren.
    return { { { "--zeiten-einlesen" }, true, "--zeiten-einlesen braucht eine Datei", {} } };
}

bool TZeitenEinlesenBefehl::Gewaehlt(const TAuftrag &auftrag) const
{
    return auftrag.Hat("--zeiten-einlesen");
}

std::string TZeitenEinlesenBefehl::Hilfe() const
{
    return "  --zeiten-einlesen DATEI.csv  gearbeitete Zeiten einlesen (Personalnummer;Datum;"
           "Beginn;Ende;Pause in Minuten;Bemerkung, mehrere Zeilen je Tag), alle oder keine\n";
}

int TZeitenEinlesenBefehl::Ausfuehren(
    const TAuftrag &auftrag, std::ostream &aus, std::ostream &fehler) const
{
    const std::string &datei = auftrag.Werte("--zeiten-einlesen").front();
    // UTF-8 or, as spreadsheets save it, Windows-1252.
    const std::string text = CsvText(CsvDateiLesen(datei));
    // The staff file, when there is one, names the numbers that exist.
    const bool mitListe = auftrag.dateiGenannt || Vorhanden(auftrag.datei);
    TMaListe liste;
    if (mitListe)
        Laden(liste, auftrag.datei);
    // The list stays empty when no staff file is loaded; the null pointer below then switches the
    // check off, where an empty list would refuse each number.
    const std::vector<std::int32_t> nummern = Personalnummern(liste);
    const auto tage = ZeitenLesen(text, datei, mitListe ? &nummern : nullptr, fehler);
    if (!tage)
        return Fehler;
    // Opened only now, so that a faulty file never gets as far as the plan file.
    const std::unique_ptr<TPlanablage> ablage = SchreibendOeffnen(auftrag);
    TArbeitszeiten(*ablage).Halten(*tage);
    aus << tage->size() << (tage->size() == 1 ? " Tag" : " Tage") << " eingelesen\n";
    return AlleBesetzt;
}

/*
 * Prints worked times and their change log, and reads worked times from CSV. ZeitenAusgeben
 * gathers the personnel numbers, fetches the day rows for them and hands these as strings to
 * TabelleAusgeben; ProtokollAusgeben does the same with the log entries. ZeitenLesen works in two
 * passes: it checks line by line and groups the good ones by number and date, then checks each day
 * as a whole and merges its lines into one TZeitTag. Faults of both passes are counted together,
 * and a single one makes the result empty. It stores nothing itself; the days go to the caller.
 */
#include "uZeitenBefehle.h"

#include "uAnsiUtf8.h"
#include "uCliTabelle.h"
#include "uMAListe.h"
#include "uPlanablage.h"
#include "uStrecken.h"

#include <algorithm>
#include <map>
#include <set>
#include <sstream>

using namespace std::chrono;

namespace
{

std::string Stunden(int minuten)
{
    // The 60.0 keeps the fraction: 465 minutes are 7.75 hours, where a whole-number division would
    // give 7.
    return StundenText(minuten / 60.0);
}

std::string Uhrzeit(std::optional<int> minuten)
{
    return minuten ? UhrzeitText(*minuten) : std::string();
}

int GesamtMinuten(const std::vector<TZeitStrecke> &strecken)
{
    // Gaps between stretches do not count: 7:45–12:00 and 12:30–16:00 give 255 + 210 = 465
    // minutes.
    int minuten = 0;
    for (const TZeitStrecke &s : strecken)
        minuten += s.Ende - s.Beginn;
    return minuten;
}

// "erfasst 7:45–12:00, 12:30–16:00, Pause 15 Min. (Bus)"; "–" for none.
std::string TagText(const std::optional<TZeitTag> &tag)
{
    if (!tag)
        return "–";
    std::string text(QuellenText(tag->Quelle));
    if (!tag->Strecken.empty())
        text += ' ' + ZeitStreckenText(tag->Strecken);
    if (tag->Pause > 0)
        text += ", Pause " + std::to_string(tag->Pause) + " Min.";
    if (!tag->Grund.empty())
        text += " (" + tag->Grund + ')';
    return text;
}

std::optional<int> Zahl(std::string_view text, int stellen)
{
    // Exact length and digits alone: "1", "+1" and " 1" are all refused where two digits are
    // wanted.
    if (text.size() != static_cast<std::size_t>(stellen))
        return std::nullopt;
    int wert = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        wert = wert * 10 + (c - '0');
    }
    return wert;
}

std::optional<TDatum> DatumAusEinemText(const std::string &text)
{
    // The ISO form is tried first; DatumAusText is asked just for what that does not accept, such
    // as 04.01.2027.
    if (auto iso = DatumAusIso(text))
        return iso;
    return DatumAusText(text);
}

} // namespace

std::optional<std::pair<TDatum, TDatum>> MonatAusText(std::string_view text)
{
    if (text.size() != 7 || text[4] != '-')
        return std::nullopt;
    const auto jahr = Zahl(text.substr(0, 4), 4);
    const auto monat = Zahl(text.substr(5, 2), 2);
    // The month must be checked before the date is built, since chrono would accept 13 without
    // complaint and hold an invalid month. Year 0000 is refused as well.
    if (!jahr || !monat || *jahr < 1 || *monat < 1 || *monat > 12)
        return std::nullopt;
    const year_month jm { year(*jahr), month(static_cast<unsigned>(*monat)) };
    return std::pair { TDatum(jm / 1), TDatum(jm / last) };
}

std::optional<std::pair<TDatum, TDatum>> ZeitraumAusText(std::string_view text)
{
    if (const auto woche = KalenderwocheAusText(text))
        return std::pair { DatumVon(*woche, 1), DatumVon(*woche, 7) };
    if (const auto tag = DatumAusIso(text))
        return std::pair { *tag, *tag };
    return MonatAusText(text);
}

void ZeitenAusgeben(TPlanablage &ablage, const TMaListe *liste, TDatum von, TDatum bis, bool csv,
    std::ostream &aus)
{
    std::vector<std::int32_t> nummern;
    std::map<std::int32_t, std::pair<std::string, std::string>> namen;
    if (liste)
        for (std::int32_t i = 1; i <= liste->Count(); ++i)
            if (const TMitarbeiter *m = liste->GetMitarbeiter(i)) {
                nummern.push_back(m->GetPersNr());
                // The names are converted because the output is UTF-8 and the column widths are
                // counted in UTF-8 characters. If a number occurs twice, try_emplace keeps the
                // first name.
                namen.try_emplace(m->GetPersNr(), Utf8AusAnsi(m->GetNachname()),
                    Utf8AusAnsi(m->GetVorname()));
            }
    // Adds people with entries in the period who are not on the staff list; their rows appear with
    // empty names.
    for (const std::int32_t nr : NummernImZeitraum(ablage, von, bis))
        nummern.push_back(nr);
    std::sort(nummern.begin(), nummern.end());
    // std::unique removes neighbours only, so the sort above is needed to drop the numbers that
    // came from both sources.
    nummern.erase(std::unique(nummern.begin(), nummern.end()), nummern.end());

    const std::vector<std::string> kopf { "Personalnummer", "Nachname", "Vorname", "Datum",
        "Geplant Beginn", "Geplant Ende", "Geplant Pause", "Geplant Stunden", "Beginn", "Ende",
        "Pause", "Stunden", "Quelle", "Bemerkung" };
    std::vector<std::vector<std::string>> zeilen;
    for (const TZeitZeile &z : ZeitZeilen(ablage, nummern, von, bis)) {
        const TZeitTag &t = z.Tag;
        // The planned stretches are wrapped in a day of their own, so that Beginn, Ende and
        // PauseGesamt work the same way for planned and worked times.
        const TZeitTag geplant { t.PersNr, t.Datum, TZeitQuelle::Geplant, z.Geplant, 0, {} };
        const auto name = namen.find(t.PersNr);
        // On a day of absence the worked break and hours stay blank rather than showing a zero.
        const bool abwesend = t.Quelle == TZeitQuelle::Abwesend;
        zeilen.push_back({ std::to_string(t.PersNr),
            name != namen.end() ? name->second.first : std::string(),
            name != namen.end() ? name->second.second : std::string(),
            csv ? IsoDatum(t.Datum) : TagKurzText(t.Datum), Uhrzeit(geplant.Beginn()),
            Uhrzeit(geplant.Ende()), z.Geplant.empty() ? "" : std::to_string(geplant.PauseGesamt()),
            z.Geplant.empty() ? "" : Stunden(GesamtMinuten(z.Geplant)),
            Uhrzeit(t.Beginn()), Uhrzeit(t.Ende()),
            abwesend ? "" : std::to_string(t.PauseGesamt()), abwesend ? "" : Stunden(t.Minuten()),
            std::string(QuellenText(t.Quelle)), t.Grund });
    }
    if (!csv)
        aus << "Arbeitszeiten " << Datumstext(von) << "–" << Datumstext(bis) << '\n';
    // Names, date, source and remark go to the left; the number, times, breaks and hours go to the
    // right.
    TabelleAusgeben(aus, kopf, zeilen, csv, { 1, 2, 3, 12, 13 });
}

std::optional<std::vector<TZeitTag>> ZeitenLesen(std::istream &ein, const std::string &name,
    const std::vector<std::int32_t> *nummern, std::ostream &fehler)
{
    // A line that passed its own checks; nr is kept so that a fault found later for the whole day
    // can still name the line.
    struct TZeile {
        int nr;
        TZeitStrecke strecke;
        int pause;
        std::string bemerkung;
    };
    // Brings together lines of one person and day even when they are scattered over the file, and
    // yields the days ordered by number, then date.
    std::map<std::pair<std::int32_t, TDatum>, std::vector<TZeile>> tage;
    int fehlerhaft = 0;
    auto melden = [&](int nr, const std::string &grund) {
        fehler << "personalplan: " << name << ", Zeile " << nr << ": " << grund << '\n';
        ++fehlerhaft;
    };
    std::string zeile;
    for (int nr = 1; std::getline(ein, zeile); ++nr) {
        // getline removes the line feed alone, so files with Windows line ends leave a carriage
        // return that would stick to the last field.
        if (!zeile.empty() && zeile.back() == '\r')
            zeile.pop_back();
        // The UTF-8 byte order mark has to go before the header is compared, or the header would
        // not be recognised and would be reported as a faulty row.
        if (nr == 1 && zeile.rfind("\xEF\xBB\xBF", 0) == 0)
            zeile.erase(0, 3);
        // Comparing just the beginning lets a header with a further ";Bemerkung" pass too. Skipped
        // lines still count, so the numbers in messages match the file.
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
            std::istringstream zahl(f[0]);
            // The stream must be used up: "12" is accepted, "12x" stops before the x and is
            // refused. A number too large for the type fails in the extraction.
            if (!(zahl >> persNr) || !zahl.eof() || persNr < 0) {
                melden(nr, "Personalnummer \"" + f[0] + "\" ist keine Zahl");
                continue;
            }
        }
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
        // 24 * 60 = 1440 is already the start of the next day and cannot begin a stretch; the end
        // is not held to this limit here.
        if (!beginn || *beginn >= 24 * 60) {
            melden(nr, "Beginn \"" + f[2] + "\" ist keine Uhrzeit (7:45, 7.45 oder 745)");
            continue;
        }
        if (!ende) {
            melden(nr, "Ende \"" + f[3] + "\" ist keine Uhrzeit (7:45, 7.45 oder 745)");
            continue;
        }
        // A stretch must lie within one day: 22:00 to 6:00 gives 1320 and 360 and is refused, as
        // is a stretch of no length.
        if (*ende <= *beginn) {
            melden(nr, "das Ende liegt nicht nach dem Beginn");
            continue;
        }
        int pause = 0;
        {
            std::istringstream zahl(f[4]);
            // An empty field means no break and leaves pause at 0; otherwise the same rule as for
            // the personnel number holds.
            if (!f[4].empty() && (!(zahl >> pause) || !zahl.eof() || pause < 0)) {
                melden(nr, "Pause \"" + f[4] + "\" ist keine Zahl von Minuten");
                continue;
            }
        }
        tage[{ persNr, *datum }].push_back(
            { nr, { *beginn, *ende }, pause, f.size() == 6 ? f[5] : std::string() });
    }
    std::vector<TZeitTag> ergebnis;
    for (auto &[schluessel, zeilen] : tage) {
        // The overlap test below compares a stretch with the one before it, which works only when
        // they are in order, whatever order the file had.
        std::sort(zeilen.begin(), zeilen.end(),
            [](const TZeile &a, const TZeile &b) { return a.strecke < b.strecke; });
        TZeitTag tag { schluessel.first, schluessel.second, TZeitQuelle::Erfasst, {}, 0, {} };
        bool gut = true;
        for (const TZeile &z : zeilen) {
            // Touching stretches are allowed: after 7:45–12:00 a start at 12:00 passes, as 720 <
            // 720 is false, while 11:59 is reported. The loop goes on, so further overlaps are
            // named too.
            if (!tag.Strecken.empty() && z.strecke.Beginn < tag.Strecken.back().Ende) {
                melden(z.nr, "überschneidet sich mit einer anderen Zeile desselben Tages");
                gut = false;
            }
            tag.Strecken.push_back(z.strecke);
            tag.Pause += z.pause;
            if (!z.bemerkung.empty())
                tag.Grund += (tag.Grund.empty() ? "" : "; ") + z.bemerkung;
        }
        // The breaks of the day are weighed against all its stretches together: 30 minutes of
        // break in a 30-minute day are refused, 29 are not. Days with overlaps are left out, as
        // their sum would count time twice.
        if (gut && tag.Pause > 0 && tag.Pause >= GesamtMinuten(tag.Strecken)) {
            melden(zeilen.front().nr, "die Pause ist so lang wie die Arbeitszeit oder länger");
            gut = false;
        }
        if (gut)
            ergebnis.push_back(std::move(tag));
    }
    // Decided after both passes, so the user sees the faults of the whole file in one go. A line
    // is counted at most once, as a line rejected in the first pass does not reach the second.
    if (fehlerhaft > 0) {
        fehler << "personalplan: Nichts eingelesen, " << fehlerhaft
               << (fehlerhaft == 1 ? " Zeile ist" : " Zeilen sind") << " fehlerhaft\n";
        return std::nullopt;
    }
    // Input without any data rows is no fault and gives an empty list, which differs from
    // std::nullopt.
    return ergebnis;
}

void ProtokollAusgeben(TPlanablage &ablage, TDatum von, TDatum bis, bool csv, std::ostream &aus)
{
    const std::vector<std::string> kopf { "Zeitpunkt", "Personalnummer", "Datum", "Vorher",
        "Nachher" };
    std::vector<std::vector<std::string>> zeilen;
    // The entries keep the order in which Protokoll returns them; TagText shows a missing side as
    // "–", such as a day that had no entry before.
    for (const TZeitAenderung &a : TArbeitszeiten(ablage).Protokoll(von, bis))
        zeilen.push_back({ a.Zeitpunkt, std::to_string(a.PersNr),
            csv ? IsoDatum(a.Datum) : Datumstext(a.Datum), TagText(a.Vorher),
            TagText(a.Nachher) });
    if (!csv)
        aus << "Änderungsprotokoll der Arbeitszeiten " << Datumstext(von) << "–"
            << Datumstext(bis) << '\n';
    // Just the personnel number, column 1, goes to the right.
    TabelleAusgeben(aus, kopf, zeilen, csv, { 0, 2, 3, 4 });
}

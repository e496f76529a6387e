/*
 * Turns a computed TMonat into CSV text, either one row per employee or one per day and wage type.
 * Both forms build their lines with Zeile and format hours through InHundertsteln and Hundertstel,
 * so figures are rounded in one place. The daily form also carries the rounding from row to row,
 * which makes its result depend on the order of monat.Tage.
 */
#include "uLohndatei.h"

#include "uAnsiUtf8.h"
#include "uCsv.h"
#include "uDeutsch.h"

#include <cmath>
#include <map>
#include <vector>

namespace
{

constexpr const char *Bom = "\xEF\xBB\xBF";

std::string Zeile(const std::vector<std::string> &felder)
{
    std::string zeile;
    for (std::size_t i = 0; i < felder.size(); ++i)
        zeile += (i ? ";" : "") + CsvFeld(felder[i]);
    return zeile + "\r\n";
}

std::string Hundertstel(long long h)
{
    // The sign is written apart because -50 / 100 is 0 in whole numbers and would lose it: -50
    // becomes "-" + "0" + ",50".
    const long long betrag = h < 0 ? -h : h;
    std::string text = h < 0 ? "-" : "";
    text += std::to_string(betrag / 100) + ',';
    text += static_cast<char>('0' + betrag % 100 / 10);
    text += static_cast<char>('0' + betrag % 10);
    return text;
}

long long InHundertsteln(double stunden)
{
    // llround gives no defined result for NaN or infinity, so these are written as 0.
    return std::isfinite(stunden) ? std::llround(stunden * 100.0) : 0;
}

} // namespace

std::string LohnZahl(double stunden)
{
    return Hundertstel(InHundertsteln(stunden));
}

std::string LohnCsv(const TMonat &monat)
{
    std::string csv = Bom;
    csv += Zeile({ "Personalnummer", "Name", "Soll", "Gearbeitet", "Urlaub Tage", "Urlaub Std.",
        "Krank Tage", "Krank Std.", "Feiertag Std.", "Differenz", "Saldo" });
    for (const TMonatsZeile &z : monat.Zeilen)
        csv += Zeile({ std::to_string(z.Person.PersNr),
            Utf8AusAnsi(z.Person.Nachname) + ", " + Utf8AusAnsi(z.Person.Vorname),
            LohnZahl(z.Soll), LohnZahl(z.Gearbeitet), std::to_string(z.UrlaubTage),
            LohnZahl(z.UrlaubStunden), std::to_string(z.KrankTage), LohnZahl(z.KrankStunden),
            LohnZahl(z.FeiertagStunden), LohnZahl(z.Differenz), LohnZahl(z.Saldo) });
    return csv;
}

std::string LohnTageCsv(const TMonat &monat, const TLohnarten &lohnarten)
{
    struct TArt {
        const std::string &lohnart;
        const std::string &ausfall;
    };
    // TArt holds references, so this empty string has to live as long as the table below.
    const std::string ohne;
    // The order must match stunden in the loop, as one index, art, picks from both.
    const TArt arten[] = { { lohnarten.Arbeit, ohne }, { lohnarten.Feiertagsarbeit, ohne },
        { lohnarten.Urlaub, lohnarten.AusfallUrlaub }, { lohnarten.Krank, lohnarten.AusfallKrank },
        { lohnarten.Feiertag, lohnarten.AusfallFeiertag } };
    std::string csv = Bom;
    csv += Zeile({ "Personalnummer", "Datum", "Lohnart", "Stunden", "Ausfallschlüssel" });
    // Per person and wage type, the hours so far exactly and as written:
    // each row writes what the rounded sum grows by.
    std::map<std::pair<TPlanPerson, int>, std::pair<double, long long>> bisher;
    for (const TMonatsTag &t : monat.Tage) {
        // Worked hours fill one of the first two places and leave the other at 0, which the loop
        // skips.
        const double stunden[] = { t.AnFeiertag ? 0.0 : t.Gearbeitet,
            t.AnFeiertag ? t.Gearbeitet : 0.0, t.Urlaub, t.Krank, t.Feiertag };
        for (int art = 0; art < 5; ++art) {
            if (stunden[art] == 0.0)
                continue;
            // Worked hours, holiday or not, round as one.
            auto &[genau, geschrieben] = bisher[{ t.Person, art == 1 ? 0 : art }];
            genau += stunden[art];
            // Three days of 7 h 20 min sum to 7.333, 14.667 and 22 hours, in hundredths 733, 1467
            // and 2200. The rows get 733, 734 and 733, together 22,00; rounded one by one they
            // would give 21,99.
            const long long jetzt = InHundertsteln(genau) - geschrieben;
            geschrieben += jetzt;
            csv += Zeile({ std::to_string(t.Person.PersNr), Datumstext(t.Datum),
                arten[art].lohnart, Hundertstel(jetzt), arten[art].ausfall });
        }
    }
    return csv;
}

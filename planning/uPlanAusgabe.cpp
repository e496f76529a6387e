/*
 * Turns the planned week, its rule breaches and the week overview into UTF-8 text, each once as a
 * table for reading and once as semicolon-separated rows. The table functions first gather every
 * cell as a string, because Tabelle can only pad once it has seen all rows. The CSV functions
 * append row by row and pass free text through CsvFeld, so that a semicolon within a name does not
 * shift the columns. The functions only read their arguments and share no state, so they can be
 * called in any order.
 */
#include "uPlanAusgabe.h"

#include "uAnsiUtf8.h"
#include "uCsv.h"
#include "uPlanBearbeiten.h"

#include <algorithm>

namespace
{

// Characters, not bytes: every UTF-8 sequence has one lead byte.
std::size_t Breite(std::string_view utf8)
{
    // Bytes of the form 10xxxxxx continue a character and are not counted: "Küche" has six bytes
    // but a width of 5.
    return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(),
        [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// The first row is the header; a rule of dashes goes below it.
void Tabelle(std::string &aus, const std::vector<std::vector<std::string>> &zeilen)
{
    std::vector<std::size_t> breiten;
    for (const auto &zeile : zeilen) {
        // Rows may differ in length; taking the larger size keeps a short row from cutting off
        // widths already found.
        breiten.resize(std::max(breiten.size(), zeile.size()), 0);
        for (std::size_t i = 0; i < zeile.size(); ++i)
            breiten[i] = std::max(breiten[i], Breite(zeile[i]));
    }
    auto zeileAusgeben = [&](const std::vector<std::string> &zeile) {
        std::string text;
        for (std::size_t i = 0; i < zeile.size(); ++i) {
            if (i > 0)
                text.append(2, ' ');
            text += zeile[i];
            // The width is the maximum over all rows, these cells included, so the unsigned
            // difference cannot wrap below zero.
            text.append(breiten[i] - Breite(zeile[i]), ' ');
        }
        // Drops the padding after the last filled cell. In a line of blanks only, find_last_not_of
        // gives npos, and npos + 1 is 0, so the whole text goes.
        text.erase(text.find_last_not_of(' ') + 1);
        aus += text;
        aus += '\n';
    };
    for (std::size_t z = 0; z < zeilen.size(); ++z) {
        zeileAusgeben(zeilen[z]);
        if (z == 0) {
            std::vector<std::string> linie;
            for (const std::size_t breite : breiten)
                linie.emplace_back(breite, '-');
            zeileAusgeben(linie);
        }
    }
}

} // namespace

std::string IsoAusDatum(std::string_view datum)
{
    // Reads without a bounds check, so it may only be called once the length is known to be 10.
    const auto ziffern = [&](std::size_t von, std::size_t anzahl) {
        for (std::size_t i = von; i < von + anzahl; ++i)
            if (datum[i] < '0' || datum[i] > '9')
                return false;
        return true;
    };
    // The length test has to stay first: the || chain stops there for "1.2.2026" with its 8
    // characters, before an index past the end is read.
    if (datum.size() != 10 || datum[2] != '.' || datum[5] != '.' || !ziffern(0, 2) || !ziffern(3, 2)
        || !ziffern(6, 4))
        return {};
    // In "21.12.2026" the year starts at 6, the month at 3 and the day at 0, which gives
    // "2026-12-21".
    return std::string(datum.substr(6, 4)) + '-' + std::string(datum.substr(3, 2)) + '-'
        + std::string(datum.substr(0, 2));
}

std::string PlanCsv(const std::vector<TTagesplan> &tage)
{
    std::string csv(CsvKopf);
    csv += '\n';
    for (const TTagesplan &tag : tage) {
        // Holds the first two fields of the day's rows. A day without a calendar date starts with
        // the semicolon, so the column count stays the same.
        const std::string tagName = IsoAusDatum(tag.datum) + ';' + CsvFeld(TagName(tag.nr));
        for (const TPlanSpalte &spalte : tag.spalten) {
            const std::string arbeitsplatz = CsvFeld(Utf8AusAnsi(spalte.name));
            // Blocks count from 1 as in the grid, the arrays from 0, hence block - 1 below.
            for (int block = 1; block <= TagesBloecke; ++block) {
                csv += tagName + ';' + arbeitsplatz + ';' + (IstFrueh(block) ? "früh" : "spät")
                    + ';' + std::to_string(block) + ';' + std::string(BlockZeit(block)) + ';';
                if (const TMitarbeiter *m = spalte.bloecke[static_cast<std::size_t>(block - 1)]) {
                    csv += CsvFeld(Utf8AusAnsi(m->GetNachname())) + ';'
                        + CsvFeld(Utf8AusAnsi(m->GetVorname())) + ';'
                        + std::to_string(m->GetPersNr());
                } else {
                    // Three empty fields need only two semicolons here: the one before them ended
                    // the time, the one after them comes with the pin field.
                    csv += ";;";
                }
                csv += spalte.fest[static_cast<std::size_t>(block - 1)] ? ";ja\n" : ";\n";
            }
        }
    }
    return csv;
}

std::string PlanTabelle(const std::vector<TTagesplan> &tage)
{
    std::string aus;
    for (const TTagesplan &tag : tage) {
        if (!aus.empty())
            aus += '\n';
        // A title wins over the day's name, and on a closed day also over the note
        // "(geschlossen)".
        if (!tag.titel.empty())
            aus += tag.titel;
        else if (tag.geschlossen)
            aus += std::string(TagName(tag.nr)) + " (geschlossen)";
        else
            aus += TagName(tag.nr);
        aus += '\n';

        std::vector<std::vector<std::string>> zeilen;
        std::vector<std::string> kopf { "Zeit", "Block" };
        for (const TPlanSpalte &spalte : tag.spalten)
            kopf.push_back(Utf8AusAnsi(spalte.name));
        zeilen.push_back(kopf);
        for (int block = 1; block <= TagesBloecke; ++block) {
            std::vector<std::string> zeile { std::string(BlockZeit(block)), std::to_string(block) };
            for (const TPlanSpalte &spalte : tag.spalten) {
                // Someone who holds a block is shown on a closed day too; being closed only
                // changes how open blocks look.
                const TMitarbeiter *m = spalte.bloecke[static_cast<std::size_t>(block - 1)];
                // A closed day has nothing to staff.
                zeile.push_back(m != nullptr ? PlanEintrag(*m)
                        : tag.geschlossen    ? std::string()
                                             : std::string(OffenerBlock));
            }
            zeilen.push_back(zeile);
        }
        Tabelle(aus, zeilen);
    }
    return aus;
}

std::string VerstoesseTabelle(const std::vector<TVerstoss> &verstoesse)
{
    // Without this a plan with no breaches would give a bare header; VerstoesseCsv does return
    // just its header then.
    if (verstoesse.empty())
        return "Keine Verstöße gegen die Arbeitszeitregeln\n";
    std::vector<std::vector<std::string>> zeilen { { "Tag", "Mitarbeiter", "Regel", "Detail" } };
    // The employee is dereferenced unchecked here and in VerstoesseCsv, so each breach must carry
    // one.
    for (const TVerstoss &v : verstoesse)
        zeilen.push_back({ std::string(TagName(v.tag)), PlanEintrag(*v.mitarbeiter),
            std::string(RegelText(v.regel)), v.detail });
    std::string aus;
    Tabelle(aus, zeilen);
    return aus;
}

std::string VerstoesseCsv(const std::vector<TVerstoss> &verstoesse)
{
    std::string csv(VerstoesseCsvKopf);
    csv += '\n';
    // Every field is quoted where needed, since a detail text may itself hold a semicolon and
    // would otherwise break the four columns.
    for (const TVerstoss &v : verstoesse)
        csv += CsvFeld(TagName(v.tag)) + ';' + CsvFeld(PlanEintrag(*v.mitarbeiter)) + ';'
            + CsvFeld(RegelText(v.regel)) + ';' + CsvFeld(v.detail) + '\n';
    return csv;
}

std::string UebersichtTabelle(const TWochenuebersicht &uebersicht)
{
    std::vector<std::vector<std::string>> zeilen
        = { { "Mitarbeiter", "Tag", "Zeit", "Arbeitsplatz", "Stunden" } };
    for (const TUebersichtZeile &zeile : uebersicht.zeilen) {
        // Remembers where this employee's first line will land. An index is kept rather than a
        // reference, because push_back may move the rows.
        const std::size_t erste = zeilen.size();
        for (int tag = ErsterTag; tag <= LetzterTag; ++tag) {
            const TUebersichtTag &t = zeile.Tag(tag);
            // The dates start at index 0 for ErsterTag, so the day number is shifted before the
            // access.
            const std::string tagText = std::string(WochentagKurz(tag)) + ' '
                + uebersicht.daten[static_cast<std::size_t>(tag - ErsterTag)];
            for (const TStrecke &s : t.strecken)
                zeilen.push_back({ "", tagText,
                    UhrzeitText(s.Beginn()) + "–" + UhrzeitText(s.Ende()), s.arbeitsplatz, "" });
            // Not an else: a day with both stretches and an absence gets its stretches first and
            // then a line with the reason.
            if (!t.abwesenheit.empty())
                zeilen.push_back({ "", tagText, t.abwesenheit, "", "" });
        }
        // Nothing was added for him, so an empty line makes sure that zeilen[erste] exists for his
        // name and hours.
        if (zeilen.size() == erste)
            zeilen.push_back({ "", "", "", "", "" });
        // Filled in only now, when his first line is certain to exist; the later lines keep both
        // cells empty, so the name shows once.
        zeilen[erste][0] = PlanEintrag(*zeile.mitarbeiter);
        zeilen[erste][4] = StundenText(zeile.geplant) + " / " + StundenText(zeile.soll);
    }
    std::string aus;
    Tabelle(aus, zeilen);
    return aus;
}

std::string UebersichtCsv(const TWochenuebersicht &uebersicht)
{
    const auto uhrzeit = UhrzeitZweistellig;
    std::string csv(UebersichtCsvKopf);
    csv += '\n';
    for (const TUebersichtZeile &zeile : uebersicht.zeilen) {
        const TMitarbeiter &m = *zeile.mitarbeiter;
        // The first three fields are the same in all his rows and are built once; someone without
        // stretches leaves no row at all.
        const std::string person = std::to_string(m.GetPersNr()) + ';'
            + CsvFeld(Utf8AusAnsi(m.GetNachname())) + ';' + CsvFeld(Utf8AusAnsi(m.GetVorname()));
        for (int tag = ErsterTag; tag <= LetzterTag; ++tag) {
            // A day without a calendar date yields an empty field here, and its stretches are
            // still written.
            const std::string datum
                = IsoAusDatum(uebersicht.daten[static_cast<std::size_t>(tag - ErsterTag)]);
            for (const TStrecke &s : zeile.Tag(tag).strecken)
                csv += person + ';' + datum + ';' + uhrzeit(s.Beginn()) + ';' + uhrzeit(s.Ende())
                    + ';' + CsvFeld(s.arbeitsplatz) + '\n';
        }
    }
    return csv;
}

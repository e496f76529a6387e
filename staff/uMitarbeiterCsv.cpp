/*
 * Turns staff CSV text into employee records and a staff list back into CSV, with
 * MitarbeiterSpalten giving the column names for both directions. Reading first maps the header's
 * columns to their places, then hands each row, trimmed and sorted into Spalte order, to
 * ZeileLesen, which gives a record or the row's first fault; after that the number is checked
 * against the list and the earlier rows. Faults are gathered over the whole text, and a single one
 * holds all records back. The list itself changes only in MitarbeiterAnhaengen, a separate step
 * for the caller.
 */
#include "uMitarbeiterCsv.h"

#include "uAnsiUtf8.h"
#include "uCsv.h"
#include "uDeutsch.h"
#include "uPersonalnummern.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <optional>

namespace
{

// Indexes both MitarbeiterSpalten and the row given to ZeileLesen, so the order must match the
// names there; the assertion below compares only the counts. Mo to Sa must stay together, because
// the days are reached by adding to Mo.
enum Spalte : std::size_t {
    Personalnummer,
    Vorname,
    Nachname,
    Strasse,
    Plz,
    Ort,
    Telefon,
    Bueffet,
    Kueche,
    Spuele,
    Frueh,
    Spaet,
    Mo,
    Di,
    Mi,
    Do,
    Fr,
    Sa,
    Sollstunden,
    Status,
    Anzahl
};
static_assert(Anzahl == MitarbeiterSpalten.size());

std::string Klein(std::string_view text)
{
    std::string klein(text);
    for (char &c : klein)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    // The umlauts' capitals, as a header may write them.
    for (const auto &[gross, kl] : { std::pair { "Ä", "ä" }, std::pair { "Ö", "ö" },
             std::pair { "Ü", "ü" } }) {
        // Capital and small umlaut are two bytes each in UTF-8, so the length stays the same. The
        // search can go on from i, since the small letter put there no longer matches.
        for (std::size_t i = klein.find(gross); i != std::string::npos; i = klein.find(gross, i))
            klein.replace(i, 2, kl);
    }
    return klein;
}

std::string Getrimmt(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return std::string(text);
}

// The column a header names; the mask's spellings "Strasse" and "Büffett"
// count as well.
std::optional<std::size_t> SpalteVon(const std::string &name)
{
    const std::string klein = Klein(name);
    for (std::size_t i = 0; i < MitarbeiterSpalten.size(); ++i)
        if (klein == Klein(MitarbeiterSpalten[i]))
            return i;
    // Klein leaves ß alone, so "STRASSE" becomes "strasse", which the loop above does not find
    // equal to "straße".
    if (klein == "strasse")
        return Strasse;
    if (klein == "büffett")
        return Bueffet;
    return std::nullopt;
}

// Characters as the message counts them.
std::size_t Zeichen(std::string_view utf8)
{
    // UTF-8 continuation bytes, whose top bits are 10, are left out: "Krüger" has seven bytes but
    // counts as six.
    return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(),
        [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

struct TZeile {
    std::string fehler;
    TMitarbeiter m;
};

// A text field into record bytes of at most `laenge` characters.
std::string Text(const std::string &name, const std::string &wert, std::size_t laenge,
    std::string &fehler)
{
    if (!fehler.empty())
        return {};
    // Without the cast an umlaut's bytes would be negative where char is signed, and so pass for
    // control characters below 0x20.
    if (std::any_of(wert.begin(), wert.end(),
            [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; })) {
        fehler = name + " enthält ein Steuerzeichen";
        return {};
    }
    if (const auto zeichen = NichtInAnsi(wert)) {
        fehler = name + ": das Zeichen „" + *zeichen + "“ kann nicht gespeichert werden";
        return {};
    }
    // By now each character is known to fit the record's single-byte encoding, so the count of
    // characters is also the count of bytes the record needs.
    if (Zeichen(wert) > laenge) {
        fehler = name + " \"" + wert + "\" ist länger als " + std::to_string(laenge) + " Zeichen";
        return {};
    }
    return AnsiAusUtf8(wert);
}

// An unknown word gives 0 merely as a filler; the caller must go by `fehler`. An empty field is
// unknown as well, so it is a fault and not a no.
std::uint8_t JaNein(const std::string &name, const std::string &wert, std::string &fehler)
{
    const std::string klein = Klein(wert);
    if (klein == "1" || klein == "ja")
        return 1;
    if (klein == "0" || klein == "nein")
        return 0;
    if (fehler.empty())
        fehler = name + " \"" + wert + "\" ist weder 1/0 noch ja/nein";
    return 0;
}

// from_chars knows only the point, whatever the locale, so "38,5" is read as 38.5. "1.234,5"
// becomes "1.234.5", where parsing stops at the second point and the rest makes it refused.
std::optional<double> Stunden(std::string text)
{
    std::replace(text.begin(), text.end(), ',', '.');
    double wert = 0.0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    // from_chars also reads "nan", and comparisons with NaN are false, so the range tests alone
    // would let it through. The bounds 0 and 168 themselves are allowed.
    if (text.empty() || fehler != std::errc() || ende != text.data() + text.size()
        || !std::isfinite(wert) || wert < 0.0 || wert > 168.0)
        return std::nullopt;
    return wert;
}

std::optional<int> StatusVon(const std::string &wert)
{
    const std::string klein = Klein(wert);
    if (klein == "verfügbar" || klein == "0")
        return 0;
    if (klein == "frei" || klein == "fehlt" || klein == "beurlaubt" || klein == "1")
        return 1;
    if (klein == "2")
        return 2;
    if (klein == "3")
        return 3;
    return std::nullopt;
}

TZeile ZeileLesen(const std::vector<std::string> &f)
{
    TZeile z;
    std::string &fehler = z.fehler;
    TMitarbeiter &m = z.m;
    std::int32_t nr = 0;
    const std::string &nrText = f[Personalnummer];
    // The number must fill the whole field: "12a" leaves `ende` short of the end, and
    // "99999999999" overflows and sets the error. "-5" parses and is stopped by the sign test,
    // while 0 passes.
    const auto [ende, nrFehler] = std::from_chars(nrText.data(), nrText.data() + nrText.size(), nr);
    if (nrText.empty() || nrFehler != std::errc() || ende != nrText.data() + nrText.size()
        || nr < 0) {
        fehler = "Personalnummer \"" + nrText + "\" ist keine Zahl";
        return z;
    }
    m.SetPersNr(nr);
    if (f[Nachname].empty()) {
        fehler = "Nachname fehlt";
        return z;
    }
    m.SetNachname(Text("Nachname", f[Nachname], 20, fehler));
    m.SetVorname(Text("Vorname", f[Vorname], 20, fehler));
    TAdresse &adresse = m.GetAdresse();
    adresse.SetStrasse(Text("Straße", f[Strasse], 25, fehler));
    adresse.SetPlz(Text("PLZ", f[Plz], 5, fehler));
    adresse.SetOrt(Text("Ort", f[Ort], 20, fehler));
    adresse.SetTelefon(Text("Telefon", f[Telefon], 12, fehler));
    m.SetBueffet(JaNein("Büffet", f[Bueffet], fehler));
    m.SetKueche(JaNein("Küche", f[Kueche], fehler));
    m.SetSpuele(JaNein("Spüle", f[Spuele], fehler));
    m.SetFrueh(JaNein("früh", f[Frueh], fehler));
    m.SetSpaet(JaNein("spät", f[Spaet], fehler));
    for (int tag = ErsterTag; tag <= LetzterTag; ++tag) {
        // The third day gives tag - ErsterTag = 2 and so Mo + 2, the column Mi.
        const std::size_t spalte = Mo + static_cast<std::size_t>(tag - ErsterTag);
        m.SetTag(tag, JaNein(std::string(MitarbeiterSpalten[spalte]), f[spalte], fehler));
    }
    // Text and JaNein keep an earlier fault by themselves; Stunden and StatusVon never see
    // `fehler`, so the guards here keep the first fault from being overwritten.
    if (fehler.empty()) {
        if (const auto soll = Stunden(f[Sollstunden]))
            m.SetSollstunden(*soll);
        else
            fehler = "Sollstunden \"" + f[Sollstunden] + "\" ist keine Zahl von 0 bis 168";
    }
    if (fehler.empty()) {
        if (const auto status = StatusVon(f[Status]))
            m.SetStatus(*status);
        else
            fehler = "Status \"" + f[Status]
                + "\" ist keiner von verfügbar, frei, fehlt, beurlaubt, 0 bis 3";
    }
    return z;
}

std::string JaNeinText(std::uint8_t wert)
{
    if (wert <= 1)
        return wert == 1 ? "ja" : "nein";
    return std::to_string(wert);
}

} // namespace

TMitarbeiterImport MitarbeiterAuswerten(std::string_view inhalt, const TMaListe &liste)
{
    TMitarbeiterImport ergebnis;
    const std::vector<std::string> zeilen = CsvZeilen(CsvText(inhalt));
    auto fehler = [&](std::size_t zeile, const std::string &grund) {
        ergebnis.Fehler.push_back("Zeile " + std::to_string(zeile) + ": " + grund);
    };

    // The header: the first line that is not empty.
    std::size_t kopfZeile = 0;
    while (kopfZeile < zeilen.size() && Getrimmt(zeilen[kopfZeile]).empty())
        ++kopfZeile;
    if (kopfZeile == zeilen.size()) {
        ergebnis.Fehler.push_back("Die Datei hat keine Kopfzeile mit den Spalten");
        return ergebnis;
    }
    const auto kopf = CsvFelder(zeilen[kopfZeile]);
    if (!kopf) {
        fehler(kopfZeile + 1, "Anführungszeichen nicht geschlossen");
        return ergebnis;
    }
    // Where each column stands in a row.
    std::array<std::size_t, Anzahl> stelle {};
    std::array<bool, Anzahl> gefunden {};
    for (std::size_t i = 0; i < kopf->size(); ++i) {
        const std::string name = Getrimmt((*kopf)[i]);
        const auto spalte = SpalteVon(name);
        if (!spalte)
            fehler(kopfZeile + 1, "Spalte \"" + name + "\" ist unbekannt");
        else if (gefunden[*spalte])
            fehler(kopfZeile + 1, "Spalte \"" + name + "\" steht zweimal da");
        else {
            gefunden[*spalte] = true;
            stelle[*spalte] = i;
        }
    }
    for (std::size_t s = 0; s < Anzahl; ++s)
        if (!gefunden[s])
            fehler(kopfZeile + 1, "Spalte \"" + std::string(MitarbeiterSpalten[s]) + "\" fehlt");
    // Past this point the header holds exactly the known columns, each once. A missing column
    // would still have 0 in `stelle`, and its value would be taken from the first field.
    if (!ergebnis.Fehler.empty())
        return ergebnis;

    // Personnel numbers taken: by the list, then by the rows read so far.
    std::map<std::int32_t, const TMitarbeiter *> inhaber;
    // Places in the list count from 1. If the list itself holds a number twice, try_emplace keeps
    // the first holder, who is then the one named.
    for (std::int32_t i = 1; i <= liste.Count(); ++i)
        if (const TMitarbeiter *m = liste.GetMitarbeiter(i))
            inhaber.try_emplace(m->GetPersNr(), m);
    // Number to the line that first used it. Only rows without a fault are entered, so a third use
    // still points to the first line.
    std::map<std::int32_t, std::size_t> gelesen;
    std::vector<TMitarbeiter> neue;
    for (std::size_t z = kopfZeile + 1; z < zeilen.size(); ++z) {
        if (Getrimmt(zeilen[z]).empty())
            continue;
        const auto felder = CsvFelder(zeilen[z]);
        if (!felder) {
            fehler(z + 1, "Anführungszeichen nicht geschlossen");
            continue;
        }
        // `stelle` holds places in the header, so a shorter row would be read past its end.
        if (felder->size() != kopf->size()) {
            fehler(z + 1, "erwartet " + std::to_string(kopf->size()) + " Felder, gefunden "
                    + std::to_string(felder->size()));
            continue;
        }
        std::vector<std::string> f(Anzahl);
        for (std::size_t s = 0; s < Anzahl; ++s)
            f[s] = Getrimmt((*felder)[stelle[s]]);
        TZeile zeile = ZeileLesen(f);
        if (zeile.fehler.empty()) {
            const std::int32_t nr = zeile.m.GetPersNr();
            if (const auto schon = inhaber.find(nr); schon != inhaber.end())
                zeile.fehler = PersonalnummerHatSchon(*schon->second);
            else if (const auto zuvor = gelesen.find(nr); zuvor != gelesen.end())
                zeile.fehler = "Die Personalnummer " + std::to_string(nr) + " steht schon in Zeile "
                    + std::to_string(zuvor->second);
            else
                gelesen.emplace(nr, z + 1);
        }
        if (!zeile.fehler.empty())
            fehler(z + 1, zeile.fehler);
        else
            neue.push_back(zeile.m);
    }
    // All or nothing: as no good row is handed over beside a faulty one, the corrected file can be
    // read again without its rows clashing with themselves.
    if (ergebnis.Fehler.empty())
        ergebnis.Neue = std::move(neue);
    return ergebnis;
}

// Checks no numbers: they are free only if `neue` was evaluated against this list and neither has
// changed since.
void MitarbeiterAnhaengen(TMaListe &liste, const std::vector<TMitarbeiter> &neue)
{
    for (const TMitarbeiter &m : neue) {
        // The list is given a pointer, so the record is copied into the store first; the elements
        // of `neue` belong to the caller and may be gone before the list.
        TMitarbeiter &neu = liste.Lager().Neu();
        neu = m;
        liste.Append(&neu);
    }
}

// The values must follow the order of MitarbeiterSpalten, which supplies the header: twelve fields
// at once, then the days, then hours and status. A new column needs its value at the same place
// here.
std::vector<std::vector<std::string>> MitarbeiterZeilen(const TMaListe &liste)
{
    std::vector<std::vector<std::string>> zeilen(1);
    for (const std::string_view spalte : MitarbeiterSpalten)
        zeilen.front().emplace_back(spalte);
    for (std::int32_t i = 1; i <= liste.Count(); ++i) {
        const TMitarbeiter *m = liste.GetMitarbeiter(i);
        if (m == nullptr)
            continue;
        const TAdresse &a = m->GetAdresse();
        std::vector<std::string> f { std::to_string(m->GetPersNr()), Utf8AusAnsi(m->GetVorname()),
            Utf8AusAnsi(m->GetNachname()), Utf8AusAnsi(a.GetStrasse()), Utf8AusAnsi(a.GetPlz()),
            Utf8AusAnsi(a.GetOrt()), Utf8AusAnsi(a.GetTelefon()), JaNeinText(m->GetBueffet()),
            JaNeinText(m->GetKueche()), JaNeinText(m->GetSpuele()), JaNeinText(m->GetFrueh()),
            JaNeinText(m->GetSpaet()) };
        for (int tag = ErsterTag; tag <= LetzterTag; ++tag)
            f.push_back(JaNeinText(m->GetTag(tag)));
        f.push_back(ZahlText(m->GetSollstunden()));
        const std::uint8_t status = m->GetStatus();
        f.push_back(status == 0 ? "verfügbar" : status == 1 ? "frei" : std::to_string(status));
        zeilen.push_back(std::move(f));
    }
    return zeilen;
}

std::string MitarbeiterCsv(const TMaListe &liste)
{
    std::string csv;
    for (const std::vector<std::string> &zeile : MitarbeiterZeilen(liste)) {
        for (std::size_t s = 0; s < zeile.size(); ++s)
            csv += (s ? ";" : "") + CsvFeld(zeile[s]);
        csv += '\n';
    }
    return csv;
}

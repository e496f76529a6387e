/*
 * Reads, checks and writes the staff file, and finds employees in the list. Loading estimates from
 * the file's size how many records can come, makes room in the store and in the list, then decodes
 * the records piece by piece into the store and appends references to them. Saving builds the
 * whole file in memory, backs up the old file if its bytes differ, and only then replaces it. The
 * check works on the raw bytes without creating employees, and is separate from loading. Searching
 * and loading move the cursor that all users of the list share; Dateiinhalt and GetMitarbeiter go
 * by slot and leave it alone.
 */
#include "uMAListe.h"

#include "uDateiErsetzen.h"
#include "uDeutsch.h"
#include "uFehler.h"
#include "uStrom.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <system_error>
#include <vector>

namespace
{

// The whole file, or nothing when it cannot be read.
std::optional<std::string> DateiInhalt(const std::string &name)
{
    std::ifstream ein(name, std::ios::binary);
    if (!ein)
        return std::nullopt;
    std::ostringstream inhalt;
    // An empty file gives an empty string, not nothing: inserting no characters marks only the
    // string stream as failed, not the file stream.
    inhalt << ein.rdbuf();
    if (ein.bad())
        return std::nullopt;
    return std::move(inhalt).str();
}

} // namespace

TMaListe::TMaListe()
{
    TMaListe::Init();
}

TMitarbeiter *TMaListe::GetElement() const
{
    // The cast is unchecked, so nothing but a TMitarbeiter may ever be put into this list.
    return static_cast<TMitarbeiter *>(TListe::GetElement());
}

TMaLager &TMaListe::Lager()
{
    // Created on first use, so a list that only refers to employees of another store never
    // allocates one.
    if (!EigenesLager)
        EigenesLager = std::make_unique<TMaLager>();
    return *EigenesLager;
}

TMitarbeiter *TMaListe::Suchen(const TMitarbeiter &m)
{
    // The cursor moves on only after a miss, which leaves it on the employee found. Each search
    // starts again at the front, so among several equal names it is always the first that is
    // returned.
    TMitarbeiter *gefunden = nullptr;
    First();
    while (gefunden == nullptr && !IsEnd()) {
        TMitarbeiter *kandidat = GetElement();
        if (kandidat->IstGleich(m))
            gefunden = kandidat;
        else
            Next();
    }
    return gefunden;
}

void TMaListe::LoadFromFile(const std::string &name)
{
    std::error_code fehler;
    // A directory counts as missing here; creating a file of that name then fails, and the caller
    // gets the error for that.
    const bool vorhanden
        = std::filesystem::exists(name, fehler) && !std::filesystem::is_directory(name, fehler);
    if (!vorhanden) {
        // Loading a missing file leaves an empty file of that name behind.
        std::ofstream neu(name, std::ios::binary);
        if (!neu)
            throw EDateiFehler::NichtErstellt(name);
        return;
    }

    // A pipe or a device may never end (or never start): only a regular
    // file is a staff file.
    if (!std::filesystem::is_regular_file(name, fehler))
        throw EDateiFehler::NichtGeoeffnet(name);
    std::ifstream ein(name, std::ios::binary);
    if (!ein)
        throw EDateiFehler::NichtGeoeffnet(name);

    // A file of 1 to 3 bytes gives the count from the bytes present.
    std::array<unsigned char, sizeof(std::int32_t)> kopf {};
    ein.read(reinterpret_cast<char *>(kopf.data()), static_cast<std::streamsize>(kopf.size()));
    // An empty file is an empty list: nothing is appended and the cursor stays where it was.
    if (ein.gcount() == 0)
        return;
    const auto anzahl = strom::AusLittleEndian<std::int32_t>(kopf);

    // The count is only a promise: stop where the file ends, so a damaged
    // count never creates employees that are not in the file, nor makes room
    // for them.
    const std::uintmax_t groesse = std::filesystem::file_size(name, fehler);
    // Rounded up, so that a record the file ends inside still gets room: 166 bytes leave 162 after
    // the count, and (162 + 151) / 152 is 2. When the size is unknown no room is made in advance,
    // but the records are still read.
    const std::uintmax_t platz = fehler || groesse <= kopf.size()
        ? 0
        : (groesse - kopf.size() + TMitarbeiter::RecordGroesse - 1) / TMitarbeiter::RecordGroesse;
    // A negative count is raised to 0 before it becomes unsigned, where it would turn into a huge
    // number.
    const auto erwartet = static_cast<std::size_t>(
        std::min<std::uintmax_t>(platz, static_cast<std::uintmax_t>(std::max(anzahl, 0))));
    Lager().Reservieren(erwartet);
    Reservieren(erwartet);
    RecordsAnhaengen(ein, anzahl, erwartet);
    First();
}

void TMaListe::RecordsAnhaengen(std::istream &ein, std::int32_t anzahl, std::size_t erwartet)
{
    TMaLager &lager = Lager();
    // The records are read in large pieces and decoded from memory: a read
    // per record would cost more than everything else together.
    constexpr std::size_t RecordsProStueck = 4096;
    // At least one record, even when none is expected: with a piece of 0 bytes the loop below
    // would ask for nothing, never see a short read and never end.
    const std::size_t stueckGroesse
        = TMitarbeiter::RecordGroesse * std::clamp<std::size_t>(erwartet, 1, RecordsProStueck);
    // Left unset, since only the bytes a read has delivered are looked at.
    const auto stueck = std::make_unique_for_overwrite<unsigned char[]>(stueckGroesse);
    std::int32_t gelesen = 0;
    // A negative count ends here at once, without a record being read.
    while (gelesen < anzahl) {
        // Never asks for more than the count promises, so bytes behind the last counted record
        // stay unread. A count of 5000 with a full-sized piece takes 4096 records, then 904.
        const std::size_t gewuenscht = std::min(stueckGroesse,
            TMitarbeiter::RecordGroesse * static_cast<std::size_t>(anzahl - gelesen));
        ein.read(reinterpret_cast<char *>(stueck.get()), static_cast<std::streamsize>(gewuenscht));
        const auto da = static_cast<std::size_t>(ein.gcount());
        for (std::size_t anfang = 0; anfang < da; anfang += TMitarbeiter::RecordGroesse) {
            const unsigned char *record = stueck.get() + anfang;
            // Requests are whole multiples of a record, so only the last record before the file
            // ends can be short: 162 bytes delivered are one whole record and one of 10 bytes.
            const std::size_t laenge = std::min(TMitarbeiter::RecordGroesse, da - anfang);
            // A record the file ends inside keeps a new employee's bytes
            // from there on.
            if (laenge == TMitarbeiter::RecordGroesse) {
                // The list's own append: no virtual call per record.
                TListe::Append(&lager.Neu(record));
            } else {
                TMitarbeiter &m = lager.Neu();
                strom::LeseAnfang(m, record, laenge);
                Append(&m);
            }
            ++gelesen;
        }
        if (da < gewuenscht)
            break;
    }
}

TMitarbeiter *TMaListe::GeheZuZeile(std::int32_t zeile)
{
    First();
    for (std::int32_t i = 0; i < zeile && !IsEnd(); ++i)
        Next();
    return GetElement();
}

std::string TMaListe::Dateiinhalt() const
{
    std::string inhalt;
    // An empty list is written as no bytes at all, not as a count of 0.
    if (IsEmpty())
        return inhalt;
    // Sized once for everything, as the loop writes through a bare pointer without checking: 3
    // employees need 4 + 3 * 152 = 460 bytes.
    inhalt.resize(
        sizeof(std::int32_t) + static_cast<std::size_t>(Count()) * TMitarbeiter::RecordGroesse);
    auto *ziel = reinterpret_cast<unsigned char *>(inhalt.data());
    const auto anzahl = strom::AlsLittleEndian(Count());
    ziel = std::copy(anzahl.begin(), anzahl.end(), ziel);
    // Slots count from 1. Going by slot instead of First and Next is what lets this method be
    // const.
    for (std::int32_t slot = 1; slot <= Anzahl; ++slot) {
        static_cast<const TMitarbeiter *>(Slot(slot))->SchreibeIn(ziel);
        ziel += TMitarbeiter::RecordGroesse;
    }
    return inhalt;
}

void TMaListe::SaveToFile(const std::string &name)
{
    // Built before any file is touched and used for both the comparison and the write, so both see
    // the same state of the list.
    const std::string inhalt = Dateiinhalt();
    // Saving walks the list with its own cursor, which ends past the last
    // employee.
    if (!IsEmpty())
        Position = Anzahl + 1;
    // The file about to be replaced is kept beside it; without that copy the
    // save does not happen.
    std::error_code fehler;
    if (std::filesystem::is_regular_file(name, fehler)) {
        std::optional<std::string> vorher = DateiInhalt(name);
        if (!vorher)
            throw EDateiFehler::NichtGeoeffnet(name);
        // The backup must come before the replacement, as afterwards the old bytes are gone from
        // `name`. If it fails, the exception leaves the file itself untouched.
        if (*vorher != inhalt && !DateiErsetzen(name + ".bak", *vorher))
            throw EDateiFehler::NichtErstellt(name);
    }
    if (!DateiErsetzen(name, inhalt))
        throw EDateiFehler::NichtErstellt(name);
}

namespace
{

// The findings of one record, of which `laenge` bytes are in the file.
void SatzPruefen(const unsigned char *satz, std::size_t laenge, std::int64_t nr,
    std::vector<std::string> &befunde)
{
    const std::string vorn = "Satz " + std::to_string(nr) + " ";
    struct TText {
        std::size_t ab;
        std::size_t kapazitaet;
        const char *name;
    };
    // Each offset is that of the length byte, with the characters behind it: Nachname takes 1 + 20
    // bytes, so Vorname starts at 21. The address begins at 152 - 66 = 86. The offsets here repeat
    // TMitarbeiter's record layout by hand and must change with it.
    static constexpr TText Texte[]
        = { { 0, 20, "Nachname" }, { 21, 20, "Vorname" }, { 42, 10, "Zusatztext" },
              { 86, 25, "Straße" }, { 112, 5, "PLZ" }, { 118, 20, "Ort" }, { 139, 12, "Telefon" } };
    struct TByte {
        std::size_t ab;
        const char *name;
    };
    static constexpr TByte JaNein[] = { { 59, "Küche" }, { 60, "Büffet" }, { 61, "Spüle" },
        { 62, "Früh" }, { 63, "Spät" }, { 64, "Montag" }, { 65, "Dienstag" }, { 66, "Mittwoch" },
        { 67, "Donnerstag" }, { 68, "Freitag" }, { 69, "Samstag" } };
    constexpr std::size_t StatusAb = 54;
    constexpr std::size_t SollAb = 70;
    constexpr std::size_t IstAb = 78;

    // In the order of the record's bytes.
    std::vector<std::pair<std::size_t, std::string>> funde;
    // Only the length byte has to be in the file; a text cut off behind it is still judged by its
    // length.
    for (const TText &text : Texte)
        if (text.ab < laenge && satz[text.ab] > text.kapazitaet)
            funde.emplace_back(
                text.ab, vorn + text.name + " mit " + std::to_string(satz[text.ab]) + " Zeichen");
    if (StatusAb < laenge && satz[StatusAb] > 3)
        funde.emplace_back(StatusAb, vorn + "Status " + std::to_string(satz[StatusAb]));
    for (const TByte &byte : JaNein)
        if (byte.ab < laenge && satz[byte.ab] > 1)
            funde.emplace_back(byte.ab, vorn + byte.name + " " + std::to_string(satz[byte.ab]));
    for (const auto &[ab, name] :
        { std::pair { SollAb, "Sollstunden" }, { IstAb, "Iststunden" } }) {
        // A number needs all its 8 bytes: Sollstunden is judged only from 78 bytes on, Iststunden
        // from 86.
        if (ab + sizeof(double) > laenge)
            continue;
        double stunden = 0.0;
        // Copied rather than read in place, as a double at offset 70 need not be aligned.
        std::memcpy(&stunden, satz + ab, sizeof stunden);
        // The test for a finite number is needed for NaN, which is neither below 0 nor above 168.
        // Both limits themselves are allowed.
        if (!std::isfinite(stunden) || stunden < 0.0 || stunden > 168.0)
            funde.emplace_back(ab, vorn + name + " " + ZahlText(stunden));
    }
    // The checks above run by kind of field, so a finding in the address can come before one in
    // the status. Each offset occurs once, so the texts never decide the order.
    std::sort(funde.begin(), funde.end());
    for (auto &fund : funde)
        befunde.push_back(std::move(fund.second));
    if (laenge < TMitarbeiter::RecordGroesse)
        befunde.push_back(vorn + "unvollständig");
}

} // namespace

std::string TMaListe::DateiPruefen(const std::string &name)
{
    std::error_code fehler;
    if (!std::filesystem::is_regular_file(name, fehler))
        return {};
    const std::optional<std::string> inhalt = DateiInhalt(name);
    // A file that cannot be read also gives an empty text; an empty result alone does not say that
    // the content was looked at.
    if (!inhalt)
        return {};
    const auto *bytes = reinterpret_cast<const unsigned char *>(inhalt->data());
    const std::size_t groesse = inhalt->size();
    if (groesse == 0)
        return {};

    std::vector<std::string> befunde;
    std::int64_t anzahl = 0;
    if (groesse < sizeof(std::int32_t)) {
        befunde.emplace_back("Anzahl unvollständig");
    } else {
        std::array<unsigned char, sizeof(std::int32_t)> kopf {};
        std::copy_n(bytes, kopf.size(), kopf.begin());
        anzahl = strom::AusLittleEndian<std::int32_t>(kopf);
        if (anzahl < 0) {
            befunde.push_back("Anzahl " + std::to_string(anzahl));
            // Counted on as 0, so that the bytes behind a negative count are reported as well.
            anzahl = 0;
        }
        const std::size_t rest = groesse - kopf.size();
        // A record merely begun counts as present; SatzPruefen then reports it as incomplete, and
        // it is not also listed as missing.
        const std::size_t angefangen
            = (rest + TMitarbeiter::RecordGroesse - 1) / TMitarbeiter::RecordGroesse;
        const std::int64_t gelesen
            = std::min<std::int64_t>(anzahl, static_cast<std::int64_t>(angefangen));
        for (std::int64_t nr = 1; nr <= gelesen; ++nr) {
            const std::size_t ab
                = kopf.size() + static_cast<std::size_t>(nr - 1) * TMitarbeiter::RecordGroesse;
            // As nr stays within the records begun, at least one byte is left, and `groesse - ab`
            // cannot wrap.
            SatzPruefen(
                bytes + ab, std::min(TMitarbeiter::RecordGroesse, groesse - ab), nr, befunde);
        }
        const auto vorhanden = static_cast<std::int64_t>(angefangen);
        // With a count of 5, four records give "Satz 5 fehlt" and three give "Satz 4 bis 5
        // fehlen".
        if (anzahl > vorhanden) {
            befunde.push_back(anzahl == vorhanden + 1 ? "Satz " + std::to_string(anzahl) + " fehlt"
                                                      : "Satz " + std::to_string(vorhanden + 1)
                        + " bis " + std::to_string(anzahl) + " fehlen");
        } else if (anzahl < vorhanden) {
            // A count of 2 before three whole records uses 304 of 456 bytes and reports 152 more.
            // Fewer records counted than begun means `benutzt` is below `rest`, so the difference
            // stays positive.
            const std::size_t benutzt
                = static_cast<std::size_t>(anzahl) * TMitarbeiter::RecordGroesse;
            befunde.push_back((anzahl == 0 ? std::string("nach der Anzahl")
                                           : "nach Satz " + std::to_string(anzahl))
                + " folgen " + std::to_string(rest - benutzt) + " weitere Bytes");
        }
    }
    if (befunde.empty())
        return {};
    // The first findings say enough; a foreign file would list hundreds.
    constexpr std::size_t Hoechstens = 6;
    std::string text = "Die Datei " + name + " ist beschädigt oder keine Mitarbeiterdatei: ";
    // Eight findings give the first six, then " und 2 weitere".
    for (std::size_t i = 0; i < std::min(befunde.size(), Hoechstens); ++i)
        text += (i > 0 ? ", " : "") + befunde[i];
    if (befunde.size() > Hoechstens)
        text += " und " + std::to_string(befunde.size() - Hoechstens) + " weitere";
    return text;
}

TMitarbeiter *TMaListe::GetMitarbeiter(std::int32_t i) const
{
    // Checked before the slot is touched; in an empty list every position is out of range.
    if (i < 1 || i > Count())
        throw EBereichsfehler();
    return static_cast<TMitarbeiter *>(Slot(i));
}

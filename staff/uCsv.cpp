/*
 * Reads whole files as bytes, turns them into UTF-8 text, cuts text into lines and lines into
 * fields, and quotes single fields for writing. Each step takes the kind of text the one before it
 * returns, and none keeps any state between calls.
 */
#include "uCsv.h"

#include "uAnsiUtf8.h"
#include "uFehler.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

std::optional<std::vector<std::string>> CsvFelder(std::string_view zeile)
{
    // There is one field from the start, so an empty line gives one empty field and "a;" gives
    // two.
    std::vector<std::string> felder(1);
    bool zitat = false;
    for (std::size_t i = 0; i < zeile.size(); ++i) {
        const char c = zeile[i];
        if (zitat) {
            // A doubled quote inside quotes is one literal quote; the second is skipped, or it
            // would close the quoted part.
            if (c == '"' && i + 1 < zeile.size() && zeile[i + 1] == '"') {
                felder.back() += '"';
                ++i;
            } else if (c == '"') {
                zitat = false;
            } else {
                felder.back() += c;
            }
        } else if (c == '"' && felder.back().empty()) {
            // A quote opens a quoted part only while the field is empty; in ab"c it is an ordinary
            // character.
            zitat = true;
        } else if (c == ';') {
            felder.emplace_back();
        } else {
            felder.back() += c;
        }
    }
    if (zitat)
        return std::nullopt;
    return felder;
}

std::string CsvFeld(std::string_view text)
{
    if (text.find_first_of(";\"\r\n") == std::string_view::npos)
        return std::string(text);
    std::string feld = "\"";
    // Quotes are doubled, so a"b is written as "a""b".
    for (const char c : text) {
        if (c == '"')
            feld += '"';
        feld += c;
    }
    return feld + '"';
}

std::string CsvText(std::string_view inhalt)
{
    // Left in place, the mark would become part of the first field.
    if (inhalt.starts_with("\xEF\xBB\xBF"))
        inhalt.remove_prefix(3);
    if (IstUtf8(inhalt))
        return std::string(inhalt);
    return Utf8AusAnsi(inhalt);
}

std::vector<std::string> CsvZeilen(std::string_view text)
{
    std::vector<std::string> zeilen;
    while (!text.empty()) {
        const std::size_t ende = text.find('\n');
        std::string_view zeile = text.substr(0, ende);
        if (!zeile.empty() && zeile.back() == '\r')
            zeile.remove_suffix(1);
        // A final line break adds no empty line: "a\n" gives one line, "a\n\nb" gives three.
        zeilen.emplace_back(zeile);
        if (ende == std::string_view::npos)
            break;
        text.remove_prefix(ende + 1);
    }
    return zeilen;
}

std::string CsvDateiLesen(std::istream &ein, const std::string &name)
{
    std::ostringstream inhalt;
    char puffer[65536];
    // The last read usually falls short of the buffer and fails, so gcount is what lets its
    // remaining bytes in.
    while (ein.read(puffer, sizeof puffer) || ein.gcount() > 0)
        inhalt.write(puffer, ein.gcount());
    // The loop ends at the end of the file or at a failed read: only the
    // first is the whole file.
    if (ein.bad() || !ein.eof())
        throw EDateiFehler("Datei " + name + " kann nicht gelesen werden");
    return std::move(inhalt).str();
}

std::string CsvDateiLesen(const std::string &name)
{
    // A pipe would wait for a writer and a folder reads as nothing: only a
    // regular file is read.
    std::error_code fehler;
    // With the error code, a failed query does not throw but counts as no regular file.
    if (!std::filesystem::is_regular_file(name, fehler))
        throw EDateiFehler::NichtGeoeffnet(name);
    std::ifstream ein(name, std::ios::binary);
    if (!ein)
        throw EDateiFehler::NichtGeoeffnet(name);
    return CsvDateiLesen(ein, name);
}

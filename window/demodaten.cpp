// Writes a small demo staff file, so that a first start has employees to
// plan with: personalplaner-demo <file>.

#include "uAnsiUtf8.h"
#include "uMAListe.h"

#include <cstdio>
#include <exception>
#include <string>
#include <string_view>

namespace
{

// One employee as plain text and numbers, so that the table below stays readable; main translates
// each entry into a record. The letter codes may stand in any order, but only capitals are
// recognised.
struct Demo {
    const char *nachname;
    const char *vorname;
    int persNr;
    std::string_view arbeitsplaetze; // B = Büffet, K = Küche, S = Spüle
    std::string_view schichten; // F = früh, S = spät
    // Read by position without a length check, so it needs a character for every day from
    // ErsterTag to LetzterTag. Anything but a small x counts as a day off.
    std::string_view tage; // one character per day, Montag first: x works
    double sollstunden;
    int status;
    const char *strasse;
    const char *plz;
    const char *ort;
    // May be empty; such entries go through the same conversion as the others.
    const char *telefon;
};

// The texts are UTF-8; records hold Windows-1252.
const Demo Belegschaft[] = {
    { "Berger", "Anna", 101, "BK", "F", "xxxxxx", 39, 0, "Lindenstraße 4", "10115", "Berlin",
        "030 4471203" },
    { "Schmidt", "Paul", 102, "B", "FS", "xxxxx-", 32, 0, "Am Markt 12", "10117", "Berlin",
        "030 2281190" },
    { "Krüger", "Lena", 103, "KS", "S", "xxxxxx", 39, 0, "Gartenweg 7", "10243", "Berlin", "" },
    { "Yilmaz", "Deniz", 104, "BKS", "FS", "-xxxxx", 40, 0, "Hauptstraße 88", "10245", "Berlin",
        "0171 5550123" },
    { "Novak", "Petra", 105, "S", "F", "xxxxxx", 39, 0, "Birkenallee 3", "10315", "Berlin", "" },
    { "Wagner", "Tim", 106, "K", "S", "xxxxx-", 26, 0, "Seestraße 21", "13353", "Berlin",
        "030 4539981" },
    { "Hoffmann", "Jana", 107, "B", "S", "xxxxxx", 39, 0, "Rosenstraße 5", "10178", "Berlin", "" },
    { "Becker", "Lukas", 108, "BS", "F", "xxx---", 20, 0, "Köpenicker Str. 9", "10179", "Berlin",
        "0160 7781234" },
    { "Fischer", "Mia", 109, "K", "F", "xxxxxx", 39, 0, "Uferweg 2", "12435", "Berlin", "" },
    { "Weber", "Jonas", 110, "BK", "S", "---xxx", 20, 0, "Mühlenstraße 40", "10243", "Berlin",
        "030 2960017" },
    { "Schulz", "Ella", 111, "S", "S", "xxxxxx", 39, 0, "Parkstraße 15", "13086", "Berlin", "" },
    { "Richter", "Ben", 112, "BKS", "FS", "xxxxxx", 40, 1, "Waldweg 1", "12587", "Berlin",
        "030 6481122" },
    { "Wolf", "Sara", 113, "B", "F", "xxxxxx", 13, 0, "Schäferweg 6", "12439", "Berlin", "" },
};

// An empty text contains no character, so the answer is then false for every code.
bool Hat(std::string_view text, char zeichen)
{
    return text.find(zeichen) != std::string_view::npos;
}

} // namespace

// Returns 0 on success, 1 when building or saving the list fails and 2 for a wrong call, so a
// script can tell them apart.
int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <staff file>\n", argv[0]);
        return 2;
    }
    try {
        TMaListe liste;
        for (const Demo &d : Belegschaft) {
            // The record is created in the list's own store and filled through the reference, so
            // its address stays usable after this pass of the loop. It joins the list itself only
            // with Append, once all its fields are set.
            TMitarbeiter &m = liste.Lager().Neu();
            // Without the conversion the "ü" in "Krüger" would go into the record as two UTF-8
            // bytes and read back as two wrong characters.
            m.SetNachname(AnsiAusUtf8(d.nachname));
            m.SetVorname(AnsiAusUtf8(d.vorname));
            m.SetPersNr(d.persNr);
            // "BK" sets Büffet and Küche and clears Spüle: each flag is written either way, so
            // none depends on a new record's defaults.
            m.SetBueffet(Hat(d.arbeitsplaetze, 'B'));
            m.SetKueche(Hat(d.arbeitsplaetze, 'K'));
            m.SetSpuele(Hat(d.arbeitsplaetze, 'S'));
            m.SetFrueh(Hat(d.schichten, 'F'));
            m.SetSpaet(Hat(d.schichten, 'S'));
            // Days count from ErsterTag but the text from 0. For "-xxxxx" the first day reads
            // index 0 and is set to false, the other five to true.
            for (int tag = ErsterTag; tag <= LetzterTag; ++tag)
                m.SetTag(tag, d.tage[static_cast<std::size_t>(tag - ErsterTag)] == 'x');
            m.SetSollstunden(d.sollstunden);
            m.SetStatus(d.status);
            m.GetAdresse().SetStrasse(AnsiAusUtf8(d.strasse));
            m.GetAdresse().SetPlz(AnsiAusUtf8(d.plz));
            m.GetAdresse().SetOrt(AnsiAusUtf8(d.ort));
            m.GetAdresse().SetTelefon(AnsiAusUtf8(d.telefon));
            liste.Append(&m);
        }
        // Saved once after the loop, so an exception while building the records means that nothing
        // is written.
        liste.SaveToFile(argv[1]);
    } catch (const std::exception &fehler) {
        // The message goes to the error stream, with the program's name in front.
        std::fprintf(stderr, "%s: %s\n", argv[0], fehler.what());
        return 1;
    }
    return 0;
}

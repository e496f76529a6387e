/*
 * Lists, adds, renames and removes the workplaces of a week, keeping the same columns on all its
 * days. A workplace is a pair of neighbouring shifts, at 2 * platz and 2 * platz + 1. Names and
 * counts are read from the first day, which stands for the others, while changes run over every
 * day. Renaming and removing make their checks before that loop, so a refusal cannot leave the
 * days different from each other.
 */
#include "uArbeitsplaetze.h"

#include "uAnsiUtf8.h"
#include "uArbeitsplatzArten.h"
#include "uFehler.h"

#include <algorithm>

namespace
{

// A shift's name holds this many bytes; a longer one would be cut.
constexpr std::size_t NamensLaenge = 20;

std::int32_t Anzahl(TWoche &woche)
{
    return woche.GetTag(ErsterTag).GetSchichtAnzahl() / 2;
}

void Pruefen(TWoche &woche, std::int32_t platz)
{
    if (platz < 0 || platz >= Anzahl(woche))
        throw EBereichsfehler();
}

// `ausser` is the place being renamed, so that its own present name is no clash; -1 leaves out
// none.
bool Vergeben(const std::vector<std::string> &namen, const std::string &name, std::int32_t ausser)
{
    for (std::size_t p = 0; p < namen.size(); ++p)
        if (static_cast<std::int32_t>(p) != ausser && namen[p] == name)
            return true;
    return false;
}

} // namespace

std::vector<std::string> ArbeitsplatzNamen(TWoche &woche)
{
    TTag &tag = woche.GetTag(ErsterTag);
    std::vector<std::string> namen;
    // Both shifts of a pair carry the same name, so only the first is read.
    for (std::int32_t k = 0; k + 1 < tag.GetSchichtAnzahl(); k += 2)
        namen.push_back(tag.GetSchicht(k).GetName());
    return namen;
}

void NeuerArbeitsplatz(
    TWoche &woche, std::string_view art, std::int32_t fruehEnde, std::int32_t spaetEnde)
{
    // Read once before the loop: adding to the first day would change the list that the later days
    // are compared with.
    const std::vector<std::string> namen = ArbeitsplatzNamen(woche);
    for (int nr = ErsterTag; nr <= LetzterTag; ++nr) {
        TTag &tag = woche.GetTag(nr);
        TTag::TZaehler zaehler = tag.GetZaehler();
        // Points into the local copy of the counters, which is why SetZaehler must write it back.
        // Other kinds have no counter here and go straight to AddArbeitsplatz.
        std::int32_t *nummer = art == ArtBueffet ? &zaehler.bueffet
            : art == ArtKueche                   ? &zaehler.kueche
            : art == ArtSpuele                   ? &zaehler.spuele
                                                 : nullptr;
        if (nummer != nullptr) {
            // Moves past numbers in use: with 2 and 3 taken, a counter at 2 ends at 4. This has to
            // happen before AddArbeitsplatz.
            while (Vergeben(namen, std::string(art) + " " + std::to_string(*nummer), -1))
                *nummer = Erhoehe(*nummer);
            tag.SetZaehler(zaehler);
        }
        tag.AddArbeitsplatz(art, fruehEnde, spaetEnde);
    }
}

void ArbeitsplatzUmbenennen(TWoche &woche, std::int32_t platz, std::string_view name)
{
    Pruefen(woche, platz);
    const std::vector<std::string> namen = ArbeitsplatzNamen(woche);
    const std::string neu(name);
    // The length is counted in Windows-1252 bytes, one per character, so an umlaut counts once.
    if (neu.size() > NamensLaenge)
        throw EFehler("Der Name eines Arbeitsplatzes hat höchstens 20 Zeichen");
    const std::string art = woche.GetTag(ErsterTag).GetSchicht(2 * platz).ArtVonName();
    // At least one byte must follow the kind and the blank: a kind of six letters needs a name of
    // eight bytes or more.
    if (neu.size() <= art.size() + 1 || neu.compare(0, art.size() + 1, art + " ") != 0)
        throw EFehler("Der Name muss mit \u201E" + Utf8AusAnsi(art)
            + " \u201C beginnen: die Art bestimmt, wer dort arbeiten kann");
    if (Vergeben(namen, neu, platz))
        throw EFehler("Den Arbeitsplatz " + Utf8AusAnsi(neu) + " gibt es in dieser Woche schon");
    for (int nr = ErsterTag; nr <= LetzterTag; ++nr) {
        TTag &tag = woche.GetTag(nr);
        tag.GetSchicht(2 * platz).SetName(neu);
        tag.GetSchicht(2 * platz + 1).SetName(neu);
    }
}

// Counts over both shifts of the pair on each day; an entry without an employee is a free block.
std::int32_t BesetzteBloecke(TWoche &woche, std::int32_t platz)
{
    Pruefen(woche, platz);
    std::int32_t anzahl = 0;
    for (int nr = ErsterTag; nr <= LetzterTag; ++nr) {
        TTag &tag = woche.GetTag(nr);
        for (std::int32_t teil = 0; teil < 2; ++teil)
            for (const TBlockEintrag &e : tag.GetSchicht(2 * platz + teil).GetBloecke())
                if (e.m != nullptr)
                    anzahl = Erhoehe(anzahl);
    }
    return anzahl;
}

void ArbeitsplatzEntfernen(TWoche &woche, std::int32_t platz)
{
    Pruefen(woche, platz);
    // Converted to UTF-8 because the name goes into the message below.
    const std::string name = Utf8AusAnsi(woche.GetTag(ErsterTag).GetSchicht(2 * platz).GetName());
    // A week without workplaces would be taken for one never planned.
    if (Anzahl(woche) == 1)
        throw EFehler("Der letzte Arbeitsplatz der Woche bleibt");
    if (const std::int32_t besetzt = BesetzteBloecke(woche, platz); besetzt > 0)
        throw EFehler(name + " ist in " + std::to_string(besetzt)
            + (besetzt == 1 ? " Block" : " Blöcken")
            + " besetzt und bleibt; erst die Blöcke freigeben, dann entfernen");
    for (int nr = ErsterTag; nr <= LetzterTag; ++nr)
        woche.GetTag(nr).EntferneArbeitsplatz(platz);
}

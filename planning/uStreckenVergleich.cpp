/*
 * Compares two states of a week's stretches and words the differences. Stretches are first copied
 * out of the overview into records that hold no pointer to an employee. StreckenZuordnen pairs old
 * and new records by index, StreckenAenderungen drops the equal pairs and sorts the rest, and
 * AenderungsZeilen turns that sorted list into lines. The last step relies on the order made by
 * the one before, because it starts a new heading whenever the person changes.
 */
#include "uStreckenVergleich.h"

#include "uAnsiUtf8.h"
#include "uMitarbeiter.h"
#include "uStrecken.h"
#include "uTagesplan.h"

#include <algorithm>
#include <map>
#include <tuple>

TGemerkteStrecke GemerkteStrecke(const TStrecke &strecke)
{
    // The employee is dereferenced unchecked, so the stretch must have one; Strecken only makes
    // stretches for staffed blocks.
    const TMitarbeiter &m = *strecke.mitarbeiter;
    return TGemerkteStrecke { m.GetPersNr(), m.GetNachname(), m.GetVorname(), strecke.tag,
        strecke.Beginn(), strecke.Ende(), strecke.arbeitsplatz };
}

std::vector<TGemerkteStrecke> GemerkteStrecken(const TWochenuebersicht &uebersicht)
{
    std::vector<TGemerkteStrecke> alle;
    for (const TUebersichtZeile &zeile : uebersicht.zeilen)
        for (const TUebersichtTag &tag : zeile.tage)
            for (const TStrecke &s : tag.strecken)
                alle.push_back(GemerkteStrecke(s));
    return alle;
}

namespace
{

int Ueberlappung(const TGemerkteStrecke &a, const TGemerkteStrecke &b)
{
    // Minutes shared by both: 7:30–14:00 (450–840) and 8:00–13:30 (480–810) give 810 - 480 = 330.
    // Stretches that only touch give 0, and a gap between them gives a negative number.
    return std::min(a.Ende, b.Ende) - std::max(a.Beginn, b.Beginn);
}

} // namespace

std::vector<TStreckenPaar> StreckenZuordnen(
    const std::vector<TGemerkteStrecke> &alt, const std::vector<TGemerkteStrecke> &neu)
{
    // Only the same person's stretches of the same day pair: each such
    // group apart, so that a week of many changes costs no more than its
    // groups.
    using TSchluessel = std::tuple<std::int32_t, std::string, std::string, int>;
    auto schluessel = [](const TGemerkteStrecke &s) {
        return TSchluessel { s.PersNr, s.Nachname, s.Vorname, s.Tag };
    };
    // Per person and day, the old indices and the new ones, each ascending. The order of the
    // groups has no effect, since the partners are stored by index.
    std::map<TSchluessel, std::pair<std::vector<std::size_t>, std::vector<std::size_t>>> gruppen;
    for (std::size_t a = 0; a < alt.size(); ++a)
        gruppen[schluessel(alt[a])].first.push_back(a);
    for (std::size_t n = 0; n < neu.size(); ++n)
        gruppen[schluessel(neu[n])].second.push_back(n);

    std::vector<std::optional<std::size_t>> partnerVonAlt(alt.size());
    std::vector<bool> neuVergeben(neu.size(), false);
    for (const auto &[wer, gruppe] : gruppen) {
        const auto &[alte, neue] = gruppe;
        // Equal ones first.
        for (const std::size_t a : alte)
            for (const std::size_t n : neue)
                if (!neuVergeben[n] && alt[a] == neu[n]) {
                    // One new stretch is used up per old one, so duplicates pair one to one: of
                    // two equal old stretches facing a single equal new one, the second stays open
                    // for the rounds below.
                    partnerVonAlt[a] = n;
                    neuVergeben[n] = true;
                    break;
                }
        // Then the most overlap, then order of start: each round pairs the
        // best of what is left, so that the result does not depend on the
        // order of the lists beyond ties.
        for (const bool mitUeberlappung : { true, false }) {
            // Each round settles one pair, and the loop ends when no candidate is left. The first
            // pass takes only real overlaps; the second pairs the leftovers with overlap counted
            // as 0, so the starts alone decide.
            for (;;) {
                std::optional<std::pair<std::size_t, std::size_t>> bestes;
                std::tuple<int, int, int> bestWert {};
                for (const std::size_t a : alte) {
                    if (partnerVonAlt[a])
                        continue;
                    for (const std::size_t n : neue) {
                        if (neuVergeben[n])
                            continue;
                        const int ueber = Ueberlappung(alt[a], neu[n]);
                        if (mitUeberlappung && ueber <= 0)
                            continue;
                        // Larger is better: overlap, then the earlier starts.
                        const std::tuple<int, int, int> wert { mitUeberlappung ? ueber : 0,
                            -alt[a].Beginn, -neu[n].Beginn };
                        // The starts are negated so that the earlier one is larger. With old
                        // 450–600 and 600–840 against new 480–720, both overlap by 120 and the
                        // first wins, as -450 > -600. The test for an empty bestes is needed
                        // because the initial value 0, 0, 0 would beat any candidate of the second
                        // pass that starts after midnight.
                        if (!bestes || wert > bestWert) {
                            bestes = std::pair { a, n };
                            bestWert = wert;
                        }
                    }
                }
                if (!bestes)
                    break;
                partnerVonAlt[bestes->first] = bestes->second;
                neuVergeben[bestes->second] = true;
            }
        }
    }
    std::vector<TStreckenPaar> paare;
    // Every old stretch gives one pair, with or without a partner; the new ones nobody took
    // follow.
    for (std::size_t a = 0; a < alt.size(); ++a)
        paare.emplace_back(a, partnerVonAlt[a]);
    for (std::size_t n = 0; n < neu.size(); ++n)
        if (!neuVergeben[n])
            paare.emplace_back(std::nullopt, n);
    return paare;
}

std::string GemerkteStreckeText(const TGemerkteStrecke &strecke)
{
    return UhrzeitText(strecke.Beginn) + "–" + UhrzeitText(strecke.Ende) + " "
        + strecke.Arbeitsplatz;
}

std::vector<TStreckenAenderung> StreckenAenderungen(
    const std::vector<TGemerkteStrecke> &alt, const std::vector<TGemerkteStrecke> &neu)
{
    // The order of persons: as neu has them, then those only alt has.
    std::vector<const TGemerkteStrecke *> personen;
    // Returns the person's position and appends him if he is not yet known. The list keeps
    // pointers into alt and neu, and as both are entered in full first, the later call with a
    // local Wer only finds and never stores its address.
    auto rang = [&personen](const TGemerkteStrecke &s) {
        for (std::size_t i = 0; i < personen.size(); ++i)
            if (personen[i]->GleichePerson(s))
                return i;
        personen.push_back(&s);
        return personen.size() - 1;
    };
    for (const TGemerkteStrecke &s : neu)
        rang(s);
    for (const TGemerkteStrecke &s : alt)
        rang(s);

    auto arbeitetAm = [](const std::vector<TGemerkteStrecke> &strecken,
                          const TGemerkteStrecke &wer) {
        return std::any_of(strecken.begin(), strecken.end(),
            [&wer](const TGemerkteStrecke &s) { return s.GleichePerson(wer) && s.Tag == wer.Tag; });
    };

    std::vector<std::pair<std::size_t, TStreckenAenderung>> liste;
    for (const auto &[a, n] : StreckenZuordnen(alt, neu)) {
        if (a && n && alt[*a] == neu[*n])
            continue;
        TStreckenAenderung aenderung;
        aenderung.Wer = n ? neu[*n] : alt[*a];
        if (a)
            aenderung.Vorher = alt[*a];
        if (n)
            aenderung.Nachher = neu[*n];
        // An added stretch is checked against the old state, a removed one against the new. Where
        // both sides exist TagFrei keeps its default and AenderungsZeilen does not read it.
        if (!a)
            aenderung.TagFrei = !arbeitetAm(alt, aenderung.Wer);
        else if (!n)
            aenderung.TagFrei = !arbeitetAm(neu, aenderung.Wer);
        liste.emplace_back(rang(aenderung.Wer), std::move(aenderung));
    }
    // Each pair has at least one side, so Nachher is set whenever Vorher is not.
    auto beginn = [](const TStreckenAenderung &x) {
        return x.Vorher ? x.Vorher->Beginn : x.Nachher->Beginn;
    };
    std::stable_sort(liste.begin(), liste.end(), [&](const auto &x, const auto &y) {
        return std::tuple(x.first, x.second.Wer.Tag, beginn(x.second))
            < std::tuple(y.first, y.second.Wer.Tag, beginn(y.second));
    });
    std::vector<TStreckenAenderung> ergebnis;
    for (auto &[r, aenderung] : liste)
        ergebnis.push_back(std::move(aenderung));
    return ergebnis;
}

std::vector<std::string> AenderungsZeilen(
    const std::vector<TStreckenAenderung> &aenderungen, const std::array<std::string, 6> &daten)
{
    std::vector<std::string> zeilen;
    const TGemerkteStrecke *person = nullptr;
    for (const TStreckenAenderung &a : aenderungen) {
        if (person == nullptr || !person->GleichePerson(a.Wer)) {
            person = &a.Wer;
            zeilen.push_back(Utf8AusAnsi(a.Wer.Nachname) + ", " + Utf8AusAnsi(a.Wer.Vorname) + " ("
                + std::to_string(a.Wer.PersNr) + ")");
        }
        // A day outside the week's six makes at() throw std::out_of_range instead of reading past
        // the array.
        const std::string &datum = daten.at(static_cast<std::size_t>(a.Wer.Tag - ErsterTag));
        std::string was;
        if (a.Vorher && a.Nachher)
            was = GemerkteStreckeText(*a.Vorher) + " → " + GemerkteStreckeText(*a.Nachher);
        else if (a.TagFrei)
            was = a.Vorher ? GemerkteStreckeText(*a.Vorher) + " → frei"
                           : "frei → " + GemerkteStreckeText(*a.Nachher);
        // A stretch more or less on a day the person works anyway: "frei"
        // would read as if the whole day were off.
        else
            was = a.Vorher ? GemerkteStreckeText(*a.Vorher) + " entfällt"
                           : "zusätzlich " + GemerkteStreckeText(*a.Nachher);
        // The first six characters drop the year: "21.12.2026" becomes "21.12.".
        zeilen.push_back(
            "  " + std::string(TagName(a.Wer.Tag)) + ", " + datum.substr(0, 6) + ": " + was);
    }
    return zeilen;
}

// Only the length and the four separators are checked, not that the rest are digits.
std::string ZeitpunktText(std::string_view iso)
{
    // "JJJJ-MM-TTTHH:MM"
    if (iso.size() != 16 || iso[4] != '-' || iso[7] != '-' || iso[10] != 'T' || iso[13] != ':')
        return std::string(iso);
    return std::string(iso.substr(8, 2)) + '.' + std::string(iso.substr(5, 2)) + '.'
        + std::string(iso.substr(0, 4)) + ", " + std::string(iso.substr(11, 5));
}

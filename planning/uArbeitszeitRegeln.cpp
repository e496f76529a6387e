/*
 * Gives the working-time rules a text form: a fixed table pairs each typed name with a pointer to
 * the rule field it stands for. A caller looks up an entry by name or walks them all, then passes
 * it with a set of rules to be read as text or set from text. Reading and setting both branch on
 * which member pointer the entry carries, so a new value normally needs just a field and a table
 * row. The table is constant and the rules belong to the caller, so no state is kept between
 * calls. The captions for breaches are separate from this table.
 */
#include "uArbeitszeitRegeln.h"

#include "uDeutsch.h"
#include "uFehler.h"

#include <array>
#include <charconv>
#include <cmath>

namespace
{

using R = TArbeitszeitRegeln;

// Columns after the name are hours, count, switch, with exactly one non-null. The array size must
// match the rows: with too few, the rest would be entries with an empty name and three null
// pointers, and reading one as hours would dereference null.
constexpr std::array<TRegelWert, 35> Werte { {
    { "ruhezeit", &R::MindestRuhezeit, nullptr, nullptr },
    { "tageszeit", &R::HoechstTageszeit, nullptr, nullptr },
    { "pausen", nullptr, nullptr, &R::PausePruefen },
    { "pause_nach", &R::PauseNach, nullptr, nullptr },
    { "pause_mindestens", &R::MindestPause, nullptr, nullptr },
    { "pause_kurz_ab", &R::PauseKurzAb, nullptr, nullptr },
    { "pause_kurz", &R::PauseKurz, nullptr, nullptr },
    { "pause_lang_ab", &R::PauseLangAb, nullptr, nullptr },
    { "pause_lang", &R::PauseLang, nullptr, nullptr },
    { "wochenzeit", &R::HoechstWochenzeit, nullptr, nullptr },
    { "ueber_soll", &R::ErlaubtUeberSoll, nullptr, nullptr },
    { "einsaetze_am_tag", nullptr, &R::EinsaetzeAmTag, nullptr },
    { "mindesteinsatz", &R::Mindesteinsatz, nullptr, nullptr },
    { "jugend_tag", nullptr, nullptr, &R::JugendTag },
    { "jugend_tag_hoechstens", &R::JugendHoechstTag, nullptr, nullptr },
    { "jugend_woche", nullptr, nullptr, &R::JugendWoche },
    { "jugend_woche_hoechstens", &R::JugendHoechstWoche, nullptr, nullptr },
    { "jugend_pausen", nullptr, nullptr, &R::JugendPausen },
    { "jugend_pause_kurz_ab", &R::JugendPauseKurzAb, nullptr, nullptr },
    { "jugend_pause_kurz", &R::JugendPauseKurz, nullptr, nullptr },
    { "jugend_pause_lang_ab", &R::JugendPauseLangAb, nullptr, nullptr },
    { "jugend_pause_lang", &R::JugendPauseLang, nullptr, nullptr },
    { "jugend_am_stueck", nullptr, nullptr, &R::JugendAmStueck },
    { "jugend_am_stueck_hoechstens", &R::JugendHoechstAmStueck, nullptr, nullptr },
    { "jugend_ruhezeit", nullptr, nullptr, &R::JugendRuhezeit },
    { "jugend_ruhezeit_mindestens", &R::JugendMindestRuhezeit, nullptr, nullptr },
    { "jugend_arbeitstage", nullptr, nullptr, &R::JugendArbeitstage },
    { "jugend_arbeitstage_hoechstens", nullptr, &R::JugendHoechstArbeitstage, nullptr },
    { "jugend_ab", nullptr, nullptr, &R::JugendAb },
    { "jugend_ab_uhr", &R::JugendAbUhr, nullptr, nullptr },
    { "jugend_bis", nullptr, nullptr, &R::JugendBis },
    { "jugend_bis_uhr", &R::JugendBisUhr, nullptr, nullptr },
    { "jugend_gaststaette", nullptr, nullptr, &R::JugendGaststaette },
    { "jugend_gaststaette_bis_uhr", &R::JugendGaststaetteBisUhr, nullptr, nullptr },
    { "minijob_grenze", nullptr, nullptr, &R::MinijobGrenze },
} };

// Upper bounds for typed input, both inclusive: "168" is accepted, "168,5" is refused.
constexpr double HoechstensStunden = 168.0;
constexpr int HoechstensAnzahl = 26;

} // namespace

std::string_view RegelText(TRegel regel)
{
    // There is no default label, so a compiler can warn when a new enumerator lacks a caption. The
    // throw below is reached only by a value outside the listed ones.
    switch (regel) {
    case TRegel::Ruhezeit:
        return "Ruhezeit";
    case TRegel::Tageszeit:
        return "Arbeitszeit am Tag";
    case TRegel::Pause:
        return "Pause";
    case TRegel::Einsaetze:
        return "Einsätze am Tag";
    case TRegel::Mindesteinsatz:
        return "Mindesteinsatz";
    case TRegel::Wochenzeit:
        return "Arbeitszeit in der Woche";
    case TRegel::UeberSoll:
        return "Über Soll";
    case TRegel::Doppelbelegung:
        return "Doppelt eingeplant";
    case TRegel::NichtVerfuegbar:
        return "Nicht verfügbar";
    case TRegel::JugendTageszeit:
        return "Jugendliche: über 8 Std. am Tag";
    case TRegel::JugendWochenzeit:
        return "Jugendliche: über 40 Std. in der Woche";
    case TRegel::JugendPause:
        return "Jugendliche: Pause";
    case TRegel::JugendAmStueck:
        return "Jugendliche: über 4,5 Std. am Stück";
    case TRegel::JugendRuhezeit:
        return "Jugendliche: Ruhezeit";
    case TRegel::JugendArbeitstage:
        return "Jugendliche: 6. Arbeitstag";
    case TRegel::JugendVor6:
        return "Jugendliche: vor 6 Uhr";
    case TRegel::JugendNach20:
        return "Jugendliche: nach 20 Uhr";
    case TRegel::MinijobGrenze:
        return "Minijob: Verdienstgrenze";
    }
    throw EBereichsfehler();
}

std::span<const TRegelWert> RegelWerte()
{
    return Werte;
}

// Exact, case-sensitive search. The pointer leads into the static table and stays valid; an
// unknown name gives null, which the caller must test before dereferencing.
const TRegelWert *RegelWertNamens(std::string_view name)
{
    for (const TRegelWert &wert : Werte)
        if (wert.name == name)
            return &wert;
    return nullptr;
}

std::string RegelWertText(const TArbeitszeitRegeln &regeln, const TRegelWert &wert)
{
    if (wert.schalter != nullptr)
        return regeln.*wert.schalter ? "an" : "aus";
    if (wert.anzahl != nullptr)
        return std::to_string(regeln.*wert.anzahl);
    // Neither switch nor count, so the entry must be an hours value; this relies on the table's
    // one-pointer rule.
    return StundenText(regeln.*wert.stunden);
}

bool RegelWertSetzen(TArbeitszeitRegeln &regeln, const TRegelWert &wert, std::string_view text)
{
    if (wert.schalter != nullptr) {
        if (text != "an" && text != "aus")
            return false;
        regeln.*wert.schalter = text == "an";
        return true;
    }
    if (wert.anzahl != nullptr) {
        int zahl = 0;
        const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), zahl);
        // The end check refuses trailing characters: "2x" parses as 2 but stops before the x.
        // Empty text already fails in from_chars.
        if (fehler != std::errc {} || ende != text.data() + text.size() || zahl < 0
            || zahl > HoechstensAnzahl)
            return false;
        regeln.*wert.anzahl = zahl;
        return true;
    }
    // from_chars ignores the locale and knows only the point, so "0,5" becomes "0.5" in a copy. A
    // text with two separators such as "1.000,5" stops at the second and is refused.
    std::string punkt(text);
    for (char &c : punkt)
        if (c == ',')
            c = '.';
    double zahl = 0.0;
    const auto [ende, fehler] = std::from_chars(punkt.data(), punkt.data() + punkt.size(), zahl);
    // from_chars also reads "nan", which would slip through both range comparisons, hence the
    // isfinite test.
    if (punkt.empty() || fehler != std::errc {} || ende != punkt.data() + punkt.size()
        || !std::isfinite(zahl) || zahl < 0.0 || zahl > HoechstensStunden)
        return false;
    // Assigned only after every check has passed, which keeps the rules unchanged on failure.
    regeln.*wert.stunden = zahl;
    return true;
}

/*
 * Keeps the user's minimum wages as rows of the einstellung table, one per year, with the year as
 * the end of the key. Mindestloehne starts from a default TMindestloehne and sets the stored years
 * on it; MindestlohnSetzen writes one year. Both apply the same limits, so what is written can be
 * read back.
 */
#include "uMindestlohnAblage.h"

#include "uFehler.h"
#include "uPlanablage.h"

#include <sqlite3.h>

#include <charconv>
#include <string>
#include <string_view>

namespace
{

constexpr std::string_view Vorsilbe = "mindestlohn_";

// A number of digits only; none for anything else.
std::optional<std::int64_t> Ziffern(std::string_view text)
{
    std::int64_t wert = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    // from_chars takes a leading minus, so it is refused here; a number beyond 64 bits fails
    // through the error code.
    if (text.empty() || text.front() == '-' || fehler != std::errc()
        || ende != text.data() + text.size())
        return std::nullopt;
    return wert;
}

} // namespace

TMindestloehne Mindestloehne(TPlanablage &ablage)
{
    TMindestloehne tabelle;
    if (ablage.Leer())
        return tabelle;
    TSqlDatenbank &db = ablage.Datenbank();
    // The prefix is compared with substr because its underscore would be a wildcard in LIKE.
    TSqlAnweisung anweisung(db,
        "SELECT schluessel, wert FROM einstellung WHERE substr(schluessel, 1, ?) = ? "
        "ORDER BY schluessel");
    anweisung.Binde(1, static_cast<std::int64_t>(Vorsilbe.size())).Binde(2, Vorsilbe);
    while (anweisung.Schritt()) {
        const std::string schluessel = anweisung.Text(0);
        const auto jahr = Ziffern(std::string_view(schluessel).substr(Vorsilbe.size()));
        const auto cent = Ziffern(anweisung.Text(1));
        // A value this program did not write is no table of its own.
        if (!jahr || !cent || *jahr < 2000 || *jahr > 2999 || *cent < 1)
            db.Werfen(SQLITE_CORRUPT, false);
        tabelle.Setzen(static_cast<int>(*jahr), *cent);
    }
    return tabelle;
}

void MindestlohnSetzen(TPlanablage &ablage, int jahr, std::int64_t centJeStunde)
{
    if (jahr < 2000 || jahr > 2999 || centJeStunde < 1)
        throw EBereichsfehler();
    TPlanablage::TSchreibvorgang transaktion(ablage);
    // The amount is bound as text of plain digits, the form that Ziffern reads back.
    TSqlAnweisung(ablage.Datenbank(),
        "INSERT INTO einstellung (schluessel, wert) VALUES (?, ?) "
        "ON CONFLICT (schluessel) DO UPDATE SET wert = excluded.wert",
        true)
        .Binde(1, std::string(Vorsilbe) + std::to_string(jahr))
        .Binde(2, std::to_string(centJeStunde))
        .Ausfuehren();
    transaktion.Festschreiben();
}

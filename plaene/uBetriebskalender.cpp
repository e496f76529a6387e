#include "uBetriebskalender.h"

#include "uFeiertage.h"
#include "uPlanablage.h"
#include "uWoche.h"
#include "uWochenabbild.h"

#include <sqlite3.h>

#include <functional>

namespace
{

constexpr std::string_view LandSchluessel = "land";

} // namespace

bool IstGeschlossen(const std::string &feiertag, std::optional<bool> festlegung)
{
    return festlegung.value_or(!feiertag.empty());
}

TBetriebskalender::TBetriebskalender(TPlanablage &ablage)
    : Ablage(ablage)
{
}

std::string TBetriebskalender::Land()
{
    if (Ablage.Leer())
        return {};
    TSqlAnweisung anweisung(
        Ablage.Datenbank(), "SELECT wert FROM einstellung WHERE schluessel = ?");
    anweisung.Binde(1, LandSchluessel);
    if (!anweisung.Schritt())
        return {};
    std::string land = anweisung.Text(0);
    // A code this program does not know would fail every holiday question.
    if (!IstBundesland(land))
        Ablage.Datenbank().Werfen(SQLITE_CORRUPT, false);
    return land;
}

void TBetriebskalender::SetzeLand(std::string_view land)
{
    if (!land.empty() && !IstBundesland(land))
        throw EBereichsfehler();
    TPlanablage::TSchreibvorgang transaktion(Ablage);
    TSqlDatenbank &db = Ablage.Datenbank();
    if (land.empty()) {
        TSqlAnweisung(db, "DELETE FROM einstellung WHERE schluessel = ?", true)
            .Binde(1, LandSchluessel)
            .Ausfuehren();
    } else {
        TSqlAnweisung(db,
            "INSERT INTO einstellung (schluessel, wert) VALUES (?, ?) "
            "ON CONFLICT (schluessel) DO UPDATE SET wert = excluded.wert",
            true)
            .Binde(1, LandSchluessel)
            .Binde(2, land)
            .Ausfuehren();
    }
    transaktion.Festschreiben();
}

std::optional<bool> TBetriebskalender::Festlegung(TDatum datum)
{
    if (Ablage.Leer())
        return std::nullopt;
    TSqlAnweisung anweisung(
        Ablage.Datenbank(), "SELECT geschlossen FROM tag_festlegung WHERE datum = ?");
    anweisung.Binde(1, IsoDatum(datum));
    if (!anweisung.Schritt())
        return std::nullopt;
    return anweisung.Zahl(0, 0, 1) != 0;
}

void TBetriebskalender::SetzeFestlegung(TDatum datum, std::optional<bool> geschlossen)
{
    TPlanablage::TSchreibvorgang transaktion(Ablage);
    TSqlDatenbank &db = Ablage.Datenbank();
    if (geschlossen) {
        TSqlAnweisung(db,
            "INSERT INTO tag_festlegung (datum, geschlossen) VALUES (?, ?) "
            "ON CONFLICT (datum) DO UPDATE SET geschlossen = excluded.geschlossen",
            true)
            .Binde(1, IsoDatum(datum))
            .Binde(2, *geschlossen ? 1 : 0)
            .Ausfuehren();
    } else {
        TSqlAnweisung(db, "DELETE FROM tag_festlegung WHERE datum = ?", true)
            .Binde(1, IsoDatum(datum))
            .Ausfuehren();
    }
    transaktion.Festschreiben();
}

namespace
{

TWochenLage WochenLage(TKalenderwoche woche, const std::string &land,
    const std::function<std::optional<bool>(TDatum)> &festlegung)
{
    TWochenLage lage;
    for (int tag = 1; tag <= 6; ++tag) {
        TTagesLage &t = lage[static_cast<std::size_t>(tag - 1)];
        t.Datum = DatumVon(woche, tag);
        t.Feiertag = Feiertag(t.Datum, land);
        t.Festlegung = festlegung(t.Datum);
        t.Geschlossen = IstGeschlossen(t.Feiertag, t.Festlegung);
    }
    return lage;
}

} // namespace

TWochenLage TBetriebskalender::Woche(TKalenderwoche woche)
{
    return WochenLage(woche, Land(), [this](TDatum datum) { return Festlegung(datum); });
}

TWochenLage BundesweiteWoche(TKalenderwoche woche)
{
    return WochenLage(woche, {}, [](TDatum) { return std::optional<bool>(); });
}

std::string TagesLageText(const TTagesLage &lage)
{
    std::string text = Tagestext(lage.Datum);
    if (!lage.Feiertag.empty())
        text += " – " + lage.Feiertag;
    if (lage.Geschlossen)
        text += " (geschlossen)";
    return text;
}

void GeschlosseneTageSetzen(TWoche &woche, const TWochenLage &lage)
{
    for (int tag = 1; tag <= 6; ++tag)
        woche.SetGeschlossen(tag, lage[static_cast<std::size_t>(tag - 1)].Geschlossen);
}

void KalenderwocheEinrichten(TWoche &woche, TPlanablage &ablage, TKalenderwoche kalenderwoche)
{
    DatenSetzen(woche, kalenderwoche);
    TAbwesenheiten abwesenheiten(ablage);
    woche.SetAbwesenheiten(AbwesenheitsFrage(abwesenheiten, kalenderwoche),
        GutschriftFrage(abwesenheiten, kalenderwoche));
    GeschlosseneTageSetzen(woche, TBetriebskalender(ablage).Woche(kalenderwoche));
}

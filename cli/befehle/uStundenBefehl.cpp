#include "uStundenBefehl.h"

#include "uAnsiUtf8.h"
#include "uArgumente.h"
#include "uDeutsch.h"
#include "uGemeinsam.h"
#include "uStundenkonto.h"
#include "uTabelle.h"

std::vector<TOption> TStundenBefehl::Optionen() const
{
    return { Schalter({ "--stunden" }, &TAuftrag::stunden) };
}

bool TStundenBefehl::Gewaehlt(const TAuftrag &auftrag) const
{
    return auftrag.stunden;
}

int TStundenBefehl::Ausfuehren(
    const TAuftrag &auftrag, std::ostream &aus, std::ostream &fehler) const
{
    const std::string datei = Plandatei(auftrag);
    if (!PlandateiDa(datei, fehler))
        return Fehler;
    const TKalenderwoche kw = auftrag.woche.value_or(KalenderwocheVon(Heute()));
    TPlanablage ablage(datei, TPlanablage::TModus::NurLesen);
    if (!ablage.LadeWoche(kw)) {
        fehler << "personalplan: Die Woche " << KalenderwocheText(kw) << " ist nicht geplant\n";
        return Fehler;
    }
    std::vector<TZeile> tabelle { { "Personalnummer", "Nachname", "Vorname", "Soll", "Gutschrift",
        "Soll der Woche", "Geplant", "davon Feiertag", "Differenz", "Saldo", "Gearbeitet" } };
    for (const TStundenZeile &z : TStundenkonto(ablage).Woche(kw))
        tabelle.push_back({ std::to_string(z.Person.PersNr), Utf8AusAnsi(z.Person.Nachname),
            Utf8AusAnsi(z.Person.Vorname), StundenText(z.Soll), StundenText(z.Gutschrift),
            StundenText(z.WochenSoll), StundenText(z.Geplant), StundenText(z.Feiertag),
            StundenText(z.Differenz), StundenText(z.Saldo), StundenText(z.Gearbeitet) });
    if (auftrag.csv) {
        for (const TZeile &z : tabelle)
            aus << CsvZeile(z);
        return AlleBesetzt;
    }
    // The names to the left, the numbers to the right.
    aus << "Stundenkonto " << Wochentext(kw) << '\n' << Tabelle(tabelle, { false, true, true });
    return AlleBesetzt;
}

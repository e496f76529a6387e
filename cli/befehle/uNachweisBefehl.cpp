#include "uNachweisBefehl.h"

#include "uArbeitszeiten.h"
#include "uArgumente.h"
#include "uGemeinsam.h"
#include "uMAListe.h"
#include "uNachweis.h"
#include "uNachweisDruck.h"
#include "uPdfDateien.h"
#include "uTagesplan.h"

#include <QDate>

#include <algorithm>
#include <set>

std::vector<TOption> TNachweisBefehl::Optionen() const
{
    TOption nachweis { { "--nachweis" }, true,
        "--nachweis braucht einen Monat wie 2027-01 und einen Ordner",
        [](TAuftrag &, const std::string &wert) { return MonatAusText(wert).has_value(); } };
    nachweis.weitereWerte = 1;
    return { nachweis };
}

bool TNachweisBefehl::Gewaehlt(const TAuftrag &auftrag) const
{
    return auftrag.Hat("--nachweis");
}

std::string TNachweisBefehl::Aufruf() const
{
    return "       personalplan --nachweis JJJJ-MM ORDNER [--plaene DATEI] [MITARBEITERDATEI]\n";
}

std::string TNachweisBefehl::Hilfe() const
{
    return "  --nachweis JJJJ-MM ORDNER  den Arbeitszeitnachweis des Monats je Mitarbeiter als "
           "PDF in ORDNER schreiben\n";
}

int TNachweisBefehl::Ausfuehren(
    const TAuftrag &auftrag, std::ostream &aus, std::ostream &fehler) const
{
    const std::vector<std::string> &werte = auftrag.Werte("--nachweis");
    const auto [von, bis] = *MonatAusText(werte.at(0));
    const std::string datei = Plandatei(auftrag);
    if (!PlandateiDa(datei, fehler))
        return Fehler;
    TPlanablage ablage(datei, TPlanablage::TModus::NurLesen);
    // The staff list's employees, by their names, and everyone else the
    // file knows in the month, by number.
    std::vector<TNachweisPerson> personen;
    std::set<std::int32_t> genannt;
    if (auftrag.dateiGenannt || Vorhanden(auftrag.datei)) {
        TMaListe liste;
        Laden(liste, auftrag.datei);
        for (std::int32_t i = 1; i <= liste.Count(); ++i)
            if (const TMitarbeiter *m = liste.GetMitarbeiter(i))
                if (genannt.insert(m->GetPersNr()).second)
                    personen.push_back({ m->GetPersNr(), NameVorname(*m) });
    }
    for (const std::int32_t nr : NummernImZeitraum(ablage, von, bis))
        if (genannt.insert(nr).second)
            personen.push_back({ nr, "Personalnummer " + std::to_string(nr) });
    std::sort(personen.begin(), personen.end(),
        [](const TNachweisPerson &a, const TNachweisPerson &b) { return a.PersNr < b.PersNr; });
    // Painting needs fonts: a QGuiApplication, offscreen, for these only.
    const TDruckUmgebung umgebung;
    const TDatum heute = Heute();
    const QStringList dateien
        = NachweiseSchreiben(QString::fromStdString(werte.at(1)), Nachweise(ablage, personen, von),
            QDate(static_cast<int>(heute.year()), static_cast<int>(unsigned(heute.month())),
                static_cast<int>(unsigned(heute.day()))));
    for (const QString &pdf : dateien)
        aus << pdf.toStdString() << '\n';
    return AlleBesetzt;
}

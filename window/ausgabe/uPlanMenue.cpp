#include "uPlanMenue.h"

#include "uBefehle.h"
#include "uDialoge.h"
#include "uFehler.h"
#include "uKalenderwoche.h"
#include "uPlanAusgabe.h"
#include "uPlanDruck.h"
#include "uRegelnDialog.h"
#include "uTagesplan.h"
#include "uUebersichtMenue.h"
#include "uWoche.h"

#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>

namespace
{

const QString DokumentTitel = QStringLiteral("Einsatzplan");

[[noreturn]] void NichtErstellt(const QString &datei)
{
    throw EDateiFehler::NichtErstellt(datei.toStdString());
}

// Written under a temporary name and put in place only when complete, so a
// failure never leaves half a file behind or destroys the old one.
void Oeffnen(QSaveFile &ziel)
{
    if (!ziel.open(QIODevice::WriteOnly))
        NichtErstellt(ziel.fileName());
}

void Festschreiben(QSaveFile &ziel)
{
    if (!ziel.commit())
        NichtErstellt(ziel.fileName());
}

// "einsatzplan-2026-W52.pdf" for a week with dates; a week without them
// keeps the plain name.
QString Dateiname(TWoche &woche, const QString &endung)
{
    const std::vector<TTagesplan> tage = Wochenplan(woche);
    if (!tage.empty()) {
        if (const std::optional<TDatum> datum = DatumAusText(tage.front().datum))
            return WochenDateiname(QStringLiteral("einsatzplan"), KalenderwocheVon(*datum), endung);
    }
    return QStringLiteral("einsatzplan.") + endung;
}

} // namespace

std::optional<QString> PlanDrucken(
    QWidget *eltern, TWoche &woche, const TArbeitszeitRegeln &regeln,
    const std::vector<std::string> &tagesTexte)
{
    const TPlanDruck druck(woche, regeln, tagesTexte);
    bool fehler = false;
    const bool gedruckt = Dialoge::Druckvorschau(eltern, DokumentTitel, TPlanDruck::Seitenlayout(),
        [eltern, &druck, &fehler](QPrinter &drucker) {
            // Painting runs inside the preview's event loop: errors are
            // shown here and must not travel on.
            Ausfuehren(eltern, [&] {
                if (!druck.Drucken(drucker)) {
                    fehler = true;
                    throw EFehler("Der Plan kann nicht gedruckt werden");
                }
            });
        });
    if (!gedruckt || fehler)
        return std::nullopt;
    return QStringLiteral("Plan gedruckt");
}

std::optional<QString> PlanAlsPdf(
    QWidget *eltern, TWoche &woche, const TArbeitszeitRegeln &regeln,
    const std::vector<std::string> &tagesTexte)
{
    const std::optional<QString> datei
        = Dialoge::DateiSpeichern(eltern, QStringLiteral("Plan als PDF speichern"),
            Dateiname(woche, QStringLiteral("pdf")), QStringLiteral("PDF-Dateien (*.pdf)"));
    if (!datei)
        return std::nullopt;
    const TPlanDruck druck(woche, regeln, tagesTexte);
    QSaveFile ziel(*datei);
    Oeffnen(ziel);
    {
        QPdfWriter pdf(&ziel);
        pdf.setPageLayout(TPlanDruck::Seitenlayout());
        pdf.setTitle(DokumentTitel);
        pdf.setCreator(AnwendungsTitel());
        if (!druck.Drucken(pdf))
            NichtErstellt(*datei);
    }
    Festschreiben(ziel);
    return QStringLiteral("Plan in ") + *datei + QStringLiteral(" gespeichert");
}

std::optional<QString> PlanAlsCsv(QWidget *eltern, TWoche &woche)
{
    const std::optional<QString> datei
        = Dialoge::DateiSpeichern(eltern, QStringLiteral("Plan als CSV speichern"),
            Dateiname(woche, QStringLiteral("csv")), QStringLiteral("CSV-Dateien (*.csv)"));
    if (!datei)
        return std::nullopt;
    // The byte order mark tells spreadsheets that the file is UTF-8; without
    // it they read the umlauts as Windows-1252.
    const std::string csv = "\xEF\xBB\xBF" + PlanCsv(Wochenplan(woche));
    QSaveFile ziel(*datei);
    Oeffnen(ziel);
    if (ziel.write(csv.data(), static_cast<qint64>(csv.size())) != static_cast<qint64>(csv.size()))
        NichtErstellt(*datei);
    Festschreiben(ziel);
    return QStringLiteral("Plan in ") + *datei + QStringLiteral(" gespeichert");
}

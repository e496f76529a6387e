/*
 * Takes one week's overview out of the program, to the printer, into PDF files or into calendar
 * files. The exports ask for a target through Dialoge, write there and return a status text, or an
 * empty optional when the user cancels. Errors from the file exports leave as exceptions for the
 * caller, while errors from painting a printout are shown inside the preview. The choice of what
 * the notice board shows lives in QSettings and is read afresh for each printout or PDF of it, so
 * a change takes effect with the next one.
 */
#include "uUebersichtMenue.h"

#include "uBefehle.h"
#include "uDialoge.h"
#include "uFehler.h"
#include "uKalenderdatei.h"
#include "uPdfDateien.h"
#include "uPlanDruck.h"
#include "uPlanablage.h"
#include "uUebersichtDruck.h"
#include "uVeroeffentlichung.h"

#include <QDate>
#include <QDir>
#include <QPagedPaintDevice>
#include <QPrinter>
#include <QSettings>

#include <ctime>
#include <exception>

namespace
{

// Written under a temporary name and put in place only when complete.
template <typename Druck>
void PdfSchreiben(const QString &datei, const QString &titel, const Druck &druck)
{
    // The two-argument overload does the writing. The lambda holds druck by reference only, which
    // also works for a temporary in the caller's argument list, since that lives until the call
    // has returned.
    PdfSchreiben(QDir::toNativeSeparators(datei).toStdString(),
        PdfInhalt([&druck](QPagedPaintDevice &geraet) { return druck.Drucken(geraet); }, titel));
}

// The window's own settings file.
const QString Organisation = QStringLiteral("Personalplaner");
const QString Programm = QStringLiteral("personalplaner");
// With another spelling of a key the stored value is not found, and the choice falls back to off.
const QString UrlaubSchluessel = QStringLiteral("aushang/urlaub");
const QString StundenSchluessel = QStringLiteral("aushang/stunden");

} // namespace

QString WochenDateiname(const QString &art, TKalenderwoche woche, const QString &endung)
{
    // The week number is padded to two digits, so names sort by week: "wochenplan", 2026, week 5
    // and "pdf" give "wochenplan-2026-W05.pdf".
    return QStringLiteral("%1-%2-W%3.%4")
        .arg(art)
        .arg(woche.Jahr)
        .arg(woche.Nr, 2, 10, QLatin1Char('0'))
        .arg(endung);
}

std::optional<QString> UebersichtDrucken(QWidget *eltern, const TUebersichtBlatt &blatt)
{
    // Built once before the preview opens, so repeated painting uses the same print time and the
    // same choices.
    const TUebersichtDruck druck(blatt, DruckZeit(), AushangWahlLaden());
    // Carries a failure out of the paint callback. Once set it stays set, even if a later repaint
    // succeeds.
    bool fehler = false;
    const bool gedruckt = Dialoge::Druckvorschau(eltern, QStringLiteral("Wochenübersicht"),
        TPlanDruck::Seitenlayout(), [eltern, &druck, &fehler](QPrinter &drucker) {
            // Painting runs inside the preview's event loop: errors are
            // shown here and must not travel on.
            Ausfuehren(eltern, [&] {
                if (!druck.Drucken(drucker)) {
                    fehler = true;
                    throw EFehler("Die Wochenübersicht kann nicht gedruckt werden");
                }
            });
        });
    // Cancelled and failed look alike to the caller; the failure has already been shown by then.
    if (!gedruckt || fehler)
        return std::nullopt;
    return QStringLiteral("Wochenübersicht gedruckt");
}

std::optional<QString> UebersichtAlsPdf(QWidget *eltern, const TUebersichtBlatt &blatt)
{
    const std::optional<QString> datei = Dialoge::DateiSpeichern(eltern,
        QStringLiteral("Wochenübersicht als PDF speichern"),
        WochenDateiname(QStringLiteral("wochenplan"), blatt.kalenderwoche, QStringLiteral("pdf")),
        QStringLiteral("PDF-Dateien (*.pdf)"));
    if (!datei)
        return std::nullopt;
    PdfSchreiben(*datei, QStringLiteral("Wochenübersicht"),
        TUebersichtDruck(blatt, DruckZeit(), AushangWahlLaden()));
    return QStringLiteral("Wochenübersicht in ") + *datei + QStringLiteral(" gespeichert");
}

std::optional<QString> PersonenAlsPdf(
    QWidget *eltern, const TUebersichtBlatt &blatt, const TMitarbeiter *nur)
{
    const TPersonenDruck druck(blatt, nur, DruckZeit());
    // Checked before the file dialog, so nobody has to pick a name for a plan without pages.
    if (druck.Seiten() == 0)
        throw EFehler("In dieser Woche ist niemand eingeplant");
    const std::optional<QString> datei = Dialoge::DateiSpeichern(eltern,
        QStringLiteral("Dienstplan je Mitarbeiter als PDF speichern"),
        WochenDateiname(QStringLiteral("dienstplan"), blatt.kalenderwoche, QStringLiteral("pdf")),
        QStringLiteral("PDF-Dateien (*.pdf)"));
    if (!datei)
        return std::nullopt;
    PdfSchreiben(*datei, QStringLiteral("Dienstplan"), druck);
    return QStringLiteral("Dienstplan in ") + *datei + QStringLiteral(" gespeichert");
}

std::optional<QString> PlaeneJeMitarbeiter(QWidget *eltern, const TUebersichtBlatt &blatt)
{
    if (blatt.uebersicht.zeilen.empty())
        throw EFehler("In dieser Woche ist niemand eingeplant");
    const std::optional<QString> ordner = Dialoge::OrdnerWaehlen(
        eltern, QStringLiteral("Pläne je Mitarbeiter speichern"), QDir::currentPath());
    if (!ordner)
        return std::nullopt;
    const std::vector<std::string> dateien = PersonenPdfsSchreiben(
        blatt, QDir::toNativeSeparators(*ordner).toStdString(), DruckZeit());
    // The folder is filled in last, so a percent sign in its name cannot be taken for a place
    // marker.
    return QStringLiteral("%1 Dienstpläne in %2 gespeichert").arg(dateien.size()).arg(*ordner);
}

std::optional<QString> AlsKalender(
    QWidget *eltern, const TUebersichtBlatt &blatt, const TMitarbeiter *nur, TPlanablage *ablage)
{
    const std::optional<QString> ordner = Dialoge::OrdnerWaehlen(
        eltern, QStringLiteral("Als Kalender exportieren"), QDir::currentPath());
    if (!ordner)
        return std::nullopt;
    // Stays empty without a plan file; the export then has no earlier state to compare with.
    std::vector<TKalenderEintrag> vorher;
    if (ablage != nullptr)
        vorher = TVeroeffentlichung(*ablage).KalenderStand(blatt.kalenderwoche);
    // The trailing underscore is needed because export is a C++ keyword.
    const TKalenderExport export_ = KalenderExportieren(blatt.uebersicht,
        QDir::toNativeSeparators(*ordner).toStdString(), std::time(nullptr), vorher, nur);
    // Remembered only once the files are in place. A read-only plan file
    // (another window holds it) exports without remembering, and says so:
    // the next export is measured against the one remembered before.
    QString status = QStringLiteral("%1 Kalenderdateien in %2 geschrieben")
                         .arg(export_.dateien.size())
                         .arg(*ordner);
    // Three cases: a read-only plan file only adds the note to the status, a changed state is
    // stored, and an unchanged one leaves the plan file unwritten. If the export throws, none of
    // this is reached and the earlier state remains.
    if (ablage != nullptr && ablage->NurLesend())
        status += QStringLiteral(", ihr Stand nicht gemerkt (die Plandatei wird nur gelesen)");
    else if (ablage != nullptr && export_.stand != vorher)
        TVeroeffentlichung(*ablage).KalenderStandHalten(blatt.kalenderwoche, export_.stand);
    return status;
}

TAushangWahl AushangWahlLaden()
{
    const QSettings einstellungen(Organisation, Programm);
    return TAushangWahl { einstellungen.value(UrlaubSchluessel, false).toBool(),
        einstellungen.value(StundenSchluessel, false).toBool() };
}

void AushangWahlSpeichern(const TAushangWahl &wahl)
{
    // The names must match those in AushangWahlLaden, or the values would land in settings that
    // are not read back.
    QSettings einstellungen(Organisation, Programm);
    einstellungen.setValue(UrlaubSchluessel, wahl.urlaub);
    einstellungen.setValue(StundenSchluessel, wahl.stunden);
}

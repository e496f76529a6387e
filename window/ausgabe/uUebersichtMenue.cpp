/*
 * Carries out the menu commands that bring the week's overview to a printer, a PDF or calendar
 * files. Each command asks the user through a dialog, returns nothing when he cancels, and
 * otherwise does the output and returns a status text. The PDF commands share PdfSchreiben, which
 * accepts either print class because both offer the same Drucken. Failures leave as exceptions,
 * except while the print preview is painting, where they are handled on the spot.
 */
#include "uUebersichtMenue.h"

#include "uBefehle.h"
#include "uDialoge.h"
#include "uFehler.h"
#include "uKalenderdatei.h"
#include "uPlanDruck.h"
#include "uUebersichtDruck.h"

#include <QDate>
#include <QDir>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>

#include <ctime>
#include <exception>

namespace
{

// Never returns, so callers can go on after the check as if the step had worked.
[[noreturn]] void NichtErstellt(const QString &datei)
{
    throw EDateiFehler::NichtErstellt(datei.toStdString());
}

// The calendar date type converts its month and day to numbers only explicitly, hence the casts.
QDate Gedruckt()
{
    const TDatum heute = Heute();
    return QDate(static_cast<int>(heute.year()), static_cast<int>(unsigned(heute.month())),
        static_cast<int>(unsigned(heute.day())));
}

// Written under a temporary name and put in place only when complete.
template <typename Druck>
void PdfSchreiben(const QString &datei, const QString &titel, const Druck &druck)
{
    QSaveFile ziel(datei);
    if (!ziel.open(QIODevice::WriteOnly))
        NichtErstellt(datei);
    {
        // The block ends the PDF writer's life before the commit, so it no longer holds on to the
        // file when that is put in place. An exception from inside skips the commit, and the
        // temporary file is discarded.
        QPdfWriter pdf(&ziel);
        pdf.setPageLayout(TPlanDruck::Seitenlayout());
        pdf.setTitle(titel);
        pdf.setCreator(AnwendungsTitel());
        if (!druck.Drucken(pdf))
            NichtErstellt(datei);
    }
    if (!ziel.commit())
        NichtErstellt(datei);
}

} // namespace

// The week is padded to two digits, so that week 5 gives "dienstplan-2027-W05.pdf" and sorts
// before week 10.
QString WochenDateiname(const QString &art, TKalenderwoche woche, const QString &endung)
{
    return QStringLiteral("%1-%2-W%3.%4")
        .arg(art)
        .arg(woche.Jahr)
        .arg(woche.Nr, 2, 10, QLatin1Char('0'))
        .arg(endung);
}

std::optional<QString> UebersichtDrucken(QWidget *eltern, const TUebersichtBlatt &blatt)
{
    const TUebersichtDruck druck(blatt, Gedruckt());
    // Set by the callback and read after the preview has closed. It is never reset, so one failed
    // painting rules out the success message even if a later one works.
    bool fehler = false;
    const bool gedruckt = Dialoge::Druckvorschau(eltern, QStringLiteral("Wochenübersicht"),
        TPlanDruck::Seitenlayout(), [eltern, &druck, &fehler](QPrinter &drucker) {
            // Painting runs inside the preview's event loop: errors are
            // shown here and must not travel on.
            Ausfuehren(eltern, [&] {
                if (!druck.Drucken(drucker)) {
                    // Set before the throw, since the exception ends inside Ausfuehren and this
                    // flag is all that PlanDrucken's counterpart here learns of it.
                    fehler = true;
                    throw EFehler("Die Wochenübersicht kann nicht gedruckt werden");
                }
            });
        });
    // A failure returns nothing, just like a cancel: the user has already seen the error.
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
    PdfSchreiben(*datei, QStringLiteral("Wochenübersicht"), TUebersichtDruck(blatt, Gedruckt()));
    return QStringLiteral("Wochenübersicht in ") + *datei + QStringLiteral(" gespeichert");
}

std::optional<QString> PersonenAlsPdf(
    QWidget *eltern, const TUebersichtBlatt &blatt, const TMitarbeiter *nur)
{
    // Built before the file dialog, so nobody is asked for a name when there is nothing to write.
    // No pages means the overview has no rows, or none for nur.
    const TPersonenDruck druck(blatt, nur, Gedruckt());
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

std::optional<QString> AlsKalender(
    QWidget *eltern, const TUebersichtBlatt &blatt, const TMitarbeiter *nur)
{
    const std::optional<QString> ordner = Dialoge::OrdnerWaehlen(
        eltern, QStringLiteral("Als Kalender exportieren"), QDir::currentPath());
    if (!ordner)
        return std::nullopt;
    // Works from the overview itself, not from the printouts' texts, so the names of closed days
    // in blatt are not passed on. The current time goes in as a parameter.
    const std::vector<std::string> dateien = KalenderSchreiben(
        blatt.uebersicht, QDir::toNativeSeparators(*ordner).toStdString(), std::time(nullptr), nur);
    // Counts the files reported back, not the employees.
    return QStringLiteral("%1 Kalenderdateien in %2 geschrieben").arg(dateien.size()).arg(*ordner);
}

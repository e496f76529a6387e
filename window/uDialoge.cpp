/*
 * Shows the modal dialogs, or passes the request to an installed answerer and returns its reply.
 * The message boxes meet that switch in ZeigeBox, while the file, folder and print functions test
 * it themselves before they build a Qt dialog. The answerer is a single function object shared by
 * all of them, so replacing it affects every later call. Cancelling is an ordinary result: an
 * empty optional, false or Cancel.
 */
#include "uDialoge.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace Dialoge
{

namespace
{

// The static is built on first use, and the reference lets SetBeantworter replace it in place.
Beantworter &AktuellerBeantworter()
{
    static Beantworter beantworter;
    return beantworter;
}

QMessageBox::StandardButton ZeigeBox(QWidget *eltern, const Anfrage &anfrage)
{
    // An empty std::function tests false, so without an answerer the real box follows.
    if (const Beantworter &beantworter = AktuellerBeantworter())
        return beantworter(anfrage).knopf;
    QMessageBox box(anfrage.symbol, anfrage.titel, anfrage.text, anfrage.knoepfe, eltern);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

// Any name may be typed; the dialog opens where the proposed file lies.
std::optional<QString> ZeigeDateidialog(QFileDialog &dialog, const QString &dateiName)
{
    dialog.setFileMode(QFileDialog::AnyFile);
    // The proposed name is split because folder and file are set separately: "/daten/plan.txt"
    // opens "/daten" with "plan.txt" selected. A bare name resolves against the current directory.
    const QFileInfo info(dateiName);
    dialog.setDirectory(info.absolutePath());
    dialog.selectFile(info.fileName());
    // The second test protects front() below, which needs at least one element.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().front();
}

} // namespace

void SetBeantworter(Beantworter beantworter)
{
    // The answerer stays until the next call, so whatever it captures by reference must live that
    // long.
    AktuellerBeantworter() = std::move(beantworter);
}

void Meldung(QWidget *eltern, QMessageBox::Icon symbol, const QString &titel, const QString &text)
{
    // Kind and buttons keep their defaults, Art::Meldung and OK; the button returned is of no
    // interest.
    Anfrage anfrage;
    anfrage.symbol = symbol;
    anfrage.titel = titel;
    anfrage.text = text;
    ZeigeBox(eltern, anfrage);
}

bool Frage(QWidget *eltern, QMessageBox::Icon symbol, const QString &titel, const QString &text)
{
    Anfrage anfrage;
    anfrage.art = Art::Frage;
    anfrage.symbol = symbol;
    anfrage.titel = titel;
    anfrage.text = text;
    anfrage.knoepfe = QMessageBox::Yes | QMessageBox::No;
    // Only Yes confirms; any other button, the default OK of an Antwort included, counts as no.
    return ZeigeBox(eltern, anfrage) == QMessageBox::Yes;
}

QMessageBox::StandardButton FrageMitAbbruch(
    QWidget *eltern, QMessageBox::Icon symbol, const QString &titel, const QString &text)
{
    Anfrage anfrage;
    anfrage.art = Art::Frage;
    anfrage.symbol = symbol;
    anfrage.titel = titel;
    anfrage.text = text;
    anfrage.knoepfe = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    const QMessageBox::StandardButton knopf = ZeigeBox(eltern, anfrage);
    // Callers have just three cases to handle: an answerer that returns its default OK, for
    // example, ends up as Cancel.
    return knopf == QMessageBox::Yes || knopf == QMessageBox::No ? knopf : QMessageBox::Cancel;
}

std::optional<QString> DateiOeffnen(QWidget *eltern, const QString &dateiName)
{
    if (const Beantworter &beantworter = AktuellerBeantworter()) {
        Anfrage anfrage;
        anfrage.art = Art::DateiOeffnen;
        anfrage.knoepfe = QMessageBox::Open | QMessageBox::Cancel;
        anfrage.dateiName = dateiName;
        // The button of the answer is not looked at here: dateiName alone tells a choice from a
        // cancelled dialog.
        return beantworter(anfrage).dateiName;
    }
    QFileDialog dialog(eltern);
    // Loading a missing file creates it empty: the file need not exist.
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    return ZeigeDateidialog(dialog, dateiName);
}

std::optional<QString> DateiSpeichern(
    QWidget *eltern, const QString &titel, const QString &dateiName, const QString &filter)
{
    if (const Beantworter &beantworter = AktuellerBeantworter()) {
        Anfrage anfrage;
        anfrage.art = Art::DateiSpeichern;
        anfrage.titel = titel;
        anfrage.knoepfe = QMessageBox::Save | QMessageBox::Cancel;
        anfrage.dateiName = dateiName;
        anfrage.filter = filter;
        return beantworter(anfrage).dateiName;
    }
    QFileDialog dialog(eltern, titel);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(filter);
    // A name typed without its ending gets the one of the proposed name.
    dialog.setDefaultSuffix(QFileInfo(dateiName).suffix());
    return ZeigeDateidialog(dialog, dateiName);
}

std::optional<QString> OrdnerWaehlen(QWidget *eltern, const QString &titel, const QString &ordner)
{
    if (const Beantworter &beantworter = AktuellerBeantworter()) {
        Anfrage anfrage;
        anfrage.art = Art::Ordner;
        anfrage.titel = titel;
        anfrage.knoepfe = QMessageBox::Open | QMessageBox::Cancel;
        anfrage.dateiName = ordner;
        return beantworter(anfrage).dateiName;
    }
    // Qt reports a cancelled folder dialog as an empty string, which becomes an empty optional as
    // with the file dialogs.
    const QString gewaehlt = QFileDialog::getExistingDirectory(eltern, titel, ordner);
    if (gewaehlt.isEmpty())
        return std::nullopt;
    return gewaehlt;
}

bool Druckvorschau(
    QWidget *eltern, const QString &titel, const QPageLayout &seite, const Druckauftrag &drucken)
{
    if (const Beantworter &beantworter = AktuellerBeantworter()) {
        Anfrage anfrage;
        anfrage.art = Art::Druckvorschau;
        anfrage.titel = titel;
        anfrage.knoepfe = QMessageBox::Ok | QMessageBox::Cancel;
        anfrage.seite = seite;
        anfrage.drucken = drucken;
        // The print job is only handed over, so the answerer must call drucken itself if it wants
        // pages. An Antwort left at its defaults has OK and counts as printed.
        return beantworter(anfrage).knopf == QMessageBox::Ok;
    }
    // The preview keeps a pointer to the printer, so the printer is declared first and destroyed
    // last.
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setPageLayout(seite);
    drucker.setDocName(titel);
    QPrintPreviewDialog vorschau(&drucker, eltern);
    vorschau.setWindowTitle(titel);
    // Capturing drucken by reference is enough, since exec() returns before this function does.
    // The signal can come several times, so the job has to paint the full document on each call.
    QObject::connect(&vorschau, &QPrintPreviewDialog::paintRequested, &vorschau,
        [&drucken](QPrinter *ziel) { drucken(*ziel); });
    // The dialog accepts once it has printed.
    return vorschau.exec() == QDialog::Accepted;
}

} // namespace Dialoge

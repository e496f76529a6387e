#include "uDialoge.h"

#include <QFileDialog>
#include <QFileInfo>

namespace Dialoge
{

namespace
{

Beantworter &AktuellerBeantworter()
{
    static Beantworter beantworter;
    return beantworter;
}

QMessageBox::StandardButton ZeigeBox(QWidget *eltern, const Anfrage &anfrage)
{
    if (const Beantworter &beantworter = AktuellerBeantworter())
        return beantworter(anfrage).knopf;
    QMessageBox box(anfrage.symbol, anfrage.titel, anfrage.text, anfrage.knoepfe, eltern);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

} // namespace

void SetBeantworter(Beantworter beantworter)
{
    AktuellerBeantworter() = std::move(beantworter);
}

void Meldung(QWidget *eltern, QMessageBox::Icon symbol, const QString &titel, const QString &text)
{
    ZeigeBox(eltern, { Art::Meldung, symbol, titel, text, QMessageBox::Ok, {} });
}

bool Frage(QWidget *eltern, QMessageBox::Icon symbol, const QString &titel, const QString &text)
{
    const Anfrage anfrage { Art::Frage, symbol, titel, text, QMessageBox::Yes | QMessageBox::No,
        {} };
    return ZeigeBox(eltern, anfrage) == QMessageBox::Yes;
}

std::optional<QString> DateiOeffnen(QWidget *eltern, const QString &dateiName)
{
    if (const Beantworter &beantworter = AktuellerBeantworter()) {
        Anfrage anfrage;
        anfrage.art = Art::DateiOeffnen;
        anfrage.knoepfe = QMessageBox::Open | QMessageBox::Cancel;
        anfrage.dateiName = dateiName;
        return beantworter(anfrage).dateiName;
    }
    QFileDialog dialog(eltern);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Any name may be typed: loading a missing file creates it empty.
    dialog.setFileMode(QFileDialog::AnyFile);
    const QFileInfo info(dateiName);
    dialog.setDirectory(info.absolutePath());
    dialog.selectFile(info.fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().front();
}

} // namespace Dialoge

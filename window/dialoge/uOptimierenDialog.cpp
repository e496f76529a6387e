#include "uOptimierenDialog.h"

#include <QEventLoop>
#include <QMetaObject>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QThread>

#include <atomic>
#include <exception>
#include <memory>

namespace
{

QString FortschrittText(const TOptimierStand &stand)
{
    return QStringLiteral("Suche …, bisher %1 von %2 Blöcken, Obergrenze %3")
        .arg(stand.besetzt)
        .arg(stand.bloecke)
        .arg(stand.obergrenze);
}

} // namespace

TOptimierErgebnis OptimierenMitFortschritt(
    QWidget *eltern, TWoche &woche, TMaListe &staff, double sekunden)
{
    std::atomic<bool> abbrechen { false };
    QProgressDialog dialog(eltern);
    dialog.setObjectName(QStringLiteral("OptimierenDlg"));
    dialog.setWindowTitle(QStringLiteral("Woche optimieren"));
    dialog.setLabelText(QStringLiteral("Suche …"));
    auto *abbrechenBtn = new QPushButton(QStringLiteral("Abbrechen"), &dialog);
    abbrechenBtn->setObjectName(QStringLiteral("AbbrechenBtn"));
    dialog.setCancelButton(abbrechenBtn);
    // No steps to count: the dialog shows that something runs.
    dialog.setRange(0, 0);
    dialog.setMinimumDuration(0);
    dialog.setAutoClose(false);
    dialog.setAutoReset(false);
    dialog.setWindowModality(Qt::WindowModal);
    dialog.setMinimumWidth(420);
    QObject::connect(&dialog, &QProgressDialog::canceled, [&] { abbrechen = true; });

    TOptimierEinstellungen einstellungen;
    einstellungen.zeitSekunden = sekunden;
    // The planner's option "Ruhezeit beim Planen einhalten" is the solver's hard rule too.
    einstellungen.ruhezeit = woche.GetRuhezeitEinhalten();
    einstellungen.abbrechen = &abbrechen;
    QPointer<QProgressDialog> ziel(&dialog);
    einstellungen.fortschritt = [ziel](const TOptimierStand &stand) {
        const QString text = FortschrittText(stand);
        QMetaObject::invokeMethod(
            ziel.data(),
            [ziel, text] {
                if (ziel)
                    ziel->setLabelText(text);
            },
            Qt::QueuedConnection);
    };

    TWochenOptimierung optimierung(woche, staff, einstellungen);
    std::exception_ptr fehler;
    std::unique_ptr<QThread> faden(QThread::create([&] {
        try {
            optimierung.Suchen();
        } catch (...) {
            fehler = std::current_exception();
        }
    }));
    QEventLoop schleife;
    QObject::connect(faden.get(), &QThread::finished, &schleife, &QEventLoop::quit);
    dialog.show();
    faden->start();
    schleife.exec();
    faden->wait();
    dialog.close();
    if (fehler)
        std::rethrow_exception(fehler);
    return optimierung.Eintragen();
}

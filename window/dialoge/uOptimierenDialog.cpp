/*
 * Runs the week's search on a worker thread while a local event loop keeps the window alive.
 * Progress travels from the worker to the dialog as queued calls, and cancelling travels back
 * through an atomic flag. The optimiser is built before the thread starts and its result entered
 * after the thread has ended, both on the calling thread.
 */
#include "uOptimierenDialog.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QMetaObject>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <exception>
#include <memory>

TOptimierErgebnis OptimierenMitFortschritt(
    QWidget *eltern, TWoche &woche, TMaListe &staff, TOptimierEinstellungen einstellungen)
{
    std::atomic<bool> abbrechen { false };
    QProgressDialog dialog(eltern);
    dialog.setObjectName(QStringLiteral("OptimierenDlg"));
    dialog.setWindowTitle(QStringLiteral("Woche optimieren"));
    dialog.setLabelText(QStringLiteral("Suche …"));
    dialog.setMinimumWidth(420);
    auto *abbrechenBtn = new QPushButton(QStringLiteral("Abbrechen"), &dialog);
    abbrechenBtn->setObjectName(QStringLiteral("AbbrechenBtn"));
    dialog.setCancelButton(abbrechenBtn);
    // No steps to count: the dialog shows that something runs.
    dialog.setRange(0, 0);
    dialog.setMinimumDuration(0);
    dialog.setAutoClose(false);
    dialog.setAutoReset(false);
    dialog.setWindowModality(Qt::WindowModal);
    QObject::connect(&dialog, &QProgressDialog::canceled, [&] { abbrechen = true; });

    const double sekunden = einstellungen.zeitSekunden;
    // Points at a local of this function, which is sound only because the thread is waited for
    // before returning.
    einstellungen.abbrechen = &abbrechen;
    // The last stand the search reported, shown with the time gone and left,
    // which moves on between reports too.
    QElapsedTimer uhr;
    uhr.start();
    TOptimierStand letzter;
    bool gemeldet = false;
    const auto zeigen = [&] {
        if (!gemeldet)
            return;
        // With a limit of 60 s, 12.5 s gone leave 47.5 s; at 61 s the rest shows as 0, not -1.
        const double vergangen = uhr.elapsed() / 1000.0;
        dialog.setLabelText(QString::fromUtf8(
            FortschrittText(letzter, vergangen, std::max(0.0, sekunden - vergangen))));
    };
    QPointer<QProgressDialog> ziel(&dialog);
    // Called on the search thread. The stand is copied into the queued call, so letzter and
    // gemeldet are touched on the window's thread alone and need no lock.
    einstellungen.fortschritt = [ziel, &letzter, &gemeldet, zeigen](const TOptimierStand &stand) {
        QMetaObject::invokeMethod(
            ziel.data(),
            [ziel, stand, &letzter, &gemeldet, zeigen] {
                if (!ziel)
                    return;
                letzter = stand;
                gemeldet = true;
                zeigen();
            },
            Qt::QueuedConnection);
    };
    QTimer takt;
    takt.setInterval(250);
    QObject::connect(&takt, &QTimer::timeout, &dialog, zeigen);

    TWochenOptimierung optimierung(woche, staff, einstellungen);
    std::exception_ptr fehler;
    std::unique_ptr<QThread> faden(QThread::create([&] {
        try {
            optimierung.Suchen();
        } catch (...) {
            // An exception leaving the thread's function would end the program, so it is carried
            // over and thrown again after the wait.
            fehler = std::current_exception();
        }
    }));
    QEventLoop schleife;
    QObject::connect(faden.get(), &QThread::finished, &schleife, &QEventLoop::quit);
    dialog.show();
    takt.start();
    faden->start();
    schleife.exec();
    faden->wait();
    takt.stop();
    dialog.close();
    if (fehler)
        std::rethrow_exception(fehler);
    return optimierung.Eintragen();
}

/*
 * Reads the logged changes once, shows them in a table and prints that same list on demand. The
 * dialog is not modal and outlives the call that opens it, so the handlers of its buttons keep
 * copies of what they need instead of references to the function's locals.
 */
#include "uProtokollDialog.h"

#include "uArbeitszeiten.h"
#include "uBefehle.h"
#include "uDeutsch.h"
#include "uDialoge.h"
#include "uDruckSeite.h"
#include "uFehler.h"
#include "uProtokollDruck.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace
{

QString Text(const std::string &text)
{
    // The strings of the log and of the date helpers are taken as UTF-8.
    return QString::fromStdString(text);
}

} // namespace

QDialog *ProtokollZeigen(QWidget *eltern, TPlanablage &ablage, TDatum von, TDatum bis)
{
    const std::vector<TZeitAenderung> aenderungen = TArbeitszeiten(ablage).Protokoll(von, bis);
    auto *dialog = new QDialog(eltern);
    dialog->setObjectName(QStringLiteral("ProtokollDialog"));
    // The dialog frees itself on closing, so the returned pointer must not be used after that.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(QStringLiteral("Änderungsprotokoll"));
    dialog->resize(900, 420);
    auto *spalten = new QVBoxLayout(dialog);
    auto *titel = new QLabel(QStringLiteral("Änderungsprotokoll der Arbeitszeiten ")
            + Text(Datumstext(von)) + QStringLiteral("–") + Text(Datumstext(bis)),
        dialog);
    titel->setObjectName(QStringLiteral("ProtokollTitel"));
    spalten->addWidget(titel);
    // The five columns must agree in number and order with the header labels and with the list
    // "felder" built for each row.
    auto *liste = new QTableWidget(static_cast<int>(aenderungen.size()), 5, dialog);
    liste->setObjectName(QStringLiteral("ProtokollListe"));
    liste->setHorizontalHeaderLabels(
        { QStringLiteral("Zeitpunkt"), QStringLiteral("Personalnummer"), QStringLiteral("Datum"),
            QStringLiteral("Vorher"), QStringLiteral("Nachher") });
    liste->verticalHeader()->hide();
    // The log is never edited: shown and printed only.
    liste->setEditTriggers(QAbstractItemView::NoEditTriggers);
    liste->setSelectionBehavior(QAbstractItemView::SelectRows);
    for (int i = 0; i < liste->rowCount(); ++i) {
        const TZeitAenderung &a = aenderungen[static_cast<std::size_t>(i)];
        const QStringList felder = { Text(a.Zeitpunkt), QString::number(a.PersNr),
            Text(Datumstext(a.Datum)), Text(ZeitTagText(a.Vorher)), Text(ZeitTagText(a.Nachher)) };
        for (int s = 0; s < felder.size(); ++s) {
            auto *feld = new QTableWidgetItem(felder[s]);
            feld->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            liste->setItem(i, s, feld);
        }
    }
    // Widths can be measured only after the rows are filled; the last column then takes whatever
    // space is left.
    liste->resizeColumnsToContents();
    liste->horizontalHeader()->setStretchLastSection(true);
    spalten->addWidget(liste);
    auto *knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    auto *drucken = new QPushButton(QStringLiteral("Drucken…"), dialog);
    drucken->setObjectName(QStringLiteral("ProtokollDrucken"));
    auto *schliessen = new QPushButton(QStringLiteral("Schließen"), dialog);
    schliessen->setObjectName(QStringLiteral("ProtokollSchliessen"));
    knoepfe->addWidget(drucken);
    knoepfe->addWidget(schliessen);
    spalten->addLayout(knoepfe);
    QObject::connect(schliessen, &QPushButton::clicked, dialog, &QDialog::close);
    // Everything is captured by value because ProtokollZeigen has long returned when the button is
    // clicked. Printing therefore shows the changes as they were read on opening, even if more
    // were logged since.
    QObject::connect(drucken, &QPushButton::clicked, dialog, [dialog, aenderungen, von, bis] {
        // Taken once per preview: the preview may ask for the pages several times, and each pass
        // has to carry the same time.
        const QDateTime stand = DruckZeit();
        bool fehler = false;
        Dialoge::Druckvorschau(dialog, QStringLiteral("Änderungsprotokoll"), DruckSeitenlayout(),
            [dialog, &aenderungen, von, bis, stand, &fehler](QPrinter &drucker) {
                // Painting runs inside the preview's event loop: errors are
                // shown here and must not travel on.
                Ausfuehren(dialog, [&] {
                    // A false result is turned into an exception so that Ausfuehren reports it
                    // like other errors.
                    if (!ProtokollDrucken(drucker, von, bis, aenderungen, stand)) {
                        fehler = true;
                        throw EFehler("Das Änderungsprotokoll kann nicht gedruckt werden");
                    }
                });
            });
    });
    dialog->show();
    return dialog;
}

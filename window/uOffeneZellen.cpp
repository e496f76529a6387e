#include "uOffeneZellen.h"

#include "uFarben.h"

#include <QTableWidget>

void OffeneZellenMarkieren(QTableWidget &gitter, int ersteSpalte)
{
    // A staffed cell always reads "Name, Vorname (Nr)", so "??" alone can
    // only be an open block.
    const QString offen = QStringLiteral("??");
    for (int spalte = ersteSpalte; spalte < gitter.columnCount(); ++spalte) {
        for (int zeile = 0; zeile < gitter.rowCount(); ++zeile) {
            QTableWidgetItem *zelle = gitter.item(zeile, spalte);
            if (zelle == nullptr)
                continue;
            if (zelle->text() == offen)
                zelle->setBackground(Farben::Offen());
            else
                zelle->setData(Qt::BackgroundRole, QVariant());
        }
    }
}

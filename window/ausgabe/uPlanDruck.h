#pragma once

#include "uArbeitszeit.h"
#include "uDruckSeite.h"

#include <QFont>
#include <QPageLayout>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <string>
#include <vector>

class QPagedPaintDevice;
class QPainter;
class TWoche;

// The week's plan on paper: one page per day with a header naming the
// calendar week and the date (where the days have dates), the day's grid
// (time and block columns, one column per workplace under its name, a
// person's consecutive blocks joined into one field with his name once, "??"
// on light red for open blocks) scaled to fit the page, and a footer with the
// day's name, "Seite 1 von 7" and "Stand: 21.12.2026, 06:10". A closed day
// nobody works on gets no page but a line of its own under the first
// page's header ("Freitag, 25.12. – 1. Weihnachtstag (geschlossen)"). When
// the plan breaks working-time rules, a last page "Hinweise zur
// Arbeitszeit" lists the breaches.
//
// The texts are taken when the printout is made; a print preview may ask for
// the pages again and again, and gets the same plan each time.
class TPlanDruck
{
public:
    // `tagesTexte`, where given, name days 1..6 in the header as the day
    // selector does ("Freitag, 25.12. – 1. Weihnachtstag (geschlossen)").
    explicit TPlanDruck(TWoche &woche, const TArbeitszeitRegeln &regeln = {},
        const std::vector<std::string> &tagesTexte = {}, const QDateTime &stand = DruckZeit());

    // A4 landscape with margins of 10 mm.
    static QPageLayout Seitenlayout();

    int Seiten() const
    {
        return std::max<int>(Tage.empty() ? 1 : 0, static_cast<int>(Tage.size()))
            + (Hinweise.empty() ? 0 : 1);
    }
    // Whether no block of the week is open: what the footer reports.
    bool AlleBesetzt() const { return Vollstaendig; }

    // Paints every day on the device, one page each; false when the device
    // cannot be painted on.
    bool Drucken(QPagedPaintDevice &geraet) const;
    // Paints page seite (0 for Montag) into flaeche, in the painter's
    // coordinates.
    void SeiteZeichnen(QPainter &maler, int seite, const QRectF &flaeche) const;

private:
    struct Zelle {
        QString text;
        bool offen = false;
        bool fest = false;
    };
    struct Tag {
        QString name;
        // "Einsatzplan KW 52/2026 – Montag, 21.12.2026"; empty without a date.
        QString kopf;
        // A closed day: its open blocks are empty and grey, not "??".
        bool geschlossen = false;
        QStringList arbeitsplaetze;
        // Per workplace its 26 blocks.
        std::vector<std::vector<Zelle>> spalten;
    };

    void GitterZeichnen(QPainter &maler, const Tag &tag, const QRectF &flaeche) const;
    void FusszeileZeichnen(QPainter &maler, const Tag &tag, int seite, const QRectF &flaeche) const;
    void HinweiseZeichnen(QPainter &maler, const QRectF &flaeche) const;

    // The days with a page, and a line for each of the others.
    std::vector<Tag> Tage;
    QStringList Geschlossen;
    // The header of a week that has no page of its own for a day.
    QString WochenKopf;
    bool Vollstaendig = false;
    QString Stand;
    // One line per breach: Tag, Mitarbeiter, Regel, Detail.
    std::vector<QStringList> Hinweise;
};

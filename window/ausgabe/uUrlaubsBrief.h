#pragma once

#include "uUrlaubskonto.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class QPagedPaintDevice;
class QWidget;

// One reminder: whom it is for and his account.
struct TUrlaubsBrief {
    // "Anna Berger", and the address lines where the record has them.
    QString Name;
    QStringList Anschrift;
    TUrlaubsZeile Konto;
};

// The reminder's text below the salutation, one paragraph an entry: the
// days left of the year, how they are made up, and when they must be taken
// by (the year's end; carried ones lapse on 31 March), as the employer must
// tell the employee in good time. `datum` is the letter's date.
QStringList UrlaubsBriefText(const TUrlaubsBrief &brief, int jahr, TDatum datum);

// One page per letter, on A4 portrait.
bool UrlaubsBriefeMalen(
    QPagedPaintDevice &geraet, const std::vector<TUrlaubsBrief> &briefe, int jahr, TDatum datum);

// Asks for a file and writes the letters there as a PDF; the status text,
// or nothing when the user cancelled.
std::optional<QString> UrlaubsBriefeAlsPdf(
    QWidget *eltern, const std::vector<TUrlaubsBrief> &briefe, int jahr);

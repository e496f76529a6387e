#pragma once

#include <QDateTime>
#include <QFont>
#include <QPageLayout>
#include <QString>

// What every printout shares: the page, the font, the date of issue.

// A4 landscape with margins of 10 mm.
QPageLayout DruckSeitenlayout();

// The printouts' font at that size: sans serif, and without ligatures, so
// that a PDF's text reads back as it was written.
QFont DruckSchrift(qreal punkte, bool fett);

// "Stand: 21.12.2026, 06:10": when the printout was made, in local time.
QString StandText(const QDateTime &zeit);
// The time of issue for a printout made now: today's date (as the program
// takes it) at the clock's time.
QDateTime DruckZeit();

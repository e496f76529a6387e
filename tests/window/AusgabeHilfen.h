#pragma once

// Helpers for the tests of the plan's printout, PDF, CSV and colours.

#include <QColor>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <vector>

// Writes mit.dat with n employees who can work everywhere, Albers Eva (1) to
// Jung Eva (10), 40 target hours each. The first eight of them staff the
// eight shifts of every day; fewer leave the last shifts of the day open.
void Vielseitige(int n);
// "Albers, Eva (1)" for i = 0.
QString VielseitigerEintrag(int i);

// The page objects of a PDF file as its bytes hold them.
int PdfSeitenzahl(const std::string &pdf);
// Each page's media box, in points.
std::vector<QSizeF> PdfSeitenformate(const std::string &pdf);
// The text of each page as pdftotext reads it, or nothing when pdftotext is
// not installed.
std::optional<QStringList> PdfSeitentexte(const QString &datei);

// How a person names the colour: hue and lightness, not exact values.
enum class Farbton { Gruen, Bernstein, Rot, Anders };
Farbton FarbtonVon(const QColor &farbe);
// A red light enough to read black text on.
bool IstHellrot(const QColor &farbe);

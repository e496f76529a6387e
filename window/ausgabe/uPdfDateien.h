#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <functional>
#include <string>
#include <vector>

class QPagedPaintDevice;
struct TUebersichtBlatt;

// Printouts as PDF files, with Qt's PDF writer. Needs a QGuiApplication
// (fonts), no widgets: the command line writes them too.

// The printout painted by `drucken` as a PDF on A4 landscape, with its
// title; false from `drucken` is an error (EFehler).
QByteArray PdfInhalt(const std::function<bool(QPagedPaintDevice &)> &drucken, const QString &titel);

// Replaces the file by the PDF whole or leaves it as it was, like every
// export; EDateiFehler when it cannot be written.
void PdfSchreiben(const std::string &datei, const QByteArray &inhalt);

// The notice board (TUebersichtDruck) as the PDF written to datei.
void AushangSchreiben(const TUebersichtBlatt &blatt, const std::string &datei,
    const QDateTime &stand, bool urlaubZeigen, bool stundenZeigen);

// One PDF per employee of the overview (TPersonenDruck, his plan only), in
// the folder (made when missing), named as his calendar file is but
// ".pdf": "Berger_Anna_101.pdf", two of the same name "_2" and so on. All
// are written beside the old ones first and put in place at the end, so
// that a file that cannot be written leaves every file as it was
// (EDateiFehler). Returns the paths in the overview's order; none when
// the week has nobody.
std::vector<std::string> PersonenPdfsSchreiben(
    const TUebersichtBlatt &blatt, const std::string &ordner, const QDateTime &stand);

// What the PDF writers need outside the window: a QGuiApplication on the
// offscreen platform (no display is asked for), made only when there is
// none and let go at the end of the scope.
class TDruckUmgebung
{
public:
    TDruckUmgebung();
    ~TDruckUmgebung();

    TDruckUmgebung(const TDruckUmgebung &) = delete;
    TDruckUmgebung &operator=(const TDruckUmgebung &) = delete;

private:
    class TAnwendung;
    TAnwendung *Eigene = nullptr;
};

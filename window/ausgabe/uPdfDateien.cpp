/*
 * Produces PDF files from the printouts: a printout is painted into memory first, and only the
 * finished bytes go to the code that replaces files. A painting that fails therefore touches no
 * file. The notice board is one such file, the personal plans are a group replaced together.
 * Outside the window, a TDruckUmgebung has to be alive while these functions run, since the fonts
 * need a QGuiApplication.
 */
#include "uPdfDateien.h"

#include "uDateiErsetzen.h"
#include "uDruckSeite.h"
#include "uFehler.h"
#include "uKalenderdatei.h"
#include "uUebersichtDruck.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPdfWriter>

#include <filesystem>
#include <optional>
#include <set>
#include <system_error>

QByteArray PdfInhalt(const std::function<bool(QPagedPaintDevice &)> &drucken, const QString &titel)
{
    QByteArray inhalt;
    QBuffer puffer(&inhalt);
    puffer.open(QIODevice::WriteOnly);
    {
        // The inner block ends the writer before the bytes are returned, so that it is done with
        // the buffer by then.
        QPdfWriter pdf(&puffer);
        pdf.setPageLayout(DruckSeitenlayout());
        pdf.setTitle(titel);
        pdf.setCreator(QStringLiteral("Personalplaner"));
        if (!drucken(pdf))
            throw EFehler("Der Ausdruck kann nicht als PDF geschrieben werden");
    }
    return inhalt;
}

void PdfSchreiben(const std::string &datei, const QByteArray &inhalt)
{
    if (!DateiErsetzen(
            datei, std::string_view(inhalt.constData(), static_cast<std::size_t>(inhalt.size()))))
        throw EDateiFehler::NichtErstellt(datei);
}

void AushangSchreiben(const TUebersichtBlatt &blatt, const std::string &datei,
    const QDateTime &stand, bool urlaubZeigen, bool stundenZeigen)
{
    const TUebersichtDruck druck(blatt, stand, TAushangWahl { urlaubZeigen, stundenZeigen });
    PdfSchreiben(datei,
        PdfInhalt([&druck](QPagedPaintDevice &geraet) { return druck.Drucken(geraet); },
            QStringLiteral("Wochenübersicht")));
}

std::vector<std::string> PersonenPdfsSchreiben(
    const TUebersichtBlatt &blatt, const std::string &ordner, const QDateTime &stand)
{
    std::error_code fehler;
    std::filesystem::create_directories(ordner, fehler);
    // create_directories returns false for a folder that is already there, so its result is not
    // used; the error code and this test decide. A plain file of that name fails here too.
    if (fehler || !std::filesystem::is_directory(ordner, fehler))
        throw EDateiFehler::NichtErstellt(ordner);

    std::vector<std::string> geschrieben;
    std::set<std::string> vergeben;
    for (const TUebersichtZeile &zeile : blatt.uebersicht.zeilen) {
        const std::string name = MitarbeiterDateiname(*zeile.mitarbeiter, ".pdf");
        std::string frei = name;
        // insert tells whether the name was still free. A second "Berger_Anna_101.pdf" loses its
        // last 4 characters and becomes "Berger_Anna_101_2.pdf", a third gets "_3".
        for (int n = 2; !vergeben.insert(frei).second; ++n)
            frei = name.substr(0, name.size() - 4) + '_' + std::to_string(n) + ".pdf";
        geschrieben.push_back((std::filesystem::path(ordner) / frei).string());
    }
    // Exports are written again at will: no sync per file.
    DateienErsetzen(geschrieben, [&](std::size_t i) {
        // The loop above adds exactly one path per row, so i means the same employee in both
        // lists.
        const TPersonenDruck druck(blatt, blatt.uebersicht.zeilen[i].mitarbeiter, stand);
        const QByteArray inhalt
            = PdfInhalt([&druck](QPagedPaintDevice &geraet) { return druck.Drucken(geraet); },
                QStringLiteral("Dienstplan"));
        return std::string(inhalt.constData(), static_cast<std::size_t>(inhalt.size()));
    });
    return geschrieben;
}

// QGuiApplication keeps references to argc and argv, so they must live as long as it does. Members
// are built in the order they are declared: anwendung has to stay last.
class TDruckUmgebung::TAnwendung
{
public:
    int argc = 3;
    char name[16] = "personalplan";
    char schalter[16] = "-platform";
    char plattform[16] = "offscreen";
    char *argv[4] = { name, schalter, plattform, nullptr };
    QGuiApplication anwendung { argc, argv };
};

TDruckUmgebung::TDruckUmgebung()
{
    // Qt allows one application object per process. If there is one already, Eigene stays null and
    // the destructor deletes nothing.
    if (QCoreApplication::instance() == nullptr)
        Eigene = new TAnwendung;
}

TDruckUmgebung::~TDruckUmgebung()
{
    delete Eigene;
}

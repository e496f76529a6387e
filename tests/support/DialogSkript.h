#pragma once

#include "uDialoge.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <vector>

// Stands in for the user at the window's dialogs while it lives: every dialog
// is recorded instead of shown. Messages with only an OK button are answered
// at once; questions, the file dialogs and the print preview take the answers
// scripted before, in order. A question nobody scripted, or a scripted answer
// nobody asked for, fails the test.
class DialogSkript
{
public:
    DialogSkript();
    ~DialogSkript();

    DialogSkript(const DialogSkript &) = delete;
    DialogSkript &operator=(const DialogSkript &) = delete;

    // The next question is answered with Yes, No or Cancel.
    void AntworteJa();
    void AntworteNein();
    void AntworteAbbrechen();
    // The next file or folder dialog returns this path, or is cancelled.
    void WaehleDatei(const QString &datei);
    void BrichDateiwahlAb();
    // The next print preview prints, on a printer that writes a PDF file
    // set up as the window asked; or it is closed without printing.
    void DruckeAlsPdf(const QString &datei);
    void SchliesseVorschau();

    const std::vector<Dialoge::Anfrage> &Gezeigt() const { return GezeigteAnfragen; }
    // The texts of all dialogs shown so far, oldest first.
    QStringList Texte() const;
    void Vergessen() { GezeigteAnfragen.clear(); }

private:
    Dialoge::Antwort Beantworte(const Dialoge::Anfrage &anfrage);

    std::deque<Dialoge::Antwort> Fragen;
    std::deque<Dialoge::Antwort> Dateien;
    std::deque<Dialoge::Antwort> Vorschauen;
    std::vector<Dialoge::Anfrage> GezeigteAnfragen;
};

/*
 * Answers the program's dialogs from queues that a test fills beforehand. While the object lives,
 * its handler is installed in Dialoge; it records each request, then takes the front entry of the
 * queue for questions, file choices or print previews. Order therefore matters within a queue but
 * not between queues.
 */
#include "DialogSkript.h"

#include <QPrinter>

#include <gtest/gtest.h>

DialogSkript::DialogSkript()
{
    // The handler holds this object's address, so the object must stay in place until the
    // destructor has taken the handler out.
    Dialoge::SetBeantworter(
        [this](const Dialoge::Anfrage &anfrage) { return Beantworte(anfrage); });
}

DialogSkript::~DialogSkript()
{
    Dialoge::SetBeantworter({});
    // Leftover answers fail the test, because the program then asked less than the script
    // expected.
    EXPECT_TRUE(Fragen.empty()) << Fragen.size() << " scripted answer(s) to questions never asked";
    EXPECT_TRUE(Dateien.empty()) << Dateien.size() << " scripted file choice(s) never asked for";
    EXPECT_TRUE(Vorschauen.empty())
        << Vorschauen.size() << " scripted print preview(s) never shown";
}

void DialogSkript::AntworteJa()
{
    Fragen.push_back({ QMessageBox::Yes, std::nullopt });
}

void DialogSkript::AntworteNein()
{
    Fragen.push_back({ QMessageBox::No, std::nullopt });
}

void DialogSkript::AntworteAbbrechen()
{
    Fragen.push_back({ QMessageBox::Cancel, std::nullopt });
}

void DialogSkript::WaehleDatei(const QString &datei)
{
    Dateien.push_back({ QMessageBox::Open, datei });
}

void DialogSkript::BrichDateiwahlAb()
{
    Dateien.push_back({ QMessageBox::Cancel, std::nullopt });
}

void DialogSkript::DruckeAlsPdf(const QString &datei)
{
    Vorschauen.push_back({ QMessageBox::Ok, datei });
}

void DialogSkript::SchliesseVorschau()
{
    Vorschauen.push_back({ QMessageBox::Cancel, std::nullopt });
}

QStringList DialogSkript::Texte() const
{
    QStringList texte;
    for (const Dialoge::Anfrage &anfrage : GezeigteAnfragen)
        texte << anfrage.text;
    return texte;
}

Dialoge::Antwort DialogSkript::Beantworte(const Dialoge::Anfrage &anfrage)
{
    GezeigteAnfragen.push_back(anfrage);
    std::deque<Dialoge::Antwort> *vorrat = nullptr;
    switch (anfrage.art) {
    case Dialoge::Art::Meldung:
        // Messages need no script: they are recorded and confirmed at once.
        return { QMessageBox::Ok, std::nullopt };
    case Dialoge::Art::Frage:
        vorrat = &Fragen;
        break;
    case Dialoge::Art::DateiOeffnen:
    case Dialoge::Art::DateiSpeichern:
    case Dialoge::Art::Ordner:
        vorrat = &Dateien;
        break;
    case Dialoge::Art::Druckvorschau:
        vorrat = &Vorschauen;
        break;
    }
    // Reports the failure but still answers No, since front() on an empty deque is undefined.
    if (vorrat->empty()) {
        ADD_FAILURE() << "unscripted dialog: " << anfrage.text.toStdString();
        return { QMessageBox::No, std::nullopt };
    }
    const Dialoge::Antwort antwort = vorrat->front();
    vorrat->pop_front();
    // Only a preview scripted with a file name is printed, into that PDF; a closed one carries no
    // name.
    if (anfrage.art == Dialoge::Art::Druckvorschau && antwort.dateiName) {
        QPrinter drucker(QPrinter::HighResolution);
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(*antwort.dateiName);
        drucker.setPageLayout(anfrage.seite);
        anfrage.drucken(drucker);
    }
    return antwort;
}

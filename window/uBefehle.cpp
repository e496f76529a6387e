/*
 * Runs commands and turns what they throw into a message box: Ausfuehren catches, FehlerZeigen
 * completes the text through FehlerText and shows it.
 */
#include "uBefehle.h"

#include "uDialoge.h"

#include <QWidget>
#include <QtDebug>

#include <exception>

namespace
{

void FehlerZeigen(QWidget *eltern, const QString &meldung)
{
    const QString text = FehlerText(meldung);
    // This runs inside the handlers of Ausfuehren, so an exception from the box itself would
    // escape into Qt's event loop; the log gets the text instead.
    try {
        Dialoge::Meldung(eltern, QMessageBox::Critical, AnwendungsTitel(), text);
    } catch (...) {
        qWarning().noquote() << text;
    }
}

} // namespace

QString AnwendungsTitel()
{
    return QStringLiteral("Personalplaner");
}

QString FehlerText(const QString &meldung)
{
    if (!meldung.isEmpty() && meldung.back() > u'.')
        return meldung + u'.';
    return meldung;
}

void Ausfuehren(QWidget *eltern, const std::function<void()> &befehl)
{
    QWidget *fenster = eltern != nullptr ? eltern->window() : nullptr;
    try {
        befehl();
    } catch (const std::exception &fehler) {
        FehlerZeigen(fenster, QString::fromUtf8(fehler.what()));
    } catch (...) {
        FehlerZeigen(fenster, QStringLiteral("Unbekannter Fehler"));
    }
}

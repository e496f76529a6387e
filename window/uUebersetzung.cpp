/*
 * Loads and installs Qt's German texts once the application object exists; a failure at either
 * step deletes the translator, so none lingers unused.
 */
#include "uUebersetzung.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

QTranslator *QtTexteAufDeutsch()
{
    auto *uebersetzung = new QTranslator(QCoreApplication::instance());
    if (!uebersetzung->load(
            QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        || !QCoreApplication::installTranslator(uebersetzung)) {
        delete uebersetzung;
        return nullptr;
    }
    return uebersetzung;
}

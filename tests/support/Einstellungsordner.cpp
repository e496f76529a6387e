/*
 * Points QSettings' user scope at a temporary folder per object and keeps the path in use in one
 * static, from which a nested object learns what to restore.
 */
#include "Einstellungsordner.h"

#include <QSettings>

#include <stdexcept>

namespace
{

QString &Aktuell()
{
    static QString pfad;
    return pfad;
}

void Verwenden(const QString &pfad)
{
    // On Unix both formats are the same INI files.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, pfad);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, pfad);
    // Kept here because QSettings has no getter for it.
    Aktuell() = pfad;
}

} // namespace

Einstellungsordner::Einstellungsordner()
    : Vorher(Aktuell())
{
    if (!Ordner.isValid())
        throw std::runtime_error("no temporary folder for the settings");
    Verwenden(Ordner.path());
}

Einstellungsordner::~Einstellungsordner()
{
    if (!Vorher.isEmpty())
        Verwenden(Vorher);
}

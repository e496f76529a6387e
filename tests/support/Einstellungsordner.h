#pragma once

#include <QString>
#include <QTemporaryDir>

// While it lives, the program's settings (QSettings in the user scope) are
// read from and written to a temporary folder of its own, never the user's
// own settings. Nested ones hand the folder back to the one before.
class Einstellungsordner
{
public:
    Einstellungsordner();
    ~Einstellungsordner();

    Einstellungsordner(const Einstellungsordner &) = delete;
    Einstellungsordner &operator=(const Einstellungsordner &) = delete;

private:
    QTemporaryDir Ordner;
    QString Vorher;
};

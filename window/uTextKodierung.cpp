/*
 * Converts between record bytes and QString by way of UTF-8, and encodes file names for the
 * standard streams.
 */
#include "uTextKodierung.h"

#include "uAnsiUtf8.h"

#include <QFile>

QString AusRecord(std::string_view bytes)
{
    return QString::fromStdString(Utf8AusAnsi(bytes));
}

std::string InRecord(const QString &text)
{
    return AnsiAusUtf8Genau(text.toStdString());
}

std::string DateiPfad(const QString &name)
{
    return QFile::encodeName(name).toStdString();
}

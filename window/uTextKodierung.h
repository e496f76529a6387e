#pragma once

#include <QString>

#include <string>
#include <string_view>

// Where record texts (Windows-1252 bytes) meet the window's QStrings: the
// conversion itself is the staff library's, this only hands it UTF-8.
QString AusRecord(std::string_view bytes);
// A character that Windows-1252 cannot hold is named (EFehler "Das Zeichen
// „ı“ in „Yılmaz“ kann nicht gespeichert werden."), never replaced: what
// goes into a record is what the user sees.
std::string InRecord(const QString &text);

// A file name as the standard library's streams take it.
std::string DateiPfad(const QString &name);

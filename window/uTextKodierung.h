#pragma once

#include <QString>

#include <string>
#include <string_view>

// Where record texts (Windows-1252 bytes) meet the window's QStrings: the
// conversion itself is the staff library's, this only hands it UTF-8.
QString AusRecord(std::string_view bytes);
// Characters that Windows-1252 cannot hold become '?'.
std::string InRecord(const QString &text);

// A file name as the standard library's streams take it.
std::string DateiPfad(const QString &name);

#pragma once

#include <QString>

#include <string>
#include <string_view>

// The one place where record texts (Windows-1252 bytes) meet the window's
// QStrings. Everything that goes into or comes out of a record passes here.
QString AusRecord(std::string_view bytes);
// Characters that Windows-1252 cannot hold become '?'.
std::string InRecord(const QString &text);

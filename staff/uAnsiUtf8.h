#pragma once

#include <optional>
#include <string>
#include <string_view>

// Record texts are Windows-1252 bytes; the window, the command line and the
// files the planner writes for other programs speak UTF-8. This is the one
// conversion between the two.

// Every byte has a character: the bytes that Windows-1252 leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) become the C1 control characters of the
// same number.
std::string Utf8AusAnsi(std::string_view ansi);

// The way back. A character that Windows-1252 cannot hold, and every byte
// that is not part of a well-formed UTF-8 sequence, becomes '?'.
std::string AnsiAusUtf8(std::string_view utf8);

// The first character of a UTF-8 text that Windows-1252 cannot hold, as
// UTF-8 ("ı" in "Yılmaz"), a byte that is no part of a character as "\xFF";
// nothing when the text can be kept as it is.
std::optional<std::string> NichtInAnsi(std::string_view utf8);

// As AnsiAusUtf8, for text that is to be kept: the first character that
// Windows-1252 cannot hold is named instead of being replaced, with EFehler
// "Das Zeichen „ı“ in „Yılmaz“ kann nicht gespeichert werden." A malformed
// byte is named as "\xFF".
std::string AnsiAusUtf8Genau(std::string_view utf8);

// Whether every byte is part of a well-formed UTF-8 sequence.
bool IstUtf8(std::string_view text);

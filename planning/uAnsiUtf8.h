#pragma once

#include <string>
#include <string_view>

// Record texts are Windows-1252 bytes; what the planner writes for other
// programs (CSV, the command line's table) is UTF-8. The bytes that
// Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) become the C1
// control characters of the same number, as the window's decoder reads them.
std::string Utf8AusAnsi(std::string_view ansi);
// The way back, for texts kept as UTF-8 (the plan database): exact for
// everything Utf8AusAnsi gives. A character Windows-1252 cannot hold, and a
// byte that is not UTF-8, becomes '?'.
std::string AnsiAusUtf8(std::string_view utf8);

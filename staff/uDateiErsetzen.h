#pragma once

#include <string>
#include <string_view>

// Replaces the file `name` by `inhalt` so that it either holds the new content
// whole or is left exactly as it was: the content goes to a temporary file
// beside it, which is synced and then renamed over the old one. A symbolic
// link is followed, so the file it points to is the one replaced. Anything
// that is not a regular file is refused.
//
// Returns false on any failure; the temporary file is then removed.
bool DateiErsetzen(const std::string &name, std::string_view inhalt);

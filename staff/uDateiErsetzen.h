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
//
// Without sync the content is not waited for on the disk: after a crash
// the file may hold the old content or be empty, but a reader never sees
// half of it. For files written again at will, such as exports, where a
// sync per file would cost more than the rest of the work.
bool DateiErsetzen(const std::string &name, std::string_view inhalt, bool sync = true);

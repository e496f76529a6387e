#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Replaces the file `name` by `inhalt` so that it either holds the new content
// whole or is left exactly as it was: the content goes to a temporary file
// beside it, which is synced and then renamed over the old one. A symbolic
// link is followed, so the file it points to is the one replaced. Anything
// that is not a regular file is refused.
//
// Returns false on any failure; the temporary file is then removed. With
// sync the folder is synced after the rename as well, so that the new name
// survives a power loss; when that fails the file may already hold the new
// content, but the save is not reported as done.
//
// Without sync the content is not waited for on the disk: after a crash
// the file may hold the old content or be empty, but a reader never sees
// half of it. For files written again at will, such as exports, where a
// sync per file would cost more than the rest of the work.
bool DateiErsetzen(const std::string &name, std::string_view inhalt, bool sync = true);

// DateiErsetzen in two steps, for several files that are to be replaced
// only once all of them are written: the temporary file beside the file
// that it is to replace.
struct TErsatz {
    std::string vorlage;
    std::string ziel;
};

// Writes the replacement, or returns nothing and leaves nothing behind.
std::optional<TErsatz> ErsatzSchreiben(const std::string &name, std::string_view inhalt, bool sync);
// Puts it in place of its file; on failure it is removed.
bool ErsatzEinsetzen(const TErsatz &ersatz);
// Removes a replacement that is not wanted after all.
void ErsatzVerwerfen(const TErsatz &ersatz);

// The files `namen` replaced together, for exports (no sync per file): each
// is written beside its old one first, and all are put in place only once
// every one is written, so that a file that cannot be written leaves all
// as they were. `inhalt(i)` makes the content of `namen[i]` when its turn
// comes. EDateiFehler names the first file that cannot be written or put in
// place; what `inhalt` throws passes through. No temporary file is left.
void DateienErsetzen(
    const std::vector<std::string> &namen, const std::function<std::string(std::size_t)> &inhalt);

// Syncs the folder that holds `datei`, so that a rename into it is on the
// disk; false when it cannot be opened or synced.
bool OrdnerSyncen(const std::string &datei);

// The system calls a replacement depends on, so that tests can make them
// fail without a full disk or a broken device. Normally ::fsync and ::rename.
struct TErsetzenAufrufe {
    int (*fsync)(int fd);
    int (*rename)(const char *alt, const char *neu);
};
TErsetzenAufrufe &ErsetzenAufrufe();

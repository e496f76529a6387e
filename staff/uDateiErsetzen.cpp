/*
 * Replaces files by writing the new content to a temporary file in the target's folder and
 * renaming it over the target, so that the target name leads to the old content or the new, not to
 * a mixture. After ErsatzSchreiben succeeds, ErsatzEinsetzen or ErsatzVerwerfen has to follow, or
 * the temporary file stays behind. File and folder syncs and the rename go through the one table
 * that ErsetzenAufrufe returns by reference, so a change to it affects every later call.
 */
#include "uDateiErsetzen.h"

#include "uFehler.h"

#include <cerrno>
#include <filesystem>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{

bool AllesSchreiben(int fd, std::string_view inhalt)
{
    while (!inhalt.empty()) {
        // write may take fewer bytes than asked, so the loop goes on with the rest; a call
        // interrupted by a signal is repeated.
        const ssize_t geschrieben = ::write(fd, inhalt.data(), inhalt.size());
        if (geschrieben < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (geschrieben == 0)
            return false;
        inhalt.remove_prefix(static_cast<std::size_t>(geschrieben));
    }
    return true;
}

int Syncen(int fd)
{
    return ::fsync(fd);
}

int Umbenennen(const char *alt, const char *neu)
{
    return ::rename(alt, neu);
}

mode_t NeueDateiRechte()
{
    // The mask can only be read by setting it, so the next call puts it back. A mask of 022 gives
    // 0644.
    const mode_t maske = ::umask(0);
    ::umask(maske);
    return 0666 & ~maske;
}

} // namespace

TErsetzenAufrufe &ErsetzenAufrufe()
{
    static TErsetzenAufrufe aufrufe { Syncen, Umbenennen };
    return aufrufe;
}

bool OrdnerSyncen(const std::string &datei)
{
    // The rename changes the folder, so its entry is on disk for certain only after the folder is
    // synced too. A name without a folder means the current one.
    const fs::path ordner = fs::path(datei).parent_path();
    const int fd
        = ::open(ordner.empty() ? "." : ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ErsetzenAufrufe().fsync(fd) == 0;
    return (::close(fd) == 0) && ok;
}

std::optional<TErsatz> ErsatzSchreiben(const std::string &name, std::string_view inhalt, bool sync)
{
    std::error_code fehler;
    fs::path ziel(name);
    if (ziel.empty())
        return std::nullopt;
    // A rename onto a symbolic link would replace the link itself, so the file it leads to becomes
    // the target.
    if (fs::is_symlink(ziel, fehler)) {
        ziel = fs::weakly_canonical(ziel, fehler);
        if (fehler)
            return std::nullopt;
    }

    mode_t rechte = NeueDateiRechte();
    struct stat info {
    };
    if (::stat(ziel.c_str(), &info) == 0) {
        if (!S_ISREG(info.st_mode))
            return std::nullopt;
        // An existing target keeps its permission bits.
        rechte = info.st_mode & 07777;
    } else if (errno != ENOENT) {
        return std::nullopt;
    }

    // A short name of its own, so that a target name near the length limit still works.
    std::string vorlage = (ziel.parent_path() / ".personalplaner-XXXXXX").string();
    // mkstemp writes the chosen name into vorlage. The file lies beside the target because rename
    // does not work across file systems.
    const int fd = ::mkstemp(vorlage.data());
    if (fd < 0)
        return std::nullopt;

    bool ok = AllesSchreiben(fd, inhalt);
    // mkstemp creates the file for its owner alone, so the rights are set here.
    ok = ok && ::fchmod(fd, rechte) == 0;
    // The content is synced before the rename, or a crash could leave the target name on data that
    // never reached the disk.
    ok = ok && (!sync || ErsetzenAufrufe().fsync(fd) == 0);
    // Closed even after a failure, and an error from close counts as well.
    ok = (::close(fd) == 0) && ok;
    if (!ok) {
        ::unlink(vorlage.c_str());
        return std::nullopt;
    }
    return TErsatz { std::move(vorlage), ziel.string() };
}

bool ErsatzEinsetzen(const TErsatz &ersatz)
{
    if (ErsetzenAufrufe().rename(ersatz.vorlage.c_str(), ersatz.ziel.c_str()) == 0)
        return true;
    ErsatzVerwerfen(ersatz);
    return false;
}

void ErsatzVerwerfen(const TErsatz &ersatz)
{
    ::unlink(ersatz.vorlage.c_str());
}

bool DateiErsetzen(const std::string &name, std::string_view inhalt, bool sync)
{
    const std::optional<TErsatz> ersatz = ErsatzSchreiben(name, inhalt, sync);
    // If only the folder sync fails, the result is false although the target already has the new
    // content.
    return ersatz && ErsatzEinsetzen(*ersatz) && (!sync || OrdnerSyncen(ersatz->ziel));
}

void DateienErsetzen(
    const std::vector<std::string> &namen, const std::function<std::string(std::size_t)> &inhalt)
{
    std::vector<TErsatz> ersatz;
    auto verwerfen = [&ersatz](std::size_t ab) {
        for (std::size_t i = ab; i < ersatz.size(); ++i)
            ErsatzVerwerfen(ersatz[i]);
    };
    // All temporary files are written before the first rename, so a failure in this loop,
    // including an exception from inhalt, leaves every target as it was.
    for (std::size_t i = 0; i < namen.size(); ++i) {
        std::optional<TErsatz> datei;
        try {
            datei = ErsatzSchreiben(namen[i], inhalt(i), false);
        } catch (...) {
            verwerfen(0);
            throw;
        }
        if (!datei) {
            verwerfen(0);
            throw EDateiFehler::NichtErstellt(namen[i]);
        }
        ersatz.push_back(std::move(*datei));
    }
    for (std::size_t i = 0; i < ersatz.size(); ++i) {
        if (!ErsatzEinsetzen(ersatz[i])) {
            // ErsatzEinsetzen has removed file i itself, so only those after it are discarded;
            // targets before it stay replaced.
            verwerfen(i + 1);
            throw EDateiFehler::NichtErstellt(namen[i]);
        }
    }
}

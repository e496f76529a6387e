/*
 * Makes real disk failures for tests through Linux system calls: a tmpfs of limited size that can
 * be filled or turned read-only, and a process-wide cap on file size. Before mounting, the process
 * gets a mount namespace of its own; the outcome, success or failure, is kept in statics and
 * reused by later calls. The destructors undo the effect by detaching the mount or by putting back
 * the old limit and signal handler.
 */
#include "KleinePlatte.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include <csignal>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

namespace
{

bool SchreibeProcDatei(const char *datei, const std::string &inhalt)
{
    std::ofstream aus(datei);
    aus << inhalt;
    aus.flush();
    return static_cast<bool>(aus);
}

std::string Fehler(const char *was)
{
    return std::string(was) + ": " + std::strerror(errno);
}

} // namespace

bool EigenerMountNamensraum(std::string &grund)
{
    static bool eigener = false;
    static std::string letzterGrund;
    if (eigener)
        return true;
    // A failure is final: a first attempt may already have changed the process's namespaces, so
    // the first reason is handed out again instead of a retry.
    if (!letzterGrund.empty()) {
        grund = letzterGrund;
        return false;
    }

    // Read before unshare(): in a new user namespace without maps these calls return the overflow
    // id.
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    if (::unshare(CLONE_NEWNS) != 0) {
        // Without the right to mount, a user namespace of our own grants it.
        if (errno != EPERM || ::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) {
            letzterGrund = grund = Fehler("unshare");
            return false;
        }
        // The kernel wants "deny" in setgroups before an unprivileged process may write gid_map. A
        // map line "0 1000 1" makes user 1000 outside root inside, for a single id.
        if (!SchreibeProcDatei("/proc/self/setgroups", "deny")
            || !SchreibeProcDatei("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1")
            || !SchreibeProcDatei("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1")) {
            letzterGrund = grund = "user namespace maps could not be written";
            return false;
        }
    }
    // Nothing mounted here may propagate back to the system.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        letzterGrund = grund = Fehler("mount --make-rprivate /");
        return false;
    }
    eigener = true;
    return true;
}

std::unique_ptr<KleinePlatte> KleinePlatte::Einhaengen(
    const std::string &verzeichnis, int groesseKiB, std::string &grund)
{
    if (!EigenerMountNamensraum(grund))
        return nullptr;
    std::error_code fehler;
    std::filesystem::create_directories(verzeichnis, fehler);
    const std::string optionen = "size=" + std::to_string(groesseKiB) + "k,mode=0755";
    if (::mount("personalplaner-test", verzeichnis.c_str(), "tmpfs", 0, optionen.c_str()) != 0) {
        grund = Fehler("mount tmpfs");
        return nullptr;
    }
    return std::unique_ptr<KleinePlatte>(new KleinePlatte(verzeichnis));
}

KleinePlatte::KleinePlatte(std::string verzeichnis)
    : Verzeichnis(std::move(verzeichnis))
{
}

KleinePlatte::~KleinePlatte()
{
    ::umount2(Verzeichnis.c_str(), MNT_DETACH);
}

bool KleinePlatte::Fuellen()
{
    const std::string datei = Verzeichnis + "/.fuellung";
    const int fd = ::open(datei.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    if (fd < 0)
        return false;
    const std::vector<char> block(4096, 'x');
    // Whole blocks first, then byte by byte into what is left.
    for (std::size_t stueck : { block.size(), std::size_t { 1 } }) {
        // Ends at the first short or failed write, so the byte loop's failure sets the errno
        // checked below.
        while (::write(fd, block.data(), stueck) == static_cast<ssize_t>(stueck)) { }
    }
    // Taken before close(), which may overwrite errno.
    const bool voll = errno == ENOSPC;
    ::close(fd);
    return voll;
}

bool KleinePlatte::NurLesen()
{
    return ::mount(nullptr, Verzeichnis.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

Dateigrenze::Dateigrenze(unsigned long grenze)
{
    rlimit limit {};
    if (::getrlimit(RLIMIT_FSIZE, &limit) != 0)
        return;
    Vorher = limit.rlim_cur;
    // Past the limit write() then fails instead of the signal killing us.
    AlterHandler = std::signal(SIGXFSZ, SIG_IGN);
    // The hard limit stays as it is, so the destructor can raise the soft one again without
    // privileges.
    limit.rlim_cur = grenze;
    Eingeschaltet = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

Dateigrenze::~Dateigrenze()
{
    rlimit limit {};
    if (Eingeschaltet && ::getrlimit(RLIMIT_FSIZE, &limit) == 0) {
        limit.rlim_cur = Vorher;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    if (AlterHandler != SIG_ERR)
        std::signal(SIGXFSZ, AlterHandler);
}

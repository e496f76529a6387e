#pragma once

#include <memory>
#include <string>

// A small file system of its own (tmpfs) mounted on a directory for the
// lifetime of the object, so that a full disk or a read-only directory can be
// made for real, even for root. The mount lives in a mount namespace private
// to the test process and never shows outside it. Mounting needs root or an
// unprivileged user namespace, and a process with a single thread when the
// namespace is made.
class KleinePlatte
{
public:
    // Null with the reason in `grund` when the system does not allow it.
    static std::unique_ptr<KleinePlatte> Einhaengen(
        const std::string &verzeichnis, int groesseKiB, std::string &grund);
    ~KleinePlatte();

    KleinePlatte(const KleinePlatte &) = delete;
    KleinePlatte &operator=(const KleinePlatte &) = delete;

    // Fills the disk with a file of its own until not a byte is left.
    bool Fuellen();
    // From now on nothing can be created or changed on the disk.
    bool NurLesen();

private:
    explicit KleinePlatte(std::string verzeichnis);

    std::string Verzeichnis;
};

// Makes the process's mount namespace its own; true when it is (also when it
// already was). The window tests call it before Qt starts its threads.
bool EigenerMountNamensraum(std::string &grund);

// While it lives, no file of this process can grow past `grenze` bytes: a
// write that goes beyond stops there and fails with EFBIG, as on a disk that
// fills up half-way through a save.
class Dateigrenze
{
public:
    explicit Dateigrenze(unsigned long grenze);
    ~Dateigrenze();

    Dateigrenze(const Dateigrenze &) = delete;
    Dateigrenze &operator=(const Dateigrenze &) = delete;

    bool Aktiv() const { return Eingeschaltet; }

private:
    bool Eingeschaltet = false;
    unsigned long Vorher = 0;
    void (*AlterHandler)(int) = nullptr;
};

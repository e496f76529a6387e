#include "Einstellungsordner.h"
#include "KleinePlatte.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <string>

#include <unistd.h>

int main(int argc, char *argv[])
{
    // Listing the tests runs this too, outside ctest's environment. The
    // offscreen screen is one of a common desktop's size rather than the
    // default 800 x 800, in which the window would not fit with its frame.
    const QByteArray plattform = qgetenv("QT_QPA_PLATFORM");
    if (plattform.isEmpty() || plattform == "offscreen")
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" BILDSCHIRM_JSON);
    ::testing::InitGoogleTest(&argc, argv);
    // The save fault tests mount small disks; the namespace for them can
    // only be made while the process has a single thread. As a plain user
    // this would take a user namespace, which changes what the permission
    // tests see, so only root gets it; the others skip those tests.
    std::string grund;
    if (::geteuid() == 0)
        EigenerMountNamensraum(grund);
    QApplication anwendung(argc, argv);
    // Nothing a test does reaches the settings of the user running it.
    const Einstellungsordner einstellungen;
    return RUN_ALL_TESTS();
}

#include "KleinePlatte.h"

#include <gtest/gtest.h>

#include <string>

#include <unistd.h>

int main(int argc, char *argv[])
{
    ::testing::InitGoogleTest(&argc, argv);
    // The disk fault tests mount small disks in a mount namespace of their
    // own; as a plain user that would take a user namespace, which changes
    // what the permission tests see, so only root gets it and the others
    // skip those tests.
    std::string grund;
    if (::geteuid() == 0)
        EigenerMountNamensraum(grund);
    return RUN_ALL_TESTS();
}

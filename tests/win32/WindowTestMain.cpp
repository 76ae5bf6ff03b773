#include <gtest/gtest.h>

#include "tests/support/Watchdog.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    guitest::InstallWatchdog();
    return RUN_ALL_TESTS();
}

/*
 * Leaves the whole test run to the shared driver and returns its status.
 */
#include "tests/support/Driver.h"

int main(int argc, char** argv) {
    return drive::RunAllTests(argc, argv);
}

// The main of the platform's tables: dialogs of the tests' own, under an
// application of the tests' own that counts the help commands.

#include "platform/vocabulary/Resources.h"
#include "tests/support/Driver.h"
#include "tests/support/TestApp.h"

int main(int argc, char** argv) {
    AfxSetResourceHandle(&g_programResources);
    testsupport::TestApp().InitApplication();
    return drive::RunAllTests(argc, argv);
}

// The main of the program's dialog tables: the program's own application
// object and resources.

#include "platform/vocabulary/Resources.h"
#include "tests/support/Driver.h"

int main(int argc, char** argv) {
    AfxSetResourceHandle(&g_programResources);
    return drive::RunAllTests(argc, argv);
}

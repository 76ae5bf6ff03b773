/*
 * Defines the help-command application and starts the tests under it: the resources are set first,
 * then the application is initialised, then the tests run.
 */
#include "tests/behaviour/PlatformTestApp.h"

#include "platform/Resources.h"
#include "tests/support/Driver.h"

namespace behaviour {

BEGIN_MESSAGE_MAP(CPlatformTestApp, CWinApp)
    ON_COMMAND(ID_HELP, &CPlatformTestApp::OnHelpCommand)
END_MESSAGE_MAP()

CPlatformTestApp& TestApp() {
    static CPlatformTestApp app;
    return app;
}

}  // namespace behaviour

int main(int argc, char** argv) {
    AfxSetResourceHandle(&g_programResources);
    behaviour::TestApp().InitApplication();
    return drive::RunAllTests(argc, argv);
}

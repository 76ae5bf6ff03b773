/*
 * Hands out a single application object, constructed on the first TestApp call.
 */
#include "tests/support/TestApp.h"

namespace testsupport {

BEGIN_MESSAGE_MAP(CTestApp, CWinApp)
    ON_COMMAND(ID_HELP, &CTestApp::OnHelpCommand)
END_MESSAGE_MAP()

CTestApp& TestApp() {
    static CTestApp app;
    return app;
}

}  // namespace testsupport

#pragma once

// The one application object of a test binary whose dialogs are the tests'
// own. It takes the platform's help command, as a program's application
// does, and counts it.

#include "platform/core/WinApp.h"

namespace testsupport {

class CTestApp : public CWinApp {
public:
    int helpCommands = 0;
    void OnHelpCommand() { ++helpCommands; }

    DECLARE_MESSAGE_MAP()
};

CTestApp& TestApp();

}  // namespace testsupport

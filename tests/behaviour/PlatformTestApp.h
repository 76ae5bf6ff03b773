#pragma once

// The application of the platform's behaviour tables. It takes the
// platform's help command, as a program's application does, and counts it.

#include "platform/WinApp.h"

namespace behaviour {

class CPlatformTestApp : public CWinApp {
public:
    int helpCommands = 0;
    void OnHelpCommand() { ++helpCommands; }

    DECLARE_MESSAGE_MAP()
};

CPlatformTestApp& TestApp();

}  // namespace behaviour

#pragma once

// The process start of a program built on the platform.

#include "platform/vocabulary/WinTypes.h"

namespace afx {

// Builds WinMain's arguments and calls it: the program's module (its
// resources), no previous instance, the command line after the program's
// name and the default show state. Returns WinMain's result, the process's
// exit status.
int RunProgram(HINSTANCE module, int argc, char** argv);

}  // namespace afx

#pragma once

// For tests on the Win32 backend only (platform_win32_test_access, which the
// program never links): the window system's handle behind a window and back,
// and whether a dialog's modal loop runs. Handles are passed as void* so that
// a file can include this without <windows.h>, whose names clash with the
// platform's own.

#include "platform/Backend.h"

namespace afx::backend {

void* HandleOf(Window* window);
// The dialog or control of ours behind a handle, or null.
Window* WindowOf(void* handle);
bool ModalLoopRunning(Window* dialog);

}  // namespace afx::backend
